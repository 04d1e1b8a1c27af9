// The 100 ms refresh: every display step in a fixed order, the connect prompt last.
#include "app/mainwindow.h"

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
    PitCure_Display();
    Gyro_Display();
    Mode_Display();
    SetPageButton();
    DailogDisplay();
}
