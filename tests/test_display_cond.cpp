// The CONDITION page and the THR SET page: ON/OFF marks of the switch-on
// boxes, the hold rate in THRO mode, hover ownership, and the road from the
// transmitter's packets to the boxes and back into frame L.
#include <QComboBox>
#include <QtTest>

#include <memory>

#include "display/condition.h"
#include "display/shown.h"
#include "lang/messages.h"
#include "support/linkedwindow.h"

namespace {

// The copies, counters and live states outlive every window.
void resetPageState()
{
    // These globals survive every window, so each test starts and ends by zeroing the live states,
    // the shown copies and every hover counter of the four box lists.
    liveCond = liveCut = liveIdle = liveHoldThr = 0;
    resetShown();
// Each R7_*_BOXES list applies R7_ZERO to its stems, so stem X expands to hover_comboBox_X = 0;.
#define R7_ZERO(stem) hover_comboBox_##stem = 0;
    R7_COND_BOXES(R7_ZERO) R7_HOLD_BOXES(R7_ZERO) R7_CUT_BOXES(R7_ZERO) R7_IDLE_BOXES(R7_ZERO)
#undef R7_ZERO
}

} // namespace

// Drives the condition, hold, cut and idle display slots on a PageWindow. transmitterRoad repeats
// the path through a LinkedWindow and its simulated transmitter.
class TestDisplayCond : public QObject
{
    Q_OBJECT

    std::unique_ptr<PageWindow> page;
    // Both point into page and are valid only while it exists.
    MainWindow *w = nullptr;
    Ui_MainWindow *ui = nullptr;

    void call(const char *slot) { MainWindowProbe::call(*w, slot); }
    void refreshMarks()
    {
        for (const char *slot : {"Cond_Display", "Hold_Display", "Cut_Display", "Idle_Display"})
            call(slot);
    }
    // Invokes the language slot directly, as a pick in the language box would.
    void chooseLanguage(int index)
    {
        QMetaObject::invokeMethod(w, "on_comboBox_Lang_currentIndexChanged", Qt::DirectConnection,
                                  Q_ARG(int, index));
    }

private slots:
    // Fixing the locale hook to C keeps every test independent of the machine's locale.
    void initTestCase() { systemLocale = [] { return QLocale::c(); }; }
    // State is reset before the page is built, so the new window sees zero copies and zero
    // counters.
    void init()
    {
        resetPageState();
        page = std::make_unique<PageWindow>();
        w = &page->w;
        ui = &page->ui;
    }
    // Resets again once the window is gone, so the next test starts clean.
    void cleanup()
    {
        page.reset();
        w = nullptr;
        resetPageState();
    }

    // Item 1 of the watched boxes after each reported value.
    void marks_data()
    {
        // watched picks the live value to drive, values is the sequence reported, and shown gives
        // item 1's texts after each refresh.
        QTest::addColumn<QString>("watched");
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QStringList>("shown"); // CondMix1..4 | HoldMix, or the one box
        // In cond, value n marks CondMix n. 7 matches no box and keeps the previous mark, as the
        // third and fourth strings show, and 0 clears every mark.
        QTest::newRow("cond 0 2 3 7 0") << "cond" << QList<int>{0, 2, 3, 7, 0}
                                        << QStringList{"OFF OFF OFF OFF | OFF", "OFF ON OFF OFF | OFF",
                                                       "OFF OFF ON OFF | OFF", "OFF OFF ON OFF | OFF",
                                                       "OFF OFF OFF OFF | OFF"};
        // Above 4 the hold unmarks while the condition page keeps its mark.
        QTest::newRow("cond 4 7 4 1") << "cond" << QList<int>{4, 7, 4, 1}
                                      << QStringList{"OFF OFF OFF ON | ON", "OFF OFF OFF ON | OFF",
                                                     "OFF OFF OFF ON | ON", "ON OFF OFF OFF | OFF"};
        // Only 1 marks cut or idle. 0, 2, 3 and 255 show OFF, and a repeated 1 keeps ON.
        QTest::newRow("cut 0 2 1 3") << "cut" << QList<int>{0, 2, 1, 3} << QStringList{"OFF", "OFF", "ON", "OFF"};
        QTest::newRow("idle 1 1 0 255") << "idle" << QList<int>{1, 1, 0, 255} << QStringList{"ON", "ON", "OFF", "OFF"};
    }
    // Marking rewrites only item 1's text. Every spy must record no currentIndexChanged and every
    // box must stay at index 0, so no change slot runs during a refresh.
    void marks()
    {
        QFETCH(QString, watched);
        QFETCH(QList<int>, values);
        QFETCH(QStringList, shown);
        const QList<QComboBox *> mixes = {ui->comboBox_CondMix1, ui->comboBox_CondMix2, ui->comboBox_CondMix3,
                                          ui->comboBox_CondMix4, ui->comboBox_HoldMix, ui->comboBox_CutMix,
                                          ui->comboBox_IdleMix};
        QList<QSharedPointer<QSignalSpy>> spies;
        for (QComboBox *b : mixes)
            spies << QSharedPointer<QSignalSpy>::create(b, QOverload<int>::of(&QComboBox::currentIndexChanged));
        // A first refresh with all live states at 0 sets the starting copies.
        refreshMarks();
        int &live = watched == "cond" ? liveCond : watched == "cut" ? liveCut : liveIdle;
        for (int i = 0; i < values.size(); ++i) {
            live = values[i];
            refreshMarks();
            QString texts;
            if (watched == "cond")
                texts = QStringList{ui->comboBox_CondMix1->itemText(1), ui->comboBox_CondMix2->itemText(1),
                                    ui->comboBox_CondMix3->itemText(1), ui->comboBox_CondMix4->itemText(1)}.join(' ')
                      + " | " + ui->comboBox_HoldMix->itemText(1);
            else
                texts = (watched == "cut" ? ui->comboBox_CutMix : ui->comboBox_IdleMix)->itemText(1);
            QCOMPARE(texts, shown[i]);
        }
        // Each shown copy ends at the last reported value. For cond, the hold's copy holdCondShown
        // matches it too.
        QCOMPARE(watched == "cond" ? condShown : watched == "cut" ? cutShown : idleShown, values.last());
        if (watched == "cond")
            QCOMPARE(holdCondShown, values.last());
        for (int i = 0; i < mixes.size(); ++i) {
            QCOMPARE(mixes[i]->currentIndex(), 0);
            QCOMPARE(spies[i]->count(), 0);
        }
    }

    // Without words the copy is stored all the same, so nothing is renamed
    // before the next change.
    void markingWithoutWordsStoresTheCopy()
    {
        // With both word lists empty, cut 1 still sets cutShown to 1 while item 1 keeps OFF. After
        // applyLanguageTexts(1), cutShown already equals liveCut, so the refresh leaves OFF in
        // place.
        onWords.clear();
        offWords.clear();
        liveCut = 1;
        call("Cut_Display");
        QCOMPARE(cutShown, 1);
        QCOMPARE(ui->comboBox_CutMix->itemText(1), QStringLiteral("OFF"));
        applyLanguageTexts(1);
        call("Cut_Display");
        QCOMPARE(ui->comboBox_CutMix->itemText(1), QStringLiteral("OFF"));
    }

    // CutMix item 1 with the cut reported, after a language applied while
    // marked, with the cut no longer reported, and reported again.
    void marksAcrossLanguages_data()
    {
        // language is chosen before the first step. reload, when nonzero, is chosen after that
        // step, while the cut is still marked.
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("reload"); // 0: none
        QTest::addColumn<QStringList>("shown");
        // Under language 9 both words come from that language in every step.
        QTest::newRow("Russian") << 9 << 0 << QStringList{"ВКЛ", "ВКЛ", "ВЫКЛ", "ВКЛ"};
        // After switching to 9 while marked, the unchanged cut refreshes as ВЫКЛ. The mark returns
        // as ВКЛ only once the cut goes to 0 and back to 1.
        QTest::newRow("Russian applied while marked") << 1 << 9 << QStringList{"ON", "ВЫКЛ", "ВЫКЛ", "ВКЛ"};
    }
    void marksAcrossLanguages()
    {
        QFETCH(int, language);
        QFETCH(int, reload);
        QFETCH(QStringList, shown);
        chooseLanguage(language);
        QStringList texts;
        const auto step = [&](int cut) {
            liveCut = cut;
            call("Cut_Display");
            texts << ui->comboBox_CutMix->itemText(1);
        };
        step(1);
        if (reload)
            chooseLanguage(reload);
        step(1);
        step(0);
        step(1);
        QCOMPARE(texts, shown);
    }

    // THRO: the rate box follows the reported hold throttle and its slot
    // stores it into HoldThr, which frame L carries.
    void holdRateInThroMode()
    {
        // In the default hold mode the box shows HoldThr (50%) and ignores liveHoldThr.
        HoldThr = 50;
        liveHoldThr = 30;
        call("Hold_Display");
        QCOMPARE(ui->comboBox_HoldThr->currentText(), QStringLiteral("50%"));
        // A widget pick runs HoldMode's slot, which stores 1. From then on Hold_Display shows
        // liveHoldThr, and the rate box's slot copies it into HoldThr.
        ui->comboBox_HoldMode->setCurrentIndex(1);
        QCOMPARE(HoldMode, 1);
        call("Hold_Display");
        QCOMPARE(ui->comboBox_HoldThr->currentText(), QStringLiteral("30%"));
        QCOMPARE(HoldThr, 30);
        ui->comboBox_HoldThr->setCurrentIndex(80); // a pick lasts until the next refresh
        QCOMPARE(HoldThr, 80);
        call("Hold_Display");
        QCOMPARE(ui->comboBox_HoldThr->currentText(), QStringLiteral("30%"));
        QCOMPARE(HoldThr, 30);
        liveHoldThr = 150; // beyond the list: no item, HoldThr kept
        call("Hold_Display");
        QCOMPARE(ui->comboBox_HoldThr->currentIndex(), -1);
        QCOMPARE(HoldThr, 30);
        liveHoldThr = 40;
        call("Hold_Display");
        QCOMPARE(HoldThr, 40);
        // Back in the first mode the box shows HoldThr again, which still holds the last followed
        // value of 40.
        ui->comboBox_HoldMode->setCurrentIndex(0);
        call("Hold_Display");
        QCOMPARE(ui->comboBox_HoldThr->currentText(), QStringLiteral("40%"));
    }

    // Each slot counts the mouse on its own boxes only.
    void hoverBelongsToTheOwningSlot()
    {
        // Each box carries the number of calls its owning slot gets, 1 to 4. A counter reached by
        // another slot would therefore show a different number.
        struct Owned {
            const char *box;
            int *counter;
            int calls;
        };
// Each macro turns a stem into an Owned entry for its slot's call count.
#define R7_COND(stem) Owned{"comboBox_" #stem, &hover_comboBox_##stem, 1},
#define R7_HOLD(stem) Owned{"comboBox_" #stem, &hover_comboBox_##stem, 2},
#define R7_CUT(stem) Owned{"comboBox_" #stem, &hover_comboBox_##stem, 3},
#define R7_IDLE(stem) Owned{"comboBox_" #stem, &hover_comboBox_##stem, 4},
        const QList<Owned> owned = {R7_COND_BOXES(R7_COND) R7_HOLD_BOXES(R7_HOLD) R7_CUT_BOXES(R7_CUT)
                                        R7_IDLE_BOXES(R7_IDLE)};
#undef R7_COND
#undef R7_HOLD
#undef R7_CUT
#undef R7_IDLE
        // The four lists hold 26 boxes in all; changing a list means changing this count.
        QCOMPARE(owned.size(), 26);
        for (const Owned &o : owned)
            w->findChild<QComboBox *>(o.box)->setAttribute(Qt::WA_UnderMouse, true);
        call("Cond_Display");
        for (int i = 0; i < 2; ++i)
            call("Hold_Display");
        for (int i = 0; i < 3; ++i)
            call("Cut_Display");
        for (int i = 0; i < 4; ++i)
            call("Idle_Display");
        for (const Owned &o : owned)
            QVERIFY2(*o.counter == o.calls, o.box);
    }

    // READ brings the pages' settings, a live state packet the marks and the
    // hold throttle, and WRITE sends that throttle in frame L.
    void transmitterRoad()
    {
        // The page window is dropped so that only the linked window exists during this test.
        page.reset();
        w = nullptr;
        LinkedWindow l;
        QVERIFY(l.open());
        // Payload bytes keyed by command are set before READ, and the inline comments name the
        // parameter each byte reaches.
        QByteArray &mixes = l.tx.payloads[0xAD];
        mixes[5] = 1; // CondMix[1]
        mixes[7] = 1; // CondMix[3]
        QByteArray &switches = l.tx.payloads[0xAE];
        switches[1] = 2; // CondSw[1]
        switches[7] = 0; // CondPosi[3]
        QByteArray &cut = l.tx.payloads[0xBD];
        cut[1] = 70; // HoldThr
        cut[2] = 1;  // CutMix
        cut[3] = 20; // CutRate
        cut[4] = 10; // CutThr
        cut[5] = 2;  // CutSw
        cut[6] = 1;  // CutPosi
        cut[7] = 1;  // IdleMix
        QByteArray &idle = l.tx.payloads[0xBE];
        idle[0] = 40; // IdleRate
        idle[1] = 1;  // IdleSw
        idle[2] = 2;  // IdlePosi
        idle[3] = 1;  // HoldMode THRO
        l.ui.toolButton_Read->click();
        // QTRY keeps the event loop running until the simulated transmitter has recorded 37 "WWW"
        // entries and the hold mode reads THRO.
        QTRY_COMPARE(l.tx.count("WWW"), 37);
        QTRY_COMPARE(l.ui.comboBox_HoldMode->currentText(), QStringLiteral("THRO"));
        // Expected texts for the bytes set above. CondMix2 and HoldMix read OFF because no live
        // condition has been reported yet.
        const QList<QPair<QComboBox *, QString>> settings = {
            {l.ui.comboBox_CondSw2, "SwC"}, {l.ui.comboBox_CondPosi4, "UP"}, {l.ui.comboBox_HoldPosi, "UP"},
            {l.ui.comboBox_CutRate, "20%"}, {l.ui.comboBox_CutThr, "10%"}, {l.ui.comboBox_CutSw, "SwC"},
            {l.ui.comboBox_CutPosi, "CNTR"}, {l.ui.comboBox_IdleRate, "40%"}, {l.ui.comboBox_IdleSw, "SwB"},
            {l.ui.comboBox_IdlePosi, "DOWN"}, {l.ui.comboBox_CondMix2, "OFF"}, {l.ui.comboBox_HoldMix, "OFF"}};
        for (const auto &s : settings)
            QCOMPARE(s.first->currentText(), s.second);

        // After this packet the hold throttle box must read 30%, CondMix4 and HoldMix must read ON
        // for condition 4, and cut and idle must read ON. HoldThr must follow the throttle to 30.
        l.tx.send(SimTransmitter::stateLivePacket(60, 50, 120, {120, 120, 120, 120}, 4, 1, 1, 30));
        QTRY_COMPARE(l.ui.comboBox_HoldThr->currentText(), QStringLiteral("30%"));
        QTRY_COMPARE(l.ui.comboBox_CondMix4->currentText(), QStringLiteral("ON"));
        for (QComboBox *b : {l.ui.comboBox_HoldMix, l.ui.comboBox_CutMix, l.ui.comboBox_IdleMix})
            QCOMPARE(b->currentText(), QStringLiteral("ON"));
        QCOMPARE(l.ui.comboBox_CondMix2->currentText(), QStringLiteral("OFF"));
        QCOMPARE(HoldThr, 30);

        // clearRecord drops the READ traffic, so frames holds only WRITE's seven frames. Frame L
        // carries HoldThr 30 as 30 + 16 = 46, written as hex 2E at characters 61 and 62.
        l.tx.clearRecord();
        l.ui.toolButton_Send->click();
        QTRY_COMPARE(l.tx.frames.size(), 7);
        QCOMPARE(l.tx.frames[5].left(1), QStringLiteral("L"));
        QCOMPARE(l.tx.frames[5].mid(61, 2), QStringLiteral("2E")); // 30 + 16
    }
};

QTEST_MAIN(TestDisplayCond)
#include "test_display_cond.moc"
