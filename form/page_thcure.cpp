// ADVANCE page THR CURE: the seven-point throttle curve. Also the layout it
// shares with the PIT CURE page: a group box with a column of ten captions, a
// column of ten combo boxes (mix, switch, position, points 7 down to 1) and the
// curve preview to their right.
#include "form/tables.h"

namespace form {

Table curvePage(Id frame, Id box, Id preview, Id captionHolder, Id captionLayout, const Id (&captions)[10],
                Id comboHolder, Id comboLayout, const Id (&mixSwitchPosition)[3], const Table &points)
{
    Table t = {
        Spec(box, frame).at(15, 10, 720, 470).font(&Looks::fontArialBold).style(&Looks::styleGroupTitle18),
        Spec(preview, box).at(270, 35, 420, 420).style(&Looks::styleCurveWidget),
    };
    // The caption column starts a pixel higher and shares the pixel column x 140.
    t = t + column(captionHolder, box, QRect(10, 29, 131, 431), captionLayout, 2, QMargins(0, 0, 0, 0));
    for (Id id : captions)
        t.push_back(Spec(id, captionHolder).font(&Looks::fontArialBold).style(&Looks::styleCaption18));
    t = t + column(comboHolder, box, QRect(140, 30, 101, 431), comboLayout, 2, QMargins(0, 0, 0, 0));
    t.push_back(Spec(mixSwitchPosition[0], comboHolder).items(translatableItems(2)).font(&Looks::fontArialBold)
                    .style(&Looks::styleCombo20));
    t.push_back(Spec(mixSwitchPosition[1], comboHolder).items(itemLists().listSwitch4).style(&Looks::styleCombo)
                    .current("SwA"));
    t.push_back(Spec(mixSwitchPosition[2], comboHolder).items(itemLists().listPosition3).style(&Looks::styleCombo)
                    .current("UP"));
    for (Spec point : points) {
        point.parent = comboHolder;
        t.push_back(point);
    }
    return t;
}

Table thCurePage()
{
    const Id captions[10] = {Id::lineEdit_130, Id::lineEdit_134, Id::lineEdit_133, Id::lineEdit_126,
                             Id::lineEdit_125, Id::lineEdit_127, Id::lineEdit_128, Id::lineEdit_129,
                             Id::lineEdit_131, Id::lineEdit_132};
    const Id points[7] = {Id::comboBox_ThCure7, Id::comboBox_ThCure6, Id::comboBox_ThCure5, Id::comboBox_ThCure4,
                          Id::comboBox_ThCure3, Id::comboBox_ThCure2, Id::comboBox_ThCure1};
    const char *const percent[7] = {"100%", "84%", "67%", "50%", "33%", "16%", "0%"};
    Table pointRows;
    for (int row = 0; row < 7; ++row)
        pointRows.push_back(Spec(points[row]).items(itemLists().listPercent101).style(&Looks::styleCombo)
                                .current(percent[row]).frameOn());
    return curvePage(Id::frame3_thcure, Id::groupBox_18, Id::widget_4, Id::layoutWidget_12, Id::verticalLayout_26,
                     captions, Id::layoutWidget_13, Id::verticalLayout_27,
                     {Id::comboBox_ThCureMix, Id::comboBox_ThCureSw, Id::comboBox_ThCurePosi}, pointRows);
}

} // namespace form
