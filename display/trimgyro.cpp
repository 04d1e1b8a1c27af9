// TRIM SET: the live trims and the trim steps in the rows the stick mode
// gives them, and the trim switches. GYRO SENSE: the row captions follow the
// gyro switch, the rate lists the gyro mode.
#include "display/trimgyro.h"

#include "display/display.h"
#include "display/rows.h"
#include "display/shown.h"
#include "form/looks.h"
#include "link/live.h"
#include "params/controls.h"
#include "params/params.h"
#include "params/stickmode.h"

R7_TRIM_BOXES(R7_DEFINE_HOVER)
R7_GYRO_BOXES(R7_DEFINE_HOVER)

QString trimText(int liveTrim)
{
    return QLatin1Char('(') + QString::number(liveTrim - 120) + QLatin1Char(')');
}

const QStringList &gyroRateItems()
{
    static const QStringList items = [] {
        QStringList list;
        list.reserve(201);
        list << QStringLiteral("NOR100%");
        for (int i = 1; i <= 100; ++i)
            list << QStringLiteral("NOR ") + QString::number(100 - i) + QLatin1Char('%');
        for (int i = 101; i <= 200; ++i)
            list << QStringLiteral("AVC ") + QString::number(i - 100) + QLatin1Char('%');
        return list;
    }();
    return items;
}

namespace {

const QString kSheet = QStringLiteral(":/comboBox_REV.qss");

// TRIM SET

QLineEdit *Ui_MainWindow::*const kTrimTexts[4] = {
    &Ui_MainWindow::lineEdit_TrimStatus1, &Ui_MainWindow::lineEdit_TrimStatus2,
    &Ui_MainWindow::lineEdit_TrimStatus3, &Ui_MainWindow::lineEdit_TrimStatus4,
};
const int *const kLiveTrims[4] = {&liveTrim1, &liveTrim2, &liveTrim3, &liveTrim4};

// The step of the channel that the row shows; -1 (no item) without one.
template <int Row>
int shownStep()
{
    const int *step = trimStepFor(Row, Mode);
    return step ? *step : -1;
}

const BoxRow kTrimRows[] = {
    R7_READ_ROW(TrimStep1, shownStep<0>, kSheet), R7_READ_ROW(TrimStep2, shownStep<1>, kSheet),
    R7_READ_ROW(TrimStep3, shownStep<2>, kSheet), R7_READ_ROW(TrimStep4, shownStep<3>, kSheet),
    R7_ROW(TrimSw1, TrimSw1, 0, kSheet), R7_ROW(TrimSw2, TrimSw2, 0, kSheet),
    R7_ROW(TrimSw3, TrimSw3, 0, kSheet), R7_ROW(TrimSw4, TrimSw4, 0, kSheet),
};
const BoxRow *const kStepRows = kTrimRows;
const BoxRow *const kSwitchRows = kTrimRows + 4;

// The trim text of stick channel 1..4, rebuilt only when its trim moved.
const QString &trimTextOf(int channel)
{
    static int trims[4];
    static QString texts[4];
    const int trim = *kLiveTrims[channel - 1];
    QString &text = texts[channel - 1];
    if (text.isNull() || trims[channel - 1] != trim) {
        trims[channel - 1] = trim;
        text = trimText(trim);
    }
    return text;
}

// GYRO SENSE

struct GyroRateRow {
    QLineEdit *Ui_MainWindow::*caption;
    const char *byCondition; // caption when the switch is "Cond"
    const char *bySwitch;    // caption for any other switch value
    const int *stdRate;
    const int *gyroRate;
};

const GyroRateRow kGyroRateRows[5] = {
    {&Ui_MainWindow::lineEdit_GyroText4, "NORM:", "UP:", &GyroNorm_STD, &GyroNorm_GYRO},
    {&Ui_MainWindow::lineEdit_GyroText5, "IDLE1:", "CENT:", &GyroIDLE1_STD, &GyroIDLE1_GYRO},
    {&Ui_MainWindow::lineEdit_GyroText6, "IDLE2:", "DOWN:", &GyroIDLE2_STD, &GyroIDLE2_GYRO},
    {&Ui_MainWindow::lineEdit_GyroText7, "IDLE3:", "----:", &GyroIDLE3_STD, &GyroIDLE3_GYRO},
    {&Ui_MainWindow::lineEdit_GyroText8, "HOLD:", "----:", &GyroHold_STD, &GyroHold_GYRO},
};

// Mode 0 shows the STD set, any other mode the GYRO set.
template <int Row>
int shownGyroRate()
{
    const GyroRateRow &row = kGyroRateRows[Row];
    return GyroMode == 0 ? *row.stdRate : *row.gyroRate;
}

const BoxRow kGyroRows[] = {
    R7_ROW(GyroMix, GyroMix, 0, kSheet), R7_ROW(GyroMode, GyroMode, 0, kSheet), R7_ROW(GyroSw, GyroSw, 0, kSheet),
    R7_READ_ROW(GyroNorm, shownGyroRate<0>, kSheet), R7_READ_ROW(GyroIDLE1, shownGyroRate<1>, kSheet),
    R7_READ_ROW(GyroIDLE2, shownGyroRate<2>, kSheet), R7_READ_ROW(GyroIDLE3, shownGyroRate<3>, kSheet),
    R7_READ_ROW(GyroHold, shownGyroRate<4>, kSheet),
};
const BoxRow *const kGyroRateBoxes = kGyroRows + 3;

} // namespace

void showStkTrim(Ui_MainWindow *ui)
{
    // A stick mode outside 1..4 leaves the texts and steps as they are.
    const int mode = Mode;
    if (stickChannel(0, mode) != 0) {
        for (int row = 0; row < 4; ++row) {
            const QString &text = trimTextOf(stickChannel(row, mode));
            QLineEdit *edit = ui->*kTrimTexts[row];
            if (edit->text() != text) // also puts back what the user typed
                edit->setText(text);
        }
        setRows(ui, kStepRows, 4);
    }
    setRows(ui, kSwitchRows, 4);
    hoverRows(ui, kTrimRows);
}

void showGyro(Ui_MainWindow *ui)
{
    const int sw = GyroSw;
    if (sw != gyroSwShown) {
        gyroSwShown = sw;
        for (const GyroRateRow &row : kGyroRateRows)
            (ui->*row.caption)->setText(QLatin1String(sw == 3 ? row.byCondition : row.bySwitch));
    }

    // The rate boxes' slots store nothing while gyroModeShown lags behind
    // GyroMode, so the clear (-1) and the refill (0) leave every rate alone:
    // gyroModeShown takes the new mode only after the last box is refilled.
    const int mode = GyroMode;
    if (mode != gyroModeShown) {
        const QStringList &items = mode == 0 ? form::itemLists().listPercent101 : gyroRateItems();
        for (int i = 0; i < 5; ++i) {
            QComboBox *box = ui->*kGyroRateBoxes[i].box;
            box->clear();
            box->insertItems(box->count(), items);
        }
        gyroModeShown = mode;
    }

    showRows(ui, kGyroRows);
}
