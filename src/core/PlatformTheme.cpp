#include "core/PlatformTheme.h"

#include <QColor>
#include <QWidget>

namespace {

SystemDarkThemeProbe& darkThemeProbe()
{
    static SystemDarkThemeProbe probe;
    return probe;
}

} // namespace

bool isSystemDarkTheme()
{
    const SystemDarkThemeProbe& probe = darkThemeProbe();
    return probe ? probe() : false;
}

void setSystemDarkThemeProbe(SystemDarkThemeProbe probe)
{
    darkThemeProbe() = std::move(probe);
}

void setWindowCaptionColor(QWidget* widget, const QColor& color)
{
    Q_UNUSED(widget);
    Q_UNUSED(color);
}
