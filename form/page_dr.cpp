// ADVANCE page D/R,EXP: dual rate and exponential of CH1 to CH4, one channel
// and one switch position at a time, beside the curve preview.
#include "form/tables.h"

namespace form {

Table drPage()
{
    const Id box = Id::groupBox_19, captions = Id::layoutWidget_20, combos = Id::layoutWidget_21;
    const QMargins none(0, 0, 0, 0);
    Table t = {
        Spec(box, Id::frame5_dr).at(15, 10, 721, 471).font(&Looks::fontArialBold).style(&Looks::styleGroupTitle18),
        Spec(Id::widget_3, box).at(250, 35, 420, 420).style(&Looks::styleCurveWidget),
    };
    // Both columns keep the style's spacing.
    t = t + column(captions, box, QRect(10, 30, 101, 431), Id::verticalLayout_22, std::nullopt, none);
    for (Id id : {Id::lineEdit_146, Id::lineEdit_142, Id::lineEdit_141, Id::lineEdit_143, Id::lineEdit_144,
                  Id::lineEdit_145})
        t.push_back(Spec(id, captions).font(&Looks::fontArialBold).style(&Looks::styleCaption18));
    const ItemLists &lists = itemLists();
    return t + column(combos, box, QRect(110, 30, 108, 431), Id::verticalLayout_23, std::nullopt, none)
        + Table{
            Spec(Id::comboBox_DrMix, combos).items(translatableItems(2)).font(&Looks::fontArialBold)
                .style(&Looks::styleCombo20),
            // Four channels of their own, not the eight-channel list.
            Spec(Id::comboBox_DrCh, combos).items({"CH1", "CH2", "CH3", "CH4"}).style(&Looks::styleCombo)
                .current("CH1"),
            Spec(Id::comboBox_DrSw, combos).items(lists.listSwitch4).style(&Looks::styleCombo).current("SwA"),
            Spec(Id::comboBox_DrPosi, combos).items(lists.listPosition3).style(&Looks::styleCombo).current("UP"),
            Spec(Id::comboBox_DrRate, combos).items(lists.listPercent101).style(&Looks::styleCombo).current("100%")
                .frameOn(),
            Spec(Id::comboBox_DrExp, combos).items(lists.listSigned201).style(&Looks::styleCombo).current("0%"),
        };
}

} // namespace form
