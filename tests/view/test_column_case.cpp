// A case change of a whole selected column through the view, as the Upper Case and Lower Case
// commands run it: one undo step, and the saved file after the change, after its undo (the file
// as it was) and after its redo, on the table shapes a user meets.

#include "grid_text.h"
#include "view_helpers.h"

#include "document/TableDocument.h"
#include "support/FindQueries.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QUndoStack>

using viewtest::ViewFixture;

namespace {

template <std::size_t N>
QByteArray bytes(const char (&text)[N])
{
    return QByteArray(text, qsizetype(N - 1));
}

// Names of every kind a case change meets: ASCII, already upper, empty, non-ASCII that grows or
// shrinks in UTF-8, quoted with a delimiter, invalid UTF-8 (its ASCII letters change, its other
// bytes stay as they are) and a NUL (the bytes after it are kept).
const QByteArray kTable = bytes("id,name,n\r\n"
                                "1,grace novak,2\r\n"
                                "3,ALREADY,4\r\n"
                                "5,,6\r\n"
                                "7,\xc3\xa4rger \xc4\xb1z,8\r\n"
                                "9,\"a, \"\"b\"\"\",10\r\n"
                                "11,ab\xff,12\r\n"
                                "13,x\0y,14\r\n");
const QByteArray kUpper = bytes("id,NAME,n\r\n"
                                "1,GRACE NOVAK,2\r\n"
                                "3,ALREADY,4\r\n"
                                "5,,6\r\n"
                                "7,\xc3\x84RGER IZ,8\r\n"
                                "9,\"A, \"\"B\"\"\",10\r\n"
                                "11,AB\xff,12\r\n"
                                "13,X\0y,14\r\n");

QByteArray savedFile(ViewFixture& f)
{
    if (!f.view->document()->save(false))
        return "save failed";
    QFile file(f.path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
}

// The records of table in the order of those of reordered, each replaced by its counterpart
// in changed (the record at the same place as in table).
QByteArray reorderedLike(const QByteArray& reordered, const QByteArray& table, const QByteArray& changed)
{
    const QList<QByteArray> from = table.split('\n');
    const QList<QByteArray> to = changed.split('\n');
    QByteArray out;
    for (const QByteArray& record : reordered.split('\n')) {
        if (!record.isEmpty())
            out += to.at(from.indexOf(record)) + '\n';
    }
    return out;
}

} // namespace

class TestColumnCase : public QObject
{
    Q_OBJECT

private slots:
    void wholeColumn_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QByteArray>("changed"); // for a sorted table, in the order of the file
        QTest::newRow("upper, plain") << "plain" << true << kUpper;
        QTest::newRow("lower, plain") << "plain" << false
                                      << bytes("id,name,n\r\n1,grace novak,2\r\n3,already,4\r\n5,,6\r\n"
                                               "7,\xc3\xa4rger \xc4\xb1z,8\r\n9,\"a, \"\"b\"\"\",10\r\n"
                                               "11,ab\xff,12\r\n13,x\0y,14\r\n");
        QByteArray hidden = kUpper;
        hidden.replace("GRACE NOVAK", "grace novak");
        QTest::newRow("upper, a hidden row") << "hidden row" << true << hidden;
        QTest::newRow("upper, sorted") << "sorted" << true << kUpper;
        QTest::newRow("upper, transposed")
            << "transposed" << true
            << bytes("id,1,3,5,7,9,11,13\r\n"
                     "name,GRACE NOVAK,ALREADY,,\xc3\xa4rger \xc4\xb1z,\"a, \"\"b\"\"\",ab\xff,x\0y\r\n"
                     "n,2,4,6,8,10,12,14\r\n");
    }

    void wholeColumn()
    {
        QFETCH(QString, setup);
        QFETCH(bool, upper);
        QFETCH(QByteArray, changed);
        ViewFixture f(kTable);
        int steps = 0;
        if (setup == QLatin1String("hidden row")) {
            f.model->setHiddenRows({1}, true);
        } else if (setup == QLatin1String("sorted")) {
            f.view->sort(SortState{1, 0, 2});
            ++steps;
        } else if (setup == QLatin1String("transposed")) {
            f.view->transposeTable();
            ++steps;
        }
        const QByteArray before = savedFile(f);
        if (setup == QLatin1String("sorted")) {
            QVERIFY(before != kTable);
            changed = reorderedLike(before, kTable, changed);
        }
        f.view->selectCol(1);
        upper ? f.view->upperCase() : f.view->lowerCase();
        QCOMPARE(f.undoCount(), steps + 1);
        QCOMPARE(savedFile(f), changed);
        for (int round = 0; round < 2; ++round) {
            f.view->undo(false);
            QCOMPARE(savedFile(f), before);
            f.view->redo(false);
            QCOMPARE(savedFile(f), changed);
        }
        QCOMPARE(f.undoCount(), steps + 1);
    }

    // Commands after the case change are undone over it and redone over it again: the file
    // after both, as they were, and after both undone, as before.
    void wholeColumnThenLaterCommands_data()
    {
        QTest::addColumn<QString>("later");
        QTest::addColumn<QByteArray>("changed");
        QByteArray edited = kUpper;
        edited.replace("ALREADY", "new");
        QTest::newRow("cell pasted in the column") << "paste" << edited;
        QTest::newRow("lower case over it") << "lower" << bytes("id,name,n\r\n1,grace novak,2\r\n3,already,4\r\n5,,6\r\n"
                                                                 "7,\xc3\xa4rger iz,8\r\n9,\"a, \"\"b\"\"\",10\r\n"
                                                                 "11,ab\xff,12\r\n13,x\0y,14\r\n");
        QTest::newRow("rows sorted") << "sort" << kUpper; // in the order of the file
        QByteArray removed = kUpper;
        removed.remove(removed.indexOf("3,ALREADY"), int(qstrlen("3,ALREADY,4\r\n")));
        QTest::newRow("row removed") << "remove row" << removed;
        QTest::newRow("column removed")
            << "remove column"
            << bytes("id,n\r\n1,2\r\n3,4\r\n5,6\r\n7,8\r\n9,10\r\n11,12\r\n13,14\r\n");
    }

    void wholeColumnThenLaterCommands()
    {
        QFETCH(QString, later);
        QFETCH(QByteArray, changed);
        ViewFixture f(kTable);
        const QByteArray before = savedFile(f);
        f.view->selectCol(1);
        f.view->upperCase();
        if (later == QLatin1String("paste")) {
            QGuiApplication::clipboard()->setText(QStringLiteral("new"));
            f.select(2, 1);
            f.view->pasteCells();
        } else if (later == QLatin1String("lower")) {
            f.view->selectCol(1);
            f.view->lowerCase();
        } else if (later == QLatin1String("sort")) {
            f.view->sort(SortState{1, 0, 2});
        } else if (later == QLatin1String("remove row")) {
            f.select(2, 0);
            f.view->removeRows();
        } else {
            f.select(0, 1);
            f.view->removeCols();
        }
        QCOMPARE(f.undoCount(), 2);
        if (later == QLatin1String("sort")) {
            const QByteArray sorted = savedFile(f);
            QVERIFY(sorted != kUpper);
            changed = reorderedLike(sorted, kUpper, changed);
        }
        QCOMPARE(savedFile(f), changed);
        for (int round = 0; round < 2; ++round) {
            f.view->undo(false);
            f.view->undo(false);
            QCOMPARE(savedFile(f), before);
            f.view->redo(false);
            f.view->redo(false);
            QCOMPARE(savedFile(f), changed);
        }
    }

    // A table opened read-only keeps its cells, whatever reaches the command.
    void readOnlyTableKeepsItsCells()
    {
        ViewFixture f(kTable);
        f.view->setReadOnlyAndLoad(true);
        QVERIFY(f.view->isReadOnly());
        f.view->selectCol(1);
        f.view->upperCase();
        QCOMPARE(f.cell(1, 1), QStringLiteral("grace novak"));
        f.view->undo(false);
        f.view->redo(false);
        QCOMPARE(f.cell(1, 1), QStringLiteral("grace novak"));
        QCOMPARE(f.cell(7, 1), QStringLiteral("x"));
    }

    // A cell that its text does not give back as it is (bytes invalid in UTF-8, bytes after a
    // NUL) loses none of its bytes to a rewrite: a case shift changes its ASCII letters only, any
    // other rewrite leaves it; the cells around it change as usual.
    void undecodableCellsKeepTheirBytes_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("changed");
        QTest::newRow("upper case") << "upper"
                                    << bytes("NAME\r\nAB\xff CD\r\n\xc3\xa9T\xc3\xa9\0x\r\n\xc3\x89T\xc3\x89\r\n");
        QTest::newRow("title case") << "title"
                                    << bytes("Name\r\nab\xff cd\r\n\xc3\xa9t\xc3\xa9\0x\r\n\xc3\x89t\xc3\xa9\r\n");
        QTest::newRow("upper snake case")
            << "snake" << bytes("NAME\r\nab\xff cd\r\n\xc3\xa9t\xc3\xa9\0x\r\n\xc3\x89T\xc3\x89\r\n");
    }

    void undecodableCellsKeepTheirBytes()
    {
        QFETCH(QString, command);
        QFETCH(QByteArray, changed);
        const QByteArray table = bytes("name\r\nab\xff cd\r\n\xc3\xa9t\xc3\xa9\0x\r\n\xc3\xa9t\xc3\xa9\r\n");
        ViewFixture f(table);
        f.view->selectCol(0);
        if (command == QLatin1String("upper"))
            f.view->upperCase();
        else if (command == QLatin1String("title"))
            f.view->titleCase();
        else
            f.view->upperSnakeCase();
        QCOMPARE(savedFile(f), changed);
        f.view->undo(false);
        QCOMPARE(savedFile(f), table);
    }

    // A large step holds the picture of a view on screen while it runs; a hidden view, which
    // shows nothing, is not grabbed.
    void largeStepHoldsThePictureOfAShownViewOnly()
    {
        const auto overlays = [](ViewFixture& f) {
            return f.view->viewport()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        };
        ViewFixture hidden(viewtest::namedCells(TableDocument::kLargeStepCells + 10, 2));
        hidden.view->selectCol(1);
        hidden.view->upperCase();
        QCOMPARE(hidden.cell(5, 1), QStringLiteral("R5C1"));
        QVERIFY(overlays(hidden).isEmpty());

        ViewFixture shown(viewtest::namedCells(TableDocument::kLargeStepCells + 10, 2));
        QVERIFY(shown.showActive());
        shown.view->selectCol(1);
        shown.view->upperCase();
        QCOMPARE(shown.cell(5, 1), QStringLiteral("R5C1"));
        const QList<QLabel*> labels = overlays(shown);
        QCOMPARE(labels.size(), 1);
        QVERIFY(!labels.first()->pixmap().isNull());
        QVERIFY(!labels.first()->isVisible());

        // Replace All writes the cells it lists in place, quicker than a picture is grabbed: a
        // step over as many of them is not covered.
        ViewFixture replaced(viewtest::namedCells(TableDocument::kLargeStepCells + 10, 2));
        QVERIFY(replaced.showActive());
        replaced.view->replaceAll(findtest::query(QStringLiteral("c1"), 0, QStringLiteral("x1")));
        QCOMPARE(replaced.cell(5, 1), QStringLiteral("r5x1"));
        QCOMPARE(replaced.undoCount(), 1);
        QVERIFY(overlays(replaced).isEmpty());
    }
};

QTEST_MAIN(TestColumnCase)
#include "test_column_case.moc"
