// The hover step on single combo boxes.
#include <QComboBox>
#include <QTemporaryDir>
#include <QtTest>

#include "display/hover.h"

namespace {

// Reads a whole sheet file as UTF-8, or returns an empty string when the file cannot be opened.
QString sheetOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

class TestHover : public QObject
{
    Q_OBJECT

    // Runs the step with the mouse on (true) or off the box, per call.
    static void run(QComboBox &box, int &counter, const QString &sheet, const QList<bool> &calls)
    {
        // The counter is passed by reference and carried across calls, so one list can model
        // arriving, leaving and returning. WA_UnderMouse is set before each step to put the
        // pointer on or off the box.
        for (bool on : calls) {
            box.setAttribute(Qt::WA_UnderMouse, on);
            hoverStep(&box, counter, sheet);
        }
    }
    // n copies of one state, joined with + to build a sequence of visits.
    static QList<bool> times(int n, bool on)
    {
        QList<bool> calls;
        for (int i = 0; i < n; ++i)
            calls << on;
        return calls;
    }

private slots:
    // The rows give the rule. Each call with the pointer on counts up to 20, and the hover sheet
    // is installed from then on. Calls away before 20 keep the count (12, 5 away, then 8 more
    // reach 20). Leaving after 20 resets the count to 0 and installs the normal sheet, and a
    // return counts again from 0.
    void rule_data()
    {
        QTest::addColumn<QList<bool>>("calls");
        QTest::addColumn<int>("counter");
        QTest::addColumn<QString>("sheet"); // "form", "hover" or "normal"
        QTest::newRow("never touched") << times(50, false) << 0 << "form";
        QTest::newRow("19 calls") << times(19, true) << 19 << "form";
        QTest::newRow("20 calls") << times(20, true) << 20 << "hover";
        QTest::newRow("resting") << times(45, true) << 20 << "hover";
        QTest::newRow("12 + 8 across two visits") << times(12, true) + times(5, false) + times(8, true) << 20 << "hover";
        QTest::newRow("19, away, back once") << times(19, true) + times(9, false) + times(1, true) << 20 << "hover";
        QTest::newRow("leave after 20") << times(20, true) + times(1, false) << 0 << "normal";
        QTest::newRow("leave, then away") << times(20, true) + times(10, false) << 0 << "normal";
        QTest::newRow("leave and come back") << times(20, true) + times(1, false) + times(3, true) << 3 << "normal";
    }

    void rule()
    {
        QFETCH(QList<bool>, calls);
        QFETCH(int, counter);
        QFETCH(QString, sheet);
        QComboBox box;
        // The initial sheet that the "form" rows expect when no step installed anything.
        box.setStyleSheet("QComboBox { border-width: 2px; }");
        int c = 0;
        // Only the hover path is passed in. The normal sheet :/comboBox.qss is chosen by hoverStep
        // itself, as the "normal" rows show.
        run(box, c, ":/comboBox_REV.qss", calls);
        QCOMPARE(c, counter);
        const QString expected = sheet == "form" ? QString("QComboBox { border-width: 2px; }")
                               : sheet == "hover" ? sheetOf(":/comboBox_REV.qss")
                                                  : sheetOf(":/comboBox.qss");
        QCOMPARE(box.styleSheet(), expected);
    }

    // Counting installs: the normal sheet once on leaving; the hover sheet on
    // every call while due.
    void installsAreCounted()
    {
        // A temporary file lets the hover sheet be edited between calls.
        QTemporaryDir dir;
        const QString hover = dir.filePath("hover.qss");
        QFile f(hover);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("QComboBox { color: red; }");
        f.close();
        QComboBox box;
        int c = 0;
        run(box, c, hover, times(20, true));
        QCOMPARE(box.styleSheet(), QStringLiteral("QComboBox { color: red; }"));
        // Due again on the next call: the file is read anew.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("QComboBox { color: blue; }");
        f.close();
        // One more call while the count is at 20 installs again, picking up the new blue text.
        run(box, c, hover, times(1, true));
        QCOMPARE(box.styleSheet(), QStringLiteral("QComboBox { color: blue; }"));
        // The marker shows which calls install: the first call away replaces it with the normal
        // sheet.
        box.setStyleSheet("marker");
        run(box, c, hover, times(1, false));
        QCOMPARE(box.styleSheet(), sheetOf(":/comboBox.qss"));
        box.setStyleSheet("marker");
        // Five further calls away leave the marker, so the normal sheet goes in once per leave.
        run(box, c, hover, times(5, false));
        QCOMPARE(box.styleSheet(), QStringLiteral("marker"));
    }

    void missingSheetLeavesTheBox()
    {
        QComboBox box;
        box.setStyleSheet("mine");
        int c = 0;
        // comboBox_Sub.qss has no resource (checked in resourceSheetsAsShipped). Counting still
        // reaches 20, but the box keeps its own sheet.
        run(box, c, ":/comboBox_Sub.qss", times(25, true));
        QCOMPARE(c, 20);
        QCOMPARE(box.styleSheet(), QStringLiteral("mine"));
        // Leaving still installs the normal sheet, even though the hover sheet was never found.
        run(box, c, ":/comboBox_Sub.qss", times(1, false));
        QCOMPARE(box.styleSheet(), sheetOf(":/comboBox.qss"));
    }

    void sheetEndsAtTheFirstNul()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("nul.qss");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The length 52 is passed because the literal holds a NUL after its first 25 characters,
        // where construction from a plain char pointer would stop.
        f.write(QByteArray("QComboBox { color: red; }\0QComboBox { color: blue; }", 52));
        f.close();
        QComboBox box;
        // installSheet keeps only the text before the first NUL.
        installSheet(&box, path);
        QCOMPARE(box.styleSheet(), QStringLiteral("QComboBox { color: red; }"));
    }

    void resourceSheetsAsShipped()
    {
        // The shipped sheets contain no NUL and use CRLF line ends throughout: every LF belongs to
        // a CRLF pair.
        for (const char *path : {":/comboBox.qss", ":/comboBox_REV.qss"}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            QVERIFY(!bytes.contains('\0'));
            QVERIFY(bytes.contains("\r\n"));
            QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
        }
        // These sheet names have no resource, which missingSheetLeavesTheBox relies on.
        for (const char *absent : {":/comboBox_Sub.qss", ":/comboBox_EPAL.qss", ":/comboBox_EPAR.qss",
                                   ":/comboBox_FS.qss", ":/comboBox_Delay.qss", ":/comboBox_AUX.qss"})
            QVERIFY2(!QFile::exists(absent), absent);
    }
};

// Creates the application object that the combo boxes need.
QTEST_MAIN(TestHover)
#include "test_hover.moc"
