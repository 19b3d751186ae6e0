/*
 * Compiles filter text into nested lists: alternatives, their conjuncts, and the terms of each
 * conjunct. Escaped characters are hidden behind placeholders first, so the splits at '|', '&' and
 * '*' meet only real operators. Each resulting piece is tried as a numeric comparison and
 * otherwise becomes text, with its placeholders turned back into characters. A leading '#'
 * bypasses all of this and hands the rest to the regular expression. Escaping a text for use as a
 * pattern relies on the same table of special characters.
 */
#include "core/FilterPattern.h"

#include <QLatin1String>
#include <QRegularExpression>
#include <QStringList>

#include <array>

namespace {

// An escaped character and the placeholder that stands for it while the pattern is split.
// Placeholders hold a single '/', and every '/' typed by the user is doubled before they
// are inserted, so user text can never be mistaken for one.
struct Escape
{
    QChar character;
    QLatin1String placeholder; // as inserted, before backslashes are doubled
    QLatin1String doubled;     // as it stands in the split pattern
};

// A typed \| first becomes \vb/vb, and the later doubling of backslashes makes it \\vb/vb, the
// form that restoreEscapes looks for. Both spellings must therefore change together.
const Escape escapeVb{QLatin1Char('|'), QLatin1String("\\vb/vb"), QLatin1String("\\\\vb/vb")};
const Escape escapeAnd{QLatin1Char('&'), QLatin1String("\\and/and"), QLatin1String("\\\\and/and")};
const Escape escapeAst{QLatin1Char('*'), QLatin1String("\\ast/ast"), QLatin1String("\\\\ast/ast")};
const Escape escapeGt{QLatin1Char('>'), QLatin1String("\\gt/gt"), QLatin1String("\\\\gt/gt")};
const Escape escapeLt{QLatin1Char('<'), QLatin1String("\\lt/lt"), QLatin1String("\\\\lt/lt")};
const Escape escapePls{QLatin1Char('+'), QLatin1String("\\pls/pls"), QLatin1String("\\\\pls/pls")};
const Escape escapeMin{QLatin1Char('-'), QLatin1String("\\min/min"), QLatin1String("\\\\min/min")};
const Escape escapeNot{QLatin1Char('!'), QLatin1String("\\not/not"), QLatin1String("\\\\not/not")};
const Escape escapeLb{QLatin1Char('#'), QLatin1String("\\lb/lb"), QLatin1String("\\\\lb/lb")};

const std::array<const Escape*, 9> escapesAsTyped{&escapeVb,  &escapeAnd, &escapeAst, &escapeGt, &escapeLt,
                                                  &escapePls, &escapeMin, &escapeNot, &escapeLb};
// '!' is restored per conjunct, before the negation would otherwise see it.
const std::array<const Escape*, 8> escapesRestoredInPieces{&escapeLb, &escapeMin, &escapePls, &escapeLt,
                                                           &escapeGt, &escapeAst, &escapeAnd, &escapeVb};

const QLatin1String backslashPlaceholder("\\/\\/");
const QLatin1String backslashPlaceholderDoubled("\\\\/\\\\/");

// The pattern with escapes replaced by placeholders and every other backslash doubled.
QString hideEscapes(QString text)
{
    text.replace(QLatin1Char('/'), QLatin1String("//"));
    // Pairs of backslashes go before the single escapes: in \\| the pair is a literal backslash
    // and the bar still separates. The placeholder ends in '/', so no backslash is left touching
    // the bar.
    text.replace(QLatin1String("\\\\"), backslashPlaceholder);
    for (const Escape* escape : escapesAsTyped)
        text.replace(QString(QLatin1Char('\\')) + escape->character, escape->placeholder);
    // This also doubles the backslashes inside the placeholders just inserted, which is why pieces
    // are searched for the doubled forms.
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    return text;
}

QString restoreEscapes(QString piece)
{
    for (const Escape* escape : escapesRestoredInPieces)
        piece.replace(escape->doubled, QString(escape->character));
    piece.replace(backslashPlaceholderDoubled, QString(QLatin1Char('\\')));
    // Slashes are halved last. Done earlier, a typed \/\/ would shrink from \\//\\// to \\/\\/ and
    // be taken for the placeholder of one backslash.
    piece.replace(QLatin1String("//"), QLatin1String("/"));
    return piece;
}

struct NumericForm
{
    QRegularExpression expression;
    // One of the FilterTerm operator constants, copied into the term when the expression matches.
    int op;
};

// Tried in this order; the first that matches decides.
const std::array<NumericForm, 11>& numericForms()
{
    // Built and optimized once, on the first call, then reused for every piece.
    static const std::array<NumericForm, 11> forms = [] {
        // Accepts "5", "5.", ".5", "-2.5" and "1e-3". The pattern has five groups of its own, so
        // the second number of a range would be group 7 by index; the names num1 and num2 spare
        // that counting.
        const QString number = QStringLiteral("(\\+|-)?(\\d+\\.|\\d*\\.\\d+|\\d+)((e|E)(\\+|-)?\\d+)?");
        const QString num1 = QStringLiteral("(?<num1>%1)").arg(number);
        const QString num2 = QStringLiteral("(?<num2>%1)").arg(number);
        const auto form = [&](const char* shape, int op) {
            QString expressionText = QString::fromLatin1(shape);
            expressionText.replace(QLatin1String("%1"), num1).replace(QLatin1String("%2"), num2);
            QRegularExpression expression(expressionText);
            expression.optimize();
            return NumericForm{expression, op};
        };
        return std::array<NumericForm, 11>{
            form("^\\s*<\\s*%1\\s*$", FilterTerm::Less),
            form("^\\s*%1\\s*>\\s*$", FilterTerm::Less),
            form("^\\s*<=\\s*%1\\s*$", FilterTerm::AtMost),
            form("^\\s*%1\\s*>=\\s*$", FilterTerm::AtMost),
            form("^\\s*%1\\s*-\\s*$", FilterTerm::AtMost),
            form("^\\s*>\\s*%1\\s*$", FilterTerm::Greater),
            form("^\\s*%1\\s*<\\s*$", FilterTerm::Greater),
            form("^\\s*>=\\s*%1\\s*$", FilterTerm::AtLeast),
            form("^\\s*%1\\s*<=\\s*$", FilterTerm::AtLeast),
            form("^\\s*%1\\s*\\+\\s*$", FilterTerm::AtLeast),
            form("^\\s*%1\\s*-\\s*%2\\s*$", FilterTerm::Between),
        };
    }();
    return forms;
}

FilterTerm compilePiece(const QString& piece, bool negated)
{
    FilterTerm term;
    term.negated = negated;
    // Matching runs while escapes are still hidden, so "5-10" is a range but "5\-10" falls through
    // to the text "5-10".
    for (const NumericForm& form : numericForms()) {
        const QRegularExpressionMatch match = form.expression.match(piece);
        if (match.hasMatch()) {
            term.op = form.op;
            term.value = match.captured(u"num1").trimmed();
            // Only the range form has a num2 group; for the other forms this capture is a null
            // string.
            term.value2 = match.captured(u"num2").trimmed();
            return term;
        }
    }
    term.op = FilterTerm::Text;
    term.value = restoreEscapes(piece).trimmed();
    return term;
}

std::vector<FilterTerm> compileConjunct(QString conjunct)
{
    // The test comes before \! is restored, so "\!a" is the text "!a" and not a negation. Only one
    // '!' is removed: "!!a" is the negated text "!a". A space before the '!' also makes it plain
    // text.
    const bool negated = conjunct.startsWith(QLatin1Char('!'));
    if (negated)
        conjunct.remove(0, 1);
    conjunct.replace(escapeNot.doubled, QString(escapeNot.character));

    // Empty pieces are kept: "a*" gives the text "a" and an empty text term. The negation flag is
    // copied to every piece of the conjunct.
    const QStringList pieces = conjunct.split(QLatin1Char('*'));
    std::vector<FilterTerm> terms;
    terms.reserve(pieces.size());
    for (const QString& piece : pieces)
        terms.push_back(compilePiece(piece, negated));
    return terms;
}

} // namespace

void compileFilterPattern(FilterData& filter)
{
    // Tested on the raw pattern, so "\#a" does not start a regular expression and goes on to the
    // term path.
    if (filter.pattern.startsWith(QLatin1Char('#'))) {
        filter.isRegex = true;
        filter.regex.setPattern(filter.pattern.mid(1));
        return;
    }

    const QStringList alternatives = hideEscapes(filter.pattern).split(QLatin1Char('|'));
    // "a|b&c*d" gives two alternatives; the second has two conjuncts, the last of them with two
    // terms. An empty pattern still gives one alternative holding a single empty text term.
    filter.terms.resize(alternatives.size());
    for (qsizetype i = 0; i < alternatives.size(); ++i) {
        const QStringList conjuncts = alternatives.at(i).split(QLatin1Char('&'));
        auto& alternative = filter.terms[i];
        // resize keeps the alternatives of an earlier compilation, whose conjuncts would otherwise
        // stay in front of the new ones.
        alternative.clear();
        alternative.reserve(conjuncts.size());
        for (const QString& conjunct : conjuncts)
            alternative.push_back(compileConjunct(conjunct));
    }
}

QString escapeFilterPattern(QString text)
{
    // Existing backslashes are doubled first; afterwards, those added by the loop would be doubled
    // too.
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    for (const Escape* escape : escapesAsTyped)
        text.replace(escape->character, QString(QLatin1Char('\\')) + escape->character);
    return text;
}
