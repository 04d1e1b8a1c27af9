// The BASIC tab as setupUi builds it: its objects in creation order, the
// columns and their rows, item lists and initial indices, looks and texts.
#include <QtTest>

#include <cstddef>
#include <memory>

#include "form/looks.h"
#include "support/creationrecorder.h"
#include "support/formhelpers.h"
#include "support/formwindow.h"

namespace {

// One expected tab object: its object name, the class name its meta-object reports, and the object
// name of its parent.
struct Expected {
    QString name;
    // Compared exactly with the meta-object's class name, so a subclass of the expected class
    // fails.
    QString className;
    QString parent; // empty: the tab page, which the tab widget holds
};

// Builds the eight row names of one combo column by appending 1 to 8 to the stem, in row order;
// "comboBox_FS" gives "comboBox_FS1" through "comboBox_FS8".
QStringList numbered(const QString &stem)
{
    QStringList l;
    for (int k = 1; k <= 8; ++k)
        l << stem + QString::number(k);
    return l;
}

// Object names of the CHANNEL column's line edits, channel 1 first. Their numbers skip 30, so they
// cannot come from numbered(). The k-th entry is channel k wherever expectedObjects, columns_data,
// rowsStackTopDown and channelCaptions use it.
const QStringList captions = {"lineEdit_28", "lineEdit_29", "lineEdit_31", "lineEdit_32",
                              "lineEdit_33", "lineEdit_34", "lineEdit_35", "lineEdit_36"};

// Every object of the tab, page first; the k-th one has creation position 55 + k.
QVector<Expected> expectedObjects()
{
    // The page comes first with an empty parent, so objectsInCreationOrder skips its parent check;
    // frame_2 sits directly on the page.
    QVector<Expected> v = {{"tab_2", "QWidget", ""}, {"frame_2", "QFrame", "tab_2"}};
    // Appends one column in creation order: its group box when newBox is set, then the holder
    // widget inside the box, the holder's vertical layout, and the eight rows, all parented to the
    // holder.
    auto column = [&](const QString &box, bool newBox, const QString &holder, const QString &layout,
                      const char *rowClass, const QStringList &rows) {
        // Only the first column of a shared box adds the box. The second END POINT column passes
        // false, so groupBox_4 appears once, just before layoutWidget3.
        if (newBox)
            v.append({box, "QGroupBox", "frame_2"});
        v.append({holder, "QWidget", box});
        v.append({layout, "QVBoxLayout", holder});
        for (const QString &r : rows)
            v.append({r, rowClass, holder});
    };
    // The calls follow creation order, not screen order. DELAY's box is created before FAIL SAFE's
    // although FAIL SAFE sits to its left, so verticalLayout_34 and _35 come before
    // verticalLayout_33.
    column("groupBox", true, "layoutWidget", "verticalLayout_28", "QLineEdit", captions);
    column("groupBox_2", true, "layoutWidget1", "verticalLayout_29", "QComboBox", numbered("comboBox_rev"));
    column("groupBox_3", true, "layoutWidget2", "verticalLayout_30", "QComboBox", numbered("comboBox_Sub"));
    column("groupBox_4", true, "layoutWidget3", "verticalLayout_31", "QComboBox", numbered("comboBox_EPAL"));
    column("groupBox_4", false, "layoutWidget4", "verticalLayout_32", "QComboBox", numbered("comboBox_EPAR"));
    column("groupBox_5", true, "layoutWidget5", "verticalLayout_34", "QComboBox", numbered("comboBox_Delay"));
    column("groupBox_6", true, "layoutWidget6", "verticalLayout_35", "QComboBox", numbered("comboBox_AUX"));
    column("groupBox_14", true, "layoutWidget7", "verticalLayout_33", "QComboBox", numbered("comboBox_FS"));
    // The seven header labels are created last, directly on the frame. The totals are 2 + 7 boxes
    // + 8 holders + 8 layouts + 64 rows + 7 labels = 96 objects, at positions 55 to 150.
    for (const char *h : {"label_GryoTitle_2", "label_GryoTitle_3", "label_GryoTitle_4", "label_GryoTitle_5",
                          "label_GryoTitle_7", "label_GryoTitle_8", "label_GryoTitle_9"})
        v.append({h, "QLabel", "frame_2"});
    return v;
}


// Answers every request with the source in angle brackets.

} // namespace

// Checks the BASIC tab of one form built in initTestCase and never shown. Tests that must show the
// window or retranslate it build a fresh form of their own.
class TestFormBasic : public QObject
{
    Q_OBJECT

    std::unique_ptr<FormWindow> m_form;
    // The tab's objects (the page and its named descendants) in creation order.
    QVector<QObject *> m_tabObjects;

    QWidget *widget(const QString &name) const { return m_form->widget(name); }
    // findChild searches the whole window by name and returns null when no combo box has that
    // name, so callers check the result with QVERIFY before use.
    QComboBox *combo(const QString &name) const { return m_form->window.findChild<QComboBox *>(name); }

private slots:
    // The recorder exists before the form is constructed, so every object setupUi creates is seen.
    // It is stopped before the scan, so nothing made later is added. Only objects inside() places
    // under tab_2 are kept, and only those with a name that lacks the "qt_" prefix Qt gives its
    // internal children; recorded order is preserved.
    void initTestCase()
    {
        CreationRecorder recorder;
        m_form.reset(new FormWindow);
        recorder.stop();
        for (QObject *o : recorder.objects())
            if (inside(o, m_form->ui.tab_2) && !o->objectName().isEmpty()
                && !o->objectName().startsWith(QLatin1String("qt_")))
                m_tabObjects.append(o);
    }

    // Releases the shared form once every test function has run.
    void cleanupTestCase() { m_form.reset(); }

    // Names are compared as whole lists first. A wrong count or order then fails here with a
    // readable diff, before the per-index loop relies on both lists having the same length.
    void objectsInCreationOrder()
    {
        const QVector<Expected> expected = expectedObjects();
        QStringList names, expectedNames;
        for (QObject *o : m_tabObjects)
            names << o->objectName();
        for (const Expected &e : expected)
            expectedNames << e.name;
        QCOMPARE(names, expectedNames);

        // At each position the class must match exactly. The page's parent is not checked, because
        // its entry leaves the parent empty.
        for (int i = 0; i < expected.size(); ++i) {
            QObject *o = m_tabObjects[i];
            QCOMPARE(QString::fromLatin1(o->metaObject()->className()), expected[i].className);
            if (!expected[i].parent.isEmpty())
                QCOMPARE(o->parent()->objectName(), expected[i].parent);
        }
        // The BASIC page must be the second tab, index 1.
        QCOMPARE(m_form->ui.tabWidget->indexOf(m_form->ui.tab_2), 1);
    }

    // Members are declared at their creation positions.
    void declaredPositions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("declared");
// ROW tags the row with the member's name and stores its expected creation position and its
// declaration slot. The slot is the member's byte offset in Ui_MainWindow divided by the pointer
// size, so tab_2 at byte 440 with 8-byte pointers gives 55. This holds only while every member is
// one pointer wide, which positionsAndDeclarationOrder checks through sizeof.
#define ROW(pos, member)                                                                           \
    QTest::newRow(#member) << QStringLiteral(#member) << pos << int(offsetof(Ui_MainWindow, member) / sizeof(void *))
        // The sample covers the first and last objects and the ends of columns and of the label
        // run. For example, layoutWidget4 is at 101 because groupBox_4 takes 90, layoutWidget3 91,
        // verticalLayout_31 92 and the EPAL rows 93 to 100.
        ROW(55, tab_2);
        ROW(56, frame_2);
        ROW(59, verticalLayout_28);
        ROW(67, lineEdit_36);
        ROW(71, comboBox_rev1);
        ROW(101, layoutWidget4);
        ROW(110, comboBox_EPAR8);
        ROW(122, groupBox_6);
        ROW(133, groupBox_14);
        ROW(143, comboBox_FS8);
        ROW(144, label_GryoTitle_2);
        ROW(150, label_GryoTitle_9);
#undef ROW
    }

    // Requires the declaration slot to equal the position, then finds the member among the
    // recorded tab objects. Since m_tabObjects starts at tab_2, the position is 55 plus that
    // index. An absent name leaves i at the list size, 96, giving 151, which fails.
    void declaredPositions()
    {
        QFETCH(QString, name);
        QFETCH(int, position);
        QFETCH(int, declared);
        QCOMPARE(declared, position);
        int i = 0;
        while (i < m_tabObjects.size() && m_tabObjects[i]->objectName() != name)
            ++i;
        QCOMPARE(55 + i, position);
    }

    // Per-class counts among the 96 tab objects. There are seven group boxes for eight columns
    // because both END POINT columns share groupBox_4, and 56 combo boxes from seven columns of
    // eight.
    void classMix_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("count");
        QTest::newRow("QWidget") << "QWidget" << 9; // the page and eight holders
        QTest::newRow("QFrame") << "QFrame" << 1;
        QTest::newRow("QGroupBox") << "QGroupBox" << 7;
        QTest::newRow("QVBoxLayout") << "QVBoxLayout" << 8;
        QTest::newRow("QLineEdit") << "QLineEdit" << 8;
        QTest::newRow("QComboBox") << "QComboBox" << 56;
        QTest::newRow("QLabel") << "QLabel" << 7;
    }

    // The total is checked in every row, so extra objects of a class the table omits still fail: 9
    // + 1 + 7 + 8 + 8 + 56 + 7 = 96. countOfClass works on the recorded list, not a fresh search.
    void classMix()
    {
        QFETCH(QString, className);
        QFETCH(int, count);
        QCOMPARE(m_tabObjects.size(), 96);
        QCOMPARE(countOfClass(m_tabObjects, className), count);
    }

    // Sums item counts over every combo box found below the page by a fresh search. The breakdown
    // adds to 16 + 1608 + 1936 + 1616 + 28 = 5204.
    void itemCount()
    {
        int items = 0;
        for (QComboBox *c : m_form->ui.tab_2->findChildren<QComboBox *>())
            items += c->count();
        // 8 x 2 reverse, 8 x 201 sub-trim, 16 x 121 end points, 16 x 101
        // delay and fail-safe, 4 x 1 + 4 x 6 AUX sources.
        QCOMPARE(items, 5204);
    }

    // One row per column in screen order. Each row holds the group box and its geometry in
    // frame_2, the holder and its geometry in the box, the layout's name, the expected row names,
    // and whether the rows use the Preferred horizontal policy.
    void columns_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QRect>("boxGeometry");
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QRect>("holderGeometry");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("preferred");
        auto row = [](const char *tag, const char *box, QRect bg, const char *holder, QRect hg, const char *layout,
                      const QStringList &rows, bool preferred = false) {
            QTest::newRow(tag) << box << bg << holder << hg << layout << rows << preferred;
        };
        row("CHANNEL", "groupBox", QRect(0, 39, 91, 441), "layoutWidget", QRect(10, 10, 71, 421), "verticalLayout_28",
            captions);
        // REVERSE and AUX-CH pass true for the last argument; every other column keeps the default
        // false and so expects Expanding.
        row("REVERSE", "groupBox_2", QRect(95, 39, 140, 441), "layoutWidget1", QRect(15, 10, 101, 421),
            "verticalLayout_29", numbered("comboBox_rev"), true);
        row("SUB-TRIM", "groupBox_3", QRect(245, 39, 140, 441), "layoutWidget2", QRect(10, 10, 101, 421),
            "verticalLayout_30", numbered("comboBox_Sub"));
        // Both END POINT rows name groupBox_4 with the same geometry; their holders sit side by
        // side at x 15 and x 110 inside it.
        row("END POINT L", "groupBox_4", QRect(395, 39, 210, 441), "layoutWidget3", QRect(15, 10, 91, 421),
            "verticalLayout_31", numbered("comboBox_EPAL"));
        row("END POINT R", "groupBox_4", QRect(395, 39, 210, 441), "layoutWidget4", QRect(110, 10, 91, 421),
            "verticalLayout_32", numbered("comboBox_EPAR"));
        // one pixel wider than the others
        row("FAIL SAFE", "groupBox_14", QRect(615, 39, 141, 441), "layoutWidget7", QRect(15, 10, 101, 421),
            "verticalLayout_33", numbered("comboBox_FS"));
        row("DELAY", "groupBox_5", QRect(765, 39, 140, 441), "layoutWidget5", QRect(15, 10, 101, 421),
            "verticalLayout_34", numbered("comboBox_Delay"));
        row("AUX-CH", "groupBox_6", QRect(910, 39, 140, 441), "layoutWidget6", QRect(15, 10, 121, 421),
            "verticalLayout_35", numbered("comboBox_AUX"), true);
    }

    void columns()
    {
        QFETCH(QString, box);
        QFETCH(QRect, boxGeometry);
        QFETCH(QString, holder);
        QFETCH(QRect, holderGeometry);
        QFETCH(QString, layout);
        QFETCH(QStringList, rows);
        QFETCH(bool, preferred);

        // The lookup fails if the box is missing or is not a QGroupBox.
        auto *group = m_form->window.findChild<QGroupBox *>(box);
        QVERIFY(group);
        QCOMPARE(group->geometry(), boxGeometry);
        QVERIFY(group->title().isNull()); // no title in any language
        QWidget *h = widget(holder);
        QVERIFY(h);
        QCOMPARE(h->parentWidget(), group);
        QCOMPARE(h->geometry(), holderGeometry);
        // The holder carries no sheet of its own.
        QVERIFY(h->styleSheet().isEmpty());

        // qobject_cast yields null when the holder has no layout or a layout of another class, and
        // QVERIFY then stops the row.
        auto *column = qobject_cast<QVBoxLayout *>(h->layout());
        QVERIFY(column);
        QCOMPARE(column->objectName(), layout);
        QCOMPARE(column->spacing(), 5);
        QCOMPARE(column->contentsMargins(), QMargins(0, 0, 0, 0));
        // Every layout item must be a widget, not a spacer or nested layout, named as the row list
        // says, with stretch 0 and default alignment.
        QCOMPARE(column->count(), rows.size());
        for (int r = 0; r < rows.size(); ++r) {
            QWidget *w = column->itemAt(r)->widget();
            QVERIFY(w);
            QCOMPARE(w->objectName(), rows[r]);
            QCOMPARE(column->stretch(r), 0);
            QCOMPARE(column->itemAt(r)->alignment(), Qt::Alignment());
            const QSizePolicy p = w->sizePolicy();
            // Only the horizontal policy differs between columns. Vertically every row is
            // Expanding, and no policy carries a stretch factor.
            QCOMPARE(p.horizontalPolicy(), preferred ? QSizePolicy::Preferred : QSizePolicy::Expanding);
            QCOMPARE(p.verticalPolicy(), QSizePolicy::Expanding);
            QCOMPARE(p.horizontalStretch(), 0);
            QCOMPARE(p.verticalStretch(), 0);
        }
    }

    // Shown, the columns place channel 1 at the top and keep their rows
    // lined up across the grid.
    void rowsStackTopDown()
    {
        // A fresh form is shown with the BASIC tab current so its layouts have placed the rows.
        // The shared form stays unshown for the other tests.
        FormWindow f;
        f.window.show();
        f.ui.tabWidget->setCurrentWidget(f.ui.tab_2);
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        const QWidget *frame = f.ui.frame_2;
        for (const char *stem : {"comboBox_rev", "comboBox_Sub", "comboBox_EPAL", "comboBox_EPAR", "comboBox_FS",
                                    "comboBox_Delay", "comboBox_AUX"}) {
            // Starting at -1 lets row 1 pass the ordering check at any y inside the frame; each
            // later row must then lie strictly lower.
            int lastY = -1;
            for (int k = 1; k <= 8; ++k) {
                QWidget *w = f.widget(stem + QString::number(k));
                QWidget *caption = f.widget(captions[k - 1]);
                // Positions are mapped into frame_2 coordinates so rows in different holders and
                // boxes can be compared. Each combo row must sit exactly level with the caption of
                // the same channel.
                const int y = w->mapTo(frame, QPoint()).y();
                QVERIFY2(y > lastY, qPrintable(w->objectName()));
                QCOMPARE(y, caption->mapTo(frame, QPoint()).y());
                lastY = y;
            }
        }
    }

    // One row per header label. The END POINT label spans both END POINT columns, 210 wide like
    // groupBox_4, and its text marks L and R.
    void headers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::newRow("CHANNEL") << "label_GryoTitle_2" << QRect(0, 0, 101, 42) << "CHANNEL";
        QTest::newRow("REVERSE") << "label_GryoTitle_3" << QRect(95, 0, 140, 42) << "REVERSE";
        QTest::newRow("SUB-TRIM") << "label_GryoTitle_4" << QRect(245, 0, 140, 42) << "SUB-TRIM";
        QTest::newRow("END POINT") << "label_GryoTitle_5" << QRect(395, 0, 210, 42) << "END POINT--L---R---";
        QTest::newRow("FAIL SAFE") << "label_GryoTitle_7" << QRect(615, 0, 140, 42) << "FAIL SAFE";
        QTest::newRow("DELAY") << "label_GryoTitle_8" << QRect(765, 0, 140, 42) << "DELAY";
        QTest::newRow("AUX-CH") << "label_GryoTitle_9" << QRect(910, 0, 140, 42) << "AUX-CH";
    }

    // All headers share one look: centred, wrapping text, the styleTitle18 sheet from
    // form::looks(), and a bold Arial font. WA_SetFont shows the font was set on the label itself
    // rather than inherited.
    void headers()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        auto *label = m_form->window.findChild<QLabel *>(name);
        QVERIFY(label);
        QCOMPARE(label->parentWidget(), m_form->ui.frame_2);
        QCOMPARE(label->geometry(), geometry);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->alignment(), Qt::AlignCenter);
        QVERIFY(label->wordWrap());
        QCOMPARE(label->styleSheet(), form::looks().styleTitle18);
        QVERIFY(label->testAttribute(Qt::WA_SetFont));
        QCOMPARE(label->font().family(), QStringLiteral("Arial"));
        QVERIFY(label->font().bold());
    }

    // Caption k reads "CH<k>:"; for example, k 3 checks lineEdit_31 for "CH3:". No caption sets
    // its own font.
    void channelCaptions()
    {
        for (int k = 1; k <= 8; ++k) {
            auto *edit = m_form->window.findChild<QLineEdit *>(captions[k - 1]);
            QVERIFY(edit);
            QCOMPARE(edit->text(), QStringLiteral("CH%1:").arg(k));
            QCOMPARE(edit->alignment(), Qt::AlignCenter);
            QVERIFY(!edit->testAttribute(Qt::WA_SetFont));
            // CH8 is larger and the only editable one.
            QCOMPARE(edit->isReadOnly(), k < 8);
            QCOMPARE(edit->styleSheet(), k < 8 ? form::looks().styleCaption20 : form::looks().styleCaption22);
        }
    }

    // Items, the current item after setupUi (the initial indices) and the
    // text it shows.
    void comboBoxes_data()
    {
        // Each row gives the box's item count, its current index, the text at that index, and the
        // first and last item texts.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        auto row = [](const QString &name, int count, int index, const char *text, const char *first,
                      const char *last) {
            QTest::newRow(qPrintable(name)) << name << count << index << text << first << last;
        };
        // For each channel the sub-trim box has 201 items whose middle one, index 100, reads "0%".
        // End points have 121 items from "0%" to "120%" at index 96, "96%". Delay has 101 items
        // and sits on the last. Channel 3 alone starts on "REV" and on fail-safe "0%".
        for (int k = 1; k <= 8; ++k) {
            const QString n = QString::number(k);
            row("comboBox_rev" + n, 2, k == 3 ? 1 : 0, k == 3 ? "REV" : "NORM", "NORM", "REV");
            row("comboBox_Sub" + n, 201, 100, "0%", "-100%", "+100%");
            row("comboBox_EPAL" + n, 121, 96, "96%", "0%", "120%");
            row("comboBox_EPAR" + n, 121, 96, "96%", "0%", "120%");
            row("comboBox_Delay" + n, 101, 100, "100%", "0%", "100%");
            row("comboBox_FS" + n, 101, k == 3 ? 0 : 50, k == 3 ? "0%" : "50%", "0%", "100%");
        }
        // AUX1 to AUX4 hold only "NC". AUX5 to AUX8 hold six sources each and start at indices 1,
        // 3, 0 and 2.
        for (int k = 1; k <= 4; ++k)
            row(QStringLiteral("comboBox_AUX%1").arg(k), 1, 0, "NC", "NC", "NC");
        row("comboBox_AUX5", 6, 1, "SwB", "SwA", "Lock-C");
        row("comboBox_AUX6", 6, 3, "VrB/SwC", "SwA", "Lock-C");
        row("comboBox_AUX7", 6, 0, "SwA", "SwA", "Lock-C");
        row("comboBox_AUX8", 6, 2, "VrA", "SwA", "Lock-C");
    }

    void comboBoxes()
    {
        QFETCH(QString, name);
        QFETCH(int, count);
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(QString, first);
        QFETCH(QString, last);
        // A misspelt name gives null, and the row stops at QVERIFY instead of dereferencing.
        QComboBox *c = combo(name);
        QVERIFY(c);
        QCOMPARE(c->count(), count);
        QCOMPARE(c->currentIndex(), index);
        QCOMPARE(c->currentText(), text);
        QCOMPARE(c->itemText(0), first);
        // count - 1 is the last index; the comparison on count above has already matched it to the
        // box.
        QCOMPARE(c->itemText(count - 1), last);
        // Items carry text only: no icon and no user data.
        for (int i = 0; i < count; ++i) {
            QVERIFY(c->itemIcon(i).isNull());
            QVERIFY(!c->itemData(i).isValid());
        }
        QVERIFY(!c->isEditable());
        QVERIFY(c->hasFrame());
    }

    // Checks the full item list of AUX5 to AUX8 in order; comboBoxes only samples the ends and the
    // current item.
    void auxSources()
    {
        const QStringList sources = {"SwA", "SwB", "VrA", "VrB/SwC", "NULL", "Lock-C"};
        for (int k = 5; k <= 8; ++k) {
            QComboBox *c = combo(QStringLiteral("comboBox_AUX%1").arg(k));
            QCOMPARE(itemsOf(c), sources);
        }
    }

    // Style sheet, font and tablet tracking per combo box. The blue palette
    // of comboBox_rev1 and the mouse tracking of comboBox_rev6 .. 8 leave no
    // mark to test: every box's sheet sets its colours and, through its hover
    // rule, switches mouse tracking on when the box is polished.
    void comboLooks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<bool>("tabletTracking");
        const form::Looks &l = form::looks();
        auto row = [](const QString &name, const QString &sheet, bool tablet = false) {
            QTest::newRow(qPrintable(name)) << name << sheet << tablet;
        };
        // All eight reverse boxes are listed: rev4 alone uses the margin sheet, and only rev8 has
        // tablet tracking.
        for (int k = 1; k <= 8; ++k)
            row(QStringLiteral("comboBox_rev%1").arg(k), k == 4 ? l.styleComboMargin20 : l.styleCombo, k == 8);
        // The other stems are sampled at channels 1, 4 and 8, each with the common sheet and no
        // tablet tracking.
        for (const char *stem : {"comboBox_Sub", "comboBox_EPAL", "comboBox_EPAR", "comboBox_Delay", "comboBox_AUX",
                                 "comboBox_FS"})
            for (int k : {1, 4, 8})
                row(stem + QString::number(k), l.styleCombo);
    }

    void comboLooks()
    {
        QFETCH(QString, name);
        QFETCH(QString, sheet);
        QFETCH(bool, tabletTracking);
        QComboBox *c = combo(name);
        QVERIFY(c);
        // Sheets are compared as strings against form::looks(), not by rendering.
        QCOMPARE(c->styleSheet(), sheet);
        QCOMPARE(c->hasTabletTracking(), tabletTracking);
        QVERIFY(!c->testAttribute(Qt::WA_SetFont));
    }

    // Besides the page and frame themselves, findChildren searches recursively, so every group box
    // anywhere in frame_2 must carry styleGroupTitle20 and an explicitly set Arial font.
    void containers()
    {
        const FormWindow &f = *m_form;
        QVERIFY(f.ui.tab_2->hasMouseTracking());
        QCOMPARE(f.ui.tab_2->styleSheet(), form::looks().styleTabPageBasic);
        QCOMPARE(f.ui.frame_2->parentWidget(), f.ui.tab_2);
        QCOMPARE(f.ui.frame_2->geometry(), QRect(10, 10, 1060, 490));
        QVERIFY(f.ui.frame_2->hasMouseTracking());
        QCOMPARE(f.ui.frame_2->styleSheet(), form::looks().styleTabFrame);
        QCOMPARE(f.ui.frame_2->frameShape(), QFrame::StyledPanel);
        QCOMPARE(f.ui.frame_2->frameShadow(), QFrame::Raised);
        for (QGroupBox *g : f.ui.frame_2->findChildren<QGroupBox *>()) {
            QCOMPARE(g->styleSheet(), form::looks().styleGroupTitle20);
            QVERIFY(g->testAttribute(Qt::WA_SetFont));
            QCOMPARE(g->font().family(), QStringLiteral("Arial"));
        }
    }

    // A loaded translation reaches the headers, the reverse items, "NC" and
    // the tab title; captions, percentages, sources and indices stay.
    void followsTheLanguage()
    {
        // Uses a fresh form so the shared one keeps its untranslated texts. The translator is
        // present only while retranslateUi runs and is removed before any check. What it returns
        // shows up only in texts retranslateUi sets, each as its source in angle brackets.
        FormWindow f;
        BracketTranslator tr;
        QCoreApplication::installTranslator(&tr);
        f.ui.retranslateUi(&f.window);
        QCoreApplication::removeTranslator(&tr);

        QCOMPARE(f.ui.label_GryoTitle_5->text(), QStringLiteral("<END POINT--L---R--->"));
        QCOMPARE(f.ui.label_GryoTitle_9->text(), QStringLiteral("<AUX-CH>"));
        QCOMPARE(f.ui.tabWidget->tabText(f.ui.tabWidget->indexOf(f.ui.tab_2)), QStringLiteral("<BASIC>"));
        // Retranslating replaces the reverse items' texts but keeps each box's current index, so
        // rev3 still sits on item 1.
        for (int k = 1; k <= 8; ++k) {
            QComboBox *rev = f.window.findChild<QComboBox *>(QStringLiteral("comboBox_rev%1").arg(k));
            QCOMPARE(rev->itemText(0), QStringLiteral("<NORM>"));
            QCOMPARE(rev->itemText(1), QStringLiteral("<REV>"));
            QCOMPARE(rev->currentIndex(), k == 3 ? 1 : 0);
        }
        QCOMPARE(f.ui.comboBox_AUX4->itemText(0), QStringLiteral("<NC>"));
        // Texts retranslateUi does not route through the translator stay as built: AUX5's source,
        // the sub-trim percentage, the captions, and the null group box titles.
        QCOMPARE(f.ui.comboBox_AUX5->currentText(), QStringLiteral("SwB"));
        QCOMPARE(f.ui.comboBox_Sub1->currentText(), QStringLiteral("0%"));
        QCOMPARE(f.ui.lineEdit_28->text(), QStringLiteral("CH1:"));
        QCOMPARE(f.ui.lineEdit_36->text(), QStringLiteral("CH8:"));
        QVERIFY(f.ui.groupBox_4->title().isNull());
        QVERIFY(f.ui.groupBox_14->title().isNull());
    }
};

// QTEST_MAIN supplies main(), creating the application object and running each private slot as a
// test. The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestFormBasic)
#include "test_form_basic.moc"
