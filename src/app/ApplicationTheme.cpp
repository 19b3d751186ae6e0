#include "app/ApplicationTheme.h"

#include "settings/Theme.h"

#include <QApplication>

void applyApplicationTheme(QApplication& application, const Theme& theme)
{
    application.setAttribute(Qt::AA_UseStyleSheetPropagationInWidgetStyles, true);
    // Setting the same sheet again restyles every widget of every window (a tenth of a second
    // for a main window) and changes nothing: Escape on any prompt asks for the shown theme.
    const QString sheet = theme.styleSheet();
    if (application.styleSheet() != sheet)
        application.setStyleSheet(sheet);
}
