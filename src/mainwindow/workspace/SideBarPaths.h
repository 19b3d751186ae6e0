#pragma once

#include <QString>

// Paths as the side bar and the tab bar compare them: the absolute path when the file or
// folder exists, else the path as given; cleaned in both cases. Empty stays empty.
QString normalizePath(const QString& path);

// Whether `path` is `folder` or lies below it, both normalized; case-sensitive, as file
// names are on Linux. A folder ending in "/" (the root) contains every path under it.
bool isPathInside(const QString& path, const QString& folder);
