// Rows of a page display: which box shows which value, and its hover step.
#pragma once

#include <QString>
#include <cstddef>

#include "form/ui_mainwindow.h"

struct BoxRow {
    QComboBox *Ui_MainWindow::*box;
    // The index shown is *value + offset; without a value, read() gives it
    // (-1 shows no item).
    const int *value;
    int offset;
    int (*read)();
    int *hover;
    const QString *hoverSheet;
};

// Row whose box shows a variable plus an offset.
#define R7_ROW(stem, var, offset, sheet) \
    BoxRow{&Ui_MainWindow::comboBox_##stem, &(var), offset, nullptr, &hover_comboBox_##stem, &(sheet)}
// Row whose box shows what a reader function computes.
#define R7_READ_ROW(stem, reader, sheet) \
    BoxRow{&Ui_MainWindow::comboBox_##stem, nullptr, 0, reader, &hover_comboBox_##stem, &(sheet)}

inline int rowIndex(const BoxRow &row) { return row.value ? *row.value + row.offset : row.read(); }

// Sets every row's box, in row order. Each value is read just before its box
// is set, so a slot that runs on the way sees the rows before it already set.
void setRows(Ui_MainWindow *ui, const BoxRow *rows, std::size_t count);
// One hover step for every row's box, in row order.
void hoverRows(Ui_MainWindow *ui, const BoxRow *rows, std::size_t count);

template <std::size_t N>
void setRows(Ui_MainWindow *ui, const BoxRow (&rows)[N]) { setRows(ui, rows, N); }
template <std::size_t N>
void hoverRows(Ui_MainWindow *ui, const BoxRow (&rows)[N]) { hoverRows(ui, rows, N); }
// Hover steps in another order than the rows are set: `order` lists row
// numbers.
template <std::size_t N, std::size_t M>
void hoverRows(Ui_MainWindow *ui, const BoxRow (&rows)[N], const int (&order)[M])
{
    static_assert(M == N, "one hover step per row");
    for (int i : order)
        hoverRows(ui, &rows[i], 1);
}
// All sets first, then all hover steps.
template <std::size_t N>
void showRows(Ui_MainWindow *ui, const BoxRow (&rows)[N])
{
    setRows(ui, rows, N);
    hoverRows(ui, rows, N);
}
