// How the split divides the data rows and data columns into groups.
#include "filetools/SplitFileExecutor.h"

#include "core/NumberUtils.h"
#include "filetools/ColumnCellReader.h"
#include "filetools/RowCellReader.h"
#include "model/TableModel.h"

#include <QFileInfo>
#include <QObject>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <unordered_map>

namespace {

// The division reading the group column reports over [0, 1] every 4096 rows.
bool divisionProgress(const ProgressCallback& progress, int done, int count)
{
    // done counts finished rows from 1, so the first report comes after 4096 rows and a shorter
    // table never asks.
    if (done % 4096 != 0)
        return true;
    return reportProgress(progress, float(done) / float(std::max(count, 1)));
}

// Shifts block positions by offset: indices, first, and a label that names the old first.
void shiftBlocks(SplitPartition& partition, int offset)
{
    for (SplitGroup& group : partition.groups) {
        // Compared before first changes. A block of rows 0 to 2 labelled "0" becomes, with an
        // offset of 2, rows 2 to 4 labelled "2"; a label that is not the number stays.
        const bool numbered = group.label == QString::number(group.first);
        for (int& index : group.indices)
            index += offset;
        group.first += offset;
        if (numbered)
            group.label = QString::number(group.first);
    }
}

// Returned for settings that cannot be used and for a stopped read alike, so callers never get a
// half-made division.
SplitPartition invalidPartition()
{
    SplitPartition partition;
    partition.valid = false;
    return partition;
}

// One group without rows: a table without data rows still writes its header rows.
SplitPartition emptyGroupAt(int first)
{
    SplitPartition partition;
    partition.groups.push_back(SplitGroup{{}, first, QString::number(first)});
    return partition;
}

bool isModelColumn(const TableModel* source, int col) { return col >= 0 && col < source->columnCountModel(); }

// Every data row's value in the column, in row order; stops (false) when progress says so.
template <typename Visit>
bool forEachGroupValue(TableModel* source, int col, int first, const ProgressCallback& progress, Visit&& visit)
{
    ColumnCellReader reader(source->tableData(), col);
    const int count = source->rowCountModel() - first;
    return reader.forEach(first, [&](int row, const CharVec& bytes) {
        // The row is visited before progress is asked, so the row at which the work stops has
        // already been taken.
        visit(row, reader.text(bytes));
        return divisionProgress(progress, row - first + 1, count);
    });
}

// The shortest general form with up to 15 significant digits.
QString bucketNumberText(double value) { return QString::number(value, 'g', 15); }

} // namespace

int SplitFileExecutor::headerRows(const TableModel* source)
{
    // A table of 3 rows with 5 header rows set has 3 header rows and no data. The inner max keeps
    // the upper bound from falling below 0, which std::clamp does not allow.
    return std::clamp(source->num_header_rows, 0, std::max(source->rowCountModel(), 0));
}

int SplitFileExecutor::headerCols(const TableModel* source)
{
    return std::clamp(source->num_header_cols, 0, std::max(source->columnCountModel(), 0));
}

SplitGroup SplitFileExecutor::wholeBlock(int count, int first)
{
    SplitGroup group;
    group.first = first;
    group.label = QString::number(first);
    // For a count of 3 from 2 the indices are 2, 3, 4. A count of zero or less leaves them empty,
    // but first and the label are still set.
    if (count > 0) {
        group.indices.resize(std::size_t(count));
        for (int i = 0; i < count; ++i)
            group.indices[std::size_t(i)] = first + i;
    }
    return group;
}

// Makes a list of block starts usable: in range, ascending, without repeats and beginning at 0.
// With a count of 10, {7, 3, 3, 12} becomes {0, 3, 7}; the added 0 keeps the rows before the first
// given start in a block of their own.
std::vector<int> SplitFileExecutor::normalizeStarts(std::vector<int> starts, int count)
{
    if (count < 1)
        return {0};
    starts.erase(std::remove_if(starts.begin(), starts.end(), [count](int s) { return s < 0 || s >= count; }),
                 starts.end());
    if (starts.empty())
        starts.push_back(0);
    // std::unique removes only equal neighbours, and the test for a leading 0 looks only at the
    // front: both need the sorted order.
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    if (starts.front() != 0)
        starts.insert(starts.begin(), 0);
    return starts;
}

SplitPartition SplitFileExecutor::blocksFromStarts(const std::vector<int>& starts, int count)
{
    if (count < 1)
        return emptyGroupAt(0);
    const std::vector<int> s = normalizeStarts(starts, count);
    SplitPartition partition;
    partition.groups.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Each block runs to the next start and the last one to the end: starts {0, 3, 7} over 10
        // rows give 0 to 2, 3 to 6 and 7 to 9.
        const int end = i + 1 < s.size() ? s[i + 1] : count;
        if (end > s[i])
            partition.groups.push_back(wholeBlock(end - s[i], s[i]));
    }
    if (partition.groups.empty())
        partition.groups.push_back(wholeBlock(count, 0));
    return partition;
}

SplitPartition SplitFileExecutor::blocksBySize(int count, int size)
{
    if (count < 1)
        return emptyGroupAt(0);
    // A size below 1 would never move the loop forward.
    const int step = std::max(1, size);
    std::vector<int> starts;
    // Counted in long long, since a large step added near the top of the int range would overflow.
    // Ten rows by 4 start at 0, 4 and 8, and the last block has 2.
    for (long long s = 0; s < count; s += step)
        starts.push_back(int(s));
    return blocksFromStarts(starts, count);
}

SplitPartition SplitFileExecutor::blocksByFileCount(int count, int files)
{
    if (count < 1)
        return emptyGroupAt(0);
    // Rounded up, so there are never more blocks than files asked for, but there may be fewer: 10
    // rows in 4 files give 3, 3, 3 and 1, while 5 rows in 4 files give only 2, 2 and 1.
    const double step = std::ceil(double(count) / double(std::max(1, files)));
    return blocksBySize(count, std::max(1, int(step)));
}

double SplitFileExecutor::sourceSizeMiB(const QString& source_file_path, int data_rows)
{
    const QFileInfo info(source_file_path);
    // The lower bound keeps the size of a very small file above zero.
    if (!source_file_path.isEmpty() && info.exists() && info.isFile() && info.size() > 0)
        return std::max(double(info.size()) / 1048576.0, 0.000001);
    // Without a file to measure, 1000 rows count as one MiB and the result is at least 1: 2500
    // rows give 2.5.
    return std::max(double(std::max(1, data_rows)) / 1000.0, 1.0);
}

// The blocks are first made over the data rows counted from 0, and only the shift at the end turns
// them into model rows behind the header.
SplitPartition SplitFileExecutor::partitionRowsEqually(TableModel* source_model, const SplitFileConfig& config)
{
    const SplitRowsConfig& rows = config.rows;
    const int h = headerRows(source_model);
    const int dataRows = std::max(source_model->rowCountModel() - h, 0);
    SplitPartition partition;
    switch (rows.equalSplitKind) {
    case 0:
        partition = blocksByFileCount(dataRows, rows.fileCount);
        break;
    case 1:
        partition = blocksBySize(dataRows, rows.rowsPerFile);
        break;
    case 2: {
        // Written as a negation so that NaN is refused along with zero and negative sizes.
        if (!(rows.fileSizeMB > 0))
            return invalidPartition();
        // The size only decides the number of files: 10 MiB at 4 per file gives 3, and 100 rows
        // are then divided as 34, 34 and 32. Rows are shared out by number, so files with longer
        // rows come out larger.
        const double size = sourceSizeMiB(config.sourceFilePath, dataRows);
        // Clamped before the conversion: a tiny size over a huge file stays a valid count.
        const double files = std::ceil(size / std::max(rows.fileSizeMB, 0.000001));
        partition = blocksByFileCount(dataRows, int(std::clamp(files, 1.0, double(std::numeric_limits<int>::max()))));
        break;
    }
    default:
        return invalidPartition();
    }
    shiftBlocks(partition, h);
    return partition;
}

QString SplitFileExecutor::groupValueLabel(const QString& value)
{
    // Only the label is trimmed. The grouping compares whole values, so "a" and "a " make two
    // groups with the same label.
    const QString trimmed = value.trimmed();
    return trimmed.isEmpty() ? QStringLiteral("(Blank)") : trimmed;
}

SplitPartition SplitFileExecutor::groupRowsByValue(TableModel* source_model, const SplitFileConfig& config,
                                                   const ProgressCallback& progress)
{
    const int col = config.rows.groupColumn;
    if (!isModelColumn(source_model, col))
        return invalidPartition();
    const int h = headerRows(source_model);
    const int modelRows = source_model->rowCountModel();
    if (modelRows <= h)
        return emptyGroupAt(h);
    SplitPartition partition;
    bool stopped = false;
    // Here a group is a run of equal neighbours: A, A, B, A gives three groups. The other branch
    // gathers equal values from the whole table, so the same rows give two, in the order in which
    // the values first appear.
    if (config.rows.valueGrouping == 0) {
        QString previous;
        stopped = !forEachGroupValue(source_model, col, h, progress, [&](int row, const QString& value) {
            // A first value that is empty equals the fresh previous, so the test for no groups is
            // what opens its group.
            if (partition.groups.empty() || value != previous) {
                partition.groups.push_back(SplitGroup{{}, row, groupValueLabel(value)});
                previous = value;
            }
            partition.groups.back().indices.push_back(row);
        });
    } else {
        // Holds positions in the group list rather than pointers, since the list moves its
        // elements as it grows.
        QHash<QString, int> groupOf;
        stopped = !forEachGroupValue(source_model, col, h, progress, [&](int row, const QString& value) {
            auto it = groupOf.constFind(value);
            if (it == groupOf.cend()) {
                // The size is taken before the new group is added, so it is that group's position.
                it = groupOf.insert(value, int(partition.groups.size()));
                partition.groups.push_back(SplitGroup{{}, row, groupValueLabel(value)});
            }
            partition.groups[std::size_t(*it)].indices.push_back(row);
        });
    }
    if (stopped)
        return invalidPartition();
    if (partition.groups.empty())
        partition.groups.push_back(wholeBlock(modelRows - h, h));
    return partition;
}

QString SplitFileExecutor::letterRangeLabel(int from, int to)
{
    // Letters are numbers from 0 to 25: 0 and 3 give "A-D", 5 and 5 give "F".
    const QString a(QChar(u'A' + from));
    return from == to ? a : QStringLiteral("%1-%2").arg(a, QString(QChar(u'A' + to)));
}

QStringList SplitFileExecutor::parseListText(const QString& text)
{
    QString spaced = text;
    // Commas and white space both separate: "A-C, F" gives "A-C" and "F", while "A - C" falls
    // apart into three tokens.
    spaced.replace(QLatin1Char(','), QLatin1Char(' '));
    return spaced.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// Turns one token into ascending letter numbers, whatever its case. It is either a range with a
// dash or a plain set of letters; a token without letters gives an empty list, which callers skip.
std::vector<int> SplitFileExecutor::lettersOfToken(const QString& token)
{
    const QString t = token.trimmed().toUpper();
    std::vector<int> letters;
    if (t.isEmpty())
        return letters;
    const auto isLetter = [](QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); };
    // The search begins at the second character, so a leading dash does not make a range.
    const qsizetype dash = t.indexOf(QLatin1Char('-'), 1);
    // Only the outer characters set the range: "AB-CD" runs from A to D, and "D-A" does the same
    // because the ends are put in order below.
    if (dash > 0 && dash < t.size() - 1 && isLetter(t.front()) && isLetter(t.back())) {
        const int a = t.front().unicode() - u'A';
        const int b = t.back().unicode() - u'A';
        for (int l = std::min(a, b); l <= std::max(a, b); ++l)
            letters.push_back(l);
        return letters;
    }
    // Marking the letters first gives each once and in order: "CAB" and "abca" both give 0, 1, 2.
    bool seen[26] = {};
    for (const QChar c : t)
        if (isLetter(c))
            seen[c.unicode() - u'A'] = true;
    for (int l = 0; l < 26; ++l)
        if (seen[l])
            letters.push_back(l);
    return letters;
}

SplitPartition SplitFileExecutor::groupRowsByStartingLetter(TableModel* source_model, const SplitFileConfig& config,
                                                            const ProgressCallback& progress)
{
    const SplitRowsConfig& rows = config.rows;
    if (!isModelColumn(source_model, rows.groupColumn))
        return invalidPartition();
    const int h = headerRows(source_model);
    const int modelRows = source_model->rowCountModel();
    if (modelRows <= h)
        return emptyGroupAt(h);

    // The letter ranges as starts 0..25, each running to the letter before the next start.
    std::vector<int> starts;
    if (rows.letterGrouping == 0) {
        // A start at A is put in whatever the text says, so that every letter belongs to a range.
        // Only the lowest letter of each token counts: "D-F, M" gives the starts 0, 3 and 12, that
        // is A-C, D-L and M-Z.
        starts.push_back(0);
        for (const QString& token : parseListText(rows.letterGroupsText)) {
            const std::vector<int> letters = lettersOfToken(token);
            if (!letters.empty())
                starts.push_back(letters.front());
        }
        std::sort(starts.begin(), starts.end());
        starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    } else {
        // Either a fixed number of letters, or 26 divided by the wanted number of ranges and
        // rounded up: 4 divisions give 7 letters each, so A-G, H-N, O-U and V-Z.
        const int k = rows.letterGrouping == 1
                          ? std::max(1, rows.lettersPerGroup)
                          : std::max(1, int(std::ceil(26.0 / double(std::max(1, rows.letterDivisions)))));
        for (int s = 0; s < 26; s += k)
            starts.push_back(s);
    }
    // Filled completely by the loop below, because the starts begin at 0 and the last range ends
    // at 25. A list that began later would leave entries unset.
    int rangeOf[26];
    std::vector<SplitGroup> ranges;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const int to = i + 1 < starts.size() ? starts[i + 1] - 1 : 25;
        for (int l = starts[i]; l <= to; ++l)
            rangeOf[l] = int(i);
        ranges.push_back(SplitGroup{{}, -1, letterRangeLabel(starts[i], to)});
    }
    SplitGroup other{{}, -1, QStringLiteral("Other")};
    const bool completed = forEachGroupValue(source_model, rows.groupColumn, h, progress, [&](int row, const QString& value) {
        const QString trimmed = value.trimmed();
        // An empty value gives the null character, which lies outside A to Z and so goes to
        // "Other", as do digits and accented letters.
        const QChar c = trimmed.isEmpty() ? QChar() : trimmed.front().toUpper();
        SplitGroup& group = c >= QLatin1Char('A') && c <= QLatin1Char('Z') ? ranges[std::size_t(rangeOf[c.unicode() - u'A'])]
                                                                           : other;
        // first stays -1 until the range gets its first row.
        if (group.indices.empty())
            group.first = row;
        group.indices.push_back(row);
    });
    if (!completed)
        return invalidPartition();
    SplitPartition partition;
    // The groups come in the order of the alphabet, not of the rows, with "Other" at the end;
    // ranges without rows are left out.
    for (SplitGroup& group : ranges)
        if (!group.indices.empty())
            partition.groups.push_back(std::move(group));
    if (!other.indices.empty())
        partition.groups.push_back(std::move(other));
    if (partition.groups.empty())
        partition.groups.push_back(wholeBlock(modelRows - h, h));
    return partition;
}

// Works in two passes: the first reads the numbers and finds the smallest and largest, the second
// puts them into buckets counted from the smallest. Labels come last, as they need each bucket's
// final extremes.
SplitPartition SplitFileExecutor::groupRowsByNumericValue(TableModel* source_model, const SplitFileConfig& config,
                                                          const ProgressCallback& progress)
{
    const SplitRowsConfig& rows = config.rows;
    const int col = rows.groupColumn;
    if (!isModelColumn(source_model, col))
        return invalidPartition();
    const int h = headerRows(source_model);
    const int modelRows = source_model->rowCountModel();
    if (modelRows <= h)
        return emptyGroupAt(h);

    std::vector<std::pair<int, double>> numbers;
    std::vector<int> nonNumeric;
    double lo = std::numeric_limits<double>::infinity();
    double hi = -std::numeric_limits<double>::infinity();
    const bool completed = forEachGroupValue(source_model, col, h, progress, [&](int row, const QString& value) {
        const QByteArray utf8 = value.toUtf8();
        const double number = fastStringToDouble(utf8.constData(), true, '.', ',');
        // Values that are not numbers are kept aside, so they do not touch lo and hi.
        if (std::isnan(number)) {
            nonNumeric.push_back(row);
            return;
        }
        numbers.emplace_back(row, number);
        lo = std::min(lo, number);
        hi = std::max(hi, number);
    });
    // A column without a single number cannot be divided this way, even though it has rows.
    if (!completed || numbers.empty())
        return invalidPartition();
    const double range = std::max(hi - lo, 0.0);
    const bool byInterval = rows.numericGrouping == 0;
    const int divisions = std::max(1, rows.numericDivisions);
    double width;
    if (byInterval) {
        // Intervals are counted from the smallest number, not from zero: with 3 as the smallest
        // and an interval of 10, 12 falls in bucket 0 and 14 in bucket 1.
        width = rows.numericInterval;
        if (!(width > 0))
            return invalidPartition();
    } else {
        // Numbers from 0 to 100 in 4 divisions give a width of 25. Equal numbers have no range;
        // they all go to bucket 0.
        width = range > 0 ? range / divisions : 1.0;
    }

    // Buckets in the order of their first row; a bucket number is clamped to [0, 2^53] in
    // double before it becomes an integer key.
    struct Bucket
    {
        // The bucket's position in partition.groups, which differs from its key: the map is
        // ordered by bucket number, the groups by first row.
        int group;
        double smallest;
        double largest;
    };
    std::map<qint64, Bucket> buckets;
    SplitPartition partition;
    for (const auto& [row, number] : numbers) {
        double b = 0;
        if (range > 0 && width > 0) {
            b = std::floor((number - lo) / width);
            // Dividing by a very small width can overflow to infinity, which goes to the last
            // possible key; NaN goes to bucket 0.
            if (!std::isfinite(b))
                b = b > 0 ? 9007199254740992.0 : 0.0;
            b = std::clamp(b, 0.0, 9007199254740992.0);
            // The largest number lands exactly on the upper edge: 100 / 25 is 4, one past the last
            // of 4 buckets, so it is pulled back to 3.
            if (!byInterval)
                b = std::min(b, double(divisions - 1));
        }
        const qint64 key = qint64(b);
        auto it = buckets.find(key);
        if (it == buckets.end()) {
            // The first number is both extremes of a new bucket; the group's label stays empty
            // until the loop ends.
            it = buckets.emplace(key, Bucket{int(partition.groups.size()), number, number}).first;
            partition.groups.push_back(SplitGroup{{}, row, QString()});
        }
        it->second.smallest = std::min(it->second.smallest, number);
        it->second.largest = std::max(it->second.largest, number);
        partition.groups[std::size_t(it->second.group)].indices.push_back(row);
    }
    QString title;
    // The column's title is asked for only when the table has header rows. Without one, or with a
    // blank one, column index 2 is named "Column 3".
    if (source_model->num_header_rows > 0)
        source_model->fillColumnTitle(title, col);
    if (title.trimmed().isEmpty())
        title = QObject::tr("Column %1").arg(col + 1);
    for (const auto& [key, bucket] : buckets) {
        // The label shows the numbers present, not the bucket's edges: a bucket from 0 to 25 that
        // holds 3 and 17 in the column Price is named "Price 3-17".
        partition.groups[std::size_t(bucket.group)].label =
            QStringLiteral("%1 %2").arg(title, QStringLiteral("%1-%2").arg(bucketNumberText(bucket.smallest),
                                                                          bucketNumberText(bucket.largest)));
    }
    if (!nonNumeric.empty()) {
        // Read before the move: inside the braces the vector is moved out first, and front() would
        // then look into an empty one.
        const int first = nonNumeric.front();
        partition.groups.push_back(SplitGroup{std::move(nonNumeric), first, QStringLiteral("Non-Numeric")});
    }
    return partition;
}

SplitPartition SplitFileExecutor::splitRowsAtSeparators(TableModel* source_model, const SplitFileConfig& config,
                                                        const ProgressCallback& progress)
{
    const SplitRowsConfig& rows = config.rows;
    const int h = headerRows(source_model);
    const int modelRows = source_model->rowCountModel();
    if (modelRows <= h)
        return emptyGroupAt(h);
    const bool rule = rows.separatorCondition == 1;
    QRegularExpression regex;
    const Qt::CaseSensitivity cs = rows.ruleCaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (rule) {
        // Trimmed only to refuse a blank rule; the comparisons below use the text with its spaces.
        if (!isModelColumn(source_model, rows.separatorColumn) || rows.ruleText.trimmed().isEmpty())
            return invalidPartition();
        if (rows.ruleKind == 2) {
            regex.setPattern(rows.ruleText);
            if (!rows.ruleCaseSensitive)
                regex.setPatternOptions(QRegularExpression::CaseInsensitiveOption);
            // Checked once, before any row is read.
            if (!regex.isValid())
                return invalidPartition();
        }
    }
    // A row that starts a new block (isSeparatorRow): under a rule, its value in the separator
    // column passes the test; for blank rows, every data column is empty after trimming.
    const auto isSeparatorValue = [&](const QString& value) {
        switch (rows.ruleKind) {
        case 0:
            return value.compare(rows.ruleText, cs) == 0;
        case 1:
            return value.contains(rows.ruleText, cs);
        case 2:
            return regex.match(value).hasMatch();
        default:
            return false;
        }
    };
    SplitPartition partition;
    // A separator row opens a block and stays in it. With rows 1 to 6 and separators at 3 and 5,
    // the blocks are 1 to 2, 3 to 4 and 5 to 6; the rows before the first separator get their own
    // block because the list is still empty.
    const auto take = [&](int row, bool separator) {
        if (separator || partition.groups.empty())
            partition.groups.push_back(SplitGroup{{}, row, QString::number(row)});
        partition.groups.back().indices.push_back(row);
    };
    const int count = modelRows - h;
    bool completed;
    if (rule) {
        completed = forEachGroupValue(source_model, rows.separatorColumn, h, progress,
                                 [&](int row, const QString& value) { take(row, isSeparatorValue(value)); });
    } else {
        const int hc = headerCols(source_model);
        // Header columns are left out, so a row with only a row title still counts as blank.
        std::vector<int> dataCols;
        for (int c = hc; c < source_model->columnCountModel(); ++c)
            dataCols.push_back(c);
        RowCellReader reader(source_model->tableData(), dataCols);
        completed = reader.forEach(h, [&](int row, const std::vector<CharVec>& cells) {
            bool blank = true;
            for (const CharVec& cell : cells) {
                // The test for no bytes comes first and saves decoding the cell; the trimmed text
                // then catches cells of spaces only.
                if (!cell.empty() && !reader.text(cell).trimmed().isEmpty()) {
                    blank = false;
                    break;
                }
            }
            // Each blank row opens a block, so two in succession give a first block of one row.
            take(row, blank);
            return divisionProgress(progress, row - h + 1, count);
        });
    }
    if (!completed)
        return invalidPartition();
    if (partition.groups.empty())
        return emptyGroupAt(h);
    return partition;
}

// Chooses the division by mode: equal blocks, groups by a column, given start rows or separators.
// The indices in the result are model rows, past the header, in every mode; only the modes that
// read cells use progress.
SplitPartition SplitFileExecutor::partitionRows(TableModel* source_model, const SplitFileConfig& config,
                                                const ProgressCallback& progress)
{
    const SplitRowsConfig& rows = config.rows;
    const int h = headerRows(source_model);
    const int dataRows = std::max(source_model->rowCountModel() - h, 0);
    // Without a split all data rows form one block, which is also valid when there are none.
    if (!rows.enabled) {
        SplitPartition whole;
        whole.groups.push_back(wholeBlock(dataRows, h));
        return whole;
    }
    switch (rows.mode) {
    case 0:
        return partitionRowsEqually(source_model, config);
    case 1:
        if (rows.groupKind == 0)
            return groupRowsByValue(source_model, config, progress);
        if (rows.groupKind == 1)
            return groupRowsByStartingLetter(source_model, config, progress);
        return groupRowsByNumericValue(source_model, config, progress);
    case 2: {
        std::vector<int> starts;
        // Start rows are given as model rows, while the blocks are counted from the first data
        // row. With one header row and 10 rows in all, the starts 4 and 8 become 3 and 7, and
        // after the shift the blocks are 1 to 3, 4 to 7 and 8 to 9.
        for (const int s : rows.startRows)
            if (s >= h && s < source_model->rowCountModel())
                starts.push_back(s - h);
        // Tested here because blocksFromStarts() would turn an empty list into one block of
        // everything.
        if (starts.empty())
            return invalidPartition();
        SplitPartition partition = blocksFromStarts(starts, dataRows);
        shiftBlocks(partition, h);
        return partition;
    }
    case 3:
        return splitRowsAtSeparators(source_model, config, progress);
    default:
        return invalidPartition();
    }
}

// The counterpart of partitionRows() for columns. It works on column numbers alone and reads no
// cells, so it needs no progress and cannot be stopped.
SplitPartition SplitFileExecutor::partitionColumns(TableModel* source_model, const SplitFileConfig& config)
{
    const SplitColumnsConfig& columns = config.columns;
    const int hc = headerCols(source_model);
    const int modelCols = source_model->columnCountModel();
    const int dataCols = std::max(modelCols - hc, 0);
    if (!columns.enabled) {
        SplitPartition whole;
        whole.groups.push_back(wholeBlock(dataCols, hc));
        return whole;
    }
    SplitPartition partition;
    if (columns.mode == 0) {
        partition = columns.equalSplitKind == 0 ? blocksByFileCount(dataCols, columns.fileCount)
                                                : blocksBySize(dataCols, columns.columnsPerFile);
    } else if (columns.mode == 1) {
        std::vector<int> starts;
        // Starts inside the header columns or past the last column are dropped, and the rest are
        // counted from the first data column.
        for (const int s : columns.startColumns)
            if (s >= hc && s < modelCols)
                starts.push_back(s - hc);
        if (starts.empty())
            return invalidPartition();
        partition = blocksFromStarts(starts, dataCols);
    } else {
        return invalidPartition();
    }
    // Both modes made their blocks from 0; this puts them behind the header columns.
    shiftBlocks(partition, hc);
    return partition;
}
