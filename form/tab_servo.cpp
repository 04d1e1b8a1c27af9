// SERVO tab: per channel a value box, a pair of bars meeting at the centre
// position, and the channel caption, one column every 135 pixels.
#include "form/tables.h"

namespace form {

Table servoTab()
{
    const Id values[8] = {Id::lineEdit,   Id::lineEdit_2, Id::lineEdit_3, Id::lineEdit_4,
                          Id::lineEdit_5, Id::lineEdit_6, Id::lineEdit_7, Id::lineEdit_8};
    const Id upper[8] = {Id::progressBar_10, Id::progressBar_20, Id::progressBar_30, Id::progressBar_40,
                         Id::progressBar_50, Id::progressBar_60, Id::progressBar_70, Id::progressBar_80};
    const Id lower[8] = {Id::progressBar_11, Id::progressBar_21, Id::progressBar_31, Id::progressBar_41,
                         Id::progressBar_51, Id::progressBar_61, Id::progressBar_71, Id::progressBar_81};
    const Id captions[8] = {Id::lineEdit_9,  Id::lineEdit_19, Id::lineEdit_20, Id::lineEdit_21,
                            Id::lineEdit_22, Id::lineEdit_23, Id::lineEdit_24, Id::lineEdit_25};
    const Id f = Id::frame_3;
    // c = channel - 1
    auto upperBar = [&](int c) {
        return Spec(upper[c], f).at(35 + 135 * c, 105, 50, 180).style(&Looks::styleBarUpper)
            .minimum(0).maximum(1010).value(10);
    };
    auto lowerBar = [&](int c) {
        return Spec(lower[c], f).at(35 + 135 * c, 285, 50, 180).style(&Looks::styleBarLower)
            .minimum(0).maximum(1000).value(1000);
    };

    Table t = {
        Spec(Id::tab).mouseTracking().style(&Looks::styleTabPage).pageOf(Id::tabWidget),
        Spec(Id::frame_3, Id::tab).at(10, 10, 1060, 490).style(&Looks::styleTabFrame),
    };
    for (int c = 0; c < 8; ++c)
        t.push_back(Spec(values[c], f).at(20 + 135 * c, 10, 80, 50).style(&Looks::styleServoValue).text("0")
                        .editable());
    // Channel 1's lower bar comes before its upper one; then the other upper
    // bars, then the other lower bars.
    t.push_back(lowerBar(0));
    t.push_back(upperBar(0));
    for (int c = 1; c < 8; ++c)
        t.push_back(upperBar(c));
    for (int c = 1; c < 8; ++c)
        t.push_back(lowerBar(c));
    for (int c = 0; c < 8; ++c)
        t.push_back(Spec(captions[c], f).at(30 + 135 * c, 60, 60, 31).style(&Looks::styleServoCaption)
                        .text(QStringLiteral("CH%1").arg(c + 1)));
    return t;
}

} // namespace form
