// Records every message above debug level (warnings, criticals) while it
// lives; debug messages too when asked for.
#pragma once

#include <QStringList>
#include <QtGlobal>

class MessageLog
{
public:
    enum Levels { AboveDebug, WithDebug };
    explicit MessageLog(Levels levels = AboveDebug) : withDebug(levels == WithDebug)
    {
        // Qt takes a plain function, so the handler reaches this log through the static current
        // pointer; the handler replaced here is put back by the destructor.
        previous = qInstallMessageHandler(&MessageLog::handler);
        current = this;
    }
    ~MessageLog()
    {
        qInstallMessageHandler(previous);
        current = nullptr;
    }
    MessageLog(const MessageLog &) = delete;
    MessageLog &operator=(const MessageLog &) = delete;
    QStringList messages;

private:
    static void handler(QtMsgType type, const QMessageLogContext &, const QString &msg)
    {
        // Info, warning, critical and fatal messages are kept; debug ones only for a log made
        // WithDebug.
        if (current && (type != QtDebugMsg || current->withDebug))
            current->messages << msg;
    }
    static inline MessageLog *current = nullptr;
    QtMessageHandler previous;
    bool withDebug;
};
