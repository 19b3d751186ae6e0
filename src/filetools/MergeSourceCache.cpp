/*
 * Keeps loaded tables under a text made of the file's path, size, time and read parameters, so a
 * changed file no longer matches its old entry. Finding or storing a table marks its signature,
 * and dropUnused() erases the unmarked tables and then resets the marks. It therefore belongs
 * after the lookups of a run, not before them. The cache stays the owner of the tables that find()
 * returns.
 */
#include "filetools/MergeSourceCache.h"

#include "model/TableModel.h"

#include <QDateTime>
#include <QFileInfo>

QString mergeSourceSignature(const QString& path, const QString& delimiter, int encoding, int parsingStandard,
                             int headerRows, int limit)
{
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    QString canonical = info.canonicalFilePath();
    // canonicalFilePath() is empty for a file that does not exist.
    if (canonical.isEmpty())
        canonical = info.absoluteFilePath();
    const bool exists = info.exists();
    const qint64 size = exists ? info.size() : -1;
    const qint64 time = exists ? info.lastModified().toMSecsSinceEpoch() : -1;
    // One arg() call fills all the places in a single pass, so a %1 inside the path or delimiter
    // stays as it is.
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
        .arg(canonical, QString::number(size), QString::number(time), delimiter, QString::number(encoding),
             QString::number(parsingStandard), QString::number(headerRows), QString::number(limit));
}

MergeSourceCache::MergeSourceCache() = default;
MergeSourceCache::~MergeSourceCache() = default;

TableModel* MergeSourceCache::find(const QString& signature)
{
    const auto found = m_models.constFind(signature);
    if (found == m_models.constEnd())
        return nullptr;
    m_used.insert(signature);
    return found->get();
}

void MergeSourceCache::store(const QString& signature, std::unique_ptr<TableModel> model)
{
    // QHash copies its values, which a unique_ptr does not allow. A table already under the
    // signature is replaced, which ends the cache's hold on it.
    m_models.insert(signature, std::shared_ptr<TableModel>(std::move(model)));
    m_used.insert(signature);
}

void MergeSourceCache::dropUnused()
{
    for (auto it = m_models.begin(); it != m_models.end();) {
        if (m_used.contains(it.key()))
            ++it;
        else
            it = m_models.erase(it);
    }
    m_used.clear();
}

void MergeSourceCache::clear()
{
    m_models.clear();
    m_used.clear();
}
