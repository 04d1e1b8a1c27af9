// Cost of one refresh with nothing changed. A benchmark, not a timed test:
// it prints its figure and fails only when the refresh does.
#include <QtTest>

#include "link/live.h"
#include "support/probe.h"

class BenchDisplay : public QObject
{
    Q_OBJECT

private slots:
    void refreshWithNothingChanged()
    {
        QSettings("MyCompany", "MyApp").remove("Langue_Flag10");
        promptState = 20;
        MainWindow w;
        MainWindowProbe::timer(w)->stop();
        MainWindowProbe::call(w, "ui_Display"); // brings every control up to date
        QBENCHMARK {
            MainWindowProbe::call(w, "ui_Display");
        }
    }
};

QTEST_MAIN(BenchDisplay)
#include "test_display_bench.moc"
