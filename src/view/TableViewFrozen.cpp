// The three frozen bands over the header rows and columns, their geometry, and the header
// settings of the file.

#include "view/TableView.h"

#include "core/TableLimits.h"
#include "model/TableModel.h"
#include "view/FrozenTableView.h"
#include "view/HeaderLinesModel.h"
#include "view/HeaderView.h"
#include "view/TableDelegate.h"

#include <QEvent>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

// Creates the three bands hidden and without a model; attachFrozenModels gives each one its model
// later. The signal wiring made here stays in place from then on, so the bands follow the grid's
// sizes and scroll position once they have sections.
void TableView::setupFrozenTableViews()
{
    m_horizontalFrozen = new FrozenTableView(FrozenHorizontal, this);
    m_verticalFrozen = new FrozenTableView(FrozenVertical, this);
    m_cornerFrozen = new FrozenTableView(FrozenCorner, this);
    m_headerRowsModel = new HeaderLinesModel(this);
    // The horizontal and corner bands share this one model, held to the header rows; the vertical
    // band reads the table's own model. The limit must follow m_numHeaderRows, which is why
    // setNumberOfHeaderRows sets both.
    m_headerRowsModel->setRowLimit(m_numHeaderRows);
    // After a shape reset of the shared model the sizes are copied from the grid again. The row
    // heights of the vertical band are left out because that band does not use this model.
    connect(m_headerRowsModel, &HeaderLinesModel::shapeResetSignal, this, [this] {
        setFrozenColWidths(true);
        setFrozenRowHeights(false);
    });
    // The headers start at the view's default sizes: sections are made at the default size when
    // a model arrives, and a later change of the default walks every section (a row each).
    for (QTableView* view : {static_cast<QTableView*>(this), static_cast<QTableView*>(m_horizontalFrozen),
                             static_cast<QTableView*>(m_verticalFrozen), static_cast<QTableView*>(m_cornerFrozen)}) {
        view->verticalHeader()->setDefaultSectionSize(m_defaultRowHeight);
        view->horizontalHeader()->setDefaultSectionSize(m_defaultColWidth);
    }
    FrozenTableView* views[] = {m_horizontalFrozen, m_verticalFrozen, m_cornerFrozen};
    for (int i = 0; i < 3; ++i) {
        FrozenTableView* view = views[i];
        view->setNumFrozenRows(m_numHeaderRows);
        view->setNumFrozenCols(m_numHeaderCols);
        m_frozenDelegates[i] = new TableDelegate;
        view->QTableView::setItemDelegate(m_frozenDelegates[i]);
        connectDelegateSignals(m_frozenDelegates[i]);
        // The bars are out of sight but still hold the band's scroll position: the connections
        // below scroll a band by setting its bar's value.
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->hide();
        // Events of the band viewports pass through eventFilter, where headerEventFilter picks out
        // the wheel events of the horizontal and vertical bands.
        view->viewport()->installEventFilter(this);
        connect(view, qOverload<bool>(&AbstractTableView::startEditingSignal), this,
                qOverload<bool>(&TableView::startEditing));
        connect(view, qOverload<bool, QKeyEvent*>(&AbstractTableView::startEditingSignal), this,
                qOverload<bool, QKeyEvent*>(&TableView::startEditing));
        connect(view, &FrozenTableView::moveSelectionRelativeSignal, this, &TableView::moveSelectionRelativeSlot);
        connect(view, &AbstractTableView::scrollSignal, this,
                [this](Direction direction, bool full) { scroll(direction, full); });
        connect(view, &AbstractTableView::scrollToMainCellSignal, this, &TableView::scrollToMainCell);
    }
    // The corner lies over the place where the other two bands cross, so it has to be on top of
    // both.
    m_cornerFrozen->raise();
    // Each label header is shown once per edge: the horizontal band carries the labels of the
    // frozen rows, the vertical band those of the frozen columns, and the corner has none. The
    // geometry methods below count on this when they add the label sizes.
    m_horizontalFrozen->horizontalHeader()->hide();
    m_horizontalFrozen->verticalHeader()->setVisible(m_showRowLabels);
    m_verticalFrozen->verticalHeader()->hide();
    m_verticalFrozen->horizontalHeader()->setVisible(m_showColLabels);
    m_cornerFrozen->horizontalHeader()->hide();
    m_cornerFrozen->verticalHeader()->hide();
    m_horizontalFrozen->horizontalScrollBar()->setEnabled(true);
    m_horizontalFrozen->verticalScrollBar()->setEnabled(false);
    m_verticalFrozen->horizontalScrollBar()->setEnabled(false);
    m_verticalFrozen->verticalScrollBar()->setEnabled(true);
    m_cornerFrozen->horizontalScrollBar()->setEnabled(false);
    m_cornerFrozen->verticalScrollBar()->setEnabled(false);
    // The grid's scroll values are handed on unconverted, so the band's unit along the shared axis
    // matters: here it is the pixel.
    m_horizontalFrozen->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_verticalFrozen->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, m_horizontalFrozen->horizontalScrollBar(),
            &QScrollBar::setValue);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, m_verticalFrozen->verticalScrollBar(),
            &QScrollBar::setValue);
    setVerticalFrozenHeight();
    setHorizontalFrozenWidth();
    // Sizes travel both ways. A change in the grid goes out to the bands through columnResized and
    // rowResized; a change in a band goes to the grid through the frozen slots, and from there to
    // the other bands. The circle ends because QHeaderView emits nothing when a section is set to
    // the size it already has.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &TableView::columnResized);
    connect(verticalHeader(), &QHeaderView::sectionResized, this, &TableView::rowResized);
    connect(m_horizontalFrozen->verticalHeader(), &QHeaderView::sectionResized, this, &TableView::frozenRowResized);
    connect(m_cornerFrozen->verticalHeader(), &QHeaderView::sectionResized, this, &TableView::frozenRowResized);
    connect(m_verticalFrozen->horizontalHeader(), &QHeaderView::sectionResized, this, &TableView::frozenColResized);
    connect(m_cornerFrozen->horizontalHeader(), &QHeaderView::sectionResized, this, &TableView::frozenColResized);
}

// Header events are offered to headerEventFilter first, and what it consumes goes no further. A
// resize is only observed: the band geometry is brought up to date and the event still reaches the
// base class.
bool TableView::eventFilter(QObject* object, QEvent* event)
{
    if (headerEventFilter(object, event))
        return true;
    if (event->type() == QEvent::Resize) {
        if (object == horizontalHeader() || object == verticalHeader()) {
            setFrozenPos();
            // The row numbers widen after the viewport has shrunk for them.
            if (object == verticalHeader())
                setHorizontalFrozenWidth();
        } else if (object == viewport()) {
            // The bands' long sides are derived from the viewport, so they are measured again
            // whenever it changes size.
            setHorizontalFrozenWidth();
            setVerticalFrozenHeight();
            fitRowsInView();
        }
    }
    return AbstractTableView::eventFilter(object, event);
}

// The height the horizontal band takes from the top of the grid's cells. It is 0 when the rows are
// not frozen, when there are no header rows, or while the band does not exist.
int TableView::frozenBandHeight() const
{
    // A band over no header rows covers nothing.
    return m_freezeHeaderRows && m_numHeaderRows > 0 && m_horizontalFrozen ? m_horizontalFrozen->height() : 0;
}

int TableView::frozenBandWidth() const
{
    return m_freezeHeaderCols && m_numHeaderCols > 0 && m_verticalFrozen ? m_verticalFrozen->width() : 0;
}

// Places the bands around the label headers. With row labels 40 wide and column labels 25 high,
// the horizontal band goes to (0, 25), the vertical one to (40, 0) and the corner to (40, 25). The
// first two start at 0 on one axis because they draw their own labels there.
void TableView::setFrozenPos()
{
    const int x = m_showRowLabels ? verticalHeader()->width() : 0;
    const int y = m_showColLabels ? horizontalHeader()->height() : 0;
    m_horizontalFrozen->move(0, y);
    m_verticalFrozen->move(x, 0);
    m_cornerFrozen->move(x, y);
}

namespace {

// Adds up the visible sizes of the first count sections. A count beyond the header's end stops at
// its last section: sizes 30, hidden and 20 with a count of 5 give 50. An empty header gives 0.
int sumOfSections(const QHeaderView* header, int count)
{
    int sum = 0;
    for (int i = 0; i < count && i < header->count(); ++i)
        sum += header->isSectionHidden(i) ? 0 : header->sectionSize(i);
    return sum;
}

} // namespace

void TableView::setHorizontalFrozenHeight()
{
    // Mutes the signals of the band itself until the method returns; its headers are separate
    // objects and still emit theirs.
    const QSignalBlocker block(m_horizontalFrozen);
    m_horizontalFrozen->setFixedHeight(sumOfSections(verticalHeader(), m_numHeaderRows) + 2);
}

void TableView::setHorizontalFrozenWidth()
{
    const QSignalBlocker block(m_horizontalFrozen);
    const int labels = m_showRowLabels ? verticalHeader()->width() : 0;
    // The band runs from the left edge of the labels to the far side of the viewport: labels of
    // 40, a viewport of 600 and a frame of 1 make 641. With the labels off their part is 0.
    m_horizontalFrozen->setFixedWidth(labels + viewport()->width() + frameWidth());
    // The band at the grid's left edge: its cells start where the grid's do.
    m_horizontalFrozen->setRowLabelWidth(viewport()->x() - m_horizontalFrozen->contentsRect().left());
}

void TableView::setVerticalFrozenWidth()
{
    const QSignalBlocker block(m_verticalFrozen);
    // No label width is added, since this band's row header is hidden and its cells start right at
    // its left edge.
    m_verticalFrozen->setFixedWidth(sumOfSections(horizontalHeader(), m_numHeaderCols));
}

void TableView::setVerticalFrozenHeight()
{
    const QSignalBlocker block(m_verticalFrozen);
    const int labels = m_showColLabels ? horizontalHeader()->height() : 0;
    // The band's own column labels sit above its cells, so their height is part of it: 25 for
    // labels, 400 for the viewport and 1 for the frame make 426.
    m_verticalFrozen->setFixedHeight(labels + viewport()->height() + frameWidth());
}

void TableView::setCornerFrozenWidth()
{
    m_cornerFrozen->setFixedWidth(sumOfSections(horizontalHeader(), m_numHeaderCols));
}

void TableView::setCornerFrozenHeight()
{
    m_cornerFrozen->setFixedHeight(sumOfSections(verticalHeader(), m_numHeaderRows));
}

// Copies column widths from the grid to the bands. The vertical and corner bands get the header
// columns only; include_hor_table adds the horizontal band, which needs the width of each grid
// column and is the costly part.
void TableView::setFrozenColWidths(bool include_hor_table)
{
    QHeaderView* own = horizontalHeader();
    const int count = own->count();
    // A band may still be without a model here. It then has no sections, and QHeaderView ignores a
    // resize of a section it does not have, so the copy must be repeated once the model is
    // attached.
    for (FrozenTableView* view : {m_verticalFrozen, m_cornerFrozen}) {
        for (int c = 0; c < std::min(m_numHeaderCols, count); ++c)
            view->setColumnWidth(c, own->sectionSize(c));
    }
    if (!include_hor_table)
        return;
    // Setting the default size sets every section of the band to it; then only the sections
    // that differ from it are copied, with the band's signals blocked: copying every width one
    // by one is quadratic in QHeaderView. The band hides no column of its own.
    QHeaderView* band = m_horizontalFrozen->horizontalHeader();
    const QSignalBlocker block(band);
    band->setDefaultSectionSize(own->defaultSectionSize());
    // The size is read back from the band, so the comparison below uses what its sections were
    // really given. With a default of 100 and widths of 100, 140 and 100, only column 1 is
    // resized.
    const int fresh = band->defaultSectionSize();
    const int shared = std::min(count, band->count());
    for (int c = 0; c < shared; ++c) {
        // A column hidden in the grid has size 0 there, so it takes no room in the band either.
        const int size = own->sectionSize(c);
        if (size != fresh)
            band->resizeSection(c, size);
    }
}

// The counterpart of setFrozenColWidths for heights. Here the vertical band is the long one, with
// a section for each row of the table, and include_ver_table decides whether it is brought into
// step.
void TableView::setFrozenRowHeights(bool include_ver_table)
{
    QHeaderView* own = verticalHeader();
    const int count = own->count();
    for (FrozenTableView* view : {m_horizontalFrozen, m_cornerFrozen}) {
        for (int r = 0; r < std::min(m_numHeaderRows, count); ++r)
            view->setRowHeight(r, own->sectionSize(r));
    }
    if (!include_ver_table)
        return;
    QHeaderView* band = m_verticalFrozen->verticalHeader();
    const QSignalBlocker block(band);
    band->setDefaultSectionSize(own->defaultSectionSize());
    // rowResized mirrors every height into the band as it changes, so equal lengths mean the
    // band is in step; only a band out of step is walked (millions of rows otherwise).
    if (band->count() == count && band->length() == own->length())
        return;
    // The two headers may differ in length, so the walk ends with the shorter one. Only rows whose
    // height differs are resized, as each resize has a cost of its own.
    for (int r = 0; r < count && r < band->count(); ++r) {
        const int size = own->sectionSize(r);
        if (band->sectionSize(r) != size)
            band->resizeSection(r, size);
    }
}

void TableView::setHorizontalFrozenRowHidden(int row, bool hide)
{
    // The band holds header rows only: with two of them, rows 0 and 1 are passed on and row 2 is
    // ignored. Callers can therefore pass any row of the grid.
    if (row < m_numHeaderRows)
        m_horizontalFrozen->setRowHidden(row, hide);
}

void TableView::setCornerFrozenRowHidden(int row, bool hide)
{
    if (row < m_numHeaderRows)
        m_cornerFrozen->setRowHidden(row, hide);
}

void TableView::setVerticalFrozenColHidden(int col, bool hide)
{
    // The vertical band has the table's full model, but only its header columns are in view, so a
    // change to a later column is not passed on.
    if (col < m_numHeaderCols)
        m_verticalFrozen->setColumnHidden(col, hide);
}

void TableView::setCornerFrozenColHidden(int col, bool hide)
{
    if (col < m_numHeaderCols)
        m_cornerFrozen->setColumnHidden(col, hide);
}

// Passes a new width of a grid column to the bands. The horizontal band has all columns, while the
// other two need only the header columns. The base class call comes last and updates the grid's
// own layout.
void TableView::columnResized(int column, int oldWidth, int newWidth)
{
    m_horizontalFrozen->setColumnWidth(column, newWidth);
    if (column < m_numHeaderCols) {
        m_verticalFrozen->setColumnWidth(column, newWidth);
        m_cornerFrozen->setColumnWidth(column, newWidth);
    }
    QTableView::columnResized(column, oldWidth, newWidth);
}

// Keeps the vertical band's heights in step, which setFrozenRowHeights relies on to skip its walk.
// For a header row it also updates the band's outer height indirectly: raising row 0 from 20 to 30
// makes the horizontal band's header emit sectionResized, and frozenRowResized then measures the
// bands again.
void TableView::rowResized(int row, int oldHeight, int newHeight)
{
    if (row < m_numHeaderRows) {
        m_horizontalFrozen->setRowHeight(row, newHeight);
        m_cornerFrozen->setRowHeight(row, newHeight);
    }
    m_verticalFrozen->setRowHeight(row, newHeight);
    QTableView::rowResized(row, oldHeight, newHeight);
}

// A header column was resized in a band. The grid takes the width first, because the outer widths
// of the vertical and corner bands are summed from the grid's sections.
void TableView::frozenColResized(int col, int, int newWidth)
{
    setColumnWidth(col, newWidth);
    setVerticalFrozenWidth();
    setCornerFrozenWidth();
}

void TableView::frozenRowResized(int row, int, int newHeight)
{
    setRowHeight(row, newHeight);
    setHorizontalFrozenHeight();
    setCornerFrozenHeight();
}

void TableView::setNumberOfHeaderRows(int count, bool emit_signal)
{
    // Compared before the member is overwritten; true only for a change from no header rows to
    // some.
    const bool appearing = m_numHeaderRows == 0 && count > 0;
    m_numHeaderRows = count;
    m_headerRowsModel->setRowLimit(count);
    if (m_model)
        m_model->num_header_rows = count;
    for (TableDelegate* delegate : allDelegates()) {
        if (delegate)
            delegate->numHeaderRows = count;
    }
    for (FrozenTableView* view : {m_horizontalFrozen, m_verticalFrozen, m_cornerFrozen})
        view->setNumFrozenRows(count);
    // Must come after the count and the row limit are stored, since attachFrozenModels decides by
    // m_numHeaderRows which bands need a model.
    attachFrozenModels();
    setHorizontalFrozenHeight();
    setCornerFrozenHeight();
    // rowResized hands on heights only for rows below the header count of that moment. When the
    // count goes from 1 to 3, rows 1 and 2 become header rows now and their heights are fetched
    // here.
    for (int r = 0; r < count && r < verticalHeader()->count(); ++r) {
        m_horizontalFrozen->setRowHeight(r, rowHeight(r));
        m_cornerFrozen->setRowHeight(r, rowHeight(r));
    }
    // A scroll bar holds values within its range, so a band that had nothing to scroll may have
    // missed the grid's moves. It catches up here.
    if (appearing)
        m_horizontalFrozen->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    refreshViewport();
    if (m_highlightHeaderRows) {
        enforceAutoFitColWidth(true);
        enforceAutoFitRowHeight(true);
    }
    if (emit_signal)
        emit filePropertiesChangedSignal();
}

// Works like setNumberOfHeaderRows with the axes exchanged, except that no model limit is set: the
// vertical band reads the whole table model and is narrowed by its width alone.
void TableView::setNumberOfHeaderCols(int count, bool emit_signal)
{
    const bool appearing = m_numHeaderCols == 0 && count > 0;
    m_numHeaderCols = count;
    if (m_model)
        m_model->num_header_cols = count;
    for (TableDelegate* delegate : allDelegates()) {
        if (delegate)
            delegate->numHeaderCols = count;
    }
    for (FrozenTableView* view : {m_horizontalFrozen, m_verticalFrozen, m_cornerFrozen})
        view->setNumFrozenCols(count);
    attachFrozenModels();
    setVerticalFrozenWidth();
    setCornerFrozenWidth();
    for (int c = 0; c < count && c < horizontalHeader()->count(); ++c) {
        m_verticalFrozen->setColumnWidth(c, columnWidth(c));
        m_cornerFrozen->setColumnWidth(c, columnWidth(c));
    }
    if (appearing)
        m_verticalFrozen->verticalScrollBar()->setValue(verticalScrollBar()->value());
    refreshViewport();
    if (m_highlightHeaderCols) {
        enforceAutoFitColWidth(true);
        enforceAutoFitRowHeight(true);
    }
    if (emit_signal)
        emit filePropertiesChangedSignal();
}

// Shows or hides the horizontal band. The flag is stored first because attachFrozenModels reads
// it. The corner appears only when both axes are frozen and there are header columns, and goes as
// soon as either axis is released.
void TableView::setFreezeHeaderRows(bool freeze, bool emit_signal)
{
    m_freezeHeaderRows = freeze;
    if (freeze) {
        attachFrozenModels();
        m_horizontalFrozen->show();
        setFrozenRowHeights(false);
        setHorizontalFrozenHeight();
        if (m_freezeHeaderCols && m_numHeaderCols > 0) {
            m_cornerFrozen->show();
            m_cornerFrozen->raise();
        }
    } else {
        m_horizontalFrozen->hide();
        m_cornerFrozen->hide();
    }
    refreshViewport();
    if (emit_signal)
        emit filePropertiesChangedSignal();
}

void TableView::setFreezeHeaderCols(bool freeze, bool emit_signal)
{
    m_freezeHeaderCols = freeze;
    if (freeze) {
        attachFrozenModels();
        m_verticalFrozen->show();
        setFrozenColWidths(false);
        setVerticalFrozenWidth();
        // The corner depends on the other axis too, so whichever freeze is switched on second
        // brings it up.
        if (m_freezeHeaderRows && m_numHeaderRows > 0) {
            m_cornerFrozen->show();
            m_cornerFrozen->raise();
        }
    } else {
        m_verticalFrozen->hide();
        m_cornerFrozen->hide();
    }
    refreshViewport();
    if (emit_signal)
        emit filePropertiesChangedSignal();
}

// A band's model costs it a header section per line, a selection model and a layout pass, so
// a band that is neither shown nor measured goes without one; each takes its model when first
// needed and keeps it. The band over the header columns spans every row of the table (a
// section per row) and waits until it is shown; the column fit measures the horizontal band's
// cells whenever there are header rows. Before the table's own settings arrive, the header
// counts and freezes are placeholders: nothing is attached on their word.
void TableView::attachFrozenModels()
{
    // A call made too early leaves the bands as they are, so it has to be made again once the
    // settings are in place; the header count and freeze setters each do so.
    if (m_applyingTableSettings || m_perFileSettings || !m_model)
        return;
    const bool rowsShown = m_freezeHeaderRows && m_numHeaderRows > 0;
    const bool colsShown = m_freezeHeaderCols && m_numHeaderCols > 0;
    if ((m_numHeaderRows > 0 || m_freezeHeaderRows) && !m_horizontalFrozen->model()) {
        // Order matters: the new model brings sections without the grid's sizes, the sizes then
        // determine how far the band can scroll, and only after that can the bar take the grid's
        // position.
        m_horizontalFrozen->setModel(m_headerRowsModel);
        setFrozenColWidths(true);
        setFrozenRowHeights(false);
        m_horizontalFrozen->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    }
    if (rowsShown && colsShown && !m_cornerFrozen->model()) {
        m_cornerFrozen->setModel(m_headerRowsModel);
        // The corner needs the header columns only; the horizontal band received its widths when
        // its own model was attached.
        setFrozenColWidths(false);
        setFrozenRowHeights(false);
    }
    // Compared with m_model instead of null, so the band is attached again when the table's model
    // has been replaced. The other two bands keep the shared header rows model.
    if (colsShown && m_verticalFrozen->model() != m_model) {
        m_verticalFrozen->setModel(m_model);
        setFrozenRowHeights(true);
        setFrozenColWidths(false);
        m_verticalFrozen->verticalScrollBar()->setValue(verticalScrollBar()->value());
    }
}

void TableView::setHighlightHeaderRows(bool highlight, bool emit_signal)
{
    m_highlightHeaderRows = highlight;
    if (m_model)
        m_model->highlight_header_rows = highlight;
    for (TableDelegate* delegate : allDelegates()) {
        if (delegate)
            delegate->highlightHeaderRows = highlight;
    }
    refreshViewport();
    enforceAutoFitColWidth(true);
    if (emit_signal)
        emit filePropertiesChangedSignal();
}

void TableView::setHighlightHeaderCols(bool highlight, bool emit_signal)
{
    m_highlightHeaderCols = highlight;
    if (m_model)
        m_model->highlight_header_cols = highlight;
    for (TableDelegate* delegate : allDelegates()) {
        if (delegate)
            delegate->highlightHeaderCols = highlight;
    }
    refreshViewport();
    enforceAutoFitRowHeight(true);
    if (emit_signal)
        emit filePropertiesChangedSignal();
}

void TableView::setFirstRowIndex(int number, bool emit_signal)
{
    // A value read from a settings file is held within what the prompt accepts.
    number = std::clamp(number, -kMaxFirstIndex, kMaxFirstIndex);
    m_firstRowIndex = number;
    // The model gets the clamped number before the header is reset.
    if (m_model)
        m_model->first_row_index = number;
    verticalHeader()->reset();
    if (emit_signal)
        emit filePropertiesChangedSignal();
}

void TableView::setFirstColIndex(int number, bool emit_signal)
{
    number = std::clamp(number, -kMaxFirstIndex, kMaxFirstIndex);
    // The chosen number and the displayed one are kept apart. With a number of 5 and letters on,
    // m_firstColIndexSet is 5 while m_firstColIndexShown and the model get 0, so the choice
    // survives the lettered display.
    m_firstColIndexSet = number;
    m_firstColIndexShown = m_colsAsLetters ? 0 : number;
    if (m_model)
        m_model->first_col_index = m_firstColIndexShown;
    horizontalHeader()->reset();
    if (emit_signal)
        emit filePropertiesChangedSignal();
}

// These slots apply a setting without emitting filePropertiesChangedSignal, so a change that
// arrives through them is not announced again.
void TableView::setNumHeaderRowsSlot(int count) { setNumberOfHeaderRows(count, false); }
void TableView::setNumHeaderColsSlot(int count) { setNumberOfHeaderCols(count, false); }
void TableView::setFreezeHeaderRowsSlot(bool freeze) { setFreezeHeaderRows(freeze, false); }
void TableView::setFreezeHeaderColsSlot(bool freeze) { setFreezeHeaderCols(freeze, false); }
void TableView::setHighlightHeaderRowsSlot(bool highlight) { setHighlightHeaderRows(highlight, false); }
void TableView::setHighlightHeaderColsSlot(bool highlight) { setHighlightHeaderCols(highlight, false); }

// The grid's delegate comes first, then those of the horizontal, vertical and corner bands in the
// order setupFrozenTableViews made them. An entry can be null, so callers test each one.
std::array<TableDelegate*, 4> TableView::allDelegates() const
{
    return {tableDelegate(), m_frozenDelegates[0], m_frozenDelegates[1], m_frozenDelegates[2]};
}

// The model's transposition toggled: the row and column settings change places.
void TableView::toggleTranspose()
{
    std::swap(m_shadeEveryOtherRow, m_shadeEveryOtherCol);
    if (m_model) {
        m_model->shade_every_other_row = m_shadeEveryOtherRow;
        m_model->shade_every_other_col = m_shadeEveryOtherCol;
    }
    refreshViewport();

    // Both values are saved before the first setter runs, because it overwrites one of the members
    // the second call needs. The pairs below do the same.
    const bool freezeRows = m_freezeHeaderRows;
    const bool freezeCols = m_freezeHeaderCols;
    setFreezeHeaderRows(freezeCols, true);
    setFreezeHeaderCols(freezeRows, true);

    const int headerRows = m_numHeaderRows;
    const int headerCols = m_numHeaderCols;
    // Two header rows and one header column become one row and two columns. Each setter updates
    // the model, delegates and bands by itself, so between the two calls the counts are briefly
    // both 1.
    setNumberOfHeaderRows(headerCols, true);
    setNumberOfHeaderCols(headerRows, true);

    const bool highlightRows = m_highlightHeaderRows;
    const bool highlightCols = m_highlightHeaderCols;
    setHighlightHeaderRows(highlightCols, true);
    setHighlightHeaderCols(highlightRows, true);

    const int firstRow = m_firstRowIndex;
    // The rows take the column index as displayed: with letters on that is 0, whatever number is
    // stored. The old row index, saved above, then becomes the column index.
    setFirstRowIndex(m_firstColIndexShown, true);
    setFirstColIndex(firstRow, true);
}
