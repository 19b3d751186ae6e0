#include "mainwindow/MainWindow.h"

#include "core/OptionLists.h"
#include "view/Launcher.h"
#include "view/OptionData.h"
#include "view/PaneView.h"

// The map and search-engine domain prompts: the fixed domains, or a custom one typed in a
// second step below a breadcrumb. Whatever is answered is stored as typed.

namespace domainprompts {

constexpr const char* kEnterCustomDomain = QT_TRANSLATE_NOOP("MainWindow", "Enter Custom Domain");

} // namespace domainprompts

bool MainWindow::askDomainList(bool map)
{
    Launcher* launcher = makePrompt(map ? tr("Select a Map Domain:") : tr("Select a Search Engine Domain:"));
    std::vector<OptionData> options;
    options.emplace_back(tr(domainprompts::kEnterCustomDomain),
                         map ? tr("For example, a country-specific domain such as google.de/maps")
                             : tr("For example, a country-specific domain such as google.de"),
                         QString::fromLatin1(domainprompts::kEnterCustomDomain));
    for (const QString& domain : map ? mapServiceOptions() : searchEngineOptions())
        options.emplace_back(domain, QString(), domain);
    launcher->setOptions(std::move(options));
    if (map)
        connect(launcher, &Launcher::launcherResponseSignal, this, &MainWindow::onSetOnlineMapPromptReceived);
    else
        connect(launcher, &Launcher::launcherResponseSignal, this, &MainWindow::onSetSearchEnginePromptReceived);
    showPrompt(launcher);
    return true;
}

bool MainWindow::onDomainAnswer(bool map, const QString& option_str)
{
    const bool custom = option_str == QLatin1String(domainprompts::kEnterCustomDomain);
    addBreadcrumb(sender(), custom ? tr(domainprompts::kEnterCustomDomain) : option_str,
                  [this, map] { askDomainList(map); });
    if (custom)
        return map ? onCustomOnlineMapPrompt() : onCustomSearchEnginePrompt();
    m_pane->clearPrevOptionList();
    m_settings.setString(map ? SettingId::OnlineMap : SettingId::SearchEngine, option_str);
    propagateSettings(false);
    return true;
}

bool MainWindow::onSetOnlineMapPrompt()
{
    return askDomainList(true);
}

bool MainWindow::onSetOnlineMapPromptReceived(QString option_str)
{
    return onDomainAnswer(true, option_str);
}

bool MainWindow::onSetSearchEnginePrompt()
{
    return askDomainList(false);
}

bool MainWindow::onSetSearchEnginePromptReceived(QString option_str)
{
    return onDomainAnswer(false, option_str);
}
