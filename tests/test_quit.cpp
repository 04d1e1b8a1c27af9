// Quitting while a sequence waits between frames: nothing more goes out and
// an interrupted save leaves the earlier file. Quitting ends every event loop
// of the process, so this program holds this one test.
#include <QTemporaryDir>
#include <QtTest>

#include "support/linkedwindow.h"

class TestQuit : public QObject
{
    Q_OBJECT

private slots:
    void quitDuringSave()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath("model.txt");
        {
            QFile earlier(name);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("earlier");
        }
        LinkedWindow l;
        QVERIFY(l.open());
        l.w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&l.w));
        l.answers.fileAnswer = name;
        QObject::connect(&l.tx, &SimTransmitter::frameReceived, [&](const QString &f) {
            if (f.startsWith('H'))
                l.w.close(); // the last window: the application quits
        });
        // As in the program: the application's own loop runs the click.
        QTimer::singleShot(0, l.ui.toolButton_Save, &QToolButton::click);
        QCOMPARE(QApplication::exec(), 0);
        // A marker behind whatever the window still wrote.
        MainWindowProbe::serial(l.w).write("DIS");
        QTRY_VERIFY(l.tx.commands.contains("DIS"));
        QCOMPARE(l.tx.sequence, (QStringList{"S", "G", "H", "DIS"}));
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("earlier"));
    }
};

QTEST_MAIN(TestQuit)
#include "test_quit.moc"
