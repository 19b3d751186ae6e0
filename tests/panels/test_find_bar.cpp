/*
 * Drives a find and replace bar and a results list with simulated keys and clicks, then checks
 * what they show and which signals they send. Bar tests that need focus build a BarFixture, act on
 * its edits and buttons, and read the outcome from signal spies or from the bar's two queries, one
 * taken from the edits and one from the histories. List tests feed in numbered results starting at
 * row 10, so a clicked line can be traced to its result by arithmetic. Each test builds its own
 * widgets, so no widget state passes from one test to the next.
 */
#include "panels/FindReplaceWidget.h"
#include "panels/FindResultsModel.h"
#include "panels/FindResultsView.h"
#include "panels/FindResultsWidget.h"
#include "widgets/CloseButton.h"
#include "widgets/Resources.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <string_view>

namespace {

// The bar in a window of its own, shown and focused on its find edit.
struct BarFixture
{
    explicit BarFixture(bool replace)
    {
        // The height of 140 leaves room for the taller layout, which modesShowTheirRowsAndHeights
        // expects to be 120 pixels high.
        window.resize(900, 140);
        // The window is the parent and deletes the bar, so the raw pointer in the fixture must not
        // be deleted by a test.
        bar = new FindReplaceWidget(&window);
        if (replace)
            bar->showReplaceLayout();
        else
            bar->showFindLayout();
        window.show();
        QApplication::setActiveWindow(&window);
        // Waiting comes before setFocus because a widget becomes QApplication::focusWidget() only
        // while its window is active; several tests compare against that.
        active = QTest::qWaitForWindowActive(&window);
        bar->findEdit()->setFocus();
    }

    QWidget window;
    FindReplaceWidget* bar = nullptr;
    bool active = false;
};

// Builds one result in header index terms, with the text stored as the value of its cell range.
// The list shows this text in its second column and hands the range back when the line is clicked.
FindResult resultAt(int row, int col, const QString& text)
{
    FindResult result;
    result.cell = Range(row, col, IndexHeader);
    result.cell.value = text;
    return result;
}

FindResultVector numberedResults(int count)
{
    FindResultVector results;
    // Result i sits in row 10 + i, so its cell row differs from both its position in the vector
    // and its line in the list. A mix-up of the three gives a wrong number instead of passing by
    // chance.
    for (int i = 0; i < count; ++i)
        results.push_back(resultAt(10 + i, 3, QStringLiteral("text %1").arg(i)));
    return results;
}

// count matches in displayed rows 10, 11, ... of column 3, with the texts "text 0", "text 1", ...
FindMatches numberedMatches(int count)
{
    FindMatches matches;
    matches.setIndexType(IndexHeader);
    for (int i = 0; i < count; ++i) {
        const QByteArray text = QStringLiteral("text %1").arg(i).toUtf8();
        // The string_view borrows the buffer of the named QByteArray, which therefore has to live
        // through this call. The length is in UTF-8 bytes, not in QString characters.
        matches.add(10 + i, 3, 0, 4, std::string_view(text.constData(), std::size_t(text.size())));
    }
    return matches;
}

} // namespace

// Qt Test runs each private slot as a test of its own, except initTestCase and the slot ending in
// _data, which supplies the rows for the test of the same name.
class TestFindBar : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so the resources call comes before any widget
    // is built.
    void initTestCase() { initCoreResources(); }

    void modesShowTheirRowsAndHeights()
    {
        FindReplaceWidget bar;
        // A bar that has not been given a layout reports mode 3; the find layout is 0 and the
        // replace layout is 1. The query sent when the bar hides carries 3 as well.
        QCOMPARE(bar.mode(), 3);
        QCOMPARE(bar.getFindReplaceQuery(true).mode, 3);
        bar.showFindLayout();
        QCOMPARE(bar.mode(), 0);
        QCOMPARE(bar.height(), 80);
        bar.showReplaceLayout();
        QCOMPARE(bar.mode(), 1);
        QCOMPARE(bar.height(), 120);
        // isVisible() is true only when the ancestors are shown too, so the bar has to be shown
        // before the checks on its children mean anything. The heights above are already right
        // without it.
        bar.show();
        QVERIFY(bar.replaceEdit()->isVisible());
        QVERIFY(bar.optionButton(FindReplaceWidget::PreviewReplace)->isVisible());
        bar.showFindLayout();
        QCOMPARE(bar.height(), 80);
        // The bar itself stays shown here, so a false result means that the layout hid the replace
        // row, not that the whole window is hidden.
        QVERIFY(!bar.replaceEdit()->isVisible());
        QVERIFY(!bar.optionButton(FindReplaceWidget::PreviewReplace)->isVisible());
        QVERIFY(bar.findEdit()->isVisible());
        // The replace buttons share one width in replace mode.
        bar.showReplaceLayout();
        QCOMPARE(bar.replaceAllButton()->width(), bar.findNextButton()->width());
    }

    void historiesFollowTheButtons()
    {
        BarFixture f(true);
        // The spy records the arguments of each emission as QVariants, so the query is read back
        // with at(0).value<FindReplaceQuery>().
        QSignalSpy next(f.bar, &FindReplaceWidget::findNextMatchButtonClickedSignal);
        // Before any search the history query is empty.
        QVERIFY(f.bar->getFindReplaceQuery(false).findText.isEmpty());

        QTest::keyClicks(f.bar->findEdit(), QStringLiteral("abc"));
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(f.bar->findNextButton(), Qt::LeftButton);
        // Three clicks with an unchanged text send three signals but leave one history entry, so
        // repeated searches do not fill the history with copies.
        QCOMPARE(f.bar->findHistory(), QStringList{QStringLiteral("abc")});
        QCOMPARE(next.count(), 3);
        QCOMPARE(next.last().at(0).value<FindReplaceQuery>().findText, QStringLiteral("abc"));

        // An empty find text after a non-empty one is remembered and searched for.
        f.bar->findEdit()->clear();
        QTest::mouseClick(f.bar->findNextButton(), Qt::LeftButton);
        // The newest entry comes first: the empty text precedes "abc". Code that skips empty texts
        // when it records a search would break this.
        QCOMPARE(f.bar->findHistory(), (QStringList{QString(), QStringLiteral("abc")}));
        QVERIFY(next.last().at(0).value<FindReplaceQuery>().findText.isEmpty());

        // Replace buttons remember both texts; the edits' query and the history query differ.
        QTest::keyClicks(f.bar->findEdit(), QStringLiteral("x"));
        QTest::keyClicks(f.bar->replaceEdit(), QStringLiteral("y"));
        QSignalSpy replace_all(f.bar, &FindReplaceWidget::replaceAllButtonClickedSignal);
        QTest::mouseClick(f.bar->replaceAllButton(), Qt::LeftButton);
        QCOMPARE(f.bar->replaceHistory().value(0), QStringLiteral("y"));
        // The find edit was cleared above, so typing "x" makes it the whole text. The query sent
        // by the button already holds both new texts and mode 1.
        const FindReplaceQuery sent = replace_all.last().at(0).value<FindReplaceQuery>();
        QCOMPARE(sent.findText, QStringLiteral("x"));
        QCOMPARE(sent.replaceText, QStringLiteral("y"));
        QCOMPARE(sent.mode, 1);
        QTest::keyClicks(f.bar->findEdit(), QStringLiteral("z"));
        // The "z" lands behind the "x" already in the edit. Passing true reads the edits and gives
        // "xz"; passing false reads the histories, which still hold "x" because no button was
        // clicked since.
        QCOMPARE(f.bar->getFindReplaceQuery(true).findText, QStringLiteral("xz"));
        QCOMPARE(f.bar->getFindReplaceQuery(false).findText, QStringLiteral("x"));
    }

    void eachButtonSendsItsSignal()
    {
        BarFixture f(true);
        QTest::keyClicks(f.bar->findEdit(), QStringLiteral("a"));
        // The spies exist before the first click, so a button wired to a second one of these
        // signals would push that count above 1. Find Next is covered by
        // historiesFollowTheButtons.
        QSignalSpy prev(f.bar, &FindReplaceWidget::findPrevMatchClickedSignal);
        QSignalSpy all(f.bar, &FindReplaceWidget::findAllButtonClickedSignal);
        QSignalSpy replace_next(f.bar, &FindReplaceWidget::replaceNextMatchButtonClickedSignal);
        QSignalSpy replace_prev(f.bar, &FindReplaceWidget::replacePrevButtonClickedSignal);
        QSignalSpy close(f.bar, &FindReplaceWidget::closeButtonClickedSignal);
        QTest::mouseClick(f.bar->findPrevButton(), Qt::LeftButton);
        QTest::mouseClick(f.bar->findAllButton(), Qt::LeftButton);
        QTest::mouseClick(f.bar->replaceNextButton(), Qt::LeftButton);
        QTest::mouseClick(f.bar->replacePrevButton(), Qt::LeftButton);
        QTest::mouseClick(f.bar->closeButton(), Qt::LeftButton);
        QCOMPARE(prev.count() + all.count() + replace_next.count() + replace_prev.count() + close.count(), 5);
        QCOMPARE(prev.count(), 1);
        QCOMPARE(all.count(), 1);
        QCOMPARE(replace_next.count(), 1);
        QCOMPARE(replace_prev.count(), 1);
        QCOMPARE(close.count(), 1);
    }

    void optionKeysToggleWithoutTyping_data()
    {
        // The enum values travel through the table as int and are cast back in the test, so the
        // columns need no metatype for them.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("option");
        const int alt = int(Qt::AltModifier);
        const int alt_shift = int(Qt::AltModifier | Qt::ShiftModifier);
        // Case sensitivity and regex can each be reached by two key combinations, one with Alt
        // alone and one with Alt+Shift; the other five options have rows with Alt+Shift only.
        QTest::newRow("alt+a") << int(Qt::Key_A) << alt << int(FindReplaceWidget::CaseSensitive);
        QTest::newRow("alt+/") << int(Qt::Key_Slash) << alt << int(FindReplaceWidget::Regex);
        QTest::newRow("alt+shift+a") << int(Qt::Key_A) << alt_shift << int(FindReplaceWidget::CaseSensitive);
        QTest::newRow("alt+shift+r") << int(Qt::Key_R) << alt_shift << int(FindReplaceWidget::Regex);
        QTest::newRow("alt+shift+w") << int(Qt::Key_W) << alt_shift << int(FindReplaceWidget::WholeWord);
        QTest::newRow("alt+shift+l") << int(Qt::Key_L) << alt_shift << int(FindReplaceWidget::WholeCell);
        QTest::newRow("alt+shift+s") << int(Qt::Key_S) << alt_shift << int(FindReplaceWidget::InSelection);
        QTest::newRow("alt+shift+h") << int(Qt::Key_H) << alt_shift << int(FindReplaceWidget::HighlightMatches);
        QTest::newRow("alt+shift+p") << int(Qt::Key_P) << alt_shift << int(FindReplaceWidget::PreviewReplace);
    }

    void optionKeysToggleWithoutTyping()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, option);
        BarFixture f(false);
        // Showing a bar sends a live query too, so the spy is created after the fixture has shown
        // its window. Otherwise the count of 1 below would not belong to the key alone.
        QSignalSpy live(f.bar, &FindReplaceWidget::findReplaceQuerySignal);
        // The key goes to the find edit, where the user would be typing. The bar has to act on it
        // before the edit takes it as text, which the empty text below confirms.
        QTest::keyClick(f.bar->findEdit(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(f.bar->optionButton(FindReplaceWidget::Option(option))->isChecked());
        QVERIFY(f.bar->findEdit()->text().isEmpty());
        QCOMPARE(live.count(), 1);
    }

    void previewReplaceCountsOnlyInReplaceMode()
    {
        BarFixture f(false);
        QTest::keyClick(f.bar->findEdit(), Qt::Key_P, Qt::AltModifier | Qt::ShiftModifier);
        // The toggle can be switched on in find mode although its button is hidden there. Both
        // queries still report false until the replace layout is shown, and then the stored state
        // counts without another key press.
        QVERIFY(f.bar->optionButton(FindReplaceWidget::PreviewReplace)->isChecked());
        QVERIFY(!f.bar->getFindReplaceQuery(true).previewReplace);
        QVERIFY(!f.bar->getFindReplaceQuery(false).previewReplace);
        f.bar->showReplaceLayout();
        QVERIFY(f.bar->getFindReplaceQuery(true).previewReplace);
    }

    void returnAndKeypadEnterFindNext()
    {
        BarFixture f(true);
        QSignalSpy next(f.bar, &FindReplaceWidget::findNextMatchButtonClickedSignal);
        QTest::keyClicks(f.bar->findEdit(), QStringLiteral("abc"));
        QTest::keyClicks(f.bar->replaceEdit(), QStringLiteral("xyz"));
        // Return in the replace edit searches for the find text and leaves the replace history.
        QTest::keyClick(f.bar->replaceEdit(), Qt::Key_Return);
        QCOMPARE(next.count(), 1);
        QCOMPARE(next.last().at(0).value<FindReplaceQuery>().findText, QStringLiteral("abc"));
        // Return in the replace edit acts as Find Next, and so "xyz" is not recorded. In
        // historiesFollowTheButtons it takes a replace button to put a text into this history.
        QVERIFY(f.bar->replaceHistory().isEmpty());
        // The key was sent to the replace edit, so this shows that searching moves the focus back
        // to the find edit.
        QCOMPARE(QApplication::focusWidget(), f.bar->findEdit());
        // Keypad Enter with Shift still searches; Shift+Return does not.
        QTest::keyClick(f.bar->findEdit(), Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier);
        QCOMPARE(next.count(), 2);
        QTest::keyClick(f.bar->findEdit(), Qt::Key_Return, Qt::ShiftModifier);
        // The count stays at the 2 reached with keypad Enter. The two keys have different codes in
        // Qt, Key_Enter and Key_Return, and the bar treats Shift differently for them.
        QCOMPARE(next.count(), 2);
    }

    void setFindReplaceQueryFillsHistoriesAndToggles()
    {
        BarFixture f(true);
        QTest::keyClicks(f.bar->findEdit(), QStringLiteral("typed"));
        // Created after the typing, so that nothing sent by those keystrokes is counted.
        QSignalSpy live(f.bar, &FindReplaceWidget::findReplaceQuerySignal);
        // Equal to the current state: three entries anyway, no live query.
        f.bar->setFindReplaceQuery(FindReplaceQuery());
        // Even the empty texts of a default query are entered, one in each of the three histories.
        // The find edit is left alone and keeps "typed".
        QCOMPARE(f.bar->findHistory().size(), 1);
        QCOMPARE(f.bar->replaceHistory().size(), 1);
        QCOMPARE(f.bar->fileFilterHistory().size(), 1);
        QCOMPARE(live.count(), 0);
        QCOMPARE(f.bar->findEdit()->text(), QStringLiteral("typed"));

        // Two options change: two live queries.
        FindReplaceQuery query;
        query.findText = QStringLiteral("a");
        query.caseSensitive = true;
        query.wholeCell = true;
        f.bar->setFindReplaceQuery(query);
        // The first call sent nothing, so both live queries come from this one: one for
        // caseSensitive and one for wholeCell. The new find text adds none.
        QCOMPARE(live.count(), 2);
        QCOMPARE(f.bar->findHistory().value(0), QStringLiteral("a"));
        // The text set by the call went to the history, so the history query is the one to read
        // back. The option flags come along with it, and regex stays off.
        const FindReplaceQuery back = f.bar->getFindReplaceQuery(false);
        QVERIFY(back.caseSensitive && back.wholeCell && !back.regex);
    }

    void noMatchShowsUntilTheNextKeystroke()
    {
        BarFixture f(false);
        f.bar->showNoMatch(QStringLiteral("abc"));
        QCOMPARE(f.bar->messageLabel()->text(), QStringLiteral("No matches found for \"abc\"."));
        f.bar->hide();
        f.bar->show();
        // Hiding and showing must not clear the message, though showing sends a live query. Only
        // the key press below empties it.
        QVERIFY(!f.bar->messageLabel()->text().isEmpty());
        f.bar->findEdit()->setFocus();
        QTest::keyClick(f.bar->findEdit(), Qt::Key_X);
        QVERIFY(f.bar->messageLabel()->text().isEmpty());
    }

    void hidingSendsTheDefaultQueryBeforeClosing()
    {
        QStringList order; // outlives the bar, which reports again as it is destroyed
        BarFixture f(false);
        QTest::keyClicks(f.bar->findEdit(), QStringLiteral("abc"));
        connect(f.bar, &FindReplaceWidget::findReplaceQuerySignal, this,
                [&order](const FindReplaceQuery& query) { order << QStringLiteral("query %1").arg(query.mode); });
        connect(f.bar, &FindReplaceWidget::closedSignal, this, [&order] { order << QStringLiteral("closed"); });
        f.bar->hide();
        // The order matters to a listener: the reset to mode 3 arrives while the bar still counts
        // as open, and the closed signal comes last.
        QCOMPARE(order, (QStringList{QStringLiteral("query 3"), QStringLiteral("closed")}));
        // Showing sends the live query again.
        order.clear();
        f.bar->show();
        // Mode 0 shows that the find layout survives hiding; the mode 3 sent before was not kept
        // as the state of the bar.
        QCOMPARE(order, QStringList{QStringLiteral("query 0")});
    }

    void focusGoesToTheFindEditWithItsTextSelected()
    {
        BarFixture f(false);
        f.bar->findEdit()->setText(QStringLiteral("abc"));
        // The fixture left the focus in the find edit, so it is moved away first. Otherwise the
        // bar would have nothing to hand on, and the test could not tell whether it did.
        f.window.setFocus();
        f.bar->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), f.bar->findEdit());
        QCOMPARE(f.bar->findEdit()->selectedText(), QStringLiteral("abc"));
    }

    void iconColorNamesTheImages()
    {
        FindReplaceWidget bar;
        bar.setIconColor(QColor(QStringLiteral("#00CC00")));
        QCOMPARE(bar.iconColor(), QColor(0, 0xcc, 0));
        const QIcon icon = bar.optionButton(FindReplaceWidget::CaseSensitive)->icon();
        QVERIFY(!icon.isNull());
        // A QIcon made from a file name is not null even if the file cannot be loaded, so only
        // asking for a pixmap proves that the coloured image exists.
        QVERIFY(!icon.pixmap(18, 13).isNull());
    }

    void resultsListTexts()
    {
        FindResultsWidget list;
        list.setupUi();
        list.setFindResults({});
        FindResultsModel* model = list.resultsModel();
        // The header line takes row 0 even without results, so the model is never empty and result
        // n, counted from 1, sits in row n.
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("0 matches found."));
        // Without any flags the header can be neither selected nor made current.
        QCOMPARE(model->flags(model->index(0, 0)), Qt::NoItemFlags);

        list.setFindResults({resultAt(15, 3, QStringLiteral("hello"))});
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("1 match found:"));
        // The first column is built from the cell range: row 15 and column 3 give "r15 c3:".
        QCOMPARE(model->index(1, 0).data().toString(), QStringLiteral("r15 c3:"));
        QCOMPARE(model->index(1, 1).data().toString(), QStringLiteral("hello"));
        QVERIFY(model->flags(model->index(1, 1)) & Qt::ItemIsSelectable);
        QCOMPARE(list.table()->columnSpan(0, 0), 2);

        list.setFindResults(numberedResults(9));
        QCOMPARE(model->rowCount(), 10);
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("9 matches found:"));
        // 10 rows would need 252 pixels: the list stops at 200 and scrolls.
        QCOMPARE(list.height(), 200);
        list.setFindResults(numberedResults(2));
        // The header and two results need less than the 200 pixel limit, so the list shrinks again
        // after the long one.
        QCOMPARE(list.height(), 75);
    }

    void clickingAResultSelectsIt()
    {
        QWidget window;
        auto* list = new FindResultsWidget(&window);
        list->setupUi();
        list->resize(400, 200);
        list->setFindResults(numberedResults(5));
        window.resize(420, 220);
        window.show();
        // Clicks are aimed with visualRect, so the window has to be on screen with its final
        // geometry first.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy selected(list, &FindResultsWidget::findAllResultSelected);
        FindResultsView* table = list->table();
        // The header line emits nothing.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(0, 0)).center());
        QCOMPARE(selected.count(), 0);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(3, 1)).center());
        QCOMPARE(selected.count(), 1);
        // List row 3 is the third result, i = 2 in numberedResults, hence cell row 10 + 2 = 12 and
        // "text 2".
        const Range range = selected.last().at(0).value<Range>();
        QCOMPARE(range.row1, 12);
        QCOMPARE(range.value.toString(), QStringLiteral("text 2"));
        QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(table->selectionModel()->selectedRows().value(0).row(), 3);
    }

    // A long list as a user meets it: rows of 12 pixels under a header line across both
    // columns, the keys move over the results only, and a click goes to the row shown there,
    // also far down the list.
    void longResultsListRowsKeysAndClicks()
    {
        QWidget window;
        auto* list = new FindResultsWidget(&window);
        list->setupUi();
        list->resize(400, 200);
        // Large enough that work done per row on each paint, key or click would be noticed as a
        // slow test.
        const int count = 200000;
        list->setFindMatches(numberedMatches(count));
        window.resize(420, 220);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        FindResultsView* table = list->table();
        QAbstractItemModel* model = table->model();
        QCOMPARE(model->rowCount(), count + 1);
        QCOMPARE(list->height(), 200);

        // The rows: the header spans both columns, which fill the width; each row is 12 high.
        const QRect header = table->visualRect(model->index(0, 0));
        const QRect label = table->visualRect(model->index(1, 0));
        const QRect text = table->visualRect(model->index(1, 1));
        QCOMPARE(header.width(), label.width() + text.width());
        QCOMPARE(header.width(), table->viewport()->width());
        QCOMPARE(label.top() - header.top(), 12);
        // QRect::right() is left + width - 1, so the next free pixel column is right() + 1. The
        // two columns meet without gap or overlap.
        QCOMPARE(text.left(), label.right() + 1);
        QCOMPARE(table->columnSpan(1, 0), 1);
        QVERIFY(label.width() > 0 && text.width() > label.width());
        QCOMPARE(table->indexAt(header.center()), model->index(0, 0));
        QCOMPARE(table->indexAt(text.center()), model->index(1, 1));

        // Keys: the cursor never rests on the header line.
        QSignalSpy selected(list, &FindResultsWidget::findAllResultSelected);
        table->setFocus();
        QTest::keyClick(table, Qt::Key_Home);
        QCOMPARE(table->currentIndex().row(), 1);
        QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(table->currentIndex().row(), 2);
        QTest::keyClick(table, Qt::Key_Up);
        QTest::keyClick(table, Qt::Key_Up);
        // From row 2 the first Up reaches row 1 and the second one stays there, because row 0 is
        // the header.
        QCOMPARE(table->currentIndex().row(), 1);
        QTest::keyClick(table, Qt::Key_PageDown);
        const int pageRow = table->currentIndex().row();
        // The exact page size is left open; the check asks only for a jump well beyond single
        // steps, with the selection following the cursor.
        QVERIFY(pageRow > 5);
        QCOMPARE(table->selectionModel()->selectedRows().value(0).row(), pageRow);
        QTest::keyClick(table, Qt::Key_End);
        QCOMPARE(table->currentIndex().row(), count);
        QVERIFY(table->viewport()->rect().contains(table->visualRect(table->currentIndex())));
        QTest::keyClick(table, Qt::Key_Home);
        QCOMPARE(table->currentIndex().row(), 1);
        // Moving with the keys changes the selection but announces nothing; findAllResultSelected
        // is left to clicks in this test.
        QCOMPARE(selected.count(), 0);

        // The last result, clicked where it is shown.
        table->scrollToBottom();
        const QModelIndex last = model->index(count, 1);
        QVERIFY(table->viewport()->rect().contains(table->visualRect(last).center()));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(last).center());
        QCOMPARE(selected.count(), 1);
        // The last row is 200000 and holds i = 199999, so the cell row is 10 + 199999 = 200009.
        QCOMPARE(selected.last().at(0).value<Range>().row1, 10 + count - 1);
        QCOMPARE(selected.last().at(0).value<Range>().value.toString(), QStringLiteral("text %1").arg(count - 1));
        // Below the last row there is no result.
        QVERIFY(!table->indexAt(table->visualRect(last).center() + QPoint(0, 12)).isValid());

        // Scrolled to the middle by the scroll bar, the top line of the list is the row shown.
        table->verticalScrollBar()->setValue(123456);
        // The scroll bar counts rows, not pixels: its value is the number of the row at the top.
        QCOMPARE(table->firstVisibleRow(), 123456);
        // With rows of 12 pixels, y = 3 lies in the top row, and x lies 10 pixels past the label
        // width, inside the text column. Row 123456 holds i = 123455, hence cell row 123465.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, QPoint(label.width() + 10, 3));
        QCOMPARE(selected.count(), 2);
        QCOMPARE(selected.last().at(0).value<Range>().row1, 10 + 123456 - 1);
        QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(table->selectionModel()->selectedRows().value(0).row(), 123456);

        // New results start again at the top, with nothing selected.
        list->setFindMatches(numberedMatches(3));
        QCOMPARE(table->firstVisibleRow(), 0);
        QVERIFY(table->selectionModel()->selectedRows().isEmpty());
        // The new list ends at row 3, so the point 12 pixels below it must hit nothing, even
        // though the earlier list had rows there.
        QVERIFY(!table->indexAt(table->visualRect(model->index(3, 1)).center() + QPoint(0, 12)).isValid());
    }

    void resultsFontFollowsTheSettings()
    {
        FindResultsWidget list;
        Settings settings;
        settings.setString(15, QStringLiteral("Serif Test Family"));
        // Applied before setupUi on purpose: the font has to be remembered and reach the model
        // when the interface is built later.
        list.applySettings(settings);
        list.setupUi();
        list.setFindResults(numberedResults(1));
        QCOMPARE(list.resultsModel()->index(1, 1).data(Qt::FontRole).value<QFont>().family(),
                 QStringLiteral("Serif Test Family"));
    }
};

// Supplies main() with a QApplication, which the widgets need before the first of them is
// constructed.
QTEST_MAIN(TestFindBar)
#include "test_find_bar.moc"
