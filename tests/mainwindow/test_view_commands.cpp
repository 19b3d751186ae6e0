#include "view/view_helpers.h"

#include "bare_workspace.h"
#include "mainwindow/hosts/CommandHost.h"
#include "mainwindow/handlers/ViewCommands.h"
#include "mainwindow/hosts/ViewShell.h"
#include "mainwindow/prompts/PromptChain.h"
#include "mainwindow/prompts/SharedPrompts.h"

#include <QtTest>

// The View commands over one bare table, with hosts that stand for the window's shell and a
// workspace without a window: what the commands keep between calls and what they read of the
// window, without a window.

namespace {

using viewtest::ViewFixture;

struct Hosts : CommandHost, PromptHost, QuietViewShell
{
    explicit Hosts(TableView* table)
        : table(table)
    {
    }

    // CommandHost
    TableView* commandTarget(const QString&) const override { return table; }
    PromptHost& promptHost() override { return *this; }
    const Settings& hostSettings() const override { return settings; }
    QWidget* dialogParent() override { return nullptr; }

    // PromptHost: these tests open no prompt.
    Launcher* makePrompt(const QString&, bool) override { return nullptr; }
    void showPrompt(Launcher*) override {}
    void addBreadcrumb(QObject*, const QString&, std::function<void()>) override {}
    void clearBreadcrumbs() override {}
    void closeLauncher() override {}
    TableView* currentPromptTable() const override { return table; }
    void showPromptMessage(const QString&) override {}
    bool columnsAsLetters() const override { return false; }

    // ViewShell
    FindReplaceQuery findBarQuery() const override { return barQuery; }

    TableView* table;
    Settings settings;
    FindReplaceQuery barQuery;
    // The window's action-state word is the workspace's.
    BareWorkspace ws;
    SharedPrompts prompts{*this, *ws.workspace, settings, *this, {}};
    ViewCommands commands{*this, *ws.workspace, settings, prompts, *this};
};

FindReplaceQuery finding(const QString& text)
{
    FindReplaceQuery query;
    query.mode = 0;
    query.findText = text;
    return query;
}

} // namespace

class TestViewCommands : public QObject
{
    Q_OBJECT

private slots:
    // The find bar's buttons and the Find commands step through one search: a step of either
    // after a step of the other with the same text goes on to the next match instead of
    // finding the one it stands on again.
    void findStepsShareOneSearchAcrossBarAndCommands()
    {
        ViewFixture f(viewtest::csv(QStringLiteral("x|y|x|y|x")));
        Hosts hosts(f.view.get());
        ViewCommands& commands = hosts.commands;
        f.select(0, 0);
        hosts.barQuery = finding(QStringLiteral("x"));

        commands.findNextWith(*f.view, hosts.barQuery);
        QCOMPARE(f.mainCell().row1, 0);
        commands.findMatch(*f.view, FindStep::Next);
        QCOMPARE(f.mainCell().row1, 2);
        commands.findNextWith(*f.view, hosts.barQuery);
        QCOMPARE(f.mainCell().row1, 4);
        QCOMPARE(commands.findQuery().findText, QStringLiteral("x"));

        // Another text is a new search, which takes the cell it stands on.
        hosts.barQuery = finding(QStringLiteral("y"));
        f.select(1, 0);
        commands.findMatch(*f.view, FindStep::Next);
        QCOMPARE(f.mainCell().row1, 1);
    }

    // Moving by a block walks the table's blocks, except in a read-only table, where up and
    // down go to the first or last row: the command reads the window's state for it.
    void moveByBlockFollowsTheWindowsReadOnlyState_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("editable: to the end of the block") << false;
        QTest::newRow("read-only: to the grid's last row") << true;
    }

    void moveByBlockFollowsTheWindowsReadOnlyState()
    {
        QFETCH(bool, readOnly);
        ViewFixture f(viewtest::csv(QStringLiteral("a|b||c|d")));
        Hosts hosts(f.view.get());
        if (readOnly)
            hosts.ws.workspace->addContext(ReadOnly, false);
        ViewCommands& commands = hosts.commands;
        f.select(0, 0);
        QVERIFY(f.model->rowCount() > 5);
        commands.moveSelectionByBlock(*f.view, DirectionDown);
        QCOMPARE(f.mainCell().row1, readOnly ? f.model->rowCount() - 1 : 1);
    }
};

QTEST_MAIN(TestViewCommands)
#include "test_view_commands.moc"
