/*
 * Checks how the table view sizes and places its frozen bands and how it fits columns and rows.
 * Tests build a ViewFixture from CSV bytes, drive the grid or a band through setters, resizes and
 * emitted signals, then read the geometry back from the other side, so an update that fails to
 * cross between grid and band shows up as a mismatch. Tests that depend on visibility or on
 * laid-out positions show the window first. The later tests cover text measuring, width animation,
 * and which settings and signals a setter touches.
 */
#include "view_helpers.h"

#include "core/ExtensionData.h"
#include "commands/Commands.h"
#include "view/FrozenTableView.h"
#include "view/HeaderView.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>

using viewtest::csv;
using viewtest::ViewFixture;

namespace {

// The last line ends in a newline too, so splitting the result on '\n' gives count + 1 pieces, the
// last one empty. A count of zero gives no bytes at all.
QByteArray rows(int count, const QByteArray& line)
{
    QByteArray bytes;
    for (int r = 0; r < count; ++r)
        bytes += line + "\n";
    return bytes;
}

} // namespace

// No test leans on another: each builds its own fixture, so they can run alone or in a different
// order. Slots ending in _data only feed rows to the test of the same name.
class TestFrozenSizing : public QObject
{
    Q_OBJECT

private slots:
    // A right click on the grid, on a frozen band, or on a header of either, pops up that
    // widget's menu with the commands the window shared, whether the band shows or not.
    void contextMenusOfGridBandsAndHeaders()
    {
        ViewFixture f(rows(20, "a,b,c"), 400, 300, [](Settings& s) {
            s.setInt(33, 1);
            s.setBool(17, true);
        });
        QVERIFY(f.showActive());
        Commands commands;
        QAction copy(QStringLiteral("Copy Cell(s)"));
        QAction hideRows(QStringLiteral("Hide Selected Row(s)"));
        commands.at(QStringLiteral("Copy Cell(s)")).action = &copy;
        commands.at(QStringLiteral("Hide Selected Row(s)")).action = &hideRows;
        // The commands are shared while there are no header columns yet, so the corner view, shown
        // only further down, must have got its menu at this point as well.
        f.view->setupContextMenu(commands);
        FrozenTableView* band = f.view->horizontalFrozenView();
        QVERIFY(band->isVisible());
        // Returns the actions of the first visible menu and hides it, so a menu left open by one
        // step cannot satisfy the next. Only direct children count: a menu that belongs to a band
        // nested in the grid is not taken for the grid's own. An empty list means nothing popped
        // up, and the contains() check then fails.
        const auto popped = [](QWidget* owner) {
            const QList<QMenu*> menus = owner->findChildren<QMenu*>(Qt::FindDirectChildrenOnly);
            for (QMenu* menu : menus) {
                if (menu->isVisible()) {
                    menu->hide();
                    return menu->actions();
                }
            }
            return QList<QAction*>();
        };
        // The signal carries a point in viewport coordinates, which is what visualRect() works in.
        // Emitting it directly leaves out the mouse handling and tests only what is connected to
        // the signal.
        const QPoint cell = f.view->visualRect(f.view->model()->index(3, 1)).center();
        emit f.view->customContextMenuRequested(cell);
        QVERIFY(popped(f.view.get()).contains(&copy));
        emit band->customContextMenuRequested(band->visualRect(band->model()->index(0, 1)).center());
        QVERIFY(popped(band).contains(&copy));
        for (AbstractTableView* view : {static_cast<AbstractTableView*>(f.view.get()),
                                        static_cast<AbstractTableView*>(band)}) {
            QHeaderView* rowsHeader = view->verticalHeader();
            // The 2 pixel offset puts the point inside the first section instead of on its border.
            emit rowsHeader->customContextMenuRequested(QPoint(2, rowsHeader->sectionViewportPosition(0) + 2));
            QVERIFY(popped(rowsHeader).contains(&hideRows));
        }
        FrozenTableView* corner = f.view->cornerFrozenView();
        // The corner appears only once header columns stand beside the header rows, so the column
        // is added before visibility is checked.
        f.view->setNumberOfHeaderCols(1, false);
        QVERIFY(corner->isVisible());
        emit corner->customContextMenuRequested(corner->visualRect(corner->model()->index(0, 0)).center());
        QVERIFY(popped(corner).contains(&copy));
    }

    void frozenHeaderBandIsItsRowsPlusTwo()
    {
        // 500 rows hold far more than a 300 pixel window can show, so the scroll below really
        // moves the grid while the band has to stay put.
        ViewFixture f(rows(500, "a,b,c"), 400, 300, [](Settings& s) {
            s.setInt(33, 2);
            s.setBool(17, true);
        });
        QVERIFY(f.showActive());
        FrozenTableView* band = f.view->horizontalFrozenView();
        QVERIFY(band->isVisible());
        QCOMPARE(band->height(), f.view->rowHeight(0) + f.view->rowHeight(1) + 2);
        f.view->verticalScrollBar()->setValue(3000);
        QVERIFY(band->isVisible());
        // The band must not follow the grid's vertical scroll: its own bar stays at 0, and the row
        // at y = 1 is still row 0.
        QCOMPARE(band->verticalScrollBar()->value(), 0);
        QCOMPARE(band->rowAt(1), 0);

        // A header row resized in the band resizes the grid's row and grows the band.
        band->verticalHeader()->resizeSection(1, 50);
        // The resize was made on the band's header, so this height can only have come back through
        // the link from band to grid.
        QCOMPARE(f.view->rowHeight(1), 50);
        QCOMPARE(band->height(), f.view->rowHeight(0) + 50 + 2);
        // And a grid row resize reaches the band.
        f.view->setRowHeight(0, 40);
        QCOMPARE(band->rowHeight(0), 40);
        // The band over the header columns spans every row: without header columns it holds no
        // model (nor a header section per row); once shown it takes the grid's heights and
        // follows later resizes.
        FrozenTableView* columnBand = f.view->verticalFrozenView();
        QVERIFY(!columnBand->model());
        f.view->setNumberOfHeaderCols(1, false);
        // The band takes the grid's own model, unlike the band over the header rows, whose model
        // is cut down to those rows. Row numbers therefore mean the same in both, and heights can
        // be compared index by index.
        QCOMPARE(columnBand->model(), f.view->model());
        QCOMPARE(columnBand->rowHeight(0), 40);
        QCOMPARE(columnBand->rowHeight(1), 50);
        f.view->setRowHeight(2, 33);
        QCOMPARE(columnBand->rowHeight(2), 33);
        f.view->setNumberOfHeaderCols(0, false);
        // The band holds the header rows only, whatever the table's length.
        QCOMPARE(band->model()->rowCount(), 2);
        f.view->setNumberOfHeaderRows(3, false);
        QCOMPARE(band->model()->rowCount(), 3);
        // Row 2 joins the band with the 33 pixels it was given on the grid, so the height is 40 +
        // 50 + 33 + 2 = 125.
        QCOMPARE(band->height(), 40 + 50 + f.view->rowHeight(2) + 2);
        // Growing the band from two rows to three must not reset the heights it already had.
        QCOMPARE(band->rowHeight(1), 50);
    }

    // The bands stand over the grid's own columns and rows: the band over the header rows has
    // its own row-number column, which must be as wide as the grid's however many digits the
    // table's row numbers have.
    void bandsLineUpWithTheGrid_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("line");
        // The counts vary the digits in the row numbers: one digit for 4 rows, three for 101, six
        // for 300000. The width of the row-number column depends on them.
        QTest::newRow("small") << 4 << QByteArray("name,city,amount");
        QTest::newRow("tutorial") << 101 << QByteArray("1,Berg,Anna,1990-01-02T00:00:00Z,52000");
        QTest::newRow("many rows") << 300000 << QByteArray("a,b,c,d");
    }

    void bandsLineUpWithTheGrid()
    {
        QFETCH(int, count);
        QFETCH(QByteArray, line);
        ViewFixture f(rows(count, line), 700, 400, [](Settings& s) {
            s.setInt(33, 1);
            s.setInt(32, 1);
        });
        QVERIFY(f.showActive());
        FrozenTableView* band = f.view->horizontalFrozenView();
        FrozenTableView* columnBand = f.view->verticalFrozenView();
        QVERIFY(band->isVisible());
        QVERIFY(columnBand->isVisible());
        // Counts the data columns only, so the comparison stops where the table's data does.
        const int cols = f.model->columnCountModel();
        // Grid and band have viewports with different origins, so their raw column positions
        // cannot be compared. Mapping both into the view's coordinates gives the x at which a
        // column is really drawn.
        const auto gridX = [&](int c) {
            return f.view->viewport()->mapTo(f.view.get(), QPoint(f.view->columnViewportPosition(c), 0)).x();
        };
        const auto bandX = [&](int c) {
            return band->viewport()->mapTo(f.view.get(), QPoint(band->columnViewportPosition(c), 0)).x();
        };
        const auto gridY = [&](int r) {
            return f.view->viewport()->mapTo(f.view.get(), QPoint(0, f.view->rowViewportPosition(r))).y();
        };
        const auto columnBandY = [&](int r) {
            return columnBand->viewport()->mapTo(f.view.get(), QPoint(0, columnBand->rowViewportPosition(r))).y();
        };
        // A failed QVERIFY2 or QCOMPARE returns from this lambda alone, not from the test: the
        // failure is recorded, and the test goes on to the next check. The text passed in tells
        // which stage failed.
        const auto check = [&](const char* when) {
            for (int c = 0; c < cols; ++c) {
                // Columns further right start outside the viewport. Columns scrolled off to the
                // left have negative positions and are still compared.
                if (f.view->columnViewportPosition(c) >= f.view->viewport()->width())
                    break;
                QVERIFY2(gridX(c) == bandX(c), qPrintable(QStringLiteral("%1, column %2: grid x %3, band x %4")
                                                              .arg(QLatin1String(when)).arg(c)
                                                              .arg(gridX(c)).arg(bandX(c))));
            }
            QCOMPARE(band->verticalHeader()->width(), f.view->verticalHeader()->width());
            // Starts at the row now at the top of the viewport, so the same check works after
            // scrolling. At most five rows are compared; with the 4-row table the count ends the
            // loop first.
            const int top = f.view->rowAt(0);
            for (int r = top; r < top + 5 && r < count; ++r)
                QVERIFY2(gridY(r) == columnBandY(r), qPrintable(QStringLiteral("%1, row %2: grid y %3, band y %4")
                                                                    .arg(QLatin1String(when)).arg(r)
                                                                    .arg(gridY(r)).arg(columnBandY(r))));
        };
        check("at the start");
        f.view->horizontalScrollBar()->setValue(f.view->horizontalScrollBar()->maximum());
        check("scrolled right");
        f.view->scrollToCell(count - 1, 0, false, false, 2);
        // Lets posted layout and scroll events run before positions are read; otherwise the check
        // could see grid and band half updated.
        QApplication::processEvents();
        check("at the last row");
        // A resize lays the grid and the bands out again.
        f.view->resize(900, 450);
        QApplication::processEvents();
        check("resized");
    }

    void cornerFollowsBothFreezes()
    {
        ViewFixture f(rows(50, "a,b,c"), 400, 300, [](Settings& s) {
            s.setInt(33, 1);
            s.setInt(32, 1);
            s.setBool(17, true);
            s.setBool(16, false);
        });
        QVERIFY(f.showActive());
        // The rows are frozen and a header column exists, but the columns are not frozen yet, so
        // there is no corner.
        QVERIFY(!f.view->cornerFrozenView()->isVisible());
        // Created after the view is shown, so signals sent during setup are not counted.
        QSignalSpy properties(f.view.get(), &TableView::filePropertiesChangedSignal);
        f.view->setFreezeHeaderCols(true, true);
        QVERIFY(f.view->verticalFrozenView()->isVisible());
        QVERIFY(f.view->cornerFrozenView()->isVisible());
        // The column band is exactly as wide as its column, without the 2 extra pixels that the
        // row band adds to its height.
        QCOMPARE(f.view->verticalFrozenView()->width(), f.view->columnWidth(0));
        QCOMPARE(properties.count(), 1);
        // Letting go of the rows is enough to remove the corner, since it needs both freezes. This
        // slot reports no change of file properties, so the count stays at 1.
        f.view->setFreezeHeaderRowsSlot(false);
        QVERIFY(!f.view->cornerFrozenView()->isVisible());
        QVERIFY(!f.view->horizontalFrozenView()->isVisible());
        QCOMPARE(properties.count(), 1);
    }

    void lettersKeepTheFirstColumnNumber()
    {
        ViewFixture f(csv("a,b"));
        f.view->setFirstColIndex(5, false);
        QCOMPARE(f.model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("5"));
        Settings settings;
        settings.setBool(40, true);
        f.view->processSettings(settings);
        // While letters are shown the file setting reads 0, yet the 5 set above is kept inside the
        // view: turning letters off brings it back in both the setting and the header.
        QCOMPARE(f.view->getFileSettings().getInt(13), 0);
        QCOMPARE(f.model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("A"));
        settings.setBool(40, false);
        f.view->processSettings(settings);
        QCOMPARE(f.view->getFileSettings().getInt(13), 5);
        QCOMPARE(f.model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("5"));
    }

    void columnAutoFitRules()
    {
        const QByteArray longCell(1000, 'w');
        // Column 0 has "h" in the first line and nothing below, column 1 a short text, column 2 a
        // thousand characters and column 3 a medium text. That gives one column for each rule
        // checked here.
        ViewFixture f("h,h,h,h\n,short," + longCell + ",mid text\n,,,\n", 600, 300, [](Settings& s) {
            s.setInt(33, 1);
            s.setBool(0, true);
        });
        // An empty column gets the default width, not the width of empty text.
        QCOMPARE(f.view->columnWidth(0), 80);
        QCOMPARE(f.view->estimateColWidth(0, 50, 80, 800), 80);
        bool allEmpty = false;
        // The last argument reports emptiness separately from the width. Column 0 counts as empty
        // in spite of the "h" in its first line.
        f.view->estimateColWidth(0, 50, -1, -1, &allEmpty);
        QVERIFY(allEmpty);
        // A very long cell caps its column at the maximum at once.
        QCOMPARE(f.view->columnWidth(2), 800);
        QVERIFY(f.view->columnWidth(1) < 800);
        // A lower maximum narrows every wider column.
        f.view->setMaxColWidth(100, false);
        // Column 2 stood at 800, so a new maximum of 100 must shrink it at once and not only at
        // the next fit.
        QCOMPARE(f.view->columnWidth(2), 100);
        QVERIFY(f.view->columnWidth(3) <= 100);
        // An explicit resize keeps to the cap too; the selected-width setter does not.
        f.view->resizeCol(1, 300);
        QCOMPARE(f.view->columnWidth(1), 100);
        // The setter below acts on the selected columns, so a cell of column 1 has to be selected
        // first.
        f.select(0, 1);
        f.view->setSelectedColWidths(300);
        QCOMPARE(f.view->columnWidth(1), 300);
    }

    // Texts are measured by hidden tables made at the first measure: a view that fits nothing
    // builds none, and one whose text size changed before its first fit measures in that size.
    void textsAreMeasuredInTheCellFontOfTheirTime()
    {
        const QByteArray bytes = "h\nsome longer text\n";
        ViewFixture plain(bytes);
        // Must run before the first estimate, because that call creates the hidden tables. The
        // search goes through all descendants, not only direct children.
        QVERIFY(plain.view->findChildren<QTableWidget*>().isEmpty());
        const int width = plain.view->estimateColWidth(0, 50, 80, 800);
        ViewFixture large(bytes, 640, 400, [](Settings& s) { s.setInt(SettingId::TextSize, 30); });
        QVERIFY(large.view->findChildren<QTableWidget*>().isEmpty());
        // Half as wide again as the plain view's result is a loose bound: it holds whatever font
        // the machine uses, but fails if the larger size was ignored.
        QVERIFY2(large.view->estimateColWidth(0, 50, 80, 800) > width * 3 / 2, QByteArray::number(width));
        // A later change of size reaches the tables made meanwhile.
        Settings settings = plain.view->getFileSettings();
        settings.setInt(SettingId::TextSize, 30);
        plain.view->processSettings(settings);
        // The plain view made its tables at the old size, the large one at the new size. Equal
        // widths show that the old tables took the new font.
        QCOMPARE(plain.view->estimateColWidth(0, 50, 80, 800), large.view->estimateColWidth(0, 50, 80, 800));
    }

    void sampledRowsAreTheSameForEveryColumn()
    {
        // Rows after 100 are sampled every 10,000 / 50 = 200th row: row 150 is not read,
        // row 300 is.
        QByteArray bytes = rows(10000, ",");
        // Piece n of the split is table row n. The empty last piece survives the join and keeps
        // the final newline.
        QList<QByteArray> lines = bytes.split('\n');
        lines[150] = QByteArray(60, 'x') + ",";
        lines[300] = "," + QByteArray(60, 'y');
        bytes = lines.join('\n');
        ViewFixture f(bytes);
        // Widths come back in the order of the columns asked for. Reading goes 100, 300, 500 and
        // so on, so the 60 x's in row 150 are missed and column 0 stays at the default 80, while
        // the y's in row 300 widen column 1.
        const std::vector<int> widths = f.view->estimateColWidths({0, 1}, 50, 80, 800);
        QCOMPARE(widths[0], 80);
        QVERIFY(widths[1] > 200);
    }

    void emptyRowsKeepTheDefaultHeightUnderRowAutoFit()
    {
        ViewFixture f(csv("a,b||line one"), 400, 300, [](Settings& s) { s.setBool(1, true); });
        QVERIFY(f.showActive());
        const int minimum = f.view->verticalHeader()->minimumSectionSize();
        // Starts all three rows at the smallest height the header accepts, so a height of 24
        // afterwards can only come from the calls below.
        for (int r = 0; r < 3; ++r)
            f.view->setRowHeight(r, minimum);
        f.view->enforceEmptyRowHeight(1);
        f.view->enforceEmptyRowHeight(2);
        // Row 1 is empty and is raised to the default. Row 2 holds text and is left as it was,
        // although the same call was made for it.
        QCOMPARE(f.view->rowHeight(1), 24);
        QCOMPARE(f.view->rowHeight(2), minimum);
        // Rows beyond the data take the default height whatever they show.
        const int buffer = f.model->rowCountModel();
        QVERIFY(buffer < f.model->rowCount());
        f.view->setRowHeight(buffer, 70);
        f.view->enforceEmptyRowHeight(buffer);
        QCOMPARE(f.view->rowHeight(buffer), 24);
        f.view->setMaxRowHeight(30, false);
        for (int r = 0; r < 3; ++r)
            QVERIFY(f.view->rowHeight(r) <= 30);
    }

    void insertionShiftsWidthsAndOpensAnimated()
    {
        ViewFixture f(csv("a,b,c,d,e"));
        // Gives the columns the widths 50, 60, 70, 80 and 90, all different, so a shifted width
        // shows which column it came from.
        for (int c = 0; c < 5; ++c)
            f.view->setColumnWidth(c, 50 + 10 * c);
        // Column 2 inserted: the old columns 2, 3 move on to 3, 4 with their widths.
        f.view->resizeColsBeforeInsert({2});
        QCOMPARE(f.view->columnWidth(3), 70);
        QCOMPARE(f.view->columnWidth(4), 80);
        QCOMPARE(f.view->columnWidth(1), 60);
        f.view->setColumnWidth(2, 0);
        f.view->setColWidths({2}, 80);
        // The width runs from 0 to 80 over time, so the test waits for the end value instead of
        // reading it at once.
        QTRY_COMPARE(f.view->columnWidth(2), 80);
        f.view->setColWidthsSlot(QVariant(50));
        // The slot's value is the percentage still to go: 100 gives the starting width 0, and 0
        // gives the target 80. With 50 the sum is 80 - 80 * 50 / 100 = 40. The view must still
        // remember start and target after the animation has ended.
        QCOMPARE(f.view->columnWidth(2), 80 + (0 - 80) * 50 / 100);
    }

    void fileParameterSetters()
    {
        ViewFixture f(csv("a,b"));
        QSignalSpy status(f.view.get(), &TableView::updateStatusBarSignal);
        QSignalSpy properties(f.view.get(), &TableView::filePropertiesChangedSignal);
        // No save delimiter is given, so saving uses the opening one, in the view and in the model
        // alike. The last argument decides whether the change of file properties is announced; the
        // status bar is updated either way.
        f.view->setDelimiter(QStringLiteral(";"), QString(), true);
        QCOMPARE(f.view->openDelimiter(), QStringLiteral(";"));
        QCOMPARE(f.view->saveDelimiter(), QStringLiteral(";"));
        QCOMPARE(f.model->getSaveDelimiter(), QStringLiteral(";"));
        QCOMPARE(status.count(), 1);
        QCOMPARE(properties.count(), 1);
        f.view->setDelimiter(QStringLiteral(","), QStringLiteral("\t"), false);
        QCOMPARE(status.count(), 2);
        QCOMPARE(properties.count(), 1);
        // After a save the file is written with the save delimiter, so the tab becomes the opening
        // delimiter too. The second save finds nothing to change and must not announce anything.
        f.view->onSuccessfulSave();
        QCOMPARE(f.view->openDelimiter(), QStringLiteral("\t"));
        QCOMPARE(properties.count(), 2);
        f.view->onSuccessfulSave();
        QCOMPARE(properties.count(), 2);

        f.view->setExtensionData(ExtensionData(QStringLiteral("tsv"), QStringLiteral("\t"), QStringLiteral(";"),
                                               LineEndingType::LF, EncodingType::UTF16LE, ParsingStandard::DELIMITER_ONLY));
        const Settings file = f.view->getFileSettings();
        QCOMPARE(file.getString(7), QStringLiteral("\t"));
        QCOMPARE(file.getString(6), QStringLiteral(";"));
        // One encoding fills two settings, 11 and 12, and one parsing standard fills 35 and 36, so
        // the pairs must agree after the call.
        QCOMPARE(settingEnumValue(file.settingsById.at(11)->value), int(EncodingType::UTF16LE));
        QCOMPARE(settingEnumValue(file.settingsById.at(12)->value), int(EncodingType::UTF16LE));
        QCOMPARE(settingEnumValue(file.settingsById.at(35)->value), int(ParsingStandard::DELIMITER_ONLY));
        QCOMPARE(settingEnumValue(file.settingsById.at(36)->value), int(ParsingStandard::DELIMITER_ONLY));
        QCOMPARE(f.model->getExtension(), QStringLiteral("tsv"));
    }

    void tableSettingsApplyOnlyOnce()
    {
        ViewFixture f(csv("a,b|c,d"));
        QCOMPARE(f.view->numberOfHeaderRows(), 0);
        Settings other;
        other.setInt(33, 3);
        other.setBool(37, true);
        other.setInt(14, 7);
        other.setInt(5, 30); // Default Row Height is a window setting: it applies.
        // The table is already loaded here. Settings that belong to the table must not overwrite
        // its state, while the window setting passes through to the view and to the row header's
        // default section size.
        f.view->processSettings(other);
        QCOMPARE(f.view->numberOfHeaderRows(), 0);
        QVERIFY(!f.view->isReadOnly());
        QCOMPARE(f.view->firstRowIndex(), 0);
        QCOMPARE(f.view->defaultRowHeight(), 30);
        QCOMPARE(f.view->verticalHeader()->defaultSectionSize(), 30);
    }
};

// Supplies main() with the application object that widgets need. The include after it brings in
// the generated meta-object code, which a Q_OBJECT class defined in a .cpp file requires.
QTEST_MAIN(TestFrozenSizing)
#include "test_frozen_sizing.moc"
