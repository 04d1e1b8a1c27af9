// ADVANCE page SWASH RING: the swash-plate type and its three mixing rates,
// beside the preview of the servo layout.
#include "form/tables.h"

namespace form {

Table swashPage()
{
    const Id box = Id::groupBox_25, captions = Id::layoutWidget_22, combos = Id::layoutWidget_23;
    const QMargins margins(5, 5, 5, 5);
    Table t = {
        Spec(box, Id::frame6_swash).at(15, 10, 781, 471).font(&Looks::fontArialBold).style(&Looks::styleGroupTitle18),
        Spec(Id::widget_7, box).at(310, 35, 420, 420).style(&Looks::styleCurveWidget),
    };
    t = t + column(captions, box, QRect(10, 30, 141, 431), Id::verticalLayout_25, 45, margins);
    for (Id id : {Id::lineEdit_SwashText1, Id::lineEdit_SwashText2, Id::lineEdit_SwashText3, Id::lineEdit_SwashText4})
        t.push_back(Spec(id, captions).font(&Looks::fontArialBold).style(&Looks::styleCaption18));
    t = t + column(combos, box, QRect(150, 30, 111, 431), Id::verticalLayout_46, 45, margins);
    // Only "OFF" follows the language; the type names are fixed.
    t.push_back(Spec(Id::comboBox_SwashType, combos)
                    .items({QString(), "H-1", "HR3", "H-3", "HE3", "HN3", "H-2", "H-4", "H4X"})
                    .font(&Looks::fontArialBold)
                    .style(&Looks::styleCombo20));
    for (Id id : {Id::comboBox_SwashAile, Id::comboBox_SwashElev, Id::comboBox_SwashPitc})
        t.push_back(Spec(id, combos).items(itemLists().listSigned201).style(&Looks::styleCombo).current("+50%"));
    return t;
}

} // namespace form
