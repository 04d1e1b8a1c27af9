// Work the form leaves until it is needed: a combo box's drop-down list is
// made when the box first opens it, and the content of a hidden page (of the
// tab widget or of the ADVANCE stack) is polished when the page is first
// shown, not when the window is.
#pragma once

class QComboBox;
class QWidget;

namespace form {

void deferDropDownList(QComboBox *box);
// For w and the widgets it is made of (a spin box's line edit, a scroll
// area's bars); until its page is first shown, w reports the font, palette
// and size hint it has before its style sheet applies.
void deferPolishWhileHidden(QWidget *w);

} // namespace form
