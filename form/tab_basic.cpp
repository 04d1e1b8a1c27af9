// BASIC tab: servo reverse, sub-trim, end points, fail-safe, delay and the
// AUX sources of the eight channels.
#include "form/tables.h"

namespace form {

namespace {

constexpr int channels = 8;

// The k-th row of a column whose first row is `first` (rows are created one
// after another).
Id row(Id first, int k) { return Id(position(first) + k); }

// One column of the grid: a holder in its group box with eight rows; the
// group box is created with its first column only.
struct Column {
    Id box;    // NoObject: the second column of the box before
    int boxX, boxWidth;
    Id holder;
    int holderX, holderWidth;
    Id layout;
    Id firstRow;
    Spec (*rowSpec)(Spec s, int k); // k = channel - 1
};

Spec caption(Spec s, int k)
{
    s.text(QStringLiteral("CH%1:").arg(k + 1));
    // The last caption is larger and stays editable.
    if (k == channels - 1)
        return s.style(&Looks::styleCaption22).editable();
    return s.style(&Looks::styleCaption20);
}

Spec reverse(Spec s, int k)
{
    s.items(translatableItems(2)).preferredWidth();
    if (k == 0)
        s.bluePalette();
    if (k >= 5)
        s.mouseTracking();
    if (k == 7)
        s.tabletTracking();
    return s.style(k == 3 ? &Looks::styleComboMargin20 : &Looks::styleCombo);
}

Spec subTrim(Spec s, int)
{
    return s.items(itemLists().listSigned201).style(&Looks::styleCombo).current(QStringLiteral("0%"));
}

Spec endPoint(Spec s, int)
{
    return s.items(itemLists().listPercent121).style(&Looks::styleCombo).current(QStringLiteral("96%")).frameOn();
}

Spec delay(Spec s, int)
{
    return s.items(itemLists().listPercent101).style(&Looks::styleCombo).current(QStringLiteral("100%")).frameOn();
}

Spec auxSource(Spec s, int k)
{
    s.preferredWidth().style(&Looks::styleCombo);
    // Channels 1 to 4 have no selectable source.
    if (k < 4)
        return s.items(translatableItems(1));
    const QStringList sources = {"SwA", "SwB", "VrA", "VrB/SwC", "NULL", "Lock-C"};
    const char *initial[4] = {"SwB", "VrB/SwC", "SwA", "VrA"};
    return s.items(sources).current(QString::fromLatin1(initial[k - 4]));
}

Spec failSafe(Spec s, int k)
{
    return s.items(itemLists().listPercent101).style(&Looks::styleCombo)
        .current(QString::fromLatin1(k == 2 ? "0%" : "50%")).frameOn();
}

// In creation order: FAIL SAFE comes last although it stands between
// END POINT and DELAY.
const Column columns[] = {
    {Id::groupBox, 0, 91, Id::layoutWidget, 10, 71, Id::verticalLayout_28, Id::lineEdit_28, caption},
    {Id::groupBox_2, 95, 140, Id::layoutWidget1, 15, 101, Id::verticalLayout_29, Id::comboBox_rev1, reverse},
    {Id::groupBox_3, 245, 140, Id::layoutWidget2, 10, 101, Id::verticalLayout_30, Id::comboBox_Sub1, subTrim},
    {Id::groupBox_4, 395, 210, Id::layoutWidget3, 15, 91, Id::verticalLayout_31, Id::comboBox_EPAL1, endPoint},
    {Id::NoObject, 0, 0, Id::layoutWidget4, 110, 91, Id::verticalLayout_32, Id::comboBox_EPAR1, endPoint},
    {Id::groupBox_5, 765, 140, Id::layoutWidget5, 15, 101, Id::verticalLayout_34, Id::comboBox_Delay1, delay},
    {Id::groupBox_6, 910, 140, Id::layoutWidget6, 15, 121, Id::verticalLayout_35, Id::comboBox_AUX1, auxSource},
    {Id::groupBox_14, 615, 141, Id::layoutWidget7, 15, 101, Id::verticalLayout_33, Id::comboBox_FS1, failSafe},
};

struct Header {
    Id label;
    int x, width;
};

const Header headers[] = {
    {Id::label_GryoTitle_2, 0, 101},   {Id::label_GryoTitle_3, 95, 140},  {Id::label_GryoTitle_4, 245, 140},
    {Id::label_GryoTitle_5, 395, 210}, {Id::label_GryoTitle_7, 615, 140}, {Id::label_GryoTitle_8, 765, 140},
    {Id::label_GryoTitle_9, 910, 140},
};

} // namespace

Table basicTab()
{
    Table t = {
        Spec(Id::tab_2).mouseTracking().style(&Looks::styleTabPageBasic).pageOf(Id::tabWidget),
        Spec(Id::frame_2, Id::tab_2).at(10, 10, 1060, 490).mouseTracking().style(&Looks::styleTabFrame),
    };
    Id box = Id::NoObject;
    for (const Column &c : columns) {
        if (c.box != Id::NoObject) {
            box = c.box;
            t.push_back(Spec(box, Id::frame_2).at(c.boxX, 39, c.boxWidth, 441).font(&Looks::fontArialBold)
                            .style(&Looks::styleGroupTitle20));
        }
        t = t + column(c.holder, box, QRect(c.holderX, 10, c.holderWidth, 421), c.layout, 5, QMargins());
        for (int k = 0; k < channels; ++k)
            t.push_back(c.rowSpec(Spec(row(c.firstRow, k), c.holder), k));
    }
    // The headers overlap the top of their group boxes.
    for (const Header &h : headers)
        t.push_back(Spec(h.label, Id::frame_2).at(h.x, 0, h.width, 42).font(&Looks::fontArialBold)
                        .style(&Looks::styleTitle18).align(Qt::AlignCenter).wordWrap());
    return t;
}

} // namespace form
