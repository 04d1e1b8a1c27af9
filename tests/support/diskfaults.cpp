/*
 * Gives tests disk failures on Linux. FileSizeLimit lowers RLIMIT_FSIZE with SIGXFSZ ignored, so
 * oversized writes fail instead of ending the process. SmallTmpfs mounts a 64 KiB tmpfs on a
 * temporary folder and can fill it, and ReadOnlyFolder removes write permission and, under root,
 * the capabilities that override it. Each object undoes its change in its destructor and stores in
 * m_reason why it could not make it.
 */
#include "support/diskfaults.h"

#include <QFile>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

QString errnoText() { return QString::fromLocal8Bit(std::strerror(errno)); }

// The calling thread's capability sets (version 3: two words each).
bool getCaps(__user_cap_data_struct (&data)[2])
{
    __user_cap_header_struct header {_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capget, &header, data) == 0;
}

bool setCaps(__user_cap_data_struct (&data)[2])
{
    __user_cap_header_struct header {_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capset, &header, data) == 0;
}

} // namespace

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    if (getrlimit(RLIMIT_FSIZE, &m_previous) != 0)
        return;
    rlimit limit = m_previous;
    limit.rlim_cur = bytes;
    // SIGXFSZ is ignored before the limit is set, and the old handler comes back even when
    // setrlimit failed.
    m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    m_set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

FileSizeLimit::~FileSizeLimit()
{
    if (m_set)
        setrlimit(RLIMIT_FSIZE, &m_previous);
    std::signal(SIGXFSZ, m_previousHandler);
}

SmallTmpfs::SmallTmpfs()
{
    if (geteuid() != 0) {
        m_reason = QStringLiteral("mounting a tmpfs needs root");
        return;
    }
    const QByteArray path = QFile::encodeName(m_dir.path());
    if (mount("tmpfs", path.constData(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, "size=64k,mode=0755") != 0) {
        m_reason = QStringLiteral("cannot mount a tmpfs here: ") + errnoText();
        return;
    }
    m_mounted = true;
}

SmallTmpfs::~SmallTmpfs()
{
    if (m_mounted)
        umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

bool SmallTmpfs::fill()
{
    QFile filler(m_dir.filePath(QStringLiteral("filler")));
    if (!m_mounted || !filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    // Unbuffered 512-byte writes stop at the first short write, and the byte loop then writes
    // until a single byte no longer fits.
    const QByteArray block(512, 'x');
    while (filler.write(block) == block.size()) {
    }
    // The last partial block: byte by byte up to the end.
    while (filler.write("x", 1) == 1) {
    }
    return true;
}

ReadOnlyFolder::ReadOnlyFolder() = default;

ReadOnlyFolder::~ReadOnlyFolder()
{
    unseal();
}

bool ReadOnlyFolder::seal()
{
    if (chmod(QFile::encodeName(m_dir.path()).constData(), 0555) != 0) {
        m_reason = QStringLiteral("chmod: ") + errnoText();
        return false;
    }
    // m_sealed is set before the capability steps so that unseal restores the mode even when they
    // fail.
    m_sealed = true;
    if (geteuid() == 0) {
        __user_cap_data_struct caps[2];
        if (!getCaps(caps)) {
            m_reason = QStringLiteral("capget: ") + errnoText();
            return false;
        }
        m_savedEffective[0] = caps[0].effective;
        m_savedEffective[1] = caps[1].effective;
        // These capabilities let root ignore file modes, so without dropping them root could still
        // write into the 0555 folder; all three are below 32 and sit in the first word.
        for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            caps[0].effective &= ~(1u << cap);
        if (!setCaps(caps)) {
            m_reason = QStringLiteral("capset: ") + errnoText();
            return false;
        }
        m_capsDropped = true;
    }
    return true;
}

void ReadOnlyFolder::unseal()
{
    if (m_capsDropped) {
        __user_cap_data_struct caps[2];
        if (getCaps(caps)) {
            caps[0].effective = m_savedEffective[0];
            caps[1].effective = m_savedEffective[1];
            setCaps(caps);
        }
        m_capsDropped = false;
    }
    if (m_sealed)
        chmod(QFile::encodeName(m_dir.path()).constData(), 0755);
    m_sealed = false;
}
