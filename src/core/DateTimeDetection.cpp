#include "core/DateTimeDetection.h"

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
