/*
 * Derives the default date order and decimal separator from locale data, the first by comparing
 * where day, month and year begin in a format string.
 */
#include "app/LocaleDefaults.h"

int dateOrderFromFormat(const QString& format)
{
    qsizetype day = -1;
    qsizetype month = -1;
    qsizetype year = -1;
    bool quoted = false;
    const qsizetype size = format.size();
    qsizetype i = 0;
    while (i < size) {
        const QChar c = format[i];
        if (c == QLatin1Char('\'')) {
            // A doubled quote stands for a literal quote mark, so it must not switch the quoted
            // state.
            if (i + 1 < size && format[i + 1] == QLatin1Char('\''))
                i += 2;
            else {
                quoted = !quoted;
                ++i;
            }
            continue;
        }
        if (quoted || (c != QLatin1Char('d') && c != QLatin1Char('M') && c != QLatin1Char('y'))) {
            ++i;
            continue;
        }
        // The run is taken whole, so that "dddd" is not mistaken for a day number.
        qsizetype run = 1;
        while (i + run < size && format[i + run] == c)
            ++run;
        if (c == QLatin1Char('d') && run <= 2 && day < 0)
            day = i;
        else if (c == QLatin1Char('M') && month < 0)
            month = i;
        else if (c == QLatin1Char('y') && year < 0)
            year = i;
        i += run;
    }
    if (day < 0 || month < 0 || year < 0)
        return 0;
    // "yyyy-MM-dd" puts year, month and day at 0, 5 and 8, giving 2.
    if (year < month && year < day)
        return 2;
    if (day < month && day < year)
        return 1;
    return 0;
}

int numberFormatFromLocale(const QLocale& locale)
{
    return locale.decimalPoint().startsWith(QLatin1Char(',')) ? 1 : 0;
}
