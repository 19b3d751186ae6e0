/*
 * Turns a choice of table columns or cells into a request for a worker thread and shows the answer
 * as a grid: a title row, then twelve rows of figures. A refresh goes through computeColumns or
 * computeSelection to run, which keeps the labels, emits the request and waits. The queued answer
 * reaches onComputeStatisticsFinished, which fills the grid and ends the wait. Each figure is also
 * stored in its cell as a Statistic, so separators and hidden columns can change without computing
 * again. The worker reads the table's own store, so the table is held busy during a run.
 */
#include "analysis/StatisticsWidget.h"

#include "analysis/AnalysisTabParts.h"
#include "analysis/AnalysisTabTexts.h"
#include "analysis/AnalysisTableModel.h"
#include "analysis/AnalysisTableView.h"
#include "model/TableModel.h"
#include "widgets/StyledBackground.h"
#include "widgets/ToggleButton.h"
#include "widgets/WidthFitting.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>

namespace {

// Each label is translated with the class's name as its disambiguation.
const RowLabel kStatisticLabels[12] = {
    QT_TRANSLATE_NOOP3("StatisticsWidget", "Number Of Data Points", "StatisticsWidget"),
    QT_TRANSLATE_NOOP3("StatisticsWidget", "Sum", "StatisticsWidget"),
    QT_TRANSLATE_NOOP3("StatisticsWidget", "Mean", "StatisticsWidget"),
    QT_TRANSLATE_NOOP3("StatisticsWidget", "Variance", "StatisticsWidget"),
    QT_TRANSLATE_NOOP3("StatisticsWidget", "Standard Deviation", "StatisticsWidget"),
    QT_TRANSLATE_NOOP3("StatisticsWidget", "Median", "StatisticsWidget"),
    QT_TRANSLATE_NOOP3("StatisticsWidget", "Min", "StatisticsWidget"),
    QT_TRANSLATE_NOOP3("StatisticsWidget", "Max", "StatisticsWidget"),
    QT_TRANSLATE_NOOP3("StatisticsWidget", "20th Percentile", "StatisticsWidget"),
    QT_TRANSLATE_NOOP3("StatisticsWidget", "40th Percentile", "StatisticsWidget"),
    QT_TRANSLATE_NOOP3("StatisticsWidget", "60th Percentile", "StatisticsWidget"),
    QT_TRANSLATE_NOOP3("StatisticsWidget", "80th Percentile", "StatisticsWidget"),
};

// The id indexes kStatisticLabels without a check, so it must be 0 to 11. The lookup happens at
// each call and therefore follows the language in effect.
QString statisticLabel(int id)
{
    return QCoreApplication::translate("StatisticsWidget", kStatisticLabels[id].source, kStatisticLabels[id].comment);
}

// Ids follow the order of kStatisticLabels, so id 8 gives the 20th percentile. Id 0, the count, is
// an integer that addResultColumn handles itself; here it would fall to the default and give 0. A
// reordered label table needs the same change in these cases.
double statisticValue(const ColumnStatistics& r, int id)
{
    switch (id) {
    case 1: return r.sum;
    case 2: return r.mean;
    case 3: return r.variance;
    case 4: return r.standardDeviation;
    case 5: return r.median;
    case 6: return r.minimum;
    case 7: return r.maximum;
    case 8: return r.percentile20;
    case 9: return r.percentile40;
    case 10: return r.percentile60;
    case 11: return r.percentile80;
    default: return 0;
    }
}

} // namespace

StatisticsWidget::StatisticsWidget(TableModel* model, Settings settings, QWidget* parent)
    : QWidget(parent)
    , m_tableModel(model)
    , m_settings(std::move(settings))
{
    // The templates supply the ids from which addResultColumn works out its rows, so they are
    // filled before anything can produce a result.
    numberRowTemplates(m_templates, kStatisticLabels);
    setupUi();
}

// A QThread must not be destroyed while it runs, and m_thread is a member. quit() only ends the
// event loop once the current slot has returned, so wait() blocks until then.
StatisticsWidget::~StatisticsWidget()
{
    m_thread.quit();
    m_thread.wait();
}

void StatisticsWidget::setupUi()
{
    setAttribute(Qt::WA_StyledBackground);
    m_model = new AnalysisTableModel(this);
    m_view = new AnalysisTableView(this);
    // Thirteen rows: row 0 for the column title and rows 1 to 12 for the statistics. The headings
    // start empty and are filled by the text callback below.
    QWidget* gridArea = makeRowGridArea(m_view, m_model, QStringList(13, QString()), this);

    // The groups below take these buttons as members, so they have to exist first.
    createButtons();
    QHBoxLayout* bar = makeControlBar(800, this);
    bar->addSpacing(10);
    // The cast is unchecked and relies on the helper placing its layout directly in a QGroupBox.
    // The group is kept so that its title can be set again after a language change.
    auto* copyGroup = static_cast<QGroupBox*>(
        addButtonGroup(bar, QString(), {m_copyAllButton, m_copySelectedButton})->parentWidget());

    QGroupBox* refreshGroup = makeFlatGroup(QString(), Qt::AlignHCenter, bar->parentWidget());
    auto* refreshLayout = new QGridLayout(refreshGroup);
    refreshLayout->setSpacing(6);
    refreshLayout->addWidget(m_sameColsButton, 0, 0);
    refreshLayout->addWidget(m_selColsButton, 1, 0);
    refreshLayout->addWidget(m_allColsButton, 2, 0);
    refreshLayout->addWidget(m_selCellsButton, 0, 1);
    refreshLayout->addWidget(m_selCellsByColsButton, 1, 1);
    bar->addWidget(refreshGroup);

    // Each switch is built with its text: one built without has no label.
    m_thousandsSwitch = makeOptionSwitch(tr("Use Thousands Separators"), this);
    m_hideSwitch = makeOptionSwitch(tr("Hide Columns with No Data"), this);
    QGroupBox* options = addOptionsGroup(bar, QString(), Qt::AlignLeft, {m_thousandsSwitch, m_hideSwitch});
    bar->addStretch();
    layOutTab(this, bar, gridArea, true);
    // changeEvent applies this again when the language changes, long after setupUi has returned,
    // so the local group pointers are captured by copy. Text added to this tab belongs in here
    // too, or it would stay in the old language.
    m_texts.add([this, copyGroup, refreshGroup, options] {
        QStringList labels{tr("Column Title")};
        // The labels follow the title heading in id order, so statistic id lands on row id + 1,
        // the same offset addResultColumn uses.
        for (int id = 0; id < 12; ++id)
            labels << statisticLabel(id);
        setRowHeadings(m_view, m_model, labels);
        setButtonGroupTexts(copyGroup, tr("Copy to Clipboard"),
                            {{m_copyAllButton, tr("Whole Table")}, {m_copySelectedButton, tr("Selected Values")}});
        setButtonGroupTexts(refreshGroup, tr("Refresh Data"),
                            {{m_sameColsButton, tr("Same Columns")},
                             {m_selColsButton, tr("Selected Columns")},
                             {m_allColsButton, tr("All Columns")},
                             {m_selCellsButton, tr("Selected Cells")},
                             {m_selCellsByColsButton, tr("Selection by Columns")}});
        m_thousandsSwitch->setText(tr("Use Thousands Separators"));
        m_hideSwitch->setText(tr("Hide Columns with No Data"));
        options->setTitle(tr("Options"));
    });

    // These connections only pass the toggle on to listeners. The existing grid is redrawn through
    // setUseThousandsSeparators and setHideColsWithNoData.
    connect(m_thousandsSwitch, &ToggleButton::toggled, this, &StatisticsWidget::thousandsSeparatorsToggledSignal);
    connect(m_hideSwitch, &ToggleButton::toggled, this, &StatisticsWidget::hideColsWithNoDataToggledSignal);

    // Created before the worker, which is given this object's cancel flag and mutex. That shared
    // flag is how a Cancel reaches a computation that is keeping the worker's event loop busy.
    m_run = new AnalysisRunState(this);
    connect(m_run, &AnalysisRunState::canceledSignal, this, &StatisticsWidget::onProgressUpdateCanceled);
    // Queued connections store copies of their arguments, which requires the argument types to be
    // known to the meta-object system.
    qRegisterMetaType<ColumnStatistics>("ColumnStatistics");
    qRegisterMetaType<std::vector<ColumnStatistics>>("std::vector<ColumnStatistics>");
    qRegisterMetaType<StatisticsParams>("StatisticsParams");
    // No parent is passed, because a QObject with a parent cannot be moved to another thread.
    m_worker = new StatisticsWidgetWorker(m_run->cancelFlag(), m_run->cancelMutex());
    // Queued, so the emit returns at once and the slot runs from the event loop of the worker's
    // thread. The answer below comes back to the GUI thread in the same way.
    connect(this, &StatisticsWidget::computeStatisticsSignal, m_worker, &StatisticsWidgetWorker::computeStatistics,
            Qt::QueuedConnection);
    connect(m_worker, &StatisticsWidgetWorker::finishedSignal, this, &StatisticsWidget::onComputeStatisticsFinished,
            Qt::QueuedConnection);
    startTabWorker(this, m_worker, m_thread);

    applySettings(m_settings);
    // The grid stays out of sight until the first completed run shows it.
    m_view->hide();
}

void StatisticsWidget::createButtons()
{
    // Named where the groups are titled.
    m_copyAllButton = makeTabButton(QString(), this, &StatisticsWidget::onCopyAllButtonClicked);
    m_copySelectedButton = makeTabButton(QString(), this, &StatisticsWidget::onCopySelectedButtonClicked);
    m_sameColsButton = makeTabButton(QString(), this, &StatisticsWidget::onRefreshSameColsButtonClicked);
    m_selColsButton = makeTabButton(QString(), this, &StatisticsWidget::onRefreshSelColsButtonClicked);
    m_allColsButton = makeTabButton(QString(), this, &StatisticsWidget::onRefreshAllColsButtonClicked);
    m_selCellsButton = makeTabButton(QString(), this, &StatisticsWidget::onRefreshSelectedCellsButtonClicked);
    m_selCellsByColsButton =
        makeTabButton(QString(), this, &StatisticsWidget::onRefreshSelectedCellsByColsButtonClicked);
}

// The scope is stored even when there is no table, and hideColsWithNoData reads it later. An
// unknown scope is stored too but starts no computation.
void StatisticsWidget::refreshData(int scope)
{
    m_scope = scope;
    if (!m_tableModel)
        return;
    switch (scope) {
    case SelectedColumns:
        computeColumns(m_tableModel->selectedCols(1, false));
        break;
    case AllColumns:
        computeColumns(allModelColumns(*m_tableModel));
        break;
    case SelectedCells:
    case SelectionByColumns:
        // The selection is copied into the member first, because computeSelection works from
        // m_storedSelection and not from the live selection.
        m_storedSelection = m_tableModel->getSelection();
        computeSelection(scope == SelectionByColumns);
        break;
    default:
        break;
    }
}

// Builds a request for whole columns given by model index. If columnsRequest yields nothing, no
// run starts and the grid keeps its earlier result.
void StatisticsWidget::computeColumns(std::vector<int> model_cols)
{
    if (!m_tableModel)
        return;
    std::optional<ColumnsRequest> request = columnsRequest(*m_tableModel, std::move(model_cols), m_sameCols, m_model);
    if (!request)
        return;
    StatisticsParams params;
    // A pointer to the live store and not a copy, which is why run holds the table busy until the
    // worker has answered.
    params.tableData = &m_tableModel->tableData();
    params.titles.assign(request->titles.begin(), request->titles.end());
    const auto [decimal, thousands] = numberSeparators(int(m_tableModel->number_format));
    params.decimalSeparator = decimal;
    params.thousandsSeparator = thousands;
    // The worker numbers its results by position in this list, so it has to keep the order of the
    // titles and labels. With columns 4 and 7 requested, column 7 becomes result column 1.
    params.rawColumns = m_tableModel->colsModelToRaw(request->columns);
    params.headerRows = m_tableModel->num_header_rows;
    run(std::move(params), std::move(request->labels), true);
}

// Builds cell groups from the stored selection: one group per column, or all cells merged into a
// single group.
void StatisticsWidget::computeSelection(bool by_columns)
{
    if (!m_tableModel)
        return;
    const TableData& data = m_tableModel->tableData();
    // Columns first: each band is a run of model columns with the same model row intervals.
    const std::vector<CellBand> bands = m_tableModel->selectedCellBands(m_storedSelection, true);
    std::vector<int> columns;
    std::vector<CellGroup> groups;
    for (const CellBand& band : bands) {
        // The band's row range holds model columns here, because the bands were asked for columns
        // first. Its end is exclusive, while the intervals in band.cols include their last row:
        // rows 3 to 7 give a length of 7 - 3 + 1 = 5.
        for (int col = band.rowBegin; col < band.rowEnd; ++col) {
            CellGroup group;
            const int rawCol = data.rawColFromModelCol(col, false);
            for (const auto& [first, last] : band.cols)
                group.push_back({rawCol, data.rawRowFromModelRow(first, false), last - first + 1});
            // columns and groups grow together, so that entry i of one describes entry i of the
            // other when titles and labels are made.
            columns.push_back(col);
            groups.push_back(std::move(group));
        }
    }
    StatisticsParams params;
    params.tableData = &m_tableModel->tableData();
    const auto [decimal, thousands] = numberSeparators(int(m_tableModel->number_format));
    params.decimalSeparator = decimal;
    params.thousandsSeparator = thousands;
    QStringList labels;
    if (by_columns) {
        const QStringList titles = m_tableModel->getColumnTitles(columns);
        params.titles.assign(titles.begin(), titles.end());
        labels = columnNumberLabels(columns);
        params.cellGroups = std::move(groups);
    } else {
        // All runs are joined into one group, giving one result column with an empty title. Three
        // selected columns thus yield one set of figures here, but three when computed by columns.
        // An empty selection still sends one empty group.
        CellGroup all;
        for (CellGroup& group : groups)
            all.insert(all.end(), group.begin(), group.end());
        params.cellGroups.push_back(std::move(all));
        params.titles.push_back(QString());
        labels << tr("Selection");
    }
    // by_columns also decides whether the title row shows, since a merged selection has no column
    // title to put there.
    run(std::move(params), labels, by_columns);
}

// m_tableModel is dereferenced here without a check, so callers must have ruled out null. The
// labels wait in the pending members because the grid may still show an earlier result that has to
// survive a cancel.
void StatisticsWidget::run(StatisticsParams params, QStringList labels, bool showTitleRow)
{
    m_pendingLabels = std::move(labels);
    m_pendingShowTitleRow = showTitleRow;
    // The worker reads the table's store: the table stays as it is until the answer is in.
    TableModel::BusyScope busy(*m_tableModel);
    // The last signal named here is the one that ends the wait. onComputeStatisticsFinished emits
    // it, and the busy scope is released after that, when this method returns.
    requestAndWait(this, m_run, tr("Computing statistics..."), &StatisticsWidget::computeStatisticsSignal,
                   &StatisticsWidget::endComputeStatisticsLoopSignal, std::move(params));
}

void StatisticsWidget::onComputeStatisticsFinished(bool completed, std::vector<ColumnStatistics> results)
{
    // A Cancel pressed after the worker's last check still discards the result.
    if (completed && !m_run->isCancelled()) {
        // The grid takes the request's columns only now: a cancelled run leaves the earlier
        // result whole, labels included.
        m_model->setColumnCount(int(m_pendingLabels.size()));
        m_model->setHeaderLabels(Qt::Horizontal, m_pendingLabels);
        m_showTitleRow = m_pendingShowTitleRow;
        for (const ColumnStatistics& result : results)
            addResultColumn(result);
        // Hiding reads the values just stored, and fitting comes after the texts are written
        // because it depends on what the cells show.
        hideColsWithNoData();
        m_view->setRowHidden(0, !m_showTitleRow);
        formatResultTexts();
        fitTableToContents();
        fitTableToContents();
        m_view->show();
        m_run->closeDialog();
        m_run->clearFlag();
    } else {
        m_run->closeDialog();
    }
    // Emitted for completed and cancelled runs alike; otherwise run would go on waiting and the
    // table would stay busy.
    emit endComputeStatisticsLoopSignal();
}

// Writes one result into its column: the title in row 0 and statistic id in row id + 1, so the
// count goes to row 1 and the 80th percentile to row 12. Figures get their text later, from
// formatResultTexts.
void StatisticsWidget::addResultColumn(const ColumnStatistics& result)
{
    const int col = result.column;
    if (col < 0 || col >= m_model->columnCount())
        return;
    m_model->setData(m_model->index(0, col), result.title, Qt::EditRole);
    // Iterates by value, so filling in a figure leaves the shared template untouched for the next
    // column.
    for (Statistic statistic : m_templates) {
        statistic.label = statisticLabel(statistic.id);
        const QModelIndex index = m_model->index(statistic.id + 1, col);
        if (result.hasData) {
            if (statistic.id == 0) {
                statistic.intValue = result.count;
                statistic.kind = Statistic::Integer;
            } else {
                statistic.value = statisticValue(result, statistic.id);
                statistic.kind = Statistic::Double;
            }
            statistic.noData = false;
        } else {
            statistic.noData = true;
            m_model->setData(index, statistic.id == 0 ? QStringLiteral("0") : QStringLiteral("-"), Qt::EditRole);
        }
        // The full value goes in beside the text. Formatting and hiding read it back from this
        // role, which keeps the unrounded number available.
        m_model->setData(index, QVariant::fromValue(statistic), AnalysisTableModel::FirstValueRole);
    }
}

void StatisticsWidget::formatResults()
{
    formatResultTexts();
    fitTableToContents();
    fitTableToContents();
}

// Rewrites the cell texts from the stored values, using the switch and the table's number format
// as they are now. Without a table, format 0 is used.
void StatisticsWidget::formatResultTexts()
{
    const bool group = m_thousandsSwitch->isChecked();
    const auto [decimal, thousands] = numberSeparators(m_tableModel ? int(m_tableModel->number_format) : 0);
    for (int row = 0; row < m_model->rowCount(); ++row) {
        for (int col = 0; col < m_model->columnCount(); ++col) {
            const QModelIndex index = m_model->index(row, col);
            const QVariant value = m_model->data(index, AnalysisTableModel::FirstValueRole);
            // Cells without a Statistic keep their text, such as the titles in row 0.
            if (!value.canConvert<Statistic>() || !value.isValid())
                continue;
            const Statistic statistic = value.value<Statistic>();
            QString text;
            if (statistic.noData)
                text = statistic.id == 0 ? QStringLiteral("0") : QStringLiteral("-");
            else if (statistic.kind == Statistic::Integer)
                text = formatInteger(statistic.intValue, group, decimal, thousands);
            else
                text = formatNumber(statistic.value, group, decimal, thousands);
            m_model->setData(index, text, Qt::EditRole);
        }
    }
}

void StatisticsWidget::applyHideColsWithNoData()
{
    hideColsWithNoData();
    fitTableToContents();
    fitTableToContents();
}

void StatisticsWidget::hideColsWithNoData()
{
    if (m_model->rowCount() == 0)
        return;
    if (m_scope == SelectedCells && m_model->columnCount() > 0)
        m_view->setColumnHidden(0, false);
    const bool hide = m_hideSwitch->isChecked();
    for (int col = 0; col < m_model->columnCount(); ++col) {
        // Row 1 stands for the whole column, because addResultColumn gives all twelve cells of a
        // column the same noData flag. Columns not yet filled hold no Statistic and keep their
        // visibility.
        const QVariant value = m_model->data(m_model->index(1, col), AnalysisTableModel::FirstValueRole);
        if (!value.isValid() || !value.canConvert<Statistic>())
            continue;
        // Called for both outcomes, so switching the option off shows the hidden columns again.
        m_view->setColumnHidden(col, hide && value.value<Statistic>().noData);
    }
}

void StatisticsWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_texts.apply();
    QWidget::changeEvent(event);
}

void StatisticsWidget::fitTableToContents() { fitGridToContents(m_view); }

void StatisticsWidget::setHideColsWithNoData(bool hide, bool)
{
    setSwitchQuietly(this, m_hideSwitch, hide);
    applyHideColsWithNoData();
}

// Only the texts are rebuilt, from the values kept in the cells. The new widths then need a fit,
// which formatResults includes.
void StatisticsWidget::setUseThousandsSeparators(bool use, bool)
{
    setSwitchQuietly(this, m_thousandsSwitch, use);
    formatResults();
}

void StatisticsWidget::applySettings(Settings settings) { m_settings = std::move(settings); }

void StatisticsWidget::copySelectedCells() { m_view->copySelectedCells(); }

void StatisticsWidget::selectAll() { m_view->onSelectAll(); }

void StatisticsWidget::onCopyAllButtonClicked() { m_view->copyAllCells(true); }

void StatisticsWidget::onCopySelectedButtonClicked() { m_view->copySelectedCells(); }

// Calls computeColumns directly and not through refreshData, so m_scope keeps the value of the
// last scoped refresh.
void StatisticsWidget::onRefreshSameColsButtonClicked() { computeColumns(m_sameCols); }

void StatisticsWidget::onRefreshSelColsButtonClicked() { refreshData(SelectedColumns); }

void StatisticsWidget::onRefreshAllColsButtonClicked() { refreshData(AllColumns); }

void StatisticsWidget::onRefreshSelectedCellsButtonClicked() { refreshData(SelectedCells); }

void StatisticsWidget::onRefreshSelectedCellsByColsButtonClicked() { refreshData(SelectionByColumns); }

void StatisticsWidget::updateProgress(float proportion) { m_run->setValue(proportion); }

// Only raises the shared flag. The worker notices it at its next look, and the dialog closes when
// its answer arrives in onComputeStatisticsFinished.
void StatisticsWidget::onProgressUpdateCanceled()
{
    if (!m_run->isCancelled())
        m_run->cancel();
}

void StatisticsWidget::onProgressUpdateComplete() {}

// The signal is sent on closing, while the widget still exists, so listeners can still use it.
void StatisticsWidget::closeEvent(QCloseEvent* event)
{
    emit destroyedSignal();
    event->accept();
}

void StatisticsWidget::paintEvent(QPaintEvent*) { paintStyledBackground(this); }
