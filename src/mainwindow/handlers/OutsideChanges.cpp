#include "mainwindow/handlers/OutsideChanges.h"

#include "document/FileWatcher.h"
#include "document/TableDocument.h"
#include "mainwindow/hosts/CommandHost.h"
#include "mainwindow/hosts/FileShell.h"
#include "mainwindow/workspace/Workspace.h"
#include "settings/Settings.h"
#include "view/TableView.h"
#include "widgets/QuestionBox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScrollBar>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>

namespace {

// The questions keep the window's texts (and so their translations).
struct Questions
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    // Reload the changed file? Answer 0 reloads. A table with unsaved edits names them and
    // makes "Don't Reload" the default.
    static Question reload(const TableView* unsaved)
    {
        Question question;
        question.text =
            tr("This file has been changed externally.") + QLatin1Char('\n') + tr("Would you like to reload it?");
        if (unsaved)
            question.informativeText = tr("Unsaved changes to %1 will be lost.").arg(unsaved->document()->fileName());
        question.buttons = {{tr("&Reload"), QMessageBox::AcceptRole}, {tr("Do&n't Reload"), QMessageBox::AcceptRole}};
        question.defaultButton = unsaved ? 1 : 0;
        return question;
    }

    // Keep the modified table of a vanished file open? Answer 1 closes it.
    static Question keepOpen(const QString& filepath)
    {
        Question question;
        question.text = tr("The file %1 was deleted or moved by another program.").arg(filepath);
        question.buttons = {{tr("&Keep Open"), QMessageBox::AcceptRole}, {tr("&Close"), QMessageBox::DestructiveRole}};
        return question;
    }
};

bool hasUnsavedEdits(const TableView* table)
{
    const TableDocument* document = table->document();
    return document && !document->undoStack()->isClean() && !document->isReadOnly();
}

} // namespace

OutsideChanges::OutsideChanges(CommandHost& host, Workspace& workspace, FileShell& shell)
    : m_host(host),
      m_workspace(workspace),
      m_shell(shell)
{
    connect(&m_workspace, &Workspace::outsideChangeSignal, this, &OutsideChanges::onOutsideChange);
    connect(&m_workspace, &Workspace::fileVanishedSignal, this, &OutsideChanges::onFileVanished);
}

OutsideChanges::~OutsideChanges() = default;

void OutsideChanges::onFileChanged(const QString& filepath)
{
    // Notices settle in the watcher layer first: bursts fold, own saves drop, replaced files
    // are watched again and a missing file is looked at twice.
    m_workspace.outsideChangeWatcher()->notice(filepath);
}

void OutsideChanges::onSaveStarted(const QString& filepath)
{
    m_workspace.outsideChangeWatcher()->addOwnWrite(filepath);
}

void OutsideChanges::onSaveFinished(const QString&)
{
    m_shell.onFilePropertiesChanged();
    QTimer::singleShot(1000, this, &OutsideChanges::resetOwnWrites);
}

void OutsideChanges::resetOwnWrites()
{
    m_workspace.outsideChangeWatcher()->resetOwnWrites();
}

void OutsideChanges::rememberPrintWindow(TableView* table, QWidget* print_window)
{
    std::erase_if(m_printWindows, [](const auto& entry) { return !entry.first || !entry.second; });
    m_printWindows.emplace_back(table, print_window);
}

RefreshBehavior OutsideChanges::behavior() const
{
    return m_host.hostSettings().getRefreshBehavior(SettingId::BehaviorWhenFileIsChangedExternally);
}

TableView* OutsideChanges::tableToLookAt(const QString& filepath, void (OutsideChanges::*again)(const QString&))
{
    TableView* table = m_workspace.getTableView(filepath);
    if (!table || behavior() == IGNORE_CHANGE || m_askingPaths.contains(filepath))
        return nullptr;
    if (deferWhilePrinting(table, filepath))
        return nullptr;
    // A worker (an analysis, a blocking model request) reads the table's store while its event
    // loop runs: a reload or close of the table waits until it has answered.
    if (table->document() && table->document()->isBusy()) {
        QTimer::singleShot(50, table, [self = QPointer<OutsideChanges>(this), again, filepath] {
            if (self)
                (self->*again)(filepath);
        });
        return nullptr;
    }
    return table;
}

void OutsideChanges::onOutsideChange(const QString& filepath)
{
    TableView* table = tableToLookAt(filepath, &OutsideChanges::onOutsideChange);
    if (!table)
        return;
    // Unsaved edits are never dropped unasked, whatever the setting says.
    const bool unsaved = hasUnsavedEdits(table);
    if (unsaved || behavior() == ASK_USER) {
        m_askingPaths.insert(filepath);
        const int answer = askQuestion(m_host.dialogParent(), Questions::reload(unsaved ? table : nullptr));
        m_askingPaths.remove(filepath);
        if (answer != 0)
            return;
        // The box's event loop may have closed or moved the table.
        table = m_workspace.getTableView(filepath);
        if (!table)
            return;
        if (!QFileInfo::exists(filepath)) {
            onFileVanished(filepath);
            return;
        }
    }
    reloadAfterOutsideChange(table, filepath);
}

bool OutsideChanges::deferWhilePrinting(TableView* table_view, const QString& filepath)
{
    const auto open = std::find_if(m_printWindows.begin(), m_printWindows.end(), [table_view](const auto& entry) {
        return entry.first == table_view && entry.second;
    });
    if (open == m_printWindows.end())
        return false;
    // Any number of changes while the window is open make one look afterwards, at the file as
    // it is then.
    if (!m_pathsAfterPrinting.contains(filepath)) {
        m_pathsAfterPrinting.insert(filepath);
        connect(
            open->second, &QObject::destroyed, this,
            [this, filepath] {
                m_pathsAfterPrinting.remove(filepath);
                if (QFileInfo::exists(filepath))
                    onOutsideChange(filepath);
                else
                    onFileVanished(filepath);
            },
            Qt::QueuedConnection);
    }
    return true;
}

void OutsideChanges::reloadAfterOutsideChange(TableView* table_view, const QString& filepath)
{
    std::optional<TableDocument::RetainedView> retained;
    if (m_host.hostSettings().getBool(SettingId::RetainSortAndFiltersUponFileRefresh))
        retained = table_view->document()->retainedView();
    const int vertical = table_view->verticalScrollBar()->value();
    const int horizontal = table_view->horizontalScrollBar()->value();
    // The old history does not fit the new contents.
    table_view->document()->clearUndoStack();
    m_workspace.outsideChangeWatcher()->addOwnWrite(filepath);
    const QPointer<TableView> table(table_view);
    connect(
        table_view, &TableView::loadFinishedSignal, this,
        [this, table, vertical, horizontal, retained = std::move(retained)] {
            onReloadFinished(table, retained);
            if (table) {
                table->verticalScrollBar()->setValue(vertical);
                table->horizontalScrollBar()->setValue(horizontal);
            }
        },
        Qt::SingleShotConnection);
    table_view->document()->load(table_view->document()->loadRequest(filepath, true));
    table_view->verticalScrollBar()->setValue(vertical);
    table_view->horizontalScrollBar()->setValue(horizontal);
}

void OutsideChanges::onReloadFinished(TableView* table_view, const std::optional<TableDocument::RetainedView>& retained)
{
    resetOwnWrites();
    if (!table_view || !retained)
        return;
    table_view->document()->reapplyView(*retained);
}

void OutsideChanges::onFileVanished(const QString& filepath)
{
    TableView* table = tableToLookAt(filepath, &OutsideChanges::onFileVanished);
    if (!table)
        return;
    const QPointer<TableView> guard(table);
    m_askingPaths.insert(filepath);
    bool close = true;
    // A modified table never goes unasked; kept open, its next save writes the file again.
    if (hasUnsavedEdits(table))
        close = askQuestion(m_host.dialogParent(), Questions::keepOpen(filepath)) == 1;
    else if (behavior() == ASK_USER)
        close = askQuestion(m_host.dialogParent(), Questions::reload(nullptr)) == 0;
    m_askingPaths.remove(filepath);
    if (close && guard)
        m_workspace.closeFileWithoutPrompt(guard);
}
