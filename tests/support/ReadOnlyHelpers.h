/*
 * Loads a file into a read-only store and reads the same bytes with a slow, plain parser, so that
 * a test can compare the two. StoreOptions goes through configureStore() and configure() before
 * loadCSV() runs, and cellsOf() then dumps the store as a Table. That dump is rectangular while
 * referenceParse() returns ragged rows, so the reference has to be padded to a common width, such
 * as widest(), before comparing.
 */
#pragma once

// Helpers shared by the read-only store tests.

#include "data/ReadOnlyDataContainer.h"
#include "support/Files.h"
#include "support/TableFiles.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QMetaType>
#include <QRandomGenerator>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <vector>

// Lets a std::vector<int> travel in a QVariant, as in a column of test data.
Q_DECLARE_METATYPE(std::vector<int>)

inline constexpr auto& writeBytes = support::writeFile;
inline constexpr auto& readBytes = support::readFile;
using support::toQByteArray;

// Expected tables can be written in ASCII and still match cells read from a UTF-16 or UTF-32 file.
inline Table widenTable(const Table& t, int encoding)
{
    Table out;
    for (const auto& row : t) {
        QList<QByteArray> r;
        for (const auto& cell : row)
            r << widen(cell, encoding);
        out << r;
    }
    return out;
}

struct StoreOptions
{
    // For referenceParse() 0 means no delimiter, which also turns quoting off.
    char delimiter = ',';
    char saveDelimiter = ',';
    int encoding = EncodingType::UTF8;
    int standard = ParsingStandard::RFC_4180;
    int lineEnding = LineEndingType::CRLF;
    int rowLimit = INT_MAX;
    qint64 chunkSize = 0; // 0 keeps the store's default
};

// The same options for either store.
inline void configureStore(AbstractDataContainer* store, const QString& path, const StoreOptions& o)
{
    store->rowLimit = o.rowLimit;
    store->setFilePath(path);
    store->setDelimiters(o.delimiter, o.saveDelimiter);
    store->setEncoding(o.encoding);
    store->setParsingStandard(o.standard);
    store->setLineEnding(o.lineEnding);
}

inline void configure(ReadOnlyDataContainer* store, const QString& path, const StoreOptions& o)
{
    configureStore(store, path, o);
    if (o.chunkSize > 0)
        store->chunkSize = o.chunkSize;
}

inline std::unique_ptr<ReadOnlyDataContainer> loadStore(const QString& path, const StoreOptions& o = {})
{
    auto store = std::make_unique<ReadOnlyDataContainer>();
    configure(store.get(), path, o);
    store->loadCSV();
    return store;
}

// Every cell through getCell, rows x cols of the store (filler cells included as empty).
inline Table cellsOf(AbstractDataContainer* s, bool ignore_order = false)
{
    Table t;
    for (int r = 0; r < s->rowCount(); ++r) {
        QList<QByteArray> row;
        for (int c = 0; c < s->colCount(); ++c)
            row << toQByteArray(s->getCell(r, c, ignore_order));
        t << row;
    }
    return t;
}

// Rows may differ in length; a table without rows gives 0.
inline int widest(const Table& t)
{
    int n = 0;
    for (const auto& row : t)
        n = std::max(n, int(row.size()));
    return n;
}

// The reading rules applied literally, one unit at a time (the machine appends the previous
// unit; CR LF is one record end; a quoted field loses its quoting only when it ended as
// quoted; a trailing delimiter or record end of an open quoted field at the end is dropped).
// Used as the reference the store's fast scanner must agree with.
inline Table referenceParse(const QByteArray& file, char delimiter, int encoding, int standard, int rowLimit = INT_MAX)
{
    const int w = unitWidth(encoding);
    const QByteArray d = widen(QByteArray(1, delimiter), encoding);
    const QByteArray q = widen("\"", encoding), cr = widen("\r", encoding), lf = widen("\n", encoding),
                     rs = widen("\x1e", encoding);
    const bool hasDelim = delimiter != 0;
    auto isDelim = [&](const QByteArray& u) { return hasDelim && u == d; };
    auto isEnd = [&](const QByteArray& u) { return u == cr || u == lf || u == rs; };
    enum S { RecordStart, FieldStart, Unquoted, Quoted, QIQ, FieldEnd, QuotedFieldEnd } state = RecordStart;
    Table t;
    QByteArray cell;
    // A filler that reaches no cell: a field's first unit replaces it before anything is appended.
    QByteArray prev = QByteArray(w, '0');
    // Cuts the outer quotes, then keeps one quote of each pair: "a""b" becomes a"b. Steps are
    // whole units, so a quote byte inside a wider unit is not mistaken for a quote.
    auto strip = [&](QByteArray c) {
        c = c.mid(w, c.size() - 2 * w);
        QByteArray out;
        for (int i = 0; i < c.size(); i += w) {
            out += c.mid(i, w);
            if (c.mid(i, w) == q && c.mid(i + w, w) == q)
                i += w;
        }
        return out;
    };
    auto store = [&](bool quoted) { t.last() << (quoted ? strip(cell) : cell); };
    int start = 0;
    const QByteArray mark = byteOrderMark(encoding).empty() ? QByteArray() : toQByteArray(byteOrderMark(encoding));
    if (!mark.isEmpty() && file.startsWith(mark))
        start = int(mark.size());
    // With this encoding value the mark of either byte order is skipped.
    if (encoding == EncodingType::UTF16 && (file.startsWith("\xff\xfe") || file.startsWith("\xfe\xff")))
        start = 2;
    const bool quoting = hasDelim && standard != ParsingStandard::DELIMITER_ONLY;
    // An incomplete unit at the end of the file is ignored. A continue in the switch leaves i and
    // prev alone, so the next state sees the same unit again.
    for (int i = start; i + w <= file.size();) {
        const QByteArray c = file.mid(i, w);
        switch (state) {
        case RecordStart:
            // Checked when a further record has begun, so a limit of 0 gives an empty table.
            if (t.size() >= rowLimit)
                return t;
            t << QList<QByteArray>();
            state = FieldStart;
            continue; // again
        case FieldStart:
            cell.clear();
            state = (isDelim(c) || isEnd(c)) ? FieldEnd : (quoting && c == q) ? Quoted : Unquoted;
            break;
        case Unquoted:
            // The cell runs one unit behind. For "ab," the b is added when the comma is read, and
            // the comma itself stays in prev, where FieldEnd looks at it.
            cell += prev;
            state = (isDelim(c) || isEnd(c)) ? FieldEnd : Unquoted;
            break;
        case Quoted:
            cell += prev;
            state = c == q ? QIQ : Quoted;
            break;
        case QIQ:
            cell += prev;
            // A second quote is a doubled one and reopens the field. Other data makes the field
            // unquoted, so "x"y is stored with its quotes.
            state = (isDelim(c) || isEnd(c)) ? QuotedFieldEnd : c == q ? Quoted : Unquoted;
            break;
        case FieldEnd:
        case QuotedFieldEnd:
            store(state == QuotedFieldEnd);
            if (isDelim(prev)) {
                state = FieldStart;
                continue;
            }
            // The CR has already ended the field, so the LF is swallowed here; otherwise it would
            // start an empty record.
            if (prev == cr && c == lf) {
                state = RecordStart;
                break; // c consumed
            }
            state = RecordStart;
            continue;
        }
        prev = c;
        i += w;
    }
    // Nothing is pending: the file held no whole unit, or it ended in CR LF.
    if (state == RecordStart)
        return t;
    // Adds the unit still held back, unless it is a separator. A file "a," ends here with the
    // single cell a, without an empty one after it.
    if (!isDelim(prev) && !isEnd(prev))
        cell += prev;
    // QIQ at the end means that the last unit was the closing quote. A field still open is stored
    // with its opening quote.
    store(state == QIQ || state == QuotedFieldEnd);
    return t;
}

