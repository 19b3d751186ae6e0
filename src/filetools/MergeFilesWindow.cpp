// The merge window's construction, frame, files panel and the calls its opener makes.

#include "filetools/MergeFilesWindow.h"

#include "core/OptionLists.h"
#include "filetools/HighlightDelegate.h"
#include "filetools/MergeFilesWorker.h"
#include "filetools/MergePreviewGroupBox.h"
#include "filetools/MergeSourceTableWidget.h"
#include "filetools/MergeWrappingRow.h"
#include "model/TableModel.h"
#include "view/Launcher.h"
#include "view/TableDelegate.h"
#include "view/TableView.h"
#include "widgets/ParameterChoices.h"
#include "widgets/ProgressDialog.h"
#include "widgets/ToolWindowKeys.h"
#include "widgets/VerticalScrollArea.h"
#include "widgets/WidthFitting.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

// Runs in a fixed order: stores the opener's lists, builds the widgets, applies the settings, then
// starts the worker thread and wires it up. The slots that answer the worker work on widgets, so
// the layout is complete before the thread exists.
MergeFilesWindow::MergeFilesWindow(Settings settings, QString folder, ExtensionDataVec extensions,
                                   QStringList open_paths, QStringList recent_paths, QStringList sidebar_paths,
                                   QWidget* parent)
    : QWidget(parent),
      m_settings(std::move(settings)),
      m_folder(std::move(folder)),
      m_extensions(std::move(extensions)),
      m_openPaths(std::move(open_paths)),
      m_recentPaths(std::move(recent_paths)),
      m_sidebarPaths(std::move(sidebar_paths))
{
    // Keyed by the lower-case extension. The first entry wins: with "CSV" followed by "csv", both
    // become "csv" and the second is skipped. An empty extension gets no key.
    for (const ExtensionData& data : m_extensions) {
        const QString ext = data.extension.toLower();
        if (!ext.isEmpty() && !m_extensionByName.contains(ext))
            m_extensionByName.insert(ext, data);
    }
    m_texts.add([this] { setWindowTitle(tr("Merge Files - %1").arg(QStringLiteral("Quillgrid"))); });
    setWindowFlag(Qt::Window, true);
    setAcceptDrops(true);
    // An accepted close deletes the window and so runs the destructor. closeEvent relies on this
    // when it ignores a close during a merge: an ignored close deletes nothing.
    setAttribute(Qt::WA_DeleteOnClose);

    // A single shot with interval 0 fires once control is back in the event loop. Starting it
    // again before then merely restarts it, which is how several requests end in one
    // runOutputPreview.
    m_outputPreviewTimer = new QTimer(this);
    m_outputPreviewTimer->setSingleShot(true);
    m_outputPreviewTimer->setInterval(0);
    connect(m_outputPreviewTimer, &QTimer::timeout, this, &MergeFilesWindow::runOutputPreview);

    m_theme = m_settings.getTheme();
    buildLayout();
    // Has to follow buildLayout: applySettings skips a preview that is still null, so an earlier
    // call would not reach either view.
    applySettings(m_settings);
    resize(1140, 780);

    auto* launcherShortcut = new QShortcut(this);
    // The key itself is a translatable text, so it sits in m_texts and is read again when the
    // language changes.
    m_texts.add([launcherShortcut] { launcherShortcut->setKey(QKeySequence(tr("Ctrl+P"))); });
    connect(launcherShortcut, &QShortcut::activated, this, &MergeFilesWindow::onAddSourcesFromLauncher);
    // Escape closes the file launcher when it is open, else the window.
    installToolWindowKeys(this, [this] {
        if (!m_launcher)
            return false;
        // Deleted later, because the key press may still be passing through the launcher. The
        // pointer is cleared by hand, since a QPointer turns null only at the real deletion; until
        // then the next Escape would find the old launcher instead of closing the window.
        m_launcher->hide();
        m_launcher->deleteLater();
        m_launcher = nullptr;
        return true;
    });

    // A queued signal stores copies of its arguments in an event, for which Qt must know their
    // types. Registration therefore comes before the connections that carry MergeFilesConfig and
    // MergeFilesResult between the threads.
    registerMergeFilesMetaTypes();
    // The window's half of cancelling: it writes the flag under this mutex while the worker, given
    // the same pair, runs on its own thread. A queued call could not cancel, as the worker's event
    // loop is blocked while executeMerge runs.
    m_cancelFlag = std::make_shared<bool>(false);
    m_cancelMutex = std::make_shared<QMutex>();
    // Created without a parent, since moveToThread refuses an object that has one. Its deletion
    // hangs on the thread's finished signal instead, so no other code may delete it.
    m_worker = new MergeFilesWorker(m_cancelFlag, m_cancelMutex);
    m_worker->moveToThread(&m_workerThread);
    connect(&m_workerThread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_workerThread.start(QThread::InheritPriority);
    // Queued in both directions: executeMerge runs on the worker thread, and the progress and
    // finish slots run on the window's thread, where widgets may be used. The destructor depends
    // on this too when it delivers the answers still waiting.
    connect(this, &MergeFilesWindow::runMergeSignal, m_worker, &MergeFilesWorker::executeMerge, Qt::QueuedConnection);
    connect(m_worker, &Worker::updateProgressSignal, this, &MergeFilesWindow::onMergeProgress, Qt::QueuedConnection);
    connect(m_worker, &MergeFilesWorker::finishedSignal, this, &MergeFilesWindow::onMergeWorkerFinished,
            Qt::QueuedConnection);
}

MergeFilesWindow::~MergeFilesWindow()
{
    // Set before the thread is asked to stop: wait() below blocks this thread until a running
    // executeMerge returns, and without the flag that could last for the whole merge.
    if (m_merging) {
        QMutexLocker lock(m_cancelMutex.get());
        *m_cancelFlag = true;
    }
    // The QPointer turns null with the delete, so a progress or finish call delivered further down
    // finds no dialog rather than a dangling one.
    if (m_progressDialog) {
        m_progressDialog->close();
        delete m_progressDialog;
    }
    // quit() ends the thread's event loop only after the slot in progress has returned, so wait()
    // is needed as well. Destroying the QThread member while it still runs would abort the
    // program.
    m_workerThread.quit();
    m_workerThread.wait();
    // An answer the worker sent before it stopped is still queued: its table and spill file
    // are let go of here.
    m_closing = true;
    // Must come after wait(), when the worker can post nothing more, and inside this destructor
    // body, while the object is still a MergeFilesWindow whose slots and members can be used.
    // Later, Qt would drop the waiting calls together with the results they carry.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    // Launchers are children (also those closed and waiting for their deferred delete) and go
    // with this window: their ends must not reach a slot of a window that is half destroyed.
    for (Launcher* launcher : findChildren<Launcher*>(Qt::FindDirectChildrenOnly))
        disconnect(launcher, nullptr, this, nullptr);
    if (m_launcher) {
        m_launcher->hide();
        m_launcher->deleteLater();
    }
    // A result the opener never took still belongs to the window. This also follows the delivery
    // of queued answers, so one stored at that moment is covered.
    discardPendingResult();
    // Each preview view deletes its model with itself.
}

// Called by the constructor and again by the opener whenever settings change. The header rows are
// applied after processSettings, the same order buildPreviewView uses.
void MergeFilesWindow::applySettings(Settings settings)
{
    m_settings = std::move(settings);
    m_theme = m_settings.getTheme();
    if (m_currentPreview)
        m_currentPreview->processSettings(m_settings);
    if (m_outputPreview)
        m_outputPreview->processSettings(m_settings);
    applyHeaderRowsToPreviews();
}

void MergeFilesWindow::buildLayout()
{
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(12, 12, 12, 12);
    top->setSpacing(6);

    // Scrolls up and down only; the window is as wide as the sections' texts need.
    auto* scroll = new VerticalScrollArea(this);
    auto* content = new QWidget(scroll);
    auto* sections = new QVBoxLayout(content);
    sections->setContentsMargins(0, 0, 0, 0);
    sections->setSpacing(10);
    // Takes the title as an untranslated literal: QT_TR_NOOP only marks it for translation, and
    // tr() looks it up each time the text is set. Keeping the bare pointer in the lambda requires
    // a string that outlives the window, as a literal does.
    const auto addSection = [this, sections, content](const char* title, QWidget* body) {
        auto* section = new QVBoxLayout;
        section->setContentsMargins(0, 0, 0, 0);
        section->setSpacing(2);
        auto* label = new QLabel(content);
        m_texts.add([label, title] { label->setText(tr(title)); });
        label->setStyleSheet(QStringLiteral("font-weight: bold;"));
        section->addWidget(label);
        section->addWidget(body);
        sections->addLayout(section);
    };
    addSection(QT_TR_NOOP("Files to Merge"), buildFilesPanel());

    // Each group 180 high, in one row or, where the window is narrow, in two.
    auto* options = new MergeWrappingRow(10, content);
    options->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    QWidget* recordGroup = buildRecordSelectionGroup();
    QWidget* orderGroup = buildRowOrderGroup();
    for (QWidget* group : {recordGroup, orderGroup}) {
        // The title too: a group box's size hint is its contents'.
        const auto fit = [group] {
            // The larger of two hints: contents 180 wide under a title that needs 220 give a fixed
            // width of 220.
            group->setFixedWidth(std::max(group->sizeHint().width(), group->minimumSizeHint().width()));
        };
        // Added after the group's builder has registered its own texts. m_texts keeps that order,
        // so after a language change the width is measured with the new words already in place.
        m_texts.add(fit);
        fitAgainOnFontChange(group, "merge options", fit);
        // The radio buttons' font comes to them with the box's, or alone from a style sheet.
        for (QWidget* choice : group->findChildren<QWidget*>())
            fitAgainOnFontChange(choice, "merge options", fit);
        group->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        group->setFixedHeight(180);
        options->addWidget(group);
    }
    QWidget* conflicts = buildColumnConflictsGroup();
    conflicts->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    conflicts->setFixedHeight(180);
    options->setLastWidget(conflicts, 1);
    addSection(QT_TR_NOOP("Merge Options"), options);

    QWidget* output = buildOutputPreviewGroup();
    output->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    addSection(QT_TR_NOOP("Output Preview"), output);
    scroll->setWidget(content);
    top->addWidget(scroll, 1);

    auto* bottom = new QHBoxLayout;
    m_statusLabel = new QLabel(this);
    m_statusLabel->setObjectName(QStringLiteral("mergeStatus"));
    // Given as a function, not a finished string, so that changeEvent can produce the same message
    // in the new language.
    setStatus([] { return tr("Add at least two files to begin configuring the merge."); });
    m_statusLabel->setMinimumHeight(24);
    bottom->addWidget(m_statusLabel);
    bottom->addStretch();
    auto* cancel = new QPushButton(this);
    m_mergeButton = new QPushButton(this);
    m_texts.add([this, cancel] {
        cancel->setText(tr("Cancel"));
        m_mergeButton->setText(tr("Merge"));
    });
    for (QPushButton* button : {cancel, m_mergeButton}) {
        button->setFlat(true);
        button->setMinimumSize(100, 30);
        bottom->addWidget(button);
    }
    m_mergeButton->setEnabled(false);
    // Cancel just closes the window. During a merge closeEvent turns that into cancelling the
    // merge, so the first click stops the run and leaves the window open.
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(m_mergeButton, &QPushButton::clicked, this, &MergeFilesWindow::onMergeButtonClicked);
    top->addLayout(bottom, 0);

    // Comes last because these calls work on widgets made above: they bring the two lists and
    // m_config to the state of a window without files.
    refreshSourceList();
    setColumnList({});
    syncOptionsToConfig();
}

namespace {

QString listStyle() { return QStringLiteral("QTableWidget { padding: 0; margin: 0; }QTableWidget::item { padding: 2px 4px; }"); }

// Gives both lists their common look. It must run before a caller sets resize modes by section
// number, because a header has no such section until the column count is set.
void setUpList(QTableWidget* table, int columns)
{
    table->setColumnCount(columns);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setShowGrid(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->setWordWrap(false);
    table->setStyleSheet(listStyle());
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The 4 covers the 2px padding above and below an item in listStyle. A font 16 high gives rows
    // of 20; one 13 high would give 17 and is raised to 18.
    table->verticalHeader()->setDefaultSectionSize(std::max(table->fontMetrics().height() + 4, 18));
}

} // namespace

// Creates the four groups first and connects their signals at the end, so filling the controls
// here does not call slots. The panel and its groups reach the window when buildLayout puts the
// panel into a section.
QWidget* MergeFilesWindow::buildFilesPanel()
{
    // The current file's preview goes under the other groups where the window is narrow.
    auto* panel = new MergeWrappingRow(10);
    auto* row = panel;

    auto* filesGroup = new QGroupBox(panel);
    m_texts.add([filesGroup] { filesGroup->setTitle(tr("Files")); });
    filesGroup->setMaximumWidth(210);
    auto* filesLayout = new QVBoxLayout(filesGroup);
    filesLayout->setSpacing(6);
    m_sourcesTable = new MergeSourceTableWidget(filesGroup);
    m_sourcesTable->setObjectName(QStringLiteral("mergeSources"));
    setUpList(m_sourcesTable, 2);
    m_sourcesTable->setFocusPolicy(Qt::StrongFocus);
    m_sourcesTable->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The first column takes the width left over, while the second shrinks to its contents: the
    // remove widget that changeEvent looks up with cellWidget(row, 1).
    m_sourcesTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_sourcesTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_sourcesTable->horizontalHeader()->setMinimumSectionSize(20);
    // Kept in a member, like the column table's delegate below, because setRelatedHighlightColor
    // passes its color to both.
    m_sourcesDelegate = new HighlightDelegate(m_sourcesTable);
    m_sourcesTable->setItemDelegate(m_sourcesDelegate);
    filesLayout->addWidget(m_sourcesTable, 1);
    auto* launcherButton = new QPushButton(filesGroup);
    auto* browseButton = new QPushButton(filesGroup);
    for (QPushButton* button : {launcherButton, browseButton}) {
        button->setFlat(true);
        filesLayout->addWidget(button, 0, Qt::AlignLeft);
    }
    // From their English width: fitting only widens.
    m_texts.add([launcherButton, browseButton] {
        launcherButton->setText(tr("Launcher"));
        browseButton->setText(tr("Browse…"));
        for (QPushButton* button : {launcherButton, browseButton})
            button->setFixedSize(90, 26);
        equalizeButtonWidths({launcherButton, browseButton}, kProcessWidthFittingLanguage);
    });
    row->addWidget(filesGroup, 2);

    auto* columnsGroup = new QGroupBox(panel);
    const auto fitColumns = [columnsGroup] {
        // 240 is the least value of this limit, not a fixed width: a minimum hint of 200 leaves
        // 240, while a longer translated title needing 310 raises it to 310.
        columnsGroup->setMaximumWidth(std::max(240, columnsGroup->minimumSizeHint().width()));
    };
    m_texts.add([columnsGroup, fitColumns] {
        columnsGroup->setTitle(tr("Columns (Check key columns)"));
        fitColumns();
    });
    fitAgainOnFontChange(columnsGroup, "merge columns", fitColumns);
    auto* columnsLayout = new QVBoxLayout(columnsGroup);
    columnsLayout->setContentsMargins(8, 8, 8, 8);
    columnsLayout->setSpacing(6);
    m_columnTable = new ClickToDeselectTableWidget(columnsGroup);
    m_columnTable->setObjectName(QStringLiteral("mergeColumns"));
    setUpList(m_columnTable, 3);
    m_columnTable->setDragEnabled(false);
    m_columnTable->setAcceptDrops(false);
    // Without a focus policy, a click on a column leaves the keyboard focus where it was, for
    // example in the list of files.
    m_columnTable->setFocusPolicy(Qt::NoFocus);
    m_columnTable->setAlternatingRowColors(false);
    m_columnTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_columnTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_columnTable->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    m_columnTable->horizontalHeader()->setDefaultSectionSize(40);
    m_columnTable->horizontalHeader()->setMinimumSectionSize(24);
    m_columnTable->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_columnsDelegate = new HighlightDelegate(m_columnTable);
    m_columnTable->setItemDelegate(m_columnsDelegate);
    columnsLayout->addWidget(m_columnTable, 1);
    auto* clearAll = new QPushButton(columnsGroup);
    clearAll->setFlat(true);
    m_texts.add([clearAll] {
        clearAll->setText(tr("Clear All"));
        clearAll->setFixedSize(90, 26);
        fitButtonWidth(clearAll, kProcessWidthFittingLanguage);
    });
    columnsLayout->addWidget(clearAll, 0, Qt::AlignLeft);
    row->addWidget(columnsGroup, 2);

    auto* paramsGroup = new QGroupBox(panel);
    m_texts.add([paramsGroup] { paramsGroup->setTitle(tr("Current File Parameters")); });
    paramsGroup->setMaximumWidth(300);
    auto* grid = new QGridLayout(paramsGroup);
    grid->setColumnStretch(1, 1);
    // The five labels fill rows 0 to 4. The empty row 5 takes the spare height, which keeps the
    // editors together at the top.
    grid->setRowStretch(5, 1);
    // The position in this array is the grid row. The editors are placed by fixed row numbers
    // further down, so a label added or moved here needs the same change there.
    const char* const labels[] = {QT_TR_NOOP("Extension:"), QT_TR_NOOP("Delimiter:"), QT_TR_NOOP("Encoding:"),
                                  QT_TR_NOOP("Parsing Standard:"), QT_TR_NOOP("Header Rows:")};
    for (int i = 0; i < int(std::size(labels)); ++i) {
        auto* label = new QLabel(paramsGroup);
        m_texts.add([label, source = labels[i]] { label->setText(tr(source)); });
        grid->addWidget(label, i, 0);
    }
    m_delimiterBox = new QComboBox(paramsGroup);
    m_delimiterBox->setObjectName(QStringLiteral("mergeDelimiter"));
    // Being editable, it can hold a delimiter that delimiterOptions does not offer, and it reports
    // a text change on each keystroke.
    m_delimiterBox->setEditable(true);
    m_delimiterBox->addItems(delimiterOptions(false));
    m_extensionLabel = new QLabel(paramsGroup);
    m_extensionLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_extensionLabel->setMargin(2);
    m_extensionLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Needs the delimiter box to exist already, which is why that box is created before the label
    // shown above it. The shared size keeps the rows even.
    m_extensionLabel->setMinimumSize(m_delimiterBox->sizeHint());
    m_encodingBox = new QComboBox(paramsGroup);
    m_encodingBox->setObjectName(QStringLiteral("mergeEncoding"));
    addChoices(m_encodingBox, encodingOptions(), utilitiesChoiceText);
    m_parsingBox = new QComboBox(paramsGroup);
    m_parsingBox->setObjectName(QStringLiteral("mergeParsingStandard"));
    addChoices(m_parsingBox, parsingStandardOptions(), utilitiesChoiceText);
    m_texts.add([this] {
        retextChoices(m_encodingBox, utilitiesChoiceText);
        retextChoices(m_parsingBox, utilitiesChoiceText);
    });
    m_headerRowsBox = new QSpinBox(paramsGroup);
    m_headerRowsBox->setObjectName(QStringLiteral("mergeHeaderRows"));
    // Zero is allowed, for a file without a header. The starting value of 1 matches the default of
    // MergeSourceEntry::header_rows.
    m_headerRowsBox->setRange(0, 100);
    m_headerRowsBox->setValue(1);
    m_headerRowsBox->setFixedWidth(m_delimiterBox->sizeHint().width());
    grid->addWidget(m_extensionLabel, 0, 1);
    grid->addWidget(m_delimiterBox, 1, 1);
    grid->addWidget(m_encodingBox, 2, 1);
    grid->addWidget(m_parsingBox, 3, 1);
    grid->addWidget(m_headerRowsBox, 4, 1, Qt::AlignLeft);
    // No file is current yet (m_currentIndex is -1), so there is no entry the editors could
    // change.
    setFileParameterEditorsEnabled(false);
    row->addWidget(paramsGroup, 3);

    m_currentPreviewGroup = new MergePreviewGroupBox(panel);
    auto* previewLayout = new QVBoxLayout(m_currentPreviewGroup);
    // Has no parent because the view it is given to deletes it. Deleting it elsewhere as well
    // would free it twice.
    m_currentPreviewModel = new TableModel;
    m_currentPreviewModel->setPreviewMode(true);
    m_currentPreview = buildPreviewView(m_currentPreviewModel);
    m_currentPreview->setObjectName(QStringLiteral("mergeCurrentPreview"));
    previewLayout->addWidget(m_currentPreview);
    panel->setLastWidget(m_currentPreviewGroup, 5);

    connect(m_sourcesTable, &QTableWidget::itemSelectionChanged, this, &MergeFilesWindow::onSourcesSelectionChanged);
    connect(m_sourcesTable, &MergeSourceTableWidget::urlsDroppedSignal, this, &MergeFilesWindow::onSourceFilesDropped);
    connect(launcherButton, &QPushButton::clicked, this, &MergeFilesWindow::onAddSourcesFromLauncher);
    connect(browseButton, &QPushButton::clicked, this, &MergeFilesWindow::onBrowseForFiles);
    connect(m_columnTable, &QTableWidget::cellClicked, this, &MergeFilesWindow::onColumnCellClicked);
    connect(m_columnTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MergeFilesWindow::updatePreviewKeyHighlight);
    connect(clearAll, &QPushButton::clicked, this, &MergeFilesWindow::onClearKeyColumnsClicked);
    // Connected after the boxes were filled: adding the first item to an empty combo box already
    // changes its current text and would call onSourceParamsChanged during construction.
    for (QComboBox* box : {m_delimiterBox, m_encodingBox, m_parsingBox})
        connect(box, &QComboBox::currentTextChanged, this, &MergeFilesWindow::onSourceParamsChanged);
    connect(m_headerRowsBox, &QSpinBox::valueChanged, this, &MergeFilesWindow::onHeaderRowsChanged);
    connect(m_currentPreview, &QAbstractItemView::clicked, this, &MergeFilesWindow::onSourcePreviewClicked);
    connect(m_currentPreview, &QAbstractItemView::doubleClicked, this,
            &MergeFilesWindow::onSourcePreviewDoubleClicked);
    // Selecting the row is enough: the selection model's signal, connected above, then calls
    // updatePreviewKeyHighlight. A preview column with no row in the column table gives -1 and is
    // ignored.
    connect(m_currentPreview->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        const int row = columnRowForPreviewColumn(section);
        if (row >= 0 && m_columnTable)
            m_columnTable->selectRow(row);
    });
    // Treated as a click on the row's first cell, so a double click on a preview header and a
    // click in the column table share one path.
    connect(m_currentPreview->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [this](int section) {
        const int row = columnRowForPreviewColumn(section);
        if (row >= 0)
            onColumnCellClicked(row, 0);
    });
    return panel;
}

// Serves both previews. The view is returned without a parent, so the caller has to put it into a
// layout. One header row is the starting value; applyHeaderRowsToPreviews adjusts it later.
TableView* MergeFilesWindow::buildPreviewView(TableModel* model)
{
    auto* view = new TableView;
    view->setModel(model);
    view->setItemDelegate(new TableDelegate(view));
    view->setPreviewMode(true);
    view->processSettings(m_settings);
    view->setNumberOfHeaderRows(1, true);
    view->setFreezeHeaderRows(true, true);
    view->setHighlightHeaderRows(true, true);
    return view;
}

QWidget* MergeFilesWindow::buildOutputPreviewGroup()
{
    m_outputPreviewGroup = new QGroupBox;
    m_outputPreviewGroup->setMinimumHeight(200);
    auto* layout = new QVBoxLayout(m_outputPreviewGroup);
    m_outputPreviewModel = new TableModel;
    m_outputPreviewModel->setPreviewMode(true);
    m_outputPreview = buildPreviewView(m_outputPreviewModel);
    m_outputPreview->setObjectName(QStringLiteral("mergeOutputPreview"));
    layout->addWidget(m_outputPreview);
    return m_outputPreviewGroup;
}

// Wraps a finished string, so a language change shows the same words again instead of a
// translation.
void MergeFilesWindow::setStatusText(const QString& text)
{
    setStatus([text] { return text; });
}

// The function is taken by value, which lets changeEvent pass m_statusText itself. It must not be
// empty: once the label exists it is called at once, and an empty std::function throws.
void MergeFilesWindow::setStatus(std::function<QString()> text)
{
    m_statusText = std::move(text);
    if (m_statusLabel)
        m_statusLabel->setText(m_statusText());
}

void MergeFilesWindow::changeEvent(QEvent* event)
{
    // A merge under way keeps the text its progress window opened with.
    if (event->type() == QEvent::LanguageChange) {
        // The titles, status line and tooltips are renewed separately because they depend on the
        // current state: what a preview shows, the last message and the rows now in the list.
        m_texts.apply();
        showPreviewTitles();
        setStatus(m_statusText);
        for (int row = 0; m_sourcesTable && row < m_sourcesTable->rowCount(); ++row)
            if (QWidget* remove = m_sourcesTable->cellWidget(row, 1))
                remove->setToolTip(tr("Remove this file"));
    }
    QWidget::changeEvent(event);
}

bool MergeFilesWindow::takePendingResult(MergeFilesResult* out)
{
    if (!m_resultPending || !out)
        return false;
    *out = m_pendingResult;
    // Drops the window's pointer to the table now owned by the caller. Otherwise
    // discardPendingResult, which the destructor calls, would delete that table and remove its
    // spill file.
    m_pendingResult = MergeFilesResult();
    m_resultPending = false;
    return true;
}

// May be called when nothing is pending: deleting a null table does nothing and an empty path is
// skipped. This relies on a default MergeFilesResult holding a null table.
void MergeFilesWindow::discardPendingResult()
{
    delete m_pendingResult.model;
    if (!m_pendingResult.spill_filepath.isEmpty())
        QFile::remove(m_pendingResult.spill_filepath);
    m_pendingResult = MergeFilesResult();
    m_resultPending = false;
}

void MergeFilesWindow::setRelatedHighlightColor(const QColor& color)
{
    // An unchanged color ends here without a signal, so a listener that writes the value back
    // cannot cause an endless round.
    if (color == m_relatedHighlightColor)
        return;
    m_relatedHighlightColor = color;
    for (HighlightDelegate* delegate : {m_sourcesDelegate, m_columnsDelegate}) {
        if (delegate)
            delegate->setColor(color);
    }
    if (m_sourcesTable)
        m_sourcesTable->viewport()->update();
    if (m_columnTable)
        m_columnTable->viewport()->update();
    emit relatedHighlightColorChangedSignal();
}

void MergeFilesWindow::closeEvent(QCloseEvent* event)
{
    if (m_merging) {
        // Closing during a merge cancels it; the window stays until the merge has ended.
        onMergeProgressCanceled();
        // Ignoring the event also prevents the delete on close, so the window is still there to
        // receive onMergeWorkerFinished.
        event->ignore();
        return;
    }
    if (m_launcher) {
        m_launcher->hide();
        m_launcher->deleteLater();
        m_launcher = nullptr;
    }
    QWidget::closeEvent(event);
}

void MergeFilesWindow::resizeEvent(QResizeEvent* event)
{
    // The base class goes first, so the launcher is placed against the window's new size.
    QWidget::resizeEvent(event);
    repositionLauncher();
}

void MergeFilesWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // The drag is accepted when at least one of its files passes collectDroppedFiles; a drag
    // without such a file goes to the base class.
    if (event->mimeData() && event->mimeData()->hasUrls() && !collectDroppedFiles(event->mimeData()->urls()).isEmpty()) {
        event->acceptProposedAction();
        return;
    }
    QWidget::dragEnterEvent(event);
}

void MergeFilesWindow::dropEvent(QDropEvent* event)
{
    if (!event->mimeData() || !event->mimeData()->hasUrls()) {
        QWidget::dropEvent(event);
        return;
    }
    // The files are filtered again because dragEnterEvent keeps nothing from its check. The row is
    // -1 as a drop on the window itself points at no row; drops on the list bring theirs through
    // urlsDroppedSignal.
    addSourceFiles(collectDroppedFiles(event->mimeData()->urls()), -1);
    event->acceptProposedAction();
}
