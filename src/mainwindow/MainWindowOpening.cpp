/*
 * Puts the questions that come up while files are opened, and passes open requests on to the
 * workspace or the command handlers. The large-file question is built here and its button index
 * turned into an answer, while the import questions are left to the tool commands handler. The
 * recent-files part keeps two things in step: the list held by the workspace and the actions of
 * the submenu. An entry chosen in that submenu comes back through openRecentFile and takes the
 * same openFiles path as other files.
 */
#include "mainwindow/MainWindow.h"

#include "core/ExternalPrograms.h"
#include "mainwindow/handlers/FileCommands.h"
#include "mainwindow/handlers/ToolCommands.h"
#include "widgets/MsgBox.h"
#include "widgets/QuestionBox.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QMenu>

OpeningQuestions::LargeFileAnswer MainWindow::askLargeFileQuestion(qint64 mebibytes, bool new_file)
{
    // Both forms of the question keep the same button order (read-only, edit, do not open),
    // because the switch at the end knows the buttons only by their index.
    Question question;
    if (new_file) {
        question.text = tr("The new file is large (%1 MB).").arg(mebibytes) + QLatin1Char('\n') +
                        tr("How would you like to open it?");
        question.buttons = {{tr("&Read-Only\nMode"), QMessageBox::AcceptRole},
                            {tr("&Edit Mode"), QMessageBox::AcceptRole},
                            {tr("Do&n't Open"), QMessageBox::DestructiveRole}};
        // The first label runs over two lines, so all the buttons get one fixed height and stay
        // level.
        question.adjustButtons = [](const std::vector<QAbstractButton*>& buttons) {
            for (QAbstractButton* button : buttons)
                button->setFixedHeight(40);
        };
    } else {
        question.text = tr("This file is large (%1 MB).").arg(mebibytes) + QLatin1Char('\n') +
                        tr("Would you like to open it in read-only mode?");
        question.buttons = {{tr("Open as &Read-Only"), QMessageBox::AcceptRole},
                            {tr("Open in &Edit Mode"), QMessageBox::AcceptRole},
                            {tr("&Cancel"), QMessageBox::DestructiveRole}};
        // Indexes 0 and 1 are the two open buttons of the list above; a button put in front of
        // them would shift which ones are widened.
        question.adjustButtons = [](const std::vector<QAbstractButton*>& buttons) {
            buttons[0]->setFixedWidth(130);
            buttons[1]->setFixedWidth(130);
        };
    }
    switch (askQuestion(this, question)) {
    case 0:
        return LargeFileAnswer::ReadOnly;
    case 1:
        return LargeFileAnswer::Edit;
    // Any value other than 0 or 1 ends here, the third button's 2 included, so a file is opened
    // only on an explicit choice.
    default:
        return LargeFileAnswer::Skip;
    }
}

OpeningQuestions::ImportAnswer MainWindow::askImportTogether(const std::vector<ImportableFile>& files)
{
    return m_toolCommands->askImportTogether(files);
}

// The path is left unnamed because only the format shapes the question.
OpeningQuestions::ImportAnswer MainWindow::askImport(const QString&, ExchangeFormat format)
{
    return m_toolCommands->askImport(format);
}

bool MainWindow::openFiles(const QStringList& filepath_list, EarlyLoads* early)
{
    return m_workspace->openFiles(filepath_list, early);
}

bool MainWindow::openFiles(const QStringList& filepath_list, const ExtensionData& params)
{
    return m_workspace->openFiles(filepath_list, params);
}

void MainWindow::showUnopenedFiles(const QString& text)
{
    // Window-modal without a loop of its own: the caller (a second start's hand-over among
    // them) goes on at once, and a window closed meanwhile takes the box with it. Paths are
    // shown as they are, never as markup.
    auto* box = new MsgBox(this);
    // Nobody keeps a pointer to the box, so it has to delete itself when it is closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    // The qualified call runs the base class's own setText, even if MsgBox declares one of the
    // same name.
    box->QMessageBox::setText(text);
    box->addButton(QMessageBox::Ok);
    box->styleButtons();
    box->setDefaultButton(QMessageBox::Ok);
    // open() returns at once, so text, button and styling all have to be in place before it.
    box->open();
}

void MainWindow::openFile(QString filepath)
{
    m_fileCommands->openFile(filepath);
}

void MainWindow::fillRecentFilesMenu()
{
    m_workspace->recentFiles().fillMenu(m_recentFilesMenu, this, &MainWindow::openRecentFile);
}

// Handles three cases: an unknown path is added, a path with a menu entry has that entry moved,
// and a path that is listed but has no entry makes the menu fill anew.
void MainWindow::moveRecentFilepathToFront(QString path)
{
    if (!m_workspace->recentFiles().contains(path)) {
        addRecentFilepath(path);
        return;
    }
    // The list changes before the menu does, so that a refill at the end already reads the new
    // order.
    m_workspace->moveRecentFilepathToFront(path);
    QMenu* menu = m_recentFilesMenu;
    // This copy of the action list does not change while the menu is edited, so first() still
    // names the old top entry. With entries A, B, C and the path of C, the action C is taken out
    // and put before A, giving C, A, B.
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions) {
        if (RecentFiles::pathOfAction(action) != path)
            continue;
        if (action != actions.first()) {
            menu->removeAction(action);
            menu->insertAction(actions.first(), action);
        }
        return;
    }
    // Beyond the entries the submenu shows: show the list as it is now.
    fillRecentFilesMenu();
}

// Works only as a slot of a menu action, since sender() is null when the method is called
// directly.
void MainWindow::openRecentFile()
{
    // The path rides in the entry's data: its text doubles "&" and may be retranslated.
    const QString path = RecentFiles::pathOfAction(qobject_cast<QAction*>(sender()));
    // An entry whose file no longer exists opens nothing, and this method leaves the entry in the
    // list.
    if (!path.isEmpty() && QFile::exists(path))
        openFiles(QStringList{path});
}
