#pragma once

#include "data/LoadRequest.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TableDocument;
class TableModel;

// How a file opens: the table's format and store in one load request (its path and whether it
// runs on a thread are the manager's to fill in), and the extension whose row gave the format.
struct OpenRequest
{
    LoadRequest load;
    QString extension;
};

// Owns every open document of a window. A view shows a document it does not own and lets go
// of it when the document closes; the manager decides, by one measure, which loads run on a
// worker thread. No widgets.
class DocumentManager : public QObject
{
    Q_OBJECT

public:
    explicit DocumentManager(QObject* parent = nullptr);
    ~DocumentManager() override;

    // Loads of more bytes than this run on a worker thread, on opening and on every load again.
    static constexpr qint64 kThreadedLoadBytes = 25165824;
    // Whether loading the file runs on a thread: by the bytes the load reads (for gzip the
    // inflated size), never by the size on disk.
    static bool loadsOnThread(const QString& path);

    // Makes the document of the file in the request's format and mode and starts its load.
    // before_load readies it first (its settings); the request's mode and format are set after
    // it, then documentOpenedSignal, then the load. attach makes what shows the document (its
    // views): before a load that runs inside this call, so that they follow it from its first
    // signal, and after a load on a thread has started, so that they are built while the file
    // is read. On a thread attach runs after the request's mode and format are set: it must
    // keep them.
    TableDocument* open(const QString& path, OpenRequest request,
                        const std::function<void(TableDocument&)>& before_load = {},
                        const std::function<void(TableDocument&)>& attach = {});
    // A document without a file, over the model when one is given (the document deletes it).
    TableDocument* newUntitled(TableModel* model = nullptr);
    // Reports the document (documentClosingSignal) and deletes it; its views let go of it.
    void close(TableDocument* document);
    // The open document of the file (the path as the document keeps it), or null.
    TableDocument* find(const QString& path) const;
    std::vector<TableDocument*> documents() const;
    bool owns(const TableDocument* document) const;
    // Points the document at another file (a rename, a move) and reports the change when the
    // document is one of the manager's.
    void setFilePath(TableDocument* document, const QString& path);
    // Hands a document whose load still runs on its thread over to `into` (a load started before
    // the window that shows it was built), unannounced: its views are made afterwards. False, and
    // nothing moves, when the document is not this manager's or its load has ended.
    bool handOverRunningLoad(TableDocument* document, DocumentManager& into);

signals:
    void documentOpenedSignal(TableDocument* document);
    void documentClosingSignal(TableDocument* document);
    void filePathChangedSignal(TableDocument* document, QString old_path, QString new_path);

private:
    TableDocument* adopt(std::unique_ptr<TableDocument> document);
    std::vector<std::unique_ptr<TableDocument>>::iterator position(const TableDocument* document);

    std::vector<std::unique_ptr<TableDocument>> m_documents;
};
