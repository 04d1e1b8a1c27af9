// Display steps that show nothing yet.
#include "display/display.h"

// D/R,EXP, THR CURE, PIT CURE
void showDrCure(Ui_MainWindow *) {}
void showThCure(Ui_MainWindow *) {}
void showPitCure(Ui_MainWindow *) {}

// CONDITION, THR SET hold, cut and idle
void showCond(Ui_MainWindow *) {}
void showHold(Ui_MainWindow *) {}
void showCut(Ui_MainWindow *) {}
void showIdle(Ui_MainWindow *) {}
