// The eleven interface languages: their translation code, the system locale
// that selects them, the mix items' words and the message texts.
#pragma once

#include <QLocale>
#include <QString>
#include <functional>

struct Language {
    const char *code;   // translation file "Dorvalintack_<code>.qm"
    const char *locale; // QLocale::name() that selects it, exact
    const char *inh, *on, *off;
    // In the order they are applied: msgPressTrim, msgAlreadyKnow,
    // msgCloseDialog, msgOpen, msgClose, msgNote, msgOpenPort, msgFinishReset,
    // msgSave, msgFileFilter, msgError, msgCannotRead, msgSelectSwash.
    const char *texts[13];
};

constexpr int kLanguageCount = 11;

// The chosen language: 0 follows the system, 1..11 index the languages.
extern int languageIndex;
// Where the system locale comes from (tests replace it).
extern std::function<QLocale()> systemLocale;

// Language 1..11 (the index of comboBox_Lang), null for any other index.
const Language *languageAt(int index);
// The language index a system locale name selects, 0 when none does.
int languageForLocale(const QString &localeName);
// Sets the word lists and the thirteen message texts of language 1..11.
// Returns false, changing nothing, for any other index.
bool applyLanguageTexts(int index);
// Full path of the language's translation file, in translationsFolder.
QString translationFile(int index);
// The folder of the translation files: R7_TRANSLATIONS_DIR (tests use copies).
extern QString translationsFolder;
