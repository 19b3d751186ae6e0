#include "io/OverwriteQuestion.h"

#include "widgets/MsgBox.h"

#include <QCoreApplication>
#include <QPushButton>

bool askToOverwrite(const QStringList& existing)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("OverwriteQuestion", text); };
    MsgBox box;
    box.setText(existing.size() == 1 ? tr("The following file already exists. Do you want to overwrite it?")
                                     : tr("The following files already exist. Do you want to overwrite them?"));
    box.setInformativeText(
        existing.join(QLatin1Char('\n')).toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>")));
    QPushButton* overwrite = box.addButton(tr("&Overwrite"), QMessageBox::AcceptRole);
    QPushButton* keep = box.addButton(tr("Do&n't Overwrite"), QMessageBox::RejectRole);
    box.setDefaultButton(overwrite);
    box.setEscapeButton(keep);
    box.styleButtons();
    box.exec();
    return box.clickedButton() == overwrite;
}
