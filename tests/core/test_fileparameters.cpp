/*
 * Checks the text conversions for file settings (encodings, line endings, parsing standards and
 * delimiters) and the conversion of bytes to strings and back. A table-driven slot is paired with
 * a _data slot that Qt Test runs first; the slot then runs once for each row and fetches its
 * columns by name. Enum results are compared as plain integers, so the tables also pin the numeric
 * values of the enums. The slots share no state and do not depend on their order.
 */
#include "core/FileParameters.h"

#include <QTextCodec>
#include <QtTest>

class TestFileParameters : public QObject
{
    Q_OBJECT

private slots:
    void encodingFromString_data()
    {
        // Column names and types must match the QFETCH calls in the slot, because Qt Test looks a
        // column up by name and checks its type only when the test runs.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("utf8 bom") << "UTF-8 BOM" << 0;
        QTest::newRow("utf_8") << "utf_8" << 0;
        QTest::newRow("Utf-8") << "Utf-8" << 0;
        QTest::newRow("UTF-16") << "UTF-16" << 1;
        // A byte order in parentheses does not select encoding 2: this text reads as 1, like plain
        // UTF-16, while utf-16-be reads as 2.
        QTest::newRow("UTF-16 (BE)") << "UTF-16 (BE)" << 1;
        QTest::newRow("utf-16-be") << "utf-16-be" << 2;
        QTest::newRow("UTF-16LE") << "UTF-16LE" << 3;
        QTest::newRow("UTF-32BE") << "UTF-32BE" << 8;
        QTest::newRow("ISO-8859-15") << "ISO-8859-15" << 23;
        QTest::newRow("8859-1 label") << "ISO 8859-1 (Western European)" << 11;
        QTest::newRow("8859-13 label") << "ISO 8859-13 (Baltic Rim)" << 21;
        QTest::newRow("Big5-HKSCS") << "Big5-HKSCS (Chinese)" << 39;
        QTest::newRow("Big5") << "Big5 (Chinese)" << 40;
        // 44 is the result for a text that names no encoding; isKnownEncodingText must be false
        // for exactly these rows.
        QTest::newRow("CP949") << "CP949" << 44;
        QTest::newRow("empty") << "" << 44;
    }
    void encodingFromString()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        // The leading :: picks the free function. Inside the class the bare name would find this
        // slot, which takes no arguments.
        QCOMPARE(int(::encodingFromString(text)), expected);
        QCOMPARE(isKnownEncodingText(text), expected != 44);
    }

    void labelsAndCodecNamesReadBack()
    {
        for (int e = 0; e < 44; ++e) {
            const EncodingType enc = EncodingType(e);
            // Labels are not unique: those of 4 and 5 read back as 1, and those of 9 and 10 as 6,
            // so these four do not survive a trip through their label.
            const int viaLabel = (e == 4 || e == 5) ? 1 : (e == 9 || e == 10) ? 6 : e;
            QCOMPARE(int(::encodingFromString(encodingToText(enc))), viaLabel);
            // Codec names collapse differently. Encoding 4 has a name that reads back as 2,
            // although its label reads back as 1. The name for 34 is not recognised and gives 44.
            const int viaCodec = e == 4 ? 2 : e == 5 ? 3 : e == 9 ? 8 : e == 10 ? 7 : e == 34 ? 44 : e;
            QCOMPARE(int(::encodingFromString(encodingCodecName(enc))), viaCodec);
        }
        QVERIFY(encodingToText(EncodingType::ENCODING_NONE).isEmpty());
        QVERIFY(encodingToText(EncodingType(-1)).isEmpty());
        // ENCODING_NONE has no label, yet it still yields a codec name and a unit width, those of
        // UTF-8.
        QCOMPARE(encodingCodecName(EncodingType::ENCODING_NONE), QStringLiteral("UTF-8"));
        QCOMPARE(encodingCodeUnitWidth(EncodingType::ENCODING_NONE), 1);
        QCOMPARE(encodingCodeUnitWidth(EncodingType::UTF16_LE_DETECTED), 2);
        QCOMPARE(encodingCodeUnitWidth(EncodingType::UTF32BE), 4);
        // Byte order is 0 for little endian, 1 for big endian and 2 where it has no meaning, as in
        // a single-byte encoding.
        QCOMPARE(encodingByteOrder(EncodingType::UTF32_LE_DETECTED), 0);
        QCOMPARE(encodingByteOrder(EncodingType::UTF16_BE_DETECTED), 1);
        QCOMPARE(encodingByteOrder(EncodingType::WINDOWS_1252), 2);
    }

    // Every encoding whose codec the platform provides turns a sample text into bytes and back.
    void codecsRoundTrip()
    {
        // The sample stays within ASCII so that narrow character sets can represent it too.
        const QString sample = QStringLiteral("Id,Name\r\n7,x\"y");
        int available = 0;
        for (int e = 0; e < 44; ++e) {
            const EncodingType enc = EncodingType(e);
            QTextCodec* codec = encodingCodec(enc);
            if (!codec)
                continue;
            ++available;
            const CharVec bytes = stringToBytes(sample, enc, codec);
            QVERIFY2(!bytes.empty(), qPrintable(encodingCodecName(enc)));
            QCOMPARE(bytesToString(bytes, enc, codec), sample);
        }
        // Encodings without a codec are skipped silently, so this floor keeps the loop from
        // passing with few or no codecs: at most 4 of the 44 may be absent.
        QVERIFY(available >= 40);
    }

    void bomlessUtf16And32DecodeLittleEndian()
    {
        // The low byte comes first, so the pair 'a', 0 is U+0061. Read as big endian it would be
        // U+6100 and the comparison would fail.
        const char utf16[] = {'a', 0, 'b', 0};
        QCOMPARE(bytesToString(utf16, 4, EncodingType::UTF16, encodingCodec(EncodingType::UTF16)),
                 QStringLiteral("ab"));
        const char utf32[] = {'a', 0, 0, 0};
        QCOMPARE(bytesToString(utf32, 4, EncodingType::UTF32, encodingCodec(EncodingType::UTF32)), QStringLiteral("a"));
    }

    void encodingWritesNoByteOrderMark()
    {
        for (EncodingType enc : {EncodingType::UTF16, EncodingType::UTF16BE, EncodingType::UTF16LE, EncodingType::UTF32,
                                 EncodingType::UTF32LE, EncodingType::UTF32BE}) {
            const CharVec bytes = stringToBytes(QStringLiteral("a"), enc, encodingCodec(enc));
            // One letter fills exactly one code unit of 2 or 4 bytes. A byte order mark would add
            // a second unit and double the size.
            QCOMPARE(int(bytes.size()), encodingCodeUnitWidth(enc));
        }
    }

    void bytesStopAtNul()
    {
        const char bytes[] = {'a', 'b', 0, 'c'};
        // Decoding ends at the first NUL although the length says 4, so the c is dropped. UTF-8
        // works with a null codec.
        QCOMPARE(bytesToString(bytes, 4, EncodingType::UTF8, nullptr), QStringLiteral("ab"));
        CharVec v(bytes, 4);
        recodeToUtf8(v, encodingCodec(EncodingType::WINDOWS_1252));
        // Recoding does not stop at the inner NUL. Stopping there would leave 3 bytes, while 5 is
        // the four input bytes plus a closing NUL.
        QCOMPARE(v.size(), std::size_t(5));
        QCOMPARE(v.back(), '\0');
    }

    void lineEndings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("CR LF") << "CR LF" << 0;
        // The spelling matters: with a hyphen the text is not taken as CR LF and falls to 1, the
        // value for LF.
        QTest::newRow("CR-LF") << "CR-LF" << 1;
        QTest::newRow("LF") << "LF" << 1;
        QTest::newRow("platform") << "(platform)" << 5;
        QTest::newRow("record") << "Record Separator" << 4;
        QTest::newRow("Macintosh") << "Macintosh" << 1;
        QTest::newRow("windows label") << "Windows (CR LF)" << 0;
        QTest::newRow("unix label") << "Mac/Linux (LF)" << 1;
    }
    void lineEndings()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        QCOMPARE(int(lineEndingFromString(text)), expected);
        QCOMPARE(isKnownLineEndingText(text), expected != 5);
    }

    void lineEndingTexts()
    {
        QVERIFY(lineEndingToText(LineEndingType::RECORD_SEPARATOR).isEmpty());
        QCOMPARE(lineEndingToShortText(LineEndingType::RECORD_SEPARATOR), QStringLiteral("Record Separator"));
        // With true as second argument the record separator is shown as LF, while CRLF keeps its
        // own text.
        QCOMPARE(lineEndingToShortText(LineEndingType::RECORD_SEPARATOR, true), QStringLiteral("LF"));
        QCOMPARE(lineEndingToShortText(LineEndingType::CRLF, true), QStringLiteral("CRLF"));
        QCOMPARE(lineEndingToText(LineEndingType::LF_3), QStringLiteral("Mac/Linux (LF)"));
    }

    void parsingStandards_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("Delimiter-Only") << "Delimiter-Only" << 1;
        QTest::newRow("RFC-4180") << "RFC-4180" << 0;
        QTest::newRow("All Quotes") << "All Quotes" << 2;
        QTest::newRow("ASCII") << "ASCII Separated Values" << 4;
        QTest::newRow("Sparse") << "Sparse" << 5;
    }
    void parsingStandards()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        QCOMPARE(int(parsingStandardFromString(text)), expected);
        // 5 is the unrecognised result and has no place in the round trip; the other values must
        // come back from their own display text.
        if (expected != 5)
            QCOMPARE(int(parsingStandardFromString(parsingStandardToText(ParsingStandard(expected)))), expected);
        QCOMPARE(parsingStandardToText(ParsingStandard(9)), QStringLiteral("Invalid standard"));
    }

    void delimiterTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fromText");
        QTest::addColumn<bool>("valid");
        QTest::newRow("space") << " " << " " << true;
        QTest::newRow("two spaces") << "  " << "" << false;
        // A single letter is a valid delimiter but loses its case.
        QTest::newRow("X") << "X" << "x" << true;
        // Converting is more lenient than validating: the padding around TAB is ignored by the
        // first and rejected by the second.
        QTest::newRow(" TAB ") << " TAB " << "\t" << false;
        // (auto), (none) and an empty text all convert to an empty string, but only the first two
        // are valid, so the converted value alone cannot tell them apart.
        QTest::newRow("auto") << "(auto)" << "" << true;
        QTest::newRow("none") << "(none)" << "" << true;
        QTest::newRow("unit separator") << "Unit Separator" << QString(QChar(0x1F)) << true;
        QTest::newRow("backslash s") << "\\s" << " " << true;
        QTest::newRow("empty") << "" << "" << false;
        QTest::newRow("comma word") << "comma" << "comma" << false;
    }
    void delimiterTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, fromText);
        QFETCH(bool, valid);
        QCOMPARE(delimiterFromText(text), fromText);
        QCOMPARE(isValidDelimiterText(text), valid);
    }

    void parseDelimiterText()
    {
        // The preset value shows whether out was written: (auto) succeeds without touching it, so
        // an earlier delimiter stays in place.
        QString out = QStringLiteral("keep");
        QVERIFY(::parseDelimiterText(QStringLiteral("(auto)"), &out));
        QCOMPARE(out, QStringLiteral("keep"));
        // A rejected text is still written to out, so only the return value tells that ab is no
        // delimiter.
        QVERIFY(!::parseDelimiterText(QStringLiteral("ab"), &out));
        QCOMPARE(out, QStringLiteral("ab"));
        QVERIFY(::parseDelimiterText(QStringLiteral("tab"), &out));
        QCOMPARE(out, QStringLiteral("\t"));
    }

    void delimiterNames()
    {
        QString out;
        // A delimiter without a name of its own, here #, comes back unchanged.
        const QList<QPair<QString, QString>> cases = {
            {"", "none"}, {" ", "space"}, {"\t", "tab"}, {",", "comma (,)"}, {";", "semi-colon (;)"},
            {"\\", "back slash (\\)"}, {QString(QChar(0x1F)), "Unit Separator"}, {"#", "#"}};
        for (const auto& [d, name] : cases) {
            QVERIFY(delimiterToLongText(d, &out));
            QCOMPARE(out, name);
        }
        QCOMPARE(delimiterToShortText(QStringLiteral(",")), QStringLiteral(","));
        QCOMPARE(delimiterToShortText(QString()), QStringLiteral("none"));
    }
};

// The tests need no GUI application object. The moc output is included after the class because
// Q_OBJECT is used in a source file.
QTEST_GUILESS_MAIN(TestFileParameters)
#include "test_fileparameters.moc"
