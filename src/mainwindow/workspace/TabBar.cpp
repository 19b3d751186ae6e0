// unity-build: skip (its file-local MenuRow has the name of the side bar's)
#include "mainwindow/workspace/TabBar.h"

#include "commands/Commands.h"
#include "commands/CommandNames.h"
#include "mainwindow/workspace/TableViewInfo.h"
#include "widgets/CloseButton.h"
#include "widgets/ColorUtils.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTabBar>

#include <algorithm>
#include <utility>

namespace {

struct MenuRow
{
    // The same English text is the key that buildContextMenu hands to commandAction, so the two
    // spellings must agree.
    const char* name;
    void (TabBar::*slot)();
};

} // namespace

// The class rests on one invariant: m_tables[i] is the table of tab i in the strip. addTableView,
// removeTab and onTabMoved keep the two in step, and every lookup by index relies on it.
TabBar::TabBar(const Commands& commands, QWidget* parent)
    : QWidget(parent)
{
    m_tabStrip = new QTabBar(this);
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_tabStrip);

    m_tabStrip->setExpanding(false);
    m_tabStrip->setElideMode(Qt::ElideRight);
    QFont font(QStringLiteral("Lucida Sans Unicode"));
    // QFont refuses a point size of 0 or less, so the scaled size is held at 1 or above.
    font.setPointSize(std::max(1, scaledPointSize(10, screenScaleFactor())));
    m_tabStrip->setFont(font);
    // The strip's built-in close buttons stay off because each tab gets its own CloseButton, which
    // also shows the saved state.
    m_tabStrip->setTabsClosable(false);
    m_tabStrip->setMovable(true);
    m_tabStrip->setFocusPolicy(Qt::NoFocus);
    m_tabStrip->setDrawBase(false);

    setupActions(commands);

    connect(m_tabStrip, &QTabBar::currentChanged, this, &TabBar::onIndexChanged);
    connect(m_tabStrip, &QTabBar::tabCloseRequested, this, &TabBar::onTabCloseRequested);
    connect(m_tabStrip, &QTabBar::tabMoved, this, &TabBar::onTabMoved);
}

void TabBar::setupActions(const Commands& commands)
{
    // QTabBar leaves a right click unhandled, so it reaches this widget and arrives in
    // onCustomContextMenu in tab bar coordinates.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &TabBar::onCustomContextMenu);

    static const MenuRow rows[] = {
        {"Close File", &TabBar::onCloseFileCommand},
        {"Close All Files", &TabBar::onCloseAllFilesCommand},
        {"Copy File Path to Clipboard", &TabBar::onCopyFilePathToClipboardCommand},
        {"Copy Folder Path to Clipboard", &TabBar::onCopyFolderPathToClipboardCommand},
        {"Copy File Name to Clipboard", &TabBar::onCopyFileNameToClipboardCommand},
        {"Rename File", &TabBar::onRenameFileCommand},
        {"Duplicate File", &TabBar::onDuplicateFileCommand},
        {"Move File", &TabBar::onMoveFileCommand},
        {"Delete File", &TabBar::onDeleteFileCommand},
        {"Show File in File System", &TabBar::onShowFileInFileSystemCommand},
        {"Open External Terminal to File's Directory", &TabBar::onOpenExternalTerminalToFilesDirectoryCommand},
        {"Open File in Text Editor", &TabBar::onOpenFileInTextEditorCommand},
        {"New File", &TabBar::onNewFileCommand},
    };
    for (const MenuRow& row : rows) {
        m_menuCommands.push_back(menuCommand(commands, QString::fromUtf8(row.name), this));
        connect(m_menuCommands.back().action, &QAction::triggered, this, row.slot);
    }

    // Fixed English texts: the tab bar does not follow a change of language.
    m_hideTabBarAction = new QAction(QStringLiteral("Hide Tab Bar"), this);
    connect(m_hideTabBarAction, &QAction::triggered, this, &TabBar::onHideTabBarCommand);
    // This action and the next work from m_contextIndex rather than from the context path, since
    // "left" and "right" depend on tab order.
    m_closeLeftAction = new QAction(QStringLiteral("Close All Files to the Left"), this);
    connect(m_closeLeftAction, &QAction::triggered, this, &TabBar::onCloseFilesLeftCommand);
    m_closeRightAction = new QAction(QStringLiteral("Close All Files to the Right"), this);
    connect(m_closeRightAction, &QAction::triggered, this, &TabBar::onCloseFilesRightCommand);
}

QAction* TabBar::commandAction(const QString& name) const
{
    return menuCommandAction(m_menuCommands, name);
}

QString TabBar::tabText(const TableView* view) const
{
    return m_info ? m_info->fileName(view) : QStringLiteral("untitled");
}

QString TabBar::tabToolTip(const TableView* view) const
{
    return m_info ? m_info->filePath(view) : QString();
}

// Until a TableViewInfo is set, a table counts as saved, is named "untitled" and has no tooltip.
bool TabBar::isSaved(const TableView* view) const
{
    return !m_info || m_info->isSaved(view);
}

// Compares addresses only, so the handle is never dereferenced. Gives -1 for a table without a
// tab.
int TabBar::indexOfTableView(const TableView* view) const
{
    const auto it = std::find(m_tables.begin(), m_tables.end(), view);
    return it == m_tables.end() ? -1 : int(it - m_tables.begin());
}

// Takes any index, including the -1 that tabIndexAt gives for a point outside the tabs, and
// answers null when no table matches.
TableView* TabBar::tableAt(int index) const
{
    return index >= 0 && index < int(m_tables.size()) ? m_tables[std::size_t(index)] : nullptr;
}

int TabBar::tabIndexAt(const QPoint& pos) const
{
    return m_tabStrip->tabAt(m_tabStrip->mapFrom(this, pos));
}

// A table that already has a tab is left alone, so no table appears twice and indexOfTableView has
// one answer.
void TabBar::addTableView(TableView* view)
{
    if (indexOfTableView(view) >= 0)
        return;
    {
        // The first tab inserted becomes current at once, and the strip would announce it before
        // m_tables holds its table. Blocking both objects keeps that from running onIndexChanged.
        const QSignalBlocker stripBlocker(m_tabStrip);
        const QSignalBlocker selfBlocker(this);
        const int index = m_tabStrip->count() == 0 ? 0 : m_tabStrip->currentIndex() + 1;
        const int inserted = m_tabStrip->insertTab(index, tabText(view));
        m_tabStrip->setTabToolTip(inserted, tabToolTip(view));
        // With tables A, B, C and tab 1 current, the new tab lands at 2 and the list becomes A, B,
        // X, C. With tab 2 current it lands at 3, past the end, and is appended.
        if (std::size_t(inserted) >= m_tables.size())
            m_tables.push_back(view);
        else
            m_tables.insert(m_tables.begin() + inserted, view);

        auto* button = new CloseButton(m_tabStrip);
        button->setFixedSize(17, 17);
        button->setSaved(isSaved(view));
        m_tabStrip->setTabButton(inserted, QTabBar::RightSide, button);
        // The slot searches for the button when clicked; an index stored here would go stale as
        // soon as tabs are moved, added or removed.
        connect(button, &QPushButton::clicked, this, &TabBar::onCloseButtonClicked, Qt::UniqueConnection);
    }
}

void TabBar::removeTab(TableView* view)
{
    const int index = indexOfTableView(view);
    if (index < 0)
        return;
    // Removing the current tab makes the strip select another and signal it while m_tables still
    // holds the old entry, so the index would name the wrong table. The caller gets no signal
    // about the new current tab.
    const QSignalBlocker stripBlocker(m_tabStrip);
    const QSignalBlocker selfBlocker(this);
    m_tabStrip->removeTab(index);
    m_tables.erase(m_tables.begin() + index);
}

void TabBar::updateTableView(TableView* view)
{
    const int index = indexOfTableView(view);
    if (index < 0)
        return;
    const QSignalBlocker stripBlocker(m_tabStrip);
    const QSignalBlocker selfBlocker(this);
    m_tabStrip->setTabText(index, tabText(view));
    m_tabStrip->setTabToolTip(index, tabToolTip(view));
}

// For selections that come from outside: the blockers keep them from coming back as
// tabBarIndexChangedSignal. setCurrentIndex and the next and previous steps do let that signal
// out.
void TabBar::setCurrentTableView(TableView* view)
{
    const QSignalBlocker stripBlocker(m_tabStrip);
    const QSignalBlocker selfBlocker(this);
    m_tabStrip->setCurrentIndex(indexOfTableView(view));
}

void TabBar::setCurrentIndex(int index)
{
    if (index >= 0 && index < m_tabStrip->count())
        m_tabStrip->setCurrentIndex(index);
}

void TabBar::selectNextTab()
{
    const int count = m_tabStrip->count();
    if (count == 0)
        return;
    const int current = m_tabStrip->currentIndex();
    // Wraps at the end: with three tabs, 0 leads to 1 and 2 leads to 0. With a single tab the
    // index stays 0 and nothing is signalled.
    m_tabStrip->setCurrentIndex(current == count - 1 ? 0 : current + 1);
}

void TabBar::selectPreviousTab()
{
    const int count = m_tabStrip->count();
    if (count == 0)
        return;
    const int current = m_tabStrip->currentIndex();
    m_tabStrip->setCurrentIndex(current == 0 ? count - 1 : current - 1);
}

// The flag passed in is ignored and the state read again through isSaved, so a read-only table
// shows as saved even when its undo stack is not clean.
void TabBar::onSavedStatusChanged(bool is_saved, TableView* table_view)
{
    Q_UNUSED(is_saved)
    const int index = indexOfTableView(table_view);
    if (index < 0)
        return;
    const bool saved = isSaved(table_view);
    if (auto* button = qobject_cast<CloseButton*>(m_tabStrip->tabButton(index, QTabBar::RightSide))) {
        button->setSaved(saved);
        return;
    }
    auto* button = new CloseButton(7, m_tabStrip);
    button->setSaved(saved);
    m_tabStrip->setTabButton(index, QTabBar::RightSide, button);
    connect(button, &QPushButton::clicked, this, &TabBar::onCloseButtonClicked, Qt::UniqueConnection);
}

// An index without a table, such as the -1 the strip reports when no tab is current, emits
// nothing.
void TabBar::onIndexChanged(int index)
{
    if (TableView* view = tableAt(index))
        emit tabBarIndexChangedSignal(view);
}

// The strip has already moved the tab; this repeats the move in m_tables. For A, B, C and a move
// from 0 to 2, taking A out leaves B, C, and inserting at 2 gives B, C, A. The target counts
// positions after the removal, so it may equal the shortened list's end.
void TabBar::onTabMoved(int from_index, int to_index)
{
    const int size = int(m_tables.size());
    if (from_index < 0 || from_index >= size || to_index < 0 || to_index >= size)
        return;
    TableView* view = m_tables[std::size_t(from_index)];
    m_tables.erase(m_tables.begin() + from_index);
    m_tables.insert(m_tables.begin() + to_index, view);
}

void TabBar::onTabCloseRequested(int index)
{
    if (TableView* view = tableAt(index))
        emit closeFileSignal(view);
}

void TabBar::onTabsCloseRequested(std::vector<int> indexes)
{
    // Indexes are turned into tables before the signal goes out, because closing one tab shifts
    // the indexes of those after it. Indexes out of range are dropped, and the signal is sent even
    // for an empty list.
    std::vector<TableView*> views;
    for (int index : indexes)
        if (TableView* view = tableAt(index))
            views.push_back(view);
    emit closeFilesSignal(views);
}

void TabBar::onCloseButtonClicked()
{
    const QObject* button = sender();
    for (int index = 0; index < m_tabStrip->count(); ++index) {
        if (m_tabStrip->tabButton(index, QTabBar::RightSide) == button) {
            if (TableView* view = tableAt(index))
                emit closeFileSignal(view);
            // The loop must end here: a receiver of the signal may have removed the tab, which
            // changes the count and the indexes.
            return;
        }
    }
}

// A middle click closes a tab in two steps: the press notes the tab, and the release closes it
// only when it falls on the same one. QTabBar ignores buttons other than the left, so these events
// reach this widget.
void TabBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton && event->modifiers() == Qt::NoModifier) {
        m_middlePressTab = tabIndexAt(event->position().toPoint());
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void TabBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton && event->modifiers() == Qt::NoModifier) {
        // Reading and clearing in one step means a press serves for one release at most.
        const int pressed = std::exchange(m_middlePressTab, -1);
        const int released = tabIndexAt(event->position().toPoint());
        // The first test matters when both points miss the tabs: then both values are -1 and
        // equal.
        if (pressed >= 0 && pressed == released)
            if (TableView* view = tableAt(released))
                emit closeFileSignal(view);
        event->accept();
        return;
    }
    m_middlePressTab = -1;
    QWidget::mouseReleaseEvent(event);
}

void TabBar::focusInEvent(QFocusEvent* event)
{
    // The tab bar never takes part in focus handling.
    Q_UNUSED(event)
}

QMenu* TabBar::buildContextMenu(const QPoint& pos)
{
    // The old menu may still be on the call stack, so it is deleted later, from the event loop.
    // Its actions belong to the tab bar and outlive it, ready for the next menu.
    if (m_menu)
        m_menu->deleteLater();
    m_menu = new QMenu(this);
    // The names in the language in effect now: the strip is built before the window applies
    // the language it starts in, and the language may have changed since.
    for (const Command& command : m_menuCommands)
        command.action->setText(commandNameTr(command.name));
    const int index = tabIndexAt(pos);
    if (TableView* view = tableAt(index)) {
        // Remembered for the slots that run once an action is chosen. A click beside the tabs
        // leaves the old values in place, which does no harm because the short menu offers only
        // commands that don't read them.
        m_contextIndex = index;
        m_contextPath = m_info ? m_info->filePath(view) : QString();
        m_menu->addAction(commandAction(QStringLiteral("Close File")));
        m_menu->addAction(commandAction(QStringLiteral("Close All Files")));
        m_menu->addAction(m_closeLeftAction);
        m_menu->addAction(m_closeRightAction);
        m_menu->addSeparator();
        m_menu->addAction(commandAction(QStringLiteral("Copy File Path to Clipboard")));
        m_menu->addAction(commandAction(QStringLiteral("Copy Folder Path to Clipboard")));
        m_menu->addAction(commandAction(QStringLiteral("Copy File Name to Clipboard")));
        m_menu->addSeparator();
        m_menu->addAction(commandAction(QStringLiteral("Rename File")));
        m_menu->addAction(commandAction(QStringLiteral("Duplicate File")));
        m_menu->addAction(commandAction(QStringLiteral("Move File")));
        m_menu->addAction(commandAction(QStringLiteral("Delete File")));
        m_menu->addSeparator();
        m_menu->addAction(commandAction(QStringLiteral("Show File in File System")));
        m_menu->addAction(commandAction(QStringLiteral("Open External Terminal to File's Directory")));
        m_menu->addAction(commandAction(QStringLiteral("Open File in Text Editor")));
        m_menu->addSeparator();
    } else {
        m_menu->addAction(commandAction(QStringLiteral("New File")));
        m_menu->addSeparator();
    }
    m_menu->addAction(m_hideTabBarAction);
    return m_menu;
}

void TabBar::onCustomContextMenu(const QPoint& pos)
{
    QMenu* menu = buildContextMenu(pos);
    // Blocks until the menu closes. The menu wants screen coordinates, while pos is relative to
    // the tab bar.
    menu->exec(mapToGlobal(pos));
}

// With five tabs and a click on tab 2, this collects the tables 0 and 1, and
// onCloseFilesRightCommand those at 3 and 4. The clicked tab stays open. At the outermost tab the
// list is empty and is still sent.
void TabBar::onCloseFilesLeftCommand()
{
    std::vector<TableView*> views;
    for (int index = 0; index < m_contextIndex && index < int(m_tables.size()); ++index)
        views.push_back(m_tables[std::size_t(index)]);
    emit closeFilesSignal(views);
}

void TabBar::onCloseFilesRightCommand()
{
    std::vector<TableView*> views;
    for (int index = m_contextIndex + 1; index < m_tabStrip->count() && index < int(m_tables.size()); ++index)
        views.push_back(m_tables[std::size_t(index)]);
    emit closeFilesSignal(views);
}

// Sends the path stored when the menu was built, whereas the close button and the middle click
// send the table itself. An untitled table therefore arrives here as an empty path.
void TabBar::onCloseFileCommand()
{
    emit closeFileCommandSignal(m_contextPath);
}
void TabBar::onCloseAllFilesCommand()
{
    emit closeAllFilesCommandSignal();
}
void TabBar::onCopyFilePathToClipboardCommand()
{
    emit copyFilePathToClipboardCommandSignal(m_contextPath);
}
// The full file path goes out here and in onCopyFileNameToClipboardCommand as well; neither cuts
// out its part.
void TabBar::onCopyFolderPathToClipboardCommand()
{
    emit copyFolderPathToClipboardCommandSignal(m_contextPath);
}
void TabBar::onCopyFileNameToClipboardCommand()
{
    emit copyFileNameToClipboardCommandSignal(m_contextPath);
}
void TabBar::onRenameFileCommand()
{
    emit renameFileCommandSignal(m_contextPath);
}
void TabBar::onDuplicateFileCommand()
{
    emit duplicateFileCommandSignal(m_contextPath);
}
void TabBar::onMoveFileCommand()
{
    emit moveFileCommandSignal(m_contextPath);
}
void TabBar::onDeleteFileCommand()
{
    emit deleteFileCommandSignal(m_contextPath);
}
void TabBar::onShowFileInFileSystemCommand()
{
    emit showFileInFileSystemCommandSignal(m_contextPath);
}
void TabBar::onOpenExternalTerminalToFilesDirectoryCommand()
{
    emit openExternalTerminalToFilesDirectoryCommandSignal(m_contextPath);
}
void TabBar::onOpenFileInTextEditorCommand()
{
    emit openFileInTextEditorCommandSignal(m_contextPath);
}
// Offered where no tab was clicked, so there is no path to send.
void TabBar::onNewFileCommand()
{
    emit newFileCommandSignal();
}
// Only passes the request on; the bar's visibility is not changed here.
void TabBar::onHideTabBarCommand()
{
    emit hideTabBarCommandSignal();
}
