#include "app/LaunchArguments.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr char kSeparator = '<';

// Adds an existing folder or file to its list; false when nothing is there.
bool addExisting(LaunchArguments& launch, const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    (info.isDir() ? launch.folders : launch.files).append(path);
    return true;
}

// Sorts one path argument into the folder or file list.
void addPath(LaunchArguments& launch, const QString& argument, const QString& launchDirectory)
{
    // An empty entry names nothing (as written it would be the current folder).
    if (argument.isEmpty())
        return;
    const bool relative = QDir::isRelativePath(argument) && !launchDirectory.isEmpty();
    if (relative && addExisting(launch, QDir(launchDirectory).absoluteFilePath(argument)))
        return;
    if (addExisting(launch, argument))
        return;
    // A path that names nothing still goes to the window, which tells the user so; where the
    // sender's folder exists, named as the sender meant it.
    launch.files.append(relative && QDir(launchDirectory).exists() ? QDir(launchDirectory).absoluteFilePath(argument)
                                                                   : argument);
}

} // namespace

QByteArray argumentsMessage(const QStringList& arguments)
{
    return arguments.join(QLatin1Char(kSeparator)).toUtf8();
}

QByteArray instancePayload(const QString& workingDirectory, const QByteArray& message)
{
    return workingDirectory.toUtf8() + kSeparator + message;
}

InstanceMessage parseInstanceMessage(const QByteArray& message)
{
    const QList<QByteArray> parts = message.split(kSeparator);
    InstanceMessage result;
    if (parts.size() < 3)
        return result;
    result.opensNewWindow = false;
    result.launchDirectory = QString::fromUtf8(parts.front());
    for (qsizetype i = 1; i < parts.size(); ++i)
        result.arguments.append(QString::fromUtf8(parts[i]));
    return result;
}

LaunchArguments parseLaunchArguments(const QStringList& arguments, const QString& launchDirectory)
{
    LaunchArguments launch;
    if (arguments.size() < 2)
        return launch;
    launch.applies = true;

    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        int* number = nullptr;
        if (argument == QLatin1String("-w"))
            number = &launch.width;
        else if (argument == QLatin1String("-h"))
            number = &launch.height;
        else if (argument == QLatin1String("-x"))
            number = &launch.x;
        else if (argument == QLatin1String("-y"))
            number = &launch.y;

        if (!number) {
            addPath(launch, argument, launchDirectory);
            continue;
        }
        if (i + 1 == arguments.size())
            break;
        *number = arguments[++i].toInt(nullptr, 10);
    }
    return launch;
}

std::optional<QSize> launchWindowSize(const LaunchArguments& launch, QSize current)
{
    if (launch.width > 0)
        return QSize(launch.width, launch.height > 0 ? launch.height : current.height());
    if (launch.height > 0)
        return QSize(current.width(), launch.height);
    return std::nullopt;
}

std::optional<QPoint> launchWindowPosition(const LaunchArguments& launch, QPoint widgetPosition)
{
    if (launch.x < 0 && launch.y < 0)
        return std::nullopt;
    return QPoint(launch.x >= 0 ? launch.x : widgetPosition.x(),
                  launch.y >= 0 ? launch.y : widgetPosition.y());
}
