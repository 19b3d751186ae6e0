#include "filetools/DelimiterBoxText.h"

#include "core/FileParameters.h"
#include "core/OptionLists.h"

QString delimiterBoxText(const QString& delimiter)
{
    return delimiterToOptionText(delimiterToShortText(delimiter));
}

QString delimiterFromBoxText(const QString& text)
{
    const QString value = delimiterFromOptionText(text);
    QString delimiter;
    if (value != QLatin1String("(auto)") && parseDelimiterText(value, &delimiter))
        return delimiter;
    return value;
}
