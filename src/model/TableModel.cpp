#include "model/TableModel.h"

#include "core/References.h"
#include "data/AbstractDataContainer.h"
#include "model/TableModelWorker.h"

#include <QBrush>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

// Registered once per process so that the model's values can cross threads and sit in
// QVariants and signal spies.
void registerModelMetaTypes()
{
    static const bool done = [] {
        registerRangeMetaTypes();
        registerContextMetaTypes();
        qRegisterMetaType<SortState>("SortState");
        qRegisterMetaType<RangeSize>("RangeSize");
        qRegisterMetaType<LineEndingType>("LineEndingType");
        qRegisterMetaType<EncodingType>("EncodingType");
        qRegisterMetaType<ParsingStandard>("ParsingStandard");
        qRegisterMetaType<std::vector<int>>("std::vector<int>");
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace

TableModel::TableModel(QObject* parent) : QAbstractTableModel(parent)
{
    registerModelMetaTypes();
    // The data layer moves with the model when the model changes threads (a table built on a
    // worker and handed to the interface thread), so that its queued answers reach it there.
    table_data.setParent(this);

    connect(&table_data, &TableData::startProgressUpdateSignal, this, &TableModel::startProgressUpdateSignal);
    connect(&table_data, &TableData::loadProgressUpdateSignal, this, &TableModel::loadProgressUpdateSignal);
    connect(&table_data, &TableData::loadFinishedSignal, this, &TableModel::onLoadFinished);
    connect(&table_data, &TableData::saveStartedSignal, this, &TableModel::onSaveStarted);
    connect(&table_data, &TableData::saveFinishedSignal, this, &TableModel::onSaveFinished);
    connect(&table_data, &TableData::tableSizeChangedSignal, this, &TableModel::tableSizeChangedSignal);
    // Hiding, showing and transposing report the size; the painted highlights follow them.
    connect(&table_data, &TableData::tableSizeChangedSignal, this, [this] { invalidateHighlightCache(); });

    number_regex = QRegularExpression(
        QStringLiteral("(?<num>(((\\+|-)?((\\d+|\\d*(\\.\\d+)?))(e|E)(\\+|-)?\\d+)|(\\+|-)?\\d*(\\.\\d+)?))"));
    max_double_compare_length = 16;
    // The header font keeps its pixel size on any screen: its point size over the first screen's
    // logical dots per inch (96 is 1).
    const QList<QScreen*> screens = QGuiApplication::screens();
    const float scale = screens.isEmpty() ? 1.0f : float(screens.first()->logicalDotsPerInchX() / 96.0);
    header_font_point_size = int(10.0f / (scale > 0.0f ? scale : 1.0f));
    header_font = cell_font;
    header_font.setWeight(QFont::Bold);

    table_data.setMutexAndWaitCondition(&load_mutex, &load_wait_condition);

    worker = new TableModelWorker();
    worker->moveToThread(&worker_thread);
    connect(worker, &Worker::updateProgressSignal, this, &TableModel::updateProgress, Qt::QueuedConnection);
    connect(this, &TableModel::getModelWithColModelSubsetSignal, worker,
            &TableModelWorker::getModelWithColModelSubset, Qt::QueuedConnection);
    connect(this, &TableModel::getEdgeIndexesOfSortedColumnsSignal, worker,
            &TableModelWorker::getEdgeIndexesOfSortedColumns, Qt::QueuedConnection);
    connect(this, &TableModel::isColumnAllNumbersSignal, worker, &TableModelWorker::isColumnAllNumbers,
            Qt::QueuedConnection);
    connect(this, &TableModel::applyColumnFiltersSignal, worker, &TableModelWorker::applyColumnFilters,
            Qt::QueuedConnection);
    connect(worker, &TableModelWorker::getModelWithColSubsetFinishedSignal, this,
            &TableModel::onGetModelWithColSubsetFinished, Qt::QueuedConnection);
    connect(worker, &TableModelWorker::getEdgeIndexesOfSortedColumnsFinishedSignal, this,
            &TableModel::onGetEdgeIndexesOfSortedColumnsFinished, Qt::QueuedConnection);
    connect(worker, &TableModelWorker::isColumnAllNumbersFinishedSignal, this,
            &TableModel::onIsColumnAllNumbersFinished, Qt::QueuedConnection);
    connect(worker, &TableModelWorker::applyColumnFiltersFinishedSignal, this,
            &TableModel::onApplyColumnFiltersFinished, Qt::QueuedConnection);
    connect(&worker_thread, &QThread::finished, worker, &QObject::deleteLater, Qt::UniqueConnection);
    worker_thread.start(QThread::InheritPriority);
}

TableModel::~TableModel()
{
    worker_thread.quit();
    worker_thread.wait();
    // A load still running stops at its next report instead of waiting out its pause.
    table_data.cancelLoad();
    load_wait_condition.wakeAll();
}

QModelIndex TableModel::index(int row, int column, const QModelIndex& parent) const
{
    Q_UNUSED(parent);
    return createIndex(row, column);
}

int TableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : num_grid_rows; }

int TableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : num_grid_cols; }

QVariant TableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int r = index.row();
    const int c = index.column();
    switch (role) {
    // Previews (a prompt's, an edit's, a held fill's, the find bar's replacement) are drawn, so
    // only the painted text answers them: whatever reads, copies or saves cells sees the cells.
    case Qt::DisplayRole:
    case Qt::EditRole:
        return table_data.getData(r, c);
    case PaintedTextRole: {
        const QVariant previewed = m_cellPreview.textAt(r, c);
        if (previewed.isValid())
            return previewed.toString().left(kMaxPaintedChars);
        QVariant preview;
        if (previewReplacementAt(r, c, &preview))
            return preview.toString().left(kMaxPaintedChars);
        return table_data.getDataPrefix(r, c, kMaxPaintedChars);
    }
    case Qt::FontRole: {
        const bool header = (highlight_header_rows && r < num_header_rows) ||
                            (highlight_header_cols && c < num_header_cols);
        return header ? header_font : cell_font;
    }
    case Qt::ForegroundRole: {
        QVariant preview;
        if (previewReplacementAt(r, c, &preview))
            return highlightedCellTextColor;
        return QBrush(textColor);
    }
    case Qt::BackgroundRole:
        return backgroundAt(r, c);
    default:
        return {};
    }
}

bool TableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    Q_UNUSED(role);
    if (preview_mode || busy)
        return false;
    const bool written = table_data.setData(index.row(), index.column(), value.toString());
    emit dataChanged(index, index);
    return written;
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::FontRole)
        return QFont(QStringLiteral("Lucida Sans Unicode"), header_font_point_size);
    if (role != Qt::DisplayRole)
        return {};

    // The row header shows the column sort's arrow and the column header the row sort's.
    const auto withArrow = [](const QString& label, const SortState& state, int raw) {
        if (raw == state.index && state.type == 0)
            return QStringLiteral("%1 %2").arg(label, QChar(0x2BC5));
        if (raw == state.index && state.type == 1)
            return QStringLiteral("%1 %2").arg(label, QChar(0x2BC6));
        return label;
    };
    if (orientation == Qt::Vertical) {
        const int raw = table_data.rawRowFromModelRow(section);
        return withArrow(QString::number(rowModelToHeader(section)), col_sort_state, raw);
    }
    const int raw = table_data.rawColFromModelCol(section);
    if (cols_as_letters)
        return withArrow(columnNumberToLetters(section), row_sort_state, raw);
    return withArrow(QString::number(colModelToHeader(section)), row_sort_state, raw);
}

bool TableModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (value == headerData(section, orientation, role))
        return false;
    emit headerDataChanged(orientation, section, section);
    return true;
}

Qt::ItemFlags TableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

bool TableModel::insertRows(int row, int count, const QModelIndex& parent)
{
    return insertLines(Axis::Row, row, count, parent);
}

bool TableModel::insertColumns(int column, int count, const QModelIndex& parent)
{
    return insertLines(Axis::Column, column, count, parent);
}

bool TableModel::removeRows(int row, int count, const QModelIndex& parent)
{
    return removeLines(Axis::Row, row, count, parent);
}

bool TableModel::removeColumns(int column, int count, const QModelIndex& parent)
{
    return removeLines(Axis::Column, column, count, parent);
}

// Views hear of the change before the data layer makes it and of its end afterwards, so that
// they read the old cells until then (Qt's contract). The data layer's inserts and removals
// do not fail; their answer is passed on.
bool TableModel::insertLines(Axis axis, int index, int count, const QModelIndex& parent)
{
    const bool rows = axis == Axis::Row;
    if ((preview_mode || busy) && !notification_only)
        return false;
    if (count < 1)
        return true;
    int& grid = rows ? num_grid_rows : num_grid_cols;
    // Views are told about lines inside the grid or right after it only.
    const int at = std::clamp(index, 0, grid);
    if (rows)
        beginInsertRows(parent, at, at + count - 1);
    else
        beginInsertColumns(parent, at, at + count - 1);
    bool ok = true;
    if (!notification_only)
        ok = rows ? table_data.insertRows(index, count) : table_data.insertCols(index, count);
    grid += count;
    if (rows)
        endInsertRows();
    else
        endInsertColumns();
    // The layout notice follows the insertion: Qt's contract allows no insertion inside a
    // layout change.
    if (!suppress_layout_signals) {
        emit layoutAboutToBeChanged();
        emit layoutChanged();
    }
    return ok;
}

bool TableModel::removeLines(Axis axis, int index, int count, const QModelIndex& parent)
{
    const bool rows = axis == Axis::Row;
    if ((preview_mode || busy) && !notification_only)
        return false;
    if (index < 0 || count < 1)
        return true;
    int& grid = rows ? num_grid_rows : num_grid_cols;
    // Only the part of the span that views know of can leave the grid.
    const int n = std::min(count, grid - index);
    if (n >= 1) {
        if (rows)
            beginRemoveRows(parent, index, index + n - 1);
        else
            beginRemoveColumns(parent, index, index + n - 1);
    }
    bool ok = true;
    if (!notification_only)
        ok = rows ? table_data.removeRows(index, count) : table_data.removeCols(index, count);
    if (n >= 1) {
        grid -= n;
        if (rows)
            endRemoveRows();
        else
            endRemoveColumns();
    }
    return ok;
}

QVariant TableModel::dataRaw(const QModelIndex& raw) const
{
    if (!raw.isValid())
        return {};
    return table_data.getDataRaw(raw.row(), raw.column());
}

bool TableModel::setDataRaw(const QModelIndex& raw, const QVariant& value)
{
    if (preview_mode || busy)
        return false;
    const bool written = table_data.setDataRaw(raw.row(), raw.column(), value.toString());
    const int row = table_data.modelRowFromRawRow(raw.row(), false);
    const int col = table_data.modelColFromRawCol(raw.column(), false);
    if (row >= 0 && col >= 0 && row < num_grid_rows && col < num_grid_cols)
        emit dataChanged(index(row, col), index(row, col));
    return written;
}

bool TableModel::setDataWithoutSignal(const QModelIndex& index, const QVariant& value)
{
    if (preview_mode || busy)
        return false;
    return table_data.setData(index.row(), index.column(), value.toString());
}

void TableModel::refreshCells(int top, int left, int bottom, int right)
{
    // Views only hear of cells inside the grid.
    bottom = std::min(bottom, num_grid_rows - 1);
    right = std::min(right, num_grid_cols - 1);
    top = std::max(top, 0);
    left = std::max(left, 0);
    if (top > bottom || left > right)
        return;
    emit dataChanged(index(top, left), index(bottom, right));
}

void TableModel::refreshLayout()
{
    int bottom = 0;
    int right = 0;
    for (const Range& r : selection.ranges) {
        if (r.kind == RangeKind::Cell || r.kind == RangeKind::Row)
            bottom = std::max(bottom, r.row1);
        if (r.kind == RangeKind::Cell || r.kind == RangeKind::Column)
            right = std::max(right, r.col1);
    }
    const int needed_rows = bottom + 1 + num_buffer_rows - table_data.numHiddenRows();
    const int needed_cols = right + 1 + num_buffer_cols - table_data.numHiddenCols();
    int rows;
    int cols;
    if (read_only) {
        rows = table_data.numModelRows();
        cols = table_data.numModelCols();
    } else {
        rows = std::max(needed_rows, std::max(table_data.numModelRows() + num_buffer_rows, min_num_rows));
        cols = std::max(needed_cols, std::max(table_data.numModelCols() + num_buffer_cols, min_num_cols));
    }
    rows = std::max(rows, 0);
    cols = std::max(cols, 0);
    const int dr = rows - num_grid_rows;
    const int dc = cols - num_grid_cols;
    if (dr != 0 || dc != 0) {
        // One layout notice after the grid's inserts and removals (none may happen inside a
        // layout change), not one per override.
        const bool before = notification_only;
        const bool beforeSuppress = suppress_layout_signals;
        notification_only = true;
        suppress_layout_signals = true;
        if (dr > 0)
            insertRows(num_grid_rows, dr);
        else if (dr < 0)
            removeRows(num_grid_rows + dr, -dr);
        if (dc > 0)
            insertColumns(num_grid_cols, dc);
        else if (dc < 0)
            removeColumns(num_grid_cols + dc, -dc);
        notification_only = before;
        suppress_layout_signals = beforeSuppress;
        // The row header heard of its new rows above; on a layout change without a hint Qt's
        // row header walks every row it has (twice), which is most of a first frame at a million
        // rows. The hint that only the columns change keeps it out; lines were only added or
        // taken at the ends, so no row moved.
        const QList<QPersistentModelIndex> parents;
        emit layoutAboutToBeChanged(parents, QAbstractItemModel::HorizontalSortHint);
        emit layoutChanged(parents, QAbstractItemModel::HorizontalSortHint);
    }

    // An empty grid has no cell to move the main cell to; it stays where it is.
    if (rows == 0 || cols == 0 || main_cell.kind == RangeKind::All)
        return;
    Range cell = main_cell;
    bool moved = false;
    if (cell.row1 >= rows) {
        cell.row1 = cell.row2 = rows - 1;
        moved = true;
    }
    if (cell.col1 >= cols) {
        cell.col1 = cell.col2 = cols - 1;
        moved = true;
    }
    if (moved)
        setSelectionToCell(cell);
}

void TableModel::clearTable()
{
    // A preview drawn over the old cells would land on whatever takes their places.
    setCellPreview(RangeVector(), nullptr);
    if (busy)
        return;
    const bool before = notification_only;
    notification_only = true;
    // Removing every line keeps the data layer's counts right; emptying the store alone
    // would leave them at the old size.
    table_data.removeRowsRaw(0, table_data.numRawRows(true), true);
    table_data.removeColsRaw(0, table_data.numRawCols(true), true);
    table_data.clearData();
    removeRows(0, rowCount());
    removeColumns(0, columnCount());
    notification_only = before;
}

void TableModel::setFilePath(const QString& path)
{
    if (AbstractDataContainer* container = table_data.container())
        container->setFilePath(path);
}

QString TableModel::getFileName() const
{
    const QString path = getFilePath();
    if (path.isEmpty())
        return QStringLiteral("untitled");
    return QFileInfo(path).fileName();
}
