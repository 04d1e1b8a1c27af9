// The CONDITION page and the THR SET page's hold, cut and idle groups: the
// ON/OFF marks on a change of the reported state, every box from its value,
// then the hover step for each box.
#include "display/condition.h"

#include "display/display.h"
#include "display/rename.h"
#include "display/rows.h"
#include "display/shown.h"
#include "link/live.h"
#include "params/params.h"

R7_COND_BOXES(R7_DEFINE_HOVER)
R7_HOLD_BOXES(R7_DEFINE_HOVER)
R7_CUT_BOXES(R7_DEFINE_HOVER)
R7_IDLE_BOXES(R7_DEFINE_HOVER)

namespace {

const QString kHoverSheet = QStringLiteral(":/comboBox_REV.qss");

// The reported flight condition k marks row k; NORM and 1..4 unmark the
// others, any other value leaves the page as it is.
const MarkedBox kCondMarks[] = {
    {&Ui_MainWindow::comboBox_CondMix1, 1},
    {&Ui_MainWindow::comboBox_CondMix2, 2},
    {&Ui_MainWindow::comboBox_CondMix3, 3},
    {&Ui_MainWindow::comboBox_CondMix4, 4},
};
const MarkedBox kHoldMark[] = {{&Ui_MainWindow::comboBox_HoldMix, 4}};
const MarkedBox kCutMark[] = {{&Ui_MainWindow::comboBox_CutMix, 1}};
const MarkedBox kIdleMark[] = {{&Ui_MainWindow::comboBox_IdleMix, 1}};

const Marking kCondMarking = {&liveCond, &condShown, 0, 4, kCondMarks, 4};
const Marking kHoldMarking = {&liveCond, &holdCondShown, kAnyValueLow, kAnyValueHigh, kHoldMark, 1};
const Marking kCutMarking = {&liveCut, &cutShown, kAnyValueLow, kAnyValueHigh, kCutMark, 1};
const Marking kIdleMarking = {&liveIdle, &idleShown, kAnyValueLow, kAnyValueHigh, kIdleMark, 1};

const BoxRow kCondRows[] = {
    R7_ROW(CondMix1, CondMix[0], 0, kHoverSheet), R7_ROW(CondMix2, CondMix[1], 0, kHoverSheet),
    R7_ROW(CondMix3, CondMix[2], 0, kHoverSheet), R7_ROW(CondMix4, CondMix[3], 0, kHoverSheet),
    R7_ROW(CondSw1, CondSw[0], 0, kHoverSheet), R7_ROW(CondSw2, CondSw[1], 0, kHoverSheet),
    R7_ROW(CondSw3, CondSw[2], 0, kHoverSheet), R7_ROW(CondSw4, CondSw[3], 0, kHoverSheet),
    R7_ROW(CondPosi1, CondPosi[0], 0, kHoverSheet), R7_ROW(CondPosi2, CondPosi[1], 0, kHoverSheet),
    R7_ROW(CondPosi3, CondPosi[2], 0, kHoverSheet), R7_ROW(CondPosi4, CondPosi[3], 0, kHoverSheet),
};

// In THRO mode the rate box follows the hold throttle the transmitter
// reports, and its slot stores that into HoldThr.
int holdThrIndex() { return HoldMode == 0 ? HoldThr : liveHoldThr; }

// Set in this order, the rate last; hovered in kHoldHoverOrder.
const BoxRow kHoldRows[] = {
    R7_ROW(HoldMix, CondMix[3], 0, kHoverSheet),
    R7_ROW(HoldMode, HoldMode, 0, kHoverSheet),
    R7_ROW(HoldSw, CondSw[3], 0, kHoverSheet),
    R7_ROW(HoldPosi, CondPosi[3], 0, kHoverSheet),
    R7_READ_ROW(HoldThr, holdThrIndex, kHoverSheet),
};
const int kHoldHoverOrder[] = {0, 1, 4, 2, 3};

const BoxRow kCutRows[] = {
    R7_ROW(CutMix, CutMix, 0, kHoverSheet), R7_ROW(CutRate, CutRate, 0, kHoverSheet),
    R7_ROW(CutThr, CutThr, 0, kHoverSheet), R7_ROW(CutSw, CutSw, 0, kHoverSheet),
    R7_ROW(CutPosi, CutPosi, 0, kHoverSheet),
};

const BoxRow kIdleRows[] = {
    R7_ROW(IdleMix, IdleMix, 0, kHoverSheet), R7_ROW(IdleRate, IdleRate, 0, kHoverSheet),
    R7_ROW(IdleSw, IdleSw, 0, kHoverSheet), R7_ROW(IdlePosi, IdlePosi, 0, kHoverSheet),
};

} // namespace

void showCond(Ui_MainWindow *ui)
{
    showMarks(ui, kCondMarking);
    showRows(ui, kCondRows);
}

void showHold(Ui_MainWindow *ui)
{
    showMarks(ui, kHoldMarking);
    setRows(ui, kHoldRows);
    hoverRows(ui, kHoldRows, kHoldHoverOrder);
}

void showCut(Ui_MainWindow *ui)
{
    showMarks(ui, kCutMarking);
    showRows(ui, kCutRows);
}

void showIdle(Ui_MainWindow *ui)
{
    showMarks(ui, kIdleMarking);
    showRows(ui, kIdleRows);
}
