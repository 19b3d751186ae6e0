#pragma once

#include <QColor>

#include <optional>

// The desktop's light or dark preference on this platform, in place of the
// registry values another platform keeps: first the settings portal's
// "color-scheme" (1 dark, 2 light, 0 no preference), then the platform palette's
// window colour, else light.

// The decision from its two inputs; `portalAnswer` is empty when the portal
// could not be asked.
bool isDarkColorScheme(std::optional<int> portalAnswer, const QColor& windowColor);

// Asks the settings portal on the user's session bus (200 ms at most).
std::optional<int> portalColorScheme();

// Makes isSystemDarkTheme() ask the portal and the platform palette.
void installDesktopColorSchemeProbe();
