/*
 * Asks for a row or column and a filter pattern in prompt steps, then adds, edits, moves or copies
 * a filter of the table. The static functions at the end pack their arguments into one
 * FilterChain, whose Start value picks the first step. Adding runs from the location step to the
 * pattern step, editing begins at the pattern step, and moving and copying have a single location
 * step. The steps share m_location in raw indices, because an answer callback receives only the
 * typed text. Preview and answer both read a location through readLocation, so the line that was
 * highlighted is the line that gets used.
 */
#include "mainwindow/prompts/FilterPrompts.h"

#include "core/FilterPattern.h"
#include "core/References.h"
#include "core/TableLimits.h"
#include "document/TableDocument.h"
#include "mainwindow/prompts/PromptChain.h"
#include "view/Launcher.h"
#include "view/TableView.h"

namespace {

// A typed location: a column wins over a row, a bare number names a column. Kind All when
// the text names no existing row or column.
Range readLocation(const TableView& table, const QString& text, bool letters)
{
    // The document is dereferenced without a test, so the table must have one; firstStep refuses a
    // table without a document before a step is shown.
    const TableDocument& document = *table.document();
    int row = UnsetReference;
    int col = UnsetReference;
    parseCellReference(&row, &col, text.trimmed(), letters, false);
    if (col != UnsetReference) {
        // Letters count visible columns and stay at -1 beyond them: with a model count of 4,
        // position 4 is not looked up, and the check below turns it into kind All.
        int raw = -1;
        if (!letters)
            raw = rawFromHeaderIndex(col, document.firstColIndex());
        else if (col >= 0 && col < document.columnCountModel())
            raw = document.rawColFromModelCol(col);
        if (raw < 0 || raw >= document.columnCountRaw())
            return Range(RangeKind::All);
        return Range(raw, RangeKind::Column, IndexRaw);
    }
    if (row != UnsetReference) {
        // Rows are header numbers with or without letters, and only the raw row count bounds them.
        const int raw = rawFromHeaderIndex(row, document.firstRowIndex());
        if (raw < 0 || raw >= document.rowCountRaw())
            return Range(RangeKind::All);
        return Range(raw, RangeKind::Row, IndexRaw);
    }
    return Range(RangeKind::All);
}

// Tells a usable location from the kind All that readLocation returns for text naming nothing.
bool isLine(const Range& location)
{
    return location.kind == RangeKind::Row || location.kind == RangeKind::Column;
}

// The letters of a raw column's visible position; empty for a hidden column.
QString columnLetters(const TableDocument& document, int raw_col)
{
    const int model_col = document.modelColFromRawCol(raw_col, false);
    return model_col < 0 ? QString() : columnNumberToLetters(model_col);
}

// A row's header number, a column's number or, with letters, the letters of its visible
// position; empty for a hidden column with letters and for anything but a row or a column.
QString locationNumber(const TableDocument& document, const Range& raw, bool letters)
{
    if (raw.kind == RangeKind::Row)
        return QString::number(headerFromRawIndex(raw.row1, document.firstRowIndex()));
    if (raw.kind != RangeKind::Column)
        return QString();
    return letters ? columnLetters(document, raw.col1)
                   : QString::number(headerFromRawIndex(raw.col1, document.firstColIndex()));
}

// "Row 3", "Column 5", or with letters "Column C": a location as the filter list writes it and
// reads it back, so it stays English; empty otherwise.
QString locationText(const TableDocument& document, const Range& raw, bool letters)
{
    // Without a number the whole text is dropped, as a bare "Column" would name no line when read
    // back.
    const QString number = locationNumber(document, raw, letters);
    if (number.isEmpty())
        return QString();
    return (raw.kind == RangeKind::Row ? QStringLiteral("Row %1") : QStringLiteral("Column %1")).arg(number);
}

// The same in the user's language, for the feedback line.
QString locationFeedback(const TableDocument& document, const Range& raw, bool letters)
{
    const QString number = locationNumber(document, raw, letters);
    if (number.isEmpty())
        return QString();
    return (raw.kind == RangeKind::Row ? FilterPrompts::tr("Row %1") : FilterPrompts::tr("Column %1")).arg(number);
}

// The location typed so that it reads back as itself: "r5" or "8" (letters: "5" or "H").
QString locationAnswer(const TableDocument& document, const Range& raw, bool letters)
{
    if (raw.kind == RangeKind::Row) {
        const int header = headerFromRawIndex(raw.row1, document.firstRowIndex());
        // Without letters a bare number reads as a column, so a row needs the "r"; with letters
        // the bare number is free for rows.
        return letters ? QString::number(header) : QStringLiteral("r%1").arg(header);
    }
    if (raw.kind != RangeKind::Column)
        return QString();
    // With letters a hidden column has no text that names it, so the answer is empty.
    return letters ? columnLetters(document, raw.col1)
                   : QString::number(headerFromRawIndex(raw.col1, document.firstColIndex()));
}

// Builds the rich text help of the pattern step. A row filter chooses among columns and a column
// filter among rows, so the head names the axis opposite to the location: for Row 3 it speaks of
// columns.
QString patternGuide(const Range& location)
{
    // The head stays English in every language, as the prompt line above it does.
    QString guide =
        QStringLiteral("Will show only %1 that match one of the filter strings.")
            .arg(location.kind == RangeKind::Row ? QStringLiteral("columns") : QStringLiteral("rows")) +
        FilterPrompts::tr("<br>• <b>*</b> is the wildcard character. Example: <b>abc*</b> matches <b>abcdef</b>.") +
        FilterPrompts::tr("<br>• <b>|</b> and <b>&</b> are OR and AND operators. Example: <b>*abc*&*def*|*ghi</b> "
                          "matches <b>def123abc</b> or <b>ghi</b> but not <b>abc</b> or <b>def</b>.") +
        FilterPrompts::tr("<br>• <b>!</b> (NOT) matches only phrases that don't meet the conditional. Example: "
                          "<b>!*abc*</b> matches <b>def</b> but not <b>abcdef</b>.") +
        FilterPrompts::tr("<br>• <b>&lt;</b> and <b>&gt;</b> are LESS THAN and GREATER THAN. Example: <b>&lt;50</b> "
                          "matches <b>30</b>, but not <b>70</b>.") +
        FilterPrompts::tr("<br>• <b>&lt;=</b> and <b>&gt;=</b> are LESS THAN OR EQUAL and GREATER THAN OR EQUAL.") +
        FilterPrompts::tr("<br><tab>Example: <b>&lt;=50</b> matches <b>50</b> and <b>30</b>, but not <b>70</b>.") +
        FilterPrompts::tr("<br>• <b>+</b> and <b>-</b> after a number are also GREATER THAN OR EQUAL and LESS THAN OR "
                          "EQUAL.") +
        FilterPrompts::tr("<br><tab>Example: <b>50+</b> matches <b>50</b> and <b>70</b>, but not <b>30</b>.") +
        FilterPrompts::tr("<br>• <b>-</b> between two numbers matches numbers BETWEEN the two (inclusive).") +
        FilterPrompts::tr("<br><tab>Example: <b>0-10</b> matches <b>0</b>, <b>4.2</b>, and <b>10</b>, but not "
                          "<b>12</b>.") +
        FilterPrompts::tr("<br>• <b>#</b> as the first character uses regular expressions and ignores all of the above "
                          "syntax.") +
        FilterPrompts::tr("<br>• <b>\\</b> is the escape character. Use it to match the above characters (i.e. "
                          "<b>\\\\</b>, <b>\\*</b>, <b>\\|</b>, <b>\\&</b>, <b>\\&lt;</b>, <b>\\&gt;</b>, <b>\\+</b>, "
                          "<b>\\-</b>, or <b>\\#</b>).") +
        FilterPrompts::tr("<br>Note: <b>#</b> only needs to be escaped if it's the first character.") +
        FilterPrompts::tr("<br>Except for regex, matching is case insensitive. Spaces before and after filter strings "
                          "are ignored.");
    // The tab markers become four non-breaking spaces only after the pieces are joined, so one
    // replacement serves all lines; a translation has to keep the marker unchanged for its indent
    // to appear.
    return guide.replace(QStringLiteral("<tab>"), QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;"));
}

// The filter prompts of one table: the add chain's two steps and the move/duplicate step.
class FilterChain : public PromptChain
{
public:
    // Names the first step only: Add goes on to the pattern step by itself, while Pattern and
    // ChangeLocation are done after one answer.
    enum class Start { Add, Pattern, ChangeLocation };

    // What an argument does depends on start. Only Add reads regular_expressions, and only
    // ChangeLocation reads retain_original. Pattern takes location and pattern from filter,
    // ChangeLocation just the location, and Add nothing.
    FilterChain(PromptHost& host, TableView* target, Start start, bool regular_expressions, FilterData filter,
                bool retain_original)
        : PromptChain(host, target),
          m_start(start),
          m_regularExpressions(regular_expressions),
          m_filter(std::move(filter)),
          m_retain(retain_original)
    {
    }

protected:
    bool firstStep() override
    {
        if (!target() || !target()->document())
            return false;
        switch (m_start) {
        case Start::Add:
            askLocation();
            break;
        case Start::Pattern:
            // The caller's location need not be raw. It is converted here because m_location, and
            // the filter later built from it, hold raw indices.
            askPattern(target()->filterLocationToRaw(m_filter.location), m_filter.pattern);
            break;
        case Start::ChangeLocation:
            askNewLocation();
            break;
        }
        return true;
    }

private:
    // Asked of the host at each use and not stored, so a step follows the setting in force when it
    // is shown or answered.
    bool letters() const { return host().columnsAsLetters(); }
    // Needs a target with a document. The callbacks test target() again before they come here,
    // since the table may be gone by the time an answer arrives.
    const TableDocument& document() const { return *target()->document(); }

    // Feedback and highlight of a typed location.
    void preview(const QString& text)
    {
        TableView* table = target();
        if (!table)
            return;
        const Range location = readLocation(*table, text, letters());
        // The old highlight goes before the new text is judged. Otherwise typing on from r2 to
        // r200 in a table of 50 rows would leave row 2 lit.
        table->clearHighlights();
        if (!isLine(location)) {
            setFeedback(FilterPrompts::tr("(No row or column selected)"));
            return;
        }
        setFeedback(locationFeedback(document(), location, letters()));
        table->setHighlightedRange(location);
    }

    // The examples match how readLocation treats the text under the current letters setting.
    // for_move changes only the column example without letters, adding the bare number, which is
    // also the form of the prefill there.
    QString locationDescription(bool for_move) const
    {
        QString text = FilterPrompts::tr("Examples:");
        if (letters())
            return text + FilterPrompts::tr("<br>• <b>g</b> or <b>G</b> -> Column G") +
                   FilterPrompts::tr("<br>• <b>25</b> -> Row 25");
        text += for_move ? FilterPrompts::tr("<br>• <b>8</b>, <b>c8</b> or <b>col8</b> -> Column 8")
                         : FilterPrompts::tr("<br>• <b>c8</b> or <b>col8</b> -> Column 8");
        return text + FilterPrompts::tr("<br>• <b>r25</b> or <b>row25</b> -> Row 25");
    }

    // First step of the add chain. It sets no prefill, so coming back to it from the pattern step
    // asks for the location afresh.
    void askLocation()
    {
        Step step;
        step.prompt = FilterPrompts::tr("Column or Row to Filter:");
        step.again = [this] { askLocation(); };
        step.description = locationDescription(false);
        step.feedback = true;
        showStep(
            step, [this](const QString& answer) { onLocationAnswer(answer); },
            [this](const QString& text) { preview(text); });
    }

    // Has three ways out: text naming no line ends the chain with nothing changed, a line with a
    // filter leads to that filter's pattern, and a free line leads to a new pattern.
    void onLocationAnswer(const QString& answer)
    {
        TableView* table = target();
        if (!table)
            return;
        const Range location = readLocation(*table, answer, letters());
        if (!isLine(location)) {
            table->clearHighlights();
            finish();
            return;
        }
        // A line that has a filter goes on to edit that filter.
        for (const FilterData& filter : document().filters()) {
            // Both sides must be raw for the match to work: readLocation returns raw indices, and
            // the document's filters are compared as they are stored.
            if (filter.location == location) {
                finish();
                // The filter's own pattern is offered even if regular expressions were asked for;
                // the leading "#" is put only before new patterns.
                askPattern(location, filter.pattern);
                return;
            }
        }
        // The typed location is passed on as its English text, together with the callback that
        // asks for it again.
        stepOn(locationText(document(), location, letters()), [this] { askLocation(); });
        askPattern(location, m_regularExpressions ? QStringLiteral("#") : QString());
    }

    void askPattern(const Range& raw_location, const QString& pattern)
    {
        TableView* table = target();
        if (!table)
            return;
        // Set at each showing, so that asking this step again also restores the location belonging
        // to it.
        m_location = raw_location;
        Step step;
        step.prompt = QStringLiteral("Edit Filter for %1:").arg(locationText(document(), raw_location, letters()));
        step.description = patternGuide(raw_location);
        // Captured by value, because the referenced location and pattern may no longer exist when
        // the step is asked again. It reopens with the pattern it first had, not with text typed
        // since.
        step.again = [this, raw_location, pattern] { askPattern(raw_location, pattern); };
        step.prefill = pattern;
        showStep(step, [this](const QString& answer) { onPatternAnswer(answer); });
        table->setHighlightedRange(raw_location);
    }

    // Closes the prompt first and then applies the pattern. m_location is still read after
    // finish(), so the chain object has to outlive that call.
    void onPatternAnswer(const QString& answer)
    {
        finish();
        TableView* table = target();
        if (!table)
            return;
        // The pattern is kept as typed; an empty one is applied too.
        FilterData filter;
        filter.location = m_location;
        filter.pattern = answer;
        // Compiling comes after the pattern is set and before the filter is moved into the table,
        // so that the table receives a filter whose compiled form belongs to its text.
        compileFilterPattern(filter);
        table->includeFilterInList(std::move(filter));
        table->clearHighlights();
    }

    // Prefills the present location in a form readLocation understands, so confirming it unchanged
    // yields m_location again and changes nothing. Without letters that is "8" for column 8 and
    // "r5" for row 5.
    void askNewLocation()
    {
        const Range current = target()->filterLocationToRaw(m_filter.location);
        m_location = current;
        Step step;
        step.prompt = FilterPrompts::tr("Column or Row:");
        step.again = [this] { askNewLocation(); };
        step.description = locationDescription(true);
        step.prefill = locationAnswer(document(), current, letters());
        step.feedback = true;
        showStep(
            step, [this](const QString& answer) { onNewLocationAnswer(answer); },
            [this](const QString& text) { preview(text); });
    }

    void onNewLocationAnswer(const QString& answer)
    {
        finish();
        TableView* table = target();
        if (!table)
            return;
        table->clearHighlights();
        const Range location = readLocation(*table, answer, letters());
        // Text naming no line and the unchanged location both stop here, so a filter is neither
        // lost to a typing error nor copied onto its own line.
        if (!isLine(location) || location == m_location)
            return;
        // The table gets only the two raw locations, old one first, and finds the filter by the
        // old one.
        if (m_retain)
            table->duplicateFilter(m_location, location);
        else
            table->changeFilterLocation(m_location, location);
    }

    Start m_start;
    bool m_regularExpressions;
    FilterData m_filter;
    bool m_retain;
    // The location being edited or moved, in raw indices.
    Range m_location;
};

} // namespace

// The FilterData is empty because Add gets both location and pattern from its steps.
bool FilterPrompts::askAdd(PromptHost& host, TableView* table, bool regular_expressions)
{
    return PromptChain::start<FilterChain>(host, table, FilterChain::Start::Add, regular_expressions, FilterData(),
                                           false);
}

// Packs location and pattern into a FilterData, leaving the conversion to raw indices to
// firstStep. The regular expression flag is false because a pattern given here already carries its
// own "#".
bool FilterPrompts::askPattern(PromptHost& host, const Range& location, const QString& pattern, TableView* table)
{
    FilterData filter;
    filter.location = location;
    filter.pattern = pattern;
    return PromptChain::start<FilterChain>(host, table, FilterChain::Start::Pattern, false, std::move(filter), false);
}

// Only location and pattern are handed on; the answer builds and compiles a new filter from them.
bool FilterPrompts::askFilterPattern(PromptHost& host, const FilterData& filter)
{
    return askPattern(host, filter.location, filter.pattern);
}

// The filter serves to name the starting line; its pattern is not read on this path.
bool FilterPrompts::askNewLocation(PromptHost& host, FilterData filter, bool retain_original, TableView* table)
{
    return PromptChain::start<FilterChain>(host, table, FilterChain::Start::ChangeLocation, false, std::move(filter),
                                           retain_original);
}

// With false the answer ends in changeFilterLocation, so the old line loses its filter.
bool FilterPrompts::askMove(PromptHost& host, FilterData filter)
{
    return askNewLocation(host, std::move(filter), false);
}

// With true the answer ends in duplicateFilter, which leaves the choice of the old location's
// filter to m_location as for a move.
bool FilterPrompts::askDuplicate(PromptHost& host, FilterData filter)
{
    return askNewLocation(host, std::move(filter), true);
}
