// SAVE and LOAD of parameter files.
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "link/frames.h"
#include "support/diskfaults.h"
#include "support/linkedwindow.h"
#include "support/paramsnapshot.h"

class TestFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // All tests of the class share one temporary folder, kept as long as the test object.
    QString path(const char *name) const { return dir.filePath(name); }

    // A file that cannot be opened reads as an empty array, so a missing file compares as empty.
    static QByteArray readFile(const QString &name)
    {
        QFile f(name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // QVERIFY returns from this helper only; the calling test goes on after a failed open.
    static void writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Creates a named pipe readable and writable by the owner; true on success.
    static bool makeFifo(const QString &name) { return mkfifo(QFile::encodeName(name).constData(), 0600) == 0; }

    // Should the window open the pipe after all, a writer lets it go on, so
    // that the test fails instead of hanging.
    struct PipeWriter {
        // Set by the destructor to end the retry loop.
        std::atomic<bool> done {false};
        std::thread thread;
        // Opens the path for writing without blocking every 20 ms; on a pipe this succeeds only
        // while a reader holds it open, and closing at once gives that reader end of file.
        explicit PipeWriter(const QString &name)
            : thread([this, path = QFile::encodeName(name)] {
                while (!done) {
                    const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
                    if (fd >= 0) {
                        ::close(fd);
                        return;
                    }
                    usleep(20000);
                }
            })
        {
        }
        // Stops the loop and joins; the thread may already have returned after a successful open.
        ~PipeWriter()
        {
            done = true;
            thread.join();
        }
    };

private slots:
    void init() { restoreDefaults(); }

    void saveWritesTheSevenFramesWithThePortClosed()
    {
        LinkedWindow l;
        l.answers.fileAnswer = path("model.txt");
        Sub2 = -30;
        DrRate[3][4] = 55;
        l.ui.toolButton_Save->click();
        // The save dialog is shown even with the port closed.
        QCOMPARE(l.answers.fileDialogs, QStringList{"save|SAVE|file (*.txt *.dat);;allfile (*.*)"});
        const QByteArray file = readFile(path("model.txt"));
        // Seven frames of 81 characters each.
        QCOMPARE(file.size(), 567);
        QCOMPARE(QString::fromLatin1(file), parameterFileText());
        // Sub2 is stored plus 120 in hex: -30 + 120 = 90, written "5A".
        QCOMPARE(file.mid(11, 2), QByteArray("5A"));
        // A successful save shows no message.
        QCOMPARE(l.answers.shown, QStringList());
    }

    void saveSendsTheFramesItWrites()
    {
        LinkedWindow l;
        QVERIFY(l.open());
        l.answers.fileAnswer = path("sent.dat");
        l.ui.toolButton_Save->click();
        QTRY_COMPARE(l.tx.frames.size(), 7);
        // With the port open, the frames sent are byte for byte the file's contents.
        QCOMPARE(l.tx.frames.join(QString()).toLatin1(), readFile(path("sent.dat")));
        QCOMPARE(l.tx.commands, QStringList()); // no "WWW"
    }

    // No file answer is set, so the dialog returns no name.
    void cancelledSaveWritesAndSendsNothing()
    {
        LinkedWindow l;
        QVERIFY(l.open());
        const QStringList files = QDir(dir.path()).entryList(QDir::Files);
        l.ui.toolButton_Save->click();
        QCOMPARE(l.answers.fileDialogs.size(), 1);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), files);
        QCOMPARE(l.tx.received, QByteArray());
    }

    // What cannot be saved to is refused before anything is built or sent.
    void saveRefusedBeforeSending_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a named pipe") << "pipe";
        QTest::newRow("a new file in a read-only folder") << "read-only folder";
    }

    void saveRefusedBeforeSending()
    {
        QFETCH(QString, target);
        LinkedWindow l;
        l.answers.boxesExpected = true;
        QVERIFY(l.open());
        // Created for every row, but sealed only in the read-only row.
        ReadOnlyFolder folder;
        if (target == "folder") {
            l.answers.fileAnswer = dir.path();
        } else if (target == "pipe") {
            l.answers.fileAnswer = path("save.pipe");
            QVERIFY(makeFifo(l.answers.fileAnswer));
        } else {
            l.answers.fileAnswer = folder.filePath("new.txt");
            // Where the folder cannot be sealed, the row is skipped with the helper's reason.
            if (!folder.seal())
                QSKIP(qPrintable(folder.reason()));
        }
        // Started for every row; for targets that are not pipes its opens fail until the
        // destructor stops it.
        PipeWriter writer(l.answers.fileAnswer);
        const QString before = frameS;
        // Changed so that any frame built during the click would differ from the stored frame S.
        Sub1 = 10;
        l.ui.toolButton_Save->click();
        QCOMPARE(l.answers.shown, QStringList{"critical|ERROR|Cannot read the specified file!"});
        QCOMPARE(frameS, before); // nothing built
        QCOMPARE(l.tx.received, QByteArray());
        // No regular file is left at the target.
        QCOMPARE(QFileInfo(l.answers.fileAnswer).isFile(), false);
    }

    // A save that runs out of room says so and keeps the earlier file whole.
    void fullDiskKeepsTheEarlierFile_data()
    {
        QTest::addColumn<bool>("tmpfs");
        QTest::newRow("file size limit") << false;
        QTest::newRow("full tmpfs") << true;
    }

    void fullDiskKeepsTheEarlierFile()
    {
        QFETCH(bool, tmpfs);
        std::unique_ptr<SmallTmpfs> disk;
        QString name = path("full.txt");
        if (tmpfs) {
            disk = std::make_unique<SmallTmpfs>();
            if (!disk->isMounted())
                QSKIP(qPrintable(disk->reason()));
            name = disk->filePath("full.txt");
        }
        writeFile(name, "earlier");
        // The disk is filled only after the earlier file is in place.
        if (disk)
            QVERIFY(disk->fill());
        // Folder listing before the save, to show no temporary file is left behind.
        const QStringList files = QDir(QFileInfo(name).path()).entryList(QDir::Files);
        LinkedWindow l;
        l.answers.boxesExpected = true;
        l.answers.fileAnswer = name;
        {
            // The size limit lives only for the click, below the 567 bytes a save needs, and ends
            // before the file is read back.
            std::unique_ptr<FileSizeLimit> limit;
            if (!tmpfs) {
                limit = std::make_unique<FileSizeLimit>(100);
                QVERIFY(limit->isSet());
            }
            l.ui.toolButton_Save->click();
        }
        QCOMPARE(l.answers.shown, QStringList{"critical|ERROR|Cannot read the specified file!"});
        QCOMPARE(readFile(name), QByteArray("earlier"));
        QCOMPARE(QDir(QFileInfo(name).path()).entryList(QDir::Files), files); // nothing left aside
    }

    // In a folder that takes no new files an existing file is written in
    // place, and only once the frames have gone out: until then it is whole.
    void readOnlyFolderKeepsTheFileWhileSending()
    {
        LinkedWindow l;
        QVERIFY(l.open());
        ReadOnlyFolder folder;
        const QString name = folder.filePath("model.txt");
        writeFile(name, "earlier");
        if (!folder.seal())
            QSKIP(qPrintable(folder.reason()));
        l.answers.fileAnswer = name;
        QByteArray duringSending;
        // Reads the file while frame H arrives, that is, after the first frames are out.
        QObject::connect(&l.tx, &SimTransmitter::frameReceived, [&](const QString &f) {
            if (f.startsWith('H'))
                duringSending = readFile(name);
        });
        l.ui.toolButton_Save->click();
        QCOMPARE(duringSending, QByteArray("earlier"));
        QCOMPARE(readFile(name), parameterFileText().toLatin1());
        // The file was written in place: no other file appears in the folder.
        QCOMPARE(QDir(QFileInfo(name).path()).entryList(QDir::Files), QStringList{"model.txt"});
    }

    // Load repairs what it decoded, sends it, then "WWW": a damaged file sends
    // no value out of range.
    void loadSendsThenRepairs()
    {
        LinkedWindow l;
        QVERIFY(l.open());
        Sub2 = -30;
        rev3 = 0;
        // Rebuilt frames carry Sub2 = -30 and rev3 = 0 into the file text.
        for (int k = 0; k < kFrameCount; ++k)
            rebuildStoredFrame(k);
        QByteArray text = parameterFileText().toLatin1();
        text.replace(25, 2, "zz"); // EPAL1: not a number, loads -16
        writeFile(path("load.txt"), text);
        // Back to defaults, so Sub2 = -30 afterwards can only come from the load.
        restoreDefaults();

        l.answers.fileAnswer = path("load.txt");
        int busy = 0;
        // Adds the busy flag at each frame: 7 means it was set for all seven frames.
        QObject::connect(&l.tx, &SimTransmitter::frameReceived, [&](const QString &) { busy += resetBusy; });
        l.ui.toolButton_Load->click();
        QCOMPARE(l.answers.fileDialogs, QStringList{"open|SAVE|file (*.txt *.dat);;allfile (*.*)"});
        QTRY_COMPARE(l.tx.sequence, (QStringList{"S", "G", "H", "I", "J", "L", "M", "WWW"}));
        QCOMPARE(busy, 7);
        QCOMPARE(resetBusy, 0);
        QCOMPARE(Sub2, -30);
        QCOMPARE(l.tx.frames.at(0).mid(25, 2), QStringLiteral("70")); // -16 repaired to 96 before sending
        QCOMPARE(EPAL1, 96);
        // The loaded file's name is remembered.
        QCOMPARE(MainWindowProbe::fileName(l.w), path("load.txt"));
    }

    void shortFileChangesNothingButStillSends()
    {
        LinkedWindow l;
        QVERIFY(l.open());
        // 161 characters is one short of two whole frames.
        writeFile(path("short.txt"), parameterFileText().left(161).toLatin1());
        Sub1 = 44;
        l.answers.fileAnswer = path("short.txt");
        l.ui.toolButton_Load->click();
        // Seven frames and "WWW" still go out.
        QTRY_COMPARE(l.tx.sequence.size(), 8);
        // The value kept is sent unchanged, since nothing was decoded.
        QCOMPARE(Sub1, 44);
    }

    void cancelledLoadRepairsAndSendsNothing()
    {
        LinkedWindow l;
        QVERIFY(l.open());
        Sub1 = 500;
        l.ui.toolButton_Load->click();
        // A cancelled load still repairs: 500 becomes 0.
        QCOMPARE(Sub1, 0);
        QCOMPARE(resetBusy, 0);
        QCOMPARE(l.tx.received, QByteArray());
    }

    // Only a regular file is opened: a named pipe would hold the window
    // until something wrote to it.
    void unreadableFileLeavesEverything_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("missing") << "missing.txt";
        QTest::newRow("a named pipe") << "load.pipe";
        QTest::newRow("a folder") << ".";
    }

    void unreadableFileLeavesEverything()
    {
        QFETCH(QString, target);
        LinkedWindow l;
        l.answers.boxesExpected = true;
        QVERIFY(l.open());
        // Out of range, so any repair would be seen.
        Sub1 = 500;
        l.answers.fileAnswer = path(qPrintable(target));
        if (target.endsWith(".pipe"))
            QVERIFY(makeFifo(l.answers.fileAnswer));
        PipeWriter writer(l.answers.fileAnswer);
        l.ui.toolButton_Load->click();
        QCOMPARE(l.answers.shown, QStringList{"critical|ERROR|Cannot read the specified file!"});
        // An unreadable file leaves even out-of-range values unrepaired and no file name
        // remembered.
        QCOMPARE(Sub1, 500);
        QCOMPARE(resetBusy, 0);
        QCOMPARE(MainWindowProbe::fileName(l.w), QString());
        QCOMPARE(l.tx.received, QByteArray());
    }

    // A NUL byte is a character like any other: the frames after it decode.
    void nulByteDoesNotEndTheFile()
    {
        LinkedWindow l;
        Sub2 = -30;
        DrRate[3][4] = 55;
        DrSw[2] = 1;
        PitCure[6][4] = 3;
        for (int k = 0; k < kFrameCount; ++k)
            rebuildStoredFrame(k);
        const ParamSnapshot saved = ParamSnapshot::take();
        QByteArray text = parameterFileText().toLatin1();
        text[kFrameLength + 36] = '\0'; // G36, a fixed character that no field reads
        writeFile(path("nul.txt"), text);
        restoreDefaults();
        l.answers.fileAnswer = path("nul.txt");
        l.ui.toolButton_Load->click();
        // Every parameter decoded matches what was saved.
        QCOMPARE(saved.diff(ParamSnapshot::take()), QStringList());
    }

    // A file whose frame G names D/R channel 15 must not write outside the arrays.
    void loadWithABadChannelStaysInsideTheArrays()
    {
        LinkedWindow l;
        for (int k = 0; k < kFrameCount; ++k)
            rebuildStoredFrame(k);
        // 486 characters keep the first six frames.
        QByteArray text = parameterFileText().toLatin1().left(486);
        // Offset 81 starts frame G, 162 starts frame H.
        text[81 + 54] = 'F';
        text[162 + 51] = '4';
        writeFile(path("badch.txt"), text);
        l.answers.fileAnswer = path("badch.txt");
        const ParamSnapshot before = ParamSnapshot::take();
        l.ui.toolButton_Load->click();
        QCOMPARE(DrCh, 0); // repaired at the end
        // After the repair no parameter differs from the defaults taken before the load.
        QCOMPARE(before.diff(ParamSnapshot::take()), QStringList());
    }
};

QTEST_MAIN(TestFiles)
#include "test_files.moc"
