#include "charts/ChartSeriesBuilder.h"

#include "charts/ChartBuffers.h"
#include "core/DateTimeDetection.h"
#include "core/NumberUtils.h"
#include "model/TableModel.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>

namespace {

void separators(const TableModel* model, char& decimal, char& group)
{
    const bool comma = model && model->number_format == COMMA_DECIMAL;
    decimal = comma ? ',' : '.';
    group = comma ? '.' : ',';
}

// Runs work(begin, end, part) over [first, rows) in up to four parts on threads of their own
// when the table is held in memory and large; reading cells of such a table changes nothing.
template <class Work>
int inParts(const TableModel* model, int first, int rows, Work work)
{
    const bool inMemory = model->tableData().getReadOnlyMode() == ReadOnlyMode::Editable;
    const int parts = inMemory && rows - first >= 200000
                          ? std::clamp(int(std::thread::hardware_concurrency()), 1, 4)
                          : 1;
    std::vector<std::thread> threads;
    for (int part = 1; part < parts; ++part) {
        const int begin = first + int((long long)(rows - first) * part / parts);
        const int end = first + int((long long)(rows - first) * (part + 1) / parts);
        threads.emplace_back(work, begin, end, part);
    }
    work(first, first + int((long long)(rows - first) / parts), 0);
    for (std::thread& thread : threads)
        thread.join();
    return parts;
}

} // namespace

int firstDataRow(const TableModel* model)
{
    return model ? std::max(model->num_header_rows, 0) : 0;
}

int dataRowCount(const TableModel* model)
{
    return model ? std::max(model->rowCountModel() - firstDataRow(model), 0) : 0;
}

ColumnNumericSummary classifyColumn(const TableModel* model, int column)
{
    ColumnNumericSummary summary;
    if (!model || column < 0 || column >= model->columnCountModel())
        return summary;
    char decimal = '.', group = ',';
    separators(model, decimal, group);
    const TableData& data = model->tableData();
    const int first = firstDataRow(model), rows = model->rowCountModel();
    const bool utf8 = data.format().encoding == EncodingType::UTF8;
    const int rawCol = data.rawColFromModelCol(column);
    std::vector<ColumnNumericSummary> partial(4);
    inParts(model, first, rows, [&](int begin, int end, int part) {
        ColumnNumericSummary& out = partial[std::size_t(part)];
        CharVec bytes;
        std::string buffer;
        for (int r = begin; r < end; ++r) {
            double v = 0;
            bool ascii = false;
            if (utf8) {
                // ASCII cells are trimmed and read from their bytes; others go through the text.
                data.getCellBytesRaw(&bytes, data.rawRowFromModelRow(r), rawCol);
                std::string_view view = bytes.view();
                ascii = std::all_of(view.begin(), view.end(), [](char c) { return (unsigned char)c < 0x80; });
                if (ascii) {
                    const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
                    while (!view.empty() && space(view.front()))
                        view.remove_prefix(1);
                    while (!view.empty() && space(view.back()))
                        view.remove_suffix(1);
                    if (view.empty())
                        continue;
                    buffer.assign(view.data(), view.size());
                    v = fastStringToDouble(buffer.c_str(), true, decimal, group);
                }
            }
            if (!ascii) {
                const QString text = data.getData(r, column).toString().trimmed();
                if (text.isEmpty())
                    continue;
                v = fastStringToDouble(QStringView(text), true, decimal, group);
            }
            if (!std::isfinite(v)) {
                out.hasText = true;
                continue;
            }
            out.hasNumbers = true;
            out.min = std::min(out.min, v);
            out.max = std::max(out.max, v);
        }
    });
    for (const ColumnNumericSummary& part : partial) {
        summary.hasNumbers = summary.hasNumbers || part.hasNumbers;
        summary.hasText = summary.hasText || part.hasText;
        summary.min = std::min(summary.min, part.min);
        summary.max = std::max(summary.max, part.max);
    }
    return summary;
}

bool parseDateCell(const QString& text, DateOrderingType order, const QString& format, qint64& msecs)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    const QString guessed = guessDateTime(trimmed, order);
    if (guessed.isEmpty() || guessed != format)
        return false;
    const QDateTime dateTime = parseDateTimeWithFormat(trimmed, format);
    if (!dateTime.isValid())
        return false;
    msecs = dateTime.toMSecsSinceEpoch();
    return true;
}

QString detectDateFormat(const TableModel* model, int column)
{
    if (!model || column < 0 || column >= model->columnCountModel())
        return QString();
    const TableData& data = model->tableData();
    const int first = firstDataRow(model), rows = model->rowCountModel();
    for (int r = first; r < rows; ++r) {
        const QString text = data.getData(r, column).toString().trimmed();
        const QString format = guessDateTime(text, model->date_ordering);
        qint64 ms = 0;
        if (!format.isEmpty() && parseDateCell(text, model->date_ordering, format, ms))
            return format;
    }
    return QString();
}

double dateUnitForFormat(const QString& format)
{
    return format.contains(QLatin1Char('h')) || format.contains(QLatin1String("AP")) ? 1000.0 : 86400000.0;
}

void keepRows(std::vector<std::vector<float>>& series, const std::vector<int>& rowOffsets)
{
    for (auto& values : series) {
        if (rowOffsets.size() == values.size()) {
            bool identity = true;
            for (std::size_t i = 0; i < rowOffsets.size() && identity; ++i)
                identity = rowOffsets[i] == int(i);
            if (identity)
                continue;
        }
        std::vector<float> kept;
        reserveLarge(kept, rowOffsets.size());
        for (int offset : rowOffsets)
            if (offset >= 0 && std::size_t(offset) < values.size())
                kept.push_back(values[std::size_t(offset)]);
        values = std::move(kept);
    }
}

void sortByX(std::vector<float>& xs, std::vector<std::vector<float>>& series)
{
    if (xs.empty())
        return;
    if (std::is_sorted(xs.begin(), xs.end()))
        return;
    // A radix sort of the keys with their positions: three passes of 11 bits over an order-
    // preserving unsigned form of the floats.
    const std::size_t n = xs.size();
    std::vector<std::uint64_t> keyed, swap;
    reserveLarge(keyed, n);
    reserveLarge(swap, n);
    keyed.resize(n);
    swap.resize(n);
    for (std::size_t k = 0; k < n; ++k) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &xs[k], sizeof bits);
        bits = (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
        keyed[k] = (std::uint64_t(bits) << 32) | std::uint64_t(k);
    }
    for (int shift = 32; shift < 64; shift += 11) {
        std::size_t counts[2049] = {};
        for (std::uint64_t v : keyed)
            ++counts[((v >> shift) & 0x7ff) + 1];
        for (int i = 0; i < 2048; ++i)
            counts[i + 1] += counts[i];
        for (std::uint64_t v : keyed)
            swap[counts[(v >> shift) & 0x7ff]++] = v;
        keyed.swap(swap);
    }
    std::vector<std::uint32_t> order;
    reserveLarge(order, n);
    order.resize(n);
    for (std::size_t k = 0; k < n; ++k) {
        order[k] = std::uint32_t(keyed[k]);
        xs[k] = [&] {
            std::uint32_t bits = std::uint32_t(keyed[k] >> 32);
            bits = (bits & 0x80000000u) ? (bits & 0x7fffffffu) : ~bits;
            float f = 0;
            std::memcpy(&f, &bits, sizeof f);
            return f;
        }();
    }
    for (auto& values : series) {
        std::vector<float> moved;
        reserveLarge(moved, xs.size());
        moved.resize(xs.size(), 0.0f);
        for (std::size_t k = 0; k < order.size(); ++k)
            if (order[k] < values.size())
                moved[k] = values[order[k]];
        values = std::move(moved);
    }
}

QStringList readColumnTexts(const TableModel* model, int column)
{
    QStringList texts;
    if (!model || column < 0 || column >= model->columnCountModel())
        return texts;
    const TableData& data = model->tableData();
    const int first = firstDataRow(model), rows = model->rowCountModel();
    texts.reserve(std::max(rows - first, 0));
    for (int r = first; r < rows; ++r)
        texts << data.getData(r, column).toString();
    return texts;
}

float convertCellText(const QString& text, const TableModel* model)
{
    char decimal = '.', group = ',';
    separators(model, decimal, group);
    return float(fastStringToDouble(QStringView(text), true, decimal, group));
}

std::vector<float> readColumnValues(const TableModel* model, int column)
{
    std::vector<float> values;
    if (!model)
        return values;
    const int first = firstDataRow(model), rows = model->rowCountModel();
    if (column < 0 || column >= model->columnCountModel()) {
        values.assign(std::size_t(std::max(rows - first, 0)), std::nanf(""));
        return values;
    }
    char decimal = '.', group = ',';
    separators(model, decimal, group);
    const TableData& data = model->tableData();
    reserveLarge(values, std::size_t(std::max(rows - first, 0)));
    values.resize(std::size_t(std::max(rows - first, 0)));
    if (data.format().encoding == EncodingType::UTF8) {
        // The stored bytes are the UTF-8 text: read them without making a string per cell.
        const int rawCol = data.rawColFromModelCol(column);
        inParts(model, first, rows, [&](int begin, int end, int) {
            CharVec bytes;
            std::string buffer;
            for (int r = begin; r < end; ++r) {
                data.getCellBytesRaw(&bytes, data.rawRowFromModelRow(r), rawCol);
                buffer.assign(bytes.data(), bytes.size());
                values[std::size_t(r - first)] = float(fastStringToDouble(buffer.c_str(), true, decimal, group));
            }
        });
        return values;
    }
    for (int r = first; r < rows; ++r)
        values[std::size_t(r - first)] =
            float(fastStringToDouble(QStringView(data.getData(r, column).toString()), true, decimal, group));
    return values;
}

ColumnNumericSummary readColumn(const TableModel* model, int column, std::vector<float>& values)
{
    ColumnNumericSummary summary;
    values.clear();
    if (!model || column < 0 || column >= model->columnCountModel() ||
        model->tableData().format().encoding != EncodingType::UTF8) {
        values = readColumnValues(model, column);
        return classifyColumn(model, column);
    }
    char decimal = '.', group = ',';
    separators(model, decimal, group);
    const TableData& data = model->tableData();
    const int first = firstDataRow(model), rows = model->rowCountModel();
    const int rawCol = data.rawColFromModelCol(column);
    reserveLarge(values, std::size_t(std::max(rows - first, 0)));
    values.resize(std::size_t(std::max(rows - first, 0)));
    std::vector<ColumnNumericSummary> partial(4);
    inParts(model, first, rows, [&](int begin, int end, int part) {
        ColumnNumericSummary& out = partial[std::size_t(part)];
        CharVec bytes;
        std::string buffer;
        const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
        for (int r = begin; r < end; ++r) {
            data.getCellBytesRaw(&bytes, data.rawRowFromModelRow(r), rawCol);
            const std::string_view cell = bytes.view();
            buffer.assign(cell.data(), cell.size());
            // The build reads the text as it is; the summary reads it trimmed.
            const double value = fastStringToDouble(buffer.c_str(), true, decimal, group);
            values[std::size_t(r - first)] = float(value);
            double v = value;
            const bool ascii = std::all_of(cell.begin(), cell.end(), [](char c) { return (unsigned char)c < 0x80; });
            if (ascii) {
                std::string_view view = cell;
                while (!view.empty() && space(view.front()))
                    view.remove_prefix(1);
                while (!view.empty() && space(view.back()))
                    view.remove_suffix(1);
                if (view.empty())
                    continue;
                if (view.size() != cell.size()) {
                    buffer.assign(view.data(), view.size());
                    v = fastStringToDouble(buffer.c_str(), true, decimal, group);
                }
            } else {
                const QString text = data.getData(r, column).toString().trimmed();
                if (text.isEmpty())
                    continue;
                v = fastStringToDouble(QStringView(text), true, decimal, group);
            }
            if (!std::isfinite(v)) {
                out.hasText = true;
                continue;
            }
            out.hasNumbers = true;
            out.min = std::min(out.min, v);
            out.max = std::max(out.max, v);
        }
    });
    for (const ColumnNumericSummary& part : partial) {
        summary.hasNumbers = summary.hasNumbers || part.hasNumbers;
        summary.hasText = summary.hasText || part.hasText;
        summary.min = std::min(summary.min, part.min);
        summary.max = std::max(summary.max, part.max);
    }
    return summary;
}
