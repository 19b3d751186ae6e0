#pragma once

#include "core/ExtensionData.h"
#include "document/DocumentManager.h"
#include "mainwindow/workspace/WindowWarmUp.h"
#include "settings/Settings.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class TableDocument;

// The loads of a start's files, begun before the window that shows them is built: a file that
// loads on a thread is read while the window is made, and the window's opening of the same list
// shows the running load instead of starting another. Only a file the window would open at once
// starts early (one that loads on a thread and asks no question), readied with the settings
// registry the window is built with. The window takes a load only while it still runs with the
// very request the window makes; every other file opens as it always did, and a load no window
// took is closed with this object (or when its request turned out otherwise). When no file loads
// on threads, what the window's build first waits for (its fonts) is readied meanwhile on a
// thread of its own instead: a load on threads takes every processor but the window's, and a
// warm-up beside it would delay the load's end, which the window waits for anyway.
class EarlyLoads
{
public:
    EarlyLoads(Settings settings, ExtensionDataVec extensions);
    ~EarlyLoads();
    EarlyLoads(const EarlyLoads&) = delete;
    EarlyLoads& operator=(const EarlyLoads&) = delete;

    // Starts what may start of the paths, or the warm-up when none does; the paths started.
    QStringList start(const QStringList& paths);
    bool warmingUp() const { return m_warmUp.has_value(); }
    // The started document of the path, or null.
    TableDocument* find(const QString& path) const;
    // Hands the started load of the path over to `into` when it still runs with this request;
    // null when there is none to take (one that ended or differs is closed).
    TableDocument* take(const QString& path, const OpenRequest& request, DocumentManager& into);

private:
    // The path as passed: a gzip file's document names its inflated copy while it loads.
    struct Started
    {
        QString path;
        TableDocument* document;
        OpenRequest request;
    };

    std::vector<Started>::const_iterator position(const QString& path) const;

    Settings m_settings;
    ExtensionDataVec m_extensions;
    DocumentManager m_documents;
    std::vector<Started> m_started;
    std::optional<WindowWarmUp> m_warmUp;
};
