/*
 * Defines the shared message texts and on/off word lists, all starting empty.
 */
#include "app/messages.h"

QString msgNote, msgOpenPort, msgOpen, msgClose, msgFinishReset, msgPressTrim,
    msgAlreadyKnow, msgCloseDialog, msgSave, msgFileFilter, msgError, msgCannotRead,
    msgSelectSwash;

QStringList onWords, offWords;
