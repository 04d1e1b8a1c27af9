#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QSerialPort>

#include "link/openings.h"
#include "params/controls.h"

class QMessageBox;
class QTimer;
class Ui_MainWindow;
struct MainWindowProbe; // tests reach the private members through it

class MainWindow : public QMainWindow
{
    Q_OBJECT
    friend struct MainWindowProbe;

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

private slots:
    // Each group is defined in the file named in its heading (app/).
    // connect prompt: window_prompt.cpp
    void ConnectDialog();
    void closeDialog();
    void DailogDisplay();
    // languages: language.cpp
    void SystemLanguage();
    void ResetLanguage();
    void ReadLanguage();
    void WriteLanguage();
    void initLanguage();
    void on_comboBox_Lang_currentIndexChanged(int index);
    // the port button, READ, WRITE, RESET and DATA RESET: window_commands.cpp
    void on_openButton_clicked();
    void on_toolButton_Read_clicked();
    void on_toolButton_Send_clicked();
    void on_toolButton_Reset_clicked();
    void on_pushButton_Reset_clicked();
    // SAVE and LOAD: window_files.cpp
    void on_toolButton_Load_clicked();
    void on_toolButton_Save_clicked();
    // packets in, the outgoing frames: window_serial.cpp
    void serialPort_readyRead();
    int byteArrayToInt(QByteArray bytes, int p);
    void SendData1();
    void SendData2();
    void SendData3();
    void SendData4();
    void SendData5();
    void SendData6();
    void SendData7();
    // parameter defaults and repair: mainwindow.cpp
    void LimitAllData();
    void RestData();
    // the refresh, in the order ui_Display calls them (SetPageButton and
    // DailogDisplay come last): window_display.cpp
    void Servo_Display();
    void Recieve_Display();
    void Rev_Display();
    void EPA_Display();
    void SubTrim_Display();
    void FS_Display();
    void Delay_Display();
    void Aux_Display();
    void System_Display();
    void Atti_Display();
    void Elev_Display();
    void Vtail_Display();
    void Prm_Display();
    void Swash_Display();
    void Cond_Display();
    void StkTrim_Display();
    void Hold_Display();
    void Cut_Display();
    void Idle_Display();
    void DrCure_Display();
    void THcure_Display();
    void PitCure_Display();
    void Gyro_Display();
    void Mode_Display();
    void ui_Display();
    // one slot per editable control: window_controls.cpp
    R7_CONTROL_SLOTS(R7_DECLARE_CONTROL_SLOT)
    // ADVANCE page buttons and their enabled state: mainwindow.cpp
    void on_toolButton1_trim_clicked();
    void on_toolButton2_acro_clicked();
    void on_toolButton3_thcure_clicked();
    void on_toolButton4_pitcure_clicked();
    void on_toolButton5_dr_clicked();
    void on_toolButton6_swash_clicked();
    void on_toolButton7_gyro_clicked();
    void on_toolButton8_cond_clicked();
    void on_toolButton9_Thr_clicked();
    void SetPageButton();

private:
    // window_serial.cpp
    void sendFrame(int k);
    // window_commands.cpp
    void sendAllFrames();
    // Disables the button, lets 200 ms pass, enables it again.
    void debounce(QWidget *button);
    // Shows the closed-port note when the port is closed; true when open.
    bool portCheck();
    // Steps of RESET after its defaults: the frames with centred trims.
    void sendResetFrames();
    // Close path of the open button; "DIS" only when the device is still there.
    void closePort(bool sayGoodbye);
    // A device gone while open: closes the port once and says so.
    void portLost();
    // Every write to the port. Nothing once the running sequence's opening of
    // the port has ended or the program is quitting.
    void writeCommand(const QByteArray &bytes);
    // mainwindow.cpp
    void showPage(int index);
    void fillPortList();

    // Deletes itself when the prompt is closed; the pointer then reads null.
    QPointer<QMessageBox> connectBox;
    Ui_MainWindow *ui;
    QSerialPort serial;
    PortOpenings openings;
    QTimer *timer = nullptr;
    QString fileName;
    bool quitting = false;
    bool lossReported = false;
};
