/*
 * Runs the column lookup as a chain of launcher steps. Each step's answer callback stores what it
 * read in the chain's members and opens the next step, and the last one passes them all to
 * columnLookup on the destination table. Columns are held as model columns and turned into header
 * numbers or letters just for showing and typing. Source and destination may be the same table,
 * and a table can close while a step is open, so the callbacks test the stored views again before
 * using them.
 */
#include "mainwindow/prompts/ColumnLookupPrompts.h"

#include "core/References.h"
#include "core/TableLimits.h"
#include "document/TableDocument.h"
#include "mainwindow/prompts/PromptChain.h"
#include "view/Launcher.h"
#include "view/TableView.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// The column lookup chain: source file, its key column and value columns, destination file,
// its key column and first value column, then insert or overwrite. Columns are typed as the
// headers show them (header numbers, or the letters of the visible position); the columns an
// answer names light up in their table while it is typed. Options show translated texts and
// answer with the English ones.

namespace {

// QT_TRANSLATE_NOOP leaves the English text in place and marks it for translation in the
// MainWindow context, which has to match the class's Q_DECLARE_TR_FUNCTIONS for tr() to find it.
// Answers are compared with these same constants, so an option must carry the constant itself as
// its answer.
constexpr const char* kCurrentFile = QT_TRANSLATE_NOOP("MainWindow", "(Current file)");
constexpr const char* kInsert = QT_TRANSLATE_NOOP("MainWindow", "Insert new columns");
constexpr const char* kOverwrite = QT_TRANSLATE_NOOP("MainWindow", "Overwrite existing columns");

// One table of the lookup and the path it was opened from (empty: the unsaved current table).
struct LookupTable
{
    // Becomes null when the view is destroyed, which the checks in the answer and preview
    // callbacks rely on.
    QPointer<TableView> view;
    QString path;
};

// Each ask method fills a Step whose again callback opens the same step once more. The answer
// callbacks run after the ask method has returned, so they capture the destination flag by value
// and pick the table from the members again instead of holding the method's local reference.
class ColumnLookupChain : public PromptChain
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    ColumnLookupChain(PromptHost& host, TableView* target, ColumnLookupPrompts::Files files)
        : PromptChain(host, target)
        , m_files(std::move(files))
        , m_letters(host.columnsAsLetters())
    {
        m_source.view = target;
        m_destination.view = target;
    }

protected:
    bool firstStep() override
    {
        askFile(false);
        return true;
    }

private:
    // ---- Columns as the headers show them ----

    int shownIndex(TableView* table, int model_col) const
    {
        const TableDocument& document = *table->document();
        // In letter mode the model column is the visible position and needs no conversion. Header
        // numbers belong to the raw column, so that mode maps model to raw first and then applies
        // the document's first column index.
        return m_letters ? model_col
                         : headerFromRawIndex(document.rawColFromModelCol(model_col), document.firstColIndex());
    }
    QString columnText(TableView* table, int model_col, bool prefix) const
    {
        return columnLabel(shownIndex(table, model_col), prefix, m_letters);
    }
    QString columnsText(TableView* table, const std::vector<int>& model_cols, bool prefix) const
    {
        std::vector<int> shown;
        for (int c : model_cols)
            shown.push_back(shownIndex(table, c));
        return columnListLabel(shown, prefix, m_letters);
    }

    // The model column one typed column names; -1 when it names none.
    int readColumn(TableView* table, const QString& text) const
    {
        const TableDocument& document = *table->document();
        const QString typed = text.trimmed();
        int col = -1;
        if (m_letters) {
            // Lower and upper case letters name the same column. The result is used as a model
            // column directly, the reverse of what shownIndex does in letter mode.
            col = columnLettersToNumber(typed.toUpper());
        } else {
            bool ok = false;
            const int header = typed.toInt(&ok, 10);
            // A header below the first column index is dropped before the conversion: with a first
            // index of 1, typing 0 leaves col at -1. One header goes in, and front() takes its one
            // model column.
            if (ok && header >= document.firstColIndex())
                col = document.colsHeaderToModel({header}).front();
        }
        // Both modes end in this range check, so a caller gets either an existing model column or
        // -1.
        return col >= 0 && col < document.columnCountModel() ? col : -1;
    }
    int readColumnOrMainCell(TableView* table, const QString& text) const
    {
        const int col = readColumn(table, text);
        // Blank, unreadable or out-of-range text is not refused: it falls back to the main cell's
        // column, or to column 0 when the main cell's column is negative.
        return col >= 0 ? col : std::max(table->document()->mainCell().col1, 0);
    }

    // The model columns a list names: "*" every column but the key, blank the selected columns.
    std::vector<int> readColumns(TableView* table, const QString& text, int key) const
    {
        const TableDocument& document = *table->document();
        const int count = document.columnCountModel();
        std::vector<int> cols;
        const QString typed = text.trimmed();
        // With four columns and key 1 this gives 0, 2 and 3.
        if (typed == QLatin1String("*")) {
            for (int c = 0; c < count; ++c)
                if (c != key)
                    cols.push_back(c);
            return cols;
        }
        if (typed.isEmpty()) {
            // A count of 0 asks for every selected column, not for a run starting at the main
            // cell.
            cols = selectedColumns(table, 0);
        } else {
            QString label;
            const int limit = headerFromRawIndex(count, document.firstColIndex());
            // The parsed list is in the form the user sees. Letters already are model columns,
            // while header numbers still need colsHeaderToModel below.
            parseColumnListText(cols, &label, typed, m_letters, limit);
            if (!m_letters)
                cols = document.colsHeaderToModel(cols);
        }
        // Columns outside the table are dropped without a message. If nothing is left the chain
        // still goes on, and the last step then ends without a lookup.
        std::erase_if(cols, [count](int c) { return c < 0 || c >= count; });
        return cols;
    }

    // ---- Following the selection ----

    // The columns the table's selection names: count columns from the main cell's on, or (count
    // 0) every column the selection touches, its block being dragged out included.
    std::vector<int> selectedColumns(TableView* table, int count) const
    {
        const TableDocument& document = *table->document();
        if (count == 0)
            return document.selectedModelCols(true);
        std::vector<int> cols;
        const int first = document.mainCell().col1;
        // With the main cell in column 3 and a count of 2 this gives 3 and 4. In a table of five
        // columns a count of 4 gives the same two, because the run stops at the last column.
        for (int c = std::max(first, 0); c < first + count && c < document.columnCountModel(); ++c)
            cols.push_back(c);
        return cols;
    }
    // The selected columns light up and fill the line, selected, so that typing replaces them.
    void showSelection(TableView* table, int count)
    {
        if (!table || !table->document())
            return;
        const std::vector<int> cols = selectedColumns(table, count);
        highlight(table, cols);
        // The editor gets the columns without the prefix, as a user would type them, while the
        // feedback line below gets the prefixed label.
        const QString text = columnsText(table, cols, false);
        if (Launcher* shown = launcher()) {
            shown->setPromptEditorText(text);
            shown->setPromptEditorSelection(0, int(text.size()));
        }
        setFeedback(columnsText(table, cols, true));
    }
    // While the step is shown, each change of the table's selection (a block being dragged out
    // too) shows the selected columns.
    void followSelection(Launcher* shown, TableView* table, int count)
    {
        if (!shown || !table)
            return;
        // Guarded copies are captured because a selection signal can arrive after the launcher or
        // the table is gone. The hidden check covers a launcher that has been closed but still
        // exists.
        auto follow = [this, shown = QPointer<Launcher>(shown), table = QPointer<TableView>(table), count] {
            if (shown && !shown->isHidden())
                showSelection(table, count);
        };
        // The launcher is the context object of both connections, so Qt drops them when it is
        // destroyed.
        QObject::connect(table, &TableView::selectionChangedSignal, shown, follow);
        QObject::connect(table, &AbstractTableView::selectionExpandingSignal, shown, follow);
    }

    // ---- Highlights ----

    void highlight(TableView* table, const std::vector<int>& model_cols)
    {
        // Both tables are cleared first, so marks left on the other table or by the previous text
        // do not stay. An empty column list therefore just clears.
        clearHighlights();
        RangeVector ranges;
        for (int c : model_cols)
            ranges.ranges.push_back(Range(c, RangeKind::Column, IndexModel));
        if (table && !ranges.ranges.empty())
            table->setHighlightedRanges(ranges);
    }
    void clearHighlights()
    {
        if (m_source.view)
            m_source.view->clearHighlights();
        if (m_destination.view)
            m_destination.view->clearHighlights();
    }
    // Brings the table's tab to the front.
    void activate(const LookupTable& table)
    {
        // An empty path stands for the unsaved table, which cannot be brought forward through a
        // file path.
        if (!table.path.isEmpty())
            m_files.show(table.path);
    }

    // ---- Steps ----

    void askFile(bool destination)
    {
        clearHighlights();
        if (destination) {
            // The column steps brought the source to the front; the destination so far (at first
            // the table the lookup started on) comes back, so that Enter and "(Current file)"
            // name it.
            if (m_destination.view)
                m_files.activate(m_destination.view);
            m_destination.view = host().currentPromptTable();
        }
        Step step;
        step.prompt =
            destination ? tr("Select the File to Write Data To:") : tr("Select the File to Look Up Data From:");
        step.description = tr("Press enter for current file.");
        step.again = [this, destination] { askFile(destination); };
        TableView* current = host().currentPromptTable();
        // Read when the step opens and captured by the answer callback, so "(Current file)" keeps
        // naming the file that was shown beside it.
        const QString current_path = current && current->document() ? current->document()->filePath() : QString();
        // The second line is the current file's path and stays empty for an unsaved table. The
        // third argument is the answer, kept in English for the comparison below.
        step.options.emplace_back(tr(kCurrentFile), QDir::toNativeSeparators(current_path),
                                  QString::fromLatin1(kCurrentFile));
        QStringList seen;
        for (const QString& path : m_files.listed()) {
            // Empty paths and repeats are left out, so a path listed twice gives one option.
            if (path.isEmpty() || seen.contains(path))
                continue;
            seen << path;
            const QFileInfo info(path);
            step.options.emplace_back(info.fileName(), QDir::toNativeSeparators(info.absolutePath()), path);
        }
        showStep(step, [this, destination, current_path](const QString& answer) {
            const QString typed = answer.trimmed();
            LookupTable chosen;
            // Blank text and the current-file option both resolve to the current path. That path
            // can itself be empty, which is how the unsaved table is told from a real file.
            chosen.path = typed.isEmpty() || typed == QLatin1String(kCurrentFile) ? current_path : typed;
            stepOn(chosen.path.isEmpty() ? tr(kCurrentFile) : chosen.path,
                   [this, destination] { askFile(destination); });
            if (chosen.path.isEmpty()) {
                // An unsaved table has no path to open, so it is taken from the host directly.
                chosen.view = host().currentPromptTable();
            } else {
                // A path that names no readable file opens no table (the window says why).
                chosen.view = m_files.show(chosen.path);
            }
            // Checked before the choice is stored, so a file that does not open ends the chain and
            // leaves m_source or m_destination as it was.
            if (!chosen.view) {
                finish();
                return;
            }
            (destination ? m_destination : m_source) = chosen;
            destination ? askKey(true) : askKey(false);
        });
    }

    void askKey(bool destination)
    {
        LookupTable& table = destination ? m_destination : m_source;
        // The table comes to the front before the prompt opens, so the user sees and can select in
        // the table the question is about.
        activate(table);
        clearHighlights();
        Step step;
        step.prompt = destination ? tr("Enter the Destination Key Column:") : tr("Enter the Source Key Column:");
        step.again = [this, destination] { askKey(destination); };
        step.description = destination ? tr("For the first column, leave blank and hit enter.")
                                       : tr("For selected column, leave blank and hit enter.");
        // The slots of m_typed are 0 for the source key, 1 for the source values, 2 for the
        // destination key and 3 for the destination value.
        step.prefill = destination ? m_typed[2] : m_typed[0];
        step.feedback = true;
        step.extraHeight = -20;
        Launcher* shown = showStep(
            step,
            [this, destination](const QString& answer) {
                LookupTable& chosen = destination ? m_destination : m_source;
                if (!chosen.view) {
                    finish();
                    return;
                }
                (destination ? m_typed[2] : m_typed[0]) = answer;
                // Any text yields a column here, so the key step has no refusal path.
                const int col = readColumnOrMainCell(chosen.view, answer);
                (destination ? m_destinationKey : m_sourceKey) = col;
                clearHighlights();
                stepOn(columnText(chosen.view, col, true), [this, destination] { askKey(destination); });
                destination ? askDestinationValue() : askSourceValues();
            },
            [this, destination](const QString& text) { previewColumns(destination, text, 1); });
        // Connected after showStep because it needs the launcher that call returns;
        // followSelection ignores a null one.
        followSelection(shown, table.view, 1);
    }

    // The typed column and count - 1 after it, highlighted with their label; a blank line shows
    // the selection's.
    void previewColumns(bool destination, const QString& text, int count)
    {
        TableView* table = (destination ? m_destination : m_source).view;
        if (!table || !table->document())
            return;
        if (text.trimmed().isEmpty()) {
            showSelection(table, count);
            return;
        }
        const int first = readColumn(table, text);
        std::vector<int> cols;
        // With column 2 typed, a count of 3 and four columns, this lights up 2 and 3. Unreadable
        // text gives first = -1, so the loop does not run and the empty list clears the earlier
        // highlight.
        for (int c = first; first >= 0 && c < first + count && c < table->document()->columnCountModel(); ++c)
            cols.push_back(c);
        highlight(table, cols);
        setFeedback(columnsText(table, cols, true));
    }

    void askSourceValues()
    {
        activate(m_source);
        TableView* table = m_source.view;
        // The source can have been closed since the key was answered; the chain then ends instead
        // of asking about a table that is gone.
        if (!table) {
            finish();
            return;
        }
        Step step;
        step.prompt = tr("Enter the Source Value Column(s):");
        step.again = [this] { askSourceValues(); };
        step.description = tr("For selected column, leave blank and hit enter.") +
                           tr("<br>For all columns except the key column, type *.");
        if (m_sourceKey + 1 < table->document()->columnCountModel())
            m_typed[1] = columnText(table, m_sourceKey + 1, false);
        step.prefill = m_typed[1];
        step.feedback = true;
        step.extraHeight = -20;
        Launcher* shown = showStep(
            step,
            [this](const QString& answer) {
                if (!m_source.view) {
                    finish();
                    return;
                }
                m_typed[1] = answer;
                // The key is passed along so that "*" can leave it out.
                m_sourceValues = readColumns(m_source.view, answer, m_sourceKey);
                clearHighlights();
                stepOn(columnsText(m_source.view, m_sourceValues, true), [this] { askSourceValues(); });
                askFile(true);
            },
            [this](const QString& text) {
                if (!m_source.view)
                    return;
                if (text.trimmed().isEmpty()) {
                    showSelection(m_source.view, 0);
                    return;
                }
                // The same reading as in the answer callback, so the highlighted columns are the
                // ones the lookup will take. Blank text is also consistent: readColumns would
                // return the same selected columns.
                const std::vector<int> cols = readColumns(m_source.view, text, m_sourceKey);
                highlight(m_source.view, cols);
                setFeedback(columnsText(m_source.view, cols, true));
            });
        followSelection(shown, table, 0);
    }

    void askDestinationValue()
    {
        activate(m_destination);
        TableView* table = m_destination.view;
        if (!table) {
            finish();
            return;
        }
        Step step;
        step.prompt = tr("Enter the Destination Value Column:");
        step.again = [this] { askDestinationValue(); };
        step.description = tr("For the first column after the key column, leave blank and hit enter.");
        m_typed[3] = columnText(table, m_destinationKey + 1, false);
        step.prefill = m_typed[3];
        step.feedback = true;
        step.extraHeight = -20;
        // The preview covers as many columns as there are source values: three values with column
        // 5 typed light up 5, 6 and 7. At least one is shown even when the source list came out
        // empty.
        const int count = std::max<int>(1, int(m_sourceValues.size()));
        Launcher* shown = showStep(
            step,
            [this](const QString& answer) {
                if (!m_destination.view) {
                    finish();
                    return;
                }
                m_typed[3] = answer;
                // Blank is the column after the key column, as the guide says.
                m_destinationValue = answer.trimmed().isEmpty() ? m_destinationKey + 1
                                                                : readColumnOrMainCell(m_destination.view, answer);
                clearHighlights();
                stepOn(columnText(m_destination.view, m_destinationValue, true), [this] { askDestinationValue(); });
                askInsert();
            },
            [this, count](const QString& text) { previewColumns(true, text, count); });
        followSelection(shown, table, count);
    }

    void askInsert()
    {
        Step step;
        step.prompt = tr("Do you want to insert new columns or overwrite existing columns?");
        step.again = [this] { askInsert(); };
        step.options.emplace_back(tr(kInsert), QString(), QString::fromLatin1(kInsert));
        step.options.emplace_back(tr(kOverwrite), QString(), QString::fromLatin1(kOverwrite));
        step.extraHeight = -20;
        showStep(step, [this](const QString& answer) {
            // Comes before the check below, so the chain is over even when no lookup follows.
            finish();
            clearHighlights();
            // Either table may have been closed during the steps, and the source list is empty
            // when the typed text named no column. In these cases no table is changed.
            if (!m_source.view || !m_destination.view || m_sourceValues.empty())
                return;
            // Any answer but insert overwrites.
            m_destination.view->columnLookup(*m_source.view, m_sourceKey, m_sourceValues, m_destinationKey,
                                             m_destinationValue, answer == QLatin1String(kInsert), QString());
        });
    }

    ColumnLookupPrompts::Files m_files;
    // Read once at construction, so all steps show and read columns in the same form even if the
    // header style changes meanwhile.
    bool m_letters;
    LookupTable m_source;
    LookupTable m_destination;
    int m_sourceKey = 0;
    std::vector<int> m_sourceValues;
    int m_destinationKey = 0;
    int m_destinationValue = 0;
    // The typed answers of the four column steps, shown again when a step reopens.
    QString m_typed[4];
};

} // namespace

bool ColumnLookupPrompts::start(PromptHost& host, Files files)
{
    return PromptChain::start<ColumnLookupChain>(host, nullptr, std::move(files));
}
