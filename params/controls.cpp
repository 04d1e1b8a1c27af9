/*
 * Turns a control's new index into a parameter write. Each helper ignores index -1, and the curve
 * and dual-rate ones also skip a cell that the selector helpers return as null.
 */
#include "params/controls.h"

#include "params/params.h"
#include "params/selectors.h"
#include "params/stickmode.h"

void storeIndex(int &var, int index, int offset)
{
    if (index != -1)
        var = index - offset;
}

void storeCurvePoint(int (&curve)[7][5], int point, int column, int index)
{
    int *cell = curveCell(curve, point, column);
    if (index != -1 && cell)
        *cell = index;
}

void storeDrRow(int (&row)[4], int index)
{
    int *cell = drRowCell(row);
    if (index != -1 && cell)
        *cell = index;
}

void storeDrCell(int (&cells)[4][5], int index, int offset)
{
    int *cell = drCell(cells);
    if (index != -1 && cell)
        *cell = index - offset;
}

int *trimStepFor(int row, int mode)
{
    return trimStepOf(stickChannel(row, mode));
}

void storeGyroRate(int &stdRate, int &gyroRate, int index, int listMode)
{
    // The rate lists are refilled after a mode change; until then drop edits.
    if (listMode != GyroMode || index == -1)
        return;
    (listMode == 0 ? stdRate : gyroRate) = index;
}

bool storePitchMix(int index)
{
    int value = PitCureMix;
    if (index != -1)
        value = PitCureMix = index;
    // The result depends on the mix as it stands after the call, new or kept: with index -1,
    // PitCureMix 1 and SwashType 0 it still returns true.
    return value == 1 && SwashType == 0;
}
