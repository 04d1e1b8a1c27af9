// ADVANCE page PIT CURE: the content of its frame, in creation order.
#include "form/tables.h"

namespace form {

Table pitCurePage()
{
    return {};
}

} // namespace form
