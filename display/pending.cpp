// Display steps that show nothing yet.
#include "display/display.h"

// ACRO, PROG.MIX, SWASH RING, TRIM SET, GYRO SENSE
void showAtti(Ui_MainWindow *) {}
void showElev(Ui_MainWindow *) {}
void showVtail(Ui_MainWindow *) {}
void showPrm(Ui_MainWindow *) {}
void showSwash(Ui_MainWindow *) {}
void showStkTrim(Ui_MainWindow *) {}
void showGyro(Ui_MainWindow *) {}

// CONDITION, THR SET hold, cut and idle
void showCond(Ui_MainWindow *) {}
void showHold(Ui_MainWindow *) {}
void showCut(Ui_MainWindow *) {}
void showIdle(Ui_MainWindow *) {}
