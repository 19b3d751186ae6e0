#pragma once

#include "core/ExtensionData.h"
#include "io/ImportSource.h"
#include "io/TableImport.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <vector>

// One source of an import run with its full text, the file it is written to, and how messages
// name it (its path, its address or "Clipboard").
struct ImportJob
{
    ImportSource source;
    QString outputPath;
    QString origin;
};

// An import run: the sources in the order they are converted, the table parameters and the
// state of "Preserve Original File Structure".
struct ImportRequest
{
    std::vector<ImportJob> jobs;
    ExtensionData parameters;
    bool preserveStructure = false;
};

// How one source ended: written (message: what of it could not be read, if anything) or not
// (message: why).
struct ImportJobOutcome
{
    QString outputPath;
    QString origin;
    TableImportStatus status = TableImportStatus::Written;
    QString message;
};

// The sources tried, in order. A canceled run lists those before the cancel and the one it
// stopped.
struct ImportResult
{
    std::vector<ImportJobOutcome> outcomes;
    bool canceled = false;

    QStringList writtenPaths() const;
};

// Converts the sources one after another with Conversion::importSource. progress receives the
// share of all the sources' text done (each source weighs its length) and stops the run by
// answering false: the source at hand is not written and the ones after it are not tried.
ImportResult runImport(const ImportRequest& request, const ImportProgress& progress);

Q_DECLARE_METATYPE(ImportRequest)
Q_DECLARE_METATYPE(ImportResult)
