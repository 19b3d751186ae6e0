#include "document/DocumentManager.h"

#include "document/FileParameterLookup.h"
#include "document/TableDocument.h"
#include "model/TableModel.h"

#include <algorithm>

DocumentManager::DocumentManager(QObject* parent)
    : QObject(parent)
{
    // The signals carry the document: spies and queued connections need its type.
    qRegisterMetaType<TableDocument*>();
}

DocumentManager::~DocumentManager()
{
    // Each view showing a document lets go of it while the document is still whole.
    while (!m_documents.empty())
        close(m_documents.back().get());
}

bool DocumentManager::loadsOnThread(const QString& path)
{
    return loadSizeOf(path) > kThreadedLoadBytes;
}

TableDocument* DocumentManager::adopt(std::unique_ptr<TableDocument> document)
{
    m_documents.push_back(std::move(document));
    return m_documents.back().get();
}

std::vector<std::unique_ptr<TableDocument>>::iterator DocumentManager::position(const TableDocument* document)
{
    return std::find_if(m_documents.begin(), m_documents.end(),
                        [document](const std::unique_ptr<TableDocument>& own) { return own.get() == document; });
}

TableDocument* DocumentManager::open(const QString& path, OpenRequest request,
                                     const std::function<void(TableDocument&)>& before_load,
                                     const std::function<void(TableDocument&)>& attach)
{
    request.load.filePath = path;
    request.load.threaded = loadsOnThread(path);
    TableDocument* document = adopt(std::make_unique<TableDocument>());
    if (before_load)
        before_load(*document);
    if (attach && !request.load.threaded)
        attach(*document);
    // After what readied it: the mode and format of the request win over what that set up.
    document->setReadOnly(request.load.mode == ReadOnlyMode::ReadOnly, true);
    document->setFormat(request.extension, request.load.format);
    emit documentOpenedSignal(document);
    document->load(request.load);
    // The thread reads the file meanwhile; a view attached now hides until the load ends.
    if (attach && request.load.threaded)
        attach(*document);
    return document;
}

TableDocument* DocumentManager::newUntitled(TableModel* model)
{
    TableDocument* document = adopt(std::make_unique<TableDocument>(model));
    emit documentOpenedSignal(document);
    return document;
}

void DocumentManager::close(TableDocument* document)
{
    const auto it = position(document);
    if (it == m_documents.end())
        return;
    emit documentClosingSignal(document);
    // Out of the list before it goes: a slot of its closing must not find it again.
    std::unique_ptr<TableDocument> closing = std::move(*it);
    m_documents.erase(it);
    closing.reset();
}

TableDocument* DocumentManager::find(const QString& path) const
{
    if (path.isEmpty())
        return nullptr;
    for (const std::unique_ptr<TableDocument>& document : m_documents) {
        if (document->filePath() == path)
            return document.get();
    }
    return nullptr;
}

std::vector<TableDocument*> DocumentManager::documents() const
{
    std::vector<TableDocument*> list;
    list.reserve(m_documents.size());
    for (const std::unique_ptr<TableDocument>& document : m_documents)
        list.push_back(document.get());
    return list;
}

bool DocumentManager::owns(const TableDocument* document) const
{
    return std::any_of(m_documents.begin(), m_documents.end(),
                       [document](const std::unique_ptr<TableDocument>& own) { return own.get() == document; });
}

void DocumentManager::setFilePath(TableDocument* document, const QString& path)
{
    if (!document)
        return;
    const QString old_path = document->filePath();
    document->setFilePath(path);
    if (owns(document) && old_path != document->filePath())
        emit filePathChangedSignal(document, old_path, document->filePath());
}

bool DocumentManager::handOverRunningLoad(TableDocument* document, DocumentManager& into)
{
    const auto it = position(document);
    if (it == m_documents.end() || !document->model()->tableData().isLoading())
        return false;
    into.adopt(std::move(*it));
    m_documents.erase(it);
    return true;
}
