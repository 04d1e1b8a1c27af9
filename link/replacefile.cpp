#include "link/replacefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool canReplaceFile(const QString &name)
{
    const QFileInfo info(name);
    if (info.exists() && !info.isFile())
        return false; // a folder, a pipe, a device
    {
        // Only a temporary file is made, and dropped again.
        QSaveFile aside(name);
        if (aside.open(QIODevice::WriteOnly))
            return true;
    }
    // Appending opens the file without cutting it.
    QFile inPlace(name);
    return info.exists() && inPlace.open(QIODevice::WriteOnly | QIODevice::Append);
}

bool replaceFile(const QString &name, const QByteArray &bytes)
{
    QSaveFile file(name);
    file.setDirectWriteFallback(true);
    // Unbuffered, a full disk fails write() itself; buffered, it would fail
    // only in the flush inside commit(), which does not check it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(bytes) != bytes.size()) {
        // commit() then drops the file written aside (a file written in
        // place is only closed).
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}
