// ACRO, PROG.MIX and SWASH RING: every box from its variable, then the hover
// step for each box.
#include "display/rowpages.h"

#include "display/display.h"
#include "display/rows.h"
#include "params/params.h"

// Defines one hover counter per box of the five pages, from the same box list that rowpages.h uses
// for its extern declarations.
#define R7_ROWPAGES_HOVER(stem, offset) R7_DEFINE_HOVER(stem)
R7_ROWPAGES_BOXES(R7_ROWPAGES_HOVER)
#undef R7_ROWPAGES_HOVER

namespace {

// Hover sheet shared by every row on these pages.
const QString kSheet = QStringLiteral(":/comboBox_REV.qss");

// Each box shows the variable of its own stem, hence the stem passed twice.
#define R7_PAGE_ROW(stem, offset) R7_ROW(stem, stem, offset, kSheet),
const BoxRow kAttiRows[] = {R7_ATTI_BOXES(R7_PAGE_ROW)};
const BoxRow kElevRows[] = {R7_ELEV_BOXES(R7_PAGE_ROW)};
const BoxRow kVtailRows[] = {R7_VTAIL_BOXES(R7_PAGE_ROW)};
const BoxRow kPrmRows[] = {R7_PRM_BOXES(R7_PAGE_ROW)};
const BoxRow kSwashRows[] = {R7_SWASH_BOXES(R7_PAGE_ROW)};
#undef R7_PAGE_ROW

} // namespace

// Each display sets all of its boxes before any hover step.
void showAtti(Ui_MainWindow *ui) { showRows(ui, kAttiRows); }
void showElev(Ui_MainWindow *ui) { showRows(ui, kElevRows); }
void showVtail(Ui_MainWindow *ui) { showRows(ui, kVtailRows); }
void showPrm(Ui_MainWindow *ui) { showRows(ui, kPrmRows); }
void showSwash(Ui_MainWindow *ui) { showRows(ui, kSwashRows); }
