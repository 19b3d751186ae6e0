#pragma once

// Helpers shared by the in-memory store tests.

#include "data/EditableDataContainer.h"
#include "support/Files.h"
#include "support/TableFiles.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QList>
#include <QObject>
#include <QString>
#include <QWaitCondition>

#include <memory>


inline constexpr auto& cv = support::toCharVec;
inline constexpr auto& qb = support::toQByteArray;
using support::readFile;
using support::writeFile;

inline QStringList folderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Every cell of the table, rowCount() rows of colCount() cells.
inline Table tableOf(EditableDataContainer& store)
{
    Table table;
    for (int r = 0; r < store.rowCount(); ++r) {
        QByteArrayList row;
        for (int c = 0; c < store.colCount(); ++c)
            row << qb(store.getCell(r, c, false));
        table << row;
    }
    return table;
}

// Fills a store the way a load does: setCell for every cell, then identity maps.
inline void fill(EditableDataContainer& store, const Table& table)
{
    for (int r = 0; r < table.size(); ++r)
        for (int c = 0; c < table[r].size(); ++c)
            store.setCell(r, c, cv(table[r][c]));
    store.resetMaps();
}

// A store whose read window can be made tiny, so that fields cross window ends, whose load can
// be split into tiny chunks for threads, so that records cross chunk ends, and whose save can
// be split into short runs of rows for threads.
class WindowedStore : public EditableDataContainer
{
public:
    qint64 window = 0; // 0: the default window
    int threads = 0;   // with chunkBytes > 0: the load's split, else the store's own
    qint64 chunkBytes = 0;
    int saveThreads = 0; // with runRows > 0: the save's split, else the store's own
    int runRows = 0;

protected:
    qint64 readWindowSize() const override { return window > 0 ? window : EditableDataContainer::readWindowSize(); }
    LoadSplit loadSplit(qint64 fileBytes) const override
    {
        return chunkBytes > 0 ? LoadSplit{threads, chunkBytes} : EditableDataContainer::loadSplit(fileBytes);
    }
    SaveSplit saveSplit() const override
    {
        return runRows > 0 ? SaveSplit{saveThreads, runRows} : EditableDataContainer::saveSplit();
    }
};

struct LoadSettings
{
    char delimiter = ',';
    int parsingStandard = ParsingStandard::RFC_4180;
    int encoding = EncodingType::UTF8;
    int rowLimit = INT_MAX;
    qint64 window = 0;
};

inline void configure(EditableDataContainer& store, const QString& path, const LoadSettings& s)
{
    store.setFilePath(path);
    store.setDelimiters(s.delimiter, s.delimiter);
    store.setParsingStandard(s.parsingStandard);
    store.setEncoding(s.encoding);
    store.setLineEnding(LineEndingType::LF);
    store.rowLimit = s.rowLimit;
}

// Stand-in for the table view's side of the load progress hand-shake: receives the store's
// progress signals on its own (the test's) thread and wakes the waiting loader after each one.
class ProgressWaker : public QObject
{
public:
    ProgressWaker(AbstractDataContainer* store, QWaitCondition* condition)
        : m_condition(condition)
    {
        connect(store, &AbstractDataContainer::startProgressUpdateSignal, this, [this] { onStartProgressUpdate(); });
        connect(store, &AbstractDataContainer::loadProgressUpdateSignal, this,
                [this](int curr, int total, int mb) { onLoadProgressUpdate(curr, total, mb); });
    }
    int starts = 0;
    QList<QList<int>> reports;

    void onStartProgressUpdate()
    {
        ++starts;
        m_condition->wakeAll();
    }
    void onLoadProgressUpdate(int curr, int total, int filesizeMb)
    {
        reports << QList<int>{curr, total, filesizeMb};
        m_condition->wakeAll();
    }

private:
    QWaitCondition* m_condition;
};
