/*
 * Leads the user through adding, editing or duplicating a command of the CLI Commands page. The
 * public methods all pass through startChain(), which checks the page and index, clears old
 * breadcrumbs and starts a CliCommandChain. The chain works on its own copy of the command, asking
 * for syntax, shortcut and name in that order, and store() writes the copy to the page at the end.
 * Editing a single field enters at that field's step and stores straight after it. Duplicating
 * differs in that the copy is added to the page's list before its fields are asked.
 */
#include "mainwindow/prompts/CliCommandPrompts.h"

#include "mainwindow/prompts/PromptChain.h"
#include "panels/CliCommandsWidget.h"
#include "view/Launcher.h"

#include <QPointer>

namespace {

// Only the label is replaced; the command's own name stays empty.
QString shownName(const CliCommand& command)
{
    return command.name.isEmpty() ? QStringLiteral("(No name)") : command.name;
}

class CliCommandChain : public PromptChain
{
public:
    // Add begins with an empty command, the two choosing starts begin at the list, and EditOne
    // loads the command at the index and asks one field.
    enum class Start { Add, ChooseToEdit, ChooseToDuplicate, EditOne };
    // field: 0 the whole chain, 1 the name, 2 the syntax, 3 the shortcut.
    CliCommandChain(PromptHost& host, TableView* target, CliCommandsWidget* page, Start start, int index = -1,
                    int field = 0)
        : PromptChain(host, target)
        , m_page(page)
        , m_start(start)
        , m_index(index)
        , m_field(field)
    {
    }

protected:
    bool firstStep() override
    {
        // The page is held weakly, so it can be gone by the time a step runs.
        if (!m_page)
            return false;
        switch (m_start) {
        case Start::Add:
            askSyntax();
            return true;
        case Start::ChooseToEdit:
        case Start::ChooseToDuplicate:
            // A command given from the page is chosen as the user would: the chain starts behind
            // the chooser's breadcrumb, so stepping back chooses another.
            if (m_index >= 0 && !inRange(m_index))
                return false;
            // The chooser must be shown before choose() runs: choose() then acts as its answer and
            // leaves the breadcrumb that leads back to it.
            askCommand();
            if (m_index >= 0)
                choose(m_index);
            return true;
        case Start::EditOne:
            // The command has to be loaded first, since the steps prefill from it. An index of -1
            // fails here, as there is no chooser to fall back on.
            if (!take(m_index))
                return false;
            // Field 1 asks the name and 3 the shortcut; anything else asks the syntax.
            m_field == 1 ? askName() : m_field == 3 ? askShortcut() : askSyntax();
            return true;
        }
        return false;
    }

private:
    // Checked against the list as it is now, because commands can be added or removed while a
    // prompt is open.
    bool inRange(int index) const { return m_page && index >= 0 && index < int(m_page->getCliCommands().size()); }

    // The chain edits the command at index, starting from its fields.
    bool take(int index)
    {
        if (!inRange(index))
            return false;
        // A copy, so answers given along the way do not touch the listed command until store().
        m_command = m_page->getCliCommands()[size_t(index)];
        m_index = index;
        return true;
    }

    void askCommand()
    {
        const bool duplicate = m_start == Start::ChooseToDuplicate;
        Step step;
        step.prompt = duplicate ? QStringLiteral("Select CLI Command to Duplicate:")
                                : QStringLiteral("Select CLI Command to Edit:");
        const CliCommandVector& commands = m_page->getCliCommands();
        for (size_t i = 0; i < commands.size(); ++i) {
            // The answer is the position in the list rather than the name, as names may be empty
            // or occur twice.
            OptionData option(shownName(commands[i]), commands[i].syntax, QString::number(i));
            option.first_pill = commands[i].shortcut;
            step.options.push_back(std::move(option));
        }
        showStep(step, [this](const QString& answer) {
            bool number = false;
            const int index = answer.toInt(&number);
            // Typed text that is not a number chooses nothing.
            if (number)
                choose(index);
        });
    }

    void choose(int index)
    {
        // An index that no longer fits the list leaves the chain at the chooser.
        if (!take(index))
            return;
        if (m_start == Start::ChooseToDuplicate) {
            // The copy is listed at once; the chain goes on to edit it.
            m_index = int(m_page->getCliCommands().size());
            // The index was set to the old size beforehand, which is where an appended copy lands:
            // with three commands at 0 to 2 the copy is number 3, and store() later replaces
            // number 3 instead of adding again.
            m_page->addCliCommand(m_command);
        }
        // Zero means the whole chain, so the syntax and shortcut steps go on to the next step
        // instead of storing early.
        m_field = 0;
        stepOn(shownName(m_command), [this] { askCommand(); });
        askSyntax();
    }

    void askSyntax()
    {
        Step step;
        step.prompt = QStringLiteral("CLI Command Syntax:");
        step.description =
            QStringLiteral("Data placeholders:") +
            QStringLiteral("<br>&bull; Paths: <b>{filename}</b>, <b>{filepath}</b>, <b>{folderpath}</b>") +
            QStringLiteral("<br>&bull; Selected cell location: <b>{row}</b>, <b>{col}</b>") +
            QStringLiteral("<br>&bull; Selected cell contents: <b>{cell}</b>, <b>{selection}</b> (comma separated)") +
            QStringLiteral("<br>&bull; Selected cell contents with non-comma separators:") +
            QStringLiteral("<br>&nbsp;&nbsp;&bull; <b>{selection:;}</b>: Semicolon") +
            QStringLiteral("<br>&nbsp;&nbsp;&bull; <b>{selection:|}</b>: Pipe") +
            QStringLiteral("<br>&nbsp;&nbsp;&bull; <b>{selection:\\}</b>, Backslash") +
            QStringLiteral("<br>&nbsp;&nbsp;&bull; <b>{selection:\\t}</b>, <b>{selection:tab}</b>: Tab") +
            QStringLiteral("<br>&nbsp;&nbsp;&bull; <b>{selection:\\s}</b>, <b>{selection:space}</b>: Space") +
            QStringLiteral("<br>&nbsp;&nbsp;&bull; <b>{selection:\\n}</b>, <b>{selection:newline}</b>: Newline") +
            QStringLiteral("<br>&nbsp;&nbsp;&bull; <b>{selection:none}</b>: No separator") +
            QStringLiteral("<br>&nbsp;&nbsp;&bull; <b>{selection:, }</b>: Comma with space after") +
            QStringLiteral("<br>&nbsp;&nbsp;&bull; <b>{selection: | }</b>: Pipe with spaces before and after") +
            // The rule of where a value may go, with the forms that work, and what it cannot know.
            QStringLiteral("<br>A value stands as data only in a place the command's programs take as data: a "
                           "word of its own beginning with a letter, a digit, /, ., _ or ~, or after -- "
                           "(<b>vim -- {filepath}</b>); a nested shell's script or argument "
                           "(<b>sh -c 'wc -l \"$1\"' sh {filepath}</b>); a known program's data "
                           "(<b>grep -e {cell} {filepath}</b>, <b>echo \"Value: {cell}\"</b>, "
                           "<b>find {folderpath} -name '*.csv'</b>). A variable a program receives "
                           "(<i>NAME={cell} program</i>, <i>export</i>), a script or command a program runs "
                           "(<i>sh {cell}</i>, <i>parallel</i>) and program code refuse; there the program reads "
                           "the value from its environment: <b>GIT_SSH_COMMAND='ssh -i \"$QUILLGRID_CELL\"' git "
                           "fetch</b>. What the rule cannot know is a program no table describes that runs what "
                           "its operand names.") +
            // Commands run in /bin/sh; each placeholder is one word there, so it needs no quotes.
            QStringLiteral("<br>Example: <b>sh ./analyze_selection.sh {filepath} {selection: | }</b>");
        // The prefill comes from the working copy, so a step that is returned to shows what was
        // entered before; it is empty at the start of a new command.
        step.prefill = m_command.syntax;
        showStep(step, [this](const QString& answer) {
            // The syntax is the one required field: blank text brings a message and the same
            // prompt again, with the earlier syntax kept.
            if (answer.trimmed().isEmpty()) {
                host().showPromptMessage(QStringLiteral("Enter a command syntax."));
                askSyntax();
                return;
            }
            // Stored as typed, including outer spaces; only the breadcrumb below is trimmed.
            m_command.syntax = answer;
            // When only the syntax is edited the chain ends here; otherwise the shortcut follows.
            if (m_field == 2)
                return store();
            stepOn(answer.trimmed(), [this] { askSyntax(); });
            askShortcut();
        });
    }

    void askShortcut()
    {
        Step step;
        step.prompt = QStringLiteral("CLI Command Shortcut (Optional):");
        step.description = QStringLiteral("Optional keyboard shortcut (Qt format, e.g. Ctrl+Alt+V).") +
                           QStringLiteral("<br>Leave blank to skip.");
        step.prefill = m_command.shortcut;
        showStep(step, [this](const QString& answer) {
            // Blank input is a valid answer and removes an existing shortcut.
            m_command.shortcut = answer.trimmed();
            if (m_field == 3)
                return store();
            // A placeholder stands in the breadcrumb so that a skipped shortcut still has a
            // visible step.
            stepOn(m_command.shortcut.isEmpty() ? QStringLiteral("(none)") : m_command.shortcut,
                   [this] { askShortcut(); });
            askName();
        });
    }

    void askName()
    {
        Step step;
        step.prompt = QStringLiteral("CLI Command Name (Optional):");
        step.description = QStringLiteral("Optional label shown in the CLI Commands panel.") +
                           QStringLiteral("<br>Leave blank to skip.") +
                           QStringLiteral("<br>Example: <b>Validate Numeric Data</b>");
        step.prefill = m_command.name;
        showStep(step, [this](const QString& answer) {
            // The name is the last step of the whole chain and also the only step when just the
            // name is edited, so both cases store without looking at m_field.
            m_command.name = answer.trimmed();
            store();
        });
    }

    // The chain ends: a new command is appended, an edited one (or the copy) replaced.
    void store()
    {
        finish();
        // If the page is gone, the entered command is dropped.
        if (!m_page)
            return;
        // The range is tested again because the list may have shrunk since the command was chosen;
        // in that case the command is appended rather than lost.
        if (m_start != Start::Add && inRange(m_index))
            m_page->setCliCommand(m_index, m_command);
        else
            m_page->addCliCommand(m_command);
    }

    QPointer<CliCommandsWidget> m_page;
    Start m_start;
    // Position of the command being edited. It is -1 until one is chosen, and for a duplicate it
    // points at the copy.
    int m_index;
    int m_field;
    // The working copy that the steps prefill from and write to.
    CliCommand m_command;
};

bool isListed(const CliCommandsWidget* page, int index)
{
    // The same test as the chain's inRange(), needed here before a chain exists.
    return page && index >= 0 && index < int(page->getCliCommands().size());
}

// The chain on the table, behind no breadcrumbs of an earlier prompt.
bool startChain(PromptHost& host, TableView* table, CliCommandsWidget* page, CliCommandChain::Start start,
                int index = -1, int field = 0)
{
    // A negative index passes, meaning that no command was given; an index past the end is refused
    // before the breadcrumbs are cleared.
    if (!page || (index >= 0 && !isListed(page, index)))
        return false;
    host.clearBreadcrumbs();
    return PromptChain::start<CliCommandChain>(host, table, page, start, index, field);
}

} // namespace

bool CliCommandPrompts::add(PromptHost& host, TableView* table, CliCommandsWidget* page)
{
    // No index is passed, so the syntax step opens empty and store() appends.
    return startChain(host, table, page, CliCommandChain::Start::Add);
}

bool CliCommandPrompts::edit(PromptHost& host, TableView* table, CliCommandsWidget* page, int command_index)
{
    return startChain(host, table, page, CliCommandChain::Start::ChooseToEdit, command_index);
}

bool CliCommandPrompts::duplicate(PromptHost& host, TableView* table, CliCommandsWidget* page, int command_index)
{
    return startChain(host, table, page, CliCommandChain::Start::ChooseToDuplicate, command_index);
}

bool CliCommandPrompts::editField(PromptHost& host, CliCommandsWidget* page, int command_index, int column)
{
    // The page's columns are name, syntax and shortcut.
    const int field = column == 0 ? 1 : column == 1 ? 2 : column == 2 ? 3 : 0;
    // Column 1 gives field 2 and so EditOne, which asks the syntax alone; column 3 gives field 0
    // and so the chooser start with the command already chosen.
    const CliCommandChain::Start start =
        field == 0 ? CliCommandChain::Start::ChooseToEdit : CliCommandChain::Start::EditOne;
    // With no table given, the chain runs on the host's current one.
    return startChain(host, nullptr, page, start, command_index, field);
}
