// The form's style sheets give the drop-down lists of the combo boxes an
// alignment (qproperty-alignment) that the list view does not have; Qt skips
// that one declaration and warns each time a list is polished. The filter
// drops exactly that warning and hands every other message on to the
// handler installed before it.
#pragma once

#include <QtGlobal>

class QString;

namespace form {

// True for the known, harmless warning and nothing else.
bool isListAlignmentWarning(QtMsgType type, const QString &message);

// Installs the filter once per process; later calls do nothing.
void installMessageFilter();

} // namespace form
