/*
 * Checks TableModel as a whole: loading, reloading and cancelling, saving, header labels, grid
 * size, writes and their signals, index conversions and cell colours. Each test builds its own
 * model and reads results through the item-model calls, signal spies and files on disk. The tests
 * that need data load a 3 x 3 fixture from a temporary folder made by init. Order matters in many
 * of them: a spy must exist before the call it watches, and hidden lines change what a later model
 * index means.
 */
#include "support/ModelHelpers.h"

#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

using namespace modeltest;

// The private slots are run by Qt Test, with init before each of them and before each data row.
// path and fixture rely on the folder init creates, so they can't be used before it.
class TestTableModelCore : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const QString& name) const { return m_dir->filePath(name); }

    // A 3 x 3 fixture with a quoted field, loaded synchronously.
    QString fixture()
    {
        // Writes the file anew and returns its path; loading it is left to the caller. The quoted
        // field holds the delimiter, so a reader that ignored quotes would find four columns in
        // the second row.
        const QString file = path(QStringLiteral("fixture.csv"));
        writeFile(file, "name,city,n\r\nAda,\"Paris, FR\",1\r\nBob,Rome,2\r\n");
        return file;
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void loadsThroughTheModel_data()
    {
        QTest::addColumn<bool>("threaded");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("direct") << false << false;
        QTest::newRow("threaded") << true << false;
        QTest::newRow("direct, read-only") << false << true;
        QTest::newRow("threaded, read-only") << true << true;
    }
    void loadsThroughTheModel()
    {
        // Runs the same load directly and on a thread, editable and read-only. Apart from when the
        // signal comes and how large the grid is, the four cases must agree.
        QFETCH(bool, threaded);
        QFETCH(bool, readOnly);
        const QString file = fixture();
        TableModel model;
        auto tester = attachTester(model);
        model.setNumBufferRows(2);
        model.setNumBufferCols(1);
        // Created before loadFile, since a direct load emits the signal before the call returns
        // and a later spy would miss it.
        QSignalSpy finished(&model, &TableModel::loadFinishedSignal);
        model.loadFile(support::loadRequest(file, threaded, readOnly));
        // A direct load has ended when loadFile returns; a threaded one ends later, once.
        QCOMPARE(finished.count(), threaded ? 0 : 1);
        if (threaded)
            QVERIFY(finished.wait(10000));
        // Gives a threaded load 50 ms more, so that a second finished signal would be caught by
        // the count that follows.
        QTest::qWait(threaded ? 50 : 0);
        QCOMPARE(finished.count(), 1);

        QCOMPARE(model.numLoadedRows(), 3);
        QCOMPARE(model.numLoadedCols(), 3);
        // The grid covers the data and the buffer, except for a read-only table.
        QCOMPARE(model.rowCount(), readOnly ? 3 : 5);
        // Three data columns and one buffer column give 4, as three rows and two buffer rows give
        // 5 above. A read-only table can't grow, so it gets no buffer.
        QCOMPARE(model.columnCount(), readOnly ? 3 : 4);
        QCOMPARE(gridText(model, 3, 3), QStringLiteral("name,city,n|Ada,Paris, FR,1|Bob,Rome,2"));
        QCOMPARE(model.headerData(0, Qt::Vertical).toString(), QStringLiteral("0"));
        QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("2"));
        QCOMPARE(model.getFileName(), QStringLiteral("fixture.csv"));

        // Saved back byte for byte.
        const QString copy = path(QStringLiteral("copy.csv"));
        // The equal bytes show that the quotes around "Paris, FR" and the CR LF line ends survive
        // loading and saving, although the grid shows the text without quotes.
        QVERIFY(model.saveFileAs(copy, false, false));
        QCOMPARE(readFile(copy), readFile(file));
    }

    void headerLabelsAndSortArrows()
    {
        const QString file = fixture();
        TableModel model;
        QVERIFY(loadAndWait(model, file));
        // The labels are the raw index plus this start value, so row 0 now shows 1.
        model.first_row_index = 1;
        model.first_col_index = 1;
        QCOMPARE(model.headerData(0, Qt::Vertical).toString(), QStringLiteral("1"));

        // The column header shows where rows were sorted from, the row header the reverse.
        model.setRowSortState({0, 0, 1});
        // The row state {0, 0, 1} marks column header 1 with U+2BC5, and the column state {1, 1,
        // 2} marks row header 2 with U+2BC6. Row header 1 stays bare. With 2 as the first value,
        // below, the arrow disappears.
        model.setColSortState({1, 1, 2});
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("2 ") + QChar(0x2BC5));
        QCOMPARE(model.headerData(2, Qt::Vertical).toString(), QStringLiteral("3 ") + QChar(0x2BC6));
        QCOMPARE(model.headerData(1, Qt::Vertical).toString(), QStringLiteral("2"));
        model.setColSortState({2, 1, 2});
        QCOMPARE(model.headerData(2, Qt::Vertical).toString(), QStringLiteral("3"));

        // Letters follow the visible position, numbers the raw index.
        model.setHiddenCols({1}, true);
        // With raw column 1 hidden, model column 1 stands for raw column 2, and 2 + 1 gives "3".
        // As a letter the same column is "B", from its visible position 1; its raw index would
        // have given "C".
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("3"));
        model.cols_as_letters = true;
        model.first_col_index = 0;
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("B"));
        QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::FontRole).typeId(), QMetaType::QFont);
        QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());

        // Setting the header text it already shows changes nothing.
        QSignalSpy headers(&model, &QAbstractItemModel::headerDataChanged);
        // Two calls but one signal: the first passes the label already shown, returns false and
        // emits nothing.
        QVERIFY(!model.setHeaderData(0, Qt::Horizontal, model.headerData(0, Qt::Horizontal), Qt::DisplayRole));
        QVERIFY(model.setHeaderData(0, Qt::Horizontal, QStringLiteral("other")));
        QCOMPARE(headers.count(), 1);
    }

    // The model keeps no parameters of its own: it reads and writes the data layer's format.
    void fileParametersLiveInTheDataLayer()
    {
        const QString file = fixture();
        TableModel model;
        LoadRequest request = support::loadRequest(file);
        // Set apart from the delimiter used for reading, which shows that the two are kept
        // separately and that the request's format reaches the data layer.
        request.format.saveDelimiter = ';';
        request.format.parsingStandard = ParsingStandard::SPARSE_QUOTES;
        model.loadFile(request);
        QCOMPARE(model.getParsingStandard(), ParsingStandard::SPARSE_QUOTES);
        QCOMPARE(model.getSaveDelimiter(), QStringLiteral(";"));
        QVERIFY(model.setLineEnding(LineEndingType::LF));
        model.setSaveWithTrailingDelimiters(false);
        QVERIFY(model.setExtension(QStringLiteral("tsv")));
        QVERIFY(!model.setExtension(QStringLiteral("tsv")));
        // Read from the container itself and not through the model's getters, so a setter that
        // kept its value in the model alone would fail here.
        const FileFormat& stored = model.tableData().container()->format();
        QCOMPARE(stored.lineEnding, LineEndingType::LF);
        QVERIFY(!stored.saveWithTrailingDelimiters);
        QCOMPARE(model.getExtension(), model.tableData().getExtension());

        // A reload keeps the standard the file was loaded with.
        QSignalSpy finished(&model, &TableModel::loadFinishedSignal);
        QVERIFY(model.reloadWithDelimiter(QStringLiteral("\t")));
        // wait counts signals that arrive while it runs, so this also needs the reload to finish
        // after reloadWithDelimiter has returned.
        QVERIFY(finished.wait(10000));
        QCOMPARE(model.getDelimiter(), QStringLiteral("\t"));
        QCOMPARE(model.getParsingStandard(), ParsingStandard::SPARSE_QUOTES);
        QCOMPARE(model.tableData().container()->format().parsingStandard, ParsingStandard::SPARSE_QUOTES);
    }

    void reloadResetsSortStatesAndHiddenLines()
    {
        const QString file = fixture();
        TableModel model;
        auto tester = attachTester(model);
        QVERIFY(loadAndWait(model, file));
        // Sets a sort state, a hidden row and a range of disabled columns, so that the checks
        // after the reload have something to find if it isn't reset. One hidden row of three
        // leaves the count at 2.
        model.setRowSortState({0, 0, 1});
        model.setHiddenRows({1}, true);
        model.setHiddenDisabledCols({{5, 6}}, true);
        QCOMPARE(model.rowCountModel(), 2);

        // The file already uses a comma, so there is nothing to reload and the call returns false.
        // The spy is created after it and sees just the real reload.
        QVERIFY(!model.reloadWithDelimiter(QStringLiteral(",")));
        QSignalSpy finished(&model, &TableModel::loadFinishedSignal);
        QVERIFY(model.reloadWithDelimiter(QStringLiteral(";")));
        QVERIFY(finished.wait(10000));
        QCOMPARE(model.getDelimiter(), QStringLiteral(";"));
        // The save delimiter follows the new reading delimiter.
        QCOMPARE(model.getSaveDelimiter(), QStringLiteral(";"));
        QCOMPARE(model.getRowSortState(), SortState());
        QVERIFY(model.getHiddenRows().empty());
        QVERIFY(model.getHiddenDisabledCols().empty());
        QCOMPARE(model.rowCountModel(), model.rowCountRaw());
        // The fixture holds no semicolon, so each line becomes a single column.
        QCOMPARE(model.columnCountRaw(), 1);
    }

    void failedAndCancelledLoadsLeaveAnEmptyGrid()
    {
        TableModel model;
        auto tester = attachTester(model);
        // Loads real data first, so that the empty grid after the failure comes from clearing and
        // not from a model that was empty anyway.
        QVERIFY(loadAndWait(model, fixture()));
        QVERIFY(model.rowCount() > 0);

        QSignalSpy failed(&model, &TableModel::loadFailedSignal);
        QSignalSpy cancelled(&model, &TableModel::loadCanceledSignal);
        // loadAndWait returns true here too: it tells that the load has ended, not that it
        // succeeded. The failed signal makes the difference, and it must not come with the
        // cancelled one.
        QVERIFY(loadAndWait(model, path(QStringLiteral("missing.csv"))));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(cancelled.count(), 0);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.columnCount(), 0);
        QCOMPARE(model.numLoadedRows(), 0);

        // Cancelling a threaded load as soon as it starts.
        QByteArray big;
        // 200000 lines keep the thread busy long enough for cancelLoad to reach it while it is
        // still running.
        for (int i = 0; i < 200000; ++i)
            big += "some,text,for,the,load," + QByteArray::number(i) + "\n";
        const QString file = path(QStringLiteral("big.csv"));
        QVERIFY(writeFile(file, big));
        QSignalSpy finished(&model, &TableModel::loadFinishedSignal);
        model.loadFile(support::loadRequest(file, true));
        QVERIFY(model.cancelLoad(true));
        // A cancelled load still ends with the finished signal, so code waiting for the end of a
        // load isn't left hanging.
        QVERIFY(finished.wait(10000));
        QCOMPARE(cancelled.count(), 1);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.columnCount(), 0);

        // Without a running load: reset empties and reports, no reset does nothing.
        QVERIFY(!model.cancelLoad(false));
        QVERIFY(model.cancelLoad(true));
        // With no load running, cancelLoad(true) sends both signals before it returns, so each
        // count goes from 1 to 2 without waiting.
        QCOMPARE(cancelled.count(), 2);
        QCOMPARE(finished.count(), 2);
    }

    void emptyReadOnlyFileDoesNotThrow()
    {
        const QString file = path(QStringLiteral("empty.csv"));
        QVERIFY(writeFile(file, ""));
        TableModel model;
        auto tester = attachTester(model);
        // Puts the main cell outside the empty table before the load. It must still be at (3,2)
        // afterwards, although the grid then has no rows at all.
        model.setSelectionToCell(Range(3, 2, IndexModel));
        try {
            QVERIFY(loadAndWait(model, file, false, true));
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.getMainCell(), Range(3, 2, IndexModel));
    }

    void autoSaveReportsOnlyASuccessfulSave()
    {
        // A folder of its own, since the test deletes it halfway to make a save fail.
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("t.csv"));
        QVERIFY(writeFile(file, "a,b\r\n"));
        TableModel model;
        QVERIFY(loadAndWait(model, file));
        QSignalSpy clean(&model, &TableModel::undoStackCleanChangedSignal);

        model.autoSave(); // the setting is off
        QCOMPARE(clean.count(), 0);
        model.setSaveAfterEachEdit(true);
        model.setData(model.index(0, 0), QStringLiteral("x"));
        model.autoSave();
        // The signal reports the stack as clean, so it may come just when the file has really been
        // written; the file's content is checked along with it.
        QCOMPARE(clean.count(), 1);
        QCOMPARE(readFile(file), QByteArray("x,b\r\n"));

        // The folder is gone: the save fails and the stack must stay dirty.
        QVERIFY(folder.remove());
        model.setData(model.index(0, 0), QStringLiteral("y"));
        model.autoSave();
        QCOMPARE(clean.count(), 1);

        // A model without a file has nowhere to save to, so autoSave does nothing even with the
        // setting on.
        TableModel untitled;
        untitled.setSaveAfterEachEdit(true);
        QSignalSpy untitledClean(&untitled, &TableModel::undoStackCleanChangedSignal);
        untitled.autoSave();
        QCOMPARE(untitledClean.count(), 0);
        QCOMPARE(untitled.getFileName(), QStringLiteral("untitled"));
    }

    void gridCoversDataBufferAndSelection()
    {
        TableModel model;
        auto tester = attachTester(model);
        model.refreshLayout();
        // No data, no buffer, no minimum: still one row and one column.
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.columnCount(), 1);

        QVERIFY(loadAndWait(model, fixture()));
        // The data has 3 rows, but a main cell at row 9 needs rows 0 to 9, so the grid grows to
        // 10.
        model.setSelectionToCell(Range(9, 1, IndexModel));
        model.refreshLayout();
        QCOMPARE(model.rowCount(), 10);
        // Hidden rows shrink the count a selection needs.
        model.setHiddenRows({0, 1}, true);
        // Two hidden rows take 10 down to 8 at once, with no refreshLayout call. The main cell at
        // row 9 no longer exists then and is moved to row 7.
        QCOMPARE(model.rowCount(), 8);
        // A main cell beyond the shrunk grid moves to its last row and is selected alone.
        QCOMPARE(model.getMainCell().row1, 7);
        QCOMPARE(model.getSelection().ranges.size(), std::size_t(1));

        // The minimum wins over the 3 data columns.
        model.setMinNumCols(6);
        QCOMPARE(model.columnCount(), 6);
    }

    void writesAndTheirSignals()
    {
        TableModel model;
        auto tester = attachTester(model);
        QVERIFY(loadAndWait(model, fixture()));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // 34 is Qt::ItemIsEnabled (32) plus Qt::ItemIsEditable (2). Qt::ItemIsSelectable is left
        // out, so views don't select these cells through the item flags.
        QCOMPARE(int(model.flags(model.index(0, 0))), 34);
        QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);

        // Any role writes the text; an unchanged value still notifies.
        QVERIFY(model.setData(model.index(1, 0), QStringLiteral("Cy"), Qt::DisplayRole));
        // The return value tells whether the text changed, the signal doesn't: this call returns
        // false, yet the count below is 2.
        QVERIFY(!model.setData(model.index(1, 0), QStringLiteral("Cy")));
        QCOMPARE(changed.count(), 2);

        // A hidden raw cell is written without a notification.
        model.setHiddenRows({2}, true);
        changed.clear();
        // setDataRaw takes the row as a raw index. Raw row 2 is hidden and has no place in the
        // grid, so there is no cell to report, but the text is stored all the same.
        QVERIFY(model.setDataRaw(model.index(2, 0), QStringLiteral("Hid")));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(model.dataRaw(model.index(2, 0)).toString(), QStringLiteral("Hid"));
        QVERIFY(model.setDataWithoutSignal(model.index(0, 0), QStringLiteral("N")));
        QCOMPARE(changed.count(), 0);

        // Preview mode refuses every write.
        model.setPreviewMode(true);
        // A refused write returns false, emits nothing and leaves the text "N" in place. Switching
        // to preview mode has also emptied the selection and set the main cell's row to -1.
        QVERIFY(!model.setData(model.index(0, 0), QStringLiteral("no")));
        QVERIFY(!model.setDataRaw(model.index(0, 0), QStringLiteral("no")));
        QVERIFY(!model.insertRows(0, 1));
        QVERIFY(!model.removeColumns(0, 1));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(model.dataRaw(model.index(0, 0)).toString(), QStringLiteral("N"));
        QCOMPARE(model.getSelection().ranges.size(), std::size_t(0));
        QCOMPARE(model.getMainCell().row1, -1);
    }

    void insertAndRemoveThroughTheModel()
    {
        TableModel model;
        auto tester = attachTester(model);
        QVERIFY(loadAndWait(model, fixture()));
        const int rows = model.rowCount();
        QVERIFY(model.insertRows(1, 2));
        QCOMPARE(model.rowCount(), rows + 2);
        QCOMPARE(model.rowCountRaw(), 5);
        // Two rows inserted before row 1 push Ada from row 1 to row 3, and the 3 raw rows become
        // 5. The removals below take these rows out again and then the name column.
        QCOMPARE(model.data(model.index(3, 0)).toString(), QStringLiteral("Ada"));
        QVERIFY(model.removeRows(1, 2));
        QVERIFY(model.removeColumns(0, 1));
        QCOMPARE(tableText(model), QStringLiteral("city,n|Paris, FR,1|Rome,2"));
        // A start before the first row and a count of zero, in the next line, both return true.
        QVERIFY(model.removeRows(-1, 1));
        QVERIFY(model.insertColumns(0, 0));
        model.clearTable();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.rowCountRaw(), 0);
    }

    void indexConversions()
    {
        TableModel model;
        QVERIFY(loadAndWait(model, fixture()));
        // From here a header number is the raw index plus 1 for rows and plus 10 for columns. Raw
        // row 1 is then hidden, so model rows 0 and 1 stand for raw rows 0 and 2.
        model.first_row_index = 1;
        model.first_col_index = 10;
        model.setHiddenRows({1}, true);
        QCOMPARE(model.rowsModelToRaw({0, 1}), (std::vector<int>{0, 2}));
        // Model row 1 is raw row 2, and 2 + 1 gives 3. An index of -1 has no header number and
        // gives INT_MIN, as the next lines check for rows and columns.
        QCOMPARE(model.rowModelToHeader(1), 3);
        QCOMPARE(model.rowModelToHeader(-1), INT_MIN);
        QCOMPARE(model.colsRawToHeader({-1, 0}), (std::vector<int>{INT_MIN, 10}));
        // No header number stands for raw 0, and a hidden row has no model index.
        QCOMPARE(model.rowsHeaderToModel({INT_MIN, 2, 3}), (std::vector<int>{0, -1, 1}));

        Range block(1, 0, 5, 7, IndexModel);
        block.value = QStringLiteral("v");
        const Range header = model.rangeToHeader(block);
        QCOMPARE(header.index_type, int(IndexHeader));
        QCOMPARE(header.row1, 3);
        QCOMPARE(header.col1, 10);
        QCOMPARE(header.row2, 5); // the far corner is carried over
        QCOMPARE(header.value.toString(), QStringLiteral("v"));
        // The way back undoes the first corner: row 3 becomes 1 and column 10 becomes 0.
        const Range back = model.rangeToModel(header);
        QCOMPARE(back.row1, 1);
        QCOMPARE(back.col1, 0);
        // Raw row 1 is hidden. With true the conversion settles on visible row 0; with false it
        // gives -1, so the caller can tell that the row isn't shown.
        QCOMPARE(model.rangeRawToModel(Range(1, 0, IndexRaw), true).row1, 0);
        QCOMPARE(model.rangeRawToModel(Range(1, 0, IndexRaw), false).row1, -1);
        // Without an index type the conversion to model indices gives a range over everything,
        // while rangeToHeader, below, refuses the same input with an exception.
        QCOMPARE(model.rangeToModel(Range(1, 1, IndexNone)).kind, int(RangeKind::All));

        try {
            model.rangeToHeader(Range(1, 1, IndexNone));
            QFAIL("no exception");
        } catch (const std::runtime_error& e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("range needs an index type."));
        }
    }

    void backgroundColours()
    {
        TableModel model;
        QVERIFY(loadAndWait(model, fixture()));
        model.mainCellColor = Qt::red;
        model.selectedCellColor = Qt::blue;
        model.cellColor = QColor(100, 100, 100);
        model.cellShade1Color = QColor(110, 110, 110);
        model.headerCellColor = Qt::green;
        model.num_header_rows = 1;
        model.shade_every_other_col = true;
        // Selects cells (1,0) and (1,1) as a relative range with offset 0, to check that such a
        // range is coloured like a plain one.
        Range row(1, 0, 1, 1, IndexModel);
        row.is_relative = true;
        row.relative_offset = 0;
        model.setSelection(RangeVector({row}), true);
        const auto bg = [&](int r, int c) { return model.data(model.index(r, c), Qt::BackgroundRole).value<QColor>(); };
        QCOMPARE(bg(0, 0), QColor(Qt::green));
        QCOMPARE(bg(1, 0), QColor(Qt::red)); // the first cell is the main cell
        QCOMPARE(bg(1, 1), QColor(Qt::blue));
        // Neither selected nor in the header row, so the plain colours show: column 0 has the base
        // colour, and column 1 the shade given to every other column.
        QCOMPARE(bg(2, 0), QColor(100, 100, 100));
        QCOMPARE(bg(2, 1), QColor(110, 110, 110));

        // The main cell's row glows while it is the only cell selected.
        model.setSelectionToCell(Range(2, 0, IndexModel));
        model.highlight_main_cell_row = true;
        model.mainCellEmanationColor = QColor(200, 0, 0);
        model.mainCellEmanationAlpha = 0.5f;
        // Alpha 0.5 mixes both colours half and half: red is (200 + 100) / 2 = 150, green and blue
        // are (0 + 100) / 2 = 50. Row 1 isn't the main cell's row and keeps the base colour.
        QCOMPARE(bg(2, 2), QColor(150, 50, 50));
        QCOMPARE(bg(1, 2), QColor(100, 100, 100));
        QCOMPARE(model.data(model.index(0, 0), Qt::FontRole).value<QFont>().weight(), int(QFont::Bold));
    }

    void parameterSetters()
    {
        TableModel model;
        // A new model already has the extension csv and isn't read-only, so setting these values
        // again returns false.
        QVERIFY(!model.setExtension(QStringLiteral("csv")));
        QVERIFY(model.setExtension(QStringLiteral("tsv")));
        QVERIFY(!model.setReadOnly(false));
        QVERIFY(model.setReadOnly(true));
        QSignalSpy delimiter(&model, &TableModel::setDelimiterSignal);
        QSignalSpy ending(&model, &TableModel::setLineEndingSignal);
        // The request functions pass the wanted value on as the first argument of a signal, which
        // the spies read back.
        QVERIFY(model.requestDelimiter(QStringLiteral(";")));
        QVERIFY(model.requestLineEnding(LineEndingType::LF));
        QCOMPARE(delimiter.at(0).at(0).toString(), QStringLiteral(";"));
        QCOMPARE(ending.at(0).at(0).value<LineEndingType>(), LineEndingType::LF);
        // The first argument is the reading delimiter and the second the one for saving, so the
        // stored save delimiter is a comma and not the tab.
        QVERIFY(model.setDelimiter(QStringLiteral("\t"), QStringLiteral(",")));
        QCOMPARE(model.tableData().format().saveDelimiter, ',');

        // Preview mode switched on twice clears the selection once.
        model.setSelectionToCell(Range(1, 1, IndexModel));
        model.setPreviewMode(true);
        // Set between the two switches: if the second setPreviewMode(true) cleared the selection
        // state again, these corners would be lost.
        model.setPendingCorners(Range(2, 2, IndexModel), Range(3, 3, IndexModel));
        model.setPreviewMode(true);
        QCOMPARE(model.getStartCorner(), Range(2, 2, IndexModel));
        // A selection set during preview mode is ignored.
        model.setSelection(RangeVector({Range(0, 0, IndexModel)}), true);
        QVERIFY(model.getSelection().ranges.empty());
    }
};

// The application object this creates also runs the event loop that the threaded loads need to
// deliver their signals.
QTEST_MAIN(TestTableModelCore)
#include "test_tablemodel_core.moc"
