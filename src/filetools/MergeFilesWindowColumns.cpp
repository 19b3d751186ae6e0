// The merge window's column list: the columns of all files with the number of files that
// have each, the key check boxes, and the highlighting that ties files and columns together.

#include "filetools/MergeFilesWindow.h"
#include "filetools/MergeSourceLoad.h"

#include "filetools/ClickToDeselectTableWidget.h"
#include "filetools/MergeSourceTableWidget.h"
#include "model/TableModel.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>

#include <algorithm>

// Gathers the column names of the listed files into one table of key check boxes and keeps lookups
// between files and columns in both directions. rebuildColumnList reads the names through
// sourceColumnNames, fills m_fileColumns and m_columnFiles, and passes the sorted list to
// populateColumnTable, which puts earlier ticks back. From there the ticks reach m_config through
// syncKeyColumnsToConfig. Names are compared trimmed and case-folded; m_columnRowNames holds that
// form in table row order, so it has to change together with the table. The highlight methods read
// the lookups and so depend on an earlier rebuild.
QStringList MergeFilesWindow::sourceColumnNames(const MergeSourceEntry& entry)
{
    const QFileInfo info(entry.filepath);
    // A missing file gives an empty list that is not cached, so its columns are read once the file
    // appears.
    if (entry.filepath.isEmpty() || !info.exists() || !info.isFile())
        return {};
    const QString signature = sourceSignature(entry, 1);
    const auto cached = m_headerCache.constFind(signature);
    if (cached != m_headerCache.constEnd())
        return *cached;
    TableModel model;
    model.setPreviewMode(true);
    model.num_header_rows = entry.header_rows;
    const QString delimiter = delimiterFromText(entry.parameters.delimiter);
    // Reads at most one row past the header: one header row gives a limit of 2, no header row
    // gives 1.
    model.loadFile(mergeSourceLoad(entry.filepath, delimiter, EncodingType(entry.parameters.encoding),
                                   ParsingStandard(entry.parameters.parsingStandard),
                                   std::max(entry.header_rows + 1, 1)));
    const QStringList names = model.getHeaderRowValues();
    m_headerCache.insert(signature, names);
    return names;
}

// Counts a column once per file and shows the first spelling met. With ID, id and Name in one file
// and Id in a second, the table lists ID with 2/2 and Name with 1/2.
void MergeFilesWindow::rebuildColumnList()
{
    if (!m_columnTable)
        return;
    // The selection and the highlight are saved as names, because row numbers no longer hold once
    // the list is rebuilt. Both must be read before populateColumnTable replaces m_columnRowNames.
    QString selectedKey;
    const QModelIndexList selected = m_columnTable->selectionModel()->selectedRows(0);
    if (!selected.isEmpty() && selected.first().row() < m_columnRowNames.size())
        selectedKey = m_columnRowNames[selected.first().row()];
    const QString highlightedKey = m_highlightedKeyName;

    m_fileColumns.clear();
    m_columnFiles.clear();
    m_highlightedKeyRow = -1;
    m_highlightedKeyName.clear();

    QStringList names;
    QSet<QString> seenAnywhere;
    QHash<QString, int> counts;
    int fileCount = 0;
    for (int i = 0; i < m_sources.size(); ++i) {
        const MergeSourceEntry& entry = m_sources[i];
        // An entry without a path is left out of the total, but i still counts it, so both lookups
        // stay keyed by the index in m_sources.
        if (entry.filepath.isEmpty())
            continue;
        // A path whose file does not exist adds no columns, yet it counts in the total after the
        // slash.
        ++fileCount;
        QSet<QString> seenInFile;
        for (const QString& name : sourceColumnNames(entry)) {
            const QString trimmed = name.trimmed();
            if (trimmed.isEmpty())
                continue;
            const QString folded = trimmed.toCaseFolded();
            if (!seenInFile.contains(folded)) {
                seenInFile.insert(folded);
                counts[folded] += 1;
                m_fileColumns[i].insert(folded);
                m_columnFiles[folded].insert(i);
            }
            if (!seenAnywhere.contains(folded)) {
                seenAnywhere.insert(folded);
                names.append(trimmed);
            }
        }
    }
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    populateColumnTable(names, &counts, fileCount);

    // The highlighted column goes before the selected one. If neither is in the new list, no row
    // is selected here.
    int restore = highlightedKey.isEmpty() ? -1 : int(m_columnRowNames.indexOf(highlightedKey));
    if (restore < 0 && !selectedKey.isEmpty())
        restore = int(m_columnRowNames.indexOf(selectedKey));
    if (restore >= 0)
        m_columnTable->selectRow(restore);
    if (!highlightedKey.isEmpty()) {
        const int row = int(m_columnRowNames.indexOf(highlightedKey));
        if (row >= 0) {
            // highlightSourcesOfColumn takes a call for the row already highlighted as a wish to
            // switch it off, so the stored row is reset first to make sure the marks come back.
            m_highlightedKeyRow = -1;
            m_highlightedKeyName.clear();
            highlightSourcesOfColumn(row);
        } else {
            clearSourceHighlights();
        }
    }
}

// Without counts the table shows 0 before the slash, or no count text at all when there are no
// files.
void MergeFilesWindow::setColumnList(const QStringList& names)
{
    populateColumnTable(names, nullptr, countSources());
}

// Builds all rows anew. A tick survives by its folded name, so a ticked ID stays ticked when the
// list now spells it id, while the tick of a column that is gone is dropped.
void MergeFilesWindow::populateColumnTable(const QStringList& names, const QHash<QString, int>* counts, int fileCount)
{
    if (!m_columnTable)
        return;
    QSet<QString> previouslyTicked;
    for (const QString& key : std::as_const(m_tickedKeys))
        previouslyTicked.insert(key.toCaseFolded());
    m_columnTable->clearContents();
    m_tickedKeys.clear();
    m_columnRowNames.clear();
    m_columnTable->setRowCount(int(names.size()));
    for (int row = 0; row < names.size(); ++row) {
        const QString trimmed = names[row].trimmed();
        const QString folded = trimmed.toCaseFolded();
        m_columnRowNames.append(folded);
        auto* box = new QCheckBox;
        m_columnTable->setCellWidget(row, 0, box);
        auto* nameItem = new QTableWidgetItem(trimmed);
        nameItem->setData(Qt::UserRole, false);
        m_columnTable->setItem(row, 1, nameItem);
        auto* countItem = new QTableWidgetItem;
        countItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (fileCount > 0)
            countItem->setText(QStringLiteral("%1/%2").arg(counts ? counts->value(folded, 0) : 0).arg(fileCount));
        m_columnTable->setItem(row, 2, countItem);
        // The box is ticked before its signal is connected, so restoring ticks does not run
        // onKeyColumnToggled row by row; the one sync after the loop covers them.
        if (previouslyTicked.contains(folded)) {
            box->setChecked(true);
            m_tickedKeys.insert(trimmed);
        }
        connect(box, &QCheckBox::toggled, this,
                [this, trimmed](bool checked) { onKeyColumnToggled(trimmed, checked); });
    }
    m_columnTable->resizeColumnToContents(0);
    m_columnTable->resizeColumnToContents(2);
    m_columnTable->horizontalHeader()->setStretchLastSection(false);
    syncKeyColumnsToConfig();
    if (!m_batch)
        updateOutputPreview();
}

void MergeFilesWindow::onKeyColumnToggled(const QString& name, bool checked)
{
    if (checked)
        m_tickedKeys.insert(name);
    else
        m_tickedKeys.remove(name);
    syncKeyColumnsToConfig();
    if (!m_batch)
        updateOutputPreview();
}

// Reads the boxes and not m_tickedKeys, so the keys come out in table order and in the spelling
// shown. With no key ticked, both option groups that depend on keys are disabled.
void MergeFilesWindow::syncKeyColumnsToConfig()
{
    QStringList keys;
    if (m_columnTable) {
        for (int row = 0; row < m_columnTable->rowCount(); ++row) {
            const auto* box = qobject_cast<QCheckBox*>(m_columnTable->cellWidget(row, 0));
            const QTableWidgetItem* item = m_columnTable->item(row, 1);
            if (box && box->isChecked() && item)
                keys.append(item->text());
        }
    }
    m_config.key_columns = keys;
    const bool enabled = !keys.isEmpty();
    if (m_recordSelectionGroup)
        m_recordSelectionGroup->setEnabled(enabled);
    if (m_columnConflictsGroup)
        m_columnConflictsGroup->setEnabled(enabled);
}

void MergeFilesWindow::onColumnCellClicked(int row, int column)
{
    if (!m_columnTable || row < 0 || row >= m_columnTable->rowCount())
        return;
    // toggle() emits the box's signal, so onKeyColumnToggled has updated the keys before the
    // highlight changes.
    if (column == 0) {
        if (auto* box = qobject_cast<QCheckBox*>(m_columnTable->cellWidget(row, 0)))
            box->toggle();
    }
    highlightSourcesOfColumn(row);
}

void MergeFilesWindow::onClearKeyColumnsClicked()
{
    if (!m_columnTable)
        return;
    // The signals are blocked below, so onKeyColumnToggled cannot remove these names. If they
    // stayed, the next populateColumnTable would tick the boxes again.
    m_tickedKeys.clear();
    for (int row = 0; row < m_columnTable->rowCount(); ++row) {
        if (auto* box = qobject_cast<QCheckBox*>(m_columnTable->cellWidget(row, 0))) {
            const QSignalBlocker blocker(box);
            box->setChecked(false);
        }
    }
    syncKeyColumnsToConfig();
    if (!m_batch)
        updateOutputPreview();
}

// Matches by header text, since the list is sorted and does not follow the file's column order.
// Gives -1 for a column outside the header, an empty name or a name that is not in the list.
int MergeFilesWindow::columnRowForPreviewColumn(int column) const
{
    if (!m_currentPreviewModel || m_columnRowNames.isEmpty())
        return -1;
    const QStringList headers = m_currentPreviewModel->getHeaderRowValues();
    if (column < 0 || column >= headers.size())
        return -1;
    const QString key = fold(headers[column]);
    if (key.isEmpty())
        return -1;
    return int(m_columnRowNames.indexOf(key));
}

// Keeps the highlight mark in the item's user data; clearing it stores an invalid value, and a
// cell without an item is skipped. The callers repaint the viewport afterwards.
void MergeFilesWindow::setRowFlag(QTableWidget* table, int row, int column, bool flag)
{
    if (QTableWidgetItem* item = table->item(row, column))
        item->setData(Qt::UserRole, flag ? QVariant(true) : QVariant());
}

// Old marks are cleared first, so -1 or a source without known columns leaves the list unmarked.
void MergeFilesWindow::highlightColumnsOfSource(int source)
{
    if (!m_columnTable)
        return;
    for (int row = 0; row < m_columnTable->rowCount(); ++row)
        setRowFlag(m_columnTable, row, 1, false);
    const auto found = m_fileColumns.constFind(source);
    if (source >= 0 && found != m_fileColumns.constEnd()) {
        for (int row = 0; row < m_columnRowNames.size(); ++row) {
            if (found->contains(m_columnRowNames[row]))
                setRowFlag(m_columnTable, row, 1, true);
        }
    }
    m_columnTable->viewport()->update();
}

// Works as a switch: a second call with the highlighted row clears the marks. A row outside the
// list clears them too.
void MergeFilesWindow::highlightSourcesOfColumn(int row)
{
    if (!m_sourcesTable)
        return;
    if (row >= 0 && row == m_highlightedKeyRow) {
        clearSourceHighlights();
        return;
    }
    m_highlightedKeyName.clear();
    for (int i = 0; i < m_sourcesTable->rowCount(); ++i)
        setRowFlag(m_sourcesTable, i, 0, false);
    if (row < 0 || row >= m_columnRowNames.size()) {
        m_highlightedKeyRow = -1;
        m_sourcesTable->viewport()->update();
        return;
    }
    m_highlightedKeyRow = row;
    // The name is kept beside the row so that rebuildColumnList can find the column again after
    // the rows have moved.
    m_highlightedKeyName = m_columnRowNames[row];
    const auto found = m_columnFiles.constFind(m_highlightedKeyName);
    if (found != m_columnFiles.constEnd()) {
        for (int source : *found) {
            // These indexes come from m_sources, so one past the table's last row is skipped.
            if (source < m_sourcesTable->rowCount())
                setRowFlag(m_sourcesTable, source, 0, true);
        }
    }
    m_sourcesTable->viewport()->update();
}

void MergeFilesWindow::clearSourceHighlights()
{
    // The state is reset before the table is checked, so it is cleared even when there is no
    // table.
    m_highlightedKeyRow = -1;
    m_highlightedKeyName.clear();
    if (!m_sourcesTable)
        return;
    for (int i = 0; i < m_sourcesTable->rowCount(); ++i)
        setRowFlag(m_sourcesTable, i, 0, false);
    m_sourcesTable->viewport()->update();
}

void MergeFilesWindow::clearColumnHighlights()
{
    if (!m_columnTable)
        return;
    for (int row = 0; row < m_columnTable->rowCount(); ++row)
        setRowFlag(m_columnTable, row, 1, false);
    m_columnTable->viewport()->update();
}
