/*
 * Each test opens a small table from a string in which "|" parts the rows and commas the cells,
 * selects a known cell, runs a launcher command and types into the prompt it opens. The outcome is
 * read from the model's main cell. The starting cell matters, because a coordinate the answer
 * leaves out is kept from there.
 */
#include "prompt_fixture.h"

#include <QtTest>

// The navigation prompts driven through the launcher: the typed cell's highlight and feedback
// while typing, the move on Enter, and Escape leaving the selection where it was.

using namespace prompttest;

class TestNavigationPrompts : public QObject
{
    Q_OBJECT

private slots:
    // The start is row 1, column 0: "3" gives row 3 and keeps column 0, while "c1" gives column 1
    // and keeps row 1.
    void goToCell_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("feedback");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::newRow("row") << "3" << "Row 3" << 3 << 0;
        QTest::newRow("column") << "c1" << "Column 1" << 1 << 1;
        QTest::newRow("both") << "4 1" << "Row 4, Column 1" << 4 << 1;
    }
    void goToCell()
    {
        QFETCH(QString, answer);
        PromptFixture f;
        TableView* view = f.open(QStringLiteral("h,k|a,x|b,y|c,z|d,w"));
        QVERIFY(view);
        selectModelBlock(view, 1, 0, 1, 0);
        f.run(QStringLiteral("Go to Cell"));
        QCOMPARE(f.prompt.prompt(), QStringLiteral("Go to Cell:"));
        QVERIFY(f.prompt.description().startsWith(QStringLiteral("Examples:<br>")));
        f.prompt.type(answer);
        QTEST(f.prompt.feedback(), "feedback");
        QVERIFY(!view->tableModel()->getHighlightedRanges().ranges.empty());
        f.prompt.escape();
        // The prompt may close only once events have run, so the cleared highlight is checked
        // after this wait.
        QTRY_VERIFY(!f.prompt.isOpen());
        QVERIFY(view->tableModel()->getHighlightedRanges().ranges.empty());
        QCOMPARE(view->tableModel()->getMainCell().row1, 1);

        f.run(QStringLiteral("Go to Cell"));
        QVERIFY(f.prompt.answer(answer));
        QTEST(view->tableModel()->getMainCell().row1, "row");
        QTEST(view->tableModel()->getMainCell().col1, "col");
    }

    // Moving through the column options lights up each column; Enter goes there.
    void goToColumnByName()
    {
        PromptFixture f;
        TableView* view = f.open(QStringLiteral("id,name,city|1,ann,rome|2,bob,oslo"));
        QVERIFY(view);
        selectModelBlock(view, 2, 0, 2, 0);
        f.run(QStringLiteral("Go to Column by Name"));
        QCOMPARE(f.prompt.prompt(), QStringLiteral("Go to Column:"));
        f.prompt.type(QStringLiteral("cit"));
        // Events left pending by the typing are handled before Enter commits.
        QApplication::processEvents();
        f.prompt.enter();
        // "cit" fits only city, column 2 counted from 0; the row stays at 2.
        QCOMPARE(view->tableModel()->getMainCell().col1, 2);
        QCOMPARE(view->tableModel()->getMainCell().row1, 2);
    }
};

QTEST_MAIN(TestNavigationPrompts)
#include "test_navigation_prompts.moc"
