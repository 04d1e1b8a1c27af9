// The SYSTEM tab as setupUi builds it: its objects in creation order, the
// columns, the spin boxes' ranges and values, the version and language boxes
// and DATA RESET.
#include <QtTest>

#include <cstddef>
#include <memory>

#include "form/looks.h"
#include "support/creationrecorder.h"
#include "support/formhelpers.h"
#include "support/formwindow.h"

// Registers QMargins with the meta-type system so that columns_data can declare a QMargins column
// and columns can fetch it with QFETCH.
Q_DECLARE_METATYPE(QMargins)

namespace {



// The twelve items comboBox_Lang should hold, in order, with index 0 current. languageBox compares
// them as they are, and followsTheLanguage expects each one wrapped in angle brackets after
// retranslation.
const QStringList languages = {"SYSTEM.", "English",  "中文简体", "中文繁体", "EsPanol",  "Deutsch",
                               "French",  "Italiano", "TÜRKÇE",   "РУССКИЙ",  "にほんご", "한국어"};

} // namespace

// Checks the SYSTEM page against one form built once in initTestCase. captionsBesideControls and
// followsTheLanguage build their own forms because they show or retranslate them.
class TestFormSystem : public QObject
{
    Q_OBJECT

    std::unique_ptr<FormWindow> m_form;
    QVector<QObject *> m_tabObjects; // the page and its named descendants, in creation order

private slots:
    // The recorder runs only while FormWindow is constructed, so it logs exactly the objects that
    // construction creates, in creation order. It is stopped before its list is read. The filter
    // keeps objects that inside() places under tab_6. It drops unnamed objects and Qt's internal
    // ones whose names start with qt_ (such as a spin box's inner line edit). What remains is the
    // 34 named objects, which the other slots index into.
    void initTestCase()
    {
        CreationRecorder recorder;
        m_form.reset(new FormWindow);
        recorder.stop();
        for (QObject *o : recorder.objects())
            if (inside(o, m_form->ui.tab_6) && !o->objectName().isEmpty()
                && !o->objectName().startsWith(QLatin1String("qt_")))
                m_tabObjects.append(o);
    }

    // Destroys the shared form once every slot has run.
    void cleanupTestCase() { m_form.reset(); }

    // The names are compared as whole lists first, so a mismatch prints both orders. Only then are
    // the classes and parents checked row by row. Each row's index i matches the Ui member
    // declared at 519 + i, which declaredPositions relies on.
    void objectsInCreationOrder()
    {
        // name, class, parent; position 519 + row
        const QVector<QStringList> expected = {
            {"tab_6", "QWidget", ""},
            {"frame_7", "QFrame", "tab_6"},
            {"groupBox_17", "QGroupBox", "frame_7"},
            {"layoutWidget_4", "QWidget", "groupBox_17"},
            {"verticalLayout_38", "QVBoxLayout", "layoutWidget_4"},
            {"lineEdit_63", "QLineEdit", "layoutWidget_4"},
            {"lineEdit_68", "QLineEdit", "layoutWidget_4"},
            {"lineEdit_66", "QLineEdit", "layoutWidget_4"},
            {"lineEdit_67", "QLineEdit", "layoutWidget_4"},
            {"layoutWidget_5", "QWidget", "groupBox_17"},
            {"verticalLayout_39", "QVBoxLayout", "layoutWidget_5"},
            {"doubleSpinBox_Volt", "QDoubleSpinBox", "layoutWidget_5"},
            {"doubleSpinBox_rxVolt", "QDoubleSpinBox", "layoutWidget_5"},
            {"doubleSpinBox_extVolt", "QDoubleSpinBox", "layoutWidget_5"},
            {"spinBox_Rssi", "QSpinBox", "layoutWidget_5"},
            {"groupBox_20", "QGroupBox", "frame_7"},
            {"layoutWidget_6", "QWidget", "groupBox_20"},
            {"verticalLayout_40", "QVBoxLayout", "layoutWidget_6"},
            {"lineEdit_64", "QLineEdit", "layoutWidget_6"},
            {"lineEdit_65", "QLineEdit", "layoutWidget_6"},
            {"lineEdit_69", "QLineEdit", "layoutWidget_6"},
            {"layoutWidget_7", "QWidget", "groupBox_20"},
            {"verticalLayout_41", "QVBoxLayout", "layoutWidget_7"},
            {"spinBox_Mode", "QSpinBox", "layoutWidget_7"},
            {"spinBox_Vertion", "QSpinBox", "layoutWidget_7"},
            {"comboBox_AppVertion", "QComboBox", "layoutWidget_7"},
            {"groupBox_23", "QGroupBox", "frame_7"},
            {"pushButton_Reset", "QPushButton", "groupBox_23"},
            // the language box's column before its caption's
            {"verticalLayoutWidget_16", "QWidget", "groupBox_23"},
            {"verticalLayout_48", "QVBoxLayout", "verticalLayoutWidget_16"},
            {"comboBox_Lang", "QComboBox", "verticalLayoutWidget_16"},
            {"verticalLayoutWidget_15", "QWidget", "groupBox_23"},
            {"verticalLayout_24", "QVBoxLayout", "verticalLayoutWidget_15"},
            {"lineEdit_Lang", "QLineEdit", "verticalLayoutWidget_15"},
        };
        QStringList names, expectedNames;
        for (QObject *o : m_tabObjects)
            names << o->objectName();
        for (const QStringList &e : expected)
            expectedNames << e[0];
        QCOMPARE(names, expectedNames);
        for (int i = 0; i < expected.size(); ++i) {
            QObject *o = m_tabObjects[i];
            QCOMPARE(QString::fromLatin1(o->metaObject()->className()), expected[i][1]);
            // tab_6 gives an empty parent, so its parent is not checked.
            if (!expected[i][2].isEmpty())
                QCOMPARE(o->parent()->objectName(), expected[i][2]);
        }
        // The SYSTEM page is the fifth tab.
        QCOMPARE(m_form->ui.tabWidget->indexOf(m_form->ui.tab_6), 4);
    }

    // ROW divides a member's byte offset in Ui_MainWindow by the pointer size to get its slot
    // among the Ui class's pointer members. For example, an offset of 4152 on a 64-bit build gives
    // slot 519. #member makes the data tag the member's name, which declaredPositions compares
    // with the recorded object's name.
    void declaredPositions_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("declared");
#define ROW(pos, member) QTest::newRow(#member) << pos << int(offsetof(Ui_MainWindow, member) / sizeof(void *))
        ROW(519, tab_6);
        ROW(521, groupBox_17);
        ROW(530, doubleSpinBox_Volt);
        ROW(533, spinBox_Rssi);
        ROW(534, groupBox_20);
        ROW(544, comboBox_AppVertion);
        ROW(546, pushButton_Reset);
        ROW(549, comboBox_Lang);
        ROW(552, lineEdit_Lang);
#undef ROW
    }

    // Ties declaration order to creation order. The member declared at slot position must be the
    // object recorded at offset position − 519. For example, spinBox_Rssi at 533 must be
    // m_tabObjects[14]. The guard stops indexing past the list if fewer objects were recorded.
    void declaredPositions()
    {
        QFETCH(int, position);
        QFETCH(int, declared);
        QCOMPARE(declared, position);
        QVERIFY(position - 519 < m_tabObjects.size());
        QCOMPARE(m_tabObjects[position - 519]->objectName(), QString::fromLatin1(QTest::currentDataTag()));
    }

    // The counts add up to 34 (7+1+3+6+8+3+3+2+1), the total that classMix also checks. The seven
    // QWidgets are tab_6 plus layoutWidget_4 to layoutWidget_7 and verticalLayoutWidget_15 and
    // verticalLayoutWidget_16.
    void classMix_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("count");
        QTest::newRow("QWidget") << "QWidget" << 7; // the page and six holders
        QTest::newRow("QFrame") << "QFrame" << 1;
        QTest::newRow("QGroupBox") << "QGroupBox" << 3;
        QTest::newRow("QVBoxLayout") << "QVBoxLayout" << 6;
        QTest::newRow("QLineEdit") << "QLineEdit" << 8;
        QTest::newRow("QDoubleSpinBox") << "QDoubleSpinBox" << 3;
        QTest::newRow("QSpinBox") << "QSpinBox" << 3;
        QTest::newRow("QComboBox") << "QComboBox" << 2;
        QTest::newRow("QPushButton") << "QPushButton" << 1;
    }

    void classMix()
    {
        QFETCH(QString, className);
        QFETCH(int, count);
        // Repeated in every row so that each row fails on its own if objects were added or lost.
        QCOMPARE(m_tabObjects.size(), 34);
        QCOMPARE(countOfClass(m_tabObjects, className), count);
    }

    // The three boxes sit side by side, 10 pixels apart: 20+350 = 370 before 380, and 380+350 =
    // 730 before 740. The last box ends at 740+300 = 1040, inside frame_7's width of 1060. All
    // three are 470 tall from y 10.
    void sections_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("title");
        QTest::newRow("ALRM") << "groupBox_17" << QRect(20, 10, 350, 470) << "ALRM";
        QTest::newRow("VERSION/MODE") << "groupBox_20" << QRect(380, 10, 350, 470) << "VERSION/MODE";
        QTest::newRow("LANGUAGE") << "groupBox_23" << QRect(740, 10, 300, 470) << "LANGUAGE";
    }

    // WA_SetFont is set only when a font was set on the widget itself, so the check shows the
    // Arial family comes from the box and not from its parent.
    void sections()
    {
        QFETCH(QString, box);
        QFETCH(QRect, geometry);
        QFETCH(QString, title);
        auto *g = m_form->window.findChild<QGroupBox *>(box);
        QVERIFY(g);
        QCOMPARE(g->parentWidget(), m_form->ui.frame_7);
        QCOMPARE(g->geometry(), geometry);
        QCOMPARE(g->title(), title);
        QCOMPARE(g->styleSheet(), form::looks().styleGroupTitle18);
        QVERIFY(g->testAttribute(Qt::WA_SetFont));
        QCOMPARE(g->font().family(), QStringLiteral("Arial"));
    }

    // Each row describes one holder widget and the vertical layout inside it, with the widgets
    // expected in that layout from top to bottom. The alarm and version columns use spacing 6 and
    // no margins. The two language columns use spacing 35 and margins of 5 and 10.
    void columns_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<QMargins>("margins");
        QTest::addColumn<QStringList>("rows");
        const QMargins none(0, 0, 0, 0), language(5, 10, 5, 10);
        QTest::newRow("alarm captions") << "layoutWidget_4" << QRect(10, 30, 201, 251) << "verticalLayout_38" << 6
                                        << none
                                        << QStringList{"lineEdit_63", "lineEdit_68", "lineEdit_66", "lineEdit_67"};
        QTest::newRow("alarm controls") << "layoutWidget_5" << QRect(210, 30, 131, 251) << "verticalLayout_39" << 6
                                        << none
                                        << QStringList{"doubleSpinBox_Volt", "doubleSpinBox_rxVolt",
                                                       "doubleSpinBox_extVolt", "spinBox_Rssi"};
        // one pixel above its control column
        QTest::newRow("version captions") << "layoutWidget_6" << QRect(10, 29, 201, 251) << "verticalLayout_40" << 6
                                          << none << QStringList{"lineEdit_64", "lineEdit_65", "lineEdit_69"};
        QTest::newRow("version controls") << "layoutWidget_7" << QRect(210, 30, 131, 251) << "verticalLayout_41" << 6
                                          << none
                                          << QStringList{"spinBox_Mode", "spinBox_Vertion", "comboBox_AppVertion"};
        QTest::newRow("language control") << "verticalLayoutWidget_16" << QRect(150, 30, 141, 81)
                                          << "verticalLayout_48" << 35 << language << QStringList{"comboBox_Lang"};
        QTest::newRow("language caption") << "verticalLayoutWidget_15" << QRect(10, 30, 141, 81)
                                          << "verticalLayout_24" << 35 << language << QStringList{"lineEdit_Lang"};
    }

    // qobject_cast returns null unless the holder's layout is a QVBoxLayout, and QVERIFY then ends
    // the row. Because the item count must equal the length of rows and every item must be a
    // widget with the expected name, the layout holds no spacers or extra items.
    void columns()
    {
        QFETCH(QString, holder);
        QFETCH(QRect, geometry);
        QFETCH(QString, layout);
        QFETCH(int, spacing);
        QFETCH(QMargins, margins);
        QFETCH(QStringList, rows);
        QWidget *h = m_form->widget(holder);
        QVERIFY(h);
        QCOMPARE(h->geometry(), geometry);
        auto *column = qobject_cast<QVBoxLayout *>(h->layout());
        QVERIFY(column);
        QCOMPARE(column->objectName(), layout);
        QCOMPARE(column->spacing(), spacing);
        QCOMPARE(column->contentsMargins(), margins);
        QCOMPARE(column->count(), rows.size());
        for (int r = 0; r < rows.size(); ++r) {
            QWidget *w = column->itemAt(r)->widget();
            QCOMPARE(w->objectName(), rows[r]);
            // Each row has no stretch factor and default alignment, so the layout alone shares the
            // holder's height among the rows.
            QCOMPARE(column->stretch(r), 0);
            QCOMPARE(column->itemAt(r)->alignment(), Qt::Alignment());
            // Only the language box is Preferred in width.
            const auto horizontal = w == m_form->ui.comboBox_Lang ? QSizePolicy::Preferred : QSizePolicy::Expanding;
            QCOMPARE(w->sizePolicy().horizontalPolicy(), horizontal);
            QCOMPARE(w->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
            QCOMPARE(w->sizePolicy().horizontalStretch(), 0);
            QCOMPARE(w->sizePolicy().verticalStretch(), 0);
        }
    }

    // The data tags are the widget names, so a failing row names its caption.
    void captions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("lineEdit_63") << "lineEdit_63" << "TX-ALRM(v):";
        QTest::newRow("lineEdit_68") << "lineEdit_68" << "RX-ALARM(v):";
        QTest::newRow("lineEdit_66") << "lineEdit_66" << "EXT-ALARM(v):";
        QTest::newRow("lineEdit_67") << "lineEdit_67" << "RSSI-ALARM(dBm):";
        QTest::newRow("lineEdit_64") << "lineEdit_64" << "STK-MODE:";
        QTest::newRow("lineEdit_65") << "lineEdit_65" << "TX VERSION:";
        QTest::newRow("lineEdit_69") << "lineEdit_69" << "PC VERSION:";
        // a fullwidth colon
        QTest::newRow("lineEdit_Lang") << "lineEdit_Lang" << QStringLiteral("LANGUAGE\uFF1A");
    }

    // Captions are read-only line edits, centred, in bold Arial that is set on each edit itself,
    // with the shared caption style sheet.
    void captions()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        auto *edit = m_form->window.findChild<QLineEdit *>(name);
        QVERIFY(edit);
        QCOMPARE(edit->text(), text);
        QVERIFY(edit->isReadOnly());
        QCOMPARE(edit->alignment(), Qt::AlignCenter);
        QCOMPARE(edit->styleSheet(), form::looks().styleCaption18);
        QVERIFY(edit->testAttribute(Qt::WA_SetFont));
        QCOMPARE(edit->font().family(), QStringLiteral("Arial"));
        QVERIFY(edit->font().bold());
    }

    // Ranges, steps and the values setupUi leaves; each value set after its
    // range, so none is clamped.
    void spinBoxes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("step");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals"); // -1: an integer box
        // The default value 11.0 lies inside 0 to 99.9 and shows with one decimal.
        QTest::newRow("doubleSpinBox_Volt") << "doubleSpinBox_Volt" << 0.0 << 99.9 << 0.1 << 11.0 << 1;
        QTest::newRow("doubleSpinBox_rxVolt") << "doubleSpinBox_rxVolt" << 0.0 << 99.9 << 0.1 << 11.0 << 1;
        QTest::newRow("doubleSpinBox_extVolt") << "doubleSpinBox_extVolt" << 0.0 << 99.9 << 0.1 << 11.0 << 1;
        // The integer boxes are given as doubles in the same columns and converted with int() when
        // checked. Here the value −100 equals the minimum.
        QTest::newRow("spinBox_Rssi") << "spinBox_Rssi" << -100.0 << 0.0 << 1.0 << -100.0 << -1;
        QTest::newRow("spinBox_Mode") << "spinBox_Mode" << 1.0 << 4.0 << 1.0 << 2.0 << -1;
        QTest::newRow("spinBox_Vertion") << "spinBox_Vertion" << 0.0 << 1000.0 << 1.0 << 0.0 << -1;
    }

    // The box is found as a QAbstractSpinBox, and decimals chooses the branch: a non-negative
    // value means it must cast to QDoubleSpinBox, −1 means QSpinBox. QCOMPARE on doubles is fuzzy,
    // so 0.1 and 99.9 match despite binary rounding.
    void spinBoxes()
    {
        QFETCH(QString, name);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, step);
        QFETCH(double, value);
        QFETCH(int, decimals);
        auto *box = m_form->window.findChild<QAbstractSpinBox *>(name);
        QVERIFY(box);
        if (decimals >= 0) {
            auto *d = qobject_cast<QDoubleSpinBox *>(box);
            QVERIFY(d);
            QCOMPARE(d->decimals(), decimals);
            QCOMPARE(d->minimum(), minimum);
            QCOMPARE(d->maximum(), maximum);
            QCOMPARE(d->singleStep(), step);
            QCOMPARE(d->value(), value);
            QVERIFY(d->suffix().isEmpty());
            QCOMPARE(d->styleSheet(), form::looks().styleDoubleSpin);
        } else {
            auto *s = qobject_cast<QSpinBox *>(box);
            QVERIFY(s);
            QCOMPARE(s->minimum(), int(minimum));
            QCOMPARE(s->maximum(), int(maximum));
            QCOMPARE(s->singleStep(), int(step));
            QCOMPARE(s->value(), int(value));
            QVERIFY(s->suffix().isEmpty());
            QCOMPARE(s->styleSheet(), form::looks().styleSpin);
        }
        // Unlike the captions, no spin box has its own font. Each takes its font from its parent,
        // and each has tablet tracking off.
        QVERIFY(!box->testAttribute(Qt::WA_SetFont));
        QVERIFY(!box->hasTabletTracking());
    }

    // text() shows the value with the box's decimals: 11 at one decimal reads 11.0, and the
    // integer RSSI box at its minimum reads −100.
    void alarmVoltagesShowOneDecimal()
    {
        QCOMPARE(m_form->ui.doubleSpinBox_Volt->text(), QStringLiteral("11.0"));
        QCOMPARE(m_form->ui.spinBox_Rssi->text(), QStringLiteral("-100"));
    }

    // A single version item, current from the start, with no font set on the box itself.
    void versionBox()
    {
        QComboBox *c = m_form->ui.comboBox_AppVertion;
        QCOMPARE(c->count(), 1);
        QCOMPARE(c->itemText(0), QStringLiteral("V6.0.1"));
        QCOMPARE(c->currentIndex(), 0);
        QCOMPARE(c->currentText(), QStringLiteral("V6.0.1"));
        QCOMPARE(c->styleSheet(), form::looks().styleComboVersion);
        QVERIFY(!c->testAttribute(Qt::WA_SetFont));
    }

    // itemsOf reads the box's item texts for comparison with languages. Index 0, SYSTEM., is
    // current.
    void languageBox()
    {
        QComboBox *c = m_form->ui.comboBox_Lang;
        QCOMPARE(itemsOf(c), languages);
        QCOMPARE(c->currentIndex(), 0);
        QCOMPARE(c->styleSheet(), form::looks().styleCombo20);
        QVERIFY(c->testAttribute(Qt::WA_SetFont));
        QCOMPARE(c->font().family(), QStringLiteral("Arial"));
        QVERIFY(c->font().bold());
    }

    // The button sits directly in groupBox_23 and not in a column layout. It spans x 10 to 291,
    // inside the box's width of 300, from y 210 to 271.
    void dataResetButton()
    {
        QPushButton *b = m_form->ui.pushButton_Reset;
        QCOMPARE(b->parentWidget(), m_form->ui.groupBox_23);
        QCOMPARE(b->geometry(), QRect(10, 210, 281, 61));
        QCOMPARE(b->text(), QStringLiteral("DATA RESET"));
        QCOMPARE(b->styleSheet(), form::looks().styleDataResetButton);
        QVERIFY(b->testAttribute(Qt::WA_SetFont));
        QCOMPARE(b->font().family(), QStringLiteral("Arial"));
        QVERIFY(b->isEnabled());
        QVERIFY(!b->isCheckable());
    }

    // frame_7 is 490 tall from y 10, so the group boxes (10+470 = 480) fit inside it.
    void containers()
    {
        const FormWindow &f = *m_form;
        QVERIFY(!f.ui.tab_6->hasMouseTracking());
        QCOMPARE(f.ui.tab_6->styleSheet(), form::looks().styleTabPage);
        QCOMPARE(f.ui.frame_7->parentWidget(), f.ui.tab_6);
        QCOMPARE(f.ui.frame_7->geometry(), QRect(10, 10, 1060, 490));
        QCOMPARE(f.ui.frame_7->styleSheet(), form::looks().styleTabFrame);
        QCOMPARE(f.ui.frame_7->frameShape(), QFrame::StyledPanel);
        QCOMPARE(f.ui.frame_7->frameShadow(), QFrame::Raised);
    }

    // Shown, the captions stand level with their controls, top row first.
    void captionsBesideControls()
    {
        // A separate form, so that showing and laying it out leaves the shared form as setupUi
        // left it.
        FormWindow f;
        f.window.show();
        // Waits until the window is exposed so the layouts have placed their children before any
        // positions are read.
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        // The SYSTEM tab must be current, or its widgets would be hidden and not laid out.
        QCOMPARE(f.ui.tabWidget->currentWidget(), f.ui.tab_6);
        const QVector<QPair<QWidget *, QWidget *>> pairs = {
            {f.ui.lineEdit_63, f.ui.doubleSpinBox_Volt}, {f.ui.lineEdit_68, f.ui.doubleSpinBox_rxVolt},
            {f.ui.lineEdit_66, f.ui.doubleSpinBox_extVolt}, {f.ui.lineEdit_67, f.ui.spinBox_Rssi},
            {f.ui.lineEdit_64, f.ui.spinBox_Mode}, {f.ui.lineEdit_65, f.ui.spinBox_Vertion},
            {f.ui.lineEdit_69, f.ui.comboBox_AppVertion}, {f.ui.lineEdit_Lang, f.ui.comboBox_Lang},
        };
        const QWidget *frame = f.ui.frame_7;
        int lastY = -1;
        for (const auto &p : pairs) {
            // Mapping both top-left corners into frame_7 makes the comparison possible, since a
            // caption and its control sit in different holders.
            const QPoint caption = p.first->mapTo(frame, QPoint());
            const QPoint control = p.second->mapTo(frame, QPoint());
            QVERIFY2(caption.x() < control.x(), qPrintable(p.first->objectName()));
            // the VERSION/MODE captions start one pixel higher
            QVERIFY2(qAbs(caption.y() - control.y()) <= 1, qPrintable(p.first->objectName()));
            // y starts again at the top of each group box, so the check that rows move strictly
            // down applies only within one section.
            if (p.first == f.ui.lineEdit_64 || p.first == f.ui.lineEdit_Lang)
                lastY = -1; // a new section
            QVERIFY(control.y() > lastY);
            lastY = control.y();
        }
    }

    // Section titles, captions, the button and the twelve language names
    // follow the language; the version item and the values stay.
    void followsTheLanguage()
    {
        // A separate form, because retranslating replaces its texts.
        FormWindow f;
        BracketTranslator tr;
        // The translator is installed only around retranslateUi and is removed before the
        // comparisons. Nothing else is translated through it.
        QCoreApplication::installTranslator(&tr);
        f.ui.retranslateUi(&f.window);
        QCoreApplication::removeTranslator(&tr);

        QCOMPARE(f.ui.groupBox_20->title(), QStringLiteral("<VERSION/MODE>"));
        QCOMPARE(f.ui.lineEdit_63->text(), QStringLiteral("<TX-ALRM(v):>"));
        QCOMPARE(f.ui.lineEdit_Lang->text(), QStringLiteral("<LANGUAGE\uFF1A>"));
        QCOMPARE(f.ui.pushButton_Reset->text(), QStringLiteral("<DATA RESET>"));
        // The tab title is looked up by the page's index, and its source is SYSTEM, not the
        // combo's SYSTEM.
        QCOMPARE(f.ui.tabWidget->tabText(f.ui.tabWidget->indexOf(f.ui.tab_6)), QStringLiteral("<SYSTEM>"));
        for (int i = 0; i < languages.size(); ++i)
            QCOMPARE(f.ui.comboBox_Lang->itemText(i), QLatin1Char('<') + languages[i] + QLatin1Char('>'));
        // Retranslating keeps the current language index, and neither the version item nor the
        // mode value is touched.
        QCOMPARE(f.ui.comboBox_Lang->currentIndex(), 0);
        QCOMPARE(f.ui.comboBox_AppVertion->itemText(0), QStringLiteral("V6.0.1"));
        QCOMPARE(f.ui.spinBox_Mode->value(), 2);
    }
};

// QTEST_MAIN supplies main with a QApplication and runs every private slot. The moc include is
// needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestFormSystem)
#include "test_form_system.moc"
