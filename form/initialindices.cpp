// The indices setupUi sets after the texts and before connecting the slots,
// in this order. They never reach a slot.
#include "form/tables.h"

namespace form {

const std::vector<InitialIndex> &initialIndices()
{
    static const std::vector<InitialIndex> rows = {
        {Id::portNameBox, -1},
        {Id::tabWidget, 4},
        // BASIC: comboBox_rev3 .. comboBox_FS8
        {Id::stackedWidget, 1},
        // TRIM SET, ACRO MENU: TrimSw, TrimStep, Atti, Elev, Vtail
        // THR CURE, PIT CURE: ThCure7 .. ThCure1, PitCure7 .. PitCure1
        // D/R,EXP, SWASH RING: DrRate, DrExp, SwashAile .. SwashPitc
        // GYRO SENSE, CONDITION: the gyro rates, CondSw3 .. CondPosi4
        // THR SET: Hold, Cut, Idle
        // PROG.MIX: PRM04_Master .. Prom2Data3
        // SYSTEM: comboBox_AppVertion
    };
    return rows;
}

} // namespace form
