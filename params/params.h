// Every transmitter parameter is one process-wide variable, named after the
// control that edits it. params.cpp defines them; everyone else sees externs.
#pragma once

#ifdef R7_DEFINE_PARAMS
#define R7_PARAM
#else
#define R7_PARAM extern
#endif

// SERVO and BASIC
R7_PARAM int rev1, rev2, rev3, rev4, rev5, rev6, rev7, rev8;
R7_PARAM int Sub1, Sub2, Sub3, Sub4, Sub5, Sub6, Sub7, Sub8;
R7_PARAM int EPAL1, EPAL2, EPAL3, EPAL4, EPAL5, EPAL6, EPAL7, EPAL8;
R7_PARAM int EPAR1, EPAR2, EPAR3, EPAR4, EPAR5, EPAR6, EPAR7, EPAR8;
R7_PARAM int FS1, FS2, FS3, FS4, FS5, FS6, FS7, FS8;
R7_PARAM int Delay1, Delay2, Delay3, Delay4, Delay5, Delay6, Delay7, Delay8;
R7_PARAM int AUX5, AUX6, AUX7, AUX8;

// TRIM SET, ACRO MENU
R7_PARAM int TrimSw1, TrimSw2, TrimSw3, TrimSw4;
R7_PARAM int TrimStepCh1, TrimStepCh2, TrimStepCh3, TrimStepCh4;
R7_PARAM int AttiCh;
R7_PARAM int AttiRate1, AttiRate2, AttiRate3, AttiRate4, AttiRate5, AttiRate6;
R7_PARAM int EleMix;
R7_PARAM int ElevRate1, ElevRate2, ElevRate3, ElevRate4, ElevRate5, ElevRate6;
R7_PARAM int RuMix;
R7_PARAM int VtailRate1, VtailRate2, VtailRate3, VtailRate4;

// THR CURE, PIT CURE: [point 0..6][column 0..4]
R7_PARAM int ThCureMix, ThCureSw, ThCurePosi;
R7_PARAM int ThCure[7][5];
R7_PARAM int PitCureMix, PitCureSw, PitCurePosi;
R7_PARAM int PitCure[7][5];

// D/R,EXP: [channel 0..3][column 0..4]
R7_PARAM int DrMix, DrCh;
R7_PARAM int DrSw[4], DrPosi[4];
R7_PARAM int DrRate[4][5], DrExp[4][5];

// SWASH RING, GYRO SENSE
R7_PARAM int SwashType, SwashAile, SwashElev, SwashPitc;
R7_PARAM int GyroMix, GyroMode, GyroSw;
R7_PARAM int GyroNorm_STD, GyroIDLE1_STD, GyroIDLE2_STD, GyroIDLE3_STD, GyroHold_STD;
R7_PARAM int GyroNorm_GYRO, GyroIDLE1_GYRO, GyroIDLE2_GYRO, GyroIDLE3_GYRO, GyroHold_GYRO;

// CONDITION [IDLE-UP1, IDLE-UP2, IDLE-UP3, THR-HOLD], THR SET
R7_PARAM int CondMix[4], CondSw[4], CondPosi[4];
R7_PARAM int HoldMode, HoldThr;
R7_PARAM int CutMix, CutRate, CutThr, CutSw, CutPosi;
R7_PARAM int IdleMix, IdleRate, IdleSw, IdlePosi;

// PROG.MIX
R7_PARAM int PRM01_Mix, PRM02_Mix, PRM03_Mix, PRM04_Mix;
R7_PARAM int PRM01_Master, PRM02_Master, PRM03_Master, PRM04_Master;
R7_PARAM int PRM01_Slave, PRM02_Slave, PRM03_Slave, PRM04_Slave;
R7_PARAM int Prom1Data1, Prom1Data2, Prom1Data3, Prom2Data1, Prom2Data2, Prom2Data3;
R7_PARAM int Prom3Data1, Prom3Data2, Prom3Data3, Prom4Data1, Prom4Data2, Prom4Data3;

// SYSTEM: alarm voltages in volts, with their copies in tenths that the frames carry
R7_PARAM double Volt, rxVolt, extVolt;
R7_PARAM int Rssi, Mode, Vertion;
R7_PARAM int VoltX10, rxVoltX10, extVoltX10;

// Carried by the frames and files only
R7_PARAM int trimOut1, trimOut2, trimOut3, trimOut4;
R7_PARAM int frameGExtra1, frameGExtra2;

#undef R7_PARAM

// Gives every parameter its default. Touches nothing else.
void restoreDefaults();
// Replaces every out-of-range value by its repair value, silently.
void repairAll();
