// Start-up of the program's main window beside a bare QMainWindow, both
// measured the same way in the same run: a fresh process builds the window,
// shows it, runs the event loop until the window has painted and quits; the
// time is the whole process's, from start to exit. A benchmark, not a timed
// test: it prints its figures and fails only when a window never paints.
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "app/mainwindow.h"

namespace {

const char *const childVariable = "R7_STARTUP_BENCH_WINDOW";

class PaintWatch : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// Peak resident memory of this process in kB, 0 where the system does not say.
qint64 peakMemoryKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// The child's whole work; prints the milliseconds from main() to the first
// paint and the peak memory in kB so far.
int runChild(const QElapsedTimer &sinceMain, const QByteArray &which)
{
    QSettings("MyCompany", "MyApp").remove("Langue_Flag10");
    std::unique_ptr<QWidget> w;
    if (which == "main")
        w.reset(new MainWindow);
    else
        w.reset(new QMainWindow);
    PaintWatch watch;
    w->installEventFilter(&watch);
    w->show();
    const QDeadlineTimer deadline(20000);
    while (!watch.painted && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (!watch.painted)
        return 1;
    std::printf("%.2f %lld\n", sinceMain.nsecsElapsed() / 1e6, peakMemoryKb());
    std::fflush(stdout);
    return 0;
}

struct Run {
    double ms = -1;      // the whole process
    double toPaint = -1; // from main() to the first paint
    qint64 peakKb = 0;
};

Run runProcess(const QString &which)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(childVariable), which);
    p.setProcessEnvironment(env);
    p.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    p.start(QCoreApplication::applicationFilePath(), QStringList());
    Run r;
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return r;
    const double ms = clock.nsecsElapsed() / 1e6;
    const QList<QByteArray> fields = p.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 2)
        return r;
    r.ms = ms;
    r.toPaint = fields[0].toDouble();
    r.peakKb = fields[1].toLongLong();
    return r;
}

template <class T>
T median(QVector<T> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

constexpr int runs = 7;

} // namespace

class BenchStartup : public QObject
{
    Q_OBJECT

    QVector<double> mainMs, bareMs, mainToPaint, bareToPaint;
    QVector<qint64> mainKb, bareKb;

private slots:
    void initTestCase()
    {
        // Taken in turns, so that a busy machine weighs on both alike.
        for (int i = 0; i < runs; ++i) {
            const Run m = runProcess("main");
            const Run b = runProcess("bare");
            QVERIFY2(m.ms > 0, "the main window did not start and paint");
            QVERIFY2(b.ms > 0, "the bare window did not start and paint");
            mainMs << m.ms;
            bareMs << b.ms;
            mainToPaint << m.toPaint;
            bareToPaint << b.toPaint;
            mainKb << m.peakKb;
            bareKb << b.peakKb;
        }
    }

    // Medians of the runs above.
    void mainWindowStartUp() { QTest::setBenchmarkResult(median(mainMs), QTest::WalltimeMilliseconds); }
    void bareWindowStartUp() { QTest::setBenchmarkResult(median(bareMs), QTest::WalltimeMilliseconds); }
    void summary()
    {
        qInfo("start-up %.1f ms, %.1fx a bare QMainWindow (%.1f ms); from main() to the first paint %.1f ms "
              "against %.1f ms; peak memory %+.1f MB over the bare window's (medians of %d runs)",
              median(mainMs), median(mainMs) / median(bareMs), median(bareMs), median(mainToPaint),
              median(bareToPaint), (median(mainKb) - median(bareKb)) / 1024.0, runs);
    }
};

int main(int argc, char *argv[])
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    QApplication app(argc, argv);
    const QByteArray which = qgetenv(childVariable);
    if (!which.isEmpty())
        return runChild(sinceMain, which);
    BenchStartup bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "test_startup_bench.moc"
