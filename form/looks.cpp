/*
 * Builds, once each, the style sheets, fonts, palette and combo item lists that the form tables
 * name by member pointer. Each sheet is text put together from small helpers. rule wraps
 * declarations in a selector, box, hover and pressed give the common button and field patterns,
 * and the families below vary one value such as the font size. looks() and itemLists() each fill a
 * function-local static through a lambda on their first call and return a const reference to it,
 * so every row naming a look shares one object.
 */
#include "form/looks.h"

#include <initializer_list>

namespace form {

namespace {

// Colour values shared by many sheets: W white, Y yellow, B the light blue of combo and spin
// boxes, D the dark grey of caption fields.
const QString W = QStringLiteral("rgba(255,255,255,255)");
const QString Y = QStringLiteral("rgba(255,255,0,255)");
const QString B = QStringLiteral("rgb(85,170,255)");
const QString D = QStringLiteral("rgb(70,70,70)");

// Ends every declaration with ";\n": {"a:1", "b:2"} gives "a:1;\nb:2;\n", and an empty list gives
// an empty string.
QString declarations(std::initializer_list<QString> decls)
{
    QString s;
    for (const QString &d : decls)
        s += d + QLatin1String(";\n");
    return s;
}

// rule("QLabel", {"color:red"}) gives "QLabel{\ncolor:red;\n}\n".
QString rule(const QString &selector, std::initializer_list<QString> decls)
{
    return selector + QLatin1String("{\n") + declarations(decls) + QLatin1String("}\n");
}

// The four rule patterns most sheets are made of.
QString box(const QString &sel, const QString &background, const QString &border,
            const QString &radius, const QString &fontSize, const QString &colour)
{
    // The border colour is fully transparent, so the border width only adds space around the
    // content while the radius rounds the background. Padding is zeroed on every box.
    return rule(sel, {"background-color:" + background, QStringLiteral("border-style:outset"),
                      "border-width:" + border, "border-radius:" + radius,
                      QStringLiteral("border-color:rgba(0,0,0,0)"), "font:bold " + fontSize,
                      "color:" + colour, QStringLiteral("padding:0px")});
}

// The default hover background is a translucent green. The page buttons pass B instead, so their
// background does not change on hover and only the border and text turn white.
QString hover(const QString &sel, const QString &background = QStringLiteral("rgba(100,255,100,100)"))
{
    return rule(sel + QLatin1String(":hover"),
                {"background-color:" + background, QStringLiteral("border-color:rgba(255,255,255,255)"),
                 QStringLiteral("color:rgba(255,255,255,255)")});
}

QString pressed(const QString &sel, const QString &background, const QString &colour)
{
    return rule(sel + QLatin1String(":pressed"),
                {"background-color:" + background, QStringLiteral("border-color:rgba(255,255,255,30)"),
                 QStringLiteral("border-style:inset"), "color:" + colour});
}

QString greenPressed(const QString &sel)
{
    return pressed(sel, QStringLiteral("rgba(100,255,100,200)"), QStringLiteral("rgba(0,0,0,100)"));
}

// A rule for the list view under any QComboBox, centring its items. Only the bottom margin varies:
// "20px" for styleComboMargin20 and "2px" elsewhere.
QString list(const QString &margin)
{
    return rule(QStringLiteral("QComboBox QAbstractItemView"),
                {QStringLiteral("background-color:rgb(240,240,240)"), QStringLiteral("border-radius:2px"),
                 QStringLiteral("color:rgb(0,0,0)"), QStringLiteral("padding:2px"),
                 QStringLiteral("outline:none"), "margin-bottom:" + margin,
                 QStringLiteral("qproperty-alignment:AlignCenter")});
}

// Families of sheets that differ in one value.
QString pushButton(const QString &fontSize)
{
    const QString s = QStringLiteral("QPushButton");
    return box(s, QStringLiteral("rgba(100,100,100,100)"), "4px", "10px", fontSize, W) + greenPressed(s) + hover(s);
}

QString commandButton(const QString &fontSize)
{
    const QString s = QStringLiteral("QToolButton");
    return box(s, QStringLiteral("rgba(70,70,70,70)"), "4px", "10px", fontSize, W) + greenPressed(s) + hover(s);
}

QString lineEdit(const QString &background, const QString &fontSize, const QString &colour)
{
    return box(QStringLiteral("QLineEdit"), background, "4px", "4px", fontSize, colour);
}

QString combo(const QString &fontSize, const QString &listMargin)
{
    const QString s = QStringLiteral("QComboBox");
    return box(s, B, "2px", "2px", fontSize, W) + hover(s) + list(listMargin);
}

QString spinBox(const QString &sel)
{
    return box(sel, B, "4px", "4px", "22px", W) + hover(sel);
}

// Two rules for vertical bars. The bar text is transparent, so no percentage shows. styleBarLower
// and styleBarUpper swap the two colours: blue groove and white chunk, or white groove and blue
// chunk.
QString bar(const QString &background, const QString &chunk)
{
    return rule(QStringLiteral("QProgressBar:vertical"),
                {QStringLiteral("border-radius:0px"), "background-color:" + background,
                 QStringLiteral("color:transparent"), QStringLiteral("text-align:center")})
        + rule(QStringLiteral("QProgressBar::chunk:vertical"),
               {"background-color:" + chunk, QStringLiteral("margin:0px"), QStringLiteral("height:1px")});
}

QString title(const QString &sel, const QString &fontSize, const QString &colour)
{
    return rule(sel, {"font:bold " + fontSize, "color:" + colour});
}

// Declarations with no selector. With x1 0, y1 0 and y2 1, an x2 of "0" gives a vertical gradient
// from stop0 at the top to white at the bottom, and "0.006" tilts it slightly.
QString tabPage(const QString &x2, const QString &stop0)
{
    return declarations({"background-color:qlineargradient(spread:pad, x1:0, y1:0, x2:" + x2
                         + ", y2:1, stop:0 " + stop0 + ", stop:1 rgba(255,255,255,255))"});
}

// A pointSize of 0 or less keeps the default size. setItalic chooses only whether italic is set
// explicitly, and when it is, it is set off.
QFont boldFont(const QString &family, int pointSize, bool setItalic)
{
    QFont f;
    f.setFamily(family);
    if (pointSize > 0)
        f.setPointSize(pointSize);
    f.setBold(true);
    if (setItalic)
        f.setItalic(false);
    f.setWeight(75);
    return f;
}

// The same seven brushes go into the Active, Inactive and Disabled groups, 21 setBrush calls in
// all, so the box keeps its white-on-blue colours when the window is inactive or the box is
// disabled.
QPalette comboBluePalette()
{
    struct Brush {
        QPalette::ColorRole role;
        QColor colour;
        Qt::BrushStyle style;
    };
    const QColor white(255, 255, 255), blue(85, 170, 255);
    const Brush brushes[] = {
        {QPalette::WindowText, white, Qt::SolidPattern},
        {QPalette::Button, blue, Qt::SolidPattern},
        {QPalette::Text, white, Qt::SolidPattern},
        {QPalette::ButtonText, white, Qt::SolidPattern},
        {QPalette::Base, blue, Qt::SolidPattern},
        {QPalette::Window, blue, Qt::SolidPattern},
        {QPalette::PlaceholderText, QColor(255, 255, 255, 128), Qt::NoBrush},
    };
    QPalette p;
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (const Brush &b : brushes) {
            QBrush brush(b.colour);
            brush.setStyle(b.style);
            p.setBrush(g, b.role, brush);
        }
    return p;
}

// Inclusive range: -100 to 100 gives 201 items from "-100%" to "+100%", with "0%" unsigned because
// only v > 0 gets a plus. 0 to 120 gives 121 items. A first greater than last gives an empty list.
QStringList percentList(int first, int last, bool signedText)
{
    QStringList l;
    for (int v = first; v <= last; ++v)
        l << (signedText && v > 0 ? QStringLiteral("+") : QString()) + QString::number(v) + QLatin1Char('%');
    return l;
}

} // namespace

const Looks &looks()
{
    static const Looks l = [] {
        Looks k;
        k.styleCentral = declarations({QStringLiteral("background-color:rgb(40,40,40)")});
        k.styleNone = QString();
        k.styleOpenButton = pushButton("16px");
        k.styleDataResetButton = pushButton("18px");
        // The port box alone is white with black text, and its list keeps the 2px margin.
        k.stylePortBox = box("QComboBox", QStringLiteral("rgb(255,255,255)"), "4px", "4px", "20px",
                             QStringLiteral("rgba(0,0,0,255)"))
            + hover("QComboBox") + list("2px");
        k.styleTopCaption = lineEdit(D, "14px", W);
        k.styleTopValue = lineEdit(D, "14px", Y);
        k.styleLedButton = box("QToolButton", QStringLiteral("rgba(70,70,70,70)"), "0px", "0px", "16px", W);
        // Unlike the other command buttons, the reset button turns yellow when pressed, with
        // translucent red text.
        k.styleResetButton = box("QToolButton", QStringLiteral("rgba(70,70,70,70)"), "4px", "10px", "16px", W)
            + pressed("QToolButton", Y, QStringLiteral("rgba(255,0,0,100)")) + hover("QToolButton");
        k.styleCommandButton = commandButton("16px");
        k.styleSaveButton = commandButton("18px");
        k.styleTopLabel = title("QLabel", "22px", QStringLiteral("rgb(255,170,0)"));
        // The last two colours carry four numbers inside rgb(), as the look is defined.
        k.styleTabWidget = rule("QTabWidget::pane", {"border:10px"})
            + rule("QTabWidget::tab-bar", {"alignment:left"})
            + rule("QTabBar::tab", {"border:none", "border-top-left-radius:10px", "border-top-right-radius:10px",
                                    "font:bold 18px", "color:white", "background:rgb(80,80,80)", "height:50px",
                                    "min-width:140px"})
            + rule("QTabBar::tab:hover", {"background:rgb(0,0,0,0)"})
            + rule("QTabBar::tab:selected", {"border-color:white", "background:red", "color:rgb(0,255,255,255)"});
        k.styleTabPage = tabPage("0", QStringLiteral("rgba(255,0,0,255)"));
        k.styleTabPageBasic = tabPage("0.006", QStringLiteral("rgba(255,19,19,255)"));
        k.styleTabFrame = declarations({QStringLiteral("background-color:rgb(50,50,50)")});
        k.styleServoValue = lineEdit(B, "26px", W);
        k.styleServoCaption = lineEdit(QStringLiteral("rgb(0,0,0)"), "26px", Y);
        k.styleBarLower = bar(QStringLiteral("rgba(0,0,255,255)"), QStringLiteral("rgba(255,255,255,255)"));
        k.styleBarUpper = bar(QStringLiteral("rgba(255,255,255,255)"), QStringLiteral("rgba(0,0,255,255)"));
        k.styleGroupTitle20 = title("QGroupBox", "20px", QStringLiteral("rgb(255,170,0)"));
        k.styleGroupTitle18 = title("QGroupBox", "18px", QStringLiteral("rgb(255,170,0)"));
        k.styleTitle18 = title("QLabel", "18px", QStringLiteral("rgb(255,170,0)"));
        k.styleHeader20 = title("QLabel", "20px", QStringLiteral("rgb(255,255,255)"));
        k.styleCaption20 = lineEdit(D, "20px", W);
        k.styleCaption22 = lineEdit(D, "22px", W);
        k.styleTrimStatus = lineEdit(D, "20px", Y);
        k.styleCaption18 = lineEdit(D, "18px", W);
        k.styleCombo = combo("22px", "2px");
        k.styleCombo20 = combo("20px", "2px");
        k.styleComboMargin20 = combo("22px", "20px");
        // Same box as the other combos but with no list rule, so its drop-down list keeps the
        // default look.
        k.styleComboVersion = box("QComboBox", B, "4px", "4px", "22px", W) + hover("QComboBox");
        k.styleDoubleSpin = spinBox("QDoubleSpinBox");
        k.styleSpin = spinBox("QSpinBox");
        k.styleCurveWidget = declarations({QStringLiteral("background-color:rgb(255,255,255)")});
        // The disabled state, a darker blue with black 20px text, is what sets these buttons apart
        // from the command buttons.
        k.stylePageButton = box("QToolButton", B, "4px", "10px", "18px", W) + greenPressed("QToolButton")
            + hover("QToolButton", B)
            + rule("QToolButton:disabled", {"background-color:rgb(30,80,255)", "border-color:rgba(255,255,255,30)",
                                            "font:bold 20px", "color:black"});

        // Arial bold at the default size, with italic set explicitly off; the tab titles use
        // 11-point Arial with italic left unset.
        k.fontArialBold = boldFont(QStringLiteral("Arial"), 0, true);
        k.fontPortBox = boldFont(QStringLiteral("Microsoft YaHei"), 0, true);
        k.fontTabTitles = boldFont(QStringLiteral("Arial"), 11, false);

        k.paletteComboBlue = comboBluePalette();
        return k;
    }();
    return l;
}

// Built once like looks(). listSwitch3 is SwA, SwB, SwC, and listChannel8 is CH1 to CH8.
const ItemLists &itemLists()
{
    static const ItemLists l = [] {
        ItemLists k;
        k.listSigned201 = percentList(-100, 100, true);
        k.listPercent121 = percentList(0, 120, false);
        k.listPercent101 = percentList(0, 100, false);
        for (QChar c : {QChar('A'), QChar('B'), QChar('C')})
            k.listSwitch3 << QStringLiteral("Sw") + c;
        // A copy of listSwitch3 with "Cond" added, so it depends on the loop above running first.
        k.listSwitch4 = k.listSwitch3 + QStringList{QStringLiteral("Cond")};
        k.listPosition3 = QStringList{QStringLiteral("UP"), QStringLiteral("CNTR"), QStringLiteral("DOWN")};
        for (int ch = 1; ch <= 8; ++ch)
            k.listChannel8 << QStringLiteral("CH%1").arg(ch);
        return k;
    }();
    return l;
}

} // namespace form
