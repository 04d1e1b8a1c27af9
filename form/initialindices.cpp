// The indices setupUi sets after the texts and before connecting the slots,
// in this order. They never reach a slot.
#include "form/tables.h"

namespace form {

const std::vector<InitialIndex> &initialIndices()
{
    static const std::vector<InitialIndex> rows = {
        {Id::portNameBox, -1},
        {Id::tabWidget, 4},
        // BASIC: comboBox_rev3 .. comboBox_FS8 go here.
        {Id::stackedWidget, 1},
        // ADVANCE pages, PROG.MIX and SYSTEM go here, ending with comboBox_AppVertion.
    };
    return rows;
}

} // namespace form
