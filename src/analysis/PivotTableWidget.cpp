/*
 * Carries a pivot from the controls to a worker thread and back onto the screen as a grid of
 * tables in a scroll area. Changes in the controls meet in a timer, after which the columns decide
 * whether the data is grouped again or the tables are rebuilt from the result already held. While
 * a run is under way m_running turns further runs away and the model is held busy, because the
 * worker reads the table's store. The answer comes back with the configuration it was computed
 * for. An overlay says what is missing or that the run was halted.
 */
#include "analysis/PivotTableWidget.h"

#include "analysis/AnalysisTabParts.h"
#include "analysis/PivotTable.h"
#include "analysis/PivotTableControlsWidget.h"
#include "data/TableData.h"
#include "widgets/ColorUtils.h"
#include "widgets/ControlsStrip.h"
#include "widgets/StyledBackground.h"
#include "widgets/TranslatedTexts.h"
#include "widgets/WidthFitting.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

PivotTableWidget::PivotTableWidget(TableModel* model, Settings settings, QWidget* parent)
    : QWidget(parent)
    , m_tableModel(model)
    , m_liveModel(model)
    , m_settings(std::move(settings))
{
    setupUi();
}

// quit() lets a computation already running finish, and wait() blocks until it has. The thread
// must be over before the members go, since the worker reads the table and the cancel flag; the
// table's hold is given up after that.
PivotTableWidget::~PivotTableWidget()
{
    m_thread.quit();
    m_thread.wait();
    // A table already gone cannot be released; its flag went with it.
    if (!m_liveModel)
        (void)m_busy.release();
}

void PivotTableWidget::setupUi()
{
    m_controls = new PivotTableControlsWidget(m_tableModel, this);
    // No fixed width: the controls' layout gives their least width in the font in effect, which
    // may grow after they are built; below it the strip scrolls. Their height is their own.
    m_controls->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scrollArea->setWidgetResizable(false);
    m_scrollArea->setAttribute(Qt::WA_TranslucentBackground, false);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(new ControlsStrip(m_controls, this));
    layout->addWidget(m_scrollArea);

    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_run = new AnalysisRunState(this);
    connect(m_run, &AnalysisRunState::canceledSignal, this, &PivotTableWidget::onProgressUpdateCanceled);

    qRegisterMetaType<PivotRequest>("PivotRequest");
    qRegisterMetaType<PivotResultPtr>("PivotResultPtr");
    qRegisterMetaType<PivotTableConfig>("PivotTableConfig");
    // Shares the run's cancel flag and mutex, as a queued signal would not reach the worker while
    // it is busy in a computation.
    m_worker = new PivotTableWidgetWorker(m_run->cancelFlag(), m_run->cancelMutex());
    connect(this, &PivotTableWidget::computePivotTableDataSignal, m_worker,
            &PivotTableWidgetWorker::computePivotTableData, Qt::QueuedConnection);
    connect(m_worker, &PivotTableWidgetWorker::finishedSignal, this, &PivotTableWidget::onComputePivotTableDataFinished,
            Qt::QueuedConnection);
    startTabWorker(this, m_worker, m_thread);

    applySettings(m_settings);

    connect(m_controls, &PivotTableControlsWidget::configChangedSignal, this, &PivotTableWidget::onControlsChanged);
    connect(m_controls, &PivotTableControlsWidget::itemEnabledChangedSignal, this,
            &PivotTableWidget::onControlsChanged);
    connect(m_controls, &PivotTableControlsWidget::itemDeletedSignal, this, &PivotTableWidget::onControlsChanged);
    connect(m_controls, &PivotTableControlsWidget::colsChangedSignal, this, &PivotTableWidget::onControlsChanged);
    connect(m_controls, &PivotTableControlsWidget::addSelectedColsSignal, this, &PivotTableWidget::onAddButtonClicked);
    connect(m_controls, &PivotTableControlsWidget::refreshSignal, this, &PivotTableWidget::onRefreshButtonClicked);
    connect(m_controls, &PivotTableControlsWidget::clearSignal, this, &PivotTableWidget::onClearButtonClicked);
    connect(m_controls, &PivotTableControlsWidget::thousandsSeparatorsToggledSignal, this,
            &PivotTableWidget::thousandsSeparatorsToggledSignal);
    connect(m_timer, &QTimer::timeout, this, &PivotTableWidget::refreshBasedOnControls);
}

// A flag's index is cast to the measure, so the order here must follow PivotTableDataType. With
// sum and count on, indexes 0 and 3 pass and the result is Sum, Count; createPivotTables() uses
// that order for its columns of tables.
std::vector<PivotTableDataType> PivotTableWidget::getSelectedMeasures(const PivotTableConfig& config)
{
    std::vector<PivotTableDataType> measures;
    const bool flags[] = {config.sum_enabled,   config.mean_enabled,     config.median_enabled,
                          config.count_enabled, config.variance_enabled, config.std_dev_enabled};
    for (int type = 0; type < 6; ++type)
        if (flags[type])
            measures.push_back(PivotTableDataType(type));
    return measures;
}

void PivotTableWidget::applySettings(Settings settings)
{
    m_settings = std::move(settings);
    m_controls->applySettings(m_settings);
    for (const auto& row : m_tableGrid)
        for (PivotTable* table : row)
            table->applySettings(m_settings);
}

bool PivotTableWidget::useThousandsSeparators() const { return m_controls->getUseThousandsSeparators(); }

// The setter of the controls is silent, so this does not come back through
// thousandsSeparatorsToggledSignal(). Other texts may need other widths, hence the new layout;
// without tables both closing calls return at once.
void PivotTableWidget::setUseThousandsSeparators(bool use, bool recompute)
{
    m_controls->setUseThousandsSeparators(use);
    for (const auto& row : m_tableGrid) {
        for (PivotTable* table : row) {
            table->setUseThousands(use);
            if (recompute)
                table->refreshCellTexts(false);
        }
    }
    layoutPivotTables();
    resizeTableContainer();
}

// ---- Control changes ----

void PivotTableWidget::onControlsChanged() { m_timer->start(250); }

// Reached once a burst of changes has been quiet for 250 ms, as a further change starts the timer
// anew. With the same columns the held result still fits and the tables are rebuilt from it, as
// when a measure is ticked; other columns need the data grouped again.
void PivotTableWidget::refreshBasedOnControls()
{
    m_timer->stop();
    if (m_running) {
        // The run in flight ends first; the change is taken up then.
        m_timer->start(250);
        return;
    }
    const PivotTableConfig config = m_controls->getConfig();
    if (config.sameColumns(m_config)) {
        m_config = config;
        refreshMessage(false);
        pivotData(false);
    } else {
        // Set before the clearing, because clearTables() ends in refreshMessage(), which judges
        // what is missing by m_config.
        m_config = config;
        clearTables(false);
        pivotData(true);
    }
}

void PivotTableWidget::onAddButtonClicked() { addSelectedColumns(); }

// Adds the selected columns that are not yet in m_config: those with a detected value type of 1
// become data, the rest left headers. The measures stay as set. If nothing new is selected, the
// tables shown are left alone.
void PivotTableWidget::addSelectedColumns()
{
    if (!m_tableModel || m_running)
        return;
    std::vector<int> cols = m_tableModel->selectedCols(IndexModel, false);
    const auto listed = [this](int col) {
        const auto has = [col](const std::vector<int>& v) { return std::find(v.begin(), v.end(), col) != v.end(); };
        return has(m_config.left_header_cols) || has(m_config.top_header_cols) || has(m_config.data_cols);
    };
    cols.erase(std::remove_if(cols.begin(), cols.end(), listed), cols.end());
    if (cols.empty())
        return;
    clearTables(false);
    for (int col : cols) {
        if (m_tableModel->detectColumnValueType(col) == 1)
            m_config.data_cols.push_back(col);
        else
            m_config.left_header_cols.push_back(col);
    }
    m_config.fillPositions();
    m_controls->setConfig(m_config);
    pivotData(true);
}

// Replaces the configuration instead of adding to it: numeric columns become data, the others left
// headers, and the sum is switched on. The columns are sorted into local lists first, so a cancel
// during the check leaves m_config and the controls as they were.
void PivotTableWidget::pivotSelectedColumns()
{
    if (!m_tableModel || m_running)
        return;
    m_timer->stop();
    startProgress();
    const QMetaObject::Connection progress =
        connect(m_tableModel, &TableModel::updateProgressSignal, this, &PivotTableWidget::updateProgress);
    m_progress.progressStages = {15};
    m_progress.stageIndex = -1;
    m_progress.nextProgressStage();
    std::vector<int> cols;
    m_tableModel->getSelectedCols(cols, IndexModel, false);
    std::vector<int> left;
    std::vector<int> data;
    for (std::size_t k = 0; k < cols.size(); ++k) {
        m_progress.setProgressSubRange(int(k), int(cols.size()));
        if (m_run->isCancelled())
            break;
        if (m_tableModel->isColumnAllNumbers(cols[k]))
            data.push_back(cols[k]);
        else
            left.push_back(cols[k]);
    }
    disconnect(progress);
    if (m_run->isCancelled()) {
        m_run->closeDialog();
        refreshMessage(true);
        resetProgressStages();
        return;
    }
    m_config.clear();
    m_config.left_header_cols = std::move(left);
    m_config.data_cols = std::move(data);
    m_config.sum_enabled = true;
    m_config.fillPositions();
    m_controls->setConfig(m_config);
    clearTables(false);
    pivotData(true);
}

void PivotTableWidget::onRefreshButtonClicked()
{
    if (m_running)
        return;
    clearTables(false);
    pivotData(true);
}

void PivotTableWidget::onClearButtonClicked()
{
    if (m_running)
        return;
    m_timer->stop();
    clearTables(true);
}

void PivotTableWidget::onComputeButtonClicked()
{
    if (!m_running)
        pivotData(true);
}

// ---- Computing and showing ----

void PivotTableWidget::pivotData(bool recompute)
{
    if (m_messageOverlay)
        m_messageOverlay->hide();
    if (!m_resultContainer) {
        m_resultContainer = new QWidget;
        m_resultContainer->setFixedSize(1, 1);
        m_scrollArea->setWidget(m_resultContainer);
    }
    if (!recompute) {
        // False means that createPivotTables() has put up its own message, too large or halted;
        // refreshMessage(false) could hide it again.
        if (createPivotTables()) {
            layoutPivotTables();
            refreshMessage(false);
        }
        return;
    }
    const std::size_t nH = m_config.left_header_cols.size() + m_config.top_header_cols.size();
    // Measures are not asked for here: the grouping runs without one, and ticking a measure later
    // can then build its tables from the held result.
    if (!m_tableModel || nH == 0 || m_config.data_cols.empty()) {
        // Nothing a table could show: only the guidance.
        m_result.reset();
        // pivotSelectedColumns() may have opened the dialog already, for instance when the
        // selected columns are all numbers and leave no header.
        m_run->closeDialog();
        resetProgressStages();
        refreshMessage(false);
        return;
    }
    startProgress();
    m_progress.progressStages.push_back(80);
    m_progress.nextProgressStage();

    PivotRequest request;
    const TableData& data = m_tableModel->tableData();
    request.tableData = &m_tableModel->tableData();
    // The configuration counts columns as the model shows them, the worker as the store does, so
    // they are translated before the request leaves.
    for (int c : m_config.left_header_cols)
        request.rawLeft.push_back(data.rawColFromModelCol(c, false));
    for (int c : m_config.top_header_cols)
        request.rawTop.push_back(data.rawColFromModelCol(c, false));
    for (int c : m_config.data_cols)
        request.rawData.push_back(data.rawColFromModelCol(c, false));
    request.config = m_config;
    request.headerRows = m_tableModel->num_header_rows;
    const auto [decimal, group] = numberSeparators(int(m_tableModel->number_format));
    request.decimalSeparator = decimal;
    request.groupSeparator = group;
    request.caseSensitive = m_settings.getBool(SettingId::CaseSensitiveSorting);
    // The worker reads the table's store: the table stays as it is until the answer is in.
    holdTable(true);
    m_running = true;
    emit computePivotTableDataSignal(std::move(request));
}

void PivotTableWidget::startProgress()
{
    m_run->start(tr("Computing pivot table..."), this);
    // A run begun by pivotSelectedColumns() has its first stage of 15 behind it; resetting only
    // when none is active lets pivotData() add its stage of 80 to it.
    if (!m_progressActive) {
        m_progress = WorkerProgress();
        m_progressActive = true;
    }
}

void PivotTableWidget::resetProgressStages()
{
    m_progress = WorkerProgress();
    m_progressActive = false;
}

// Maps a share from 0 to 1 onto the present sub-range and cuts it to a whole percent: in a range
// from 15 to 95 a share of 0.5 gives 15 + 80 * 0.5 = 55.
void PivotTableWidget::updateProgress(float proportion)
{
    const float value =
        float(m_progress.subRangeStart) + float(m_progress.subRangeEnd - m_progress.subRangeStart) * proportion;
    m_run->setPercent(int(value));
}

// Raises the flag and resets the stages, no more: m_running and the hold on the table last until
// the worker has answered, as it may still be reading.
void PivotTableWidget::onProgressUpdateCanceled()
{
    if (!m_run->isCancelled())
        m_run->cancel();
    resetProgressStages();
}

void PivotTableWidget::onProgressUpdateComplete() { resetProgressStages(); }

// Ends a run in either way. On a failure or a cancel the hold, the result and the old tables go,
// and the halted message offers another run. On success the tables are built before m_running and
// the hold are given up, and the layout follows unless createPivotTables() has put up its own
// message.
void PivotTableWidget::onComputePivotTableDataFinished(bool completed, PivotResultPtr result, PivotTableConfig config)
{
    // A Cancel pressed after the worker's last check still counts.
    if (!completed || !result || m_run->isCancelled()) {
        m_running = false;
        holdTable(false);
        m_run->closeDialog();
        m_result.reset();
        removeResultContainer();
        refreshMessage(true);
        resetProgressStages();
        return;
    }
    m_result = std::move(result);
    m_config = std::move(config);
    m_progress.nextProgressStage();
    const bool shown = createPivotTables();
    m_running = false;
    holdTable(false);
    if (shown) {
        layoutPivotTables();
        refreshMessage(false);
    }
    resetProgressStages();
    m_run->closeDialog();
    // Tables rebuilt later from the held result look at the same flag without a new start(), so a
    // leftover cancel would halt them.
    m_run->clearFlag();
}

void PivotTableWidget::holdTable(bool hold)
{
    if (hold && m_tableModel && !m_busy)
        m_busy = std::make_unique<TableModel::BusyScope>(*m_tableModel);
    else if (!hold)
        m_busy.reset();
}

// Takes the titles from the model's first row while that is a header row of the store. Otherwise
// it uses the values of one combination, whose key holds the left headers' values before the top
// ones; offset tells where cols begin in it. With two left columns, the first top title is at
// place 2.
QStringList PivotTableWidget::fieldTitles(const std::vector<int>& cols, std::size_t offset) const
{
    QStringList titles;
    if (cols.empty() || !m_tableModel)
        return titles;
    const TableData& data = m_tableModel->tableData();
    const bool headerShown = m_tableModel->num_header_rows > 0 && m_tableModel->rowCount() > 0 &&
                             data.rawRowFromModelRow(0) < m_tableModel->num_header_rows;
    if (headerShown) {
        for (int col : cols)
            titles << m_tableModel->data(m_tableModel->index(0, col)).toString();
        return titles;
    }
    // Without a header row the first combination in the headers' order stands in for the titles.
    if (!m_result || m_result->values.empty())
        return titles;
    std::vector<QString> first;
    if (!m_result->leftSets.empty()) {
        first = m_result->leftSets.front();
        // A left set need not occur together with a given top set, so the first pairing that has
        // values is looked for. If there is none, the key ends after the left part and the top
        // titles stay empty.
        for (const auto& top : m_result->topSets) {
            std::vector<QString> key = first;
            key.insert(key.end(), top.begin(), top.end());
            if (m_result->values.count(key)) {
                first = std::move(key);
                break;
            }
        }
    } else if (!m_result->topSets.empty()) {
        first = m_result->topSets.front();
    }
    for (std::size_t i = 0; i < cols.size(); ++i)
        titles << (offset + i < first.size() ? first[offset + i] : QString());
    return titles;
}

// Builds the tables for m_config from m_result, unplaced and outside the scroll area until
// layoutPivotTables() runs. True also covers having nothing to build; false means too large or
// cancelled, with the message already shown.
bool PivotTableWidget::createPivotTables()
{
    const std::vector<PivotTableDataType> measures = getSelectedMeasures(m_config);
    if (!m_result)
        return true;
    const QStringList dataTitles = m_tableModel ? m_tableModel->getColumnTitles(m_config.data_cols) : QStringList();
    const int nD = int(m_config.data_cols.size());
    const int m = int(measures.size());
    const std::size_t nL = m_config.left_header_cols.size();
    const std::size_t nT = m_config.top_header_cols.size();
    if (nD == 0 || m == 0 || nL + nT == 0) {
        removeResultContainer();
        return true;
    }
    // With both kinds of headers there is a table for each data column and measure: two data
    // columns and three measures make 2 rows of 3. The two many-measures displays have a table per
    // data column, one below the other, and the remaining ones a single table.
    const PivotTableDisplayType display = PivotTable::getDisplayType(m_config);
    int gridRows = 1;
    int gridCols = 1;
    if (display == LeftHeadersManyMeasures || display == TopHeadersManyMeasures) {
        gridRows = nD;
    } else if (display == LeftAndTopHeaders) {
        gridRows = nD;
        gridCols = m;
    }

    // The size guard: a grid beyond these bounds would need gigabytes and a layout taller than
    // a widget can be.
    const QSize grid = PivotTable::gridSize(m_config, display, m_result->leftSets.size(), m_result->topSets.size());
    const qint64 totalRows = qint64(grid.height()) * gridRows;
    const qint64 totalCols = qint64(grid.width()) * gridCols;
    if (grid.height() > kMaxTableRows || grid.width() > kMaxTableCols || totalRows > kMaxTotalRows ||
        totalCols > kMaxTotalCols || totalRows * totalCols > kMaxCells) {
        removeResultContainer();
        // The text is passed as a function that holds the two counts, so changeEvent() can make it
        // again in another language.
        showMessageText(
            [totalRows, totalCols] {
                return tr("This pivot table is too large to show: %1 rows by %2 columns.<br>"
                          "Choose header columns with fewer distinct values.")
                    .arg(QLocale().toString(totalRows), QLocale().toString(totalCols));
            },
            false);
        return false;
    }

    removeResultContainer();
    m_resultContainer = new QWidget;
    m_resultContainer->setFixedSize(1, 1);
    m_tableGrid.assign(std::size_t(gridRows), std::vector<PivotTable*>());
    const bool thousands = m_controls->getUseThousandsSeparators();
    const QStringList leftTitles = fieldTitles(m_config.left_header_cols, 0);
    const QStringList topTitles = fieldTitles(m_config.top_header_cols, nL);
    const int tables = gridRows * gridCols;
    int built = 0;
    // Table building reads only the result, but the tables' event loops must not see the
    // table closed or the controls taken up under them.
    struct RunningScope
    {
        // Restores the former value, not false: it is true in a run's own finish handler, which
        // clears it itself, and false when tables are rebuilt from the held result.
        explicit RunningScope(bool& running)
            : flag(running), before(running)
        {
            flag = true;
        }
        ~RunningScope() { flag = before; }
        bool& flag;
        bool before;
    } running(m_running);
    std::optional<TableModel::BusyScope> busy;
    if (m_tableModel)
        busy.emplace(*m_tableModel);
    for (int i = 0; i < gridRows; ++i) {
        for (int j = 0; j < gridCols; ++j) {
            auto* table = new PivotTable(m_config, measures[std::size_t(j)], dataTitles, i, thousands, m_result,
                                         leftTitles, topTitles, m_resultContainer);
            m_tableGrid[std::size_t(i)].push_back(table);
            table->applySettings(m_settings);
            if (m_progressActive && m_progress.stageIndex >= 0)
                m_progress.setProgressSubRange(built, tables);
            // Connected to one table at a time, so that its share from 0 to 1 fills the sub-range
            // set above and not another table's.
            const QMetaObject::Connection progress =
                connect(table, &PivotTable::updateProgressSignal, this, &PivotTableWidget::updateProgress);
            const bool complete = table->setupTable(m_run->cancelFlag(), m_run->cancelMutex());
            disconnect(progress);
            ++built;
            if (!complete) {
                // A table cancelled while built: nothing of the run is shown, as for a cancel
                // during the grouping.
                m_result.reset();
                removeResultContainer();
                refreshMessage(true);
                return false;
            }
        }
    }
    return true;
}

// Gives a row the height of its tallest table and a column the width of its widest, so the tables
// line up. With columns 200 and 300 wide, they start at x = 10 and 10 + 200 + 20 = 230; a first
// row 100 high puts the next at y = 120.
void PivotTableWidget::layoutPivotTables()
{
    if (m_tableGrid.empty() || !m_resultContainer)
        return;
    const std::size_t rows = m_tableGrid.size();
    const std::size_t cols = m_tableGrid.front().size();
    std::vector<int> heights(rows, 0);
    std::vector<int> widths(cols, 0);
    for (std::size_t i = 0; i < rows; ++i)
        for (std::size_t j = 0; j < cols && j < m_tableGrid[i].size(); ++j) {
            heights[i] = std::max(heights[i], m_tableGrid[i][j]->height());
            widths[j] = std::max(widths[j], m_tableGrid[i][j]->width());
        }
    resizeTableContainer();
    int y = 0;
    for (std::size_t i = 0; i < rows; ++i) {
        int x = 10;
        for (std::size_t j = 0; j < cols && j < m_tableGrid[i].size(); ++j) {
            m_tableGrid[i][j]->move(x, y);
            m_tableGrid[i][j]->show();
            x += widths[j] + 20;
        }
        y += heights[i] + 20;
    }
    for (const auto& row : m_tableGrid)
        for (PivotTable* table : row)
            table->applySettings(m_settings);
    if (m_scrollArea->widget() != m_resultContainer)
        m_scrollArea->setWidget(m_resultContainer);
}

// Matches the gaps of layoutPivotTables(). Columns of 200 and 300 give 220 + 320 = 540, 10 more
// than the last table's edge at 530; rows of 100 and 150 give 250 + 20 = 270, without a gap below.
// The sums are in 64 bits and cut to the largest size a widget can have.
void PivotTableWidget::resizeTableContainer()
{
    if (m_tableGrid.empty() || !m_resultContainer)
        return;
    const std::size_t rows = m_tableGrid.size();
    const std::size_t cols = m_tableGrid.front().size();
    qint64 width = 0;
    qint64 height = 0;
    for (std::size_t j = 0; j < cols; ++j) {
        int w = 0;
        for (std::size_t i = 0; i < rows; ++i)
            if (j < m_tableGrid[i].size())
                w = std::max(w, m_tableGrid[i][j]->width());
        width += w + 20;
    }
    for (std::size_t i = 0; i < rows; ++i) {
        int h = 0;
        for (PivotTable* table : m_tableGrid[i])
            h = std::max(h, table->height());
        height += h;
    }
    height += 20 * qint64(rows - 1);
    m_resultContainer->setFixedSize(int(std::min<qint64>(width, QWIDGETSIZE_MAX)),
                                    int(std::min<qint64>(height, QWIDGETSIZE_MAX)));
}

// Empties the grid first, as its tables are children of the container and go with it. The
// container is taken back from the scroll area and deleted later, once control returns to the
// event loop, since a table in it may still be handling an event.
void PivotTableWidget::removeResultContainer()
{
    m_tableGrid.clear();
    if (!m_resultContainer)
        return;
    if (m_scrollArea->widget() == m_resultContainer)
        m_scrollArea->takeWidget();
    m_resultContainer->hide();
    m_resultContainer->deleteLater();
    m_resultContainer = nullptr;
}

void PivotTableWidget::clearTables(bool clear_config)
{
    if (clear_config)
        m_config.clear();
    m_result.reset();
    removeResultContainer();
    refreshMessage(false);
}

// ---- Message ----

void PivotTableWidget::showMessageText(std::function<QString()> text, bool showCompute)
{
    // Built at the first message, so the label and the button are null until then and other
    // methods test for that. The overlay is no part of a layout; its size is set here and in
    // resizeEvent().
    if (!m_messageOverlay) {
        m_messageOverlay = new QWidget(m_scrollArea);
        auto* layout = new QVBoxLayout(m_messageOverlay);
        layout->setSpacing(20);
        layout->addStretch();
        m_messageLabel = new QLabel(m_messageOverlay);
        QFont labelFont = m_messageLabel->font();
        labelFont.setPointSize(14);
        m_messageLabel->setFont(labelFont);
        m_messageLabel->setAlignment(Qt::AlignCenter);
        m_messageLabel->setTextFormat(Qt::RichText);
        layout->addWidget(m_messageLabel, 0, Qt::AlignHCenter);
        m_computeButton = new QPushButton(tr("Compute"), m_messageOverlay);
        followLanguage(m_computeButton, [this] { m_computeButton->setText(tr("Compute")); });
        m_computeButton->setFixedSize(130, 30);
        QFont buttonFont = m_computeButton->font();
        buttonFont.setPointSize(std::max(1, scaledPointSize(12, screenScaleFactor())));
        m_computeButton->setFont(buttonFont);
        m_computeButton->setFocusPolicy(Qt::ClickFocus);
        m_computeButton->setFlat(true);
        m_computeButton->hide();
        connect(m_computeButton, &QPushButton::clicked, this, &PivotTableWidget::onComputeButtonClicked);
        layout->addWidget(m_computeButton, 0, Qt::AlignHCenter);
        layout->addStretch();
    }
    m_messageOverlay->resize(m_scrollArea->size());
    m_messageText = std::move(text);
    setMessageText();
    m_computeButton->setVisible(showCompute);
    m_messageOverlay->show();
    m_messageOverlay->raise();
}

void PivotTableWidget::setMessageText()
{
    m_messageLabel->setText(m_messageText());
    m_messageLabel->adjustSize();
}

void PivotTableWidget::refreshMessage(bool halted)
{
    if (halted) {
        showMessageText([] { return tr("Pivot table computation was halted."); }, true);
        resetProgressStages();
        return;
    }
    if (m_computeButton)
        m_computeButton->hide();
    const bool headers = !m_config.left_header_cols.empty() || !m_config.top_header_cols.empty();
    const bool data = !m_config.data_cols.empty();
    const bool measures = !getSelectedMeasures(m_config).empty();
    if (headers && data && measures) {
        if (m_messageOverlay)
            m_messageOverlay->hide();
        return;
    }
    // The three flags are captured by value, so a repeat in another language describes the same
    // state. With data but neither headers nor measures the text is the headers sentence, the hint
    // at the button and the request for a measure.
    showMessageText(
        [headers, data, measures] {
            QString text;
            if (!data && !headers)
                text = tr("Populate one of the Header lists and the Data list to see tables.");
            else if (!data)
                text = tr("Populate the Data list to see tables.");
            else if (!headers)
                text = tr("Populate the Left Headers or Top Headers list to see tables.");
            if (!text.isEmpty())
                text += tr("<br>Use the <b>%1</b> button.").arg(tr("Add Selected Columns"));
            if (!measures) {
                if (text.isEmpty())
                    text = tr("Select at least one of the measures.");
                else
                    text += tr("<br>Also, select at least one of the measures.");
            }
            return text;
        },
        false);
}

// isHidden() tells whether the overlay itself was hidden, so the answer also holds while the tab
// or its window is not on screen.
QString PivotTableWidget::message() const
{
    return m_messageOverlay && !m_messageOverlay->isHidden() ? m_messageLabel->text() : QString();
}

bool PivotTableWidget::computeButtonShown() const
{
    return m_messageOverlay && !m_messageOverlay->isHidden() && m_computeButton && !m_computeButton->isHidden();
}

// ---- Events ----

void PivotTableWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_messageOverlay)
        m_messageOverlay->resize(m_scrollArea->size());
}

void PivotTableWidget::changeEvent(QEvent* event)
{
    // A message shown is read again in the new language; the state it describes is the same.
    if (event->type() == QEvent::LanguageChange && m_messageLabel && m_messageText)
        setMessageText();
    QWidget::changeEvent(event);
}

// The signal goes out on closing, when this object still exists, not from the destructor.
void PivotTableWidget::closeEvent(QCloseEvent* event)
{
    emit destroyedSignal();
    event->accept();
}

void PivotTableWidget::paintEvent(QPaintEvent*) { paintStyledBackground(this); }
