// Which writes a sequence may make, by the openings of the port.
#include <QtTest>

#include <memory>
#include <vector>

#include "link/openings.h"

class TestOpenings : public QObject
{
    Q_OBJECT

private slots:
    // Which writes a sequence may make: o opens the port, c closes or loses
    // it, [ starts a sequence, ] ends the innermost one.
    void openings_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("mayWrite");
        QTest::newRow("closed") << "" << false;
        QTest::newRow("open, no sequence") << "o" << true;
        QTest::newRow("a sequence on the open port") << "o[" << true;
        QTest::newRow("its port closed") << "o[c" << false;
        QTest::newRow("its port opened again") << "o[co" << false;
        QTest::newRow("started closed, port opened") << "[o" << false;
        QTest::newRow("an inner sequence on the new opening") << "o[co[" << true;
        QTest::newRow("back in the outer one") << "o[co[]" << false;
        QTest::newRow("every sequence over") << "o[co]" << true;
        QTest::newRow("closed after every sequence") << "o[]c" << false;
    }

    void openings()
    {
        QFETCH(QString, steps);
        QFETCH(bool, mayWrite);
        PortOpenings o;
        std::vector<std::unique_ptr<PortOpenings::Sequence>> running;
        for (const QChar c : steps) {
            if (c == 'o')
                o.open();
            else if (c == 'c')
                o.end();
            else if (c == '[')
                running.push_back(std::make_unique<PortOpenings::Sequence>(o));
            else
                running.pop_back();
        }
        QCOMPARE(o.mayWrite(), mayWrite);
    }
};

QTEST_APPLESS_MAIN(TestOpenings)
#include "test_openings.moc"
