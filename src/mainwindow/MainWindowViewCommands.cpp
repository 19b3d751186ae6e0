/*
 * Flips display settings and runs the prompts that choose a font, theme or language. Simple
 * toggles share toggleGlobalSetting(), panel toggles pass the negated setting to the panel's show
 * method, and the two side bar sections update the side bar directly. A prompt fills a
 * PromptChain::Step with options and hands askWindow() a callback; the matching Received method
 * then stores the answer and applies it. The theme prompt also listens to the launcher's
 * selection, so a theme can be shown before it is chosen.
 */
#include "mainwindow/MainWindow.h"
#include "mainwindow/TableCommandSlot.h"

#include "core/Languages.h"
#include "mainwindow/SideBar.h"
#include "model/TableLimits.h"
#include "view/Launcher.h"
#include "view/OptionData.h"
#include "view/PaneView.h"
#include "view/TableView.h"
#include "widgets/QuestionBox.h"

#include <QFontDatabase>
#include <QRegularExpression>


// The View commands: panel toggles, global display settings and their prompts. A panel
// toggle runs the panel's show operation with animation; a global toggle flips the shared
// setting and applies it to this window (other windows follow at their next propagation).

bool MainWindow::toggleGlobalSetting(SettingId id)
{
    // The flip comes first because propagateSettings() applies what is stored; in the other order
    // the window would keep showing the old value until the next propagation.
    m_settings.toggleBool(id);
    propagateSettings(false);
    return true;
}

bool MainWindow::commandToggleShowTabBar()
{
    // The setting is read, not flipped, here. If ShowTabBar is stored as true, the call becomes
    // showTabBar(false, true).
    showTabBar(!m_settings.getBool(SettingId::ShowTabBar), true);
    return true;
}

bool MainWindow::commandToggleShowSideBar()
{
    showSideBar(!m_settings.getBool(SettingId::ShowSideBar), true);
    return true;
}

bool MainWindow::commandToggleShowUtilitiesPanel(QString filepath)
{
    // This panel toggle depends on a target table, unlike those of the tab bar, side bar and
    // editor pane.
    if (!commandTarget(filepath))
        return false;
    showUtilitiesPanel(!m_settings.getBool(SettingId::ShowUtilitiesPanel), true);
    return true;
}

QUILLGRID_WITHOUT_PATH(commandToggleShowUtilitiesPanel)

bool MainWindow::commandToggleShowSideBarOpenFiles()
{
    // This window's side bar only, without propagation.
    m_settings.toggleBool(SettingId::ShowSideBarOpenFiles);
    // The setting is read back after the flip, so the side bar gets the new state: a stored true
    // has become false by now, and the section is hidden.
    m_sideBar->showOpenFiles(m_settings.getBool(SettingId::ShowSideBarOpenFiles));
    return true;
}

bool MainWindow::commandToggleShowSideBarFolders()
{
    m_settings.toggleBool(SettingId::ShowSideBarFolders);
    // As with the open files, the value has to be read after the flip, or the section would stay
    // as it was.
    m_sideBar->showFolders(m_settings.getBool(SettingId::ShowSideBarFolders));
    return true;
}

bool MainWindow::commandToggleShowRowLabels()
{
    return toggleGlobalSetting(SettingId::ShowRowLabels);
}

bool MainWindow::commandToggleShowColumnLabels()
{
    return toggleGlobalSetting(SettingId::ShowColumnLabels);
}

bool MainWindow::commandToggleShowEditorPane()
{
    showEditorPane(!m_settings.getBool(SettingId::ShowEditorPane), true);
    return true;
}

bool MainWindow::commandSetFirstRowIndex(QString filepath)
{
    // The prompt is passed as a member pointer, so the target check and the question stay together
    // in promptOnTarget().
    return promptOnTarget(filepath, &MainWindow::onSetFirstRowIndexPrompt);
}

QUILLGRID_WITHOUT_PATH(commandSetFirstRowIndex)

bool MainWindow::commandSetFirstColumnIndex(QString filepath)
{
    return promptOnTarget(filepath, &MainWindow::onSetFirstColIndexPrompt);
}

QUILLGRID_WITHOUT_PATH(commandSetFirstColumnIndex)

bool MainWindow::commandToggleRepresentColumnsAsLetters()
{
    return toggleGlobalSetting(SettingId::RepresentColumnsAsLetters);
}

bool MainWindow::commandSetFont()
{
    return onSetFontPrompt();
}

bool MainWindow::commandSetTextSize()
{
    return onSetTextSizePrompt();
}

bool MainWindow::commandSetTheme()
{
    return onSetThemePrompt();
}

bool MainWindow::commandToggleShadeEveryOtherRow()
{
    return toggleGlobalSetting(SettingId::ShadeEveryOtherRow);
}

bool MainWindow::commandToggleShadeEveryOtherColumn()
{
    return toggleGlobalSetting(SettingId::ShadeEveryOtherColumn);
}

bool MainWindow::commandToggleHighlightMainSelectedCellsRow()
{
    return toggleGlobalSetting(SettingId::HighlightMainSelectedCellsRow);
}

bool MainWindow::commandToggleHighlightMainSelectedCellsColumn()
{
    return toggleGlobalSetting(SettingId::HighlightMainSelectedCellsColumn);
}

bool MainWindow::commandToggleSnapToRowAfterScrolling()
{
    return toggleGlobalSetting(SettingId::SnapToRowAfterScrolling);
}

bool MainWindow::commandToggleSnapToColumnAfterScrolling()
{
    return toggleGlobalSetting(SettingId::SnapToColumnAfterScrolling);
}

bool MainWindow::commandSetLanguage()
{
    return onSetLanguagePrompt();
}

// ---- Prompts ---------------------------------------------------------------------------

bool MainWindow::onSetFontPrompt()
{
    PromptChain::Step step;
    step.prompt = tr("Select a Font:");
    // The family name is both the first and the last argument of the option, since the name shown
    // is also the answer needed. The language prompt below gives two different texts.
    for (const QString& family : QFontDatabase::families())
        step.options.emplace_back(family, QString(), family);
    return PromptChain::askWindow(*this, step, [this](const QString& answer) { onSetFontPromptReceived(answer); });
}

bool MainWindow::onSetFontPromptReceived(QString font_str)
{
    m_pane->clearPrevOptionList();
    // The lookup can yield null; then no font is stored, yet the propagation still runs and the
    // method returns true. Otherwise the stored font is replaced whole by one built from the
    // family name, and nothing of the previous QFont is carried over.
    if (Setting* font = m_settings.setting(SettingId::Font))
        font->value = QFont(font_str);
    propagateSettings(false);
    return true;
}

bool MainWindow::onSetThemePrompt()
{
    PromptChain::Step step;
    step.prompt = tr("Select a Theme:");
    for (const QString& name : m_settings.getTheme().themeNames())
        step.options.emplace_back(name, QString(), name);
    // The launcher is set up for previews after the question has been put, so a prompt that could
    // not be asked ends here with no connection made.
    if (!PromptChain::askWindow(*this, step, [this](const QString& answer) { onSetThemePromptReceived(answer); }))
        return false;
    // The highlighted theme is previewed once the highlight has rested.
    m_launcher->enableDelayedSelectionChangedSignal();
    connect(m_launcher, &Launcher::selectionChangedSignal, this, &MainWindow::onSetThemePromptSelectionChanged);
    return true;
}

bool MainWindow::onSetThemePromptSelectionChanged(QString theme_name)
{
    // The stored theme, with its custom themes, under another name: a custom theme
    // can be previewed and chosen too.
    Theme theme = m_settings.getTheme();
    theme.setTheme(theme_name);
    // False is the store flag: a preview changes what the window shows but not the stored theme.
    // Because the name was set on a local copy, the next preview starts from the stored theme
    // again.
    setTheme(theme, false);
    return true;
}

bool MainWindow::onSetThemePromptReceived(QString theme_name)
{
    m_pane->clearPrevOptionList();
    // Starts from the stored theme rather than the last preview, so themes that were merely
    // highlighted leave nothing behind. The true below stores the choice.
    Theme theme = m_settings.getTheme();
    theme.setTheme(theme_name);
    setTheme(theme, true);
    return true;
}

bool MainWindow::onSetLanguagePrompt()
{
    // The current language decides further down whether English names are added to the options.
    const LanguageType current = m_settings.getLanguage();
    const QHash<LanguageType, QString> native = languageNameLookup(LanguageNameStyle::NativeName);
    const QHash<LanguageType, QString> english = languageNameLookup(LanguageNameStyle::EnglishName);
    PromptChain::Step step;
    step.prompt = tr("Select a Language:");
    std::vector<OptionData>& options = step.options;
    for (const auto& [language, translated] : languageDisplayList(LanguageNameStyle::TranslatedName)) {
        // Collects the other names of the language for the brackets. With German as the current
        // language, the names "Französisch", "Français" and "French" give "Französisch (Français,
        // French)".
        QStringList extra;
        const QString own = native.value(language);
        // A native name equal to the translated one, ignoring case, is left out, so the current
        // language does not appear as "Deutsch (Deutsch)".
        if (!own.isEmpty() && own.compare(translated, Qt::CaseInsensitive) != 0)
            extra << own;
        const QString english_name = english.value(language);
        // In an English window the translated name already serves as the English one. Elsewhere
        // the contains() test prevents a repeat: "Englisch" with the native name "English" and the
        // English name "English" becomes "Englisch (English)".
        if (current != LANGUAGE_ENGLISH && !english_name.isEmpty() && !extra.contains(english_name)
            && english_name.compare(translated, Qt::CaseInsensitive) != 0)
            extra << english_name;
        const QString text =
            extra.isEmpty() ? translated : QStringLiteral("%1 (%2)").arg(translated, extra.join(QStringLiteral(", ")));
        // The composed text is for reading; the last argument is the language's own key, which
        // languageFromString() turns back into a LanguageType when the answer arrives.
        options.emplace_back(text, QString(), languageToText(language, false));
    }
    return PromptChain::askWindow(*this, step, [this](const QString& answer) { onSetLanguagePromptReceived(answer); });
}

bool MainWindow::onSetLanguagePromptReceived(QString language_str)
{
    m_pane->clearPrevOptionList();
    const LanguageType current = m_settings.getLanguage();
    const LanguageType chosen = languageFromString(language_str.trimmed(), current);
    // Choosing the language already in use counts as success but stores nothing and skips both the
    // propagation and setLanguage().
    if (chosen == current)
        return true;
    // The choice is stored before it is propagated, so whatever reads the setting during
    // propagateSettings() or setLanguage() finds the new language.
    m_settings.setInt(SettingId::Language, int(chosen));
    propagateSettings(false);
    setLanguage(chosen);
    return true;
}
