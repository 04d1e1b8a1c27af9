// ADVANCE page PIT CURE: the seven-point pitch curve, laid out like THR CURE.
#include "form/tables.h"

namespace form {

// Fills seven point specs and hands them, with this page's ids, to curvePage, which builds the
// shared group box, preview, caption column and combo column. The result is the page's content in
// creation order.
Table pitCurePage()
{
    const Id captions[10] = {Id::lineEdit_147, Id::lineEdit_156, Id::lineEdit_155, Id::lineEdit_148,
                             Id::lineEdit_149, Id::lineEdit_150, Id::lineEdit_151, Id::lineEdit_152,
                             Id::lineEdit_153, Id::lineEdit_154};
    // The points run from 7 down to 1 and pair by index with the percents, so point 7 starts at
    // +100%, point 4 at 0% and point 1 at -100%.
    const Id points[7] = {Id::comboBox_PitCure7, Id::comboBox_PitCure6, Id::comboBox_PitCure5,
                          Id::comboBox_PitCure4, Id::comboBox_PitCure3, Id::comboBox_PitCure2,
                          Id::comboBox_PitCure1};
    const char *const percent[7] = {"+100%", "+50%", "+25%", "0%", "-25%", "-50%", "-100%"};
    // Unlike the throttle points, no explicit frame flag.
    Table pointRows;
    // The specs carry no parent here; curvePage sets each one's parent to the combo holder before
    // adding it.
    for (int row = 0; row < 7; ++row)
        pointRows.push_back(Spec(points[row]).items(itemLists().listSigned201).style(&Looks::styleCombo)
                                .current(percent[row]));
    return curvePage(Id::frame4_pitcure, Id::groupBox_24, Id::widget_6, Id::layoutWidget_18, Id::verticalLayout_44,
                     captions, Id::layoutWidget_19, Id::verticalLayout_45,
                     {Id::comboBox_PitCureMix, Id::comboBox_PitCureSw, Id::comboBox_PitCurePosi}, pointRows);
}

} // namespace form
