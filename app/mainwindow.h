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
    // connect prompt
    void ConnectDialog();
    void closeDialog();
    // languages
    void SystemLanguage();
    void ResetLanguage();
    void ReadLanguage();
    void WriteLanguage();
    void initLanguage();
    // the link
    void on_openButton_clicked();
    void serialPort_readyRead();
    int byteArrayToInt(QByteArray bytes, int p);
    void LimitAllData();
    void RestData();
    void on_toolButton_Read_clicked();
    void on_toolButton_Load_clicked();
    void on_toolButton_Send_clicked();
    void on_toolButton_Save_clicked();
    void on_toolButton_Reset_clicked();
    // the refresh, in the order ui_Display calls them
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
    void DailogDisplay();
    void ui_Display();
    void SetPageButton();
    // the outgoing frames
    void SendData1();
    void SendData2();
    void SendData3();
    void SendData4();
    void SendData5();
    void SendData6();
    void SendData7();
    // one slot per editable control
    R7_CONTROL_SLOTS(R7_DECLARE_CONTROL_SLOT)
    // ADVANCE page buttons
    void on_toolButton1_trim_clicked();
    void on_toolButton2_acro_clicked();
    void on_toolButton3_thcure_clicked();
    void on_toolButton4_pitcure_clicked();
    void on_toolButton5_dr_clicked();
    void on_toolButton6_swash_clicked();
    void on_toolButton7_gyro_clicked();
    void on_toolButton8_cond_clicked();
    void on_toolButton9_Thr_clicked();
    void on_pushButton_Reset_clicked();
    void on_comboBox_Lang_currentIndexChanged(int index);

private:
    void sendFrame(int k);
    void sendAllFrames();
    // Disables the button, lets 200 ms pass, enables it again.
    void debounce(QWidget *button);
    // Shows the closed-port note when the port is closed; true when open.
    bool portCheck();
    // Steps of RESET after its defaults: the frames with centred trims.
    void sendResetFrames();
    void showPage(int index);
    void fillPortList();
    // Close path of the open button; "DIS" only when the device is still there.
    void closePort(bool sayGoodbye);
    // A device gone while open: closes the port once and says so.
    void portLost();
    // Every write to the port. Nothing once the running sequence's opening of
    // the port has ended or the program is quitting.
    void writeCommand(const QByteArray &bytes);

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
