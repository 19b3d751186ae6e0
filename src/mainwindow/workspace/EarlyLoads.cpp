#include "mainwindow/workspace/EarlyLoads.h"

#include "document/TableDocument.h"
#include "mainwindow/workspace/OpeningRules.h"

#include <algorithm>

namespace {

bool sameRequest(const OpenRequest& a, const OpenRequest& b)
{
    return a.extension == b.extension && a.load.mode == b.load.mode && a.load.format == b.load.format;
}

} // namespace

EarlyLoads::EarlyLoads(Settings settings, ExtensionDataVec extensions)
    : m_settings(std::move(settings))
    , m_extensions(std::move(extensions))
{
}

EarlyLoads::~EarlyLoads() = default;

QStringList EarlyLoads::start(const QStringList& paths)
{
    QStringList started;
    for (const QString& path : paths) {
        // A small file loads within the window's own call; a file that asks waits for its answer.
        if (find(path) || !DocumentManager::loadsOnThread(path))
            continue;
        const bool preference = isPreferenceFileName(path);
        const std::optional<bool> read_only = preference ? std::optional<bool>(false)
                                                         : readOnlyWithoutQuestion(path, m_settings);
        if (!read_only)
            continue;
        // No window has a current table yet: the window's first table is untitled.
        OpenRequest request =
            openRequestFor(fileOpeningParameters(m_extensions, path, preference, QString()), *read_only);
        // The window is built while the file loads.
        request.load.sharedWith = SharedWith::InterfaceThread;
        TableDocument* document = m_documents.open(
            path, request, [this](TableDocument& opened) { opened.applySettings(m_settings); });
        m_started.push_back({path, document, request});
        started << path;
    }
    if (m_started.empty() && !m_warmUp)
        m_warmUp.emplace(WindowWarmUp::windowFamilies(m_settings.getFont().family()));
    return started;
}

std::vector<EarlyLoads::Started>::const_iterator EarlyLoads::position(const QString& path) const
{
    return std::find_if(m_started.begin(), m_started.end(), [&path](const Started& started) { return started.path == path; });
}

TableDocument* EarlyLoads::find(const QString& path) const
{
    const auto it = position(path);
    return it == m_started.end() ? nullptr : it->document;
}

TableDocument* EarlyLoads::take(const QString& path, const OpenRequest& request, DocumentManager& into)
{
    const auto it = position(path);
    if (it == m_started.end())
        return nullptr;
    TableDocument* document = it->document;
    const bool matches = sameRequest(it->request, request);
    m_started.erase(it);
    // A load that ended before its window opened it ran without a view to follow it: the file
    // opens anew, as does one whose request the window makes otherwise.
    if (matches && m_documents.handOverRunningLoad(document, into))
        return document;
    m_documents.close(document);
    return nullptr;
}
