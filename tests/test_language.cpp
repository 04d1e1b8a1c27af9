// The language slots: stored choice, system locale, applying a language.
#include <QtTest>

#include "lang/languages.h"
#include "lang/messages.h"
#include "link/live.h"
#include "form/tables.h"
#include "support/probe.h"

namespace {

// An invalid QVariant removes the key, so a test can start as if nothing had ever been stored; any
// valid value, even a non-number such as "abc", is written as given.
void storeSetting(const QVariant &v)
{
    QSettings s("MyCompany", "MyApp");
    if (v.isValid())
        s.setValue("Langue_Flag10", v);
    else
        s.remove("Langue_Flag10");
}

// Returns an invalid QVariant when the key is absent, which lets tests check that the window wrote
// nothing back.
QVariant storedSetting()
{
    return QSettings("MyCompany", "MyApp").value("Langue_Flag10");
}

void useLocale(const QLocale &l)
{
    // The lambda captures the locale by value, so the temporary passed in may go away; language
    // detection then sees this locale instead of the machine's.
    systemLocale = [l] { return l; };
}

QString translated(int language, const char *source)
{
    QTranslator t;
    // The translator is local and never installed, so the application's translations are
    // untouched. A file that fails to load gives a null QString, so a comparison with form text
    // fails rather than matching untranslated text.
    return t.load(translationFile(language)) ? t.translate("MainWindow", source) : QString();
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Runs before each test: index 0, port closed, and the C locale, which matches no language
        // unless a test sets another locale.
        languageIndex = 0;
        portOpen = 0;
        useLocale(QLocale::c());
    }
    void cleanup()
    {
        portOpen = 0;
        // Puts back English texts, the shipped translations folder that missingTranslationFile
        // swaps for a temporary one, and the real system locale, so nothing carries into the next
        // test.
        applyLanguageTexts(1);
        translationsFolder = QStringLiteral(R7_TRANSLATIONS_DIR);
        systemLocale = [] { return QLocale::system(); };
    }

    void startWithoutAStoredLanguage()
    {
        storeSetting(QVariant());
        // With nothing stored and the C locale, the constructor must log each of these messages.
        // QTest fails the test if an ignored message never arrives, so the list also fixes what
        // startup reports.
        QTest::ignoreMessage(QtDebugMsg, "lang= QLocale::C");
        QTest::ignoreMessage(QtDebugMsg, "country= QLocale::AnyCountry");
        QTest::ignoreMessage(QtDebugMsg, "name= \"C\"");
        QTest::ignoreMessage(QtDebugMsg, "失败文件!");
        QTest::ignoreMessage(QtDebugMsg, "ReadLanguage1:0");
        QTest::ignoreMessage(QtDebugMsg, "ReadLanguage2:0");
        MainWindow w;
        QCOMPARE(msgNote, QStringLiteral("Note")); // English from the start
        QCOMPARE(offWords, (QStringList{"INH", "OFF"}));
        // The key is still absent after construction, so the window did not store the language it
        // fell back to.
        QVERIFY(!storedSetting().isValid()); // nothing written back
        QCOMPARE(MainWindowProbe::ui(w).openButton->text(), QStringLiteral("OPEN"));
    }

    void storedLanguages_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("read1");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("openText");
        // Columns: stored value, locale, the number logged as ReadLanguage1, the expected note,
        // and the open-button text. In "stored 12" the number 12 is out of range, so the index
        // stays 0, yet the form follows the zh_TW locale. In "no number", "abc" reads as 0, and
        // fr_GF gives the French form while the note stays "Note". fr_FR matches no language and
        // keeps English.
        QTest::newRow("missing") << QVariant() << QLocale::c() << 0 << "Note" << "OPEN";
        QTest::newRow("stored 0") << QVariant(0) << QLocale::c() << 0 << "Note" << "OPEN";
        QTest::newRow("stored German") << QVariant(5) << QLocale::c() << 5 << "Hinweis" << "Öffnen";
        QTest::newRow("stored Korean") << QVariant(11) << QLocale::c() << 11 << "유도" << "열기";
        QTest::newRow("stored 12: system zh_TW") << QVariant(12) << QLocale(QLocale::Chinese, QLocale::Taiwan) << 12 << "提示" << "打開串口";
        QTest::newRow("stored -1: system de_DE") << QVariant(-1) << QLocale(QLocale::German, QLocale::Germany) << -1 << "Hinweis" << "Öffnen";
        QTest::newRow("no number: fr_GF") << QVariant("abc") << QLocale(QLocale::French, QLocale::FrenchGuiana) << 0 << "Note" << "Ouvrir";
        QTest::newRow("fr_FR matches nothing") << QVariant(0) << QLocale(QLocale::French, QLocale::France) << 0 << "Note" << "OPEN";
    }

    void storedLanguages()
    {
        QFETCH(QVariant, stored);
        QFETCH(QLocale, locale);
        QFETCH(int, read1);
        QFETCH(QString, note);
        QFETCH(QString, openText);
        applyLanguageTexts(1);
        storeSetting(stored);
        useLocale(locale);
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QString("ReadLanguage1:%1").arg(read1)));
        // The second log line repeats the stored number only inside 1..11 and shows 0 otherwise:
        // read1 5 gives "ReadLanguage2:5", while read1 12 or -1 gives "ReadLanguage2:0".
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QString("ReadLanguage2:%1").arg(read1 >= 1 && read1 <= 11 ? read1 : 0)));
        MainWindow w;
        QCOMPARE(msgNote, note);
        // The stored value is never rewritten, not even when it is out of range or not a number.
        QCOMPARE(storedSetting(), stored);
        QCOMPARE(MainWindowProbe::ui(w).openButton->text(), openText);
        QCOMPARE(languageIndex, read1 >= 1 && read1 <= 11 ? read1 : 0);
    }

    void languageChoice()
    {
        storeSetting(QVariant());
        MainWindow w;
        Ui_MainWindow &ui = MainWindowProbe::ui(w);
        auto choose = [&](int index) {
            // A direct connection runs the slot synchronously, so its effects can be checked on
            // the very next line.
            QMetaObject::invokeMethod(&w, "on_comboBox_Lang_currentIndexChanged", Qt::DirectConnection,
                                      Q_ARG(int, index));
        };
        QTest::ignoreMessage(QtDebugMsg, "WriteLanguage:9");
        choose(9);
        QCOMPARE(languageIndex, 9);
        QCOMPARE(storedSetting().toInt(), 9);
        QCOMPARE(offWords, (QStringList{"ЗАПР", "ВЫКЛ"}));
        QCOMPARE(ui.toolButton_Read->text(), translated(9, "READ"));
        QVERIFY(ui.toolButton_Read->text() != "READ");
        QCOMPARE(ui.openButton->text(), translated(9, "OPEN")); // the port is closed

        // An index of -1, as from a cleared combo box, is ignored: the language stays 9.
        choose(-1);
        QCOMPARE(languageIndex, 9);

        // With the port marked open, the open button shows the close text, here in German.
        // Choosing the same language twice must still leave two words, so the word lists are
        // replaced, not appended.
        portOpen = 1;
        choose(5);
        QCOMPARE(ui.openButton->text(), QStringLiteral("Schließen"));
        QCOMPARE(onWords.size(), 2);
        choose(5);
        QCOMPARE(onWords.size(), 2);

        // "SYSTEM." stores 0 and keeps the texts of the language applied until then.
        choose(0);
        QCOMPARE(storedSetting().toInt(), 0);
        QCOMPARE(msgNote, QStringLiteral("Hinweis"));
    }

    void resetLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("note");
        QTest::newRow("ja_JP applies Japanese") << QLocale(QLocale::Japanese, QLocale::Japan) << "ノート";
        QTest::newRow("en_GB keeps German") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "Hinweis";
    }

    void resetLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, note);
        // German is stored before construction, so the window starts in German. The locale is set
        // only afterwards, so only ResetLanguage sees it. In both rows the index and the stored
        // value end at 0, whether or not the locale matches a language.
        storeSetting(5);
        MainWindow w;
        useLocale(locale);
        QTest::ignoreMessage(QtDebugMsg, "ResetLanguage:0");
        MainWindowProbe::call(w, "ResetLanguage");
        QCOMPARE(msgNote, note);
        QCOMPARE(languageIndex, 0);
        QCOMPARE(storedSetting().toInt(), 0);
    }

    // A translation that does not load: texts and words switch, the form keeps
    // the translation it had. The shipped files stay as they are: the program
    // reads copies, one of them missing.
    void missingTranslationFile()
    {
        QTemporaryDir copies;
        // Copies every translation into a temporary folder. Once translationsFolder points there,
        // translationFile resolves into the copies, so the removal below deletes only a copy.
        for (int k = 1; k <= kLanguageCount; ++k)
            QVERIFY(QFile::copy(translationFile(k), copies.filePath(QFileInfo(translationFile(k)).fileName())));
        translationsFolder = copies.path();
        QVERIFY(QFile::remove(translationFile(9)));
        storeSetting(5);
        MainWindow w;
        Ui_MainWindow &ui = MainWindowProbe::ui(w);
        const QString german = ui.toolButton_Read->text();
        // Setting the index directly skips the slot and the stored setting, so initLanguage alone
        // applies Russian. The message texts switch even though the file is gone, while the form
        // keeps the German it loaded earlier.
        languageIndex = 9;
        QTest::ignoreMessage(QtDebugMsg, "失败文件!");
        MainWindowProbe::call(w, "initLanguage");
        QCOMPARE(msgNote, QStringLiteral("Совет"));
        QCOMPARE(ui.toolButton_Read->text(), german);
        QVERIFY(QCoreApplication::translate("MainWindow", "READ") == "READ"); // nothing stays installed
    }

    // Every shipped translation loads, covers every form text, and names OFF
    // by the word the mix items are found by.
    void shippedTranslations_data()
    {
        QTest::addColumn<int>("language");
        // Rows start at 2, so English is left out. Each row is named by the language's code.
        for (int k = 2; k <= kLanguageCount; ++k)
            QTest::newRow(languageAt(k)->code) << k;
    }
    void shippedTranslations()
    {
        QFETCH(int, language);
        // Kept as they are in some languages: channel and switch names, units,
        // abbreviations and the language names themselves.
        static const QStringList keptOnPurpose = {
            " THR:", "-MIX-", "-POSI-", "-STEP-", "-SW-", "-TRIM-", "AILE1:", "AILE2:", "ATTI1:", "ATTI2:", "ATTI3:",
            "ATTI4:", "ATTI5:", "ATTI6:", "ATTITUDE.", "CH:", "COND:", "D/R,EXP", "D/R,EXP.", "Deutsch", "ELEV1:",
            "ELEV2:", "ELEVON.", "EXP:", "EXT-ALARM(v):", "EXT:", "English", "FAIL SAFE", "GYRO", "IDLE-UP1:",
            "IDLE-UP2:", "IDLE-UP3:", "INH", "Italiano", "MODE:", "NC", "NORM", "OFF", "OFFSET:", "ON", "POINT1:",
            "POINT2:", "POINT3:", "POINT4:", "POINT5:", "POINT6:", "POINT7:", "POSI:", "R7Q&R7QW-V6.0.1", "RATE",
            "RATE-AILE:", "RATE-ELEV:", "RATE-PITC:", "RATE:", "RATIO:", "RESET", "REV", "RSSI-ALARM(dBm):", "RSSI:",
            "RUDD1:", "RUDD2:", "RX-ALARM(v):", "RX:", "SERVO", "STD", "SW:", "SWASH:", "SYSTEM", "SYSTEM.",
            "THR-HOLD:", "THRO", "TX:", "VERSION/MODE", QString::fromUtf8("TÜRKÇE"), QString::fromUtf8("РУССКИЙ"),
            QString::fromUtf8("にほんご"), QString::fromUtf8("中文简体"), QString::fromUtf8("中文繁体"),
            QString::fromUtf8("한국어")};
        QTranslator t;
        QVERIFY(t.load(translationFile(language)));
        // A set is used so that a source text shared by several settings is counted once. There
        // are 136 distinct sources.
        QSet<QString> sources;
        for (const form::TextSetting &setting : form::textSettings())
            if (setting.source)
                sources.insert(QString::fromUtf8(setting.source));
        QCOMPARE(sources.size(), 136);
        for (const QString &source : sources) {
            const QString translated = t.translate("MainWindow", source.toUtf8().constData());
            // QTranslator::translate returns an empty string when it has no entry, so this catches
            // a source missing from a file.
            QVERIFY2(!translated.isEmpty(), qPrintable(source));
            QVERIFY2(translated != source || keptOnPurpose.contains(source), qPrintable(source));
        }
        applyLanguageTexts(language);
        // After the texts are applied, the file's translation of "OFF" must equal the second
        // off-word.
        QCOMPARE(t.translate("MainWindow", "OFF"), offWords.at(1));
    }

    // The real system locale, from the environment of a fresh process.
    void systemLocaleOfAFreshStart_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("note");
        QTest::newRow("zh_TW") << "zh_TW.UTF-8" << QString::fromUtf8("提示");
        QTest::newRow("fr_GF") << "fr_GF.UTF-8" << "Note";
        QTest::newRow("de_DE") << "de_DE.UTF-8" << "Hinweis";
        QTest::newRow("fr_FR") << "fr_FR.UTF-8" << "Note";
        QTest::newRow("en_GB") << "en_GB.UTF-8" << "Note";
        QTest::newRow("C") << "C" << "Note";
    }
    void systemLocaleOfAFreshStart()
    {
        QFETCH(QString, locale);
        QFETCH(QString, note);
        QTemporaryDir config;
        QProcess child;
        // The child is this same test binary. With R7_LOCALE_PROBE set, main only builds the
        // window and prints. LC_ALL and LANG set the child's system locale. The config home points
        // at an empty temporary folder, so no stored language exists; the settings check below
        // reads it from there.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("R7_LOCALE_PROBE", "1");
        env.insert("LC_ALL", locale);
        env.insert("LANG", locale);
        env.insert("R7_TEST_CONFIG_HOME", config.path());
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        // Waits up to 60 seconds for the child to finish.
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        // SkipEmptyParts drops the empty piece left after the final newline. Every row expects
        // index=0, even zh_TW and de_DE, whose notes are translated.
        const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines, (QStringList{"index=0", "note=" + note}));
        QVERIFY(!QSettings(config.path() + "/MyCompany/MyApp.conf", QSettings::IniFormat).contains("Langue_Flag10"));
    }

    void noDefaultTranslationFileShipped()
    {
        // Only the per-language files are expected in the translations folder, with no unsuffixed
        // default beside them.
        QVERIFY(!QFile::exists(QFileInfo(translationFile(1)).dir().filePath("Dorvalintack.qm")));
    }
};

// Started again with R7_LOCALE_PROBE set, the program starts as it would in
// that environment and reports what it applied.
int main(int argc, char *argv[])
{
    // A QApplication is needed both for the window in the probe branch and for the widget tests.
    QApplication app(argc, argv);
    // The probe branch exits before any test runs, so the child never runs the tests itself.
    if (qEnvironmentVariableIsSet("R7_LOCALE_PROBE")) {
        MainWindow w;
        QTextStream(stdout) << "index=" << languageIndex << "\nnote=" << msgNote << "\n";
        return 0;
    }
    TestLanguage test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_language.moc"
