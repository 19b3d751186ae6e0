#include "app/Application.h"
#include "app/ProgramControl.h"
#include "app/ScreenshotHook.h"

#include <QGuiApplication>

int main(int argc, char* argv[])
{
    // Fractional scale factors are used as they are (Qt 6's default, set before the application exists).
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    Application app(argc, argv, true, SingleApplication::User, 1000);
    if (app.isSecondary())
        return app.forwardArguments();
    ProgramControl::installIfRequested(&app);
    installScreenshotHooks();
    return app.exec();
}
