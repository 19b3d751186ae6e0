// What the JSON and XML conversions share: the size check before writing and the progress of
// their reading passes.
#include "io/TableImport.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace {

constexpr qsizetype kProgressStep = qsizetype(1) << 16;

QString dataSize(qint64 bytes, int precision)
{
    return QLocale().formattedDataSize(bytes, precision);
}

TableImportResult tooLarge(const QString& reason)
{
    TableImportResult result;
    result.status = TableImportStatus::TooLarge;
    result.reason = reason;
    return result;
}

// Refused: the text passed limit by line and column (%1, %2 and %3 of reason).
TableImportResult passedAt(const QString& reason, const QString& limit, qint64 line, qint64 column)
{
    return tooLarge(reason.arg(limit).arg(line).arg(column));
}

} // namespace

// Tests whether rows * columns + textSize stays within the limit by dividing instead of
// multiplying. With no text and 1000 columns, 1073741 rows fit in the 1073741824 bytes and one
// more does not. The text is compared first, so the dividend is never negative, and zero columns
// are let through before the division.
TableImportResult checkTableSize(qint64 rows, qint64 columns, qint64 textSize)
{
    // A byte per cell; the product is only formed where it cannot overflow.
    const bool fits =
        textSize <= kImportTableLimit && (columns == 0 || rows <= (kImportTableLimit - textSize) / columns);
    if (fits)
        return {};
    // The refused product may be past 64 bits, so the size for the message is formed in floating
    // point and capped at 9e18, just below the largest qint64, before it is converted back.
    const double size = double(rows) * double(columns) + double(textSize);
    return tooLarge(QCoreApplication::translate("Conversion",
                                                "The table would have %L1 rows and %L2 columns, about %3; an import "
                                                "writes at most %4.")
                        .arg(rows)
                        .arg(columns)
                        .arg(dataSize(qint64(std::min(size, 9e18)), 1), dataSize(kImportTableLimit, 0)));
}

// The reasons below are shown by the import window, under its heading for sources too large.
TableImportResult nestingRefused(qint64 line, qint64 column)
{
    // Both places of %1 are filled by the one limit, because arg replaces every occurrence of the
    // lowest marker; line and column then take %2 and %3.
    return passedAt(QCoreApplication::translate("Conversion", "It is nested more than %1 levels deep at line %2, "
                                                              "column %3; an import reads at most %1 levels."),
                    QString::number(kImportNestingLimit), line, column);
}

TableImportResult namesRefused(qint64 line, qint64 column)
{
    return passedAt(QCoreApplication::translate("Conversion", "Its column names would take more than %1 by line %2, "
                                                              "column %3; an import takes at most that much."),
                    dataSize(kImportNameBytesLimit, 0), line, column);
}

// Equal shares are weights of 1.0 each; a count below one is taken as one pass.
ImportPasses::ImportPasses(const ImportProgress& progress, qsizetype textSize, int passCount)
    : ImportPasses(progress, textSize, std::vector<double>(std::size_t(std::max(1, passCount)), 1.0))
{
}

// The progress function is held by reference, so it must outlive this object. Weights 1, 1 and 2
// give the starts 0, 0.25, 0.5 and 1; the closing 1.0 is written as such, so the last pass ends
// there whatever the rounding of the sums.
ImportPasses::ImportPasses(const ImportProgress& progress, qsizetype textSize, std::vector<double> weights)
    : m_progress(progress),
      m_textSize(textSize)
{
    double total = 0;
    for (double weight : weights)
        total += weight;
    double start = 0;
    for (double weight : weights) {
        m_starts.push_back(total > 0 ? start / total : 0);
        start += weight;
    }
    m_starts.push_back(1.0);
}

void ImportPasses::beginPass(int pass)
{
    m_pass = pass;
    // Positions begin again with each pass; clearing the next step makes advance report the start
    // of the pass at once, unless the conversion was stopped.
    m_next = 0;
    advance(0);
}

void ImportPasses::report(qsizetype position)
{
    // Set even without a progress function, so that advance keeps skipping this call between
    // steps.
    m_next = position + kProgressStep;
    if (!m_progress)
        return;
    // An empty text counts as wholly read. With the starts 0, 0.25, 0.5 and 1, pass 1 halfway
    // through the text reports 0.25 + 0.5 * 0.25 = 0.375.
    const double within = m_textSize > 0 ? std::min(1.0, double(position) / double(m_textSize)) : 1.0;
    const std::size_t pass = std::min(std::size_t(std::max(m_pass, 0)), m_starts.size() - 2);
    if (!m_progress(float(m_starts[pass] + within * (m_starts[pass + 1] - m_starts[pass]))))
        m_stopped = true;
}
