// Parameter catalogue: defaults and range repair.
#include <QtTest>

#include <cmath>

#include "params/catalogue.h"
#include "params/params.h"
#include "support/actions.h"
#include "support/paramsnapshot.h"

// Checks the parameter catalogue through restoreDefaults, repairAll and the IntRule entries, each
// holding cells, a range lo..hi and defaults.
class TestParams : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every row, so scribbles from one row never reach the next.
    void init() { restoreDefaults(); }

    void catalogueShape()
    {
        int ints = 0;
        for (const IntRule &r : intCatalogue()) {
            ints += int(r.cells.size());
            QVERIFY(!r.defaults.empty());
            // The number of cells in every rule is a whole multiple of its number of defaults, and
            // there is at least one default.
            QCOMPARE(r.cells.size() % r.defaults.size(), std::size_t(0));
        }
        // 151 plain ints plus the cells of the thirteen arrays
        QCOMPARE(ints, 151 + 2 * 35 + 2 * 20 + 2 * 4 + 3 * 4);
        QCOMPARE(int(doubleCatalogue().size()), 3);
    }

    // Every repair value lies in its range, so out-of-range values on both
    // sides of every row are repaired and a second repair changes nothing.
    void everyRowRepairsBothSides()
    {
        // Rules with tested false are skipped.
        for (const IntRule &r : intCatalogue()) {
            if (!r.tested)
                continue;
            for (std::size_t i = 0; i < r.cells.size(); ++i) {
                QVERIFY(r.repairOf(i) >= r.lo && r.repairOf(i) <= r.hi);
                // Values just outside the range and the int extremes must all be repaired to
                // repairOf(i), which the edge-case rows show may differ from the default.
                for (int bad : {r.lo - 1, r.hi + 1, INT_MIN, INT_MAX}) {
                    *r.cells[i] = bad;
                    repairAll();
                    QCOMPARE(*r.cells[i], r.repairOf(i));
                }
                // The bounds themselves count as in range and must be left alone.
                for (int good : {r.lo, r.hi}) {
                    *r.cells[i] = good;
                    repairAll();
                    QCOMPARE(*r.cells[i], good);
                }
                *r.cells[i] = r.defaultOf(i);
            }
        }
    }

    // Each row sets one value and checks what repairAll leaves; the "not default" rows show the
    // repair value can differ from the default, e.g. CondSw[2] defaults to 1 but repairs to 0.
    void repairEdgeCases_data()
    {
        QTest::addColumn<Action>("set");
        QTest::addColumn<Check>("expect");
        auto row = [](const char *name, Action set, Check expect) {
            QTest::newRow(name) << set << expect;
        };
        row("Sub1 -120 stays", [] { Sub1 = -120; }, [] { return Sub1 == -120; });
        // Sub1 is kept from -120 up to 120; one step beyond on either side becomes 0.
        row("Sub1 -121 -> 0", [] { Sub1 = -121; }, [] { return Sub1 == 0; });
        row("Sub1 121 -> 0", [] { Sub1 = 121; }, [] { return Sub1 == 0; });
        row("EPAL3 -1 -> 96", [] { EPAL3 = -1; }, [] { return EPAL3 == 96; });
        row("FS3 -5 -> 0", [] { FS3 = -5; }, [] { return FS3 == 0; });
        row("FS1 101 -> 50", [] { FS1 = 101; }, [] { return FS1 == 50; });
        row("Volt 50.0 stays", [] { Volt = 50.0; }, [] { return Volt == 50.0; });
        row("Volt 50.1 -> 0.0", [] { Volt = 50.1; }, [] { return Volt == 0.0; });
        row("Volt -0.1 -> 0.0", [] { Volt = -0.1; }, [] { return Volt == 0.0; });
        row("rxVolt 100.0 stays", [] { rxVolt = 100.0; }, [] { return rxVolt == 100.0; });
        row("rxVolt 100.5 -> 4.0", [] { rxVolt = 100.5; }, [] { return rxVolt == 4.0; });
        row("extVolt -1.0 -> 11.0", [] { extVolt = -1.0; }, [] { return extVolt == 11.0; });
        // The row expects a NaN Volt to survive the repair unchanged.
        row("Volt NaN stays", [] { Volt = std::nan(""); }, [] { return std::isnan(Volt); });
        row("GyroNorm_STD 150 stays", [] { GyroNorm_STD = 150; }, [] { return GyroNorm_STD == 150; });
        // GyroNorm_STD accepts 150, but 201 goes to 100, the same repair as for GyroNorm_GYRO.
        row("GyroNorm_STD 201 -> 100", [] { GyroNorm_STD = 201; }, [] { return GyroNorm_STD == 100; });
        row("GyroNorm_GYRO 201 -> 100", [] { GyroNorm_GYRO = 201; }, [] { return GyroNorm_GYRO == 100; });
        row("CondSw[2] 5 -> 0 not default", [] { CondSw[2] = 5; }, [] { return CondSw[2] == 0; });
        row("CondPosi[1] 3 stays", [] { CondPosi[1] = 3; }, [] { return CondPosi[1] == 3; });
        row("CondPosi[0] 4 -> 0 not default", [] { CondPosi[0] = 4; }, [] { return CondPosi[0] == 0; });
        row("DrCh 4 -> 0", [] { DrCh = 4; }, [] { return DrCh == 0; });
        row("DrPosi[3] 5 -> 0", [] { DrPosi[3] = 5; }, [] { return DrPosi[3] == 0; });
        row("ThCurePosi 4 -> 0", [] { ThCurePosi = 4; }, [] { return ThCurePosi == 0; });
        row("PitCurePosi 4 stays", [] { PitCurePosi = 4; }, [] { return PitCurePosi == 4; });
        row("PRM03_Slave 10 stays", [] { PRM03_Slave = 10; }, [] { return PRM03_Slave == 10; });
        row("PRM03_Slave 11 -> 3", [] { PRM03_Slave = 11; }, [] { return PRM03_Slave == 3; });
        row("Mode 0 stays", [] { Mode = 0; }, [] { return Mode == 0; });
        row("Mode 5 -> 2", [] { Mode = 5; }, [] { return Mode == 2; });
        row("ThCure[5][4] 101 -> 84", [] { ThCure[5][4] = 101; }, [] { return ThCure[5][4] == 84; });
        row("PitCure[2][1] 201 -> 75", [] { PitCure[2][1] = 201; }, [] { return PitCure[2][1] == 75; });
        row("AttiCh 5 stays", [] { AttiCh = 5; }, [] { return AttiCh == 5; });
        row("TrimSw2 4 stays", [] { TrimSw2 = 4; }, [] { return TrimSw2 == 4; });
        row("Rssi 1 -> -100", [] { Rssi = 1; }, [] { return Rssi == -100; });
        row("Vertion 5000 stays", [] { Vertion = 5000; }, [] { return Vertion == 5000; });
        // Both frameGExtra rows expect values far from the defaults to be kept.
        row("frameGExtra1 300 stays", [] { frameGExtra1 = 300; }, [] { return frameGExtra1 == 300; });
        row("frameGExtra2 -7 stays", [] { frameGExtra2 = -7; }, [] { return frameGExtra2 == -7; });
    }

    // set() writes the value, repairAll runs once, and expect() checks only the one field named.
    void repairEdgeCases()
    {
        QFETCH(Action, set);
        QFETCH(Check, expect);
        set();
        repairAll();
        QVERIFY(expect());
    }

    void defaults()
    {
        // scribble over everything, then restore
        for (const IntRule &r : intCatalogue())
            for (int *c : r.cells)
                *c = 12345;
        // Int cells get 12345 and the three doubles -1, which lie outside every range, so any
        // value restoreDefaults misses shows up.
        Volt = rxVolt = extVolt = -1;
        restoreDefaults();

        for (auto &row : DrRate)
            for (int c : row)
                QCOMPARE(c, 100);
        QCOMPARE(rxVolt, 4.0);
        QCOMPARE(extVolt, 11.0);
        QCOMPARE(Volt, 3.7);
        // The X10 ints follow the doubles: 4.0 volts is 40 and 11.0 is 110.
        QCOMPARE(rxVoltX10, 40);
        QCOMPARE(extVoltX10, 110);
        // Throttle defaults per point run 0..100 and pitch defaults 0..200, the same in each of
        // the five columns.
        const int thCol4[7] = {0, 16, 33, 50, 67, 84, 100};
        const int pitRows[7] = {0, 50, 75, 100, 125, 150, 200};
        for (int p = 0; p < 7; ++p)
            for (int c = 0; c < 5; ++c) {
                QCOMPARE(ThCure[p][c], thCol4[p]);
                QCOMPARE(PitCure[p][c], pitRows[p]);
            }
        QCOMPARE((QVector<int>{rev1, rev2, rev3, rev4}), (QVector<int>{0, 0, 1, 0}));
        QCOMPARE((QVector<int>{AUX5, AUX6, AUX7, AUX8}), (QVector<int>{1, 3, 0, 2}));
        QCOMPARE((QVector<int>{CondSw[0], CondSw[1], CondSw[2], CondSw[3]}), (QVector<int>{0, 0, 1, 1}));
        QCOMPARE((QVector<int>{CondPosi[0], CondPosi[1], CondPosi[2], CondPosi[3]}), (QVector<int>{1, 2, 1, 2}));
        QCOMPARE((QVector<int>{ElevRate3, ElevRate4, VtailRate2}), (QVector<int>{100, -100, -50}));
        QCOMPARE((QVector<int>{PRM04_Master, PRM04_Slave, GyroNorm_GYRO, GyroHold_STD}), (QVector<int>{1, 5, 100, 0}));
        QCOMPARE((QVector<int>{Vertion, frameGExtra1, trimOut4, Rssi, Mode}), (QVector<int>{880, 100, 120, -100, 2}));
    }

    // Defaults are not all in range of the repair (STD gyro rates default 0,
    // repair 100) but every default must itself be valid.
    void defaultsAreUntouchedByRepair()
    {
        const ParamSnapshot before = ParamSnapshot::take();
        // init already restored the defaults, so this compares the defaults with themselves after
        // one repair.
        repairAll();
        QCOMPARE(before.diff(ParamSnapshot::take()), QStringList());
    }

    void repairIsIdempotent()
    {
        // Four values out of range in different tables, one of them a double, all repaired on the
        // first pass.
        Sub4 = 500;
        CondSw[3] = -3;
        rxVolt = 1e9;
        DrExp[2][4] = 101;
        repairAll();
        const ParamSnapshot once = ParamSnapshot::take();
        repairAll();
        QCOMPARE(once.diff(ParamSnapshot::take()), QStringList());
        // DrExp 101 and CondSw -3 both repair to 0, and rxVolt 1e9 repairs to 4.0.
        QCOMPARE(DrExp[2][4], 0);
        QCOMPARE(CondSw[3], 0);
        QCOMPARE(rxVolt, 4.0);
    }
};

QTEST_APPLESS_MAIN(TestParams)
#include "test_params.moc"
