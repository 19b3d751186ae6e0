#pragma once

#include "support/ModelHelpers.h"

#include "support/RangeText.h"

#include <QDir>

namespace modeltest {

// Writes a table given as "a\tb|c\td" (rows split at '|', cells at TAB, so cells may hold
// commas) into dir and loads it through the model, tab-delimited.
inline bool loadTableText(TableModel& model, const QString& dir, const QString& table, bool readOnly = false)
{
    // Equal tables share one file: its bytes are the same.
    const QString path = QDir(dir).filePath(QStringLiteral("table%1.tsv").arg(qHash(table)));
    QByteArray bytes;
    for (const QString& row : table.split(QLatin1Char('|')))
        bytes += row.toUtf8() + "\n";
    return writeFile(path, bytes) && loadAndWait(model, path, false, readOnly, QStringLiteral("\t"));
}

} // namespace modeltest
