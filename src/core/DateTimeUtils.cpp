/*
 * Reads text into a QDateTime and writes it back by kind: custom format, ISO 8601, Unix epoch
 * seconds or milliseconds, or spreadsheet serial number. A conversion parses by the source kind
 * and writes by the target kind, with an invalid QDateTime standing for unreadable text in
 * between. Custom formats may hold literal text in double quotes, which both directions split off
 * before Qt interprets the format. The remaining functions classify values, check the field order
 * of a format and map orders and kinds to and from their labels. Apart from constant statics
 * nothing is kept between calls.
 */
#include "core/DateTimeUtils.h"

#include "core/DateTimeDetection.h"

#include <QHash>
#include <QRegularExpression>
#include <QTime>

#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace {

constexpr qint64 kMsecsPerDay = 86400000;

// Day 0 of the spreadsheet serial numbers.
QDate serialEpoch()
{
    // With this start, serials from 61 on need no shift: 61 days later is 1 March 1900.
    return QDate(1899, 12, 30);
}

} // namespace

// Cuts the format at each unescaped quote, so parts with an even index lie outside quotes and
// those with an odd index inside: yyyy "at" hh gives 'yyyy ', 'at', ' hh'. Empty parts are kept,
// because callers tell the two sorts apart by index alone. After an unclosed quote the rest counts
// as quoted.
QStringList splitQuotedFormat(QString format, QChar quote)
{
    QStringList parts;
    QString part;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        // A backslash escapes only the quote or another backslash; before anything else, or at the
        // end, it stays as an ordinary character.
        if (c == QLatin1Char('\\') && i + 1 < format.size()) {
            const QChar next = format.at(i + 1);
            if (next == QLatin1Char('\\') || next == quote) {
                part += next;
                ++i;
                continue;
            }
        }
        if (c == quote) {
            parts << part;
            part.clear();
            continue;
        }
        part += c;
    }
    parts << part;
    return parts;
}

// Only the even parts go through QDateTime::toString; the quoted ones are copied as they are, so a
// 'd' or 'm' in them is not taken for a field.
QString formatDateTime(const QDateTime& dateTime, QString format)
{
    const QStringList parts = splitQuotedFormat(std::move(format), QLatin1Char('"'));
    QString text;
    for (qsizetype i = 0; i < parts.size(); ++i)
        text += (i % 2 == 1) ? parts[i] : dateTime.toString(parts[i]);
    return text;
}

// Removes the quoted literals from format and text alike, then lets Qt parse what is left. With
// yyyy-MM-dd "at" hh:mm, the text '2024-05-01 at 10:30' loses its 'at', and both sides keep the
// two spaces around it, so they still match.
QDateTime parseDateTimeWithFormat(QString text, QString format)
{
    const QStringList parts = splitQuotedFormat(std::move(format), QLatin1Char('"'));
    QString plainFormat;
    QString plainText;
    QStringView remaining(text);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i % 2 == 0) {
            plainFormat += parts[i];
            continue;
        }
        // Literals are searched in order, each at its first occurrence after the previous one. A
        // missing literal makes the whole text unreadable.
        const qsizetype at = remaining.indexOf(parts[i]);
        if (at < 0)
            return QDateTime();
        plainText += remaining.left(at);
        remaining = remaining.mid(at + parts[i].size());
    }
    plainText += remaining;
    return QDateTime::fromString(plainText, plainFormat);
}

// The format matters for custom texts and, by its 'z', for ISO date-times; the other kinds ignore
// it. Kinds without a case give an invalid QDateTime.
QDateTime parseDateTimeByKind(QString text, int kind, QString format)
{
    // A whole number, else a decimal number truncated toward zero.
    auto readWhole = [&text](qint64& out) {
        bool ok = false;
        out = text.toLongLong(&ok);
        if (ok)
            return true;
        const double x = text.toDouble(&ok);
        // The bound lies just below the qint64 limit of about 9.22e18; converting a larger double
        // would be undefined.
        if (!ok || !std::isfinite(x) || std::fabs(x) >= 9.2e18)
            return false;
        out = qint64(x);
        return true;
    };

    switch (kind) {
    case CUSTOM_FORMAT:
        return parseDateTimeWithFormat(std::move(text), std::move(format));
    case ISO8601_FORMAT:
        return QDateTime::fromString(text, format.contains(QLatin1Char('z')) ? Qt::ISODateWithMs : Qt::ISODate);
    case ISO8601_DATE_FORMAT:
        return QDateTime::fromString(text, Qt::ISODate);
    case UNIX_SECONDS_FORMAT: {
        qint64 seconds = 0;
        if (!readWhole(seconds))
            return QDateTime();
        return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
    }
    case UNIX_MILLISECONDS_FORMAT: {
        qint64 msecs = 0;
        if (!readWhole(msecs))
            return QDateTime();
        return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
    }
    case EXCEL_FORMAT: {
        bool ok = false;
        qint64 days = text.toInt(&ok);
        qint64 msecs = 0;
        if (!ok) {
            const double x = text.toDouble(&ok);
            if (!ok || !std::isfinite(x) || std::fabs(x) > 1e9)
                return QDateTime();
            // Floor keeps the time part non-negative for serials below zero: -0.25 becomes day -1
            // and 0.75 of a day, 18:00.
            const double whole = std::floor(x);
            days = qint64(whole);
            // Rounded to the millisecond: truncating turns 0.5 days into 11:59:59.999.
            msecs = std::llround((x - whole) * double(kMsecsPerDay));
        }
        // Serials up to 60 count the spreadsheet's 29 February 1900, which never existed.
        if (days <= 60)
            ++days;
        // Rounding can reach a full day: 0.999999999 of a day is 86399999.91 ms and rounds to
        // 86400000, which is no time of day. It becomes midnight of the next day.
        if (msecs >= kMsecsPerDay) {
            ++days;
            msecs -= kMsecsPerDay;
        }
        // Wall-clock date and time, so the serial means the same in every time zone.
        return QDateTime(serialEpoch().addDays(days), QTime::fromMSecsSinceStartOfDay(int(msecs)), Qt::LocalTime);
    }
    default:
        return QDateTime();
    }
}

// The fields are written in the time spec the value carries, so an epoch number, read as UTC, also
// appears as UTC in a custom format.
QString dateTimeToText(const QDateTime& dateTime, int kind, QString format)
{
    if (!dateTime.isValid())
        return QString();
    switch (kind) {
    case CUSTOM_FORMAT:
        return formatDateTime(dateTime, std::move(format));
    case ISO8601_FORMAT:
        return dateTime.toString(Qt::ISODate);
    case ISO8601_DATE_FORMAT: {
        const QString iso = dateTime.toString(Qt::ISODate);
        // The first ten characters are the yyyy-MM-dd part; the time and any zone suffix fall
        // away.
        return iso.size() > 10 ? iso.left(10) : iso;
    }
    case UNIX_SECONDS_FORMAT:
        return QString::number(dateTime.toSecsSinceEpoch());
    case UNIX_MILLISECONDS_FORMAT:
        return QString::number(dateTime.toMSecsSinceEpoch());
    case EXCEL_FORMAT: {
        // Measured on the wall clock (both ends taken as UTC), the inverse of the reading.
        static const qint64 epochMsecs = QDateTime(serialEpoch(), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
        const qint64 msecs = QDateTime(dateTime.date(), dateTime.time(), Qt::UTC).toMSecsSinceEpoch() - epochMsecs;
        double days = double(msecs) / double(kMsecsPerDay);
        // Undoes the shift made on reading: 28 February 1900 lies 60 days after the epoch and is
        // written 59, while 1 March lies 61 days after it and stays 61.
        if (days < 61)
            days -= 1;
        // Fourteen significant digits leave nine decimals after a five-digit day, finer than a
        // millisecond (about 1.2e-8 of a day).
        return QString::number(days, 'g', 14);
    }
    default:
        return QString();
    }
}

// Text that cannot be read as fromKind gives an empty string, not the original text.
QString convertDateTimeCell(QString text, int fromKind, int toKind, QString fromFormat, QString toFormat)
{
    return dateTimeToText(parseDateTimeByKind(std::move(text), fromKind, std::move(fromFormat)), toKind,
                          std::move(toFormat));
}

// Shifts a date by an amount and writes it in the format guessed from the text itself. Text that
// is not recognised or not a valid date comes back unchanged. Units run from 0 for years to 6 for
// milliseconds.
QString convertDateTimeText(QString text, int amount, int unit, DateOrderingType order)
{
    if (amount == 0)
        return text;
    const QString format = guessDateTime(text, order);
    if (format.isEmpty())
        return text;
    QDateTime dateTime = parseDateTimeWithFormat(text, format);
    if (!dateTime.isValid())
        return text;
    switch (unit) {
    case 0:
        dateTime = dateTime.addYears(amount);
        break;
    case 1:
        // Qt shortens the day to fit the target month: 31 January plus one month is the last day
        // of February.
        dateTime = dateTime.addMonths(amount);
        break;
    case 2:
        dateTime = dateTime.addDays(amount);
        break;
    case 3:
        // Widened before multiplying, since an int would overflow above 596523 hours.
        dateTime = dateTime.addSecs(qint64(amount) * 3600);
        break;
    case 4:
        dateTime = dateTime.addSecs(qint64(amount) * 60);
        break;
    case 5:
        dateTime = dateTime.addSecs(amount);
        break;
    case 6:
        dateTime = dateTime.addMSecs(amount);
        break;
    default:
        break;
    }
    return formatDateTime(dateTime, format);
}

// Requires a year and a month and checks that the fields found stand in the order year, month,
// day, hour, minute, second, millisecond. Month names and AM/PM markers rule a format out.
bool isTextSortableDateFormat(QString format)
{
    if (format.contains(QLatin1String("MMM")) || format.contains(QLatin1String("AP"), Qt::CaseInsensitive))
        return false;
    // Weekday names go first, the longer one before the shorter, or their letters would be found
    // as the day of the month.
    format.remove(QLatin1String("dddd"));
    format.remove(QLatin1String("ddd"));
    format = format.trimmed();
    if (format.isEmpty())
        return false;

    // Tokens are tried in the given order, so a longer form listed first wins over the single
    // letter. The search is case-sensitive, which keeps MM (month) apart from mm (minute).
    auto firstOf = [&format](std::initializer_list<const char*> tokens) -> qsizetype {
        for (const char* token : tokens) {
            const qsizetype at = format.indexOf(QLatin1String(token));
            if (at >= 0)
                return at;
        }
        return -1;
    };
    static const QRegularExpression singleDay(QStringLiteral("(?<!d)d(?!d)"));

    const qsizetype year = firstOf({"yyyy", "yy"});
    const qsizetype month = firstOf({"MM", "M"});
    if (year < 0 || month < 0)
        return false;
    qsizetype day = format.indexOf(QLatin1String("dd"));
    if (day < 0)
        day = format.indexOf(singleDay);
    const std::array<qsizetype, 7> positions{
        year, month, day, firstOf({"hh", "HH", "h", "H"}), firstOf({"mm"}), firstOf({"ss"}), firstOf({"z"})};

    // Absent fields are skipped. For dd/MM/yyyy the year is at 6 and the month at 3, so the check
    // fails at the month.
    qsizetype previous = -1;
    for (qsizetype position : positions) {
        if (position < 0)
            continue;
        if (position <= previous)
            return false;
        previous = position;
    }
    return true;
}

// Gives the same yes or no as isTextSortableDateFormat; no tokens are produced.
bool parseDateTimeFormatTokens(QString format)
{
    return isTextSortableDateFormat(std::move(format));
}

// Adds one type bit per non-empty value and clears none, so calls over a column with the same
// flags collect its types. Numbers are tested first: '20240501' counts as a number, not a date.
void accumulateValueType(int& flags, QString text)
{
    if (text.isEmpty())
        return;
    bool isNumber = false;
    text.toDouble(&isNumber);
    if (isNumber) {
        flags |= VALUE_TYPE_NUMBER;
        return;
    }
    const bool hasDigit = std::any_of(text.cbegin(), text.cend(),
                                      [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    // The digit test keeps words such as 'may' as text, which guessDateTime would accept as a
    // month name. Month first is only a preference: '25/12/2024' is still recognised, as day
    // first.
    if (text.size() > 3 && hasDigit && !guessDateTime(text, MONTH_DAY_YEAR).isEmpty())
        flags |= VALUE_TYPE_DATE;
    else
        flags |= VALUE_TYPE_TEXT;
}

QString columnTypeText(int flags)
{
    QStringList words;
    if (flags & VALUE_TYPE_NUMBER)
        words << QStringLiteral("Numeric");
    if (flags & VALUE_TYPE_DATE)
        words << QStringLiteral("Date");
    if (flags & VALUE_TYPE_TEXT)
        words << QStringLiteral("String");
    // No flags, as after only empty values, gives a dash.
    return words.isEmpty() ? QStringLiteral("-") : words.join(QStringLiteral(", "));
}

// Ignores case and outer spaces, and accepts the names dateOrderToText writes for the three
// orders.
DateOrderingType dateOrderFromString(QString text, DateOrderingType defaultValue)
{
    text = text.toLower().trimmed();
    if (text == QLatin1String("mdy") || text == QLatin1String("month day year"))
        return MONTH_DAY_YEAR;
    if (text == QLatin1String("dmy") || text == QLatin1String("day month year"))
        return DAY_MONTH_YEAR;
    if (text == QLatin1String("ymd") || text == QLatin1String("year month day"))
        return YEAR_MONTH_DAY;
    return defaultValue;
}

QString dateOrderToText(DateOrderingType order)
{
    switch (order) {
    case MONTH_DAY_YEAR:
        return QStringLiteral("Month Day Year");
    case DAY_MONTH_YEAR:
        return QStringLiteral("Day Month Year");
    case YEAR_MONTH_DAY:
        return QStringLiteral("Year Month Day");
    }
    // Reached only by a value outside the three orders, such as a cast 3 from dateOrderOfFormat.
    return QStringLiteral("Invalid");
}

// The first two labels may stand anywhere in the text; the others must match in full.
int dateTimeFormatKindFromText(QString text)
{
    if (text.contains(QLatin1String("Auto-Detected Format")))
        return AUTO_DETECTED_FORMAT;
    if (text.contains(QLatin1String("Custom Format")))
        return CUSTOM_FORMAT;
    if (text == QLatin1String("ISO 8601 Format"))
        return ISO8601_FORMAT;
    if (text == QLatin1String("ISO 8601 Format (date only)"))
        return ISO8601_DATE_FORMAT;
    if (text == QLatin1String("Unix Epoch Time (seconds)"))
        return UNIX_SECONDS_FORMAT;
    if (text == QLatin1String("Unix Epoch Time (milliseconds)"))
        return UNIX_MILLISECONDS_FORMAT;
    if (text == QLatin1String("Excel Format"))
        return EXCEL_FORMAT;
    return CUSTOM_FORMAT; // a typed format
}

QString dateTimeFormatOptionText(int kind, QString example, QString format)
{
    switch (kind) {
    case CUSTOM_FORMAT:
        // Both values go into one arg call, so a '%2' inside the format is not taken for a
        // placeholder.
        return QStringLiteral("Custom Format: %1 - Example: %2").arg(format, example);
    case ISO8601_FORMAT:
        return QStringLiteral("ISO 8601 Format - Example: %1").arg(example);
    case ISO8601_DATE_FORMAT:
        return QStringLiteral("ISO 8601 Format (date only) - Example: %1").arg(example);
    case UNIX_SECONDS_FORMAT:
        return QStringLiteral("Unix Epoch Time (seconds) - Example: %1").arg(example);
    case UNIX_MILLISECONDS_FORMAT:
        return QStringLiteral("Unix Epoch Time (milliseconds) - Example: %1").arg(example);
    case EXCEL_FORMAT:
        return QStringLiteral("Excel Format - Example: %1").arg(example);
    default:
        return QString();
    }
}
