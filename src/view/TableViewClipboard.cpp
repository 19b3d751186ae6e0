// Copy, cut and paste of the selected cells.

#include "view/TableView.h"

#include "model/TableModel.h"
#include "widgets/QuestionBox.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

namespace {

// While the file analysis window exists and the focus is outside the grid (and its frozen
// bands), copying means copying the window's result cells.
bool copiesFromAnalysisWindow(const TableView& view)
{
    if (!view.fileAnalysisWindow())
        return false;
    const QWidget* focus = QApplication::focusWidget();
    return !(focus && (focus == &view || view.isAncestorOf(focus)));
}

} // namespace

void TableView::copyCells(bool with_header)
{
    if (!m_model)
        return;
    if (copiesFromAnalysisWindow(*this)) {
        m_fileAnalysisWindow->copySelectedCells();
        return;
    }
    QApplication::clipboard()->setMimeData(m_model->mimeDataForSelection(with_header), QClipboard::Clipboard);
}

// A cut while the analysis window has the focus copies the window's cells and clears nothing:
// the table's cells did not reach the clipboard.
void TableView::cutCells()
{
    if (!m_model)
        return;
    if (copiesFromAnalysisWindow(*this)) {
        m_fileAnalysisWindow->copySelectedCells();
        return;
    }
    copyCells(false);
    deleteCells();
}

void TableView::pasteCells()
{
    if (!m_model)
        return;
    const QMimeData* data = QApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!data)
        return;
    RangeVector values;
    m_model->readMimeData(data, values);
    if (values.ranges.empty())
        return;
    if (!m_document->pasteFits(values)) {
        showMessage(this, tr("The table cannot grow far enough to hold the pasted cells."));
        return;
    }
    m_document->paste(std::move(values));
}
