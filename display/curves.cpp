// The D/R,EXP, THR CURE and PIT CURE page displays: the position list follows
// the page's switch, then every box from its variable, then the hover steps.
//
// The pitch page's mixing box can open a modal note inside its setting, with
// whole refreshes running inside it: every row reads its value just before its
// box is set, and nothing is kept across a setting.
#include <QComboBox>
#include <QStringList>

#include "display/display.h"
#include "display/hover.h"
#include "display/rows.h"
#include "display/shown.h"
#include "params/params.h"
#include "params/selectors.h"

#define R7_CURVE_BOXES(X) \
    X(DrMix) X(DrCh) X(DrSw) X(DrPosi) X(DrRate) X(DrExp) \
    X(ThCureMix) X(ThCureSw) X(ThCurePosi) \
    X(ThCure1) X(ThCure2) X(ThCure3) X(ThCure4) X(ThCure5) X(ThCure6) X(ThCure7) \
    X(PitCureMix) X(PitCureSw) X(PitCurePosi) \
    X(PitCure1) X(PitCure2) X(PitCure3) X(PitCure4) X(PitCure5) X(PitCure6) X(PitCure7)
R7_CURVE_BOXES(R7_DEFINE_HOVER)

namespace {

const QString kRevSheet = QStringLiteral(":/comboBox_REV.qss");

// The lists a position box is refilled with, built on the first refill.
const QStringList &positionItems()
{
    static const QStringList items{"UP", "CENT", "DOWN"};
    return items;
}
const QStringList &conditionItems()
{
    static const QStringList items{"NORM", "IDLE1", "IDLE2", "IDLE3", "HOLD"};
    return items;
}
const QStringList &throttleConditionItems()
{
    static const QStringList items = conditionItems().mid(0, 4);
    return items;
}

// Refills the position box when the switch differs from the one it was last
// filled for. Filling the emptied box makes its first item current, and the
// box's slot stores that 0 into the position.
void rebuildPositions(QComboBox *box, int sw, int &shown, int &position, const QStringList &conditions)
{
    if (sw == shown)
        return;
    shown = sw;
    const bool condition = sw == 3;
    if (!condition && position > 1)
        position = 2;
    box->clear();
    box->insertItems(box->count(), condition ? conditions : positionItems());
}

// Selectors outside the arrays (values a packet or file brings before the
// repair) show no item instead of reading past the arrays.
template <int (&row)[4]>
int drRowValue()
{
    const int *cell = drRowCell(row);
    return cell ? *cell : -1;
}
template <int (&cells)[4][5], int offset>
int drCellValue()
{
    const int *cell = drCell(cells);
    return cell ? *cell + offset : -1;
}

template <int (&curve)[7][5], int &column, int point>
int curvePoint()
{
    const int *cell = curveCell(curve, point, column);
    return cell ? *cell : -1;
}

const BoxRow kDrRows[] = {
    R7_ROW(DrMix, DrMix, 0, kRevSheet),
    R7_ROW(DrCh, DrCh, 0, kRevSheet),
    R7_READ_ROW(DrSw, drRowValue<DrSw>, kRevSheet),
    R7_READ_ROW(DrPosi, drRowValue<DrPosi>, kRevSheet),
    R7_READ_ROW(DrRate, (drCellValue<DrRate, 0>), kRevSheet),
    R7_READ_ROW(DrExp, (drCellValue<DrExp, 100>), kRevSheet),
};

// Mixing, switch, position, points 7 to 1.
#define R7_CURVE_ROWS(Stem, curve, column) \
    R7_ROW(Stem##Mix, Stem##Mix, 0, kRevSheet), \
    R7_ROW(Stem##Sw, Stem##Sw, 0, kRevSheet), \
    R7_ROW(Stem##Posi, Stem##Posi, 0, kRevSheet), \
    R7_READ_ROW(Stem##7, (curvePoint<curve, column, 6>), kRevSheet), \
    R7_READ_ROW(Stem##6, (curvePoint<curve, column, 5>), kRevSheet), \
    R7_READ_ROW(Stem##5, (curvePoint<curve, column, 4>), kRevSheet), \
    R7_READ_ROW(Stem##4, (curvePoint<curve, column, 3>), kRevSheet), \
    R7_READ_ROW(Stem##3, (curvePoint<curve, column, 2>), kRevSheet), \
    R7_READ_ROW(Stem##2, (curvePoint<curve, column, 1>), kRevSheet), \
    R7_READ_ROW(Stem##1, (curvePoint<curve, column, 0>), kRevSheet)

const BoxRow kThRows[] = {R7_CURVE_ROWS(ThCure, ThCure, ThCurePosi)};
const BoxRow kPitRows[] = {R7_CURVE_ROWS(PitCure, PitCure, PitCurePosi)};

// The curve pages take their position box's hover step between points 4 and 3.
const int kCurveHoverOrder[] = {0, 1, 3, 4, 5, 6, 2, 7, 8, 9};

} // namespace

void showDrCure(Ui_MainWindow *ui)
{
    if (const int *sw = drRowCell(DrSw))
        rebuildPositions(ui->comboBox_DrPosi, *sw, drSwShown, *drRowCell(DrPosi), conditionItems());
    showRows(ui, kDrRows);
}

void showThCure(Ui_MainWindow *ui)
{
    rebuildPositions(ui->comboBox_ThCurePosi, ThCureSw, thCureSwShown, ThCurePosi, throttleConditionItems());
    setRows(ui, kThRows);
    hoverRows(ui, kThRows, kCurveHoverOrder);
}

void showPitCure(Ui_MainWindow *ui)
{
    rebuildPositions(ui->comboBox_PitCurePosi, PitCureSw, pitCureSwShown, PitCurePosi, conditionItems());
    setRows(ui, kPitRows); // the mixing row may open the pitch note
    hoverRows(ui, kPitRows, kCurveHoverOrder);
}
