// The ADVANCE pages GYRO SENSE, CONDITION and THR SET: their objects in
// creation order, the columns, the boxes' items and selections, looks, and
// which texts follow the language.
#include <QtTest>

#include <memory>

#include "form/looks.h"
#include "support/creationrecorder.h"
#include "support/formwindow.h"

// Registers QMargins as a metatype so that columns_data can declare a QMargins column and columns
// can read it back with QFETCH.
Q_DECLARE_METATYPE(QMargins)

namespace {

// Every object of a page, in creation order: class, name, parent.
const char *const gyroObjects = R"(
QWidget page7_gyro1 stackedWidget
QFrame frame7_gyro page7_gyro1
QGroupBox groupBox_26 frame7_gyro
QLabel label_GryoTitle groupBox_26
QWidget verticalLayoutWidget_6 groupBox_26
QVBoxLayout verticalLayout_18 verticalLayoutWidget_6
QLineEdit lineEdit_GyroText1 verticalLayoutWidget_6
QLineEdit lineEdit_GyroText2 verticalLayoutWidget_6
QLineEdit lineEdit_GyroText3 verticalLayoutWidget_6
QWidget verticalLayoutWidget_7 groupBox_26
QVBoxLayout verticalLayout_19 verticalLayoutWidget_7
QComboBox comboBox_GyroMix verticalLayoutWidget_7
QComboBox comboBox_GyroMode verticalLayoutWidget_7
QComboBox comboBox_GyroSw verticalLayoutWidget_7
QWidget verticalLayoutWidget_8 groupBox_26
QVBoxLayout verticalLayout_36 verticalLayoutWidget_8
QLineEdit lineEdit_GyroText4 verticalLayoutWidget_8
QLineEdit lineEdit_GyroText5 verticalLayoutWidget_8
QLineEdit lineEdit_GyroText6 verticalLayoutWidget_8
QLineEdit lineEdit_GyroText7 verticalLayoutWidget_8
QLineEdit lineEdit_GyroText8 verticalLayoutWidget_8
QWidget verticalLayoutWidget_9 groupBox_26
QVBoxLayout verticalLayout_37 verticalLayoutWidget_9
QComboBox comboBox_GyroNorm verticalLayoutWidget_9
QComboBox comboBox_GyroIDLE1 verticalLayoutWidget_9
QComboBox comboBox_GyroIDLE2 verticalLayoutWidget_9
QComboBox comboBox_GyroIDLE3 verticalLayoutWidget_9
QComboBox comboBox_GyroHold verticalLayoutWidget_9
)";

// The switch column is created before the mix column that stands left of it.
const char *const condObjects = R"(
QWidget page8_cond stackedWidget
QFrame frame8_cond page8_cond
QGroupBox groupBox_27 frame8_cond
QLabel label_Condition groupBox_27
QLabel label_CondMix groupBox_27
QLabel label_CondSw groupBox_27
QLabel label_CondPosi groupBox_27
QWidget verticalLayoutWidget_10 groupBox_27
QVBoxLayout verticalLayout_Cond1 verticalLayoutWidget_10
QLineEdit lineEdit_CondText1 verticalLayoutWidget_10
QLineEdit lineEdit_CondText2 verticalLayoutWidget_10
QLineEdit lineEdit_CondText3 verticalLayoutWidget_10
QLineEdit lineEdit_CondText4 verticalLayoutWidget_10
QWidget verticalLayoutWidget_12 groupBox_27
QVBoxLayout verticalLayout_Cond2 verticalLayoutWidget_12
QComboBox comboBox_CondSw1 verticalLayoutWidget_12
QComboBox comboBox_CondSw2 verticalLayoutWidget_12
QComboBox comboBox_CondSw3 verticalLayoutWidget_12
QComboBox comboBox_CondSw4 verticalLayoutWidget_12
QWidget verticalLayoutWidget_14 groupBox_27
QVBoxLayout verticalLayout_Cond4 verticalLayoutWidget_14
QComboBox comboBox_CondMix1 verticalLayoutWidget_14
QComboBox comboBox_CondMix2 verticalLayoutWidget_14
QComboBox comboBox_CondMix3 verticalLayoutWidget_14
QComboBox comboBox_CondMix4 verticalLayoutWidget_14
QWidget verticalLayoutWidget_13 groupBox_27
QVBoxLayout verticalLayout_Cond3 verticalLayoutWidget_13
QComboBox comboBox_CondPosi1 verticalLayoutWidget_13
QComboBox comboBox_CondPosi2 verticalLayoutWidget_13
QComboBox comboBox_CondPosi3 verticalLayoutWidget_13
QComboBox comboBox_CondPosi4 verticalLayoutWidget_13
)";

// The hold group's boxes are created before its captions.
const char *const thrObjects = R"(
QWidget page9_thr stackedWidget
QFrame frame2_acro_2 page9_thr
QGroupBox groupBox_Atti_2 frame2_acro_2
QWidget layoutWidget_26 groupBox_Atti_2
QVBoxLayout verticalLayout_Hold2_2 layoutWidget_26
QComboBox comboBox_HoldMix layoutWidget_26
QComboBox comboBox_HoldMode layoutWidget_26
QComboBox comboBox_HoldThr layoutWidget_26
QComboBox comboBox_HoldSw layoutWidget_26
QComboBox comboBox_HoldPosi layoutWidget_26
QWidget layoutWidget_27 groupBox_Atti_2
QVBoxLayout verticalLayout_Hold1_2 layoutWidget_27
QLineEdit Hold_Edit1 layoutWidget_27
QLineEdit Hold_Edit2 layoutWidget_27
QLineEdit Hold_Edit3 layoutWidget_27
QLineEdit Hold_Edit4 layoutWidget_27
QLineEdit Hold_Edit5 layoutWidget_27
QGroupBox groupBox_Elev_2 frame2_acro_2
QWidget layoutWidget_28 groupBox_Elev_2
QVBoxLayout verticalLayout_Cut1_2 layoutWidget_28
QLineEdit lineEdit_81 layoutWidget_28
QLineEdit lineEdit_82 layoutWidget_28
QLineEdit lineEdit_87 layoutWidget_28
QLineEdit lineEdit_88 layoutWidget_28
QLineEdit lineEdit_99 layoutWidget_28
QWidget layoutWidget_29 groupBox_Elev_2
QVBoxLayout verticalLayout_Cut2_2 layoutWidget_29
QComboBox comboBox_CutMix layoutWidget_29
QComboBox comboBox_CutRate layoutWidget_29
QComboBox comboBox_CutThr layoutWidget_29
QComboBox comboBox_CutSw layoutWidget_29
QComboBox comboBox_CutPosi layoutWidget_29
QGroupBox groupBox_Vtail_2 frame2_acro_2
QWidget layoutWidget_31 groupBox_Vtail_2
QVBoxLayout verticalLayout_IDLE1_2 layoutWidget_31
QLineEdit lineEdit_100 layoutWidget_31
QLineEdit lineEdit_107 layoutWidget_31
QLineEdit lineEdit_108 layoutWidget_31
QLineEdit lineEdit_109 layoutWidget_31
QWidget layoutWidget_32 groupBox_Vtail_2
QVBoxLayout verticalLayout_IDLE2_2 layoutWidget_32
QComboBox comboBox_IdleMix layoutWidget_32
QComboBox comboBox_IdleRate layoutWidget_32
QComboBox comboBox_IdleSw layoutWidget_32
QComboBox comboBox_IdlePosi layoutWidget_32
)";

// Splits one of the creation-order texts into its "class name parent" lines. SkipEmptyParts drops
// the blank rows that the raw strings' leading and trailing newlines would otherwise add, so the
// list has exactly one entry per object.
QStringList lines(const char *text)
{
    return QString::fromLatin1(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Builds 101 items, "0%" through "100%", so each item's index equals its percentage: index 0 is
// "0%", the selection the percent boxes are expected to start at.
QStringList percentItems()
{
    QStringList l;
    for (int p = 0; p <= 100; ++p)
        l << QStringLiteral("%1%").arg(p);
    return l;
}

// These item lists are passed without a translatable mask, so items_data treats every entry as
// literal. Only the gyro switch box uses switch4, with its extra "Cond" entry. The condition and
// throttle switch boxes use switch3.
const QStringList switch3 = {"SwA", "SwB", "SwC"};
const QStringList switch4 = {"SwA", "SwB", "SwC", "Cond"};
const QStringList position3 = {"UP", "CNTR", "DOWN"};

// Answers every request in the form's context with the source in angle brackets.
class BracketTranslator : public QTranslator
{
public:
    // Only the form's "MainWindow" context gets an answer. Any other context gets a null string,
    // which counts as no translation there. The disambiguation and plural arguments are ignored.
    // For example, source "MIX:" comes back as "<MIX:>".
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "MainWindow") != 0)
            return QString();
        return translated(QString::fromUtf8(source));
    }
    // Reports itself as holding translations even though it loads no data, so it is not treated as
    // an empty translator.
    bool isEmpty() const override { return false; }
    // Shared by the translator and by the tests, so expected texts are built exactly the way they
    // were translated.
    static QString translated(const QString &s) { return QLatin1Char('<') + s + QLatin1Char('>'); }
};

// A group box keeps its text in its title. Labels and line edits expose theirs through the "text"
// property. A widget without that property gives an invalid variant, and so an empty string.
QString textOf(QWidget *w)
{
    if (auto *group = qobject_cast<QGroupBox *>(w))
        return group->title();
    return w->property("text").toString();
}

bool arialBold(QWidget *w)
{
    // WA_SetFont is required so that a font inherited from a parent never counts. Only a font set
    // on the widget itself, with family Arial and bold, passes.
    return w->testAttribute(Qt::WA_SetFont) && w->font().family() == QLatin1String("Arial") && w->font().bold();
}

// Whether a palette is the blue one: only it has a placeholder text without brush.
bool isBlue(const QPalette &p)
{
    // Checks the Active, Inactive and Disabled groups, and all three must match. Any one group
    // with a brushed placeholder, a text colour other than white, or a different button colour
    // rejects the palette.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QBrush placeholder = p.brush(g, QPalette::PlaceholderText);
        if (placeholder.style() != Qt::NoBrush || placeholder.color() != QColor(255, 255, 255, 128)
            || p.color(g, QPalette::Text) != QColor(255, 255, 255)
            || p.color(g, QPalette::Button) != QColor(85, 170, 255))
            return false;
    }
    return true;
}

// A widget's style sheet overwrites its palette once applied, so the palette
// is watched while the form is built: the names of the widgets that got the
// blue palette before their style sheet.
struct PaletteWatch : QObject {
    // Holds widget names rather than pointers. Widgets sharing a name collapse into one entry, and
    // every unnamed widget records as the empty string.
    QSet<QString> blue;
    // The application-wide filter sees the PaletteChange of every widget while this object lives.
    // The destructor removes it, so the object's scope bounds what is recorded.
    PaletteWatch() { qApp->installEventFilter(this); }
    ~PaletteWatch() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Only widgets with no style sheet yet are recorded. A widget given the blue palette after
        // its style sheet is therefore left out, because that sheet would overwrite the palette.
        if (e->type() == QEvent::PaletteChange && o->isWidgetType()) {
            auto *w = static_cast<QWidget *>(o);
            if (w->styleSheet().isEmpty() && isBlue(w->palette()))
                blue.insert(w->objectName());
        }
        // Never consumes the event; the widget still handles its palette change normally.
        return false;
    }
};

} // namespace

// One form serves every test: built once while its creation and palettes are
// watched, then shown. A test that changes texts puts them back.
class TestFormGyroCondThr : public QObject
{
    Q_OBJECT

    std::unique_ptr<FormWindow> m_form;
    // QPointer entries turn null if their object is deleted later, and contents skips such entries
    // instead of touching freed objects.
    QVector<QPointer<QObject>> m_created; // in creation order
    // Names of the widgets that got the blue palette before their style sheet, copied from the
    // PaletteWatch used while the form was built.
    QSet<QString> m_blue;

    // Dereferences the shared form. It is valid only between initTestCase, which creates it, and
    // cleanupTestCase, which destroys it.
    FormWindow &form() { return *m_form; }

    // The page shown, its columns laid out.
    void showPage(const QString &page)
    {
        // The layouts are activated right away so that the columns get their geometry at once,
        // instead of waiting for a layout request through the event loop. geometry and columns
        // read positions immediately after this call.
        form().ui.stackedWidget->setCurrentWidget(form().widget(page));
        for (QLayout *l : form().widget(page)->findChildren<QLayout *>())
            l->activate();
    }

    // Sets every form text to its source in angle brackets; retranslatePlain
    // sets the sources again.
    void retranslateBracketed()
    {
        // The translator is installed only for the duration of one retranslateUi call, then
        // removed. The texts stay bracketed until retranslatePlain runs with no translator present
        // for the form's context.
        BracketTranslator tr;
        QCoreApplication::installTranslator(&tr);
        form().ui.retranslateUi(&form().window);
        QCoreApplication::removeTranslator(&tr);
    }
    // With no bracket translator installed, retranslateUi writes the source texts back. Every test
    // that brackets the texts calls this afterwards, because all tests share one form.
    void retranslatePlain() { form().ui.retranslateUi(&form().window); }

private slots:
    // The inner block ends the watch and the recorder before the window is shown. Palette changes
    // and objects that come from showing and polishing are therefore not recorded.
    void initTestCase()
    {
        {
            PaletteWatch watch;
            // Both recorders are alive before the form is constructed, so every object and palette
            // change made by its constructor is captured.
            CreationRecorder recorder;
            m_form.reset(new FormWindow);
            // Recording stops before the list is read, so nothing created after construction, not
            // even by this loop, enters m_created.
            recorder.stop();
            for (QObject *o : recorder.objects())
                m_created << o;
            // Copied out because the watch is destroyed at the closing brace.
            m_blue = watch.blue;
        }
        // Makes the tab that holds the stacked widget current, so that showPage makes a stacked
        // page visible.
        form().ui.tabWidget->setCurrentWidget(form().ui.tab_3);
        form().window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form().window));
    }

    // Destroys the form, and with it the window, before the test application shuts down.
    void cleanupTestCase() { m_form.reset(); }

    // The classes column is written in alphabetical order because contents builds it by iterating
    // a QMap, which runs in key order.
    void contents_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("objects");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("classes");
        // The counts equal the number of object lines. For GYRO SENSE the classes add up to
        // 8+1+1+1+8+4+5 = 28.
        QTest::newRow("GYRO SENSE") << "page7_gyro1" << lines(gyroObjects) << 28
                                    << "QComboBox 8, QFrame 1, QGroupBox 1, QLabel 1, QLineEdit 8, QVBoxLayout 4, "
                                       "QWidget 5";
        // For CONDITION the classes add up to 12+1+1+4+4+4+5 = 31 objects.
        QTest::newRow("CONDITION") << "page8_cond" << lines(condObjects) << 31
                                   << "QComboBox 12, QFrame 1, QGroupBox 1, QLabel 4, QLineEdit 4, QVBoxLayout 4, "
                                      "QWidget 5";
        // For THR SET the classes add up to 14+1+3+14+6+7 = 45 objects.
        QTest::newRow("THR SET") << "page9_thr" << lines(thrObjects) << 45
                                 << "QComboBox 14, QFrame 1, QGroupBox 3, QLineEdit 14, QVBoxLayout 6, QWidget 7";
    }

    // Class, name and parent of every named object under the page, in the
    // order of creation; and the page's count and class mix.
    void contents()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, objects);
        QFETCH(int, count);
        QFETCH(QString, classes);

        FormWindow &f = form();
        QObject *root = f.widget(page);
        QVERIFY(root);

        // Walks the parent chain starting at the object itself, so the page counts as being under
        // itself. That is why the page is the first line of each expected text.
        auto under = [root](QObject *o) {
            for (; o; o = o->parent())
                if (o == root)
                    return true;
            return false;
        };
        QStringList built;
        QMap<QString, int> mix;
        // Runs in creation order. It skips deleted objects, objects outside the page, unnamed
        // objects, and the "qt_"-named children Qt adds on its own. The page's own line names its
        // parent, stackedWidget.
        for (QObject *o : m_created) {
            if (!o || !under(o) || o->objectName().isEmpty() || o->objectName().startsWith(QLatin1String("qt_")))
                continue;
            const QString cls = QString::fromLatin1(o->metaObject()->className());
            built << cls + ' ' + o->objectName() + ' ' + o->parent()->objectName();
            ++mix[cls];
        }
        QCOMPARE(built, objects);
        QCOMPARE(built.size(), count);
        QStringList mixText;
        // Formats each class as "name count", for example "QComboBox 8".
        for (auto it = mix.cbegin(); it != mix.cend(); ++it)
            mixText << it.key() + ' ' + QString::number(it.value());
        QCOMPARE(mixText.join(", "), classes);
        // No other object of the window bears one of these names.
        for (const QString &line : objects) {
            // Field 1 of a "class name parent" line is the object name. findChildren searches the
            // whole window recursively, so the count of 1 proves the name is unique there.
            const QString name = line.section(' ', 1, 1);
            QCOMPARE(f.window.findChildren<QObject *>(name).size(), 1);
        }
    }

    // Each rectangle is in the coordinates of the widget's own parent. For example,
    // layoutWidget_27 sits at 10,30 inside groupBox_Atti_2, not inside the page.
    void geometry_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        auto row = [](const char *page, const char *name, int x, int y, int w, int h) {
            QTest::newRow(name) << page << name << QRect(x, y, w, h);
        };
        const char *gyro = "page7_gyro1";
        row(gyro, "frame7_gyro", 0, 0, 880, 490);
        row(gyro, "groupBox_26", 15, 10, 661, 470);
        row(gyro, "label_GryoTitle", 200, 10, 300, 35);
        row(gyro, "verticalLayoutWidget_6", 40, 80, 141, 261);
        row(gyro, "verticalLayoutWidget_7", 190, 80, 111, 261);
        row(gyro, "verticalLayoutWidget_8", 330, 80, 161, 371);
        row(gyro, "verticalLayoutWidget_9", 500, 80, 141, 371);
        const char *cond = "page8_cond";
        row(cond, "frame8_cond", 0, 0, 880, 490);
        row(cond, "groupBox_27", 15, 10, 641, 470);
        row(cond, "label_Condition", 200, 10, 300, 35);
        row(cond, "label_CondMix", 240, 50, 72, 30);
        row(cond, "label_CondSw", 370, 50, 72, 30);
        row(cond, "label_CondPosi", 500, 50, 72, 30);
        // captions, mix, switch, position from left to right
        row(cond, "verticalLayoutWidget_10", 30, 90, 171, 371);
        // verticalLayoutWidget_14 is created after verticalLayoutWidget_12 yet stands left of it,
        // at x 220 against 350, matching the note above condObjects.
        row(cond, "verticalLayoutWidget_14", 220, 90, 111, 371);
        row(cond, "verticalLayoutWidget_12", 350, 90, 111, 371);
        row(cond, "verticalLayoutWidget_13", 480, 90, 111, 371);
        const char *thr = "page9_thr";
        row(thr, "frame2_acro_2", 0, 0, 880, 490);
        row(thr, "groupBox_Atti_2", 15, 10, 240, 470);
        row(thr, "layoutWidget_27", 10, 30, 111, 431);
        row(thr, "layoutWidget_26", 120, 30, 101, 431);
        row(thr, "groupBox_Elev_2", 300, 10, 240, 470);
        row(thr, "layoutWidget_28", 10, 30, 111, 431);
        row(thr, "layoutWidget_29", 120, 30, 101, 431);
        row(thr, "groupBox_Vtail_2", 585, 10, 240, 470);
        row(thr, "layoutWidget_31", 10, 30, 111, 341);
        row(thr, "layoutWidget_32", 120, 30, 101, 341);
    }

    // showPage runs first so that the widget is visible and its page's layouts have been applied
    // before the geometry is read.
    void geometry()
    {
        QFETCH(QString, page);
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        showPage(page);
        QWidget *w = form().widget(name);
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->geometry(), geometry);
    }

    // The preferred column lists the rows whose horizontal policy must be Preferred. Any row not
    // listed must be Expanding.
    void columns_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("holder");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<QMargins>("margins");
        QTest::addColumn<QStringList>("rows");     // top to bottom
        QTest::addColumn<QStringList>("preferred"); // horizontal policy Preferred; the others Expanding
        // QMargins takes left, top, right, bottom, so the gyro and condition columns have 5 pixels
        // on the sides and 10 at the top and bottom. The throttle columns have no margins.
        const QMargins gyroCond(5, 10, 5, 10), thr(0, 0, 0, 0);
        // With preferred true every row is expected to be Preferred; with false none is. Columns
        // that mix the two are written out with QTest::newRow instead.
        auto row = [](const char *page, const char *layout, const char *holder, int spacing, const QMargins &m,
                      const QStringList &rows, bool preferred) {
            QTest::newRow(layout) << page << layout << holder << spacing << m << rows
                                  << (preferred ? rows : QStringList());
        };
        auto numbered = [](const QString &stem, int n) {
            QStringList l;
            for (int k = 1; k <= n; ++k)
                l << stem + QString::number(k);
            return l;
        };
        const char *gyro = "page7_gyro1";
        row(gyro, "verticalLayout_18", "verticalLayoutWidget_6", 35, gyroCond,
            {"lineEdit_GyroText1", "lineEdit_GyroText2", "lineEdit_GyroText3"}, false);
        row(gyro, "verticalLayout_19", "verticalLayoutWidget_7", 35, gyroCond,
            {"comboBox_GyroMix", "comboBox_GyroMode", "comboBox_GyroSw"}, true);
        row(gyro, "verticalLayout_36", "verticalLayoutWidget_8", 15, gyroCond,
            {"lineEdit_GyroText4", "lineEdit_GyroText5", "lineEdit_GyroText6", "lineEdit_GyroText7",
             "lineEdit_GyroText8"}, false);
        row(gyro, "verticalLayout_37", "verticalLayoutWidget_9", 15, gyroCond,
            {"comboBox_GyroNorm", "comboBox_GyroIDLE1", "comboBox_GyroIDLE2", "comboBox_GyroIDLE3",
             "comboBox_GyroHold"}, false);
        const char *cond = "page8_cond";
        row(cond, "verticalLayout_Cond1", "verticalLayoutWidget_10", 35, gyroCond, numbered("lineEdit_CondText", 4),
            false);
        row(cond, "verticalLayout_Cond2", "verticalLayoutWidget_12", 35, gyroCond, numbered("comboBox_CondSw", 4),
            true);
        row(cond, "verticalLayout_Cond4", "verticalLayoutWidget_14", 35, gyroCond, numbered("comboBox_CondMix", 4),
            true);
        row(cond, "verticalLayout_Cond3", "verticalLayoutWidget_13", 35, gyroCond, numbered("comboBox_CondPosi", 4),
            true);
        const char *page = "page9_thr";
        row(page, "verticalLayout_Hold1_2", "layoutWidget_27", 20, thr, numbered("Hold_Edit", 5), false);
        // In the hold column every box is Preferred except comboBox_HoldThr, which is Expanding.
        QTest::newRow("verticalLayout_Hold2_2")
            << page << "verticalLayout_Hold2_2" << "layoutWidget_26" << 20 << thr
            << QStringList{"comboBox_HoldMix", "comboBox_HoldMode", "comboBox_HoldThr", "comboBox_HoldSw",
                           "comboBox_HoldPosi"}
            << QStringList{"comboBox_HoldMix", "comboBox_HoldMode", "comboBox_HoldSw", "comboBox_HoldPosi"};
        row(page, "verticalLayout_Cut1_2", "layoutWidget_28", 20, thr,
            {"lineEdit_81", "lineEdit_82", "lineEdit_87", "lineEdit_88", "lineEdit_99"}, false);
        // In the cut column the rate and throttle boxes are Expanding and the rest are Preferred.
        QTest::newRow("verticalLayout_Cut2_2")
            << page << "verticalLayout_Cut2_2" << "layoutWidget_29" << 20 << thr
            << QStringList{"comboBox_CutMix", "comboBox_CutRate", "comboBox_CutThr", "comboBox_CutSw",
                           "comboBox_CutPosi"}
            << QStringList{"comboBox_CutMix", "comboBox_CutSw", "comboBox_CutPosi"};
        row(page, "verticalLayout_IDLE1_2", "layoutWidget_31", 20, thr,
            {"lineEdit_100", "lineEdit_107", "lineEdit_108", "lineEdit_109"}, false);
        // In the idle column only comboBox_IdleRate is Expanding.
        QTest::newRow("verticalLayout_IDLE2_2")
            << page << "verticalLayout_IDLE2_2" << "layoutWidget_32" << 20 << thr
            << QStringList{"comboBox_IdleMix", "comboBox_IdleRate", "comboBox_IdleSw", "comboBox_IdlePosi"}
            << QStringList{"comboBox_IdleMix", "comboBox_IdleSw", "comboBox_IdlePosi"};
    }

    // Each column is a vertical layout on its holder; its rows stand top to
    // bottom in creation order and share the holder's height.
    void columns()
    {
        QFETCH(QString, page);
        QFETCH(QString, layout);
        QFETCH(QString, holder);
        QFETCH(int, spacing);
        QFETCH(QMargins, margins);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, preferred);

        showPage(page);
        auto *column = form().window.findChild<QVBoxLayout *>(layout);
        QVERIFY(column);
        QWidget *h = form().widget(holder);
        // The layout must be installed on its holder, not merely be a child of it somewhere.
        QCOMPARE(h->layout(), column);
        QCOMPARE(column->spacing(), spacing);
        QCOMPARE(column->contentsMargins(), margins);
        QCOMPARE(column->count(), rows.size());
        // Starting at -1 lets the first row sit at y 0. Each later row must begin below the
        // previous row's bottom pixel.
        int below = -1;
        for (int i = 0; i < rows.size(); ++i) {
            QWidget *w = column->itemAt(i)->widget();
            QVERIFY(w);
            QCOMPARE(w->objectName(), rows[i]);
            QCOMPARE(column->stretch(i), 0);
            QCOMPARE(column->itemAt(i)->alignment(), Qt::Alignment());
            const QSizePolicy policy = w->sizePolicy();
            QCOMPARE(policy.horizontalPolicy(), preferred.contains(rows[i]) ? QSizePolicy::Preferred
                                                                            : QSizePolicy::Expanding);
            QCOMPARE(policy.verticalPolicy(), QSizePolicy::Expanding);
            QCOMPARE(policy.horizontalStretch(), 0);
            QCOMPARE(policy.verticalStretch(), 0);
            // laid out inside the margins, each row below the one before
            QVERIFY(w->y() > below);
            QVERIFY(w->x() >= margins.left());
            // geometry().bottom() is y + height - 1. For example, with a holder 261 high and a
            // bottom margin of 10, a row's bottom may be at most 251.
            QVERIFY(w->geometry().bottom() < h->height() - margins.bottom() + 1);
            below = w->geometry().bottom();
        }
    }

    // A translatable string of "TT" marks the first two items as translated. Items past the
    // string's end, and every item when it is empty, are expected unchanged.
    void items_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("translatable"); // per item: T translatable, L literal; empty: all literal
        auto row = [](const QString &name, const QStringList &items, const QString &translatable = QString()) {
            QTest::newRow(qPrintable(name)) << name << items << translatable;
        };
        row("comboBox_GyroMix", {"INH", "ON"}, "TT");
        row("comboBox_GyroMode", {"STD", "GYRO"}, "TT");
        row("comboBox_GyroSw", switch4);
        for (const char *rate : {"Norm", "IDLE1", "IDLE2", "IDLE3", "Hold"})
            row(QStringLiteral("comboBox_Gyro") + rate, percentItems());
        for (int k = 1; k <= 4; ++k) {
            row(QStringLiteral("comboBox_CondMix%1").arg(k), {"INH", "OFF"}, "TT");
            row(QStringLiteral("comboBox_CondSw%1").arg(k), switch3);
            row(QStringLiteral("comboBox_CondPosi%1").arg(k), position3);
        }
        for (const char *mix : {"comboBox_HoldMix", "comboBox_CutMix", "comboBox_IdleMix"})
            row(mix, {"INH", "OFF"}, "TT");
        row("comboBox_HoldMode", {"RATE", "THRO"}, "TT");
        for (const char *percent : {"comboBox_HoldThr", "comboBox_CutRate", "comboBox_CutThr", "comboBox_IdleRate"})
            row(percent, percentItems());
        for (const char *sw : {"comboBox_HoldSw", "comboBox_CutSw", "comboBox_IdleSw"})
            row(sw, switch3);
        for (const char *posi : {"comboBox_HoldPosi", "comboBox_CutPosi", "comboBox_IdlePosi"})
            row(posi, position3);
    }

    // The words among the items follow the language; the literal items and
    // the selection stay as they are.
    void items()
    {
        // The current index is taken before retranslating. retranslateUi rewrites the item texts
        // in place, so the count must stay the same and the selection must survive.
        QFETCH(QString, name);
        QFETCH(QStringList, items);
        QFETCH(QString, translatable);
        auto *box = form().window.findChild<QComboBox *>(name);
        QVERIFY(box);
        const int current = box->currentIndex();
        QCOMPARE(box->count(), items.size());
        for (int i = 0; i < items.size(); ++i)
            QCOMPARE(box->itemText(i), items[i]);

        retranslateBracketed();
        QCOMPARE(box->count(), items.size());
        for (int i = 0; i < items.size(); ++i) {
            // For example, for comboBox_GyroMix with mask "TT", item 0 must read "<INH>".
            const bool word = i < translatable.size() && translatable.at(i) == QLatin1Char('T');
            QCOMPARE(box->itemText(i), word ? BracketTranslator::translated(items[i]) : items[i]);
        }
        QCOMPARE(box->currentIndex(), current);
        retranslatePlain();
        // Checks only the first item after the plain retranslation. That item is enough to show
        // the bracketed text was replaced by the source again.
        QCOMPARE(box->itemText(0), items[0]);
    }

    // Each index is checked against the item list set up in items_data. For example, index 1 of
    // switch3 is "SwB" and index 2 of position3 is "DOWN".
    void selection_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        auto row = [](const QString &name, int index, const char *text) {
            QTest::newRow(qPrintable(name)) << name << index << text;
        };
        row("comboBox_GyroMix", 0, "INH");
        row("comboBox_GyroMode", 0, "STD");
        row("comboBox_GyroSw", 0, "SwA");
        for (const char *rate : {"Norm", "IDLE1", "IDLE2", "IDLE3", "Hold"})
            row(QStringLiteral("comboBox_Gyro") + rate, 0, "0%");
        for (int k = 1; k <= 4; ++k) {
            row(QStringLiteral("comboBox_CondMix%1").arg(k), 0, "INH");
            row(QStringLiteral("comboBox_CondSw%1").arg(k), 0, "SwA");
            row(QStringLiteral("comboBox_CondPosi%1").arg(k), 0, "UP");
        }
        // The hold group alone starts at SwB and DOWN.
        row("comboBox_HoldMix", 0, "INH");
        row("comboBox_HoldMode", 0, "RATE");
        row("comboBox_HoldThr", 0, "0%");
        row("comboBox_HoldSw", 1, "SwB");
        row("comboBox_HoldPosi", 2, "DOWN");
        row("comboBox_CutMix", 0, "INH");
        row("comboBox_CutRate", 0, "0%");
        row("comboBox_CutThr", 0, "0%");
        row("comboBox_CutSw", 0, "SwA");
        row("comboBox_CutPosi", 0, "UP");
        row("comboBox_IdleMix", 0, "INH");
        row("comboBox_IdleRate", 0, "0%");
        row("comboBox_IdleSw", 0, "SwA");
        row("comboBox_IdlePosi", 0, "UP");
    }

    void selection()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(QString, text);
        auto *box = form().window.findChild<QComboBox *>(name);
        QVERIFY(box);
        QCOMPARE(box->currentIndex(), index);
        QCOMPARE(box->currentText(), text);
        // The boxes must not be editable, so currentText always comes from the item list.
        QVERIFY(!box->isEditable());
    }

    void looks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<bool>("font");    // fontArialBold set
        QTest::addColumn<bool>("palette"); // paletteComboBlue set
        // All expected sheets come from the one shared form::looks() object, so a sheet changed
        // there changes what every row expects.
        const form::Looks &l = form::looks();
        auto row = [](const QString &name, const QString &sheet, bool font, bool palette) {
            QTest::newRow(qPrintable(name)) << name << sheet << font << palette;
        };
        row("groupBox_26", l.styleGroupTitle20, false, false);
        row("groupBox_27", l.styleGroupTitle20, false, false);
        row("label_GryoTitle", l.styleTitle18, true, false);
        row("label_Condition", l.styleTitle18, true, false);
        for (const char *header : {"label_CondMix", "label_CondSw", "label_CondPosi"})
            row(header, l.styleHeader20, false, false);
        for (int k = 1; k <= 8; ++k)
            row(QStringLiteral("lineEdit_GyroText%1").arg(k), l.styleCaption18, true, false);
        row("comboBox_GyroMix", l.styleCombo20, true, true);
        row("comboBox_GyroMode", l.styleCombo, false, true);
        row("comboBox_GyroSw", l.styleCombo, false, true);
        for (const char *rate : {"Norm", "IDLE1", "IDLE2", "IDLE3", "Hold"})
            row(QStringLiteral("comboBox_Gyro") + rate, l.styleCombo, false, false);
        for (int k = 1; k <= 4; ++k) {
            row(QStringLiteral("lineEdit_CondText%1").arg(k), l.styleCaption18, true, false);
            // the third mix box alone has the 22-pixel look
            row(QStringLiteral("comboBox_CondMix%1").arg(k), k == 3 ? l.styleCombo : l.styleCombo20, true, true);
            row(QStringLiteral("comboBox_CondSw%1").arg(k), l.styleCombo, false, true);
            row(QStringLiteral("comboBox_CondPosi%1").arg(k), l.styleCombo, false, true);
        }
        for (const char *group : {"groupBox_Atti_2", "groupBox_Elev_2", "groupBox_Vtail_2"})
            row(group, l.styleGroupTitle18, true, false);
        for (const char *caption : {"Hold_Edit1", "Hold_Edit2", "Hold_Edit3", "Hold_Edit4", "Hold_Edit5", "lineEdit_81",
                                    "lineEdit_82", "lineEdit_87", "lineEdit_88", "lineEdit_99", "lineEdit_100",
                                    "lineEdit_107", "lineEdit_108", "lineEdit_109"})
            row(caption, l.styleCaption18, true, false);
        for (const char *mix : {"comboBox_HoldMix", "comboBox_CutMix", "comboBox_IdleMix"})
            row(mix, l.styleCombo20, true, true);
        for (const char *blue : {"comboBox_HoldMode", "comboBox_HoldSw", "comboBox_HoldPosi", "comboBox_CutSw",
                                 "comboBox_CutPosi", "comboBox_IdleSw", "comboBox_IdlePosi"})
            row(blue, l.styleCombo, false, true);
        // These percent boxes carry the plain combo sheet but never got the blue palette.
        for (const char *percent : {"comboBox_HoldThr", "comboBox_CutRate", "comboBox_CutThr", "comboBox_IdleRate"})
            row(percent, l.styleCombo, false, false);
        // The pages and these layout holders carry no style sheet, no set font and no blue
        // palette.
        for (const char *bare : {"page7_gyro1", "page8_cond", "page9_thr", "verticalLayoutWidget_6",
                                 "verticalLayoutWidget_14", "layoutWidget_26", "layoutWidget_32"})
            row(bare, QString(), false, false);
    }

    // The palette column is checked against m_blue, recorded during construction. Reading the
    // widget's palette now would show what its style sheet left behind instead.
    void looks()
    {
        QFETCH(QString, name);
        QFETCH(QString, sheet);
        QFETCH(bool, font);
        QFETCH(bool, palette);
        QWidget *w = form().widget(name);
        QVERIFY(w);
        QCOMPARE(w->styleSheet(), sheet);
        QCOMPARE(arialBold(w), font);
        // When Arial bold is not expected, no font may be set on the widget at all. A different
        // font set on it fails the row too.
        if (!font)
            QVERIFY(!w->testAttribute(Qt::WA_SetFont));
        QCOMPARE(m_blue.contains(name), palette);
    }

    // translatable false means the text must stay the same even under the bracket translator.
    void texts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("translatable");
        auto row = [](const char *name, const QString &text, bool translatable) {
            QTest::newRow(name) << name << text << translatable;
        };
        row("label_GryoTitle", "GYRO SENSE.", true);
        row("lineEdit_GyroText1", QString::fromUtf8("MIX\uFF1A"), true); // full-width colon
        row("lineEdit_GyroText2", "MODE:", true);
        row("lineEdit_GyroText3", "SW:", true);
        // the rate captions belong to the form, not to the language
        row("lineEdit_GyroText4", "UP:", false);
        row("lineEdit_GyroText5", "CNTR:", false);
        row("lineEdit_GyroText6", "DOWN:", false);
        row("lineEdit_GyroText7", "----:", false);
        row("lineEdit_GyroText8", "----:", false);
        row("label_Condition", "CONDITION.", true);
        row("label_CondMix", "-MIX-", true);
        row("label_CondSw", "-SW-", true);
        row("label_CondPosi", "-POSI-", true);
        row("lineEdit_CondText1", "IDLE-UP1:", true);
        row("lineEdit_CondText2", "IDLE-UP2:", true);
        row("lineEdit_CondText3", "IDLE-UP3:", true);
        row("lineEdit_CondText4", "THR-HOLD:", true);
        row("groupBox_Atti_2", "THR HOLD.", true);
        row("Hold_Edit1", "MIX:", true);
        row("Hold_Edit2", "MODE:", true);
        row("Hold_Edit3", "RATE:", true);
        row("Hold_Edit4", "SW:", true);
        row("Hold_Edit5", "POSI:", true);
        row("groupBox_Elev_2", "THR CUT.", true);
        row("lineEdit_81", "MIX:", true);
        row("lineEdit_82", "RATE:", true);
        row("lineEdit_87", " THR:", true); // one leading blank
        row("lineEdit_88", "SW:", true);
        row("lineEdit_99", "POSI:", true);
        row("groupBox_Vtail_2", "THR IDLE.", true);
        row("lineEdit_100", "MIX:", true);
        row("lineEdit_107", "RATE:", true);
        row("lineEdit_108", "SW:", true);
        row("lineEdit_109", "POSI:", true);
    }

    // The line edits act as captions, so each must be read-only and centred as well as carry its
    // text.
    void texts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, translatable);
        QWidget *w = form().widget(name);
        QVERIFY(w);
        QCOMPARE(textOf(w), text);
        if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            QVERIFY(edit->isReadOnly());
            QCOMPARE(edit->alignment(), Qt::AlignCenter);
        }

        // The round trip checks both directions: translatable texts become bracketed, and
        // retranslatePlain restores the source for the tests that follow on the shared form.
        retranslateBracketed();
        QCOMPARE(textOf(w), translatable ? BracketTranslator::translated(text) : text);
        retranslatePlain();
        QCOMPARE(textOf(w), text);
    }

    // The page titles are labels; their group boxes have no title in any language.
    void titleLabels()
    {
        // Each title is set to "x" first. The null title that follows retranslateUi is then proof
        // that retranslateUi writes it, not that it left the title alone.
        FormWindow &f = form();
        for (QGroupBox *box : {f.ui.groupBox_26, f.ui.groupBox_27}) {
            QVERIFY(box->title().isNull());
            box->setTitle("x");
        }
        retranslateBracketed();
        QVERIFY(f.ui.groupBox_26->title().isNull());
        QVERIFY(f.ui.groupBox_27->title().isNull());

        // Both page titles are centred labels.
        for (QLabel *title : {f.ui.label_GryoTitle, f.ui.label_Condition})
            QCOMPARE(title->alignment(), Qt::AlignCenter);
        // Only the condition title has its layout direction set.
        QVERIFY(f.ui.label_Condition->testAttribute(Qt::WA_SetLayoutDirection));
        QCOMPARE(f.ui.label_Condition->layoutDirection(), Qt::LeftToRight);
        QVERIFY(!f.ui.label_GryoTitle->testAttribute(Qt::WA_SetLayoutDirection));
        // The three condition column headers are aligned left and centred vertically.
        for (QLabel *header : {f.ui.label_CondMix, f.ui.label_CondSw, f.ui.label_CondPosi})
            QCOMPARE(header->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    }
};

// Creates the application object and runs the private slots in declaration order. Each _data slot
// supplies the rows for the test of the same name.
QTEST_MAIN(TestFormGyroCondThr)
#include "test_form_gyro_cond_thr.moc"
