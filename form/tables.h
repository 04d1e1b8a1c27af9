// The form's tables: one per area, in build order, plus the translatable
// texts and the initial indices.
#pragma once

#include <vector>

#include "form/builder.h"

namespace form {

// Top bar (topbar.cpp): the central widget, the bar with its controls, and
// the tab widget that holds the five tab pages.
Spec centralWidget();
Table topBar();
Spec tabWidget();

// Tab pages (tab_*.cpp): each table starts with the page itself, which is
// appended to the tab widget before its content is built.
Table servoTab();
Table basicTab();
Table advanceTab();
Table progMixTab();
Table systemTab();

// ADVANCE pages (tab_advance.cpp): the content of each page's frame.
Table trimPage();
Table acroPage();
Table thCurePage();
Table pitCurePage();
Table drPage();
Table swashPage();
Table gyroPage();
Table condPage();
Table thrPage();

// The layout the two curve pages share (page_thcure.cpp): group box, preview,
// caption column and combo column with the mix, switch and position rows.
Table curvePage(Id frame, Id box, Id preview, Id captionHolder, Id captionLayout, const Id (&captions)[10],
                Id comboHolder, Id comboLayout, const Id (&mixSwitchPosition)[3], const Table &points);

// retranslateUi (texts.cpp): what each setting writes to.
enum class Setter { WindowTitle, Text, Item, TabTitle };
struct TextTarget {
    Setter setter;
    Id id;    // the widget, or the tab page for a tab title
    int item; // combo-box item for Setter::Item
};
struct TextSetting {
    const char *source; // null: an empty text, set without translation
    TextTarget target;
};
// Every setting, in the order retranslateUi makes them: the window title,
// then widget by widget in creation order, each tab title right after the
// texts inside its page.
const std::vector<TextSetting> &textSettings();

// setupUi's initial indices (initialindices.cpp), in the order they are set:
// combo boxes, the tab widget and the stack.
struct InitialIndex {
    Id id;
    int index;
};
const std::vector<InitialIndex> &initialIndices();

} // namespace form
