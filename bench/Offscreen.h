#pragma once

#include <QString>
#include <QtGlobal>

#include <cstdio>

// Runs the driver's windows on the offscreen platform unless the caller chose one, and keeps the
// platform's note about a missing runtime folder from repeating on every run.
inline void useOffscreenPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        if (!message.startsWith(QLatin1String("QStandardPaths:")))
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
}
