#pragma once

// Tables for the file-tool tests: a whole small table as one string, rows split at '|' and
// cells at ',' (or TAB where cells hold commas), loaded through the table model.

#include "support/ModelHelpers.h"

#include <QDir>
#include <QTemporaryDir>

namespace filetools_test {

// Writes the table as a file named name in dir (LF line ends) and loads it through the model.
inline bool loadGrid(TableModel& model, const QTemporaryDir& dir, const QString& name, const QString& grid,
                     bool readOnly = false, QChar delimiter = QLatin1Char(','))
{
    QByteArray bytes;
    for (const QString& row : grid.split(QLatin1Char('|')))
        bytes += row.toUtf8() + "\n";
    const QString path = dir.filePath(name);
    return support::writeFile(path, bytes) &&
           modeltest::loadAndWait(model, path, false, readOnly, QString(delimiter));
}

} // namespace filetools_test
