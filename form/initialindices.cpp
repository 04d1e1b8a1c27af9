// The indices setupUi sets after the texts and before connecting the slots,
// in this order. They never reach a slot.
#include "form/tables.h"

namespace form {

// Returns a function-local static, built on the first call and kept for the life of the program,
// so every caller gets the same vector in the same order. Each row pairs an object with the
// current index it is given.
const std::vector<InitialIndex> &initialIndices()
{
    // Indices count items in a box's list, not values. For a box filled from listSigned201, index
    // 100 is "0%" and index 0 is "-100%". For one filled from listPercent121 or listPercent101,
    // index 96 is "96%". For a QComboBox, -1 means no current item. The tabWidget and
    // stackedWidget rows are page indices and choose the page shown first. The group comments
    // follow the tabs and stack pages in object-list order.
    static const std::vector<InitialIndex> rows = {
        {Id::portNameBox, -1},
        {Id::tabWidget, 4},
        // BASIC: comboBox_rev3 .. comboBox_FS8
        {Id::comboBox_rev3, 1},
        {Id::comboBox_Sub1, 100}, {Id::comboBox_Sub2, 100}, {Id::comboBox_Sub3, 100}, {Id::comboBox_Sub4, 100},
        {Id::comboBox_Sub5, 100}, {Id::comboBox_Sub6, 100}, {Id::comboBox_Sub7, 100}, {Id::comboBox_Sub8, 100},
        {Id::comboBox_EPAL1, 96}, {Id::comboBox_EPAL2, 96}, {Id::comboBox_EPAL3, 96}, {Id::comboBox_EPAL4, 96},
        {Id::comboBox_EPAL5, 96}, {Id::comboBox_EPAL6, 96}, {Id::comboBox_EPAL7, 96}, {Id::comboBox_EPAL8, 96},
        {Id::comboBox_EPAR1, 96}, {Id::comboBox_EPAR2, 96}, {Id::comboBox_EPAR3, 96}, {Id::comboBox_EPAR4, 96},
        {Id::comboBox_EPAR5, 96}, {Id::comboBox_EPAR6, 96}, {Id::comboBox_EPAR7, 96}, {Id::comboBox_EPAR8, 96},
        {Id::comboBox_Delay1, 100}, {Id::comboBox_Delay2, 100}, {Id::comboBox_Delay3, 100},
        {Id::comboBox_Delay4, 100}, {Id::comboBox_Delay5, 100}, {Id::comboBox_Delay6, 100},
        {Id::comboBox_Delay7, 100}, {Id::comboBox_Delay8, 100},
        {Id::comboBox_AUX5, 1}, {Id::comboBox_AUX6, 3}, {Id::comboBox_AUX7, 0}, {Id::comboBox_AUX8, 2},
        {Id::comboBox_FS1, 50}, {Id::comboBox_FS2, 50}, {Id::comboBox_FS3, 0}, {Id::comboBox_FS4, 50},
        {Id::comboBox_FS5, 50}, {Id::comboBox_FS6, 50}, {Id::comboBox_FS7, 50}, {Id::comboBox_FS8, 50},
        {Id::stackedWidget, 1},
        // TRIM SET, ACRO MENU: TrimSw, TrimStep, Atti, Elev, Vtail
        {Id::comboBox_TrimSw1, 1}, {Id::comboBox_TrimSw2, 1}, {Id::comboBox_TrimSw3, 1}, {Id::comboBox_TrimSw4, 1},
        {Id::comboBox_TrimStep1, 2}, {Id::comboBox_TrimStep2, 2}, {Id::comboBox_TrimStep3, 2},
        {Id::comboBox_TrimStep4, 2},
        {Id::comboBox_AttiCh, 4},
        {Id::comboBox_AttiRate1, 14}, {Id::comboBox_AttiRate2, 29}, {Id::comboBox_AttiRate3, 44},
        {Id::comboBox_AttiRate4, 56}, {Id::comboBox_AttiRate5, 69}, {Id::comboBox_AttiRate6, 88},
        {Id::comboBox_ElevRate1, 200}, {Id::comboBox_ElevRate2, 200}, {Id::comboBox_ElevRate3, 200},
        {Id::comboBox_ElevRate4, 0}, {Id::comboBox_ElevRate5, 200}, {Id::comboBox_ElevRate6, 200},
        {Id::comboBox_VtailRate1, 150}, {Id::comboBox_VtailRate2, 50}, {Id::comboBox_VtailRate3, 150},
        {Id::comboBox_VtailRate4, 150},
        // THR CURE, PIT CURE: ThCure7 .. ThCure1, PitCure7 .. PitCure1
        {Id::comboBox_ThCure7, 100}, {Id::comboBox_ThCure6, 84}, {Id::comboBox_ThCure5, 67},
        {Id::comboBox_ThCure4, 50}, {Id::comboBox_ThCure3, 33}, {Id::comboBox_ThCure2, 16}, {Id::comboBox_ThCure1, 0},
        {Id::comboBox_PitCure7, 200}, {Id::comboBox_PitCure6, 150}, {Id::comboBox_PitCure5, 125},
        {Id::comboBox_PitCure4, 100}, {Id::comboBox_PitCure3, 75}, {Id::comboBox_PitCure2, 50},
        {Id::comboBox_PitCure1, 0},
        // D/R,EXP, SWASH RING: DrRate, DrExp, SwashAile .. SwashPitc
        {Id::comboBox_DrRate, 100}, {Id::comboBox_DrExp, 100},
        {Id::comboBox_SwashAile, 150}, {Id::comboBox_SwashElev, 150}, {Id::comboBox_SwashPitc, 150},
        // GYRO SENSE, CONDITION: the gyro rates, CondSw3 .. CondPosi4
        {Id::comboBox_GyroNorm, 0}, {Id::comboBox_GyroIDLE1, 0}, {Id::comboBox_GyroIDLE2, 0},
        {Id::comboBox_GyroIDLE3, 0}, {Id::comboBox_GyroHold, 0},
        {Id::comboBox_CondSw3, 0}, {Id::comboBox_CondSw4, 0},
        {Id::comboBox_CondPosi1, 0}, {Id::comboBox_CondPosi2, 0}, {Id::comboBox_CondPosi3, 0},
        {Id::comboBox_CondPosi4, 0},
        // THR SET: Hold, Cut, Idle
        {Id::comboBox_HoldThr, 0}, {Id::comboBox_HoldSw, 1}, {Id::comboBox_HoldPosi, 2},
        {Id::comboBox_CutRate, 0}, {Id::comboBox_CutThr, 0}, {Id::comboBox_CutPosi, 0},
        {Id::comboBox_IdleRate, 0}, {Id::comboBox_IdlePosi, 0},
        // PROG.MIX: PRM04_Master .. Prom2Data3
        {Id::comboBox_PRM04_Master, 1}, {Id::comboBox_PRM04_Slave, 5}, {Id::comboBox_Prom4Data1, 100},
        {Id::comboBox_Prom4Data2, 100}, {Id::comboBox_Prom4Data3, 100},
        {Id::comboBox_PRM03_Slave, 3}, {Id::comboBox_Prom3Data1, 100}, {Id::comboBox_Prom3Data2, 100},
        {Id::comboBox_Prom3Data3, 100},
        {Id::comboBox_PRM01_Slave, 3}, {Id::comboBox_Prom1Data1, 100}, {Id::comboBox_Prom1Data2, 100},
        {Id::comboBox_Prom1Data3, 100},
        {Id::comboBox_PRM02_Master, 1}, {Id::comboBox_PRM02_Slave, 2}, {Id::comboBox_Prom2Data1, 100},
        {Id::comboBox_Prom2Data2, 100}, {Id::comboBox_Prom2Data3, 100},
        // SYSTEM: comboBox_AppVertion
        {Id::comboBox_AppVertion, 0},
    };
    // No index is checked against its box's item count here, so each must fit the list the form
    // tables give that box: a box filled from listChannel8 accepts only 0 to 7.
    return rows;
}

} // namespace form
