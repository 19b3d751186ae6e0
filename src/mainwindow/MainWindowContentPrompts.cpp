#include "mainwindow/MainWindow.h"

#include "core/DateTimeUtils.h"
#include "core/FilterPattern.h"
#include "core/PromptAnswers.h"
#include "core/References.h"
#include "model/TableLimits.h"
#include "model/TableModel.h"
#include "view/Launcher.h"
#include "view/PaneView.h"
#include "view/TableView.h"
#include "widgets/QuestionBox.h"

#include <QDateTime>

#include <algorithm>

// The prompts of the cell-content commands, as single launcher steps: each reads its answer
// and runs one operation of the table it was opened for. A refused number shows a message and
// opens the same prompt again. Live previews, breadcrumbs and translated option lists are not
// part of these steps.

namespace {

const QString kSameText = QStringLiteral("Same text for all cells.");
const QString kDifferentText = QStringLiteral("Different text for each cell.");
const QString kAddNewFilter = QStringLiteral("Add new filter");
const QString kCustomFormat = QStringLiteral("Custom Format");

// Date/time formats of kinds 2 to 6, in option order.
const QStringList& dateTimeFormatNames()
{
    static const QStringList names = {
        QStringLiteral("ISO 8601 Format"), QStringLiteral("ISO 8601 Format (date only)"),
        QStringLiteral("Unix Epoch Time (seconds)"), QStringLiteral("Unix Epoch Time (milliseconds)"),
        QStringLiteral("Excel Format")};
    return names;
}

// Kind 2 to 6 of an option name, 7 for any other text.
int dateTimeKindOfName(const QString& name)
{
    const qsizetype index = dateTimeFormatNames().indexOf(name);
    return index < 0 ? 7 : int(index) + 2;
}

// "Row 3" or "Column 5" (letters of the visible position with letters on) of a filter line.
QString filterLocationText(const TableModel& model, const Range& location, bool letters)
{
    const Range header = model.rangeToHeader(location);
    if (location.kind == RangeKind::Row)
        return QStringLiteral("Row %1").arg(header.row1);
    if (location.kind != RangeKind::Column)
        return QString();
    if (letters)
        return QStringLiteral("Column %1").arg(columnNumberToLetters(model.rangeToModel(location).col1));
    return QStringLiteral("Column %1").arg(header.col1);
}

// The filters in list order: by first row, then first column (column filters first).
std::vector<FilterData> filtersInListOrder(std::vector<FilterData> filters)
{
    const auto firstRow = [](const FilterData& f) { return f.location.kind == RangeKind::Row ? f.location.row1 : 0; };
    const auto firstCol = [](const FilterData& f) { return f.location.kind == RangeKind::Column ? f.location.col1 : 0; };
    std::stable_sort(filters.begin(), filters.end(), [&](const FilterData& a, const FilterData& b) {
        return std::make_pair(firstRow(a), firstCol(a)) < std::make_pair(firstRow(b), firstCol(b));
    });
    return filters;
}

QString seriesDescription()
{
    return MainWindow::tr("For text, separate with spaces.") +
           MainWindow::tr("<br>For text that includes spaces, enclose with double quotes.") +
           MainWindow::tr("<br>For text that includes double quotes, use \\ as an escape character (i.e. \\\")") +
           MainWindow::tr("<br>For numbers, the first number is the first value. The second number is the interval.");
}

} // namespace

TableView* MainWindow::promptTable(TableView* given) const
{
    return given ? given : currentTable();
}

bool MainWindow::askChecked(TableView* table, const QString& prompt_text, const QString& description,
                            std::function<bool(TableView*, const QString&)> accept, const QString& refusal,
                            std::function<void(TableView*)> reopen)
{
    QPointer<TableView> target = table;
    askText(prompt_text, [this, target, accept = std::move(accept), refusal, reopen = std::move(reopen)](const QString& answer) {
        if (!target)
            return;
        if (!accept(target, answer)) {
            showMessage(this, refusal);
            if (target)
                reopen(target);
        }
    }, description);
    return true;
}

namespace {

// The random prompts: the answer read by parse (ranges and single values) fills the selected
// cells through place; the feedback line shows the request as it will be read.
template <typename Number, typename Parse, typename Place>
bool askRandomNumbers(MainWindow* window, TableView* table, const QString& description, Parse parse, Place place)
{
    QPointer<TableView> target = table;
    Launcher* launcher = window->askText(MainWindow::tr("Enter the range or values to select from:"),
                                         [target, parse, place](const QString& answer) {
        std::vector<std::pair<Number, Number>> ranges;
        std::vector<Number> values;
        parse(ranges, values, nullptr, answer);
        if (target)
            place(*target, std::move(ranges), std::move(values));
    }, description);
    launcher->showFeedbackLabel();
    const auto preview = [launcher, parse](const QString& text) {
        std::vector<std::pair<Number, Number>> ranges;
        std::vector<Number> values;
        QString label;
        parse(ranges, values, &label, text);
        launcher->setFeedbackText(label);
    };
    preview(QString());
    QObject::connect(launcher, &Launcher::promptEditedSignal, launcher, preview);
    launcher->adjustHeight(0);
    return true;
}

} // namespace

bool MainWindow::onRandomNumberIntPrompt(TableView* table)
{
    table = promptTable(table);
    if (!table)
        return false;
    const QString description =
        tr("Guide:") + tr("<br>Press enter for 0 to 100.") +
        tr("<br>Type a single number for the range of 0 to that number.") +
        tr("<br>Range: Separate min and max with <b>-</b>. Example: <b>1-5</b>") +
        tr("<br>Individual Values: Separate with a comma or space. Example: <b>1,3,5</b> or <b>1 3 5</b>") +
        tr("<br>You can mix ranges and individual values. Example: <b>1-5,7,9,11</b>") +
        tr("<br>You can also have multiple ranges. Example: <b>1-5, 15-20</b>") +
        tr("<br>The numbers are decided according to a uniform distribution.");
    return askRandomNumbers<int>(this, table, description, parseRandomIntegerRange,
                                 [](TableView& t, auto ranges, auto values) {
        t.placeRandomIntegers(std::move(ranges), std::move(values), RangeVector());
    });
}

bool MainWindow::onRandomNumberDecimalPrompt(TableView* table)
{
    table = promptTable(table);
    if (!table)
        return false;
    const QString description =
        tr("Guide:") + tr("<br>Press enter for 0.0 to 10.0.") +
        tr("<br>Type a single number for the range of 0.0 to that number.") +
        tr("<br>Range: Separate min and max with <b>-</b>. Example: <b>1.2-5</b>") +
        tr("<br>Individual Values: Separate with a comma or space. Example: <b>1.2,3.6,5</b> or <b>1.2 3.6 5</b>") +
        tr("<br>You can have multiple ranges. Example: <b>1.2-5, -15.754 - -20.4</b>") +
        tr("<br>You cannot mix ranges and individual values. If you try, it will ignore the individual values.");
    return askRandomNumbers<double>(this, table, description, parseRandomDecimalRange,
                                    [](TableView& t, auto ranges, auto values) {
        t.placeRandomDecimalNumbers(std::move(ranges), std::move(values), RangeVector());
    });
}

bool MainWindow::onConvertNumberFormatTo(TableView* table)
{
    QPointer<TableView> target = promptTable(table);
    if (!target)
        return false;
    const QStringList formats = {QStringLiteral("Dot Decimal"), QStringLiteral("Comma Decimal")};
    Launcher* launcher = askChoice(tr("Select Format to Convert To:"), formats, [this, target, formats](const QString& answer) {
        // An answer that names no format converts nothing.
        const int to = int(formats.indexOf(answer));
        if (to < 0 || !target)
            return;
        m_numberTargetFormat = to;
        m_numberSourceFormat = to == 0 ? 1 : 0;
        target->convertNumberFormat(m_numberSourceFormat, m_numberTargetFormat);
    });
    launcher->setPromptDescription(tr("(Assumes numbers are currently in the opposite format.)"));
    launcher->adjustHeight(0);
    return true;
}

// ---- Dates and times ----

bool MainWindow::onConvertDateTimeFormatFrom(TableView* table)
{
    QPointer<TableView> target = promptTable(table);
    if (!target || !target->tableModel())
        return false;
    QString example;
    target->tableModel()->detectDateTimeFormats(m_detectedDateKind, example, m_detectedDateFormat);
    QStringList options;
    if (m_detectedDateKind != 7)
        options << QStringLiteral("Auto-Detected Format");
    options << kCustomFormat << dateTimeFormatNames();
    Launcher* launcher = askChoice(tr("Select Format to Convert From:"), options, [this, target](const QString& answer) {
        if (!target)
            return;
        const int kind = dateTimeFormatKindFromText(answer);
        if (kind == 1) {
            askText(tr("Enter Current Date Format:"), [this, target](const QString& format) {
                m_dateSourceKind = 1;
                m_dateSourceFormat = format;
                if (target)
                    onConvertDateTimeFormatTo(target);
            });
            return;
        }
        m_dateSourceKind = kind == 0 ? m_detectedDateKind : kind;
        m_dateSourceFormat = kind == 0 ? m_detectedDateFormat : QString();
        onConvertDateTimeFormatTo(target);
    });
    launcher->setPromptDescription(tr("Hit enter for auto-detected format."));
    launcher->adjustHeight(0);
    return true;
}

bool MainWindow::onConvertDateTimeFormatTo(TableView* table)
{
    QPointer<TableView> target = promptTable(table);
    if (!target)
        return false;
    const auto convert = [this, target] {
        if (target)
            target->convertDateTimeFormat(m_dateSourceKind, m_dateTargetKind, m_dateSourceFormat, m_dateTargetFormat);
    };
    Launcher* launcher = askChoice(tr("Select Format to Convert To:"), QStringList{kCustomFormat} + dateTimeFormatNames(),
                                   [this, convert](const QString& answer) {
        if (answer == kCustomFormat) {
            askText(tr("Enter New Date Format:"), [this, convert](const QString& format) {
                m_dateTargetKind = 1;
                m_dateTargetFormat = format;
                convert();
            });
            return;
        }
        // An answer that names no format converts nothing.
        const int kind = dateTimeKindOfName(answer);
        if (kind == 7)
            return;
        m_dateTargetKind = kind;
        convert();
    });
    launcher->setPromptDescription(tr("Hit enter for custom format."));
    launcher->adjustHeight(0);
    return true;
}

bool MainWindow::onPlaceCurrentDateTimeStamp(TableView* table)
{
    QPointer<TableView> target = promptTable(table);
    if (!target)
        return false;
    askChoice(tr("Select Current Date/Time Format:"), QStringList{kCustomFormat} + dateTimeFormatNames(),
              [this, target](const QString& answer) {
        if (!target)
            return;
        if (answer == kCustomFormat) {
            onCustomPlaceCurrentDateTimeStamp(target);
            return;
        }
        const int kind = dateTimeKindOfName(answer);
        if (kind != 7)
            target->placeCurrentDateTimeStamp(dateTimeToText(referenceTime(), kind), RangeVector());
    });
    return true;
}

bool MainWindow::onCustomPlaceCurrentDateTimeStamp(TableView* table)
{
    QPointer<TableView> target = promptTable(table);
    if (!target)
        return false;
    askText(tr("Enter Date/Time Format:"), [this, target](const QString& format) {
        if (target)
            target->placeCurrentDateTimeStamp(formatDateTime(referenceTime(), format), RangeVector());
    });
    return true;
}

// ---- Join, split and keep-part ----

namespace {

QString separatorDescription()
{
    return MainWindow::tr("For example, a comma or a space.") + MainWindow::tr("<br>For no separator, press enter.") +
           MainWindow::tr("<br>For newline, type <b>\\n</b>.") + MainWindow::tr("<br>For tab, type <b>\\t</b>.");
}

QString separatorOf(const QString& answer)
{
    QString separator;
    parseSeparatorText(answer, &separator);
    return separator;
}

} // namespace

bool MainWindow::onJoinSelectedCellsHorizontallyPrompt(TableView* table)
{
    QPointer<TableView> target = promptTable(table);
    if (!target)
        return false;
    askText(tr("Type in a Separator:"), [this, target](const QString& answer) {
        if (target) {
            if (m_moveRestOfRow)
                target->joinSelectedCellsHorizontallyMoveRestOfRow(separatorOf(answer));
            else
                target->joinSelectedCellsHorizontally(separatorOf(answer), true);
        }
        m_moveRestOfRow = false;
    }, separatorDescription());
    return true;
}

bool MainWindow::onJoinSelectedCellsVerticallyPrompt(TableView* table)
{
    QPointer<TableView> target = promptTable(table);
    if (!target)
        return false;
    askText(tr("Type in a Separator:"), [target](const QString& answer) {
        if (target)
            target->joinSelectedCellsVertically(separatorOf(answer));
    }, separatorDescription());
    return true;
}

namespace {

// Exactly count numbers of the answer into out.
bool readIndexes(const QString& answer, std::size_t count, std::vector<int>& out)
{
    parseIntegerList(answer, out);
    return out.size() == count;
}

} // namespace

bool MainWindow::onKeepOnlyLeftPartPrompt(TableView* table)
{
    table = promptTable(table);
    if (!table)
        return false;
    const QString description = tr("<br>To keep the first 4 characters, type <b>4</b>.") +
                                tr("<br>Example: <b>Lorem Ipsum</b> -> <b>Lore</b>") +
                                tr("<br>To keep all but the last 4 characters, type <b>-4</b>.") +
                                tr("<br>Example: <b>Lorem Ipsum</b> -> <b>Lorem I</b>");
    return askChecked(
        table, tr("Type in Index:"), description,
        [](TableView* t, const QString& answer) {
            std::vector<int> numbers;
            if (!readIndexes(answer, 1, numbers))
                return false;
            t->keepOnlyLeftPart(numbers.front());
            return true;
        },
        tr("Must input a single valid index."), [this](TableView* t) { onKeepOnlyLeftPartPrompt(t); });
}

bool MainWindow::onKeepOnlyRightPartPrompt(TableView* table)
{
    table = promptTable(table);
    if (!table)
        return false;
    const QString description = tr("<br>To keep the last 4 characters, type <b>4</b>.") +
                                tr("<br>Example: <b>Lorem Ipsum</b> -> <b>psum</b>") +
                                tr("<br>To keep all but the first 4 characters, type <b>-4</b>.") +
                                tr("<br>Example: <b>Lorem Ipsum</b> -> <b>m Ipsum</b>");
    return askChecked(
        table, tr("Type in Index:"), description,
        [](TableView* t, const QString& answer) {
            std::vector<int> numbers;
            if (!readIndexes(answer, 1, numbers))
                return false;
            t->keepOnlyRightPart(numbers.front());
            return true;
        },
        tr("Must input a single valid index."), [this](TableView* t) { onKeepOnlyRightPartPrompt(t); });
}

bool MainWindow::onKeepOnlyMiddlePartPrompt(TableView* table)
{
    table = promptTable(table);
    if (!table)
        return false;
    const QString description =
        tr("Separate numbers with spaces.") + tr("<br><b>Indexes:</b>") +
        tr("<br>Positive numbers are indexes from the left (first character's index is 0).") +
        tr("<br>Negative numbers are indexes from the right (last character's index is -1).") +
        tr("<br><b>Number of Characters:</b>") + tr("<br>Positive numbers keep characters to the right of index.") +
        tr("<br>Negative numbers keep characters to the left of index.") + tr("<br>Example: Input is <b>2 5</b>:") +
        tr("<br><b>Lorem Ipsum</b> -> <b>rem I</b>");
    return askChecked(
        table, tr("Type in Index and Number of Characters:"), description,
        [](TableView* t, const QString& answer) {
            std::vector<int> numbers;
            if (!readIndexes(answer, 2, numbers))
                return false;
            t->keepOnlyMiddlePart(numbers[0], numbers[1]);
            return true;
        },
        tr("Must input two numbers - an index and number of characters."),
        [this](TableView* t) { onKeepOnlyMiddlePartPrompt(t); });
}

// ---- Prepend, append and the ID column ----

bool MainWindow::askTextOrSeries(TableView* table, bool prepend, bool series)
{
    QPointer<TableView> target = table;
    if (series) {
        askText(prepend ? tr("Prepend the Following Series:") : tr("Append the Following Series:"),
                [target, prepend](const QString& answer) {
            if (target)
                target->fillSeries(answer, prepend, !prepend);
        }, seriesDescription());
        return true;
    }
    askText(prepend ? tr("Prepend the Following Text:") : tr("Append the Following Text:"),
            [target, prepend](const QString& answer) {
        // An empty text changes nothing; the text is used untrimmed.
        if (!target || answer.isEmpty())
            return;
        if (prepend)
            target->prependCellContents(answer);
        else
            target->appendCellContents(answer);
    });
    return true;
}

bool MainWindow::onPrependCellContentsMultiCellPrompt(TableView* table)
{
    QPointer<TableView> target = promptTable(table);
    if (!target)
        return false;
    askChoice(tr("Select a Prepend Option:"), {kSameText, kDifferentText}, [this, target](const QString& answer) {
        if (target && (answer == kSameText || answer == kDifferentText))
            askTextOrSeries(target, true, answer == kDifferentText);
    });
    return true;
}

bool MainWindow::onPrependCellContentsSingleValuePrompt(TableView* table)
{
    table = promptTable(table);
    return table && askTextOrSeries(table, true, false);
}

bool MainWindow::onAppendCellContentsMultiCellPrompt(TableView* table)
{
    QPointer<TableView> target = promptTable(table);
    if (!target)
        return false;
    askChoice(tr("Select an Append Option:"), {kSameText, kDifferentText}, [this, target](const QString& answer) {
        if (target && (answer == kSameText || answer == kDifferentText))
            askTextOrSeries(target, false, answer == kDifferentText);
    });
    return true;
}

bool MainWindow::onAppendCellContentsSingleValuePrompt(TableView* table)
{
    table = promptTable(table);
    return table && askTextOrSeries(table, false, false);
}

bool MainWindow::onFirstIdValuePrompt(TableView* table)
{
    QPointer<TableView> target = promptTable(table);
    if (!target)
        return false;
    askText(tr("First ID Number:"), [this, target](const QString& answer) {
        if (!target)
            return;
        // Any whole number, 0 and negative ones too.
        bool ok = false;
        const int first = answer.toInt(&ok, 10);
        if (ok) {
            target->addIdColumn(first);
            return;
        }
        showMessage(this, tr("Must be a whole number."));
        if (target)
            onFirstIdValuePrompt(target);
    }, QString(), QStringLiteral("1"));
    return true;
}

// ---- Filters ----

bool MainWindow::onAddFilterPrompt(TableView* table)
{
    QPointer<TableView> target = promptTable(table);
    if (!target || !target->tableModel())
        return false;
    const bool letters = m_settings.getBool(SettingId::RepresentColumnsAsLetters);
    const QString description =
        tr("Examples:") +
        (letters ? tr("<br>• <b>g</b> or <b>G</b> -> Column G") + tr("<br>• <b>25</b> -> Row 25")
                 : tr("<br>• <b>8</b>, <b>c8</b> or <b>col8</b> -> Column 8") + tr("<br>• <b>r25</b> or <b>row25</b> -> Row 25"));
    askText(tr("Column or Row to Filter:"), [this, target, letters](const QString& answer) {
        if (!target || !target->tableModel())
            return;
        const TableModel& model = *target->tableModel();
        int row = UnsetReference;
        int col = UnsetReference;
        parseCellReference(&row, &col, answer.trimmed(), letters, false);
        // A column wins over a row. Typed letters name the visible position.
        Range location;
        if (col != UnsetReference) {
            const int raw = letters ? model.tableData().rawColFromModelCol(col) : col - model.first_col_index;
            if (raw < 0 || raw >= model.columnCountRaw())
                return;
            location = Range(raw, RangeKind::Column, IndexRaw);
        } else if (row != UnsetReference) {
            const int raw = row - model.first_row_index;
            if (raw < 0 || raw >= model.rowCountRaw())
                return;
            location = Range(raw, RangeKind::Row, IndexRaw);
        } else {
            return;
        }
        // A line that has a filter goes on to edit that filter.
        for (const FilterData& filter : model.getFilters()) {
            if (filter.location == location) {
                onEditSpecificFilterPrompt(location, filter.pattern, target);
                return;
            }
        }
        onEditSpecificFilterPrompt(location, m_filterWithRegularExpressions ? QStringLiteral("#") : QString(), target);
    }, description);
    return true;
}

bool MainWindow::onEditSpecificFilterPrompt(Range range, QString curr_filter_str, TableView* table)
{
    QPointer<TableView> target = promptTable(table);
    if (!target || !target->tableModel())
        return false;
    const TableModel& model = *target->tableModel();
    const Range location = target->filterLocationToRaw(range);
    const QString prompt = QStringLiteral("Edit Filter for %1:").arg(filterLocationText(model, location, m_settings.getBool(SettingId::RepresentColumnsAsLetters)));
    const QString description = QStringLiteral("Will show only %1 that match one of the filter strings.")
                                    .arg(location.kind == RangeKind::Row ? QStringLiteral("columns") : QStringLiteral("rows")) +
                                tr("<br>• <b>#</b> as the first character uses regular expressions and ignores all of the above syntax.");
    askText(prompt, [target, location](const QString& answer) {
        if (!target)
            return;
        // The pattern is kept as typed; an empty one is applied too.
        FilterData filter;
        filter.location = location;
        filter.pattern = answer;
        compileFilterPattern(filter);
        target->includeFilterInList(std::move(filter));
        target->clearHighlights();
    }, description, curr_filter_str);
    target->setHighlightedRange(location);
    return true;
}

bool MainWindow::askFilterChoice(TableView* table, const QString& prompt_text, bool with_add_option,
                                 std::function<void(TableView*, const FilterData&)> on_filter)
{
    QPointer<TableView> target = table;
    if (!target || !target->tableModel())
        return false;
    const TableModel& model = *target->tableModel();
    const bool letters = m_settings.getBool(SettingId::RepresentColumnsAsLetters);
    const std::vector<FilterData> filters = filtersInListOrder(model.getFilters());
    std::vector<OptionData> options;
    options.reserve(filters.size() + 1);
    for (std::size_t i = 0; i < filters.size(); ++i) {
        const QString text = QStringLiteral("%1: %2").arg(filterLocationText(model, filters[i].location, letters),
                                                           filters[i].pattern.toHtmlEscaped());
        options.emplace_back(text, QString(), QString::number(i));
    }
    if (with_add_option)
        options.emplace_back(tr("Add new filter"), QString(), kAddNewFilter);
    Launcher* launcher = makePrompt(prompt_text);
    launcher->setOptions(std::move(options));
    connect(launcher, &Launcher::launcherResponseSignal, this, [this, target, filters, on_filter](QString answer) {
        m_pane->clearPrevOptionList();
        if (!target)
            return;
        if (answer == kAddNewFilter) {
            target->clearHighlights();
            onAddFilterPrompt(target);
            return;
        }
        bool ok = false;
        const int index = answer.toInt(&ok, 10);
        if (ok && index >= 0 && std::size_t(index) < filters.size())
            on_filter(target, filters[std::size_t(index)]);
    });
    showPrompt(launcher);
    return true;
}

bool MainWindow::onRemoveIndividualFiltersPrompt(TableView* table)
{
    return askFilterChoice(promptTable(table), tr("Clear Filter:"), false, [](TableView* t, const FilterData& filter) {
        t->removeFilter(filter.location);
    });
}
