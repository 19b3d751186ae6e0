#include "charts/ChartSeriesBuilder.h"

#include "charts/ChartBuffers.h"
#include "charts/ChartParallel.h"
#include "core/DateTimeDetection.h"
#include "core/FileParameters.h"
#include "core/NumberUtils.h"
#include "data/EditableDataContainer.h"
#include "model/TableModel.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <string>
#include <string_view>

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
void inParts(const TableModel* model, int first, int rows, Work work)
{
    const bool inMemory = model->tableData().getReadOnlyMode() == ReadOnlyMode::Editable;
    const int parts = inMemory ? chartWorkParts(std::size_t(std::max(rows - first, 0))) : 1;
    runChartParts(parts, [&](int part) {
        work(first + int((long long)(rows - first) * part / parts),
             first + int((long long)(rows - first) * (part + 1) / parts), part);
    });
}

// Reads a number from a cell's UTF-8 bytes, which need not end in a NUL.
double parseBytes(std::string_view bytes, std::string& spill, char decimal, char group)
{
    char local[64];
    const char* text = local;
    if (bytes.size() < sizeof local) {
        if (!bytes.empty()) // an empty cell's view may have no data pointer
            std::memcpy(local, bytes.data(), bytes.size());
        local[bytes.size()] = '\0';
    } else {
        spill.assign(bytes.data(), bytes.size());
        text = spill.c_str();
    }
    return fastStringToDouble(text, true, decimal, group);
}

void addToSummary(ColumnNumericSummary& summary, double v)
{
    if (!std::isfinite(v)) {
        summary.hasText = true;
        return;
    }
    summary.hasNumbers = true;
    summary.min = std::min(summary.min, v);
    summary.max = std::max(summary.max, v);
}

// The number of a plain cell: an optional '-', digits with at most one decimal separator
// among them, and no more than 15 digits, so that every step of the digit by digit reading
// is exact. Gives the same double as fastStringToDouble (the digits as a whole number divided
// by the power of ten of the fraction), or false for any other text, which that reads.
bool parsePlain(std::string_view cell, char decimal, double& value)
{
    const char* at = cell.data();
    const char* const end = at + cell.size();
    const bool negative = at != end && *at == '-';
    at += negative ? 1 : 0;
    std::uint64_t digits = 0;
    int count = 0, fraction = 0;
    bool seenDecimal = false;
    for (; at != end; ++at) {
        const unsigned d = unsigned((unsigned char)*at) - '0';
        if (d < 10) {
            digits = digits * 10 + d;
            ++count;
            fraction += seenDecimal ? 1 : 0;
        } else if (*at == decimal && !seenDecimal) {
            seenDecimal = true;
        } else {
            return false;
        }
    }
    if (count == 0 || count > 15)
        return false;
    static constexpr double powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    value = double(digits);
    if (fraction > 0)
        value /= powers[fraction];
    if (negative)
        value = -value;
    return true;
}

// One pass over the data rows of the columns: each cell's number read from its text as it is
// (into the column's values, when given; NaN where it is none) and each column's summary, which
// reads the texts trimmed. Cells of a table held in memory are read where they are stored, every
// row looked up once for all the columns, on up to four threads.
std::vector<ColumnNumericSummary> scanColumns(const TableModel* model, const std::vector<int>& columns,
                                              const std::vector<std::vector<float>*>& values)
{
    const std::size_t k = columns.size();
    std::vector<ColumnNumericSummary> summaries(k);
    for (std::vector<float>* out : values)
        if (out)
            out->clear();
    if (!model || k == 0)
        return summaries;
    const int first = firstDataRow(model), rows = model->rowCountModel();
    const std::size_t count = std::size_t(std::max(rows - first, 0));
    // Columns outside the table read as all NaN; the others are written row by row below.
    std::vector<int> read; // positions in columns of those inside the table
    for (std::size_t c = 0; c < k; ++c) {
        const bool inside = columns[c] >= 0 && columns[c] < model->columnCountModel();
        if (std::vector<float>* out = values[c]) {
            reserveLarge(*out, count);
            if (inside)
                out->resize(count);
            else
                out->resize(count, std::nanf(""));
        }
        if (inside)
            read.push_back(int(c));
    }
    if (read.empty())
        return summaries;
    char decimal = '.', group = ',';
    separators(model, decimal, group);
    const TableData& data = model->tableData();
    const bool utf8 = data.format().encoding == EncodingType::UTF8;
    const auto* store = dynamic_cast<const EditableDataContainer*>(data.container());
    if (data.isTransposed() || data.isLoading())
        store = nullptr;
    std::vector<int> rawCols;
    for (const int c : read)
        rawCols.push_back(data.rawColFromModelCol(columns[std::size_t(c)]));
    const std::size_t n = read.size();
    const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    std::vector<ColumnNumericSummary> partial(4 * n);
    const auto scan = [&](int begin, int end, int part) {
        std::string spill;
        std::vector<std::string_view> cells(n);
        std::vector<CharVec> copies(store ? 0 : n);
        for (int r = begin; r < end; ++r) {
            if (!utf8) {
                for (std::size_t j = 0; j < n; ++j) {
                    const int column = columns[std::size_t(read[j])];
                    ColumnNumericSummary& out = partial[std::size_t(part) * n + j];
                    const QString text = data.getData(r, column).toString();
                    if (std::vector<float>* v = values[std::size_t(read[j])])
                        (*v)[std::size_t(r - first)] = float(fastStringToDouble(QStringView(text), true, decimal, group));
                    const QString trimmed = text.trimmed();
                    if (!trimmed.isEmpty())
                        addToSummary(out, fastStringToDouble(QStringView(trimmed), true, decimal, group));
                }
                continue;
            }
            const int rawRow = data.rawRowFromModelRow(r);
            if (store) {
                store->rowCellViews(rawRow, rawCols.data(), n, cells.data());
            } else {
                for (std::size_t j = 0; j < n; ++j) {
                    data.getCellBytesRaw(&copies[j], rawRow, rawCols[j]);
                    cells[j] = copies[j].view();
                }
            }
            for (std::size_t j = 0; j < n; ++j) {
                ColumnNumericSummary& out = partial[std::size_t(part) * n + j];
                std::vector<float>* const v = values[std::size_t(read[j])];
                double value = 0;
                if (parsePlain(cells[j], decimal, value)) {
                    // Neither spaces nor other characters: the trimmed text is the same.
                    if (v)
                        (*v)[std::size_t(r - first)] = float(value);
                    addToSummary(out, value);
                    continue;
                }
                // The bytes of the text the grid shows (no NUL, no leading byte-order mark).
                const std::string_view cell = utf8TextBytes(cells[j]);
                value = parseBytes(cell, spill, decimal, group);
                if (v)
                    (*v)[std::size_t(r - first)] = float(value);
                if (std::all_of(cell.begin(), cell.end(), [](char c) { return (unsigned char)c < 0x80; })) {
                    std::string_view view = cell;
                    while (!view.empty() && space(view.front()))
                        view.remove_prefix(1);
                    while (!view.empty() && space(view.back()))
                        view.remove_suffix(1);
                    if (!view.empty())
                        addToSummary(out, view.size() == cell.size() ? value : parseBytes(view, spill, decimal, group));
                } else {
                    const QString text = data.getData(r, columns[std::size_t(read[j])]).toString().trimmed();
                    if (!text.isEmpty())
                        addToSummary(out, fastStringToDouble(QStringView(text), true, decimal, group));
                }
            }
        }
    };
    if (utf8)
        inParts(model, first, rows, scan);
    else
        scan(first, rows, 0); // text decoders are not shared between threads
    for (std::size_t j = 0; j < n; ++j) {
        ColumnNumericSummary& summary = summaries[std::size_t(read[j])];
        for (int part = 0; part < 4; ++part) {
            const ColumnNumericSummary& p = partial[std::size_t(part) * n + j];
            summary.hasNumbers = summary.hasNumbers || p.hasNumbers;
            summary.hasText = summary.hasText || p.hasText;
            summary.min = std::min(summary.min, p.min);
            summary.max = std::max(summary.max, p.max);
        }
    }
    return summaries;
}

ColumnNumericSummary scanColumn(const TableModel* model, int column, std::vector<float>* values)
{
    return scanColumns(model, {column}, {values}).front();
}

// An unsigned form of a float that orders as the floats do (-0 before +0).
std::uint32_t orderKey(float f)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    return (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
}

float fromOrderKey(std::uint32_t bits)
{
    bits = (bits & 0x80000000u) ? (bits & 0x7fffffffu) : ~bits;
    float f = 0;
    std::memcpy(&f, &bits, sizeof f);
    return f;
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
    return scanColumn(model, column, nullptr);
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

namespace {

// The points of the rows in X order (byX) or in row order.
void gatherPoints(const std::vector<float>& xColumn, const std::vector<int>* rows,
                  const std::vector<const std::vector<float>*>& yColumns, std::vector<float>& xs,
                  std::vector<std::vector<float>>& series, std::vector<std::pair<double, double>>* yBounds, bool byX)
{
    const std::size_t n = rows ? rows->size() : xColumn.size();
    const auto rowOf = [&](std::size_t k) { return rows ? std::size_t((*rows)[k]) : k; };
    const auto valueOf = [](const std::vector<float>& column, std::size_t row) {
        return row < column.size() ? column[row] : 0.0f;
    };
    const int parts = chartWorkParts(n);
    const auto inThreads = [parts](auto work) { runChartParts(parts, work); };
    const auto partOf = [&](int part) {
        return std::pair(n * std::size_t(part) / std::size_t(parts), n * std::size_t(part + 1) / std::size_t(parts));
    };
    // The Y bounds found by each part (each a least or greatest of some of the values), joined
    // at the end: the values are bounded where they are written, not in a pass of their own.
    const double big = std::numeric_limits<double>::max();
    std::vector<std::pair<double, double>> found(yBounds ? std::size_t(parts) * yColumns.size() : 0, {big, -big});
    const auto bound = [](std::pair<double, double>& b, float v) {
        if (std::isfinite(v)) {
            b.first = std::min(b.first, double(v));
            b.second = std::max(b.second, double(v));
        }
    };
    const auto joinBounds = [&] {
        if (!yBounds)
            return;
        yBounds->assign(yColumns.size(), {big, -big});
        for (std::size_t i = 0; i < found.size(); ++i) {
            std::pair<double, double>& b = (*yBounds)[i % yColumns.size()];
            b.first = std::min(b.first, found[i].first);
            b.second = std::max(b.second, found[i].second);
        }
    };
    // Fresh memory costs more than the work here: only the results are allocated at this size.
    xs.clear();
    reserveLarge(xs, n);
    xs.resize(n);
    series.assign(yColumns.size(), std::vector<float>());
    for (std::vector<float>& values : series) {
        reserveLarge(values, n);
        values.resize(n);
    }

    // Whether X ascends already (no X less than the one before it), and its finite range; in
    // parts, each of which also compares its first X with the last of the part before.
    struct Scan
    {
        bool sorted = true;
        double lowest = std::numeric_limits<double>::max(), highest = -std::numeric_limits<double>::max();
    };
    std::vector<Scan> scans(static_cast<std::size_t>(byX ? parts : 0));
    if (byX)
        inThreads([&](int part) {
            const auto [begin, end] = partOf(part);
            Scan& scan = scans[std::size_t(part)];
            for (std::size_t k = begin; k < end; ++k) {
                const float x = valueOf(xColumn, rowOf(k));
                if (k > 0 && x < valueOf(xColumn, rowOf(k - 1)))
                    scan.sorted = false;
                if (std::isfinite(x)) {
                    scan.lowest = std::min(scan.lowest, double(x));
                    scan.highest = std::max(scan.highest, double(x));
                }
            }
        });
    double lowest = std::numeric_limits<double>::max(), highest = -lowest;
    bool sorted = true;
    for (const Scan& scan : scans) {
        sorted = sorted && scan.sorted;
        lowest = std::min(lowest, scan.lowest);
        highest = std::max(highest, scan.highest);
    }
    if (sorted) {
        inThreads([&](int part) {
            const auto [begin, end] = partOf(part);
            for (std::size_t k = begin; k < end; ++k)
                xs[k] = valueOf(xColumn, rowOf(k));
            for (std::size_t s = 0; s < yColumns.size(); ++s) {
                if (yBounds) {
                    std::pair<double, double>& b = found[std::size_t(part) * yColumns.size() + s];
                    for (std::size_t k = begin; k < end; ++k)
                        bound(b, series[s][k] = valueOf(*yColumns[s], rowOf(k)));
                } else {
                    for (std::size_t k = begin; k < end; ++k)
                        series[s][k] = valueOf(*yColumns[s], rowOf(k));
                }
            }
        });
        joinBounds();
        return;
    }

    // The order is that of an order-preserving unsigned form of X, then of the position (equal
    // Xs keep their order). The points are spread into buckets of X ranges (each part of them
    // into its own share of every bucket, so that positions stay in order): the keys into the
    // X result, the positions into the first series' result (or a list of their own), and each
    // bucket is sorted on its own.
    std::vector<std::uint32_t> ownPositions;
    if (series.empty()) {
        reserveLarge(ownPositions, n);
        ownPositions.resize(n);
    }
    // Unsigned words held in the storage of the float results.
    struct Words
    {
        unsigned char* base;
        std::uint32_t operator[](std::size_t k) const
        {
            std::uint32_t v = 0;
            std::memcpy(&v, base + 4 * k, 4);
            return v;
        }
        void set(std::size_t k, std::uint32_t v) const { std::memcpy(base + 4 * k, &v, 4); }
    };
    const Words keys{reinterpret_cast<unsigned char*>(xs.data())};
    const Words positions{series.empty() ? reinterpret_cast<unsigned char*>(ownPositions.data())
                                         : reinterpret_cast<unsigned char*>(series[0].data())};
    const std::size_t buckets = std::clamp<std::size_t>(n / 256, 1, 4096);
    // Infinities and NaNs go to the first or last bucket; finite Xs by where they fall between
    // the least and greatest, which never decreases as X grows.
    const double scale = highest > lowest ? double(buckets - 2 + 1) / (highest - lowest) : 0.0;
    const auto bucketOf = [&](float x) -> std::size_t {
        if (std::isfinite(x))
            return std::min<std::size_t>(std::size_t((double(x) - lowest) * scale), buckets - 1);
        return orderKey(x) < orderKey(0.0f) ? 0 : buckets - 1;
    };
    std::vector<std::vector<std::uint32_t>> next(std::size_t(parts), std::vector<std::uint32_t>(buckets, 0));
    inThreads([&](int part) {
        const auto [begin, end] = partOf(part);
        std::vector<std::uint32_t>& counts = next[std::size_t(part)];
        for (std::size_t k = begin; k < end; ++k)
            ++counts[bucketOf(valueOf(xColumn, rowOf(k)))];
    });
    std::vector<std::uint32_t> starts(buckets + 1, 0);
    std::uint32_t at = 0;
    for (std::size_t b = 0; b < buckets; ++b) {
        starts[b] = at;
        for (int part = 0; part < parts; ++part) {
            const std::uint32_t count = next[std::size_t(part)][b];
            next[std::size_t(part)][b] = at;
            at += count;
        }
    }
    starts[buckets] = at;
    inThreads([&](int part) {
        const auto [begin, end] = partOf(part);
        std::vector<std::uint32_t>& places = next[std::size_t(part)];
        for (std::size_t k = begin; k < end; ++k) {
            const float x = valueOf(xColumn, rowOf(k));
            const std::uint32_t place = places[bucketOf(x)]++;
            keys.set(place, orderKey(x));
            positions.set(place, std::uint32_t(k));
        }
    });
    // Each bucket is sorted and written out at once, while its points are at hand: X from the
    // keys, then every series from the sorted positions (the first series' share of the result
    // held this bucket's positions, which are all in the sorted pairs by then).
    std::atomic<std::size_t> nextBucket{0};
    inThreads([&](int part) {
        std::pair<double, double>* const bounds = !found.empty() ? &found[std::size_t(part) * yColumns.size()] : nullptr;
        std::vector<std::uint64_t> pairs;
        for (std::size_t b; (b = nextBucket.fetch_add(1)) < buckets;) {
            const std::uint32_t from = starts[b], to = starts[b + 1];
            pairs.resize(to - from);
            for (std::uint32_t k = from; k < to; ++k)
                pairs[k - from] = (std::uint64_t(keys[k]) << 32) | positions[k];
            std::sort(pairs.begin(), pairs.end());
            for (std::uint32_t k = from; k < to; ++k)
                xs[k] = fromOrderKey(std::uint32_t(pairs[k - from] >> 32));
            for (std::size_t s = 0; s < yColumns.size(); ++s) {
                const std::vector<float>& column = *yColumns[s];
                float* const out = series[s].data();
                for (std::uint32_t k = from; k < to; ++k) {
                    const float v = valueOf(column, rowOf(std::uint32_t(pairs[k - from])));
                    out[k] = v;
                    if (bounds)
                        bound(bounds[s], v);
                }
            }
        }
    });
    joinBounds();
}

} // namespace

void gatherSortedByX(const std::vector<float>& xColumn, const std::vector<int>* rows,
                     const std::vector<const std::vector<float>*>& yColumns, std::vector<float>& xs,
                     std::vector<std::vector<float>>& series, std::vector<std::pair<double, double>>* yBounds)
{
    gatherPoints(xColumn, rows, yColumns, xs, series, yBounds, true);
}

void gatherInRowOrder(const std::vector<float>& xColumn, const std::vector<int>* rows,
                      const std::vector<const std::vector<float>*>& yColumns, std::vector<float>& xs,
                      std::vector<std::vector<float>>& series, std::vector<std::pair<double, double>>* yBounds)
{
    gatherPoints(xColumn, rows, yColumns, xs, series, yBounds, false);
}

void sortByX(std::vector<float>& xs, std::vector<std::vector<float>>& series)
{
    if (std::is_sorted(xs.begin(), xs.end()))
        return;
    const std::vector<float> x = std::move(xs);
    const std::vector<std::vector<float>> columns = std::move(series);
    std::vector<const std::vector<float>*> sources;
    for (const std::vector<float>& column : columns)
        sources.push_back(&column);
    gatherSortedByX(x, nullptr, sources, xs, series);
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
    scanColumn(model, column, &values);
    return values;
}

ColumnNumericSummary readColumn(const TableModel* model, int column, std::vector<float>& values)
{
    return scanColumn(model, column, &values);
}

std::vector<ColumnNumericSummary> readColumns(const TableModel* model, const std::vector<int>& columns,
                                              const std::vector<std::vector<float>*>& values)
{
    return scanColumns(model, columns, values);
}
