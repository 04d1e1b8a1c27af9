// Records every QObject in the order of construction, through QtCore's
// object hooks (the ones object inspectors use). One recorder at a time.
#pragma once

#include <QVector>

class QObject;

class CreationRecorder
{
public:
    CreationRecorder();
    ~CreationRecorder();
    CreationRecorder(const CreationRecorder &) = delete;
    CreationRecorder &operator=(const CreationRecorder &) = delete;

    void stop();
    // Objects still alive, oldest first; destroyed ones are dropped so a
    // reused address is not mistaken for an earlier object.
    QVector<QObject *> objects() const;

private:
    QVector<QObject *> m_objects;
    bool m_running = false;
};
