/*
 * Walks row tables: setRows moves each box to rowIndex of its row, and hoverRows runs hoverStep
 * with that row's counter and hover sheet.
 */
#include "display/rows.h"

#include "display/hover.h"

void setRows(Ui_MainWindow *ui, const BoxRow *rows, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        (ui->*rows[i].box)->setCurrentIndex(rowIndex(rows[i]));
}

void hoverRows(Ui_MainWindow *ui, const BoxRow *rows, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        hoverStep(ui->*rows[i].box, *rows[i].hover, *rows[i].hoverSheet);
}
