// ADVANCE page ACRO MENU: the aircraft mixes ATTITUDE, ELEVON and V-TAIL, each
// a group box of a caption column and a combo column. In ATTITUDE the combo
// column is created first; ELEVON has a third column of two rates beside the
// rows AILE1 and AILE2.
#include "form/tables.h"

namespace form {

namespace {

// A column without contents margins holding the given rows, top row first.
Table rowsIn(Id holder, Id box, const QRect &geometry, Id layout, std::optional<int> spacing, Table rows)
{
    Table t = column(holder, box, geometry, layout, spacing, QMargins(0, 0, 0, 0));
    for (Spec &row : rows) {
        row.parent = holder;
        t.push_back(row);
    }
    return t;
}

Spec groupBox(Id id, int x, int width)
{
    return Spec(id, Id::frame2_acro).at(x, 10, width, 470).font(&Looks::fontArialBold).style(&Looks::styleGroupTitle18);
}

Table captions(std::initializer_list<Id> ids)
{
    Table t;
    for (Id id : ids)
        t.push_back(Spec(id).font(&Looks::fontArialBold).style(&Looks::styleCaption18));
    return t;
}

// The translatable pair "INH", "ON".
Spec mix(Id id)
{
    return Spec(id).items(translatableItems(2)).font(&Looks::fontArialBold).style(&Looks::styleCombo20);
}

Spec signedRate(Id id, const char *current)
{
    return Spec(id).items(itemLists().listSigned201).style(&Looks::styleCombo).current(current);
}

} // namespace

Table acroPage()
{
    const Id atti = Id::groupBox_Atti, elev = Id::groupBox_Elev, vtail = Id::groupBox_Vtail;

    // The fifth item is the translatable "INH".
    Table attiCombos = {Spec(Id::comboBox_AttiCh).items({"CH5", "CH6", "CH7", "CH8", QString()})
                            .font(&Looks::fontArialBold).style(&Looks::styleCombo20)};
    const Id attiRates[6] = {Id::comboBox_AttiRate1, Id::comboBox_AttiRate2, Id::comboBox_AttiRate3,
                             Id::comboBox_AttiRate4, Id::comboBox_AttiRate5, Id::comboBox_AttiRate6};
    const int attiPercent[6] = {14, 29, 44, 56, 69, 88};
    for (int k = 0; k < 6; ++k)
        attiCombos.push_back(Spec(attiRates[k]).items(itemLists().listPercent101).style(&Looks::styleCombo)
                                 .current(QStringLiteral("%1%").arg(attiPercent[k])).frameOn());

    return Table{groupBox(atti, 15, 221)}
        + rowsIn(Id::layoutWidget8, atti, QRect(110, 30, 101, 431), Id::verticalLayout_Atti2, std::nullopt,
                 attiCombos)
        + rowsIn(Id::layoutWidget9, atti, QRect(10, 30, 101, 431), Id::verticalLayout_Atti1, std::nullopt,
                 captions({Id::lineEdit_10, Id::lineEdit_46, Id::lineEdit_47, Id::lineEdit_48, Id::lineEdit_49,
                           Id::lineEdit_50, Id::lineEdit_51}))
        + Table{groupBox(elev, 260, 330)}
        + rowsIn(Id::layoutWidget10, elev, QRect(10, 30, 111, 301), Id::verticalLayout_Elve1, 6,
                 captions({Id::lineEdit_73, Id::lineEdit_74, Id::lineEdit_75, Id::lineEdit_76, Id::lineEdit_77}))
        + rowsIn(Id::layoutWidget11, elev, QRect(120, 30, 101, 301), Id::verticalLayout_Elev2, 6,
                 {mix(Id::comboBox_EleMix), signedRate(Id::comboBox_ElevRate1, "+100%"),
                  signedRate(Id::comboBox_ElevRate2, "+100%"), signedRate(Id::comboBox_ElevRate3, "+100%"),
                  signedRate(Id::comboBox_ElevRate4, "-100%")})
        // Beside AILE1 and AILE2 only.
        + rowsIn(Id::layoutWidget12, elev, QRect(220, 90, 101, 121), Id::verticalLayout_Elev3, 6,
                 {signedRate(Id::comboBox_ElevRate5, "+100%"), signedRate(Id::comboBox_ElevRate6, "+100%")})
        + Table{groupBox(vtail, 615, 240)}
        + rowsIn(Id::layoutWidget13, vtail, QRect(10, 30, 111, 301), Id::verticalLayout_Vtail1, 6,
                 captions({Id::lineEdit_78, Id::lineEdit_95, Id::lineEdit_96, Id::lineEdit_97, Id::lineEdit_98}))
        + rowsIn(Id::layoutWidget14, vtail, QRect(120, 30, 111, 301), Id::verticalLayout_Vtail2, 6,
                 {mix(Id::comboBox_RuMix), signedRate(Id::comboBox_VtailRate1, "+50%"),
                  signedRate(Id::comboBox_VtailRate2, "-50%"), signedRate(Id::comboBox_VtailRate3, "+50%"),
                  signedRate(Id::comboBox_VtailRate4, "+50%")});
}

} // namespace form
