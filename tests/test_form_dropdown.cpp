// The form's combo boxes make their drop-down lists only when first opened.
// An opened list must look exactly like the list of a box built the plain
// way (looks, then items, no deferral) in the same place: same size, same
// place beside its box, same pixels. Opening a list says nothing: the one
// known warning its style sheet causes is filtered out, and only that one.
#include <QAbstractItemView>
#include <QtTest>

#include <algorithm>
#include <memory>

#include "form/looks.h"
#include "form/messagefilter.h"
#include "support/formwindow.h"
#include "support/messagelog.h"

namespace {

using form::Looks;

struct OpenedList {
    QRect geometry; // relative to the box
    QRect view;     // inside the list's frame
    QImage picture;
};

OpenedList open(QComboBox *box)
{
    box->showPopup();
    QWidget *frame = box->view()->window();
    OpenedList l;
    if (!QTest::qWaitForWindowExposed(frame))
        return l;
    l.geometry = QRect(frame->pos() - box->mapToGlobal(QPoint(0, 0)), frame->size());
    l.view = box->view()->geometry();
    l.picture = frame->grab().toImage();
    box->hidePopup();
    return l;
}

} // namespace

class TestFormDropDown : public QObject
{
    Q_OBJECT

    // What reaches the handler the form's filter passes messages on to.
    std::unique_ptr<MessageLog> log;
    std::unique_ptr<FormWindow> form;

private slots:
    void initTestCase()
    {
        // Before the first form: the filter the form installs hands on to this.
        log.reset(new MessageLog);
        form.reset(new FormWindow);
        form->window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form->window));
    }
    void cleanupTestCase()
    {
        form.reset();
        log.reset();
    }

    // Nothing at start-up has made a list: no box of the pages has one
    // before it is opened.
    void noListBeforeOpened()
    {
        FormWindow f;
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        int withList = 0;
        for (QComboBox *box : f.window.findChildren<QComboBox *>())
            if (box != f.ui.portNameBox)
                withList += !box->findChildren<QAbstractItemView *>().isEmpty();
        QCOMPARE(withList, 0);
    }

    void filteredMessages_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("dropped");
        const QString known = QStringLiteral("QComboBoxListView(0x55d0c8a1b2f0)  does not have a property named  \"alignment\"");
        QTest::newRow("the known warning") << int(QtWarningMsg) << known << true;
        QTest::newRow("as debug output") << int(QtDebugMsg) << known << false;
        QTest::newRow("as critical") << int(QtCriticalMsg) << known << false;
        QTest::newRow("another property") << int(QtWarningMsg)
                                          << QStringLiteral("QComboBoxListView(0x55d0c8a1b2f0)  does not have a property named  \"margin\"")
                                          << false;
        QTest::newRow("another class") << int(QtWarningMsg)
                                       << QStringLiteral("QListView(0x55d0c8a1b2f0)  does not have a property named  \"alignment\"")
                                       << false;
        QTest::newRow("inside a longer text") << int(QtWarningMsg) << QStringLiteral("Note: ") + known << false;
        QTest::newRow("parse error") << int(QtWarningMsg) << QStringLiteral("Could not parse stylesheet of object QComboBox(0x1)")
                                     << false;
    }

    void filteredMessages()
    {
        QFETCH(int, type);
        QFETCH(QString, message);
        QFETCH(bool, dropped);
        QCOMPARE(form::isListAlignmentWarning(QtMsgType(type), message), dropped);
    }

    // Through the installed filter: the lists' warning stops there, any
    // other warning goes on.
    void openingListsSaysNothing()
    {
        FormWindow f;
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.showPageOf(f.ui.comboBox_PRM02_Slave);
        QStringList &warnings = log->messages;
        warnings.clear();
        QVERIFY(!open(f.ui.comboBox_PRM02_Slave).picture.isNull());
        qWarning("QComboBoxListView(0x1)  does not have a property named  \"margin\"");
        // The offscreen platform says it cannot raise or grab for the popup.
        warnings.erase(std::remove_if(warnings.begin(), warnings.end(),
                                      [](const QString &m) { return m.startsWith("This plugin does not support"); }),
                       warnings.end());
        QCOMPARE(warnings, QStringList{"QComboBoxListView(0x1)  does not have a property named  \"margin\""});
    }

    void sameAsPlainBox_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<bool>("arialBold"); // its own font
        QTest::addColumn<bool>("blue");
        const Looks &l = form::looks();
        auto row = [](const char *name, const QString &sheet, bool arialBold, bool blue) {
            QTest::newRow(name) << name << sheet << arialBold << blue;
        };
        // BASIC: blue and plain reverse boxes, the one with a 20px list
        // margin, a long list that scrolls
        row("comboBox_rev1", l.styleCombo, false, true);
        row("comboBox_rev2", l.styleCombo, false, false);
        row("comboBox_rev4", l.styleComboMargin20, false, false);
        row("comboBox_Sub1", l.styleCombo, false, false);
        row("comboBox_AUX6", l.styleCombo, false, false);
        // ADVANCE pages, hidden at start-up: own font, blue palette or both
        row("comboBox_TrimSw1", l.styleCombo20, true, true);
        row("comboBox_TrimStep2", l.styleCombo, false, true);
        row("comboBox_AttiCh", l.styleCombo20, true, false);
        row("comboBox_ThCure3", l.styleCombo, false, false);
        row("comboBox_CondMix3", l.styleCombo, true, true);
        row("comboBox_HoldThr", l.styleCombo, false, false);
        // PROG.MIX and SYSTEM
        row("comboBox_PRM01_Mix", l.styleCombo20, true, false);
        row("comboBox_Prom2Data3", l.styleCombo, false, false);
        row("comboBox_AppVertion", l.styleComboVersion, false, false);
        row("comboBox_Lang", l.styleCombo20, true, true);
    }

    void sameAsPlainBox()
    {
        QFETCH(QString, name);
        QFETCH(QString, sheet);
        QFETCH(bool, arialBold);
        QFETCH(bool, blue);
        const Looks &l = form::looks();
        auto *box = form->window.findChild<QComboBox *>(name);
        QVERIFY(box);
        QVERIFY(box->findChildren<QAbstractItemView *>().isEmpty());
        QCOMPARE(box->styleSheet(), sheet);
        form->showPageOf(box);

        // Beside it, over it, in the same holder: a box built the plain way.
        QComboBox plain(box->parentWidget());
        if (blue)
            plain.setPalette(l.paletteComboBlue);
        plain.setStyleSheet(sheet);
        if (arialBold)
            plain.setFont(l.fontArialBold);
        for (int i = 0; i < box->count(); ++i)
            plain.addItem(box->itemText(i));
        plain.setCurrentIndex(box->currentIndex());
        plain.setGeometry(box->geometry());
        plain.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plain));
        QCOMPARE(box->sizeHint(), plain.sizeHint());

        const OpenedList mine = open(box);
        const OpenedList theirs = open(&plain);
        QVERIFY(!mine.picture.isNull());
        QCOMPARE(mine.geometry, theirs.geometry);
        QCOMPARE(mine.view, theirs.view);
        QCOMPARE(mine.picture, theirs.picture);
        // Its list got the box's font, as a plain box's does.
        QCOMPARE(box->view()->window()->font(), plain.view()->window()->font());
    }
};

QTEST_MAIN(TestFormDropDown)
#include "test_form_dropdown.moc"
