#pragma once

// A shown window on one table for the CLI command tests, with the commands it adds taken out
// again, and what a run of a command should come to.

#include "core/ConfigPaths.h"
#include "panels/BottomPanelWidget.h"
#include "panels/CliCommandsWidget.h"
#include "panels/TerminalWidget.h"
#include "support/ModelHelpers.h"
#include "widgets/Toast.h"
#include "window_helpers.h"

#include <QDir>
#include <QDirIterator>
#include <QtTest>

namespace clitest {

using namespace windowtest;

// A window on one table, with the CLI commands it adds taken out again at the end (the list's
// file is shared by every window of the test program).
struct CliWindowFixture : WindowFixture
{
    // Without make_page, the window is left to make the page when it needs it.
    explicit CliWindowFixture(const QString& contents, const QString& name = QStringLiteral("t.tab"),
                              bool make_page = true)
    {
        window->show();
        window->activateWindow();
        // The tests that need the window active check it themselves.
        static_cast<void>(QTest::qWaitForWindowActive(window));
        // Tab-separated, so that no character of the cells is taken for the delimiter.
        QDir().mkpath(QFileInfo(dir.filePath(name)).absolutePath());
        path = write(name, modeltest::gridCsv(contents));
        window->openFiles({path});
        view = table(path);
        // The list is saved beside the program, in a folder a test build may not have yet.
        QDir().mkpath(QFileInfo(cliCommandsFilePath()).absolutePath());
        if (!make_page)
            return;
        page = window->cliCommandsWidget();
        firstOwn = int(page->getCliCommands().size());
    }
    ~CliWindowFixture()
    {
        if (TerminalWidget* term = terminal())
            term->startNewSession();
        if (!page)
            return;
        while (int(page->getCliCommands().size()) > firstOwn)
            page->removeCliCommand(firstOwn);
    }
    int add(const QString& name, const QString& syntax, const QString& shortcut = QString())
    {
        page->addCliCommand(CliCommand{name, syntax, shortcut});
        return int(page->getCliCommands().size()) - 1;
    }
    TerminalWidget* terminal() const
    {
        BottomPanelWidget* panel = window->bottomPanelWidget();
        return qobject_cast<TerminalWidget*>(panel->widget(panel->indexOfTab(QStringLiteral("Terminal"))));
    }
    void select(int row, int col) { view->tableModel()->setSelectionToCell(Range(row, col, IndexModel)); }
    QString toast() const
    {
        const QList<Toast*> toasts = window->currentPane()->findChildren<Toast*>();
        return toasts.isEmpty() ? QString() : toasts.last()->text();
    }
    bool finished() const
    {
        TerminalWidget* term = terminal();
        return term && QTest::qWaitFor([term] { return !term->isCommandRunning(); }, 10000);
    }
    // What the terminal shows beyond the first `from` characters of its text.
    QString shownSince(qsizetype from) const
    {
        TerminalWidget* term = terminal();
        return term ? term->toPlainText().mid(from) : QString();
    }
    qsizetype shownSize() const { return terminal() ? terminal()->toPlainText().size() : 0; }
    // The output lines of the last command (without the prompt lines).
    QString lastOutput() const
    {
        const QStringList lines = terminal()->toPlainText().split(u'\n');
        return lines.mid(lines.size() - 2, 1).value(0);
    }

    // Whether a file of that name appeared anywhere in the test's folder.
    bool madeFile(const QString& name) const
    {
        QDirIterator it(dir.path(), {name}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        return it.hasNext();
    }

    QString path;
    TableView* view = nullptr;
    CliCommandsWidget* page = nullptr;
    int firstOwn = 0;
};

// A cell as the tab-separated file holds it: quoted when it holds a double quote.
inline QString tabField(const QString& text)
{
    if (!text.contains(u'"'))
        return text;
    return u'"' + QString(text).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

// What a run of a CLI command should come to; the last two depend on whether the value begins
// plainly (a letter, a digit, "/", ".", "_" or "~"), so that no program reads it as an option or
// an operator.
enum class Outcome { Prints, Refused, Runs, PrintsIfPlain, RunsIfPlain };

inline bool startsPlainly(const QString& value)
{
    return value.isEmpty() || value.front().isLetterOrNumber() || QStringView(u"/._~").contains(value.front());
}

} // namespace clitest
