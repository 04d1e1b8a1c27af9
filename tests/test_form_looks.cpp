// The form's looks: style sheets, fonts, palette, item lists and the
// resource tree's images and style-sheet files.
#include <QImageReader>
#include <QtTest>

#include <algorithm>
#include <memory>

#include "form/looks.h"
#include "support/formwindow.h"
#include "support/messagelog.h"

namespace {

// Comments and whitespace carry no meaning in a style sheet.
QString normalised(QString sheet)
{
    sheet.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption));
    // Removing every whitespace character lets expected sheets be written compactly: "rgb(85, 170,
    // 255)" becomes "rgb(85,170,255)". Both sides are normalised, so "font:bold 16px" turning into
    // "font:bold16px" still compares equal.
    sheet.remove(QRegularExpression(QStringLiteral("\\s")));
    return sheet;
}

// The style sheets as the program ships them, written out from their blocks:
// a widget's normal look, its hover and pressed looks, and a combo box's
// drop-down list.
#define BOX(sel, bg, border, radius, size, colour)                                                 \
    sel "{background-color:" bg ";border-style:outset;border-width:" border ";border-radius:" radius \
        ";border-color:rgba(0,0,0,0);font:bold " size ";color:" colour ";padding:0px;}"
// The selector must be a string literal because the pieces are joined by adjacent-literal
// concatenation at compile time. HOVER("QComboBox") yields one "QComboBox:hover{...}" rule.
#define HOVER(sel)                                                                                 \
    sel ":hover{background-color:rgba(100,255,100,100);border-color:rgba(255,255,255,255);"        \
        "color:rgba(255,255,255,255);}"
// The pressed look shared by several buttons, with an inset border. Buttons whose pressed colours
// differ write their rule out in full.
#define GREEN_PRESSED(sel)                                                                         \
    sel ":pressed{background-color:rgba(100,255,100,200);border-color:rgba(255,255,255,30);"       \
        "border-style:inset;color:rgba(0,0,0,100);}"
// Only the list's bottom margin varies between combo looks. It takes a literal such as "2px" or
// "20px".
#define LIST(margin)                                                                               \
    "QComboBox QAbstractItemView{background-color:rgb(240,240,240);border-radius:2px;color:rgb(0,0,0);" \
    "padding:2px;outline:none;margin-bottom:" margin ";qproperty-alignment:AlignCenter;}"
// Colour shorthands. Being literals, they concatenate directly inside BOX's arguments.
#define W "rgba(255,255,255,255)"
#define Y "rgba(255,255,0,255)"
#define B "rgb(85,170,255)"
#define D "rgb(70,70,70)"

// Calls ensurePolished on the root and on every descendant, since findChildren searches
// recursively. Each widget's style sheet is then parsed even if it has never been shown.
void polishAll(QWidget *root)
{
    root->ensurePolished();
    for (QWidget *w : root->findChildren<QWidget *>())
        w->ensurePolished();
}

} // namespace

// Checks the looks of the built form and of the shared looks, item lists and resource files. Tests
// that only read the form use one shared FormWindow, and tests that need their own build one
// locally.
class TestFormLooks : public QObject
{
    Q_OBJECT

    // One form for the tests that only look at it.
    std::unique_ptr<FormWindow> shared;

private slots:
    // Runs once before the first test slot, so every row of formSheets and fonts reads the same
    // form.
    void initTestCase() { shared.reset(new FormWindow); }
    // Destroys the shared form after the last test slot.
    void cleanupTestCase() { shared.reset(); }

    // Each row pairs an object name with the sheet that widget must carry. The comparison is exact
    // up to whitespace and comments, so rule order counts.
    void formSheets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sheet");
        // The name serves both as the row tag and as the lookup key.
        auto row = [](const char *name, const char *sheet) { QTest::newRow(name) << name << sheet; };
        row("centralwidget", "background-color:rgb(40,40,40);");
        // An empty expectation normalises to "", so the widget's sheet must be empty or hold only
        // whitespace and comments.
        row("frame", "");
        // The rules come in the order normal, pressed, hover. Swapping pressed and hover in the
        // expectation would fail the string comparison.
        row("openButton", BOX("QPushButton", "rgba(100,100,100,100)", "4px", "10px", "16px", W)
                              GREEN_PRESSED("QPushButton") HOVER("QPushButton"));
        row("portNameBox", BOX("QComboBox", "rgb(255,255,255)", "4px", "4px", "20px", "rgba(0,0,0,255)")
                               HOVER("QComboBox") LIST("2px"));
        row("lineEdit_26", BOX("QLineEdit", D, "4px", "4px", "14px", W));
        row("lineEdit_TX", BOX("QLineEdit", D, "4px", "4px", "14px", Y));
        // Unlike the other tool buttons, this one has no border width and no rounding.
        row("toolButton_led", BOX("QToolButton", "rgba(70,70,70,70)", "0px", "0px", "16px", W));
        // The Reset button's pressed rule has its own background and text colours, so
        // GREEN_PRESSED cannot be used.
        row("toolButton_Reset", BOX("QToolButton", "rgba(70,70,70,70)", "4px", "10px", "16px", W)
                                    "QToolButton:pressed{background-color:" Y ";border-color:rgba(255,255,255,30);"
                                    "border-style:inset;color:rgba(255,0,0,100);}" HOVER("QToolButton"));
        row("toolButton_Load", BOX("QToolButton", "rgba(70,70,70,70)", "4px", "10px", "16px", W)
                                   GREEN_PRESSED("QToolButton") HOVER("QToolButton"));
        row("toolButton_Save", BOX("QToolButton", "rgba(70,70,70,70)", "4px", "10px", "18px", W)
                                   GREEN_PRESSED("QToolButton") HOVER("QToolButton"));
        row("label_CondStatus", "QLabel{font:bold 22px;color:rgb(255,170,0);}");
        row("label_TrimTitle_4", "QLabel{font:bold 22px;color:rgb(255,170,0);}");
        // The tab widget's sheet styles the pane and tab bar through sub-controls rather than the
        // widget box.
        row("tabWidget", "QTabWidget::pane{border:10px;}QTabWidget::tab-bar{alignment:left;}"
                         "QTabBar::tab{border:none;border-top-left-radius:10px;border-top-right-radius:10px;"
                         "font:bold 18px;color:white;background:rgb(80,80,80);height:50px;min-width:140px;}"
                         "QTabBar::tab:hover{background:rgb(0,0,0,0);}"
                         "QTabBar::tab:selected{border-color:white;background:red;color:rgb(0,255,255,255);}");
        row("tab", "background-color:qlineargradient(spread:pad,x1:0,y1:0,x2:0,y2:1,stop:0 rgba(255,0,0,255),"
                   "stop:1 rgba(255,255,255,255));");
        // This gradient differs from tab and tab_6 only in x2 and the stop-0 colour.
        row("tab_2", "background-color:qlineargradient(spread:pad,x1:0,y1:0,x2:0.006,y2:1,"
                     "stop:0 rgba(255,19,19,255),stop:1 rgba(255,255,255,255));");
        row("tab_6", "background-color:qlineargradient(spread:pad,x1:0,y1:0,x2:0,y2:1,stop:0 rgba(255,0,0,255),"
                     "stop:1 rgba(255,255,255,255));");
        row("frame_3", "background-color:rgb(50,50,50);");
        row("frame2_acro_2", "background-color:rgb(50,50,50);");
        row("lineEdit_3", BOX("QLineEdit", B, "4px", "4px", "26px", W));
        row("lineEdit_20", BOX("QLineEdit", "rgb(0,0,0)", "4px", "4px", "26px", Y));
        // progressBar_41 and progressBar_40 carry the same two rules with the background and chunk
        // colours swapped.
        row("progressBar_41", "QProgressBar:vertical{border-radius:0px;background-color:rgba(0,0,255,255);"
                              "color:transparent;text-align:center;}QProgressBar::chunk:vertical{"
                              "background-color:rgba(255,255,255,255);margin:0px;height:1px;}");
        row("progressBar_40", "QProgressBar:vertical{border-radius:0px;background-color:rgba(255,255,255,255);"
                              "color:transparent;text-align:center;}QProgressBar::chunk:vertical{"
                              "background-color:rgba(0,0,255,255);margin:0px;height:1px;}");
        // Its hover keeps the normal background, so it is written out instead of using HOVER. It
        // also adds a disabled rule with a larger font.
        row("toolButton4_pitcure", BOX("QToolButton", B, "4px", "10px", "18px", W) GREEN_PRESSED("QToolButton")
                                       "QToolButton:hover{background-color:" B ";border-color:rgba(255,255,255,255);"
                                       "color:rgba(255,255,255,255);}"
                                       "QToolButton:disabled{background-color:rgb(30,80,255);"
                                       "border-color:rgba(255,255,255,30);font:bold 20px;color:black;}");
        // Container widgets that must carry no sheet of their own.
        for (const char *none : {"stackedWidget", "scrollArea", "scrollAreaWidgetContents", "verticalLayoutWidget_3",
                                 "page0_trim", "page9_thr"})
            row(none, "");
    }

    // Looks the widget up by name on the shared form. A missing widget fails the row at the
    // QVERIFY before any comparison.
    void formSheets()
    {
        QFETCH(QString, name);
        QFETCH(QString, sheet);
        FormWindow &f = *shared;
        QWidget *w = f.widget(name);
        QVERIFY(w);
        QCOMPARE(normalised(w->styleSheet()), normalised(sheet));
    }

    // Looks the later tabs use, with their odd ones.
    void namedLooks_data()
    {
        QTest::addColumn<QString>("look");
        QTest::addColumn<QString>("sheet");
        // The rows copy each look's text when the table is built, and the test slot then compares
        // the copies.
        const form::Looks &l = form::looks();
        auto row = [](const char *name, const QString &look, const char *sheet) {
            QTest::newRow(name) << look << sheet;
        };
        // The first three combo looks differ only in font size (22px vs 20px) or the list's bottom
        // margin (2px vs 20px).
        row("styleCombo", l.styleCombo, BOX("QComboBox", B, "2px", "2px", "22px", W) HOVER("QComboBox") LIST("2px"));
        row("styleCombo20", l.styleCombo20, BOX("QComboBox", B, "2px", "2px", "20px", W) HOVER("QComboBox") LIST("2px"));
        row("styleComboMargin20", l.styleComboMargin20,
            BOX("QComboBox", B, "2px", "2px", "22px", W) HOVER("QComboBox") LIST("20px"));
        // The version combo look has a thicker border and no drop-down list rule.
        row("styleComboVersion", l.styleComboVersion, BOX("QComboBox", B, "4px", "4px", "22px", W) HOVER("QComboBox"));
        // The same as openButton's sheet except for the 18px font.
        row("styleDataResetButton", l.styleDataResetButton,
            BOX("QPushButton", "rgba(100,100,100,100)", "4px", "10px", "18px", W) GREEN_PRESSED("QPushButton")
                HOVER("QPushButton"));
        row("styleSpin", l.styleSpin, BOX("QSpinBox", B, "4px", "4px", "22px", W) HOVER("QSpinBox"));
        row("styleDoubleSpin", l.styleDoubleSpin, BOX("QDoubleSpinBox", B, "4px", "4px", "22px", W) HOVER("QDoubleSpinBox"));
        // The caption looks are BOX on QLineEdit with the grey background and vary only in font
        // size. The trim-status look is yellow text at 20px.
        row("styleCaption18", l.styleCaption18, BOX("QLineEdit", D, "4px", "4px", "18px", W));
        row("styleCaption22", l.styleCaption22, BOX("QLineEdit", D, "4px", "4px", "22px", W));
        row("styleTrimStatus", l.styleTrimStatus, BOX("QLineEdit", D, "4px", "4px", "20px", Y));
        row("styleGroupTitle18", l.styleGroupTitle18, "QGroupBox{font:bold 18px;color:rgb(255,170,0);}");
        row("styleTitle18", l.styleTitle18, "QLabel{font:bold 18px;color:rgb(255,170,0);}");
        row("styleHeader20", l.styleHeader20, "QLabel{font:bold 20px;color:rgb(255,255,255);}");
        row("styleCurveWidget", l.styleCurveWidget, "background-color:rgb(255,255,255);");
    }

    // Compares each shared look with its expected text under the same normalisation as formSheets.
    void namedLooks()
    {
        QFETCH(QString, look);
        QFETCH(QString, sheet);
        QCOMPARE(normalised(look), normalised(sheet));
    }

    // Builds a fresh form while log exists and drops the single known alignment warning. The build
    // may report nothing else, and no sheet may fail to parse.
    void noWarnings()
    {
        MessageLog log;
        {
            // The form lives in an inner scope so that it is destroyed before the final loop reads
            // the log.
            FormWindow f;
            // The drop-down list rule of the combo looks sets an alignment the
            // list view does not have; Qt skips that one declaration.
            log.messages.erase(std::remove_if(log.messages.begin(), log.messages.end(), [](const QString &m) {
                                   return m.startsWith("QComboBoxListView") && m.contains("\"alignment\"");
                               }),
                               log.messages.end());
            QCOMPARE(log.messages, QStringList()); // the build itself says nothing else

            // Every sheet is parsed when its widget is polished.
            f.window.show();
            // Waits until the window is really on screen; on timeout it returns false and the test
            // fails.
            QVERIFY(QTest::qWaitForWindowExposed(&f.window));
            // Making each tab current and grabbing the window renders every page, so widgets on
            // hidden tabs are polished too.
            for (int i = 0; i < f.ui.tabWidget->count(); ++i) {
                f.ui.tabWidget->setCurrentIndex(i);
                f.window.grab();
            }
            // Polishes any widget that rendering the pages did not reach.
            polishAll(&f.window);

            const form::Looks &l = form::looks();
            // This list includes styleGroupTitle20 and styleCaption20, which namedLooks does not
            // compare. Applying each look to a fresh widget makes Qt parse it whatever widget the
            // form uses it on.
            for (const QString *sheet :
                 {&l.styleCombo, &l.styleCombo20, &l.styleComboMargin20, &l.styleComboVersion, &l.styleDoubleSpin,
                  &l.styleSpin, &l.styleDataResetButton, &l.styleGroupTitle20, &l.styleGroupTitle18, &l.styleTitle18,
                  &l.styleHeader20, &l.styleCaption18, &l.styleCaption20, &l.styleCaption22, &l.styleTrimStatus,
                  &l.styleCurveWidget}) {
                // The scratch widget is destroyed at the end of each iteration, so sheets do not
                // accumulate.
                QWidget scratch;
                scratch.setStyleSheet(*sheet);
                scratch.ensurePolished();
            }
        }
        // Any message containing "Could not parse" fails, and its text is shown as the failure
        // message.
        for (const QString &m : log.messages)
            QVERIFY2(!m.contains(QLatin1String("Could not parse")), qPrintable(m));
    }

    // Each row gives a widget name, the font family it must set itself (empty means it only
    // inherits) and a point size, where -1 skips the size check.
    void fonts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family"); // empty: no font of its own
        QTest::addColumn<int>("pointSize");  // -1: not set
        auto row = [](const char *name, const char *family, int size) { QTest::newRow(name) << name << family << size; };
        row("openButton", "Arial", -1);
        row("toolButton_Reset", "Arial", -1);
        row("toolButton_Send", "Arial", -1);
        row("toolButton9_Thr", "Arial", -1);
        row("portNameBox", "Microsoft YaHei", -1);
        // Only the tab widget's row checks a point size.
        row("tabWidget", "Arial", 11);
        // These widgets must not call setFont themselves and only inherit the window's font.
        for (const char *none : {"toolButton_led", "lineEdit_26", "lineEdit_RSSI", "label_CondStatus",
                                 "label_TrimTitle_4", "lineEdit", "lineEdit_9", "progressBar_10", "frame", "tab",
                                 "scrollArea"})
            row(none, "", -1);
    }

    void fonts()
    {
        QFETCH(QString, name);
        QFETCH(QString, family);
        QFETCH(int, pointSize);
        FormWindow &f = *shared;
        QWidget *w = f.widget(name);
        QVERIFY(w);
        // Qt sets WA_SetFont when a font is set on the widget itself, so it tells apart a widget's
        // own font from an inherited one.
        QCOMPARE(w->testAttribute(Qt::WA_SetFont), !family.isEmpty());
        if (family.isEmpty())
            return;
        QCOMPARE(w->font().family(), family);
        QVERIFY(w->font().bold());
        // 75 is QFont::Bold on Qt 5's 0–99 weight scale, so this is a stricter form of the bold()
        // check above.
        QCOMPARE(w->font().weight(), 75);
        QVERIFY(!w->font().italic());
        // Rows with -1 fall through here without a size check.
        if (pointSize > 0)
            QCOMPARE(w->font().pointSize(), pointSize);
    }

    // The role and brush style are stored as ints, which the data table can carry directly. The
    // palette slot casts them back.
    void palette_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("style");
        const QColor white(255, 255, 255), blue(85, 170, 255);
        QTest::newRow("WindowText") << int(QPalette::WindowText) << white << int(Qt::SolidPattern);
        QTest::newRow("Button") << int(QPalette::Button) << blue << int(Qt::SolidPattern);
        QTest::newRow("Text") << int(QPalette::Text) << white << int(Qt::SolidPattern);
        QTest::newRow("ButtonText") << int(QPalette::ButtonText) << white << int(Qt::SolidPattern);
        QTest::newRow("Base") << int(QPalette::Base) << blue << int(Qt::SolidPattern);
        QTest::newRow("Window") << int(QPalette::Window) << blue << int(Qt::SolidPattern);
        // The placeholder brush keeps a half-transparent white colour but has no fill pattern;
        // both parts are checked.
        QTest::newRow("PlaceholderText") << int(QPalette::PlaceholderText) << QColor(255, 255, 255, 128)
                                         << int(Qt::NoBrush);
    }

    void palette()
    {
        QFETCH(int, role);
        QFETCH(QColor, colour);
        QFETCH(int, style);
        const QPalette &p = form::looks().paletteComboBlue;
        // The same in all three groups: the text stays white when disabled too.
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            const QBrush &b = p.brush(g, QPalette::ColorRole(role));
            QCOMPARE(b.color(), colour);
            QCOMPARE(int(b.style()), style);
        }
    }

    // Each row gives a list, its exact length and selected index-to-text samples.
    void itemLists_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<int>("count");
        QTest::addColumn<QMap<int, QString>>("samples");
        const form::ItemLists &l = form::itemLists();
        using S = QMap<int, QString>;
        // Index i shows i−100 percent, with a plus sign only above zero. So 150 gives "+50%", and
        // 100 gives "0%" with no sign.
        QTest::newRow("listSigned201") << l.listSigned201 << 201
                                       << S{{0, "-100%"}, {1, "-99%"}, {99, "-1%"}, {100, "0%"}, {101, "+1%"},
                                            {150, "+50%"}, {200, "+100%"}};
        // In the unsigned lists the index equals the percentage, for example 96 gives "96%".
        QTest::newRow("listPercent121") << l.listPercent121 << 121 << S{{0, "0%"}, {1, "1%"}, {96, "96%"}, {120, "120%"}};
        QTest::newRow("listPercent101") << l.listPercent101 << 101 << S{{0, "0%"}, {50, "50%"}, {100, "100%"}};
        QTest::newRow("listSwitch3") << l.listSwitch3 << 3 << S{{0, "SwA"}, {1, "SwB"}, {2, "SwC"}};
        // The four-entry switch list is the three-entry one with "Cond" appended.
        QTest::newRow("listSwitch4") << l.listSwitch4 << 4 << S{{0, "SwA"}, {1, "SwB"}, {2, "SwC"}, {3, "Cond"}};
        QTest::newRow("listPosition3") << l.listPosition3 << 3 << S{{0, "UP"}, {1, "CNTR"}, {2, "DOWN"}};
        QTest::newRow("listChannel8") << l.listChannel8 << 8 << S{{0, "CH1"}, {3, "CH4"}, {7, "CH8"}};
    }

    void itemLists()
    {
        QFETCH(QStringList, list);
        QFETCH(int, count);
        using S = QMap<int, QString>;
        QFETCH(S, samples);
        // The length is checked first. value() returns an empty string past the end, so a short
        // list fails a sample instead of reading out of range.
        QCOMPARE(list.size(), count);
        for (auto it = samples.cbegin(); it != samples.cend(); ++it)
            QCOMPARE(list.value(it.key()), it.value());
        // removeDuplicates returns how many entries it dropped, so 0 means every entry is
        // distinct. It changes only this local copy.
        QCOMPARE(list.removeDuplicates(), 0);
    }

    // Each row gives a resource path and the side length of its square image: seven at 256 pixels
    // and two at 200.
    void images_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("size");
        for (const char *n : {"Receive.png", "open.png", "Send.png", "save.png", "Reset.png", "app.png", "about.png"})
            QTest::newRow(n) << QStringLiteral(":/myImage/images/") + n << 256;
        for (const char *n : {"red.png", "green.png"})
            QTest::newRow(n) << QStringLiteral(":/myImage/images/") + n << 200;
    }

    void images()
    {
        QFETCH(QString, path);
        QFETCH(int, size);
        QImageReader reader(path);
        // format() reads the file's content rather than its suffix to report "png".
        QCOMPARE(reader.format(), QByteArray("png"));
        const QImage image = reader.read();
        // A failed read shows the reader's own error text.
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), QSize(size, size));
        QVERIFY(image.hasAlphaChannel());
    }

    // Only regular files are listed. Both lists are sorted because entryList's order need not
    // match the written one. Any extra or missing file fails.
    void imageFolderHoldsNineImages()
    {
        QStringList names = QDir(":/myImage/images").entryList(QDir::Files);
        names.sort();
        QStringList expected = {"Receive.png", "open.png", "Send.png", "save.png", "Reset.png",
                                "red.png",     "green.png", "app.png", "about.png"};
        expected.sort();
        QCOMPARE(names, expected);
    }

    // Each row gives the file and its rules in file order: the selector, then every declaration
    // exactly as written, spaces included.
    void styleSheetFiles_data()
    {
        using Rules = QVector<QPair<QString, QStringList>>;
        QTest::addColumn<QString>("path");
        QTest::addColumn<Rules>("rules");
        // These strings keep their original spacing, such as "rgb(85, 170, 255)", because this
        // test does not strip whitespace.
        const QStringList box = {"background-color: rgb(85, 170, 255);", "border-style:outset;", "border-width:4px;",
                                 "border-radius:4px;", "border-color:rgba(0,0,0,0);", "font:bold 22px;",
                                 "color:rgba(255,255,255,255);", "padding:0px;"};
        const QStringList hover = {"background-color:rgba(100,255,100,100);", "border-color:rgba(255,255,255,255);",
                                   "color:rgba(255,255,255,255);"};
        // This list rule's bottom margin is 10px, unlike any LIST used in the form's sheets.
        const QStringList view = {"background-color: rgb(240, 240, 240);", "border-radius: 2px;",
                                  "color: rgb(0, 0, 0);", "padding: 2px;", "outline: none;",
                                  "margin-bottom: 10px;", "qproperty-alignment: AlignCenter;"};
        QTest::newRow("normal") << ":/comboBox.qss"
                                << Rules{{"QComboBox", box}, {"QComboBox:hover", hover},
                                         {"QComboBox QAbstractItemView", view}};
        // In the reverse file the hover rule repeats the normal box declarations, so hovering
        // leaves the look unchanged.
        QTest::newRow("reverse hover") << ":/comboBox_REV.qss"
                                       << Rules{{"QComboBox", box}, {"QComboBox:hover", box},
                                                {"QComboBox QAbstractItemView", view}};
    }

    void styleSheetFiles()
    {
        using Rules = QVector<QPair<QString, QStringList>>;
        QFETCH(QString, path);
        QFETCH(Rules, rules);
        QFile file(path);
        // Fails if the resource is absent.
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();

        // A NUL byte anywhere in the file fails.
        QVERIFY(!bytes.contains('\0'));
        // Invalid UTF-8 would decode to replacement characters and not re-encode to the same
        // bytes, so equality means the file is valid UTF-8.
        QCOMPARE(QString::fromUtf8(bytes).toUtf8(), bytes);
        QVERIFY(bytes.count('\n') > 0);
        // Together with the next check, every line feed is preceded by a carriage return and there
        // are no lone carriage returns: only CRLF line endings.
        QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
        QCOMPARE(bytes.count('\r'), bytes.count('\n'));

        // Rules in file order, each declaration exactly as written.
        QString text = QString::fromUtf8(bytes);
        // Comments are stripped but whitespace is kept, so each declaration is compared with its
        // own spacing.
        text.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption));
        Rules found;
        // Splitting on '}' leaves a whitespace-only piece after the last rule, and that piece is
        // skipped. A '}' inside a value would split a rule.
        for (const QString &chunk : text.split('}')) {
            if (chunk.trimmed().isEmpty())
                continue;
            const int open = chunk.indexOf('{');
            // open > 0 requires some selector text before the opening brace.
            QVERIFY(open > 0);
            QStringList decls;
            // Empty pieces after the final ';' are dropped and ';' is appended back, so "a:b;
            // c:d;" becomes "a:b;" and "c:d;".
            for (const QString &d : chunk.mid(open + 1).split(';'))
                if (!d.trimmed().isEmpty())
                    decls << d.trimmed() + ';';
            found.append({chunk.left(open).trimmed(), decls});
        }
        QCOMPARE(found, rules);
    }

    void onlyTwoStyleSheetFiles()
    {
        // The resource root must hold exactly these two .qss files. In entryList's default name
        // order "comboBox.qss" comes first because '.' sorts before '_'.
        QCOMPARE(QDir(":/").entryList({"*.qss"}, QDir::Files), (QStringList{"comboBox.qss", "comboBox_REV.qss"}));
        // The hover sheets other display slots name stay absent.
        for (const char *absent : {":/comboBox_Sub.qss", ":/comboBox_EPAL.qss", ":/comboBox_EPAR.qss",
                                   ":/comboBox_FS.qss", ":/comboBox_Delay.qss", ":/comboBox_AUX.qss"})
            QVERIFY2(!QFile::exists(absent), absent);
    }
};

QTEST_MAIN(TestFormLooks)
#include "test_form_looks.moc"
