// ADVANCE page TRIM SET: the content of its frame, in creation order.
#include "form/tables.h"

namespace form {

Table trimPage()
{
    return {};
}

} // namespace form
