// The main window's start-up.
#include <QtTest>

#include "app/mainwindow.h"
#include "params/params.h"

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void startsTitledWithDefaults()
    {
        Sub1 = 77;
        Volt = 9.9;
        MainWindow w;
        QCOMPARE(w.windowTitle(), QStringLiteral("R7Q&R7QW-V6.0.1"));
        QCOMPARE(Sub1, 0);
        QCOMPARE(Volt, 3.7);
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
