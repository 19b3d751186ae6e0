/*
 * Handles the events that reach the window as a whole. The event filter turns CLI shortcuts into
 * commands and presses on status labels into prompts, while Escape is resolved from the context
 * word. State changes lead to two results: a restyle when the desktop theme changes, and keyboard
 * focus handed back to the prompt or the table when the window becomes active. Drops are split
 * between the side bar, which takes folders, and openFiles, which takes files.
 */
#include "mainwindow/MainWindow.h"

#include "core/PlatformTheme.h"
#include "mainwindow/workspace/SideBar.h"
#include "view/Launcher.h"
#include "view/PaneView.h"
#include "view/TableView.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>
#include <QKeyEvent>
#include <QLabel>
#include <QLoggingCategory>
#include <QMimeData>
#include <QResizeEvent>
#include <QShortcut>
#include <QUrl>


namespace {

// One local file among web links is enough to accept a drag; dropEvent skips the other links
// later.
bool hasLocalFileUrl(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls())
        return false;
    const QList<QUrl> urls = mime->urls();
    return std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
}

// Climbs the parent chain starting at the widget itself, so a widget counts as inside itself. A
// null widget gives false, which covers the case of no focus widget.
bool isInside(const QWidget* widget, const QWidget* ancestor)
{
    for (; widget; widget = widget->parentWidget()) {
        if (widget == ancestor)
            return true;
    }
    return false;
}

} // namespace

// Returns the prompt as a member pointer for eventFilter to call. An object that is no status
// label gives null, and so does the size label while the table is read-only, so such a press opens
// nothing.
MainWindow::PromptOpener MainWindow::statusLabelPromptSlot(const QObject* watched) const
{
    if (!watched)
        return nullptr;
    if (watched == m_status.fileMode)
        return &MainWindow::onFileModeOptionsPrompt;
    if (watched == m_status.encoding)
        return &MainWindow::onEncodingOptionsPrompt;
    if (watched == m_status.lineEnding)
        return &MainWindow::onLineEndingOptionsPrompt;
    if (watched == m_status.delimiter)
        return &MainWindow::onDelimiterOptionsPrompt;
    if (watched == m_status.filters)
        return &MainWindow::onFiltersOptionsPrompt;
    // The table's size cannot change while it is read-only.
    if (watched == m_status.tableSize && !(context() & ReadOnly))
        return &MainWindow::onTableDimensionsOptionsPrompt;
    return nullptr;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Shortcut) {
        // The CLI command shortcuts run their command and reach nothing else.
        const auto* shortcut = qobject_cast<QShortcut*>(watched);
        // Shortcuts owned by other objects are left to the normal handling.
        if (shortcut && shortcut->parent() == this) {
            auto* shortcut_event = static_cast<QShortcutEvent*>(event);
            // The key is compared as lower-case portable text, so Ctrl+Shift+R is looked up as
            // "ctrl+shift+r". A negative index, also used while there are no pages, lets the event
            // go on.
            const QString text = shortcut_event->key().toString(QKeySequence::PortableText).toLower();
            const int index = m_pages ? m_pages->cliShortcutIndex(text) : -1;
            if (index >= 0) {
                commandRunCliCommand(index);
                event->accept();
                return true;
            }
        }
    } else if (type == QEvent::MouseButtonPress) {
        // The press goes on to the label.
        if (const PromptOpener open = statusLabelPromptSlot(watched))
            (this->*open)();
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // Each press undoes one thing, in the order of the branches. With the find bar open and whole
    // lines selected, the first Escape closes the bar; a later one, once FindReplaceOpen is gone,
    // reduces the selection to the main cell. Escape with nothing to undo goes to the base class.
    const Context word = context();
    const auto has = [word](Context flag) { return (word & flag) != 0; };
    if (has(Navigating) && has(LauncherOpen)) {
        closeLauncher();
    } else if (has(Editing) && !has(ReadOnly) && activeTable()) {
        activeTable()->stopEditing(true);
    } else if (has(Navigating) && has(FindReplaceOpen) && !has(LauncherOpen)) {
        closeFindReplace();
    } else if (!has(Navigating) || !has(EntireLinesSelected) || has(FindReplaceOpen) || has(LauncherOpen)) {
        QMainWindow::keyPressEvent(event);
        return;
    } else {
        deselectAllButTheMainCell();
    }
    event->accept();
}

void MainWindow::setMaximized(bool maximized)
{
    const Qt::WindowStates state = windowState();
    // Just the maximized bit changes; other state bits, such as full screen, stay as they were.
    setWindowState(maximized ? (state | Qt::WindowMaximized) : (state & ~Qt::WindowMaximized));
    m_titleBar->setMaximized(maximized);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    fitTitleBar(event->size().width());
}

void MainWindow::followSystemTheme()
{
    // A theme chosen by name does not follow the desktop.
    const Theme theme = m_settings.getTheme();
    if (theme.name != QLatin1String("System"))
        return;
    // Restyling changes the application palette again; only a new desktop mode counts.
    if (theme.isSystem && theme.systemIsDark == isSystemDarkTheme())
        return;
    onSystemThemeChanged();
}

void MainWindow::changeEvent(QEvent* event)
{
    const QEvent::Type type = event->type();
    // The activation event comes both when the window gains and when it loses activation, so the
    // signal needs the second test.
    if (type == QEvent::ActivationChange && isActiveWindow())
        emit mainWindowFocusChangedSignal();
    // A new desktop palette reaches the window as a change of its own palette; style sheets
    // change widget palettes too, so only a new window colour of the desktop counts.
    if (type == QEvent::ThemeChange) {
        followSystemTheme();
    } else if (type == QEvent::PaletteChange) {
        const QColor desktop = QGuiApplication::palette().color(QPalette::Window);
        if (desktop != m_desktopWindowColor) {
            // The colour is stored before the restyle, since restyling can bring another palette
            // change back into this method; with the same colour that nested call then does
            // nothing.
            m_desktopWindowColor = desktop;
            followSystemTheme();
        }
    }
    if (type == QEvent::ActivationChange && currentPane()) {
        if (TableView* table = currentPane()->currentTableView()) {
            // The find bar keeps its focus; the window's own handling stops here.
            const QWidget* find_bar = findChild<QWidget*>(QStringLiteral("find_replace_widget"));
            if (find_bar && isInside(QApplication::focusWidget(), find_bar))
                return;
            if (isActiveWindow()) {
                // An open prompt takes the keyboard back, as when it was shown: a window opened over
                // it (the preferences) has closed. The terminal keeps its focus too: what the user
                // types on return is meant for it.
                if (m_launcher && m_launcher->isVisible()) {
                    m_launcher->putFocusInPromptEditor();
                } else if (!isInside(focusWidget(), bottomPanel())) {
                    // Reached when the focus is in neither the find bar nor the bottom panel and
                    // no prompt is visible. The allowance comes first because the next call gives
                    // OtherFocusReason.
                    table->setAllowOtherReasonFocus(true);
                    table->setFocus(Qt::OtherFocusReason);
                }
            } else {
                table->releaseHeldPress();
            }
        }
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (hasLocalFileUrl(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event)
{
    // Qt sends move events throughout the drag, so the same test has to be repeated here for the
    // drop to stay accepted.
    if (hasLocalFileUrl(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QMimeData* mime = event->mimeData();
    if (!mime || !mime->hasUrls())
        return;
    // Folders open at once, while files are collected and handed over as one list. Dropping a
    // folder, two files and a web link opens the folder in the side bar and passes two paths to
    // openFiles.
    QStringList files;
    for (const QUrl& url : mime->urls()) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        if (QFileInfo(path).isDir())
            sideBar()->openFolder(path, -1, QString());
        else
            files << path;
    }
    openFiles(files);
    event->acceptProposedAction();
}
