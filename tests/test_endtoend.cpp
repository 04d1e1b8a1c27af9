// The whole road against the simulated transmitter: open, READ, an edit in the
// form, WRITE, SAVE, LOAD, RESET, DATA RESET, close; and what the form shows.
#include <QTemporaryDir>
#include <QtTest>

#include "link/frames.h"
#include "support/linkedwindow.h"

namespace {
const QStringList kFrames = {"S", "G", "H", "I", "J", "L", "M"};
}

class TestEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void init() { restoreDefaults(); }
    void cleanup() { liveCond = 0; }

    void wholeRoad()
    {
        QTemporaryDir dir;
        LinkedWindow l;
        l.answers.boxesExpected = true;
        QVERIFY(l.open());

        // READ: the transmitter's set lands in the parameters and on the tabs.
        l.tx.payloads[0x44] = QByteArray::fromHex("0000000001000000"); // rev5 reversed
        l.tx.payloads[0x99] = QByteArray::fromHex("0030000302580000"); // 4.8 V, mode 3, version 600
        l.ui.toolButton_Read->click();
        QTRY_COMPARE(l.tx.count("WWW"), 37);
        QTRY_COMPARE(l.ui.comboBox_rev5->currentText(), QStringLiteral("REV"));
        QTRY_COMPARE(l.ui.doubleSpinBox_Volt->value(), 4.8);
        QCOMPARE(l.ui.spinBox_Mode->value(), 3);
        QCOMPARE(l.ui.spinBox_Vertion->value(), 600);

        // An edit in the form reaches the parameter and the next WRITE.
        l.ui.comboBox_Sub2->setCurrentIndex(130); // +30 %
        QCOMPARE(Sub2, 30);
        l.tx.clearRecord();
        l.ui.toolButton_Send->click();
        QTRY_COMPARE(l.tx.sequence, kFrames + QStringList{"WWW"});
        QCOMPARE(l.tx.frames[0].mid(11, 2), QStringLiteral("96")); // 30 + 120
        QCOMPARE(l.tx.frames[0].at(5), QLatin1Char('1'));          // rev5
        QCOMPARE(l.tx.frames[0].mid(77, 3), QStringLiteral("403"));  // 48 + 16, mode 3
        const QString written = l.tx.frames.join(QString());

        // SAVE writes what was sent; LOAD sends it again.
        l.answers.fileAnswer = dir.filePath("model.txt");
        l.tx.clearRecord();
        l.ui.toolButton_Save->click();
        QTRY_COMPARE(l.tx.frames.size(), 7);
        QCOMPARE(l.tx.frames.join(QString()), written);
        l.ui.comboBox_Sub2->setCurrentIndex(100);
        QCOMPARE(Sub2, 0);
        l.tx.clearRecord();
        l.ui.toolButton_Load->click();
        QTRY_COMPARE(l.tx.sequence, kFrames + QStringList{"WWW"});
        QCOMPARE(l.tx.frames.join(QString()), written);
        QCOMPARE(Sub2, 30);
        QTRY_COMPARE(l.ui.comboBox_Sub2->currentIndex(), 130);

        // RESET sends the defaults.
        l.tx.clearRecord();
        l.ui.toolButton_Reset->click();
        QTRY_COMPARE(l.tx.sequence, kFrames + QStringList{"WWW"});
        restoreDefaults();
        VoltX10 = 37;
        for (int k = 0; k < kFrameCount; ++k)
            QCOMPARE(l.tx.frames[k], buildFrameText(k) + frameLayouts()[k].stored->mid(frameLayouts()[k].built));

        // DATA RESET: page 0, language 0 stored, the defaults sent again.
        l.ui.stackedWidget->setCurrentIndex(4);
        l.tx.clearRecord();
        l.ui.pushButton_Reset->click();
        QCOMPARE(l.answers.shown.last(), QStringLiteral("note|Note|Finish Reset data!"));
        QTRY_COMPARE(l.tx.sequence, kFrames + QStringList{"WWW"});
        QCOMPARE(l.ui.stackedWidget->currentIndex(), 0);

        // Close: "DIS" last.
        l.ui.openButton->click();
        QTRY_VERIFY(l.tx.received.endsWith("DIS"));
    }

    // Live packets move the SERVO bars, the voltages, RSSI and the condition.
    void liveValuesOnScreen()
    {
        LinkedWindow l;
        QVERIFY(l.open());
        l.tx.send(SimTransmitter::livePacket(0x18, {1500, 500, 1000, 1000, 1000, 1000, 1000, 2000, 1259}));
        QTRY_COMPARE(l.ui.lineEdit->text(), QStringLiteral("1500"));
        QCOMPARE(l.ui.progressBar_11->value(), 500);
        QCOMPARE(l.ui.progressBar_20->value(), 510);
        QCOMPARE(l.ui.progressBar_81->value(), 0);
        QCOMPARE(l.ui.lineEdit_TX->text(), QStringLiteral("12.5 V"));
        l.tx.send(SimTransmitter::stateLivePacket(40, 74, 126, {120, 120, 120, 120}, 2, 0, 0, 0));
        QTRY_COMPARE(l.ui.label_CondStatus->text(), QStringLiteral("[IDLE2]"));
        QCOMPARE(l.ui.lineEdit_RSSI->text(), QStringLiteral("-60dBm"));
        QCOMPARE(l.ui.lineEdit_RX->text(), QStringLiteral(" 7.4V"));
        QCOMPARE(l.ui.lineEdit_EXT->text(), QStringLiteral("12.6 V"));
    }
};

QTEST_MAIN(TestEndToEnd)
#include "test_endtoend.moc"
