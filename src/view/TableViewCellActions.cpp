// The view's actions on the selected cells' texts outside the table (web and map searches,
// e-mail, links) and the column lookup.

#include "view/TableView.h"

#include "model/ColumnLookupCommand.h"
#include "model/TableModel.h"
#include "view/CellActionUrls.h"
#include "widgets/MsgBox.h"

#include <QDesktopServices>
#include <QPushButton>

namespace {

bool askOpenWithMessageBox(QWidget* parent, const QString& text)
{
    MsgBox box(parent);
    box.setText(text);
    QAbstractButton* open = box.addButton(TableView::tr("&Open"), QMessageBox::AcceptRole);
    QAbstractButton* cancel = box.addButton(TableView::tr("&Cancel"), QMessageBox::RejectRole);
    box.styleButtons();
    box.setDefaultButton(qobject_cast<QPushButton*>(cancel));
    box.exec();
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

// The selected cells' texts, one list per selected row, in reading order.
std::vector<QStringList> selectedTextsByRow(const TableModel* model)
{
    std::vector<RangeVector> groups;
    model->getSelectionValuesHorizontally(groups, true, false);
    std::vector<QStringList> rows;
    rows.reserve(groups.size());
    for (const RangeVector& group : groups) {
        QStringList texts;
        texts.reserve(qsizetype(group.ranges.size()));
        for (const Range& cell : group.ranges)
            texts.append(cell.value.toString());
        rows.push_back(std::move(texts));
    }
    return rows;
}

// The view's question, or the message box when no test replaced it.
bool confirmOpening(TableView* view, const QString& text)
{
    return view->askToOpenUrls ? view->askToOpenUrls(text) : askOpenWithMessageBox(view, text);
}

// Opens the addresses, asking once first when there are many of them.
void openUrlsAfterQuestion(TableView* view, const std::vector<QUrl>& urls, const QString& question)
{
    if (int(urls.size()) > kUrlsWithoutQuestion && !confirmOpening(view, question.arg(urls.size())))
        return;
    for (const QUrl& url : urls)
        QDesktopServices::openUrl(url);
}

} // namespace

void TableView::webSearchSelectedTerms()
{
    if (!m_model)
        return;
    const QString base = searchBaseUrl(m_searchEngine, false);
    std::vector<QUrl> urls;
    for (const QStringList& row : selectedTextsByRow(m_model))
        for (const QString& text : row)
            urls.push_back(searchUrl(base, text));
    openUrlsAfterQuestion(this, urls, tr("Open %1 searches?"));
}

void TableView::webSearchSelectedPlacesInMap()
{
    if (!m_model)
        return;
    const QString base = searchBaseUrl(m_onlineMap, true);
    std::vector<QUrl> urls;
    for (const QStringList& row : selectedTextsByRow(m_model))
        urls.push_back(searchUrl(base, row.join(QLatin1Char(' '))));
    openUrlsAfterQuestion(this, urls, tr("Open %1 searches?"));
}

void TableView::emailSelectedAddresses()
{
    if (!m_model)
        return;
    QStringList addresses;
    for (const QStringList& row : selectedTextsByRow(m_model))
        for (const QString& text : row)
            if (isPlainEmailAddress(text))
                addresses.append(text);
    if (addresses.isEmpty()) {
        const QString text = tr("No valid email addresses found.");
        showCellActionMessage ? showCellActionMessage(text) : showCellActionMessageBox(this, text);
        return;
    }
    QDesktopServices::openUrl(mailtoUrl(addresses));
}

void TableView::followSelectedHyperlinks()
{
    if (!m_model)
        return;
    std::vector<QUrl> links;
    for (const QStringList& row : selectedTextsByRow(m_model)) {
        for (const QString& text : row) {
            if (text.isEmpty())
                continue;
            QUrl url = linkUrl(text);
            if (classifyLink(url) != LinkKind::Refused)
                links.push_back(std::move(url));
        }
    }
    if (int(links.size()) > kUrlsWithoutQuestion && !confirmOpening(this, tr("Open %1 links?").arg(links.size())))
        return;
    for (const QUrl& url : links) {
        if (classifyLink(url) == LinkKind::File) {
            // A local file may be a program or a script the desktop would run.
            if (!confirmOpening(this, tr("Open the local file %1?").arg(url.toLocalFile().toHtmlEscaped())))
                continue;
        }
        QDesktopServices::openUrl(url);
    }
}

void TableView::columnLookup(TableModel* source_model, int source_key_col, std::vector<int> source_value_cols,
                             int dest_key_col, int dest_value_col, bool insert_new_cols, QString mismatch_text)
{
    if (!m_model || !source_model || source_value_cols.empty())
        return;
    const int value_count = int(source_value_cols.size());
    RangeVector values;
    m_model->computeColumnLookup(values, source_model->getKeyToValuesMap(source_key_col, source_value_cols, -1),
                                 dest_key_col, dest_value_col, -1);
    if (!mismatch_text.isEmpty()) {
        const int rows = m_model->rowCountModel();
        std::vector<bool> matched(std::size_t(std::max(rows, 0)), false);
        for (const Range& cell : values.ranges)
            if (cell.row1 >= 0 && cell.row1 < rows)
                matched[std::size_t(cell.row1)] = true;
        for (int r = 0; r < rows; ++r) {
            if (matched[std::size_t(r)])
                continue;
            for (int i = 0; i < value_count; ++i) {
                values.ranges.emplace_back(r, dest_value_col + i, IndexModel);
                values.ranges.back().value = mismatch_text;
            }
        }
    }
    pushCommand(new ColumnLookupCommand(m_model, std::move(values), m_model->getSelection(), insert_new_cols, false));
}
