#pragma once

#include "core/FileParameters.h"
#include "io/ImportSource.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <vector>

class TableModel;

// One table to export: its model, the line ending of its file and its file's path (empty for a
// table never saved).
struct ExportTable
{
    const TableModel* model = nullptr;
    LineEndingType lineEnding = LineEndingType::LF;
    QString filePath;
};

// The export of one or more tables as JSON or XML files: the folder to write into (asked
// unless each file goes beside its table's own file), a file name for each table that has no
// file, a question before existing files are overwritten, one conversion per table, and the
// message that lists what was exported and what failed.
class ExportRun : public QObject
{
    Q_OBJECT

public:
    struct Outcome
    {
        int table;      // index into the tables of the run
        QString target; // the file written (or not)
        bool written;
        QString error;
    };

    ExportRun(ExchangeFormat format, bool toOriginatingFolders, QString defaultFolder, QObject* parent = nullptr);

    // activate(i) is called before the file name of table i (one without a file) is asked.
    void run(const std::vector<ExportTable>& tables, const std::function<void(int)>& activate = {});
    const std::vector<Outcome>& outcomes() const { return m_outcomes; }
    // The target name of a table with a file: its base name (up to the first dot) and ".json"
    // or ".xml".
    QString targetName(const QString& filePath) const;

    // The completion message (nothing when nothing was tried); the folders of the written files
    // are opened with open while its box stays ticked.
    void showCompletionMessage(const std::function<bool(const QUrl&)>& open);

private:
    QString extension() const;

    ExchangeFormat m_format;
    bool m_toOriginatingFolders;
    QString m_defaultFolder;
    std::vector<ExportTable> m_tables;
    std::vector<Outcome> m_outcomes;
};
