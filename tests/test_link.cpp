// The link against a simulated transmitter on a pseudo-terminal.
#include <QElapsedTimer>
#include <QtTest>

#include <memory>

#include "display/shown.h"
#include "link/frames.h"
#include "link/live.h"
#include "link/wait.h"
#include "params/params.h"
#include "support/linkedwindow.h"
#include "support/messagelog.h"
#include "support/paramsnapshot.h"
#include "support/probe.h"
#include "support/simtransmitter.h"

class TestLink : public QObject
{
    Q_OBJECT

    std::unique_ptr<LinkedWindow> linked;
    // Both pointers point into the object owned by linked and are valid only until cleanup resets
    // it.
    SimTransmitter *tx = nullptr;
    MainWindow *w = nullptr;

    QSerialPort &port() { return MainWindowProbe::serial(*w); }

    // Asks for the parameters as the READ button does and lets the answer run.
    void read(int expectedAcks)
    {
        // The record is cleared first so that count("WWW") counts only this read's
        // acknowledgements. Afterwards no chunks may be pending, which means every packet was
        // consumed.
        tx->clearRecord();
        port().write("RR");
        QTRY_COMPARE_WITH_TIMEOUT(tx->count("WWW"), expectedAcks, 10000);
        QCOMPARE(tx->pendingChunks(), 0);
    }

private slots:
    void init()
    {
        // Parameters and display state go back to defaults before the window is built, so each
        // test starts from the same values.
        restoreDefaults();
        resetShown();
        linked = std::make_unique<LinkedWindow>();
        tx = &linked->tx;
        w = &linked->w;
        QVERIFY(tx->isOpen());
        MainWindowProbe::timer(*w)->stop(); // the parser alone, no refresh
        // Opened with the open button: the window writes only to a port it opened.
        QVERIFY(linked->open());
    }

    void cleanup()
    {
        linked.reset();
        // realTimingBetweenFrames raises waitScale to 1.0; the scale is put back to 0.05 for the
        // fast tests.
        waitScale = 0.05;
    }

    void parameterPacketIsDecodedAndAcknowledgedOnce()
    {
        QByteArray payload(8, '\0');
        payload[0] = char(220);
        tx->send(SimTransmitter::parameterPacket(0x55, payload));
        QTRY_COMPARE(tx->count("WWW"), 1);
        QCOMPARE(Sub1, 100);
        QCOMPARE(Sub2, -120);
        // One packet gives exactly one acknowledgement and no other bytes.
        QCOMPARE(tx->received, QByteArray("WWW"));
    }

    void readGivesTheTransmittersParameters()
    {
        tx->payloads[0x44] = QByteArray::fromHex("0101010101010101");
        tx->payloads[0xBF] = QByteArray::fromHex("0302010004030201");
        tx->aux = QByteArray::fromHex("05040302");
        read(37);
        QCOMPARE(rev1, 1);
        QCOMPARE(rev8, 1);
        QCOMPARE(DrSw[0], 3);
        QCOMPARE(DrPosi[0], 0); // the shown channel's new switch brings its position to 0
        QCOMPARE(DrPosi[1], 3);
        QCOMPARE(AUX5, 5);
        QCOMPARE(AUX8, 2);
        // A full read is 37 packets: RR plus one WWW for each packet gives the 38 commands.
        QCOMPARE(tx->commands.count(), 38); // RR and one WWW per packet
    }

    void readAtFactorySettingsRestoresDefaults()
    {
        // The snapshot is taken after init restored the defaults. A read of the simulator's
        // default payloads must undo the three changes, leaving no difference.
        const ParamSnapshot defaults = ParamSnapshot::take();
        Sub3 = 9;
        DrRate[2][4] = 1;
        PitCure[6][4] = 3;
        read(37);
        QCOMPARE(defaults.diff(ParamSnapshot::take()), QStringList());
    }

    void outOfRangeValuesAreRepairedBeforeTheAck()
    {
        tx->payloads[0x55] = QByteArray::fromHex("FF78787878787878");
        tx->payloads[0xA3] = QByteArray::fromHex("0096329696000900");
        read(37);
        QCOMPARE(Sub1, 0);
        QCOMPARE(DrCh, 0);
    }

    void misbehavingTransmitter_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("acks");
        QTest::addColumn<int>("aux5");
        // Merged pairs get 19 acknowledgements and split packets get 74, twice the usual 37. Where
        // the AUX values do not decode, AUX5 keeps its default of 1.
        QTest::newRow("merged pairs: only the lone AUX packet decodes") << "merge" << 19 << 5;
        QTest::newRow("split packets: nothing decodes") << "split" << 74 << 1;
        QTest::newRow("bad end markers") << "marker" << 37 << 1;
        QTest::newRow("unknown identifiers") << "unknown" << 37 << 5;
    }

    void misbehavingTransmitter()
    {
        QFETCH(QString, mode);
        QFETCH(int, acks);
        QFETCH(int, aux5);
        tx->payloads[0x44] = QByteArray::fromHex("0101010101010101");
        tx->aux = QByteArray::fromHex("05040302");
        tx->mergePairs = mode == "merge";
        tx->splitPackets = mode == "split";
        if (mode == "marker")
            tx->mangle = [](QByteArray p) { p[p.size() == 8 ? 2 : 11] = 0; return p; };
        if (mode == "unknown")
            tx->mangle = [](QByteArray p) { if (p.size() == 12) p[2] = char(0x90); return p; };
        read(acks);
        QCOMPARE(rev1, 0);
        QCOMPARE(AUX5, aux5);
    }

    void silentTransmitterGetsNoAck()
    {
        tx->silent = true;
        port().write("RR");
        // Only RR reaches the silent transmitter. The later live packet is acknowledged, showing
        // the window still answers and that nothing else was sent before it.
        QTRY_COMPARE(tx->commands, QStringList{"RR"});
        // A later chunk's acknowledgement shows nothing else came back.
        tx->send(SimTransmitter::livePacket(0x17, {}));
        QTRY_COMPARE(tx->commands, (QStringList{"RR", "WWW"}));
        QCOMPARE(rev1, 0);
    }

    void liveServoPacketsReachTheLiveValues()
    {
        // A live servo packet moves promptState from 10 to 2. Values pass through as sent,
        // including 65535.
        promptState = 10;
        tx->send(SimTransmitter::livePacket(0x18, {1500, 1000, 900, 0, 1, 2, 3, 65535, 421}));
        QTRY_COMPARE(tx->count("WWW"), 1);
        QCOMPARE(liveServo1, 1500);
        QCOMPARE(liveServo8, 65535);
        QCOMPARE(liveTxVolt, 421);
        QCOMPARE(promptState, 2);
    }

    void framesGoOutWhole()
    {
        for (int k = 1; k <= 7; ++k)
            QTest::ignoreMessage(QtDebugMsg, qPrintable(QString("Str%1Blength:81").arg(k)));
        Sub1 = -120;   // clamps, keeps its width
        Volt = 30.0;
        for (const char *slot : {"SendData1", "SendData2", "SendData3", "SendData4", "SendData5", "SendData6", "SendData7"})
            MainWindowProbe::call(*w, slot);
        QTRY_COMPARE(tx->frames.size(), 7);
        // The seven frames, joined, must equal the parameter file text, with no stray bytes, in
        // the order S, G, H, I, J, L, M.
        QCOMPARE(tx->frames.join(QString()), parameterFileText());
        QCOMPARE(tx->garbage, QByteArray());
        QCOMPARE(tx->sequence, (QStringList{"S", "G", "H", "I", "J", "L", "M"}));
    }

    // A frame built after the device vanished is stored but written nowhere:
    // nothing goes to the closed port, and nothing warns about it.
    void vanishedTransmitterGetsNothingMore()
    {
        // The vanishing device raises message boxes, which the helper is told to expect.
        linked->answers.boxesExpected = true;
        tx->vanish();
        QTRY_COMPARE(portOpen, 0);
        MessageLog log;
        Sub1 = 10;
        MainWindowProbe::call(*w, "SendData1");
        // The frame is still built from the new Sub1.
        QCOMPARE(frameS.mid(9, 2), QStringLiteral("82"));
        QCOMPARE(log.messages.filter(QStringLiteral("QIODevice")), QStringList()); // "device not open"
    }

    // At real pacing: a chunk that arrives after frame H is acknowledged
    // between frames, and its value travels in frame I of the same sequence.
    void realTimingBetweenFrames()
    {
#ifdef R7_SANITIZED
        QSKIP("real timing is not measured under the sanitizers");
#endif
        // Real pacing: the seven sends must take at least 5.6 seconds together.
        waitScale = 1.0;
        // When frame H arrives, the transmitter answers with a parameter packet, which must be
        // acknowledged before frame I.
        connect(tx, &SimTransmitter::frameReceived, this, [this](const QString &f) {
            if (f.startsWith('H'))
                tx->send(SimTransmitter::parameterPacket(0xAD, QByteArray::fromHex("0301010100000000")));
        });
        QElapsedTimer clock;
        clock.start();
        for (const char *slot : {"SendData1", "SendData2", "SendData3", "SendData4", "SendData5", "SendData6", "SendData7"})
            MainWindowProbe::call(*w, slot);
        const qint64 elapsed = clock.elapsed();
        QVERIFY2(elapsed >= 5600, qPrintable(QString::number(elapsed)));
        QTRY_COMPARE(tx->frames.size(), 7);
        QCOMPARE(tx->sequence, (QStringList{"S", "G", "H", "WWW", "I", "J", "L", "M"}));
        // Frame I, the fourth frame, carries the value received between frames at character 17,
        // while frame H matches the stored frameH in its first 17 characters.
        QCOMPARE(tx->frames[3].at(17), QLatin1Char('3'));
        QCOMPARE(tx->frames[2].left(17), frameH.left(17));
    }
};

QTEST_MAIN(TestLink)
#include "test_link.moc"
