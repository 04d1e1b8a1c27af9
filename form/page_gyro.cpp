// ADVANCE page GYRO SENSE: the content of its frame, in creation order.
//
// A title label in an untitled group box; on the left the mix, mode and
// switch rows, on the right the five gyro rates.
#include "form/tables.h"

namespace form {

namespace {

const QMargins columnMargins(5, 10, 5, 10);

Spec caption(Id id, Id holder)
{
    return Spec(id, holder).font(&Looks::fontArialBold).style(&Looks::styleCaption18);
}

// The left block's boxes: narrower, blue palette.
Spec setting(Id id, Id holder)
{
    return Spec(id, holder).preferredWidth().bluePalette();
}

} // namespace

Table gyroPage()
{
    const ItemLists &lists = itemLists();
    const Id box = Id::groupBox_26;
    Table t = {
        Spec(box, Id::frame7_gyro).at(15, 10, 661, 470).style(&Looks::styleGroupTitle20),
        Spec(Id::label_GryoTitle, box).at(200, 10, 300, 35).font(&Looks::fontArialBold).style(&Looks::styleTitle18)
            .align(Qt::AlignCenter),
    };

    const Id captions = Id::verticalLayoutWidget_6;
    t = t + column(captions, box, QRect(40, 80, 141, 261), Id::verticalLayout_18, 35, columnMargins);
    for (Id id : {Id::lineEdit_GyroText1, Id::lineEdit_GyroText2, Id::lineEdit_GyroText3})
        t.push_back(caption(id, captions));

    const Id settings = Id::verticalLayoutWidget_7;
    t = t + column(settings, box, QRect(190, 80, 111, 261), Id::verticalLayout_19, 35, columnMargins);
    t.push_back(setting(Id::comboBox_GyroMix, settings).items(translatableItems(2)).font(&Looks::fontArialBold)
                    .style(&Looks::styleCombo20));
    t.push_back(setting(Id::comboBox_GyroMode, settings).items(translatableItems(2)).style(&Looks::styleCombo));
    t.push_back(setting(Id::comboBox_GyroSw, settings).items(lists.listSwitch4).style(&Looks::styleCombo)
                    .current("SwA"));

    // The rate captions are literal; the display rewrites them per switch.
    const Id rateCaptions = Id::verticalLayoutWidget_8;
    t = t + column(rateCaptions, box, QRect(330, 80, 161, 371), Id::verticalLayout_36, 15, columnMargins);
    const struct {
        Id id;
        const char *text;
    } rateRows[] = {
        {Id::lineEdit_GyroText4, "UP:"},  {Id::lineEdit_GyroText5, "CNTR:"}, {Id::lineEdit_GyroText6, "DOWN:"},
        {Id::lineEdit_GyroText7, "----:"}, {Id::lineEdit_GyroText8, "----:"},
    };
    for (const auto &r : rateRows)
        t.push_back(caption(r.id, rateCaptions).text(r.text));

    const Id rates = Id::verticalLayoutWidget_9;
    t = t + column(rates, box, QRect(500, 80, 141, 371), Id::verticalLayout_37, 15, columnMargins);
    for (Id id : {Id::comboBox_GyroNorm, Id::comboBox_GyroIDLE1, Id::comboBox_GyroIDLE2, Id::comboBox_GyroIDLE3,
                  Id::comboBox_GyroHold})
        t.push_back(Spec(id, rates).items(lists.listPercent101).style(&Looks::styleCombo).current("0%").frameOn());
    return t;
}

} // namespace form
