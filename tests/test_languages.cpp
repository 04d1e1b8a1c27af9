// The eleven languages' texts, words and locales.
#include <QtTest>

#include "lang/languages.h"
#include "lang/messages.h"

class TestLanguages : public QObject
{
    Q_OBJECT

    QStringList texts() const
    {
        // Thirteen messages in a fixed order, the same order as the English list in
        // englishAtStart, so a single comparison checks them all.
        return {msgPressTrim, msgAlreadyKnow, msgCloseDialog, msgOpen, msgClose, msgNote, msgOpenPort,
                msgFinishReset, msgSave, msgFileFilter, msgError, msgCannotRead, msgSelectSwash};
    }

private slots:
    // Returns to English after each test, so the next test starts from known texts.
    void cleanup() { applyLanguageTexts(1); }

    // Before any language is applied the texts and words are the English ones.
    void englishAtStart()
    {
        QCOMPARE(texts(), (QStringList{"Press any R7Q(R7QW) trim buttons", "I already know", "Close dialog", "OPEN",
                                       "CLOSE", "Note", "Please open the serial port!", "Finish Reset data!", "SAVE",
                                       "file (*.txt *.dat);;allfile (*.*)", "ERROR",
                                       "Cannot read the specified file!", "Please select [SWASH]"}));
        QCOMPARE(onWords, (QStringList{"INH", "ON"}));
        QCOMPARE(offWords, (QStringList{"INH", "OFF"}));
    }

    void outOfRangeChangesNothing()
    {
        applyLanguageTexts(5);
        for (int index : {0, -1, 12}) {
            // 0, -1 and 12 lie outside 1..11. Each call returns false, leaves the German applied
            // just before in place, and has no translation file.
            QVERIFY(!applyLanguageTexts(index));
            QCOMPARE(msgNote, QStringLiteral("Hinweis"));
            QCOMPARE(onWords.size(), 2);
            QVERIFY(translationFile(index).isEmpty());
        }
    }

    void words_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("words"); // INH, ON, OFF
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("error");
        QTest::newRow("English") << 1 << QStringList{"INH", "ON", "OFF"} << "Note" << "ERROR";
        QTest::newRow("Simplified Chinese") << 2 << QStringList{"禁止", "打开", "关闭"} << "提示" << "错误";
        QTest::newRow("Traditional Chinese") << 3 << QStringList{"禁止", "打開", "關閉"} << "提示" << "錯誤";
        QTest::newRow("Spanish") << 4 << QStringList{"INH", "ON", "OFF"} << "Note" << "ERROR";
        QTest::newRow("German") << 5 << QStringList{"INH", "ON", "OFF"} << "Hinweis" << "Fehler";
        QTest::newRow("French") << 6 << QStringList{"INH", "ON", "OFF"} << "Note" << "ERREUR";
        QTest::newRow("Italian") << 7 << QStringList{"INH", "ON", "OFF"} << "Note" << "ERRORE";
        QTest::newRow("Turkish") << 8 << QStringList{"DDB", "AÇIK", "KAPA"} << "Not" << "HATA";
        QTest::newRow("Russian") << 9 << QStringList{"ЗАПР", "ВКЛ", "ВЫКЛ"} << "Совет" << "ОШИБКА";
        QTest::newRow("Japanese") << 10 << QStringList{"禁止", "開く", "オフ"} << "ノート" << "エラー";
        QTest::newRow("Korean") << 11 << QStringList{"금지", "꺼기", "끄기"} << "유도" << "오류";
    }

    void words()
    {
        QFETCH(int, index);
        QFETCH(QStringList, words);
        QFETCH(QString, note);
        QFETCH(QString, error);
        // Applying the same language twice must give the same two-element lists, so the lists are
        // replaced and do not grow.
        for (int twice = 0; twice < 2; ++twice) {
            QVERIFY(applyLanguageTexts(index));
            QCOMPARE(onWords, (QStringList{words[0], words[1]}));
            QCOMPARE(offWords, (QStringList{words[0], words[2]}));
        }
        QCOMPARE(msgNote, note);
        QCOMPARE(msgError, error);
        for (const QString &t : texts())
            QVERIFY(!t.isEmpty());
        const QString english = "file (*.txt *.dat);;allfile (*.*)";
        // Only the two Chinese languages, 2 and 3, translate the file filter.
        QCOMPARE(msgFileFilter == english, index != 2 && index != 3);
        // The path is absolute and ends in the language's code from languageAt, such as index 5
        // giving that language's "Dorvalintack_<code>.qm".
        QVERIFY(translationFile(index).endsWith(QString("/Dorvalintack_%1.qm").arg(languageAt(index)->code)));
        QVERIFY(QFileInfo(translationFile(index)).isAbsolute());
    }

    void stringDetails()
    {
        applyLanguageTexts(3);
        // In Traditional Chinese these five messages end with a full-width exclamation mark
        // followed by a space.
        for (const QString &t : {msgPressTrim, msgOpenPort, msgFinishReset, msgCannotRead, msgSelectSwash})
            QVERIFY2(t.endsWith(QChar(0xFF01) + QString(" ")), qPrintable(t));
        // ASCII parentheses: a file dialog reads the patterns only between those.
        QCOMPARE(msgFileFilter, QString::fromUtf8("文字檔(*.txt *.dat);; 所有檔案(*.*)"));
        // Exactly one full-width left parenthesis in this message, while the file filter keeps
        // ASCII ones.
        QCOMPARE(msgPressTrim.count(QChar(0xFF08)), 1);
        applyLanguageTexts(9);
        // The Russian close text is 8 characters long and starts with a zero-width non-joiner, so
        // it never equals the plain word.
        QCOMPARE(msgClose.size(), 8);
        QCOMPARE(msgClose.at(0), QChar(0x200C));
        QVERIFY(msgClose != QString::fromUtf8("ЗАКРЫТЬ"));
        applyLanguageTexts(8);
        // In Turkish the open text and the ON word are the same string.
        QCOMPARE(msgOpen, onWords.at(1));
        applyLanguageTexts(6);
        QCOMPARE(msgPressTrim.at(msgPressTrim.indexOf("importe") - 1), QChar('`'));
        QCOMPARE(msgOpenPort, QString::fromUtf8("Ouvrez le port série !"));
        applyLanguageTexts(10);
        QCOMPARE(msgOpen, QString::fromUtf8("開く（あく）"));
        QCOMPARE(msgSelectSwash, QString::fromUtf8("選択してください [SWASH]"));
        // Applying English afterwards must bring back the ASCII texts unchanged.
        applyLanguageTexts(1);
        QCOMPARE(msgPressTrim, QString("Press any R7Q(R7QW) trim buttons"));
        QCOMPARE(msgSelectSwash, QString("Please select [SWASH]"));
    }

    void locales_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        // Names are listed in index order, so row i gets i+1: en_US is 1 and ko_KR is 11.
        const char *matching[] = {"en_US", "zh_CN", "zh_TW", "es_ES", "de_DE", "fr_GF",
                                  "it_IT", "tr_TR", "ru_RU", "ja_JP", "ko_KR"};
        for (int i = 0; i < 11; ++i)
            QTest::newRow(matching[i]) << QString(matching[i]) << i + 1;
        // Other regions of the same languages, an uppercase name, a bare language, C and the empty
        // string all give 0, so only these exact names match.
        for (const char *other : {"en_GB", "en_AU", "fr_FR", "fr_BE", "fr_CA", "fr_CH", "zh_HK", "zh_SG",
                                  "de_AT", "de_CH", "es_MX", "EN_US", "en", "C", ""})
            QTest::newRow(other) << QString(other) << 0;
    }

    void locales()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QCOMPARE(languageForLocale(name), index);
    }
};

QTEST_APPLESS_MAIN(TestLanguages)
#include "test_languages.moc"
