#include "panels/CliCommandsWidget.h"
#include "cli/CliExpansion.h"
#include "panels/UtilitiesPanelWidget.h"
#include "prompt_fixture.h"
#include "widgets/Toast.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QtTest>

// Adding, editing and duplicating the user's command-line commands through their prompts;
// every finished chain is checked in the saved "CLI Commands.json".

using namespace prompttest;

namespace {

QByteArray entry(const char* name, const char* shortcut, const char* syntax)
{
    return QByteArray("    {\n        \"name\": \"") + name + "\",\n        \"shortcut\": \"" + shortcut +
           "\",\n        \"syntax\": \"" + syntax + "\"\n    }";
}

QByteArray fileOf(MainWindow* window)
{
    QFile file(window->cliCommandsWidget()->filePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The list is saved beside the test program and shared by the tests there: it is emptied for
// the test and given back afterwards.
struct OwnList
{
    explicit OwnList(CliCommandsWidget* page)
        : page(page)
        , kept(page->getCliCommands())
    {
        QDir().mkpath(QFileInfo(page->filePath()).absolutePath());
        while (!page->getCliCommands().empty())
            page->removeCliCommand(0);
    }
    ~OwnList()
    {
        while (!page->getCliCommands().empty())
            page->removeCliCommand(0);
        for (const CliCommand& command : kept)
            page->addCliCommand(command);
    }
    CliCommandsWidget* page;
    CliCommandVector kept;
};

} // namespace

class TestCliCommandPrompts : public QObject
{
    Q_OBJECT

private slots:
    void addEditDuplicate()
    {
        PromptFixture f;
        QVERIFY(f.open(QStringLiteral("h|1")));
        MainWindow* window = f.window;
        OwnList own(window->cliCommandsWidget());

        // Add: syntax, shortcut, name; going back to the shortcut keeps what was typed.
        f.run(QStringLiteral("Add CLI Command"));
        QCOMPARE(f.prompt.prompt(), QStringLiteral("CLI Command Syntax:"));
        QVERIFY(f.prompt.description().contains(QStringLiteral("<b>{selection:;}</b>: Semicolon")));
        // The example is one the program's shell runs, its placeholders without hand-written quotes.
        QVERIFY(f.prompt.description().endsWith(
            QStringLiteral("<br>Example: <b>sh ./analyze_selection.sh {filepath} {selection: | }</b>")));
        // It states where a value may go and what that rule cannot know, and every command it shows
        // in bold is one the rule runs (the refused ones are in italics).
        QVERIFY(f.prompt.description().contains(
            QStringLiteral("<b>GIT_SSH_COMMAND='ssh -i \"$QUILLGRID_CELL\"' git fetch</b>")));
        QVERIFY(f.prompt.description().contains(QStringLiteral(
            "What the rule cannot know is a program no table describes that runs what its operand names.")));
        QVERIFY(f.prompt.description().contains(QStringLiteral("<i>sh {cell}</i>")));
        QVERIFY(buildCliScript(QStringLiteral("sh {cell}"), CliExpansionValues{}).refusal.reason ==
                CliRefusal::Reason::RunsOperand);
        CliExpansionValues values;
        values.cellText = QStringLiteral("apple");
        values.filePath = QStringLiteral("/d/t.csv");
        values.folderPath = QStringLiteral("/d");
        // (The bold placeholders alone are no commands.)
        static const QRegularExpression shown(QStringLiteral("<b>([^<{][^<]* [^<]*)</b>"));
        for (auto it = shown.globalMatch(f.prompt.description()); it.hasNext();) {
            const QString command = QTextDocumentFragment::fromHtml(it.next().captured(1)).toPlainText();
            const CliRefusal refusal = buildCliScript(command, values).refusal;
            QVERIFY2(refusal.isEmpty(), qPrintable(command + u' ' + refusal.message()));
        }
        QVERIFY(f.prompt.answer(QStringLiteral("echo {cell}")));
        QCOMPARE(f.prompt.prompt(), QStringLiteral("CLI Command Shortcut (Optional):"));
        QVERIFY(f.prompt.answer(QStringLiteral(" Ctrl+Alt+E ")));
        QCOMPARE(f.prompt.prompt(), QStringLiteral("CLI Command Name (Optional):"));
        QCOMPARE(f.prompt.breadcrumbs(),
                 QStringList({QStringLiteral("CLI Command Syntax:|echo {cell}"),
                              QStringLiteral("CLI Command Shortcut (Optional):|Ctrl+Alt+E")}));
        f.prompt.back();
        QCOMPARE(f.prompt.prompt(), QStringLiteral("CLI Command Shortcut (Optional):"));
        QCOMPARE(f.prompt.text(), QStringLiteral("Ctrl+Alt+E"));
        f.prompt.enter();
        QVERIFY(f.prompt.answer(QStringLiteral("Echo")));
        QVERIFY(!f.prompt.isOpen());
        QVERIFY(f.prompt.breadcrumbs().isEmpty());
        QCOMPARE(fileOf(window), "[\n" + entry("Echo", "Ctrl+Alt+E", "echo {cell}") + "\n]\n");

        // Edit: the chooser, then the chain pre-filled with the command; the chooser's breadcrumb
        // starts again from the stored command.
        f.run(QStringLiteral("Edit CLI Command"));
        QCOMPARE(f.prompt.prompt(), QStringLiteral("Select CLI Command to Edit:"));
        QVERIFY(f.prompt.answer(QStringLiteral("Echo")));
        QCOMPARE(f.prompt.breadcrumbs(), QStringList({QStringLiteral("Select CLI Command to Edit:|Echo")}));
        QCOMPARE(f.prompt.text(), QStringLiteral("echo {cell}"));
        QVERIFY(f.prompt.answer(QStringLiteral("echo {row}")));
        QCOMPARE(f.prompt.text(), QStringLiteral("Ctrl+Alt+E"));
        QVERIFY(f.prompt.clickBreadcrumb(0));
        QCOMPARE(f.prompt.prompt(), QStringLiteral("Select CLI Command to Edit:"));
        QVERIFY(f.prompt.answer(QStringLiteral("Echo")));
        QCOMPARE(f.prompt.text(), QStringLiteral("echo {cell}"));
        QVERIFY(f.prompt.answer(QStringLiteral("echo {row}")));
        QVERIFY(f.prompt.answer(QString()));
        QVERIFY(f.prompt.answer(QStringLiteral("Row")));
        QVERIFY(!f.prompt.isOpen());
        QCOMPARE(fileOf(window), "[\n" + entry("Row", "", "echo {row}") + "\n]\n");

        // Duplicate: the copy is listed at once and stays when the chain is left with Escape.
        f.run(QStringLiteral("Duplicate CLI Command"));
        QCOMPARE(f.prompt.prompt(), QStringLiteral("Select CLI Command to Duplicate:"));
        QVERIFY(f.prompt.answer(QStringLiteral("Row")));
        QCOMPARE(f.prompt.prompt(), QStringLiteral("CLI Command Syntax:"));
        const QByteArray twice = "[\n" + entry("Row", "", "echo {row}") + ",\n" + entry("Row", "", "echo {row}") + "\n]\n";
        QCOMPARE(fileOf(window), twice);
        f.prompt.escape();
        QVERIFY(!f.prompt.isOpen());
        QCOMPARE(fileOf(window), twice);

        // A double click on the copy's name asks for the name only and replaces the copy.
        emit window->cliCommandsWidget()->cliCommandDoubleClicked(1, 0);
        QCOMPARE(f.prompt.prompt(), QStringLiteral("CLI Command Name (Optional):"));
        QCOMPARE(f.prompt.text(), QStringLiteral("Row"));
        QVERIFY(f.prompt.answer(QStringLiteral("Copy")));
        QCOMPARE(fileOf(window), "[\n" + entry("Row", "", "echo {row}") + ",\n" + entry("Copy", "", "echo {row}") + "\n]\n");
        QCOMPARE(int(window->cliCommandsWidget()->getCliCommands().size()), 2);
    }

    // Editing or duplicating with no command listed opens no prompt and says why.
    void chooseWithoutCommands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("toast");
        QTest::newRow("edit") << QStringLiteral("Edit CLI Command") << QStringLiteral("There are no commands to edit.");
        QTest::newRow("duplicate") << QStringLiteral("Duplicate CLI Command")
                                   << QStringLiteral("There are no commands to duplicate.");
    }
    void chooseWithoutCommands()
    {
        QFETCH(QString, command);
        QFETCH(QString, toast);
        PromptFixture f;
        QVERIFY(f.open(QStringLiteral("h|1")));
        OwnList own(f.window->cliCommandsWidget());
        f.run(command);
        QVERIFY(!f.prompt.isOpen());
        const QList<Toast*> toasts = f.window->currentPane()->findChildren<Toast*>();
        QVERIFY(!toasts.isEmpty());
        QCOMPARE(toasts.last()->text(), toast);
        QVERIFY(f.window->cliCommandsWidget()->getCliCommands().empty());
    }

    // The page's Edit and Duplicate buttons start their chains behind the chooser's breadcrumb,
    // so that stepping back chooses another command.
    void pageButtonsStartBehindTheChooser_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("chooser");
        QTest::addColumn<int>("commandsAfter");
        QTest::addColumn<int>("changed");
        QTest::newRow("edit") << 1 << QStringLiteral("Select CLI Command to Edit:") << 2 << 0;
        // Each duplicate is listed at once: the abandoned copy of the second stays.
        QTest::newRow("duplicate") << 2 << QStringLiteral("Select CLI Command to Duplicate:") << 4 << 3;
    }

    void pageButtonsStartBehindTheChooser()
    {
        QFETCH(int, button);
        QFETCH(QString, chooser);
        QFETCH(int, commandsAfter);
        QFETCH(int, changed);
        PromptFixture f;
        QVERIFY(f.open(QStringLiteral("h|1")));
        CliCommandsWidget* page = f.window->cliCommandsWidget();
        OwnList own(page);
        page->addCliCommand(CliCommand{QStringLiteral("First"), QStringLiteral("echo 1"), QString()});
        page->addCliCommand(CliCommand{QStringLiteral("Second"), QStringLiteral("echo 2"), QString()});
        f.window->showUtilitiesPanelPage(true, UtilitiesPanelWidget::CliCommandsPage, false);
        page->onCellEntered(1, 0);
        QToolButton* pressed = page->rowButtons(1).value(button);
        QVERIFY(pressed && pressed->isVisible());
        QTest::mouseClick(pressed, Qt::LeftButton);
        QCOMPARE(f.prompt.prompt(), QStringLiteral("CLI Command Syntax:"));
        QCOMPARE(f.prompt.text(), QStringLiteral("echo 2"));
        QCOMPARE(f.prompt.breadcrumbs(), QStringList({chooser + QStringLiteral("|Second")}));
        // Back to the chooser, another command, and the chain runs on that one.
        QVERIFY(f.prompt.clickBreadcrumb(0));
        QCOMPARE(f.prompt.prompt(), chooser);
        QVERIFY(f.prompt.answer(QStringLiteral("First")));
        QCOMPARE(f.prompt.text(), QStringLiteral("echo 1"));
        QVERIFY(f.prompt.answer(QStringLiteral("echo one")));
        QVERIFY(f.prompt.answer(QString()));
        QVERIFY(f.prompt.answer(QStringLiteral("One")));
        QVERIFY(!f.prompt.isOpen());
        const CliCommandVector commands = page->getCliCommands();
        QCOMPARE(int(commands.size()), commandsAfter);
        QCOMPARE(commands[size_t(changed)].name, QStringLiteral("One"));
        QCOMPARE(commands[size_t(changed)].syntax, QStringLiteral("echo one"));
        QCOMPARE(commands[1].syntax, QStringLiteral("echo 2"));
    }
};

QTEST_MAIN(TestCliCommandPrompts)
#include "test_cli_command_prompts.moc"
