/*
 * Shows a modal question listing the files and reduces the answer to a bool.
 */
#include "io/OverwriteQuestion.h"

#include "widgets/MsgBox.h"

#include <QCoreApplication>
#include <QPushButton>

bool askToOverwrite(const QStringList& existing)
{
    MsgBox box;
    box.setText(existing.size() == 1
                    ? QCoreApplication::translate("OverwriteQuestion",
                                                  "The following file already exists. Do you want to overwrite it?")
                    : QCoreApplication::translate("OverwriteQuestion",
                                                  "The following files already exist. Do you want to overwrite them?"));
    // Escaping comes before the line breaks go in, as it would otherwise turn each <br> into
    // visible text. A path "a&b.json" becomes "a&amp;b.json".
    box.setInformativeText(
        existing.join(QLatin1Char('\n')).toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>")));
    QPushButton* overwrite =
        box.addButton(QCoreApplication::translate("OverwriteQuestion", "&Overwrite"), QMessageBox::AcceptRole);
    QPushButton* keep =
        box.addButton(QCoreApplication::translate("OverwriteQuestion", "Do&n't Overwrite"), QMessageBox::RejectRole);
    box.setDefaultButton(overwrite);
    box.setEscapeButton(keep);
    box.styleButtons();
    box.exec();
    // Escape counts as a click on keep, so it gives false.
    return box.clickedButton() == overwrite;
}
