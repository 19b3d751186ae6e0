/*
 * Computes a few figures for each chosen table column on a worker thread and shows them as a grid,
 * one result column per table column. A refresh ends in computeColumns, which sends the request
 * and waits in a local event loop; the worker's queued answer reaches onComputeAnalysisFinished,
 * which fills and formats the grid and ends that wait. Each figure is stored in its cell with its
 * kind, so formatResults can rewrite the texts without another run. The cancel flag in m_run is
 * shared with the worker.
 */
#include "analysis/ColumnAnalysisWidget.h"

#include "analysis/AnalysisTabParts.h"
#include "analysis/AnalysisTabTexts.h"
#include "analysis/AnalysisTableModel.h"
#include "analysis/AnalysisTableView.h"
#include "core/DateTimeUtils.h"
#include "model/TableModel.h"
#include "widgets/StyledBackground.h"
#include "widgets/ToggleButton.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>

namespace {

// Each label is translated with the class's name as its disambiguation.
const RowLabel kAnalysisLabels[7] = {
    QT_TRANSLATE_NOOP3("ColumnAnalysisWidget", "Number of Fields", "ColumnAnalysisWidget"),
    QT_TRANSLATE_NOOP3("ColumnAnalysisWidget", "Number of Non-Empty Fields", "ColumnAnalysisWidget"),
    QT_TRANSLATE_NOOP3("ColumnAnalysisWidget", "Number of Empty Fields", "ColumnAnalysisWidget"),
    QT_TRANSLATE_NOOP3("ColumnAnalysisWidget", "Percent Non-Empty Fields", "ColumnAnalysisWidget"),
    QT_TRANSLATE_NOOP3("ColumnAnalysisWidget", "Minimum Field Length", "ColumnAnalysisWidget"),
    QT_TRANSLATE_NOOP3("ColumnAnalysisWidget", "Maximum Field Length", "ColumnAnalysisWidget"),
    QT_TRANSLATE_NOOP3("ColumnAnalysisWidget", "Data Type", "ColumnAnalysisWidget"),
};

// The id is used as a subscript unchecked and must be 0 to 6. The translation is looked up at each
// call, so it follows the current language.
QString analysisLabel(int id)
{
    return QCoreApplication::translate("ColumnAnalysisWidget", kAnalysisLabels[id].source, kAnalysisLabels[id].comment);
}

// Always one decimal and '.', whatever the number format.
QString percentText(double value)
{
    // 66.666 becomes "66.7%"; the second percent sign has no digit after it, so arg leaves it in
    // the text.
    return QStringLiteral("%1%").arg(QString::number(value, 'f', 1));
}

} // namespace

ColumnAnalysisWidget::ColumnAnalysisWidget(TableModel* model, Settings settings, QWidget* parent)
    : QWidget(parent)
    , m_tableModel(model)
    , m_settings(std::move(settings))
{
    numberRowTemplates(m_templates, kAnalysisLabels);
    setupUi();
}

// A QThread must not be destroyed while it runs. The quit takes effect once the worker's current
// slot has returned, so the wait lasts through a computation under way.
ColumnAnalysisWidget::~ColumnAnalysisWidget()
{
    m_thread.quit();
    m_thread.wait();
}

void ColumnAnalysisWidget::setupUi()
{
    setAttribute(Qt::WA_StyledBackground);
    m_model = new AnalysisTableModel(this);
    m_view = new AnalysisTableView(this);
    // Eight rows: the column title, then the seven analyses. The headings stay blank until
    // setRowHeadings names them.
    QWidget* gridArea = makeRowGridArea(m_view, m_model, QStringList(8, QString()), this);

    // Named where the groups are titled.
    m_copyAllButton = makeTabButton(QString(), this, &ColumnAnalysisWidget::onCopyAllButtonClicked);
    m_copySelectedButton = makeTabButton(QString(), this, &ColumnAnalysisWidget::onCopySelectedButtonClicked);
    m_sameColsButton = makeTabButton(QString(), this, &ColumnAnalysisWidget::onRefreshSameColsButtonClicked);
    m_selColsButton = makeTabButton(QString(), this, &ColumnAnalysisWidget::onRefreshSelColsButtonClicked);
    m_allColsButton = makeTabButton(QString(), this, &ColumnAnalysisWidget::onRefreshAllColsButtonClicked);

    QHBoxLayout* bar = makeControlBar(800, this);
    bar->addSpacing(10);
    // The cast relies on addButtonGroup returning the layout of the group box it makes, whose
    // parent widget is that box.
    const auto groupOf = [](QLayout* layout) { return static_cast<QGroupBox*>(layout->parentWidget()); };
    QGroupBox* copyGroup = groupOf(addButtonGroup(bar, QString(), {m_copyAllButton, m_copySelectedButton}));
    QGroupBox* refreshGroup =
        groupOf(addButtonGroup(bar, QString(), {m_sameColsButton, m_selColsButton, m_allColsButton}));
    // Built with its text: a switch built without one has no label.
    m_thousandsSwitch = makeOptionSwitch(tr("Use Thousands Separators"), this);
    QGroupBox* options = addOptionsGroup(bar, QString(), Qt::AlignHCenter, {m_thousandsSwitch});
    bar->addStretch();
    layOutTab(this, bar, gridArea, true);
    // Texts that depend on the language are set in this one function, which changeEvent has
    // applied again when the language changes.
    m_texts.add([this, copyGroup, refreshGroup, options] {
        QStringList labels{tr("Column Title")};
        for (int id = 0; id < 7; ++id)
            labels << analysisLabel(id);
        setRowHeadings(m_view, m_model, labels);
        setButtonGroupTexts(copyGroup, tr("Copy to Clipboard"),
                            {{m_copyAllButton, tr("Whole Table")}, {m_copySelectedButton, tr("Selected Values")}});
        setButtonGroupTexts(refreshGroup, tr("Refresh Data"),
                            {{m_sameColsButton, tr("Same Columns")},
                             {m_selColsButton, tr("Selected Columns")},
                             {m_allColsButton, tr("All Columns")}});
        m_thousandsSwitch->setText(tr("Use Thousands Separators"));
        options->setTitle(tr("Options"));
    });
    // A click on the switch just passes the signal on; the shown texts change when
    // setUseThousandsSeparators is called with refresh, or with the next result.
    connect(m_thousandsSwitch, &ToggleButton::toggled, this, &ColumnAnalysisWidget::thousandsSeparatorsToggledSignal);

    m_run = new AnalysisRunState(this);
    connect(m_run, &AnalysisRunState::canceledSignal, this, &ColumnAnalysisWidget::onProgressUpdateCanceled);
    // Queued signals copy their arguments into an event, which needs these types known to Qt's
    // meta-type system.
    qRegisterMetaType<ColumnAnalysisResult>("ColumnAnalysisResult");
    qRegisterMetaType<std::vector<ColumnAnalysisResult>>("std::vector<ColumnAnalysisResult>");
    qRegisterMetaType<ColumnAnalysisParams>("ColumnAnalysisParams");
    // Given no parent, since an object with a parent can't be moved to another thread;
    // startTabWorker has it deleted when the thread finishes.
    m_worker = new ColumnAnalysisWidgetWorker(m_run->cancelFlag(), m_run->cancelMutex());
    // Queued, so the computation runs in the worker's thread and the emitting call returns at
    // once.
    connect(this, &ColumnAnalysisWidget::computeAnalysisSignal, m_worker,
            &ColumnAnalysisWidgetWorker::computeAnalysis, Qt::QueuedConnection);
    connect(m_worker, &ColumnAnalysisWidgetWorker::finishedSignal, this,
            &ColumnAnalysisWidget::onComputeAnalysisFinished, Qt::QueuedConnection);
    startTabWorker(this, m_worker, m_thread);

    applySettings(m_settings);
    // Hidden until onComputeAnalysisFinished has a first result to show.
    m_view->hide();
}

// Scope 0 reads the selected columns and 1 all of them; any other value does nothing.
void ColumnAnalysisWidget::refreshData(int scope)
{
    if (!m_tableModel)
        return;
    if (scope == 0) {
        computeColumns(m_tableModel->selectedCols(1, false));
    } else if (scope == 1) {
        computeColumns(allModelColumns(*m_tableModel));
    }
}

// The columns come by value because onRefreshSameColsButtonClicked passes m_sameCols itself, which
// columnsRequest also takes by reference to update. The call returns only after the run has ended,
// though events are still handled meanwhile.
void ColumnAnalysisWidget::computeColumns(std::vector<int> model_cols)
{
    if (!m_tableModel)
        return;
    std::optional<ColumnsRequest> request = columnsRequest(*m_tableModel, std::move(model_cols), m_sameCols, m_model);
    if (!request)
        return;
    ColumnAnalysisParams params;
    // A pointer to the table's own data, not a copy, so the data must outlive the worker's run.
    params.tableData = &m_tableModel->tableData();
    params.titles.assign(request->titles.begin(), request->titles.end());
    params.rawColumns = m_tableModel->colsModelToRaw(request->columns);
    params.headerRows = m_tableModel->num_header_rows;
    // The worker's answer doesn't carry the labels, so they wait here; they must be in place
    // before requestAndWait, during which the answer arrives.
    m_pendingLabels = std::move(request->labels);
    TableModel::BusyScope busy(*m_tableModel);
    requestAndWait(this, m_run, tr("Computing analysis..."), &ColumnAnalysisWidget::computeAnalysisSignal,
                   &ColumnAnalysisWidget::endComputeAnalysisLoopSignal, std::move(params));
}

// Runs inside the wait of computeColumns. A cancelled or incomplete run skips the grid, but every
// path closes the dialog and emits the end signal; without that signal computeColumns would never
// return.
void ColumnAnalysisWidget::onComputeAnalysisFinished(bool completed, std::vector<ColumnAnalysisResult> results)
{
    // A Cancel pressed after the worker's last check still discards the result.
    if (completed && !m_run->isCancelled()) {
        // The request's columns replace the grid's only now, so a cancel keeps the earlier one.
        m_model->setColumnCount(int(m_pendingLabels.size()));
        m_model->setHeaderLabels(Qt::Horizontal, m_pendingLabels);
        for (const ColumnAnalysisResult& result : results)
            addResultColumn(result);
        formatResults();
        m_view->show();
    }
    m_run->closeDialog();
    if (completed)
        m_run->clearFlag();
    emit endComputeAnalysisLoopSignal();
}

// Here result.column is a position in the result grid, not a table column; one outside the grid is
// skipped.
void ColumnAnalysisWidget::addResultColumn(const ColumnAnalysisResult& result)
{
    const int col = result.column;
    if (col < 0 || col >= m_model->columnCount())
        return;
    // The title gets no value under SecondValueRole, which is why formatResults leaves this row
    // alone.
    m_model->setData(m_model->index(0, col), result.title, Qt::EditRole);
    // Indexed by analysis id. Entries 3 and 6 are never read, since the loop works out the
    // percentage and the data type itself.
    const int counts[7] = {result.fieldCount, result.nonEmptyCount, result.emptyCount, 0,
                           result.minimumLength, result.maximumLength, 0};
    // A copy of each template, so one column's values don't carry over into the next.
    for (ColumnAnalysis analysis : m_templates) {
        analysis.label = analysisLabel(analysis.id);
        QString text;
        if (analysis.id == 3) {
            // With 3 of 4 fields filled this is 3 * 100.0 / 4 = 75, shown as "75.0%". A column
            // without fields gives 0 instead of a division by zero.
            analysis.value = result.fieldCount > 0 ? double(result.nonEmptyCount) * 100.0 / result.fieldCount : 0.0;
            analysis.kind = ColumnAnalysis::Percentage;
            text = percentText(analysis.value);
        } else if (analysis.id == 6) {
            analysis.text = columnTypeText(result.valueTypes);
            analysis.kind = ColumnAnalysis::Text;
            text = analysis.text;
        } else {
            analysis.intValue = counts[analysis.id];
            analysis.kind = ColumnAnalysis::Integer;
            text = QString::number(analysis.intValue);
        }
        // Row 0 holds the title, so analysis 0 goes to row 1 and analysis 6 to row 7.
        const QModelIndex index = m_model->index(analysis.id + 1, col);
        m_model->setData(index, text, Qt::EditRole);
        // The value behind the text, from which formatResults writes the text anew when separators
        // change.
        m_model->setData(index, QVariant::fromValue(analysis), AnalysisTableModel::SecondValueRole);
    }
}

// Rebuilds each text from its stored value, never from the earlier text, so it can run any number
// of times.
void ColumnAnalysisWidget::formatResults()
{
    const bool group = m_thousandsSwitch->isChecked();
    const auto [decimal, thousands] = numberSeparators(int(m_settings.getNumberFormat()));
    for (int row = 0; row < m_model->rowCount(); ++row) {
        for (int col = 0; col < m_model->columnCount(); ++col) {
            const QModelIndex index = m_model->index(row, col);
            const QVariant value = m_model->data(index, AnalysisTableModel::SecondValueRole);
            // Skips the title row and cells that no result has filled.
            if (!value.isValid() || !value.canConvert<ColumnAnalysis>())
                continue;
            const ColumnAnalysis analysis = value.value<ColumnAnalysis>();
            QString text;
            if (analysis.kind == ColumnAnalysis::Integer)
                text = formatInteger(analysis.intValue, group, decimal, thousands);
            else if (analysis.kind == ColumnAnalysis::Percentage)
                text = percentText(analysis.value);
            else
                text = analysis.text;
            m_model->setData(index, text, Qt::EditRole);
        }
    }
    fitTableToContents();
    fitTableToContents();
}

void ColumnAnalysisWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_texts.apply();
    QWidget::changeEvent(event);
}

void ColumnAnalysisWidget::fitTableToContents() { fitGridToContents(m_view); }

void ColumnAnalysisWidget::setUseThousandsSeparators(bool use, bool refresh)
{
    // Set quietly, so a change made by code isn't announced as if the user had clicked the switch.
    setSwitchQuietly(this, m_thousandsSwitch, use);
    if (refresh)
        formatResults();
}

// Texts already shown keep their separators until formatResults next runs.
void ColumnAnalysisWidget::applySettings(Settings settings) { m_settings = std::move(settings); }

void ColumnAnalysisWidget::copySelectedCells() { m_view->copySelectedCells(); }

void ColumnAnalysisWidget::selectAll() { m_view->onSelectAll(); }

void ColumnAnalysisWidget::updateProgress(float proportion) { m_run->setValue(proportion); }

// Only sets the shared flag, if it isn't set yet. The wait goes on until the worker has answered.
void ColumnAnalysisWidget::onProgressUpdateCanceled()
{
    if (!m_run->isCancelled())
        m_run->cancel();
}

// Copies the row headings too, so the figures keep their names.
void ColumnAnalysisWidget::onCopyAllButtonClicked() { m_view->copyAllCells(true); }

void ColumnAnalysisWidget::onCopySelectedButtonClicked() { m_view->copySelectedCells(); }

// With an empty list, columnsRequest falls back to the selected columns.
void ColumnAnalysisWidget::onRefreshSameColsButtonClicked() { computeColumns(m_sameCols); }

void ColumnAnalysisWidget::onRefreshSelColsButtonClicked() { refreshData(0); }

void ColumnAnalysisWidget::onRefreshAllColsButtonClicked() { refreshData(1); }

// Nothing to do, but startTabWorker connects the thread's end to this slot, so the tab must have
// it.
void ColumnAnalysisWidget::onProgressUpdateComplete() {}

void ColumnAnalysisWidget::closeEvent(QCloseEvent* event)
{
    // Marks the closing, not the deletion: the widget still exists when listeners get this.
    emit destroyedSignal();
    event->accept();
}

void ColumnAnalysisWidget::paintEvent(QPaintEvent*) { paintStyledBackground(this); }
