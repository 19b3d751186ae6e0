#include "prompt_fixture.h"

#include <QDir>
#include <QLineEdit>
#include <QUndoStack>
#include <QtTest>

// The column lookup chain driven through the launcher across two open files: the typed
// columns light up with their label, each step leaves a breadcrumb, the later source row of a
// key wins, and the lookup is one undo step.

using namespace prompttest;

namespace {

const QString kSource = QStringLiteral("key,value,note|7,a,p|8,b,q|7,c,r");
const QString kDestination = QStringLiteral("id,x|9,|7,|8,");

// The model columns the table shows highlighted.
std::vector<int> highlightedColumns(TableView* view)
{
    std::vector<int> cols;
    for (const Range& range : view->tableModel()->getHighlightedRanges().ranges)
        cols.push_back(range.col1);
    return cols;
}

} // namespace

class TestColumnLookupPrompts : public QObject
{
    Q_OBJECT

private slots:
    void lookupAcrossTwoFiles_data()
    {
        QTest::addColumn<bool>("letters");
        QTest::addColumn<QString>("sourceKey");
        QTest::addColumn<QString>("sourceValues");
        QTest::addColumn<QString>("valuesLabel");
        QTest::addColumn<QString>("destinationKey");
        QTest::addColumn<QString>("insert");
        QTest::addColumn<QString>("after");
        // Column numbers start at the table's first column number (0 here).
        QTest::newRow("numbers, overwrite") << false << "0" << "1" << "Column 1" << "0" << "Overwrite existing columns"
                                            << "id,x|9,|7,c|8,b";
        QTest::newRow("letters, insert two") << true << "A" << "B-C" << "Columns B-C" << "A" << "Insert new columns"
                                             << "id,,,x|9,,,|7,c,r,|8,b,q,";
    }
    void lookupAcrossTwoFiles()
    {
        QFETCH(bool, letters);
        PromptFixture f;
        TableView* source = f.open(kSource, QStringLiteral("source.csv"));
        TableView* destination = f.open(kDestination, QStringLiteral("destination.csv"));
        QVERIFY(source && destination);
        f.setLetters(letters);
        const int steps = destination->undoStack()->count();

        f.run(QStringLiteral("Column Lookup"));
        QCOMPARE(f.prompt.prompt(), QStringLiteral("Select the File to Look Up Data From:"));
        QCOMPARE(f.prompt.description(), QStringLiteral("Press enter for current file."));
        // The open files are listed by name; the answer is the chosen file's path.
        QVERIFY(f.prompt.answer(QStringLiteral("source.csv")));
        QCOMPARE(f.window->activeTable(), source);

        QCOMPARE(f.prompt.prompt(), QStringLiteral("Enter the Source Key Column:"));
        QFETCH(QString, sourceKey);
        f.prompt.type(sourceKey);
        QCOMPARE(f.prompt.feedback(), letters ? QStringLiteral("Column A") : QStringLiteral("Column 0"));
        QCOMPARE(source->tableModel()->getHighlightedRanges().ranges.size(), std::size_t(1));
        f.prompt.enter();

        QCOMPARE(f.prompt.prompt(), QStringLiteral("Enter the Source Value Column(s):"));
        // Pre-filled with the column after the key.
        QCOMPARE(f.prompt.text(), letters ? QStringLiteral("B") : QStringLiteral("1"));
        QFETCH(QString, sourceValues);
        QFETCH(QString, valuesLabel);
        f.prompt.type(sourceValues);
        QCOMPARE(f.prompt.feedback(), valuesLabel);
        f.prompt.enter();

        QCOMPARE(f.prompt.prompt(), QStringLiteral("Select the File to Write Data To:"));
        QVERIFY(f.prompt.answer(QStringLiteral("destination.csv")));
        QCOMPARE(f.window->activeTable(), destination);
        QFETCH(QString, destinationKey);
        QVERIFY(f.prompt.answer(destinationKey));
        QCOMPARE(f.prompt.prompt(), QStringLiteral("Enter the Destination Value Column:"));
        QCOMPARE(f.prompt.text(), letters ? QStringLiteral("B") : QStringLiteral("1"));
        f.prompt.enter();
        QCOMPARE(f.prompt.breadcrumbs().size(), 6);
        QCOMPARE(f.prompt.breadcrumbs().at(2), QStringLiteral("Enter the Source Value Column(s):|") + valuesLabel);

        QCOMPARE(f.prompt.prompt(), QStringLiteral("Do you want to insert new columns or overwrite existing columns?"));
        QFETCH(QString, insert);
        QVERIFY(f.prompt.answer(insert));
        QVERIFY(!f.prompt.isOpen());
        QVERIFY(f.prompt.breadcrumbs().isEmpty());
        QTEST(shownText(destination), "after");
        QCOMPARE(shownText(source), kSource);
        QCOMPARE(destination->undoStack()->count(), steps + 1);
        destination->undoStack()->undo();
        QCOMPARE(shownText(destination), kDestination);
    }

    // Started on the destination with the source in another file: the write step brings the
    // starting table back to the front, so Enter or "(Current file)" there names it, not the
    // source the column steps showed.
    void currentFileToWriteToIsTheStartingTable_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("enter") << QString();
        QTest::newRow("current file") << QStringLiteral("(Current file)");
    }
    void currentFileToWriteToIsTheStartingTable()
    {
        PromptFixture f;
        TableView* source = f.open(kSource, QStringLiteral("source.csv"));
        TableView* destination = f.open(kDestination, QStringLiteral("destination.csv"));
        QVERIFY(source && destination);
        QCOMPARE(f.active(), destination);

        f.run(QStringLiteral("Column Lookup"));
        QVERIFY(f.prompt.answer(QStringLiteral("source.csv")));
        QVERIFY(f.prompt.answer(QStringLiteral("0")));
        QVERIFY(f.prompt.answer(QStringLiteral("1")));
        QCOMPARE(f.prompt.prompt(), QStringLiteral("Select the File to Write Data To:"));
        QCOMPARE(f.active(), destination);
        QFETCH(QString, answer);
        QVERIFY(f.prompt.answer(answer));
        QCOMPARE(f.prompt.breadcrumbs().value(3), QStringLiteral("Select the File to Write Data To:|")
                                                      + f.dir.filePath(QStringLiteral("destination.csv")));
        QCOMPARE(f.prompt.prompt(), QStringLiteral("Enter the Destination Key Column:"));
        QCOMPARE(f.active(), destination);
        QVERIFY(f.prompt.answer(QStringLiteral("0")));
        QCOMPARE(f.prompt.text(), QStringLiteral("1"));
        f.prompt.enter();
        QVERIFY(f.prompt.answer(QStringLiteral("Overwrite existing columns")));
        QCOMPARE(shownText(destination), QStringLiteral("id,x|9,|7,c|8,b"));
        QCOMPARE(shownText(source), kSource);
    }

    // A column step follows the table's selection: the selected columns light up and fill the
    // line, selected, so that typing replaces them; a cleared line shows them again. Here
    // within one file, whose later row of key 7 wins.
    void followsTheSelection()
    {
        PromptFixture f;
        TableView* view = f.open(kSource, QStringLiteral("only.csv"));
        QVERIFY(view);
        selectModelBlock(view, 1, 2, 1, 2);
        f.run(QStringLiteral("Column Lookup"));
        QVERIFY(f.prompt.answer(QString()));
        QLineEdit* line = f.prompt.launcher()->promptEditor();

        QCOMPARE(f.prompt.prompt(), QStringLiteral("Enter the Source Key Column:"));
        QCOMPARE(f.prompt.text(), QStringLiteral("2"));
        QCOMPARE(f.prompt.feedback(), QStringLiteral("Column 2"));
        QCOMPARE(highlightedColumns(view), std::vector<int>{2});
        selectModelBlock(view, 2, 1, 2, 1);
        QCOMPARE(line->selectedText(), QStringLiteral("1"));
        QCOMPARE(f.prompt.feedback(), QStringLiteral("Column 1"));
        QCOMPARE(highlightedColumns(view), std::vector<int>{1});
        f.prompt.type(QStringLiteral("0"));
        QCOMPARE(highlightedColumns(view), std::vector<int>{0});
        f.prompt.type(QString());
        QCOMPARE(f.prompt.text(), QStringLiteral("1"));
        f.prompt.type(QStringLiteral("0"));
        f.prompt.enter();

        // Every column the selection touches.
        QCOMPARE(f.prompt.prompt(), QStringLiteral("Enter the Source Value Column(s):"));
        selectModelBlock(view, 1, 1, 3, 2);
        QCOMPARE(f.prompt.launcher()->promptEditor()->selectedText(), QStringLiteral("1-2"));
        QCOMPARE(f.prompt.feedback(), QStringLiteral("Columns 1-2"));
        QCOMPARE(highlightedColumns(view), (std::vector<int>{1, 2}));
        f.prompt.enter();

        QVERIFY(f.prompt.answer(QString()));
        QVERIFY(f.prompt.answer(QStringLiteral("0")));
        // As many columns as there are value columns, from the main cell's on.
        QCOMPARE(f.prompt.prompt(), QStringLiteral("Enter the Destination Value Column:"));
        selectModelBlock(view, 3, 1, 3, 1);
        QCOMPARE(f.prompt.text(), QStringLiteral("1-2"));
        QCOMPARE(f.prompt.feedback(), QStringLiteral("Columns 1-2"));
        QCOMPARE(highlightedColumns(view), (std::vector<int>{1, 2}));
        f.prompt.enter();
        QVERIFY(f.prompt.answer(QStringLiteral("Overwrite existing columns")));
        QCOMPARE(shownText(view), QStringLiteral("key,value,note|7,c,r|8,b,q|7,c,r"));
    }

    // Stepping back from the value step reopens the key step with the typed answer.
    void stepBackKeepsTheAnswer()
    {
        PromptFixture f;
        QVERIFY(f.open(kSource, QStringLiteral("only.csv")));
        f.run(QStringLiteral("Column Lookup"));
        // Enter at once takes the current file.
        QVERIFY(f.prompt.answer(QString()));
        QVERIFY(f.prompt.answer(QStringLiteral("1")));
        QCOMPARE(f.prompt.breadcrumbs(), (QStringList{QStringLiteral("Select the File to Look Up Data From:|")
                                                          + f.dir.filePath(QStringLiteral("only.csv")),
                                                      QStringLiteral("Enter the Source Key Column:|Column 1")}));
        f.prompt.back();
        QCOMPARE(f.prompt.prompt(), QStringLiteral("Enter the Source Key Column:"));
        QCOMPARE(f.prompt.text(), QStringLiteral("1"));
        f.prompt.escape();
        QTRY_VERIFY(!f.prompt.isOpen());
        QVERIFY(f.active()->tableModel()->getHighlightedRanges().ranges.empty());
    }
};

QTEST_MAIN(TestColumnLookupPrompts)
#include "test_column_lookup_prompts.moc"
