// Every test program keeps its settings in a folder of its own, made before
// main() runs and removed at exit, so that no test reads or writes the user's
// real settings, whether CTest or a developer starts it. A test that starts a
// program of its own names that program's folder in R7_TEST_CONFIG_HOME.
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

namespace {

struct IsolatedSettings {
    QTemporaryDir folder;
    IsolatedSettings()
    {
        const QByteArray given = qgetenv("R7_TEST_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", given.isEmpty() ? QFile::encodeName(folder.path()) : given);
    }
};

const IsolatedSettings isolatedSettings;

} // namespace
