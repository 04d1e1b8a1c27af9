// Control-change slots: each editable control of the form stores its new
// index or value into its parameter. One row per slot: (family, control stem,
// target). MainWindow declares the slots from this list and
// app/window_controls.cpp defines them, so the two cannot drift apart.
#pragma once

// Slot signatures by family. Q is empty in the class, "MainWindow::" outside it.
#define R7_SIG_Index(Q, stem) void Q on_comboBox_##stem##_currentIndexChanged(int index)
#define R7_SIG_Offset(Q, stem) void Q on_comboBox_##stem##_currentIndexChanged(int index)
#define R7_SIG_Volts(Q, stem) void Q on_doubleSpinBox_##stem##_valueChanged(double value)
#define R7_SIG_Spin(Q, stem) void Q on_spinBox_##stem##_valueChanged(int value)
#define R7_SIG_ThPoint(Q, stem) void Q on_comboBox_##stem##_currentIndexChanged(int index)
#define R7_SIG_PitPoint(Q, stem) void Q on_comboBox_##stem##_currentIndexChanged(int index)
#define R7_SIG_DrRow(Q, stem) void Q on_comboBox_##stem##_currentIndexChanged(int index)
#define R7_SIG_DrCell(Q, stem) void Q on_comboBox_##stem##_currentIndexChanged(int index)
#define R7_SIG_TrimStep(Q, stem) void Q on_comboBox_##stem##_currentIndexChanged(int index)
#define R7_SIG_Gyro(Q, stem) void Q on_comboBox_##stem##_currentIndexChanged(int index)
#define R7_SIG_PitMix(Q, stem) void Q on_comboBox_##stem##_currentIndexChanged(int index)

#define R7_DECLARE_CONTROL_SLOT(family, stem, target) R7_SIG_##family(, stem);

// Index: variable := index. Offset: variable := index - 100. Volts, Spin: the value.
// ThPoint/PitPoint: curve point (row) in the column the selector names.
// DrRow: element DrCh. DrCell: [DrCh][DrPosi[DrCh]], target is the offset.
// TrimStep: row of the stick-mode table. Gyro: the STD or GYRO rate of the row.
#define R7_CONTROL_SLOTS(X) \
    X(Index, rev1, rev1) X(Index, rev2, rev2) X(Index, rev3, rev3) X(Index, rev4, rev4) \
    X(Index, rev5, rev5) X(Index, rev6, rev6) X(Index, rev7, rev7) X(Index, rev8, rev8) \
    X(Index, EPAL1, EPAL1) X(Index, EPAL2, EPAL2) X(Index, EPAL3, EPAL3) X(Index, EPAL4, EPAL4) \
    X(Index, EPAL5, EPAL5) X(Index, EPAL6, EPAL6) X(Index, EPAL7, EPAL7) X(Index, EPAL8, EPAL8) \
    X(Index, EPAR1, EPAR1) X(Index, EPAR2, EPAR2) X(Index, EPAR3, EPAR3) X(Index, EPAR4, EPAR4) \
    X(Index, EPAR5, EPAR5) X(Index, EPAR6, EPAR6) X(Index, EPAR7, EPAR7) X(Index, EPAR8, EPAR8) \
    X(Index, FS1, FS1) X(Index, FS2, FS2) X(Index, FS3, FS3) X(Index, FS4, FS4) \
    X(Index, FS5, FS5) X(Index, FS6, FS6) X(Index, FS7, FS7) X(Index, FS8, FS8) \
    X(Index, Delay1, Delay1) X(Index, Delay2, Delay2) X(Index, Delay3, Delay3) X(Index, Delay4, Delay4) \
    X(Index, Delay5, Delay5) X(Index, Delay6, Delay6) X(Index, Delay7, Delay7) X(Index, Delay8, Delay8) \
    X(Index, AUX5, AUX5) X(Index, AUX6, AUX6) X(Index, AUX7, AUX7) X(Index, AUX8, AUX8) \
    X(Index, TrimSw1, TrimSw1) X(Index, TrimSw2, TrimSw2) X(Index, TrimSw3, TrimSw3) X(Index, TrimSw4, TrimSw4) \
    X(Index, AttiCh, AttiCh) \
    X(Index, AttiRate1, AttiRate1) X(Index, AttiRate2, AttiRate2) X(Index, AttiRate3, AttiRate3) \
    X(Index, AttiRate4, AttiRate4) X(Index, AttiRate5, AttiRate5) X(Index, AttiRate6, AttiRate6) \
    X(Index, EleMix, EleMix) X(Index, RuMix, RuMix) \
    X(Index, ThCureMix, ThCureMix) X(Index, ThCureSw, ThCureSw) X(Index, ThCurePosi, ThCurePosi) \
    X(Index, PitCureSw, PitCureSw) X(Index, PitCurePosi, PitCurePosi) \
    X(Index, DrMix, DrMix) X(Index, DrCh, DrCh) \
    X(Index, SwashType, SwashType) X(Index, SwashAile, SwashAile) \
    X(Index, SwashElev, SwashElev) X(Index, SwashPitc, SwashPitc) \
    X(Index, GyroMix, GyroMix) X(Index, GyroMode, GyroMode) X(Index, GyroSw, GyroSw) \
    X(Index, HoldMode, HoldMode) X(Index, HoldThr, HoldThr) \
    X(Index, CutMix, CutMix) X(Index, CutRate, CutRate) X(Index, CutThr, CutThr) \
    X(Index, CutSw, CutSw) X(Index, CutPosi, CutPosi) \
    X(Index, IdleMix, IdleMix) X(Index, IdleRate, IdleRate) X(Index, IdleSw, IdleSw) X(Index, IdlePosi, IdlePosi) \
    X(Index, PRM01_Mix, PRM01_Mix) X(Index, PRM02_Mix, PRM02_Mix) \
    X(Index, PRM03_Mix, PRM03_Mix) X(Index, PRM04_Mix, PRM04_Mix) \
    X(Index, PRM01_Master, PRM01_Master) X(Index, PRM02_Master, PRM02_Master) \
    X(Index, PRM03_Master, PRM03_Master) X(Index, PRM04_Master, PRM04_Master) \
    X(Index, PRM01_Slave, PRM01_Slave) X(Index, PRM02_Slave, PRM02_Slave) \
    X(Index, PRM03_Slave, PRM03_Slave) X(Index, PRM04_Slave, PRM04_Slave) \
    X(Index, CondMix1, CondMix[0]) X(Index, CondMix2, CondMix[1]) \
    X(Index, CondMix3, CondMix[2]) X(Index, CondMix4, CondMix[3]) \
    X(Index, CondSw1, CondSw[0]) X(Index, CondSw2, CondSw[1]) \
    X(Index, CondSw3, CondSw[2]) X(Index, CondSw4, CondSw[3]) \
    X(Index, CondPosi1, CondPosi[0]) X(Index, CondPosi2, CondPosi[1]) \
    X(Index, CondPosi3, CondPosi[2]) X(Index, CondPosi4, CondPosi[3]) \
    X(Index, HoldMix, CondMix[3]) X(Index, HoldSw, CondSw[3]) X(Index, HoldPosi, CondPosi[3]) \
    X(Offset, Sub1, Sub1) X(Offset, Sub2, Sub2) X(Offset, Sub3, Sub3) X(Offset, Sub4, Sub4) \
    X(Offset, Sub5, Sub5) X(Offset, Sub6, Sub6) X(Offset, Sub7, Sub7) X(Offset, Sub8, Sub8) \
    X(Offset, ElevRate1, ElevRate1) X(Offset, ElevRate2, ElevRate2) X(Offset, ElevRate3, ElevRate3) \
    X(Offset, ElevRate4, ElevRate4) X(Offset, ElevRate5, ElevRate5) X(Offset, ElevRate6, ElevRate6) \
    X(Offset, VtailRate1, VtailRate1) X(Offset, VtailRate2, VtailRate2) \
    X(Offset, VtailRate3, VtailRate3) X(Offset, VtailRate4, VtailRate4) \
    X(Offset, Prom1Data1, Prom1Data1) X(Offset, Prom1Data2, Prom1Data2) X(Offset, Prom1Data3, Prom1Data3) \
    X(Offset, Prom2Data1, Prom2Data1) X(Offset, Prom2Data2, Prom2Data2) X(Offset, Prom2Data3, Prom2Data3) \
    X(Offset, Prom3Data1, Prom3Data1) X(Offset, Prom3Data2, Prom3Data2) X(Offset, Prom3Data3, Prom3Data3) \
    X(Offset, Prom4Data1, Prom4Data1) X(Offset, Prom4Data2, Prom4Data2) X(Offset, Prom4Data3, Prom4Data3) \
    X(Volts, Volt, Volt) X(Volts, rxVolt, rxVolt) X(Volts, extVolt, extVolt) \
    X(Spin, Rssi, Rssi) X(Spin, Mode, Mode) X(Spin, Vertion, Vertion) \
    X(ThPoint, ThCure1, 0) X(ThPoint, ThCure2, 1) X(ThPoint, ThCure3, 2) X(ThPoint, ThCure4, 3) \
    X(ThPoint, ThCure5, 4) X(ThPoint, ThCure6, 5) X(ThPoint, ThCure7, 6) \
    X(PitPoint, PitCure1, 0) X(PitPoint, PitCure2, 1) X(PitPoint, PitCure3, 2) X(PitPoint, PitCure4, 3) \
    X(PitPoint, PitCure5, 4) X(PitPoint, PitCure6, 5) X(PitPoint, PitCure7, 6) \
    X(DrRow, DrSw, DrSw) X(DrRow, DrPosi, DrPosi) \
    X(DrCell, DrRate, 0) X(DrCell, DrExp, 100) \
    X(TrimStep, TrimStep1, 0) X(TrimStep, TrimStep2, 1) X(TrimStep, TrimStep3, 2) X(TrimStep, TrimStep4, 3) \
    X(Gyro, GyroNorm, GyroNorm) X(Gyro, GyroIDLE1, GyroIDLE1) X(Gyro, GyroIDLE2, GyroIDLE2) \
    X(Gyro, GyroIDLE3, GyroIDLE3) X(Gyro, GyroHold, GyroHold) \
    X(PitMix, PitCureMix, PitCureMix)

// What the slots do, on plain data. Index -1 (no current item) stores nothing,
// and neither does a selector that points outside its array.
void storeIndex(int &var, int index, int offset = 0);
void storeCurvePoint(int (&curve)[7][5], int point, int column, int index);
void storeDrRow(int (&row)[4], int index);
void storeDrCell(int (&cells)[4][5], int index, int offset);
// The trim step that row 0..3 of the TRIM SET page edits in stick mode `mode`;
// null for a mode outside 1..4.
int *trimStepFor(int row, int mode);
// listMode: the gyro mode whose item list the rate boxes hold; an edit while
// it differs from GyroMode (the list not yet refilled) stores nothing.
void storeGyroRate(int &stdRate, int &gyroRate, int index, int listMode);
// Stores the pitch-curve mix; true when the "select a swash type" note is due.
bool storePitchMix(int index);
