// ADVANCE page CONDITION: the content of its frame, in creation order.
//
// One row per flight condition (IDLE-UP1 .. 3, THR-HOLD): caption, mix,
// switch and position, under a title and three column headers. The columns
// stand left to right as captions, mix, switch, position but are created as
// captions, switch, mix, position.
#include "form/tables.h"

namespace form {

namespace {

const QMargins columnMargins(5, 10, 5, 10);

// A column of four rows on its holder, the layout 35 pixels apart.
Table fourRows(Id holder, const QRect &geometry, Id layout, const Id (&rows)[4], const std::function<Spec(Spec)> &row)
{
    Table t = column(holder, Id::groupBox_27, geometry, layout, 35, columnMargins);
    for (Id id : rows)
        t.push_back(row(Spec(id, holder)));
    return t;
}

Spec header(Id id, int x)
{
    return Spec(id, Id::groupBox_27).at(x, 50, 72, 30).style(&Looks::styleHeader20);
}

} // namespace

Table condPage()
{
    const ItemLists &lists = itemLists();
    const Id box = Id::groupBox_27;
    Table t = {
        Spec(box, Id::frame8_cond).at(15, 10, 641, 470).style(&Looks::styleGroupTitle20),
        Spec(Id::label_Condition, box).at(200, 10, 300, 35).font(&Looks::fontArialBold).leftToRight()
            .style(&Looks::styleTitle18).align(Qt::AlignCenter),
        header(Id::label_CondMix, 240),
        header(Id::label_CondSw, 370),
        header(Id::label_CondPosi, 500),
    };

    t = t + fourRows(Id::verticalLayoutWidget_10, QRect(30, 90, 171, 371), Id::verticalLayout_Cond1,
                     {Id::lineEdit_CondText1, Id::lineEdit_CondText2, Id::lineEdit_CondText3, Id::lineEdit_CondText4},
                     [](Spec s) { return s.font(&Looks::fontArialBold).style(&Looks::styleCaption18); });
    t = t + fourRows(Id::verticalLayoutWidget_12, QRect(350, 90, 111, 371), Id::verticalLayout_Cond2,
                     {Id::comboBox_CondSw1, Id::comboBox_CondSw2, Id::comboBox_CondSw3, Id::comboBox_CondSw4},
                     [&](Spec s) {
                         return s.items(lists.listSwitch3).preferredWidth().bluePalette().style(&Looks::styleCombo)
                             .current("SwA");
                     });
    t = t + fourRows(Id::verticalLayoutWidget_14, QRect(220, 90, 111, 371), Id::verticalLayout_Cond4,
                     {Id::comboBox_CondMix1, Id::comboBox_CondMix2, Id::comboBox_CondMix3, Id::comboBox_CondMix4},
                     [](Spec s) {
                         // The third row alone has the 22-pixel look.
                         return s.items(translatableItems(2)).preferredWidth().bluePalette()
                             .font(&Looks::fontArialBold)
                             .style(s.id == Id::comboBox_CondMix3 ? &Looks::styleCombo : &Looks::styleCombo20);
                     });
    t = t + fourRows(Id::verticalLayoutWidget_13, QRect(480, 90, 111, 371), Id::verticalLayout_Cond3,
                     {Id::comboBox_CondPosi1, Id::comboBox_CondPosi2, Id::comboBox_CondPosi3, Id::comboBox_CondPosi4},
                     [&](Spec s) {
                         return s.items(lists.listPosition3).preferredWidth().bluePalette().style(&Looks::styleCombo)
                             .current("UP");
                     });
    return t;
}

} // namespace form
