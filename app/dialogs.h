// The modal boxes and file dialogs the program opens, behind hooks that tests
// replace to answer them.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace dialogs {

// QMessageBox::about without parent.
extern std::function<void(const QString &title, const QString &text)> note;
// QMessageBox::critical on the given parent, one Ok button.
extern std::function<void(QWidget *parent, const QString &title, const QString &text)> critical;
// QFileDialog::getSaveFileName / getOpenFileName with start directory "./".
extern std::function<QString(QWidget *parent, const QString &caption, const QString &filter)> saveFileName;
extern std::function<QString(QWidget *parent, const QString &caption, const QString &filter)> openFileName;

} // namespace dialogs
