// The 100 ms refresh: every display step in a fixed order, the connect prompt
// last. Each step shows its part of the form (display/).
#include "app/mainwindow.h"
#include "display/display.h"

// Runs from the 100 ms timer, queued, so it also runs inside the modal boxes and waits that a step
// opens. SetPageButton and the prompt come last: the prompt can block in exec, and by then every
// box is already current.
void MainWindow::ui_Display()
{
    Servo_Display();
    Recieve_Display();
    Rev_Display();
    EPA_Display();
    SubTrim_Display();
    FS_Display();
    Delay_Display();
    Aux_Display();
    System_Display();
    Atti_Display();
    Elev_Display();
    Vtail_Display();
    Prm_Display();
    Swash_Display();
    Cond_Display();
    StkTrim_Display();
    Hold_Display();
    Cut_Display();
    Idle_Display();
    DrCure_Display();
    THcure_Display();
    // Its mixing row may open a modal note, inside which further whole refreshes run.
    PitCure_Display();
    Gyro_Display();
    Mode_Display();
    SetPageButton();
    DailogDisplay();
}

// Each step hands the form to its display/ function; closePort also calls Servo_Display directly
// after resetting the servo values.
void MainWindow::Servo_Display() { showServo(ui); }
void MainWindow::Recieve_Display() { showReceive(ui); }
void MainWindow::Rev_Display() { showRev(ui); }
void MainWindow::EPA_Display() { showEpa(ui); }
void MainWindow::SubTrim_Display() { showSubTrim(ui); }
void MainWindow::FS_Display() { showFs(ui); }
void MainWindow::Delay_Display() { showDelay(ui); }
void MainWindow::Aux_Display() { showAux(ui); }
void MainWindow::System_Display() { showSystem(ui); }
void MainWindow::Atti_Display() { showAtti(ui); }
void MainWindow::Elev_Display() { showElev(ui); }
void MainWindow::Vtail_Display() { showVtail(ui); }
void MainWindow::Prm_Display() { showPrm(ui); }
void MainWindow::Swash_Display() { showSwash(ui); }
void MainWindow::Cond_Display() { showCond(ui); }
void MainWindow::StkTrim_Display() { showStkTrim(ui); }
void MainWindow::Hold_Display() { showHold(ui); }
void MainWindow::Cut_Display() { showCut(ui); }
void MainWindow::Idle_Display() { showIdle(ui); }
void MainWindow::DrCure_Display() { showDrCure(ui); }
void MainWindow::THcure_Display() { showThCure(ui); }
void MainWindow::PitCure_Display() { showPitCure(ui); }
void MainWindow::Gyro_Display() { showGyro(ui); }
void MainWindow::Mode_Display() { showMode(ui); }
