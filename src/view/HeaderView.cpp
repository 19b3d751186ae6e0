#include "view/HeaderView.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>

HeaderView::HeaderView(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent),
      m_axis(orientation == Qt::Horizontal ? Axis(1) : Axis(0))
{
    setSectionResizeMode(QHeaderView::Interactive);
    setResizeContentsPrecision(50);
    setSortIndicatorShown(true);
    setSortIndicator(-1, Qt::AscendingOrder);
}

HeaderView::~HeaderView() = default;

void HeaderView::setupContextMenu(Commands commands)
{
    setContextMenuPolicy(Qt::CustomContextMenu);
    if (!m_contextMenu) {
        m_contextMenu = new QMenu(this);
        connect(this, &QHeaderView::customContextMenuRequested, this, &HeaderView::onCustomContextMenu);
    }
    m_commands = std::move(commands);
}

int HeaderView::sectionInsideAt(int pos) const
{
    const int section = logicalIndexAt(pos);
    if (section < 0)
        return -1;
    const int start = sectionViewportPosition(section);
    const int offset = pos - start;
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
            setSectionResizeMode(QHeaderView::Fixed);
            if (mods == Qt::ControlModifier)
                emit sectionCtrlClicked(section);
            else
                emit sectionClicked(section);
            return;
        }
    } else if (event->button() == Qt::LeftButton && (mods & Qt::ShiftModifier)) {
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
    if (m_sectionLimit >= 0 && section >= m_sectionLimit)
        return;
    if (m_pressedSection >= 0) {
        if (section >= 0 && section != m_pressedSection) {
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
        m_shiftDrag = false;
        emit arrayDragStopSignal(m_axis, section);
    }
    const QSignalBlocker block(handledHere ? this : nullptr);
    // Its click would also flip the sort arrow, which shows the model's sort state instead.
    const int indicator = sortIndicatorSection();
    const Qt::SortOrder order = sortIndicatorOrder();
    QHeaderView::mouseReleaseEvent(event);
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
    if (!m_contextMenu || logicalIndexAt(at) < 0)
        return;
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
    const auto& groups = orientation() == Qt::Vertical ? rowGroups : colGroups;
    m_contextMenu->clear();
    bool first = true;
    for (const auto& group : groups) {
        if (!first)
            m_contextMenu->addSeparator();
        first = false;
        for (const char* name : group) {
            if (!name)
                break;
            const QString key = QString::fromLatin1(name);
            if (m_commands.contains(key) && m_commands.at(key).action)
                m_contextMenu->addAction(m_commands.at(key).action);
        }
    }
    m_contextMenu->popup(viewport()->mapToGlobal(pos));
}
