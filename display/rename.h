// ON/OFF marks in the switch-on boxes: item 1 reads the ON word while the
// transmitter reports the box's function active, else the OFF word.
#pragma once

#include <QString>
#include <climits>
#include <cstddef>

#include "form/ui_mainwindow.h"

// Gives the first item whose text is exactly `from` the text `to`. No index
// change, no signal. An empty word on either side renames nothing.
void renameItem(QComboBox *box, const QString &from, const QString &to);
// Renames the OFF word to the ON word (active) or back, with the words of the
// language applied last. Lists without a second word rename nothing.
void markItem(QComboBox *box, bool active);

struct MarkedBox {
    QComboBox *Ui_MainWindow::*box;
    int activeAt; // the watched value that marks the box active
};

// Boxes marked by one watched value, through one last-shown copy. A value
// from knownLow to knownHigh unmarks every box it does not mark; any other
// value renames nothing.
struct Marking {
    const int *watched;
    int *shown;
    int knownLow, knownHigh;
    const MarkedBox *boxes;
    std::size_t count;
};

constexpr int kAnyValueLow = INT_MIN, kAnyValueHigh = INT_MAX;

// On a change of the watched value: stores it in the copy, then renames.
void showMarks(Ui_MainWindow *ui, const Marking &marking);
