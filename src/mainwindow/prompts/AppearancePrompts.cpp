/*
 * Opens the font, theme and language prompts and carries out their answers. Each ask method fills
 * a step with options whose last field is the text handed to the matching chosen method, which
 * clears the breadcrumbs and passes the change to the settings, the shell or both. The theme
 * prompt also connects the launcher's highlight signal, so that moving through the list shows a
 * theme before it is chosen. The host, settings and shell are held by reference and must outlive
 * this object.
 */
#include "mainwindow/prompts/AppearancePrompts.h"

#include "core/Languages.h"
#include "mainwindow/hosts/ViewShell.h"
#include "mainwindow/prompts/PromptChain.h"
#include "settings/Settings.h"
#include "settings/Theme.h"
#include "view/Launcher.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>

AppearancePrompts::AppearancePrompts(PromptHost& host, Settings& settings, ViewShell& shell)
    : m_host(host),
      m_settings(settings),
      m_shell(shell)
{
}

bool AppearancePrompts::askFont()
{
    PromptChain::Step step;
    step.prompt = QCoreApplication::translate("MainWindow", "Select a Font:");
    // Reopening goes through the whole method again, so the list of families is read anew.
    step.again = [this] { askFont(); };
    for (const QString& family : QFontDatabase::families())
        step.options.emplace_back(family, QString(), family);
    return PromptChain::askWindow(m_host, step, [this](const QString& answer) { fontChosen(answer); });
}

bool AppearancePrompts::fontChosen(const QString& family)
{
    m_host.clearBreadcrumbs();
    // Without a font setting nothing is stored, but the settings are still applied and the answer
    // counts as taken.
    if (Setting* font = m_settings.setting(SettingId::Font))
        font->value = QFont(family);
    m_shell.applySettings();
    return true;
}

bool AppearancePrompts::askTheme()
{
    PromptChain::Step step;
    step.prompt = QCoreApplication::translate("MainWindow", "Select a Theme:");
    step.again = [this] { askTheme(); };
    for (const QString& name : m_settings.getTheme().themeNames())
        step.options.emplace_back(name, QString(), name);
    // The launcher is wired only once the prompt has opened; on failure no preview connection is
    // left behind.
    if (!PromptChain::askWindow(m_host, step, [this](const QString& answer) { themeChosen(answer); }))
        return false;
    // The highlighted theme is previewed once the highlight has rested.
    Launcher* launcher = m_shell.launcher();
    launcher->enableDelayedSelectionChangedSignal();
    // The launcher is also the context object, so the connection ends with it.
    QObject::connect(launcher, &Launcher::selectionChangedSignal, launcher,
                     [this](const QString& theme_name) { themeHighlighted(theme_name); });
    return true;
}

bool AppearancePrompts::themeHighlighted(const QString& theme_name)
{
    // The stored theme, with its custom themes, under another name: a custom theme can be
    // previewed and chosen too.
    Theme theme = m_settings.getTheme();
    theme.setTheme(theme_name);
    // Passes false where themeChosen() passes true: that flag is all that separates a preview from
    // a choice here. The new name is set on a local Theme, not through m_settings.
    m_shell.setTheme(theme, false);
    return true;
}

bool AppearancePrompts::themeChosen(const QString& theme_name)
{
    m_host.clearBreadcrumbs();
    Theme theme = m_settings.getTheme();
    theme.setTheme(theme_name);
    m_shell.setTheme(theme, true);
    return true;
}

bool AppearancePrompts::askLanguage()
{
    // The current language decides whether English names are added to the entries below.
    const LanguageType current = m_settings.getLanguage();
    const QHash<LanguageType, QString> native = languageNameLookup(LanguageNameStyle::NativeName);
    const QHash<LanguageType, QString> english = languageNameLookup(LanguageNameStyle::EnglishName);
    PromptChain::Step step;
    step.prompt = QCoreApplication::translate("MainWindow", "Select a Language:");
    step.again = [this] { askLanguage(); };
    std::vector<OptionData>& options = step.options;
    for (const auto& [language, translated] : languageDisplayList(LanguageNameStyle::TranslatedName)) {
        QStringList extra;
        const QString own = native.value(language);
        if (!own.isEmpty() && own.compare(translated, Qt::CaseInsensitive) != 0)
            extra << own;
        const QString english_name = english.value(language);
        // Names that differ only in case are not repeated. If the translated name is "Allemand",
        // the native one "Deutsch" and the English one "German", the entry reads "Allemand
        // (Deutsch, German)"; with English as the current language, "German" and "Deutsch" give
        // "German (Deutsch)".
        if (current != LANGUAGE_ENGLISH && !english_name.isEmpty() && !extra.contains(english_name) &&
            english_name.compare(translated, Qt::CaseInsensitive) != 0)
            extra << english_name;
        const QString text =
            extra.isEmpty() ? translated : QStringLiteral("%1 (%2)").arg(translated, extra.join(QStringLiteral(", ")));
        // The answer is the language's text form, not the label, because languageChosen() turns it
        // back into a LanguageType.
        options.emplace_back(text, QString(), languageToText(language, false));
    }
    return PromptChain::askWindow(m_host, step, [this](const QString& answer) { languageChosen(answer); });
}

bool AppearancePrompts::languageChosen(const QString& language)
{
    m_host.clearBreadcrumbs();
    const LanguageType current = m_settings.getLanguage();
    const LanguageType chosen = languageFromString(language.trimmed(), current);
    // Choosing the language already in use stores and applies nothing, though the breadcrumbs are
    // gone by then.
    if (chosen == current)
        return true;
    // The setting is stored before applySettings() and setLanguage() run, so both find the new
    // value in the settings.
    m_settings.setInt(SettingId::Language, int(chosen));
    m_shell.applySettings();
    m_shell.setLanguage(chosen);
    return true;
}
