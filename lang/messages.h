// Texts shown outside the form, in the language applied last (English until
// one is applied), and the mix items' ON/OFF words. Defined in languages.cpp.
#pragma once

#include <QString>
#include <QStringList>

extern QString msgNote, msgOpenPort, msgOpen, msgClose, msgFinishReset, msgPressTrim,
    msgAlreadyKnow, msgCloseDialog, msgSave, msgFileFilter, msgError, msgCannotRead,
    msgSelectSwash;

// (INH word, ON word) and (INH word, OFF word)
extern QStringList onWords, offWords;
