// Answers the program's message boxes and file dialogs while it lives, and
// records what they showed.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

struct DialogAnswers {
    DialogAnswers();
    ~DialogAnswers();
    DialogAnswers(const DialogAnswers &) = delete;
    DialogAnswers &operator=(const DialogAnswers &) = delete;

    QStringList shown;      // "note|title|text" or "critical|title|text"
    QStringList fileDialogs; // "save|caption|filter" or "open|caption|filter"
    QString fileAnswer;      // the name both file dialogs return; empty: cancelled
    std::function<void()> onNote; // runs inside the note, as user code in a modal loop would
    bool boxesExpected = false;   // otherwise any message box fails the test

private:
    // The hooks as they were when this answerer was made, put back at its end.
    std::function<void(const QString &, const QString &)> m_note;
    std::function<void(QWidget *, const QString &, const QString &)> m_critical;
    std::function<QString(QWidget *, const QString &, const QString &)> m_saveFileName, m_openFileName;
};
