/*
 * Holds the eleven languages' words and message texts, and swaps a chosen one into the global
 * message strings. The globals start in English, the first table entry. applyLanguageTexts copies
 * an entry into them through the pointer table kTexts, whose order matches Language::texts.
 * Language indices are 1-based, with 0 meaning the system's choice, so languageAt,
 * languageForLocale and translationFile all shift by one against the 0-based table.
 */
#include "lang/languages.h"

#include "lang/messages.h"

#ifndef R7_TRANSLATIONS_DIR
#error "R7_TRANSLATIONS_DIR must name the folder of the .qm files"
#endif

int languageIndex = 0;
// A function object rather than a direct call, so it can be swapped; the default asks Qt for the
// system locale each time it runs.
std::function<QLocale()> systemLocale = [] { return QLocale::system(); };

namespace {

// Qt's filter syntax: ";;" separates filters, each a name followed by its patterns in parentheses.
// Every language except the two Chinese ones uses this English filter.
const char *const kFilter = "file (*.txt *.dat);;allfile (*.*)";

// Escapes mark characters that are easy to miss: fullwidth punctuation
// (U+FF01 !, U+FF08 (, U+FF09 )), a zero-width non-joiner, trailing blanks.
const Language kLanguages[kLanguageCount] = {
    {"en", "en_US", "INH", "ON", "OFF",
     {"Press any R7Q(R7QW) trim buttons", "I already know", "Close dialog", "OPEN", "CLOSE", "Note",
      "Please open the serial port!", "Finish Reset data!", "SAVE", kFilter, "ERROR",
      "Cannot read the specified file!", "Please select [SWASH]"}},
    {"jt", "zh_CN", "禁止", "打开", "关闭",
     {"请按下R7Q(R7QW)任意微调键\uFF01", "我已经知道", "关闭对话框", "打开串口", "关闭串口", "提示",
      "无法打开串口\uFF01", "完成重置数据!", "保存数据", "文本文件 (*.txt *.dat);;所有文件 (*.*)", "错误",
      "不能读取指定的文件!", "请选择[倾斜盘]!"}},
    {"ft", "zh_TW", "禁止", "打開", "關閉",
     {"請按下R7Q\uFF08R7QW\uFF09任意微調鍵\uFF01 ", "我已經知道", "關閉對話方塊", "打開串口", "關閉串口", "提示",
      "無法打開串口\uFF01 ", "完成重置數據\uFF01 ", "保存數據",
      "文字檔(*.txt *.dat);; 所有檔案(*.*)", "錯誤",
      "不能讀取指定的檔案\uFF01 ", "請選擇[傾斜盤]\uFF01 "}},
    {"ep", "es_ES", "INH", "ON", "OFF",
     {"Presione cualquier botón de recorte R7Q(R7QW)", "Ya lo sé.", "Cerrar", "Abierto", "Cerrar", "Note",
      "Por favor abra el puerto serie!", "Terminar Restablecer datos!", "GUARDAR", kFilter, "ERROR",
      "No se puede leer el archivo especificado!", "Por favor seleccione [PLATO]"}},
    {"de", "de_DE", "INH", "ON", "OFF",
     {"Drücken Sie alle R7Q(R7QW) Trim-Tasten", "Ich weiß schon", "Schließen", "ÖFFEN", "Schließen", "Hinweis",
      "Bitte öffnen Sie den seriellen Port!", "Daten zurücksetzen!", "SPAREN", kFilter, "Fehler",
      "Die angegebene Datei kann nicht gelesen werden!", "Bitte wählen [TAUNE]"}},
    {"fr", "fr_GF", "INH", "ON", "OFF",
     {"Appuyez sur n`importe quel bouton de garniture R7Q(R7QW)", "Je sais déjà", "Fermer", "Ouvert", "Fermer",
      "Note", "Ouvrez le port série !", "Finir Réinitialiser les données !", "SVGDR", kFilter, "ERREUR",
      "Impossible de lire le fichier spécifié!", "Veuillez sélectionner [PLATEAU]"}},
    {"it", "it_IT", "INH", "ON", "OFF",
     {"Premere qualsiasi pulsante di finitura R7Q(R7QW)", "Lo so già", "Chiudi", "APERTI", "Chiudi", "Note",
      "Apri la porta seriale!", "Finire Reset dati!", "SALVA", kFilter, "ERRORE",
      "Impossibile leggere il file specificato!", "Selezionare [PIATTO]"}},
    {"tu", "tr_TR", "DDB", "AÇIK", "KAPA",
     {"R7Q(R7QW) kesme butonlarından herhangi birini bastırın", "zaten biliyorum", "Kapat", "AÇIK", "Kapat",
      "Not", "Seri portunu açın lütfen!", "Verileri sıfırlayın!", "KAYDET", kFilter, "HATA",
      "Belirtilen dosya okunamadı!", "Lütfen seçin [SWASH]"}},
    {"ru", "ru_RU", "ЗАПР", "ВКЛ", "ВЫКЛ",
     {"Нажмите любую кнопку регулировки R7Q(R7QW)", "Я уже знаю", "Закрыть", "ОТКРЫТЫЙ", "\u200CЗАКРЫТЬ",
      "Совет", "Пожалуйста, откройте последовательный порт!", "Завершить сброс данных!", "СОХРАНИТЬ", kFilter,
      "ОШИБКА", "Невозможно прочитать указаный файл!", "Пожалуйста, выберите [SWASH]"}},
    {"jp", "ja_JP", "禁止", "開く", "オフ",
     {"R7Q\uFF08R7QW\uFF09トリムボタンを任意のボタンを押してください", "知る", "閉じる", "開く\uFF08あく\uFF09",
      "閉じる", "ノート", "シリアルポートを開いてください!", "データリセット完了!", "セーブ", kFilter, "エラー",
      "指定されたファイルを読み込めません!", "選択してください [SWASH]"}},
    {"kr", "ko_KR", "금지", "꺼기", "끄기",
     {"R7Q(R7QW) 트림 버튼 누르기", "알고 있어", "대화창 닫기", "열다", "닫기", "유도", "시리얼 포트를 열어주세요!",
      "데이터 리셋 완료!", "저장", kFilter, "오류", "지정된 파일을 읽을 수 없습니다!", "선택하세요[경사판]"}},
};

// Reads slot text of the first entry, English; text must be 0..12, since texts has thirteen slots
// and the index is used as given.
QString english(int text)
{
    return QString::fromUtf8(kLanguages[0].texts[text]);
}

} // namespace

// English until another language is applied, so no box is ever blank.
QString msgPressTrim = english(0), msgAlreadyKnow = english(1), msgCloseDialog = english(2),
        msgOpen = english(3), msgClose = english(4), msgNote = english(5), msgOpenPort = english(6),
        msgFinishReset = english(7), msgSave = english(8), msgFileFilter = english(9), msgError = english(10),
        msgCannotRead = english(11), msgSelectSwash = english(12);
// Each list pairs the INH word with ON or OFF in that order, so index 0 is INH and index 1 is ON
// (or OFF).
QStringList onWords = {QString::fromUtf8(kLanguages[0].inh), QString::fromUtf8(kLanguages[0].on)};
QStringList offWords = {QString::fromUtf8(kLanguages[0].inh), QString::fromUtf8(kLanguages[0].off)};

namespace {

// Same order as Language::texts, so slot i of a language lands in *kTexts[i]; reordering only one
// of the two lists would put texts in the wrong strings.
QString *const kTexts[13] = {&msgPressTrim, &msgAlreadyKnow, &msgCloseDialog, &msgOpen, &msgClose,
                             &msgNote, &msgOpenPort, &msgFinishReset, &msgSave, &msgFileFilter,
                             &msgError, &msgCannotRead, &msgSelectSwash};

} // namespace

// Shifts the 1-based index onto the 0-based table: index 1 is kLanguages[0], English, and 11 is
// the last entry; 0, 12 or a negative index gives null.
const Language *languageAt(int index)
{
    return index >= 1 && index <= kLanguageCount ? &kLanguages[index - 1] : nullptr;
}

// Exact string comparison, so "en_US" gives 1 while "en_GB" or "en" gives 0. The first match wins,
// and the result is 1-based like languageAt.
int languageForLocale(const QString &localeName)
{
    for (int i = 0; i < kLanguageCount; ++i)
        if (localeName == QLatin1String(kLanguages[i].locale))
            return i + 1;
    return 0;
}

bool applyLanguageTexts(int index)
{
    const Language *lang = languageAt(index);
    // Checked before anything is written, so an invalid index leaves every text as it was.
    if (!lang)
        return false;
    onWords = QStringList{QString::fromUtf8(lang->inh), QString::fromUtf8(lang->on)};
    offWords = QStringList{QString::fromUtf8(lang->inh), QString::fromUtf8(lang->off)};
    // Converted from UTF-8 on each apply, since the table holds the texts as UTF-8 literals.
    for (int i = 0; i < 13; ++i)
        *kTexts[i] = QString::fromUtf8(lang->texts[i]);
    return true;
}

// Starts as the build-time folder that the #error above requires, but stays a variable so it can
// be pointed elsewhere at run time.
QString translationsFolder = QStringLiteral(R7_TRANSLATIONS_DIR);

QString translationFile(int index)
{
    const Language *lang = languageAt(index);
    // For index 2 the code is "jt", giving <folder>/Dorvalintack_jt.qm; an index with no language
    // gives an empty string, not a path.
    return lang ? translationsFolder + QStringLiteral("/Dorvalintack_%1.qm").arg(QLatin1String(lang->code))
                : QString();
}
