/*
 * Checks the conversions between option values and their texts: languages, changed-file actions,
 * command scopes, booleans, delimiters, encodings, line endings and parsing standards, along with
 * the lists offered for some of them and the validity test for file extension records. Most
 * conversions run from tables, where a _data slot fills rows and the slot of the same name fetches
 * and compares them. The remaining tests loop over a whole list and convert each entry back, which
 * ties list order to numeric values. Translated output is tested by creating a TranslatorScope
 * inside a test function, so its translations end with that function and do not reach the next
 * one.
 */
#include "core/FileParameters.h"
#include "core/OptionLists.h"

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>
#include <QtTest>

#include "support/FakeTranslator.h"

#include <set>

namespace {

// Installs a few translations for the lifetime of the object.
class TranslatorScope : public FakeTranslator
{
public:
    // Each key joins a translation context and the English source text with a bar, so
    // "Utilities|Ask" covers "Ask" in the Utilities context. The table is partial on purpose of
    // the tests below: "Ignore" has no entry, and a row relies on it staying English. Adding an
    // entry here can therefore change expected results.
    TranslatorScope()
        : FakeTranslator({
              {QStringLiteral("DelimiterOptions|Comma (,)"), QStringLiteral("Virgule (,)")},
              {QStringLiteral("DelimiterOptions|Tab"), QStringLiteral("Tabulation")},
              {QStringLiteral("DelimiterOptions|(auto)"), QStringLiteral("(automatique)")},
              {QStringLiteral("DelimiterOptions|(none)"), QStringLiteral("(aucun)")},
              {QStringLiteral("Utilities|Invalid"), QStringLiteral("Non valide")},
              {QStringLiteral("Utilities|Ask"), QStringLiteral("Demander")},
              {QStringLiteral("Utilities|German"), QStringLiteral("Allemand")}})
    {
    }
};

} // namespace

// Qt Test finds the private slots through the meta-object and calls each _data slot before the
// test it feeds, so the two names must match exactly. Several slots share a name with the free
// function they test. Inside the class the member hides the free function, which is why those
// calls carry a leading "::"; without it, the call would resolve to the slot itself.
class TestOptions : public QObject
{
    Q_OBJECT

private slots:
    void languageTexts();
    void languageFromString_data();
    void languageFromString();
    void changedFileActionFromString_data();
    void changedFileActionFromString();
    void changedFileActionToText_data();
    void changedFileActionToText();
    void commandScopeToText();
    void stringToBool_data();
    void stringToBool();

    void delimiterToOptionText_data();
    void delimiterToOptionText();
    void delimiterFromOptionText_data();
    void delimiterFromOptionText();
    void delimiterLabelsInAnotherLanguage();
    void delimiterOptions();

    void encodingOptions();
    void otherOptionLists();
    void isValidFileExtensionRecord_data();
    void isValidFileExtensionRecord();
};

void TestOptions::languageTexts()
{
    const QStringList names{"English", "German", "Spanish", "French", "Italian", "Japanese",
                            "Korean", "Portuguese", "Brazilian Portuguese", "Simplified Chinese", "Polish",
                            "Dutch", "Russian", "Ukrainian", "Romanian", "Traditional Chinese"};
    // The position in the list is the language's numeric value, so the order of names matters:
    // German must be 1 and Traditional Chinese 15. The fallback of -1 matches no index, so a name
    // that fails to parse cannot pass by accident.
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(languageToText(i, false), names[i]);
        // What the settings registry writes reads back as the same language.
        QCOMPARE(::languageFromString(languageToText(i, false), -1), i);
    }
    // The result goes into a LanguageType without a cast, so this also checks that passing a
    // LanguageType fallback gives back a type that converts to it implicitly.
    const LanguageType typed = ::languageFromString(QStringLiteral("de"), LANGUAGE_ENGLISH);
    QCOMPARE(typed, LANGUAGE_GERMAN);
    // Romanian is used as the fallback because it is not the first value; a function that ignored
    // its argument and returned a fixed default of English would fail here.
    QCOMPARE(::languageFromString(QStringLiteral("xx"), LANGUAGE_ROMANIAN), LANGUAGE_ROMANIAN);
    // The valid range is 0 to 15, so 16 and -1 test the values just outside either end.
    QCOMPARE(languageToText(16, false), QStringLiteral("Undefined"));
    QCOMPARE(languageToText(-1, false), QStringLiteral("Undefined"));

    // Created only after the English checks above. From here on, the flag alone decides: true
    // gives "Allemand", while false must still give "German", even with a translation available.
    TranslatorScope french;
    QCOMPARE(languageToText(LANGUAGE_GERMAN, true), QStringLiteral("Allemand"));
    QCOMPARE(languageToText(LANGUAGE_GERMAN, false), QStringLiteral("German"));
}

void TestOptions::languageFromString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    // Lies outside the language range 0 to 15, so it shows that nothing matched. It must equal the
    // literal 99 passed in languageFromString().
    const int fallback = 99;
    QTest::newRow("code with hyphen") << "pt-BR" << 8;
    QTest::newRow("code with underscore, upper case") << "PT_BR" << 8;
    QTest::newRow("traditional chinese code") << "zh-TW" << 15;
    QTest::newRow("simplified chinese code") << "zh_cn" << 9;
    QTest::newRow("plain chinese") << "Chinese" << 9;
    QTest::newRow("chinese traditional") << "Chinese Traditional" << 15;
    QTest::newRow("name") << "Simplified Chinese" << 9;
    QTest::newRow("blanks around") << " German " << 1;
    QTest::newRow("short code") << "uk" << 13;
    // "pt" gives 7 but "pt-BR" gives 8, so a lookup that stopped at the first two letters would
    // return the wrong language for the longer code.
    QTest::newRow("portuguese code") << "pt" << 7;
    QTest::newRow("native name") << "deutsch" << fallback;
    QTest::newRow("name with hyphen") << "Brazilian-Portuguese" << 8;
    QTest::newRow("empty") << "" << fallback;
}

void TestOptions::languageFromString()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(::languageFromString(text, 99), expected);
}

// 0 to 2 are the known actions and 3 is the result for any other text in these rows. Case is
// ignored but blanks are not, so " ask" gives 3, unlike the language lookup, which accepts "
// German ".
void TestOptions::changedFileActionFromString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("refresh") << "refresh" << 0;
    QTest::newRow("Ask") << "Ask" << 1;
    QTest::newRow("IGNORE") << "IGNORE" << 2;
    QTest::newRow("leading space is not trimmed") << " ask" << 3;
    QTest::newRow("trailing space is not trimmed") << "ignore " << 3;
    QTest::newRow("other") << "reload" << 3;
    QTest::newRow("empty") << "" << 3;
}

void TestOptions::changedFileActionFromString()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(::changedFileActionFromString(text), expected);
}

void TestOptions::changedFileActionToText_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("lowercase");
    QTest::addColumn<bool>("translate");
    QTest::addColumn<QString>("expected");
    QTest::newRow("refresh") << 0 << false << false << "Refresh";
    QTest::newRow("ask lower") << 1 << true << false << "ask";
    QTest::newRow("ignore") << 2 << false << false << "Ignore";
    QTest::newRow("invalid") << 7 << false << false << "Invalid";
    QTest::newRow("invalid lower") << 3 << true << false << "invalid";
    QTest::newRow("negative") << -1 << false << false << "Invalid";
    QTest::newRow("invalid translated") << 7 << false << true << "Non valide";
    // Translation takes precedence over lowercasing: "Demander" keeps its capital. The next row
    // shows the same when no translation exists, since "Ignore" is not lowercased either.
    QTest::newRow("translation ignores lowercase") << 1 << true << true << "Demander";
    QTest::newRow("untranslated text stays English") << 2 << true << true << "Ignore";
}

void TestOptions::changedFileActionToText()
{
    QFETCH(int, action);
    QFETCH(bool, lowercase);
    QFETCH(bool, translate);
    QFETCH(QString, expected);
    // Installed for every row, including those with translate set to false. That makes "ask lower"
    // a stronger check: "Demander" is available, yet the result must be "ask".
    TranslatorScope french;
    QCOMPARE(::changedFileActionToText(action, lowercase, translate), expected);
}

void TestOptions::commandScopeToText()
{
    QCOMPARE(::commandScopeToText(0), QStringLiteral("Command"));
    QCOMPARE(::commandScopeToText(1), QStringLiteral("Global"));
    QCOMPARE(::commandScopeToText(2), QStringLiteral("Table"));
    QCOMPARE(::commandScopeToText(3), QStringLiteral("Invalid"));
    QCOMPARE(::commandScopeToText(-1), QStringLiteral("Invalid"));
}

void TestOptions::stringToBool_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fallback");
    QTest::addColumn<bool>("expected");
    QTest::newRow("true in capitals with blanks") << " TRUE " << false << true;
    // The fallback is the opposite of the expected value here and in the row above, so a result
    // that came from the fallback rather than from parsing would fail.
    QTest::newRow("false") << "False" << true << false;
    QTest::newRow("yes falls back to false") << "yes" << false << false;
    QTest::newRow("yes falls back to true") << "yes" << true << true;
    QTest::newRow("1 is not a boolean text") << "1" << false << false;
    QTest::newRow("empty") << "" << true << true;
}

void TestOptions::stringToBool()
{
    QFETCH(QString, text);
    QFETCH(bool, fallback);
    QFETCH(bool, expected);
    QCOMPARE(::stringToBool(text, fallback), expected);
}

void TestOptions::delimiterToOptionText_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("comma") << "," << "Comma (,)";
    QTest::newRow("tab") << "tab" << "Tab";
    QTest::newRow("semicolon") << ";" << "Semicolon (;)";
    QTest::newRow("pipe") << "|" << "Pipe (|)";
    QTest::newRow("space") << "space" << "Space";
    QTest::newRow("unit separator") << "Unit Separator" << "Unit Separator";
    QTest::newRow("(none)") << "(none)" << "(none)";
    QTest::newRow("none") << "none" << "(none)";
    QTest::newRow("(auto)") << "(auto)" << "(auto)";
    // Blanks are ignored when looking for a known value, but a value that is not found comes back
    // untouched: " ; " becomes "Semicolon (;)" while " x " keeps both blanks.
    QTest::newRow("padded semicolon") << " ; " << "Semicolon (;)";
    QTest::newRow("stored values are case-sensitive") << "TAB" << "TAB";
    QTest::newRow("unknown character") << "x" << "x";
    QTest::newRow("unknown text not trimmed") << " x " << " x ";
    // A stored space delimiter is the word "space", not the character, so a lone blank counts as
    // unknown and is returned as it is.
    QTest::newRow("lone space") << " " << " ";
    QTest::newRow("empty") << "" << "";
}

void TestOptions::delimiterToOptionText()
{
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QCOMPARE(::delimiterToOptionText(value), expected);
}

// Reading is looser than showing. Keywords such as "TAB" match in any case, whereas labels such as
// "Semicolon (;)" must match exactly. Unknown text is returned trimmed with its case kept, so " X
// " becomes "X", while delimiterToOptionText() leaves unknown text alone.
void TestOptions::delimiterFromOptionText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("comma label") << "Comma (,)" << ",";
    QTest::newRow("pipe label") << "Pipe (|)" << "|";
    QTest::newRow("semicolon label") << "Semicolon (;)" << ";";
    QTest::newRow("labels are case-sensitive") << "semicolon (;)" << "semicolon (;)";
    QTest::newRow("TAB") << "TAB" << "tab";
    // A real tab or a single space must be recognised before trimming, since trimming would leave
    // nothing to match. Two spaces are not the space character, so the last row ends up empty.
    QTest::newRow("tab character") << "\t" << "tab";
    QTest::newRow("escaped tab") << "\\T" << "tab";
    QTest::newRow("space character") << " " << "space";
    QTest::newRow("escaped space") << "\\s" << "space";
    QTest::newRow("Space label") << "Space" << "space";
    QTest::newRow("unit separator character") << QString(QChar(0x1F)) << "Unit Separator";
    QTest::newRow("unit separator words") << " unit SEPARATOR " << "Unit Separator";
    QTest::newRow("(AUTO)") << "(AUTO)" << "(auto)";
    QTest::newRow("none") << "None" << "(none)";
    QTest::newRow("(none)") << "(none)" << "(none)";
    QTest::newRow("padded semicolon") << "  ;  " << ";";
    QTest::newRow("unknown word") << "Semi" << "Semi";
    QTest::newRow("unknown padded character keeps its case") << " X " << "X";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("two spaces") << "  " << "";
}

void TestOptions::delimiterFromOptionText()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(::delimiterFromOptionText(text), expected);
}

void TestOptions::delimiterLabelsInAnotherLanguage()
{
    TranslatorScope french;
    QCOMPARE(::delimiterToOptionText(QStringLiteral(",")), QStringLiteral("Virgule (,)"));
    QCOMPARE(::delimiterToOptionText(QStringLiteral("(auto)")), QStringLiteral("(automatique)"));
    QCOMPARE(::delimiterToOptionText(QStringLiteral("none")), QStringLiteral("(aucun)"));
    QCOMPARE(::delimiterFromOptionText(QStringLiteral("Virgule (,)")), QStringLiteral(","));
    QCOMPARE(::delimiterFromOptionText(QStringLiteral("(automatique)")), QStringLiteral("(auto)"));
    QCOMPARE(::delimiterFromOptionText(QStringLiteral("Tabulation")), QStringLiteral("tab"));
    QCOMPARE(::delimiterFromOptionText(QStringLiteral("(aucun)")), QStringLiteral("(none)"));
    // Labels are matched in the current language only; keywords in any.
    QCOMPARE(::delimiterFromOptionText(QStringLiteral("Comma (,)")), QStringLiteral("Comma (,)"));
    QCOMPARE(::delimiterFromOptionText(QStringLiteral("tab")), QStringLiteral("tab"));

    // Every option shown by its label maps back to its stored value.
    for (const QString& value : ::delimiterOptions(true))
        QCOMPARE(::delimiterFromOptionText(::delimiterToOptionText(value)), value);
}

void TestOptions::delimiterOptions()
{
    const QStringList stored{",", "tab", ";", "|", "space", "Unit Separator", "(none)"};
    QCOMPARE(::delimiterOptions(false), stored);
    // The flag adds "(auto)" at the front and leaves the order of the rest unchanged.
    QCOMPARE(::delimiterOptions(true), QStringList{"(auto)"} + stored);
    for (const QString& value : ::delimiterOptions(true)) {
        QVERIFY2(isValidDelimiterText(value), qPrintable(value));
        QCOMPARE(::delimiterFromOptionText(::delimiterToOptionText(value)), value);
    }
}

void TestOptions::encodingOptions()
{
    const QStringList options = ::encodingOptions();
    QCOMPARE(options.size(), 40);
    // The extra parentheses are needed because the preprocessor does not treat braces as grouping:
    // commas inside the list would otherwise split it into several macro arguments.
    QCOMPARE(options.mid(0, 7), (QStringList{"UTF-8", "UTF-16", "UTF-16BE", "UTF-16LE", "UTF-32", "UTF-32LE",
                                             "UTF-32BE"}));
    QCOMPARE(options.at(7), QStringLiteral("ISO 8859-1 (Western European)"));
    QCOMPARE(options.at(20), QStringLiteral("ISO 8859-16 (South-Eastern European)"));
    QCOMPARE(options.at(21), QStringLiteral("Windows-1250 (Central European)"));
    QCOMPARE(options.at(29), QStringLiteral("Windows-1258 (Vietnamese)"));
    QCOMPARE(options.mid(30), (QStringList{"Windows-949 (Korean)", "EUC-KR (Korean)", "EUC-JP (Japanese)",
                                           "ISO 2022-JP (Japanese)", "Shift-JIS (Japanese)", "Big5 (Chinese)",
                                           "Big5-HKSCS (Chinese)", "GB 18030 (Chinese)", "KOI8-U (Ukrainian)",
                                           "KOI8-R (Russian)"}));

    // Every label reads back as its own encoding; only the detected-byte-order values lack one.
    std::set<int> values;
    for (const QString& label : options)
        values.insert(encodingFromString(label));
    // Of the 44 values 0 to 43, four are left out, leaving 40, the same as the number of labels.
    // Two labels reading back as the same value would make the set too small, so equality also
    // proves that each label is distinct.
    std::set<int> expected;
    for (int v = 0; v < 44; ++v)
        if (v != 4 && v != 5 && v != 9 && v != 10)
            expected.insert(v);
    QCOMPARE(values, expected);

    // Starts with an entry already present to show that encodingOptionList() appends rather than
    // replaces: 1 + 40 gives 41, with the existing entry still first.
    QStringList list{QStringLiteral("custom")};
    encodingOptionList(list);
    QCOMPARE(list.size(), 41);
    QCOMPARE(list.first(), QStringLiteral("custom"));
    QCOMPARE(list.mid(1), options);
}

void TestOptions::otherOptionLists()
{
    const QStringList endings = lineEndingOptions(false);
    QCOMPARE(endings, (QStringList{"Windows (CR LF)", "Mac/Linux (LF)", "Record Separator"}));
    QCOMPARE(lineEndingOptions(true), QStringList{"(platform)"} + endings);
    // "(platform)" is a choice in the list but not a line ending the parser knows, so a caller
    // offering it has to handle it before parsing.
    QCOMPARE(lineEndingFromString(QStringLiteral("(platform)")), LineEndingType::LINE_ENDING_INVALID);
    QCOMPARE(lineEndingFromString(endings[0]), LineEndingType::CRLF);
    QCOMPARE(lineEndingFromString(endings[1]), LineEndingType::LF);
    QCOMPARE(lineEndingFromString(endings[2]), LineEndingType::RECORD_SEPARATOR);

    const QStringList standards = parsingStandardOptions();
    QCOMPARE(standards.size(), 5);
    // List position and enumerator value must agree, so a standard added in the middle of one has
    // to be added at the same place in the other.
    for (int i = 0; i < standards.size(); ++i)
        QCOMPARE(int(parsingStandardFromString(standards[i])), i);

    QCOMPARE(fileExtensionOptions(), (QStringList{"csv", "tsv", "tab", "dsv", "psv"}));

    const QStringList engines = searchEngineOptions();
    QCOMPARE(engines.size(), 4);
    // removeDuplicates() edits the list in place and returns how many entries it removed, hence
    // the copy; 0 means that all four engines differ.
    QStringList unique = engines;
    QCOMPARE(unique.removeDuplicates(), 0);
    QCOMPARE(mapServiceOptions(), engines.mid(0, 3));
}

void TestOptions::isValidFileExtensionRecord_data()
{
    QTest::addColumn<ExtensionData>("record");
    QTest::addColumn<bool>("expected");
    QTest::newRow("csv with , and (auto)") << ExtensionData("csv", ",", "(auto)", 0, 0, 0) << true;
    // Uses the highest numbers accepted in the last three fields: 4, 43 and 4. The rows below
    // raise each one by one, to 5, 44 and 5, and expect rejection. Every failing row spoils a
    // single field, so each failure points to one check.
    QTest::newRow("keywords") << ExtensionData("tsv", "tab", "\\t", 4, 43, 4) << true;
    QTest::newRow("empty extension") << ExtensionData("", ",", ",", 0, 0, 0) << false;
    QTest::newRow("delimiter word") << ExtensionData("csv", "comma", ",", 0, 0, 0) << false;
    QTest::newRow("save delimiter word") << ExtensionData("csv", ",", "comma", 0, 0, 0) << false;
    QTest::newRow("empty save delimiter") << ExtensionData("csv", ",", "", 0, 0, 0) << false;
    QTest::newRow("invalid line ending") << ExtensionData("csv", ",", ",", 5, 0, 0) << false;
    QTest::newRow("no encoding") << ExtensionData("csv", ",", ",", 0, 44, 0) << false;
    QTest::newRow("invalid standard") << ExtensionData("csv", ",", ",", 0, 0, 5) << false;
}

void TestOptions::isValidFileExtensionRecord()
{
    QFETCH(ExtensionData, record);
    QFETCH(bool, expected);
    QCOMPARE(::isValidFileExtensionRecord(record), expected);
}

// Creates a QCoreApplication rather than a GUI application, so the tests run without a display.
// The .moc include after it is required because a class with Q_OBJECT is defined in this source
// file instead of a header.
QTEST_GUILESS_MAIN(TestOptions)
#include "test_options.moc"
