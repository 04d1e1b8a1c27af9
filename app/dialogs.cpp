/*
 * Default bodies of the dialog hooks: each opens the real Qt box or file dialog modally and
 * returns its answer, so the caller waits in a nested event loop. A cancelled file dialog returns
 * an empty string, which SAVE and LOAD take as no choice.
 */
#include "app/dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace dialogs {

std::function<void(const QString &, const QString &)> note =
    [](const QString &title, const QString &text) { QMessageBox::about(nullptr, title, text); };

std::function<void(QWidget *, const QString &, const QString &)> critical =
    [](QWidget *parent, const QString &title, const QString &text) {
        QMessageBox::critical(parent, title, text, QMessageBox::Ok);
    };

std::function<QString(QWidget *, const QString &, const QString &)> saveFileName =
    [](QWidget *parent, const QString &caption, const QString &filter) {
        return QFileDialog::getSaveFileName(parent, caption, QStringLiteral("./"), filter);
    };

std::function<QString(QWidget *, const QString &, const QString &)> openFileName =
    [](QWidget *parent, const QString &caption, const QString &filter) {
        return QFileDialog::getOpenFileName(parent, caption, QStringLiteral("./"), filter);
    };

} // namespace dialogs
