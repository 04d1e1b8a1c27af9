// Cost of one refresh with nothing changed. A benchmark, not a timed test:
// it prints its figure and fails only when the refresh does.
#include <QtTest>

#include <memory>

#include "link/live.h"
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
};

QTEST_MAIN(BenchDisplay)
#include "test_display_bench.moc"
