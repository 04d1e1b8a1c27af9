// The cells that the page selectors name. A parameter packet or a loaded file
// stores any value in DrCh, DrPosi[] and the curve positions before the
// repair runs; a selector outside its array then names no cell (null), and
// nothing reads or writes past the arrays.
#pragma once

#include "params/params.h"

// row[DrCh].
inline int *drRowCell(int (&row)[4])
{
    return DrCh >= 0 && DrCh < 4 ? &row[DrCh] : nullptr;
}

// cells[DrCh][DrPosi[DrCh]].
inline int *drCell(int (&cells)[4][5])
{
    const int *position = drRowCell(DrPosi);
    return position && *position >= 0 && *position < 5 ? &cells[DrCh][*position] : nullptr;
}

// curve[point][column]; a const table gives a const cell.
template <typename Cell>
Cell *curveCell(Cell (&curve)[7][5], int point, int column)
{
    return point >= 0 && point < 7 && column >= 0 && column < 5 ? &curve[point][column] : nullptr;
}
