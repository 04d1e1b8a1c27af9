// The top bar: command buttons, port controls, link LED, condition and
// the live voltages and signal strength; and the tab widget below it.
#include <QTabWidget>

#include "form/tables.h"

namespace form {

namespace {

// The ":" prefix selects Qt's resource system. Icon paths are this prefix plus a file name, such
// as "red.png" for the link LED. The QString is built during static initialisation.
const QString images = QStringLiteral(":/myImage/images/");

// Extra settings the tab widget needs beyond the Spec builder, run through then(). The static_cast
// assumes the object really is a QTabWidget, which holds because this is only attached to
// Id::tabWidget. The settings give a document-mode tab bar on top that never auto-hides, with
// movable but not closable tabs, middle elision, 100x100 icons, no focus and no context menu.
void tabWidgetBehaviour(QObject *o)
{
    auto *tabs = static_cast<QTabWidget *>(o);
    tabs->setFocusPolicy(Qt::NoFocus);
    tabs->setContextMenuPolicy(Qt::NoContextMenu);
    tabs->setAcceptDrops(false);
    tabs->setAutoFillBackground(false);
    tabs->setTabPosition(QTabWidget::North);
    tabs->setTabShape(QTabWidget::Rounded);
    tabs->setIconSize(QSize(100, 100));
    tabs->setElideMode(Qt::ElideMiddle);
    tabs->setDocumentMode(true);
    tabs->setTabsClosable(false);
    tabs->setMovable(true);
    tabs->setTabBarAutoHide(false);
}

} // namespace

// The root of the form. It is given no parent; the top bar frame and the tab widget both use it as
// their parent.
Spec centralWidget()
{
    return Spec(Id::centralwidget).style(&Looks::styleCentral);
}

// The bar is a 1100x110 frame at the top of the central widget, and every control's position is
// relative to it. The list order is the creation order, not the screen order. The 120-wide command
// buttons sit at x 20, 140, 260, 380 and 500 as Read, Load, Send, Save and Reset, with Open at
// 620. The readouts form rows at y 2, 28, 54 and 80 (TX, EXT, RSSI, RX), each with a caption at x
// 920 and a value at x 1010.
Table topBar()
{
    const Id bar = Id::frame;
    return {
        Spec(Id::frame, Id::centralwidget).at(0, 0, 1100, 110).mouseTracking().style(&Looks::styleNone),
        Spec(Id::openButton, bar).at(620, 5, 110, 90).font(&Looks::fontArialBold).style(&Looks::styleOpenButton),
        Spec(Id::portNameBox, bar).at(740, 15, 120, 40).font(&Looks::fontPortBox).fontBeforeStyle()
            .style(&Looks::stylePortBox)
            .current(QString()),
        Spec(Id::lineEdit_26, bar).at(920, 2, 85, 25).style(&Looks::styleTopCaption),
        Spec(Id::lineEdit_27, bar).at(920, 28, 85, 25).style(&Looks::styleTopCaption),
        Spec(Id::lineEdit_30, bar).at(920, 54, 85, 25).style(&Looks::styleTopCaption),
        Spec(Id::lineEdit_RSSI, bar).at(1010, 54, 85, 25).style(&Looks::styleTopValue).text("null").editable(),
        Spec(Id::lineEdit_TX, bar).at(1010, 2, 85, 25).style(&Looks::styleTopValue).text(" 0.0V").editable(),
        Spec(Id::lineEdit_EXT, bar).at(1010, 28, 85, 25).style(&Looks::styleTopValue).text(" 0.0V").editable(),
        Spec(Id::toolButton_led, bar).at(870, 15, 40, 40).style(&Looks::styleLedButton)
            .icon(images + "red.png", 40),
        Spec(Id::toolButton_Reset, bar).at(500, 5, 120, 90).font(&Looks::fontArialBold)
            .style(&Looks::styleResetButton).icon(images + "Reset.png", 60).textUnderIcon(),
        Spec(Id::toolButton_Read, bar).at(20, 5, 120, 90).font(&Looks::fontArialBold)
            .style(&Looks::styleCommandButton).icon(images + "Receive.png", 60).textUnderIcon(),
        Spec(Id::toolButton_Load, bar).at(140, 5, 120, 90).font(&Looks::fontArialBold)
            .style(&Looks::styleCommandButton).icon(images + "open.png", 60).textUnderIcon(),
        Spec(Id::toolButton_Save, bar).at(380, 5, 120, 91).font(&Looks::fontArialBold)
            .style(&Looks::styleSaveButton).icon(images + "save.png", 60).textUnderIcon(),
        Spec(Id::toolButton_Send, bar).at(260, 5, 120, 90).font(&Looks::fontArialBold)
            .style(&Looks::styleCommandButton).icon(images + "Send.png", 60).textUnderIcon(),
        Spec(Id::lineEdit_37, bar).at(920, 80, 85, 25).style(&Looks::styleTopCaption),
        Spec(Id::lineEdit_RX, bar).at(1010, 80, 85, 25).style(&Looks::styleTopValue).text(" 0.0V").editable(),
        Spec(Id::label_CondStatus, bar).at(835, 70, 80, 35).style(&Looks::styleTopLabel).text("[NORM]"),
        Spec(Id::label_TrimTitle_4, bar).at(735, 70, 100, 35).leftToRight().style(&Looks::styleTopLabel)
            .align(Qt::AlignCenter),
    };
}

// Starts at y 110, directly under the 110-high top bar. then() hands over tabWidgetBehaviour,
// which receives the object as a QObject.
Spec tabWidget()
{
    return Spec(Id::tabWidget, Id::centralwidget)
        .at(10, 110, 1080, 560)
        .font(&Looks::fontTabTitles)
        .mouseTracking()
        .tabletTracking()
        .style(&Looks::styleTabWidget)
        .then(tabWidgetBehaviour);
}

} // namespace form
