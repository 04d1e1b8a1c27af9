// Hover styling of the parameter combo boxes: after 20 refreshes with the
// mouse resting on a box it gets its hover sheet; when the mouse has left,
// the normal sheet.
#pragma once

#include <QString>

class QComboBox;
class QWidget;

// Sets the sheet read from a resource file on the widget; a file that does
// not open is skipped. The text ends at the first NUL byte.
void installSheet(QWidget *widget, const QString &path);
// One refresh's hover step for one box.
void hoverStep(QComboBox *box, int &counter, const QString &hoverSheet);

// Each styled box has a process-wide hover counter, hover_comboBox_<stem>,
// defined in the file of the display that steps it.
#define R7_DEFINE_HOVER(stem) int hover_comboBox_##stem = 0;
#define R7_DECLARE_HOVER(stem) extern int hover_comboBox_##stem;
