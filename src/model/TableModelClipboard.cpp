// Clipboard contents of the selection ("text/plain", "text/csv", an HTML table) and the
// cells of pasted clipboard data.

#include "model/TableModel.h"

#include "core/PastedText.h"
#include "core/TextUtils.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

#include <algorithm>
#include <climits>

namespace {

const QString kItemModelListFormat = QStringLiteral("application/x-qabstractitemmodeldatalist");
const QString kCsvFormat = QStringLiteral("text/csv");
const QString kCsvHintFormat = QStringLiteral("Csv");

// The HTML table is left out from this many copied cells on.
constexpr int kHtmlCellLimit = 10000;
// An item-model list is read up to this many records; clipboard data comes from any program.
constexpr int kMaxItemModelRecords = 1000000;
// More roles than any item model has: a larger count means a corrupt record.
constexpr quint32 kMaxRolesPerRecord = 1024;

const QLatin1String kHtmlPrologue("<!DOCTYPE html>\n<html>\n<style>\ntable {\nborder: 1px solid black;\n"
                                  "border-style: solid;\npadding: 0px;\nborder-collapse: collapse;\n}\ntd {\n"
                                  "border: 1px solid black;\nborder-style: solid;\npadding: 4px;\n}\n</style>\n"
                                  "<body>\n<table>\n<tr>");
const QLatin1String kHtmlEpilogue("</table>\n</body>\n</html>\n");
const QLatin1String kEmptyHtmlCell("<td></td>");

bool breaksPlainCell(const QString& text)
{
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u == u'\t' || u == u'\r' || u == u'\n' || u == 0x1E)
            return true;
    }
    return false;
}

// quoteCsvField leaves a lone CR and the record separator unquoted, but the paste side ends
// records at them, so here they cause quoting too.
QString clipboardCsvField(QString text)
{
    const qsizetype before = text.size();
    quoteCsvField(text);
    if (text.size() == before && (text.contains(QLatin1Char('\r')) || text.contains(QChar(0x1E)))) {
        text.prepend(QLatin1Char('"'));
        text.append(QLatin1Char('"'));
    }
    return text;
}

QString htmlCell(const QString& text)
{
    return QStringLiteral("<td>%1</td>\n").arg(text.toHtmlEscaped());
}

// The three texts of one copy, written together while the selected cells are visited in
// reading order. The cursor is the next place of the span to be written.
class ClipboardLayout
{
public:
    ClipboardLayout(int top, int left, int right)
        : m_left(left),
          m_right(right),
          m_width(right - left + 1),
          m_row(top),
          m_col(left)
    {
        m_html = kHtmlPrologue;
    }

    void writeHeader(const std::vector<int>& cols, const QStringList& texts)
    {
        for (std::size_t i = 0; i < cols.size(); ++i) {
            const QString& text = texts.at(qsizetype(i));
            if (i > 0) {
                const int gap = cols[i] - cols[i - 1];
                separators(gap);
                m_html += QString(kEmptyHtmlCell).repeated(gap - 1);
            }
            noteText(text);
            m_csv += clipboardCsvField(text);
            m_plain += text;
            m_html += htmlCell(text);
        }
        lineEnd();
        m_html += QLatin1String("</tr>\n");
        m_rowOpen = false;
    }

    bool wantsHtml() const { return m_htmlOn; }

    // One selected cell; display is read only while the HTML table is built. False once
    // the walk has reached the span's bottom-right corner.
    bool addCell(int row, int col, int bottom, const QString& stored, const QString& display)
    {
        while (m_row < row)
            finishLine();
        if (m_htmlOn && !m_rowOpen) {
            m_html += QLatin1String("<tr>\n");
            m_rowOpen = true;
        }
        if (col > m_col) {
            separators(col - m_col);
            if (m_htmlOn)
                m_html += QString(kEmptyHtmlCell).repeated(col - m_col);
            m_col = col;
        }
        noteText(stored);
        m_csv += clipboardCsvField(stored);
        m_plain += stored;
        if (m_htmlOn)
            m_html += htmlCell(display);
        if (++m_count >= kHtmlCellLimit && m_htmlOn) {
            m_htmlOn = false;
            m_html.clear();
        }
        if (col < m_right) {
            separators(1);
            m_col = col + 1;
            return true;
        }
        if (m_htmlOn)
            m_html += QLatin1String("</tr>\n");
        m_rowOpen = false;
        if (row >= bottom)
            return false;
        lineEnd();
        ++m_row;
        m_col = m_left;
        return true;
    }

    // Fills the mime data: plain text always, the CSV text for several cells or for one cell
    // that plain text would split, the HTML table for several cells below the limit.
    void fill(QMimeData& out, bool several_cells)
    {
        if (m_plain.endsWith(QLatin1String("\r\n")))
            m_plain.chop(2);
        out.setText(m_plain);
        if (several_cells || m_breaksPlain)
            out.setData(kCsvFormat, m_csv.toUtf8());
        if (several_cells && m_htmlOn) {
            m_html += kHtmlEpilogue;
            out.setHtml(m_html);
        }
    }

private:
    void noteText(const QString& text) { m_breaksPlain = m_breaksPlain || breaksPlainCell(text); }

    void separators(int n)
    {
        for (int i = 0; i < n; ++i) {
            m_csv += QLatin1Char(',');
            m_plain += QLatin1Char('\t');
        }
    }

    void lineEnd()
    {
        m_csv += QLatin1String("\r\n");
        m_plain += QLatin1String("\r\n");
    }

    // Completes the cursor's line (or writes an empty one) and moves to the next row.
    void finishLine()
    {
        if (m_col > m_left) {
            separators(m_right - m_col);
            if (m_htmlOn)
                m_html += QString(kEmptyHtmlCell).repeated(m_right - m_col + 1) + QLatin1String("</tr>\n");
        } else {
            separators(m_width - 1);
            if (m_htmlOn) {
                // The prologue's row tag, still open, serves an empty first row.
                m_html += (m_rowOpen ? QString() : QStringLiteral("<tr>")) + QLatin1String("\n") +
                          QString(kEmptyHtmlCell).repeated(m_width) + QLatin1String("\n</tr>\n");
            }
        }
        m_rowOpen = false;
        lineEnd();
        ++m_row;
        m_col = m_left;
    }

    int m_left;
    int m_right;
    int m_width;
    int m_row;
    int m_col;
    int m_count = 0;
    bool m_htmlOn = true;
    bool m_rowOpen = true; // the prologue ends with an open row
    bool m_breaksPlain = false;
    QString m_csv;
    QString m_plain;
    QString m_html;
};

// Only value types whose reading is bounded by the data itself: no containers (Qt reserves
// their declared count) and no types named by the sender.
bool isReadableVariantType(quint32 type)
{
    switch (type) {
    case QMetaType::UnknownType:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::QChar:
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime:
    case QMetaType::QUrl:
    case QMetaType::QUuid:
    case QMetaType::QSize:
    case QMetaType::QSizeF:
    case QMetaType::QPoint:
    case QMetaType::QPointF:
    case QMetaType::QRect:
    case QMetaType::QRectF:
    case QMetaType::QColor:
    case QMetaType::QFont:
    case QMetaType::QBrush:
    case QMetaType::QIcon:
    case QMetaType::QPixmap:
    case QMetaType::QImage:
        return true;
    default:
        return false;
    }
}

// One role map of an item-model record; value gets the display role's entry (invalid
// without one). False for a corrupt or unreadable map.
bool readRoleMap(QDataStream& stream, QVariant& value)
{
    quint32 roles = 0;
    stream >> roles;
    if (stream.status() != QDataStream::Ok || roles > kMaxRolesPerRecord)
        return false;
    value = QVariant();
    for (quint32 i = 0; i < roles; ++i) {
        qint32 role = 0;
        stream >> role;
        const qint64 at = stream.device()->pos();
        quint32 type = 0;
        stream >> type;
        if (stream.status() != QDataStream::Ok || !isReadableVariantType(type) || !stream.device()->seek(at))
            return false;
        QVariant entry;
        stream >> entry;
        if (stream.status() != QDataStream::Ok)
            return false;
        if (role == Qt::DisplayRole)
            value = entry;
    }
    return true;
}

// The records of a list written by QAbstractItemModel::mimeData: row, column and role map.
// Stops at the first corrupt record, keeping the good ones before it.
void readItemModelList(const QByteArray& bytes, std::vector<Range>& out)
{
    QDataStream stream(bytes);
    while (!stream.atEnd() && int(out.size()) < kMaxItemModelRecords) {
        qint32 row = 0;
        qint32 col = 0;
        stream >> row >> col;
        QVariant value;
        if (stream.status() != QDataStream::Ok || !readRoleMap(stream, value))
            return;
        if (row < 0 || col < 0)
            continue;
        Range cell(row, col, 3); // relative to the pasted block
        cell.value = value;
        out.push_back(std::move(cell));
    }
}

} // namespace

QMimeData* TableModel::mimeDataForSelection(bool with_header) const
{
    auto* out = new QMimeData;
    if (selection.ranges.empty()) {
        out->setText(QString());
        return out;
    }
    RangeVector span = selection;
    const int top = findTopRow(span);
    const int bottom = findBottomRow(span, false);
    const int left = findLeftmostCol(span);
    const int right = findRightmostCol(span, false);
    const bool several_cells = bottom - top >= 1 || right - left + 1 > 1;

    ClipboardLayout layout(top, left, right);
    if (with_header && num_header_rows > 0 && top >= num_header_rows) {
        std::vector<int> cols;
        getSelectedCols(cols, IndexModel, false);
        RangeVector header;
        for (int col : cols)
            header.ranges.push_back(Range(num_header_rows - 1, col, IndexModel));
        fetchRangesValues(header, true, false);
        QStringList texts;
        for (const Range& cell : header.ranges)
            texts << cell.value.toString();
        layout.writeHeader(cols, texts);
    }

    int raw_row = -1;
    int raw_row_of = -1;
    // The selected cells as gathering takes them (line ranges and blocks end at the last data
    // row and column), in reading order, without one entry per cell.
    forEachBandCell(selectedCellBands(selection, false), [&](int row, int col) {
        if (row != raw_row_of) {
            raw_row = table_data.rawRowFromModelRow(row);
            raw_row_of = row;
        }
        const QString stored = table_data.getDataRaw(raw_row, table_data.rawColFromModelCol(col)).toString();
        const QString display = layout.wantsHtml() ? data(index(row, col), Qt::DisplayRole).toString() : QString();
        return layout.addCell(row, col, bottom, stored, display);
    });
    layout.fill(*out, several_cells);
    return out;
}

void TableModel::readMimeData(const QMimeData* data, RangeVector& out) const
{
    out = RangeVector();
    if (!data)
        return;
    if (data->hasFormat(kItemModelListFormat))
        readItemModelList(data->data(kItemModelListFormat), out.ranges);
    else if (data->hasFormat(kCsvFormat))
        textToCellRanges(data->data(kCsvFormat), out.ranges, ',', true);
    else if (data->hasFormat(kCsvHintFormat))
        textToCellRanges(data->text().toUtf8(), out.ranges, '\t', true);
    else if (data->hasText())
        textToCellRanges(data->text().toUtf8(), out.ranges, '\t', false);
    if (out.ranges.empty())
        return;

    int top = INT_MAX;
    int left = INT_MAX;
    for (const Range& cell : out.ranges) {
        top = std::min(top, cell.row1);
        left = std::min(left, cell.col1);
    }
    for (Range& cell : out.ranges) {
        cell.row1 -= top;
        cell.row2 = cell.row1;
        cell.col1 -= left;
        cell.col2 = cell.col1;
    }
}
