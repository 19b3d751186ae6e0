// Mouse, keyboard, middle-button fill and cell drag of the grid base.

#include "view/AbstractTableView.h"

#include "core/DateTimeDetection.h"
#include "core/DateTimeUtils.h"
#include "core/NumberUtils.h"
#include "model/TableModel.h"

#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

#include <cstdlib>

namespace {

// Orders the corners, so they may come from a drag in any direction: (5, 2) and (3, 4) give rows 3
// to 5 and columns 2 to 4. Only row1 and col1 of each argument count.
Range blockBetween(const Range& a, const Range& b)
{
    return Range(std::min(a.row1, b.row1), std::min(a.col1, b.col1), std::max(a.row1, b.row1),
                 std::max(a.col1, b.col1), IndexModel);
}

} // namespace

bool AbstractTableView::navigationKeysGoToEditorPane() const
{
    // An edit without an open editor pane gives false, so Tab and Enter then move the selection
    // even while editing.
    return m_editing && (int(m_context) & int(EditorPaneOpen)) && m_letEditorPaneConsume;
}

bool AbstractTableView::event(QEvent* event)
{
    // Tab has to be caught here: QWidget::event() may use it to change the focus before
    // keyPressEvent() sees it. While loading, the base class handles it.
    if (event->type() == QEvent::KeyPress && !m_loading) {
        auto* ke = static_cast<QKeyEvent*>(event);
        const bool tab = ke->key() == Qt::Key_Tab && ke->modifiers() == Qt::NoModifier;
        // Qt reports Shift+Tab as Key_Backtab, so no modifier is tested for it.
        const bool backtab = ke->key() == Qt::Key_Backtab;
        if (tab || backtab) {
            if (navigationKeysGoToEditorPane()) {
                // Ignored and returned as unhandled, the key is passed on to the parent widgets.
                event->ignore();
                return false;
            }
            if (tab)
                nextColumnWithColumnReset();
            else
                previousColumnWithColumnReset();
            return true;
        }
    }
    return QTableView::event(event);
}

void AbstractTableView::mousePressEvent(QMouseEvent* event)
{
    if (m_previewMode || !m_model) {
        QTableView::mousePressEvent(event);
        return;
    }
    // Qt's event lives only as long as this call, so a copy is kept; releaseHeldPress() uses it
    // when the real release never arrives.
    m_lastPress.reset(event->clone());
    const QPoint pos = event->position().toPoint();
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (event->button() == Qt::LeftButton && (mods == Qt::NoModifier || mods == Qt::ControlModifier)) {
        if (!indexAt(pos).isValid())
            return;
        // Remembered until the release, which adds the new block to the selection when it is set
        // and replaces the selection otherwise.
        m_ctrlPress = mods == Qt::ControlModifier;
        const Range cell = cellAt(pos.x(), pos.y());
        if (!m_ctrlPress)
            m_model->selectOnlyMainCell(cell);
        m_model->setMainCell(cell);
        // The press only marks a corner. Moves shift it through expandSelection(), and the release
        // turns the block into the selection.
        m_model->setPendingSelectionCorner(cell, true);
        refreshViewport();
        return;
    }
    if (event->button() == Qt::LeftButton && mods == Qt::AltModifier) {
        const QModelIndex index = indexAt(pos);
        if (index.isValid()) {
            m_model->deselectCell(index.row(), index.column());
            refreshViewport();
        }
        return;
    }
    if (event->button() == Qt::LeftButton && mods == Qt::ShiftModifier) {
        const Range cell = cellAt(pos.x(), pos.y());
        // Shift on a selected cell picks the selection up for a drag; on any other cell it extends
        // the selection from the main cell.
        if (m_model->isInSelection(cell)) {
            startCellDrag(cell);
        } else {
            const Range main = m_model->getMainCell();
            m_model->setSelectionToCell(main);
            // The main cell has to be set as the corner before expandSelection() moves it to the
            // pressed cell, or the block would start from an older corner.
            m_model->setPendingSelectionCorner(main, true);
            expandSelection(cell);
        }
        QTableView::mousePressEvent(event);
        return;
    }
    if (event->button() == Qt::MiddleButton && mods == Qt::NoModifier) {
        // Only the main view fills; elsewhere a middle press changes nothing in the selection.
        if (m_frozenPos == FrozenMain) {
            startFill(pos);
            QTableView::mousePressEvent(event);
        }
        return;
    }
    QTableView::mousePressEvent(event);
}

void AbstractTableView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_previewMode || !m_model) {
        QTableView::mouseMoveEvent(event);
        return;
    }
    const QPoint pos = event->position().toPoint();
    if (event->buttons() & Qt::LeftButton) {
        // While selected cells are being dragged, a move must not also stretch the selection.
        if (!m_draggingCells)
            expandSelection(cellAt(pos.x(), pos.y()));
    } else if ((event->buttons() & Qt::MiddleButton) && m_frozenPos == FrozenMain) {
        // Harmless after a press on empty space: no fill is running then, and updateFill() returns
        // at once.
        m_fillCurrent = cellAt(pos.x(), pos.y());
        updateFill();
    }
}

void AbstractTableView::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_previewMode || !m_model) {
        QTableView::mouseReleaseEvent(event);
        return;
    }
    // Both corners are copied, because they are still needed when the model's pair is reset below.
    const Range anchor = m_model->getStartCorner();
    const Range pending = m_model->getPendingSelectionCorner();
    const bool anchorSet = anchor.row1 != -1 && anchor.col1 != -1;
    if (anchorSet) {
        const bool pendingSet = pending.row1 != -1 && pending.col1 != -1;
        // Anchor (2, 1) and pending (5, 3) give rows 2 to 5 and columns 1 to 3; without a pending
        // corner the anchor cell alone is selected.
        Range range = pendingSet ? blockBetween(anchor, pending) : Range(anchor.row1, anchor.col1, IndexModel);
        if (!m_ctrlPress)
            range.setRelativeOffset(Range(anchor.row1, anchor.col1, IndexModel));
        if (m_ctrlPress)
            m_model->addRangesToSelection(RangeVector({range}));
        else
            m_model->setSelection(RangeVector({range}), true);
    }
    // Must happen on each release: keyPressEvent() drops keys while the model has a pending
    // corner, so the keyboard would stay dead.
    m_model->setPendingCorners(Range(-1, -1, IndexModel), Range(-1, -1, IndexModel));
    m_ctrlPress = false;
    // The release of any button ends a running fill. Without one, endFill() finds no filled cells,
    // sends nothing and only resets.
    if (event->button() == Qt::MiddleButton || fillRunning()) {
        if (m_frozenPos != FrozenMain)
            return;
        endFill();
    }
    if (m_draggingCells) {
        m_draggingCells = false;
        clearOutlinedRanges();
    }
    refreshViewport();
    m_lastPress.reset();
}

void AbstractTableView::releaseHeldPress()
{
    if (!m_lastPress)
        return;
    // The handler resets m_lastPress, which would delete the very event it was given; holding it
    // here keeps it alive until the call returns. A press can stand in for the release because,
    // outside preview mode, only its button is read.
    const std::unique_ptr<QMouseEvent> press = std::move(m_lastPress);
    mouseReleaseEvent(press.get());
}

void AbstractTableView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_previewMode || !m_model) {
        QTableView::mouseDoubleClickEvent(event);
        return;
    }
    if (event->button() == Qt::LeftButton) {
        // The first press of the double click has already made the clicked cell the main cell when
        // no modifier is held, so the position is not needed.
        const Range main = m_model->getMainCell();
        m_model->setSelectionToCell(main);
        if (auto* delegate = itemDelegate())
            delegate->setProperty("blank", false);
        const QString text = m_model->data(m_model->index(main.row1, main.col1), Qt::DisplayRole).toString();
        emit startEditingSignal(text.isEmpty());
    }
    m_lastPress.reset();
}

bool AbstractTableView::isCharacterKey(int key)
{
    // Ranges of keys that type nothing, with both ends included; a single key is a range of one.
    // The first also spans Tab, Return, the arrows and the modifier keys. A key in none of them
    // counts as typing, so a further special key must be added here or it will start an edit.
    static const std::pair<int, int> special[] = {
        {Qt::Key_Escape, Qt::Key_ScrollLock},
        {Qt::Key_F1, Qt::Key_Direction_L},
        {Qt::Key_Direction_R, Qt::Key_Refresh},
        {Qt::Key_VolumeDown, Qt::Key_TrebleDown},
        {Qt::Key_MediaPlay, Qt::Key_MediaTogglePlayPause},
        {Qt::Key_HomePage, Qt::Key_OpenUrl},
        {Qt::Key_LaunchMail, Qt::Key_Redo},
        {Qt::Key_AltGr, Qt::Key_AltGr},
        {Qt::Key_Multi_key, Qt::Key_Hangul_Special},
        {Qt::Key_Mode_switch, Qt::Key_Mode_switch},
        {Qt::Key_Dead_Grave, Qt::Key_Dead_Horn},
        {Qt::Key_MediaLast, Qt::Key_MediaLast},
        {Qt::Key_Select, Qt::Key_Select},
        {Qt::Key_Yes, Qt::Key_Yes},
        {Qt::Key_No, Qt::Key_No},
        {Qt::Key_Cancel, Qt::Key_Zoom},
        {Qt::Key_Exit, Qt::Key_Exit},
        {Qt::Key_Context1, Qt::Key_LastNumberRedial},
        {Qt::Key_Camera, Qt::Key_Camera},
        {Qt::Key_CameraFocus, Qt::Key_CameraFocus},
        {Qt::Key_unknown, Qt::Key_unknown},
    };
    // Paste lies between Key_LaunchMail and Key_Redo in Qt's key codes, so the loop would reject
    // it; it has to be tested first.
    if (key == Qt::Key_Paste)
        return true;
    for (const auto& [low, high] : special) {
        if (key >= low && key <= high)
            return false;
    }
    return true;
}

void AbstractTableView::keyPressEvent(QKeyEvent* event)
{
    // While a fill runs, each key belongs to it and none reaches the selection or an editor.
    if (fillRunning()) {
        m_fillKeyDown = true;
        if (event->key() == Qt::Key_Escape) {
            // Escape does not end the fill; with step 0 the cells show the origin's text
            // unchanged.
            m_fillStep = 0;
        } else if (m_fillIsDate) {
            const bool shift = event->modifiers() & Qt::ShiftModifier;
            // M stands for two units, 1 with Shift and 4 without. Other keys give -1 and leave
            // unit and step as they are.
            const int unit = event->key() == Qt::Key_Y ? 0
                             : event->key() == Qt::Key_D ? 2
                             : event->key() == Qt::Key_H ? 3
                             : event->key() == Qt::Key_M ? (shift ? 1 : 4)
                             : event->key() == Qt::Key_S ? 5
                             : event->key() == Qt::Key_Z ? 6
                                                         : -1;
            if (unit >= 0) {
                m_fillDateUnit = unit;
                // With step 0 the choice of a unit would change nothing on screen, so it starts
                // the step at 1.
                if (m_fillStep == 0)
                    m_fillStep = 1;
            }
        } else {
            const QString text = event->text();
            // Signs go to the front, so the order of pressing does not matter: 5 then - and - then
            // 5 both give "-5", a step of -5.
            if (text == QLatin1String("+") || text == QLatin1String("=") || text == QLatin1String("-"))
                m_fillStepKeys.prepend(text);
            else
                m_fillStepKeys.append(text);
            m_fillStep = fillStepFromKeys(m_fillStepKeys, m_fillStep);
        }
        updateFill();
        return;
    }
    // m_fillKeyDown also blocks a step key still held after the fill has ended; its repeats would
    // otherwise start an edit.
    if (!m_model || m_model->hasPendingSelectionCorner() || m_loading || m_fillKeyDown)
        return;
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool plain = mods == Qt::NoModifier;
    // Enter on the number pad arrives as Key_Enter with the keypad modifier, so both forms are
    // accepted.
    if ((key == Qt::Key_Return && plain) || (key == Qt::Key_Enter && (plain || mods == Qt::KeypadModifier))) {
        if (navigationKeysGoToEditorPane()) {
            event->ignore();
            return;
        }
        nextRowWithColumnReset();
        return;
    }
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    if (arrow && (plain || mods == Qt::KeypadModifier)) {
        // During an edit the arrows do not move the selection; the ignored event goes on to the
        // parent widgets.
        if (m_editing) {
            event->ignore();
            return;
        }
        const Direction direction = key == Qt::Key_Up     ? DirectionUp
                                    : key == Qt::Key_Down ? DirectionDown
                                    : key == Qt::Key_Left ? DirectionLeft
                                                          : DirectionRight;
        // Arrows with the keypad modifier request a scroll and leave the selection where it is.
        if (mods == Qt::KeypadModifier) {
            emit scrollSignal(direction, false);
        } else {
            // Indexed by Direction, so the rows must keep the order of its values: up, down, left,
            // right.
            static const int moves[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
            moveSelectionRelative(moves[direction][0], moves[direction][1]);
        }
        return;
    }
    const bool typing = mods == Qt::NoModifier || mods == Qt::KeypadModifier || mods == Qt::ShiftModifier;
    if (typing && !m_editing && isCharacterKey(key)) {
        // The key event goes along with the signal, so the typed character is not lost when the
        // editor opens.
        emit startEditingSignal(true, event);
        return;
    }
    // Has to stand before the Ctrl and Alt test below, which would ignore the key. An editor whose
    // keyHeld property is set gets no second start.
    if (mods == Qt::AltModifier && key >= Qt::Key_0 && key <= Qt::Key_9 && !m_editing) {
        const bool held = m_editor && m_editor->property("keyHeld").toBool();
        if (!held)
            emit startEditingSignal(true, event);
        return;
    }
    // Returns without ignoring the event, so a function key pressed outside an edit stops here.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35 && !m_editing)
        return;
    // Ignored, so key combinations not used by the grid can be handled by a parent widget.
    if (mods & (Qt::ControlModifier | Qt::AltModifier)) {
        event->ignore();
        return;
    }
    QAbstractItemView::keyPressEvent(event);
}

void AbstractTableView::keyReleaseEvent(QKeyEvent* event)
{
    // A key held down also sends release events as it repeats; only a real release may change the
    // held keys.
    if (fillRunning() && !event->isAutoRepeat()) {
        const QString text = event->text();
        if (!text.isEmpty())
            m_fillStepKeys.remove(text.at(0));
        // Some keys are still held, so the step follows them: letting go of - while 5 stays down
        // turns -5 into 5. When the last key goes up, the step is kept, so the fill can continue
        // without holding it.
        if (!m_fillStepKeys.isEmpty()) {
            m_fillStep = fillStepFromKeys(m_fillStepKeys, m_fillStep);
            updateFill();
            event->ignore();
            return;
        }
    }
    if (event->isAutoRepeat() && m_fillKeyDown) {
        event->ignore();
        return;
    }
    m_fillKeyDown = false;
    m_fillStepKeys.clear();
    QWidget::keyReleaseEvent(event);
}

int AbstractTableView::fillStepFromKeys(const QString& keys, int current)
{
    // The 0 key stands for 10, and anything that is not a digit gives 0.
    const auto digit = [](QChar c) { return c.isDigit() ? (c.digitValue() == 0 ? 10 : c.digitValue()) : 0; };
    if (keys == QLatin1String("+") || keys == QLatin1String("="))
        return 1;
    if (keys == QLatin1String("-"))
        return -1;
    if (keys.size() == 1)
        return digit(keys.at(0));
    // A pair counts only with a sign in front: "-3" gives -3, "+0" gives 10 and "12" gives 0. No
    // keys, or three and more, keep the current step.
    if (keys.size() == 2) {
        const QChar sign = keys.at(0);
        if (sign != QLatin1Char('+') && sign != QLatin1Char('=') && sign != QLatin1Char('-'))
            return 0;
        const int d = digit(keys.at(1));
        return sign == QLatin1Char('-') ? -d : d;
    }
    return current;
}

void AbstractTableView::resetFill()
{
    // The kind All makes fillRunning() false again. The held keys are not touched here, since they
    // may still be down; keyReleaseEvent() clears them.
    m_fillOrigin = Range(-2, -2, IndexHeader);
    m_fillOrigin.kind = RangeKind::All;
    m_fillCurrent = Range();
    m_fillCells.ranges.clear();
    // Axis 3 means not chosen yet; updateFill() sets 0 for a fill along rows and 1 for one along
    // columns.
    m_fillAxis = 3;
    m_fillStep = 0;
    m_fillIsDate = false;
    m_fillDateUnit = 2;
}

void AbstractTableView::startFill(const QPoint& pos)
{
    Range origin = cellAt(pos.x(), pos.y());
    // A press on empty space starts nothing, so later moves and the release find no running fill.
    if (origin.row1 < 0 || origin.col1 < 0)
        return;
    // Read once, at the start: each filled text is worked out from this value, not from the cell
    // before it.
    origin.value = m_model->data(m_model->index(origin.row1, origin.col1), Qt::DisplayRole);
    origin.setRelativeOffset(origin);
    m_fillOrigin = origin;
    m_fillCurrent = origin;
    // Decided once per fill: it selects how keyPressEvent() reads the keys and how updateFill()
    // makes the texts.
    m_fillIsDate = !guessDateTime(origin.value.toString(), m_model->date_ordering).isEmpty();
    m_fillDateUnit = 2;
    m_model->setSelection(RangeVector({origin}), true);
    refreshViewport();
}

// Runs after each pointer move and each step key, and brings the filled cells, their texts, the
// preview and the selection into line with the pointer and the step.
void AbstractTableView::updateFill()
{
    if (!fillRunning())
        return;
    const Range& origin = m_fillOrigin;
    const bool atOrigin = m_fillCurrent.row1 == origin.row1 && m_fillCurrent.col1 == origin.col1;
    if (atOrigin && m_fillAxis == 3)
        return;
    // The first cell that shares a row or column with the origin fixes the axis until the fill
    // ends. From (4, 2), a move to (4, 3) chooses columns; going on to (6, 5) then fills columns 3
    // to 5 of row 4. A diagonal first move leaves it open, and nothing is filled.
    if (m_fillAxis == 3) {
        if (m_fillCurrent.row1 == origin.row1)
            m_fillAxis = 1;
        else if (m_fillCurrent.col1 == origin.col1)
            m_fillAxis = 0;
    }
    // +1 or -1 along the axis, 0 for none.
    int dir = 0;
    if (m_fillAxis == 0)
        dir = (m_fillCurrent.row1 > origin.row1) - (m_fillCurrent.row1 < origin.row1);
    else if (m_fillAxis == 1)
        dir = (m_fillCurrent.col1 > origin.col1) - (m_fillCurrent.col1 < origin.col1);
    const auto along = [&](const Range& r) { return m_fillAxis == 0 ? r.row1 : r.col1; };
    const int originPos = along(origin);
    const int currentPos = along(m_fillCurrent);
    // Shrink: cells no longer between the origin and the pointer leave the fill.
    auto& cells = m_fillCells.ranges;
    // Cells are stored outwards from the origin, so testing the last is enough. With origin 2 and
    // cells 3, 4 and 5, a pointer back at 4 removes 5. A pointer at 1 reverses the direction and
    // removes all three.
    while (!cells.empty()) {
        const int p = along(cells.back());
        const bool inside = dir != 0 && (p - originPos) * dir > 0 && (currentPos - p) * dir >= 0;
        if (inside)
            break;
        cells.pop_back();
    }
    // Grow up to the pointer.
    if (dir != 0) {
        // Continues from the last cell kept, or beside the origin when none is left, so cells
        // already in the fill are not added twice.
        int next = cells.empty() ? originPos + dir : along(cells.back()) + dir;
        for (; (currentPos - next) * dir >= 0; next += dir) {
            Range cell = m_fillAxis == 0 ? Range(next, origin.col1, IndexModel) : Range(origin.row1, next, IndexModel);
            cell.value = origin.value;
            // The old text is read once, when the cell joins the fill, and goes out with it in
            // dataChangedSignal.
            cell.previous_value = m_model->data(m_model->index(cell.row1, cell.col1), Qt::DisplayRole);
            cells.push_back(cell);
        }
    }
    const QString text = origin.value.toString();
    QStringList texts;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        // The amount counts from the origin: step 2 gives 2, 4 and 6 for the first three cells.
        // The direction of the fill does not change the sign.
        const int amount = int(k + 1) * m_fillStep;
        QString out = text;
        if (m_fillStep != 0) {
            out = m_fillIsDate ? convertDateTimeText(text, amount, m_fillDateUnit, m_model->date_ordering)
                               : incrementNumberInText(text, amount);
            // A text that cannot be stepped comes back empty; the cell then takes the origin's
            // text.
            if (out.isEmpty())
                out = text;
        }
        cells[k].value = out;
        texts << out;
    }
    // The texts are drawn until the release writes them (endFill), so a save or a copy
    // meanwhile reads the cells themselves.
    if (cells.empty()) {
        m_model->setCellPreview(RangeVector(), nullptr);
    } else {
        const Range span = blockBetween(cells.front(), cells.back());
        const bool rows = m_fillAxis == 0;
        // The function is called after this one has returned, so it holds copies of the texts and
        // the origin's position. With origin 4, column 6 is 2 away and takes text 1, the second;
        // the distance works for both directions.
        m_model->setCellPreview(RangeVector({span}), [texts, rows, originPos](int row, int col) -> QVariant {
            const int k = std::abs((rows ? row : col) - originPos) - 1;
            return k >= 0 && k < texts.size() ? QVariant(texts.at(k)) : QVariant();
        });
    }
    // The filled cells and the origin are selected together, and the origin stays the main cell.
    RangeVector selection = m_fillCells;
    selection.ranges.insert(selection.ranges.begin(), origin);
    m_model->setSelectionWithMainCell(Range(origin.row1, origin.col1, IndexModel), selection);
    refreshViewport();
}

void AbstractTableView::endFill()
{
    // The preview goes first, so it no longer covers the cells when the listeners write the new
    // values.
    m_model->setCellPreview(RangeVector(), nullptr);
    if (!m_fillCells.ranges.empty())
        emit dataChangedSignal(m_fillCells);
    // Comes after the signal, since it empties m_fillCells.
    resetFill();
}

void AbstractTableView::startCellDrag(const Range& pressed)
{
    // The drag state must be complete before exec() below: it runs its own event loop, so
    // dragMoveEvent() and dropEvent() use these fields while this function is still running.
    m_draggingCells = true;
    m_dragCells = m_model->getSelection();
    m_model->fetchRangesValues(m_dragCells, true, false);
    m_dragMainCell = m_model->getMainCell();
    // How far the grabbed cell lies from the main cell: with the main cell at (2, 1) and the press
    // at (4, 2) it is (2, 1).
    m_dragGrabOffset = Range(pressed.row1 - m_dragMainCell.row1, pressed.col1 - m_dragMainCell.col1, 3);
    m_dragLastCell = pressed;
    // The drag carries the selection's clipboard forms, for drops outside the grid; the drag
    // owns them.
    auto* drag = new QDrag(this);
    drag->setMimeData(m_model->mimeDataForSelection(false));
    drag->exec(Qt::MoveAction);
}

void AbstractTableView::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* mime = event->mimeData();
    // A drag of files often offers their paths as text too, so anything with URLs is refused
    // before the text counts.
    if (!mime->hasUrls() && (mime->hasFormat(QStringLiteral("text/csv")) || mime->hasText()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void AbstractTableView::dragMoveEvent(QDragMoveEvent* event)
{
    const QMimeData* mime = event->mimeData();
    if (!(mime->hasFormat(QStringLiteral("text/csv")) || mime->hasText())) {
        event->ignore();
        return;
    }
    // A drag from elsewhere has no selected cells to outline.
    if (!m_draggingCells) {
        event->acceptProposedAction();
        return;
    }
    event->acceptProposedAction();
    const QPoint pos = event->position().toPoint();
    const Range cell = cellAt(pos.x(), pos.y());
    if (cell.row1 == m_dragLastCell.row1 && cell.col1 == m_dragLastCell.col1)
        return;
    m_dragLastCell = cell;
    // Main cell (2, 1), grab offset (2, 1) and pointer at (7, 4) give a shift of 3 rows and 2
    // columns. Over the cell first pressed the shift is 0.
    const int dRow = cell.row1 - m_dragMainCell.row1 - m_dragGrabOffset.row1;
    const int dCol = cell.col1 - m_dragMainCell.col1 - m_dragGrabOffset.col1;
    RangeVector shifted;
    // Each range is a copy, so m_dragCells keeps its place and the shifts of successive moves do
    // not add up.
    for (Range range : m_dragCells.ranges) {
        range.translate(dRow, dCol, false);
        // A range pushed above or left of the table gets no outline; the cells being dragged stay
        // complete.
        if (range.row1 >= 0 && range.col1 >= 0)
            shifted.ranges.push_back(range);
    }
    setOutlinedRanges(shifted);
    refreshViewport();
}

void AbstractTableView::dropEvent(QDropEvent* event)
{
    clearOutlinedRanges();
    refreshViewport();
    if (m_draggingCells && m_model) {
        const QPoint pos = event->position().toPoint();
        const Range cell = cellAt(pos.x(), pos.y());
        // Sends the main cell's target, not the pointer's cell: a drop at (7, 4) with offset (2,
        // 1) gives (5, 3), the same place the outlines showed.
        emit moveCellContentsAbsoluteSignal(m_dragCells, m_dragMainCell, cell.row1 - m_dragGrabOffset.row1,
                                            cell.col1 - m_dragGrabOffset.col1);
        event->acceptProposedAction();
    }
    // Both are ended here without waiting for a release: a held press would keep hasHeldPress()
    // true, and a set drag flag would stop later moves from extending the selection.
    m_lastPress.reset();
    m_draggingCells = false;
}
