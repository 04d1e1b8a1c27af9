// The transmitter link's slots of MainWindow: frames out, packets in.
#include "app/mainwindow.h"
#include "link/frames.h"
#include "link/packets.h"
#include "link/wait.h"

void MainWindow::serialPort_readyRead()
{
    const PortOpenings::Sequence sequence(openings);
    const QByteArray chunk = serial.readAll();
    if (chunk.isEmpty())
        return;
    // When parseChunk reports true, the form is refreshed at once rather than at the next timer
    // tick.
    if (parseChunk(chunk))
        ui_Display();
    // The transmitter waits for this acknowledgement after every chunk.
    LimitAllData();
    writeCommand("WWW");
}

int MainWindow::byteArrayToInt(QByteArray bytes, int p)
{
    return bigEndian16(bytes, p);
}

void MainWindow::sendFrame(int k)
{
    if (quitting)
        return;
    // Rebuilt by rebuildStoredFrame on each send and written as UTF-8.
    const QByteArray bytes = rebuildStoredFrame(k).toUtf8();
    qDebug(frameLayouts().at(k).debugFormat, bytes.size());
    writeCommand(bytes);
    // The 800 ms pause after every frame keeps the sequence held while the frames go out one by
    // one.
    waitMs(800);
}

void MainWindow::SendData1() { sendFrame(0); }
void MainWindow::SendData2() { sendFrame(1); }
void MainWindow::SendData3() { sendFrame(2); }
void MainWindow::SendData4() { sendFrame(3); }
void MainWindow::SendData5() { sendFrame(4); }
void MainWindow::SendData6() { sendFrame(5); }
void MainWindow::SendData7() { sendFrame(6); }
