/*
 * Turns two columns and two switches into numbered comparison requests, has a worker on its own
 * thread answer them, and shows three value lists whose buttons send edit requests out as signals.
 * One request is with the worker at a time; a newer one raises the cancel flag and waits in
 * m_pendingConfig until the answer to the old one arrives. An answer is shown if no later number
 * has been given out and nobody canceled it. The flag is shared through a mutex because the busy
 * worker takes no queued calls. A table must pass releaseTable before it is destroyed.
 */
#include "filetools/CompareColumnsWindow.h"

#include "core/CountedText.h"
#include "filetools/ColumnPickerWidget.h"
#include "filetools/CompareButtonRows.h"
#include "filetools/CompareColumnsWorker.h"
#include "filetools/CompareResultsModel.h"
#include "model/TableModel.h"
#include "widgets/ProgressDialog.h"
#include "widgets/ToggleButton.h"
#include "widgets/ToolWindowKeys.h"
#include "widgets/VerticalScrollArea.h"

#include <QCloseEvent>
#include <QFileSystemWatcher>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Indexed by AOnly, InBoth and BOnly like m_results, so the order must follow those values. The
// macro merely marks the texts; showGroupTitles translates them at run time.
const char* const kGroupTitles[3] = {QT_TRANSLATE_NOOP("CompareColumnsWindow", "A Only (%1)"),
                                     QT_TRANSLATE_NOOP("CompareColumnsWindow", "In Both A and B (%1)"),
                                     QT_TRANSLATE_NOOP("CompareColumnsWindow", "B Only (%1)")};

// The worker reads the flag on its own thread, so the write takes the mutex. A null flag or mutex
// makes this a no-op.
void setSharedFlag(const std::shared_ptr<bool>& flag, const std::shared_ptr<QMutex>& mutex, bool value)
{
    if (!flag || !mutex)
        return;
    const QMutexLocker lock(mutex.get());
    *flag = value;
}

} // namespace

CompareColumnsWindow::CompareColumnsWindow(Settings settings, QString browse_folder, ExtensionDataVec extensions,
                                           QStringList open_tab_paths, QStringList recent_paths,
                                           QStringList side_bar_paths, QString current_tab_path, QWidget* parent)
    : QWidget(parent),
      m_settings(std::move(settings))
{
    // Texts go into m_texts as functions rather than strings, so that changeEvent can have them
    // made again after a language change.
    m_texts.add([this] { setWindowTitle(tr("Compare and Reconcile Columns - %1").arg(QStringLiteral("Quillgrid"))); });
    setWindowFlag(Qt::Window);
    // Closing deletes the window, so the destructor is where a running comparison has to be
    // stopped, and a pointer to the window kept elsewhere dangles after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setAcceptDrops(true);

    m_watcher = new QFileSystemWatcher(this);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &CompareColumnsWindow::onWatchedFileChanged);

    const auto makePicker = [&](const QString& label) {
        return new ColumnPickerWidget(label, m_settings, browse_folder, extensions, open_tab_paths, recent_paths,
                                      side_bar_paths, current_tab_path);
    };
    m_pickerA = makePicker(QStringLiteral("A"));
    m_pickerB = makePicker(QStringLiteral("B"));
    buildLayout();
    resize(1100, 850);
    installToolWindowKeys(this);

    // Queued connections copy their arguments into an event and need the meta types for it, so the
    // registration comes before the connections.
    registerCompareColumnsMetaTypes();
    m_cancelFlag = std::make_shared<bool>(false);
    m_cancelMutex = std::make_shared<QMutex>();
    // Created without a parent, since moveToThread refuses an object that has one.
    m_worker = new CompareColumnsWorker(m_cancelFlag, m_cancelMutex);
    m_worker->moveToThread(&m_workerThread);
    m_workerThread.start(QThread::InheritPriority);
    // The worker is deleted on its own thread: Qt still carries out deferred deletes there after
    // finished, before wait() in the destructor returns.
    connect(&m_workerThread, &QThread::finished, m_worker, &QObject::deleteLater);
    // Queued in both directions: the emit returns at once, and the answers arrive on the window's
    // thread, where widgets may be touched.
    connect(this, &CompareColumnsWindow::runComparisonSignal, m_worker, &CompareColumnsWorker::executeComparison,
            Qt::QueuedConnection);
    connect(m_worker, &CompareColumnsWorker::updateProgressSignal, this, &CompareColumnsWindow::onCompareProgress,
            Qt::QueuedConnection);
    connect(m_worker, &CompareColumnsWorker::finishedSignal, this, &CompareColumnsWindow::onCompareWorkerFinished,
            Qt::QueuedConnection);
}

// The flag goes up first. quit() takes effect once the slot that is running has returned, so
// without the flag wait() would hold the user interface until the whole comparison was done.
CompareColumnsWindow::~CompareColumnsWindow()
{
    setSharedFlag(m_cancelFlag, m_cancelMutex, true);
    clearLoadTracking();
    closeLoadProgressDialog();
    closeCompareProgressDialog();
    m_workerThread.quit();
    m_workerThread.wait();
}

// The pointer source is kept and translated again on a language change, so it must be a string
// literal or live as long as the window. A null slot leaves the connection to the caller.
QPushButton* CompareColumnsWindow::makeButton(const char* source, const QString& objectName,
                                             void (CompareColumnsWindow::*slot)())
{
    auto* button = new QPushButton;
    m_texts.add([button, source] { button->setText(tr(source)); });
    button->setFlat(true);
    button->setObjectName(objectName);
    if (slot)
        connect(button, &QPushButton::clicked, this, slot);
    return button;
}

QPushButton* CompareColumnsWindow::button(const QString& objectName) const
{
    return findChild<QPushButton*>(objectName);
}

void CompareColumnsWindow::buildLayout()
{
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(12, 12, 12, 12);
    main->setSpacing(10);

    // The sources scroll up and down where the screen is short; the options, the results with
    // their buttons and the bottom row stay in view. The window is as wide as its parts need,
    // so nothing scrolls sideways.
    auto* scroll = new VerticalScrollArea(this);
    scroll->setWidget(buildSources());
    main->addWidget(scroll, 0);

    auto* options = new QGroupBox(this);
    m_texts.add([options] { options->setTitle(tr("Comparison Options")); });
    auto* optionsLayout = new QHBoxLayout(options);
    optionsLayout->setContentsMargins(12, 8, 12, 8);
    optionsLayout->setSpacing(10);
    m_caseSwitch = new ToggleButton(tr("Case sensitive"), options);
    m_trimSwitch = new ToggleButton(tr("Trim whitespace"), options);
    m_texts.add([this] {
        m_caseSwitch->setText(tr("Case sensitive"));
        m_trimSwitch->setText(tr("Trim whitespace"));
    });
    // Matches the default of trim_whitespace, and is set before toggled is connected:
    // onOptionsChanged would otherwise reach clearResults while the three result models do not
    // exist yet.
    m_trimSwitch->setChecked(true);
    optionsLayout->addWidget(m_caseSwitch);
    optionsLayout->addWidget(m_trimSwitch);
    optionsLayout->addStretch();
    connect(m_caseSwitch, &ToggleButton::toggled, this, &CompareColumnsWindow::onOptionsChanged);
    connect(m_trimSwitch, &ToggleButton::toggled, this, &CompareColumnsWindow::onOptionsChanged);
    main->addWidget(options);

    auto* results = new QWidget(this);
    results->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto* resultsLayout = new QHBoxLayout(results);
    resultsLayout->setContentsMargins(0, 0, 0, 0);
    resultsLayout->setSpacing(10);
    // The middle group keeps the width its buttons ask for in two columns while the window has
    // it; where the window is narrow, the outer groups give way to their least width first.
    for (int list = 0; list < 3; ++list)
        resultsLayout->addWidget(buildResultGroup(list), list == InBoth ? 0 : 1);
    showGroupTitles();
    main->addWidget(results, 1);

    auto* bottom = new QHBoxLayout;
    m_statusLabel = new QLabel(this);
    setStatus([] { return tr("Select files and columns to compare."); });
    m_statusLabel->setMinimumHeight(24);
    bottom->addWidget(m_statusLabel);
    bottom->addStretch();
    m_undoLastButton = makeButton(QT_TR_NOOP("Undo Last Change"), QStringLiteral("undoLastChangeButton"), nullptr);
    m_undoAllButton = makeButton(QT_TR_NOOP("Undo All Changes"), QStringLiteral("undoAllChangesButton"), nullptr);
    auto* close = makeButton(QT_TR_NOOP("Close"), QStringLiteral("closeButton"), nullptr);
    for (QPushButton* b : {m_undoLastButton, m_undoAllButton})
        b->setMinimumSize(140, 30);
    close->setMinimumSize(100, 30);
    m_undoLastButton->setEnabled(false);
    m_undoAllButton->setEnabled(false);
    connect(m_undoLastButton, &QPushButton::clicked, this, &CompareColumnsWindow::undoLastChangeRequestedSignal);
    connect(m_undoAllButton, &QPushButton::clicked, this, &CompareColumnsWindow::undoAllChangesRequestedSignal);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    bottom->addWidget(m_undoLastButton);
    bottom->addWidget(m_undoAllButton);
    bottom->addWidget(close);
    main->addLayout(bottom);
}

QWidget* CompareColumnsWindow::buildSources()
{
    auto* content = new QWidget;
    auto* columns = new QHBoxLayout(content);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(20);
    for (const bool isA : {true, false}) {
        auto* group = new QGroupBox(content);
        m_texts.add([group, isA] { group->setTitle(isA ? tr("Column A") : tr("Column B")); });
        auto* layout = new QVBoxLayout(group);
        ColumnPickerWidget* side = picker(isA);
        layout->addWidget(side);
        columns->addWidget(group, 1);
        connect(side, &ColumnPickerWidget::sourceChanged, this, &CompareColumnsWindow::onSourceChanged);
        // isA is captured by value because the loop variable is gone when the signal arrives; it
        // tells the shared handler which side asked.
        connect(side, &ColumnPickerWidget::requestFileOpenSignal, this,
                [this, isA](QString filepath) { onOpenFileRequested(isA, filepath); });
        connect(side, &ColumnPickerWidget::requestFileReloadSignal, this,
                [this, isA](QString filepath, QString delimiter, EncodingType encoding, ParsingStandard standard) {
                    onReloadFileRequested(isA, filepath, delimiter, encoding, standard);
                });
    }
    return content;
}

// Stores the group, table, model and switch under the same index in four arrays, so list must be
// 0, 1 or 2.
QWidget* CompareColumnsWindow::buildResultGroup(int list)
{
    auto* group = new QGroupBox;
    m_resultGroups[list] = group;
    auto* layout = new QVBoxLayout(group);
    auto* table = new QTableView(group);
    auto* model = new CompareResultsModel(table);
    table->setModel(model);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setShowGrid(false);
    table->setDragEnabled(false);
    table->setAcceptDrops(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setStretchLastSection(true);
    // One fixed height spares the view from measuring the rows, which matters with long lists. A
    // font height of 12 gives max(12 + 4, 18) = 18, a font height of 20 gives 24.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(std::max(fontMetrics().height() + 4, 18));
    table->setWordWrap(false);
    table->setStyleSheet(
        QStringLiteral("QTableView { padding: 0; margin: 0; }QTableView::item { padding: 2px 4px; }"));
    // Room for a few values at least. The height the list would like is left out, so that on a
    // short screen the sources above keep theirs and the lists take what is left.
    table->setMinimumHeight(4 * table->verticalHeader()->defaultSectionSize() + 2 * table->frameWidth());
    table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    m_resultTables[list] = table;
    m_resultModels[list] = model;
    layout->addWidget(table, 1);

    // Captures by reference, as it is used up before this method returns, while the inner function
    // stays in m_texts and so holds toggle and tip by value.
    const auto addMissing = [&](const char* tip) {
        auto* toggle = new ToggleButton(tr("Add missing columns"), group);
        m_texts.add([toggle, tip] {
            toggle->setText(tr("Add missing columns"));
            toggle->setToolTip(tr(tip));
        });
        m_addMissing[list] = toggle;
        return toggle;
    };
    if (list == InBoth) {
        // Two columns, A's button beside B's; one column where the group is too narrow for two.
        auto* grid = new CompareButtonRows(2, CompareButtonRows::Widths::Shared);
        grid->setSpacing(6);
        grid->addWidget(makeButton(QT_TR_NOOP("Remove Rows in A"), QStringLiteral("removeRowsInABoth"),
                                   &CompareColumnsWindow::onRemoveRowsInABothClicked));
        grid->addWidget(makeButton(QT_TR_NOOP("Remove Rows in B"), QStringLiteral("removeRowsInBBoth"),
                                   &CompareColumnsWindow::onRemoveRowsInBBothClicked));
        grid->addWidget(makeButton(QT_TR_NOOP("Select Cells in A"), QStringLiteral("selectCellsInABoth"),
                                   &CompareColumnsWindow::onSelectCellsInABothClicked));
        grid->addWidget(makeButton(QT_TR_NOOP("Select Cells in B"), QStringLiteral("selectCellsInBBoth"),
                                   &CompareColumnsWindow::onSelectCellsInBBothClicked));
        grid->addWidget(makeButton(QT_TR_NOOP("Merge A Columns to B"), QStringLiteral("mergeAToBBoth"),
                                   &CompareColumnsWindow::onMergeAToBBothClicked));
        grid->addWidget(makeButton(QT_TR_NOOP("Merge B Columns to A"), QStringLiteral("mergeBToABoth"),
                                   &CompareColumnsWindow::onMergeBToABothClicked));
        layout->addLayout(grid);
        layout->addWidget(addMissing(QT_TR_NOOP("Add columns that don't exist in the target file")), 0, Qt::AlignLeft);
        return group;
    }
    // From here on list is AOnly or BOnly. Removing and selecting act on the side that has the
    // values, adding and merging on the opposite side, which lacks them.
    const bool aOnly = list == AOnly;
    layout->addWidget(makeButton(QT_TR_NOOP("Remove Rows"), aOnly ? QStringLiteral("removeRowsAOnly") : QStringLiteral("removeRowsBOnly"),
                                 aOnly ? &CompareColumnsWindow::onRemoveRowsAOnlyClicked
                                       : &CompareColumnsWindow::onRemoveRowsBOnlyClicked));
    layout->addWidget(makeButton(QT_TR_NOOP("Select Cells"), aOnly ? QStringLiteral("selectCellsAOnly") : QStringLiteral("selectCellsBOnly"),
                                 aOnly ? &CompareColumnsWindow::onSelectCellsAOnlyClicked
                                       : &CompareColumnsWindow::onSelectCellsBOnlyClicked));
    layout->addWidget(makeButton(aOnly ? QT_TR_NOOP("Add Cells to B") : QT_TR_NOOP("Add Cells to A"),
                                 aOnly ? QStringLiteral("addCellsToB") : QStringLiteral("addCellsToA"),
                                 aOnly ? &CompareColumnsWindow::onAddCellsToBClicked
                                       : &CompareColumnsWindow::onAddCellsToAClicked));
    layout->addWidget(makeButton(aOnly ? QT_TR_NOOP("Merge Columns to B") : QT_TR_NOOP("Merge Columns to A"),
                                 aOnly ? QStringLiteral("mergeColumnsToB") : QStringLiteral("mergeColumnsToA"),
                                 aOnly ? &CompareColumnsWindow::onMergeColumnsToBClicked
                                       : &CompareColumnsWindow::onMergeColumnsToAClicked));
    // Under its button, as in the middle group: beside it the three groups would need more
    // than the window's width under a larger font or a longer language.
    layout->addWidget(addMissing(aOnly ? QT_TR_NOOP("Add columns from A that don't exist in B")
                                       : QT_TR_NOOP("Add columns from B that don't exist in A")),
                      0, Qt::AlignLeft);
    return group;
}

// Reads the model, while the edit slots read m_results; showResult and clearResults fill the two
// together, and they must stay equal for the edits to match what is on screen.
QStringList CompareColumnsWindow::resultValues(int list) const { return m_resultModels[list]->values().toStringList(); }

void CompareColumnsWindow::changeEvent(QEvent* event)
{
    // A comparison or a load under way keeps the text its progress window opened with.
    if (event->type() == QEvent::LanguageChange) {
        m_texts.apply();
        showGroupTitles();
        m_statusLabel->setText(m_statusText());
    }
    QWidget::changeEvent(event);
}

void CompareColumnsWindow::showGroupTitles()
{
    for (int list = 0; list < 3; ++list)
        m_resultGroups[list]->setTitle(tr(kGroupTitles[list]).arg(m_results[list].size()));
}

// Keeps the function so that changeEvent can make the text again later. It outlives the caller, so
// it must capture values and not references, and it must not be empty.
void CompareColumnsWindow::setStatus(std::function<QString()> text)
{
    m_statusText = std::move(text);
    m_statusLabel->setText(m_statusText());
}

void CompareColumnsWindow::closeEvent(QCloseEvent* event) { QWidget::closeEvent(event); }

void CompareColumnsWindow::resizeEvent(QResizeEvent* event) { QWidget::resizeEvent(event); }

// ---- Reconciling edits: each button sends one stored list (its texts made at the click) ----

void CompareColumnsWindow::onRemoveRowsAOnlyClicked()
{
    // True names side A here and in selectCellsRequested. A list entry stands for its key: when
    // case is ignored, the rows "Apple" and "apple" give the single entry "Apple". An empty list
    // is sent all the same.
    emit removeRowsRequested(true, m_results[AOnly].toStringList());
}
void CompareColumnsWindow::onSelectCellsAOnlyClicked()
{
    emit selectCellsRequested(true, m_results[AOnly].toStringList());
}
void CompareColumnsWindow::onAddCellsToBClicked()
{
    // In addValuesRequested the first argument is the side that receives, so values found in A
    // alone go out with false for B. The third asks for a merge of columns; without one, the
    // switch for missing columns is not consulted.
    emit addValuesRequested(false, m_results[AOnly].toStringList(), false, false);
}
void CompareColumnsWindow::onMergeColumnsToBClicked()
{
    emit addValuesRequested(false, m_results[AOnly].toStringList(), true, m_addMissing[AOnly]->isChecked());
}
void CompareColumnsWindow::onRemoveRowsInABothClicked()
{
    emit removeRowsRequested(true, m_results[InBoth].toStringList());
}
void CompareColumnsWindow::onRemoveRowsInBBothClicked()
{
    emit removeRowsRequested(false, m_results[InBoth].toStringList());
}
void CompareColumnsWindow::onSelectCellsInABothClicked()
{
    emit selectCellsRequested(true, m_results[InBoth].toStringList());
}
void CompareColumnsWindow::onSelectCellsInBBothClicked()
{
    emit selectCellsRequested(false, m_results[InBoth].toStringList());
}
void CompareColumnsWindow::onMergeAToBBothClicked()
{
    // Here the first argument is the side that gives, the reverse of addValuesRequested: true
    // merges from A into B.
    emit mergeColumnsRequested(true, m_results[InBoth].toStringList(), m_addMissing[InBoth]->isChecked());
}
void CompareColumnsWindow::onMergeBToABothClicked()
{
    emit mergeColumnsRequested(false, m_results[InBoth].toStringList(), m_addMissing[InBoth]->isChecked());
}
void CompareColumnsWindow::onRemoveRowsBOnlyClicked()
{
    emit removeRowsRequested(false, m_results[BOnly].toStringList());
}
void CompareColumnsWindow::onSelectCellsBOnlyClicked()
{
    emit selectCellsRequested(false, m_results[BOnly].toStringList());
}
void CompareColumnsWindow::onAddCellsToAClicked()
{
    emit addValuesRequested(true, m_results[BOnly].toStringList(), false, false);
}
void CompareColumnsWindow::onMergeColumnsToAClicked()
{
    emit addValuesRequested(true, m_results[BOnly].toStringList(), true, m_addMissing[BOnly]->isChecked());
}

// ---- Undo buttons and refresh ----

void CompareColumnsWindow::setUndoLastChangeEnabled(bool enabled) { m_undoLastButton->setEnabled(enabled); }
void CompareColumnsWindow::setUndoAllChangesEnabled(bool enabled) { m_undoAllButton->setEnabled(enabled); }

void CompareColumnsWindow::refreshAndRecompare()
{
    m_pickerA->refresh();
    m_pickerB->refresh();
    if (configFromControls().source_a.isReady() && configFromControls().source_b.isReady())
        runComparison();
}

// ---- Comparisons ----

void CompareColumnsWindow::fillSource(CompareColumnsSource& source, ColumnPickerWidget* side) const
{
    source.filepath = side->filePath();
    source.delimiter = side->delimiterText();
    source.encoding = encodingFromString(side->encodingText());
    source.parsing_standard = parsingStandardFromString(side->parsingStandardText());
    source.header_rows = side->headerRows();
    source.column = side->selectedColumn();
    source.model = side->sourceModel();
    // Stores the table itself next to its model, so that CompareColumnsSource::table() can return
    // it on the worker's thread without calling into the model. A null model gives null data, and
    // isReady() is then false.
    source.data = source.model ? &source.model->tableData() : nullptr;
}

CompareColumnsConfig CompareColumnsWindow::configFromControls() const
{
    CompareColumnsConfig config;
    fillSource(config.source_a, m_pickerA);
    fillSource(config.source_b, m_pickerB);
    config.case_sensitive = m_caseSwitch->isChecked();
    config.trim_whitespace = m_trimSwitch->isChecked();
    return config;
}

void CompareColumnsWindow::onSourceChanged()
{
    retargetWatcher();
    onOptionsChanged();
}

void CompareColumnsWindow::onOptionsChanged()
{
    const CompareColumnsConfig config = configFromControls();
    if (config.source_a.isReady() && config.source_b.isReady()) {
        runComparison();
        return;
    }
    clearResults();
    m_pending = false;
    // Takes a number without starting a request, which makes the running one out of date. With 4
    // running, m_latestRequestId becomes 5, and the answer to 4 fails the test 5 <= 4. m_pending
    // is cleared as well, or that answer would start the waiting request.
    m_latestRequestId = m_nextRequestId++;
    stopRunningComparison();
}

void CompareColumnsWindow::stopRunningComparison()
{
    if (m_runningRequestId == -1)
        return;
    setSharedFlag(m_cancelFlag, m_cancelMutex, true);
    // Remembered because the worker may have finished before it saw the flag; its answer then
    // looks complete but is still treated as canceled.
    m_cancelledRequestId = m_runningRequestId;
    if (m_compareProgress)
        m_compareProgress->showCancelling();
}

void CompareColumnsWindow::runComparison()
{
    const CompareColumnsConfig config = configFromControls();
    if (!config.source_a.isReady() || !config.source_b.isReady()) {
        setStatus([] { return tr("Please select a file and column for both A and B."); });
        return;
    }
    // A table that is still loading cannot be read; its end of loading brings the comparison.
    if ((config.source_a.model && config.source_a.model->isLoading()) ||
        (config.source_b.model && config.source_b.model->isLoading()))
        return;
    m_pendingConfig = config;
    // A single slot holds the waiting request, so the newest replaces an older one. With 4
    // running, two quick changes take 5 and 6; 5 is overwritten unstarted and the answer to 4
    // starts 6.
    m_latestRequestId = m_nextRequestId++;
    m_pending = true;
    // The new request cannot start yet: the flag is shared, and lowering it for the new request
    // would let the canceled one run on.
    if (m_runningRequestId != -1) {
        stopRunningComparison();
        return;
    }
    startComparison(m_pendingConfig, m_latestRequestId);
}

void CompareColumnsWindow::startComparison(const CompareColumnsConfig& config, int request_id)
{
    if (!m_worker || !m_cancelFlag || !m_cancelMutex)
        return;
    // Lowered before the signal goes out, since a flag left up by the last cancel would end this
    // comparison too. The callers see to it that no request is running.
    setSharedFlag(m_cancelFlag, m_cancelMutex, false);
    m_cancelledRequestId = -1;
    m_runningConfig = config;
    m_runningRequestId = request_id;
    m_pending = false;
    showCompareProgressDialog();
    setStatus([] { return tr("Comparing columns..."); });
    emit runComparisonSignal(config, request_id);
}

void CompareColumnsWindow::onCompareWorkerFinished(int request_id, CompareColumnsResult result)
{
    if (request_id != m_runningRequestId)
        return;
    const bool cancelledHere = m_cancelledRequestId == request_id;
    if (cancelledHere)
        m_cancelledRequestId = -1;
    // Marked idle, and the dialog closed, before a waiting request starts: startComparison sets
    // the next number, and showCompareProgressDialog would keep a dialog that still exists, with
    // its old state.
    m_runningRequestId = -1;
    closeCompareProgressDialog();
    // True when no number was given out after this request: 4 <= 4 lets the answer through, 6 <= 4
    // drops it and starts the waiting request. If nothing waits, as after onOptionsChanged with a
    // side not ready, the answer is dropped without more.
    if (m_latestRequestId <= request_id) {
        if (!result.canceled && !cancelledHere) {
            // The edits act on the request whose answer is shown.
            m_lastConfig = m_runningConfig;
            showResult(result);
        } else {
            setStatus([] { return tr("Comparison canceled."); });
        }
    } else if (m_pending) {
        startComparison(m_pendingConfig, m_latestRequestId);
    }
}

void CompareColumnsWindow::showResult(const CompareColumnsResult& result)
{
    if (!result.error_message.isEmpty()) {
        // Comes before m_error is set because clearResults empties it.
        clearResults();
        m_error = result.error_message;
        setStatus([message = result.error_message] { return tr("Error: %1").arg(message); });
        return;
    }
    m_results[AOnly] = result.a_only;
    m_results[InBoth] = result.in_both;
    m_results[BOnly] = result.b_only;
    m_error.clear();
    m_canceled = false;
    qsizetype total = 0;
    for (int list = 0; list < 3; ++list) {
        m_resultModels[list]->setValues(m_results[list]);
        total += m_results[list].size();
    }
    showGroupTitles();
    // total is captured by value for later calls. The three lists share no value, so the sum
    // counts distinct values: 3, 5 and 2 give 10.
    setStatus([total] {
        return countedText(
            "CompareColumnsWindow",
            QT_TRANSLATE_N_NOOP("CompareColumnsWindow", "Comparison complete. %n unique value(s) found."), int(total));
    });
}

void CompareColumnsWindow::clearResults()
{
    m_error.clear();
    m_canceled = false;
    for (int list = 0; list < 3; ++list) {
        m_results[list] = CompareValueList();
        m_resultModels[list]->setValues({});
    }
    showGroupTitles();
}

void CompareColumnsWindow::showCompareProgressDialog()
{
    if (m_compareProgress)
        return;
    m_compareProgress = new ProgressDialog(tr("Comparing columns..."), tr("Cancel"), 0, 100, false, this);
    // At its maximum a QProgressDialog would reset and hide itself; both are off so that it stays
    // until closeCompareProgressDialog, even when progress reaches 100 before the answer arrives.
    m_compareProgress->setAutoClose(false);
    m_compareProgress->setAutoReset(false);
    // Cancel keeps the dialog up, and the user away from the tables, until the worker answers.
    disconnect(m_compareProgress, &QProgressDialog::canceled, m_compareProgress, &QProgressDialog::cancel);
    m_compareProgress->setValue(0);
    if (auto* cancel = m_compareProgress->findChild<QPushButton*>())
        connect(cancel, &QPushButton::clicked, this, &CompareColumnsWindow::onCompareProgressCanceled,
                Qt::UniqueConnection);
}

void CompareColumnsWindow::closeCompareProgressDialog()
{
    if (!m_compareProgress)
        return;
    ProgressDialog* dialog = m_compareProgress;
    m_compareProgress = nullptr;
    // Cut before close(), so that nothing the dialog emits while closing comes back as a cancel.
    disconnect(dialog, nullptr, this, nullptr);
    if (auto* cancel = dialog->findChild<QPushButton*>())
        disconnect(cancel, nullptr, this, nullptr);
    dialog->close();
    // Deleted at once, so this must not be called from a signal of the dialog itself. The cancel
    // click keeps to that: it raises the flag and leaves the closing to the worker's answer.
    delete dialog;
}

void CompareColumnsWindow::onCompareProgress(float proportion)
{
    if (!m_compareProgress)
        return;
    m_compareProgress->showProportion(proportion);
    m_compareProgress->repaint();
}

void CompareColumnsWindow::onCompareProgressCanceled() { stopRunningComparison(); }

// Compares the data pointer as well, so that a source holding a table without its model is found
// too. tableData() is called on model, which must therefore still be alive.
bool CompareColumnsWindow::usesTable(const CompareColumnsConfig& config, const TableModel* model)
{
    if (!model)
        return false;
    for (const CompareColumnsSource* source : {&config.source_a, &config.source_b})
        if (source->model == model || source->data == &model->tableData())
            return true;
    return false;
}

// To be called before a table is destroyed or changed, on the window's thread: the blocking call
// below would deadlock if made from the worker's.
void CompareColumnsWindow::releaseTable(TableModel* model)
{
    if (!model)
        return;
    if (m_runningRequestId != -1 && usesTable(m_runningConfig, model)) {
        // Raised before the wait, which would otherwise last for the whole comparison.
        // m_runningRequestId is left alone: the worker's queued answer clears it later, and
        // m_cancelledRequestId keeps that answer's lists off the screen.
        setSharedFlag(m_cancelFlag, m_cancelMutex, true);
        m_cancelledRequestId = m_runningRequestId;
        // The worker runs one request at a time and only emits queued signals, so this returns
        // once it has left the comparison that reads the table.
        if (m_worker && m_workerThread.isRunning())
            QMetaObject::invokeMethod(m_worker, [] {}, Qt::BlockingQueuedConnection);
    }
    // A waiting request holds the same borrowed pointers and would start after the table is gone,
    // so it is dropped.
    if (m_pending && usesTable(m_pendingConfig, model))
        m_pending = false;
}
