// Places where writing a file fails, for tests of saving.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <sys/resource.h>

// While it lives, no file of this process grows past the given size: the
// write that would fails instead (the signal that would end the process is
// ignored meanwhile). Runs out of room like a full disk, on every machine.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    bool isSet() const { return m_set; }

private:
    rlimit m_previous {};
    void (*m_previousHandler)(int) = nullptr;
    bool m_set = false;
};

// A 64 KiB tmpfs on a folder of its own, unmounted at the end. Mounting needs
// root and a system that allows it; reason() says why it is not mounted.
class SmallTmpfs
{
public:
    SmallTmpfs();
    ~SmallTmpfs();
    SmallTmpfs(const SmallTmpfs &) = delete;
    SmallTmpfs &operator=(const SmallTmpfs &) = delete;
    bool isMounted() const { return m_mounted; }
    QString reason() const { return m_reason; }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    // Takes every byte that is left with a filler file; true when full.
    bool fill();

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_reason;
};

// A folder whose entries cannot be added or removed, with the files in it
// still writable: permissions 0555 and, for root, the calling thread without
// the capabilities that would override them. reason() says why it could not be made.
class ReadOnlyFolder
{
public:
    ReadOnlyFolder();
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;
    // Makes the folder read-only; files created before stay writable.
    bool seal();
    QString reason() const { return m_reason; }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    void unseal();
    QTemporaryDir m_dir;
    bool m_sealed = false;
    bool m_capsDropped = false;
    quint32 m_savedEffective[2] = {};
    QString m_reason;
};
