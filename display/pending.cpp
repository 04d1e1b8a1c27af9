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

// D/R,EXP, THR CURE, PIT CURE
void showDrCure(Ui_MainWindow *) {}
void showThCure(Ui_MainWindow *) {}
void showPitCure(Ui_MainWindow *) {}
