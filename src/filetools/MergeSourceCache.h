#pragma once

#include <QHash>
#include <QSet>
#include <QString>

#include <memory>

class TableModel;

// "path|size|time|delimiter|encoding|parsing standard|header rows|limit": equal signatures
// mean that a table read earlier with those parameters can be used again. The path is the
// canonical one (absolute when the file does not exist); size and time are -1 for a missing
// file, the time in milliseconds since the epoch.
QString mergeSourceSignature(const QString& path, const QString& delimiter, int encoding, int parsingStandard,
                             int headerRows, int limit);

// The preview-loaded source tables of a merge window, by signature, so that the output
// preview does not read every file again at each option change. Interface thread only.
class MergeSourceCache
{
public:
    MergeSourceCache();
    ~MergeSourceCache();
    MergeSourceCache(const MergeSourceCache&) = delete;
    MergeSourceCache& operator=(const MergeSourceCache&) = delete;

    // The table under the signature, or null; marks it as used by the current run.
    TableModel* find(const QString& signature);
    // Takes the table over under the signature and marks it as used.
    void store(const QString& signature, std::unique_ptr<TableModel> model);
    // Drops every table the run since the last call did not use.
    void dropUnused();
    void clear();
    int size() const { return int(m_models.size()); }

private:
    QHash<QString, std::shared_ptr<TableModel>> m_models;
    QSet<QString> m_used;
};
