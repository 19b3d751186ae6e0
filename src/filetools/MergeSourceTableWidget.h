#pragma once

#include "filetools/ClickToDeselectTableWidget.h"

#include <QList>
#include <QUrl>

// The merge window's list of source files: it takes dropped files and says at which row they
// were dropped (-1 below the last row).
class MergeSourceTableWidget : public ClickToDeselectTableWidget
{
    Q_OBJECT

public:
    explicit MergeSourceTableWidget(QWidget* parent = nullptr);

signals:
    void urlsDroppedSignal(QList<QUrl> urls, int row);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
