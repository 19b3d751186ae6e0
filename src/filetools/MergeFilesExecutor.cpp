/*
 * Starts merges and supplies the rules they are built from: column names, conflict resolution,
 * number summaries, the choice between memory and file, and CSV output. A merge itself is carried
 * by a run object made for that one call, so nothing is kept here between calls. The remaining
 * functions work only on their arguments, apart from the spill decision, which reads an
 * environment variable, and the file pattern, which asks for the temporary folder. Name uniqueness
 * depends on the caller passing the same record of names for all columns of one result.
 */
#include "filetools/MergeFilesExecutor.h"

#include "core/NumberUtils.h"
#include "filetools/MergeRun.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The threshold of the spill decision, in bytes.
constexpr qint64 kDefaultSpillThreshold = qint64(1536) * 1048576;
// The largest count of MiB whose size in bytes still fits a qint64: (2^43 - 1) * 2^20 is just
// below 2^63.
constexpr qint64 kLargestThresholdMiB = (qint64(1) << 43) - 1;

// Fifteen significant digits hide binary rounding: 0.1 + 0.2 is written as 0.3.
QString numberText(double value)
{
    // A zero of either sign is written as 0.
    return QString::number(value == 0.0 ? 0.0 : value, 'g', 15);
}

} // namespace

MergeFilesResult MergeFilesExecutor::execute(const MergeFilesConfig& config, bool preview,
                                             const ProgressCallback& progress, MergeSourceCache* cache)
{
    MergeRun run(config, preview, progress, cache);
    return run.run();
}

// A sum can overflow only when both numbers have the same sign, so the sign of b alone tells which
// limit was passed.
qint64 MergeFilesExecutor::saturatingAdd(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

QString MergeFilesExecutor::decorateColumnName(const QString& name, const QString& filePath, int loadedIndex,
                                               MergeColumnNaming naming, const QString& separator)
{
    const bool byName = naming == MergeColumnNaming::PrefixFileName || naming == MergeColumnNaming::PostfixFileName;
    QString tag = byName ? QFileInfo(filePath).completeBaseName() : QString();
    // The number stands in for a file name without a base part as well as for the numbered modes;
    // it counts from 1, so loaded index 0 gives "1".
    if (tag.isEmpty())
        tag = QString::number(loadedIndex + 1);
    const bool prefix = naming == MergeColumnNaming::PrefixFileName || naming == MergeColumnNaming::PrefixNumber;
    // The arg call with several strings fills all places in one pass, so a "%1" inside a file or
    // column name stays as it is.
    return prefix ? QStringLiteral("%1%2%3").arg(tag, separator, name)
                  : QStringLiteral("%1%2%3").arg(name, separator, tag);
}

// Three columns named "id" become "id", "id (2)" and "id (3)". If a column was already called "id
// (2)", the second "id" skips to "id (3)".
QString MergeFilesExecutor::uniqueColumnName(const QString& name, MergeColumnNames& names)
{
    if (!names.used.contains(name)) {
        names.used.insert(name);
        return name;
    }
    // Numbers are taken in increasing order and names are never given back, so the search for
    // a name can go on where the last one for it ended.
    int number = names.nextNumber.value(name, 2);
    QString candidate;
    do
        candidate = QStringLiteral("%1 (%2)").arg(name).arg(number++);
    while (names.used.contains(candidate));
    names.nextNumber.insert(name, number);
    names.used.insert(candidate);
    return candidate;
}

QString MergeFilesExecutor::summarizeNumbers(const std::vector<double>& numbers, MergeNumberMode mode)
{
    // The cases below divide by the count and dereference the smallest and largest elements, so an
    // empty list must leave here.
    if (numbers.empty())
        return {};
    double sum = 0.0;
    for (double n : numbers)
        sum += n;
    switch (mode) {
    case MergeNumberMode::Sum:
        return numberText(sum);
    case MergeNumberMode::Mean:
        return numberText(sum / double(numbers.size()));
    case MergeNumberMode::Range: {
        const auto [low, high] = std::minmax_element(numbers.begin(), numbers.end());
        return QStringLiteral("%1 - %2").arg(numberText(*low), numberText(*high));
    }
    case MergeNumberMode::Min:
        return numberText(*std::min_element(numbers.begin(), numbers.end()));
    case MergeNumberMode::Max:
        return numberText(*std::max_element(numbers.begin(), numbers.end()));
    case MergeNumberMode::Median: {
        std::vector<double> sorted = numbers;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t n = sorted.size();
        // An even count takes the mean of the two middle values: 1, 2, 3 and 10 give 2.5.
        return numberText(n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0);
    }
    }
    return {};
}

// Blank candidates are dropped first, then numbers are tried before either text rule, so "Pick
// One" can also return a summary. The candidates' order matters: it sets the order of combined
// values and which value counts as first.
QString MergeFilesExecutor::resolveConflict(const std::vector<MergeCandidate>& candidates,
                                            const MergeFilesConfig& config, int preferredSource)
{
    std::vector<const MergeCandidate*> nonEmpty;
    for (const MergeCandidate& candidate : candidates) {
        if (!candidate.value.trimmed().isEmpty())
            nonEmpty.push_back(&candidate);
    }
    // A lone value stays as written: summarising one number would only rewrite its form, and
    // that form drops leading zeros, digits past the fifteenth and currency signs.
    if (config.special_numbers && nonEmpty.size() >= 2) {
        std::vector<double> numbers;
        numbers.reserve(nonEmpty.size());
        for (const MergeCandidate* candidate : nonEmpty) {
            // Read as it stands: blanks around a number make it a text.
            const double value = fastStringToDouble(candidate->value.toUtf8().constData(), true, '.', ',');
            // One text among the values stops the reading and leaves the numbers short of the
            // candidates, so the size check below fails: "5", "x", "7" yields one number against
            // three and is resolved as text.
            if (std::isnan(value))
                break;
            numbers.push_back(value);
        }
        if (numbers.size() == nonEmpty.size())
            return summarizeNumbers(numbers, config.number_mode);
    }
    if (config.conflict_mode == MergeConflictMode::Combine) {
        QStringList distinct;
        for (const MergeCandidate* candidate : nonEmpty) {
            // Values are compared exactly as written, so "A" and "a" are both kept, while a
            // repeated "A" appears once at its first place.
            if (!distinct.contains(candidate->value))
                distinct.append(candidate->value);
        }
        const QString separator = config.combine_separator.isEmpty() ? QStringLiteral(",") : config.combine_separator;
        return distinct.join(separator);
    }
    if (config.pick_mode == MergePickMode::PreferredFile && preferredSource >= 0) {
        for (const MergeCandidate* candidate : nonEmpty) {
            if (candidate->sourceIndex == preferredSource)
                return candidate->value;
        }
    }
    // Reached also when the preferred file has no value for the cell or only a blank one; the
    // earliest non-empty candidate then wins.
    return nonEmpty.empty() ? QString() : nonEmpty.front()->value;
}

bool MergeFilesExecutor::shouldSpill(bool preview, qint64 totalInputBytes)
{
    if (preview || totalInputBytes < 1)
        return false;
    qint64 estimate = 0;
    // A product too large for a qint64 becomes the largest value, which is at or above every
    // threshold accepted below.
    if (__builtin_mul_overflow(totalInputBytes, qint64(8), &estimate))
        estimate = std::numeric_limits<qint64>::max();
    qint64 threshold = kDefaultSpillThreshold;
    const QByteArray variable = qgetenv("QUILLGRID_MERGE_SPILL_THRESHOLD_MB");
    if (!variable.isEmpty()) {
        bool ok = false;
        const qint64 mib = QString::fromUtf8(variable).trimmed().toLongLong(&ok, 10);
        // Text that is not a number, or a count outside the range, leaves the default in force;
        // the upper bound keeps the multiplication from overflowing.
        if (ok && mib >= 1 && mib <= kLargestThresholdMiB)
            threshold = mib * 1048576;
    }
    // Reaching the threshold exactly is enough: by default 192 MiB of input is estimated at 1536
    // MiB and spills, while 191 MiB gives 1528 and stays in memory.
    return estimate >= threshold;
}

bool MergeFilesExecutor::writeCsvRow(QIODevice* device, const QStringList& fields, QString* message)
{
    QByteArray record;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            record.append(',');
        const QString& field = fields[i];
        const bool quote = field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"'))
                           || field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r'));
        if (quote) {
            QString inner = field;
            // Inner quotes are doubled before the field is wrapped, so say "hi" is written as "say
            // ""hi""".
            inner.replace(QLatin1String("\""), QLatin1String("\"\""));
            record.append('"').append(inner.toUtf8()).append('"');
        } else {
            record.append(field.toUtf8());
        }
    }
    record.append('\n');
    // A partial write counts as a failure just as an error does; the part already written stays in
    // the device, so the caller has to abandon the output.
    if (device->write(record) != record.size()) {
        if (message)
            *message = tr("Failed to write merge output: %1").arg(device->errorString());
        return false;
    }
    return true;
}

QString MergeFilesExecutor::spillFileTemplate()
{
    // The run of X's is the place where QTemporaryFile puts a unique part; the suffix after it is
    // kept.
    return QDir::temp().absoluteFilePath(QStringLiteral("Quillgrid_Merge_XXXXXX.csv"));
}
