// ADVANCE page GYRO SENSE: the content of its frame, in creation order.
#include "form/tables.h"

namespace form {

Table gyroPage()
{
    return {};
}

} // namespace form
