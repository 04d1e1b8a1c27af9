#include "app/mainwindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QSerialPortInfo>
#include <QTimer>

#include "form/ui_mainwindow.h"
#include "link/live.h"
#include "params/params.h"

namespace {

// The connect prompt's box belongs to no one until it is closed; made here, so
// that the leak check's suppression can name this one box.
QMessageBox *newConnectBox()
{
    return new QMessageBox;
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , connectBox(newConnectBox())
    , ui(new Ui_MainWindow)
{
    ui->setupUi(this);
    ReadLanguage();
    // Queued, so that chunks and refreshes also run inside nested waits and
    // boxes that a chunk or a refresh itself opened.
    connect(&serial, &QSerialPort::readyRead, this, &MainWindow::serialPort_readyRead, Qt::QueuedConnection);
    connect(&serial, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
        if (portOpen == 1 && !lossReported && (e == QSerialPort::ReadError || e == QSerialPort::ResourceError)) {
            lossReported = true;
            openings.end(); // the rest of a running sequence goes nowhere
            QMetaObject::invokeMethod(this, &MainWindow::portLost, Qt::QueuedConnection);
        }
    });
    // Quitting ends every nested wait at once: the rest of a sequence must not go out.
    connect(qApp, &QGuiApplication::lastWindowClosed, this, [this] { quitting = true; });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { quitting = true; });
    fillPortList();
    RestData();
    ui->tabWidget->setCurrentIndex(0);
    ui->stackedWidget->setCurrentIndex(0);
    timer = new QTimer(this);
    timer->start(100);
    connect(timer, SIGNAL(timeout()), this, SLOT(ui_Display()), Qt::QueuedConnection);
}

// connectBox is left alone: closing the prompt deletes it.
MainWindow::~MainWindow()
{
    delete ui;
}

void MainWindow::fillPortList()
{
    ui->portNameBox->clear();
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        ui->portNameBox->addItem(info.portName());
}

void MainWindow::LimitAllData()
{
    repairAll();
}

void MainWindow::RestData()
{
    restoreDefaults();
}

// ADVANCE page navigation: the buttons in page order.

void MainWindow::showPage(int index)
{
    ui->stackedWidget->setCurrentIndex(index);
}

void MainWindow::on_toolButton1_trim_clicked() { showPage(0); }
void MainWindow::on_toolButton2_acro_clicked() { showPage(1); }
void MainWindow::on_toolButton3_thcure_clicked() { showPage(2); }
void MainWindow::on_toolButton4_pitcure_clicked() { showPage(3); }
void MainWindow::on_toolButton5_dr_clicked() { showPage(4); }
void MainWindow::on_toolButton6_swash_clicked() { showPage(5); }
void MainWindow::on_toolButton7_gyro_clicked() { showPage(6); }
void MainWindow::on_toolButton8_cond_clicked() { showPage(7); }
void MainWindow::on_toolButton9_Thr_clicked() { showPage(8); }

void MainWindow::SetPageButton()
{
    QWidget *const buttons[9] = {ui->toolButton1_trim, ui->toolButton2_acro, ui->toolButton3_thcure,
                                 ui->toolButton4_pitcure, ui->toolButton5_dr, ui->toolButton6_swash,
                                 ui->toolButton7_gyro, ui->toolButton8_cond, ui->toolButton9_Thr};
    const int shown = ui->stackedWidget->currentIndex();
    for (int k = 0; k < 9; ++k)
        buttons[k]->setEnabled(k != shown);
}
