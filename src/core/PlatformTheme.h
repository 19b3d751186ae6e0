#pragma once

#include <functional>

// Whether the desktop runs in dark mode. There is no portable way to ask this on
// every desktop, so the answer comes from a probe that the application (or a
// test) installs; without a probe the desktop counts as light. Each call asks
// the probe again, nothing is cached.
bool isSystemDarkTheme();

using SystemDarkThemeProbe = std::function<bool()>;
// Installs the probe behind isSystemDarkTheme; an empty probe restores "light".
void setSystemDarkThemeProbe(SystemDarkThemeProbe probe);
