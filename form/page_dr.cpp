// ADVANCE page D/R,EXP: the content of its frame, in creation order.
#include "form/tables.h"

namespace form {

Table drPage()
{
    return {};
}

} // namespace form
