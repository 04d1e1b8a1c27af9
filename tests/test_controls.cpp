// Control-change slots: what each family stores.
#include <QtTest>

#include "app/dialogs.h"
#include "app/mainwindow.h"
#include "lang/messages.h"
#include "display/shown.h"
#include "params/params.h"
#include "support/actions.h"
#include "support/paramsnapshot.h"

namespace {

// Shared by the helpers and every test function: created once in initTestCase and deleted in
// cleanupTestCase, so between rows only init's restoreDefaults resets the parameters it touches.
MainWindow *window = nullptr;

// Builds the slot name from the stem and invokes it at once with the index. For example, stem
// "Sub1" gives on_comboBox_Sub1_currentIndexChanged. If no such slot takes an int, QVERIFY2 fails
// with the slot name, but it returns only from this helper, so the caller goes on.
void comboChanged(const char *stem, int index)
{
    const QByteArray slot = QByteArray("on_comboBox_") + stem + "_currentIndexChanged";
    QVERIFY2(QMetaObject::invokeMethod(window, slot.constData(), Qt::DirectConnection, Q_ARG(int, index)),
             slot.constData());
}

// Integer spin boxes follow the same pattern: stem "Rssi" resolves to on_spinBox_Rssi_valueChanged
// with an int argument.
void spinChanged(const char *stem, int value)
{
    const QByteArray slot = QByteArray("on_spinBox_") + stem + "_valueChanged";
    QVERIFY(QMetaObject::invokeMethod(window, slot.constData(), Qt::DirectConnection, Q_ARG(int, value)));
}

// Double spin boxes get a separate helper because the slot must be matched with a double argument;
// Q_ARG(int, …) would not find it.
void doubleSpinChanged(const char *stem, double value)
{
    const QByteArray slot = QByteArray("on_doubleSpinBox_") + stem + "_valueChanged";
    QVERIFY(QMetaObject::invokeMethod(window, slot.constData(), Qt::DirectConnection, Q_ARG(double, value)));
}

} // namespace

// Calls the window's change slots directly, without touching any widget, and checks which
// parameter globals each one writes. notes collects every dialog text routed through
// dialogs::note.
class TestControls : public QObject
{
    Q_OBJECT

    QStringList notes;

private slots:
    // Runs once, so the window and the note hook persist across all rows. The hook records
    // "title|text" instead of showing a dialog. Fixing both message strings pins the text that
    // pitchMixNote compares.
    void initTestCase()
    {
        window = new MainWindow;
        dialogs::note = [this](const QString &title, const QString &text) { notes << title + "|" + text; };
        msgNote = "Note";
        msgSelectSwash = "Please select [SWASH]";
    }
    void cleanupTestCase() { delete window; }

    // Before every row, parameters go back to defaults and gyroModeShown goes back to 0, so the
    // gyro rows start from the same mode. The note list is emptied so each row counts only its own
    // notes.
    void init()
    {
        restoreDefaults();
        gyroModeShown = 0;
        notes.clear();
    }

    // Walks only the methods MainWindow itself declares, starting at methodOffset. "pinBox_"
    // matches both on_spinBox_ and on_doubleSpinBox_ slots. The language combo is skipped, so 167
    // and 6 count parameter slots only, and adding or removing such a slot must change these
    // numbers.
    void slotCount()
    {
        const QMetaObject *mo = window->metaObject();
        int combo = 0, spin = 0;
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
            const QString sig = QString::fromLatin1(mo->method(i).methodSignature());
            if (sig == "on_comboBox_Lang_currentIndexChanged(int)")
                continue; // the language choice, not a parameter
            if (sig.startsWith("on_comboBox_") && sig.endsWith("_currentIndexChanged(int)"))
                ++combo;
            else if (sig.contains("pinBox_") && sig.contains("_valueChanged("))
                ++spin;
        }
        QCOMPARE(combo, 167);
        QCOMPARE(spin, 6);
    }

    // Clearing a box (index -1) leaves its variable in every combo family.
    void minusOneStoresNothing()
    {
        // These selectors decide which cell the ThCure, PitCure and Dr slots address. Moving them
        // off their defaults means a stray -1 would land in a cell the snapshot compares.
        ThCurePosi = 2;
        PitCurePosi = 3;
        DrCh = 1;
        DrPosi[1] = 4;
        const ParamSnapshot before = ParamSnapshot::take();
        for (const char *stem : {"rev1", "Sub1", "CondMix4", "HoldMix", "ThCure3", "PitCure7", "DrSw", "DrPosi",
                                 "DrRate", "DrExp", "TrimStep2", "GyroNorm", "PitCureMix"})
            comboChanged(stem, -1);
        // diff lists every parameter that changed, so an empty list means no slot stored the -1.
        // An empty notes list means no slot raised a note either.
        QCOMPARE(before.diff(ParamSnapshot::take()), QStringList());
        QCOMPARE(notes, QStringList());
    }

    // Each row pairs an Action, which sets selectors and calls slots, with a Check run afterwards.
    // init has restored defaults, so a Check can compare untouched cells with their defaults, e.g.
    // ThCure[6][0] == 100.
    void stores_data()
    {
        QTest::addColumn<Action>("act");
        QTest::addColumn<Check>("expect");
        auto row = [](const char *name, Action act, Check expect) { QTest::newRow(name) << act << expect; };
        row("direct", [] { comboChanged("EPAL5", 120); }, [] { return EPAL5 == 120; });
        row("direct into array", [] { comboChanged("CondSw3", 2); }, [] { return CondSw[2] == 2; });
        // HoldMix writes CondMix[3], the same cell as CondMix4, and CondPosi4 writes CondPosi[3].
        // Slot number n addresses index n-1.
        row("HoldMix and CondMix4 share", [] { comboChanged("HoldMix", 1); comboChanged("CondPosi4", 0); },
            [] { return CondMix[3] == 1 && CondPosi[3] == 0; });
        // Sub1 stores the index minus 100: index 0 gives -100 and index 200 gives 100. Prom4Data3
        // uses the same offset, so 150 gives 50.
        row("Sub1 0 is -100", [] { comboChanged("Sub1", 0); }, [] { return Sub1 == -100; });
        row("Sub1 200 is 100", [] { comboChanged("Sub1", 200); }, [] { return Sub1 == 100; });
        row("Prom4Data3 offset", [] { comboChanged("Prom4Data3", 150); }, [] { return Prom4Data3 == 50; });
        // PitCure and ThCure slots store the raw index into row n-1, at the column held by
        // PitCurePosi or ThCurePosi. Here PitCure1 with PitCurePosi 3 writes PitCure[0][3] and
        // leaves PitCure[0][0] at 0.
        row("PitCure1 raw index", [] { PitCurePosi = 3; comboChanged("PitCure1", 100); },
            [] { return PitCure[0][3] == 100 && PitCure[0][0] == 0; });
        row("ThCure7 in its column", [] { ThCurePosi = 2; comboChanged("ThCure7", 42); },
            [] { return ThCure[6][2] == 42 && ThCure[6][0] == 100; });
        // Spin slots store what they receive: -1 from the Rssi spin box is kept as -1, not treated
        // as a cleared box.
        row("Rssi -1 stored", [] { spinChanged("Rssi", -1); }, [] { return Rssi == -1; });
        row("Vertion", [] { spinChanged("Vertion", 1000); }, [] { return Vertion == 1000; });
        // Compared for exact equality, because the double argument is stored without rounding.
        row("Volt untested", [] { doubleSpinChanged("Volt", 99.9); }, [] { return Volt == 99.9; });
        row("extVolt", [] { doubleSpinChanged("extVolt", 12.5); }, [] { return extVolt == 12.5; });
        // TrimStep rows are remapped by Mode. Mode 3 sends row 1 to channel 4, Mode 2 sends row 2
        // to channel 3, and Mode 4 sends row 4 to channel 1. The other channel keeps its default
        // of 2.
        row("Mode 3 row 1 is ch4", [] { Mode = 3; comboChanged("TrimStep1", 7); },
            [] { return TrimStepCh4 == 7 && TrimStepCh1 == 2; });
        row("Mode 2 row 2 is ch3", [] { Mode = 2; comboChanged("TrimStep2", 9); }, [] { return TrimStepCh3 == 9; });
        row("Mode 4 row 4 is ch1", [] { Mode = 4; comboChanged("TrimStep4", 11); }, [] { return TrimStepCh1 == 11; });
        // With Mode 0 no row maps to a channel, so both checked channels keep 2.
        row("Mode 0 stores nothing", [] { Mode = 0; comboChanged("TrimStep1", 7); },
            [] { return TrimStepCh1 == 2 && TrimStepCh4 == 2; });
        // DrExp writes DrExp[DrCh][DrPosi[DrCh]] with the Sub1 offset, so 150 becomes 50. DrRate
        // stores its index unchanged, so 20 stays 20.
        row("DrExp cell", [] { DrCh = 2; DrPosi[2] = 4; comboChanged("DrExp", 150); },
            [] { return DrExp[2][4] == 50; });
        // DrPosi writes only the entry of the current DrCh; channels 0 and 3 stay 0.
        row("DrPosi row only", [] { DrCh = 2; comboChanged("DrPosi", 1); },
            [] { return DrPosi[2] == 1 && DrPosi[0] == 0 && DrPosi[3] == 0; });
        row("DrRate cell", [] { DrCh = 3; DrPosi[3] = 1; comboChanged("DrRate", 20); },
            [] { return DrRate[3][1] == 20; });
        // Unrepaired selectors write nothing anywhere.
        row("DrCh 9", [] { DrCh = 9; comboChanged("DrSw", 1); comboChanged("DrRate", 5); comboChanged("DrExp", 5); },
            [] {
                // DrCh 9 is beyond channels 0..3, so every channel and column must keep its
                // default: DrSw 0, DrRate 100 and DrExp 0.
                bool untouched = true;
                for (int ch = 0; ch < 4; ++ch)
                    for (int col = 0; col < 5; ++col)
                        untouched = untouched && DrSw[ch] == 0 && DrRate[ch][col] == 100 && DrExp[ch][col] == 0;
                return untouched;
            });
        // A negative DrCh is ignored the same way, and DrPosi[0] stays 0.
        row("DrCh -1", [] { DrCh = -1; comboChanged("DrPosi", 3); }, [] { return DrPosi[0] == 0; });
        // A column of 200 addresses no cell. Neither row 1's last column nor row 2's first column
        // may change.
        row("DrPosi 200", [] { DrCh = 1; DrPosi[1] = 200; comboChanged("DrRate", 5); comboChanged("DrExp", 5); },
            [] { return DrRate[1][4] == 100 && DrRate[2][0] == 100 && DrExp[1][4] == 0 && DrExp[2][0] == 0; });
        // ThCurePosi 5 is an unrepaired column. ThCure1 must leave the neighbouring cells
        // ThCure[1][0] (default 16) and ThCure[0][4] as they were.
        row("ThCurePosi 5", [] { ThCurePosi = 5; comboChanged("ThCure1", 9); },
            [] { return ThCure[1][0] == 16 && ThCure[0][4] == 0; });
        // A negative column must likewise leave PitCure[0][2] at 0 and PitCure[1][0] at its
        // default of 50.
        row("PitCurePosi -3", [] { PitCurePosi = -3; comboChanged("PitCure2", 9); },
            [] { return PitCure[0][2] == 0 && PitCure[1][0] == 50; });
        // With GyroMode untouched, GyroIDLE2 writes the _STD copy and the _GYRO copy keeps 100.
        row("gyro STD", [] { comboChanged("GyroIDLE2", 33); }, [] { return GyroIDLE2_STD == 33 && GyroIDLE2_GYRO == 100; });
        // Changing GyroMode alone does not redirect stores. While gyroModeShown still differs from
        // the new mode, GyroNorm's value reaches neither copy.
        row("gyro before refill dropped", [] { comboChanged("GyroMode", 1); comboChanged("GyroNorm", 5); },
            [] { return GyroMode == 1 && GyroNorm_STD == 0 && GyroNorm_GYRO == 100; });
        // Once gyroModeShown is set to 1 as well, GyroHold writes the _GYRO copy and _STD stays 0.
        row("gyro after refill", [] { comboChanged("GyroMode", 1); gyroModeShown = 1; comboChanged("GyroHold", 5); },
            [] { return GyroHold_GYRO == 5 && GyroHold_STD == 0; });
    }

    void stores()
    {
        QFETCH(Action, act);
        QFETCH(Check, expect);
        act();
        QVERIFY(expect());
    }

    // Columns are PitCureMix before the call, SwashType, the index handed to the slot, and the
    // number of notes expected.
    void pitchMixNote_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("swash");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("notes");
        // Index 1 with SwashType 0 raises one note. A nonzero SwashType or index 0 raises none.
        // Clearing notes only when the kept value is 1, so the note follows what PitCureMix holds
        // after the call.
        QTest::newRow("ON without swash") << 0 << 0 << 1 << 1;
        QTest::newRow("ON with swash") << 0 << 2 << 1 << 0;
        QTest::newRow("INH") << 1 << 0 << 0 << 0;
        QTest::newRow("cleared while ON") << 1 << 0 << -1 << 1;
        QTest::newRow("cleared while INH") << 0 << 0 << -1 << 0;
    }

    void pitchMixNote()
    {
        QFETCH(int, stored);
        QFETCH(int, swash);
        QFETCH(int, index);
        QFETCH(int, notes);
        PitCureMix = stored;
        SwashType = swash;
        comboChanged("PitCureMix", index);
        // -1 leaves PitCureMix as it was; any other index is stored. SwashType is checked last to
        // show that the slot only notes and never sets it.
        QCOMPARE(PitCureMix, index == -1 ? stored : index);
        // The fetched int named notes hides the member list, so the list is reached through this.
        QCOMPARE(this->notes.size(), notes);
        if (notes)
            QCOMPARE(this->notes.first(), QStringLiteral("Note|Please select [SWASH]"));
        QCOMPARE(SwashType, swash);
    }
};

QTEST_MAIN(TestControls)
#include "test_controls.moc"
