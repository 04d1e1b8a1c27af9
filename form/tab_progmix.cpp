// PROG.MIX tab: the four programmable mixes.
#include "form/tables.h"

namespace form {

Table progMixTab()
{
    return {
        Spec(Id::tab_5).style(&Looks::styleTabPage),
        // The frame and the four sections follow here.
    };
}

} // namespace form
