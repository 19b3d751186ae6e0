/*
 * Checks how a filter pattern compiles into terms or a regular expression, how escaping turns a
 * text into a literal pattern, and how filters sort by location. Terms nest three deep:
 * alternatives split at |, conjuncts at & and pieces at *. The helpers build expected terms and
 * compile patterns, and describeTerms renders both sides so that a failure can be read. Each slot
 * builds its own filters, so no state passes between tests. The tables hold C++ literals, so a
 * doubled backslash in the source is one backslash in the pattern.
 */
#include "core/FilterPattern.h"
#include "core/QueryRecords.h"
#include "core/Range.h"
#include "core/ValueCompare.h"

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>

// Qt Test keeps column values in QVariant, so the nested vector type must be declared as a
// metatype before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(FilterTerms)

namespace {

using Pieces = std::vector<FilterTerm>;
using Conjuncts = std::vector<Pieces>;

// The second value stays empty, since a text piece has no upper bound.
FilterTerm textTerm(const QString& value, bool negated = false)
{
    return FilterTerm{FilterTerm::Text, value, QString(), negated};
}

// Numbers stay strings as typed, so a test can tell "12." from "12". Of the numeric forms, only
// Between fills value2.
FilterTerm numberTerm(int op, const QString& value, const QString& value2 = QString(), bool negated = false)
{
    return FilterTerm{op, value, value2, negated};
}

// One alternative of one conjunct of one piece.
FilterTerms single(const FilterTerm& piece)
{
    return FilterTerms{Conjuncts{Pieces{piece}}};
}

// Readable form for failure messages: alternatives " | ", conjuncts " & ", pieces " * ".
QString describeTerms(const FilterTerms& terms)
{
    // For example, !x*y&z gives "!T[x] * !T[y] & T[z]", and >5 gives "op3[5]", where 3 is the
    // integer value of the operator.
    QStringList alternatives;
    for (const Conjuncts& alternative : terms) {
        QStringList conjuncts;
        for (const Pieces& conjunct : alternative) {
            QStringList pieces;
            for (const FilterTerm& piece : conjunct) {
                QString out = piece.negated ? QStringLiteral("!") : QString();
                out += piece.op == FilterTerm::Text ? QStringLiteral("T") : QStringLiteral("op%1").arg(piece.op);
                out += QLatin1Char('[') + piece.value + QLatin1Char(']');
                // Printed only when filled, so the range 10 - 20 ends in [10][20] while a
                // comparison shows one bracket.
                if (!piece.value2.isEmpty())
                    out += QLatin1Char('[') + piece.value2 + QLatin1Char(']');
                pieces << out;
            }
            conjuncts << pieces.join(QStringLiteral(" * "));
        }
        alternatives << conjuncts.join(QStringLiteral(" & "));
    }
    return alternatives.join(QStringLiteral(" | "));
}

// Starts from a default filter with only the pattern set, so the result depends on nothing else.
FilterData compiled(const QString& pattern)
{
    FilterData filter;
    filter.pattern = pattern;
    compileFilterPattern(filter);
    return filter;
}

// The filter is not compiled: sorting goes by the location, and the pattern serves as a label that
// patternsOf reads back.
FilterData locatedAt(const Range& location, const QString& pattern)
{
    FilterData filter;
    filter.location = location;
    filter.pattern = pattern;
    return filter;
}

QStringList patternsOf(const std::vector<FilterData>& filters)
{
    QStringList out;
    for (const FilterData& filter : filters)
        out << filter.pattern;
    return out;
}

} // namespace

class TestFilter : public QObject
{
    Q_OBJECT

private slots:
    void compile_data();
    void compile();
    void regex_data();
    void regex();
    void runawayRegexEndsWithoutMatch();
    void compileWritesOnlyItsFields();
    void recompileReplacesTerms();
    void escape_data();
    void escape();
    void escapeRoundTrip_data();
    void escapeRoundTrip();
    void escapeRoundTripRandom();
    void sortFiltersByLocation();
};

void TestFilter::compile_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<FilterTerms>("expected");

    using T = FilterTerm;

    // Alternatives, conjuncts, negation and wildcards.
    QTest::newRow("two alternatives") << "apple|pear" << FilterTerms{{{textTerm("apple")}}, {{textTerm("pear")}}};
    // White space is trimmed from the ends of each piece after splitting, while inner spaces and
    // letter case are kept.
    QTest::newRow("text is trimmed") << " apple " << single(textTerm("apple"));
    QTest::newRow("inner spaces kept") << "red  apple" << single(textTerm("red  apple"));
    QTest::newRow("case kept") << "Apple" << single(textTerm("Apple"));
    QTest::newRow("empty pattern") << "" << single(textTerm(""));
    // An empty side of a separator stays as an empty text term and is not dropped: "a|" gives two
    // alternatives, and "a&&b" gives three conjuncts.
    QTest::newRow("empty alternative kept") << "a|" << FilterTerms{{{textTerm("a")}}, {{textTerm("")}}};
    QTest::newRow("only a bar") << "|" << FilterTerms{{{textTerm("")}}, {{textTerm("")}}};
    QTest::newRow("alternatives trimmed") << " a | b " << FilterTerms{{{textTerm("a")}}, {{textTerm("b")}}};
    QTest::newRow("negated conjunct") << "a&!b" << FilterTerms{{{textTerm("a")}, {textTerm("b", true)}}};
    // The bang is looked for before trimming, so it negates only as the first character of a
    // conjunct. Here a space comes first, and !b becomes text.
    QTest::newRow("bang after a space is text") << "a& !b" << FilterTerms{{{textTerm("a")}, {textTerm("!b")}}};
    QTest::newRow("empty conjunct kept") << "a&&b" << FilterTerms{{{textTerm("a")}, {textTerm("")}, {textTerm("b")}}};
    QTest::newRow("negated empty") << "!" << single(textTerm("", true));
    QTest::newRow("only the first bang negates") << "!!a" << single(textTerm("!a", true));
    QTest::newRow("bang inside is text") << "a!b" << single(textTerm("a!b"));
    // Negation is typed once for the conjunct but stored on each of its pieces, so both a and b
    // are marked.
    QTest::newRow("negation reaches every piece") << "!a*b" << FilterTerms{{{textTerm("a", true), textTerm("b", true)}}};
    QTest::newRow("pieces") << "ab*cd" << FilterTerms{{{textTerm("ab"), textTerm("cd")}}};
    // A wildcard at the edge leaves an empty piece beside it, so the number of pieces is one more
    // than the number of stars: ** gives three.
    QTest::newRow("leading wildcard") << "*cd" << FilterTerms{{{textTerm(""), textTerm("cd")}}};
    QTest::newRow("trailing wildcard") << "ab*" << FilterTerms{{{textTerm("ab"), textTerm("")}}};
    QTest::newRow("two wildcards") << "**" << FilterTerms{{{textTerm(""), textTerm(""), textTerm("")}}};
    QTest::newRow("pieces trimmed") << "a * b" << FilterTerms{{{textTerm("a"), textTerm("b")}}};
    QTest::newRow("all operators")
        << "!x*y&z|w" << FilterTerms{{{textTerm("x", true), textTerm("y", true)}, {textTerm("z")}}, {{textTerm("w")}}};

    // The eleven numeric forms, in their order.
    QTest::newRow("< n") << "<5" << single(numberTerm(T::Less, "5"));
    QTest::newRow("< n spaced") << "  <  5  " << single(numberTerm(T::Less, "5"));
    QTest::newRow("n >") << "5>" << single(numberTerm(T::Less, "5"));
    QTest::newRow("<= n") << "<= 5" << single(numberTerm(T::AtMost, "5"));
    QTest::newRow("n >=") << "5 >=" << single(numberTerm(T::AtMost, "5"));
    QTest::newRow("n -") << "5-" << single(numberTerm(T::AtMost, "5"));
    QTest::newRow("> n") << "> 5" << single(numberTerm(T::Greater, "5"));
    QTest::newRow("n <") << "5 <" << single(numberTerm(T::Greater, "5"));
    QTest::newRow(">= n") << ">= 10" << single(numberTerm(T::AtLeast, "10"));
    QTest::newRow("n <=") << "10 <=" << single(numberTerm(T::AtLeast, "10"));
    QTest::newRow("n +") << "10+" << single(numberTerm(T::AtLeast, "10"));
    QTest::newRow("n - m") << "10 - 20" << single(numberTerm(T::Between, "10", "20"));
    // Position tells a separator from a sign: once -5 is read, the next dash separates the bounds,
    // and the dash touching 3 is its sign.
    QTest::newRow("between negatives") << "-5 - -3" << single(numberTerm(T::Between, "-5", "-3"));
    // Compiling does not put the bounds in order, so whoever evaluates a Between term can meet a
    // first value above the second.
    QTest::newRow("between kept in typed order") << "20-10" << single(numberTerm(T::Between, "20", "10"));
    // The single dash is the separator even though it touches the 3, so this is a range from 5 to
    // 3 and not a 5 followed by -3.
    QTest::newRow("between without second space") << "5 -3" << single(numberTerm(T::Between, "5", "3"));
    QTest::newRow("negative at most") << "-5 -" << single(numberTerm(T::AtMost, "-5"));
    QTest::newRow("negative bound") << "<-5" << single(numberTerm(T::Less, "-5"));

    // Number shapes.
    QTest::newRow("exponent") << "1.5e3 <" << single(numberTerm(T::Greater, "1.5e3"));
    QTest::newRow("trailing point") << "12. >" << single(numberTerm(T::Less, "12."));
    QTest::newRow("leading point") << ".5 <" << single(numberTerm(T::Greater, ".5"));
    QTest::newRow("plus sign") << "+5 >" << single(numberTerm(T::Less, "+5"));
    QTest::newRow("signed capital exponent") << "1E+5 +" << single(numberTerm(T::AtLeast, "1E+5"));
    // The two dashes have different roles: the first belongs to the exponent, and the last is the
    // at-most operator, which leaves 2e-3.
    QTest::newRow("negative exponent") << "2e-3-" << single(numberTerm(T::AtMost, "2e-3"));
    QTest::newRow("between exponents") << "1e2 - 2.5E-1" << single(numberTerm(T::Between, "1e2", "2.5E-1"));

    // Almost numeric: text pieces.
    QTest::newRow("negative number alone") << "-5" << single(textTerm("-5"));
    QTest::newRow("bare number") << "42" << single(textTerm("42"));
    QTest::newRow("double dash") << "5 -- 3" << single(textTerm("5 -- 3"));
    QTest::newRow("point alone") << ". <" << single(textTerm(". <"));
    QTest::newRow("operator alone") << "<" << single(textTerm("<"));
    QTest::newRow("two numbers") << "< 5 5" << single(textTerm("< 5 5"));
    QTest::newRow("exponent without digits") << "1e <" << single(textTerm("1e <"));
    QTest::newRow("comma decimal") << "1,5 <" << single(textTerm("1,5 <"));
    QTest::newRow("dash before number") << "- 5" << single(textTerm("- 5"));
    QTest::newRow("three numbers") << "1 - 2 - 3" << single(textTerm("1 - 2 - 3"));
    QTest::newRow("sign apart from digits") << "< - 5" << single(textTerm("< - 5"));
    // Only ASCII digits count. U+0665 is a digit in Unicode, so a Unicode-aware digit test would
    // turn this row into a comparison.
    QTest::newRow("non-ASCII digit") << QStringLiteral("< \u0665") << single(textTerm(QStringLiteral("< \u0665")));

    // Numbers combined with the other operators.
    QTest::newRow("range as conjuncts")
        << ">5&<10" << FilterTerms{{{numberTerm(T::Greater, "5")}, {numberTerm(T::Less, "10")}}};
    QTest::newRow("negated comparison") << "!>5" << single(numberTerm(T::Greater, "5", QString(), true));
    QTest::newRow("number after wildcard") << "a*>5" << FilterTerms{{{textTerm("a"), numberTerm(T::Greater, "5")}}};
    QTest::newRow("comparison alternatives")
        << "<5|>10" << FilterTerms{{{numberTerm(T::Less, "5")}}, {{numberTerm(T::Greater, "10")}}};

    // Escapes.
    QTest::newRow("escaped bar") << "a\\|b" << single(textTerm("a|b"));
    QTest::newRow("escaped ampersand") << "a\\&b" << single(textTerm("a&b"));
    QTest::newRow("escaped star") << "a\\*b" << single(textTerm("a*b"));
    QTest::newRow("escaped bang") << "\\!a" << single(textTerm("!a"));
    QTest::newRow("negated escaped bang") << "!\\!a" << single(textTerm("!a", true));
    QTest::newRow("escaped hash") << "\\#a" << single(textTerm("#a"));
    QTest::newRow("escaped greater") << "\\>5" << single(textTerm(">5"));
    QTest::newRow("escaped less or equal") << "\\<= 5" << single(textTerm("<= 5"));
    QTest::newRow("escaped plus") << "5\\+" << single(textTerm("5+"));
    QTest::newRow("escaped minus") << "10 \\- 20" << single(textTerm("10 - 20"));
    QTest::newRow("escaped backslash") << "x\\\\y" << single(textTerm("x\\y"));
    // A backslash before a character that needs no escape is kept and doubled in the term: a\qb
    // yields two backslashes before the q. One at the very end is treated the same way.
    QTest::newRow("unknown escape doubled") << "a\\qb" << single(textTerm("a\\\\qb"));
    QTest::newRow("trailing backslash doubled") << "a\\" << single(textTerm("a\\\\"));
    // Escapes are read from the left: the two backslashes form one literal backslash, so the bar
    // behind them still splits. With a third backslash, as in the next row, the bar is escaped and
    // stays text.
    QTest::newRow("backslash then bar")
        << "a\\\\|b" << FilterTerms{{{textTerm("a\\")}}, {{textTerm("b")}}};
    QTest::newRow("backslash then escaped bar") << "a\\\\\\|b" << single(textTerm("a\\|b"));
    QTest::newRow("two escaped backslashes") << "\\\\\\\\" << single(textTerm("\\\\"));
    QTest::newRow("slash") << "a/b" << single(textTerm("a/b"));
    QTest::newRow("double slash") << "a//b" << single(textTerm("a//b"));
    // The slash has no special meaning, so a backslash before it counts as an unknown escape and
    // is doubled.
    QTest::newRow("backslash slash") << "\\/" << single(textTerm("\\\\/"));
    QTest::newRow("escaped backslash and slash") << "\\\\/" << single(textTerm("\\/"));
    QTest::newRow("slash beside escapes") << "/\\|/" << single(textTerm("/|/"));
    // Text that looks like a placeholder must come through as typed, apart from the usual doubling
    // of the backslash.
    QTest::newRow("typed placeholder stays text") << "\\vb/vb" << single(textTerm("\\\\vb/vb"));
    QTest::newRow("typed backslash placeholder") << "\\/\\/" << single(textTerm("\\\\/\\\\/"));
    QTest::newRow("escapes split nothing")
        << "\\|\\&\\*" << single(textTerm("|&*"));
    // Only the first star is escaped, so the split happens at the second one and leaves a* and b.
    QTest::newRow("escaped and plain wildcard") << "a\\**b" << FilterTerms{{{textTerm("a*"), textTerm("b")}}};
    // The hash selects a regular expression only as the very first character. Behind a space it is
    // text, and the space is trimmed away.
    QTest::newRow("hash after a space") << " #a" << single(textTerm("#a"));
    QTest::newRow("hash inside") << "a#b" << single(textTerm("a#b"));
}

void TestFilter::compile()
{
    QFETCH(QString, pattern);
    QFETCH(FilterTerms, expected);

    const FilterData filter = compiled(pattern);
    // The readable forms are compared first, so that a mismatch prints both sides. The direct
    // comparison after it catches what the rendering could hide, such as a value that itself
    // contains separators.
    QCOMPARE(describeTerms(filter.terms), describeTerms(expected));
    QVERIFY(filter.terms == expected);
    QVERIFY(!filter.isRegex);
    QVERIFY(filter.regex.pattern().isEmpty());
}

void TestFilter::regex_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expression");
    QTest::addColumn<bool>("valid");

    QTest::newRow("anchored") << "#^ab" << "^ab" << true;
    QTest::newRow("only the hash") << "#" << "" << true;
    // Everything behind the first hash is taken as it stands: no splitting, no escape handling and
    // no trimming.
    QTest::newRow("operators belong to the expression") << "#a|b&!c*" << "a|b&!c*" << true;
    QTest::newRow("backslashes untouched") << "#\\d+\\|" << "\\d+\\|" << true;
    QTest::newRow("second hash kept") << "##x" << "#x" << true;
    QTest::newRow("spaces kept") << "# a " << " a " << true;
    // A broken expression is not demoted to text. The filter stays a regular expression, and
    // isValid() on it reports the problem.
    QTest::newRow("invalid kept as typed") << "#(" << "(" << false;
    QTest::newRow("invalid quantifier") << "#*a" << "*a" << false;
}

void TestFilter::regex()
{
    QFETCH(QString, pattern);
    QFETCH(QString, expression);
    QFETCH(bool, valid);

    FilterData filter;
    filter.pattern = pattern;
    // Terms are seeded because the regular expression path must leave them alone. Code that reads
    // the terms has to look at isRegex first, since they can stem from an earlier pattern.
    const FilterTerms earlier = single(textTerm("earlier"));
    filter.terms = earlier;
    compileFilterPattern(filter);

    QVERIFY(filter.isRegex);
    QCOMPARE(filter.regex.pattern(), expression);
    QCOMPARE(filter.regex.isValid(), valid);
    QVERIFY(filter.terms == earlier);
}

void TestFilter::runawayRegexEndsWithoutMatch()
{
    // Nested quantifiers on a near miss backtrack exponentially; the expression's match
    // limit ends the attempt, and the filter test reads that as no match.
    const FilterData filter = compiled(QStringLiteral("#^(a+)+$"));
    QVERIFY(filter.regex.isValid());
    // An ordinary match must still succeed within the limit.
    QVERIFY(filter.regex.match(QStringLiteral("aaaa")).hasMatch());
    // 40 letters can be divided into runs in 2^39 ways, and the final b defeats each one, so an
    // unlimited search would not end in reasonable time.
    const QString nearMiss = QString(40, QLatin1Char('a')) + QLatin1Char('b');
    QVERIFY(!filter.regex.match(nearMiss).hasMatch());
}

void TestFilter::compileWritesOnlyItsFields()
{
    FilterData filter;
    // option5 is false where the other flags are true, so code that reset all flags to one value
    // could not pass.
    filter.kind = 3;
    filter.location = Range(4, RangeKind::Column, IndexRaw);
    filter.pattern = QStringLiteral(" a|>5 ");
    filter.exemptIndexes = {1, 2};
    filter.caseSensitive = true;
    filter.option2 = true;
    filter.option3 = true;
    filter.option5 = false;
    // Copied before compiling, so it does not hold the terms built from the pattern.
    const FilterData before = filter;

    compileFilterPattern(filter);

    QCOMPARE(filter.kind, 3);
    QVERIFY(filter.location == before.location);
    QCOMPARE(filter.pattern, before.pattern);
    QCOMPARE(filter.exemptIndexes, before.exemptIndexes);
    QVERIFY(filter.caseSensitive && filter.option2 && filter.option3 && !filter.option5);
    QVERIFY(!filter.isRegex);
    // Equality holds although the compiled terms now differ from the copy's, which shows that the
    // comparison leaves the terms out.
    QVERIFY(filter == before);
    // The outer spaces are gone from the terms, although the pattern itself still has them.
    QCOMPARE(describeTerms(filter.terms), QStringLiteral("T[a] | op3[5]"));
}

void TestFilter::recompileReplacesTerms()
{
    // One object is compiled three times, because compiling must replace what the previous call
    // left. Leftover terms would go on filtering by the old pattern.
    FilterData filter;
    filter.pattern = QStringLiteral("a&b&c|d*e|f");
    compileFilterPattern(filter);
    QCOMPARE(describeTerms(filter.terms), QStringLiteral("T[a] & T[b] & T[c] | T[d] * T[e] | T[f]"));

    // Fewer alternatives, and the surviving ones lose their old conjuncts.
    filter.pattern = QStringLiteral("x|!y");
    compileFilterPattern(filter);
    QCOMPARE(describeTerms(filter.terms), QStringLiteral("T[x] | !T[y]"));

    // Growing from two alternatives to four must also clear the negation that the second one
    // carried before.
    filter.pattern = QStringLiteral("1|2|3|4");
    compileFilterPattern(filter);
    QCOMPARE(describeTerms(filter.terms), QStringLiteral("T[1] | T[2] | T[3] | T[4]"));
}

void TestFilter::escape_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Special characters are escaped wherever they stand, so the minus in b-c gets a backslash
    // although no number is near it.
    QTest::newRow("bar and minus") << "a|b-c" << "a\\|b\\-c";
    QTest::newRow("every special character") << "|&*><+-!#" << "\\|\\&\\*\\>\\<\\+\\-\\!\\#";
    QTest::newRow("backslash doubled") << "a\\b" << "a\\\\b";
    // Order matters: doubling the backslash first and escaping the bar second gives three
    // backslashes and a bar. The other way round, the backslash added for the bar would be doubled
    // as well, and the bar would split again.
    QTest::newRow("backslash doubled before escaping") << "\\|" << "\\\\\\|";
    QTest::newRow("plain text") << "abc 12" << "abc 12";
    QTest::newRow("slash untouched") << "a/b" << "a/b";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("comparison") << ">= 10" << "\\>= 10";
}

void TestFilter::escape()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(escapeFilterPattern(text), expected);
}

void TestFilter::escapeRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // None of these texts has outer white space, so each must come back exactly as it went in.
    // Many would act as comparisons, ranges, wildcards or expressions if escaping left a character
    // out.
    const QStringList texts{
        QStringLiteral("a|b-c"),     QStringLiteral("#tag"),      QStringLiteral("!not"),
        QStringLiteral("-5"),        QStringLiteral("10 - 20"),   QStringLiteral(">= 10"),
        QStringLiteral("10+"),       QStringLiteral("1.5e3 <"),   QStringLiteral("<5"),
        QStringLiteral("*"),         QStringLiteral("**a**"),     QStringLiteral("a&b"),
        QStringLiteral("a\\qb"),     QStringLiteral("x\\\\y"),    QStringLiteral("\\"),
        QStringLiteral("\\\\|"),     QStringLiteral("a/b"),       QStringLiteral("\\vb/vb"),
        QStringLiteral("\\/\\/"),    QStringLiteral("//\\//"),    QStringLiteral("\\\\vb/vb"),
        QStringLiteral("\\lb/lb#"),  QStringLiteral(""),          QStringLiteral("caf\u00e9 \u00fcber"),
        QStringLiteral("two\nlines"),
    };
    // The row name spells a line break as a backslash and an n to stay on one line. The
    // replacement works on a copy, since it changes the string in place and text is const.
    for (const QString& text : texts)
        QTest::addRow("'%s'", qPrintable(QString(text).replace(QLatin1Char('\n'), QLatin1String("\\n")))) << text << text;
    // Surrounding white space is never part of a text piece.
    QTest::newRow("padded") << "  padded  " << "padded";
    QTest::newRow("padded special") << " -5 " << "-5";
}

void TestFilter::escapeRoundTrip()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);

    // Compiling must undo the escaping: whatever operators the text holds, the result is one
    // alternative with one conjunct of one text piece that is not negated.
    const FilterData filter = compiled(escapeFilterPattern(text));
    QVERIFY(!filter.isRegex);
    QCOMPARE(describeTerms(filter.terms), describeTerms(single(textTerm(expected))));
}

void TestFilter::escapeRoundTripRandom()
{
    // Texts built from the characters the language treats specially, the placeholder
    // letters and plain characters, so that any leak between escapes shows.
    const QString alphabet = QStringLiteral("|&*><+-!#\\/ .5eEvbl");
    // The fixed seed produces the same texts on each run, so a failure can be repeated.
    QRandomGenerator random(20240607);
    for (int round = 0; round < 5000; ++round) {
        QString text;
        // The upper bound is exclusive, so lengths run from 1 to 12.
        const int length = random.bounded(1, 13);
        for (int i = 0; i < length; ++i)
            text += alphabet.at(random.bounded(alphabet.size()));
        const FilterData filter = compiled(escapeFilterPattern(text));
        // The expected text is trimmed because spaces are in the alphabet; a text of spaces alone
        // must give one empty term. QFAIL leaves the slot at the first mismatch.
        if (filter.terms != single(textTerm(text.trimmed())))
            QFAIL(qPrintable(QStringLiteral("'%1' compiled to %2").arg(text, describeTerms(filter.terms))));
    }
}

void TestFilter::sortFiltersByLocation()
{
    std::vector<FilterData> columnFilters{
        locatedAt(Range(7, RangeKind::Column, IndexRaw), QStringLiteral("c7")),
        locatedAt(Range(2, RangeKind::Column, IndexRaw), QStringLiteral("c2")),
        locatedAt(Range(5, RangeKind::Column, IndexRaw), QStringLiteral("c5a")),
        locatedAt(Range(5, RangeKind::Column, IndexRaw), QStringLiteral("c5b")),
    };
    QVERIFY(lessFilterByLocationCol(columnFilters[1], columnFilters[0]));
    // Equal columns compare as not less, as a strict ordering requires. That lets the stable sort
    // keep c5a ahead of c5b, the order in which they were added.
    QVERIFY(!lessFilterByLocationCol(columnFilters[2], columnFilters[3]));
    std::stable_sort(columnFilters.begin(), columnFilters.end(), lessFilterByLocationCol);
    QCOMPARE(patternsOf(columnFilters), QStringList({"c2", "c5a", "c5b", "c7"}));

    std::vector<FilterData> rowFilters{
        locatedAt(Range(9, RangeKind::Row, IndexRaw), QStringLiteral("r9")),
        locatedAt(Range(0, RangeKind::Row, IndexRaw), QStringLiteral("r0")),
        locatedAt(Range(4, RangeKind::Row, IndexRaw), QStringLiteral("r4")),
    };
    // Row filters have their own comparator, checked here on r0 and r4 before the whole list is
    // sorted.
    QVERIFY(lessFilterByLocationRow(rowFilters[1], rowFilters[2]));
    std::stable_sort(rowFilters.begin(), rowFilters.end(), lessFilterByLocationRow);
    QCOMPARE(patternsOf(rowFilters), QStringList({"r0", "r4", "r9"}));
}

QTEST_GUILESS_MAIN(TestFilter)
#include "test_filter.moc"
