// The ADVANCE pages TRIM SET, ACRO MENU, THR CURE, PIT CURE, D/R,EXP and
// SWASH RING: their objects and order, tree, geometry, layouts, looks, items,
// initial selections and texts.
#include <QProxyStyle>
#include <QtTest>

#include <memory>

#include "form/looks.h"
#include "support/creationrecorder.h"
#include "support/formwindow.h"

using Samples = QMap<int, QString>;
// Samples maps an item index to the text expected there. The alias lets the macro take a single
// argument, because the comma inside QMap<int, QString> would otherwise split the macro arguments.
Q_DECLARE_METATYPE(Samples)
using ClassMix = QMap<QString, int>;
// ClassMix maps a class name to how many objects of that class a page holds. It is aliased for the
// same reason as Samples, so it can travel in a test data column.
Q_DECLARE_METATYPE(ClassMix)
Q_DECLARE_METATYPE(QMargins)

namespace {

// "stem1" .. "stemN", or descending when first > last.
QStringList run(const QString &pattern, int first, int last)
{
    // One entry per number from first to last, both ends included, stepping one toward last. For
    // example, run("comboBox_ThCure%1", 7, 1) gives ThCure7, ThCure6 … ThCure1, and equal bounds
    // give a single entry.
    QStringList l;
    // The direction is chosen from first and last. The loop has no condition of its own and stops
    // only after the entry for last is added, so last is always reached.
    for (int k = first;; k += first <= last ? 1 : -1) {
        l << pattern.arg(k);
        if (k == last)
            break;
    }
    return l;
}

// Keeps the numbers in the order given, for name runs whose numbers do not follow the row order,
// such as the curve captions 130, 134, 133, ….
QStringList numbered(const QString &pattern, std::initializer_list<int> numbers)
{
    QStringList l;
    for (int n : numbers)
        l << pattern.arg(n);
    return l;
}

// Creation position of tab_3, the ADVANCE page; the six pages follow its
// frame and stack directly, whatever the tabs before it hold.
constexpr int advancePosition = 151;

// Index of the member that points to o, in declaration order.
int declarationIndex(const Ui_MainWindow &ui, QObject *o)
{
    // Walks the UI struct as a flat array of pointer slots, so a slot's position is its member's
    // declaration position. The assertion only checks that the size divides into pointer-sized
    // slots.
    static_assert(sizeof(Ui_MainWindow) % sizeof(void *) == 0, "only pointers");
    // Reinterprets the struct as read-only pointer slots so each member pointer can be compared as
    // a raw address.
    const auto *members = reinterpret_cast<void *const *>(&ui);
    // Number of slots, one per pointer member.
    const int count = int(sizeof(Ui_MainWindow) / sizeof(void *));
    // dynamic_cast<void *> turns o into the address of its complete object, so it compares with
    // the raw addresses held in the slots.
    for (int i = 0; i < count; ++i)
        if (members[i] == dynamic_cast<void *>(o))
            return i;
    // -1 when no member holds o; callers treat a negative index as a failure.
    return -1;
}

// A page and every named object below it; Qt's own helpers carry no name or a qt_ one.
QList<QObject *> pageObjects(QWidget *page)
{
    // The page itself comes first, followed by every named descendant at any depth. Unnamed
    // objects and those named qt_… are left out, so the list holds only the form's own objects.
    QList<QObject *> objects{page};
    for (QObject *o : page->findChildren<QObject *>())
        if (!o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_")))
            objects << o;
    return objects;
}

// Requires an explicitly set font, not an inherited one (WA_SetFont). It must be Arial, bold, of
// weight exactly 75, and upright.
bool arialBold(const QWidget *w)
{
    return w->testAttribute(Qt::WA_SetFont) && w->font().family() == QLatin1String("Arial") && w->font().bold()
        && w->font().weight() == 75 && !w->font().italic();
}

// A style sheet's colours go into the widget's palette when it is polished;
// unpolished, the widget shows the palette it was given, if any.
enum class OwnPalette { None, Blue, Other };

// Reports whether the widget was given a palette of its own, and whether that palette is the blue
// one. Style-sheet colours are kept out of the answer.
OwnPalette ownPalette(QWidget *w)
{
    // Unpolishing takes the style sheet's colours out of the palette, leaving only what was set on
    // the widget directly.
    w->style()->unpolish(w);
    OwnPalette own = OwnPalette::None;
    // Without WA_SetPalette the widget only inherits, and the result stays None.
    if (w->testAttribute(Qt::WA_SetPalette)) {
        const QPalette &p = w->palette();
        // The blue palette is recognised by three roles at once: Active Button and Inactive Base
        // must be (85,170,255), and Disabled Text must be white. Any other own palette counts as
        // Other.
        const bool blue = p.color(QPalette::Active, QPalette::Button) == QColor(85, 170, 255)
            && p.color(QPalette::Inactive, QPalette::Base) == QColor(85, 170, 255)
            && p.color(QPalette::Disabled, QPalette::Text) == QColor(255, 255, 255);
        own = blue ? OwnPalette::Blue : OwnPalette::Other;
    }
    // Polishes again so the widget keeps its style-sheet look for the tests that follow.
    w->style()->polish(w);
    return own;
}

// Answers every request with the source in angle brackets and keeps a log.
class RecordingTranslator : public QTranslator
{
public:
    // Mutable because translate() is const yet must append to the log. Every MainWindow source is
    // logged in request order.
    mutable QStringList sources;

    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // Only the MainWindow context is logged, so texts asked for by Qt's own widgets never
        // break up the expected sequence.
        if (qstrcmp(context, "MainWindow") == 0)
            sources << QString::fromUtf8(source);
        // Every context still gets the bracketed text, not only MainWindow.
        return translated(QString::fromUtf8(source));
    }
    // Reports itself as non-empty, since it holds no messages yet answers every request.
    bool isEmpty() const override { return false; }

    // Shared by translate() and the assertions, so the expected text is built the same way as the
    // delivered one. For example, "INH" becomes "<INH>".
    static QString translated(const QString &source) { return QLatin1Char('<') + source + QLatin1Char('>'); }
};

// At the first text request, during setupUi's retranslateUi and so before
// the initial indices, notes the current index of every combo box.
class SnapshotTranslator : public QTranslator
{
public:
    // Combo box object name mapped to its current index at snapshot time.
    mutable QHash<QString, int> indices;
    // Makes the snapshot happen once. Later requests only return a null string.
    mutable bool taken = false;

    QString translate(const char *context, const char *, const char *, int) const override
    {
        // The first MainWindow request marks the moment of the snapshot. Every combo box in the
        // application is scanned, not only those of this form.
        if (!taken && qstrcmp(context, "MainWindow") == 0) {
            taken = true;
            for (QWidget *w : QApplication::allWidgets())
                if (auto *c = qobject_cast<QComboBox *>(w))
                    indices.insert(c->objectName(), c->currentIndex());
        }
        // A null result leaves the source text in place, so the form builds exactly as it would
        // with no translator installed.
        return QString();
    }
    bool isEmpty() const override { return false; }
};

// A style whose layout spacing no style has, to tell a spacing of its own
// from the style's.
class OddSpacingStyle : public QProxyStyle
{
public:
    // A vertical spacing the tests treat as no real style's value. Seeing 17 back therefore means
    // the layout took the style's spacing instead of setting its own.
    static constexpr int spacing = 17;
    int pixelMetric(PixelMetric m, const QStyleOption *o, const QWidget *w) const override
    {
        // Only vertical layout spacing is changed; every other metric comes from the base style.
        return m == PM_LayoutVerticalSpacing ? spacing : QProxyStyle::pixelMetric(m, o, w);
    }
};

// Installs the recording translator for the lifetime of the object. A failing check that returns
// early still removes it.
struct Installed {
    RecordingTranslator translator;
    Installed() { QCoreApplication::installTranslator(&translator); }
    ~Installed() { QCoreApplication::removeTranslator(&translator); }
};

// Returns a group box's title and any other object's "text" property. An object without that
// property yields a null string.
QString shownText(QObject *o)
{
    if (auto *box = qobject_cast<QGroupBox *>(o))
        return box->title();
    return o->property("text").toString();
}

} // namespace

class TestFormTrimSwash : public QObject
{
    Q_OBJECT

    // One form for the tests that only look; tests that change it build their own.
    std::unique_ptr<FormWindow> m_form;
    // Filled by initTestCase. Only UI members are counted, so the numbers can be compared with
    // declaration positions.
    QHash<QObject *, int> m_created; // form member -> index among the members, in creation order
    // Filled from the snapshot translator. A combo box missing here reads as -2 in combos().
    QHash<QString, int> m_builtIndex; // combo box -> current index before the initial indices

    // The shared form on screen.
    FormWindow &shown()
    {
        // The window is shown and awaited only once, on first need. Later calls return at once,
        // and a window that fails to appear only gives a warning.
        if (!m_form->window.isVisible()) {
            m_form->window.show();
            if (!QTest::qWaitForWindowExposed(&m_form->window))
                qWarning("form window not exposed");
        }
        return *m_form;
    }

    // Finds the first descendant of that name anywhere below the window. objects() checks that
    // each name is unique, so the first match is the only one.
    QObject *object(const QString &name) const { return m_form->window.findChild<QObject *>(name); }
    QWidget *widget(const QString &name) const { return m_form->widget(name); }

private slots:
    // Builds the shared form while two observers are active: the snapshot translator sees the
    // indices the build selects, and the creation recorder logs every object made. The recorder's
    // log is then narrowed to UI members.
    void initTestCase()
    {
        SnapshotTranslator snapshot;
        // Installed before construction so that setupUi's first text request reaches it.
        QCoreApplication::installTranslator(&snapshot);
        CreationRecorder recorder;
        m_form.reset(new FormWindow);
        // Stopped right after construction, so only the form's own creations are in the log.
        recorder.stop();
        // Removed before the stack object goes out of scope at the end of this method.
        QCoreApplication::removeTranslator(&snapshot);
        m_builtIndex = snapshot.indices;
        QSet<void *> members;
        const auto *pointers = reinterpret_cast<void *const *>(&m_form->ui);
        // Collects every member pointer through the same slot walk that declarationIndex uses.
        for (std::size_t i = 0; i < sizeof(Ui_MainWindow) / sizeof(void *); ++i)
            members.insert(pointers[i]);
        for (QObject *o : recorder.objects())
            if (o && members.contains(dynamic_cast<void *>(o)))
                m_created.insert(o, m_created.size());
        // Every member pointer must have been seen being created, or the creation positions would
        // have gaps.
        QCOMPARE(m_created.size(), members.size());
    }

    // Destroys the shared form while the application object still exists.
    void cleanupTestCase() { m_form.reset(); }

    // One row per ADVANCE page. position is where the page's first object sits, counted from the
    // same origin as advancePosition; the names follow it in declaration and creation order.
    void objects_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("position");
        QTest::addColumn<QStringList>("names"); // in creation order
        QTest::addColumn<ClassMix>("classes");

        // The positions chain from page to page. TRIM SET starts at 154, three after tab_3 at 151,
        // and holds 31 names, so ACRO MENU starts at 154 + 31 = 185. Likewise 185 + 55 = 240, 240
        // + 28 = 268, 268 + 28 = 296 and 296 + 20 = 316.
        QTest::newRow("TRIM SET")
            << "page0_trim" << 154
            << QStringList{"page0_trim", "frame1_trim", "groupBox_Trim", "label_TrimTitle", "label_TrimStep",
                           "label_TrimSw", "label_TrimStatus", "verticalLayoutWidget_2", "verticalLayout_4"}
                + run("lineEdit_Trim%1", 1, 4) + QStringList{"verticalLayoutWidget_4", "verticalLayout_11"}
                + run("comboBox_TrimSw%1", 1, 4) + QStringList{"verticalLayoutWidget_5", "verticalLayout_12"}
                + run("lineEdit_TrimStatus%1", 1, 4) + QStringList{"verticalLayoutWidget_11", "verticalLayout_47"}
                + run("comboBox_TrimStep%1", 1, 4)
            << ClassMix{{"QWidget", 5}, {"QFrame", 1},     {"QGroupBox", 1}, {"QLabel", 4},
                        {"QVBoxLayout", 4}, {"QLineEdit", 8}, {"QComboBox", 8}};

        QTest::newRow("ACRO MENU")
            << "page1_acro" << 185
            << QStringList{"page1_acro", "frame2_acro", "groupBox_Atti", "layoutWidget8", "verticalLayout_Atti2",
                           "comboBox_AttiCh"}
                + run("comboBox_AttiRate%1", 1, 6) + QStringList{"layoutWidget9", "verticalLayout_Atti1", "lineEdit_10"}
                + run("lineEdit_%1", 46, 51) + QStringList{"groupBox_Elev", "layoutWidget10", "verticalLayout_Elve1"}
                + run("lineEdit_%1", 73, 77) + QStringList{"layoutWidget11", "verticalLayout_Elev2", "comboBox_EleMix"}
                + run("comboBox_ElevRate%1", 1, 4)
                + QStringList{"layoutWidget12", "verticalLayout_Elev3", "comboBox_ElevRate5", "comboBox_ElevRate6",
                              "groupBox_Vtail", "layoutWidget13", "verticalLayout_Vtail1"}
                + numbered("lineEdit_%1", {78, 95, 96, 97, 98})
                + QStringList{"layoutWidget14", "verticalLayout_Vtail2", "comboBox_RuMix"}
                + run("comboBox_VtailRate%1", 1, 4)
            << ClassMix{{"QWidget", 8},      {"QFrame", 1},     {"QGroupBox", 3},
                        {"QVBoxLayout", 7}, {"QLineEdit", 17}, {"QComboBox", 19}};

        // Captions are listed in row order, not numeric order, and the point combo boxes run from
        // 7 down to 1.
        QTest::newRow("THR CURE")
            << "page2_thcure" << 240
            << QStringList{"page2_thcure", "frame3_thcure", "groupBox_18", "widget_4", "layoutWidget_12",
                           "verticalLayout_26"}
                + numbered("lineEdit_%1", {130, 134, 133, 126, 125, 127, 128, 129, 131, 132})
                + QStringList{"layoutWidget_13", "verticalLayout_27", "comboBox_ThCureMix", "comboBox_ThCureSw",
                              "comboBox_ThCurePosi"}
                + run("comboBox_ThCure%1", 7, 1)
            << ClassMix{{"QWidget", 3},      {"QFrame", 1},     {"QGroupBox", 1},  {"ThCureWidget", 1},
                        {"QVBoxLayout", 2}, {"QLineEdit", 10}, {"QComboBox", 10}};

        QTest::newRow("PIT CURE")
            << "page4_pitcure" << 268
            << QStringList{"page4_pitcure", "frame4_pitcure", "groupBox_24", "widget_6", "layoutWidget_18",
                           "verticalLayout_44"}
                + numbered("lineEdit_%1", {147, 156, 155, 148, 149, 150, 151, 152, 153, 154})
                + QStringList{"layoutWidget_19", "verticalLayout_45", "comboBox_PitCureMix", "comboBox_PitCureSw",
                              "comboBox_PitCurePosi"}
                + run("comboBox_PitCure%1", 7, 1)
            << ClassMix{{"QWidget", 3},      {"QFrame", 1},     {"QGroupBox", 1},  {"PitCureWidget", 1},
                        {"QVBoxLayout", 2}, {"QLineEdit", 10}, {"QComboBox", 10}};

        QTest::newRow("D/R,EXP")
            << "page5_dr" << 296
            << QStringList{"page5_dr", "frame5_dr", "groupBox_19", "widget_3", "layoutWidget_20", "verticalLayout_22"}
                + numbered("lineEdit_%1", {146, 142, 141, 143, 144, 145})
                + QStringList{"layoutWidget_21", "verticalLayout_23", "comboBox_DrMix", "comboBox_DrCh", "comboBox_DrSw",
                              "comboBox_DrPosi", "comboBox_DrRate", "comboBox_DrExp"}
            << ClassMix{{"QWidget", 3},     {"QFrame", 1},    {"QGroupBox", 1}, {"DrCureWidget", 1},
                        {"QVBoxLayout", 2}, {"QLineEdit", 6}, {"QComboBox", 6}};

        QTest::newRow("SWASH RING")
            << "page6_swash" << 316
            << QStringList{"page6_swash", "frame6_swash", "groupBox_25", "widget_7", "layoutWidget_22",
                           "verticalLayout_25"}
                + run("lineEdit_SwashText%1", 1, 4)
                + QStringList{"layoutWidget_23", "verticalLayout_46", "comboBox_SwashType", "comboBox_SwashAile",
                              "comboBox_SwashElev", "comboBox_SwashPitc"}
            << ClassMix{{"QWidget", 3},     {"QFrame", 1},    {"QGroupBox", 1}, {"SwashWidget", 1},
                        {"QVBoxLayout", 2}, {"QLineEdit", 4}, {"QComboBox", 4}};
    }

    // First compares, order aside, the page's set of named objects and its count per class. Then
    // it checks that each object sits at the same distance from tab_3 both among the declared
    // members and in creation order.
    void objects()
    {
        QFETCH(QString, page);
        QFETCH(int, position);
        QFETCH(QStringList, names);
        QFETCH(ClassMix, classes);
        const Ui_MainWindow &ui = m_form->ui;

        // The page holds exactly these objects, with this mix of classes.
        QWidget *p = widget(page);
        QVERIFY(p);
        const QList<QObject *> below = pageObjects(p);
        QStringList found;
        ClassMix mix;
        for (QObject *o : below) {
            found << o->objectName();
            ++mix[o->metaObject()->className()];
        }
        // Both lists are sorted so this first check ignores the order findChildren returns. Order
        // is checked afterwards through the offsets.
        found.sort();
        QStringList expected = names;
        expected.sort();
        QCOMPARE(found, expected);
        QCOMPARE(mix, classes);

        // Each is a member, declared and created at its position.
        const int tab3Declared = declarationIndex(ui, ui.tab_3);
        // tab_3 must be both declared and created, or every offset below would be measured from
        // -1.
        const int tab3Created = m_created.value(ui.tab_3, -1);
        QVERIFY(tab3Declared >= 0 && tab3Created >= 0);
        for (int i = 0; i < names.size(); ++i) {
            const QString &name = names[i];
            // For example, comboBox_TrimStep4 is the 31st TRIM SET name (i = 30), so its offset is
            // 154 + 30 - 151 = 33.
            const int offset = position + i - advancePosition;
            QObject *o = object(name);
            QVERIFY2(o, qPrintable(name));
            // A duplicate name would let object() return the wrong one of two, so each name must
            // appear exactly once.
            QCOMPARE(m_form->window.findChildren<QObject *>(name).size(), 1);
            QVERIFY2(declarationIndex(ui, o) - tab3Declared == offset, qPrintable(name + " declared elsewhere"));
            QVERIFY2(m_created.value(o, -1) - tab3Created == offset,
                     qPrintable(name + " created as " + QString::number(m_created.value(o, -1) - tab3Created)));
        }
    }

    // The stack holds the six pages at indices 0 to 5 in this order, so index 3 is page4_pitcure.
    void stackOrder()
    {
        const Ui_MainWindow &ui = m_form->ui;
        const QVector<QWidget *> pages = {ui.page0_trim,    ui.page1_acro, ui.page2_thcure,
                                          ui.page4_pitcure, ui.page5_dr,   ui.page6_swash};
        for (int i = 0; i < pages.size(); ++i)
            QCOMPARE(ui.stackedWidget->indexOf(pages[i]), i);
    }

    // One row per sampled object, giving the name of its direct parent. Every container level of
    // each page is covered at least once.
    void parents_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        // The object's name doubles as the data tag.
        auto row = [](const QString &name, const char *parent) { QTest::newRow(qPrintable(name)) << name << parent; };
        row("groupBox_Trim", "frame1_trim");
        for (const char *n : {"label_TrimTitle", "label_TrimStep", "label_TrimSw", "label_TrimStatus",
                              "verticalLayoutWidget_2", "verticalLayoutWidget_4", "verticalLayoutWidget_5",
                              "verticalLayoutWidget_11"})
            row(n, "groupBox_Trim");
        row("lineEdit_Trim4", "verticalLayoutWidget_2");
        row("comboBox_TrimSw1", "verticalLayoutWidget_4");
        row("lineEdit_TrimStatus2", "verticalLayoutWidget_5");
        row("comboBox_TrimStep3", "verticalLayoutWidget_11");
        for (const char *n : {"groupBox_Atti", "groupBox_Elev", "groupBox_Vtail"})
            row(n, "frame2_acro");
        row("layoutWidget8", "groupBox_Atti");
        row("layoutWidget9", "groupBox_Atti");
        row("comboBox_AttiCh", "layoutWidget8");
        row("lineEdit_51", "layoutWidget9");
        for (const char *n : {"layoutWidget10", "layoutWidget11", "layoutWidget12"})
            row(n, "groupBox_Elev");
        row("layoutWidget13", "groupBox_Vtail");
        row("layoutWidget14", "groupBox_Vtail");
        row("comboBox_ElevRate5", "layoutWidget12");
        row("comboBox_ElevRate4", "layoutWidget11");
        row("lineEdit_78", "layoutWidget13");
        row("comboBox_VtailRate4", "layoutWidget14");
        row("groupBox_18", "frame3_thcure");
        row("widget_4", "groupBox_18");
        row("layoutWidget_12", "groupBox_18");
        row("layoutWidget_13", "groupBox_18");
        row("lineEdit_132", "layoutWidget_12");
        row("comboBox_ThCure1", "layoutWidget_13");
        row("groupBox_24", "frame4_pitcure");
        row("widget_6", "groupBox_24");
        row("layoutWidget_18", "groupBox_24");
        row("layoutWidget_19", "groupBox_24");
        row("lineEdit_147", "layoutWidget_18");
        row("comboBox_PitCure7", "layoutWidget_19");
        row("groupBox_19", "frame5_dr");
        row("widget_3", "groupBox_19");
        row("layoutWidget_20", "groupBox_19");
        row("layoutWidget_21", "groupBox_19");
        row("lineEdit_145", "layoutWidget_20");
        row("comboBox_DrExp", "layoutWidget_21");
        row("groupBox_25", "frame6_swash");
        row("widget_7", "groupBox_25");
        row("layoutWidget_22", "groupBox_25");
        row("layoutWidget_23", "groupBox_25");
        row("lineEdit_SwashText1", "layoutWidget_22");
        row("comboBox_SwashType", "layoutWidget_23");
    }

    // Checks only the immediate parent, so an object moved one level deeper or shallower fails.
    void parents()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QObject *o = object(name);
        QVERIFY(o);
        QVERIFY(o->parent());
        QCOMPARE(o->parent()->objectName(), parent);
    }

    // Expected rectangles in parent coordinates, as QWidget::geometry reports them.
    void geometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        auto row = [](const char *name, int x, int y, int w, int h) { QTest::newRow(name) << name << QRect(x, y, w, h); };
        row("groupBox_Trim", 15, 14, 641, 471);
        row("label_TrimTitle", 200, 10, 300, 35);
        row("label_TrimStep", 240, 50, 72, 30);
        row("label_TrimSw", 370, 50, 72, 30);
        row("label_TrimStatus", 500, 50, 72, 30);
        // created captions, switches, trims, steps; shown captions, steps, switches, trims
        row("verticalLayoutWidget_2", 30, 90, 171, 371);
        row("verticalLayoutWidget_4", 350, 90, 111, 371);
        row("verticalLayoutWidget_5", 480, 90, 121, 371);
        row("verticalLayoutWidget_11", 220, 90, 111, 371);

        row("groupBox_Atti", 15, 10, 221, 470);
        row("layoutWidget8", 110, 30, 101, 431);
        row("layoutWidget9", 10, 30, 101, 431);
        row("groupBox_Elev", 260, 10, 330, 470);
        row("layoutWidget10", 10, 30, 111, 301);
        row("layoutWidget11", 120, 30, 101, 301);
        row("layoutWidget12", 220, 90, 101, 121);
        row("groupBox_Vtail", 615, 10, 240, 470);
        row("layoutWidget13", 10, 30, 111, 301);
        row("layoutWidget14", 120, 30, 111, 301);

        // The throttle and pitch pages share one geometry, so each rectangle is listed once for
        // both.
        for (const char *box : {"groupBox_18", "groupBox_24"})
            row(box, 15, 10, 720, 470);
        for (const char *preview : {"widget_4", "widget_6"})
            row(preview, 270, 35, 420, 420);
        for (const char *captions : {"layoutWidget_12", "layoutWidget_18"})
            row(captions, 10, 29, 131, 431);
        for (const char *combos : {"layoutWidget_13", "layoutWidget_19"})
            row(combos, 140, 30, 101, 431);

        row("groupBox_19", 15, 10, 721, 471);
        row("widget_3", 250, 35, 420, 420);
        row("layoutWidget_20", 10, 30, 101, 431);
        row("layoutWidget_21", 110, 30, 108, 431);
        row("groupBox_25", 15, 10, 781, 471);
        row("widget_7", 310, 35, 420, 420);
        row("layoutWidget_22", 10, 30, 141, 431);
        row("layoutWidget_23", 150, 30, 111, 431);
    }

    // Checks the rectangle on screen, then again after enlarging the window. Finding it unchanged
    // shows that no layout ties these widgets to the window size.
    void geometry()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        FormWindow &f = shown();
        QWidget *w = f.widget(name);
        QVERIFY(w);
        f.showPageOf(w);
        // Waits, since the page switch may need events processed before the widget counts as
        // visible.
        QTRY_VERIFY(w->isVisible());
        QCOMPARE(w->geometry(), geometry);
        // Nothing here follows the window's size.
        f.window.resize(1500, 900);
        // Lets any resize handling run before the second comparison.
        QCoreApplication::processEvents();
        QCOMPARE(w->geometry(), geometry);
        // Puts the shared window back to 1102 by 700 for the tests that follow.
        f.window.resize(1102, 700);
    }

    // One row per vertical layout: its holder widget, its spacing, its margins, its widgets top to
    // bottom, and whether those widgets prefer their width rather than expand.
    void layouts_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("holder");
        QTest::addColumn<int>("spacing"); // -1: the style's
        QTest::addColumn<QMargins>("margins");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("preferredWidth");
        auto row = [](const char *layout, const char *holder, int spacing, QMargins margins, const QStringList &rows,
                      bool preferred = false) {
            QTest::newRow(layout) << layout << holder << spacing << margins << rows << preferred;
        };
        // Margins in left, top, right, bottom order. The trim layouts have 10 above and below and
        // 5 at the sides.
        const QMargins none(0, 0, 0, 0), trim(5, 10, 5, 10), swash(5, 5, 5, 5);
        row("verticalLayout_4", "verticalLayoutWidget_2", 35, trim, run("lineEdit_Trim%1", 1, 4));
        row("verticalLayout_11", "verticalLayoutWidget_4", 35, trim, run("comboBox_TrimSw%1", 1, 4), true);
        row("verticalLayout_12", "verticalLayoutWidget_5", 35, trim, run("lineEdit_TrimStatus%1", 1, 4), true);
        row("verticalLayout_47", "verticalLayoutWidget_11", 35, trim, run("comboBox_TrimStep%1", 1, 4), true);

        // -1 means this layout sets no spacing, so the odd style's 17 must show through.
        row("verticalLayout_Atti2", "layoutWidget8", -1, none,
            QStringList{"comboBox_AttiCh"} + run("comboBox_AttiRate%1", 1, 6));
        row("verticalLayout_Atti1", "layoutWidget9", -1, none, QStringList{"lineEdit_10"} + run("lineEdit_%1", 46, 51));
        // An explicit 6 is told apart from a style default because the odd style would report 17.
        row("verticalLayout_Elve1", "layoutWidget10", 6, none, run("lineEdit_%1", 73, 77));
        row("verticalLayout_Elev2", "layoutWidget11", 6, none,
            QStringList{"comboBox_EleMix"} + run("comboBox_ElevRate%1", 1, 4));
        row("verticalLayout_Elev3", "layoutWidget12", 6, none, {"comboBox_ElevRate5", "comboBox_ElevRate6"});
        row("verticalLayout_Vtail1", "layoutWidget13", 6, none, numbered("lineEdit_%1", {78, 95, 96, 97, 98}));
        row("verticalLayout_Vtail2", "layoutWidget14", 6, none,
            QStringList{"comboBox_RuMix"} + run("comboBox_VtailRate%1", 1, 4));

        // The caption names do not follow the rows.
        row("verticalLayout_26", "layoutWidget_12", 2, none,
            numbered("lineEdit_%1", {130, 134, 133, 126, 125, 127, 128, 129, 131, 132}));
        row("verticalLayout_27", "layoutWidget_13", 2, none,
            QStringList{"comboBox_ThCureMix", "comboBox_ThCureSw", "comboBox_ThCurePosi"}
                + run("comboBox_ThCure%1", 7, 1));
        row("verticalLayout_44", "layoutWidget_18", 2, none,
            numbered("lineEdit_%1", {147, 156, 155, 148, 149, 150, 151, 152, 153, 154}));
        row("verticalLayout_45", "layoutWidget_19", 2, none,
            QStringList{"comboBox_PitCureMix", "comboBox_PitCureSw", "comboBox_PitCurePosi"}
                + run("comboBox_PitCure%1", 7, 1));

        row("verticalLayout_22", "layoutWidget_20", -1, none, numbered("lineEdit_%1", {146, 142, 141, 143, 144, 145}));
        row("verticalLayout_23", "layoutWidget_21", -1, none,
            {"comboBox_DrMix", "comboBox_DrCh", "comboBox_DrSw", "comboBox_DrPosi", "comboBox_DrRate",
             "comboBox_DrExp"});
        row("verticalLayout_25", "layoutWidget_22", 45, swash, run("lineEdit_SwashText%1", 1, 4));
        row("verticalLayout_46", "layoutWidget_23", 45, swash,
            {"comboBox_SwashType", "comboBox_SwashAile", "comboBox_SwashElev", "comboBox_SwashPitc"});
    }

    // Checks the layout's settings and items unshown, then checks on screen that the rows stack
    // downward without overlap, inside the holder.
    void layouts()
    {
        QFETCH(QString, layout);
        QFETCH(QString, holder);
        QFETCH(int, spacing);
        QFETCH(QMargins, margins);
        QFETCH(QStringList, rows);
        QFETCH(bool, preferredWidth);
        FormWindow &f = *m_form;
        auto *box = f.window.findChild<QVBoxLayout *>(layout);
        QWidget *h = f.widget(holder);
        QVERIFY(box && h);
        // The named layout must be the holder's own top-level layout.
        QCOMPARE(h->layout(), box);
        {
            // The odd style goes on the holder only for this scope. A layout without its own
            // spacing then reports 17, while any spacing it set stays.
            OddSpacingStyle odd;
            h->setStyle(&odd);
            QCOMPARE(box->spacing(), spacing < 0 ? OddSpacingStyle::spacing : spacing);
            // Puts back the application style before the odd style is destroyed at the closing
            // brace.
            h->setStyle(nullptr);
        }
        QCOMPARE(box->contentsMargins(), margins);

        // The count must equal the row count, so there are no spacers or stretch items between the
        // widgets.
        QCOMPARE(box->count(), rows.size());
        for (int i = 0; i < rows.size(); ++i) {
            QWidget *w = box->itemAt(i)->widget();
            QVERIFY(w);
            QCOMPARE(w->objectName(), rows[i]);
            QCOMPARE(w->parentWidget(), h);
            QCOMPARE(box->stretch(i), 0);
            QCOMPARE(box->itemAt(i)->alignment(), Qt::Alignment());
            const QSizePolicy p = w->sizePolicy();
            // Horizontal policy is Preferred where the row says so and Expanding elsewhere;
            // vertical policy is always Expanding.
            QCOMPARE(p.horizontalPolicy(), preferredWidth ? QSizePolicy::Preferred : QSizePolicy::Expanding);
            QCOMPARE(p.verticalPolicy(), QSizePolicy::Expanding);
            QCOMPARE(p.horizontalStretch(), 0);
            QCOMPARE(p.verticalStretch(), 0);
        }

        // Shown, the rows stand top to bottom in that order inside the holder.
        shown();
        f.showPageOf(h);
        QTRY_VERIFY(h->isVisible());
        // Starting one pixel above the top margin means the first row's top must be at least the
        // margin. For example, a trim layout's first row must start at y 10 or lower down.
        int bottom = margins.top() - 1;
        for (int i = 0; i < rows.size(); ++i) {
            const QRect r = box->itemAt(i)->widget()->geometry();
            // Each row must start strictly below the bottom of the row before it.
            QVERIFY2(r.top() > bottom, qPrintable(rows[i]));
            // Checked in the holder's own coordinates, so no row sticks out of the holder.
            QVERIFY2(QRect(QPoint(0, 0), h->size()).contains(r), qPrintable(rows[i]));
            bottom = r.bottom();
        }
    }

    // One row per combo box on the six pages: item count, sampled item texts, the index selected
    // during the build and the one after setupUi, the style sheet, and whether it has an own font
    // and the blue palette.
    void combos_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("count");
        QTest::addColumn<Samples>("items");
        QTest::addColumn<int>("built"); // selected by the build, before the initial indices
        QTest::addColumn<int>("index"); // after setupUi
        QTest::addColumn<QString>("look");
        QTest::addColumn<bool>("font");
        QTest::addColumn<bool>("palette");
        const form::Looks &l = form::looks();
        // Where the build selects a current text, the initial index selects the same item.
        auto row = [](const QString &name, int count, const Samples &items, int index, const QString &look,
                      bool font = false, bool palette = false, int built = -2) {
            // -2 is the default of built and means "same as index", for boxes whose build already
            // selects the final item.
            QTest::newRow(qPrintable(name)) << name << count << items << (built == -2 ? index : built) << index
                                            << look << font << palette;
        };
        const Samples inhOn{{0, "INH"}, {1, "ON"}};
        // Sparse samples of a 201-item scale. Index 100 is "0%", and the ends are "-100%" and
        // "+100%".
        const Samples signed201{{0, "-100%"}, {50, "-50%"}, {100, "0%"}, {150, "+50%"}, {200, "+100%"}};
        const Samples percent101{{0, "0%"}, {14, "14%"}, {100, "100%"}};
        const Samples switch4{{0, "SwA"}, {1, "SwB"}, {2, "SwC"}, {3, "Cond"}};
        const Samples position3{{0, "UP"}, {1, "CNTR"}, {2, "DOWN"}};

        // The trim switches sit at item 0 during the build, and the initial index then moves them
        // to "ON" at 1.
        for (const QString &n : run("comboBox_TrimSw%1", 1, 4))
            row(n, 2, inhOn, 1, l.styleCombo20, true, true, 0);
        for (const QString &n : run("comboBox_TrimStep%1", 1, 4))
            row(n, 41, Samples{{0, "0"}, {2, "2"}, {10, "10"}, {40, "40"}}, 2, l.styleCombo, false, true);

        // The channel box starts at "CH5" during the build and ends at 4, "INH".
        row("comboBox_AttiCh", 5, Samples{{0, "CH5"}, {1, "CH6"}, {2, "CH7"}, {3, "CH8"}, {4, "INH"}}, 4,
            l.styleCombo20, true, false, 0);
        // AttiRate1 ends at index 14, which the samples show as "14%".
        const int atti[6] = {14, 29, 44, 56, 69, 88};
        for (int k = 1; k <= 6; ++k)
            row(QStringLiteral("comboBox_AttiRate%1").arg(k), 101, percent101, atti[k - 1], l.styleCombo);
        row("comboBox_EleMix", 2, inhOn, 0, l.styleCombo20, true);
        // Only ElevRate4 ends at index 0, "-100%"; the others sit at 200, "+100%".
        const int elev[6] = {200, 200, 200, 0, 200, 200};
        for (int k = 1; k <= 6; ++k)
            row(QStringLiteral("comboBox_ElevRate%1").arg(k), 201, signed201, elev[k - 1], l.styleCombo);
        row("comboBox_RuMix", 2, inhOn, 0, l.styleCombo20, true);
        const int vtail[4] = {150, 50, 150, 150};
        for (int k = 1; k <= 4; ++k)
            row(QStringLiteral("comboBox_VtailRate%1").arg(k), 201, signed201, vtail[k - 1], l.styleCombo);

        // Points 7 down to 1.
        row("comboBox_ThCureMix", 2, inhOn, 0, l.styleCombo20, true);
        row("comboBox_ThCureSw", 4, switch4, 0, l.styleCombo);
        row("comboBox_ThCurePosi", 3, position3, 0, l.styleCombo);
        // throttle[7 - k] gives ThCure7 the value 100 and ThCure1 the value 0, while the rows are
        // made in creation order, 7 first.
        const int throttle[7] = {100, 84, 67, 50, 33, 16, 0};
        for (int k = 7; k >= 1; --k)
            row(QStringLiteral("comboBox_ThCure%1").arg(k), 101, percent101, throttle[7 - k], l.styleCombo);
        row("comboBox_PitCureMix", 2, inhOn, 0, l.styleCombo20, true);
        row("comboBox_PitCureSw", 4, switch4, 0, l.styleCombo);
        row("comboBox_PitCurePosi", 3, position3, 0, l.styleCombo);
        // For example, PitCure5 takes pitch[7 - 5] = 125, which translatedTexts reads back as
        // "+25%".
        const int pitch[7] = {200, 150, 125, 100, 75, 50, 0};
        for (int k = 7; k >= 1; --k)
            row(QStringLiteral("comboBox_PitCure%1").arg(k), 201, signed201, pitch[7 - k], l.styleCombo);

        row("comboBox_DrMix", 2, inhOn, 0, l.styleCombo20, true);
        row("comboBox_DrCh", 4, Samples{{0, "CH1"}, {1, "CH2"}, {2, "CH3"}, {3, "CH4"}}, 0, l.styleCombo);
        row("comboBox_DrSw", 4, switch4, 0, l.styleCombo);
        row("comboBox_DrPosi", 3, position3, 0, l.styleCombo);
        row("comboBox_DrRate", 101, percent101, 100, l.styleCombo);
        row("comboBox_DrExp", 201, signed201, 100, l.styleCombo);
        row("comboBox_SwashType", 9,
            Samples{{0, "OFF"}, {1, "H-1"}, {2, "HR3"}, {3, "H-3"}, {4, "HE3"}, {5, "HN3"}, {6, "H-2"}, {7, "H-4"},
                    {8, "H4X"}},
            0, l.styleCombo20, true);
        // The three swash rates end at 150, shown in the samples as "+50%".
        for (const char *n : {"comboBox_SwashAile", "comboBox_SwashElev", "comboBox_SwashPitc"})
            row(n, 201, signed201, 150, l.styleCombo);
    }

    // Checks the items, then the selection before and after the initial indices, then the look.
    // Each item must carry no icon and no user data, and the box must be a framed, non-editable
    // box without its own layout direction.
    void combos()
    {
        QFETCH(QString, name);
        QFETCH(int, count);
        QFETCH(Samples, items);
        QFETCH(int, built);
        QFETCH(int, index);
        QFETCH(QString, look);
        QFETCH(bool, font);
        QFETCH(bool, palette);
        auto *c = qobject_cast<QComboBox *>(object(name));
        QVERIFY(c);
        QCOMPARE(c->count(), count);
        for (auto it = items.cbegin(); it != items.cend(); ++it)
            QCOMPARE(c->itemText(it.key()), it.value());
        for (int i = 0; i < c->count(); ++i) {
            QVERIFY(c->itemIcon(i).isNull());
            QVERIFY(!c->itemData(i, Qt::UserRole).isValid());
        }
        // The -2 default makes a box missing from the snapshot fail, since built is never -2 after
        // row() resolves it.
        QCOMPARE(m_builtIndex.value(name, -2), built);
        QCOMPARE(c->currentIndex(), index);
        QCOMPARE(c->styleSheet(), look);
        QCOMPARE(c->testAttribute(Qt::WA_SetFont), font);
        if (font)
            QVERIFY(arialBold(c));
        // The palette is judged with the style sheet stripped, so only a palette set directly
        // counts.
        QCOMPARE(ownPalette(c), palette ? OwnPalette::Blue : OwnPalette::None);
        QVERIFY(!c->isEditable());
        QVERIFY(c->hasFrame());
        QVERIFY(!c->testAttribute(Qt::WA_SetLayoutDirection));
    }

    // Captions are read-only, centred and set in their own Arial bold font. The four trim status
    // fields are editable, show "(0)" and use no own font.
    void lineEdits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("look");
        QTest::addColumn<bool>("font");
        const form::Looks &l = form::looks();
        auto caption = [&](const QString &name, const QString &text, const QString &look) {
            QTest::newRow(qPrintable(name)) << name << text << true << look << true;
        };
        for (int k = 1; k <= 4; ++k) {
            caption(QStringLiteral("lineEdit_Trim%1").arg(k), QStringLiteral("TRIM%1 SET:").arg(k), l.styleCaption20);
            const QString status = QStringLiteral("lineEdit_TrimStatus%1").arg(k);
            QTest::newRow(qPrintable(status)) << status << "(0)" << false << l.styleTrimStatus << false;
        }
        caption("lineEdit_10", "CH:", l.styleCaption18);
        for (int k = 1; k <= 6; ++k)
            caption(QStringLiteral("lineEdit_%1").arg(45 + k), QStringLiteral("ATTI%1:").arg(k), l.styleCaption18);
        // Text order follows the caption names 73 to 77, so 76 reads "ELEV2:" before 77 "ELEV1:".
        const QStringList elevon = {"MIX:", "AILE1:", "AILE2:", "ELEV2:", "ELEV1:"};
        const QStringList vtail = {"MIX:", "ELEV1:", "ELEV2:", "RUDD2:", "RUDD1:"};
        const QStringList vtailNames = numbered("lineEdit_%1", {78, 95, 96, 97, 98});
        for (int i = 0; i < 5; ++i) {
            caption(QStringLiteral("lineEdit_%1").arg(73 + i), elevon[i], l.styleCaption18);
            caption(vtailNames[i], vtail[i], l.styleCaption18);
        }
        const QStringList curve = {"MIX:",    "SW:",     "POSI:",   "POINT7:", "POINT6:",
                                   "POINT5:", "POINT4:", "POINT3:", "POINT2:", "POINT1:"};
        // Caption names listed in row order, paired by position with the curve texts, so
        // lineEdit_130 is "MIX:" and lineEdit_132 is "POINT1:".
        const QStringList throttle = numbered("lineEdit_%1", {130, 134, 133, 126, 125, 127, 128, 129, 131, 132});
        const QStringList pitch = numbered("lineEdit_%1", {147, 156, 155, 148, 149, 150, 151, 152, 153, 154});
        for (int i = 0; i < 10; ++i) {
            caption(throttle[i], curve[i], l.styleCaption18);
            caption(pitch[i], curve[i], l.styleCaption18);
        }
        const QStringList dr = {"MIX:", "CH:", "SW:", "POSI:", "RATIO:", "EXP:"};
        const QStringList drNames = numbered("lineEdit_%1", {146, 142, 141, 143, 144, 145});
        for (int i = 0; i < 6; ++i)
            caption(drNames[i], dr[i], l.styleCaption18);
        const QStringList swash = {"SWASH:", "RATE-AILE:", "RATE-ELEV:", "RATE-PITC:"};
        for (int i = 0; i < 4; ++i)
            caption(QStringLiteral("lineEdit_SwashText%1").arg(i + 1), swash[i], l.styleCaption18);
    }

    // Every line edit, caption or not, must be centred.
    void lineEdits()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, readOnly);
        QFETCH(QString, look);
        QFETCH(bool, font);
        auto *e = qobject_cast<QLineEdit *>(object(name));
        QVERIFY(e);
        QCOMPARE(e->text(), text);
        QCOMPARE(e->isReadOnly(), readOnly);
        QCOMPARE(e->alignment(), Qt::AlignCenter);
        QCOMPARE(e->styleSheet(), look);
        QCOMPARE(e->testAttribute(Qt::WA_SetFont), font);
        if (font)
            QVERIFY(arialBold(e));
    }

    // The live trims take typing; their captions do not.
    void trimStatusEditable()
    {
        // Builds its own form because typing changes the text that other tests read from the
        // shared one.
        FormWindow f;
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        // Brings the trim page forward in the shown window so the editors can take focus.
        f.ui.tabWidget->setCurrentWidget(f.ui.tab_3);
        f.ui.stackedWidget->setCurrentWidget(f.ui.page0_trim);
        for (QLineEdit *e : {f.ui.lineEdit_TrimStatus1, f.ui.lineEdit_Trim1}) {
            e->setFocus();
            e->selectAll();
            // selectAll followed by one key replaces the whole text in an editable field and
            // leaves a read-only one untouched.
            QTest::keyClicks(e, "7");
        }
        QCOMPARE(f.ui.lineEdit_TrimStatus1->text(), QStringLiteral("7"));
        QCOMPARE(f.ui.lineEdit_Trim1->text(), QStringLiteral("TRIM1 SET:"));
    }

    void titlesAndLabels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("look");
        QTest::addColumn<bool>("font");
        const form::Looks &l = form::looks();
        auto row = [](const char *name, const QString &text, const QString &look, bool font) {
            QTest::newRow(name) << name << text << look << font;
        };
        // The trim group box has no title at all; titlesAndLabels checks that it is null rather
        // than merely empty.
        row("groupBox_Trim", QString(), l.styleGroupTitle20, false);
        row("label_TrimTitle", "TRIM SET.", l.styleTitle18, true);
        row("label_TrimStep", "-STEP-", l.styleHeader20, false);
        row("label_TrimSw", "-SWT-", l.styleHeader20, false);
        row("label_TrimStatus", "-TRIM-", l.styleHeader20, false);
        row("groupBox_Atti", "ATTITUDE.", l.styleGroupTitle18, true);
        row("groupBox_Elev", "ELEVON.", l.styleGroupTitle18, true);
        row("groupBox_Vtail", "V-TAIL.", l.styleGroupTitle18, true);
        row("groupBox_18", "THR CURE.", l.styleGroupTitle18, true);
        row("groupBox_24", "PIT CURE.", l.styleGroupTitle18, true);
        row("groupBox_19", "D/R,EXP.", l.styleGroupTitle18, true);
        row("groupBox_25", "SWASH RING.", l.styleGroupTitle18, true);
    }

    void titlesAndLabels()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, look);
        QFETCH(bool, font);
        QWidget *w = widget(name);
        QVERIFY(w);
        QCOMPARE(shownText(w), text);
        // Separates a null title from an empty one, which the plain comparison above treats as
        // equal.
        QCOMPARE(shownText(w).isNull(), text.isNull());
        QCOMPARE(w->styleSheet(), look);
        QCOMPARE(w->testAttribute(Qt::WA_SetFont), font);
        if (font)
            QVERIFY(arialBold(w));
        if (auto *label = qobject_cast<QLabel *>(w)) {
            // Only the trim title is centred; the other labels keep left and vertically centred
            // alignment.
            QCOMPARE(label->alignment(), name == QLatin1String("label_TrimTitle")
                                             ? Qt::Alignment(Qt::AlignCenter)
                                             : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
            QVERIFY(!label->wordWrap());
        }
    }

    // The four curve previews: their class, the group box holding them, and their top-left corner.
    // All of them are 420 by 420.
    void previews_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("widget_4") << "widget_4" << "ThCureWidget" << "groupBox_18" << QPoint(270, 35);
        QTest::newRow("widget_6") << "widget_6" << "PitCureWidget" << "groupBox_24" << QPoint(270, 35);
        QTest::newRow("widget_3") << "widget_3" << "DrCureWidget" << "groupBox_19" << QPoint(250, 35);
        QTest::newRow("widget_7") << "widget_7" << "SwashWidget" << "groupBox_25" << QPoint(310, 35);
    }

    void previews()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QString, box);
        QFETCH(QPoint, at);
        QWidget *w = widget(name);
        QVERIFY(w);
        QCOMPARE(w->metaObject()->className(), className);
        QCOMPARE(w->parentWidget()->objectName(), box);
        // The group box has no layout, so the preview's rectangle is the one the form placed.
        QVERIFY(!w->parentWidget()->layout());
        QCOMPARE(w->geometry(), QRect(at, QSize(420, 420)));
        QCOMPARE(w->styleSheet(), form::looks().styleCurveWidget);
        QVERIFY(!w->testAttribute(Qt::WA_SetFont));
        QCOMPARE(ownPalette(w), OwnPalette::None);
        QVERIFY(!w->hasMouseTracking());
    }

    // Retranslates a fresh form through the recording translator. It checks the order in which the
    // ADVANCE texts are asked for, which texts change, and that literal items and selections stay.
    void translatedTexts()
    {
        FormWindow f;
        // Declared after the form, so the translator is removed before the form is destroyed.
        Installed tr;
        f.ui.retranslateUi(&f.window);

        // Widget by widget in creation order, items in ascending order.
        const QStringList pages = QStringList{"TRIM SET.", "-STEP-", "-SWT-", "-TRIM-"} + run("TRIM%1 SET:", 1, 4)
            + QStringList{"INH", "ON", "INH", "ON", "INH", "ON", "INH", "ON"}
            + QStringList{"ATTITUDE.", "INH", "CH:"} + run("ATTI%1:", 1, 6)
            + QStringList{"ELEVON.", "MIX:", "AILE1:", "AILE2:", "ELEV2:", "ELEV1:", "INH", "ON"}
            + QStringList{"V-TAIL.", "MIX:", "ELEV1:", "ELEV2:", "RUDD2:", "RUDD1:", "INH", "ON"}
            + QStringList{"THR CURE.", "MIX:", "SW:", "POSI:"} + run("POINT%1:", 7, 1) + QStringList{"INH", "ON"}
            + QStringList{"PIT CURE.", "MIX:", "SW:", "POSI:"} + run("POINT%1:", 7, 1) + QStringList{"INH", "ON"}
            + QStringList{"D/R,EXP.", "MIX:", "CH:", "SW:", "POSI:", "RATIO:", "EXP:", "INH", "ON"}
            + QStringList{"SWASH RING.", "SWASH:", "RATE-AILE:", "RATE-ELEV:", "RATE-PITC:", "OFF"};
        const QStringList &asked = tr.translator.sources;
        // The ADVANCE texts are located by their first text. The page list is then compared as one
        // unbroken slice from there.
        const int first = asked.indexOf("TRIM SET.");
        // Greater than 0, not only non-negative, because texts of earlier tabs must come before
        // it.
        QVERIFY(first > 0);
        QCOMPARE(asked.mid(first, pages.size()), pages);

        // The texts land translated; the untitled box stays without title.
        QCOMPARE(f.ui.label_TrimTitle->text(), RecordingTranslator::translated("TRIM SET."));
        QCOMPARE(f.ui.lineEdit_132->text(), RecordingTranslator::translated("POINT1:"));
        QCOMPARE(f.ui.lineEdit_154->text(), RecordingTranslator::translated("POINT1:"));
        QCOMPARE(f.ui.lineEdit_SwashText4->text(), RecordingTranslator::translated("RATE-PITC:"));
        QCOMPARE(f.ui.groupBox_25->title(), RecordingTranslator::translated("SWASH RING."));
        // A placeholder title must be cleared back to null by retranslation, which shows the
        // untitled box is reset as well.
        f.ui.groupBox_Trim->setTitle("x");
        f.ui.retranslateUi(&f.window);
        QVERIFY(f.ui.groupBox_Trim->title().isNull());
        QCOMPARE(f.ui.comboBox_AttiCh->itemText(4), RecordingTranslator::translated("INH"));
        QCOMPARE(f.ui.comboBox_TrimSw3->itemText(1), RecordingTranslator::translated("ON"));
        QCOMPARE(f.ui.comboBox_SwashType->itemText(0), RecordingTranslator::translated("OFF"));

        // Literal items and texts stay, and no selection moves.
        QCOMPARE(f.ui.comboBox_AttiCh->itemText(0), QStringLiteral("CH5"));
        QCOMPARE(f.ui.comboBox_SwashType->itemText(8), QStringLiteral("H4X"));
        QCOMPARE(f.ui.comboBox_DrCh->itemText(3), QStringLiteral("CH4"));
        QCOMPARE(f.ui.comboBox_DrPosi->itemText(1), QStringLiteral("CNTR"));
        QCOMPARE(f.ui.comboBox_ThCureSw->itemText(3), QStringLiteral("Cond"));
        // Index 125 on the signed scale reads "+25%".
        QCOMPARE(f.ui.comboBox_PitCure5->currentText(), QStringLiteral("+25%"));
        QCOMPARE(f.ui.comboBox_TrimStep2->currentText(), QStringLiteral("2"));
        QCOMPARE(f.ui.lineEdit_TrimStatus4->text(), QStringLiteral("(0)"));
        // Retranslation leaves the initial selections where setupUi put them.
        QCOMPARE(f.ui.comboBox_AttiCh->currentIndex(), 4);
        QCOMPARE(f.ui.comboBox_ElevRate4->currentIndex(), 0);
        QCOMPARE(f.ui.comboBox_SwashPitc->currentIndex(), 150);
    }
};

// Creates the application object the widgets need and runs each private slot as a test.
QTEST_MAIN(TestFormTrimSwash)
#include "test_form_trim_swash.moc"
