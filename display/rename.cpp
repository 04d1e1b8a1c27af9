/*
 * ON/OFF renaming: showMarks acts only on a change of the watched value, markItem picks the
 * direction, and renameItem does one exact-text rename with onWords[1] and offWords[1].
 */
#include "display/rename.h"

#include "lang/messages.h"

void renameItem(QComboBox *box, const QString &from, const QString &to)
{
    if (from.isEmpty() || to.isEmpty())
        return;
    const int index = box->findText(from);
    if (index != -1)
        box->setItemText(index, to);
}

void markItem(QComboBox *box, bool active)
{
    if (onWords.size() < 2 || offWords.size() < 2)
        return;
    const QString &on = onWords.at(1);
    const QString &off = offWords.at(1);
    if (active)
        renameItem(box, off, on);
    else
        renameItem(box, on, off);
}

void showMarks(Ui_MainWindow *ui, const Marking &marking)
{
    const int v = *marking.watched;
    if (v == *marking.shown)
        return;
    *marking.shown = v;
    // The copy is stored before this check, so an out-of-range value is recorded and then ignored
    // until the watched value changes again.
    if (v < marking.knownLow || v > marking.knownHigh)
        return;
    for (std::size_t i = 0; i < marking.count; ++i)
        markItem(ui->*marking.boxes[i].box, v == marking.boxes[i].activeAt);
}
