// The top bar's port button and the READ, WRITE and RESET commands.
#include <QIcon>
#include <QSerialPortInfo>

#include "app/dialogs.h"
#include "app/mainwindow.h"
#include "lang/messages.h"
#include "form/ui_mainwindow.h"
#include "link/live.h"
#include "link/wait.h"
#include "params/params.h"

// Opens the chosen port at 115200 baud, 8 data bits, no parity, one stop bit, no flow control, or
// closes it when open. openings.open() comes before the sequence guard, so the guard and the "OK"
// write belong to the new opening.
void MainWindow::on_openButton_clicked()
{
    if (portOpen == 0) {
        // Cleared so that a loss of this opening is reported again.
        lossReported = false;
        serial.setPortName(ui->portNameBox->currentText());
        serial.setBaudRate(QSerialPort::Baud115200);
        serial.setDataBits(QSerialPort::Data8);
        serial.setParity(QSerialPort::NoParity);
        serial.setStopBits(QSerialPort::OneStop);
        serial.setFlowControl(QSerialPort::NoFlowControl);
        if (!serial.open(QIODevice::ReadWrite)) {
            dialogs::note(msgNote, msgOpenPort);
            return;
        }
        ui->portNameBox->setEnabled(false);
        ui->openButton->setText(msgClose);
        ui->toolButton_led->setIcon(QIcon(QStringLiteral(":/myImage/images/green.png")));
        openings.open();
        const PortOpenings::Sequence sequence(openings);
        writeCommand("OK");
        portOpen = 1;
        return;
    }
    closePort(true);
}

void MainWindow::closePort(bool sayGoodbye)
{
    const PortOpenings::Sequence sequence(openings);
    if (sayGoodbye) {
        writeCommand("DIS");
        // QSerialPort drops what is still buffered when it closes.
        serial.flush();
        if (serial.bytesToWrite() > 0)
            serial.waitForBytesWritten(100);
    }
    // Ended before closing, so a sequence still waiting in a nested loop writes nothing to the
    // closed port.
    openings.end();
    serial.close();
    // Live servo values drop to 1000 so the display stops showing the last received positions.
    for (int *servo : {&liveServo1, &liveServo2, &liveServo3, &liveServo4,
                       &liveServo5, &liveServo6, &liveServo7, &liveServo8})
        *servo = 1000;
    Servo_Display();
    ui->portNameBox->setEnabled(true);
    ui->openButton->setText(msgOpen);
    ui->toolButton_led->setIcon(QIcon(QStringLiteral(":/myImage/images/red.png")));
    // The list is refilled, as ports may have come or gone while this one was open.
    fillPortList();
    portOpen = 0;
}

// Runs queued from the error handler and writes no goodbye to a device that is gone; the note then
// opens modally.
void MainWindow::portLost()
{
    if (portOpen == 1)
        closePort(false);
    lossReported = false;
    dialogs::note(msgNote, msgOpenPort);
}

void MainWindow::writeCommand(const QByteArray &bytes)
{
    if (!quitting && openings.mayWrite())
        serial.write(bytes);
}

void MainWindow::debounce(QWidget *button)
{
    button->setEnabled(false);
    waitMs(200);
    button->setEnabled(true);
}

bool MainWindow::portCheck()
{
    if (portOpen != 0)
        return true;
    dialogs::note(msgNote, msgOpenPort);
    return false;
}

// Seven frames, each followed by an 800 ms wait in sendFrame, so a full set takes at least 5.6 s.
void MainWindow::sendAllFrames()
{
    SendData1();
    SendData2();
    SendData3();
    SendData4();
    SendData5();
    SendData6();
    SendData7();
}

void MainWindow::on_toolButton_Read_clicked()
{
    const PortOpenings::Sequence sequence(openings);
    // The debounce runs before the port check, so the button is disabled for 200 ms even with the
    // port closed.
    debounce(ui->toolButton_Read);
    if (!portCheck())
        return;
    writeCommand("RR");
    // The wait keeps the sequence held for 500 ms after the request.
    waitMs(500);
}

void MainWindow::on_toolButton_Send_clicked()
{
    const PortOpenings::Sequence sequence(openings);
    debounce(ui->toolButton_Send);
    if (!portCheck())
        return;
    sendAllFrames();
    writeCommand("WWW");
}

// RESET steps from the port check on, shared with DATA RESET.
void MainWindow::sendResetFrames()
{
    // resetBusy is cleared on both paths; the two callers raise it before their waits.
    if (!portCheck()) {
        resetBusy = 0;
        return;
    }
    SendData1();
    SendData2();
    SendData3();
    // Trims are centred between the third and fourth frames, so only frames four to seven are
    // rebuilt with them.
    liveTrim1 = liveTrim2 = liveTrim3 = liveTrim4 = 120;
    TrimStepCh1 = TrimStepCh2 = TrimStepCh3 = TrimStepCh4 = 2;
    SendData4();
    SendData5();
    SendData6();
    SendData7();
    writeCommand("WWW");
    resetBusy = 0;
}

void MainWindow::on_toolButton_Reset_clicked()
{
    const PortOpenings::Sequence sequence(openings);
    // Raised before the debounce wait and held until sendResetFrames finishes.
    resetBusy = 1;
    debounce(ui->toolButton_Reset);
    RestData();
    sendResetFrames();
}

void MainWindow::on_pushButton_Reset_clicked()
{
    const PortOpenings::Sequence sequence(openings);
    resetBusy = 1;
    ui->toolButton_Reset->setEnabled(false);
    // ResetLanguage leaves the index at 0, so initLanguage then applies language 0.
    ResetLanguage();
    initLanguage();
    if (portOpen == 1)
        ui->openButton->setText(msgClose);
    RestData();
    ui->stackedWidget->setCurrentIndex(0);
    dialogs::note(msgNote, msgFinishReset);
    waitMs(200);
    ui->toolButton_Reset->setEnabled(true);
    sendResetFrames();
}
