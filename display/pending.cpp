// Display steps that show nothing yet.
#include "app/mainwindow.h"

void MainWindow::Atti_Display() {}
void MainWindow::Elev_Display() {}
void MainWindow::Vtail_Display() {}
void MainWindow::Prm_Display() {}
void MainWindow::Swash_Display() {}
void MainWindow::Cond_Display() {}
void MainWindow::StkTrim_Display() {}
void MainWindow::Hold_Display() {}
void MainWindow::Cut_Display() {}
void MainWindow::Idle_Display() {}
void MainWindow::DrCure_Display() {}
void MainWindow::THcure_Display() {}
void MainWindow::PitCure_Display() {}
void MainWindow::Gyro_Display() {}
