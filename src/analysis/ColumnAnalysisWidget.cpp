#include "analysis/ColumnAnalysisWidget.h"

#include "analysis/AnalysisTabParts.h"
#include "analysis/AnalysisTableModel.h"
#include "analysis/AnalysisTableView.h"
#include "core/DateTimeUtils.h"
#include "model/TableModel.h"
#include "widgets/StyledBackground.h"
#include "widgets/ToggleButton.h"
#include "widgets/WidthFitting.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

const char* const kAnalysisLabels[7] = {
    QT_TRANSLATE_NOOP("ColumnAnalysisWidget", "Number of Fields"),
    QT_TRANSLATE_NOOP("ColumnAnalysisWidget", "Number of Non-Empty Fields"),
    QT_TRANSLATE_NOOP("ColumnAnalysisWidget", "Number of Empty Fields"),
    QT_TRANSLATE_NOOP("ColumnAnalysisWidget", "Percent Non-Empty Fields"),
    QT_TRANSLATE_NOOP("ColumnAnalysisWidget", "Minimum Field Length"),
    QT_TRANSLATE_NOOP("ColumnAnalysisWidget", "Maximum Field Length"),
    QT_TRANSLATE_NOOP("ColumnAnalysisWidget", "Data Type"),
};

QString analysisLabel(int id)
{
    return QCoreApplication::translate("ColumnAnalysisWidget", kAnalysisLabels[id], "ColumnAnalysisWidget");
}

// Always one decimal and '.', whatever the number format.
QString percentText(double value)
{
    return QStringLiteral("%1%").arg(QString::number(value, 'f', 1));
}

} // namespace

ColumnAnalysisWidget::ColumnAnalysisWidget(TableModel* model, Settings settings, QWidget* parent)
    : QWidget(parent)
    , m_tableModel(model)
    , m_settings(std::move(settings))
{
    for (int id = 0; id < 7; ++id) {
        m_templates[std::size_t(id)].id = id;
        m_templates[std::size_t(id)].label = QString::fromLatin1(kAnalysisLabels[id]);
    }
    setupUi();
}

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
    m_view->setModel(m_model);
    m_view->setFocusPolicy(Qt::NoFocus);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QStringList labels{tr("Column Title")};
    for (int id = 0; id < 7; ++id)
        labels << analysisLabel(id);
    m_model->setRowCount(8);
    m_model->setHeaderLabels(Qt::Vertical, labels);

    auto* gridArea = new QWidget(this);
    auto* gridLayout = new QVBoxLayout(gridArea);
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->addWidget(m_view);
    setGridFonts(m_view, m_model);

    m_copyAllButton = makeAnalysisButton(tr("Whole Table"), this);
    m_copySelectedButton = makeAnalysisButton(tr("Selected Values"), this);
    m_sameColsButton = makeAnalysisButton(tr("Same Columns"), this);
    m_selColsButton = makeAnalysisButton(tr("Selected Columns"), this);
    m_allColsButton = makeAnalysisButton(tr("All Columns"), this);
    connect(m_copyAllButton, &QPushButton::clicked, this, &ColumnAnalysisWidget::onCopyAllButtonClicked);
    connect(m_copySelectedButton, &QPushButton::clicked, this, &ColumnAnalysisWidget::onCopySelectedButtonClicked);
    connect(m_sameColsButton, &QPushButton::clicked, this, &ColumnAnalysisWidget::onRefreshSameColsButtonClicked);
    connect(m_selColsButton, &QPushButton::clicked, this, &ColumnAnalysisWidget::onRefreshSelColsButtonClicked);
    connect(m_allColsButton, &QPushButton::clicked, this, &ColumnAnalysisWidget::onRefreshAllColsButtonClicked);

    auto* bar = new QWidget(this);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setSpacing(12);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->addSpacing(10);
    QGroupBox* copyGroup = makeFlatGroup(tr("Copy to Clipboard"), Qt::AlignHCenter, bar);
    auto* copyLayout = new QVBoxLayout(copyGroup);
    copyLayout->setSpacing(6);
    copyLayout->addWidget(m_copyAllButton);
    copyLayout->addWidget(m_copySelectedButton);
    barLayout->addWidget(copyGroup);
    QGroupBox* refreshGroup = makeFlatGroup(tr("Refresh Data"), Qt::AlignHCenter, bar);
    auto* refreshLayout = new QVBoxLayout(refreshGroup);
    refreshLayout->setSpacing(6);
    refreshLayout->addWidget(m_sameColsButton);
    refreshLayout->addWidget(m_selColsButton);
    refreshLayout->addWidget(m_allColsButton);
    barLayout->addWidget(refreshGroup);
    QGroupBox* optionsGroup = makeFlatGroup(tr("Options"), Qt::AlignHCenter, bar);
    auto* optionsLayout = new QVBoxLayout(optionsGroup);
    optionsLayout->setSpacing(6);
    m_thousandsSwitch = new ToggleButton(tr("Use Thousands Separators"), optionsGroup);
    m_thousandsSwitch->setFixedHeight(25);
    optionsLayout->addWidget(m_thousandsSwitch);
    optionsLayout->addStretch();
    barLayout->addWidget(optionsGroup);
    barLayout->addStretch();
    fitGroupBoxWidth(copyGroup, copyLayout, {m_copyAllButton, m_copySelectedButton}, kProcessWidthFittingLanguage);
    fitGroupBoxWidth(refreshGroup, refreshLayout, {m_sameColsButton, m_selColsButton, m_allColsButton},
                     kProcessWidthFittingLanguage);
    if (widthFittingDisabled()) {
        bar->setFixedSize(800, 125);
    } else {
        bar->setMinimumWidth(800);
        bar->setFixedHeight(125);
        bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->addWidget(bar);
    layout->addWidget(gridArea);
    layout->addStretch();
    connect(m_thousandsSwitch, &ToggleButton::toggled, this, &ColumnAnalysisWidget::thousandsSeparatorsToggledSignal);

    m_run = new AnalysisRunState(this);
    connect(m_run, &AnalysisRunState::canceledSignal, this, &ColumnAnalysisWidget::onProgressUpdateCanceled);
    qRegisterMetaType<ColumnAnalysisResult>("ColumnAnalysisResult");
    qRegisterMetaType<std::vector<ColumnAnalysisResult>>("std::vector<ColumnAnalysisResult>");
    qRegisterMetaType<ColumnAnalysisParams>("ColumnAnalysisParams");
    m_worker = new ColumnAnalysisWidgetWorker(m_run->cancelFlag(), m_run->cancelMutex());
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(&m_thread, &QThread::finished, this, &ColumnAnalysisWidget::onProgressUpdateComplete,
            Qt::QueuedConnection);
    connect(this, &ColumnAnalysisWidget::computeAnalysisSignal, m_worker,
            &ColumnAnalysisWidgetWorker::computeAnalysis, Qt::QueuedConnection);
    connect(m_worker, &ColumnAnalysisWidgetWorker::finishedSignal, this,
            &ColumnAnalysisWidget::onComputeAnalysisFinished, Qt::QueuedConnection);
    connect(m_worker, &Worker::updateProgressSignal, this, &ColumnAnalysisWidget::updateProgress,
            Qt::QueuedConnection);
    m_thread.start(QThread::InheritPriority);

    applySettings(m_settings);
    m_view->hide();
}

void ColumnAnalysisWidget::refreshData(int scope)
{
    if (!m_tableModel)
        return;
    if (scope == 0) {
        computeColumns(m_tableModel->selectedCols(1, false));
    } else if (scope == 1) {
        std::vector<int> cols(std::size_t(std::max(m_tableModel->columnCountModel(), 0)));
        for (std::size_t i = 0; i < cols.size(); ++i)
            cols[i] = int(i);
        computeColumns(cols);
    }
}

void ColumnAnalysisWidget::computeColumns(std::vector<int> model_cols)
{
    if (!m_tableModel)
        return;
    if (model_cols.empty())
        model_cols = m_tableModel->selectedCols(1, false);
    m_sameCols = model_cols;
    QStringList labels;
    for (int col : model_cols)
        labels << QString::number(col);
    const QStringList titles = m_tableModel->getColumnTitles(model_cols);
    if (titles.isEmpty()) {
        m_sameCols.clear();
        m_model->setColumnCount(0);
        return;
    }
    ColumnAnalysisParams params;
    params.tableData = &m_tableModel->tableData();
    params.titles.assign(titles.begin(), titles.end());
    params.rawColumns = m_tableModel->colsModelToRaw(model_cols);
    params.headerRows = m_tableModel->num_header_rows;
    m_pendingLabels = labels;
    TableModel::BusyScope busy(*m_tableModel);
    m_run->start(tr("Computing analysis..."), this);
    QEventLoop loop;
    connect(this, &ColumnAnalysisWidget::endComputeAnalysisLoopSignal, &loop, &QEventLoop::quit);
    emit computeAnalysisSignal(std::move(params));
    loop.exec();
}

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

void ColumnAnalysisWidget::addResultColumn(const ColumnAnalysisResult& result)
{
    const int col = result.column;
    if (col < 0 || col >= m_model->columnCount())
        return;
    m_model->setData(m_model->index(0, col), result.title, Qt::EditRole);
    const int counts[7] = {result.fieldCount, result.nonEmptyCount, result.emptyCount, 0,
                           result.minimumLength, result.maximumLength, 0};
    for (ColumnAnalysis analysis : m_templates) {
        analysis.label = analysisLabel(analysis.id);
        QString text;
        if (analysis.id == 3) {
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
        const QModelIndex index = m_model->index(analysis.id + 1, col);
        m_model->setData(index, text, Qt::EditRole);
        m_model->setData(index, QVariant::fromValue(analysis), AnalysisTableModel::SecondValueRole);
    }
}

void ColumnAnalysisWidget::formatResults()
{
    const bool group = m_thousandsSwitch->isChecked();
    const auto [decimal, thousands] = numberSeparators(int(m_settings.getNumberFormat()));
    for (int row = 0; row < m_model->rowCount(); ++row) {
        for (int col = 0; col < m_model->columnCount(); ++col) {
            const QModelIndex index = m_model->index(row, col);
            const QVariant value = m_model->data(index, AnalysisTableModel::SecondValueRole);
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

void ColumnAnalysisWidget::fitTableToContents() { fitGridToContents(m_view); }

void ColumnAnalysisWidget::setUseThousandsSeparators(bool use, bool refresh)
{
    const QSignalBlocker blocker(this);
    const QSignalBlocker switchBlocker(m_thousandsSwitch);
    m_thousandsSwitch->setChecked(use);
    if (refresh)
        formatResults();
}

void ColumnAnalysisWidget::applySettings(Settings settings) { m_settings = std::move(settings); }

void ColumnAnalysisWidget::copySelectedCells() { m_view->copySelectedCells(); }

void ColumnAnalysisWidget::selectAll() { m_view->onSelectAll(); }

void ColumnAnalysisWidget::updateProgress(float proportion) { m_run->setValue(proportion); }

void ColumnAnalysisWidget::onProgressUpdateCanceled()
{
    if (!m_run->isCancelled())
        m_run->cancel();
}

void ColumnAnalysisWidget::onCopyAllButtonClicked() { m_view->copyAllCells(true); }

void ColumnAnalysisWidget::onCopySelectedButtonClicked() { m_view->copySelectedCells(); }

void ColumnAnalysisWidget::onRefreshSameColsButtonClicked() { computeColumns(m_sameCols); }

void ColumnAnalysisWidget::onRefreshSelColsButtonClicked() { refreshData(0); }

void ColumnAnalysisWidget::onRefreshAllColsButtonClicked() { refreshData(1); }

void ColumnAnalysisWidget::onProgressUpdateComplete() {}

void ColumnAnalysisWidget::closeEvent(QCloseEvent* event)
{
    emit destroyedSignal();
    event->accept();
}

void ColumnAnalysisWidget::paintEvent(QPaintEvent*) { paintStyledBackground(this); }
