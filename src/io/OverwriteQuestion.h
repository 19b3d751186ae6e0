#pragma once

#include <QStringList>

// Asks before the import and the export write over existing files: "&Overwrite" (the default)
// or "Do&n't Overwrite" (also Escape), with the paths one per line. True to overwrite them.
bool askToOverwrite(const QStringList& existing);
