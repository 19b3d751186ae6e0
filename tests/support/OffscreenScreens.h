#pragma once

// Screens of chosen sizes for the offscreen platform, for the tests of windows that fit the
// screen they open on. Called from a test class's static initMain(), which runs before the
// application (and with it the platform) is made:
//
//     static void initMain() { support::useOffscreenScreens({QSize(1366, 768), QSize(1280, 720)}); }
//
// The screens stand side by side from the origin, the first one primary. The platform takes
// the whole screen as its available area.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QSize>
#include <QString>

#include <unistd.h>

namespace support {

inline void useOffscreenScreens(const QList<QSize>& sizes)
{
    QJsonArray screens;
    int x = 0;
    for (const QSize& size : sizes) {
        screens.append(QJsonObject{{QStringLiteral("name"), QStringLiteral("screen%1").arg(screens.size())},
                                   {QStringLiteral("x"), x},
                                   {QStringLiteral("y"), 0},
                                   {QStringLiteral("width"), size.width()},
                                   {QStringLiteral("height"), size.height()},
                                   {QStringLiteral("logicalDpi"), 96},
                                   {QStringLiteral("dpr"), 1}});
        x += size.width();
    }
    const QJsonObject config{{QStringLiteral("screens"), screens}};
    // One file per process, read when the application starts and removed when the process ends.
    struct ScreensFile
    {
        QString path;
        ~ScreensFile() { QFile::remove(path); }
    };
    static ScreensFile screensFile{
        QDir::temp().filePath(QStringLiteral("quillgrid-offscreen-screens-%1.json").arg(qint64(::getpid())))};
    const QString& path = screensFile.path;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(QJsonDocument(config).toJson()) < 0 || !file.flush())
        qFatal("cannot write the offscreen screens file %s", qPrintable(path));
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(path));
}

} // namespace support
