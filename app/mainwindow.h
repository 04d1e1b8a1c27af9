#pragma once

#include <QMainWindow>
#include <QSerialPort>

#include "params/controls.h"

struct MainWindowProbe; // tests reach the private members through it

class MainWindow : public QMainWindow
{
    Q_OBJECT
    friend struct MainWindowProbe;

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

private slots:
    void serialPort_readyRead();
    int byteArrayToInt(QByteArray bytes, int p);
    void LimitAllData();
    void RestData();
    void ui_Display();
    void SendData1();
    void SendData2();
    void SendData3();
    void SendData4();
    void SendData5();
    void SendData6();
    void SendData7();
    R7_CONTROL_SLOTS(R7_DECLARE_CONTROL_SLOT)

private:
    void sendFrame(int k);

    QSerialPort serial;
};
