// The live telemetry display: servo bars, voltages, RSSI, condition.
#include <QtTest>

#include "display/telemetry.h"
#include "link/live.h"
#include "support/probe.h"

// Each test sets the live telemetry globals, calls a MainWindow display slot by name through
// MainWindowProbe, then reads the widgets the slot wrote.
class TestTelemetry : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function. The live values are globals shared by all tests, so servos
    // go back to 1000 and the other readings to 0 before the next test reads them.
    void cleanup()
    {
        for (int *servo : {&liveServo1, &liveServo2, &liveServo3, &liveServo4,
                           &liveServo5, &liveServo6, &liveServo7, &liveServo8})
            *servo = 1000;
        liveTxVolt = liveCond = liveRssi = liveExtVolt = liveRxVolt = 0;
    }

    // Inputs are in tenths of a volt. Below 100 the text is a space, one digit and "V" with no
    // space, e.g. 74 gives " 7.4V". From 100 up it is two digits and " V". Only the last three
    // digits show, so 1234 gives "23.4 V" and 1000 gives "00.0 V".
    void voltTexts_data()
    {
        QTest::addColumn<int>("tenths");
        QTest::addColumn<QString>("text");
        const QList<QPair<int, const char *>> rows = {
            {0, " 0.0V"}, {74, " 7.4V"}, {99, " 9.9V"}, {100, "10.0 V"}, {126, "12.6 V"},
            {255, "25.5 V"}, {999, "99.9 V"}, {1000, "00.0 V"}, {1234, "23.4 V"}, {65535, "53.5 V"}};
        // The expected text doubles as the row name.
        for (const auto &r : rows)
            QTest::newRow(r.second) << r.first << QString(r.second);
    }
    void voltTexts()
    {
        QFETCH(int, tenths);
        QFETCH(QString, text);
        QCOMPARE(voltText(tenths), text);
    }

    void rssiTexts_data()
    {
        QTest::addColumn<int>("rssi");
        QTest::addColumn<QString>("text");
        // Zero reads as "null". Values from 1 to 100 show 100 minus the value as two digits, e.g.
        // 40 gives "-60dBm". Anything above 100 stays at "-00dBm".
        QTest::newRow("0") << 0 << "null";
        QTest::newRow("1") << 1 << "-99dBm";
        QTest::newRow("40") << 40 << "-60dBm";
        QTest::newRow("95") << 95 << "-05dBm";
        QTest::newRow("100") << 100 << "-00dBm";
        QTest::newRow("101 above the scale") << 101 << "-00dBm";
        QTest::newRow("255") << 255 << "-00dBm";
    }
    void rssiTexts()
    {
        QFETCH(int, rssi);
        QFETCH(QString, text);
        QCOMPARE(rssiText(rssi), text);
    }

    // The upper bar is 1010 minus the value up to 1000, and 10 above that: 999 gives 11. The lower
    // bar is 1000 up to a value of 1000, then 2000 minus the value: 1500 gives 500. Past 2000 the
    // slot leaves the lower bar as it was.
    void servoChannel_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("lower"); // -1: keeps the value it had
        QTest::newRow("0") << 0 << 1010 << 1000;
        QTest::newRow("999") << 999 << 11 << 1000;
        QTest::newRow("1000") << 1000 << 10 << 1000;
        QTest::newRow("1001") << 1001 << 10 << 999;
        QTest::newRow("1500") << 1500 << 10 << 500;
        QTest::newRow("2000") << 2000 << 10 << 0;
        QTest::newRow("2500") << 2500 << 10 << -1;
    }
    void servoChannel()
    {
        QFETCH(int, value);
        QFETCH(int, upper);
        QFETCH(int, lower);
        MainWindow w;
        Ui_MainWindow &ui = MainWindowProbe::ui(w);
        // This first pass sets the lower bar to 2000 - 1700 = 300. A row marked -1 expects that
        // value to survive the second pass.
        liveServo1 = 1700;
        MainWindowProbe::call(w, "Servo_Display");
        liveServo1 = value;
        MainWindowProbe::call(w, "Servo_Display");
        QCOMPARE(ui.lineEdit->text(), QString::number(value));
        QCOMPARE(ui.progressBar_10->value(), upper);
        QCOMPARE(ui.progressBar_11->value(), lower == -1 ? 300 : lower);
    }

    void servoDisplayWritesEveryChannel()
    {
        MainWindow w;
        Ui_MainWindow &ui = MainWindowProbe::ui(w);
        int *servos[8] = {&liveServo1, &liveServo2, &liveServo3, &liveServo4,
                          &liveServo5, &liveServo6, &liveServo7, &liveServo8};
        for (int c = 0; c < 8; ++c)
            *servos[c] = 1000 + 100 * c;
        // The transmitter box drops the last digit, so 1259 should show as "12.5 V".
        liveTxVolt = 1259;
        // Putting text in a box first shows that the slot overwrites whatever the user typed.
        ui.lineEdit_5->setText("typed");
        MainWindowProbe::call(w, "Servo_Display");
        const QList<QLineEdit *> boxes = {ui.lineEdit, ui.lineEdit_2, ui.lineEdit_3, ui.lineEdit_4,
                                          ui.lineEdit_5, ui.lineEdit_6, ui.lineEdit_7, ui.lineEdit_8};
        const QList<QProgressBar *> lower = {ui.progressBar_11, ui.progressBar_21, ui.progressBar_31, ui.progressBar_41,
                                             ui.progressBar_51, ui.progressBar_61, ui.progressBar_71, ui.progressBar_81};
        for (int c = 0; c < 8; ++c) {
            QCOMPARE(boxes[c]->text(), QString::number(1000 + 100 * c));
            // Channel c carries 1000 + 100c, so its lower bar is 2000 minus that: 1000 - 100c.
            QCOMPARE(lower[c]->value(), 1000 - 100 * c);
        }
        QCOMPARE(ui.lineEdit_TX->text(), QStringLiteral("12.5 V"));
    }

    void receiverAndCondition()
    {
        MainWindow w;
        Ui_MainWindow &ui = MainWindowProbe::ui(w);
        liveRssi = 40;
        liveExtVolt = 1234;
        liveRxVolt = 74;
        // The expected texts match the rssiText and voltText rows for the same inputs.
        MainWindowProbe::call(w, "Recieve_Display");
        QCOMPARE(ui.lineEdit_RSSI->text(), QStringLiteral("-60dBm"));
        QCOMPARE(ui.lineEdit_EXT->text(), QStringLiteral("23.4 V"));
        QCOMPARE(ui.lineEdit_RX->text(), QStringLiteral(" 7.4V"));

        // Conditions 0 to 4 map to these labels in order.
        const char *names[] = {"[NORM]", "[IDLE1]", "[IDLE2]", "[IDLE3]", "[HOLD]"};
        for (int c = 0; c < 5; ++c) {
            liveCond = c;
            MainWindowProbe::call(w, "Mode_Display");
            QCOMPARE(ui.label_CondStatus->text(), QString(names[c]));
        }
        liveCond = 200; // no name: the label keeps the last one
        MainWindowProbe::call(w, "Mode_Display");
        QCOMPARE(ui.label_CondStatus->text(), QStringLiteral("[HOLD]"));
    }
};

QTEST_MAIN(TestTelemetry)
#include "test_telemetry.moc"
