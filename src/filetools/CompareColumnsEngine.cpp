#include "filetools/CompareColumnsEngine.h"

#include "data/TableData.h"
#include "filetools/ColumnCellReader.h"

#include <QObject>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// Thrown from the sort's comparison to abandon a cancelled sort; never leaves this file.
class CompareSortCanceledException : public std::exception
{
public:
    const char* what() const noexcept override { return "Compare columns operation cancelled by user"; }
};

} // namespace

QString normalizeCompareValue(const QString& value, bool case_sensitive, bool trim)
{
    QString key = trim ? value.trimmed() : value;
    if (!case_sensitive)
        key = std::move(key).toLower();
    return key;
}

bool loadColumnValues(const ProgressCallback& progress, const CompareColumnsSource& source, bool case_sensitive,
                      bool trim_whitespace, CompareColumnKeys& keys, float start, float end)
{
    const TableData* table = source.table();
    if (!table || source.column < 0)
        return true;
    ColumnCellReader reader(*table, source.column);
    if (!reader.isValid())
        return true;
    const int rows = reader.modelRowCount();
    const int first = std::max(source.header_rows, 0);
    if (first >= rows) {
        reportProgress(progress, end);
        return true;
    }
    const int count = rows - first;
    return reader.forEach(first, [&](int row, const CharVec& bytes) {
        if (!bytes.empty()) {
            QString value = reader.text(bytes);
            QString key = normalizeCompareValue(value, case_sensitive, trim_whitespace);
            if (!key.isEmpty() && !keys.contains(key)) {
                QString display = trim_whitespace ? value.trimmed() : value;
                // The same text twice shares one buffer.
                if (display == key)
                    display = key;
                keys.insert(std::move(key), std::move(display));
            }
        }
        const int done = row - first;
        if (done % 512 == 0 || row == rows - 1)
            return reportProgress(progress, start + (end - start) * float(done + 1) / float(count));
        return true;
    });
}

bool sortValuesWithProgress(const ProgressCallback& progress, QStringList& values, float start, float end)
{
    const qsizetype n = values.size();
    if (n <= 1)
        return reportProgress(progress, end);
    const double expectedDouble = std::floor(std::log2(double(n) + 1.0) * (double(n) * 1.4));
    const quint64 expected = std::max<quint64>(1, quint64(expectedDouble));
    quint64 comparisons = 0;
    try {
        std::sort(values.begin(), values.end(), [&](const QString& a, const QString& b) {
            ++comparisons;
            if (progress && comparisons % 16384 == 0) {
                const double done = std::min(1.0, double(comparisons) / double(expected));
                if (!reportProgress(progress, start + (end - start) * float(done)))
                    throw CompareSortCanceledException();
            }
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
    } catch (const CompareSortCanceledException&) {
        return false;
    }
    return reportProgress(progress, end);
}

CompareColumnsResult compareColumns(const CompareColumnsConfig& config, const ProgressCallback& progress)
{
    CompareColumnsResult result;
    if (progress && !progress(0.0f)) {
        result.canceled = true;
        return result;
    }
    const auto fail = [&result](const char* message) {
        result.error_message = QObject::tr(message);
        return result;
    };
    if (!config.source_a.table())
        return fail(QT_TRANSLATE_NOOP("QObject", "No file selected for column A."));
    if (config.source_a.column < 0)
        return fail(QT_TRANSLATE_NOOP("QObject", "No column selected for A."));
    if (!config.source_b.table())
        return fail(QT_TRANSLATE_NOOP("QObject", "No file selected for column B."));
    if (config.source_b.column < 0)
        return fail(QT_TRANSLATE_NOOP("QObject", "No column selected for B."));

    // Each side's keys are built while its column is read, so the two load bands carry the
    // work and the key bands pass at once.
    CompareColumnKeys keysA;
    CompareColumnKeys keysB;
    const bool cs = config.case_sensitive;
    const bool trim = config.trim_whitespace;
    if (!loadColumnValues(progress, config.source_a, cs, trim, keysA, 0.0f, 0.4f) ||
        !loadColumnValues(progress, config.source_b, cs, trim, keysB, 0.4f, 0.8f) ||
        !reportProgress(progress, 0.92f) || !reportProgress(progress, 0.96f)) {
        result.canceled = true;
        return result;
    }

    for (auto it = keysA.cbegin(); it != keysA.cend(); ++it)
        (keysB.contains(it.key()) ? result.in_both : result.a_only).append(it.value());
    for (auto it = keysB.cbegin(); it != keysB.cend(); ++it)
        if (!keysA.contains(it.key()))
            result.b_only.append(it.value());
    keysA.clear();
    keysB.clear();

    if (!sortValuesWithProgress(progress, result.a_only, 0.96f, 0.98f) ||
        !sortValuesWithProgress(progress, result.in_both, 0.98f, 0.99f) ||
        !sortValuesWithProgress(progress, result.b_only, 0.99f, 1.0f))
        result.canceled = true;
    return result;
}
