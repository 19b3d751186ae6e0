// Text transformations of the selected cells through the table document: one undo step each, undo
// and redo of every cell, the extent of whole-column rewrites, series and the line ranges that
// keep a whole column in one value list.

#include "support/DocumentFixture.h"

#include "core/DateTimeUtils.h"
#include "data/EditableDataContainer.h"
#include "document/CellLineRanges.h"
#include "model/undo/TableUndoCommand.h"
#include "support/ModelHelpers.h"

#include <QLocale>
#include <QTest>

#include <functional>
#include <map>

using namespace support;

namespace {

// One cell holding the text, written as a quoted CSV field.
QByteArray oneCell(const QString& text)
{
    QString field = text;
    field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QStringLiteral("\"%1\",z\n").arg(field).toUtf8();
}

using Operation = std::function<void(TableDocument&)>;

const std::map<QString, Operation>& operations()
{
    static const std::map<QString, Operation> ops = {
        {"lower", [](TableDocument& v) { v.lowerCase(); }},
        {"upper", [](TableDocument& v) { v.upperCase(); }},
        {"title", [](TableDocument& v) { v.titleCase(); }},
        {"lowerCamel", [](TableDocument& v) { v.lowerCamelCase(); }},
        {"upperCamel", [](TableDocument& v) { v.upperCamelCase(); }},
        {"lowerSnake", [](TableDocument& v) { v.lowerSnakeCase(); }},
        {"upperSnake", [](TableDocument& v) { v.upperSnakeCase(); }},
        {"acronym", [](TableDocument& v) { v.convertToAcronym(); }},
        {"trim", [](TableDocument& v) { v.trimSelectedCells(); }},
        {"zeros", [](TableDocument& v) { v.removeLeadingZeros(); }},
        {"left-4", [](TableDocument& v) { v.keepOnlyLeftPart(-4); }},
        {"left20", [](TableDocument& v) { v.keepOnlyLeftPart(20); }},
        {"right-4", [](TableDocument& v) { v.keepOnlyRightPart(-4); }},
        {"right20", [](TableDocument& v) { v.keepOnlyRightPart(20); }},
        {"middle2,5", [](TableDocument& v) { v.keepOnlyMiddlePart(2, 5); }},
        {"middle-5,3", [](TableDocument& v) { v.keepOnlyMiddlePart(-5, 3); }},
        {"middle7,-4", [](TableDocument& v) { v.keepOnlyMiddlePart(7, -4); }},
        {"digits3", [](TableDocument& v) { v.setNumDigits(3); }},
        {"decimals2", [](TableDocument& v) { v.setNumDecimals(2); }},
        {"decimals0", [](TableDocument& v) { v.setNumDecimals(0); }},
        {"dotToComma", [](TableDocument& v) { v.convertNumberFormat(0, 1); }},
        {"isoToCustom",
         [](TableDocument& v) { v.convertDateTimeFormat(ISO8601_DATE_FORMAT, CUSTOM_FORMAT, {}, QStringLiteral("dd.MM.yyyy")); }},
        {"append", [](TableDocument& v) { v.appendCellContents(QStringLiteral("!")); }},
        {"prepend", [](TableDocument& v) { v.prependCellContents(QStringLiteral(">")); }},
    };
    return ops;
}

// The stored bytes of a raw column, one entry a row.
QByteArrayList storedColumn(const DocumentFixture& f, int col)
{
    QByteArrayList cells;
    CharVec bytes;
    for (int r = 0; r < f.model->rowCountRaw(); ++r) {
        f.model->tableData().getCellBytesRaw(&bytes, r, col);
        cells << QByteArray(bytes.data(), qsizetype(bytes.size()));
    }
    return cells;
}

const TableUndoCommand* topCommand(const DocumentFixture& f)
{
    const int index = f.undoIndex() - 1;
    return index >= 0 ? dynamic_cast<const TableUndoCommand*>(f.document->undoStack()->command(index)) : nullptr;
}

} // namespace

class TestTransform : public QObject
{
    Q_OBJECT

private slots:
    // Each operation on one cell: the new text, one undo step, undo and redo. A text the
    // function leaves alone makes no undo step.
    void operationOnOneCell_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("lower") << "lower" << "ÄbC Straße" << "äbc straße";
        QTest::newRow("upper") << "upper" << "äbc" << "ÄBC";
        QTest::newRow("upper, nothing to change") << "upper" << "ÄBC 1" << "ÄBC 1";
        QTest::newRow("lower, nothing to change") << "lower" << "äbc 1" << "äbc 1";
        QTest::newRow("title keeps - / ,") << "title" << "helloWorld-example/test,case" << "Hello World-Example/Test,Case";
        QTest::newRow("title small words") << "title" << "the lord of the rings" << "The Lord of the Rings";
        QTest::newRow("upper camel XML") << "upperCamel" << "XML file" << "XmlFile";
        QTest::newRow("acronym XML") << "acronym" << "XML file" << "XF";
        QTest::newRow("acronym number") << "acronym" << "Apollo 13" << "A13";
        QTest::newRow("lower camel") << "lowerCamel" << "the end of the road" << "theEndoftheRoad";
        QTest::newRow("lower snake") << "lowerSnake" << "the end of the road" << "the_end_of_the_road";
        QTest::newRow("upper snake") << "upperSnake" << "helloWorld" << "HELLO_WORLD";
        QTest::newRow("trim") << "trim" << "  a  b \t" << "a  b";
        QTest::newRow("trim, nothing to change") << "trim" << "a  b" << "a  b";
        QTest::newRow("zeros") << "zeros" << "$007.5" << "$7.5";
        QTest::newRow("zeros inside stay") << "zeros" << "100.5" << "100.5";
        QTest::newRow("left -4") << "left-4" << "Lorem Ipsum" << "Lorem I";
        QTest::newRow("left 20") << "left20" << "Lorem Ipsum" << "Lorem Ipsum";
        QTest::newRow("right -4") << "right-4" << "Lorem Ipsum" << "m Ipsum";
        QTest::newRow("right 20") << "right20" << "Lorem Ipsum" << "Lorem Ipsum";
        QTest::newRow("middle 2 5") << "middle2,5" << "Lorem Ipsum" << "rem I";
        QTest::newRow("middle -5 3") << "middle-5,3" << "Lorem Ipsum" << "Ips";
        QTest::newRow("middle 7 -4") << "middle7,-4" << "Lorem Ipsum" << "em I";
        QTest::newRow("digits 12") << "digits3" << "12" << "012";
        QTest::newRow("digits 0012 kept") << "digits3" << "0012" << "0012";
        QTest::newRow("decimals currency") << "decimals2" << "$1,234.5" << "$1,234.50";
        QTest::newRow("decimals round") << "decimals2" << "3.14159" << "3.14";
        QTest::newRow("decimals exponent") << "decimals2" << "1e5" << "1.00e5";
        QTest::newRow("decimals text kept") << "decimals2" << "abc" << "abc";
        QTest::newRow("no decimals") << "decimals0" << "9.6" << "10";
        QTest::newRow("whole number kept") << "dotToComma" << "1234" << "1234";
        QTest::newRow("group to decimal") << "dotToComma" << "1,234" << "1.234";
        QTest::newRow("swap separators") << "dotToComma" << "1,234.5" << "1.234,5";
        QTest::newRow("not a number kept") << "dotToComma" << "abc" << "abc";
        QTest::newRow("date") << "isoToCustom" << "2020-01-02" << "02.01.2020";
        QTest::newRow("not a date kept") << "isoToCustom" << "soon" << "soon";
        QTest::newRow("append") << "append" << "a" << "a!";
        QTest::newRow("prepend") << "prepend" << "a" << ">a";
    }
    void operationOnOneCell()
    {
        QFETCH(QString, op);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        DocumentFixture f(oneCell(text));
        QCOMPARE(f.cell(0, 0), text);
        f.select(0, 0);
        operations().at(op)(*f.document);
        QCOMPARE(f.cell(0, 0), expected);
        QCOMPARE(f.cell(0, 1), QStringLiteral("z"));
        QCOMPARE(f.undoCount(), expected == text ? 0 : 1);
        if (expected == text)
            return;
        f.document->undo(false);
        QCOMPARE(f.cell(0, 0), text);
        f.document->redo(false);
        QCOMPARE(f.cell(0, 0), expected);
    }

    // A whole column of a 10-row table while the grid shows 50 rows: the rewrite covers the
    // grid, but empty cells stay empty and the table keeps its 10 rows; append stops at the
    // data's last row. Both keep the column in one range, and undo restores every cell and the
    // selection.
    void wholeColumnKeepsTheTableSize_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("expected");
        QTest::newRow("upper") << "upper" << "A0 A1 A2 A3 A4 A5 A6 A7 A8 A9";
        QTest::newRow("append") << "append" << "a0! a1! a2! a3! a4! a5! a6! a7! a8! a9!";
    }
    void wholeColumnKeepsTheTableSize()
    {
        QFETCH(QString, op);
        QFETCH(QString, expected);
        QStringList lines;
        for (int r = 0; r < 10; ++r)
            lines << QStringLiteral("a%1,b%1").arg(r);
        DocumentFixture f(csv(lines.join(QLatin1Char('|'))));
        QVERIFY(f.model->rowCount() >= 50);
        f.selectWholeColumn(0, 3);
        const RangeVector selection = f.model->getSelection();
        operations().at(op)(*f.document);
        QCOMPARE(f.undoCount(), 1);
        QStringList column;
        for (int r = 0; r < 10; ++r)
            column << f.cell(r, 0);
        QCOMPARE(column.join(QLatin1Char(' ')), expected);
        QCOMPARE(f.model->rowCountModel(), 10);
        QCOMPARE(f.cell(12, 0), QString());
        QCOMPARE(f.cell(0, 1), QStringLiteral("b0"));
        const TableUndoCommand* command = topCommand(f);
        QVERIFY(command);
        QCOMPARE(command->ranges.ranges.size(), std::size_t(1));
        QCOMPARE(f.model->getSelection(), selection);

        f.document->undo(false);
        QCOMPARE(f.cell(9, 0), QStringLiteral("a9"));
        QCOMPARE(f.model->rowCountModel(), 10);
        QCOMPARE(f.model->getSelection(), selection);
        QCOMPARE(f.mainCell().row1, 3);
        f.document->redo(false);
        QCOMPARE(f.cell(9, 0), expected.section(QLatin1Char(' '), 9, 9));
    }

    // Case changes of a whole column, to the stored bytes: a cell the change leaves alone keeps
    // its bytes (invalid UTF-8, text after a NUL, which the grid does not show), undo gives
    // every cell its bytes back and redo the same bytes again. The first cell always changes.
    void caseChangeKeepsStoredBytes_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QByteArray>("field"); // as written in the file
        QTest::addColumn<QByteArray>("expected"); // the stored bytes after the change
        QTest::newRow("ASCII") << "upper" << QByteArray("mixed 1-x") << QByteArray("MIXED 1-X");
        QTest::newRow("non-ASCII") << "upper" << QByteArray("\xc3\xa4" "bc") << QByteArray("\xc3\x84" "BC");
        // Where a non-ASCII letter lies decides nothing: in the first eight bytes, across the
        // eighth, in a tail after whole words of eight.
        QTest::newRow("non-ASCII first") << "upper" << QByteArray("\xc3\xa4" "bcdefghijklmnop")
                                         << QByteArray("\xc3\x84" "BCDEFGHIJKLMNOP");
        QTest::newRow("non-ASCII across eight") << "upper" << QByteArray("abcdefg\xc3\xa4")
                                                << QByteArray("ABCDEFG\xc3\x84");
        QTest::newRow("non-ASCII in the tail") << "upper" << QByteArray("abcdefghijklmnop\xc3\xa4")
                                               << QByteArray("ABCDEFGHIJKLMNOP\xc3\x84");
        QTest::newRow("shorter in UTF-8") << "upper" << QByteArray("\xc4\xb1" "a") << QByteArray("IA");
        QTest::newRow("quoted") << "upper" << QByteArray("\"a,b\"\"c\"") << QByteArray("A,B\"C");
        QTest::newRow("empty") << "upper" << QByteArray() << QByteArray();
        QTest::newRow("NUL keeps what follows") << "upper" << QByteArray("ab\0cd", 5) << QByteArray("AB\0cd", 5);
        QTest::newRow("NUL, shown part upper") << "upper" << QByteArray("AB\0cd", 5) << QByteArray("AB\0cd", 5);
        QTest::newRow("invalid UTF-8 left alone") << "upper" << QByteArray("AB\xff") << QByteArray("AB\xff");
        // The bytes beside each end of both letter ranges, and bytes past ASCII whose low seven
        // bits are letters, in whole words of eight and in a tail: only ASCII letters shift.
        const QByteArray beside("@AZ[`az{\xc1\xe1\xda\xfa\xdb\xfb\x80\xff" "abc");
        QTest::newRow("upper, bytes beside the letters")
            << "upper" << beside << QByteArray("@AZ[`AZ{\xc1\xe1\xda\xfa\xdb\xfb\x80\xff" "ABC");
        QTest::newRow("lower, bytes beside the letters")
            << "lower" << beside << QByteArray("@az[`az{\xc1\xe1\xda\xfa\xdb\xfb\x80\xff" "abc");
        QTest::newRow("NUL inside a word of eight") << "upper" << QByteArray("abcdefghij\0klmnopqr", 19)
                                                   << QByteArray("ABCDEFGHIJ\0klmnopqr", 19);
        QTest::newRow("lower ASCII") << "lower" << QByteArray("MiXed") << QByteArray("mixed");
        QTest::newRow("lower, invalid UTF-8 left alone") << "lower" << QByteArray("ab\xff") << QByteArray("ab\xff");
        QTest::newRow("lower, NUL") << "lower" << QByteArray("AB\0CD", 5) << QByteArray("ab\0CD", 5);
    }
    void caseChangeKeepsStoredBytes()
    {
        QFETCH(QString, op);
        QFETCH(QByteArray, field);
        QFETCH(QByteArray, expected);
        DocumentFixture f("aB,z\n" + field + ",z\n");
        const QByteArrayList before = storedColumn(f, 0);
        f.selectWholeColumn(0);
        operations().at(op)(*f.document);
        QCOMPARE(f.undoCount(), 1);
        const QByteArrayList after{op == "upper" ? "AB" : "ab", expected};
        QCOMPARE(storedColumn(f, 0), after);
        QCOMPARE(storedColumn(f, 1), QByteArrayList({"z", "z"}));
        f.document->undo(false);
        QCOMPARE(storedColumn(f, 0), before);
        f.document->redo(false);
        QCOMPARE(storedColumn(f, 0), after);
    }

    // Rows the grid hides (by hand or by a filter) are not in the selected column: they keep
    // their text.
    void upperCaseLeavesHiddenRows()
    {
        DocumentFixture f(csv(QStringLiteral("a,z|b,z|c,z|d,y")));
        f.model->setHiddenRows({1}, true);
        f.model->setFilters({modeltest::columnFilter(1, QStringLiteral("z"))}, true, false);
        f.selectWholeColumn(0);
        f.document->upperCase();
        QCOMPARE(storedColumn(f, 0), QByteArrayList({"A", "b", "C", "d"}));
        f.document->undo(false);
        QCOMPARE(storedColumn(f, 0), QByteArrayList({"a", "b", "c", "d"}));
        f.document->redo(false);
        QCOMPARE(storedColumn(f, 0), QByteArrayList({"A", "b", "C", "d"}));
    }

    // Case changes undone and redone again and again put every cell back where the load stored
    // it: the store does not grow with the steps.
    void caseChangesKeepTheStore()
    {
        QStringList lines;
        for (int r = 0; r < 200; ++r)
            lines << QStringLiteral("\u0131a%1,b%1").arg(r);
        DocumentFixture f(csv(lines.join(QLatin1Char('|'))));
        const auto* store = qobject_cast<const EditableDataContainer*>(f.model->tableData().container());
        QVERIFY(store);
        const QByteArrayList before = storedColumn(f, 0);
        f.selectWholeColumn(0);
        f.document->upperCase();
        QCOMPARE(storedColumn(f, 0).at(199), QByteArray("IA199"));
        for (int round = 0; round < 3; ++round) {
            f.document->undo(false);
            f.document->redo(false);
        }
        f.document->undo(false);
        QCOMPARE(storedColumn(f, 0), before);
        QCOMPARE(store->movedRecordCount(), std::size_t(0));
    }

    // Series in reading order; a list shorter than the selection changes its first cells only;
    // a blank pattern makes no step.
    void fillSeries_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("mode"); // 0 fill, 1 prepend, 2 append, 3 both (prepend wins)
        QTest::addColumn<QString>("expected");
        QTest::newRow("start and step") << "1 2" << 0 << "1,3,5,7,9";
        QTest::newRow("negative step") << "10 -5" << 0 << "10,5,0,-5,-10";
        QTest::newRow("decimals") << "0.5 0.25" << 0 << "0.5,0.75,1,1.25,1.5";
        QTest::newRow("two quoted items") << "\"New York\" \"Paris\"" << 0 << "New York,Paris,c,d,e";
        QTest::newRow("prepend") << "1 1" << 1 << "1a,2b,3c,4d,5e";
        QTest::newRow("append") << "red green" << 2 << "ared,bgreen,c,d,e";
        QTest::newRow("prepend wins") << "1 1" << 3 << "1a,2b,3c,4d,5e";
        QTest::newRow("blank pattern") << "  " << 0 << "a,b,c,d,e";
    }
    void fillSeries()
    {
        QFETCH(QString, pattern);
        QFETCH(int, mode);
        QFETCH(QString, expected);
        DocumentFixture f(csv(QStringLiteral("a,b,c,d,e")));
        f.selectBlock(0, 0, 0, 4, 0, 0);
        f.document->fillSeries(pattern, mode & 1, mode & 2);
        QStringList row;
        for (int c = 0; c < 5; ++c)
            row << f.cell(0, c);
        QCOMPARE(row.join(QLatin1Char(',')), expected);
        QCOMPARE(f.undoCount(), pattern.trimmed().isEmpty() ? 0 : 1);
    }

    // Two separate blocks side by side: the series runs row by row across both.
    void fillSeriesAcrossTwoBlocks()
    {
        DocumentFixture f(csv(QStringLiteral("a,b,c|d,e,f|g,h,i")));
        Range left(0, 0, 2, 0, IndexModel);
        left.kind = RangeKind::Column;
        Range right(0, 2, 2, 2, IndexModel);
        right.kind = RangeKind::Column;
        f.model->setSelectionWithMainCell(Range(0, 0, IndexModel), RangeVector({left, right}));
        f.document->fillSeries(QStringLiteral("1 1"), false, false);
        QCOMPARE(modeltest::gridText(*f.model, 3, 3), QStringLiteral("1,b,2|3,e,4|5,h,6"));
        f.document->undo(false);
        QCOMPARE(modeltest::gridText(*f.model, 3, 3), QStringLiteral("a,b,c|d,e,f|g,h,i"));
    }

    // The line ranges of bands: one range per band and interval, reading indexes, and the cut
    // after limit cells inside a band's row.
    void cellLineRangesCutInReadingOrder()
    {
        // Rows 0-2 with columns 1 and 3-4; row 5 with column 0.
        std::vector<CellBand> bands{{0, 3, {{1, 1}, {3, 4}}}, {5, 6, {{0, 0}}}};
        std::vector<ReadingOrder> order;
        RangeVector all = cellLineRanges(bands, INT64_MAX, order);
        QCOMPARE(all.ranges.size(), std::size_t(3));
        QCOMPARE(all.ranges[0].kind, int(RangeKind::Column));
        QCOMPARE(all.ranges[1].kind, int(RangeKind::Block));
        QCOMPARE(all.ranges[2].kind, int(RangeKind::Cell));
        QCOMPARE(order[1].first, 1);
        QCOMPARE(order[1].stride, 3);
        QCOMPARE(order[2].first, 9);

        // Reading index of each cell through the visit, against a plain walk of the cells.
        std::map<std::pair<int, int>, std::int64_t> seen;
        for (std::size_t i = 0; i < all.ranges.size(); ++i) {
            sizeLineValues(all.ranges[i]);
            const Range& r = all.ranges[i];
            std::int64_t k = 0;
            forEachLineValue(all.ranges[i], order[i], [&](QVariant&, std::int64_t index) {
                const int width = r.kind == RangeKind::Cell || r.kind == RangeKind::Column ? 1 : r.col2 - r.col1 + 1;
                seen[{r.row1 + int(k / width), r.col1 + int(k % width)}] = index;
                ++k;
            });
        }
        std::int64_t expected = 0;
        forEachBandCell(bands, [&](int row, int col) {
            [&] { QCOMPARE(seen.at({row, col}), expected); }();
            ++expected;
            return true;
        });
        QCOMPARE(std::int64_t(seen.size()), expected);

        // Five cells: row 0 whole (3 cells), then two cells of row 1 (column 1 and column 3).
        RangeVector cut = cellLineRanges(bands, 5, order);
        QCOMPARE(cut.ranges.size(), std::size_t(4));
        QCOMPARE(cut.ranges[2].row1, 1);
        QCOMPARE(cut.ranges[2].kind, int(RangeKind::Cell));
        QCOMPARE(cut.ranges[3].col1, 3);
        QCOMPARE(cut.ranges[3].kind, int(RangeKind::Cell));
        QCOMPARE(order[3].first, 4);
    }
};

int main(int argc, char** argv)
{
    // setDecimalPlaces reads the system locale once: pin it before anything reads it.
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"})
        qputenv(name, "en_US.UTF-8");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TestTransform test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_transform.moc"
