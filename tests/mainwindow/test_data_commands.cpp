#include "bare_workspace.h"
#include "document/TableDocument.h"
#include "mainwindow/hosts/CommandHost.h"
#include "mainwindow/handlers/DataCommands.h"
#include "mainwindow/hosts/ViewShell.h"
#include "mainwindow/prompts/PromptChain.h"
#include "mainwindow/prompts/SharedPrompts.h"
#include "model/TableModel.h"
#include "settings/Settings.h"
#include "support/DocumentFixture.h"
#include "view/Launcher.h"
#include "view/TableDelegate.h"
#include "view/TableView.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

// The Data commands without a window: a host over bare tables records what the commands ask
// of the window, a workspace without a window keeps the action-state word, and the tables show
// what they did.

namespace {

class FakeHost : public CommandHost, public PromptHost, public QuietViewShell
{
public:
    // CommandHost
    TableView* commandTarget(const QString&) const override { return current; }
    PromptHost& promptHost() override { return *this; }
    const Settings& hostSettings() const override { return settings; }
    QWidget* dialogParent() override { return nullptr; }

    // PromptHost
    Launcher* makePrompt(const QString& prompt_text, bool) override
    {
        prompts << prompt_text;
        return new Launcher(settings);
    }
    void showPrompt(Launcher* launcher) override { shown.reset(launcher); }
    void addBreadcrumb(QObject*, const QString&, std::function<void()>) override {}
    void clearBreadcrumbs() override {}
    void closeLauncher() override { shown.reset(); }
    TableView* currentPromptTable() const override { return current; }
    void showPromptMessage(const QString& text) override { messages << text; }
    bool columnsAsLetters() const override { return false; }

    // ViewShell
    Launcher* launcher() const override { return shown.get(); }

    Settings settings;
    TableView* current = nullptr;
    std::unique_ptr<Launcher> shown;
    QStringList prompts;
    QStringList messages;
};

// Tables over small files, set up as the window sets up a table, and the handler on the host.
struct DataFixture
{
    explicit DataFixture(int tables = 1)
    {
        for (int i = 0; i < tables; ++i) {
            const QString path = dir.path() + QStringLiteral("/t%1.csv").arg(i);
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(support::csv(QStringLiteral("a,b,c|d,e,f|g,h,i")));
            file.close();
            auto view = std::make_unique<TableView>();
            view->setModel(new TableModel);
            view->setItemDelegate(new TableDelegate);
            Settings settings;
            settings.setInt(33, 0); // Number of Header Rows
            settings.setInt(32, 0); // Number of Header Columns
            view->processSettings(settings);
            view->load(path, false);
            views.push_back(std::move(view));
        }
        host.current = views.front().get();
    }

    TableModel& model(int i = 0) const { return *views.at(i)->tableModel(); }
    QString cell(int row, int col, int i = 0) const
    {
        return model(i).data(model(i).index(row, col)).toString();
    }

    QTemporaryDir dir;
    std::vector<std::unique_ptr<TableView>> views;
    FakeHost host;
    BareWorkspace ws;
    SharedPrompts prompts{host, *ws.workspace, host.settings, host, {}};
    DataCommands commands{host, *ws.workspace, host.settings, prompts, host};
};

// Opens one of the shared prompts through its command, on the table the command names.
using OpenShared = bool (*)(DataCommands& commands, TableView& table);

} // namespace

Q_DECLARE_METATYPE(OpenShared)

class TestDataCommands : public QObject
{
    Q_OBJECT

private slots:
    // Switching the mode reloads the file: a table whose file is not on disk keeps its cells
    // and its mode, and the command says it did nothing.
    void toggleReadOnlyKeepsATableWithoutItsFile_data()
    {
        QTest::addColumn<bool>("untitled");
        QTest::newRow("file removed") << false;
        QTest::newRow("never saved") << true;
    }

    void toggleReadOnlyKeepsATableWithoutItsFile()
    {
        QFETCH(bool, untitled);
        DataFixture f;
        TableView& table = *f.views.front();
        const QString path = table.document()->filePath();
        QVERIFY(QFile::remove(path));
        if (untitled)
            table.document()->setFilePath(QString());
        QVERIFY(!f.commands.toggleReadOnly(table));
        QCOMPARE(f.cell(0, 0), QStringLiteral("a"));
        QCOMPARE(f.cell(2, 2), QStringLiteral("i"));
        QVERIFY(!table.document()->isReadOnly());
    }

    // In-cell editing tells the window whether more than one cell is selected, which decides
    // what the editor's keys do.
    void editSelectedCellReportsTheSelection()
    {
        DataFixture f;
        TableView& table = *f.views.front();
        std::vector<bool> editing;
        const auto editAndRecord = [&] {
            f.commands.editSelectedCell(table);
            const Context context = f.ws.workspace->context();
            QVERIFY(context & Editing);
            editing.push_back(context & EntireLinesSelected);
            table.stopEditing(true);
        };
        f.model().setSelectionToCell(Range(1, 1, IndexModel));
        editAndRecord();
        f.model().setSelectionWithMainCell(Range(0, 0, IndexModel), RangeVector({Range(0, 0, 1, 1, IndexModel)}));
        editAndRecord();
        QCOMPARE(editing, (std::vector<bool>{false, true}));
    }

    // A join needs two cells in one row of the selection (vertically: in one column); without
    // them the command opens no prompt and answers false.
    void joinNeedsTwoCellsInALine_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<Range>("block");
        QTest::addColumn<bool>("opens");
        QTest::newRow("one cell") << false << Range(1, 1, 1, 1, IndexModel) << false;
        QTest::newRow("a column, joined across") << false << Range(0, 0, 2, 0, IndexModel) << false;
        QTest::newRow("a column, joined down") << true << Range(0, 0, 2, 0, IndexModel) << true;
        QTest::newRow("a row, joined across") << false << Range(0, 0, 0, 2, IndexModel) << true;
        QTest::newRow("a row, joined down") << true << Range(0, 0, 0, 2, IndexModel) << false;
    }

    void joinNeedsTwoCellsInALine()
    {
        QFETCH(bool, vertical);
        QFETCH(Range, block);
        QFETCH(bool, opens);
        DataFixture f;
        TableView& table = *f.views.front();
        f.model().setSelectionWithMainCell(Range(block.row1, block.col1, IndexModel), RangeVector({block}));
        const bool opened = f.commands.join(table, vertical ? JoinSplitForm::Vertical : JoinSplitForm::Horizontal);
        QCOMPARE(opened, opens);
        QCOMPARE(f.host.prompts, opens ? QStringList{QStringLiteral("Type in a Separator:")} : QStringList());
    }

    // The move-to rows open on the workspace's active table (no table named), the other shared
    // rows on the table the command names, which need not be the current one: without a current
    // table they open all the same.
    void sharedPromptsOpenOnTheirTable_data()
    {
        QTest::addColumn<OpenShared>("open");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<bool>("moveTo");
        using Position = PositionPrompts::Id;
        QTest::newRow("move cell contents to")
            << OpenShared(+[](DataCommands& c, TableView& t) {
                   c.askMoveTo(*t.document(), Position::MoveCellContentsTo);
                   return true;
               })
            << QStringLiteral("Move to Cell:") << true;
        QTest::newRow("move rows above")
            << OpenShared(+[](DataCommands& c, TableView& t) {
                   c.askMoveTo(*t.document(), Position::MoveRowContentsTo);
                   return true;
               })
            << QStringLiteral("Move Above Row:") << true;
        QTest::newRow("move columns left of")
            << OpenShared(+[](DataCommands& c, TableView& t) {
                   c.askMoveTo(*t.document(), Position::MoveColContentsTo);
                   return true;
               })
            << QStringLiteral("Move to the Left of Column:") << true;
        QTest::newRow("zero-fill")
            << OpenShared(+[](DataCommands& c, TableView& t) { return c.askNumber(t, NumberPrompts::Id::ZeroFill); })
            << QStringLiteral("Total Number of Digits:") << false;
        QTest::newRow("number of decimals")
            << OpenShared(+[](DataCommands& c, TableView& t) { return c.askNumber(t, NumberPrompts::Id::NumDecimals); })
            << QStringLiteral("Number of Decimals:") << false;
        QTest::newRow("number format")
            << OpenShared(+[](DataCommands& c, TableView& t) { return c.askChoice(t, ChoicePrompts::Id::NumberFormat); })
            << QStringLiteral("Number Format:") << false;
        QTest::newRow("date ordering")
            << OpenShared(+[](DataCommands& c, TableView& t) { return c.askChoice(t, ChoicePrompts::Id::DateOrdering); })
            << QStringLiteral("Date Ordering:") << false;
        QTest::newRow("edit filters") << OpenShared(+[](DataCommands& c, TableView& t) { return c.editFilters(t); })
                                      << QStringLiteral("Edit Filter:") << false;
        QTest::newRow("remove filters")
            << OpenShared(+[](DataCommands& c, TableView& t) { return c.removeIndividualFilters(t); })
            << QStringLiteral("Clear Filter:") << false;
    }

    void sharedPromptsOpenOnTheirTable()
    {
        QFETCH(OpenShared, open);
        QFETCH(QString, prompt);
        QFETCH(bool, moveTo);
        DataFixture f(2);
        TableView& second = *f.views.at(1);
        f.host.current = nullptr;
        if (moveTo) {
            // The named table is not the one: without an active table nothing opens.
            open(f.commands, second);
            QCOMPARE(f.host.prompts, QStringList());
            f.ws.workspace->setActiveTable(f.ws.workspace->addNewTable());
            open(f.commands, second);
        } else {
            QVERIFY(open(f.commands, second));
        }
        QCOMPARE(f.host.prompts, QStringList{prompt});
    }

    // A count answer acts on the table its prompt was opened for, even when another table is
    // the current one by the time it arrives.
    void countAnswerActsOnItsOwnTable()
    {
        DataFixture f(2);
        TableView& second = *f.views.at(1);
        f.model(1).setSelectionToCell(Range(1, 0, IndexModel));
        QVERIFY(f.prompts.rowCols().onCountAnswer(RowColPrompts::Count::InsertRows, &second, QStringLiteral("2")));
        QCOMPARE(f.model(0).rowCountRaw(), 3);
        QCOMPARE(f.model(1).rowCountRaw(), 5);
        QCOMPARE(f.cell(1, 0, 1), QString());
        QCOMPARE(f.cell(2, 0, 1), QString());
        QCOMPARE(f.cell(3, 0, 1), QStringLiteral("d"));
        QVERIFY(f.host.messages.isEmpty());
    }
};

QTEST_MAIN(TestDataCommands)
#include "test_data_commands.moc"
