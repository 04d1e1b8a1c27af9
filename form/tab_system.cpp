// SYSTEM tab: alarms, version and stick mode, language and DATA RESET.
#include "form/tables.h"

namespace form {

Table systemTab()
{
    return {
        Spec(Id::tab_6).style(&Looks::styleTabPage),
        // The frame and the three sections follow here.
    };
}

} // namespace form
