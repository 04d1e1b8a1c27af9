// ADVANCE page ACRO MENU: the content of its frame, in creation order.
#include "form/tables.h"

namespace form {

Table acroPage()
{
    return {};
}

} // namespace form
