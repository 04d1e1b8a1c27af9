// The language slots: stored choice, system locale, applying a language.
#include <QtTest>

#include "app/languages.h"
#include "app/messages.h"
#include "link/live.h"
#include "support/probe.h"

namespace {

void storeSetting(const QVariant &v)
{
    QSettings s("MyCompany", "MyApp");
    if (v.isValid())
        s.setValue("Langue_Flag10", v);
    else
        s.remove("Langue_Flag10");
}

QVariant storedSetting()
{
    return QSettings("MyCompany", "MyApp").value("Langue_Flag10");
}

void useLocale(const QLocale &l)
{
    systemLocale = [l] { return l; };
}

QString translated(int language, const char *source)
{
    QTranslator t;
    return t.load(translationFile(language)) ? t.translate("MainWindow", source) : QString();
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        languageIndex = 0;
        portOpen = 0;
        useLocale(QLocale::c());
    }
    void cleanupTestCase() { systemLocale = [] { return QLocale::system(); }; }

    void startWithoutAStoredLanguage()
    {
        storeSetting(QVariant());
        QTest::ignoreMessage(QtDebugMsg, "lang= QLocale::C");
        QTest::ignoreMessage(QtDebugMsg, "country= QLocale::AnyCountry");
        QTest::ignoreMessage(QtDebugMsg, "name= \"C\"");
        QTest::ignoreMessage(QtDebugMsg, "失败文件!");
        QTest::ignoreMessage(QtDebugMsg, "ReadLanguage1:0");
        QTest::ignoreMessage(QtDebugMsg, "ReadLanguage2:0");
        MainWindow w;
        QVERIFY(msgNote.isNull());
        QVERIFY(onWords.isEmpty());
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
        QTest::newRow("stored Korean") << QVariant(11) << QLocale::c() << 11 << "유도" << "열기";
        QTest::newRow("stored 12: system zh_TW") << QVariant(12) << QLocale(QLocale::Chinese, QLocale::Taiwan) << 12 << "提示" << "打開串口";
        QTest::newRow("stored -1: system de_DE") << QVariant(-1) << QLocale(QLocale::German, QLocale::Germany) << -1 << "Hinweis" << "Öffnen";
        QTest::newRow("no number: fr_GF") << QVariant("x") << QLocale(QLocale::French, QLocale::FrenchGuiana) << 0 << "Note" << "Ouvrir";
        QTest::newRow("fr_FR matches nothing") << QVariant(0) << QLocale(QLocale::French, QLocale::France) << 0 << "" << "OPEN";
    }

    void storedLanguages()
    {
        QFETCH(QVariant, stored);
        QFETCH(QLocale, locale);
        QFETCH(int, read1);
        QFETCH(QString, note);
        QFETCH(QString, openText);
        msgNote = QString();
        storeSetting(stored);
        useLocale(locale);
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QString("ReadLanguage1:%1").arg(read1)));
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QString("ReadLanguage2:%1").arg(read1 >= 1 && read1 <= 11 ? read1 : 0)));
        MainWindow w;
        QCOMPARE(msgNote, note);
        QCOMPARE(storedSetting(), stored);
        QCOMPARE(MainWindowProbe::ui(w).openButton->text(), openText);
        QCOMPARE(languageIndex, read1 == 11 ? 11 : 0);
    }

    void languageChoice()
    {
        storeSetting(QVariant());
        MainWindow w;
        Ui_MainWindow &ui = MainWindowProbe::ui(w);
        auto choose = [&](int index) {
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

        choose(-1);
        QCOMPARE(languageIndex, 9);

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
        portOpen = 0;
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
    // the translation it had.
    void missingTranslationFile()
    {
        storeSetting(5);
        MainWindow w;
        Ui_MainWindow &ui = MainWindowProbe::ui(w);
        const QString german = ui.toolButton_Read->text();
        const QString file = translationFile(9);
        QVERIFY(QFile::rename(file, file + ".away"));
        languageIndex = 9;
        QTest::ignoreMessage(QtDebugMsg, "失败文件!");
        MainWindowProbe::call(w, "initLanguage");
        QVERIFY(QFile::rename(file + ".away", file));
        QCOMPARE(msgNote, QStringLiteral("Совет"));
        QCOMPARE(ui.toolButton_Read->text(), german);
        QVERIFY(QCoreApplication::translate("MainWindow", "READ") == "READ"); // nothing stays installed
    }

    void noDefaultTranslationFileShipped()
    {
        QVERIFY(!QFile::exists(QFileInfo(translationFile(1)).dir().filePath("Dorvalintack.qm")));
    }
};

QTEST_MAIN(TestLanguage)
#include "test_language.moc"
