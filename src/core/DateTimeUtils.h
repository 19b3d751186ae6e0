#pragma once

#include <QChar>
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

// How an ambiguous numeric date is read (setting "Date Ordering").
enum DateOrderingType : int {
    MONTH_DAY_YEAR = 0,
    DAY_MONTH_YEAR = 1,
    YEAR_MONTH_DAY = 2,
};
Q_DECLARE_METATYPE(DateOrderingType)

// How date-time texts of a column are written.
using DateTimeFormatKind = int;
constexpr DateTimeFormatKind AUTO_DETECTED_FORMAT = 0;
constexpr DateTimeFormatKind CUSTOM_FORMAT = 1;
constexpr DateTimeFormatKind ISO8601_FORMAT = 2;
constexpr DateTimeFormatKind ISO8601_DATE_FORMAT = 3;
constexpr DateTimeFormatKind UNIX_SECONDS_FORMAT = 4;
constexpr DateTimeFormatKind UNIX_MILLISECONDS_FORMAT = 5;
constexpr DateTimeFormatKind EXCEL_FORMAT = 6; // spreadsheet serial days
constexpr DateTimeFormatKind NO_DATE_TIME_FORMAT = 7;

// Value-type flags of a column, combined by bitwise or.
constexpr int VALUE_TYPE_NUMBER = 1;
constexpr int VALUE_TYPE_DATE = 2;
constexpr int VALUE_TYPE_TEXT = 4;

// Date-time formats use the toolkit's format letters; text in double quotes is literal,
// \" is a literal double quote and \\ a literal backslash.

// The format's parts; those at odd positions were inside quotes.
QStringList splitQuotedFormat(QString format, QChar quote = QLatin1Char('"'));
QString formatDateTime(const QDateTime& dateTime, QString format);
QDateTime parseDateTimeWithFormat(QString text, QString format);

// Reads and writes date-times of a DateTimeFormatKind. Serial days read and write the
// wall-clock date and time, so a serial converts back to itself in every time zone.
QDateTime parseDateTimeByKind(QString text, int kind, QString format = QString());
QString dateTimeToText(const QDateTime& dateTime, int kind, QString format = QString());
QString convertDateTimeCell(QString text, int fromKind, int toKind, QString fromFormat, QString toFormat);
// Moves the date in the text by amount units (0 years, 1 months, 2 days, 3 hours,
// 4 minutes, 5 seconds, 6 milliseconds) and writes it in the same format.
QString convertDateTimeText(QString text, int amount, int unit, DateOrderingType order);

// Whether texts in this format sort correctly as plain texts.
bool isTextSortableDateFormat(QString format);
bool parseDateTimeFormatTokens(QString format);

void accumulateValueType(int& flags, QString text);
QString columnTypeText(int flags);

DateOrderingType dateOrderFromString(QString text, DateOrderingType defaultValue);
QString dateOrderToText(DateOrderingType order);
int dateTimeFormatKindFromText(QString text);
QString dateTimeFormatOptionText(int kind, QString example, QString format);
