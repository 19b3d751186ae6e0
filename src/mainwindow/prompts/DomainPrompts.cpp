#include "mainwindow/MainWindow.h"

#include "core/OptionLists.h"

// The map and search-engine domain prompts: the fixed domains, or a custom one typed in a
// second step below a breadcrumb. Whatever is answered is stored as typed.

namespace {

constexpr const char* kEnterCustomDomain = QT_TRANSLATE_NOOP("MainWindow", "Enter Custom Domain");

class DomainChain : public PromptChain
{
public:
    static constexpr bool needsTable = false;

    // store writes the chosen domain to the window's settings.
    DomainChain(PromptHost& host, TableView* target, bool map, bool custom_only,
                std::function<void(const QString&)> store)
        : PromptChain(host, target)
        , m_map(map)
        , m_customOnly(custom_only)
        , m_store(std::move(store))
    {
    }

protected:
    bool firstStep() override
    {
        if (m_customOnly)
            askCustom();
        else
            askList();
        return true;
    }

private:
    void askList()
    {
        Step step;
        step.prompt = m_map ? MainWindow::tr("Select a Map Domain:") : MainWindow::tr("Select a Search Engine Domain:");
        step.options.emplace_back(MainWindow::tr(kEnterCustomDomain),
                                  m_map ? MainWindow::tr("For example, a country-specific domain such as google.de/maps")
                                        : MainWindow::tr("For example, a country-specific domain such as google.de"),
                                  QString::fromLatin1(kEnterCustomDomain));
        for (const QString& domain : m_map ? mapServiceOptions() : searchEngineOptions())
            step.options.emplace_back(domain, QString(), domain);
        showStep(step, [this](const QString& answer) {
            if (answer == QLatin1String(kEnterCustomDomain)) {
                stepOn(MainWindow::tr(kEnterCustomDomain), [this] { askList(); });
                askCustom();
                return;
            }
            finish();
            m_store(answer);
        });
    }

    void askCustom()
    {
        Step step;
        step.prompt = m_map ? MainWindow::tr("Enter Custom Map Domain:") : MainWindow::tr("Enter Custom Search Engine Domain:");
        const QString domain = m_map ? QStringLiteral("openstreetmap.org") : QStringLiteral("duckduckgo.com");
        step.description = MainWindow::tr("Example: <b>%1</b>").arg(domain) +
                           MainWindow::tr("<br>The resource and parameter key may be included: <b>%1/search?q=</b>").arg(domain) +
                           MainWindow::tr("<br>If you don't include it, it's assumed to be <b>/search?q=</b>.") +
                           MainWindow::tr("<br><b>https://</b> and <b>www.</b> may be included too.");
        showStep(step, [this](const QString& answer) {
            finish();
            m_store(answer);
        });
    }

    bool m_map;
    bool m_customOnly;
    std::function<void(const QString&)> m_store;
};

} // namespace

bool MainWindow::askDomainList(bool map, bool custom_only)
{
    // Stored as typed; the view trims and lower-cases it when it builds an address.
    return PromptChain::start<DomainChain>(*this, nullptr, map, custom_only, [this, map](const QString& domain) {
        m_settings.setString(map ? SettingId::OnlineMap : SettingId::SearchEngine, domain);
        propagateSettings(false);
    });
}

bool MainWindow::onSetOnlineMapPrompt()
{
    return askDomainList(true, false);
}

bool MainWindow::onSetSearchEnginePrompt()
{
    return askDomainList(false, false);
}

bool MainWindow::onCustomOnlineMapPrompt()
{
    return askDomainList(true, true);
}

bool MainWindow::onCustomSearchEnginePrompt()
{
    return askDomainList(false, true);
}
