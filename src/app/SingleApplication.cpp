/*
 * Decides at start whether this process is the primary instance or a secondary one, and lets a
 * secondary hand its launch data to the primary. The constructor opens a channel in the runtime
 * folder under a key made from the user id and the program folder, so starts of one installation
 * by one user meet at the same place. Both sending methods turn back in the primary and otherwise
 * write a single payload of folder and message to the channel's socket.
 */
#include "app/SingleApplication.h"

#include "app/InstanceChannel.h"
#include "app/LaunchArguments.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

#include <cstdlib>

namespace {

constexpr int kMessageTimeout = 100;

} // namespace

SingleApplication::SingleApplication(int& argc, char** argv, bool allowSecondary, int options,
                                     int timeout, const QString& userData)
    : QApplication(argc, argv)
    , m_timeout(timeout)
{
    m_channel = new InstanceChannel(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation),
                                    instanceKey(::getuid(), applicationDirPath()), timeout, this);
    // Needs m_channel, which isSecondary() reads. The process ends inside the constructor, so a
    // refused secondary never reaches the code after it.
    if (!allowSecondary && isSecondary())
        std::exit(EXIT_SUCCESS);
    connect(m_channel, &InstanceChannel::messageReceivedSignal, this,
            &SingleApplication::receivedMessage);
}

SingleApplication::~SingleApplication() = default;

bool SingleApplication::isPrimary() const
{
    return m_channel->isPrimary();
}

bool SingleApplication::isSecondary() const
{
    return !m_channel->isPrimary();
}

bool SingleApplication::sendMessage(const QByteArray& message, const QString& workingDirectory,
                                    int timeout, SendMode)
{
    if (isPrimary())
        return false;
    return InstanceChannel::send(m_channel->socketPath(), instancePayload(workingDirectory, message),
                                 timeout);
}

int SingleApplication::forwardArguments()
{
    if (isPrimary())
        return 1;
    const QByteArray payload = instancePayload(QDir::currentPath(), argumentsMessage(arguments()));
    return InstanceChannel::forward(m_channel->socketPath(), payload, kMessageTimeout, m_timeout);
}

QString SingleApplication::instanceKey(uint uid, const QString& programDirPath)
{
    QString folder = QFileInfo(programDirPath).canonicalFilePath();
    // canonicalFilePath() resolves symbolic links, so two routes to one folder give one key, but
    // it is empty for a path that does not exist.
    if (folder.isEmpty())
        folder = QDir::cleanPath(programDirPath);
    const QByteArray digest =
        QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return QStringLiteral("quillgrid-%1-%2").arg(uid).arg(QString::fromLatin1(digest));
}
