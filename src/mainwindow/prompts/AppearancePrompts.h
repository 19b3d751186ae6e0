#pragma once

#include <QString>

class PromptHost;
class Settings;
class ViewShell;

// The prompts of the window's look: the font, the theme (the highlighted theme is previewed
// once the highlight has rested) and the language. Each acts on the window's settings and
// opens with or without a table.
class AppearancePrompts
{
public:
    AppearancePrompts(PromptHost& host, Settings& settings, ViewShell& shell);

    bool askFont();
    bool askTheme();
    bool askLanguage();

    // The answers; each is taken.
    bool fontChosen(const QString& family);
    bool themeHighlighted(const QString& theme_name);
    bool themeChosen(const QString& theme_name);
    bool languageChosen(const QString& language);

private:
    PromptHost& m_host;
    Settings& m_settings;
    ViewShell& m_shell;
};
