// ADVANCE page THR SET: the content of its frame, in creation order.
//
// Three groups side by side (hold, cut, idle), each a caption column on the
// left and a column of boxes on the right.
#include <vector>

#include "form/tables.h"

namespace form {

namespace {

// The kind decides which items, width, palette and style box() gives a row's combo box.
enum class Kind { Mix, Mode, Percent, Switch, Position };

struct Row {
    Id caption;
    Id box;
    Kind kind;
    // Read only for Switch and Position rows; every other row passes nullptr.
    const char *current; // switch and position boxes
};

// One group box in the frame. x is its left edge, height is the height shared by both of its
// columns, and boxesFirst puts the box column's specs ahead of the caption column's.
struct Group {
    Id box;
    int x;
    int height;
    Id captionHolder, captionLayout;
    Id boxHolder, boxLayout;
    bool boxesFirst;
    std::vector<Row> rows;
};

// Mix and Mode both get the two translatable items and the narrow blue look; Mix adds the bold
// font and the 20 style. Percent rows start at "0%" with a frame.
Spec box(const Row &r, Id holder)
{
    const ItemLists &lists = itemLists();
    Spec s(r.box, holder);
    switch (r.kind) {
    case Kind::Mix:
        return s.items(translatableItems(2)).preferredWidth().bluePalette().font(&Looks::fontArialBold)
            .style(&Looks::styleCombo20);
    case Kind::Mode:
        return s.items(translatableItems(2)).preferredWidth().bluePalette().style(&Looks::styleCombo);
    case Kind::Percent:
        return s.items(lists.listPercent101).style(&Looks::styleCombo).current("0%").frameOn();
    case Kind::Switch:
        return s.items(lists.listSwitch3).preferredWidth().bluePalette().style(&Looks::styleCombo).current(r.current);
    case Kind::Position:
        return s.items(lists.listPosition3).preferredWidth().bluePalette().style(&Looks::styleCombo)
            .current(r.current);
    }
    // Reached only by a kind outside the five enumerators; the box then gets no items or style.
    return s;
}

Table group(const Group &g)
{
    const QMargins none(0, 0, 0, 0);
    // Both columns start 30 pixels down with 20-pixel spacing and no margins. The caption column
    // spans x 10 to 121, so it overlaps the box column at x 120 by one pixel.
    Table captions = column(g.captionHolder, g.box, QRect(10, 30, 111, g.height), g.captionLayout, 20, none);
    Table boxes = column(g.boxHolder, g.box, QRect(120, 30, 101, g.height), g.boxLayout, 20, none);
    // Captions and boxes are pushed in pairs, so the k-th caption and the k-th box share a row.
    for (const Row &r : g.rows) {
        captions.push_back(Spec(r.caption, g.captionHolder).font(&Looks::fontArialBold).style(&Looks::styleCaption18));
        boxes.push_back(box(r, g.boxHolder));
    }
    const Table title = {
        Spec(g.box, Id::frame2_acro_2).at(g.x, 10, 240, 470).font(&Looks::fontArialBold)
            .style(&Looks::styleGroupTitle18),
    };
    // Either way the group box comes first, ahead of the holders that name it as parent.
    return g.boxesFirst ? title + boxes + captions : title + captions + boxes;
}

} // namespace

// The three boxes, each 240 wide, stand at x 15, 300 and 585, leaving 45 pixels between them. The
// idle group has four rows and a 341-pixel height, where the others have five rows and 431.
Table thrPage()
{
    // The hold group's boxes are created before its captions.
    const Group hold = {Id::groupBox_Atti_2, 15, 431, Id::layoutWidget_27, Id::verticalLayout_Hold1_2,
                        Id::layoutWidget_26, Id::verticalLayout_Hold2_2, true,
                        {
                            {Id::Hold_Edit1, Id::comboBox_HoldMix, Kind::Mix, nullptr},
                            {Id::Hold_Edit2, Id::comboBox_HoldMode, Kind::Mode, nullptr},
                            {Id::Hold_Edit3, Id::comboBox_HoldThr, Kind::Percent, nullptr},
                            {Id::Hold_Edit4, Id::comboBox_HoldSw, Kind::Switch, "SwB"},
                            {Id::Hold_Edit5, Id::comboBox_HoldPosi, Kind::Position, "DOWN"},
                        }};
    // Both percent rows of this group start at "0%", since box() gives every Percent row that
    // value.
    const Group cut = {Id::groupBox_Elev_2, 300, 431, Id::layoutWidget_28, Id::verticalLayout_Cut1_2,
                       Id::layoutWidget_29, Id::verticalLayout_Cut2_2, false,
                       {
                           {Id::lineEdit_81, Id::comboBox_CutMix, Kind::Mix, nullptr},
                           {Id::lineEdit_82, Id::comboBox_CutRate, Kind::Percent, nullptr},
                           {Id::lineEdit_87, Id::comboBox_CutThr, Kind::Percent, nullptr},
                           {Id::lineEdit_88, Id::comboBox_CutSw, Kind::Switch, "SwA"},
                           {Id::lineEdit_99, Id::comboBox_CutPosi, Kind::Position, "UP"},
                       }};
    const Group idle = {Id::groupBox_Vtail_2, 585, 341, Id::layoutWidget_31, Id::verticalLayout_IDLE1_2,
                        Id::layoutWidget_32, Id::verticalLayout_IDLE2_2, false,
                        {
                            {Id::lineEdit_100, Id::comboBox_IdleMix, Kind::Mix, nullptr},
                            {Id::lineEdit_107, Id::comboBox_IdleRate, Kind::Percent, nullptr},
                            {Id::lineEdit_108, Id::comboBox_IdleSw, Kind::Switch, "SwA"},
                            {Id::lineEdit_109, Id::comboBox_IdlePosi, Kind::Position, "UP"},
                        }};
    return group(hold) + group(cut) + group(idle);
}

} // namespace form
