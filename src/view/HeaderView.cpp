/*
 * Turns mouse input on header sections into signals, measures and paints their labels, and opens
 * the context menu. A left press inside a section records it in m_pressedSection; moves then
 * report each section newly entered, and the release clears the record and keeps QHeaderView from
 * adding a click of its own. Painting and sortArrowRect both go through sectionOption and
 * sortArrowLayout, so the place reported for an arrow is the place it is painted. Section sizes
 * are measured by QHeaderView and kept by label text.
 */
#include "view/HeaderView.h"

#include <QAction>
#include <QEvent>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionHeaderV2>
#include <QTextLayout>

#include <algorithm>

HeaderView::HeaderView(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent),
      m_axis(orientation == Qt::Horizontal ? Axis(1) : Axis(0))
{
    setSectionResizeMode(QHeaderView::Interactive);
    // A low precision lets a resize to contents stop after few sections of a long header; a wider
    // label further off may then be missed.
    setResizeContentsPrecision(50);
    setSortIndicatorShown(true);
    // No section holds Qt's own indicator at first; the arrows painted here come from the label
    // text instead.
    setSortIndicator(-1, Qt::AscendingOrder);
}

HeaderView::~HeaderView() = default;

void HeaderView::setupContextMenu(Commands commands)
{
    shareContextMenuCommands(std::make_shared<const Commands>(std::move(commands)));
}

void HeaderView::shareContextMenuCommands(std::shared_ptr<const Commands> commands)
{
    // The menu is made at the first right click (see AbstractTableView).
    if (!m_commands) {
        // Connected for the first table only: a later one just replaces the commands, as a second
        // connection would run the slot twice per click.
        setContextMenuPolicy(Qt::CustomContextMenu);
        connect(this, &QHeaderView::customContextMenuRequested, this, &HeaderView::onCustomContextMenu);
    }
    m_commands = std::move(commands);
}

HeaderView::SortArrow HeaderView::sectionOption(QStyleOptionHeaderV2* option, const QRect& rect,
                                                int logicalIndex) const
{
    initStyleOption(option);
    initStyleOptionForIndex(option, logicalIndex);
    option->rect = rect;
    // U+2BC5 and U+2BC6, after a space.
    QString& text = option->text;
    // back() needs a non-empty string; the 0 used for an empty one matches neither arrow.
    const char16_t last = text.isEmpty() ? 0 : text.back().unicode();
    if (last != 0x2BC5 && last != 0x2BC6)
        return SortArrow::None;
    // "Total" followed by a space and an arrow loses 2 characters; an arrow with no space before
    // it loses 1.
    text.chop(text.endsWith(QStringView(u" \u2BC5")) || text.endsWith(QStringView(u" \u2BC6")) ? 2 : 1);
    return last == 0x2BC5 ? SortArrow::Up : SortArrow::Down;
}

QRect HeaderView::sortArrowLayout(const QStyleOptionHeader& option, QRect* text) const
{
    const QFontMetrics& metrics = option.fontMetrics;
    const QRect label = style()->subElementRect(QStyle::SE_HeaderLabel, &option, this);
    // About the size of a medium triangle glyph of the label's font.
    const int width = std::max(5, int(metrics.height() * 0.45 + 0.5)) | 1;
    // For a font 20 pixels high the width is int(9.5) = 9 and the height int(7.7) = 7. The | 1
    // above keeps the width odd, so the tip falls in the middle of a pixel column.
    const int height = std::max(4, int(width * 0.8 + 0.5));
    const int gap = metrics.horizontalAdvance(QLatin1Char(' '));
    const int textWidth = metrics.horizontalAdvance(option.text);
    // Label and arrow are aligned together as the label alone would be.
    const int whole = std::min(textWidth + gap + width, label.width());
    // With a label area 100 wide, text 40, gap 5 and arrow 9, the unit is 54 wide and, centred,
    // starts 23 in. In an area 30 wide the unit is 30: the arrow keeps its 9 and the text is left
    // 16.
    const QRect unit = QStyle::alignedRect(layoutDirection(), option.textAlignment & Qt::AlignHorizontal_Mask,
                                           QSize(whole, label.height()), label);
    *text = QRect(unit.left(), label.top(), std::max(whole - gap - width, 0), label.height());
    // QRect::right() is left + width - 1, hence the + 1. The arrow takes the right end of the unit
    // in right-to-left layouts too.
    return QRect(unit.right() + 1 - width, label.top() + (label.height() - height) / 2, width, height);
}

QRect HeaderView::sortArrowRect(int logicalIndex) const
{
    if (logicalIndex < 0 || logicalIndex >= count() || isSectionHidden(logicalIndex) || !model())
        return {};
    // Rebuilds the rectangle QHeaderView passes to paintSection, so that the layout below gives
    // the same result as when painting.
    const int start = sectionViewportPosition(logicalIndex);
    const QRect rect = orientation() == Qt::Horizontal
                           ? QRect(start, 0, sectionSize(logicalIndex), viewport()->height())
                           : QRect(0, start, viewport()->width(), sectionSize(logicalIndex));
    QStyleOptionHeaderV2 option;
    if (sectionOption(&option, rect, logicalIndex) == SortArrow::None)
        return {};
    QRect text;
    return sortArrowLayout(option, &text);
}

void HeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!rect.isValid())
        return;
    QStyleOptionHeaderV2 option;
    const SortArrow arrow = sectionOption(&option, rect, logicalIndex);
    painter->save();
    // As QHeaderView does: a section brush of the model's starts at the section.
    if (option.palette.brush(QPalette::Button) != palette().brush(QPalette::Button)
        || option.palette.brush(QPalette::Window) != palette().brush(QPalette::Window))
        painter->setBrushOrigin(rect.topLeft());
    if (arrow == SortArrow::None) {
        style()->drawControl(QStyle::CE_Header, &option, painter, this);
        painter->restore();
        return;
    }
    // The arrow is not shrunk in a section narrower than itself; unclipped it would run into the
    // neighbouring one.
    painter->setClipRect(rect, Qt::IntersectClip);
    // CE_Header would place the label in the whole section. Drawn apart, the label can take the
    // rectangle that leaves room for the triangle.
    style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
    QStyleOptionHeaderV2 label = option;
    const QRectF triangle = sortArrowLayout(option, &label.rect);
    // The rectangle already stands where the aligned text belongs, so the text only has to start
    // at its left edge.
    label.textAlignment = Qt::AlignLeft | (option.textAlignment & Qt::AlignVertical_Mask);
    if (label.rect.width() > 0)
        style()->drawControl(QStyle::CE_HeaderLabel, &label, painter, this);
    QPainterPath path;
    // y grows downwards, so an upward arrow has its tip at top(). As a QRectF, right() and
    // bottom() are the true edges, not one less as in a QRect.
    const qreal tip = arrow == SortArrow::Up ? triangle.top() : triangle.bottom();
    const qreal base = arrow == SortArrow::Up ? triangle.bottom() : triangle.top();
    path.moveTo(triangle.left(), base);
    path.lineTo(triangle.center().x(), tip);
    path.lineTo(triangle.right(), base);
    path.closeSubpath();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(path, option.palette.brush(QPalette::ButtonText));
    painter->restore();
}

namespace {

bool isNumber(const QString& label)
{
    // Only ASCII digits count: "-1", "1.5" and digits of other scripts are measured as they are.
    // The empty check is needed because all_of is true for an empty range.
    return !label.isEmpty()
           && std::all_of(label.cbegin(), label.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Whether every string of n digits measures the same in the font and its bold form (QHeaderView
// measures labels in bold): laid out, the digit pairs 00 to 99 in a row put every glyph one
// digit's advance after the one before it, so no digit is wider and no pair is kerned. Known
// answers are kept for the process: every header and every change of style asks again.
bool digitsMeasureAlike(QFont font)
{
    // Shared without a lock, so this must stay on the one thread that widgets run on.
    static QHash<QString, bool> known;
    // Taken before measure() changes the bold flag, so that it names the font that was asked
    // about.
    const QString key = font.key();
    if (const auto it = known.constFind(key); it != known.cend())
        return *it;
    QString pairs;
    for (int pair = 0; pair < 100; ++pair)
        pairs += QStringLiteral("%1").arg(pair, 2, 10, QLatin1Char('0'));
    const auto measure = [&font, &pairs] {
        for (const bool bold : {false, true}) {
            font.setBold(bold);
            QTextLayout layout(pairs, font);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            const qreal width = QFontMetricsF(font).horizontalAdvance(u'0');
            int glyphs = 0;
            for (const QGlyphRun& run : layout.glyphRuns()) {
                const QList<QPointF> positions = run.positions();
                for (qsizetype i = 1; i < positions.size(); ++i) {
                    // Compared exactly: a mere rounding difference gives false, which costs extra
                    // measures but no wrong size.
                    if (positions[i].x() - positions[i - 1].x() != width)
                        return false;
                }
                glyphs += int(positions.size());
            }
            // Steps are compared only within a run. The glyph count catches merged digits, and the
            // total width catches a deviation between two runs: 200 digits of width 7 must give
            // 1400.
            if (glyphs != pairs.size() || layout.lineAt(0).naturalTextWidth() != pairs.size() * width)
                return false;
        }
        return true;
    };
    return known[key] = measure();
}

} // namespace

QSize HeaderView::sectionSizeFromContents(int logicalIndex) const
{
    QAbstractItemModel* source = model();
    const Qt::Orientation axis = orientation();
    // A size hint or an icon makes the size depend on more than the label's text, which is all the
    // key holds.
    if (!source || source->headerData(logicalIndex, axis, Qt::SizeHintRole).isValid()
        || source->headerData(logicalIndex, axis, Qt::DecorationRole).isValid())
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    // Polishing may change the font or style the kept sizes were measured in.
    ensurePolished();
    // The labels of a model share one font, or none: the sizes are kept for the latest.
    const QVariant fontRole = source->headerData(logicalIndex, axis, Qt::FontRole);
    // No value means that the header's own font applies; changeEvent empties the sizes when that
    // one changes.
    const std::optional<QFont> labelFont =
        fontRole.isValid() ? std::optional<QFont>(qvariant_cast<QFont>(fontRole)) : std::nullopt;
    if (m_sizesWithSortIndicator != isSortIndicatorShown() || m_sizesLabelFont != labelFont) {
        m_sectionSizes.clear();
        m_sizesDigitsAlike.reset();
        m_sizesWithSortIndicator = isSortIndicatorShown();
        m_sizesLabelFont = labelFont;
    }
    QString key = source->headerData(logicalIndex, axis, Qt::DisplayRole).toString();
    // Numbers of as many digits measure alike where the font's digits do: the row numbers of
    // a header's first and last hundred sections then cost one measure per length.
    if (isNumber(key)) {
        if (!m_sizesDigitsAlike)
            m_sizesDigitsAlike = digitsMeasureAlike(labelFont.value_or(font()));
        // Labels 100 to 999 all become 000, so one measure serves 900 rows.
        if (*m_sizesDigitsAlike)
            key.fill(u'0');
    }
    // The section holding the sort indicator is kept apart from the others: a label "Name" can
    // have two entries, one ending in U+001E and one in U+001F.
    key += QChar(logicalIndex == sortIndicatorSection() ? u'\x1e' : u'\x1f');
    const auto kept = m_sectionSizes.constFind(key);
    if (kept != m_sectionSizes.cend())
        return *kept;
    const QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    // Labels are as many as the sections: a long walk keeps only its latest thousands.
    constexpr qsizetype MaxKept = 4096;
    // Emptied before the insert, so the size just measured stays; the others are measured again
    // when asked for.
    if (m_sectionSizes.size() >= MaxKept)
        m_sectionSizes.clear();
    m_sectionSizes.insert(key, size);
    return size;
}

void HeaderView::changeEvent(QEvent* event)
{
    // Emptied before the base handles the event, which may already ask for sizes in the new font
    // or style.
    m_sectionSizes.clear();
    m_sizesDigitsAlike.reset();
    QHeaderView::changeEvent(event);
}

int HeaderView::sectionInsideAt(int pos) const
{
    const int section = logicalIndexAt(pos);
    if (section < 0)
        return -1;
    const int start = sectionViewportPosition(section);
    const int offset = pos - start;
    // A section starting at 100 with a size of 50 has its inside from 104 to 146. One of 7 pixels
    // or fewer has none, so each press on it goes to QHeaderView.
    if (offset > m_startMargin && offset < sectionSize(section) - m_endMargin)
        return section;
    return -1;
}

void HeaderView::mousePressEvent(QMouseEvent* event)
{
    const int pos = orientation() == Qt::Horizontal ? event->position().toPoint().x()
                                                     : event->position().toPoint().y();
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (event->button() == Qt::LeftButton && (mods == Qt::NoModifier || mods == Qt::ControlModifier)) {
        const int section = sectionInsideAt(pos);
        if (section >= 0) {
            m_pressedSection = section;
            // Sizes stay fixed while the section is held; mouseReleaseEvent makes them adjustable
            // again.
            setSectionResizeMode(QHeaderView::Fixed);
            if (mods == Qt::ControlModifier)
                emit sectionCtrlClicked(section);
            else
                emit sectionClicked(section);
            return;
        }
    } else if (event->button() == Qt::LeftButton && (mods & Qt::ShiftModifier)) {
        // Shift counts together with other modifiers too, while the branch above needs exactly
        // none or Ctrl. This press also goes on to the base, and m_shiftDrag tells the release to
        // silence the click that follows. Past the last section the number sent is -1.
        m_shiftDrag = true;
        m_pressedSection = logicalIndexAt(pos);
        emit sectionShiftClicked(m_pressedSection);
    } else if (event->button() == Qt::RightButton) {
        emit sectionRightClicked(logicalIndexAt(pos));
        return;
    }
    QHeaderView::mousePressEvent(event);
}

void HeaderView::mouseMoveEvent(QMouseEvent* event)
{
    const int pos = orientation() == Qt::Horizontal ? event->position().toPoint().x()
                                                     : event->position().toPoint().y();
    const int section = logicalIndexAt(pos);
    // With a limit of 3, a drag from section 1 onto section 4 is ignored there, and
    // m_pressedSection keeps the last section reached below the limit.
    if (m_sectionLimit >= 0 && section >= m_sectionLimit)
        return;
    if (m_pressedSection >= 0) {
        if (section >= 0 && section != m_pressedSection) {
            // Following the pointer makes a section be reported once on entry, not for every pixel
            // moved inside it, and again when the drag comes back.
            m_pressedSection = section;
            emit sectionEntered(section);
        }
        return;
    }
    QHeaderView::mouseMoveEvent(event);
}

void HeaderView::mouseReleaseEvent(QMouseEvent* event)
{
    const int pos = orientation() == Qt::Horizontal ? event->position().toPoint().x()
                                                     : event->position().toPoint().y();
    const int section = logicalIndexAt(pos);
    // The base's release clicks the section it last saw pressed; after a press handled here
    // (or a Shift drag, whose press it saw) that click would undo the selection just made.
    const bool handledHere = m_pressedSection >= 0 || m_shiftDrag;
    m_pressedSection = -1;
    setSectionResizeMode(QHeaderView::Interactive);
    emit mouseReleased(section);
    if (m_shiftDrag) {
        // Cleared before arrayDragStopSignal goes out, but after mouseReleased: a slot of the
        // latter still finds arrayDragFlag() set.
        m_shiftDrag = false;
        emit arrayDragStopSignal(m_axis, section);
    }
    // Must come after the signals above, which it would swallow. With a null pointer it blocks
    // nothing.
    const QSignalBlocker block(handledHere ? this : nullptr);
    // Its click would also flip the sort arrow, which shows the model's sort state instead.
    const int indicator = sortIndicatorSection();
    const Qt::SortOrder order = sortIndicatorOrder();
    QHeaderView::mouseReleaseEvent(event);
    // Still under the blocker, so putting the indicator back emits no sortIndicatorChanged.
    if (handledHere && (sortIndicatorSection() != indicator || sortIndicatorOrder() != order))
        setSortIndicator(indicator, order);
}

void HeaderView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QHeaderView::mouseDoubleClickEvent(event);
}

void HeaderView::onCustomContextMenu(const QPoint& pos)
{
    const int at = orientation() == Qt::Horizontal ? pos.x() : pos.y();
    if (!m_commands || logicalIndexAt(at) < 0)
        return;
    if (!m_contextMenu)
        m_contextMenu = new QMenu(this);
    // Unfilled places in a group are null and end the inner loop below. Each name must equal a
    // command's key exactly; one that is not found, or has no action, is left out of the menu.
    static const char* const rowGroups[][7] = {
        {"Cut Cell(s)", "Copy Cell(s)", "Paste Cell(s)"},
        {"Move Row(s) Up", "Move Row(s) Down", "Move Row(s) Just Above Row ...", "Insert Row(s) Before",
         "Remove Row(s)", "Clear Cell Contents", "Duplicate Row(s)"},
        {"Filter Selected Row", "Sort Selected Row - Ascending", "Sort Selected Row - Descending"},
        {"Hide Selected Row(s)"},
        {"Set Header Rows to Selected Row"},
    };
    static const char* const colGroups[][7] = {
        {"Cut Cell(s)", "Copy Cell(s)", "Paste Cell(s)"},
        {"Move Column(s) Left", "Move Column(s) Right", "Move Column(s) to the Left of Column ...",
         "Insert Column(s) Before", "Remove Column(s)", "Clear Cell Contents", "Duplicate Column(s)"},
        {"Filter Selected Column", "Sort Selected Column - Ascending", "Sort Selected Column - Descending"},
        {"Hide Selected Column(s)"},
        {"Set Header Columns to Selected Column"},
    };
    // Both tables must keep the same number of groups and places, or they differ in type and this
    // choice no longer compiles.
    const auto& groups = orientation() == Qt::Vertical ? rowGroups : colGroups;
    // Refilled at each opening, so that replaced commands take effect. clear() deletes the
    // separators, which the menu owns, but not actions that belong to another object.
    m_contextMenu->clear();
    bool first = true;
    for (const auto& group : groups) {
        // A group with no command to show leaves two separators in a row, which QMenu collapses
        // into one.
        if (!first)
            m_contextMenu->addSeparator();
        first = false;
        for (const char* name : group) {
            if (!name)
                break;
            const QString key = QString::fromLatin1(name);
            if (m_commands && m_commands->contains(key) && m_commands->at(key).action)
                m_contextMenu->addAction(m_commands->at(key).action);
        }
    }
    // popup() returns at once; the chosen action is triggered later, from the event loop.
    m_contextMenu->popup(viewport()->mapToGlobal(pos));
}
