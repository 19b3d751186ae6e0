/*
 * Drives the main window's prompt slots by name through Qt's meta-object system, so that one table
 * of slot names and prompt lines covers all the listed slots. One test walks the window's own
 * slots and fails on a prompt slot that neither list holds. The other runs once per table row: it
 * opens a small table in a fresh fixture, invokes the slot, compares the launcher's prompt line,
 * then escapes until the launcher is closed. Text and undo state are recorded before the slot runs
 * and compared at the end, so a prompt that edits the table merely by opening fails here.
 */
#include "prompt_fixture.h"
#include "support/ModalAnswerer.h"

#include <QMetaMethod>
#include <QSet>
#include <QUndoStack>

#include <utility>
#include <vector>
#include <QtTest>

// Every prompt slot that a command opens, with the first line of its prompt: on a small table
// with a block selected, the slot opens the launcher with that line, and Escape closes it with
// the table and its undo steps as they were.

using namespace prompttest;

namespace {

// Three columns with a header row and three data rows, large enough for the block from 1,1 to 2,2
// that the test selects to lie inside the data and leave cells around it untouched.
const QString kTable = QStringLiteral("h,k,m|1,x,abc|2,y,zz|3,z,abcd");

// Slot, the prompt line it shows.
const std::vector<std::pair<const char*, const char*>> kPrompts = {
    {"onAddFilterPrompt", "Column or Row to Filter:"},
    {"onAddHiddenRangePrompt", "Rows/Columns to Hide:"},
    {"onAppendCellContentsMultiCellPrompt", "Select an Append Option:"},
    {"onAppendCellContentsSingleValuePrompt", "Append the Following Text:"},
    {"onCloseFolderPrompt", "Close Folder:"},
    {"onColumnLookupFromFilePrompt", "Select the File to Look Up Data From:"},
    {"onConvertDateTimeFormatFrom", "Select Format to Convert From:"},
    {"onConvertNumberFormatTo", "Select Format to Convert To:"},
    {"onCustomOnlineMapPrompt", "Enter Custom Map Domain:"},
    {"onCustomPlaceCurrentDateTimeStamp", "Enter Date/Time Format:"},
    {"onCustomSearchEnginePrompt", "Enter Custom Search Engine Domain:"},
    {"onDelimiterOptionsPrompt", "Delimiter Commands:"},
    {"onDuplicateCellContentsToPrompt", "Duplicate Cell Contents To:"},
    {"onDuplicateColsMultipleTimesPrompt", "Number of Columns:"},
    {"onDuplicateFilePrompt", "Duplicate File Name:"},
    {"onDuplicateRowsMultipleTimesPrompt", "Number of Rows:"},
    {"onEncodingOptionsPrompt", "Encoding Commands:"},
    // One table: straight to the format step.
    {"onExportWhichFilesPrompt", "Select Which Format to Export to:"},
    {"onFileModeOptionsPrompt", "File Mode Commands:"},
    {"onFillSelectedCellsWithSeriesPrompt", "Fill Selected Cells With Series:"},
    {"onFiltersOptionsPrompt", "Filter Commands:"},
    {"onFirstIdValuePrompt", "First ID Number:"},
    {"onGoToCellPrompt", "Go to Cell:"},
    {"onGoToColumnByNamePrompt", "Go to Column:"},
    {"onGoToFilePrompt", "Go to File:"},
    {"onInsertColsMultipleTimesPrompt", "Number of Cols:"},
    {"onInsertRowsMultipleTimesPrompt", "Number of Rows:"},
    {"onJoinSelectedCellsHorizontallyPrompt", "Type in a Separator:"},
    {"onJoinSelectedCellsVerticallyPrompt", "Type in a Separator:"},
    {"onKeepOnlyLeftPartPrompt", "Type in Index:"},
    {"onKeepOnlyMiddlePartPrompt", "Type in Index and Number of Characters:"},
    {"onKeepOnlyRightPartPrompt", "Type in Index:"},
    {"onLineEndingOptionsPrompt", "Set Line Ending:"},
    {"onMoveCellContentsToPrompt", "Move to Cell:"},
    {"onMoveColContentsToPrompt", "Move to the Left of Column:"},
    {"onMoveRowContentsToPrompt", "Move Above Row:"},
    {"onOpenRecentFilePrompt", "Open Recent File:"},
    {"onPlaceCurrentDateTimeStamp", "Select Current Date/Time Format:"},
    {"onPrependCellContentsMultiCellPrompt", "Select a Prepend Option:"},
    {"onPrependCellContentsSingleValuePrompt", "Prepend the Following Text:"},
    {"onRandomNumberDecimalPrompt", "Enter the range or values to select from:"},
    {"onRandomNumberIntPrompt", "Enter the range or values to select from:"},
    {"onReloadFileWithDelimiterPrompt", "Set Delimiter:"},
    {"onReloadFileWithEncodingPrompt", "Set Encoding:"},
    {"onReloadFileWithParsingStandardPrompt", "Select a Parsing Option:"},
    {"onRemoveIndividualFiltersPrompt", "Clear Filter:"},
    {"onRenameFilePrompt", "Rename File:"},
    {"onReshapeSelectedCellsColumnWisePrompt", "Number of Rows (or Columns - See Examples Below):"},
    {"onReshapeSelectedCellsRowWisePrompt", "Number of Columns (or Rows - See Examples Below):"},
    {"onSelectFromMainCellToPrompt", "Select to Cell:"},
    {"onSetBehaviorWhenFileIsChangedExternally", "Behavior When File Is Changed Externally:"},
    {"onSetDateOrderingPrompt", "Date Ordering:"},
    {"onSetDefaultColumnWidthPrompt", "Set Default Column Width:"},
    {"onSetDefaultRowHeightPrompt", "Set Default Row Height:"},
    {"onSetDelimiterForFileSavePrompt", "Set Delimiter:"},
    {"onSetEncodingForFileSavePrompt", "Set Encoding:"},
    {"onSetFirstColIndexPrompt", "First Column Index:"},
    {"onSetFirstRowIndexPrompt", "First Row Index:"},
    {"onSetFontPrompt", "Select a Font:"},
    {"onSetLanguagePrompt", "Select a Language:"},
    {"onSetLineEndingForFileSavePrompt", "Set Line Ending:"},
    {"onSetMaxColWidthPrompt", "Set Maximum Column Width:"},
    {"onSetMaxRowHeightPrompt", "Set Maximum Row Height:"},
    {"onSetMinFileSizeReadOnlyQuery", "Min File Size (MB) to Launch a Read Only Mode Query:"},
    {"onSetMinNumTableColsPrompt", "Minimum Number of Table Columns:"},
    {"onSetMinNumTableRowsPrompt", "Minimum Number of Table Rows:"},
    {"onSetNumBufferColsPrompt", "Number of Buffer Columns:"},
    {"onSetNumBufferRowsPrompt", "Number of Buffer Rows:"},
    {"onSetNumDecimals", "Number of Decimals:"},
    {"onSetNumberFormatPrompt", "Number Format:"},
    {"onSetNumberOfHeaderColsPrompt", "Number of Header Columns:"},
    {"onSetNumberOfHeaderRowsPrompt", "Number of Header Rows:"},
    {"onSetOnlineMapPrompt", "Select a Map Domain:"},
    {"onSetParsingStandardForFileSavePrompt", "Select a Parsing Option:"},
    {"onSetSearchEnginePrompt", "Select a Search Engine Domain:"},
    {"onSetSelectedColWidthsPrompt", "Set Selected Column Widths:"},
    {"onSetSelectedRowHeightsPrompt", "Set Selected Row Heights:"},
    {"onSetTextSizePrompt", "Text Size (Whole Number):"},
    {"onSetThemePrompt", "Select a Theme:"},
    {"onSplitSelectedCellsHorizontallyPrompt", "Select a Split Option:"},
    {"onSplitSelectedCellsVerticallyPrompt", "Select a Split Option:"},
    {"onTableDimensionsOptionsPrompt", "Table Dimensions Commands:"},
    {"onViewEditFiltersPrompt", "Edit Filter:"},
    {"onZeroFillWholeNumbers", "Total Number of Digits:"},
};

// Prompt slots that open no launcher on such a table, by design.
const QSet<QString> kNoLauncher = {
    // Edit the filter or hidden range given to them (a filter list entry, a hidden header's
    // menu); the prompts they lead to are the add prompts' chains, in the table.
    QStringLiteral("onEditSpecificFilterPrompt"),
    QStringLiteral("onChangeFilterLocationPrompt"),
    QStringLiteral("onChangeHiddenRangePrompt"),
    // The format step of Export again, for the tables its first step chose (its breadcrumb).
    QStringLiteral("onExportWhichFormatPrompt"),
};

} // namespace

// The two tests complete each other: the first keeps the lists in step with the window, the second
// checks the behaviour of the listed slots. A name in kNoLauncher satisfies the first and is not
// run by the second.
class TestPromptSlots : public QObject
{
    Q_OBJECT

private slots:
    // A new prompt slot of the window (on...Prompt) is listed here.
    void everyPromptSlotIsListed()
    {
        // Starts from the exceptions and adds the tested slots, so a slot passes when it is in
        // either list.
        QSet<QString> listed = kNoLauncher;
        for (const auto& [slot, prompt] : kPrompts)
            listed << QString::fromLatin1(slot);
        const QMetaObject& meta = MainWindow::staticMetaObject;
        // methodOffset() is the index of the first method that MainWindow itself declares, so
        // slots inherited from Qt's window classes are not examined.
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            const QMetaMethod method = meta.method(i);
            const QString name = QString::fromLatin1(method.name());
            // Only names that begin with "on" and end in "Prompt" are enforced. Slots such as
            // onSetNumDecimals or onConvertNumberFormatTo are in the table too, but a new one
            // named like them would not be reported as missing and has to be added by hand.
            if (method.methodType() == QMetaMethod::Slot && name.startsWith(QLatin1String("on"))
                && name.endsWith(QLatin1String("Prompt")))
                QVERIFY2(listed.contains(name), qPrintable(name));
        }
    }

    void opensAndEscapes_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("prompt");
        // The slot name doubles as the row name, so a failure names the slot and a single slot can
        // be run from the command line, as in opensAndEscapes:onGoToCellPrompt. Slot names must
        // therefore stay distinct in the table, even where two slots share a prompt line.
        for (const auto& [slot, prompt] : kPrompts)
            QTest::newRow(slot) << QString::fromLatin1(slot) << QString::fromLatin1(prompt);
    }
    void opensAndEscapes()
    {
        QFETCH(QString, slot);
        // A new fixture for each row keeps a prompt, setting or selection of one slot from
        // reaching the next.
        PromptFixture f;
        TableView* view = f.open(kTable);
        QVERIFY(view);
        // Several of the slots work on a selection, so a block of two rows and two columns is
        // selected before any slot runs. The snapshots below are taken after it.
        selectModelBlock(view, 1, 1, 2, 2);
        const QString before = shownText(view);
        const int steps = view->undoStack()->count();
        const int index = view->undoStack()->index();

        // No answer is queued, so done() further down is asked with nothing expected. It must
        // exist before the slot is invoked in order to be there for a message box the slot might
        // open.
        support::ModalAnswerer answers;
        bool opened = false;
        // The direct connection runs the slot before the call returns, so its result is already in
        // opened. The call itself yields false when no slot of that name without arguments and
        // with a bool result exists, which catches a misspelt or changed table entry apart from a
        // slot that declines.
        QVERIFY(QMetaObject::invokeMethod(f.window, slot.toLatin1().constData(), Qt::DirectConnection,
                                          Q_RETURN_ARG(bool, opened)));
        // Lets events posted while the prompt was opening run first, so the checks see the settled
        // state.
        QApplication::processEvents();
        QVERIFY(opened);
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QVERIFY2(f.prompt.isOpen(), "no launcher shown");
        // Compares with the "prompt" column of the current data row, which is why that column is
        // not fetched above.
        QTEST(f.prompt.prompt(), "prompt");

        // Escape steps back through any steps to the table.
        for (int i = 0; i < 10 && f.prompt.isOpen(); ++i)
            f.prompt.escape();
        // The loop above gives up after ten Escapes, so a prompt that keeps reopening fails here
        // instead of hanging the test.
        QVERIFY(!f.prompt.isOpen());
        QCOMPARE(shownText(view), before);
        // Count and index are both needed: an undone step would leave the count as it was and move
        // only the index.
        QCOMPARE(view->undoStack()->count(), steps);
        QCOMPARE(view->undoStack()->index(), index);
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestPromptSlots)
#include "test_prompt_slots.moc"
