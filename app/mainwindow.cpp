#include "app/mainwindow.h"

#include "params/params.h"

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("R7Q&R7QW-V6.0.1"));
    connect(&serial, &QSerialPort::readyRead, this, &MainWindow::serialPort_readyRead);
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

void MainWindow::ui_Display()
{
}
