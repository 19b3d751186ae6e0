/*
 * Answers the dark-mode question through one replaceable probe, kept in a function-local static so
 * that it exists before its first use.
 */
#include "core/PlatformTheme.h"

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
