// The ACRO, PROG.MIX, SWASH RING, TRIM SET and GYRO SENSE displays.
#include <QtTest>

#include <memory>

#include "display/rowpages.h"
#include "display/shown.h"
#include "display/trimgyro.h"
#include "support/linkedwindow.h"

// Lets int pointers be a QTest data column, so a row can name the variable it changes.
Q_DECLARE_METATYPE(int *)

namespace {

// The boxes of each display, by stem, and their hover counters.
#define R7_STEM(stem) QStringLiteral(#stem),
// The two-argument forms accept and drop the offset that the first five box lists pass with each
// stem.
#define R7_STEM2(stem, offset) R7_STEM(stem)
// Expands to the address of the stem's hover counter, hover_comboBox_ followed by the stem.
#define R7_COUNTER(stem) &hover_comboBox_##stem,
#define R7_COUNTER2(stem, offset) R7_COUNTER(stem)

// One display: its refresh slot, its box stems and their hover counters, where index i of stems
// and counters names the same box.
struct PageBoxes {
    const char *slot;
    QStringList stems;
    QVector<int *> counters;
};

// Built once on first use; stems and counters come from the same box list macro, so they stay in
// the same order.
const QVector<PageBoxes> &pageBoxes()
{
    static const QVector<PageBoxes> pages = {
        {"Atti_Display", {R7_ATTI_BOXES(R7_STEM2)}, {R7_ATTI_BOXES(R7_COUNTER2)}},
        {"Elev_Display", {R7_ELEV_BOXES(R7_STEM2)}, {R7_ELEV_BOXES(R7_COUNTER2)}},
        {"Vtail_Display", {R7_VTAIL_BOXES(R7_STEM2)}, {R7_VTAIL_BOXES(R7_COUNTER2)}},
        {"Prm_Display", {R7_PRM_BOXES(R7_STEM2)}, {R7_PRM_BOXES(R7_COUNTER2)}},
        {"Swash_Display", {R7_SWASH_BOXES(R7_STEM2)}, {R7_SWASH_BOXES(R7_COUNTER2)}},
        {"StkTrim_Display", {R7_TRIM_BOXES(R7_STEM)}, {R7_TRIM_BOXES(R7_COUNTER)}},
        {"Gyro_Display", {R7_GYRO_BOXES(R7_STEM)}, {R7_GYRO_BOXES(R7_COUNTER)}},
    };
    return pages;
}

// Parallel arrays indexed by condition, NORM to HOLD: box stem, rate in standard mode, rate in
// gyro mode.
const char *const kRateStems[5] = {"GyroNorm", "GyroIDLE1", "GyroIDLE2", "GyroIDLE3", "GyroHold"};
int *const kStdRates[5] = {&GyroNorm_STD, &GyroIDLE1_STD, &GyroIDLE2_STD, &GyroIDLE3_STD, &GyroHold_STD};
int *const kGyroRates[5] = {&GyroNorm_GYRO, &GyroIDLE1_GYRO, &GyroIDLE2_GYRO, &GyroIDLE3_GYRO, &GyroHold_GYRO};

// 120 is the trim centre: a live trim of 120 shows "(0)", 119 "(-1)" and 240 "(120)".
void resetLiveTrims() { liveTrim1 = liveTrim2 = liveTrim3 = liveTrim4 = 120; }

} // namespace

class TestDisplayPages : public QObject
{
    Q_OBJECT

    std::unique_ptr<PageWindow> page;
    // Both point into the PageWindow that init creates; they are only valid until cleanup resets
    // it.
    MainWindow *w = nullptr;
    Ui_MainWindow *ui = nullptr;

    // Invokes the named slot through the probe, so private refresh slots can be called by name.
    void call(const char *slot) { MainWindowProbe::call(*w, slot); }
    // Looks the box up by object name; an unknown stem gives a null pointer.
    QComboBox *box(const QString &stem) { return w->findChild<QComboBox *>("comboBox_" + stem); }
    // Combo boxes give their current text; any other object is taken as a QLineEdit, so each name
    // must be one of the two.
    QStringList texts(const QStringList &names)
    {
        QStringList out;
        for (const QString &n : names) {
            QObject *o = w->findChild<QObject *>(n);
            out << (qobject_cast<QComboBox *>(o) ? static_cast<QComboBox *>(o)->currentText()
                                                  : static_cast<QLineEdit *>(o)->text());
        }
        return out;
    }

private slots:
    // The copies and counters outlive every window.
    void init()
    {
        resetShown();
        for (const PageBoxes &boxes : pageBoxes())
            for (int *counter : boxes.counters)
                *counter = 0;
        // Live trims are reset to the centre before the window is created.
        resetLiveTrims();
        page = std::make_unique<PageWindow>();
        w = &page->w;
        ui = &page->ui;
    }
    // Destroying the window here lets the next init start from a fresh form.
    void cleanup() { page.reset(); }

    // At the defaults every box but one already shows its value: nothing else
    // is emitted, no caption or list changes. The form starts mix 2's slave
    // at "CH3"; the first refresh shows its default.
    void defaultsEmitNothing()
    {
        QStringList emitted;
        // Records every box whose index changes during the refreshes below.
        for (const PageBoxes &page : pageBoxes())
            for (const QString &stem : page.stems)
                connect(box(stem), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                        [&emitted, stem] { emitted << stem; });
        for (const PageBoxes &page : pageBoxes())
            call(page.slot);
        // Only the one box the form starts on a different item changes.
        QCOMPARE(emitted.join(" "), QStringLiteral("PRM02_Slave"));
        // Index 5 of the slave list is "CH6", just as 4 is "CH5" in the value table below.
        QCOMPARE(ui->comboBox_PRM02_Slave->currentText(), QStringLiteral("CH6"));
        QCOMPARE(PRM02_Slave, 5);
        QCOMPARE(texts({"lineEdit_GyroText4", "lineEdit_GyroText5", "lineEdit_TrimStatus1", "comboBox_GyroNorm"}),
                 QStringList({"UP:", "CNTR:", "(0)", "0%"}));
        // In standard mode the rate list holds 101 items.
        QCOMPARE(box("GyroNorm")->count(), 101);
    }

    // Which box shows which variable, at which offset; "" is no item, which
    // leaves the variable as it is and is emitted once only.
    void shownValues_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<int *>("var");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("text");
        QTest::newRow("AttiCh 3") << "Atti_Display" << &AttiCh << 3 << "AttiCh" << "CH8";
        QTest::newRow("AttiCh 5") << "Atti_Display" << &AttiCh << 5 << "AttiCh" << "";
        QTest::newRow("ElevRate3 -100") << "Elev_Display" << &ElevRate3 << -100 << "ElevRate3" << "-100%";
        QTest::newRow("ElevRate6 -201") << "Elev_Display" << &ElevRate6 << -201 << "ElevRate6" << "";
        QTest::newRow("RuMix 1") << "Vtail_Display" << &RuMix << 1 << "RuMix" << "ON";
        QTest::newRow("VtailRate4 20") << "Vtail_Display" << &VtailRate4 << 20 << "VtailRate4" << "+20%";
        QTest::newRow("PRM01_Master 9") << "Prm_Display" << &PRM01_Master << 9 << "PRM01_Master" << "";
        QTest::newRow("PRM02_Slave 4") << "Prm_Display" << &PRM02_Slave << 4 << "PRM02_Slave" << "CH5";
        QTest::newRow("Prom2Data2 25") << "Prm_Display" << &Prom2Data2 << 25 << "Prom2Data2" << "+25%";
        QTest::newRow("Prom4Data3 100") << "Prm_Display" << &Prom4Data3 << 100 << "Prom4Data3" << "+100%";
        QTest::newRow("SwashType 3") << "Swash_Display" << &SwashType << 3 << "SwashType" << "H-3";
        QTest::newRow("SwashAile 100") << "Swash_Display" << &SwashAile << 100 << "SwashAile" << "0%";
        QTest::newRow("SwashPitc 201") << "Swash_Display" << &SwashPitc << 201 << "SwashPitc" << "";
        QTest::newRow("TrimSw2 0") << "StkTrim_Display" << &TrimSw2 << 0 << "TrimSw2" << "INH";
        QTest::newRow("TrimSw3 4") << "StkTrim_Display" << &TrimSw3 << 4 << "TrimSw3" << "";
        QTest::newRow("GyroMix 1") << "Gyro_Display" << &GyroMix << 1 << "GyroMix" << "ON";
        QTest::newRow("GyroSw 4") << "Gyro_Display" << &GyroSw << 4 << "GyroSw" << "";
        QTest::newRow("GyroIDLE2_STD 55") << "Gyro_Display" << &GyroIDLE2_STD << 55 << "GyroIDLE2" << "55%";
        QTest::newRow("GyroHold_STD 150") << "Gyro_Display" << &GyroHold_STD << 150 << "GyroHold" << "";
    }
    void shownValues()
    {
        QFETCH(QString, slot);
        QFETCH(int *, var);
        QFETCH(int, value);
        QFETCH(QString, stem);
        QFETCH(QString, text);
        QComboBox *b = box(stem);
        QSignalSpy spy(b, QOverload<int>::of(&QComboBox::currentIndexChanged));
        *var = value;
        // Two refreshes: the first emits one change, the second sees the value already shown and
        // emits nothing, also when there is no item.
        call(qPrintable(slot));
        call(qPrintable(slot));
        QCOMPARE(b->currentText(), text);
        if (text.isEmpty())
            QCOMPARE(b->currentIndex(), -1);
        QCOMPARE(spy.count(), 1);
        // A value with no item stays in the variable; the refresh does not repair it.
        QCOMPARE(*var, value);
    }

    // Rows follow the stick mode: trim text and step of the same channel.
    // A mode outside 1..4 leaves what mode 1 showed. The switch boxes show
    // their own variable in any mode.
    void stickModeRows_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("trims");
        QTest::addColumn<QStringList>("steps");
        // The live trims 119, 0, 121 and 240 show as -1, -120, 1 and 120.
        const QStringList mode1Trims = {"(-1)", "(-120)", "(1)", "(120)"};
        const QStringList mode1Steps = {"1", "3", "5", "7"};
        QTest::newRow("mode 1") << 1 << mode1Trims << mode1Steps;
        QTest::newRow("mode 2") << 2 << QStringList{"(-1)", "(1)", "(-120)", "(120)"} << QStringList{"1", "5", "3", "7"};
        QTest::newRow("mode 3") << 3 << QStringList{"(120)", "(-120)", "(1)", "(-1)"} << QStringList{"7", "3", "5", "1"};
        QTest::newRow("mode 4") << 4 << QStringList{"(120)", "(1)", "(-120)", "(-1)"} << QStringList{"7", "5", "3", "1"};
        QTest::newRow("mode 0") << 0 << mode1Trims << mode1Steps;
        QTest::newRow("mode 5") << 5 << mode1Trims << mode1Steps;
    }
    void stickModeRows()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, trims);
        QFETCH(QStringList, steps);
        // Distinct trims and steps per channel let each row tell which channel lands in which
        // line.
        liveTrim1 = 119;
        liveTrim2 = 0;
        liveTrim3 = 121;
        liveTrim4 = 240;
        TrimStepCh1 = 1;
        TrimStepCh2 = 3;
        TrimStepCh3 = 5;
        TrimStepCh4 = 7;
        Mode = 1;
        // Mode 1 first, so modes outside 1 to 4 can be seen to leave mode 1's rows.
        call("StkTrim_Display");
        // Switches 1 and 3 become INH, the others keep their default shown as "ON".
        TrimSw1 = TrimSw3 = 0;
        Mode = mode;
        call("StkTrim_Display");
        QCOMPARE(texts({"lineEdit_TrimStatus1", "lineEdit_TrimStatus2", "lineEdit_TrimStatus3", "lineEdit_TrimStatus4"}),
                 trims);
        QCOMPARE(texts({"comboBox_TrimStep1", "comboBox_TrimStep2", "comboBox_TrimStep3", "comboBox_TrimStep4"}), steps);
        // Refreshing in any mode leaves the step variables as they were.
        QCOMPARE(QVector<int>({TrimStepCh1, TrimStepCh2, TrimStepCh3, TrimStepCh4}), QVector<int>({1, 3, 5, 7}));
        QCOMPARE(texts({"comboBox_TrimSw1", "comboBox_TrimSw2", "comboBox_TrimSw3", "comboBox_TrimSw4"}),
                 QStringList({"INH", "ON", "INH", "ON"}));
        // What the user types into a trim text is put back in modes 1..4 only.
        ui->lineEdit_TrimStatus2->setText("x");
        call("StkTrim_Display");
        QCOMPARE(ui->lineEdit_TrimStatus2->text(), mode >= 1 && mode <= 4 ? trims[1] : QStringLiteral("x"));
    }

    // READ brings switch values the form never had; the boxes follow them.
    void trimSwitchesAfterRead()
    {
        LinkedWindow l;
        QVERIFY(l.open());
        // The first four payload bytes become the trim switch values 0, 1, 3 and 0.
        l.tx.payloads[0xAD].replace(0, 4, QByteArray::fromHex("00010300"));
        l.ui.toolButton_Read->click();
        QTRY_COMPARE(l.tx.count("WWW"), 37);
        QTRY_COMPARE(l.ui.comboBox_TrimSw1->currentText(), QStringLiteral("INH"));
        QCOMPARE(l.ui.comboBox_TrimSw2->currentText(), QStringLiteral("ON"));
        // Value 3 is outside the switch list, so the box shows no item while the variable keeps 3.
        QCOMPARE(l.ui.comboBox_TrimSw3->currentIndex(), -1);
        QCOMPARE(l.ui.comboBox_TrimSw4->currentText(), QStringLiteral("INH"));
        QCOMPARE(QVector<int>({TrimSw1, TrimSw2, TrimSw3, TrimSw4}), QVector<int>({0, 1, 3, 0}));
    }

    // The refill's clear (-1) and insertion (0) never reach a rate: mode
    // flips leave all ten as they were, and each set shows in its own list.
    void gyroModeFlipsKeepEveryRate()
    {
        // Gyro rates 0 to 200 span both halves of the gyro list; the standard rates stay below
        // 101.
        const QVector<int> std = {10, 20, 30, 40, 50}, gyro = {0, 10, 91, 101, 200};
        for (int i = 0; i < 5; ++i) {
            *kStdRates[i] = std[i];
            *kGyroRates[i] = gyro[i];
        }
        auto rates = [] {
            QVector<int> all;
            for (int i = 0; i < 5; ++i)
                all << *kStdRates[i] << *kGyroRates[i];
            return all;
        };
        auto rateTexts = [this] {
            QStringList out;
            for (const char *stem : kRateStems)
                out << box(stem)->currentText();
            return out;
        };
        const QVector<int> before = rates();
        const QStringList stdTexts = {"10%", "20%", "30%", "40%", "50%"};
        // Gyro list texts: 0 is "NOR100%", 91 is "NOR 9%", 101 is "AVC 1%", 200 is "AVC 100%".
        const QStringList gyroTexts = {"NOR100%", "NOR 90%", "NOR 9%", "AVC 1%", "AVC 100%"};
        QSignalSpy idle2(box("GyroIDLE2"), QOverload<int>::of(&QComboBox::currentIndexChanged));

        call("Gyro_Display");
        QCOMPARE(rateTexts(), stdTexts);
        // Mode 2 lies outside the mode list, yet it still selects the 201-item gyro list.
        for (int mode : {1, 2, 0}) {
            GyroMode = mode;
            idle2.clear();
            call("Gyro_Display");
            QCOMPARE(gyroModeShown, mode);
            QCOMPARE(rates(), before);
            QCOMPARE(box("GyroHold")->count(), mode ? 201 : 101);
            QCOMPARE(rateTexts(), mode ? gyroTexts : stdTexts);
            QCOMPARE(box("GyroMode")->currentIndex(), mode == 2 ? -1 : mode);
            // Refilled on every change, also from 1 to 2.
            QCOMPARE(idle2.size(), 3);
            QCOMPARE(idle2.at(0).at(0).toInt(), -1);
            QCOMPARE(idle2.at(1).at(0).toInt(), 0);
        }
        idle2.clear();
        call("Gyro_Display");
        // With the mode unchanged the list is not refilled, so nothing is emitted.
        QCOMPARE(idle2.size(), 0);
    }

    void gyroCaptionsFollowTheSwitch()
    {
        const QStringList names = {"lineEdit_GyroText4", "lineEdit_GyroText5", "lineEdit_GyroText6",
                                   "lineEdit_GyroText7", "lineEdit_GyroText8"};
        const QStringList bySwitch = {"UP:", "CENT:", "DOWN:", "----:", "----:"};
        // Switch 3 selects the condition captions.
        GyroSw = 3;
        call("Gyro_Display");
        QCOMPARE(texts(names), QStringList({"NORM:", "IDLE1:", "IDLE2:", "IDLE3:", "HOLD:"}));
        QCOMPARE(gyroSwShown, 3);
        // A position switch gives three position captions, and the two rows it has no position for
        // show "----:".
        GyroSw = 0;
        call("Gyro_Display");
        QCOMPARE(texts(names), bySwitch);
        // Going back to 3 first makes the step to 4 a real change from condition captions.
        GyroSw = 3;
        call("Gyro_Display");
        GyroSw = 4; // outside the switch list: captions as for a switch
        call("Gyro_Display");
        QCOMPARE(texts(names), bySwitch);
        QCOMPARE(gyroSwShown, 4);
    }

    void gyroRateTexts()
    {
        // Index to text of the gyro rate list: 0 to 100 count down the NOR side, 101 to 200 count
        // up the AVC side.
        const struct {
            int index;
            const char *text;
        } cases[] = {{0, "NOR100%"}, {10, "NOR 90%"}, {91, "NOR 9%"}, {100, "NOR 0%"}, {101, "AVC 1%"}, {200, "AVC 100%"}};
        QCOMPARE(gyroRateItems().size(), 201);
        for (const auto &c : cases)
            QCOMPARE(gyroRateItems().at(c.index), QString::fromLatin1(c.text));
    }

    // Each display counts the mouse on its own boxes only, in any stick mode.
    void hoverBelongsToTheOwningSlot()
    {
        // Mode 0 is outside 1 to 4, so the trim page runs its fallback rows during the count.
        Mode = 0;
        for (const PageBoxes &page : pageBoxes())
            for (const QString &stem : page.stems)
                box(stem)->setAttribute(Qt::WA_UnderMouse, true);
        // Page p is refreshed p + 1 times, so each counter's value names the page that owns its
        // box.
        for (int p = 0; p < pageBoxes().size(); ++p)
            for (int n = 0; n <= p; ++n)
                call(pageBoxes()[p].slot);
        // On failure the message names the stem whose counter is wrong.
        for (int p = 0; p < pageBoxes().size(); ++p)
            for (int i = 0; i < pageBoxes()[p].counters.size(); ++i)
                QVERIFY2(*pageBoxes()[p].counters[i] == p + 1, qPrintable(pageBoxes()[p].stems[i]));
    }
};

QTEST_MAIN(TestDisplayPages)
#include "test_display_pages.moc"
