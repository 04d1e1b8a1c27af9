#include "app/mainwindow.h"

#include "params/params.h"

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("R7Q&R7QW-V6.0.1"));
    RestData();
}

MainWindow::~MainWindow() = default;

void MainWindow::LimitAllData()
{
    repairAll();
}

void MainWindow::RestData()
{
    restoreDefaults();
}
