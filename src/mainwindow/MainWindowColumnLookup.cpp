/*
 * Gathers the answers of a chain of prompts into one shared request and runs the lookup on the
 * destination table after the last answer. Each answer callback fills its part of the request and
 * opens the next prompt, so the order matters: a table must be known before its columns can be
 * read, and the source key before the source value columns. The helpers turn typed text into model
 * column indexes, which is the only form the request holds. A source or destination table that is
 * missing when it is tested ends the chain silently.
 */
#include "mainwindow/MainWindow.h"

#include "core/References.h"
#include "model/TableModel.h"
#include "view/TableView.h"

#include <memory>

// The column lookup as a chain of plain prompts: source file, its key and value columns,
// destination file, its key and first value column, then insert or overwrite. Columns are
// typed as header numbers, or as letters of the visible position while columns are shown as
// letters; an unreadable key or destination column falls back to the main cell's column.

namespace {

// The answers given so far. Columns are model indexes starting at 0, not the header numbers the
// user types.
struct LookupRequest
{
    // Weak pointers, because a table can be closed while a later prompt is open; they then read as
    // null instead of dangling.
    QPointer<TableView> source;
    QPointer<TableView> destination;
    int sourceKey = 0;
    std::vector<int> sourceValues;
    int destinationKey = 0;
    int destinationValue = 0;
};

// The model column that a typed column names in the table; -1 when it names none.
int typedColumn(TableView* table, const QString& text, bool letters)
{
    // Both ways of typing a column end in the same range test below, so callers get a usable model
    // index or -1.
    const TableModel* model = table->tableModel();
    const QString typed = text.trimmed();
    int col = -1;
    if (letters) {
        col = columnLettersToNumber(typed.toUpper());
    } else {
        bool ok = false;
        // Text that is not a decimal integer, or a number below the first header, leaves col at -1
        // and is not passed to the header conversion. With a first header of 1, typing 0 names no
        // column.
        const int header = typed.toInt(&ok, 10);
        if (ok && header >= model->first_col_index)
            col = model->colsHeaderToModel({header}).front();
    }
    // With 5 model columns, 0 to 4 pass and 5 becomes -1.
    return col >= 0 && col < model->columnCountModel() ? col : -1;
}

// The main cell's column may itself be negative, so it is raised to 0; the result is never
// negative.
int typedColumnOrMainCell(TableView* table, const QString& text, bool letters)
{
    const int col = typedColumn(table, text, letters);
    return col >= 0 ? col : std::max(table->tableModel()->getMainCell().col1, 0);
}

// Reads the value columns in one of three forms: a star, a blank or a list. The key must already
// be a model index, as the star leaves it out and the blank counts from it. The result can be
// empty: a blank answer with key 3 of 4 columns fails 3 + 1 < 4.
std::vector<int> typedColumns(TableView* table, const QString& text, bool letters, int key)
{
    const TableModel* model = table->tableModel();
    std::vector<int> cols;
    if (text.trimmed() == QLatin1String("*")) {
        // With 4 columns and key 1 this gives 0, 2 and 3.
        for (int c = 0; c < model->columnCountModel(); ++c) {
            if (c != key)
                cols.push_back(c);
        }
        return cols;
    }
    QString label;
    // Blank: the column after the key column.
    if (text.trimmed().isEmpty())
        return key + 1 < model->columnCountModel() ? std::vector<int>{key + 1} : cols;
    // The limit is in typed header numbers, so the first header number is added to the count: 4
    // columns starting at 1 give 5. The label is required by the call and not used afterwards.
    parseColumnListText(cols, &label, text, letters, model->columnCountModel() + model->first_col_index);
    if (!letters)
        cols = model->colsHeaderToModel(cols);
    // Runs after the header conversion, so the test is on model indexes. Columns outside the table
    // are dropped without a message and the rest are kept.
    std::erase_if(cols, [model](int c) { return c < 0 || c >= model->columnCountModel(); });
    return cols;
}

// The table of a typed path: empty or "(Current file)" is the current table.
TableView* lookupTable(MainWindow* window, const QString& answer)
{
    // Surrounding blanks are ignored, so an answer of spaces also means the current table.
    const QString path = answer.trimmed();
    if (path.isEmpty() || path == QLatin1String("(Current file)"))
        return window->currentPane() ? window->activeTable() : nullptr;
    // The file is opened first so that the search by path has a table to find.
    window->openFile(path);
    return window->getTableView(path);
}

} // namespace

// Returns true whatever becomes of the chain, so the result does not tell whether a lookup took
// place.
bool MainWindow::onColumnLookupFromFilePrompt()
{
    // The callbacks copy this pointer, not the request, so they all write to the same object,
    // which lives as long as one of them does.
    auto request = std::make_shared<LookupRequest>();
    // Read once, so that all answers of one chain are understood the same way even if the setting
    // changes meanwhile.
    const bool letters = m_settings.getBool(SettingId::RepresentColumnsAsLetters);
    // The last steps are defined first, because each earlier step captures the later one by value.
    auto ask_insert = [this, request] {
        askChoice(QStringLiteral("Do you want to insert new columns or overwrite existing columns?"),
                  {QStringLiteral("Insert new columns"), QStringLiteral("Overwrite existing columns")},
                  [request](const QString& answer) {
                      if (!request->source || !request->destination)
                          return;
                      // The answer is compared with the option's text, so the two strings must
                      // stay identical; a different answer means overwrite.
                      request->destination->columnLookup(request->source->tableModel(), request->sourceKey,
                                                         request->sourceValues, request->destinationKey,
                                                         request->destinationValue,
                                                         answer == QLatin1String("Insert new columns"), QString());
                  });
    };
    auto ask_destination_columns = [this, request, letters, ask_insert] {
        askText(
            QStringLiteral("Enter the Destination Key Column:"),
            [=, this](const QString& key_text) {
                // Covers both a destination that could not be found and one that was closed while
                // the key prompt was open.
                if (!request->destination)
                    return;
                request->destinationKey = typedColumnOrMainCell(request->destination, key_text, letters);
                askText(
                    QStringLiteral("Enter the Destination Value Column:"),
                    [=, this](const QString& value_text) {
                        const int col = typedColumn(request->destination, value_text, letters);
                        // Blank or unreadable text gives the column after the key: key 2 gives 3.
                        request->destinationValue = col >= 0 ? col : request->destinationKey + 1;
                        ask_insert();
                    },
                    QStringLiteral("For the first column after the key column, leave blank and hit enter."));
            },
            QStringLiteral("For the first column, leave blank and hit enter."));
    };
    askText(
        QStringLiteral("Select the File to Look Up Data From:"),
        [=, this](const QString& source_path) {
            // The source is settled before its columns are asked for, since typed columns are
            // resolved against its model.
            request->source = lookupTable(this, source_path);
            if (!request->source)
                return;
            askText(
                QStringLiteral("Enter the Source Key Column:"),
                [=, this](const QString& key_text) {
                    request->sourceKey = typedColumnOrMainCell(request->source, key_text, letters);
                    askText(
                        QStringLiteral("Enter the Source Value Column(s):"),
                        [=, this](const QString& values_text) {
                            // Needs the source key stored by the previous answer.
                            request->sourceValues =
                                typedColumns(request->source, values_text, letters, request->sourceKey);
                            askText(
                                QStringLiteral("Select the File to Write Data To:"),
                                [=, this](const QString& destination_path) {
                                    request->destination = lookupTable(this, destination_path);
                                    ask_destination_columns();
                                },
                                QStringLiteral("Press enter for current file."));
                        },
                        QStringLiteral("For the column after the key column, leave blank and hit enter.<br>"
                                       "For all columns except the key column, type *."));
                },
                QStringLiteral("For selected column, leave blank and hit enter."));
        },
        QStringLiteral("Press enter for current file."));
    return true;
}
