/*
 * Drops Qt's one warning about the combo-box list view lacking an "alignment" property and passes
 * every other message to the handler installed before, or to stderr when there was none.
 */
#include "form/messagefilter.h"

#include <QRegularExpression>
#include <QString>

#include <cstdio>

namespace form {

namespace {

QtMessageHandler previous = nullptr;

void filter(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (isListAlignmentWarning(type, message))
        return;
    if (previous)
        previous(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

bool isListAlignmentWarning(QtMsgType type, const QString &message)
{
    static const QRegularExpression pattern(
        QStringLiteral("^QComboBoxListView\\(0x[0-9a-f]+\\)\\s+does not have a property named\\s+\"alignment\"$"));
    return type == QtWarningMsg && pattern.match(message).hasMatch();
}

void installMessageFilter()
{
    // The function-local static runs the install once, even across threads; a second install would
    // store filter as previous and make it call itself.
    static const bool installed = [] {
        previous = qInstallMessageHandler(filter);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace form
