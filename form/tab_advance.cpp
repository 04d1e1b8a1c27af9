// ADVANCE tab: a stack of nine pages on the right and a scrolling column of
// nine page buttons on the left.
#include <QScrollArea>

#include "form/tables.h"

namespace form {

namespace {

struct StackPage {
    Id page;
    Id frame;
    Table (*content)();
};

// In stack order: the k-th page is shown by the k-th page button.
const StackPage stackPages[] = {
    {Id::page0_trim, Id::frame1_trim, trimPage},
    {Id::page1_acro, Id::frame2_acro, acroPage},
    {Id::page2_thcure, Id::frame3_thcure, thCurePage},
    {Id::page4_pitcure, Id::frame4_pitcure, pitCurePage},
    {Id::page5_dr, Id::frame5_dr, drPage},
    {Id::page6_swash, Id::frame6_swash, swashPage},
    {Id::page7_gyro1, Id::frame7_gyro, gyroPage},
    {Id::page8_cond, Id::frame8_cond, condPage},
    {Id::page9_thr, Id::frame2_acro_2, thrPage},
};

const Id pageButtons[] = {
    Id::toolButton1_trim,    Id::toolButton2_acro,  Id::toolButton3_thcure,
    Id::toolButton4_pitcure, Id::toolButton5_dr,    Id::toolButton6_swash,
    Id::toolButton7_gyro,    Id::toolButton8_cond,  Id::toolButton9_Thr,
};

// A page carries only its name; its frame is 20 pixels wider than the stack.
Table stackPage(const StackPage &p)
{
    return Table{
               Spec(p.page).pageOf(Id::stackedWidget),
               Spec(p.frame, p.page).at(0, 0, 880, 490).mouseTracking().style(&Looks::styleTabFrame),
           }
        + p.content();
}

void scrollBars(QObject *o)
{
    auto *area = static_cast<QScrollArea *>(o);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(false);
}

Table buttonColumn()
{
    Table t = Table{
                  Spec(Id::scrollArea, Id::frame_4).at(0, 10, 201, 471).leftToRight().then(scrollBars),
                  Spec(Id::scrollAreaWidgetContents).at(0, 0, 178, 619).pageOf(Id::scrollArea),
              }
        + column(Id::verticalLayoutWidget_3, Id::scrollAreaWidgetContents, QRect(10, 0, 164, 621),
                 Id::verticalLayout_2, 5, QMargins(5, 5, 5, 5));
    for (Id b : pageButtons) {
        Spec button = Spec(b, Id::verticalLayoutWidget_3).font(&Looks::fontArialBold).style(&Looks::stylePageButton);
        if (b == Id::toolButton1_trim)
            button.leftToRight();
        t.push_back(button);
    }
    return t;
}

} // namespace

Table advanceTab()
{
    Table t = {
        Spec(Id::tab_3).mouseTracking().style(&Looks::styleTabPage).pageOf(Id::tabWidget),
        Spec(Id::frame_4, Id::tab_3).at(10, 10, 1060, 490).style(&Looks::styleTabFrame),
        Spec(Id::stackedWidget, Id::frame_4).at(200, 0, 860, 490).leftToRight(),
    };
    for (const StackPage &p : stackPages)
        t = t + stackPage(p);
    // Created after the stack, the scroll area lies over its first pixel column.
    return t + buttonColumn();
}

} // namespace form
