// Writing a file so that it is never left cut short by the program.
#pragma once

#include <QByteArray>
#include <QString>

// Whether replaceFile(name, ...) can work: an existing regular file or a new
// one in a folder that takes files, or an existing writable file in a folder
// that takes none (written in place there). Leaves name as it is.
bool canReplaceFile(const QString &name);

// Gives name exactly these bytes: written aside and renamed over it or, in a
// folder that takes no new files, written in place. False when not every byte
// reached the disk; the file written aside is then dropped and the earlier one
// stays as it was.
bool replaceFile(const QString &name, const QByteArray &bytes);
