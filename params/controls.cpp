#include "params/controls.h"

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
    return value == 1 && SwashType == 0;
}
