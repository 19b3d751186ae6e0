/*
 * Each test opens a small table in a fresh PromptFixture, starts a launcher command or calls the
 * window directly, then types into the prompt and reads back its title, text, feedback and
 * breadcrumbs. The outcome is checked on the table model, its highlighted ranges and the undo
 * stack, so both what the user sees and what is stored are covered. Where an effect may come after
 * the call returns, a QTRY macro keeps the event loop running until the condition holds or times
 * out. A slot ending in _data supplies the rows for the slot of the same name without that ending.
 */
#include "prompt_fixture.h"

#include <QUndoStack>
#include <QtTest>

// The filter prompts driven through the launcher: location with its live preview, pattern with
// its whole guide, the move and duplicate step, breadcrumbs and one undo step per filter.

using namespace prompttest;

namespace {

// Rows are split by bars and cells by commas. The cells are chosen so that patterns pick different
// rows: abc* on column 2 matches abc1 and abcd, while y on column 1 matches only the row 2,y,zz.
const QString kFilterTable = QStringLiteral("h,k,m|1,x,abc1|2,y,zz|3,z,abcd");

} // namespace

class TestFilterPrompts : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a typed location with the line it must resolve to. The shown column is the
    // table text left once the pattern applies, and status is a fragment the status line must
    // contain, not its whole text.
    void addFilter_data()
    {
        QTest::addColumn<bool>("letters");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("feedback");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("status");
        // Columns count from 0 (the default first column number).
        QTest::newRow("c2") << false << "c2"
                            << "Column 2"
                            << "abc*"
                            << "h,k,m|1,x,abc1|3,z,abcd"
                            << "Filters: C2";
        // A number without a prefix could mean a row or a column; here it is read as a column, so
        // 1 gives Column 1.
        QTest::newRow("bare number is a column") << false << "1"
                                                 << "Column 1"
                                                 << "y"
                                                 << "h,k,m|2,y,zz"
                                                 << "Filters: C1";
        // When the text names both a row and a column, the row part is dropped: r3 c0 becomes
        // Column 0, and the pattern 2 then keeps only the row starting with 2.
        QTest::newRow("column wins over row") << false << "r3 c0"
                                              << "Column 0"
                                              << "2"
                                              << "h,k,m|2,y,zz"
                                              << "Filters: C0";
        // With letters on, a lower-case b is accepted and shown as B, the second column, so the
        // pattern y finds the same row as column 1 does with numbers.
        QTest::newRow("letter") << true << "b"
                                << "Column B"
                                << "y"
                                << "h,k,m|2,y,zz"
                                << "Filters: B";
    }
    void addFilter()
    {
        QFETCH(bool, letters);
        QFETCH(QString, location);
        PromptFixture f;
        f.setLetters(letters);
        TableView* view = f.open(kFilterTable);
        QVERIFY(view);
        // Counted after opening, so the later comparison measures the filter alone, whatever
        // opening the table left on the stack.
        const int steps = view->undoStack()->count();

        f.run(QStringLiteral("Add Filter"));
        QCOMPARE(f.prompt.prompt(), QStringLiteral("Column or Row to Filter:"));
        QCOMPARE(f.prompt.feedback(), QStringLiteral("(No row or column selected)"));
        f.prompt.type(location);
        QTEST(f.prompt.feedback(), "feedback");
        // The location has only been typed at this point, so the highlight has to come from the
        // live preview and not from Enter.
        QVERIFY(!view->tableModel()->getHighlightedRanges().ranges.empty());
        f.prompt.enter();
        // The feedback text serves twice: the pattern step repeats it in its title and in its
        // breadcrumb.
        QFETCH(QString, feedback);
        QCOMPARE(f.prompt.prompt(), QStringLiteral("Edit Filter for %1:").arg(feedback));
        // A breadcrumb is the step's prompt and its answer joined by a bar. The answer is the
        // resolved name, so typing c2 leaves Column 2 and not c2.
        QCOMPARE(f.prompt.breadcrumbs(), QStringList{"Column or Row to Filter:|" + feedback});
        QFETCH(QString, pattern);
        QVERIFY(f.prompt.answer(pattern));
        QFETCH(QString, shown);
        // Polled, so the check also holds if the rows are filtered after the answer returns.
        QTRY_COMPARE(shownText(view), shown);
        QVERIFY(!f.prompt.isOpen());
        QVERIFY(f.prompt.breadcrumbs().isEmpty());
        QFETCH(QString, status);
        QTRY_VERIFY2(f.statusText().contains(status), qPrintable(f.statusText()));
        // The location step must leave no undo step of its own: two prompts together add exactly
        // one.
        QCOMPARE(view->undoStack()->count(), steps + 1);
        view->undoStack()->undo();
        QTRY_COMPARE(shownText(view), kFilterTable);
    }

    // The pattern prompt shows its whole guide, first line to last, with the tab stops filled in.
    void patternGuideIsWhole()
    {
        PromptFixture f;
        TableView* view = f.open(kFilterTable);
        QVERIFY(view);
        f.run(QStringLiteral("Add Filter with Regular Expressions"));
        QVERIFY(f.prompt.answer(QStringLiteral("r2")));
        QCOMPARE(f.prompt.prompt(), QStringLiteral("Edit Filter for Row 2:"));
        // The regular expression command opens the pattern step with this character already in the
        // edit field.
        QCOMPARE(f.prompt.text(), QStringLiteral("#"));
        const QString guide = f.prompt.description();
        // A filter on a row chooses among columns, so the guide for r2 has to speak of columns.
        QVERIFY(guide.startsWith(QStringLiteral("Will show only columns that match one of the filter strings.")));
        QVERIFY(guide.contains(QStringLiteral("<b>*</b> is the wildcard character.")));
        QVERIFY(guide.contains(QStringLiteral("<br>&nbsp;&nbsp;&nbsp;&nbsp;Example: <b>50+</b>")));
        // "+" after a number is the lower bound, as its example shows.
        QVERIFY(guide.contains(QStringLiteral("<b>+</b> and <b>-</b> after a number are also GREATER THAN OR EQUAL and "
                                              "LESS THAN OR EQUAL.")));
        QVERIFY(guide.contains(QStringLiteral("ignores all of the above syntax.")));
        QVERIFY(guide.endsWith(QStringLiteral("Spaces before and after filter strings are ignored.")));
        // A leftover tab marker would mean the indents were not filled in; the example line above
        // shows them as four non-breaking spaces.
        QVERIFY(!guide.contains(QStringLiteral("<tab>")));
        // The checks above pin only some of the lines. Fourteen breaks, meaning fifteen lines,
        // also catch a line lost or added between them.
        QCOMPARE(guide.count(QStringLiteral("<br>")), 14);
    }

    // Ctrl+Left in the pattern step goes back to the location step; Escape ends the chain and
    // takes the highlight away; an unreadable location changes nothing.
    void stepBackAndEscape()
    {
        PromptFixture f;
        TableView* view = f.open(kFilterTable);
        QVERIFY(view);
        f.run(QStringLiteral("Add Filter"));
        QVERIFY(f.prompt.answer(QStringLiteral("c1")));
        QCOMPARE(f.prompt.breadcrumbs(), QStringList{QStringLiteral("Column or Row to Filter:|Column 1")});
        f.prompt.back();
        QCOMPARE(f.prompt.prompt(), QStringLiteral("Column or Row to Filter:"));
        // Going back drops the breadcrumb of the step returned to, since its answer is open again.
        QVERIFY(f.prompt.breadcrumbs().isEmpty());
        f.prompt.type(QStringLiteral("c0"));
        QVERIFY(!view->tableModel()->getHighlightedRanges().ranges.empty());
        f.prompt.escape();
        QTRY_VERIFY(!f.prompt.isOpen());
        // The highlight belongs to the open prompt; if it stayed after Escape, the table would
        // mark a column that no filter uses.
        QVERIFY(view->tableModel()->getHighlightedRanges().ranges.empty());

        const int steps = view->undoStack()->count();
        f.run(QStringLiteral("Add Filter"));
        // This text names neither a row nor a column. The Enter is still taken, but the chain ends
        // there and no pattern step opens.
        QVERIFY(f.prompt.answer(QStringLiteral("hello")));
        QVERIFY(!f.prompt.isOpen());
        QCOMPARE(view->undoStack()->count(), steps);
        QVERIFY(view->tableModel()->getFilters().empty());
    }

    // A typed letter names the visible column: with raw column 0 hidden, "A" is raw column 1.
    void letterSkipsHiddenColumn()
    {
        PromptFixture f;
        f.setLetters(true);
        TableView* view = f.open(kFilterTable);
        QVERIFY(view);
        // Selects the single cell at row 0, column 0, which is enough for the next call to hide
        // the whole column.
        selectModelBlock(view, 0, 0, 0, 0);
        view->hideSelectedCols();
        f.run(QStringLiteral("Add Filter"));
        f.prompt.type(QStringLiteral("a"));
        QCOMPARE(f.prompt.feedback(), QStringLiteral("Column A"));
        f.prompt.enter();
        QVERIFY(f.prompt.answer(QStringLiteral("y")));
        QTRY_COMPARE(view->tableModel()->getFilters().size(), std::size_t(1));
        // The filter on raw column 1 keeps the row 2,y,zz, and the hidden first column is missing
        // from the text, which leaves y,zz under k,m.
        QCOMPARE(shownText(view), QStringLiteral("k,m|y,zz"));
        // The stored location holds the raw index 1, although the prompt and the status line both
        // call this column A.
        const Range location = view->tableModel()->getFilters().front().location;
        QCOMPARE(int(location.kind), int(RangeKind::Column));
        QCOMPARE(location.col1, 1);
        QTRY_VERIFY2(f.statusText().contains(QStringLiteral("Filters: A")), qPrintable(f.statusText()));
    }

    // Adding at a line that has a filter edits that filter; the pattern is kept untrimmed.
    void existingFilterAndUntrimmedPattern()
    {
        PromptFixture f;
        TableView* view = f.open(kFilterTable);
        QVERIFY(view);
        f.run(QStringLiteral("Add Filter"));
        QVERIFY(f.prompt.answer(QStringLiteral("c1")));
        // No cell of column 1 matches this pattern. That does not matter, as only the stored text
        // with its outer spaces is checked.
        QVERIFY(f.prompt.answer(QStringLiteral(" abc* ")));
        QTRY_COMPARE(view->tableModel()->getFilters().size(), std::size_t(1));
        QCOMPARE(view->tableModel()->getFilters().front().pattern, QStringLiteral(" abc* "));
        f.run(QStringLiteral("Add Filter"));
        // Spelled differently from the c1 above, yet it must find the same filter, so the match is
        // on the resolved column and not on the typed text.
        QVERIFY(f.prompt.answer(QStringLiteral("1")));
        QCOMPARE(f.prompt.prompt(), QStringLiteral("Edit Filter for Column 1:"));
        QCOMPARE(f.prompt.text(), QStringLiteral(" abc* "));
        // For a new filter the pattern step carries a breadcrumb for the location; editing an
        // existing one has none.
        QVERIFY(f.prompt.breadcrumbs().isEmpty());
    }

    // Clear Filter: the highlighted filter's column lights up while the user moves through the
    // list; each Enter clears one filter, one undo step each, and the list opens again with the
    // filters left; clearing the last one ends the prompt and its highlight.
    void clearFiltersOneAfterAnother()
    {
        PromptFixture f;
        TableView* view = f.open(kFilterTable);
        QVERIFY(view);
        for (const char* column : {"c0", "c1", "c2"}) {
            f.run(QStringLiteral("Add Filter"));
            QVERIFY(f.prompt.answer(QString::fromLatin1(column)));
            QVERIFY(f.prompt.answer(QStringLiteral("*")));
        }
        QTRY_COMPARE(view->tableModel()->getFilters().size(), std::size_t(3));
        const int steps = view->undoStack()->count();
        // Turns the highlighted ranges into text such as c1. A range of another kind becomes a
        // question mark, so it fails the comparison, and an empty text means that nothing is
        // highlighted.
        const auto lit = [view] {
            QStringList lines;
            for (const Range& range : view->tableModel()->getHighlightedRanges().ranges)
                lines << (range.kind == RangeKind::Column ? QStringLiteral("c%1").arg(range.col1)
                                                          : QStringLiteral("?"));
            return lines.join(QLatin1Char(','));
        };

        f.run(QStringLiteral("Remove Individual Filter(s)"));
        QCOMPARE(f.prompt.prompt(), QStringLiteral("Clear Filter:"));
        QCOMPARE(f.prompt.options(), (QStringList{"Column 0: *", "Column 1: *", "Column 2: *"}));
        // The first entry is highlighted as soon as the list opens, before any key is pressed.
        QCOMPARE(lit(), QStringLiteral("c0"));
        f.prompt.key(Qt::Key_Down);
        QCOMPARE(lit(), QStringLiteral("c1"));
        f.prompt.key(Qt::Key_Down);
        QCOMPARE(lit(), QStringLiteral("c2"));
        f.prompt.key(Qt::Key_Up);
        QCOMPARE(lit(), QStringLiteral("c1"));
        // Clears the middle filter, Column 1. The reopened list must then close the gap and start
        // again at its first entry, Column 0.
        f.prompt.enter();

        QTRY_COMPARE(view->tableModel()->getFilters().size(), std::size_t(2));
        QCOMPARE(f.prompt.prompt(), QStringLiteral("Clear Filter:"));
        QCOMPARE(f.prompt.options(), (QStringList{"Column 0: *", "Column 2: *"}));
        QCOMPARE(lit(), QStringLiteral("c0"));
        f.prompt.key(Qt::Key_Down);
        f.prompt.enter();
        QTRY_COMPARE(view->tableModel()->getFilters().size(), std::size_t(1));
        QCOMPARE(f.prompt.options(), QStringList{"Column 0: *"});
        f.prompt.enter();

        QTRY_VERIFY(view->tableModel()->getFilters().empty());
        QVERIFY(!f.prompt.isOpen());
        QCOMPARE(lit(), QString());
        // Three Enters gave three steps, so each clearing can be undone by itself.
        QCOMPARE(view->undoStack()->count(), steps + 3);
    }

    // Escape between two clearings ends the prompt and its highlight; the rest stay.
    void escapeEndsClearing()
    {
        PromptFixture f;
        TableView* view = f.open(kFilterTable);
        QVERIFY(view);
        for (const char* row : {"r1", "r2"}) {
            f.run(QStringLiteral("Add Filter"));
            QVERIFY(f.prompt.answer(QString::fromLatin1(row)));
            QVERIFY(f.prompt.answer(QStringLiteral("*")));
        }
        QTRY_COMPARE(view->tableModel()->getFilters().size(), std::size_t(2));
        f.run(QStringLiteral("Remove Individual Filter(s)"));
        QCOMPARE(f.prompt.options(), (QStringList{"Row 1: *", "Row 2: *"}));
        f.prompt.enter();
        QTRY_COMPARE(view->tableModel()->getFilters().size(), std::size_t(1));
        QCOMPARE(f.prompt.options(), QStringList{"Row 2: *"});
        QVERIFY(!view->tableModel()->getHighlightedRanges().ranges.empty());
        f.prompt.escape();
        QTRY_VERIFY(!f.prompt.isOpen());
        QVERIFY(view->tableModel()->getHighlightedRanges().ranges.empty());
        QCOMPARE(view->tableModel()->getFilters().size(), std::size_t(1));
        // Enter cleared the first entry, Row 1, so the filter that survives Escape must be the one
        // on row 2.
        QCOMPARE(view->tableModel()->getFilters().front().location.row1, 2);
    }

    // Move and duplicate: the pre-fill reads back as the filter's line; Enter at once changes
    // nothing; a new line moves or copies the filter in one undo step.
    void moveAndDuplicate_data()
    {
        // The filters column is the total expected at the end: a move keeps one filter, a
        // duplicate makes it two.
        QTest::addColumn<bool>("retain");
        QTest::addColumn<int>("filters");
        QTest::newRow("move") << false << 1;
        QTest::newRow("duplicate") << true << 2;
    }
    void moveAndDuplicate()
    {
        QFETCH(bool, retain);
        PromptFixture f;
        TableView* view = f.open(kFilterTable);
        QVERIFY(view);
        f.run(QStringLiteral("Add Filter"));
        QVERIFY(f.prompt.answer(QStringLiteral("c2")));
        QVERIFY(f.prompt.answer(QStringLiteral("*")));
        QTRY_COMPARE(view->tableModel()->getFilters().size(), std::size_t(1));
        // A copy and not a reference, because the model's filter list changes while both calls
        // below still need the original filter.
        const FilterData filter = view->tableModel()->getFilters().front();
        const int steps = view->undoStack()->count();

        retain ? f.window->duplicateFilter(filter) : f.window->onChangeFilterLocation(filter);
        QCOMPARE(f.prompt.prompt(), QStringLiteral("Column or Row:"));
        // The pre-fill is the bare number, which reads back as Column 2 by the rule that a number
        // alone is a column.
        QCOMPARE(f.prompt.text(), QStringLiteral("2"));
        QCOMPARE(f.prompt.feedback(), QStringLiteral("Column 2"));
        f.prompt.enter();
        // Keeping the same line adds no undo step in either mode, so duplicating a filter onto its
        // own column does nothing.
        QCOMPARE(view->undoStack()->count(), steps);

        retain ? f.window->duplicateFilter(filter) : f.window->onChangeFilterLocation(filter);
        QVERIFY(f.prompt.answer(QStringLiteral("c1")));
        QFETCH(int, filters);
        QTRY_COMPARE(int(view->tableModel()->getFilters().size()), filters);
        QCOMPARE(view->undoStack()->count(), steps + 1);
        // The count alone would also pass for a move that left the filter on column 2, so some
        // filter must sit at index 1, the c1 just typed.
        bool on_two = false;
        for (const FilterData& each : view->tableModel()->getFilters())
            on_two = on_two || each.location.col1 == 1;
        QVERIFY(on_two);
    }
};

QTEST_MAIN(TestFilterPrompts)
#include "test_filter_prompts.moc"
