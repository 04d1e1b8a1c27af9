// The receive parser on plain chunks.
#include <QtTest>

#include "link/live.h"
#include "link/packets.h"
#include "params/params.h"
#include "support/actions.h"
#include "support/paramsnapshot.h"
#include "support/simtransmitter.h"

namespace {

// Builds a zero-filled array of exactly size bytes whose first entries are the list values, each
// cut to a char, so bytes({0xFE, 0x18}, 20) is FE 18 followed by eighteen zero bytes; the list
// must not be longer than size.
QByteArray bytes(std::initializer_list<int> list, int size)
{
    QByteArray b(size, '\0');
    int i = 0;
    for (int v : list)
        b[i++] = char(v);
    return b;
}

// Pads the payload with zeros to eight bytes before framing it, so param(0x44, {1, 1, 1}) frames 1
// 1 1 0 0 0 0 0 under id 0x44.
QByteArray param(quint8 id, std::initializer_list<int> payload)
{
    QByteArray p(8, '\0');
    int i = 0;
    for (int v : payload)
        p[i++] = char(v);
    return SimTransmitter::parameterPacket(id, p);
}

// Fills the live values with markers that no row writes (777 for servos and tx volt, 120 for
// trims), so a row can prove a field was left alone, as "unknown live type" does by expecting
// liveServo1 to still read 777.
void resetLive()
{
    liveServo1 = liveServo2 = liveServo8 = liveTxVolt = 777;
    liveTrim1 = liveTrim2 = liveTrim3 = liveTrim4 = 120;
    liveRssi = liveRxVolt = liveExtVolt = liveCond = liveCut = liveIdle = liveHoldThr = 0;
    promptState = 20;
    resetBusy = 0;
}

} // namespace

class TestPackets : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before every row of a data-driven test, so each row starts from the
    // parameter defaults and the live markers, whatever the row before it wrote.
    void init()
    {
        restoreDefaults();
        resetLive();
    }

    void bigEndian16()
    {
        const QByteArray b = QByteArray::fromHex("03E8FFFF7F");
        QCOMPARE(::bigEndian16(b, 0), 1000);
        QCOMPARE(::bigEndian16(b, 2), 65535);
        // Only one byte remains at offset 4, so it becomes the high byte and the missing low byte
        // counts as zero: 0x7F * 256 = 0x7F00.
        QCOMPARE(::bigEndian16(b, 4), 0x7F00); // last byte: high byte only
        QCOMPARE(::bigEndian16(b, 5), 0);
        QCOMPARE(::bigEndian16(QByteArray(), 0), 0);
    }

    void chunks_data()
    {
        QTest::addColumn<Action>("before");
        QTest::addColumn<QByteArray>("chunk");
        QTest::addColumn<bool>("display");
        QTest::addColumn<Check>("expect");
        QTest::addColumn<bool>("paramsChange");
        // The last column tells whether the parameter snapshot taken before parsing differs from
        // the one taken after it.
        auto row = [](const char *name, Action before, QByteArray chunk, bool display, Check expect, bool changes) {
            QTest::newRow(name) << before << chunk << display << expect << changes;
        };
        const Action none = [] {};
        // 03 E8 big-endian is 3 * 256 + 232 = 1000, and the zero bytes behind it overwrite the
        // other servo and tx volt markers with 0.
        row("servo outputs", none, bytes({0xFE, 0x18, 0x03, 0xE8}, 20), false,
            [] { return liveServo1 == 1000 && liveServo2 == 0 && liveServo8 == 0 && liveTxVolt == 0; }, false);
        row("servo 0xFFFF is 65535", none, bytes({0xFE, 0x18, 0xFF, 0xFF}, 20), false,
            [] { return liveServo1 == 65535; }, false);
        row("tx volt", none, SimTransmitter::livePacket(0x18, {1, 2, 3, 4, 5, 6, 7, 8, 412}), false,
            [] { return liveServo8 == 8 && liveTxVolt == 412; }, false);
        row("inputs", none, SimTransmitter::livePacket(0x17, {0, 4000, 2000, 1, 2, 3, 4, 3999, 55}), false,
            [] { return liveInput2 == 4000 && liveInput8 == 3999; }, false);
        // The row expects trim bytes 239, 240 and 255 all to read back as 240, while 238 is kept
        // as it is.
        row("state and trims", none, SimTransmitter::stateLivePacket(60, 50, 1234, {238, 239, 240, 255}, 4, 1, 1, 77), false,
            [] { return liveRssi == 60 && liveRxVolt == 50 && liveExtVolt == 1234 && liveTrim1 == 238
                        && liveTrim2 == 240 && liveTrim3 == 240 && liveTrim4 == 240 && liveCond == 4
                        && liveCut == 1 && liveIdle == 1 && liveHoldThr == 77; }, false);
        // With resetBusy set, the trims keep their 120 markers while every other field of the same
        // packet is still stored.
        row("trims kept while resetBusy", [] { resetBusy = 1; },
            SimTransmitter::stateLivePacket(60, 50, 9, {1, 2, 3, 4}, 3, 1, 0, 5), false,
            [] { return liveTrim1 == 120 && liveTrim4 == 120 && liveRssi == 60 && liveExtVolt == 9
                        && liveCond == 3 && liveCut == 1 && liveHoldThr == 5; }, false);
        row("unknown live type", none, bytes({0xFE, 0x20, 1, 2}, 20), false, [] { return liveServo1 == 777; }, false);
        row("live without marker", none, bytes({0x00, 0x18, 1, 2}, 20), false, [] { return liveServo1 == 777; }, false);
        // An 8-byte chunk with 0xAA at index 2 stores the next four bytes into AUX5..AUX8; it
        // counts as a parameter change, yet parseChunk returns false.
        row("aux", none, bytes({0, 0, 0xAA, 5, 4, 3, 9}, 8), false,
            [] { return AUX5 == 5 && AUX6 == 4 && AUX7 == 3 && AUX8 == 9; }, true);
        row("aux wrong marker", none, bytes({0, 0, 0x55, 5, 4, 3, 9}, 8), false, [] { return AUX5 == 1; }, false);
        // Byte 11 is overwritten with zero here and byte 0 in the next row; either way the packet
        // is dropped and rev1 keeps its default 0.
        row("param bad end marker", none, param(0x44, {1, 1, 1}).replace(11, 1, "\0", 1), false,
            [] { return rev1 == 0; }, false);
        row("param bad first marker", none, param(0x44, {1, 1, 1}).replace(0, 1, "\0", 1), false,
            [] { return rev1 == 0; }, false);
        // An id outside the decoded set still makes parseChunk return true, while no parameter
        // changes.
        row("unknown id shows", none, param(0x90, {1, 1, 1}), true, [] { return true; }, false);
        row("rev", none, param(0x44, {1, 1, 0, 1, 1, 1, 1, 1}), true,
            [] { return rev1 == 1 && rev3 == 0 && rev8 == 1; }, true);
        // The Sub1 rows fit byte minus 120: 220 gives 100, 120 gives 0, and 255 gives 135, which
        // the parser stores without repair.
        row("Sub1 220 is 100", none, param(0x55, {220, 120}), true, [] { return Sub1 == 100 && Sub2 == 0; }, true);
        row("Sub1 255 stored as 135", none, param(0x55, {255}), true, [] { return Sub1 == 135; }, true);
        // 00 6E is 110, so extVoltX10 is 110 and extVolt 11.0, and byte 40 gives rxVolt 4.0; these
        // equal the values init restored, which is why no change is expected.
        row("volts and rssi", none, param(0xAB, {9, 9, 0x00, 0x6E, 0, 40, 9, 9}), true,
            [] { return extVoltX10 == 110 && extVolt == 11.0 && rxVoltX10 == 40 && rxVolt == 4.0 && Rssi == -100; }, false);
        // 00 25 gives VoltX10 37 and 13 88 gives 5000 for Vertion; Mode 3 and Vertion 5000 differ
        // from the defaults and make the snapshot change.
        row("tx alarm", none, param(0x99, {0x00, 0x25, 0x00, 0x03, 0x13, 0x88}), true,
            [] { return VoltX10 == 37 && Volt == 3.7 && Mode == 3 && Vertion == 5000; }, true);
        // Bytes 121..126 read back as 1..6 and land in the order ElevRate1, 5, 2, 6, 3, 4.
        row("elevon order", none, param(0xA2, {1, 121, 122, 123, 124, 125, 126, 99}), true,
            [] { return EleMix == 1 && ElevRate1 == 1 && ElevRate5 == 2 && ElevRate2 == 3
                        && ElevRate6 == 4 && ElevRate3 == 5 && ElevRate4 == 6; }, true);
        // The first byte goes to DrRate[3][4], and bytes 101..107 read back as 1..7 in DrExp, e.g.
        // 101 in DrExp[0][1] and 107 in DrExp[2][3].
        row("D/R columns", none, param(0xB4, {11, 101, 102, 103, 104, 105, 106, 107}), true,
            [] { return DrRate[3][4] == 11 && DrExp[0][1] == 1 && DrExp[3][1] == 4 && DrExp[2][3] == 7; }, true);
        row("selector beyond array is stored", none, param(0xA3, {0, 100, 100, 100, 100, 0, 9}), true,
            [] { return DrCh == 9; }, true);
        row("gyro hold", none, param(0xC1, {1, 2, 3, 4, 5}), true,
            [] { return GyroNorm_GYRO == 1 && GyroHold_GYRO == 5 && GyroHold_STD == 0; }, true);
        // These three rows expect nothing decoded unless the chunk holds exactly one packet: 21
        // bytes, two packets back to back, or the first six bytes of one all leave the state
        // alone.
        row("21 bytes not decoded", none, bytes({0xFE, 0x18, 0x03, 0xE8}, 21), false, [] { return liveServo1 == 777; }, false);
        row("two packets not decoded", none, param(0x44, {1}) + param(0x44, {1}), false, [] { return rev1 == 0; }, false);
        row("half a packet", none, param(0x44, {1}).left(6), false, [] { return rev1 == 0; }, false);
        // promptState moves from 0 to 1 on any chunk and stays at 1; it goes from 10 to 2 only on
        // a servo packet, a servo packet at 0 just arms it, and an inputs packet at 10 leaves it.
        row("first chunk arms prompt", [] { promptState = 0; }, QByteArray("x"), false, [] { return promptState == 1; }, false);
        row("second chunk keeps it", [] { promptState = 1; }, QByteArray("x"), false, [] { return promptState == 1; }, false);
        row("servo closes shown prompt", [] { promptState = 10; }, bytes({0xFE, 0x18}, 20), false,
            [] { return promptState == 2; }, false);
        row("servo does not count before shown", [] { promptState = 0; }, bytes({0xFE, 0x18}, 20), false,
            [] { return promptState == 1; }, false);
        row("inputs do not close prompt", [] { promptState = 10; }, bytes({0xFE, 0x17}, 20), false,
            [] { return promptState == 10; }, false);
    }

    void chunks()
    {
        QFETCH(Action, before);
        QFETCH(QByteArray, chunk);
        QFETCH(bool, display);
        QFETCH(Check, expect);
        QFETCH(bool, paramsChange);
        before();
        const ParamSnapshot params = ParamSnapshot::take();
        QCOMPARE(parseChunk(chunk), display);
        QVERIFY(expect());
        // Only operator== of ParamSnapshot is used, so the difference is written as its negation.
        QCOMPARE(!(params == ParamSnapshot::take()), paramsChange);
    }

    void emptyChunkDoesNothing()
    {
        promptState = 0;
        // Unlike the one-byte "x" rows, an empty chunk returns false and does not arm the prompt.
        QCOMPARE(parseChunk(QByteArray()), false);
        QCOMPARE(promptState, 0);
    }

    // The factory-default answer to a read gives the factory defaults.
    void defaultAnswerDecodesToDefaults()
    {
        const ParamSnapshot defaults = ParamSnapshot::take();
        // Scribbling 7 on a sample of cells and 1 on the volts and version makes the final diff
        // show any field the default packets fail to write.
        for (int *v : {&rev3, &Sub1, &EPAL1, &DrCh, &PitCure[6][4], &GyroHold_GYRO, &CondPosi[3]})
            *v = 7;
        Volt = rxVolt = extVolt = 1.0;
        VoltX10 = Vertion = 1;
        const auto payloads = SimTransmitter::defaultPayloads();
        for (quint8 id : SimTransmitter::parameterIds())
            QVERIFY(parseChunk(SimTransmitter::parameterPacket(id, payloads.value(id))));
        // Its return is not checked, since aux packets are not displayed (the "aux" row expects
        // false).
        parseChunk(SimTransmitter::auxPacket(QByteArray("\x01\x03\x00\x02", 4)));
        QCOMPARE(defaults.diff(ParamSnapshot::take()), QStringList());
        // 36 is the number of parameter packets the parser knows.
        QCOMPARE(int(parameterPackets().size()), 36);
    }
};

// No QApplication is created, as these tests build no widgets.
QTEST_APPLESS_MAIN(TestPackets)
#include "test_packets.moc"
