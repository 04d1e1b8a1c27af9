// SAVE and LOAD of parameter files.
#include <QTemporaryDir>
#include <QtTest>

#include "link/frames.h"
#include "support/linkedwindow.h"
#include "support/paramsnapshot.h"

class TestFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    QString path(const char *name) const { return dir.filePath(name); }

    static QByteArray readFile(const QString &name)
    {
        QFile f(name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static void writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private slots:
    void init() { restoreDefaults(); }

    void saveWritesTheSevenFramesWithThePortClosed()
    {
        LinkedWindow l;
        l.answers.fileAnswer = path("model.txt");
        Sub2 = -30;
        DrRate[3][4] = 55;
        l.ui.toolButton_Save->click();
        QCOMPARE(l.answers.fileDialogs, QStringList{"save|SAVE|file (*.txt *.dat);;allfile (*.*)"});
        const QByteArray file = readFile(path("model.txt"));
        QCOMPARE(file.size(), 567);
        QCOMPARE(QString::fromLatin1(file), parameterFileText());
        QCOMPARE(file.mid(11, 2), QByteArray("5A"));
        QCOMPARE(l.answers.shown, QStringList());
    }

    void saveSendsTheFramesItWrites()
    {
        LinkedWindow l;
        QVERIFY(l.open());
        l.answers.fileAnswer = path("sent.dat");
        l.ui.toolButton_Save->click();
        QTRY_COMPARE(l.tx.frames.size(), 7);
        QCOMPARE(l.tx.frames.join(QString()).toLatin1(), readFile(path("sent.dat")));
        QCOMPARE(l.tx.commands, QStringList()); // no "WWW"
    }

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

    void saveToAFolderShowsTheError()
    {
        LinkedWindow l;
        l.answers.boxesExpected = true;
        l.answers.fileAnswer = dir.path();
        const QString before = frameS;
        Sub1 = 10;
        l.ui.toolButton_Save->click();
        QCOMPARE(l.answers.shown, QStringList{"critical|ERROR|Cannot read the specified file!"});
        QCOMPARE(frameS, before); // nothing built
    }

    // Load repairs what it decoded, sends it, then "WWW": a damaged file sends
    // no value out of range.
    void loadSendsThenRepairs()
    {
        LinkedWindow l;
        QVERIFY(l.open());
        Sub2 = -30;
        rev3 = 0;
        for (int k = 0; k < kFrameCount; ++k)
            rebuildStoredFrame(k);
        QByteArray text = parameterFileText().toLatin1();
        text.replace(25, 2, "zz"); // EPAL1: not a number, loads -16
        writeFile(path("load.txt"), text);
        restoreDefaults();

        l.answers.fileAnswer = path("load.txt");
        int busy = 0;
        QObject::connect(&l.tx, &SimTransmitter::frameReceived, [&](const QString &) { busy += resetBusy; });
        l.ui.toolButton_Load->click();
        QCOMPARE(l.answers.fileDialogs, QStringList{"open|SAVE|file (*.txt *.dat);;allfile (*.*)"});
        QTRY_COMPARE(l.tx.sequence, (QStringList{"S", "G", "H", "I", "J", "L", "M", "WWW"}));
        QCOMPARE(busy, 7);
        QCOMPARE(resetBusy, 0);
        QCOMPARE(Sub2, -30);
        QCOMPARE(l.tx.frames.at(0).mid(25, 2), QStringLiteral("70")); // -16 repaired to 96 before sending
        QCOMPARE(EPAL1, 96);
        QCOMPARE(MainWindowProbe::fileName(l.w), path("load.txt"));
    }

    void shortFileChangesNothingButStillSends()
    {
        LinkedWindow l;
        QVERIFY(l.open());
        writeFile(path("short.txt"), parameterFileText().left(161).toLatin1());
        Sub1 = 44;
        l.answers.fileAnswer = path("short.txt");
        l.ui.toolButton_Load->click();
        QTRY_COMPARE(l.tx.sequence.size(), 8);
        QCOMPARE(Sub1, 44);
    }

    void cancelledLoadRepairsAndSendsNothing()
    {
        LinkedWindow l;
        QVERIFY(l.open());
        Sub1 = 500;
        l.ui.toolButton_Load->click();
        QCOMPARE(Sub1, 0);
        QCOMPARE(resetBusy, 0);
        QCOMPARE(l.tx.received, QByteArray());
    }

    void missingFileLeavesEverything()
    {
        LinkedWindow l;
        l.answers.boxesExpected = true;
        QVERIFY(l.open());
        Sub1 = 500;
        l.answers.fileAnswer = path("missing.txt");
        l.ui.toolButton_Load->click();
        QCOMPARE(l.answers.shown, QStringList{"critical|ERROR|Cannot read the specified file!"});
        QCOMPARE(Sub1, 500);
        QCOMPARE(resetBusy, 0);
        QCOMPARE(MainWindowProbe::fileName(l.w), QString());
        QCOMPARE(l.tx.received, QByteArray());
    }

    // A file whose frame G names D/R channel 15 must not write outside the arrays.
    void loadWithABadChannelStaysInsideTheArrays()
    {
        LinkedWindow l;
        for (int k = 0; k < kFrameCount; ++k)
            rebuildStoredFrame(k);
        QByteArray text = parameterFileText().toLatin1().left(486);
        text[81 + 54] = 'F';
        text[162 + 51] = '4';
        writeFile(path("badch.txt"), text);
        l.answers.fileAnswer = path("badch.txt");
        const ParamSnapshot before = ParamSnapshot::take();
        l.ui.toolButton_Load->click();
        QCOMPARE(DrCh, 0); // repaired at the end
        QCOMPARE(before.diff(ParamSnapshot::take()), QStringList());
    }
};

QTEST_MAIN(TestFiles)
#include "test_files.moc"
