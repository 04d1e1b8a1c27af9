// ADVANCE page TRIM SET: the step, switch and live position of the four stick
// trims, one row per trim. The four columns are created captions, switches,
// trims, steps; on screen the steps stand second.
#include "form/tables.h"

namespace form {

namespace {

// A column of four rows in the group box; every column has the same layout.
Table trimColumn(Id holder, int x, int width, Id layout, const Id (&rows)[4], const Spec &row)
{
    Table t = column(holder, Id::groupBox_Trim, QRect(x, 90, width, 371), layout, 35, QMargins(5, 10, 5, 10));
    for (Id id : rows) {
        Spec s = row;
        s.id = id;
        s.parent = holder;
        t.push_back(s);
    }
    return t;
}

QStringList stepItems()
{
    QStringList l;
    for (int step = 0; step <= 40; ++step)
        l << QString::number(step);
    return l;
}

} // namespace

Table trimPage()
{
    const Id box = Id::groupBox_Trim;
    const Id captions[4] = {Id::lineEdit_Trim1, Id::lineEdit_Trim2, Id::lineEdit_Trim3, Id::lineEdit_Trim4};
    const Id switches[4] = {Id::comboBox_TrimSw1, Id::comboBox_TrimSw2, Id::comboBox_TrimSw3, Id::comboBox_TrimSw4};
    const Id trims[4] = {Id::lineEdit_TrimStatus1, Id::lineEdit_TrimStatus2, Id::lineEdit_TrimStatus3,
                         Id::lineEdit_TrimStatus4};
    const Id steps[4] = {Id::comboBox_TrimStep1, Id::comboBox_TrimStep2, Id::comboBox_TrimStep3,
                         Id::comboBox_TrimStep4};

    // The group box keeps an empty title; the label inside it is the page title.
    Table t = {
        Spec(box, Id::frame1_trim).at(15, 14, 641, 471).style(&Looks::styleGroupTitle20),
        Spec(Id::label_TrimTitle, box).at(200, 10, 300, 35).font(&Looks::fontArialBold).style(&Looks::styleTitle18)
            .align(Qt::AlignCenter),
        Spec(Id::label_TrimStep, box).at(240, 50, 72, 30).style(&Looks::styleHeader20),
        Spec(Id::label_TrimSw, box).at(370, 50, 72, 30).style(&Looks::styleHeader20),
        Spec(Id::label_TrimStatus, box).at(500, 50, 72, 30).style(&Looks::styleHeader20),
    };
    t = t
        + trimColumn(Id::verticalLayoutWidget_2, 30, 171, Id::verticalLayout_4, captions,
                     Spec().font(&Looks::fontArialBold).style(&Looks::styleCaption20))
        + trimColumn(Id::verticalLayoutWidget_4, 350, 111, Id::verticalLayout_11, switches,
                     Spec().items(translatableItems(2)).preferredWidth().bluePalette().font(&Looks::fontArialBold)
                         .style(&Looks::styleCombo20))
        + trimColumn(Id::verticalLayoutWidget_5, 480, 121, Id::verticalLayout_12, trims,
                     Spec().preferredWidth().style(&Looks::styleTrimStatus).text("(0)").editable())
        + trimColumn(Id::verticalLayoutWidget_11, 220, 111, Id::verticalLayout_47, steps,
                     Spec().items(stepItems()).preferredWidth().bluePalette().style(&Looks::styleCombo).current("2"));
    return t;
}

} // namespace form
