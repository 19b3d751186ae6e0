// The read-only store reads every cell as the in-memory store loads it: generated ragged files
// with quoted fields of every kind, in each parsing standard, at unit widths 1, 2 and 4, and
// under the row limit.

#include "support/ReadOnlyHelpers.h"

#include "data/EditableDataContainer.h"

#include <QtTest>

namespace {

Table allCells(AbstractDataContainer* s)
{
    return cellsOf(s);
}

Table allRows(AbstractDataContainer* s)
{
    Table t;
    for (int r = 0; r < s->rowCount(); ++r) {
        std::vector<CharVec> cells;
        s->getRowData(&cells, r, false, LineSelection::All, nullptr);
        QList<QByteArray> row;
        for (const auto& c : cells)
            row << toQByteArray(c);
        while (row.size() < s->colCount())
            row << QByteArray(); // the in-memory store may leave a short row short
        t << row;
    }
    return t;
}

} // namespace

class TestReadOnlyEquivalence : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void sameCellsAsInMemory_data();
    void sameCellsAsInMemory();
    void rowLimitInBothStores();
};

void TestReadOnlyEquivalence::sameCellsAsInMemory_data()
{
    QTest::addColumn<int>("standard");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<char>("delimiter");
    for (int standard : {ParsingStandard::RFC_4180, ParsingStandard::DELIMITER_ONLY, ParsingStandard::ALL_QUOTES,
                         ParsingStandard::SPARSE_QUOTES, ParsingStandard::ASCII_SEPARATED_VALUES})
        for (int encoding : {EncodingType::UTF8, EncodingType::UTF16LE, EncodingType::UTF16BE, EncodingType::UTF32LE})
            QTest::addRow("%s, encoding %d", qPrintable(parsingStandardToText(ParsingStandard(standard))), encoding)
                << standard << encoding << ',';
    QTest::newRow("no delimiter, UTF-8") << int(ParsingStandard::RFC_4180) << int(EncodingType::UTF8) << char(0);
    QTest::newRow("no delimiter, UTF-16LE") << int(ParsingStandard::RFC_4180) << int(EncodingType::UTF16LE) << char(0);
}

void TestReadOnlyEquivalence::sameCellsAsInMemory()
{
    QFETCH(int, standard);
    QFETCH(int, encoding);
    QFETCH(char, delimiter);
    QRandomGenerator rng(4242 + quint32(standard));
    QByteArray ascii = "\"a,\"\"b\"\"\",\"\",\"x\"y\r\n" + randomTableFile(rng, 400, ',') + "\n\"tail,\"\"";
    if (encoding != EncodingType::UTF8)
        ascii.replace("\xc3\xa9", "e");
    const QString file = m_dir.filePath("same.csv");
    QVERIFY(writeBytes(file, widen(ascii, encoding)));
    StoreOptions o;
    o.delimiter = delimiter;
    o.encoding = encoding;
    o.standard = standard;

    EditableDataContainer memory;
    configureStore(&memory, file, o);
    QVERIFY(memory.loadCSV());
    ReadOnlyDataContainer readOnly;
    configureStore(&readOnly, file, o);
    QVERIFY(readOnly.loadCSV());

    QCOMPARE(readOnly.rowCount(), memory.rowCount());
    QCOMPARE(readOnly.colCount(), memory.colCount());
    const Table expected = allCells(&memory);
    QCOMPARE(allCells(&readOnly), expected);
    QCOMPARE(allRows(&readOnly), expected);
}

void TestReadOnlyEquivalence::rowLimitInBothStores()
{
    const QString file = m_dir.filePath("limit.csv");
    QVERIFY(writeBytes(file, "a\nb\nc,d,e\n"));
    StoreOptions o;
    o.rowLimit = 2;
    EditableDataContainer memory;
    configureStore(&memory, file, o);
    QVERIFY(memory.loadCSV());
    ReadOnlyDataContainer readOnly;
    configureStore(&readOnly, file, o);
    QVERIFY(readOnly.loadCSV());
    for (AbstractDataContainer* store : {static_cast<AbstractDataContainer*>(&memory),
                                         static_cast<AbstractDataContainer*>(&readOnly)}) {
        QCOMPARE(store->rowCount(), 2);
        QCOMPARE(store->colCount(), 1);
    }
    QCOMPARE(allCells(&readOnly), allCells(&memory));
}

QTEST_GUILESS_MAIN(TestReadOnlyEquivalence)
#include "test_readonly_equivalence.moc"
