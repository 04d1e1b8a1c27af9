/*
 * Tracks QObject construction for tests by writing two function pointers into QtCore's hook table.
 * The constructor saves the old entries and installs added and removed, which append to or null
 * out entries of the live recorder's list; stop puts the old entries back.
 */
#include "support/creationrecorder.h"

#include <QObject>
#include <QtGlobal>

// QtCore's hook table; declared in a private header, exported for tools.
extern quintptr qtHookData[];

namespace {

// Indices into qtHookData.
enum { HookDataSize = 1, AddQObject = 3, RemoveQObject = 4 };

QVector<QObject *> *recording = nullptr;
quintptr previousAdd = 0;
quintptr previousRemove = 0;

void added(QObject *o)
{
    if (recording)
        recording->append(o);
}

void removed(QObject *o)
{
    if (!recording)
        return;
    // lastIndexOf finds the newest record of a reused address, and nulling it keeps the order of
    // the others.
    const int i = recording->lastIndexOf(o);
    if (i >= 0)
        (*recording)[i] = nullptr;
}

} // namespace

CreationRecorder::CreationRecorder()
{
    Q_ASSERT(!recording);
    Q_ASSERT(qtHookData[HookDataSize] > RemoveQObject);
    previousAdd = qtHookData[AddQObject];
    previousRemove = qtHookData[RemoveQObject];
    qtHookData[AddQObject] = reinterpret_cast<quintptr>(&added);
    qtHookData[RemoveQObject] = reinterpret_cast<quintptr>(&removed);
    recording = &m_objects;
    m_running = true;
}

CreationRecorder::~CreationRecorder()
{
    stop();
}

void CreationRecorder::stop()
{
    if (!m_running)
        return;
    qtHookData[AddQObject] = previousAdd;
    qtHookData[RemoveQObject] = previousRemove;
    recording = nullptr;
    m_running = false;
}

QVector<QObject *> CreationRecorder::objects() const
{
    QVector<QObject *> alive;
    for (QObject *o : m_objects)
        if (o)
            alive.append(o);
    return alive;
}
