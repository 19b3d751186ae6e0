#pragma once

#include "io/ImportSource.h"

#include <QString>
#include <QtGlobal>

#include <vector>

// What the opening road asks of the one who shows it: the window answers with its boxes, a test
// with a recording of what was asked.
class OpeningQuestions
{
public:
    enum class LargeFileAnswer { ReadOnly, Edit, Skip };
    // What becomes of a file that reads as JSON or XML: the import window takes it, it opens as
    // a table of its text, or it is left out.
    enum class ImportAnswer { Import, OpenAsTable, Skip };
    struct ImportableFile
    {
        QString path;
        ExchangeFormat format = ExchangeFormat::None;
    };

    virtual ~OpeningQuestions() = default;

    // How to open a file of that many mebibytes: an existing one, or one about to be made.
    virtual LargeFileAnswer askLargeFileQuestion(qint64 mebibytes, bool new_file) = 0;
    // Names the paths that opened nothing, one line each with its reason; the caller goes on
    // at once, the user reads it when the opening is done.
    virtual void showUnopenedFiles(const QString& text) = 0;

    // ---- The import offer, while "Detect Imported File Type Upon Opening File" is on ----
    // The JSON and XML files of a list opened each in its extension's parameters, asked about
    // once for them all, in the list's order: Import or OpenAsTable.
    virtual ImportAnswer askImportTogether(const std::vector<ImportableFile>& files) = 0;
    // One such file of a list opened in given parameters (files the import window wrote),
    // asked about as its turn comes: Import, OpenAsTable or Skip.
    virtual ImportAnswer askImport(const QString& path, ExchangeFormat format) = 0;
    // Hands the file to the import window, opened first when there is none.
    virtual void importFile(const QString& filepath) = 0;
};
