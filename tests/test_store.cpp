// The control slots' store functions on plain data, without a window.
#include <QtTest>

#include "params/controls.h"
#include "params/params.h"

class TestStore : public QObject
{
    Q_OBJECT

private slots:
    // A gyro rate edit lands in the set of the mode whose list the boxes hold,
    // and only once that list matches GyroMode.
    void gyroRate_data()
    {
        QTest::addColumn<int>("listMode");
        QTest::addColumn<int>("gyroMode");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("stdRate");
        QTest::addColumn<int>("gyroRate");
        QTest::newRow("STD list, STD mode") << 0 << 0 << 33 << 33 << 8;
        QTest::newRow("GYRO list, GYRO mode") << 1 << 1 << 0 << 7 << 0;
        QTest::newRow("mode now GYRO, list still STD") << 0 << 1 << 5 << 7 << 8;
        QTest::newRow("mode now STD, list still GYRO") << 1 << 0 << 5 << 7 << 8;
        QTest::newRow("cleared box") << 0 << 0 << -1 << 7 << 8;
    }

    void gyroRate()
    {
        QFETCH(int, listMode);
        QFETCH(int, gyroMode);
        QFETCH(int, index);
        QFETCH(int, stdRate);
        QFETCH(int, gyroRate);
        GyroMode = gyroMode;
        int std = 7, gyro = 8;
        storeGyroRate(std, gyro, index, listMode);
        QCOMPARE(std, stdRate);
        QCOMPARE(gyro, gyroRate);
        QCOMPARE(GyroMode, gyroMode);
    }
};

QTEST_GUILESS_MAIN(TestStore)
#include "test_store.moc"
