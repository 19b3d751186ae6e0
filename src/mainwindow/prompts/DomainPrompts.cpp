/*
 * Asks for the domain of the map or search service and writes it to the matching setting.
 * DomainPrompts::ask passes its arguments to a chain whose first step is either the list or the
 * typed entry. A fixed domain from the list goes straight to store; the custom entry first adds a
 * breadcrumb and opens the typed step, which ends in the same store. The service chosen at the
 * start decides the texts, the options and the setting throughout.
 */
#include "mainwindow/prompts/DomainPrompts.h"

#include "core/OptionLists.h"
#include "mainwindow/hosts/ViewShell.h"
#include "mainwindow/prompts/PromptChain.h"
#include "settings/Settings.h"

#include <QCoreApplication>

namespace {

// Used twice: through tr as the label, and untranslated as the answer value, so the comparison in
// askList holds in any language.
constexpr const char* kEnterCustomDomain = QT_TRANSLATE_NOOP("MainWindow", "Enter Custom Domain");

class DomainChain : public PromptChain
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    static constexpr bool needsTable = false;

    DomainChain(PromptHost& host, TableView* target, Settings& settings, ViewShell& shell,
                DomainPrompts::Service service, DomainPrompts::Start start)
        : PromptChain(host, target)
        , m_settings(settings)
        , m_shell(shell)
        , m_map(service == DomainPrompts::Service::OnlineMap)
        , m_start(start)
    {
    }

protected:
    bool firstStep() override
    {
        if (m_start == DomainPrompts::Start::CustomDomain)
            askCustom();
        else
            askList();
        return true;
    }

private:
    void askList()
    {
        Step step;
        step.prompt = m_map ? tr("Select a Map Domain:") : tr("Select a Search Engine Domain:");
        step.again = [this] { askList(); };
        step.options.emplace_back(tr(kEnterCustomDomain),
                                  m_map ? tr("For example, a country-specific domain such as google.de/maps")
                                        : tr("For example, a country-specific domain such as google.de"),
                                  QString::fromLatin1(kEnterCustomDomain));
        for (const QString& domain : m_map ? mapServiceOptions() : searchEngineOptions())
            step.options.emplace_back(domain, QString(), domain);
        showStep(step, [this](const QString& answer) {
            if (answer == QLatin1String(kEnterCustomDomain)) {
                // The callback given with the breadcrumb shows the list again.
                stepOn(tr(kEnterCustomDomain), [this] { askList(); });
                askCustom();
                return;
            }
            finish();
            store(answer);
        });
    }

    void askCustom()
    {
        Step step;
        step.prompt = m_map ? tr("Enter Custom Map Domain:") : tr("Enter Custom Search Engine Domain:");
        step.again = [this] { askCustom(); };
        const QString domain = m_map ? QStringLiteral("openstreetmap.org") : QStringLiteral("duckduckgo.com");
        // For the map service the first two lines show openstreetmap.org and
        // openstreetmap.org/search?q=.
        step.description = tr("Example: <b>%1</b>").arg(domain) +
                           tr("<br>The resource and parameter key may be included: <b>%1/search?q=</b>").arg(domain) +
                           tr("<br>If you don't include it, it's assumed to be <b>/search?q=</b>.") +
                           tr("<br><b>https://</b> and <b>www.</b> may be included too.");
        showStep(step, [this](const QString& answer) {
            finish();
            store(answer);
        });
    }

    void store(const QString& domain)
    {
        // Written before applySettings, which would otherwise still work with the old domain.
        m_settings.setString(m_map ? SettingId::OnlineMap : SettingId::SearchEngine, domain);
        m_shell.applySettings();
    }

    // Held by reference and used when an answer arrives, so both must outlive the chain.
    Settings& m_settings;
    ViewShell& m_shell;
    bool m_map;
    DomainPrompts::Start m_start;
};

} // namespace

bool DomainPrompts::ask(PromptHost& host, Settings& settings, ViewShell& shell, Service service, Start start)
{
    return PromptChain::start<DomainChain>(host, nullptr, settings, shell, service, start);
}
