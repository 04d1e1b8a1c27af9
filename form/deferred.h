// Work the form leaves until it is needed: a combo box's drop-down list is
// made when the box first opens it.
#pragma once

class QComboBox;

namespace form {

void deferDropDownList(QComboBox *box);

} // namespace form
