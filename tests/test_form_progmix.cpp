// The PROG.MIX tab as setupUi builds it: its objects in creation order, the
// four sections with their columns, captions, item lists and initial indices.
#include <QtTest>

#include <cstddef>
#include <memory>

#include "form/looks.h"
#include "support/creationrecorder.h"
#include "support/formhelpers.h"
#include "support/formwindow.h"

namespace {

// One section as the tab lists it, in creation order (mix 4, 3, 1, 2).
struct Section {
    // The mix number used in the box title and in the control names.
    int mix;
    const char *box;
    // Geometry within frame_8. Mix 1's box is 481 high, the others 477.
    QRect geometry;
    // The plain widget that holds the caption column's layout.
    const char *captionHolder;
    QRect captionColumn;
    const char *captionLayout;
    // The six caption line edits from top to bottom, matched row by row with captionTexts.
    QStringList captions;
    const char *controlHolder;
    QRect controlColumn;
    const char *controlLayout;
};

// Built once on first call and returned by reference. The order is creation order (mix 4, 3, 1,
// 2), not left-to-right order.
const QVector<Section> &sections()
{
    static const QVector<Section> s = {
        {4, "groupBox_21", QRect(790, 5, 250, 477), "layoutWidget_8", QRect(10, 30, 111, 441), "verticalLayout_42",
         {"lineEdit_119", "lineEdit_120", "lineEdit_121", "lineEdit_122", "lineEdit_123", "lineEdit_124"},
         "layoutWidget_9", QRect(120, 30, 101, 441), "verticalLayout_43"},
        {3, "groupBox_15", QRect(530, 5, 250, 477), "layoutWidget_2", QRect(10, 30, 111, 441), "verticalLayout_20",
         {"lineEdit_106", "lineEdit_102", "lineEdit_101", "lineEdit_103", "lineEdit_104", "lineEdit_105"},
         "layoutWidget_3", QRect(120, 30, 101, 441), "verticalLayout_21"},
        {1, "groupBox_11", QRect(10, 5, 250, 481), "layoutWidget_10", QRect(5, 30, 101, 441), "verticalLayout_9",
         {"lineEdit_80", "lineEdit_83", "lineEdit_79", "lineEdit_84", "lineEdit_85", "lineEdit_86"},
         "layoutWidget_11", QRect(110, 30, 101, 441), "verticalLayout_10"},
        {2, "groupBox_12", QRect(270, 5, 250, 477), "layoutWidget_14", QRect(10, 30, 101, 441), "verticalLayout_16",
         {"lineEdit_94", "lineEdit_90", "lineEdit_89", "lineEdit_91", "lineEdit_92", "lineEdit_93"},
         "layoutWidget_15", QRect(110, 30, 101, 441), "verticalLayout_17"},
    };
    return s;
}

// The six controls of mix n, top to bottom.
QStringList controls(int n)
{
    // The number is inserted after a literal 0, so mix 3 gives "comboBox_PRM03_Mix" and
    // "comboBox_Prom3Data1".
    return {QStringLiteral("comboBox_PRM0%1_Mix").arg(n),   QStringLiteral("comboBox_PRM0%1_Master").arg(n),
            QStringLiteral("comboBox_PRM0%1_Slave").arg(n), QStringLiteral("comboBox_Prom%1Data1").arg(n),
            QStringLiteral("comboBox_Prom%1Data2").arg(n),  QStringLiteral("comboBox_Prom%1Data3").arg(n)};
}

// Caption text for each row index, shared by all four sections.
const QStringList captionTexts = {"MIX:", "MAS:", "SLA:", "OFFSET:", "UP:", "DOWN:"};



} // namespace

class TestFormProgMix : public QObject
{
    Q_OBJECT

    std::unique_ptr<FormWindow> m_form;
    // Filled once in initTestCase. Later slots index it by creation position.
    QVector<QObject *> m_tabObjects; // the page and its named descendants, in creation order

    // Returns null when no combo box has that name, which the callers check with QVERIFY.
    QComboBox *combo(const QString &name) const { return m_form->window.findChild<QComboBox *>(name); }

private slots:
    // Keeps, in the recorder's order, only objects that inside() places under tab_5, that have a
    // name, and whose name lacks the qt_ prefix Qt gives its internal children. tab_5 itself must
    // pass, as it is expected first.
    void initTestCase()
    {
        CreationRecorder recorder;
        m_form.reset(new FormWindow);
        // Recording stops before filtering, so objects created by later tests never enter the
        // list.
        recorder.stop();
        for (QObject *o : recorder.objects())
            if (inside(o, m_form->ui.tab_5) && !o->objectName().isEmpty()
                && !o->objectName().startsWith(QLatin1String("qt_")))
                m_tabObjects.append(o);
    }

    void cleanupTestCase() { m_form.reset(); }

    // Each section adds 17 objects: box, two holders, two layouts, six captions and six combos.
    // With tab_5 and frame_8 that makes 2 + 4×17 = 70, the size classMix expects.
    void objectsInCreationOrder()
    {
        // name, class, parent
        QVector<QStringList> expected = {{"tab_5", "QWidget", ""}, {"frame_8", "QFrame", "tab_5"}};
        for (const Section &s : sections()) {
            expected.append({s.box, "QGroupBox", "frame_8"});
            expected.append({s.captionHolder, "QWidget", s.box});
            expected.append({s.captionLayout, "QVBoxLayout", s.captionHolder});
            for (const QString &c : s.captions)
                expected.append({c, "QLineEdit", s.captionHolder});
            expected.append({s.controlHolder, "QWidget", s.box});
            expected.append({s.controlLayout, "QVBoxLayout", s.controlHolder});
            for (const QString &c : controls(s.mix))
                expected.append({c, "QComboBox", s.controlHolder});
        }
        QStringList names, expectedNames;
        for (QObject *o : m_tabObjects)
            names << o->objectName();
        for (const QStringList &e : expected)
            expectedNames << e[0];
        // Names are compared first, so a mismatch shows the whole list and equal lengths keep the
        // indexing below in range.
        QCOMPARE(names, expectedNames);
        for (int i = 0; i < expected.size(); ++i) {
            QObject *o = m_tabObjects[i];
            QCOMPARE(QString::fromLatin1(o->metaObject()->className()), expected[i][1]);
            // tab_5's parent is not checked because its expected parent field is empty.
            if (!expected[i][2].isEmpty())
                QCOMPARE(o->parent()->objectName(), expected[i][2]);
        }
        // The page must be the fourth tab, index 3.
        QCOMPARE(m_form->ui.tabWidget->indexOf(m_form->ui.tab_5), 3);
    }

    void declaredPositions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("declared");
// The member's offset divided by the pointer size counts it in pointer-sized slots. With 8-byte
// pointers, offset 3592 gives slot 449.
#define ROW(pos, member)                                                                           \
    QTest::newRow(#member) << QStringLiteral(#member) << pos << int(offsetof(Ui_MainWindow, member) / sizeof(void *))
        ROW(449, tab_5);
        ROW(450, frame_8);
        ROW(451, groupBox_21);
        ROW(454, lineEdit_119);
        ROW(462, comboBox_PRM04_Mix);
        ROW(467, comboBox_Prom4Data3);
        ROW(468, groupBox_15);
        ROW(479, comboBox_PRM03_Mix);
        ROW(485, groupBox_11);
        ROW(496, comboBox_PRM01_Mix);
        ROW(502, groupBox_12);
        ROW(510, lineEdit_93);
        ROW(513, comboBox_PRM02_Mix);
        ROW(518, comboBox_Prom2Data3);
#undef ROW
    }

    void declaredPositions()
    {
        QFETCH(QString, name);
        QFETCH(int, position);
        QFETCH(int, declared);
        // The member's declared slot in Ui_MainWindow must equal the expected position.
        QCOMPARE(declared, position);
        // A name that is not found leaves i at 70, giving 519, which matches no row's position.
        int i = 0;
        while (i < m_tabObjects.size() && m_tabObjects[i]->objectName() != name)
            ++i;
        // Creation index plus 449 must equal the slot. For example, groupBox_15 is created 20th
        // (index 19), so it sits at 468.
        QCOMPARE(449 + i, position);
    }

    void classMix_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("count");
        // The page plus the two column holders of each of the four sections.
        QTest::newRow("QWidget") << "QWidget" << 9; // the page and eight holders
        QTest::newRow("QFrame") << "QFrame" << 1;
        QTest::newRow("QGroupBox") << "QGroupBox" << 4;
        QTest::newRow("QVBoxLayout") << "QVBoxLayout" << 8;
        QTest::newRow("QLineEdit") << "QLineEdit" << 24;
        QTest::newRow("QComboBox") << "QComboBox" << 24;
    }

    void classMix()
    {
        QFETCH(QString, className);
        QFETCH(int, count);
        // The total is checked in every row, so a stray object shows up even when the per-class
        // counts agree.
        QCOMPARE(m_tabObjects.size(), 70);
        QCOMPARE(countOfClass(m_tabObjects, className), count);
    }

    void itemCount()
    {
        int items = 0;
        for (QComboBox *c : m_form->ui.tab_5->findChildren<QComboBox *>())
            items += c->count();
        // Each section has a 3-item mix switch, two 8-item channel lists and three 201-item lists:
        // 622 items, or 2488 for all four.
        QCOMPARE(items, 4 * (3 + 8 + 8 + 3 * 201));
    }

    void sectionColumns_data()
    {
        QTest::addColumn<int>("index");
        // Rows follow creation order but are tagged by mix, so index 0 is "PROG.MIX4".
        for (int i = 0; i < sections().size(); ++i)
            QTest::newRow(qPrintable(QStringLiteral("PROG.MIX%1").arg(sections()[i].mix))) << i;
    }

    void sectionColumns()
    {
        QFETCH(int, index);
        const Section &s = sections()[index];
        auto *box = m_form->window.findChild<QGroupBox *>(s.box);
        QVERIFY(box);
        QCOMPARE(box->parentWidget(), m_form->ui.frame_8);
        QCOMPARE(box->geometry(), s.geometry);
        QCOMPARE(box->title(), QStringLiteral("PROG.MIX%1").arg(s.mix));
        // This is an exact comparison with the shared look, not a normalised one.
        QCOMPARE(box->styleSheet(), form::looks().styleGroupTitle20);
        QVERIFY(box->testAttribute(Qt::WA_SetFont));

        // A local table lets the caption and control columns go through the same layout checks.
        const struct {
            const char *holder;
            QRect geometry;
            const char *layout;
            QStringList rows;
        } columns[] = {{s.captionHolder, s.captionColumn, s.captionLayout, s.captions},
                       {s.controlHolder, s.controlColumn, s.controlLayout, controls(s.mix)}};
        for (const auto &c : columns) {
            QWidget *holder = m_form->widget(c.holder);
            QVERIFY(holder);
            QCOMPARE(holder->parentWidget(), box);
            QCOMPARE(holder->geometry(), c.geometry);
            auto *layout = qobject_cast<QVBoxLayout *>(holder->layout());
            QVERIFY(layout);
            QCOMPARE(layout->objectName(), QString::fromLatin1(c.layout));
            // Each column layout must have spacing 10, no margins and exactly six items.
            QCOMPARE(layout->spacing(), 10);
            QCOMPARE(layout->contentsMargins(), QMargins(0, 0, 0, 0));
            QCOMPARE(layout->count(), 6);
            for (int r = 0; r < 6; ++r) {
                // Every layout item must be a widget; the names must follow the row order.
                QWidget *w = layout->itemAt(r)->widget();
                QCOMPARE(w->objectName(), c.rows[r]);
                QCOMPARE(layout->stretch(r), 0);
                QCOMPARE(w->sizePolicy(), QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding));
            }
        }
    }

    // Created as mix 4, 3, 1, 2, they stand as mix 1 .. 4 from the left.
    void sectionsStandInMixOrder()
    {
        // Despite creation order 4, 3, 1, 2, the boxes stand at x = 10, 270, 530 and 790, 260
        // pixels apart, in mix order.
        const FormWindow &f = *m_form;
        const QVector<QGroupBox *> shown = {f.ui.groupBox_11, f.ui.groupBox_12, f.ui.groupBox_15, f.ui.groupBox_21};
        for (int i = 0; i < shown.size(); ++i)
            QCOMPARE(shown[i]->x(), 10 + 260 * i);
    }

    void captions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fontSize"); // of its look
        QTest::addColumn<bool>("ownFont");
        for (const Section &s : sections())
            for (int r = 0; r < 6; ++r) {
                const QString &name = s.captions[r];
                // Mix 3's first three captions and mix 2's last two use the 20px caption look. For
                // example, lineEdit_106 (mix 3, row 0) and lineEdit_93 (mix 2, row 5) are larger.
                const bool larger = (s.mix == 3 && r < 3) || (s.mix == 2 && r >= 4);
                // lineEdit_93 is the only caption without a font of its own.
                QTest::newRow(qPrintable(name)) << name << captionTexts[r] << (larger ? 20 : 18)
                                                << (name != QLatin1String("lineEdit_93"));
            }
    }

    void captions()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(int, fontSize);
        QFETCH(bool, ownFont);
        auto *edit = m_form->window.findChild<QLineEdit *>(name);
        QVERIFY(edit);
        QCOMPARE(edit->text(), text);
        QVERIFY(edit->isReadOnly());
        QCOMPARE(edit->alignment(), Qt::AlignCenter);
        // An exact comparison with one of two shared caption looks, chosen by the row's size.
        QCOMPARE(edit->styleSheet(), fontSize == 20 ? form::looks().styleCaption20 : form::looks().styleCaption18);
        QCOMPARE(edit->testAttribute(Qt::WA_SetFont), ownFont);
        if (ownFont) {
            QCOMPARE(edit->font().family(), QStringLiteral("Arial"));
            QVERIFY(edit->font().bold());
        }
    }

    void comboBoxes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("samples"); // first and last item
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        // mix 1 .. 4
        const int master[] = {0, 1, 0, 1};
        const int slave[] = {3, 2, 3, 5}; // mix 2 starts at CH3, although its parameter defaults to CH6
        // Each combo's text is "CH" plus its index + 1. For example, mix 4's slave has index 5 and
        // shows "CH6".
        for (int n = 1; n <= 4; ++n) {
            const QStringList c = controls(n);
            // The mix switch has three items; only the first and last are sampled here.
            QTest::newRow(qPrintable(c[0])) << c[0] << QStringList{"INH", "ON"} << 3 << 0 << "INH";
            QTest::newRow(qPrintable(c[1])) << c[1] << QStringList{"CH1", "CH8"} << 8 << master[n - 1]
                                            << QStringLiteral("CH%1").arg(master[n - 1] + 1);
            QTest::newRow(qPrintable(c[2])) << c[2] << QStringList{"CH1", "CH8"} << 8 << slave[n - 1]
                                            << QStringLiteral("CH%1").arg(slave[n - 1] + 1);
            // The three data controls start at index 100, the middle entry "0%".
            for (int d = 3; d < 6; ++d)
                QTest::newRow(qPrintable(c[d])) << c[d] << QStringList{"-100%", "+100%"} << 201 << 100 << "0%";
        }
    }

    void comboBoxes()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, samples);
        QFETCH(int, count);
        QFETCH(int, index);
        QFETCH(QString, text);
        QComboBox *c = combo(name);
        QVERIFY(c);
        QCOMPARE(c->count(), count);
        QCOMPARE(c->itemText(0), samples[0]);
        // Reads the last item at count − 1 to check the list's end.
        QCOMPARE(c->itemText(count - 1), samples[1]);
        QCOMPARE(c->currentIndex(), index);
        QCOMPARE(c->currentText(), text);
        // Tablet tracking must stay off.
        QVERIFY(!c->hasTabletTracking());
        // The mix switches alone have a font of their own and the smaller look.
        const bool mixSwitch = name.endsWith(QLatin1String("_Mix"));
        QCOMPARE(c->testAttribute(Qt::WA_SetFont), mixSwitch);
        QCOMPARE(c->styleSheet(), mixSwitch ? form::looks().styleCombo20 : form::looks().styleCombo);
    }

    // The middle "OFF" item, which the first-and-last samples in comboBoxes do not reach.
    void mixSwitchItems()
    {
        for (int n = 1; n <= 4; ++n) {
            QComboBox *c = combo(controls(n)[0]);
            QCOMPARE(c->itemText(0), QStringLiteral("INH"));
            QCOMPARE(c->itemText(1), QStringLiteral("OFF"));
            QCOMPARE(c->itemText(2), QStringLiteral("ON"));
        }
    }

    void containers()
    {
        const FormWindow &f = *m_form;
        QVERIFY(!f.ui.tab_5->hasMouseTracking());
        // The page and frame sheets must equal the shared tab looks exactly.
        QCOMPARE(f.ui.tab_5->styleSheet(), form::looks().styleTabPage);
        QCOMPARE(f.ui.frame_8->parentWidget(), f.ui.tab_5);
        QCOMPARE(f.ui.frame_8->geometry(), QRect(10, 10, 1060, 490));
        QCOMPARE(f.ui.frame_8->styleSheet(), form::looks().styleTabFrame);
        QCOMPARE(f.ui.frame_8->frameShape(), QFrame::StyledPanel);
        QCOMPARE(f.ui.frame_8->frameShadow(), QFrame::Raised);
    }

    // Titles, captions, mix-switch items and the tab title follow the
    // language; channel names, percentages and indices stay.
    void followsTheLanguage()
    {
        // A fresh form keeps the shared one's texts unchanged for the other tests. The expected
        // texts here assume the translator wraps each source text in angle brackets.
        FormWindow f;
        BracketTranslator tr;
        QCoreApplication::installTranslator(&tr);
        // The translator is removed right after this call, so it affects only this retranslation.
        f.ui.retranslateUi(&f.window);
        QCoreApplication::removeTranslator(&tr);

        QCOMPARE(f.ui.groupBox_11->title(), QStringLiteral("<PROG.MIX1>"));
        QCOMPARE(f.ui.groupBox_21->title(), QStringLiteral("<PROG.MIX4>"));
        QCOMPARE(f.ui.lineEdit_106->text(), QStringLiteral("<MIX:>"));
        QCOMPARE(f.ui.lineEdit_93->text(), QStringLiteral("<DOWN:>"));
        QCOMPARE(f.ui.tabWidget->tabText(f.ui.tabWidget->indexOf(f.ui.tab_5)), QStringLiteral("<PROG.MIX>"));
        QCOMPARE(f.ui.comboBox_PRM02_Mix->itemText(1), QStringLiteral("<OFF>"));
        QCOMPARE(f.ui.comboBox_PRM02_Mix->currentText(), QStringLiteral("<INH>"));
        // The slave combo keeps index 2, so it still shows "CH3", and channel names are not
        // translated.
        QCOMPARE(f.ui.comboBox_PRM02_Slave->currentText(), QStringLiteral("CH3"));
        QCOMPARE(f.ui.comboBox_Prom3Data2->currentText(), QStringLiteral("0%"));
    }
};

// Runs every private slot in order. The .moc include provides the meta-object code for the
// Q_OBJECT class defined here.
QTEST_MAIN(TestFormProgMix)
#include "test_form_progmix.moc"
