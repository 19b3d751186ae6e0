#pragma once

#include "core/FileParameters.h"

#include <QString>
#include <QStringList>

class QComboBox;

// Choice boxes of file parameters (delimiter, encoding, line ending, parsing standard). Each item
// shows its choice in the language in effect and holds, as its data, the text the program stores
// for it; a box is set and read by that stored text, never by the text it shows, which differs
// from language to language.

// How a stored text is shown.
using ChoiceText = QString (*)(const QString& value);
// The translation in the context "Utilities" (the encodings, line endings and parsing standards).
QString utilitiesChoiceText(const QString& value);
// The delimiter option's label ("Comma (,)" for ",").
QString delimiterChoiceText(const QString& value);

// The stored text of a delimiter's item (",", "tab", "Unit Separator", "(none)"); a delimiter no
// item holds comes back as its own text.
QString delimiterChoice(const QString& delimiter);
// The stored text of a line ending's item, the record separator's included.
QString lineEndingChoice(LineEndingType lineEnding);

// One item per stored text, shown as text gives it.
void addChoices(QComboBox* box, const QStringList& values, ChoiceText text);
// Shows every item again as text gives it, in the language now in effect, without signals. An
// editable box keeps a typed text that is no item's.
void retextChoices(QComboBox* box, ChoiceText text);
// Selects the item that holds value; false when none does (an editable box then shows value as
// text shows it).
bool selectChoice(QComboBox* box, const QString& value, ChoiceText text);
// The stored text of the chosen item; in an editable box whose text is no item's, the text typed.
QString chosenValue(const QComboBox* box);
