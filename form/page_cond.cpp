// ADVANCE page CONDITION: the content of its frame, in creation order.
#include "form/tables.h"

namespace form {

Table condPage()
{
    return {};
}

} // namespace form
