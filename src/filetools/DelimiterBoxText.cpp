/*
 * Converts a delimiter to a delimiter box's value and back, going through the shared option texts
 * both ways.
 */
#include "filetools/DelimiterBoxText.h"

#include "core/FileParameters.h"
#include "core/OptionLists.h"
#include "document/FileParameterLookup.h"

QString delimiterBoxValue(const QString& delimiter)
{
    return delimiterFromOptionText(delimiterToShortText(delimiter));
}

QString delimiterFromBoxText(const QString& text)
{
    const QString value = delimiterFromOptionText(text);
    QString delimiter;
    // An automatic choice is kept from the parser and comes back as its option value.
    if (!isAutoDelimiterText(value) && parseDelimiterText(value, &delimiter))
        return delimiter;
    return value;
}
