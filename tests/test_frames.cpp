// Outgoing frames and the parameter file built from them.
#include <QtTest>

#include <cmath>

#include "link/frames.h"
#include "params/catalogue.h"
#include "params/params.h"
#include "support/actions.h"
#include "support/paramsnapshot.h"

namespace {

// Rebuilds every stored frame in index order and returns copies of their texts. Tests also call it
// just for that effect, before parameterFileText, so that the file reflects the current values.
QStringList buildAll()
{
    QStringList frames;
    for (int k = 0; k < kFrameCount; ++k)
        frames << rebuildStoredFrame(k);
    return frames;
}

// Sets every catalogue variable to a distinct in-range value.
void scatterValues(int seed)
{
    // For each catalogue rule, every cell gets a value mixed from the seed, the cell index and
    // r.lo. The unsigned arithmetic wraps a negative lo, but the modulo still keeps the offset in
    // 0..span-1.
    for (const IntRule &r : intCatalogue())
        for (std::size_t i = 0; i < r.cells.size(); ++i) {
            // Tested rules stay inside lo..hi: for example lo -100 and hi 100 give span 201 and
            // values -100..100. Rules without tested bounds get 0..49.
            const int span = r.tested ? r.hi - r.lo + 1 : 50;
            *r.cells[i] = (r.tested ? r.lo : 0) + int((seed * 7919u + i * 104729u + r.lo * 31u) % unsigned(span));
        }
    // The volts also vary with the seed: seed 3 gives 15.3, 9.6 and 77.7, which are well inside
    // the tenths their fields can carry.
    Volt = 12.3 + seed % 7;
    rxVolt = 6.6 + seed % 5;
    extVolt = 77.7 + seed % 3;
}

} // namespace

// Every test works on the program's global parameters. The slots share no other state than those
// globals and the static fileText used by the decode rows.
class TestFrames : public QObject
{
    Q_OBJECT

private slots:
    // Qt runs init before each test function and each data row, so no test sees values that an
    // earlier one left in the globals.
    void init() { restoreDefaults(); }

    // Every position 1..built-1 is written by exactly one field.
    void layoutsTileTheirFrames()
    {
        for (const FrameLayout &f : frameLayouts()) {
            // Counts how many fields write each position of the built part. Position 0 holds the
            // frame letter and is pre-counted, so any field that also covers it fails the check.
            QVector<int> hits(f.built, 0);
            hits[0] = 1;
            for (const Field &field : f.fields)
                for (int p = field.pos; p < field.pos + field.width(); ++p) {
                    // A field running past built fails here, naming the frame letter and the
                    // position, before the index could leave hits.
                    QVERIFY2(p < f.built, qPrintable(QString("%1 %2").arg(f.letter).arg(p)));
                    ++hits[p];
                }
            // Any gap (count 0) or overlap (count 2) inside 0..built-1 fails this comparison.
            QCOMPARE(hits, QVector<int>(f.built, 1));
            // Positions from built to the end are not tiled by fields. The stored text must still
            // have the full length and end with the frame's end letter.
            QCOMPARE(f.stored->size(), kFrameLength);
            QCOMPARE(f.stored->at(kFrameLength - 1), QLatin1Char(f.end));
        }
    }

    void defaultFrames()
    {
        // The seven default frames, 81 characters each, in frame index order. The decode offsets
        // below (81, 162, 243) rely on this width.
        const QStringList expected = {
            "S0010000078787878787878787070707070707070707070707070707042421042424242421302352Y",
            "G41E2D3C4855680DCDCDCDCDC140A642A6A6674747474747474740074747474747474740135006D2Z",
            "H7474747474747474003747474015747474001020314253647407474747474747474110140380000X",
            "I88888888121212121111000000111212000101010100A6A6A600747474747474747474747474740V",
            "J7474747474747474747474010203142536474102031425364741020314253647400010425B748D0U",
            "LA6D810425B748DA6D810425B748DA6D810425B748DA6D810425B748DA6D84201015000100000000Q",
            "M0000000007474747474000000000000000000000000000000000000000000000000000000000000P",
        };
        QCOMPARE(buildAll(), expected);
        // The file is exactly the frames joined with no separator, so kFileLength is seven frame
        // lengths.
        QCOMPARE(parameterFileText(), expected.join(QString()));
        QCOMPARE(parameterFileText().size(), kFileLength);
    }

    // Each row sets globals, then gives a frame index, a start position and the text expected
    // there. The rows show the encodings. hex16 writes value+16 as two hex digits: Volt 3.7 is 37
    // tenths, then 53, then "35". hex116 and hex120 add 116 and 120: Sub1 -100 gives 20, "14".
    // extVolt is three decimal digits of tenths.
    void fieldEdgeCases_data()
    {
        QTest::addColumn<Action>("set");
        QTest::addColumn<int>("frame");
        QTest::addColumn<int>("pos");
        QTest::addColumn<QString>("text");
        auto row = [](const char *name, Action set, int frame, int pos, const char *text) {
            QTest::newRow(name) << set << frame << pos << QString(text);
        };
        row("Volt 3.7", [] { Volt = 3.7; }, 0, 77, "35");
        row("Volt 23.9", [] { Volt = 23.9; }, 0, 77, "FF");
        row("Volt 0.0", [] { Volt = 0.0; }, 0, 77, "10");
        row("rxVolt 4.0", [] { rxVolt = 4.0; }, 2, 74, "38");
        row("extVolt 11.0", [] { extVolt = 11.0; }, 2, 68, "110");
        row("extVolt 9.5", [] { extVolt = 9.5; }, 2, 68, "095");
        row("extVolt 0.0", [] { extVolt = 0.0; }, 2, 68, "000");
        row("extVolt 99.9", [] { extVolt = 99.9; }, 2, 68, "999");
        row("Rssi -100", [] { Rssi = -100; }, 2, 71, "14");
        row("Rssi 0", [] { Rssi = 0; }, 2, 71, "78");
        row("hex16 239", [] { EPAL1 = 239; }, 0, 25, "FF");
        row("hex116 -100", [] { VtailRate1 = -100; }, 1, 28, "10");
        row("hex116 100", [] { VtailRate1 = 100; }, 1, 28, "D8");
        row("hex120 -100", [] { Sub1 = -100; }, 0, 9, "14");
        row("hex120 100", [] { Sub1 = 100; }, 0, 9, "DC");
        // H51 and H73 carry only the DrCh channel's DrPosi and DrSw, and I51-52 carry its DrSw
        // then its DrPosi. That is why channel 2's values 4 and 3 appear there.
        row("H carries DrCh's entries", [] { DrCh = 2; DrPosi[2] = 4; DrSw[2] = 3; }, 2, 51, "4");
        row("H73 DrSw[DrCh]", [] { DrCh = 2; DrPosi[2] = 4; DrSw[2] = 3; }, 2, 73, "3");
        row("I51-52 DrSw,DrPosi[DrCh]", [] { DrCh = 2; DrPosi[2] = 4; DrSw[2] = 3; }, 3, 51, "34");
        // M1-4 carry DrSw[0..3] and M5-8 carry DrPosi[0..3], giving 1,0,0,3 and then 0,2,0,0.
        row("M carries all four", [] { DrCh = 2; DrSw[0] = 1; DrSw[3] = 3; DrPosi[1] = 2; }, 6, 1, "10030200");
        // These spans keep their default text even after every catalogue variable is scattered, so
        // no variable feeds them.
        row("G36 fixed", [] { scatterValues(3); }, 1, 36, "6");
        row("L75-78 fixed", [] { scatterValues(3); }, 5, 75, "0000");
        row("M20-78 fixed", [] { scatterValues(3); }, 6, 20, QByteArray(59, '0').constData());
        // Out of field range: clamped so the frame keeps its layout.
        row("VoltX10 240 clamps", [] { Volt = 24.0; }, 0, 77, "FF2Y");
        // -120 would encode as 0, below the field's lowest value 0x10, so it is written as -104.
        // The next field's "78" is untouched.
        row("Sub1 -120 clamps", [] { Sub1 = -120; }, 0, 9, "1078");
        row("master 10 clamps", [] { PRM01_Master = 10; }, 1, 71, "91");
        row("extVolt 100.0 clamps", [] { extVolt = 100.0; }, 2, 68, "999");
        row("rxVolt 99.9 clamps", [] { rxVolt = 99.9; }, 2, 74, "FF0000X");
        row("negative dec clamps", [] { rev1 = -3; }, 0, 1, "00");
        // An out-of-range DrCh selects no channel: H51 and I51-52 are written as zeros instead of
        // indexing DrPosi or DrSw.
        row("DrCh 9 reads 0", [] { DrCh = 9; DrPosi[0] = 2; DrSw[0] = 2; }, 2, 51, "0");
        row("DrCh -1 reads 0", [] { DrCh = -1; DrPosi[3] = 2; DrSw[3] = 2; }, 3, 51, "00");
        // NaN gives 0 tenths, written as 16, "10", just like 0.0 V.
        row("Volt NaN", [] { Volt = std::nan(""); }, 0, 77, "10");
    }

    // Runs after init, so each row starts from defaults. The length check catches any field that
    // grew past its width and shifted the rest.
    void fieldEdgeCases()
    {
        QFETCH(Action, set);
        QFETCH(int, frame);
        QFETCH(int, pos);
        QFETCH(QString, text);
        set();
        const QString &f = rebuildStoredFrame(frame);
        QCOMPARE(f.size(), kFrameLength);
        QCOMPARE(f.mid(pos, text.size()), text);
    }

    void voltsToTenthsTruncatesThroughFloat()
    {
        // Tenths are cut, not rounded: 3.75 gives 37. Values beyond int saturate to INT_MAX or
        // INT_MIN, and NaN gives 0.
        QCOMPARE(voltsToTenths(3.7), 37);
        QCOMPARE(voltsToTenths(23.9), 239);
        QCOMPARE(voltsToTenths(3.75), 37);
        QCOMPARE(voltsToTenths(0.0), 0);
        QCOMPARE(voltsToTenths(1e30), INT_MAX);
        QCOMPARE(voltsToTenths(-1e30), INT_MIN);
        QCOMPARE(voltsToTenths(std::nan("")), 0);
    }

    void buildersWriteOnlyTheTenthsCopies()
    {
        // Building the frames fills the X10 tenths copies from the volt doubles.
        Volt = 5.5;
        rxVolt = 6.6;
        extVolt = 7.7;
        buildAll();
        QCOMPARE(VoltX10, 55);
        QCOMPARE(rxVoltX10, 66);
        QCOMPARE(extVoltX10, 77);
        // After the copies are zeroed, a second build changes exactly these three snapshot
        // entries, so building writes no other parameter.
        VoltX10 = rxVoltX10 = extVoltX10 = 0;
        const ParamSnapshot before = ParamSnapshot::take();
        buildAll();
        QCOMPARE(before.diff(ParamSnapshot::take()).size(), 3);
    }

    void uncarriedParametersChangeNoFrame()
    {
        // The comma operator rebuilds the frames before taking the file text. Vertion,
        // GyroHold_STD and column 4 of ThCure are carried by no frame, so changing them must leave
        // the text identical.
        const QString before = (buildAll(), parameterFileText());
        Vertion = 1234;
        GyroHold_STD = 77;
        for (auto &row : ThCure)
            row[4] = 3;
        buildAll();
        QCOMPARE(parameterFileText(), before);
    }

    // Save -> decode gives back every value the frames carry.
    void roundTrip_data()
    {
        QTest::addColumn<int>("seed");
        // Four seeds, each scattering a different set of values for one round trip.
        for (int seed : {1, 2, 3, 17})
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }

    void roundTrip()
    {
        QFETCH(int, seed);
        scatterValues(seed);
        // The few valid values wider than their fields are covered by
        // extremeValuesKeepTheLayout; keep this set inside the fields.
        for (int *sub : {&Sub1, &Sub2, &Sub3, &Sub4, &Sub5, &Sub6, &Sub7, &Sub8})
            *sub = qMax(*sub, -104);
        // Master and slave values above 9 clamp to 9 (see the row "master 10 clamps"), so they are
        // capped here.
        for (int *ch : {&PRM01_Master, &PRM02_Master, &PRM03_Master, &PRM04_Master,
                        &PRM01_Slave, &PRM02_Slave, &PRM03_Slave, &PRM04_Slave})
            *ch = qMin(*ch, 9);
        // Not carried by any frame: equal on both sides.
        Vertion = GyroHold_STD = 0;
        for (auto &row : ThCure)
            row[4] = 0;
        buildAll();
        // The snapshot is taken after building, so it includes the tenths copies that the build
        // wrote.
        const ParamSnapshot saved = ParamSnapshot::take();
        const QString file = parameterFileText();

        // Starts from defaults plus the same zeroed uncarried values, so any difference left after
        // decoding comes from the file.
        restoreDefaults();
        Vertion = GyroHold_STD = 0;
        for (auto &row : ThCure)
            row[4] = 0;
        // All seven frames must decode. Then every parameter must match the saved snapshot, and
        // encoding again must give the same text.
        QCOMPARE(decodeParameterFile(file), 7);
        QCOMPARE(saved.diff(ParamSnapshot::take()), QStringList());
        buildAll();
        QCOMPARE(parameterFileText(), file);
    }

    // Doubles travel as tenths: 3.75 V is saved as 37 and loads as 3.7.
    void voltsRoundTripAsTenths()
    {
        // 12.34 becomes 123 tenths and loads as 12.3. 0.05 becomes 0 tenths and loads as 0.0.
        Volt = 3.75;
        rxVolt = 12.34;
        extVolt = 0.05;
        buildAll();
        const QString file = parameterFileText();
        restoreDefaults();
        decodeParameterFile(file);
        QCOMPARE(Volt, 3.7);
        QCOMPARE(rxVolt, 12.3);
        QCOMPARE(extVolt, 0.0);
    }

    // Extreme values clamp into their fields; the saved file still decodes.
    void extremeValuesKeepTheLayout()
    {
        // Every catalogue cell and volt is set far above any field, so each field clamps to its
        // top. EPAL1 is FF less 16, 239. Sub1 is 255-120, 135. VtailRate1 is 255-116, 139. rev1
        // reaches 9, extVolt 999 tenths, and Volt 239 tenths, which is 23.9 V.
        for (const IntRule &r : intCatalogue())
            for (int *c : r.cells)
                *c = 100000;
        Volt = rxVolt = extVolt = 1e6;
        buildAll();
        const QString file = parameterFileText();
        QCOMPARE(file.size(), kFileLength);
        restoreDefaults();
        QCOMPARE(decodeParameterFile(file), 7);
        QCOMPARE(EPAL1, 239);
        QCOMPARE(Sub1, 135);
        QCOMPARE(VtailRate1, 139);
        QCOMPARE(rev1, 9);
        QCOMPARE(extVoltX10, 999);
        QCOMPARE(Volt, 23.9);

        // The same with large negatives: Sub1 clamps to 0x10-120 = -104, EPAL1 to 0x10-16 = 0, and
        // the extVolt tenths to 0.
        for (const IntRule &r : intCatalogue())
            for (int *c : r.cells)
                *c = -100000;
        Volt = rxVolt = extVolt = -1e6;
        buildAll();
        restoreDefaults();
        QCOMPARE(decodeParameterFile(parameterFileText()), 7);
        QCOMPARE(Sub1, -104);
        QCOMPARE(EPAL1, 0);
        QCOMPARE(Prom1Data1, -100);
        QCOMPARE(extVoltX10, 0);
    }

    // Rows edit the default file text held in fileText, then check the decoded globals and the
    // number of frames accepted. Frame k starts at 81*k, so 162+68 is H68 and 243+1 is I1.
    void decodeEdgeCases_data()
    {
        QTest::addColumn<Action>("edit");   // applied to the default file text via TestFrames::fileText
        QTest::addColumn<Check>("expect");
        QTest::addColumn<int>("frames");
        auto row = [](const char *name, Action edit, Check expect, int frames) {
            QTest::newRow(name) << edit << expect << frames;
        };
        // 161 characters hold a complete S frame yet decode none, while 162 characters decode S
        // and G. 400 characters hold four whole frames and 405 hold five.
        row("161 characters decode nothing", [] { TestFrames::fileText.truncate(161); }, [] { return Sub1 == 33; }, 0);
        row("162 characters decode S and G", [] { TestFrames::fileText.truncate(162); },
            [] { return Sub1 == 0 && AttiCh == 4; }, 2);
        row("400 characters decode S..I", [] { TestFrames::fileText.truncate(400); },
            [] { return TrimSw1 == 1 && ThCureSw == 2; }, 4);
        row("405 characters decode S..J", [] { TestFrames::fileText.truncate(405); },
            [] { return ThCureSw == 0 && HoldThr == 9; }, 5);
        // The first letter must match exactly: lower-case s drops S alone. The later frames still
        // decode, so HoldThr gets its default 50.
        row("lower-case s skips S only", [] { TestFrames::fileText[0] = 's'; },
            [] { return Sub1 == 33 && HoldThr == 50; }, 6);
        // A wrong end letter rejects G only. S before it still decodes, giving Sub1 0.
        row("wrong end letter skips G", [] { TestFrames::fileText[161] = 'Y'; },
            [] { return AttiCh == 1 && Sub1 == 0; }, 6);
        // Non-hex digits read as zero before the bias is taken off: 0 - 120 gives -120, and for
        // EPAL1, 0 - 16 gives -16.
        row("non-hex at Sub1 loads -120", [] { TestFrames::fileText.replace(9, 2, "zz"); },
            [] { return Sub1 == -120; }, 7);
        row("non-hex at EPAL1 loads -16", [] { TestFrames::fileText.replace(25, 2, "--"); },
            [] { return EPAL1 == -16; }, 7);
        row("digits 1,1,0 give 11.0 V", [] { TestFrames::fileText.replace(162 + 68, 3, "110"); },
            [] { return extVoltX10 == 110 && extVolt == 11.0; }, 7);
        // A hex digit counts by its hex value in a decimal place: 1*100 + 10*10 + 0 = 200 tenths,
        // which is 20.0 V.
        row("hex digit in volt digits", [] { TestFrames::fileText.replace(162 + 68, 3, "1A0"); },
            [] { return extVoltX10 == 200 && extVolt == 20.0; }, 7);
        row("S77-78 gives Volt", [] { TestFrames::fileText.replace(77, 2, "FF"); },
            [] { return VoltX10 == 239 && qFuzzyCompare(Volt, 23.9); }, 7);
        row("Rssi with bias 120", [] { TestFrames::fileText.replace(162 + 71, 2, "78"); }, [] { return Rssi == 0; }, 7);
        // 0x11 less 16 gives trimOut1 1, and 0x20 less 16 gives frameGExtra1 16.
        row("trimOut and extras restored", [] { TestFrames::fileText.replace(243 + 1, 2, "11"); TestFrames::fileText.replace(81 + 55, 2, "20"); },
            [] { return trimOut1 == 1 && frameGExtra1 == 16; }, 7);
        row("no M: H and I set DrCh's entries", [] {
            TestFrames::fileText.truncate(486);
            TestFrames::fileText.replace(81 + 54, 1, "2");   // DrCh
            TestFrames::fileText.replace(162 + 51, 1, "3");  // DrPosi[2]
            TestFrames::fileText.replace(162 + 73, 1, "1");  // DrSw[2]
            TestFrames::fileText.replace(243 + 51, 2, "21"); // I: DrSw[2], DrPosi[2]
        }, [] { return DrCh == 2 && DrSw[2] == 2 && DrPosi[2] == 1 && DrSw[0] == 3 && DrPosi[1] == 4; }, 6);
        row("DrCh 15 writes no entry", [] {
            TestFrames::fileText.truncate(486);
            TestFrames::fileText.replace(81 + 54, 1, "F");
            TestFrames::fileText.replace(162 + 51, 1, "1");
            TestFrames::fileText.replace(243 + 51, 2, "22");
        }, [] { return DrCh == 15 && DrSw[0] == 3 && DrPosi[0] == 4 && DrSw[3] == 3 && DrPosi[3] == 4; }, 6);
        row("M sets all four after H and I", [] {
            TestFrames::fileText.replace(81 + 54, 1, "1");
            TestFrames::fileText.replace(243 + 51, 2, "22");
        }, [] { return DrSw[1] == 0 && DrPosi[1] == 0; }, 7);
    }

    void decodeEdgeCases()
    {
        QFETCH(Action, edit);
        QFETCH(Check, expect);
        QFETCH(int, frames);
        // The default text is taken before the marks below are set, so the marks never reach the
        // file.
        buildAll();
        fileText = parameterFileText();
        edit();
        // Marks to see what was not decoded.
        Sub1 = 33;
        AttiCh = 1;
        TrimSw1 = 3;
        ThCureSw = 2;
        HoldThr = 9;
        // Every DrSw and DrPosi gets 3 and 4, which a decoded M frame replaces with the zeros it
        // carries by default.
        for (int c = 0; c < 4; ++c) {
            DrSw[c] = 3;
            DrPosi[c] = 4;
        }
        QCOMPARE(decodeParameterFile(fileText), frames);
        QVERIFY(expect());
    }

public:
    // Static so that the capture-less row lambdas, stored in the table and run later by
    // decodeEdgeCases, can reach the text.
    static QString fileText;
};

QString TestFrames::fileText;

// Creates no application object: these tests build and decode text and use no widgets.
QTEST_APPLESS_MAIN(TestFrames)
#include "test_frames.moc"
