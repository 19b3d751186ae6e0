#pragma once

// Tables and table files for the store tests: a table as rows of cells, ASCII text in the
// code units of any encoding, and random ragged tables with every kind of quoting and record
// end.

#include "core/FileParameters.h"

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>
#include <QTest>

using Table = QList<QList<QByteArray>>;

// A table padded with empty cells to `width` columns.
inline Table padded(Table table, int width)
{
    for (auto& row : table)
        while (row.size() < width)
            row << QByteArray();
    return table;
}

inline int unitWidth(int encoding)
{
    return encodingCodeUnitWidth(EncodingType(encoding));
}

// ASCII bytes as code units of a 2- or 4-byte encoding (unchanged for 1-byte encodings).
inline QByteArray widen(const QByteArray& ascii, int encoding)
{
    const int w = unitWidth(encoding);
    if (w == 1)
        return ascii;
    QByteArray out;
    out.reserve(ascii.size() * w);
    const bool big = encoding == EncodingType::UTF16BE || encoding == EncodingType::UTF16_BE_DETECTED ||
                     encoding == EncodingType::UTF32BE || encoding == EncodingType::UTF32_BE_DETECTED;
    for (char c : ascii) {
        QByteArray unit(w, '\0');
        unit[big ? w - 1 : 0] = c;
        out += unit;
    }
    return out;
}

// A random ragged table file with quoted fields, doubled quotes, embedded delimiters and
// record ends, and every kind of record end.
inline QByteArray randomTableFile(QRandomGenerator& rng, int records, char delimiter)
{
    static const char* pieces[] = {"a", "bc", "def", "12345", "", "x y", "\xc3\xa9t\xc3\xa9"};
    static const char* ends[] = {"\n", "\r\n", "\r", "\x1e"};
    QByteArray out;
    for (int r = 0; r < records; ++r) {
        const int fields = 1 + int(rng.bounded(12));
        for (int f = 0; f < fields; ++f) {
            if (f)
                out += delimiter;
            const int kind = int(rng.bounded(10));
            QByteArray text;
            for (int k = int(rng.bounded(4)); k > 0; --k)
                text += pieces[rng.bounded(7)];
            if (kind < 6) {
                out += text;
            } else if (kind < 9) {
                QByteArray quoted = text;
                if (rng.bounded(2))
                    quoted += QByteArray(1, delimiter) + "\"\"" + ends[rng.bounded(4)] + text;
                out += "\"" + quoted + "\"";
            } else {
                out += "\"" + text + "\"z"; // a closing quote followed by data: kept as read
            }
        }
        if (r + 1 < records || rng.bounded(2))
            out += ends[rng.bounded(4)];
    }
    return out;
}

// The corpus rows the store tests share: every parsing standard in four encodings with a comma,
// and the file without a delimiter (in UTF-16LE too where `withUtf16NoDelimiter`).
inline void addCorpusRows(bool withUtf16NoDelimiter = false)
{
    QTest::addColumn<int>("standard");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<char>("delimiter");
    for (int standard : {ParsingStandard::RFC_4180, ParsingStandard::DELIMITER_ONLY, ParsingStandard::ALL_QUOTES,
                         ParsingStandard::SPARSE_QUOTES, ParsingStandard::ASCII_SEPARATED_VALUES})
        for (int encoding : {EncodingType::UTF8, EncodingType::UTF16LE, EncodingType::UTF16BE, EncodingType::UTF32LE})
            QTest::addRow("%s, encoding %d", qPrintable(parsingStandardToText(ParsingStandard(standard))), encoding)
                << standard << encoding << ',';
    if (!withUtf16NoDelimiter) {
        QTest::newRow("no delimiter") << int(ParsingStandard::RFC_4180) << int(EncodingType::UTF8) << char(0);
        return;
    }
    QTest::newRow("no delimiter, UTF-8") << int(ParsingStandard::RFC_4180) << int(EncodingType::UTF8) << char(0);
    QTest::newRow("no delimiter, UTF-16LE") << int(ParsingStandard::RFC_4180) << int(EncodingType::UTF16LE) << char(0);
}

// A corpus file of `records` random records between a quoted first line and an open quoted
// tail, in `encoding` (non-ASCII letters dropped where the encoding is not UTF-8).
inline QByteArray corpusFile(quint32 seed, int records, int encoding)
{
    QRandomGenerator rng(seed);
    QByteArray ascii = "\"a,\"\"b\"\"\",\"\",\"x\"y\r\n" + randomTableFile(rng, records, ',') + "\n\"tail,\"\"";
    if (encoding != EncodingType::UTF8)
        ascii.replace("\xc3\xa9", "e");
    return widen(ascii, encoding);
}
