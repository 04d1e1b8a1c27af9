// Cost of one refresh with nothing changed, and of one with every live value
// changing. A benchmark, not a timed test: it prints its figures and fails
// only when the refresh does.
#include <QtTest>

#include <memory>

#include "link/live.h"
#include "params/params.h"
#include "support/probe.h"

class BenchDisplay : public QObject
{
    Q_OBJECT

    // Built once: QBENCHMARK runs the test function again for every round.
    std::unique_ptr<MainWindow> w;

private slots:
    void initTestCase()
    {
        QSettings("MyCompany", "MyApp").remove("Langue_Flag10");
        promptState = 20;
        w = std::make_unique<MainWindow>();
        MainWindowProbe::timer(*w)->stop();
        MainWindowProbe::call(*w, "ui_Display"); // brings every control up to date
    }

    void cleanupTestCase() { w.reset(); }

    void refreshWithNothingChanged()
    {
        QBENCHMARK {
            MainWindowProbe::call(*w, "ui_Display");
        }
    }

    // The servo outputs, voltages, RSSI, trims, reported condition, cut, idle
    // and hold throttle (shown in THRO mode) all differ from the last refresh.
    void refreshWithEveryLiveValueChanging()
    {
        HoldMode = 1;
        MainWindowProbe::call(*w, "ui_Display");
        int flip = 0;
        QBENCHMARK {
            flip ^= 1;
            for (int *servo : {&liveServo1, &liveServo2, &liveServo3, &liveServo4,
                               &liveServo5, &liveServo6, &liveServo7, &liveServo8})
                *servo = flip ? 1500 : 1000;
            liveTxVolt = flip ? 740 : 820;
            liveRssi = flip ? 60 : 70;
            liveRxVolt = flip ? 50 : 48;
            liveExtVolt = flip ? 111 : 120;
            for (int *trim : {&liveTrim1, &liveTrim2, &liveTrim3, &liveTrim4})
                *trim = flip ? 130 : 110;
            liveCond = flip ? 4 : 2;
            liveCut = liveIdle = flip;
            liveHoldThr = flip ? 30 : 70;
            MainWindowProbe::call(*w, "ui_Display");
        }
    }
};

QTEST_MAIN(BenchDisplay)
#include "test_display_bench.moc"
