// ADVANCE page THR CURE: the content of its frame, in creation order.
#include "form/tables.h"

namespace form {

Table thCurePage()
{
    return {};
}

} // namespace form
