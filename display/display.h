// What the 100 ms refresh shows, one function per step, each on the form
// object. MainWindow's *_Display slots call them (app/window_display.cpp).
#pragma once

class Ui_MainWindow;

// SERVO tab and the top bar: live values (display/live.cpp).
void showServo(Ui_MainWindow *ui);
void showReceive(Ui_MainWindow *ui);
void showMode(Ui_MainWindow *ui);

// BASIC and SYSTEM tabs (display/basic.cpp).
void showRev(Ui_MainWindow *ui);
void showEpa(Ui_MainWindow *ui);
void showSubTrim(Ui_MainWindow *ui);
void showFs(Ui_MainWindow *ui);
void showDelay(Ui_MainWindow *ui);
void showAux(Ui_MainWindow *ui);
void showSystem(Ui_MainWindow *ui);

// ADVANCE pages and PROG.MIX.
void showAtti(Ui_MainWindow *ui);
void showElev(Ui_MainWindow *ui);
void showVtail(Ui_MainWindow *ui);
void showPrm(Ui_MainWindow *ui);
void showSwash(Ui_MainWindow *ui);
void showStkTrim(Ui_MainWindow *ui);
void showGyro(Ui_MainWindow *ui);

void showDrCure(Ui_MainWindow *ui);
void showThCure(Ui_MainWindow *ui);
void showPitCure(Ui_MainWindow *ui);

void showCond(Ui_MainWindow *ui);
void showHold(Ui_MainWindow *ui);
void showCut(Ui_MainWindow *ui);
void showIdle(Ui_MainWindow *ui);
