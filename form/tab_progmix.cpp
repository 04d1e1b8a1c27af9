// PROG.MIX tab: the four programmable mixes, each a section with a column of
// captions and a column of six controls.
#include "form/tables.h"

namespace form {

namespace {

constexpr int rowsPerSection = 6;

// The k-th object after `first` (a column's rows are created one after another).
Id row(Id first, int k) { return Id(position(first) + k); }

struct Section {
    Id box;
    QRect geometry;
    Id captionHolder;
    QRect captionColumn;
    Id captionLayout;
    Id firstCaption;
    Id controlHolder;
    QRect controlColumn;
    Id controlLayout;
    Id firstControl; // the mix switch; master, slave and the three data boxes follow
    const char *master;
    const char *slave;
};

// In creation order; on screen mix 1 is leftmost.
const Section sections[] = {
    {Id::groupBox_21, QRect(790, 5, 250, 477), Id::layoutWidget_8, QRect(10, 30, 111, 441), Id::verticalLayout_42,
     Id::lineEdit_119, Id::layoutWidget_9, QRect(120, 30, 101, 441), Id::verticalLayout_43, Id::comboBox_PRM04_Mix,
     "CH2", "CH6"},
    {Id::groupBox_15, QRect(530, 5, 250, 477), Id::layoutWidget_2, QRect(10, 30, 111, 441), Id::verticalLayout_20,
     Id::lineEdit_106, Id::layoutWidget_3, QRect(120, 30, 101, 441), Id::verticalLayout_21, Id::comboBox_PRM03_Mix,
     "CH1", "CH4"},
    {Id::groupBox_11, QRect(10, 5, 250, 481), Id::layoutWidget_10, QRect(5, 30, 101, 441), Id::verticalLayout_9,
     Id::lineEdit_80, Id::layoutWidget_11, QRect(110, 30, 101, 441), Id::verticalLayout_10, Id::comboBox_PRM01_Mix,
     "CH1", "CH4"},
    {Id::groupBox_12, QRect(270, 5, 250, 477), Id::layoutWidget_14, QRect(10, 30, 101, 441), Id::verticalLayout_16,
     Id::lineEdit_94, Id::layoutWidget_15, QRect(110, 30, 101, 441), Id::verticalLayout_17, Id::comboBox_PRM02_Mix,
     "CH2", "CH3"},
};

Spec caption(Id id, Id holder)
{
    Spec s(id, holder);
    if (id != Id::lineEdit_93)
        s.font(&Looks::fontArialBold);
    const bool larger = id == Id::lineEdit_106 || id == Id::lineEdit_102 || id == Id::lineEdit_101
        || id == Id::lineEdit_92 || id == Id::lineEdit_93;
    return s.style(larger ? &Looks::styleCaption20 : &Looks::styleCaption18);
}

// Row k of a section's control column: the mix switch, master, slave,
// offset, up and down.
Spec control(const Section &sec, int k)
{
    Spec s(row(sec.firstControl, k), sec.controlHolder);
    switch (k) {
    case 0:
        return s.items(translatableItems(3)).font(&Looks::fontArialBold).style(&Looks::styleCombo20);
    case 1:
    case 2:
        return s.items(itemLists().listChannel8).style(&Looks::styleCombo)
            .current(QString::fromLatin1(k == 1 ? sec.master : sec.slave));
    default:
        return s.items(itemLists().listSigned201).style(&Looks::styleCombo).current(QStringLiteral("0%"));
    }
}

} // namespace

Table progMixTab()
{
    Table t = {
        Spec(Id::tab_5).style(&Looks::styleTabPage).pageOf(Id::tabWidget),
        Spec(Id::frame_8, Id::tab_5).at(10, 10, 1060, 490).style(&Looks::styleTabFrame),
    };
    for (const Section &sec : sections) {
        t.push_back(Spec(sec.box, Id::frame_8).at(sec.geometry.x(), sec.geometry.y(), sec.geometry.width(),
                                                  sec.geometry.height())
                        .font(&Looks::fontArialBold).style(&Looks::styleGroupTitle20));
        t = t + column(sec.captionHolder, sec.box, sec.captionColumn, sec.captionLayout, 10, QMargins());
        for (int k = 0; k < rowsPerSection; ++k)
            t.push_back(caption(row(sec.firstCaption, k), sec.captionHolder));
        t = t + column(sec.controlHolder, sec.box, sec.controlColumn, sec.controlLayout, 10, QMargins());
        for (int k = 0; k < rowsPerSection; ++k)
            t.push_back(control(sec, k));
    }
    return t;
}

} // namespace form
