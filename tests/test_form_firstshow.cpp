// The pages hidden when the window is shown are polished when they are
// first shown. A page shown that way must look and measure exactly as the
// same page does when it was already the current one as the window was
// shown.
#include <QAbstractItemView>
#include <QtTest>

#include "support/formwindow.h"

namespace {

// What each visible widget of the page shows and how it is laid out.
QStringList measures(QWidget *page)
{
    QStringList m;
    QList<QWidget *> widgets{page};
    widgets += page->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (w->objectName().isEmpty() || w->isWindow() || !w->isVisible())
            continue;
        QString line;
        QDebug(&line) << w->objectName() << w->geometry() << w->sizeHint() << w->minimumSizeHint() << w->font()
                      << w->palette().color(QPalette::Button) << w->palette().color(QPalette::ButtonText)
                      << w->testAttribute(Qt::WA_WState_Polished) << w->hasMouseTracking();
        m << line;
    }
    return m;
}

} // namespace

class TestFormFirstShow : public QObject
{
    Q_OBJECT

private slots:
    void polishedWithTheirPageOnly()
    {
        FormWindow f;
        f.ui.tabWidget->setCurrentWidget(f.ui.tab);
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QVERIFY(f.ui.lineEdit_9->testAttribute(Qt::WA_WState_Polished));
        QVERIFY(f.ui.openButton->testAttribute(Qt::WA_WState_Polished));
        QVERIFY(!f.ui.comboBox_rev1->testAttribute(Qt::WA_WState_Polished));
        QVERIFY(!f.ui.frame_2->testAttribute(Qt::WA_WState_Polished));
        QVERIFY(!f.ui.comboBox_HoldThr->testAttribute(Qt::WA_WState_Polished));

        f.ui.tabWidget->setCurrentWidget(f.ui.tab_2);
        QVERIFY(f.ui.comboBox_rev1->testAttribute(Qt::WA_WState_Polished));
        QVERIFY(f.ui.frame_2->testAttribute(Qt::WA_WState_Polished));
        // The ADVANCE tab shows its current page; the others keep waiting.
        f.ui.stackedWidget->setCurrentWidget(f.ui.page8_cond);
        f.ui.tabWidget->setCurrentWidget(f.ui.tab_3);
        QVERIFY(f.ui.comboBox_CondMix3->testAttribute(Qt::WA_WState_Polished));
        QVERIFY(f.ui.toolButton9_Thr->testAttribute(Qt::WA_WState_Polished));
        QVERIFY(!f.ui.comboBox_HoldThr->testAttribute(Qt::WA_WState_Polished));
        f.ui.stackedWidget->setCurrentWidget(f.ui.page9_thr);
        QVERIFY(f.ui.comboBox_HoldThr->testAttribute(Qt::WA_WState_Polished));
    }

    void sameAsShownWithTheWindow_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("grabbedBefore"); // the window grabbed while the page was hidden
        for (const char *page : {"tab_2", "tab_3", "tab_5", "tab_6", "page0_trim", "page1_acro", "page2_thcure",
                                 "page4_pitcure", "page5_dr", "page6_swash", "page7_gyro1", "page8_cond",
                                 "page9_thr"})
            QTest::newRow(page) << page << false;
        // A tab page, the tab holding the stack, a page of the stack.
        for (const char *page : {"tab_2", "tab_3", "page9_thr"})
            QTest::newRow(qPrintable(QStringLiteral("%1 after a grab").arg(page))) << page << true;
    }

    void sameAsShownWithTheWindow()
    {
        QFETCH(QString, page);
        QFETCH(bool, grabbedBefore);

        // Both show TRIM SET on the ADVANCE tab unless another page is asked for.
        FormWindow current;
        current.ui.stackedWidget->setCurrentWidget(current.ui.page0_trim);
        current.showPageOf(current.window.findChild<QWidget *>(page));
        current.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&current.window));

        FormWindow later;
        later.ui.tabWidget->setCurrentWidget(later.ui.tab);
        later.ui.stackedWidget->setCurrentWidget(page == "page0_trim" ? later.ui.page1_acro : later.ui.page0_trim);
        later.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&later.window));
        QWidget *p = later.window.findChild<QWidget *>(page);
        QVERIFY(!p->testAttribute(Qt::WA_WState_Polished));
        if (grabbedBefore)
            later.window.grab();
        if (page == "page0_trim")
            later.ui.stackedWidget->setCurrentWidget(later.ui.page0_trim);
        later.showPageOf(p);

        QCOMPARE(measures(p), measures(current.window.findChild<QWidget *>(page)));
        QCOMPARE(later.window.grab().toImage(), current.window.grab().toImage());
    }
};

QTEST_MAIN(TestFormFirstShow)
#include "test_form_firstshow.moc"
