#include "core/DateTimeUtils.h"

#include <QHash>
#include <QRegularExpression>
#include <QTime>

#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace {

enum CharClass : signed char {
    NoClass = -1,
    LetterClass = 0,
    DigitClass = 1,
    // Each separator is a class of its own: ' ' 2, ',' 3, ':' 4, '/' 5, '-' 6, '.' 7.
};

int charClass(QChar c)
{
    static const std::array<signed char, 128> table = [] {
        std::array<signed char, 128> t;
        t.fill(NoClass);
        for (char c = 'A'; c <= 'Z'; ++c)
            t[c] = LetterClass;
        for (char c = 'a'; c <= 'z'; ++c)
            t[c] = LetterClass;
        for (char c = '0'; c <= '9'; ++c)
            t[c] = DigitClass;
        t[' '] = 2;
        t[','] = 3;
        t[':'] = 4;
        t['/'] = 5;
        t['-'] = 6;
        t['.'] = 7;
        return t;
    }();
    const char16_t u = c.unicode();
    return u < table.size() ? int(table[u]) : int(NoClass);
}

const QHash<QString, QString>& wordFields()
{
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        for (const char* w : {"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "sept", "oct", "nov", "dec"})
            t.insert(QString::fromLatin1(w), QStringLiteral("MMM"));
        for (const char* w : {"january", "february", "march", "april", "june", "july", "august", "september",
                              "october", "november", "december"})
            t.insert(QString::fromLatin1(w), QStringLiteral("MMMM"));
        for (const char* w : {"mon", "tue", "tues", "wed", "th", "thur", "thurs", "fri", "sat", "sun"})
            t.insert(QString::fromLatin1(w), QStringLiteral("ddd"));
        for (const char* w : {"monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"})
            t.insert(QString::fromLatin1(w), QStringLiteral("dddd"));
        t.insert(QStringLiteral("am"), QStringLiteral("ap"));
        t.insert(QStringLiteral("pm"), QStringLiteral("ap"));
        return t;
    }();
    return table;
}

// The shape of a text: '?' per digit, each separator run once, words as format fields.
// digitSource holds, for every shape position, the index of the text digit it stands for
// (-1 elsewhere). Every later replacement keeps the shape's length, so the map stays valid.
struct Shape
{
    QString text;
    std::vector<qsizetype> digitSource;
};

bool buildShape(const QString& text, Shape& shape)
{
    shape.text.clear();
    shape.digitSource.clear();
    qsizetype i = 0;
    while (i < text.size()) {
        const int cls = charClass(text.at(i));
        if (cls == NoClass)
            return false;
        qsizetype end = i + 1;
        while (end < text.size() && charClass(text.at(end)) == cls)
            ++end;
        if (cls == DigitClass) {
            for (qsizetype k = i; k < end; ++k) {
                shape.text += QLatin1Char('?');
                shape.digitSource.push_back(k);
            }
        } else if (cls == LetterClass) {
            const QStringView word = QStringView(text).mid(i, end - i);
            QString field;
            if (word == QLatin1String("AM") || word == QLatin1String("PM")) {
                field = QStringLiteral("AP");
            } else {
                const auto found = wordFields().constFind(word.toString().toLower());
                if (found == wordFields().constEnd())
                    return false;
                field = found.value();
            }
            shape.text += field;
            shape.digitSource.insert(shape.digitSource.end(), field.size(), -1);
        } else {
            shape.text += text.at(i);
            shape.digitSource.push_back(-1);
        }
        i = end;
    }
    return true;
}

const std::vector<std::pair<QString, QString>>& timeMasks()
{
    static const std::vector<std::pair<QString, QString>> masks = [] {
        const char* const minutesAndSeconds[][2] = {
            {":??:??.?", ":mm:ss.z"}, {":??:?.?", ":mm:s.z"}, {":?:??.?", ":m:ss.z"}, {":?:?.?", ":m:s.z"},
            {":??:??", ":mm:ss"},     {":??:?", ":mm:s"},     {":?:??", ":m:ss"},     {":?:?", ":m:s"},
            {":??", ":mm"},           {":?", ":m"},
        };
        std::vector<std::pair<QString, QString>> list;
        for (const auto& [hourMask, hourField] : {std::pair{"??", "hh"}, std::pair{"?", "h"}}) {
            for (const auto& rest : minutesAndSeconds)
                list.emplace_back(QString::fromLatin1(hourMask) + QString::fromLatin1(rest[0]),
                                  QString::fromLatin1(hourField) + QString::fromLatin1(rest[1]));
        }
        return list;
    }();
    return masks;
}

// The mask of a date format: numeric fields as '?', month names as they are.
QString dateMask(const QString& format)
{
    QString mask;
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format.at(i);
        qsizetype end = i + 1;
        while (end < format.size() && format.at(end) == c)
            ++end;
        const qsizetype run = end - i;
        const bool numeric = c == QLatin1Char('d') || c == QLatin1Char('y') || (c == QLatin1Char('M') && run < 3);
        mask += numeric ? QString(run, QLatin1Char('?')) : format.mid(i, run);
        i = end;
    }
    return mask;
}

using MaskList = std::vector<std::pair<QString, QString>>;

MaskList makeMaskList(std::initializer_list<const char*> numeric, std::initializer_list<const char*> named)
{
    MaskList list;
    for (const char* f : numeric)
        list.emplace_back(QString(), QString::fromLatin1(f));
    for (const char* f : numeric)
        list.emplace_back(QString(), QString::fromLatin1(f).replace(QStringLiteral("yyyy"), QStringLiteral("yy")));
    for (const char* f : named)
        list.emplace_back(QString(), QString::fromLatin1(f));
    for (auto& [mask, format] : list)
        mask = dateMask(format);
    return list;
}

const MaskList& dateMasks(DateOrderingType order)
{
    static const MaskList monthFirst = makeMaskList(
        {"MM dd yyyy", "MM/dd/yyyy", "MM-dd-yyyy", "MM.dd.yyyy", "M/dd/yyyy", "M-dd-yyyy", "M.dd.yyyy", "MM/d/yyyy",
         "MM-d-yyyy", "MM.d.yyyy", "M/d/yyyy", "M-d-yyyy", "M.d.yyyy"},
        {"MMM dd, yyyy", "MMM. dd, yyyy", "MMMM dd, yyyy", "MMM d, yyyy", "MMM. d, yyyy", "MMMM d, yyyy"});
    static const MaskList dayFirst = makeMaskList(
        {"dd MM yyyy", "dd/MM/yyyy", "dd-MM-yyyy", "dd.MM.yyyy", "d/MM/yyyy", "d-MM-yyyy", "d.MM.yyyy", "dd/M/yyyy",
         "dd-M-yyyy", "dd.M.yyyy", "d/M/yyyy", "d-M-yyyy", "d.M.yyyy"},
        {"dd MMM yyyy", "dd MMM, yyyy", "dd MMMM yyyy", "dd MMMM, yyyy", "d MMM yyyy", "d MMM, yyyy", "d MMMM yyyy",
         "d MMMM, yyyy"});
    static const MaskList yearFirst = makeMaskList(
        {"yyyy MM dd", "yyyy/MM/dd", "yyyy-MM-dd", "yyyy.MM.dd", "yyyy/MM/d", "yyyy-MM-d", "yyyy.MM.d", "yyyy/M/dd",
         "yyyy-M-dd", "yyyy.M.dd", "yyyy/M/d", "yyyy-M-d", "yyyy.M.d"},
        {"yyyy MMM dd", "yyyy MMMM dd", "yyyy MMM d", "yyyy MMMM d"});
    switch (order) {
    case DAY_MONTH_YEAR:
        return dayFirst;
    case YEAR_MONTH_DAY:
        return yearFirst;
    default:
        return monthFirst;
    }
}

// Replaces the mask where it stands at the start of a time group (not right after a digit
// or a colon).
void replaceTimeMask(QString& shape, const QString& mask, const QString& field)
{
    qsizetype from = 0;
    for (;;) {
        const qsizetype pos = shape.indexOf(mask, from);
        if (pos < 0)
            return;
        if (pos > 0 && (shape.at(pos - 1) == QLatin1Char('?') || shape.at(pos - 1) == QLatin1Char(':'))) {
            from = pos + 1;
            continue;
        }
        shape.replace(pos, mask.size(), field);
        from = pos + field.size();
    }
}

// The number written by the digits that a matched '?' group of the shape stands for; -1
// when it cannot be read.
int shapeNumber(const QString& text, const Shape& shape, const QRegularExpressionMatch& match, int group)
{
    const qsizetype start = match.capturedStart(group);
    const qsizetype end = match.capturedEnd(group);
    if (start < 0 || end <= start || end > qsizetype(shape.digitSource.size()))
        return -1;
    const qsizetype first = shape.digitSource[start];
    for (qsizetype k = start; k < end; ++k) {
        if (shape.digitSource[k] != first + (k - start))
            return -1;
    }
    if (first < 0)
        return -1;
    bool ok = false;
    const int value = QStringView(text).mid(first, end - start).toInt(&ok);
    return ok ? value : -1;
}

DateOrderingType chooseOrder(const QString& text, const Shape& shape, DateOrderingType preferred)
{
    static const QRegularExpression withLongYear(QStringLiteral(R"((\?\??)([ /\-\.])(\?\??)([ /\-\.])(\?\?\?\?))"));
    static const QRegularExpression threeShortGroups(QStringLiteral(R"(^(\?\??)([ /\-\.])(\?\??)([ /\-\.])(\?\??)$)"));

    const QRegularExpressionMatch partial = withLongYear.match(shape.text);
    if (partial.hasMatch() && preferred != YEAR_MONTH_DAY) {
        const int a = shapeNumber(text, shape, partial, 1);
        const int b = shapeNumber(text, shape, partial, 3);
        if (a >= 1 && b >= 1) {
            const bool monthFirst = a <= 12 && b <= 31;
            const bool dayFirst = a <= 31 && b <= 12;
            if (preferred == MONTH_DAY_YEAR) {
                if (monthFirst)
                    return MONTH_DAY_YEAR;
                if (dayFirst)
                    return DAY_MONTH_YEAR;
            } else {
                if (dayFirst)
                    return DAY_MONTH_YEAR;
                if (monthFirst)
                    return MONTH_DAY_YEAR;
            }
        }
    }

    const QRegularExpressionMatch whole = threeShortGroups.match(shape.text);
    if (whole.hasMatch()) {
        const int a = shapeNumber(text, shape, whole, 1);
        const int b = shapeNumber(text, shape, whole, 3);
        const int c = shapeNumber(text, shape, whole, 5);
        if (a >= 1 && b >= 1 && c >= 1) {
            const bool monthFirst = a <= 12 && b <= 31;
            const bool dayFirst = a <= 31 && b <= 12;
            const bool yearFirst = b <= 12 && c <= 31;
            switch (preferred) {
            case MONTH_DAY_YEAR:
                if (monthFirst)
                    return MONTH_DAY_YEAR;
                if (dayFirst)
                    return DAY_MONTH_YEAR;
                if (yearFirst)
                    return YEAR_MONTH_DAY;
                break;
            case DAY_MONTH_YEAR:
                if (dayFirst)
                    return DAY_MONTH_YEAR;
                if (monthFirst)
                    return MONTH_DAY_YEAR;
                if (yearFirst)
                    return YEAR_MONTH_DAY;
                break;
            default:
                if (yearFirst)
                    return YEAR_MONTH_DAY;
                if (monthFirst && !dayFirst)
                    return MONTH_DAY_YEAR;
                if (dayFirst && !monthFirst)
                    return DAY_MONTH_YEAR;
                break;
            }
        }
    }
    return preferred;
}

const QRegularExpression& isoDateTimePattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\d{4}-(1[0-2]|0?\\d)-([0-2]?\\d|3[0-1])(T|\\s)([0-1]?\\d|2[0-3]):[0-5]?\\d:[0-5]?\\d(\\.\\d+)?Z?$"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

const QRegularExpression& isoDatePattern()
{
    static const QRegularExpression pattern(QStringLiteral("^\\d{4}-(1[0-2]|0?\\d)-([0-2]?\\d|3[0-1])$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

constexpr qint64 kMsecsPerDay = 86400000;

// Day 0 of the spreadsheet serial numbers.
QDate serialEpoch()
{
    return QDate(1899, 12, 30);
}

} // namespace

QString guessDateTime(QString text, DateOrderingType order)
{
    if (text.isEmpty())
        return QString();
    Shape shape;
    if (!buildShape(text, shape))
        return QString();

    for (const auto& [mask, field] : timeMasks())
        replaceTimeMask(shape.text, mask, field);
    while (shape.text.contains(QLatin1String("z?")))
        shape.text.replace(QLatin1String("z?"), QLatin1String("zz"));

    const DateOrderingType effective = chooseOrder(text, shape, order);
    for (const auto& [mask, format] : dateMasks(effective))
        shape.text.replace(mask, format);

    if (shape.text.contains(QLatin1Char('?')) || shape.text.trimmed() == QLatin1String("-"))
        return QString();
    return shape.text;
}

DateOrderingType chooseDateOrder(QString text, QString shape, DateOrderingType preferred)
{
    // The digits behind the shape's '?' groups come from the text's own shape; when the
    // given shape was not built from this text its numbers cannot be read.
    Shape built;
    if (!buildShape(text, built) || built.text.size() != shape.size())
        built.digitSource.assign(size_t(shape.size()), -1);
    built.text = shape;
    return chooseOrder(text, built, preferred);
}

int dateOrderOfFormat(QString format)
{
    if (format.startsWith(QLatin1String("ddd ")) || format.startsWith(QLatin1String("dddd ")))
        format.remove(0, format.indexOf(QLatin1Char(' ')) + 1);
    for (const char* prefix : {"MM", "M/", "M-", "M.", "M ", "MMM"}) {
        if (format.startsWith(QLatin1String(prefix)))
            return MONTH_DAY_YEAR;
    }
    for (const char* prefix : {"dd", "d/", "d-", "d.", "d "}) {
        if (format.startsWith(QLatin1String(prefix)))
            return DAY_MONTH_YEAR;
    }
    if (format.startsWith(QLatin1String("yyyy")) || format.startsWith(QLatin1String("yy")))
        return YEAR_MONTH_DAY;
    return 3;
}

void detectDateTimeFormat(const QStringList& values, DateOrderingType order, int& kind, QString& example,
                          QString& format)
{
    kind = NO_DATE_TIME_FORMAT;
    example.clear();
    format.clear();

    for (const QString& value : values) {
        if (value.trimmed().isEmpty())
            continue;
        if (isoDateTimePattern().match(value).hasMatch()) {
            kind = ISO8601_FORMAT;
            example = value;
            return;
        }
        if (isoDatePattern().match(value).hasMatch()) {
            kind = ISO8601_DATE_FORMAT;
            example = value;
            return;
        }
    }

    QStringList collected;
    for (const QString& value : values) {
        if (collected.size() == 100)
            break;
        if (!value.trimmed().isEmpty())
            collected << value;
    }

    qsizetype first = -1;
    QString firstFormat;
    int firstClass = 3;
    int conflictClass = -1;
    for (qsizetype i = 0; i < collected.size(); ++i) {
        const QString guess = guessDateTime(collected[i], order);
        if (guess.isEmpty())
            continue;
        if (first < 0) {
            first = i;
            firstFormat = guess;
            firstClass = dateOrderOfFormat(guess);
            continue;
        }
        const int cls = dateOrderOfFormat(guess);
        if (cls != firstClass && cls != 3) {
            conflictClass = cls;
            break;
        }
    }

    if (first >= 0) {
        kind = CUSTOM_FORMAT;
        if (conflictClass >= 0) {
            const auto other = DateOrderingType(conflictClass);
            qsizetype otherFirst = -1;
            QString otherFormat;
            bool onlyFirstReads = false;
            for (qsizetype i = 0; i < collected.size(); ++i) {
                const QString guess = guessDateTime(collected[i], other);
                if (guess.isEmpty()) {
                    if (!guessDateTime(collected[i], order).isEmpty())
                        onlyFirstReads = true;
                } else if (otherFirst < 0) {
                    otherFirst = i;
                    otherFormat = guess;
                }
            }
            if (otherFirst >= 0 && !onlyFirstReads) {
                example = collected[otherFirst];
                format = refineDateTimeFormat(otherFormat, collected, other);
                return;
            }
        }
        example = collected[first];
        format = refineDateTimeFormat(firstFormat, collected, order);
        return;
    }

    // No date texts: perhaps epoch or serial numbers.
    for (const QString& value : values) {
        bool ok = false;
        const double v = value.toDouble(&ok);
        if (!ok)
            continue;
        const bool whole = std::fabs(v - std::round(v)) <= 0.0001;
        if (v >= 1e9 && v < 2e9 && whole)
            kind = UNIX_SECONDS_FORMAT;
        else if (v >= 1e12 && v < 2e12 && whole)
            kind = UNIX_MILLISECONDS_FORMAT;
        else if (v >= 35000 && v <= 50000)
            kind = EXCEL_FORMAT;
        else
            continue;
        example = value;
        return;
    }
}

void detectIso8601DateTimes(const std::vector<QVariant>& values, DateOrderingType order, int& kind,
                            QString& example, QString& format)
{
    QStringList texts;
    texts.reserve(qsizetype(values.size()));
    for (const QVariant& value : values)
        texts << value.toString();
    detectDateTimeFormat(texts, order, kind, example, format);
}

void detectIso8601DateTimes(const QVariantList& values, DateOrderingType order, int& kind, QString& example,
                            QString& format)
{
    detectIso8601DateTimes(std::vector<QVariant>(values.cbegin(), values.cend()), order, kind, example, format);
}

QString refineDateTimeFormat(QString format, const QStringList& values, DateOrderingType order)
{
    if (format.isEmpty() || values.isEmpty())
        return format;

    // Per field letter: the letter alone in a guessed format, and the doubled letter alone
    // in the format to widen.
    static const std::array<std::pair<char, const char*>, 5> letters{
        {{'h', "h"}, {'m', "m"}, {'s', "s"}, {'d', "d"}, {'M', "M"}}};
    static const std::vector<std::pair<QRegularExpression, QRegularExpression>> patterns = [] {
        std::vector<std::pair<QRegularExpression, QRegularExpression>> list;
        for (const auto& [c, name] : letters) {
            const QString l = QString(QLatin1Char(c));
            list.emplace_back(QRegularExpression(QStringLiteral("(?:^|[^%1])%1(?:[^%1]|$)").arg(l)),
                              QRegularExpression(QStringLiteral("(?<!%1)%1%1(?!%1)").arg(l)));
        }
        return list;
    }();
    static const QRegularExpression standaloneShortMonth(QStringLiteral("(?<!M)MMM(?!M)"));
    static const QStringList fullMonths{
        QStringLiteral("january"), QStringLiteral("february"), QStringLiteral("march"),     QStringLiteral("april"),
        QStringLiteral("june"),    QStringLiteral("july"),     QStringLiteral("august"),    QStringLiteral("september"),
        QStringLiteral("october"), QStringLiteral("november"), QStringLiteral("december")};
    static const QStringList shortMonths{QStringLiteral("jan"), QStringLiteral("feb"), QStringLiteral("mar"),
                                         QStringLiteral("apr"), QStringLiteral("jun"), QStringLiteral("jul"),
                                         QStringLiteral("aug"), QStringLiteral("sep"), QStringLiteral("oct"),
                                         QStringLiteral("nov"), QStringLiteral("dec")};

    std::array<bool, letters.size()> singleSeen{};
    bool fullNames = false;
    bool abbreviations = false;
    for (const QString& value : values) {
        if (value.trimmed().isEmpty())
            continue;
        const QString guess = guessDateTime(value, order);
        if (guess.isEmpty())
            continue;
        for (size_t k = 0; k < letters.size(); ++k) {
            if (letters[k].first == 'd' && guess.contains(QLatin1String("ddd")))
                continue;
            if (patterns[k].first.match(guess).hasMatch())
                singleSeen[k] = true;
        }
        if (guess.contains(QLatin1String("MMM"))) {
            const QString lower = value.toLower();
            auto containsAny = [&lower](const QStringList& names) {
                return std::any_of(names.cbegin(), names.cend(), [&lower](const QString& n) { return lower.contains(n); });
            };
            if (containsAny(fullMonths))
                fullNames = true;
            else if (!fullNames && containsAny(shortMonths))
                abbreviations = true;
        }
    }

    for (size_t k = 0; k < letters.size(); ++k) {
        if (singleSeen[k])
            format.replace(patterns[k].second, QString::fromLatin1(letters[k].second));
    }
    if (abbreviations && format.contains(QLatin1String("MMMM")))
        format.replace(QLatin1String("MMMM"), QLatin1String("MMM"));
    else if (fullNames && !format.contains(QLatin1String("MMMM")))
        format.replace(standaloneShortMonth, QStringLiteral("MMMM"));
    return format;
}

QStringList splitQuotedFormat(QString format, QChar quote)
{
    QStringList parts;
    QString part;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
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

QString formatDateTime(const QDateTime& dateTime, QString format)
{
    const QStringList parts = splitQuotedFormat(std::move(format), QLatin1Char('"'));
    QString text;
    for (qsizetype i = 0; i < parts.size(); ++i)
        text += (i % 2 == 1) ? parts[i] : dateTime.toString(parts[i]);
    return text;
}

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
        const qsizetype at = remaining.indexOf(parts[i]);
        if (at < 0)
            return QDateTime();
        plainText += remaining.left(at);
        remaining = remaining.mid(at + parts[i].size());
    }
    plainText += remaining;
    return QDateTime::fromString(plainText, plainFormat);
}

QDateTime parseDateTimeByKind(QString text, int kind, QString format)
{
    // A whole number, else a decimal number truncated toward zero.
    auto readWhole = [&text](qint64& out) {
        bool ok = false;
        out = text.toLongLong(&ok);
        if (ok)
            return true;
        const double x = text.toDouble(&ok);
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
            const double whole = std::floor(x);
            days = qint64(whole);
            // Rounded to the millisecond: truncating turns 0.5 days into 11:59:59.999.
            msecs = std::llround((x - whole) * double(kMsecsPerDay));
        }
        // Serials up to 60 count the spreadsheet's 29 February 1900, which never existed.
        if (days <= 60)
            ++days;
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
        if (days < 61)
            days -= 1;
        return QString::number(days, 'g', 14);
    }
    default:
        return QString();
    }
}

QString convertDateTimeCell(QString text, int fromKind, int toKind, QString fromFormat, QString toFormat)
{
    return dateTimeToText(parseDateTimeByKind(std::move(text), fromKind, std::move(fromFormat)), toKind,
                          std::move(toFormat));
}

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
        dateTime = dateTime.addMonths(amount);
        break;
    case 2:
        dateTime = dateTime.addDays(amount);
        break;
    case 3:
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

bool isTextSortableDateFormat(QString format)
{
    if (format.contains(QLatin1String("MMM")) || format.contains(QLatin1String("AP"), Qt::CaseInsensitive))
        return false;
    format.remove(QLatin1String("dddd"));
    format.remove(QLatin1String("ddd"));
    format = format.trimmed();
    if (format.isEmpty())
        return false;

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

bool parseDateTimeFormatTokens(QString format)
{
    return isTextSortableDateFormat(std::move(format));
}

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
    return words.isEmpty() ? QStringLiteral("-") : words.join(QStringLiteral(", "));
}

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
    return QStringLiteral("Invalid");
}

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
