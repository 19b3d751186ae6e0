// The merge window's two previews: the current file as it is read, and the merge's result
// on the files' first rows.

#include "filetools/MergeFilesWindow.h"
#include "filetools/MergeSourceLoad.h"

#include "core/Range.h"
#include "filetools/ClickToDeselectTableWidget.h"
#include "filetools/MergeFilesExecutor.h"
#include "filetools/MergePreviewGroupBox.h"
#include "filetools/MergeSourceTableWidget.h"
#include "model/TableModel.h"
#include "view/TableDelegate.h"
#include "view/TableView.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QMetaProperty>
#include <QSpinBox>
#include <QTimer>

#include <utility>
#include <vector>

namespace {

// Fills two previews: the first rows of the selected file and a trial merge of the listed files. A
// selection change stores edited parameters, rebuilds the column list, loads the file unless
// m_previewSignature shows that it is already loaded, and then marks its columns.
// updateOutputPreview starts a timer, while runOutputPreview syncs the keys, runs the merge and
// puts the resulting model into the view. Clicks in the file preview lead back to the column list.
// The constant is the number of data rows loaded for the file preview, on top of the header rows.
constexpr int kPreviewRows = 500;

} // namespace

// Brings together the path, the read settings and the row limit. A new setting that affects
// reading has to be added here too, or sourceColumnNames and the file preview could go on using
// old data.
QString MergeFilesWindow::sourceSignature(const MergeSourceEntry& entry, int limit) const
{
    return mergeSourceSignature(entry.filepath, entry.parameters.delimiter, entry.parameters.encoding,
                                entry.parameters.parsingStandard, entry.header_rows, limit);
}

void MergeFilesWindow::onSourcesSelectionChanged()
{
    if (!m_sourcesTable)
        return;
    const QModelIndexList selected = m_sourcesTable->selectionModel()->selectedRows(0);
    const int row = selected.isEmpty() ? -1 : selected.first().row();
    // Edits shown in the parameter controls belong to the row that was current.
    if (row != m_currentIndex && isLoadedEntry(m_currentIndex))
        applySourceParameters();
    if (isValidIndex(row)) {
        m_currentIndex = row;
        loadFileParameterEditors(row);
        rebuildColumnList();
        updateCurrentFilePreview();
        // The marks come last: rebuildColumnList creates new items without marks and refills
        // m_fileColumns, which this call reads.
        highlightColumnsOfSource(row);
    } else {
        m_currentIndex = -1;
        loadFileParameterEditors(-1);
        // While files are still listed, losing the selection keeps the column list and its ticks.
        // The list is emptied when no file is left.
        if (countSources() == 0) {
            setColumnList({});
            clearSourceHighlights();
        }
        resetCurrentFilePreview();
        clearColumnHighlights();
        m_sourcesTable->setCurrentItem(nullptr);
    }
    syncSourcesToConfig();
}

void MergeFilesWindow::resetCurrentFilePreview()
{
    if (!m_currentPreview || !m_currentPreviewModel)
        return;
    m_currentPreviewModel->clearTable();
    m_currentPreview->clearHighlights();
    // Without this, choosing the same file again would match the old signature, skip the load and
    // leave the table empty.
    m_previewSignature.clear();
    m_previewName.clear();
    m_previewTruncated = false;
    showPreviewTitles();
}

void MergeFilesWindow::showPreviewTitles()
{
    if (m_currentPreviewGroup) {
        if (m_previewName.isEmpty())
            m_currentPreviewGroup->setFileTitle(tr("Current File Preview"), QString(), QString());
        else
            m_currentPreviewGroup->setFileTitle(tr("Current File Preview - %1"), m_previewName,
                                                m_previewTruncated ? tr(" (truncated)") : QString());
    }
    if (m_outputPreviewGroup)
        m_outputPreviewGroup->setTitle(
            m_outputTruncated ? tr("(Final result may look different since files were truncated for the preview)")
                              : QString());
}

void MergeFilesWindow::updateCurrentFilePreview()
{
    if (!m_currentPreview || !m_currentPreviewModel)
        return;
    const QFileInfo info(isValidIndex(m_currentIndex) ? m_sources[m_currentIndex].filepath : QString());
    if (!isLoadedEntry(m_currentIndex) || !info.exists() || !info.isFile()) {
        resetCurrentFilePreview();
        return;
    }
    const MergeSourceEntry& entry = m_sources[m_currentIndex];
    const int headerRows = entry.header_rows;
    m_currentPreviewModel->num_header_rows = headerRows;
    m_currentPreview->setNumberOfHeaderRows(headerRows, true);
    m_currentPreview->setFreezeHeaderRows(headerRows > 0, true);
    m_currentPreview->setHighlightHeaderRows(headerRows > 0, true);
    const QString signature = sourceSignature(entry, kPreviewRows);
    // The header settings above are applied on each update, but the file is read again only when
    // its signature has changed.
    if (signature != m_previewSignature) {
        // The header rows come on top, so one header row gives a limit of 501. Reaching the limit
        // counts as truncated; when the load is skipped, the flag from the last load stays.
        const int limit = headerRows + kPreviewRows;
        const QString delimiter = delimiterFromText(entry.parameters.delimiter);
        m_currentPreviewModel->loadFile(mergeSourceLoad(entry.filepath, delimiter,
                                                        EncodingType(entry.parameters.encoding),
                                                        ParsingStandard(entry.parameters.parsingStandard), limit));
        m_previewSignature = signature;
        m_previewTruncated = m_currentPreviewModel->rowCountModel() >= limit;
    }
    m_previewName = QFileInfo(entry.filepath).fileName();
    showPreviewTitles();
    updatePreviewKeyHighlight();
}

// Compares folded names, so with the headers ID, Name and id, selecting id marks columns 0 and 2.
// Old marks are removed before the selection is checked, so having no selected column leaves none.
void MergeFilesWindow::updatePreviewKeyHighlight()
{
    if (!m_currentPreview || !m_currentPreviewModel)
        return;
    m_currentPreview->clearHighlights();
    if (!m_columnTable || !isValidIndex(m_currentIndex) || !m_columnTable->selectionModel())
        return;
    const QModelIndexList selected = m_columnTable->selectionModel()->selectedRows(0);
    if (selected.isEmpty() || selected.first().row() >= m_columnRowNames.size())
        return;
    const QString name = m_columnRowNames[selected.first().row()];
    const QStringList headers = m_currentPreviewModel->getHeaderRowValues();
    if (name.isEmpty() || headers.isEmpty())
        return;
    RangeVector ranges;
    for (int c = 0; c < headers.size(); ++c) {
        if (fold(headers[c]) == name)
            ranges.ranges.push_back(Range(c, RangeKind::Column, IndexModel));
    }
    if (!ranges.ranges.empty())
        m_currentPreview->setHighlightedRanges(ranges);
}

// Changes how many rows are treated as header without reading the file again. The output preview
// keeps one header row whatever the box says, as runOutputPreview gives the merged model exactly
// one.
void MergeFilesWindow::applyHeaderRowsToPreviews()
{
    const int rows = m_headerRowsBox ? m_headerRowsBox->value() : 1;
    if (m_currentPreview) {
        m_currentPreview->setNumberOfHeaderRows(rows, true);
        m_currentPreview->setFreezeHeaderRows(rows >= 1, true);
        m_currentPreview->setHighlightHeaderRows(rows >= 1, true);
    }
    if (m_currentPreviewModel)
        m_currentPreviewModel->num_header_rows = rows;
    if (m_outputPreview) {
        m_outputPreview->setNumberOfHeaderRows(1, true);
        m_outputPreview->setFreezeHeaderRows(true, true);
        m_outputPreview->setHighlightHeaderRows(true, true);
    }
}

void MergeFilesWindow::onSourcePreviewClicked(const QModelIndex& index)
{
    if (!index.isValid() || !m_columnTable)
        return;
    const int row = columnRowForPreviewColumn(index.column());
    if (row >= 0)
        m_columnTable->selectRow(row);
}

void MergeFilesWindow::onSourcePreviewDoubleClicked(const QModelIndex& index)
{
    if (!index.isValid() || !m_columnTable)
        return;
    const int row = columnRowForPreviewColumn(index.column());
    // Acts like a click in the check box cell, so it flips the key tick and also switches the
    // highlight of the files that have the column.
    if (row >= 0)
        onColumnCellClicked(row, 0);
}

// Starting a QTimer that is already running restarts it, so quick changes in a row push the
// timeout back and do not each run a merge.
void MergeFilesWindow::updateOutputPreview()
{
    if (m_outputPreview)
        m_outputPreviewTimer->start();
}

void MergeFilesWindow::setPreviewModel(TableView* view, TableModel* model)
{
    // The view's colour properties, which the style sheet sets, are kept in its model: the new
    // model takes them over, or its cells would paint with no colours at all (black).
    const QMetaObject& meta = TableView::staticMetaObject;
    std::vector<std::pair<QMetaProperty, QVariant>> colours;
    // propertyOffset() skips the properties inherited from the base classes. The values must be
    // read before setModel, which deletes the model that holds them.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        colours.emplace_back(meta.property(i), meta.property(i).read(view));
    // The view takes the model and deletes the one it showed before.
    view->setModel(model);
    for (const auto& [property, value] : colours)
        property.write(view, value);
    view->processSettings(m_settings);
    view->setNumberOfHeaderRows(1, true);
    view->setFreezeHeaderRows(true, true);
    view->setHighlightHeaderRows(true, true);
    // The old model is gone by now, so the member must follow, or the next clearTable() would go
    // through a dangling pointer.
    if (view == m_outputPreview)
        m_outputPreviewModel = model;
}

void MergeFilesWindow::runOutputPreview()
{
    if (!m_outputPreview)
        return;
    // Reset first, so that an early return does not leave the truncation title of an earlier run.
    m_outputTruncated = false;
    showPreviewTitles();
    if (countSources() < 2) {
        m_outputPreviewModel->clearTable();
        m_previewSources.clear();
        setStatus([] { return tr("Add at least two files to preview the merge."); });
        return;
    }
    syncKeyColumnsToConfig();
    MergeFilesResult result = MergeFilesExecutor::execute(m_config, true, {}, &m_previewSources);
    if (!result.error_message.isEmpty()) {
        // A failed result's model does not reach the view, so it is deleted here; deleting null
        // does nothing. The model on show stays in use and is just emptied.
        delete result.model;
        m_outputPreviewModel->clearTable();
        // The message is copied into the function, so it does not depend on result, which ends
        // with this method.
        setStatus([message = result.error_message] { return tr("Preview error: %1").arg(message); });
        return;
    }
    // A merge without a model gets an empty one, so the view and m_outputPreviewModel are not
    // given null. The view owns the model once setPreviewModel has run.
    TableModel* model = result.model ? result.model : new TableModel;
    model->num_header_rows = 1;
    model->highlight_header_rows = true;
    model->setPreviewMode(true);
    setPreviewModel(m_outputPreview, model);
    m_outputTruncated = result.truncated;
    showPreviewTitles();
    setStatus([] { return tr("Preview updated."); });
}
