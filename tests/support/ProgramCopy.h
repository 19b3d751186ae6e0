#pragma once

// Runs a test binary again from a copy in a temporary folder, so that the configuration
// folder beside the program ("config", with its "Themes" and preference files) belongs to
// that one run and no other test sees what it writes there.
//
//     int main(int argc, char** argv)
//     {
//         if (!support::isProgramCopy("MY_TEST_CHILD"))
//             return support::runProgramCopy("MY_TEST_CHILD", argc, argv);
//         QApplication app(argc, argv);
//         ...
//     }

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace support {

inline bool isProgramCopy(const char* variable)
{
    return qEnvironmentVariableIsSet(variable);
}

// The copy's exit code; 1 when it could not be made or did not finish in time.
inline int runProgramCopy(const char* variable, int argc, char** argv, int timeoutMs = 120000)
{
    QCoreApplication core(argc, argv);
    QTemporaryDir dir;
    const QString program = dir.filePath(QCoreApplication::applicationName());
    if (!dir.isValid() || !QFile::copy(QCoreApplication::applicationFilePath(), program))
        return 1;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(variable), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(program, QCoreApplication::arguments().mid(1));
    if (!child.waitForFinished(timeoutMs) || child.exitStatus() != QProcess::NormalExit) {
        std::fprintf(stderr, "The copy of the test program did not finish.\n");
        return 1;
    }
    return child.exitCode();
}

} // namespace support
