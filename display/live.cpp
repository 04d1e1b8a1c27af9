// Live telemetry: servo outputs, voltages, RSSI and flight condition.
#include "display/display.h"
#include "display/telemetry.h"
#include "form/ui_mainwindow.h"
#include "link/live.h"

namespace {

// One servo channel's widgets, as member pointers into the form, and the live output they show, so
// showServo handles all eight channels in one loop.
struct ServoRow {
    QLineEdit *Ui_MainWindow::*value;
    QProgressBar *Ui_MainWindow::*upper;
    QProgressBar *Ui_MainWindow::*lower;
    const int *servo;
};

// Channel n takes lineEdit_n, progressBar_n0 as the upper bar, progressBar_n1 as the lower bar,
// and liveServon; channel 1's edit is plain lineEdit.
const ServoRow kServoRows[8] = {
    {&Ui_MainWindow::lineEdit, &Ui_MainWindow::progressBar_10, &Ui_MainWindow::progressBar_11, &liveServo1},
    {&Ui_MainWindow::lineEdit_2, &Ui_MainWindow::progressBar_20, &Ui_MainWindow::progressBar_21, &liveServo2},
    {&Ui_MainWindow::lineEdit_3, &Ui_MainWindow::progressBar_30, &Ui_MainWindow::progressBar_31, &liveServo3},
    {&Ui_MainWindow::lineEdit_4, &Ui_MainWindow::progressBar_40, &Ui_MainWindow::progressBar_41, &liveServo4},
    {&Ui_MainWindow::lineEdit_5, &Ui_MainWindow::progressBar_50, &Ui_MainWindow::progressBar_51, &liveServo5},
    {&Ui_MainWindow::lineEdit_6, &Ui_MainWindow::progressBar_60, &Ui_MainWindow::progressBar_61, &liveServo6},
    {&Ui_MainWindow::lineEdit_7, &Ui_MainWindow::progressBar_70, &Ui_MainWindow::progressBar_71, &liveServo7},
    {&Ui_MainWindow::lineEdit_8, &Ui_MainWindow::progressBar_80, &Ui_MainWindow::progressBar_81, &liveServo8},
};

} // namespace

void showServo(Ui_MainWindow *ui)
{
    for (const ServoRow &row : kServoRows) {
        // At 1000 the bars read upper 10 and lower 1000; 1500 gives 10 and 500; 500 gives 510 and
        // 1000.
        const int v = *row.servo;
        (ui->*row.value)->setText(QString::number(v));
        (ui->*row.upper)->setValue(upperBar(v));
        (ui->*row.lower)->setValue(lowerBar(v));
    }
    // The TX value is divided by ten first: 740 becomes 74, shown as " 7.4V".
    ui->lineEdit_TX->setText(voltText(liveTxVolt / 10));
}

void showReceive(Ui_MainWindow *ui)
{
    ui->lineEdit_RSSI->setText(rssiText(liveRssi));
    // EXT and RX go to voltText without the division that TX gets.
    ui->lineEdit_EXT->setText(voltText(liveExtVolt));
    ui->lineEdit_RX->setText(voltText(liveRxVolt));
}

void showMode(Ui_MainWindow *ui)
{
    // A condition the list does not name leaves the label as it is.
    const QString text = conditionText(liveCond);
    if (!text.isNull())
        ui->label_CondStatus->setText(text);
}
