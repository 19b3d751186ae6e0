#pragma once

// A main window over files in a temporary folder, for the tests of opening, saving, closing
// and outside changes. Questions and dialogs are answered with support::ModalAnswerer.

#include "commands/Commands.h"
#include "core/MainWindowConfig.h"
#include "widgets/CloseButton.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/workspace/TabBar.h"
#include "model/TableModel.h"
#include "model/undo/SetModelDataCommand.h"
#include "support/Files.h"
#include "support/ModelHelpers.h"
#include "view/Launcher.h"
#include "view/PaneView.h"
#include "view/TableView.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

namespace windowtest {

// The shown top-level window of type T (a modal tool window the command opened), or null.
template <typename T>
T* shownTopLevel()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<T*>(top); window && window->isVisible())
            return window;
    return nullptr;
}

// The extension rows a fresh configuration holds.
inline ExtensionDataVec defaultExtensions()
{
    const QString tab = QStringLiteral("\\t");
    return {
        ExtensionData("csv", "(auto)", ",", LineEndingType::CRLF, EncodingType::UTF8, ParsingStandard::RFC_4180),
        ExtensionData("tsv", tab, tab, LineEndingType::CRLF, EncodingType::UTF8, ParsingStandard::RFC_4180),
        ExtensionData("tab", tab, tab, LineEndingType::CRLF, EncodingType::UTF8, ParsingStandard::RFC_4180),
        ExtensionData("dsv", ";", ";", LineEndingType::CRLF, EncodingType::UTF8, ParsingStandard::RFC_4180),
        ExtensionData("psv", "|", "|", LineEndingType::CRLF, EncodingType::UTF8, ParsingStandard::RFC_4180),
    };
}

struct WindowFixture
{
    explicit WindowFixture(WindowStart start = WindowStart::UntitledTable)
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        window = new MainWindow(settings, Commands(), defaultExtensions(), MainWindowConfig(), start);
        window->resize(900, 600);
    }
    ~WindowFixture()
    {
        // Closing would ask about unsaved tables; the test is over.
        delete window.data();
    }
    WindowFixture(const WindowFixture&) = delete;
    WindowFixture& operator=(const WindowFixture&) = delete;

    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        support::writeFile(path, bytes);
        return path;
    }
    TableView* table(const QString& path) const { return window->getTableView(path); }
    TableView* active() const { return window->activeTable(); }
    int tableCount() const { return int(window->getAllTableViews().size()); }
    QStringList tabTexts() const
    {
        QStringList texts;
        QTabBar* strip = window->tabBar()->tabStrip();
        for (int i = 0; i < strip->count(); ++i)
            texts << strip->tabText(i);
        return texts;
    }
    // The circle (false) or the cross (true) of the table's tab.
    bool tabShowsSaved(TableView* view) const
    {
        const int index = window->tabBar()->indexOfTableView(view);
        auto* button = qobject_cast<CloseButton*>(window->tabBar()->tabStrip()->tabButton(index, QTabBar::RightSide));
        return button && button->saved();
    }
    QAction* action(const QString& name) const { return window->windowCommands().at(name).action; }

    QTemporaryDir dir;
    Settings settings;
    QPointer<MainWindow> window;
};

// A shown window with one grid open and active: the given header rows, no header columns, no
// buffer lines, and tables as small as one cell. The grid is written as gridCsv writes it.
struct GridFixture : WindowFixture
{
    GridFixture(const QString& name, const QString& grid, int header_rows = 0)
    {
        settings.setInt(33, header_rows); // Number of Header Rows
        settings.setInt(32, 0);           // Number of Header Columns
        settings.setInt(27, 1);           // Minimum Number of Table Rows
        settings.setInt(26, 1);           // Minimum Number of Table Columns
        settings.setInt(31, 0);           // Number of Buffer Rows
        settings.setInt(30, 0);           // Number of Buffer Columns
        window->show();
        path = write(name, modeltest::gridCsv(grid));
        window->openFiles({path});
        view = table(path);
    }
    // Triggers the command's action; false when the action is disabled.
    bool run(const QString& command)
    {
        QAction* a = action(command);
        if (!a || !a->isEnabled())
            return false;
        a->trigger();
        return true;
    }

    QString path;
    TableView* view = nullptr;
};

inline QString cell(TableView* view, int row, int col)
{
    TableModel* model = view->tableModel();
    return model->data(model->index(row, col)).toString();
}

// One cell edit, pushed as the grid's own edits are.
inline bool edit(TableView* view, int row, int col, const QString& text)
{
    Range target(row, col, IndexModel);
    target.value = text;
    return view->pushCommand(new SetModelDataCommand(view->tableModel(), RangeVector({target}), true, true));
}

inline bool isClean(TableView* view) { return view->undoStack()->isClean(); }

// Switches the interface language as the user does: the Set Language command, the language's
// English name typed into its prompt, Enter. False when no prompt opened.
inline bool chooseLanguage(MainWindow* window, const QString& english_name)
{
    if (!window->commandSetLanguage())
        return false;
    Launcher* launcher = window->launcher();
    if (!launcher || !launcher->promptEditor())
        return false;
    QTest::keyClicks(launcher->promptEditor(), english_name);
    QTest::keyClick(launcher->promptEditor(), Qt::Key_Return);
    return true;
}

// The text of the launcher's prompt unless it is hidden, else "".
inline QString promptText(MainWindow* window)
{
    Launcher* launcher = window->launcher();
    return launcher && !launcher->isHidden() ? launcher->promptLabel()->text() : QString();
}

} // namespace windowtest
