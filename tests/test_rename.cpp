// Marking a switch-on box: the ON/OFF rename with the words of the language
// applied last.
#include <QComboBox>
#include <QtTest>

#include "display/rename.h"
#include "lang/languages.h"
#include "lang/messages.h"
#include "support/formhelpers.h"

class TestRename : public QObject
{
    Q_OBJECT

private slots:
    // Every row replaces the shared onWords and offWords, so the language texts are applied again
    // after each row.
    void cleanup() { applyLanguageTexts(1); }

    // The words of the language applied last; lists or words that are
    // missing rename nothing. The index and its signal stay untouched.
    void markItem_data()
    {
        QTest::addColumn<QStringList>("on");
        QTest::addColumn<QStringList>("off");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        // The second word of each list is the one that gets renamed: with en1 and en0, marking
        // turns {"INH", "OFF"} into {"INH", "ON"}.
        const QStringList en1 = {"INH", "ON"}, en0 = {"INH", "OFF"};
        QTest::newRow("marks") << en1 << en0 << true << en0 << en1;
        QTest::newRow("unmarks") << en1 << en0 << false << en1 << en0;
        // Only the first item equal to the OFF word changes, so {"OFF", "OFF"} becomes {"ON",
        // "OFF"}.
        QTest::newRow("first of two only") << en1 << en0 << true << QStringList{"OFF", "OFF"} << QStringList{"ON", "OFF"};
        // Words are matched with case, so "Off" is not taken for "OFF".
        QTest::newRow("case differs") << en1 << en0 << true << QStringList{"INH", "Off"} << QStringList{"INH", "Off"};
        QTest::newRow("Turkish words") << QStringList{"DDB", "AÇIK"} << QStringList{"DDB", "KAPA"} << true
                                       << QStringList{"DDB", "KAPA"} << QStringList{"DDB", "AÇIK"};
        QTest::newRow("empty lists") << QStringList() << QStringList() << true << en0 << en0;
        // A list with fewer than two words renames nothing, even when the box holds "OFF".
        QTest::newRow("one word each") << QStringList{"OFF"} << QStringList{"INH"} << true << en0 << en0;
        QTest::newRow("ON list short") << QStringList{"INH"} << en0 << true << en0 << en0;
        QTest::newRow("empty ON word") << QStringList{"INH", ""} << en0 << true << en0 << en0;
        QTest::newRow("empty OFF word") << en1 << QStringList{"INH", ""} << true << QStringList{"INH", ""} << QStringList{"INH", ""};
    }
    void markItem()
    {
        QFETCH(QStringList, on);
        QFETCH(QStringList, off);
        QFETCH(bool, active);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        onWords = on;
        offWords = off;
        QComboBox box;
        box.addItems(before);
        // The index is set before the spy exists, so the spy counts only what markItem does.
        box.setCurrentIndex(1);
        QSignalSpy changed(&box, QOverload<int>::of(&QComboBox::currentIndexChanged));
        ::markItem(&box, active);
        QCOMPARE(itemsOf(&box), after);
        QCOMPARE(box.currentIndex(), 1);
        QCOMPARE(changed.count(), 0);
    }
};

QTEST_MAIN(TestRename)
#include "test_rename.moc"
