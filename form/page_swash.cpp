// ADVANCE page SWASH RING: the content of its frame, in creation order.
#include "form/tables.h"

namespace form {

Table swashPage()
{
    return {};
}

} // namespace form
