// Answers the program's message boxes and file dialogs while it lives, and
// records what they showed.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

struct DialogAnswers {
    DialogAnswers();
    ~DialogAnswers();

    QStringList shown;      // "note|title|text" or "critical|title|text"
    QStringList fileDialogs; // "save|caption|filter" or "open|caption|filter"
    QString fileAnswer;      // the name both file dialogs return; empty: cancelled
    std::function<void()> onNote; // runs inside the note, as user code in a modal loop would
    bool boxesExpected = false;   // otherwise any message box fails the test
};
