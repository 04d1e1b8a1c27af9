// The test support itself: the other tests fail when they should, and leave
// the developer's settings alone.
#include <QProcess>
#include <QSettings>
#include <QtTest>

#include <typeinfo>

#include "app/dialogs.h"
#include "support/dialoganswers.h"
#include "support/probe.h"

class TestSupport : public QObject
{
    Q_OBJECT

private slots:
    // An answerer puts back the hooks it found: an inner one leaves the outer
    // one answering, the last one leaves the program's own boxes.
    void answerersNest()
    {
        const std::type_info &program = dialogs::note.target_type();
        QVERIFY(dialogs::note && dialogs::critical && dialogs::saveFileName && dialogs::openFileName);
        {
            DialogAnswers outer;
            outer.boxesExpected = true;
            outer.fileAnswer = QStringLiteral("chosen.txt");
            const std::type_info &answering = dialogs::note.target_type();
            QVERIFY(answering != program);
            {
                DialogAnswers inner;
            }
            QVERIFY(dialogs::note.target_type() == answering);
            dialogs::note("title", "text");
            dialogs::critical(nullptr, "title", "text");
            QCOMPARE(outer.shown, (QStringList{"note|title|text", "critical|title|text"}));
            QCOMPARE(dialogs::saveFileName(nullptr, "SAVE", "filter"), QStringLiteral("chosen.txt"));
            QCOMPARE(dialogs::openFileName(nullptr, "SAVE", "filter"), QStringLiteral("chosen.txt"));
        }
        QVERIFY(dialogs::note.target_type() == program);
        QVERIFY(dialogs::critical && dialogs::saveFileName && dialogs::openFileName);
    }

    // Calling a slot that does not exist fails the calling test instead of
    // doing nothing.
    void callOfAMissingSlotFails()
    {
        MainWindow w;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No such method MainWindow::noSuchSlot"));
        QEXPECT_FAIL("", "the probe fails the test", Abort);
        MainWindowProbe::call(w, "noSuchSlot");
        // The failure inside call() returns from call() only, so this runs
        // either way; it meets the expected failure, as an unexpected pass,
        // only when the call did not fail.
        QVERIFY(true);
    }

    // Started by hand, outside CTest, a test program writes its settings to
    // a folder of its own, not to the user's.
    void settingsStayOutOfTheUsersFolder()
    {
        QTemporaryDir home, config;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("R7_TEST_CONFIG_HOME"));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        env.insert(QStringLiteral("R7_SETTINGS_PROBE"), QStringLiteral("1"));
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        const QString written = QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed();
        QVERIFY(written.endsWith(QStringLiteral("/MyCompany/MyApp.conf")));
        QVERIFY2(!QFile::exists(written), qPrintable(written)); // removed with the program's folder
        QCOMPARE(QDir(config.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        QVERIFY(!QDir(home.filePath(".config")).exists());
    }
};

// Started again with R7_SETTINGS_PROBE set, the program writes a setting and
// says where it went.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("R7_SETTINGS_PROBE")) {
        QSettings settings(QStringLiteral("MyCompany"), QStringLiteral("MyApp"));
        settings.setValue(QStringLiteral("Langue_Flag10"), 3);
        settings.sync();
        QTextStream(stdout) << settings.fileName() << "\n";
        return settings.status() == QSettings::NoError ? 0 : 1;
    }
    TestSupport test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_support.moc"
