// Sequences against two simulated transmitters: what a sequence writes
// belongs to the opening of the port it started in.
#include <QTemporaryDir>
#include <QtTest>

#include "link/frames.h"
#include "support/linkedwindow.h"
#include "support/messagelog.h"

class TestSequences : public QObject
{
    Q_OBJECT

private slots:
    void init() { restoreDefaults(); }
    // DATA RESET applies the system's language.
    void cleanup()
    {
        languageIndex = 0;
        applyLanguageTexts(1);
    }

    // Every sequence belongs to the opening of the port it started in. When
    // that port is closed or lost and another transmitter is opened meanwhile,
    // the rest of the sequence goes nowhere: the second one hears nothing.
    void interruptedSequenceStaysWithItsPort_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("after"); // the frame after which the port goes; empty: in the debounce
        QTest::addColumn<bool>("vanish");   // the device is unplugged instead of closed
        QTest::addColumn<QStringList>("first"); // what the first transmitter heard
        const QStringList sgh = {"S", "G", "H"};
        const QStringList sghDis = sgh + QStringList{"DIS"};
        QTest::newRow("WRITE, closed") << "on_toolButton_Send_clicked" << "H" << false << sghDis;
        QTest::newRow("WRITE, unplugged") << "on_toolButton_Send_clicked" << "H" << true << sgh;
        QTest::newRow("RESET") << "on_toolButton_Reset_clicked" << "H" << false << sghDis;
        QTest::newRow("DATA RESET") << "on_pushButton_Reset_clicked" << "H" << false << sghDis;
        QTest::newRow("LOAD") << "on_toolButton_Load_clicked" << "H" << false << sghDis;
        QTest::newRow("SAVE") << "on_toolButton_Save_clicked" << "H" << false << sghDis;
        QTest::newRow("READ") << "on_toolButton_Read_clicked" << "" << false << QStringList{"DIS"};
    }

    void interruptedSequenceStaysWithItsPort()
    {
        QFETCH(QString, slot);
        QFETCH(QString, after);
        QFETCH(bool, vanish);
        QFETCH(QStringList, first);
        QTemporaryDir dir;
        const QString file = dir.filePath("model.txt"); // LOAD reads it, SAVE writes it
        for (int k = 0; k < kFrameCount; ++k)
            rebuildStoredFrame(k);
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(parameterFileText().toLatin1());
        }
        LinkedWindow l;
        l.answers.boxesExpected = true; // DATA RESET's note, the note on the loss
        l.answers.fileAnswer = file;
        SimTransmitter second;
        QVERIFY(l.open());
        bool switched = false;
        auto switchPorts = [&] {
            if (vanish) {
                l.tx.vanish();
                QVERIFY(QTest::qWaitFor([] { return portOpen == 0; }));
            } else {
                l.ui.openButton->click();
            }
            switched = l.open(second);
        };
        if (after.isEmpty())
            QTimer::singleShot(0, switchPorts);
        else
            QObject::connect(&l.tx, &SimTransmitter::frameReceived, [&](const QString &f) {
                if (f.startsWith(after))
                    QTimer::singleShot(0, switchPorts);
            });
        MessageLog log;
        MainWindowProbe::call(l.w, qPrintable(slot));
        QVERIFY(switched);
        // A marker behind anything the window still wrote.
        MainWindowProbe::serial(l.w).write("DIS");
        QTRY_VERIFY(second.commands.contains("DIS"));
        QCOMPARE(second.sequence, QStringList{"DIS"});
        QCOMPARE(l.tx.sequence, first);
        QCOMPARE(log.messages.filter(QStringLiteral("QIODevice")), QStringList()); // "device not open"
    }
};

QTEST_MAIN(TestSequences)
#include "test_sequences.moc"
