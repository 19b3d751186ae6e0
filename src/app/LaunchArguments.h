#pragma once

#include <QByteArray>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// The message a secondary instance sends: the UTF-8 bytes of its working
// directory, "<", then its arguments (program path first) joined by "<".
QByteArray argumentsMessage(const QStringList& arguments);
QByteArray instancePayload(const QString& workingDirectory, const QByteArray& message);

// A received message split at every "<". Fewer than three parts means the
// sender had no arguments and asks for a new empty window.
struct InstanceMessage
{
    bool opensNewWindow = true;
    QString launchDirectory;
    QStringList arguments; // program path first
};

InstanceMessage parseInstanceMessage(const QByteArray& message);

// What a command line asks of the current window. Width and height 0 mean
// absent, x and y -1 mean absent.
struct LaunchArguments
{
    bool applies = false; // false for fewer than two entries: nothing happens at all
    int width = 0;
    int height = 0;
    int x = -1;
    int y = -1;
    QStringList folders; // to open in the side bar, in order
    QStringList files;   // to open in the window, in order
};

// Walks the arguments after the program path: "-w", "-h", "-x" and "-y" take
// the next entry as a number (0 when not one; a flag without a value ends the
// walk), existing folders and files are collected. A relative name is looked
// for in launchDirectory first (absolute path kept) and then as written, which
// resolves against the current directory. A path that names nothing goes to
// the files, so that the window says it cannot be opened (in launchDirectory
// when that folder exists).
LaunchArguments parseLaunchArguments(const QStringList& arguments, const QString& launchDirectory);

// The window size to set, given the main window's current size; none leaves it.
std::optional<QSize> launchWindowSize(const LaunchArguments& launch, QSize current);
// The position to move to. A missing coordinate takes the main window widget's
// own position in its wrapper; none when neither is given.
std::optional<QPoint> launchWindowPosition(const LaunchArguments& launch, QPoint widgetPosition);
