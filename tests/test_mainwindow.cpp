// The main window's life: construction order, the refresh timer, page navigation.
#include <QMessageBox>
#include <QSerialPortInfo>
#include <QtTest>

#include "app/mainwindow.h"
#include "link/live.h"
#include "params/params.h"
#include "support/messagelog.h"
#include "support/probe.h"

// Defined by the window code; counts refreshes while the box is under the mouse.
extern int hover_comboBox_rev1;

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void startsOnServoAndFirstPage()
    {
        Sub1 = 77;
        Volt = 9.9;
        MainWindow w;
        Ui_MainWindow &ui = MainWindowProbe::ui(w);
        QCOMPARE(w.windowTitle(), QStringLiteral("R7Q&R7QW-V6.0.1"));
        QCOMPARE(w.objectName(), QStringLiteral("MainWindow"));
        // Values set before construction are overwritten: Sub1 becomes 0 and Volt becomes 3.7.
        QCOMPARE(Sub1, 0);
        QCOMPARE(Volt, 3.7);
        QCOMPARE(ui.tabWidget->currentIndex(), 0);
        QCOMPARE(ui.stackedWidget->currentIndex(), 0);
        QStringList ports;
        for (const QSerialPortInfo &p : QSerialPortInfo::availablePorts())
            ports << p.portName();
        QStringList listed;
        // The port box lists exactly the available ports, in the same order, with no icons or item
        // data. Its current index is -1 when there are none.
        for (int i = 0; i < ui.portNameBox->count(); ++i) {
            listed << ui.portNameBox->itemText(i);
            QVERIFY(ui.portNameBox->itemIcon(i).isNull());
            QVERIFY(!ui.portNameBox->itemData(i).isValid());
        }
        QCOMPARE(listed, ports);
        QCOMPARE(ui.portNameBox->currentIndex(), ports.isEmpty() ? -1 : 0);
        QCOMPARE(portOpen, 0);
        QVERIFY(!MainWindowProbe::serial(w).isOpen());
        QVERIFY(MainWindowProbe::connectBox(w)->isHidden());
    }

    // Every on_<object>_<signal> slot finds its widget when the form connects them.
    void everySlotFindsItsWidget()
    {
        // Debug messages are captured too, so any warning from connectSlotsByName is caught. It is
        // checked after the window is destroyed.
        MessageLog log(MessageLog::WithDebug);
        {
            MainWindow w;
            const QMetaObject *mo = w.metaObject();
            int named = 0;
            for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
                const QString sig = QString::fromLatin1(mo->method(i).methodSignature());
                if (!sig.startsWith("on_"))
                    continue;
                ++named;
                // The object name runs from after "on_" up to the last '_' before '('. For
                // example, "on_comboBox_Lang_currentIndexChanged(int)" gives "comboBox_Lang".
                const QString object = sig.mid(3, sig.lastIndexOf('_', sig.indexOf('(')) - 3);
                QVERIFY2(w.findChild<QWidget *>(object), qPrintable(sig));
            }
            QCOMPARE(named, 173 + 5 + 1 + 9 + 1 + 1); // controls, commands, open, pages, data reset, language
        }
        QCOMPARE(log.messages.filter("connectSlotsByName"), QStringList());
    }

    // One timer, one connection: each tick is one refresh, the first one from
    // the event loop. The hover counter of a box under the mouse counts the
    // refreshes.
    void refreshRunsOncePerTick()
    {
        MainWindow w;
        Ui_MainWindow &ui = MainWindowProbe::ui(w);
        QTimer *timer = MainWindowProbe::timer(w);
        QCOMPARE(timer->interval(), 100);
        QVERIFY(timer->isActive());
        // The timer is parented to the window, so it is deleted with it.
        QCOMPARE(timer->parent(), &w);
        hover_comboBox_rev1 = 0;
        // Marking the box as under the mouse makes each refresh increase the hover counter.
        ui.comboBox_rev1->setAttribute(Qt::WA_UnderMouse, true);
        // No refresh has run yet: no page button is marked.
        QVERIFY(ui.toolButton1_trim->isEnabled());
        int ticks = 0;
        connect(timer, &QTimer::timeout, this, [&] {
            if (++ticks == 3)
                timer->stop();
        });
        // The counter reaches exactly 3 for three ticks, and still 3 after processing events, so
        // each tick runs one refresh and none is left queued.
        QTRY_COMPARE(ticks, 3);
        QTRY_COMPARE(hover_comboBox_rev1, 3);
        QCoreApplication::processEvents();
        QCOMPARE(hover_comboBox_rev1, 3);
        QVERIFY(!ui.toolButton1_trim->isEnabled());
    }

    void pageButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("pageName");
        QTest::newRow("1") << "toolButton1_trim" << 0 << "page0_trim";
        QTest::newRow("2") << "toolButton2_acro" << 1 << "page1_acro";
        QTest::newRow("3") << "toolButton3_thcure" << 2 << "page2_thcure";
        QTest::newRow("4") << "toolButton4_pitcure" << 3 << "page4_pitcure";
        QTest::newRow("5") << "toolButton5_dr" << 4 << "page5_dr";
        QTest::newRow("6") << "toolButton6_swash" << 5 << "page6_swash";
        QTest::newRow("7") << "toolButton7_gyro" << 6 << "page7_gyro1";
        QTest::newRow("8") << "toolButton8_cond" << 7 << "page8_cond";
        QTest::newRow("9") << "toolButton9_Thr" << 8 << "page9_thr";
    }

    // A click shows the page at once; the marker follows at the next refresh.
    void pageButtons()
    {
        QFETCH(QString, button);
        QFETCH(int, page);
        QFETCH(QString, pageName);
        MainWindow w;
        Ui_MainWindow &ui = MainWindowProbe::ui(w);
        // The first call marks page 0 by disabling its button. After the click, that button stays
        // disabled until SetPageButton runs again.
        MainWindowProbe::call(w, "SetPageButton");
        auto *b = w.findChild<QToolButton *>(button);
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(ui.stackedWidget->currentIndex(), page);
        QCOMPARE(ui.stackedWidget->currentWidget()->objectName(), pageName);
        QVERIFY(!ui.toolButton1_trim->isEnabled()); // the marker moves with the next refresh
        MainWindowProbe::call(w, "SetPageButton");
        const QList<QToolButton *> buttons = {ui.toolButton1_trim, ui.toolButton2_acro, ui.toolButton3_thcure,
                                              ui.toolButton4_pitcure, ui.toolButton5_dr, ui.toolButton6_swash,
                                              ui.toolButton7_gyro, ui.toolButton8_cond, ui.toolButton9_Thr};
        // Only the current page's button is disabled. Note that page index 3 is the widget named
        // page4_pitcure.
        for (int k = 0; k < 9; ++k)
            QCOMPARE(buttons[k]->isEnabled(), k != page);
    }

    void indexOutsideThePagesEnablesAll()
    {
        MainWindow w;
        Ui_MainWindow &ui = MainWindowProbe::ui(w);
        MainWindowProbe::call(w, "SetPageButton");
        QVERIFY(!ui.toolButton1_trim->isEnabled());
        QWidget *page = ui.stackedWidget->widget(0);
        ui.stackedWidget->setCurrentIndex(-1); // ignored by the stack: still 0
        // Removing and reinserting page 0 keeps nine pages; selecting 8 then marks the ninth
        // button.
        ui.stackedWidget->removeWidget(page);
        ui.stackedWidget->insertWidget(0, page);
        ui.stackedWidget->setCurrentIndex(8);
        MainWindowProbe::call(w, "SetPageButton");
        QVERIFY(!ui.toolButton9_Thr->isEnabled());
        // An empty stack has current index -1, so no button is marked and all are enabled.
        while (ui.stackedWidget->count())
            ui.stackedWidget->removeWidget(ui.stackedWidget->widget(0));
        MainWindowProbe::call(w, "SetPageButton");
        for (QToolButton *b : w.findChildren<QToolButton *>(QRegularExpression("^toolButton[1-9]_")))
            QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
