#pragma once

#include <QLocale>
#include <QString>

// The date order of a date format: 0 month-day-year, 1 day-month-year, 2
// year-month-day. Quoted text is skipped; runs of three or more "d" name the
// weekday and do not count; a format without day, month or year gives 0.
int dateOrderFromFormat(const QString& format);
// 1 (comma) when the locale's decimal point starts with ",", else 0 (dot).
int numberFormatFromLocale(const QLocale& locale);
