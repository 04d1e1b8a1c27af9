// Records every message above debug level (warnings, criticals) while it lives.
#pragma once

#include <QStringList>
#include <QtGlobal>

class MessageLog
{
public:
    MessageLog() { previous = qInstallMessageHandler(&MessageLog::handler); current = this; }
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
        if (type != QtDebugMsg && current)
            current->messages << msg;
    }
    static inline MessageLog *current = nullptr;
    QtMessageHandler previous;
};
