/*
 * Drives the row, column and selection commands of a table window and compares the grid text, the
 * selected cells, the main cell and the undo count with written-out expectations. Each test opens
 * its own window, most of them through a fixture that writes a small grid to a CSV file and opens
 * it, so no state passes from one test to the next. A test sets a selection, runs a command
 * through its menu action or its slot, and reads the result back from the model. Commands that
 * prompt need two steps: the trigger opens the launcher, and the answer given to the launcher then
 * runs the operation. The data functions hold one named row per command or case, so a failure
 * names the command or case at fault.
 */
#include "support/EventsServed.h"
#include "support/ModalAnswerer.h"
#include "support/ModelHelpers.h"
#include "view/Launcher.h"
#include "window_helpers.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

using namespace windowtest;
using modeltest::gridCsv;
using modeltest::tableText;

namespace {

// Rows are separated by a bar and cells by a comma, the form the fixture's text() gives back as
// well, so grids and results compare as plain strings. In three by three cells, the middle cell e
// at 1,1 has a neighbour on each side, which makes a wrong direction visible.
const QString kGrid = QStringLiteral("a,b,c|d,e,f|g,h,i");

// A window with one table opened from the grid text.
struct RowColFixture
{
    // Writes the grid to a file and opens it in the window. If opening fails, table and model stay
    // null, and the other helpers dereference them unchecked, so a test that may meet this checks
    // table first.
    explicit RowColFixture(const QString& grid = kGrid)
    {
        path = f.write(QStringLiteral("t.csv"), gridCsv(grid));
        if (f.window->openFiles({path}))
            table = f.table(path);
        // The model is taken only from a table that was found, which leaves the null table for the
        // test's own check to report.
        if (table)
            model = table->tableModel();
    }
    // Selects one rectangle, corners included, with the main cell given apart from it. The indexes
    // are zero-based and count the lines as shown, so with row 0 hidden, index 0 is the file's
    // second row.
    void select(int r1, int c1, int r2, int c2, int main_row, int main_col)
    {
        model->setSelectionWithMainCell(Range(main_row, main_col, IndexModel),
                                        RangeVector({Range(r1, c1, r2, c2, IndexModel)}));
    }
    void selectCell(int row, int col) { model->setSelectionToCell(Range(row, col, IndexModel)); }
    // Runs the command of that name through its action; false when it has none or it is off.
    bool trigger(const QString& command)
    {
        // A missing action and a disabled one both give false, so a test cannot pass by triggering
        // a command that does nothing. True says only that the action was triggered, not that the
        // command succeeded.
        QAction* action = f.action(command);
        if (!action || !action->isEnabled())
            return false;
        action->trigger();
        return true;
    }
    // Hidden rows and columns are left out of the text, which is how the hide and show tests see
    // their effect.
    QString text() const { return tableText(*model); }
    int undoCount() const { return table->undoStack()->count(); }
    // The selected cells of the grid (the data and the empty lines after it), as "r,c" in
    // reading order.
    QString selectedCells() const
    {
        // The scan covers the model's full size, so a selection that runs past the data shows up
        // here and fails the comparison.
        QStringList cells;
        for (int r = 0; r < model->rowCount(); ++r)
            for (int c = 0; c < model->columnCount(); ++c)
                if (model->isInSelection(Range(r, c, IndexModel)))
                    cells << QStringLiteral("%1,%2").arg(r).arg(c);
        return cells.join(QLatin1Char(' '));
    }
    // The same within the first rows and columns of the grid.
    QString selectedCellsWithin(int rows, int cols) const
    {
        // Used where a command may also select the empty lines after the data, as for a whole
        // column. Clipping to the data keeps the expected text independent of how many such lines
        // the grid has.
        QStringList cells;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                if (model->isInSelection(Range(r, c, IndexModel)))
                    cells << QStringLiteral("%1,%2").arg(r).arg(c);
        return cells.join(QLatin1Char(' '));
    }
    QString mainCell() const
    {
        // The main cell is read from the first row and column of its range, in the same "r,c" form
        // as the selected cells.
        const Range main = model->getMainCell();
        return QStringLiteral("%1,%2").arg(main.row1).arg(main.col1);
    }
    // Answers the open prompt as typing the text and pressing Enter would.
    bool answerPrompt(const QString& answer)
    {
        // There is a launcher only while a prompt is open, so the command must be triggered first;
        // false means that it opened none.
        Launcher* launcher = f.window->launcher();
        if (!launcher)
            return false;
        launcher->returnOptionResponseString(answer);
        return true;
    }

    // Declared before the other members so that it exists when the constructor uses it to write
    // and open the file. The two pointers below belong to the window's side and are not deleted
    // here.
    WindowFixture f;
    QString path;
    TableView* table = nullptr;
    TableModel* model = nullptr;
};

} // namespace

// Qt Test runs each private slot as a test, and a slot with the suffix _data supplies the rows for
// the test of the same name. Column names and types in the data function must match the QFETCH
// lines of its test, or the fetch fails at run time.
class TestRowColSelectionCommands : public QObject
{
    Q_OBJECT

private slots:
    // Every command of these menus has both slot forms (all but the Clear Cell Contents entry,
    // whose slot belongs to the Edit commands).
    void everyCommandHasBothSlots()
    {
        const QStringList categories = {"Data/Insert", "Data/Delete", "Data/Duplicate", "Data/Move",
                                        "Data/Multi-cell", "Data/Transpose", "Data/Hide/Show", "Selection"};
        WindowFixture f;
        const QMetaObject* meta = f.window->metaObject();
        int checked = 0;
        // Walks the command table by position, because the same position gives both the command
        // and its slot signature.
        for (int position = 0; position < Commands::Count; ++position) {
            const Command& command = f.window->windowCommands().memberAt(position);
            if (!categories.contains(command.category) || command.name == QStringLiteral("Clear Cell Contents"))
                continue;
            const QByteArray plain = Commands::slotSignature(position);
            QByteArray withPath = plain;
            // Turns a signature such as commandSelectUp() into commandSelectUp(QString). The
            // meta-object stores normalized signatures, where a const QString reference is written
            // as QString, so this form matches either declaration.
            withPath.replace("()", "(QString)");
            QVERIFY2(meta->indexOfSlot(plain.constData()) >= 0, plain.constData());
            QVERIFY2(meta->indexOfSlot(withPath.constData()) >= 0, withPath.constData());
            ++checked;
        }
        // The total is pinned because a renamed category would otherwise drop its commands from
        // the loop and leave the test passing on fewer. Adding a command to one of these
        // categories means raising this number.
        QCOMPARE(checked, 95);
    }

    // A command of each menu run through its action: the cells after it, one undo step back to
    // the original grid and redo again.
    void commandThroughItsAction_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QList<int>>("selection"); // r1, c1, r2, c2, main row, main col
        QTest::addColumn<QString>("expected");
        // One cell, row 1 and column 1, holding e in the standard grid; it is also the main cell.
        const QList<int> e1 = {1, 1, 1, 1, 1, 1};
        QTest::newRow("insert before") << "Insert Row(s) Before" << kGrid << e1 << "a,b,c|,,|d,e,f|g,h,i";
        QTest::newRow("insert after") << "Insert Row(s) After" << kGrid << e1 << "a,b,c|d,e,f|,,|g,h,i";
        QTest::newRow("insert columns after")
            << "Insert Column(s) After" << kGrid << e1 << "a,b,,c|d,e,,f|g,h,,i";
        QTest::newRow("remove rows") << "Remove Row(s)" << kGrid << e1 << "a,b,c|g,h,i";
        // Rows 1 and 3 are empty and both go, although only cell 0,0 is selected. They are not
        // adjacent, so the undo count of 1 shows that separate removals share one step.
        QTest::newRow("remove empty rows, one step")
            << "Remove Empty Row(s)" << "a,b|,|c,d|,|e,f" << QList<int>{0, 0, 0, 0, 0, 0} << "a,b|c,d|e,f";
        // Cell d is taken out, e and f move one place left, and an empty cell fills the end of the
        // row, so the table keeps its three columns.
        QTest::newRow("remove cells, rest of row left")
            << "Remove Selected Cells, Move Rest of Row Left" << kGrid << QList<int>{1, 0, 1, 0, 1, 0}
            << "a,b,c|e,f,|g,h,i";
        QTest::newRow("duplicate rows") << "Duplicate Row(s)" << kGrid << e1 << "a,b,c|d,e,f|d,e,f|g,h,i";
        // A duplicate overwrites the neighbour: e replaces d and stays in its own place too. The
        // move commands exchange the two cells instead.
        QTest::newRow("duplicate contents left, direction 2")
            << "Duplicate Selected Cell Contents Left" << kGrid << e1 << "a,b,c|e,e,f|g,h,i";
        QTest::newRow("duplicate contents right, direction 3")
            << "Duplicate Selected Cell Contents Right" << kGrid << e1 << "a,b,c|d,e,e|g,h,i";
        // The two cells swap, so d is not lost, and the rows above and below keep their order.
        QTest::newRow("move contents left keeps the row")
            << "Move Cell Contents Left" << kGrid << e1 << "a,b,c|e,d,f|g,h,i";
        QTest::newRow("move contents up") << "Move Cell Contents Up" << kGrid << e1 << "a,e,c|d,b,f|g,h,i";
        QTest::newRow("move rows down") << "Move Row(s) Down" << kGrid << e1 << "a,b,c|g,h,i|d,e,f";
        QTest::newRow("move columns left") << "Move Column(s) Left" << kGrid << e1 << "b,a,c|e,d,f|h,g,i";
        // The selection is the two by two corner with main cell a, so b, d and e are all
        // overwritten by a.
        QTest::newRow("copy main cell to selection")
            << "Copy Main Cell Contents to All Selected Cells" << kGrid << QList<int>{0, 0, 1, 1, 0, 0}
            << "a,a,c|a,a,f|g,h,i";
        // Only the selected square is turned: b and d change places, while a and e lie on its
        // diagonal and stay.
        QTest::newRow("transpose selected cells")
            << "Transpose Selected Cells" << kGrid << QList<int>{0, 0, 1, 1, 0, 0} << "a,d,c|b,e,f|g,h,i";
        QTest::newRow("transpose table") << "Transpose Table" << kGrid << e1 << "a,d,g|b,e,h|c,f,i";
        QTest::newRow("hide rows") << "Hide Selected Row(s)" << kGrid << e1 << "a,b,c|g,h,i";
        QTest::newRow("hide all but selected columns")
            << "Hide All But Selected Column(s)" << kGrid << e1 << "b|e|h";
        // Each member of a family that shares one method with its siblings, so that a wrong
        // axis, side or direction in the command table shows.
        const QList<int> a1 = {0, 0, 0, 0, 0, 0};
        QTest::newRow("insert columns before")
            << "Insert Column(s) Before" << kGrid << e1 << "a,,b,c|d,,e,f|g,,h,i";
        // Row 1 grows to four cells, so the table gains a column and the other rows end with an
        // empty cell.
        QTest::newRow("insert cells, rest of row right")
            << "Insert Cells, Move Rest of Row Right" << kGrid << e1 << "a,b,c,|d,,e,f|g,h,i,";
        // In column 1, e moves to row 2 and h to a new row 3, whose other cells are empty.
        QTest::newRow("insert cells, rest of column down")
            << "Insert Cells, Move Rest of Column Down" << kGrid << e1 << "a,b,c|d,,f|g,e,i|,h,";
        QTest::newRow("remove columns") << "Remove Column(s)" << kGrid << e1 << "a,c|d,f|g,i";
        // The first of each set of equal rows is kept: rows 2 and 3 repeat rows 0 and 1 and go.
        QTest::newRow("remove duplicate rows")
            << "Remove Duplicate Row(s)" << "a,b|a,c|a,b|a,c" << a1 << "a,b|a,c";
        // Only column 0 is compared, and it holds a in all four rows, so the last three count as
        // duplicates even though their second cells differ.
        QTest::newRow("remove duplicate rows, selected columns")
            << "Remove Duplicate Rows (Based on Selected Columns Only)" << "a,b|a,c|a,b|a,c" << a1 << "a,b";
        QTest::newRow("remove duplicate columns")
            << "Remove Duplicate Column(s)" << "a,a,a,a|b,c,b,c" << a1 << "a,a|b,c";
        // Only row 0 is compared. It holds a in all four columns, so just the first column is
        // left, with a above b.
        QTest::newRow("remove duplicate columns, selected rows")
            << "Remove Duplicate Columns (Based on Selected Rows Only)" << "a,a,a,a|b,c,b,c" << a1 << "a|b";
        // Column 0 alone decides: rows 1 and 2 are empty there and go, and the y in row 1 goes
        // with them.
        QTest::newRow("remove empty rows, selected columns")
            << "Remove Empty Rows (Based on Selected Columns Only)" << "a,x|,y|,|b,z" << a1 << "a,x|b,z";
        QTest::newRow("remove empty columns") << "Remove Empty Column(s)" << "a,x,,b|c,,,d" << a1 << "a,b|c,d";
        // Row 0 alone decides: column 2 is empty there and goes, while column 1 has x there and
        // stays despite its empty second cell.
        QTest::newRow("remove empty columns, selected rows")
            << "Remove Empty Columns (Based on Selected Rows Only)" << "a,x,,b|c,,,d" << a1 << "a,x,b|c,,d";
        // Cell e is removed, h moves up into its place, and the bottom of the column is left
        // empty, so the row count does not change.
        QTest::newRow("remove cells, rest of column up")
            << "Remove Selected Cells, Move Rest of Column Up" << kGrid << e1 << "a,b,c|d,h,f|g,,i";
        // Cells e and f are emptied. Nothing lies beyond the removed part to move in, so the table
        // keeps its size.
        QTest::newRow("remove cells and the rest of their rows")
            << "Remove Selected Cells and the Rest of Their Rows" << kGrid << e1 << "a,b,c|d,,|g,h,i";
        QTest::newRow("remove cells and the rest of their columns")
            << "Remove Selected Cells and the Rest of Their Columns" << kGrid << e1 << "a,b,c|d,,f|g,,i";
        QTest::newRow("duplicate columns") << "Duplicate Column(s)" << kGrid << e1 << "a,b,b,c|d,e,e,f|g,h,h,i";
        QTest::newRow("duplicate contents up") << "Duplicate Selected Cell Contents Up" << kGrid << e1
                                               << "a,e,c|d,e,f|g,h,i";
        QTest::newRow("duplicate contents down") << "Duplicate Selected Cell Contents Down" << kGrid << e1
                                                 << "a,b,c|d,e,f|g,e,i";
        QTest::newRow("move contents down") << "Move Cell Contents Down" << kGrid << e1 << "a,b,c|d,h,f|g,e,i";
        QTest::newRow("move contents right") << "Move Cell Contents Right" << kGrid << e1 << "a,b,c|d,f,e|g,h,i";
        QTest::newRow("move rows up") << "Move Row(s) Up" << kGrid << e1 << "d,e,f|a,b,c|g,h,i";
        QTest::newRow("move columns right") << "Move Column(s) Right" << kGrid << e1 << "a,c,b|d,f,e|g,i,h";
        QTest::newRow("hide columns") << "Hide Selected Column(s)" << kGrid << e1 << "a,c|d,f|g,i";
        QTest::newRow("hide all but selected rows") << "Hide All But Selected Row(s)" << kGrid << e1 << "a,b,c|d,e,f";
        QTest::newRow("hide empty rows") << "Hide Empty Row(s)" << "a,b|,|c,d" << a1 << "a,b|c,d";
        QTest::newRow("hide empty columns") << "Hide Empty Column(s)" << "a,,b|c,,d" << a1 << "a,b|c,d";
    }
    void commandThroughItsAction()
    {
        QFETCH(QString, command);
        QFETCH(QString, grid);
        QFETCH(QList<int>, selection);
        QFETCH(QString, expected);
        // The fixture takes the grid of the data row, since the cases about empty or duplicate
        // lines need other cells than the standard grid.
        RowColFixture c(grid);
        QVERIFY(c.table);
        // Read before the command runs, so that undo is compared with the table as it was actually
        // loaded.
        const QString before = c.text();
        c.select(selection[0], selection[1], selection[2], selection[3], selection[4], selection[5]);
        QVERIFY2(c.trigger(command), qPrintable(command));
        QCOMPARE(c.text(), expected);
        // A command that changes several lines or cells must still put a single entry on the undo
        // stack, or the one undo below would restore only part of the table.
        QCOMPARE(c.undoCount(), 1);
        c.table->undo(false);
        QCOMPARE(c.text(), before);
        // Redo must give the command's result again from the restored table, which catches a
        // command that undoes correctly but records too little to repeat itself.
        c.table->redo(false);
        QCOMPARE(c.text(), expected);
    }

    // "in Selection" shows every hidden column, also those outside the selection; one undo
    // hides them all again.
    void showHiddenColumnsInSelectionShowsAll()
    {
        RowColFixture c(QStringLiteral("a,b,c,d|e,f,g,h"));
        // Columns 0 and 3 lie on either side of the shown b and c. The selection made below covers
        // only the b column, so column 3 is not even next to it.
        c.model->setHiddenCols({0, 3}, true);
        QCOMPARE(c.text(), QStringLiteral("b,c|f,g"));
        c.select(0, 0, 0, 0, 0, 0);
        QVERIFY(c.f.window->commandShowHiddenColumnsInSelection());
        QCOMPARE(c.text(), QStringLiteral("a,b,c,d|e,f,g,h"));
        c.table->undo(false);
        QCOMPARE(c.text(), QStringLiteral("b,c|f,g"));
    }

    // The show commands on a grid with hidden rows 0 and 2 and hidden columns 0 and 1 (row 2
    // and column 1 empty): the "in Selection" forms show every hidden line of their axis, the
    // "Empty" forms only the empty ones. One undo hides them again.
    void showCommandsThroughTheirActions_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("expected");
        // Rows 0 and 2 come back while columns 0 and 1 stay hidden, so column 2 alone is seen: c,
        // f, an empty cell for row 2, and i.
        QTest::newRow("all hidden rows") << "Show All Hidden Row(s)" << "c|f||i";
        QTest::newRow("hidden rows in selection") << "Show Hidden Row(s) in Selection" << "c|f||i";
        // Columns 0 and 1 come back, but rows 0 and 2 stay hidden, which leaves rows 1 and 3 at
        // full width.
        QTest::newRow("all hidden columns") << "Show All Hidden Column(s)" << "d,,f|g,,i";
        QTest::newRow("hidden columns in selection") << "Show Hidden Column(s) in Selection" << "d,,f|g,,i";
        // Row 2 is the empty hidden row and returns as the gap between f and i; row 0 holds text
        // and stays hidden.
        QTest::newRow("empty rows") << "Show Empty Row(s)" << "f||i";
        QTest::newRow("empty columns") << "Show Empty Column(s)" << ",f|,i";
    }
    void showCommandsThroughTheirActions()
    {
        QFETCH(QString, command);
        QFETCH(QString, expected);
        RowColFixture c(QStringLiteral("a,,c|d,,f|,,|g,,i"));
        QVERIFY(c.table);
        c.model->setHiddenRows({0, 2}, true);
        c.model->setHiddenCols({0, 1}, true);
        const QString before = c.text();
        // Confirms the starting point: hiding rows 0 and 2 and columns 0 and 1 leaves f and i.
        // Without this check a failed hide could make a show command look right.
        QCOMPARE(before, QStringLiteral("f|i"));
        c.select(0, 0, 0, 0, 0, 0);
        QVERIFY2(c.trigger(command), qPrintable(command));
        QCOMPARE(c.text(), expected);
        // The count of 1 belongs to the command alone, as hiding the lines through the model added
        // no undo step.
        QCOMPARE(c.undoCount(), 1);
        c.table->undo(false);
        QCOMPARE(c.text(), before);
    }

    // A path that no table has: false, and the current table is left alone.
    void unknownPathChangesNothing()
    {
        RowColFixture c;
        c.selectCell(1, 1);
        // A path in the fixture's own folder to a file that is never written or opened, so no
        // table can match it.
        const QString missing = c.f.dir.filePath(QStringLiteral("other.csv"));
        QVERIFY(!c.f.window->commandRemoveRows(missing));
        QVERIFY(!c.f.window->commandSelectAllMatches(missing));
        QVERIFY(!c.f.window->commandInsertRowsBeforeMultipleTimes(missing));
        // The command that asks for a count must refuse the path before it prompts; an open
        // launcher here would mean that it asked first.
        QVERIFY(!c.f.window->launcher());
        QCOMPARE(c.text(), kGrid);
        QCOMPARE(c.undoCount(), 0);
        // The same command with the path of the open table works and removes row 1, which shows
        // that the refusals above came from the path and not from the selection.
        QVERIFY(c.f.window->commandRemoveRows(c.path));
        QCOMPARE(c.text(), QStringLiteral("a,b,c|g,h,i"));
    }

    // Count prompts take whole numbers of 1 or more; anything else shows the message and
    // changes nothing.
    void countPromptRefusals_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("message");
        const QString whole = QStringLiteral("Must be a whole number 1 or greater.");
        QTest::newRow("zero") << "0" << whole;
        QTest::newRow("negative") << "-2" << whole;
        QTest::newRow("text") << "abc" << whole;
        QTest::newRow("decimal") << "1.5" << whole;
        // Two billion copies of a row would overflow the row count.
        QTest::newRow("past the table's limits") << "2000000000" << "The table cannot grow by that many lines.";
    }
    void countPromptRefusals()
    {
        QFETCH(QString, answer);
        QFETCH(QString, message);
        RowColFixture c;
        c.selectCell(1, 1);
        // Opens the count prompt for row 1; nothing is duplicated until the answer is given.
        c.f.action(QStringLiteral("Duplicate Row(s) Multiple Times"))->trigger();
        // The answerer is set up before the count goes in, because that answer is what brings up
        // the message it has to close.
        support::ModalAnswerer answers;
        answers.button(QStringLiteral("OK"));
        QVERIFY(c.answerPrompt(answer));
        QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
        QCOMPARE(answers.seen().size(), 1);
        // The text seen must start with the message followed directly by the separator, so a
        // longer message that merely begins the same way does not pass.
        QVERIFY2(answers.seen().first().startsWith(message + QStringLiteral(" |")), qPrintable(answers.seen().first()));
        QCOMPARE(c.text(), kGrid);
        QCOMPARE(c.undoCount(), 0);
    }

    // Each prompt is answered with 2 from cell 1,1. The label is compared in full, so a change of
    // its wording must be made here as well.
    void countPromptsRunTheirOperation_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("expected");
        QTest::newRow("insert rows") << "Insert Row(s) Before Multiple Times" << "Number of Rows:"
                                     << "a,b,c|,,|,,|d,e,f|g,h,i";
        QTest::newRow("insert columns") << "Insert Column(s) Before Multiple Times" << "Number of Cols:"
                                        << "a,,,b,c|d,,,e,f|g,,,h,i";
        // The count is the number of copies added: 2 leaves three rows d,e,f, the selected one and
        // two new ones.
        QTest::newRow("duplicate rows") << "Duplicate Row(s) Multiple Times" << "Number of Rows:"
                                        << "a,b,c|d,e,f|d,e,f|d,e,f|g,h,i";
        QTest::newRow("duplicate columns") << "Duplicate Column(s) Multiple Times" << "Number of Columns:"
                                           << "a,b,b,b,c|d,e,e,e,f|g,h,h,h,i";
    }
    void countPromptsRunTheirOperation()
    {
        QFETCH(QString, command);
        QFETCH(QString, prompt);
        QFETCH(QString, expected);
        RowColFixture c;
        c.selectCell(1, 1);
        c.f.action(command)->trigger();
        QVERIFY(c.f.window->launcher());
        QCOMPARE(c.f.window->launcher()->promptLabel()->text(), prompt);
        QVERIFY(c.answerPrompt(QStringLiteral("2")));
        QCOMPARE(c.text(), expected);
        // Both added lines belong to one undo step, so the single undo below removes them
        // together.
        QCOMPARE(c.undoCount(), 1);
        c.table->undo(false);
        QCOMPARE(c.text(), kGrid);
    }

    // A bare number names a row; the row is a header number, so the first row number counts.
    void duplicateCellContentsTo()
    {
        RowColFixture c;
        c.selectCell(0, 0);
        c.f.action(QStringLiteral("Duplicate Cell Contents To ..."))->trigger();
        // Header numbers may start at 0 or 1, so the third row is named relative to the first. If
        // the first is 1, the answer is 3.
        QVERIFY(c.answerPrompt(QString::number(c.model->first_row_index + 2)));
        // The a from cell 0,0 lands in row 2 of the same column, replacing g; row 1 in between is
        // not filled.
        QCOMPARE(c.text(), QStringLiteral("a,b,c|d,e,f|a,h,i"));
        QCOMPARE(c.undoCount(), 1);
    }

    // Rows or columns give the same layout: six cells in three rows have two columns.
    void reshapeRowWise_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("columns") << "2";
        QTest::newRow("columns named") << "2 columns";
        QTest::newRow("rows") << "3 rows";
    }
    void reshapeRowWise()
    {
        QFETCH(QString, answer);
        RowColFixture c;
        // Selects the first two rows, the six cells a to f.
        c.select(0, 0, 1, 2, 0, 0);
        c.f.action(QStringLiteral("Reshape Selected Cells Row-Wise"))->trigger();
        QVERIFY(c.answerPrompt(answer));
        // Two cells to a row need three rows, one more than was selected, so e and f overwrite g
        // and h. The places left of the old third column, c and f, become empty, and i is outside
        // the new shape and stays.
        QCOMPARE(c.text(), QStringLiteral("a,b,|c,d,|e,f,i"));
    }

    // Column-wise the number answered counts rows, and the cells are written down the columns:
    // the same six cells come out in another order than row-wise.
    void reshapeColumnWise_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("expected");
        // With two rows the cells go down each column in turn: a over b, c over d, e over f. The
        // shape equals the selected one, so row 2 is untouched.
        QTest::newRow("rows") << "2" << "a,c,e|b,d,f|g,h,i";
        // Three rows make two columns, a b c and d e f. The third row of the shape overwrites g
        // and h, and i stays.
        QTest::newRow("rows named") << "3 rows" << "a,d,|b,e,|c,f,i";
    }
    void reshapeColumnWise()
    {
        QFETCH(QString, answer);
        QFETCH(QString, expected);
        RowColFixture c;
        c.select(0, 0, 1, 2, 0, 0);
        c.f.action(QStringLiteral("Reshape Selected Cells Column-Wise"))->trigger();
        QVERIFY(c.answerPrompt(answer));
        QCOMPARE(c.text(), expected);
    }

    // The selection becomes the rectangle between the main cell and the cell answered, and the
    // main cell does not move to the far corner.
    void selectFromMainCellTo()
    {
        RowColFixture c;
        c.selectCell(0, 1);
        c.f.action(QStringLiteral("Select From Main Cell To ..."))->trigger();
        // Builds an answer in header numbers for the cell at index 2,2. With both first numbers at
        // 1 it reads r3 c3.
        QVERIFY(c.answerPrompt(QStringLiteral("r%1 c%2").arg(c.model->first_row_index + 2).arg(c.model->first_col_index + 2)));
        QCOMPARE(c.selectedCells(), QStringLiteral("0,1 0,2 1,1 1,2 2,1 2,2"));
        QCOMPARE(c.mainCell(), QStringLiteral("0,1"));
    }

    // Each command of the Selection families through its action, from one selected cell of the
    // grid (with that many header rows and columns): the cells selected within the data and
    // the main cell after it. The members of a family differ by the value the command table
    // gives their shared method.
    void selectionFamiliesThroughTheirActions_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("headers");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("main");
        // Five by five filled cells; from the middle cell 2,2, one step and a block end at
        // different cells on each side, so a step taken for a block shows.
        const QString five = QStringLiteral("a,b,c,d,e|f,g,h,i,j|k,l,m,n,o|p,q,r,s,t|u,v,w,x,y");
        // Rows 0 and 2 are equal, and so are columns 0 and 2. Row 3 agrees with row 0 in column 0
        // but not in column 1, which separates comparing whole rows from comparing the selected
        // column.
        const QString dups = QStringLiteral("a,b,a,c|d,e,d,e|a,b,a,c|a,f,a,g");
        QTest::newRow("step up") << "Select Up" << five << 0 << 2 << 2 << "1,2 2,2" << "2,2";
        QTest::newRow("step down") << "Select Down" << five << 0 << 2 << 2 << "2,2 3,2" << "2,2";
        QTest::newRow("step left") << "Select Left" << five << 0 << 2 << 2 << "2,1 2,2" << "2,2";
        QTest::newRow("step right") << "Select Right" << five << 0 << 2 << 2 << "2,2 2,3" << "2,2";
        // The column has no empty cell, so the block reaches from row 2 up to row 0, whereas a
        // single step stops at row 1.
        QTest::newRow("block up") << "Select Up by a Block" << five << 0 << 2 << 2 << "0,2 1,2 2,2" << "2,2";
        QTest::newRow("block down") << "Select Down by a Block" << five << 0 << 2 << 2 << "2,2 3,2 4,2" << "2,2";
        QTest::newRow("block left") << "Select Left by a Block" << five << 0 << 2 << 2 << "2,0 2,1 2,2" << "2,2";
        QTest::newRow("block right") << "Select Right by a Block" << five << 0 << 2 << 2 << "2,2 2,3 2,4" << "2,2";
        // With one header row the selection runs from row 3 up to row 1 and leaves out row 0.
        QTest::newRow("to the top, header excluded")
            << "Select Up to Top of Column (Header Excluded)" << five << 1 << 3 << 2 << "1,2 2,2 3,2" << "3,2";
        QTest::newRow("to the bottom") << "Select Down to Bottom of Column" << five << 1 << 2 << 2 << "2,2 3,2 4,2"
                                       << "2,2";
        QTest::newRow("to the start, header excluded")
            << "Select Left To Start of Row (Header Excluded)" << five << 1 << 2 << 3 << "2,1 2,2 2,3" << "2,3";
        QTest::newRow("to the end") << "Select Right to End of Row" << five << 1 << 2 << 2 << "2,2 2,3 2,4" << "2,2";
        QTest::newRow("entire columns") << "Select Entire Column(s)" << five << 1 << 2 << 2
                                        << "0,2 1,2 2,2 3,2 4,2" << "2,2";
        QTest::newRow("entire columns, header excluded")
            << "Select Entire Column(s) (Header Excluded)" << five << 1 << 2 << 2 << "1,2 2,2 3,2 4,2" << "2,2";
        QTest::newRow("entire rows") << "Select Entire Row(s)" << five << 1 << 2 << 2 << "2,0 2,1 2,2 2,3 2,4"
                                     << "2,2";
        QTest::newRow("entire rows, header excluded")
            << "Select Entire Row(s) (Header Excluded)" << five << 1 << 2 << 2 << "2,1 2,2 2,3 2,4" << "2,2";
        QTest::newRow("move up") << "Move Selection Up" << five << 0 << 2 << 2 << "1,2" << "1,2";
        QTest::newRow("move down") << "Move Selection Down" << five << 0 << 2 << 2 << "3,2" << "3,2";
        QTest::newRow("move left") << "Move Selection Left" << five << 0 << 2 << 2 << "2,1" << "2,1";
        QTest::newRow("move right") << "Move Selection Right" << five << 0 << 2 << 2 << "2,3" << "2,3";
        QTest::newRow("move up by a block") << "Move Selection Up by a Block" << five << 0 << 2 << 2 << "0,2" << "0,2";
        QTest::newRow("move down by a block") << "Move Selection Down by a Block" << five << 0 << 2 << 2 << "4,2"
                                              << "4,2";
        QTest::newRow("move left by a block") << "Move Selection Left by a Block" << five << 0 << 2 << 2 << "2,0"
                                              << "2,0";
        QTest::newRow("move right by a block") << "Move Selection Right by a Block" << five << 0 << 2 << 2 << "2,4"
                                               << "2,4";
        // Column 2 is kept and its rows are inverted: row 2 drops out, rows 1, 3 and 4 come in,
        // and header row 0 stays out. The old main cell is no longer selected, so the first
        // selected cell takes over.
        QTest::newRow("invert by rows") << "Invert Selection by Rows (Header Excluded)" << five << 1 << 2 << 2
                                        << "1,2 3,2 4,2" << "1,2";
        QTest::newRow("invert by columns") << "Invert Selection by Columns (Header Excluded)" << five << 1 << 2 << 2
                                           << "2,1 2,3 2,4" << "2,1";
        // Row 2 repeats row 0 and is marked by its cell in column 0; the first of the equal rows
        // is not selected. The starting cell in row 1 is dropped.
        QTest::newRow("duplicate rows") << "Select Duplicate Row(s)" << dups << 0 << 1 << 0 << "2,0" << "2,0";
        QTest::newRow("duplicate columns") << "Select Duplicate Column(s)" << dups << 0 << 1 << 0 << "0,2" << "0,2";
        // Column 0 reads a, d, a, a, so row 3 now counts as a duplicate along with row 2.
        QTest::newRow("duplicate rows by the selected columns")
            << "Select Duplicate Rows (Based on Selected Columns Only)" << dups << 0 << 1 << 0 << "2,0 3,0" << "2,0";
        // Row 1 reads d, e, d, e, so columns 2 and 3 repeat columns 0 and 1. Comparing row 0
        // instead would find only column 2.
        QTest::newRow("duplicate columns by the selected rows")
            << "Select Duplicate Columns (Based on Selected Rows Only)" << dups << 0 << 1 << 0 << "0,2 0,3" << "0,2";
    }
    void selectionFamiliesThroughTheirActions()
    {
        QFETCH(QString, command);
        QFETCH(QString, grid);
        QFETCH(int, headers);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, selected);
        QFETCH(QString, main);
        RowColFixture c(grid);
        // The headers are set before the cell is selected, so the command starts from the
        // selection given in the data row with the header counts in force.
        c.table->setNumberOfHeaderRows(headers, true);
        c.table->setNumberOfHeaderCols(headers, true);
        c.selectCell(row, col);
        c.f.action(command)->trigger();
        // The size of the data is worked out from the grid text: four bars make five rows, and
        // four commas in the first row make five columns.
        const int rows = int(grid.count(QLatin1Char('|'))) + 1;
        const int cols = int(grid.section(QLatin1Char('|'), 0, 0).count(QLatin1Char(','))) + 1;
        QCOMPARE(c.selectedCellsWithin(rows, cols), selected);
        QCOMPARE(c.mainCell(), main);
        // Neither the selection command nor setting the header counts may leave an undo step.
        QCOMPARE(c.undoCount(), 0);
    }

    // Down three times and Up once from one cell: two rows below the main cell stay selected.
    void selectDownThenUpRetracts()
    {
        RowColFixture c(QStringLiteral("a|b|c|d|e|f"));
        c.selectCell(1, 0);
        QAction* down = c.f.action(QStringLiteral("Select Down"));
        for (int i = 0; i < 3; ++i)
            down->trigger();
        QCOMPARE(c.selectedCells(), QStringLiteral("1,0 2,0 3,0 4,0"));
        // Up takes back the lower edge from row 4 to row 3, because the selection extends below
        // the main cell. It does not add row 0 above it.
        QVERIFY(c.f.window->commandSelectUp());
        QCOMPARE(c.selectedCells(), QStringLiteral("1,0 2,0 3,0"));
        QCOMPARE(c.mainCell(), QStringLiteral("1,0"));
    }

    // At the edges of the grid (-1: its last row or column): Up, Down and Right refuse; Left
    // reports success with nothing changed.
    void selectAtTheEdges_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("result");
        QTest::newRow("up at row 0") << "commandSelectUp" << 0 << 1 << false;
        QTest::newRow("down at the last row") << "commandSelectDown" << -1 << 1 << false;
        QTest::newRow("right at the last column") << "commandSelectRight" << 1 << -1 << false;
        QTest::newRow("left at column 0") << "commandSelectLeft" << 1 << 0 << true;
    }
    void selectAtTheEdges()
    {
        QFETCH(QString, command);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(bool, result);
        RowColFixture c;
        // The last row is looked up once the table is open, because the model's row count includes
        // the empty lines after the data and cannot be written into the data row.
        row = row < 0 ? c.model->rowCount() - 1 : row;
        col = col < 0 ? c.model->columnCount() - 1 : col;
        c.selectCell(row, col);
        // Starts as the opposite of the expected result, so a call that never writes its return
        // value fails the comparison.
        bool returned = !result;
        // The slot is called by name so that one test body serves all directions. The call itself
        // gives false if no slot of that name exists, which is separate from the value the slot
        // returns.
        QVERIFY(QMetaObject::invokeMethod(c.f.window, command.toLatin1().constData(), Q_RETURN_ARG(bool, returned)));
        QCOMPARE(returned, result);
        QCOMPARE(c.selectedCells(), QStringLiteral("%1,%2").arg(row).arg(col));
    }

    // Select Down at the last row refuses even when the last step went up.
    void selectDownAtTheLastRowAfterAnUpStep()
    {
        RowColFixture c;
        const int last = c.model->rowCount() - 1;
        c.selectCell(last, 0);
        // The main cell stays on the last row and the selection grows upwards to two cells.
        QVERIFY(c.f.window->commandSelectUp());
        QCOMPARE(c.selectedCells(), QStringLiteral("%1,0 %2,0").arg(last - 1).arg(last));
        // Down does not take the upper cell back here: with the main cell on the last row it
        // refuses, and both cells stay selected.
        QVERIFY(!c.f.window->commandSelectDown());
        QCOMPARE(c.selectedCells(), QStringLiteral("%1,0 %2,0").arg(last - 1).arg(last));
    }

    // On an editable table a block move stops at the end of the data block; on a read-only
    // one it goes to the last row whatever the cells hold.
    void moveSelectionDownByABlock_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("editable") << false;
        QTest::newRow("read-only") << true;
    }
    void moveSelectionDownByABlock()
    {
        QFETCH(bool, readOnly);
        // The empty row 2 splits the column into two blocks, so the end of the first block, row 1,
        // differs from the last row.
        RowColFixture c(QStringLiteral("a|b||d|e"));
        if (readOnly)
            c.table->setReadOnly(true, true);
        // Checks that the window's context reports the mode before the command runs, so that each
        // case really tests the mode it names.
        QCOMPARE(bool(c.f.window->context() & ReadOnly), readOnly);
        c.selectCell(0, 0);
        QVERIFY(c.f.window->commandMoveSelectionDownByABlock());
        QCOMPARE(c.mainCell(), QStringLiteral("%1,0").arg(readOnly ? c.model->rowCount() - 1 : 1));
    }

    // Extending by a block scrolls to the selection's far edge, and back to its near edge.
    void selectByABlockScrollsToTheEdge()
    {
        // Builds one column of 300 filled cells, x0 to x299: a single block, and long enough that
        // its last row is out of view while row 0 is shown.
        QByteArray lines;
        for (int row = 0; row < 300; ++row)
            lines += "x" + QByteArray::number(row) + "\n";
        WindowFixture f;
        const QString path = f.write(QStringLiteral("long.csv"), lines);
        QVERIFY(f.window->openFiles({path}));
        f.window->show();
        // Row positions and the viewport height mean something only after the window has been laid
        // out, so the test waits until it is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(f.window));
        TableView* table = f.table(path);
        // A row counts as shown when it lies wholly inside the viewport: its top is not above the
        // upper edge and its bottom is not below the lower one. A partly cut row does not count.
        const auto shown = [table](int row) {
            const int y = table->rowViewportPosition(row);
            return y >= 0 && y + table->rowHeight(row) <= table->viewport()->height();
        };
        table->tableModel()->setSelectionToCell(Range(0, 0, IndexModel));
        QVERIFY(shown(0));
        QVERIFY(f.window->commandSelectDownByABlock());
        // The check is retried for a while, as scrolling may finish only once events have been
        // processed.
        QTRY_VERIFY(shown(299));
        // The block step up takes the lower edge back from row 299 to the main cell in row 0, and
        // the view has to follow it.
        QVERIFY(f.window->commandSelectUpByABlock());
        QTRY_VERIFY(shown(0));
    }

    // Every match selected, the first found as the main cell; a run down a column is one range.
    void selectAllMatches()
    {
        // Holds x in five cells: three in a run down column 1 and two apart in the last row, so
        // both adjacent and scattered matches are covered.
        RowColFixture c(QStringLiteral("k,x,m|n,x,o|p,x,q|r,s,t|x,u,x"));
        c.selectCell(1, 1);
        QVERIFY(c.f.window->commandSelectAllMatches());
        QCOMPARE(c.selectedCells(), QStringLiteral("0,1 1,1 2,1 4,0 4,2"));
        // The search was started from 1,1, but the main cell moves to the match that comes first
        // in reading order.
        QCOMPARE(c.mainCell(), QStringLiteral("0,1"));
        // No text was typed, so the query takes over the text of the main cell and keeps it.
        QCOMPARE(c.table->findReplaceQuery().findText, QStringLiteral("x"));
        QCOMPARE(c.undoCount(), 0);
    }

    // Found cells come back as header numbers; with a hidden row above them the selection
    // still lands on the matching cells as shown.
    void selectAllMatchesBelowAHiddenRow()
    {
        RowColFixture c(QStringLiteral("k,q|x,r|m,x|x,s"));
        c.model->setHiddenRows({0}, true);
        QCOMPARE(c.text(), QStringLiteral("x,r|m,x|x,s"));
        c.selectCell(0, 0);
        QVERIFY(c.f.window->commandSelectAllMatches());
        // In the file the matches are in rows 1, 2 and 3; with row 0 hidden they are shown as rows
        // 0, 1 and 2. Without that shift each selected cell would be one row too low.
        QCOMPARE(c.selectedCells(), QStringLiteral("0,0 1,1 2,0"));
        QCOMPARE(c.mainCell(), QStringLiteral("0,0"));
    }

    // A query that finds nothing (the main cell's text read as a broken regular expression):
    // false, the selection unchanged.
    void selectAllMatchesWithoutMatch()
    {
        // The text a( has a group that is never closed, so it is not a valid regular expression.
        RowColFixture c(QStringLiteral("a(,b|c,d"));
        FindReplaceQuery query;
        query.regex = true;
        c.table->onFindReplaceQueryChanged(query);
        // Two cells are selected so that a selection reduced to the main cell would be noticed.
        c.model->setSelectionWithMainCell(Range(0, 0, IndexModel), RangeVector({Range(0, 0, 1, 0, IndexModel)}));
        QVERIFY(!c.f.window->commandSelectAllMatches());
        QCOMPARE(c.selectedCells(), QStringLiteral("0,0 1,0"));
        QCOMPARE(c.mainCell(), QStringLiteral("0,0"));
    }

    // With the bar closed the next cell holding the main cell's text becomes the main cell and
    // the earlier selection stays.
    void addNextMatchKeepsTheSelection()
    {
        // The other abc lies two rows down and in another column, so the search has to go on
        // across rows to reach 2,1.
        RowColFixture c(QStringLiteral("abc,q|r,s|t,abc"));
        c.selectCell(0, 0);
        QVERIFY(c.f.window->commandAddNextMatchToSelection());
        QCOMPARE(c.mainCell(), QStringLiteral("2,1"));
        QCOMPARE(c.selectedCells(), QStringLiteral("0,0 2,1"));
        QCOMPARE(c.table->findReplaceQuery().findText, QStringLiteral("abc"));
    }

    // Rows 2 and 3 repeat row 0, and row 4 repeats row 1. They are marked in column 0 although the
    // selected cell was in column 1, and the first of them becomes the main cell.
    void selectDuplicateRows()
    {
        RowColFixture c(QStringLiteral("a,b|c,d|a,b|a,b|c,d"));
        c.selectCell(0, 1);
        QVERIFY(c.f.window->commandSelectDuplicateRows());
        QCOMPARE(c.selectedCells(), QStringLiteral("2,0 3,0 4,0"));
        QCOMPARE(c.mainCell(), QStringLiteral("2,0"));
        QCOMPARE(c.undoCount(), 0);
    }

    // The search runs beside the interface thread, which keeps serving its events, under the
    // table's progress; its Cancel leaves the selection as it was.
    void selectDuplicatesOnAWorker_data()
    {
        QTest::addColumn<bool>("rows");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("selected");
        QTest::newRow("rows") << true << false << "2,0 3,0";
        // The starting cell 0,1 is in neither result, so finding it still selected shows that the
        // cancelled search changed nothing.
        QTest::newRow("rows cancelled") << true << true << "0,1";
        QTest::newRow("columns") << false << false << "0,2";
        QTest::newRow("columns cancelled") << false << true << "0,1";
    }

    void selectDuplicatesOnAWorker()
    {
        QFETCH(bool, rows);
        QFETCH(bool, cancel);
        QFETCH(QString, selected);
        RowColFixture c(QStringLiteral("a,b,a|c,d,c|a,b,a|a,b,a"));
        c.selectCell(0, 1);
        // The spy must be in place before the command runs, because the progress is shown while it
        // is running.
        QSignalSpy shown(c.model, &TableModel::progressShownSignal);
        // Cancels as soon as the progress is shown, so the outcome does not depend on how long the
        // search takes.
        if (cancel)
            connect(c.model, &TableModel::progressShownSignal, c.model, &TableModel::onProgressUpdateCanceled);
        const support::EventsServed events;
        // Cancelled cases also give true here, since the result tells only that the action was
        // enabled and triggered.
        QVERIFY(rows ? c.trigger(QStringLiteral("Select Duplicate Row(s)"))
                     : c.trigger(QStringLiteral("Select Duplicate Column(s)")));
        QVERIFY(events.served());
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().first().toString(), rows ? QStringLiteral("Finding duplicate rows...")
                                                        : QStringLiteral("Finding duplicate columns..."));
        // Checked straight after the trigger returns: the progress has to be gone by then, whether
        // the search finished or was cancelled.
        QVERIFY(!c.model->hasProgressDialog());
        QCOMPARE(c.selectedCellsWithin(4, 3), selected);
        QCOMPARE(c.undoCount(), 0);
    }
};

// Supplies the main function that runs the test class. The moc file is included after it because
// the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestRowColSelectionCommands)
#include "test_rowcol_selection_commands.moc"
