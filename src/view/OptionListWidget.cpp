/*
 * Builds one row widget per option, then filters, orders, selects and places those rows as the
 * typed text changes. m_rows keeps the options' order and m_order the layout order, in which the
 * first m_shownCount rows are visible and the rest hidden. Filtering rebuilds m_order first, then
 * selects its first row and positions the rows, since both steps read it. Labels are built apart
 * from the rows: a first batch at once, the others in chunks driven by zero-delay timers.
 */
#include "view/OptionListWidget.h"

#include "core/FuzzyMatch.h"
#include "widgets/TextLines.h"

#include <QScrollBar>
#include <QTimer>

#include <algorithm>

OptionListWidget::OptionListWidget(QWidget* parent) : OptionListWidget({}, Settings(), parent) {}

OptionListWidget::OptionListWidget(std::vector<OptionData> options, Settings settings, QWidget* parent)
    : QScrollArea(parent), m_optionCount(int(options.size())), m_shownCount(int(options.size())),
      m_settings(std::move(settings))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    // Without options there is no inner widget, so m_listWidget stays null and m_rows empty. The
    // other methods test for that, and the list counts as filled because nothing is left to build.
    if (options.empty()) {
        hide();
        m_filled = true;
        return;
    }

    m_listWidget = new ListWidget;
    setWidget(m_listWidget);
    connect(m_listWidget, &ListWidget::resizedSignal, this, &OptionListWidget::placeShownRows);
    // The heights must be known before the loop below, which hands them to each row.
    measureRowHeights(options);

    m_rows.reserve(options.size());
    for (int i = 0; i < m_optionCount; ++i) {
        auto* row = new OptionWidget(options[std::size_t(i)], &m_tags, m_listWidget);
        row->setSizes(m_rowHeight, m_mainLabelHeight, m_infoLabelHeight);
        row->setOptionIndex(i);
        connect(row, &OptionWidget::clickedSignal, this, &OptionListWidget::itemClicked);
        connect(row, &OptionWidget::selectedSignal, this, &OptionListWidget::selectionChangedSignal);
        if (i < kBuiltAtOnce)
            row->buildLabels();
        m_rows.push_back(row);
    }
    m_order = m_rows;
    m_selectedRow = m_rows.front();
    m_selectedRow->setSelected(true);
    placeShownRows();
    // The first chunk waits for the event loop, so the constructor returns before the remaining
    // labels are built.
    QTimer::singleShot(1, this, &OptionListWidget::fillListWidgets);
}

OptionListWidget::~OptionListWidget()
{
    // The rows go with the inner widget, all at once rather than one by one.
    m_stop = true;
    m_rows.clear();
    m_order.clear();
    m_selectedRow = nullptr;
}

// Measures one throwaway row and uses its heights for the whole list, so a row's position is a
// plain multiplication. Needs at least one option, which the constructor ensures.
void OptionListWidget::measureRowHeights(const std::vector<OptionData>& options)
{
    // A probe with a letter of each script the options' texts use: a name in a script the font
    // lacks is drawn in a fallback font, whose lines may be taller (Chinese, Japanese, Korean).
    QString text = QStringLiteral("A");
    QString info = QStringLiteral("A");
    for (const OptionData& option : options) {
        addScriptSamples(option.text, text);
        addScriptSamples(option.info, info);
    }
    const OptionData& first = options.front();
    // The first option alone decides whether rows have an info line; without one its height is 0.
    OptionData probe_data(text, first.info.isEmpty() ? QString() : info, QStringLiteral("A"));
    probe_data.first_pill = QStringLiteral("A");
    probe_data.second_pill = QStringLiteral("A");
    OptionWidget probe(probe_data, &m_tags);
    probe.buildLabels();
    m_mainLabelHeight = probe.mainLabel()->sizeHint().height();
    m_infoLabelHeight = probe.infoLabel() ? probe.infoLabel()->sizeHint().height() : 0;
    // With a main label of 15 and an info label of 12, a row is 15 + 5 + 12 = 32 high.
    m_rowHeight = m_mainLabelHeight + 5 + m_infoLabelHeight;
}

OptionWidget* OptionListWidget::rowAt(int position) const
{
    if (position < 0 || position >= int(m_order.size()))
        return nullptr;
    return m_order[std::size_t(position)];
}

OptionWidget* OptionListWidget::rowOfOption(int option_index) const
{
    if (option_index < 0 || option_index >= int(m_rows.size()))
        return nullptr;
    return m_rows[std::size_t(option_index)];
}

QString OptionListWidget::getSelectedResponse() const
{
    return m_selectedRow ? m_selectedRow->response() : QString();
}

void OptionListWidget::selectNext()
{
    if (m_selectedIndex + 1 < m_shownCount)
        select(m_selectedIndex + 1);
}

void OptionListWidget::selectPrevious()
{
    if (m_selectedIndex > 0)
        select(m_selectedIndex - 1);
}

// Moves the selection to a layout position and scrolls just far enough to show the whole row.
// Positions outside the shown rows, and the row already selected, are ignored, so the selection
// never lands on a hidden row.
void OptionListWidget::select(int index)
{
    if (index < 0 || index >= m_shownCount || index == m_selectedIndex)
        return;
    setSelectedRow(index);
    OptionWidget* row = m_selectedRow;
    QScrollBar* bar = verticalScrollBar();
    const int p = bar->value();
    const int y = row->y();
    const int h = row->height();
    // In a viewport 100 high scrolled to 0, a row at y 90 with height 30 ends at 120, so the bar
    // moves to 20 and the row sits at the bottom edge. A row above the visible part is put at the
    // top edge instead.
    const int list_height = viewport()->height();
    if (y - p + h > list_height)
        bar->setValue(y + h - list_height);
    else if (y - p < 0)
        bar->setValue(y);
}

// A negative index clears the selection. Any other index must lie within m_order, as it is not
// checked here.
void OptionListWidget::setSelectedRow(int index)
{
    if (m_selectedRow)
        m_selectedRow->setSelected(false);
    m_selectedIndex = index;
    m_selectedRow = index >= 0 ? m_order[std::size_t(index)] : nullptr;
    if (m_selectedRow)
        m_selectedRow->setSelected(true);
}

void OptionListWidget::updateCurrentFileOption(QString filepath)
{
    if (m_rows.empty())
        return;
    // Only the first option can be the current file entry, and it needs an info text already,
    // because that is what gets replaced.
    OptionWidget* first = m_rows.front();
    if (!first->info().isEmpty() && first->text().toLower() == QStringLiteral("(current file)"))
        first->setInfoText(std::move(filepath));
}

void OptionListWidget::updateOptionList()
{
    updateOptionList(QString());
}

// Filters by the typed text; an empty text brings back all options in their own order. The rows
// are reused, never recreated, so their pointers stay valid throughout.
void OptionListWidget::updateOptionList(QString prompt_string)
{
    if (m_rows.empty())
        return;
    if (prompt_string.isEmpty()) {
        for (OptionWidget* row : m_rows) {
            row->setScore(0);
            if (!row->matchPositions().empty())
                row->setHighlightPositions({});
        }
        m_order = m_rows;
        m_shownCount = m_optionCount;
    } else {
        std::vector<OptionWidget*> matching;
        std::vector<OptionWidget*> rest;
        int score = -1;
        std::vector<int> positions;
        for (OptionWidget* row : m_rows) {
            fuzzyMatch(score, positions, prompt_string, row->text());
            row->setScore(score);
            // A negative score means no match. Such rows are kept aside, not dropped, because a
            // later text may match them.
            if (score < 0) {
                rest.push_back(row);
                continue;
            }
            row->setHighlightPositions(positions);
            matching.push_back(row);
        }
        // Stable: equal scores keep the order of the options.
        std::stable_sort(matching.begin(), matching.end(),
                         [](const OptionWidget* a, const OptionWidget* b) { return a->score() > b->score(); });
        // Scores 3, -1, 7, 3 for rows 0 to 3 give the order 2, 0, 3, 1 with three shown. Appending
        // the rest keeps every row in m_order, so placeShownRows can hide those past the count.
        m_shownCount = int(matching.size());
        m_order = std::move(matching);
        m_order.insert(m_order.end(), rest.begin(), rest.end());
    }

    if (m_selectedRow)
        m_selectedRow->setSelected(false);
    // The old index refers to the previous order, so it is cleared before the best match is
    // selected. With no match it stays at -1, and getSelectedResponse returns an empty string.
    m_selectedRow = nullptr;
    m_selectedIndex = -1;
    if (m_shownCount > 0)
        setSelectedRow(0);
    // Until the chunked fill ends, a filter can bring rows to the top whose labels are not built
    // yet. The fill still visits those rows later, so buildLabels can be called more than once on
    // a row.
    if (!m_filled)
        buildFirstRows();
    placeShownRows();
    verticalScrollBar()->setValue(0);
}

void OptionListWidget::buildFirstRows()
{
    const int count = std::min(kBuiltAtOnce, int(m_order.size()));
    for (int i = 0; i < count; ++i)
        m_order[std::size_t(i)]->buildLabels();
}

// Also runs when the inner widget reports a resize, so the rows follow its width. The row at
// position 3 with a row height of 32 starts at y 96.
void OptionListWidget::placeShownRows()
{
    if (!m_listWidget)
        return;
    const int width = m_listWidget->width();
    for (int i = 0; i < int(m_order.size()); ++i) {
        OptionWidget* row = m_order[std::size_t(i)];
        if (i >= m_shownCount) {
            row->hide();
            continue;
        }
        row->setGeometry(0, i * m_rowHeight, width, m_rowHeight);
        row->show();
    }
    // The rows are not in a layout, so this minimum height is what tells the scroll area how far
    // it can scroll.
    m_listWidget->setMinimumHeight(m_shownCount * m_rowHeight);
}

// Goes through m_rows, not m_order, so filtering between two turns neither skips nor repeats an
// index.
void OptionListWidget::fillListWidgets()
{
    // A chunk of rows per turn of the event loop instead of processing events inside the
    // loop: a list deleted between turns simply gets no further turn.
    const int end = std::min(m_nextToFill + kFillChunk, int(m_rows.size()));
    for (; m_nextToFill < end && !m_stop; ++m_nextToFill)
        m_rows[std::size_t(m_nextToFill)]->buildLabels();
    if (m_stop)
        return;
    // With 23 rows the first turn builds rows 20 to 22 and finishes. With 20 or fewer the loop has
    // nothing to do and the list is marked as filled straight away.
    if (m_nextToFill < int(m_rows.size())) {
        QTimer::singleShot(0, this, &OptionListWidget::fillListWidgets);
        return;
    }
    m_filled = true;
}

void OptionListWidget::setTextColor(QColor color)
{
    m_textColor = color;
    rebuildTags();
}

void OptionListWidget::setHighlightedTextColor(QColor color)
{
    m_highlightedTextColor = color;
    rebuildTags();
}

// The rows hold the address of m_tags, so the strings are replaced in place and m_tags must not
// move. A color enters as its hex name, red as #ff0000.
void OptionListWidget::rebuildTags()
{
    m_tags.text_open = QStringLiteral("<span style=\"color:%1;\">").arg(m_textColor.name());
    m_tags.text_close = QStringLiteral("</span>");
    m_tags.highlight_open = QStringLiteral("<b style=\"color:%1;\">").arg(m_highlightedTextColor.name());
    m_tags.highlight_close = QStringLiteral("</b>");
}
