// The D/R,EXP, THR CURE and PIT CURE page displays.
#include <QtTest>

#include "display/shown.h"
#include "support/actions.h"
#include "support/formhelpers.h"
#include "support/linkedwindow.h"
#include "support/paramsnapshot.h"

extern int hover_comboBox_DrMix, hover_comboBox_ThCurePosi, hover_comboBox_PitCure1;

using Steps = QList<QPair<int, int>>;
using FormCheck = std::function<bool(const Ui_MainWindow &)>;
Q_DECLARE_METATYPE(FormCheck)

namespace {

// Items the form starts with in a position box; a refresh that keeps the switch leaves this list
// in place, as the "D/R switch kept" row checks.
const QStringList kFormPositions{"UP", "CNTR", "DOWN"};
// Items a refresh puts in a position box when the switch changes to a two- or three-position
// switch, so they differ from the form's own "CNTR" list.
const QStringList kPositions{"UP", "CENT", "DOWN"};
// Condition items for a condition switch; the THR page takes only the first four of them, with no
// "HOLD".
const QStringList kConditions{"NORM", "IDLE1", "IDLE2", "IDLE3", "HOLD"};

// Refreshes the three curve pages in a fixed order, so tests that compare before and after see all
// of them refreshed alike.
void showCurvePages(PageWindow &pw)
{
    pw.call("DrCure_Display");
    pw.call("THcure_Display");
    pw.call("PitCure_Display");
}

// What the position table needs of a page: its switch, its position box and
// variable, and a value box that shows valueRow[position] (CH1's rate, point 7).
struct Page {
    // Name of the refresh slot, passed to PageWindow::call.
    const char *slot;
    // Pointer to member, so that one Page can pick its box out of any window's ui.
    QComboBox *Ui_MainWindow::*positionBox;
    // Points into the parameter storage, so writing through it changes what the refresh slot
    // reads.
    int *sw;
    int *position;
    // Pointer to member of the box that shows valueRow at the current position.
    QComboBox *Ui_MainWindow::*valueBox;
    // Row of five columns indexed by the position; for D/R it is channel 0's rate row, for THR and
    // PIT the seventh point of the curve.
    int *valueRow;
};

// Any name other than "D/R" or "THR" gives the pitch page, so a misspelt name tests PIT silently.
Page page(const QString &name)
{
    if (name == "D/R")
        return {"DrCure_Display", &Ui_MainWindow::comboBox_DrPosi, &DrSw[0], &DrPosi[0],
                &Ui_MainWindow::comboBox_DrRate, DrRate[0]};
    if (name == "THR")
        return {"THcure_Display", &Ui_MainWindow::comboBox_ThCurePosi, &ThCureSw, &ThCurePosi,
                &Ui_MainWindow::comboBox_ThCure7, ThCure[6]};
    return {"PitCure_Display", &Ui_MainWindow::comboBox_PitCurePosi, &PitCureSw, &PitCurePosi,
            &Ui_MainWindow::comboBox_PitCure7, PitCure[6]};
}

} // namespace

class TestDisplayCurves : public QObject
{
    Q_OBJECT

private slots:
    // Each test starts from default parameters, an empty record of what was shown and zeroed hover
    // counters, because all of these are globals that outlive each window.
    void init()
    {
        restoreDefaults();
        resetShown();
        hover_comboBox_DrMix = hover_comboBox_ThCurePosi = hover_comboBox_PitCure1 = 0;
    }

    // A changed switch refills the position list and brings the position to
    // its first item; an unchanged one leaves list and position alone.
    void positionListFollowsTheSwitch_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("swBefore");
        QTest::addColumn<int>("swAfter");
        QTest::addColumn<int>("positionBefore");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("position");
        // Each row: page, switch before, switch after, position before, then the expected list,
        // shown text and stored position.
        QTest::newRow("D/R SwA to Cond from DOWN") << "D/R" << 0 << 3 << 2 << kConditions << "NORM" << 0;
        QTest::newRow("D/R Cond to SwA from HOLD") << "D/R" << 3 << 0 << 4 << kPositions << "UP" << 0;
        QTest::newRow("D/R SwA to SwB from DOWN") << "D/R" << 0 << 1 << 2 << kPositions << "UP" << 0;
        QTest::newRow("D/R switch kept") << "D/R" << 0 << 0 << 2 << kFormPositions << "DOWN" << 2;
        // Switch 4 lies outside the switch list, yet with no repair the position list still
        // refills with the three positions and the position goes to 0.
        QTest::newRow("D/R switch 4 unrepaired") << "D/R" << 0 << 4 << 1 << kPositions << "UP" << 0;
        QTest::newRow("THR SwA to Cond") << "THR" << 0 << 3 << 1 << QStringList(kConditions.mid(0, 4)) << "NORM" << 0;
        QTest::newRow("THR Cond to SwC from IDLE3") << "THR" << 3 << 2 << 3 << kPositions << "UP" << 0;
        // The switch is unchanged, so the position is kept at 3 although the three-item list has
        // no item 3; the box shows no text.
        QTest::newRow("THR 3 under SwB") << "THR" << 1 << 1 << 3 << kPositions << "" << 3;
        QTest::newRow("PIT SwB to Cond from DOWN") << "PIT" << 1 << 3 << 2 << kConditions << "NORM" << 0;
        QTest::newRow("PIT Cond to SwA from HOLD") << "PIT" << 3 << 0 << 4 << kPositions << "UP" << 0;
        // Same as the THR row: position 4 under an unchanged two-position switch stays 4 and shows
        // nothing.
        QTest::newRow("PIT 4 under SwB") << "PIT" << 1 << 1 << 4 << kPositions << "" << 4;
    }
    void positionListFollowsTheSwitch()
    {
        QFETCH(QString, page);
        QFETCH(int, swBefore);
        QFETCH(int, swAfter);
        QFETCH(int, positionBefore);
        QFETCH(QStringList, items);
        QFETCH(QString, shown);
        QFETCH(int, position);
        const Page p = ::page(page);
        PageWindow pw;
        // Distinct values 10 to 14 let the last check tell which column the value box reads:
        // position 2 must give index 12.
        for (int column = 0; column < 5; ++column)
            p.valueRow[column] = 10 + column;
        *p.sw = swBefore;
        // This refresh records swBefore as the shown switch; the position is set only afterwards,
        // since a switch change in this call would bring it back to 0.
        pw.call(p.slot);
        *p.position = positionBefore;
        *p.sw = swAfter;
        // Second refresh: a changed switch refills the list and resets the position, an unchanged
        // one keeps both.
        pw.call(p.slot);
        // Dereferences the pointer to member to get this window's position box.
        QComboBox *box = pw.ui.*p.positionBox;
        QCOMPARE(itemsOf(box), items);
        QCOMPARE(box->currentText(), shown);
        QCOMPARE(*p.position, position);
        QCOMPARE(*p.sw, swAfter);
        QCOMPARE((pw.ui.*p.valueBox)->currentIndex(), 10 + position); // the column shown
    }

    // Selectors a packet brings before the repair may lie outside the arrays:
    // the boxes they select for show no item, nothing is stored, and the
    // repaired values show at the next refresh.
    void selectorsOutsideTheArrays_data()
    {
        QTest::addColumn<Action>("unrepaired");
        QTest::addColumn<QStringList>("noItem");
        QTest::addColumn<FormCheck>("check");
        // Check for rows that have nothing beyond the no-item boxes to verify.
        const FormCheck none = [](const Ui_MainWindow &) { return true; };
        // A D/R channel out of range leaves every D/R box blank, while the switch record stays at
        // 3 and the position list keeps its five conditions.
        QTest::newRow("DrCh 9") << Action([] { DrCh = 9; })
            << QStringList{"DrCh", "DrSw", "DrPosi", "DrRate", "DrExp"}
            << FormCheck([](const Ui_MainWindow &ui) { return drSwShown == 3 && ui.comboBox_DrPosi->count() == 5; });
        QTest::newRow("DrPosi 7") << Action([] { DrPosi[0] = 7; })
            << QStringList{"DrPosi", "DrRate", "DrExp"} << none;
        QTest::newRow("ThCurePosi 9") << Action([] { ThCurePosi = 9; })
            << QStringList{"ThCurePosi", "ThCure1", "ThCure4", "ThCure7"} << none;
        QTest::newRow("PitCurePosi 200") << Action([] { PitCurePosi = 200; })
            << QStringList{"PitCurePosi", "PitCure1", "PitCure4", "PitCure7"} << none;
        // Position 4 lies inside the arrays but past THR's four-item condition list: only the
        // position box is blank, and the seventh point still shows column 4.
        QTest::newRow("ThCurePosi 4 lies inside") << Action([] { ThCurePosi = 4; ThCure[6][4] = 44; })
            << QStringList{"ThCurePosi"}
            << FormCheck([](const Ui_MainWindow &ui) { return ui.comboBox_ThCure7->currentText() == "44%"; });
    }
    void selectorsOutsideTheArrays()
    {
        QFETCH(Action, unrepaired);
        QFETCH(QStringList, noItem);
        QFETCH(FormCheck, check);
        PageWindow pw;
        // Switch 3 selects the condition lists, so positions up to 4 are listed on D/R and PIT.
        DrSw[0] = ThCureSw = PitCureSw = 3; // condition lists of five, four and five
        showCurvePages(pw);
        const QList<QComboBox *> boxes = pw.w.findChildren<QComboBox *>(
            QRegularExpression("^comboBox_(Dr|ThCure|PitCure)"));
        // Guards the regular expression: the comparisons below only mean something if every curve
        // box is caught.
        QCOMPARE(boxes.size(), 26);
        // Texts at the defaults, which the repaired values must bring back.
        QStringList texts;
        for (QComboBox *b : boxes)
            texts << b->currentText();

        // Applies the out-of-range selector without any repair.
        unrepaired();
        const ParamSnapshot before = ParamSnapshot::take();
        showCurvePages(pw);
        // Second refresh: it runs on the state the first one left, and must still store nothing.
        showCurvePages(pw);
        QCOMPARE(ParamSnapshot::take().diff(before), QStringList());
        // Each listed box has no current item.
        for (const QString &stem : noItem)
            QCOMPARE(pw.w.findChild<QComboBox *>("comboBox_" + stem)->currentIndex(), -1);
        QVERIFY(check(pw.ui));

        // After repairAll brings the selectors back into range, a single refresh restores every
        // box's earlier text.
        repairAll();
        showCurvePages(pw);
        QStringList repaired;
        for (QComboBox *b : boxes)
            repaired << b->currentText();
        QCOMPARE(repaired, texts);
    }

    // The note opens inside the mixing row; whole refreshes run inside it, and
    // the rows after the mixing box are set once it has closed.
    void pitchNoteHoldsTheRefresh()
    {
        PageWindow pw;
        pw.answers.boxesExpected = true;
        // Mix ON under the default swash type raises the note, as the "swash OFF" row of the next
        // test shows; switch 2 is shown as "SwC".
        PitCureMix = 1;
        PitCureSw = 2;
        PitCure[6][0] = 150;
        QString switchAtNote, switchInside;
        // Runs while the note is open: the switch box still shows "SwA" because rows after the
        // mixing box are not set yet, and the two nested refreshes set it.
        pw.answers.onNote = [&] {
            switchAtNote = pw.ui.comboBox_PitCureSw->currentText();
            pw.call("ui_Display");
            pw.call("ui_Display");
            switchInside = pw.ui.comboBox_PitCureSw->currentText();
            // Written inside the note, this value is what the outer refresh shows after the note
            // closes, instead of the text for 150.
            PitCure[6][0] = 30; // the waiting refresh reads it afresh
        };
        pw.call("ui_Display");
        // Three refreshes but one note: the nested refreshes run while the mix is already shown
        // ON, so they open no second note.
        QCOMPARE(pw.answers.shown.size(), 1);
        QCOMPARE(switchAtNote, QStringLiteral("SwA"));
        QCOMPARE(switchInside, QStringLiteral("SwC"));
        QCOMPARE(pw.ui.comboBox_PitCure7->currentText(), QStringLiteral("-70%"));
        QCOMPARE(PitCure[6][0], 30);
        // The note leaves the mix ON.
        QCOMPARE(PitCureMix, 1);
    }

    // Each step: SwashType, PitCureMix, then one refresh.
    void pitchNoteComesOncePerChangeToOn_data()
    {
        // Each pair is SwashType, then PitCureMix, for one refresh.
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<int>("notes");
        QTest::newRow("swash OFF") << Steps{{0, 1}} << 1;
        QTest::newRow("swash 3") << Steps{{3, 1}} << 0;
        // The mix never changes to ON after swash 3, so going back to OFF raises no note.
        QTest::newRow("mix stays ON, swash back to OFF") << Steps{{3, 1}, {0, 1}, {0, 1}} << 0;
        // INH in between makes the second ON a new change, so two notes come.
        QTest::newRow("ON, INH, ON") << Steps{{0, 1}, {0, 0}, {0, 1}} << 2;
    }
    void pitchNoteComesOncePerChangeToOn()
    {
        QFETCH(Steps, steps);
        QFETCH(int, notes);
        PageWindow pw;
        // Boxes are expected only in rows that count at least one note.
        pw.answers.boxesExpected = notes > 0;
        for (const auto &step : steps) {
            SwashType = step.first;
            PitCureMix = step.second;
            pw.call("PitCure_Display");
            // No step's note changes the mix.
            QCOMPARE(PitCureMix, step.second);
        }
        QCOMPARE(pw.answers.shown.size(), notes);
    }

    // A packet that brings the pitch mix ON waits for the note: the timer's
    // refreshes run inside it on the unrepaired values, and the repair and the
    // acknowledgement come after it.
    void packetWaitsForThePitchNote()
    {
        LinkedWindow l;
        QVERIFY(l.open());
        l.answers.boxesExpected = true;
        int acksInside = -1, positionInside = -1;
        // Puts the first pitch box under the mouse and waits until its counter reaches 2, proving
        // that timer-driven refreshes run inside the note; then records what has happened so far.
        l.answers.onNote = [&] {
            l.ui.comboBox_PitCure1->setAttribute(Qt::WA_UnderMouse, true);
            hover_comboBox_PitCure1 = 0;
            QVERIFY(QTest::qWaitFor([] { return hover_comboBox_PitCure1 >= 2; }));
            acksInside = l.tx.count("WWW");
            positionInside = PitCurePosi;
            // Inside the note the unrepaired position 200 leaves the first point's box blank.
            QCOMPARE(l.ui.comboBox_PitCure1->currentIndex(), -1);
        };
        // ThCure[4..6][3], PitCureMix 1, PitCureSw 0, PitCurePosi 200, PitCure[0..1][0]
        l.tx.send(SimTransmitter::parameterPacket(0xB8, QByteArray::fromHex("4354640100c80032")));
        // The single acknowledgement comes once the note has closed.
        QTRY_COMPARE(l.tx.count("WWW"), 1);
        QCOMPARE(l.answers.shown.size(), 1);
        QCOMPARE(acksInside, 0);
        // Inside the note the position still holds the packet's value; after it, the repair has
        // brought it to 0.
        QCOMPARE(positionInside, 200);
        QCOMPARE(PitCurePosi, 0);
        QTRY_COMPARE(l.ui.comboBox_PitCure1->currentText(), QStringLiteral("-100%"));
    }

    // A READ whose switch differs from the one shown leaves the shown
    // channel's position at 0, and the next WRITE carries it.
    void readThenWriteCarriesTheShownPositions()
    {
        LinkedWindow l;
        // Payload answered for frame request 0xBF during READ.
        l.tx.payloads[0xBF] = QByteArray::fromHex("0302010004030201"); // DrSw 3 2 1 0, DrPosi 4 3 2 1
        QVERIFY(l.open());
        l.ui.toolButton_Read->click();
        // A full READ is complete once 37 acknowledgements have gone out.
        QTRY_COMPARE(l.tx.count("WWW"), 37);
        // The shown channel's switch is a condition switch here, so its position shows the first
        // condition at position 0.
        QCOMPARE(l.ui.comboBox_DrPosi->currentText(), QStringLiteral("NORM"));
        // Clears the record so that only the WRITE's frames are counted.
        l.tx.clearRecord();
        l.ui.toolButton_Send->click();
        QTRY_COMPARE(l.tx.frames.size(), 7);
        // The seventh frame sent must begin with the text carrying the position kept at 0.
        QCOMPARE(l.tx.frames.at(6).mid(0, 9), QStringLiteral("M32100321"));
    }

    // Each page counts the mouse on its own boxes only.
    void hoverBelongsToTheOwningPage()
    {
        PageWindow pw;
        // All three pages' boxes are under the mouse for the whole test.
        for (QComboBox *b : {pw.ui.comboBox_DrMix, pw.ui.comboBox_ThCurePosi, pw.ui.comboBox_PitCure1})
            b->setAttribute(Qt::WA_UnderMouse, true);
        // Refreshes of other pages must leave the three curve counters at zero.
        for (int i = 0; i < 3; ++i)
            for (const char *slot : {"Atti_Display", "Rev_Display", "Gyro_Display"})
                pw.call(slot);
        QCOMPARE(hover_comboBox_DrMix + hover_comboBox_ThCurePosi + hover_comboBox_PitCure1, 0);
        // Refreshing the pages 1, 2 and 3 times makes each counter name its own page's refresh
        // count.
        pw.call("DrCure_Display");
        for (int i = 0; i < 2; ++i)
            pw.call("THcure_Display");
        for (int i = 0; i < 3; ++i)
            pw.call("PitCure_Display");
        QCOMPARE(hover_comboBox_DrMix, 1);
        QCOMPARE(hover_comboBox_ThCurePosi, 2);
        QCOMPARE(hover_comboBox_PitCure1, 3);
    }
};

QTEST_MAIN(TestDisplayCurves)
#include "test_display_curves.moc"
