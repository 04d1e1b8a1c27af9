// Display steps that show nothing yet.
#include "display/display.h"

// D/R,EXP, THR CURE, PIT CURE
void showDrCure(Ui_MainWindow *) {}
void showThCure(Ui_MainWindow *) {}
void showPitCure(Ui_MainWindow *) {}
