#pragma once

#include "mainwindow/workspace/TableViewInfo.h"

#include <QAction>
#include <QMenu>
#include <QStringList>

#include <deque>

// Tables are opaque handles to the tab bar and the side bar; these stand in for the views.

struct FakeTable
{
    QString path;
    bool clean = true;
    bool readOnly = false;
};

class FakeTables : public TableViewInfo
{
public:
    FakeTables() { qRegisterMetaType<TableView*>("TableView*"); }

    TableView* add(const QString& path = QString())
    {
        m_tables.push_back(FakeTable{path});
        return handle(m_tables.back());
    }
    FakeTable& at(const TableView* view) { return *reinterpret_cast<FakeTable*>(const_cast<TableView*>(view)); }

    QString filePath(const TableView* view) const override { return table(view).path; }
    bool isUndoStackClean(const TableView* view) const override { return table(view).clean; }
    bool isReadOnly(const TableView* view) const override { return table(view).readOnly; }

private:
    static TableView* handle(FakeTable& table) { return reinterpret_cast<TableView*>(&table); }
    static const FakeTable& table(const TableView* view) { return *reinterpret_cast<const FakeTable*>(view); }

    std::deque<FakeTable> m_tables;
};

// The menu's entries as texts, "-" for a separator.
inline QStringList actionTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// Triggers the menu's entry with that text; false when there is none.
inline bool triggerAction(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text) {
            action->trigger();
            return true;
        }
    }
    return false;
}
