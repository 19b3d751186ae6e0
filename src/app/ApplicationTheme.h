#pragma once

class QApplication;
class Theme;

// Puts the theme's style sheet on every widget of the application. A font or palette the sheet
// gives a widget spreads to its children as one set on the widget would (a group box's
// font-size reaches its contents too).
void applyApplicationTheme(QApplication& application, const Theme& theme);
