// The view's actions on the selected cells' texts outside the table (web and map searches,
// e-mail, links) and the column lookup.

#include "view/TableView.h"

#include "core/CellBands.h"
#include "model/TableModel.h"
#include "view/CellActionUrls.h"
#include "widgets/MsgBox.h"

#include <QDesktopServices>
#include <QPushButton>

namespace {

// Turns the texts of the selected cells into addresses for the desktop to open, and fills columns
// from another table by key. The searches work on bands of rows, count them and ask before any
// text is read; links have to be read and classified before they can be counted. Both questions go
// through confirmOpening, and a refusal there opens nothing. The lookup takes another path: the
// source model supplies a map from keys to values, this view's model works out the cells and the
// document writes them.
bool askOpenWithMessageBox(QWidget* parent, const QString& text)
{
    MsgBox box(parent);
    box.setText(text);
    QAbstractButton* open = box.addButton(TableView::tr("&Open"), QMessageBox::AcceptRole);
    QAbstractButton* cancel = box.addButton(TableView::tr("&Cancel"), QMessageBox::RejectRole);
    box.styleButtons();
    // Cancel is the default button, so pressing Enter without reading the question opens nothing.
    box.setDefaultButton(qobject_cast<QPushButton*>(cancel));
    box.exec();
    // Only a click on Open counts as yes; leaving the box with Escape is a no as well.
    return box.clickedButton() == open;
}

void showCellActionMessageBox(QWidget* parent, const QString& text)
{
    MsgBox box(parent);
    box.setText(text);
    box.addButton(QMessageBox::Ok);
    box.styleButtons();
    box.exec();
}

// The selection as bands of rows: a whole column of millions of rows is a few intervals, so
// the number of addresses is known, and asked about, before any text is read.
std::vector<CellBand> selectionBands(const TableModel* model)
{
    return model->selectedCellBands(model->getSelection(), false);
}

QString cellText(const TableModel* model, int row, int col)
{
    return model->data(model->index(row, col)).toString();
}

// The view's question, or the message box when no test replaced it.
bool confirmOpening(TableView* view, const QString& text)
{
    return view->askToOpenUrls ? view->askToOpenUrls(text) : askOpenWithMessageBox(view, text);
}

// Asks once before more than a few addresses open.
bool confirmCount(TableView* view, std::int64_t count, const QString& question)
{
    // A count equal to the limit still opens without a question. The question text must hold a %1,
    // which takes the count.
    return count <= kUrlsWithoutQuestion || confirmOpening(view, question.arg(count));
}

} // namespace

void TableView::webSearchSelectedTerms()
{
    if (!m_model)
        return;
    const std::vector<CellBand> bands = selectionBands(m_model);
    // Each cell makes one search, so the cells are what is counted here.
    if (!confirmCount(this, countBandCells(bands), tr("Open %1 searches?")))
        return;
    const QString base = searchBaseUrl(m_searchEngine, false);
    forEachBandCell(bands, [&](int row, int col) {
        QDesktopServices::openUrl(searchUrl(base, cellText(m_model, row, col)));
        return true;
    });
}

void TableView::webSearchSelectedPlacesInMap()
{
    if (!m_model)
        return;
    const std::vector<CellBand> bands = selectionBands(m_model);
    std::int64_t rows = 0;
    // Rows are counted, not cells, because a row makes one search: a band with rowBegin 2 and
    // rowEnd 7 adds 5, however many columns it covers.
    for (const CellBand& band : bands)
        rows += band.rowEnd - band.rowBegin;
    if (!confirmCount(this, rows, tr("Open %1 searches?")))
        return;
    const QString base = searchBaseUrl(m_onlineMap, true);
    // The parts of one row (street, city, country) make one search.
    QStringList parts;
    // No row has been read yet; while this is -1 a flush opens nothing, which also covers an empty
    // selection.
    int current = -1;
    const auto flush = [&] {
        if (current >= 0)
            QDesktopServices::openUrl(searchUrl(base, parts.join(QLatin1Char(' '))));
        parts.clear();
    };
    forEachBandCell(bands, [&](int row, int col) {
        // A new row closes the search of the row before it, so the cells of one row must arrive
        // one after another. With "Main St" and "Paris" in row 4, the first cell of row 5 opens
        // the search for "Main St Paris".
        if (row != current)
            flush();
        current = row;
        parts.append(cellText(m_model, row, col));
        return true;
    });
    // The last row has no following row to flush it.
    flush();
}

void TableView::emailSelectedAddresses()
{
    if (!m_model)
        return;
    QStringList addresses;
    forEachBandCell(selectionBands(m_model), [&](int row, int col) {
        QString text = cellText(m_model, row, col);
        // Other texts are skipped silently; the message below appears only when not one address is
        // left.
        if (isPlainEmailAddress(text))
            addresses.append(std::move(text));
        return true;
    });
    if (addresses.isEmpty()) {
        const QString text = tr("No valid email addresses found.");
        showCellActionMessage ? showCellActionMessage(text) : showCellActionMessageBox(this, text);
        return;
    }
    // All addresses share one mailto link, so there is a single opening and no question about the
    // count.
    QDesktopServices::openUrl(mailtoUrl(addresses));
}

void TableView::followSelectedHyperlinks()
{
    if (!m_model)
        return;
    std::vector<QUrl> links;
    forEachBandCell(selectionBands(m_model), [&](int row, int col) {
        const QString text = cellText(m_model, row, col);
        if (!text.isEmpty()) {
            QUrl url = linkUrl(text);
            // Empty cells and refused links drop out before the count, so the question names the
            // number of links that remain.
            if (classifyLink(url) != LinkKind::Refused)
                links.push_back(std::move(url));
        }
        return true;
    });
    if (!confirmCount(this, std::int64_t(links.size()), tr("Open %1 links?")))
        return;
    for (const QUrl& url : links) {
        // Each local file has its own question, even after the count was accepted, and a no skips
        // just that file. The path is escaped because a message box can take text with tags for
        // rich text and would then not show the path as it is.
        if (classifyLink(url) == LinkKind::File) {
            // A local file may be a program or a script the desktop would run.
            if (!confirmOpening(this, tr("Open the local file %1?").arg(url.toLocalFile().toHtmlEscaped())))
                continue;
        }
        QDesktopServices::openUrl(url);
    }
}

void TableView::columnLookup(const TableView& source, int source_key_col, std::vector<int> source_value_cols,
                             int dest_key_col, int dest_value_col, bool insert_new_cols, QString mismatch_text)
{
    const TableModel* source_model = source.tableModel();
    if (!m_model || !source_model || source_value_cols.empty())
        return;
    const int value_count = int(source_value_cols.size());
    RangeVector values;
    m_model->computeColumnLookup(values, source_model->getKeyToValuesMap(source_key_col, source_value_cols, -1),
                                 dest_key_col, dest_value_col, -1);
    // Rows for which the lookup gave no cell get the mismatch text; when that text is empty they
    // are left out of the write.
    if (!mismatch_text.isEmpty()) {
        const int rows = m_model->rowCountModel();
        // The lower bound of 0 keeps a negative row count from turning into a huge unsigned size.
        std::vector<bool> matched(std::size_t(std::max(rows, 0)), false);
        for (const Range& cell : values.ranges)
            if (cell.row1 >= 0 && cell.row1 < rows)
                matched[std::size_t(cell.row1)] = true;
        for (int r = 0; r < rows; ++r) {
            if (matched[std::size_t(r)])
                continue;
            // The text fills as many columns as the lookup has value columns: with dest_value_col
            // 5 and three source columns, these are 5, 6 and 7.
            for (int i = 0; i < value_count; ++i) {
                values.ranges.emplace_back(r, dest_value_col + i, IndexModel);
                values.ranges.back().value = mismatch_text;
            }
        }
    }
    m_document->writeColumnLookup(std::move(values), insert_new_cols);
}
