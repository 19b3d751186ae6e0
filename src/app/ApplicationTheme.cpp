#include "app/ApplicationTheme.h"

#include "settings/Theme.h"

#include <QApplication>

void applyApplicationTheme(QApplication& application, const Theme& theme)
{
    application.setAttribute(Qt::AA_UseStyleSheetPropagationInWidgetStyles, true);
    application.setStyleSheet(theme.styleSheet());
}
