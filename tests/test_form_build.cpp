// The form's build: creation order and positions, tree, geometry, the
// initial state and the connection of slots by name.
#include <QScrollBar>
#include <QtTest>

#include <memory>

#include <cstddef>

#include "form/builder.h"
#include "support/creationrecorder.h"
#include "support/formwindow.h"

namespace {

// A form member with the creation position it holds in the complete form.
struct Member {
    // Index among all 553 members in creation order; it must also equal the member's declaration
    // slot.
    int position;
    // The member's identifier, which must also be its object name.
    const char *name;
    // Byte offset of the member inside Ui_MainWindow, taken with offsetof.
    std::size_t offset;
    // Reads the member's pointer from a built Ui_MainWindow; a captureless lambda converts to this
    // plain function pointer.
    QObject *(*get)(const Ui_MainWindow &);
};

// M stringifies the member for the name and lets offsetof and the lambda name the same member, so
// a misspelt member fails to compile instead of giving a wrong row.
#define M(pos, member)                                                                             \
    Member { pos, #member, offsetof(Ui_MainWindow, member),                                       \
             [](const Ui_MainWindow &u) -> QObject * { return u.member; } }

// Samples members at the borders of the form's sections. The top bar runs from 0 to 20, the first
// tab from 21 to 54, and tab_2 sits at 55 with its objects running to 150. The ADVANCE tab starts
// at 151, each stacked page followed by its frame, with the button column at 436 to 448, then
// tab_5 and tab_6. The table is built once, on the first call.
const QVector<Member> &members()
{
    static const QVector<Member> m = {
        M(0, centralwidget), M(1, frame), M(2, openButton), M(3, portNameBox), M(4, lineEdit_26),
        M(5, lineEdit_27), M(6, lineEdit_30), M(7, lineEdit_RSSI), M(8, lineEdit_TX), M(9, lineEdit_EXT),
        M(10, toolButton_led), M(11, toolButton_Reset), M(12, toolButton_Read), M(13, toolButton_Load),
        M(14, toolButton_Save), M(15, toolButton_Send), M(16, lineEdit_37), M(17, lineEdit_RX),
        M(18, label_CondStatus), M(19, label_TrimTitle_4), M(20, tabWidget),
        M(21, tab), M(22, frame_3),
        M(23, lineEdit), M(24, lineEdit_2), M(25, lineEdit_3), M(26, lineEdit_4), M(27, lineEdit_5),
        M(28, lineEdit_6), M(29, lineEdit_7), M(30, lineEdit_8),
        M(31, progressBar_11), M(32, progressBar_10),
        M(33, progressBar_20), M(34, progressBar_30), M(35, progressBar_40), M(36, progressBar_50),
        M(37, progressBar_60), M(38, progressBar_70), M(39, progressBar_80),
        M(40, progressBar_21), M(41, progressBar_31), M(42, progressBar_41), M(43, progressBar_51),
        M(44, progressBar_61), M(45, progressBar_71), M(46, progressBar_81),
        M(47, lineEdit_9), M(48, lineEdit_19), M(49, lineEdit_20), M(50, lineEdit_21), M(51, lineEdit_22),
        M(52, lineEdit_23), M(53, lineEdit_24), M(54, lineEdit_25),
        M(55, tab_2),
        M(151, tab_3), M(152, frame_4), M(153, stackedWidget),
        M(154, page0_trim), M(155, frame1_trim), M(185, page1_acro), M(186, frame2_acro),
        M(240, page2_thcure), M(241, frame3_thcure), M(268, page4_pitcure), M(269, frame4_pitcure),
        M(296, page5_dr), M(297, frame5_dr), M(316, page6_swash), M(317, frame6_swash),
        M(332, page7_gyro1), M(333, frame7_gyro), M(360, page8_cond), M(361, frame8_cond),
        M(391, page9_thr), M(392, frame2_acro_2),
        M(436, scrollArea), M(437, scrollAreaWidgetContents), M(438, verticalLayoutWidget_3),
        M(439, verticalLayout_2),
        M(440, toolButton1_trim), M(441, toolButton2_acro), M(442, toolButton3_thcure),
        M(443, toolButton4_pitcure), M(444, toolButton5_dr), M(445, toolButton6_swash),
        M(446, toolButton7_gyro), M(447, toolButton8_cond), M(448, toolButton9_Thr),
        M(449, tab_5), M(519, tab_6),
    };
    return m;
}
#undef M

// Shorthand that keeps the geometry tables compact.
QRect rect(int x, int y, int w, int h) { return QRect(x, y, w, h); }

// Names the window's on_<object>_clicked() slots were called for.
class Receiver : public QMainWindow
{
    Q_OBJECT

public:
    // Object names appended in call order by the click slots; each click adds one entry per
    // connection of its slot.
    QStringList clicked;
    // Counters for the three change slots below.
    int tabChanges = 0, stackChanges = 0, portChanges = 0;

private slots:
    // Slot names follow the on_<objectName>_<signal> pattern that QMetaObject::connectSlotsByName
    // matches. These slots run only if setupUi makes that by-name connection for this window.
    void on_openButton_clicked() { clicked << "openButton"; }
    void on_toolButton_Read_clicked() { clicked << "toolButton_Read"; }
    void on_toolButton_Load_clicked() { clicked << "toolButton_Load"; }
    void on_toolButton_Send_clicked() { clicked << "toolButton_Send"; }
    void on_toolButton_Save_clicked() { clicked << "toolButton_Save"; }
    void on_toolButton_Reset_clicked() { clicked << "toolButton_Reset"; }
    void on_toolButton1_trim_clicked() { clicked << "toolButton1_trim"; }
    void on_toolButton2_acro_clicked() { clicked << "toolButton2_acro"; }
    void on_toolButton3_thcure_clicked() { clicked << "toolButton3_thcure"; }
    void on_toolButton4_pitcure_clicked() { clicked << "toolButton4_pitcure"; }
    void on_toolButton5_dr_clicked() { clicked << "toolButton5_dr"; }
    void on_toolButton6_swash_clicked() { clicked << "toolButton6_swash"; }
    void on_toolButton7_gyro_clicked() { clicked << "toolButton7_gyro"; }
    void on_toolButton8_cond_clicked() { clicked << "toolButton8_cond"; }
    void on_toolButton9_Thr_clicked() { clicked << "toolButton9_Thr"; }
    // Would fire during the build if the slots were connected before the
    // initial indices were set.
    void on_tabWidget_currentChanged(int) { ++tabChanges; }
    void on_stackedWidget_currentChanged(int) { ++stackChanges; }
    // portNameBox is never changed afterwards; its counter only shows that no index change reached
    // the slot during setupUi.
    void on_portNameBox_currentIndexChanged(int) { ++portChanges; }
};

} // namespace

// Tests the complete Ui_MainWindow. Most tests read the shared form; others build their own
// because they need a fresh, retranslated, resized or never-polished window.
class TestFormBuild : public QObject
{
    Q_OBJECT

    // One form for the tests that only look at it.
    std::unique_ptr<FormWindow> shared;
    // Built by the first test that needs it and never shown: a polished
    // widget with a hover rule in its sheet gets mouse tracking.
    std::unique_ptr<FormWindow> unshown;

private slots:
    // Built once, before the first test function.
    void initTestCase() { shared.reset(new FormWindow); }
    // unshown is still null if mouseTracking never ran; resetting an empty unique_ptr does
    // nothing.
    void cleanupTestCase()
    {
        shared.reset();
        unshown.reset();
    }

    // Every member is declared in creation order; a sample of members sits
    // at the positions the form's sections give.
    void positionsAndDeclarationOrder()
    {
        // With 553 ids and a struct exactly 553 pointers long, each member fills one pointer-sized
        // slot, so offset divided by sizeof(void *) is its declaration index.
        QCOMPARE(int(form::Id::Count), 553);
        QCOMPARE(sizeof(Ui_MainWindow), std::size_t(553) * sizeof(void *));

        // Recording spans only this form's construction, so setupUi's objects appear in the order
        // they were created.
        CreationRecorder recorder;
        FormWindow f;
        recorder.stop();

        // form::object gives the member for each id. The size check shows the 553 ids yield 553
        // distinct objects, because a repeated object would overwrite its earlier entry.
        QHash<QObject *, int> declared; // member -> declaration index
        for (int i = 0; i < 553; ++i)
            declared.insert(form::object(f.ui, form::Id(i)), i);
        QCOMPARE(declared.size(), 553);
        QVector<int> creationOrder;
        // Keeps only recorded objects that are members, replacing each by its declaration index.
        // The i-th created member must then have index i, and a failure reports both numbers.
        for (QObject *o : recorder.objects())
            if (declared.contains(o))
                creationOrder << declared.value(o);
        QCOMPARE(creationOrder.size(), 553);
        for (int i = 0; i < 553; ++i)
            QVERIFY2(creationOrder[i] == i, qPrintable(QString("member %1 created as number %2").arg(creationOrder[i]).arg(i)));

        // 553 distinct names show that no two members share an object name.
        QSet<QString> names;
        for (int i = 0; i < 553; ++i)
            names.insert(form::object(f.ui, form::Id(i))->objectName());
        QCOMPARE(names.size(), 553);

        // For each sampled member the getter must return an object named after the member, with no
        // namesake in the window. Its offset must give the stated position, and so must its place
        // in creation order.
        for (const Member &m : members()) {
            QObject *o = m.get(f.ui);
            const QByteArray what = QByteArray(m.name) + " at " + QByteArray::number(m.position);
            QVERIFY2(o, what);
            QVERIFY2(o->objectName() == QLatin1String(m.name), what + " is named " + o->objectName().toUtf8());
            QVERIFY2(f.window.findChildren<QObject *>(m.name).size() == 1, what + " has a namesake");
            QVERIFY2(int(m.offset / sizeof(void *)) == m.position, what + ": declared elsewhere");
            QVERIFY2(declared.value(o) == m.position, what);
        }
    }

    // Counts by exact meta-object class name, so each custom widget and each QFrame subclass
    // counts under its own class. The expected counts add up to 553, so every member's class must
    // be listed.
    void classCounts()
    {
        const QList<QPair<const char *, int>> expected = {
            {"QComboBox", 174}, {"QLineEdit", 145}, {"QWidget", 72}, {"QVBoxLayout", 56}, {"QGroupBox", 27},
            {"QLabel", 18}, {"QProgressBar", 16}, {"QFrame", 15}, {"QToolButton", 15}, {"QSpinBox", 3},
            {"QDoubleSpinBox", 3}, {"QPushButton", 2}, {"QTabWidget", 1}, {"QStackedWidget", 1},
            {"QScrollArea", 1}, {"DrCureWidget", 1}, {"PitCureWidget", 1}, {"SwashWidget", 1}, {"ThCureWidget", 1}};
        QHash<QString, int> counts;
        for (int i = 0; i < 553; ++i)
            ++counts[form::object(shared->ui, form::Id(i))->metaObject()->className()];
        int total = 0;
        for (const auto &e : expected) {
            QCOMPARE(counts.value(e.first), e.second);
            total += e.second;
        }
        QCOMPARE(total, 553);
    }

    // findChildren also finds unnamed combo boxes, so the count must match the 174 members counted
    // in classCounts. 14536 is the sum of their items, 5204 of them on the BASIC tab.
    void comboItemsInAll()
    {
        int items = 0;
        for (QComboBox *c : shared->window.findChildren<QComboBox *>())
            items += c->count();
        QCOMPARE(shared->window.findChildren<QComboBox *>().size(), 174);
        QCOMPARE(items, 14536);
    }

    // The 130 indices setupUi leaves, before any slot is connected.
    void initialIndices()
    {
        // A fresh form, so no earlier test has changed any index.
        FormWindow f;
        // portNameBox is empty after the build, hence -1.
        QList<QPair<QString, int>> expected = {{"portNameBox", -1}, {"comboBox_rev3", 1}};
        // run appends stem plus k for k from from to to. A one-element list gives every box that
        // value; otherwise the box gets values[k - from], so comboBox_AUX6 gets values[1], which
        // is 3.
        auto run = [&](const QString &stem, int from, int to, QList<int> values) {
            for (int k = from; k <= to; ++k)
                expected << qMakePair(stem + QString::number(k), values.size() == 1 ? values[0] : values[k - from]);
        };
        run("comboBox_Sub", 1, 8, {100});
        run("comboBox_EPAL", 1, 8, {96});
        run("comboBox_EPAR", 1, 8, {96});
        run("comboBox_Delay", 1, 8, {100});
        run("comboBox_AUX", 5, 8, {1, 3, 0, 2});
        run("comboBox_FS", 1, 8, {50, 50, 0, 50, 50, 50, 50, 50});
        run("comboBox_TrimSw", 1, 4, {1});
        run("comboBox_TrimStep", 1, 4, {2});
        expected << qMakePair(QString("comboBox_AttiCh"), 4);
        run("comboBox_AttiRate", 1, 6, {14, 29, 44, 56, 69, 88});
        run("comboBox_ElevRate", 1, 6, {200, 200, 200, 0, 200, 200});
        run("comboBox_VtailRate", 1, 4, {150, 50, 150, 150});
        run("comboBox_ThCure", 1, 7, {0, 16, 33, 50, 67, 84, 100});
        run("comboBox_PitCure", 1, 7, {0, 50, 75, 100, 125, 150, 200});
        for (const char *n : {"comboBox_DrRate", "comboBox_DrExp"})
            expected << qMakePair(QString(n), 100);
        for (const char *n : {"comboBox_SwashAile", "comboBox_SwashElev", "comboBox_SwashPitc"})
            expected << qMakePair(QString(n), 150);
        for (const char *n : {"comboBox_GyroNorm", "comboBox_GyroIDLE1", "comboBox_GyroIDLE2", "comboBox_GyroIDLE3",
                              "comboBox_GyroHold", "comboBox_CondSw3", "comboBox_CondSw4", "comboBox_HoldThr",
                              "comboBox_CutRate", "comboBox_CutThr", "comboBox_CutPosi", "comboBox_IdleRate",
                              "comboBox_IdlePosi", "comboBox_AppVertion"})
            expected << qMakePair(QString(n), 0);
        run("comboBox_CondPosi", 1, 4, {0});
        expected << qMakePair(QString("comboBox_HoldSw"), 1) << qMakePair(QString("comboBox_HoldPosi"), 2);
        expected << qMakePair(QString("comboBox_PRM04_Master"), 1) << qMakePair(QString("comboBox_PRM04_Slave"), 5)
                 << qMakePair(QString("comboBox_PRM03_Slave"), 3) << qMakePair(QString("comboBox_PRM01_Slave"), 3)
                 << qMakePair(QString("comboBox_PRM02_Master"), 1) << qMakePair(QString("comboBox_PRM02_Slave"), 2);
        for (int m = 1; m <= 4; ++m)
            run(QString("comboBox_Prom%1Data").arg(m), 1, 3, {100});
        // The list holds 128 entries; with the tab widget and the stack that makes 130 indices.
        QCOMPARE(expected.size() + 2, 130); // and tabWidget 4, stackedWidget 1
        for (const auto &e : expected) {
            auto *c = f.window.findChild<QComboBox *>(e.first);
            QVERIFY2(c, qPrintable(e.first));
            // On failure the message names the box and its actual index.
            QVERIFY2(c->currentIndex() == e.second,
                     qPrintable(QString("%1: %2").arg(e.first).arg(c->currentIndex())));
        }
        QCOMPARE(f.ui.tabWidget->currentIndex(), 4);
        QCOMPARE(f.ui.stackedWidget->currentIndex(), 1);
    }

    // The blue palette stays on the unpolished box; a shown box takes its
    // colours from its sheet.
    void bluePaletteOnTheReverseBox()
    {
        // The form is never shown, so no style sheet has been applied yet to replace the palette
        // set during the build.
        FormWindow f;
        QCOMPARE(f.ui.comboBox_rev1->palette().color(QPalette::Button), QColor(85, 170, 255));
        QCOMPARE(f.ui.comboBox_rev1->palette().color(QPalette::ButtonText), QColor(255, 255, 255));
    }

    // Tab and stack pages must appear in exactly this order. Counts are compared first so the
    // index loops stay in range.
    void tabsAndStackPages()
    {
        FormWindow &f = *shared;
        const QStringList tabs = {"tab", "tab_2", "tab_3", "tab_5", "tab_6"};
        QCOMPARE(f.ui.tabWidget->count(), tabs.size());
        for (int i = 0; i < tabs.size(); ++i)
            QCOMPARE(f.ui.tabWidget->widget(i)->objectName(), tabs[i]);

        const QStringList pages = {"page0_trim",    "page1_acro", "page2_thcure", "page4_pitcure", "page5_dr",
                                   "page6_swash",   "page7_gyro1", "page8_cond",  "page9_thr"};
        const QStringList frames = {"frame1_trim", "frame2_acro",  "frame3_thcure", "frame4_pitcure", "frame5_dr",
                                    "frame6_swash", "frame7_gyro", "frame8_cond",   "frame2_acro_2"};
        QCOMPARE(f.ui.stackedWidget->count(), pages.size());
        for (int i = 0; i < pages.size(); ++i) {
            QWidget *page = f.ui.stackedWidget->widget(i);
            QCOMPARE(page->objectName(), pages[i]);
            // The page holds its frame and nothing else, 20 pixels wider than the stack.
            const QList<QWidget *> kids = page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
            QCOMPARE(kids.size(), 1);
            QCOMPARE(kids[0]->objectName(), frames[i]);
            QCOMPARE(kids[0]->geometry(), rect(0, 0, 880, 490));
            QVERIFY(kids[0]->hasMouseTracking());
            QCOMPARE(page->styleSheet(), QString());
        }
    }

    void parents_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("parent");
        // Each row names an object, its exact class and its QObject parent's name. A layout's
        // parent is the widget it manages, and widgets in a layout are children of that widget.
        auto row = [](const char *name, const char *cls, const char *parent) {
            QTest::newRow(name) << name << cls << parent;
        };
        // The window built without a name is called "MainWindow", as initialState also checks.
        row("centralwidget", "QWidget", "MainWindow");
        row("frame", "QFrame", "centralwidget");
        row("tabWidget", "QTabWidget", "centralwidget");
        row("lineEdit_26", "QLineEdit", "frame");
        row("lineEdit_RSSI", "QLineEdit", "frame");
        row("lineEdit_RX", "QLineEdit", "frame");
        row("label_TrimTitle_4", "QLabel", "frame");
        row("openButton", "QPushButton", "frame");
        row("portNameBox", "QComboBox", "frame");
        row("toolButton_led", "QToolButton", "frame");
        row("toolButton_Send", "QToolButton", "frame");
        row("frame_3", "QFrame", "tab");
        row("lineEdit", "QLineEdit", "frame_3");
        row("progressBar_81", "QProgressBar", "frame_3");
        row("lineEdit_25", "QLineEdit", "frame_3");
        row("frame_4", "QFrame", "tab_3");
        row("stackedWidget", "QStackedWidget", "frame_4");
        row("scrollArea", "QScrollArea", "frame_4");
        row("verticalLayoutWidget_3", "QWidget", "scrollAreaWidgetContents");
        row("verticalLayout_2", "QVBoxLayout", "verticalLayoutWidget_3");
        row("toolButton9_Thr", "QToolButton", "verticalLayoutWidget_3");
    }

    void parents()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QString, parent);
        FormWindow &f = *shared;
        QObject *o = f.window.findChild<QObject *>(name);
        QVERIFY(o);
        QCOMPARE(o->metaObject()->className(), className);
        QCOMPARE(o->parent()->objectName(), parent);
    }

    void geometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        auto row = [](const QString &name, QRect r) { QTest::newRow(qPrintable(name)) << name << r; };
        row("frame", rect(0, 0, 1100, 110));
        row("openButton", rect(620, 5, 110, 90));
        row("portNameBox", rect(740, 15, 120, 40));
        row("lineEdit_26", rect(920, 2, 85, 25));
        row("lineEdit_27", rect(920, 28, 85, 25));
        row("lineEdit_30", rect(920, 54, 85, 25));
        row("lineEdit_RSSI", rect(1010, 54, 85, 25));
        row("lineEdit_TX", rect(1010, 2, 85, 25));
        row("lineEdit_EXT", rect(1010, 28, 85, 25));
        row("toolButton_led", rect(870, 15, 40, 40));
        // READ, LOAD, WRITE, SAVE, RESET side by side; SAVE one pixel taller
        row("toolButton_Read", rect(20, 5, 120, 90));
        row("toolButton_Load", rect(140, 5, 120, 90));
        row("toolButton_Send", rect(260, 5, 120, 90));
        row("toolButton_Save", rect(380, 5, 120, 91));
        row("toolButton_Reset", rect(500, 5, 120, 90));
        row("lineEdit_37", rect(920, 80, 85, 25));
        row("lineEdit_RX", rect(1010, 80, 85, 25));
        row("label_CondStatus", rect(835, 70, 80, 35));
        row("label_TrimTitle_4", rect(735, 70, 100, 35));
        row("tabWidget", rect(10, 110, 1080, 560));
        row("frame_3", rect(10, 10, 1060, 490));
        const QStringList values = {"lineEdit", "lineEdit_2", "lineEdit_3", "lineEdit_4",
                                    "lineEdit_5", "lineEdit_6", "lineEdit_7", "lineEdit_8"};
        const QStringList captions = {"lineEdit_9",  "lineEdit_19", "lineEdit_20", "lineEdit_21",
                                      "lineEdit_22", "lineEdit_23", "lineEdit_24", "lineEdit_25"};
        // The servo display repeats every 135 pixels. For k 3, dx is 270: lineEdit_3 sits at x
        // 290, progressBar_30 and progressBar_31 at x 305 with y 105 and 285, and caption
        // lineEdit_20 at x 300.
        for (int k = 1; k <= 8; ++k) {
            const int dx = 135 * (k - 1);
            row(values[k - 1], rect(20 + dx, 10, 80, 50));
            row(QStringLiteral("progressBar_%1").arg(10 * k), rect(35 + dx, 105, 50, 180));
            row(QStringLiteral("progressBar_%1").arg(10 * k + 1), rect(35 + dx, 285, 50, 180));
            row(captions[k - 1], rect(30 + dx, 60, 60, 31));
        }
        row("frame_4", rect(10, 10, 1060, 490));
        row("stackedWidget", rect(200, 0, 860, 490));
        row("scrollArea", rect(0, 10, 201, 471));
        // The scroll content is 178 by 619, taller than the 471-high area, and the button holder
        // is 2 pixels taller than the content.
        row("scrollAreaWidgetContents", rect(0, 0, 178, 619));
        row("verticalLayoutWidget_3", rect(10, 0, 164, 621));
    }

    void geometry()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        FormWindow &f = *shared;
        // The shared window is shown and tab_3 made current so the ADVANCE widgets are laid out.
        // Every later row finds the window already shown and already resized to 1500 by 900.
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.ui.tabWidget->setCurrentWidget(f.ui.tab_3);
        QWidget *w = f.widget(name);
        QVERIFY(w);
        QCOMPARE(w->geometry(), geometry);
        // Nothing outside the columns follows the window's size.
        f.window.resize(1500, 900);
        // processEvents lets the resize and the layout work it triggers run before the second
        // comparison.
        QCoreApplication::processEvents();
        QCOMPARE(w->geometry(), geometry);
    }

    void initialState_data()
    {
        QTest::addColumn<QString>("windowName");
        QTest::addColumn<QString>("expectedName");
        QTest::newRow("unnamed window") << QString() << "MainWindow";
        QTest::newRow("named window") << "Editor" << "Editor";
    }

    void initialState()
    {
        QFETCH(QString, windowName);
        QFETCH(QString, expectedName);
        // FormWindow takes an optional window name; the empty one must come out as "MainWindow".
        FormWindow f(windowName);
        QCOMPARE(f.window.objectName(), expectedName);
        QCOMPARE(f.window.size(), QSize(1102, 700));
        QCOMPARE(f.window.minimumSize(), QSize(0, 0));
        QCOMPARE(f.window.maximumSize(), QSize(11100, 8000));
        QCOMPARE(f.window.centralWidget(), f.ui.centralwidget);
        // Both views of the same state are checked: index 4 must be tab_6, and stack index 1 must
        // be page1_acro.
        QCOMPARE(f.ui.tabWidget->currentIndex(), 4);
        QCOMPARE(f.ui.tabWidget->currentWidget(), f.ui.tab_6);
        QCOMPARE(f.ui.stackedWidget->currentIndex(), 1);
        QCOMPARE(f.ui.stackedWidget->currentWidget(), f.ui.page1_acro);
        // No ports are listed after the build, so the index is -1.
        QCOMPARE(f.ui.portNameBox->count(), 0);
        QCOMPARE(f.ui.portNameBox->currentIndex(), -1);
        // no display tick has run: every page button is enabled
        for (QToolButton *b : f.ui.verticalLayoutWidget_3->findChildren<QToolButton *>())
            QVERIFY(b->isEnabled());
    }

    void slotsConnectedByNameLast_data()
    {
        QTest::addColumn<QString>("button");
        for (const char *b : {"openButton", "toolButton_Read", "toolButton_Load", "toolButton_Send",
                              "toolButton_Save", "toolButton_Reset", "toolButton1_trim", "toolButton2_acro",
                              "toolButton3_thcure", "toolButton4_pitcure", "toolButton5_dr", "toolButton6_swash",
                              "toolButton7_gyro", "toolButton8_cond", "toolButton9_Thr"})
            QTest::newRow(b) << b;
    }

    // Builds the UI into a Receiver rather than a FormWindow, so the by-name connection finds the
    // on_ slots. Nothing may have fired during setupUi, which shows the initial indices were set
    // before connecting.
    void slotsConnectedByNameLast()
    {
        QFETCH(QString, button);
        Receiver w;
        Ui_MainWindow ui;
        ui.setupUi(&w);
        QCOMPARE(w.clicked, QStringList());
        QCOMPARE(w.tabChanges + w.stackChanges + w.portChanges, 0);

        auto *b = w.findChild<QAbstractButton *>(button);
        QVERIFY(b);
        b->click();
        QCOMPARE(w.clicked, QStringList{button});
        // A second click must add exactly one more entry; a duplicated connection would add two
        // per click.
        b->click();
        QCOMPARE(w.clicked, (QStringList{button, button}));

        // From 4 and 1, index 0 is a real change, so each currentChanged fires exactly once.
        ui.tabWidget->setCurrentIndex(0);
        ui.stackedWidget->setCurrentIndex(0);
        QCOMPARE(w.tabChanges, 1);
        QCOMPARE(w.stackChanges, 1);
    }

    // One row per channel, tagged CH1 to CH8.
    void servoBars_data()
    {
        QTest::addColumn<int>("channel");
        for (int k = 1; k <= 8; ++k)
            QTest::newRow(qPrintable(QStringLiteral("CH%1").arg(k))) << k;
    }

    // Channel k's bars are progressBar_<10k> above and progressBar_<10k+1> below; channel 8 uses
    // progressBar_80 and progressBar_81.
    void servoBars()
    {
        QFETCH(int, channel);
        FormWindow &f = *shared;
        auto *upper = f.window.findChild<QProgressBar *>(QStringLiteral("progressBar_%1").arg(10 * channel));
        auto *lower = f.window.findChild<QProgressBar *>(QStringLiteral("progressBar_%1").arg(10 * channel + 1));
        QVERIFY(upper && lower);
        // Both at the centre position: upper 10 of 1010, lower full.
        QCOMPARE(upper->minimum(), 0);
        QCOMPARE(upper->maximum(), 1010);
        QCOMPARE(upper->value(), 10);
        QCOMPARE(lower->minimum(), 0);
        QCOMPARE(lower->maximum(), 1000);
        QCOMPARE(lower->value(), 1000);
        // Both bars are vertical with hidden text, not inverted, and keep the inherited font.
        for (QProgressBar *bar : {upper, lower}) {
            QVERIFY(!bar->isTextVisible());
            QCOMPARE(bar->orientation(), Qt::Vertical);
            QVERIFY(!bar->invertedAppearance());
            QCOMPARE(bar->textDirection(), QProgressBar::BottomToTop);
            QVERIFY(!bar->testAttribute(Qt::WA_SetFont));
        }
    }

    // Top-bar captions are read-only; the value fields beside them are editable.
    void lineEdits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readOnly");
        auto row = [](const QString &name, const QString &text, bool readOnly) {
            QTest::newRow(qPrintable(name)) << name << text << readOnly;
        };
        row("lineEdit_26", "TX:", true);
        row("lineEdit_27", "EXT:", true);
        row("lineEdit_30", "RSSI:", true);
        row("lineEdit_37", "RX:", true);
        row("lineEdit_RSSI", "null", false);
        row("lineEdit_TX", " 0.0V", false);
        row("lineEdit_EXT", " 0.0V", false);
        row("lineEdit_RX", " 0.0V", false);
        const QStringList values = {"lineEdit", "lineEdit_2", "lineEdit_3", "lineEdit_4",
                                    "lineEdit_5", "lineEdit_6", "lineEdit_7", "lineEdit_8"};
        const QStringList captions = {"lineEdit_9",  "lineEdit_19", "lineEdit_20", "lineEdit_21",
                                      "lineEdit_22", "lineEdit_23", "lineEdit_24", "lineEdit_25"};
        // Each servo value reads "0" and is editable. Its caption reads "CH<k>" without the colon
        // the BASIC tab uses, and is read-only.
        for (int k = 1; k <= 8; ++k) {
            row(values[k - 1], "0", false);
            row(captions[k - 1], QStringLiteral("CH%1").arg(k), true);
        }
    }

    void lineEdits()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, readOnly);
        FormWindow &f = *shared;
        auto *edit = f.window.findChild<QLineEdit *>(name);
        QVERIFY(edit);
        QCOMPARE(edit->text(), text);
        QCOMPARE(edit->isReadOnly(), readOnly);
        QCOMPARE(edit->alignment(), Qt::AlignCenter);
        QVERIFY(!edit->testAttribute(Qt::WA_SetFont));
    }

    void topBarButtons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("image");
        QTest::addColumn<int>("iconSize");
        QTest::addColumn<bool>("textUnderIcon");
        auto row = [](const char *name, const char *image, int size, bool under) {
            // Paths are Qt resource paths under ":/myImage/images/". The five action buttons use
            // 60-pixel icons with text beneath; the LED button uses a 40-pixel icon without that
            // style.
            QTest::newRow(name) << name << QStringLiteral(":/myImage/images/") + image << size << under;
        };
        row("toolButton_Read", "Receive.png", 60, true);
        row("toolButton_Load", "open.png", 60, true);
        row("toolButton_Send", "Send.png", 60, true);
        row("toolButton_Save", "save.png", 60, true);
        row("toolButton_Reset", "Reset.png", 60, true);
        row("toolButton_led", "red.png", 40, false);
    }

    void topBarButtons()
    {
        QFETCH(QString, name);
        QFETCH(QString, image);
        QFETCH(int, iconSize);
        QFETCH(bool, textUnderIcon);
        FormWindow &f = *shared;
        auto *b = f.window.findChild<QToolButton *>(name);
        QVERIFY(b);
        QCOMPARE(b->iconSize(), QSize(iconSize, iconSize));
        QCOMPARE(b->toolButtonStyle() == Qt::ToolButtonTextUnderIcon, textUnderIcon);
        QVERIFY(!b->isCheckable());
        // The icon is the picture of that file, registered for the state On.
        const QImage file(image);
        // A null image means the resource could not be loaded; the message shows its path.
        QVERIFY2(!file.isNull(), qPrintable(image));
        // Compared premultiplied, as the pixmap holds it: converting back to
        // straight alpha rounds differently on different CPUs.
        const QImage shown = b->icon().pixmap(file.size(), QIcon::Normal, QIcon::On).toImage();
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 file.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    // A fresh form, so no earlier test has changed the tab widget's settings.
    void tabWidgetBehaviour()
    {
        FormWindow f;
        QTabWidget *t = f.ui.tabWidget;
        QVERIFY(t->isMovable());
        QVERIFY(t->documentMode());
        QVERIFY(!t->tabsClosable());
        QVERIFY(!t->tabBarAutoHide());
        QCOMPARE(t->tabPosition(), QTabWidget::North);
        QCOMPARE(t->tabShape(), QTabWidget::Rounded);
        QCOMPARE(t->elideMode(), Qt::ElideMiddle);
        QCOMPARE(t->iconSize(), QSize(100, 100));
        QCOMPARE(t->focusPolicy(), Qt::NoFocus);
        QCOMPARE(t->contextMenuPolicy(), Qt::NoContextMenu);
        QVERIFY(!t->acceptDrops());
        QVERIFY(!t->autoFillBackground());
        QVERIFY(t->hasTabletTracking());
    }

    // Expected tracking on a form that is never shown. True rows must have tracking from the build
    // itself; false rows must have none.
    void mouseTracking_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("tracking");
        for (const char *n : {"frame", "tabWidget", "tab", "tab_2", "tab_3", "frame1_trim", "frame2_acro",
                              "frame3_thcure", "frame4_pitcure", "frame5_dr", "frame6_swash", "frame7_gyro",
                              "frame8_cond", "frame2_acro_2"})
            QTest::newRow(n) << n << true;
        for (const char *n : {"centralwidget", "frame_3", "frame_4", "tab_5", "tab_6", "stackedWidget",
                              "openButton", "scrollArea"})
            QTest::newRow(n) << n << false;
    }

    // Created on first use and kept for every later row, so all rows read the same form, which no
    // test shows.
    void mouseTracking()
    {
        QFETCH(QString, name);
        QFETCH(bool, tracking);
        if (!unshown)
            unshown.reset(new FormWindow);
        FormWindow &f = *unshown;
        QVERIFY(f.widget(name));
        QCOMPARE(f.widget(name)->hasMouseTracking(), tracking);
    }

    void framesAreStyledPanels()
    {
        FormWindow &f = *shared;
        // Every object of class QFrame itself; labels and stacks keep their own shape.
        int frames = 0;
        for (QFrame *fr : f.window.findChildren<QFrame *>()) {
            // Comparing the exact class name skips QFrame subclasses such as labels, stacks and
            // scroll areas; unnamed frames are skipped too.
            if (qstrcmp(fr->metaObject()->className(), "QFrame") != 0 || fr->objectName().isEmpty())
                continue;
            ++frames;
            QCOMPARE(fr->frameShape(), QFrame::StyledPanel);
            QCOMPARE(fr->frameShadow(), QFrame::Raised);
        }
        QCOMPARE(frames, 15); // the top bar, one per tab page and one per ADVANCE page
        // These two are QFrame subclasses with no frame drawn.
        QCOMPARE(f.ui.label_CondStatus->frameShape(), QFrame::NoFrame);
        QCOMPARE(f.ui.stackedWidget->frameShape(), QFrame::NoFrame);
    }

    void advanceButtonColumn()
    {
        FormWindow &f = *shared;
        QScrollArea *area = f.ui.scrollArea;
        // With widgetResizable off, the content widget keeps its own size instead of following the
        // area's.
        QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(!area->widgetResizable());
        QCOMPARE(area->widget(), f.ui.scrollAreaWidgetContents);
        // Only the area, the stack and, in the loop below, the first button carry an explicitly
        // set layout direction.
        QVERIFY(area->testAttribute(Qt::WA_SetLayoutDirection));
        QVERIFY(f.ui.stackedWidget->testAttribute(Qt::WA_SetLayoutDirection));

        QVBoxLayout *column = f.ui.verticalLayout_2;
        QCOMPARE(f.ui.verticalLayoutWidget_3->layout(), column);
        QCOMPARE(column->spacing(), 5);
        QCOMPARE(column->contentsMargins(), QMargins(5, 5, 5, 5));
        const QStringList buttons = {"toolButton1_trim",    "toolButton2_acro",  "toolButton3_thcure",
                                     "toolButton4_pitcure", "toolButton5_dr",    "toolButton6_swash",
                                     "toolButton7_gyro",    "toolButton8_cond",  "toolButton9_Thr"};
        QCOMPARE(column->count(), buttons.size());
        // Buttons fill the column in page order with stretch 0, default alignment, Expanding both
        // ways and no icon.
        for (int row = 0; row < buttons.size(); ++row) {
            QWidget *b = column->itemAt(row)->widget();
            QCOMPARE(b->objectName(), buttons[row]);
            QCOMPARE(column->stretch(row), 0);
            QCOMPARE(column->itemAt(row)->alignment(), Qt::Alignment());
            QCOMPARE(b->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
            QCOMPARE(b->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
            QCOMPARE(b->testAttribute(Qt::WA_SetLayoutDirection), row == 0);
            QVERIFY(static_cast<QToolButton *>(b)->icon().isNull());
        }

        // The content keeps its size and scrolls vertically inside the area.
        f.window.show();
        f.ui.tabWidget->setCurrentWidget(f.ui.tab_3);
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        // The content keeps 178 by 619 inside a 471-high area, so the vertical bar shows. The
        // horizontal bar, switched off, does not.
        QCOMPARE(f.ui.scrollAreaWidgetContents->size(), QSize(178, 619));
        QVERIFY(area->verticalScrollBar()->isVisible());
        QVERIFY(!area->horizontalScrollBar()->isVisible());
    }

    // Pictures of every tab and ADVANCE page for people to look at; not compared.
    void screenshots()
    {
        FormWindow f;
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        // Files go to a screenshots directory under the working directory, created when absent.
        QDir dir(QDir::currentPath());
        QVERIFY(dir.mkpath("screenshots"));
        QVERIFY(dir.cd("screenshots"));
        for (int i = 0; i < f.ui.tabWidget->count(); ++i) {
            f.ui.tabWidget->setCurrentIndex(i);
            const QPixmap shot = f.window.grab();
            // Each grab covers the whole window at its initial 1102 by 700.
            QCOMPARE(shot.size(), QSize(1102, 700));
            // Every character of the tab text other than an ASCII letter or digit becomes an
            // underscore, so tab 1, "BASIC", is saved as tab1_BASIC.png.
            const QString name = f.ui.tabWidget->tabText(i).replace(QRegularExpression("[^A-Za-z0-9]"), "_");
            QVERIFY(shot.save(dir.filePath(QStringLiteral("tab%1_%2.png").arg(i).arg(name))));
        }
        f.ui.tabWidget->setCurrentWidget(f.ui.tab_3);
        // With tab_3 current, each ADVANCE page is saved as advance_page<i>_<objectName>.png, for
        // example advance_page0_page0_trim.png.
        for (int i = 0; i < f.ui.stackedWidget->count(); ++i) {
            f.ui.stackedWidget->setCurrentIndex(i);
            QVERIFY(f.window.grab().save(dir.filePath(
                QStringLiteral("advance_page%1_%2.png").arg(i).arg(f.ui.stackedWidget->widget(i)->objectName()))));
        }
    }
};

// QTEST_MAIN supplies main(). The moc include compiles the Q_OBJECT code of Receiver and of the
// test class, both declared in this .cpp file.
QTEST_MAIN(TestFormBuild)
#include "test_form_build.moc"
