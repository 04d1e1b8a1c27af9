/*
 * Swaps the program's dialog hooks for lambdas that record what was shown and return fileAnswer,
 * and restores the saved hooks in the destructor.
 */
#include "support/dialoganswers.h"

#include <QTest>

#include "app/dialogs.h"

DialogAnswers::DialogAnswers()
    : m_note(dialogs::note)
    , m_critical(dialogs::critical)
    , m_saveFileName(dialogs::saveFileName)
    , m_openFileName(dialogs::openFileName)
{
    // The lambdas capture this, so the answerer must outlive every dialog call made while they are
    // installed.
    dialogs::note = [this](const QString &title, const QString &text) {
        shown << "note|" + title + "|" + text;
        if (onNote)
            onNote();
    };
    dialogs::critical = [this](QWidget *, const QString &title, const QString &text) {
        shown << "critical|" + title + "|" + text;
    };
    dialogs::saveFileName = [this](QWidget *, const QString &caption, const QString &filter) {
        fileDialogs << "save|" + caption + "|" + filter;
        return fileAnswer;
    };
    dialogs::openFileName = [this](QWidget *, const QString &caption, const QString &filter) {
        fileDialogs << "open|" + caption + "|" + filter;
        return fileAnswer;
    };
}

DialogAnswers::~DialogAnswers()
{
    // The check runs before the hooks are restored, and the failure is reported at this file and
    // line.
    if (!boxesExpected && !shown.isEmpty())
        QTest::qFail(qPrintable("unexpected message box: " + shown.join("; ")), __FILE__, __LINE__);
    dialogs::note = m_note;
    dialogs::critical = m_critical;
    dialogs::saveFileName = m_saveFileName;
    dialogs::openFileName = m_openFileName;
}
