// BASIC tab: servo reverse, sub-trim, end points, fail-safe, delay and the
// AUX sources of the eight channels.
#include "form/tables.h"

namespace form {

Table basicTab()
{
    return {
        Spec(Id::tab_2).mouseTracking().style(&Looks::styleTabPageBasic),
        // The frame and its columns follow here.
    };
}

} // namespace form
