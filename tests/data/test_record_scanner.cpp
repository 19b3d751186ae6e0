// The record scanner's search by 64-byte blocks (in vectors of 16, 32 or 64 bytes, as wide as
// the processor has) reports every event the byte-by-byte search reports, at the same
// positions, whatever the pieces the input comes in and wherever a handler stops the scan.
#include "data/RecordScanner.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <QStringList>
#include <QtTest>

#include <vector>

namespace {

using record_scan::Quotes;
using record_scan::Scanner;
using record_scan::Search;
using record_scan::State;
using record_scan::Vectors;

// The vector widths the block search is tried with: those the processor runs.
std::vector<Vectors> vectorWidths()
{
    record_scan::BlockSearch search;
    search.set(record_scan::ByteSet4(), 0);
    std::vector<Vectors> widths;
    for (const Vectors v : {Vectors::Bytes16, Vectors::Bytes32, Vectors::Bytes64})
        if (v <= search.vectors)
            widths.push_back(v);
    return widths;
}

// Writes every event down; stops the scan at event number stopAt (counted from 1) when given.
struct Recorder {
    QStringList events;
    int stopAt = 0;

    // The count is taken after the event is appended, so the event numbered stopAt is itself in
    // the list. With stopAt at 0 the scan runs to the end.
    bool stops() { return stopAt > 0 && events.size() >= stopAt; }
    bool recordStart(qint64 pos, qint64 recordEnd)
    {
        events << QStringLiteral("record %1 after %2").arg(pos).arg(recordEnd);
        return !stops();
    }
    // A field start returns nothing and so cannot stop the scan. When it is event number stopAt,
    // the next recordStart or fieldEnd stops the scan instead, which is why stops() compares with
    // >= and not ==.
    void fieldStart(qint64 pos) { events << QStringLiteral("field %1").arg(pos); }
    bool fieldEnd(qint64 end, Quotes quotes)
    {
        events << QStringLiteral("end %1 quotes %2").arg(end).arg(int(quotes));
        return !stops();
    }
};

// A stopped scan fills stopPos and leaves state at -1, a finished one does the reverse, so the
// defaulted comparison also tells the two apart.
struct Outcome {
    QStringList events;
    bool stopped = false;
    qint64 stopPos = -1;
    int state = -1;

    bool operator==(const Outcome&) const = default;
};

struct Rules {
    char delimiter = ',';
    bool quoting = true;
};

record_scan::Units<1> unitsOf(const Rules& rules)
{
    record_scan::Units<1> units;
    units.delimiter = std::uint8_t(rules.delimiter);
    units.quote = '"';
    units.cr = '\r';
    units.lf = '\n';
    units.rs = 0x1E;
    units.quoting = rules.quoting;
    return units;
}

// The input fed in pieces of `piece` bytes (0: whole), as a load reads it window by window.
// vectors: the width the block search compares in.
template <bool Delim, Search S>
Outcome scan(const QByteArray& input, const Rules& rules, qsizetype piece, int stopAt, Vectors vectors)
{
    Scanner<1, Delim, S> scanner;
    scanner.setUnits(unitsOf(rules));
    scanner.search.vectors = vectors;
    Recorder recorder;
    recorder.stopAt = stopAt;
    Outcome out;
    // For empty input the step is 1, never 0, and the loop body does not run. An input of 130
    // bytes in pieces of 64 gives pieces at 0, 64 and 128, the last of 2 bytes.
    const qsizetype step = piece > 0 ? piece : std::max<qsizetype>(input.size(), 1);
    for (qsizetype at = 0; at < input.size(); at += step) {
        // A copy of its own: the search must not read past the end of the piece it is given.
        const QByteArray bytes = input.mid(at, step);
        // Passing the piece's offset as its base position keeps the recorded positions those of
        // the whole input. stopIndex counts within the piece, so the offset is added to it below.
        if (!scanner.run(bytes.constData(), std::size_t(bytes.size()), at, recorder)) {
            out.stopped = true;
            out.stopPos = at + qint64(scanner.stopIndex);
            out.events = recorder.events;
            return out;
        }
    }
    // finish gets the recorder too, so the events are copied only after it. Its pointer is to the
    // last byte of the whole input, or null when there is no byte.
    scanner.finish(input.isEmpty() ? nullptr : input.constData() + input.size() - 1, input.size(), recorder);
    out.events = recorder.events;
    out.state = int(scanner.state);
    return out;
}

template <bool Delim>
void compareSearches(const QByteArray& input, const Rules& rules)
{
    const Outcome reference = scan<Delim, Search::Bytewise>(input, rules, 0, 0, Vectors::Bytes16);
    // Pieces of 1 byte make the scanner carry its state across every byte, and those one below, at
    // and one above 32 and 64 shift the piece edges against the vectors and blocks. The comparison
    // covers the final state as well as the events.
    for (const Vectors vectors : vectorWidths())
        for (const qsizetype piece : {0, 1, 3, 31, 32, 33, 63, 64, 65, 100, 129}) {
            const Outcome blocks = scan<Delim, Search::Blocks>(input, rules, piece, 0, vectors);
            if (blocks != reference)
                QFAIL(qPrintable(QStringLiteral("pieces of %1 (vectors of %2 bytes) differ:\n%3\nagainst\n%4")
                                     .arg(piece)
                                     .arg(16 << int(vectors))
                                     .arg(blocks.events.join(u'|'), reference.events.join(u'|'))));
        }
    // A handler that stops the scan stops it at the same unit.
    const int events = int(reference.events.size());
    // Short event lists are stopped at every event, long ones at about two dozen places: 500
    // events give a step of 21 and 24 stops.
    for (int stopAt = 1; stopAt <= events; stopAt += std::max(1, events / 23)) {
        const Outcome bytewise = scan<Delim, Search::Bytewise>(input, rules, 0, stopAt, Vectors::Bytes16);
        for (const Vectors vectors : vectorWidths()) {
            const Outcome blocks = scan<Delim, Search::Blocks>(input, rules, 0, stopAt, vectors);
            QCOMPARE(blocks.stopped, bytewise.stopped);
            QCOMPARE(blocks.stopPos, bytewise.stopPos);
            QCOMPARE(blocks.events, bytewise.events);
        }
    }
}

void compareSearches(const QByteArray& input, const Rules& rules, bool delimited)
{
    if (delimited)
        compareSearches<true>(input, rules);
    else
        compareSearches<false>(input, rules);
}

// The piece must not be empty, or the loop would not end. The cut can fall inside a piece: 260
// bytes of a 15-byte row are 17 whole rows and 5 bytes of the next.
QByteArray repeated(const QByteArray& piece, int bytes)
{
    QByteArray out;
    while (out.size() < bytes)
        out += piece;
    out.truncate(bytes);
    return out;
}

} // namespace

class TestRecordScanner : public QObject
{
    Q_OBJECT

private slots:
    void blocksFindWhatBytesFind_data();
    void blocksFindWhatBytesFind();
    void randomInputs();
};

void TestRecordScanner::blocksFindWhatBytesFind_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<char>("delimiter");
    QTest::addColumn<bool>("quoting");
    QTest::addColumn<bool>("delimited");

    const QByteArray a61(61, 'a');
    QTest::newRow("empty input") << QByteArray() << ',' << true << true;
    QTest::newRow("empty fields and records") << QByteArray(",,,\n,\r\n\n\r,") << ',' << true << true;
    // The opening quote lands on byte 62 and the quoted comma on byte 64, so the next block starts
    // inside quotes and must treat its first byte as data.
    QTest::newRow("a quoted field over a block edge")
        << a61 + ",\"b,\nc\"\"d\",e\r\n" + a61 + "\"" + QByteArray(70, 'q') + "\"\n" << ',' << true << true;
    // The first pair fills bytes 62 and 63, the end of a block. The second has CR at 127 and LF at
    // 128, so its two halves are in different blocks.
    QTest::newRow("CR LF split at a block edge") << QByteArray(62, 'x') + "\r\n" + QByteArray(63, 'y') + "\r\nz\r"
                                                 << ',' << true << true;
    QTest::newRow("a closing quote at a block's last byte")
        << QByteArray(60, 'p') + ",\"ab\",\"" + QByteArray(57, 'c') + "\"\"" + QByteArray(64, 'd') + "\"\n"
        << ',' << true << true;
    QTest::newRow("long quoted fields with doubled quotes far inside")
        << "\"" + repeated("abc,de\r\nfg\x1Ehij", 700) + "\"\"" + QByteArray(400, 'k') + "\",tail\n\"" +
               QByteArray(3000, 'm') + "\"\n"
        << ',' << true << true;
    QTest::newRow("long unquoted fields") << QByteArray(1000, 'u') + "," + QByteArray(257, 'v') + "\n" +
                                                 QByteArray(5000, 'w')
                                          << ',' << true << true;
    for (int blocks = 4; blocks <= 6; ++blocks) {
        QTest::addRow("a quote at the start of block %d", blocks)
            << "\"" + QByteArray(64 * blocks - 1, 'q') + "\",x\n" << ',' << true << true;
        QTest::addRow("a terminator at the start of block %d", blocks)
            << QByteArray(64 * blocks, 'u') + ",v\r\n" << ',' << true << true;
    }
    QTest::newRow("tab delimiter") << repeated("a\tb c,d\t\"e\tf\"\t\n", 300) << '\t' << true << true;
    QTest::newRow("semicolon delimiter") << repeated("1;2,5;\"x;y\";;\r\n", 260) << ';' << true << true;
    QTest::newRow("pipe delimiter, bytes above 127")
        << repeated("\xC3\xA9|\xFF\x80|\"\xE2\x82\xAC|\"|\n", 333) << '|' << true << true;
    // The literal is split after \x1F because the letter c is a hexadecimal digit and would
    // otherwise be read as part of the escape.
    QTest::newRow("unit separator and record separator")
        << repeated("a\x1F\"b\x1E\"\x1F" "c\x1E", 250) << '\x1F' << true << true;
    QTest::newRow("delimiter only: quotes are data") << repeated("\"a,b\"\",c\n", 200) << ',' << false << true;
    QTest::newRow("no delimiter") << repeated("a,\"b\nc\"\r\n\n", 200) << ',' << true << false;
    QTest::newRow("a length not a multiple of the vector width")
        << repeated("id,\"n\"\"m\",x\r\n", 1001) << ',' << true << true;
    QTest::newRow("a final record without a record end") << repeated("k,v\n", 130) + "last,\"open" << ','
                                                         << true << true;
    QTest::newRow("an unclosed quote over many blocks") << "a,\"" + QByteArray(900, 'z') + "\n" << ',' << true
                                                        << true;
}

void TestRecordScanner::blocksFindWhatBytesFind()
{
    QFETCH(QByteArray, input);
    QFETCH(char, delimiter);
    QFETCH(bool, quoting);
    QFETCH(bool, delimited);
    compareSearches(input, Rules{delimiter, quoting}, delimited);
}

// Inputs of every length up to a few blocks, from the bytes that change the scanner's state.
void TestRecordScanner::randomInputs()
{
    // Commas and quotes are listed twice, so each is drawn twice as often as any other byte. An
    // array of chars without a closing zero makes sizeof the number of choices, 10.
    static const char alphabet[] = {'a', 'b', ',', ',', '"', '"', '\r', '\n', '\x1E', ' '};
    QRandomGenerator random(20261217);
    for (int n = 0; n < 400; ++n) {
        QByteArray input;
        // Each length from 0 to 199 comes once, which moves the input's end across three block
        // edges; the other 200 inputs have 200 to 1999 bytes.
        const int length = n < 200 ? n : int(random.bounded(200, 2000));
        for (int i = 0; i < length; ++i)
            input += alphabet[random.bounded(int(sizeof alphabet))];
        compareSearches(input, Rules{',', true}, true);
        // A failed check inside compareSearches only returns from that helper, so the failure has
        // to be asked for here to end the loop. Percent encoding makes control bytes readable in
        // the message.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(
                QStringLiteral("input %1: %2").arg(n).arg(QString::fromLatin1(input.toPercentEncoding()))));
    }
}

QTEST_GUILESS_MAIN(TestRecordScanner)
#include "test_record_scanner.moc"
