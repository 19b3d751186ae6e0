#include "mainwindow/MainWindow.h"
#include "mainwindow/ProgramCatalogue.h"

#include "core/Languages.h"
#include "mainwindow/workspace/SideBar.h"
#include "panels/UtilitiesPanelWidget.h"
#include "widgets/FileDialogLocale.h"
#include "widgets/SideButton.h"
#include "widgets/WidthFitting.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <optional>

// The interface language. The translators and the language in effect belong to the whole
// program: the first window that applies a new language switches them, and retranslates
// its own texts; a window that finds the language already in effect does nothing.

namespace {

struct ProgramLanguage
{
    QTranslator program;
    QTranslator qt;
    QTranslator qtBase;
    // The program's catalogue is installed (a removed translator keeps what it loaded).
    bool programInstalled = false;
    // Empty until a language was applied, so that English is applied on the first call
    // too and sets its locale.
    std::optional<LanguageType> applied;
};

ProgramLanguage& programLanguage()
{
    static ProgramLanguage state;
    return state;
}

// Qt's own catalogue "<prefix>_<code>", with ".qm" tried as well; installed when it holds
// any translation.
void installQtCatalogue(QTranslator& translator, const QString& prefix, const LanguageInfo& info)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QString name = prefix + QLatin1Char('_') + info.qtCode;
    const bool loaded = translator.load(name, folder) || translator.load(name + QStringLiteral(".qm"), folder);
    if (loaded && !translator.isEmpty())
        QCoreApplication::installTranslator(&translator);
}

} // namespace

bool programCatalogueHolds(const char* context, const char* source)
{
    const ProgramLanguage& state = programLanguage();
    return state.programInstalled && !state.program.translate(context, source).isEmpty();
}

void MainWindow::setLanguage(LanguageType language)
{
    if (int(language) == 16)
        language = LANGUAGE_ENGLISH;
    ProgramLanguage& state = programLanguage();
    if (state.applied && *state.applied == language)
        return;
    // Until a language is applied no translator is installed: the actions' texts, made with the
    // window, are English already.
    const bool actions_current = !state.applied && language == LANGUAGE_ENGLISH;

    for (QTranslator* translator : {&state.program, &state.qt, &state.qtBase})
        QCoreApplication::removeTranslator(translator);
    state.programInstalled = false;
    const LanguageInfo* info = findLanguage(language);
    if (!info) {
        language = LANGUAGE_ENGLISH;
        info = findLanguage(language);
        if (!info)
            return;
    }
    QLocale::setDefault(info->locale);
    // The windows left open take the new locale too (an explicitly set one is kept), and so do
    // the sizes and dates of Qt's file dialog, which would follow the system's locale.
    QEvent localeChange(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &localeChange);
    showFileDialogsInDefaultLocale();
    // Before the translators are installed: the windows that retranslate on their change
    // fit their buttons to the new texts.
    setWidthFittingMode(int(language));
    if (language != LANGUAGE_ENGLISH) {
        if (loadTranslation(*info, state.program))
            state.programInstalled = QCoreApplication::installTranslator(&state.program);
        installQtCatalogue(state.qt, QStringLiteral("qt"), *info);
        installQtCatalogue(state.qtBase, QStringLiteral("qtbase"), *info);
    }

    if (!actions_current)
        m_commands.retranslateActions();
    // The menus retranslate themselves with their submenus, once the menu bar is built (a window
    // that starts in English keeps the titles it was built with). The bar lives in the title
    // bar: QMainWindow::menuBar() would make an empty one of its own.
    if (m_titleBar && !actions_current)
        m_titleBar->retranslateMenus();
    if (sideBar())
        sideBar()->retranslate();
    if (m_pages)
        utilitiesPanel()->retranslate();
    if (m_sideBarButton)
        m_sideBarButton->setToolTip(tr("Open or Close the Sidebar (%1)")
                                        .arg(m_commands.at(QStringLiteral("Toggle Show Side Bar")).shortcut));
    if (m_filePropertiesButton)
        m_filePropertiesButton->setToolTip(
            tr("Open or Close File Properties (%1)")
                .arg(m_commands.at(QStringLiteral("Toggle Show Utilities Panel")).shortcut));
    retranslateStatusBar();
    state.applied = language;
    showPromptAgain();
}
