/*
 * Keeps combo boxes whose items pair a shown label with a stored value. addChoices puts the value
 * in the item data, from which retextChoices rebuilds the labels and by which selectChoice finds
 * an item, so neither depends on the language. chosenValue turns the current item back into its
 * value.
 */
#include "widgets/ParameterChoices.h"

#include "core/OptionLists.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QSignalBlocker>

QString utilitiesChoiceText(const QString& value)
{
    return QCoreApplication::translate("Utilities", value.toUtf8().constData());
}

QString delimiterChoiceText(const QString& value)
{
    return delimiterToOptionText(value);
}

QString delimiterChoice(const QString& delimiter)
{
    return delimiterFromOptionText(delimiterToShortText(delimiter));
}

QString lineEndingChoice(LineEndingType lineEnding)
{
    // The short text is the only one that names the record separator.
    return lineEnding == LineEndingType::RECORD_SEPARATOR ? lineEndingToShortText(lineEnding)
                                                          : lineEndingToText(lineEnding);
}

void addChoices(QComboBox* box, const QStringList& values, ChoiceText text)
{
    for (const QString& value : values)
        box->addItem(text(value), value);
}

void retextChoices(QComboBox* box, ChoiceText text)
{
    const QSignalBlocker blocker(box);
    const QString typed = box->currentText();
    const int current = box->currentIndex();
    // Decided before the loop: once the items have new labels, an old label still in the edit
    // field would pass for typed text.
    const bool typedIsItem = current >= 0 && box->itemText(current) == typed;
    for (int i = 0; i < box->count(); ++i)
        box->setItemText(i, text(box->itemData(i).toString()));
    if (box->isEditable() && !typedIsItem)
        box->setEditText(typed);
}

bool selectChoice(QComboBox* box, const QString& value, ChoiceText text)
{
    // Without the case flag, a fixed-string match ignores case and could select a value that
    // differs only in its capitals.
    const int index = box->findData(value, Qt::UserRole, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index >= 0) {
        box->setCurrentIndex(index);
        // An editable box whose text was typed shows the item again.
        if (box->isEditable())
            box->setEditText(box->itemText(index));
        return true;
    }
    if (box->isEditable())
        box->setEditText(text(value));
    return false;
}

QString chosenValue(const QComboBox* box)
{
    const int index = box->currentIndex();
    // Typing in an editable box can leave the current index on the earlier item, so the texts are
    // compared as well. A read-only box with nothing selected gives an empty string.
    if (index >= 0 && box->itemText(index) == box->currentText())
        return box->itemData(index).toString();
    return box->isEditable() ? box->currentText() : QString();
}
