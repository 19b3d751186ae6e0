/*
 * Splits the selected cells after two questions: first the kind of split, then its delimiter or
 * its indexes. firstStep reads the chosen option and moves on to askDelimiter or askIndexes, each
 * of which parses its answer and ends the chain before it calls the table. The two flags given at
 * the start pick one of three table operations for either kind: vertical, horizontal, or
 * horizontal with the rest of the row moved.
 */
#include "mainwindow/prompts/SplitPrompts.h"

#include "core/PromptAnswers.h"
#include "mainwindow/prompts/PromptChain.h"
#include "view/TableView.h"

#include <QCoreApplication>

namespace splitprompts {

// These texts serve twice: translated they are the option labels, untranslated they are the
// answers that firstStep compares. The comparison therefore works in every interface language.
constexpr const char* kByDelimiter = QT_TRANSLATE_NOOP("MainWindow", "Split by Delimiter");
constexpr const char* kByIndex = QT_TRANSLATE_NOOP("MainWindow", "Split by Index");

// One object carries the whole dialogue, so the direction chosen by the command is still known
// when the last answer arrives.
class SplitCellsChain : public PromptChain
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    SplitCellsChain(PromptHost& host, TableView* target, bool horizontal, bool move_rest_of_row)
        : PromptChain(host, target)
        , m_horizontal(horizontal)
        , m_moveRestOfRow(move_rest_of_row)
    {
    }

protected:
    bool firstStep() override
    {
        Step step;
        step.prompt = tr("Select a Split Option:");
        step.again = [this] { firstStep(); };
        step.options.emplace_back(tr(kByDelimiter), QString(), QString::fromLatin1(kByDelimiter));
        step.options.emplace_back(tr(kByIndex), QString(), QString::fromLatin1(kByIndex));
        showStep(step, [this](const QString& answer) {
            const bool by_delimiter = answer == QLatin1String(kByDelimiter);
            if (!by_delimiter && answer != QLatin1String(kByIndex)) {
                // Typed text that names no option changes nothing.
                finish();
                return;
            }
            // The answer is one of the two known keys by now, so it can be translated for display.
            // The callback leads back to the choice of the split kind.
            stepOn(tr(qPrintable(answer)), [this] { firstStep(); });
            by_delimiter ? askDelimiter() : askIndexes();
        });
        return true;
    }

private:
    void askDelimiter()
    {
        Step step;
        step.prompt = tr("Type in a Delimiter:");
        step.again = [this] { askDelimiter(); };
        step.description = tr("For example, a comma or a space. Hit enter for none.") +
                           tr("<br>If none, it will separate each character.") +
                           tr("<br>For newline, type <b>\\n</b>.") +
                           tr("<br>For tab, type <b>\\t</b>.");
        showStep(step, [this](const QString& answer) {
            // Finished before the table is looked up, so the chain also ends when its table is
            // gone.
            finish();
            TableView* table = target();
            if (!table)
                return;
            // An empty delimiter is a valid answer and is passed on, unlike an empty list of
            // indexes; the prompt promises a split into single characters for it.
            QString delimiter;
            parseSeparatorText(answer, &delimiter);
            if (!m_horizontal)
                table->splitSelectedCellsVerticallyByDelimiter(delimiter);
            else if (m_moveRestOfRow)
                table->splitSelectedCellsHorizontallyByDelimiterMoveRestOfRow(delimiter);
            else
                table->splitSelectedCellsHorizontallyByDelimiter(delimiter);
        });
    }

    void askIndexes()
    {
        Step step;
        step.prompt = tr("Type in Indexes:");
        step.again = [this] { askIndexes(); };
        // In the example the text has 11 characters, so -3 stands for index 11 - 3 = 8. The cuts
        // at 2, 4 and 8 give the ranges 0-1, 2-3, 4-7 and 8-10.
        step.description =
            tr("Separate numbers with spaces.") +
            tr("<br>Positive numbers are indexes from the left (first character's index is 0).") +
            tr("<br>Negative numbers are indexes from the right (last character's index is -1).") +
            tr("<br>Example: Input is <b>2 4 -3</b>:") +
            tr("<br><b>Lorem Ipsum</b> -> <b>Lo</b> | <b>re</b> | <b>m Ip</b> | <b>sum</b>");
        showStep(step, [this](const QString& answer) {
            TableView* table = target();
            std::vector<int> positions;
            // Parsed before the chain is finished, because a list without any number has to reopen
            // this step within the same chain.
            parseIntegerList(answer, positions);
            if (positions.empty()) {
                // The chain stays: the same step opens again under its breadcrumb.
                host().showPromptMessage(tr("Must input a valid index (or indexes)."));
                if (table)
                    askIndexes();
                return;
            }
            finish();
            if (!table)
                return;
            if (!m_horizontal)
                table->splitSelectedCellsVerticallyByIndex(std::move(positions));
            else if (m_moveRestOfRow)
                table->splitSelectedCellsHorizontallyByIndexMoveRestOfRow(std::move(positions));
            else
                table->splitSelectedCellsHorizontallyByIndex(std::move(positions));
        });
    }

    // Decides first; m_moveRestOfRow is read only when this is true, so it has no effect on a
    // vertical split.
    bool m_horizontal;
    bool m_moveRestOfRow;
};

} // namespace splitprompts

bool askSplit(PromptHost& host, TableView* table, bool horizontal, bool move_rest_of_row)
{
    return PromptChain::start<splitprompts::SplitCellsChain>(host, table, horizontal, move_rest_of_row);
}
