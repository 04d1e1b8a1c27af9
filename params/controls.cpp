#include "params/controls.h"

#include "app/dialogs.h"
#include "app/mainwindow.h"
#include "lang/messages.h"
#include "display/shown.h"
#include "params/params.h"
#include "params/stickmode.h"

void storeIndex(int &var, int index, int offset)
{
    if (index != -1)
        var = index - offset;
}

void storeCurvePoint(int (&curve)[7][5], int point, int column, int index)
{
    if (index != -1 && column >= 0 && column < 5)
        curve[point][column] = index;
}

void storeDrRow(int (&row)[4], int index)
{
    if (index != -1 && DrCh >= 0 && DrCh < 4)
        row[DrCh] = index;
}

void storeDrCell(int (&cells)[4][5], int index, int offset)
{
    if (index == -1 || DrCh < 0 || DrCh >= 4)
        return;
    const int column = DrPosi[DrCh];
    if (column >= 0 && column < 5)
        cells[DrCh][column] = index - offset;
}

int *trimStepFor(int row, int mode)
{
    return trimStepOf(stickChannel(row, mode));
}

void storeGyroRate(int &stdRate, int &gyroRate, int index)
{
    // The rate lists are refilled after a mode change; until then drop edits.
    if (gyroModeShown != GyroMode || index == -1)
        return;
    (gyroModeShown == 0 ? stdRate : gyroRate) = index;
}

bool storePitchMix(int index)
{
    int value = PitCureMix;
    if (index != -1)
        value = PitCureMix = index;
    return value == 1 && SwashType == 0;
}

// The slots themselves.

#define R7_BODY_Index(target) storeIndex(target, index);
#define R7_BODY_Offset(target) storeIndex(target, index, 100);
#define R7_BODY_Volts(target) target = value;
#define R7_BODY_Spin(target) target = value;
#define R7_BODY_ThPoint(point) storeCurvePoint(ThCure, point, ThCurePosi, index);
#define R7_BODY_PitPoint(point) storeCurvePoint(PitCure, point, PitCurePosi, index);
#define R7_BODY_DrRow(target) storeDrRow(target, index);
#define R7_BODY_DrCell(offset) storeDrCell(offset ? DrExp : DrRate, index, offset);
#define R7_BODY_TrimStep(row) \
    if (int *step = trimStepFor(row, Mode)) \
        storeIndex(*step, index);
#define R7_BODY_Gyro(stem) storeGyroRate(stem##_STD, stem##_GYRO, index);
#define R7_BODY_PitMix(target) \
    if (storePitchMix(index)) \
        dialogs::note(msgNote, msgSelectSwash);

#define R7_DEFINE_CONTROL_SLOT(family, stem, target) \
    R7_SIG_##family(MainWindow::, stem) { R7_BODY_##family(target) }

R7_CONTROL_SLOTS(R7_DEFINE_CONTROL_SLOT)
