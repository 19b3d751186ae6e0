/*
 * Shows one pivot table: a title, two header grids and a grid of cell values taken from groups
 * computed beforehand. setupTable derives the layout from the config, fills the headers, then
 * sends the work to a worker on the table's own thread and waits in a local event loop. The worker
 * looks each cell up by its group texts and hands back a row-major block that the model formats on
 * demand. Headers and cells must agree on the order of group sets, data columns and measures, so
 * both read the same result and config. Selection, copying and sizing then treat the three grids
 * as one table.
 */
#include "analysis/PivotTable.h"

#include "analysis/AnalysisClipboard.h"
#include "analysis/AnalysisHeaderWidget.h"
#include "analysis/AnalysisTabParts.h"
#include "analysis/AnalysisTableView.h"
#include "core/NumberUtils.h"
#include "widgets/ColorUtils.h"

#include <QAction>
#include <QEventLoop>
#include <QHeaderView>
#include <QItemSelection>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Ranges from 0 to 6. getDataTypeAt finds a measure for each n below this count, which is why the
// count can serve as a grid dimension.
int selectedMeasureCount(const PivotTableConfig& config)
{
    return int(config.sum_enabled) + int(config.mean_enabled) + int(config.median_enabled) +
           int(config.count_enabled) + int(config.variance_enabled) + int(config.std_dev_enabled);
}

// Runs of neighbouring tuples that agree in their first `levels` texts: the start of each run
// and its length.
std::vector<std::pair<int, int>> prefixRuns(const std::vector<std::vector<QString>>& sets, std::size_t levels)
{
    // Only neighbours are joined, so equal tuples that stand apart form separate runs. For the
    // sets (A,x), (A,y), (B,x), one level gives the runs (0,2) and (2,1), two levels give three
    // runs of length 1. Each tuple must hold at least `levels` texts, since the comparison does
    // not check their length.
    std::vector<std::pair<int, int>> runs;
    const int n = int(sets.size());
    for (int start = 0; start < n;) {
        int end = start + 1;
        while (end < n &&
               std::equal(sets[std::size_t(end)].begin(), sets[std::size_t(end)].begin() + std::ptrdiff_t(levels),
                          sets[std::size_t(start)].begin()))
            ++end;
        runs.emplace_back(start, end - start);
        start = end;
    }
    return runs;
}

// Whole rows (or columns) of the model for the header ranges, overlapping ranges joined so
// that every cell is selected once.
QItemSelection lineSelection(const QAbstractItemModel& model, std::vector<std::pair<int, int>> lines, bool rows)
{
    // Sorting by first line lets one pass join the ranges, as a range can then only touch the one
    // being built.
    std::sort(lines.begin(), lines.end());
    QItemSelection selection;
    const int last = rows ? model.columnCount() - 1 : model.rowCount() - 1;
    for (std::size_t i = 0; i < lines.size();) {
        int first = lines[i].first;
        int end = lines[i].second;
        // The + 1 also joins ranges that merely touch: 0-2, 2-4 and 5-5 become 0-5, while 7-8
        // starts a new block. The inner loop moves i on, so the outer one has no step of its own.
        for (++i; i < lines.size() && lines[i].first <= end + 1; ++i)
            end = std::max(end, lines[i].second);
        if (rows)
            selection.select(model.index(first, 0), model.index(end, last));
        else
            selection.select(model.index(0, first), model.index(last, end));
    }
    return selection;
}

// The item has no owner until the caller passes it to setItem, which hands it to the header grid.
QTableWidgetItem* headerItem(const QString& text, bool centred)
{
    auto* item = new QTableWidgetItem(text);
    if (centred)
        item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

// ---- PivotTableModel ----

PivotTableModel::PivotTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

int PivotTableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent gives 0 because the cells form a flat table without children. Before setCells
    // the model is empty as well.
    return parent.isValid() || !m_cells ? 0 : m_cells->rows;
}

int PivotTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_cells ? 0 : m_cells->cols;
}

QVariant PivotTableModel::data(const QModelIndex& index, int role) const
{
    if (!m_cells || !index.isValid() || index.model() != this || index.row() >= m_cells->rows ||
        index.column() >= m_cells->cols)
        return {};
    // Row-major position, the same formula that compute writes with: in a grid of 3 columns, row
    // 2, column 1 is at 2 * 3 + 1 = 7.
    const std::size_t at = std::size_t(index.row()) * std::size_t(m_cells->cols) + std::size_t(index.column());
    const unsigned char kind = m_cells->kinds[at];
    switch (role) {
    case Qt::DisplayRole:
        // An absent group shows an empty text here and gives an invalid QVariant under ValueRole,
        // so it stays distinct from a group whose value is 0.
        if (kind == PivotCells::Absent)
            return QString();
        // Counts lie in the same double array as the other measures; the kind turns them back into
        // integers, so they show without decimals.
        if (kind == PivotCells::Integer)
            return formatInteger(int(m_cells->values[at]), m_useThousands, m_decimal, m_group);
        return formatNumber(m_cells->values[at], m_useThousands, m_decimal, m_group);
    case Qt::FontRole:
        return font;
    case ValueRole:
        if (kind == PivotCells::Absent)
            return {};
        if (kind == PivotCells::Integer)
            return int(m_cells->values[at]);
        return m_cells->values[at];
    case IntegerRole:
        if (kind == PivotCells::Absent)
            return {};
        return kind == PivotCells::Integer;
    default:
        return {};
    }
}

Qt::ItemFlags PivotTableModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

void PivotTableModel::setCells(PivotCellsPtr cells)
{
    // The new cells may have other dimensions, so the whole model is reset. Attached views drop
    // their selection and read the counts again.
    beginResetModel();
    m_cells = std::move(cells);
    endResetModel();
}

void PivotTableModel::setTextFormat(bool useThousands, char decimal, char group)
{
    m_useThousands = useThousands;
    m_decimal = decimal;
    m_group = group;
    // An empty grid has no valid corner indexes to report. Only the display role is named, since
    // the values themselves do not change with the format.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
}

// ---- PivotTableWorker ----

PivotTableDataType PivotTableWorker::getDataTypeAt(const PivotTableConfig& config, int n)
{
    // The flags must stand in the order of the enum's values, because the position in this array
    // is cast to the measure type below.
    const bool flags[] = {config.sum_enabled,   config.mean_enabled,     config.median_enabled,
                          config.count_enabled, config.variance_enabled, config.std_dev_enabled};
    for (int type = 0; type < 6; ++type) {
        // n is counted down only on enabled flags, as && skips the decrement for the others. With
        // mean and count enabled, n = 0 stops at type 1, n = 1 at type 3, and n = 2 runs through
        // to NoMeasure.
        if (flags[type] && n-- == 0)
            return PivotTableDataType(type);
    }
    return NoMeasure;
}

// Types outside the six measures give NaN. compute leaves out NoMeasure cells before it calls
// this.
double PivotTableWorker::measureValue(const StatParams& params, PivotTableDataType type)
{
    switch (type) {
    case Sum:
        return params.sum;
    case Mean:
        return params.mean;
    case Median:
        return params.median;
    case Count:
        return params.count;
    case Variance:
        return params.variance;
    case StdDev:
        return params.std_dev;
    default:
        return std::nan("");
    }
}

void PivotTableWorker::compute(PivotResultPtr result, PivotTableConfig config, PivotTableDataType type,
                               int data_index, int num_data_rows, int num_data_cols, PivotTableDisplayType display_type)
{
    // Every way out of this method emits finishedSignal once; setupTable waits in its event loop
    // for that answer and would not return without it.
    startProgressTimer();
    auto cells = std::make_shared<PivotCells>();
    if (!result || num_data_rows < 0 || num_data_cols < 0) {
        emit finishedSignal(false, cells);
        return;
    }
    cells->rows = num_data_rows;
    cells->cols = num_data_cols;
    // Multiplied as size_t because the product can pass the range of int: 70000 rows by 40000
    // columns are 2.8 billion cells.
    const std::size_t total = std::size_t(num_data_rows) * std::size_t(num_data_cols);
    cells->values.assign(total, 0.0);
    // All cells start as absent, so the loop below can simply skip a cell that has no value.
    cells->kinds.assign(total, PivotCells::Absent);
    // Reported once at the start, so that a cancel always has a report to answer.
    if (!updateProgress(0)) {
        emit finishedSignal(false, cells);
        return;
    }
    const auto& values = result->values;
    std::vector<QString> key;
    for (int r = 0; r < num_data_rows; ++r) {
        // The timer is asked first, so progress is reported and a cancel noticed only now and
        // then, at the start of a row. Row 25 of 100 reports 0.25.
        if (progressTimerElapsed() && !updateProgress(float(r) / float(num_data_rows))) {
            emit finishedSignal(false, cells);
            return;
        }
        for (int c = 0; c < num_data_cols; ++c) {
            key.clear();
            int dataCol = data_index;
            PivotTableDataType measure = type;
            // The layout decides what a grid row and column stand for. The group texts form the
            // key; whichever of data column and measure is not spread over the grid keeps the
            // value passed in.
            switch (display_type) {
            case LeftHeadersOneMeasure:
                key = result->leftSets[std::size_t(r)];
                dataCol = c;
                break;
            case LeftHeadersManyMeasures:
                key = result->leftSets[std::size_t(r)];
                measure = getDataTypeAt(config, c);
                break;
            // The left-header cases turned round: the column picks the group and the row picks the
            // data column, or the measure in the next case.
            case TopHeadersOneMeasure:
                key = result->topSets[std::size_t(c)];
                dataCol = r;
                break;
            case TopHeadersManyMeasures:
                key = result->topSets[std::size_t(c)];
                measure = getDataTypeAt(config, r);
                break;
            // Both axes are taken by group texts, so the data column and the measure are fixed for
            // the whole table. The key is the left texts followed by the top texts: (A) and (x)
            // look up (A,x).
            case LeftAndTopHeaders:
                key = result->leftSets[std::size_t(r)];
                key.insert(key.end(), result->topSets[std::size_t(c)].begin(), result->topSets[std::size_t(c)].end());
                break;
            default:
                continue;
            }
            // A pair of left and top texts that occurs in no row together has no entry in the map;
            // its cell stays absent. The same goes for a data column outside the group's list.
            const auto found = values.find(key);
            if (found == values.end() || dataCol < 0 || std::size_t(dataCol) >= found->second.size() ||
                measure == NoMeasure)
                continue;
            const std::size_t at = std::size_t(r) * std::size_t(num_data_cols) + std::size_t(c);
            cells->values[at] = measureValue(found->second[std::size_t(dataCol)], measure);
            cells->kinds[at] = measure == Count ? PivotCells::Integer : PivotCells::Number;
        }
    }
    // Asked once more here, since a cancel may have come after the last timed check.
    emit finishedSignal(!isCancelled(), cells);
}

// ---- PivotTable ----

PivotTable::PivotTable(QWidget* parent)
    : QWidget(parent)
{
}

// Only stores what the table is made from. The child widgets, the model and the worker do not
// exist until setupTable, so the accessors give null before it.
PivotTable::PivotTable(PivotTableConfig config, PivotTableDataType type, QStringList data_titles, int data_index,
                       bool use_thousands, PivotResultPtr result, QStringList left_titles, QStringList top_titles,
                       QWidget* parent)
    : QWidget(parent)
    , m_config(std::move(config))
    , m_type(type)
    , m_dataTitles(std::move(data_titles))
    , m_leftTitles(std::move(left_titles))
    , m_topTitles(std::move(top_titles))
    , m_dataIndex(data_index)
    , m_result(std::move(result))
    , m_useThousands(use_thousands)
{
    // An index outside the titles gives an empty title, as at() must not be called with it.
    m_dataTitle = m_dataIndex >= 0 && m_dataIndex < m_dataTitles.size() ? m_dataTitles.at(m_dataIndex) : QString();
}

PivotTable::~PivotTable()
{
    // quit takes effect once a running compute has returned to the thread's event loop, and wait
    // blocks until then, because a QThread must not be destroyed while it runs. The worker is
    // deleted through the thread's finished signal. If the thread was never started, both calls
    // return at once.
    m_thread.quit();
    m_thread.wait();
}

PivotTableDisplayType PivotTable::getDisplayType(const PivotTableConfig& config)
{
    const int m = selectedMeasureCount(config);
    const bool top = !config.top_header_cols.empty();
    const bool left = !config.left_header_cols.empty();
    // Without a measure there is nothing to show, whatever the headers are. After that, a config
    // without top columns gets a left layout even if it has no left columns either, and one with
    // both gets LeftAndTopHeaders for any number of measures.
    if (m == 0)
        return NoMeasures;
    if (!top)
        return m == 1 ? LeftHeadersOneMeasure : LeftHeadersManyMeasures;
    if (left)
        return LeftAndTopHeaders;
    return m == 1 ? TopHeadersOneMeasure : TopHeadersManyMeasures;
}

QSize PivotTable::gridSize(const PivotTableConfig& config, PivotTableDisplayType display, std::size_t left_sets,
                           std::size_t top_sets)
{
    // QSize takes the width first, so the columns come before the rows: 3 left sets and 2 top sets
    // under LeftAndTopHeaders give QSize(2, 3), a grid of 3 rows and 2 columns.
    const int nD = int(config.data_cols.size());
    const int m = selectedMeasureCount(config);
    // Set counts are size_t while QSize holds int, so larger counts are cut to INT_MAX instead of
    // wrapping to a negative size.
    const auto clampInt = [](std::size_t n) { return int(std::min<std::size_t>(n, std::size_t(INT_MAX))); };
    switch (display) {
    case LeftHeadersOneMeasure:
        return QSize(nD, clampInt(left_sets));
    case LeftHeadersManyMeasures:
        return QSize(m, clampInt(left_sets));
    case TopHeadersOneMeasure:
        return QSize(clampInt(top_sets), nD);
    case TopHeadersManyMeasures:
        return QSize(clampInt(top_sets), m);
    case LeftAndTopHeaders:
        return QSize(clampInt(top_sets), clampInt(left_sets));
    default:
        return QSize(0, 0);
    }
}

void PivotTable::applySettings(Settings settings) { m_settings = std::move(settings); }

void PivotTable::setCancelState(std::shared_ptr<bool> cancel_flag, std::shared_ptr<QMutex> cancel_mutex)
{
    m_cancelFlag = std::move(cancel_flag);
    m_cancelMutex = std::move(cancel_mutex);
    // Before setupTable there is no worker and the state is just kept; afterwards it is passed on
    // at once.
    if (m_worker)
        m_worker->setCancelState(m_cancelFlag, m_cancelMutex);
}

QString PivotTable::title() const { return m_titleLabel ? m_titleLabel->text() : QString(); }

// The actions are made in setupTable; until then the list holds null pointers.
QList<QAction*> PivotTable::tableActions() const { return {m_copyAction, m_copyTableAction, m_selectAllAction}; }

bool PivotTable::setupTable(std::shared_ptr<bool> cancel_flag, std::shared_ptr<QMutex> cancel_mutex)
{
    // Meant for one call per table, since it makes the child widgets, the layout and the worker.
    // It blocks until the cells are there, yet events of this thread are still handled meanwhile.
    m_display = getDisplayType(m_config);
    const QString measureName = pivotDataTypeName(m_type);
    QString titleText;
    // The title names what the headers leave open: the measure when they list the data columns,
    // the data column when they list the measures, and both, as in "price - Sum", when they hold
    // only group texts.
    switch (m_display) {
    case LeftHeadersOneMeasure:
    case TopHeadersOneMeasure:
        titleText = measureName;
        break;
    case LeftHeadersManyMeasures:
    case TopHeadersManyMeasures:
        titleText = m_dataTitle;
        break;
    case LeftAndTopHeaders:
        titleText = QStringLiteral("%1 - %2").arg(m_dataTitle, measureName);
        break;
    default:
        break;
    }
    m_titleLabel = new QLabel(titleText, this);
    QFont titleFont(QStringLiteral("Lucida Sans Unicode"));
    titleFont.setPointSize(std::max(1, scaledPointSize(10, screenScaleFactor())));
    m_titleLabel->setFont(titleFont);

    m_model = new PivotTableModel(this);
    m_view = new AnalysisTableView(false, true, this);
    m_view->setModel(m_model);
    m_view->disableContextMenu();
    m_view->setFocusPolicy(Qt::NoFocus);
    // adjustSizes makes the grid as large as its contents, so there is nothing to scroll.
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The two separate header widgets take the place of the grid's own headers. The hidden ones
    // still hold the section sizes that adjustSizes reads and sets.
    m_view->horizontalHeader()->hide();
    m_view->verticalHeader()->hide();
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setVerticalStretch(255);
    m_view->setSizePolicy(policy);
    QFont cellFont = m_view->font();
    cellFont.setPointSize(std::max(1, scaledPointSize(10, screenScaleFactor())));
    m_model->font = cellFont;
    m_leftHeader = new AnalysisHeaderWidget(AnalysisHeaderWidget::RowHeaders, this);
    m_topHeader = new AnalysisHeaderWidget(AnalysisHeaderWidget::ColumnHeaders, this);
    m_leftHeader->disableContextMenu();
    m_topHeader->disableContextMenu();

    // The menu, its actions and the selection coupling of the three grids.
    m_copyAction = new QAction(QStringLiteral("Copy Selected Cells"), this);
    m_copyTableAction = new QAction(QStringLiteral("Copy Entire Table"), this);
    m_selectAllAction = new QAction(QStringLiteral("Select All"), this);
    connect(m_copyAction, &QAction::triggered, this, &PivotTable::onCopy);
    connect(m_copyTableAction, &QAction::triggered, this, &PivotTable::onCopyTable);
    connect(m_selectAllAction, &QAction::triggered, this, &PivotTable::onSelectAll);
    addActions({m_copyAction, m_copyTableAction, m_selectAllAction});
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &PivotTable::onCustomContextMenu);
    connect(m_view, &AnalysisTableView::clearHeaderSelectionSignal, this, &PivotTable::onClearHeaderSelection);
    connect(m_leftHeader, &AnalysisHeaderWidget::selectionChangedSignal, this,
            &PivotTable::onLeftHeaderSelectionChanged);
    connect(m_topHeader, &AnalysisHeaderWidget::selectionChangedSignal, this, &PivotTable::onTopHeaderSelectionChanged);
    connect(m_leftHeader, &AnalysisHeaderWidget::copySignal, this, &PivotTable::onCopy);
    connect(m_topHeader, &AnalysisHeaderWidget::copySignal, this, &PivotTable::onCopy);

    const int nL = int(m_config.left_header_cols.size());
    const int nT = int(m_config.top_header_cols.size());
    // L is the number of columns in the left header and T the number of rows in the top header:
    // one per grouping column, or a single one where the header lists data titles or measure
    // names. Two left columns and one top column give L = 2 and T = 1.
    const bool leftLevels =
        m_display == LeftHeadersOneMeasure || m_display == LeftHeadersManyMeasures || m_display == LeftAndTopHeaders;
    const int L = leftLevels ? nL : 1;
    const int T = m_display == LeftHeadersOneMeasure || m_display == LeftHeadersManyMeasures ? 1 : nT;
    const QSize grid = m_result ? gridSize(m_config, m_display, m_result->leftSets.size(), m_result->topSets.size())
                                : QSize(0, 0);
    const int R = grid.height();
    const int C = grid.width();
    // The dimensions come before the fill calls, as QTableWidget accepts items only inside its
    // current rows and columns, and the fill methods use these counts as loop limits.
    m_leftHeader->setRowCount(R);
    m_leftHeader->setColumnCount(L);
    m_leftHeader->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_topHeader->setRowCount(T);
    m_topHeader->setColumnCount(C);
    fillLeftHeader(L);
    fillTopHeader(T);

    // The cells come from the table's own thread while the interface waits here.
    qRegisterMetaType<PivotCellsPtr>("PivotCellsPtr");
    // Queued signals copy their arguments into events, which Qt can do only for types known to its
    // meta-type system.
    qRegisterMetaType<PivotResultPtr>("PivotResultPtr");
    qRegisterMetaType<PivotTableConfig>("PivotTableConfig");
    qRegisterMetaType<PivotTableDataType>("PivotTableDataType");
    qRegisterMetaType<PivotTableDisplayType>("PivotTableDisplayType");
    // Made without a parent because moveToThread refuses an object that has one. The finished
    // connection below frees it instead.
    m_worker = new PivotTableWorker;
    // Set before the thread starts, so the worker has its cancel flag from its first progress
    // report on.
    setCancelState(std::move(cancel_flag), std::move(cancel_mutex));
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    // The queued connection is what makes compute run on the worker's thread; the two connections
    // after it bring progress and result back to this one.
    connect(this, &PivotTable::computeSignal, m_worker, &PivotTableWorker::compute, Qt::QueuedConnection);
    connect(m_worker, &Worker::updateProgressSignal, this, &PivotTable::updateProgressSignal, Qt::QueuedConnection);
    connect(m_worker, &PivotTableWorker::finishedSignal, this, &PivotTable::onComputationFinished,
            Qt::QueuedConnection);
    m_thread.start(QThread::InheritPriority);

    m_completed = false;
    QEventLoop loop;
    // The worker's answer is queued to this thread and is handled only when loop.exec processes
    // events, so the quit cannot come before the loop runs.
    connect(this, &PivotTable::endLoopSignal, &loop, &QEventLoop::quit);
    emit computeSignal(m_result, m_config, m_type, m_dataIndex, R, C, m_display);
    loop.exec();
    // A cancel can arrive after the worker's last check, while its answer is still in the queue.
    // The shared flag is therefore read again under its mutex and overrides a completed result.
    if (m_cancelMutex && m_cancelFlag) {
        QMutexLocker lock(m_cancelMutex.get());
        if (*m_cancelFlag)
            m_completed = false;
    }
    if (!m_completed)
        return false;
    // The first call makes the container and the layout, the second sizes everything again with
    // these in place. After a cancel neither runs, so the table has no container.
    refreshCellTexts(true);
    refreshCellTexts(false);
    return true;
}

void PivotTable::fillLeftHeader(int left_cols)
{
    if (!m_result)
        return;
    switch (m_display) {
    case LeftHeadersOneMeasure:
    case LeftHeadersManyMeasures:
    case LeftAndTopHeaders: {
        const auto& sets = m_result->leftSets;
        std::vector<std::vector<std::pair<int, int>>> runs(static_cast<std::size_t>(left_cols));
        for (int c = 0; c < left_cols; ++c) {
            // Column c is merged over its first c + 1 texts, so equal texts join only if
            // everything to their left agrees too. With (A,x) and (B,x) the two x stay separate
            // cells.
            runs[std::size_t(c)] = prefixRuns(sets, std::size_t(c) + 1);
            // Only the first row of a run gets an item; the span added below covers the rest of
            // the run.
            for (const auto& [start, length] : runs[std::size_t(c)])
                m_leftHeader->setItem(start, c, headerItem(sets[std::size_t(start)][std::size_t(c)], false));
        }
        m_leftHeader->scaleColumnWidths(1.2f);
        for (int c = 0; c < left_cols; ++c)
            for (const auto& [start, length] : runs[std::size_t(c)])
                if (length > 1)
                    m_leftHeader->addSpan(start, c, length);
        break;
    }
    case TopHeadersOneMeasure:
        for (int i = 0; i < m_dataTitles.size(); ++i)
            m_leftHeader->setItem(i, 0, headerItem(m_dataTitles.at(i), false));
        m_leftHeader->scaleColumnWidths(1.2f);
        break;
    case TopHeadersManyMeasures:
        // Row i is named by the same getDataTypeAt lookup that compute uses for row i, which keeps
        // names and values in step.
        for (int i = 0; i < m_leftHeader->rowCount(); ++i)
            m_leftHeader->setItem(i, 0, headerItem(pivotDataTypeName(PivotTableWorker::getDataTypeAt(m_config, i)), false));
        m_leftHeader->scaleColumnWidths(1.2f);
        break;
    default:
        break;
    }
}

void PivotTable::fillTopHeader(int top_rows)
{
    if (!m_result)
        return;
    switch (m_display) {
    case TopHeadersOneMeasure:
    case TopHeadersManyMeasures:
    case LeftAndTopHeaders: {
        const auto& sets = m_result->topSets;
        for (int t = 0; t < top_rows; ++t) {
            // The left header's merging turned on its side: level t is a row, and a run stretches
            // over columns start to start + length - 1.
            for (const auto& [start, length] : prefixRuns(sets, std::size_t(t) + 1)) {
                m_topHeader->setItem(t, start, headerItem(sets[std::size_t(start)][std::size_t(t)], true));
                if (length > 1)
                    m_topHeader->addSpan(t, start, length);
            }
        }
        break;
    }
    case LeftHeadersOneMeasure:
        for (int i = 0; i < m_dataTitles.size() && i < m_topHeader->columnCount(); ++i)
            m_topHeader->setItem(0, i, headerItem(m_dataTitles.at(i), false));
        break;
    case LeftHeadersManyMeasures:
        for (int i = 0; i < m_topHeader->columnCount(); ++i)
            m_topHeader->setItem(0, i, headerItem(pivotDataTypeName(PivotTableWorker::getDataTypeAt(m_config, i)), false));
        break;
    default:
        break;
    }
}

void PivotTable::onComputationFinished(bool completed, PivotCellsPtr cells)
{
    // Called on the interface thread. Cells of a cancelled run are dropped, but the loop signal
    // goes out in either case, since setupTable waits for it.
    m_completed = completed;
    if (completed && m_model)
        m_model->setCells(std::move(cells));
    emit endLoopSignal();
}

void PivotTable::refreshCellTexts(bool first)
{
    if (!m_model)
        return;
    // New separators change the width of the texts, so the sizes are worked out again after the
    // format is set. The first call must pass true, because it makes the container that later
    // calls resize.
    const auto [decimal, group] = numberSeparators(int(m_settings.getNumberFormat()));
    m_model->setTextFormat(m_useThousands, decimal, group);
    adjustSizes(first);
}

void PivotTable::adjustSizes(bool first)
{
    QHeaderView* viewRows = m_view->verticalHeader();
    QHeaderView* viewCols = m_view->horizontalHeader();
    QHeaderView* leftRows = m_leftHeader->verticalHeader();
    QHeaderView* topRows = m_topHeader->verticalHeader();
    QHeaderView* topCols = m_topHeader->horizontalHeader();
    if (first) {
        // Rows as low as their font allows.
        for (QHeaderView* rows : {viewRows, leftRows, topRows})
            rows->setDefaultSectionSize(std::max(10, rows->minimumSectionSize()));
    }
    m_view->scaleColumnWidths(1.2f);
    m_topHeader->scaleColumnWidths(1.2f);
    const int C = m_model->columnCount();
    // Each column takes the wider of its two widths, so that header and cells line up: 60 in the
    // grid and 75 in the header make both 75.
    for (int c = 0; c < C; ++c) {
        const int width = std::max(viewCols->sectionSize(c), topCols->sectionSize(c));
        viewCols->resizeSection(c, width);
        topCols->resizeSection(c, width);
    }
    // Every row keeps the default height: one height for the grid and the left header.
    const int rowHeight = std::max(viewRows->defaultSectionSize(), leftRows->defaultSectionSize());
    viewRows->setDefaultSectionSize(rowHeight);
    leftRows->setDefaultSectionSize(rowHeight);

    const auto fit = [](QTableView* grid) {
        // The frame is drawn on both sides, so a content length of 200 with a frame of 1 needs 202
        // pixels.
        const int frame = 2 * grid->frameWidth();
        grid->setFixedSize(grid->horizontalHeader()->length() + frame, grid->verticalHeader()->length() + frame);
    };
    fit(m_view);
    fit(m_leftHeader);
    fit(m_topHeader);
    // Neighbouring borders on one line.
    const int X = m_leftHeader->width() - m_leftHeader->frameWidth();
    // Moving the grid back by one frame width lays its border over the header's. A top header 42
    // pixels high with a frame of 1 ends at pixel row 41, which is where the grid begins.
    const int Y = m_topHeader->height() - m_topHeader->frameWidth();
    // setParent hides a widget, which is why the three grids are shown again once the layout is
    // made.
    if (first) {
        m_container = new QWidget(this);
        m_leftHeader->setParent(m_container);
        m_topHeader->setParent(m_container);
        m_view->setParent(m_container);
    }
    m_leftHeader->move(0, Y);
    m_topHeader->move(X, 0);
    m_view->move(X, Y);
    // Qt limits a widget's size to QWIDGETSIZE_MAX, 16777215 pixels. A million rows of 20 pixels
    // would be 20 million, so the container is capped.
    m_container->setFixedSize(std::min(QWIDGETSIZE_MAX, m_view->x() + m_view->width() + 1),
                              std::min(QWIDGETSIZE_MAX, m_view->y() + m_view->height() + 1));
    if (first) {
        // Done on the first call only, as a widget can have just one layout.
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_titleLabel, 0, Qt::AlignHCenter);
        layout->addWidget(m_container, 0, Qt::AlignHCenter);
        m_leftHeader->show();
        m_topHeader->show();
        m_view->show();
    }
    // A title wider than a small table ("unit price - Sum" over one column) widens the table's
    // place rather than being cut; the grid stays centred under it.
    const int width = std::max(m_container->width(), m_titleLabel->sizeHint().width());
    setFixedSize(width, std::min(QWIDGETSIZE_MAX, m_container->height() + 30));
}

QStringList PivotTable::getHeaderTitles(bool left, bool quote) const
{
    QStringList titles = left ? m_leftTitles : m_topTitles;
    // If all titles are blank the list comes back empty, which copyTable takes as no titles at
    // all. One blank among others keeps its place: ("", City) stays two entries. The blank test
    // looks at the title before it is turned into a CSV field.
    bool allEmpty = true;
    for (QString& title : titles) {
        if (!title.trimmed().isEmpty())
            allEmpty = false;
        if (quote)
            title = analysisCsvField(title);
    }
    return allEmpty ? QStringList() : titles;
}

void PivotTable::copyTable()
{
    if (!m_model)
        return;
    const int R = m_model->rowCount();
    const int C = m_model->columnCount();
    const int L = m_leftHeader->columnCount();
    const int T = m_topHeader->rowCount();
    const QStringList leftTitles = getHeaderTitles(true, true);
    const QStringList topTitles = getHeaderTitles(false, true);
    const auto titleAt = [](const QStringList& list, int i) { return i >= 0 && i < list.size() ? list.at(i) : QString(); };
    const auto itemText = [](const QTableWidget* grid, int r, int c) {
        // Cells covered by a span have no item, so a merged header text is copied once and the
        // rest of its run becomes empty fields.
        const QTableWidgetItem* item = grid->item(r, c);
        return item ? analysisCsvField(item->text()) : QString();
    };
    QString csv;
    QString plain;
    // Each line goes into both texts with the same fields, separated by commas in one and by tabs
    // in the other.
    const auto addLine = [&](const QStringList& fields) {
        csv += fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
        plain += fields.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    };
    QStringList fields;
    // The title line is filled up to L + C fields, the width of every other line: L = 2 and C = 3
    // give the title and four empty fields.
    fields << analysisCsvField(title());
    for (int i = 1; i < L + C; ++i)
        fields << QString();
    addLine(fields);
    for (int t = 0; t < T; ++t) {
        fields.clear();
        // Upper header lines carry only the top title of their level, in the last field before the
        // grid's columns. The lowest line holds the left titles too.
        if (t < T - 1) {
            for (int i = 0; i < L - 1; ++i)
                fields << QString();
            fields << titleAt(topTitles, t);
        } else {
            for (int i = 0; i < L - 1; ++i)
                fields << titleAt(leftTitles, i);
            const QString lastLeft = leftTitles.isEmpty() ? QString() : titleAt(leftTitles, L - 1);
            const QString lastTop = topTitles.isEmpty() ? QString() : titleAt(topTitles, T - 1);
            // The corner field belongs to the last left title and the last top title. With Region
            // and City on the left and Year on top, the line begins with Region, then City\Year.
            // If one side has no titles, the other stands alone without the backslash.
            if (leftTitles.isEmpty() && topTitles.isEmpty())
                fields << QString();
            else if (leftTitles.isEmpty())
                fields << lastTop;
            else if (topTitles.isEmpty())
                fields << lastLeft;
            else
                fields << QStringLiteral("%1\\%2").arg(lastLeft, lastTop);
        }
        for (int c = 0; c < C; ++c)
            fields << itemText(m_topHeader, t, c);
        addLine(fields);
    }
    for (int r = 0; r < R; ++r) {
        fields.clear();
        for (int c = 0; c < L; ++c)
            fields << itemText(m_leftHeader, r, c);
        // Takes the display text, so numbers are copied with the separators shown on screen and
        // absent groups as empty fields.
        for (int c = 0; c < C; ++c)
            fields << analysisCsvField(m_model->data(m_model->index(r, c)).toString());
        addLine(fields);
    }
    putOnClipboard({csv, plain});
}

void PivotTable::onCopy()
{
    // Copies the grid's selection even when a header sent the signal; choosing header cells has
    // already selected the grid lines that belong to them.
    if (m_view)
        m_view->copySelectedCells();
}

void PivotTable::onCopyTable() { copyTable(); }

void PivotTable::onSelectAll()
{
    if (m_view)
        m_view->onSelectAll();
}

void PivotTable::onCustomContextMenu(QPoint pos)
{
    // The menu lives only for this call. The actions are children of the table, so they outlast it
    // and can be added again next time.
    QMenu menu(this);
    menu.addAction(m_copyAction);
    menu.addAction(m_copyTableAction);
    menu.addAction(m_selectAllAction);
    menu.exec(mapToGlobal(pos));
}

void PivotTable::onClearHeaderSelection()
{
    for (AnalysisHeaderWidget* header : {m_leftHeader, m_topHeader}) {
        if (!header)
            continue;
        // Blocked so that clearing a header does not come back as a selection change and alter the
        // grid's selection through selectHeaderLines.
        const QSignalBlocker blocker(header);
        header->clearSelection();
    }
}

void PivotTable::onLeftHeaderSelectionChanged(QList<QTableWidgetSelectionRange> range_list, bool new_selection)
{
    selectHeaderLines(range_list, new_selection, true);
}

void PivotTable::onTopHeaderSelectionChanged(QList<QTableWidgetSelectionRange> range_list, bool new_selection)
{
    selectHeaderLines(range_list, new_selection, false);
}

void PivotTable::selectHeaderLines(const QList<QTableWidgetSelectionRange>& range_list, bool new_selection, bool rows)
{
    // Whole rows need at least one column, and whole columns at least one row; otherwise
    // lineSelection would compute a last line of -1.
    if (!m_view || !m_model || (rows ? m_model->columnCount() : m_model->rowCount()) == 0)
        return;
    // Without a new selection the earlier lines stay, in the grid as well as in the other header,
    // and the new ranges are added to them.
    if (new_selection) {
        AnalysisHeaderWidget* other = rows ? m_topHeader : m_leftHeader;
        const QSignalBlocker blocker(other);
        other->clearSelection();
        m_view->clearSelection();
    }
    std::vector<std::pair<int, int>> lines;
    // Only the extent along the chosen direction counts. Ranges in different header levels can
    // cover the same lines; lineSelection joins them.
    for (const QTableWidgetSelectionRange& range : range_list) {
        if (rows)
            lines.emplace_back(range.topRow(), range.bottomRow());
        else
            lines.emplace_back(range.leftColumn(), range.rightColumn());
    }
    m_view->selectionModel()->select(lineSelection(*m_model, lines, rows), QItemSelectionModel::Select);
}

void PivotTable::keyPressEvent(QKeyEvent* event)
{
    // Matches the platform's copy shortcut. Other keys go to QWidget, which ignores those it does
    // not use so that they reach the parent.
    if (event->matches(QKeySequence::Copy)) {
        onCopy();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
