// ADVANCE page THR SET: the content of its frame, in creation order.
#include "form/tables.h"

namespace form {

Table thrPage()
{
    return {};
}

} // namespace form
