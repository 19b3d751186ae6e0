/*
 * Runs a column lookup between two small CSV tables and checks the undo command that writes its
 * result. Each test loads a destination table and passes it to lookup(), which builds a source
 * table of its own and returns the matched cells. Those values go into a ColumnLookupCommand,
 * which reaches the QUndoStack through UndoPushProtocol. The tests then compare cell text, the
 * main cell, hidden columns and filters around the push and the undo.
 */
#include "undo_roundtrip.h"

#include "model/undo/ColumnLookupCommand.h"

#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using namespace modeltest;

class TestColumnLookupCommand : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Returns void because QVERIFY expands to a plain return; a failure here ends only this
    // helper, not the calling test.
    void load(TableModel& model, const QString& name, const QByteArray& bytes)
    {
        const QString file = m_dir.filePath(name);
        QVERIFY(writeFile(file, bytes));
        QVERIFY(loadAndWait(model, file));
    }

    // The looked-up cells of the destination: source keys in column 0, values in 1 and 2,
    // destination keys in column 1 below one header row, written from column 2 on.
    RangeVector lookup(TableModel& destination)
    {
        // The source lives only for this call, while the returned values are used after it is
        // gone.
        TableModel source;
        load(source, QStringLiteral("source.csv"), "k1,x1,y1\r\nk2,x2,\xff\r\n");
        RangeVector values;
        destination.computeColumnLookup(values, source.getKeyToValuesMap(0, {1, 2}, -1), 1, 2, 0);
        return values;
    }

private slots:
    void lookupRoundTrips_data()
    {
        QTest::addColumn<bool>("insert");
        QTest::addColumn<QString>("after");
        // Unmatched k9 and the header row get empty cells in the two new columns; the source byte
        // 0xff reads as U+FFFD.
        QTest::newRow("into inserted columns")
            << true << QString::fromUtf8("name,key,,,z,q|a,k1,x1,y1,w,1|b,k9,,,v,2|c,k2,x2,\xef\xbf\xbd,u,3");
        // Only matched rows are overwritten: k9 keeps v,2 and the header keeps z,q.
        QTest::newRow("over the cells") << false
                                        << QString::fromUtf8("name,key,z,q|a,k1,x1,y1|b,k9,v,2|c,k2,x2,\xef\xbf\xbd");
    }
    void lookupRoundTrips()
    {
        QFETCH(bool, insert);
        QFETCH(QString, after);
        TableModel model;
        auto tester = attachTester(model);
        load(model, QStringLiteral("dest.csv"), "name,key,z,q\r\na,k1,w,1\r\nb,k9,v,2\r\nc,k2,u,3\r\n");
        const RangeVector values = lookup(model);
        // Two matching keys (k1, k2) times two value columns.
        QCOMPARE(values.ranges.size(), std::size_t(4));
        model.setSelectionToCell(Range(2, 0, IndexModel));
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        undotest::verifyRoundTrip(model, pusher, new ColumnLookupCommand(&model, values, model.getSelection(), insert, true));
        // A failed check inside the helper returns only from the helper, so the test has to stop
        // itself here.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(tableText(model), after);
        QCOMPARE(model.getMainCell(), Range(2, 0, IndexModel));
        QCOMPARE(stack.count(), 1);
        pusher.undo();
        QCOMPARE(tableText(model), QStringLiteral("name,key,z,q|a,k1,w,1|b,k9,v,2|c,k2,u,3"));
        QCOMPARE(model.getMainCell(), Range(2, 0, IndexModel));
    }

    void noMatchMakesNoStep()
    {
        TableModel model;
        load(model, QStringLiteral("none.csv"), "name,key\r\na,k7\r\n");
        const RangeVector values = lookup(model);
        QVERIFY(values.ranges.empty());
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        QVERIFY(!pusher.push(new ColumnLookupCommand(&model, values, model.getSelection(), true, true)));
        QCOMPARE(stack.count(), 0);
    }

    // Hidden columns and filters right of the destination follow the inserted columns.
    void insertedColumnsMoveStoredLists()
    {
        TableModel model;
        load(model, QStringLiteral("hidden.csv"), "name,key,z,q\r\na,k1,w,1\r\nc,k2,u,3\r\n");
        FilterData filter;
        filter.location = Range(3, RangeKind::Column, IndexRaw);
        model.setFilters({filter}, false, false);
        model.setHiddenCols({3}, true);
        const RangeVector values = lookup(model);
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        QVERIFY(pusher.push(new ColumnLookupCommand(&model, values, model.getSelection(), true, true)));
        // Raw column 3 (q) lies right of the insertion at 2, so two new columns move it to 3 + 2 =
        // 5.
        QCOMPARE(model.getHiddenCols(), std::vector<int>{5});
        QCOMPARE(model.getFilters().front().location.col1, 5);
        QCOMPARE(model.dataRaw(model.index(1, 5)).toString(), QStringLiteral("1"));
        // Six raw columns less the hidden one.
        QCOMPARE(model.columnCountModel(), 5);
        pusher.undo();
        QCOMPARE(model.getHiddenCols(), std::vector<int>{3});
        QCOMPARE(model.getFilters().front().location.col1, 3);
        QCOMPARE(model.columnCountModel(), 3);
    }
};

QTEST_MAIN(TestColumnLookupCommand)
#include "test_column_lookup_command.moc"
