/*
 * Builds the main grid view, ties it to one document at a time and takes those ties down again.
 * Both setModel and setDocument end in showDocument, which lets the previous document go, hands
 * the new model to the base class, the header rows model and the frozen bands, and connects the
 * signals. From then on document and model signals either drive slots here or are passed on as the
 * view's own signals for the window. m_ownsDocument decides whether the document is deleted with
 * the view or merely released. A hidden load switches the view off in onLoadStarting, and
 * onLoadFinished fits it and shows it again.
 */
#include "view/TableView.h"

#include "core/WorkThreads.h"
#include "document/TableDocument.h"
#include "model/TableModel.h"
#include "view/AnalysisPage.h"
#include "view/FrozenTableView.h"
#include "view/GlyphWarmUp.h"
#include "view/HeaderLinesModel.h"
#include "view/HeaderView.h"
#include "view/ModelProgressDialog.h"
#include "view/SectionReserve.h"
#include "view/TLCornerButton.h"
#include "view/TableDelegate.h"
#include "widgets/MsgBox.h"
#include "widgets/ScrollAreaBottomRightCornerWidget.h"

#include <QFileInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QUndoStack>
#include <QVariantAnimation>

namespace {

// The value falls evenly from 100 to 0 in 125 ms, so after 25 ms the slots receive about 80. The
// animation has no parent: the view's destructor deletes both of them.
QVariantAnimation* makeSizeAnimation()
{
    auto* animation = new QVariantAnimation;
    animation->setEasingCurve(QEasingCurve::Linear);
    animation->setStartValue(100);
    animation->setEndValue(0);
    animation->setDuration(125);
    return animation;
}

// The three-button save-changes question of the document's reload and read-only switch.
int askWithMessageBox(QWidget* parent, const QString& text)
{
    MsgBox box(parent);
    box.setText(text);
    QAbstractButton* save = box.addButton(TableView::tr("&Save"), QMessageBox::AcceptRole);
    QAbstractButton* discard = box.addButton(TableView::tr("Do&n't Save"), QMessageBox::DestructiveRole);
    box.addButton(TableView::tr("&Cancel"), QMessageBox::RejectRole);
    box.styleButtons();
    // Save is the default, so Enter on the freshly opened box saves.
    box.setDefaultButton(qobject_cast<QPushButton*>(save));
    box.exec();
    if (box.clickedButton() == save)
        return 0;
    if (box.clickedButton() == discard)
        return 1;
    // Whatever is neither of the first two buttons counts as Cancel, also when the box was closed
    // without a clicked button.
    return 2;
}

} // namespace

TableView::TableView(QWidget* parent) : AbstractTableView(parent)
{
    m_frozenPos = FrozenMain;
    horizontalHeaderView()->setFrozenPos(FrozenMain);
    verticalHeaderView()->setFrozenPos(FrozenMain);
    horizontalHeader()->installEventFilter(this);
    verticalHeader()->installEventFilter(this);
    viewport()->installEventFilter(this);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // In per-pixel mode the scroll bar values are pixel offsets and not row or column numbers.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);

    m_rowAnimation = makeSizeAnimation();
    m_colAnimation = makeSizeAnimation();
    connect(m_rowAnimation, &QVariantAnimation::valueChanged, this, &TableView::setRowHeightsSlot);
    connect(m_colAnimation, &QVariantAnimation::valueChanged, this, &TableView::setColWidthsSlot);

    setupFrozenTableViews();
    connectHeaderSignals();

    m_cornerWidget = new ScrollAreaBottomRightCornerWidget(this);
    setCornerWidget(m_cornerWidget);

    // The timer is only prepared here. It is not single-shot, so once started it fires about every
    // 100 ms until it is stopped.
    m_wheelSnapTimer = new QTimer(this);
    m_wheelSnapTimer->setTimerType(Qt::CoarseTimer);
    m_wheelSnapTimer->setInterval(100);
    connect(m_wheelSnapTimer, &QTimer::timeout, this, &TableView::onWheelSnapTimerStopped);

    HeaderView* h = horizontalHeaderView();
    HeaderView* v = verticalHeaderView();
    connect(h, &HeaderView::selectColSignal, this, &TableView::selectCol);
    connect(v, &HeaderView::selectRowSignal, this, &TableView::selectRow);
    // Signal and slot are both overloaded, so each pair has to be picked by its argument list.
    connect(this, qOverload<bool>(&AbstractTableView::startEditingSignal), this,
            qOverload<bool>(&TableView::startEditing));
    connect(this, qOverload<bool, QKeyEvent*>(&AbstractTableView::startEditingSignal), this,
            qOverload<bool, QKeyEvent*>(&TableView::startEditing));
    connect(this, &AbstractTableView::dataChangedSignal, this, &TableView::onDataChanged);
    connect(this, &AbstractTableView::scrollSignal, this,
            [this](Direction direction, bool full) { scroll(direction, full); });
    connect(this, &AbstractTableView::scrollToMainCellSignal, this, &TableView::scrollToMainCell);
    // The window hands the combined flags back through setContext; until it does (and for a
    // view without a window) the view's own flags take effect at once.
    connect(this, &AbstractTableView::addContextSignal, this, [this](Context flags) {
        // The flags are merged into a copy, and the base class takes over the finished word.
        // m_context is not written here directly.
        Context word = m_context;
        addContextFlags(word, flags);
        AbstractTableView::setContext(word);
    });
    connect(this, &AbstractTableView::removeContextSignal, this, [this](Context flags) {
        Context word = m_context;
        removeContextFlags(word, flags);
        AbstractTableView::setContext(word);
    });
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, this, &TableView::onScrollBarValueChanged);
        connect(bar, &QScrollBar::sliderReleased, this, &TableView::onScrollBarReleased);
    }
}

// The order matters throughout: listeners are told first, then the objects that point to the model
// go, then the views let go of the model, and an owned document is deleted last.
TableView::~TableView()
{
    emit tableViewDestroyedSignal();
    // The headers (this view's and the frozen bands') outlive this part of the object: hiding
    // them during QWidget's destructor emits geometriesChanged, which must not reach the slots
    // of a view being destroyed.
    for (QHeaderView* header : findChildren<QHeaderView*>())
        header->disconnect(this);
    // The editors and delegates go before the model they point to.
    QAbstractItemDelegate* own = itemDelegate();
    // The view drops its pointer before the delegate is deleted below. The delegate was fetched
    // beforehand, because itemDelegate() returns null from here on.
    QTableView::setItemDelegate(nullptr);
    for (int i = 0; i < 3; ++i) {
        FrozenTableView* views[] = {m_horizontalFrozen, m_verticalFrozen, m_cornerFrozen};
        // Each band lets go of its delegate before the entry at the same index is deleted.
        views[i]->setItemDelegate(nullptr);
        delete m_frozenDelegates[i];
    }
    delete own;
    delete m_rowAnimation;
    delete m_colAnimation;
    // The analysis page was given the model, so it has to go before the model does. The pointer is
    // a QPointer and is already null if the page was destroyed elsewhere.
    if (m_fileAnalysisWindow)
        m_fileAnalysisWindow->close();
    delete m_fileAnalysisWindow;
    // A document of the view's own goes with it; a shown one stays whole for its owner.
    TableDocument* document = m_ownsDocument ? m_document : nullptr;
    // An owned document loses its undo steps now but lives until the last line. For one owned
    // elsewhere, releaseDocument cuts the callbacks and connections that would otherwise lead into
    // a destroyed view.
    if (document)
        document->clearUndoStack();
    else
        releaseDocument();
    // With both pointers null, a handler that still runs during the rest of the teardown and
    // checks them finds no document and no model.
    m_document = nullptr;
    m_model = nullptr;
    viewport()->removeEventFilter(this);
    m_cornerButton->removeEventFilter(this);
    horizontalHeader()->removeEventFilter(this);
    verticalHeader()->removeEventFilter(this);
    // Calls Qt's setModel directly: the view's own would go through showDocument and set
    // everything up again.
    QTableView::setModel(nullptr);
    for (FrozenTableView* view : {m_horizontalFrozen, m_verticalFrozen, m_cornerFrozen}) {
        if (view->model())
            view->setModel(nullptr);
    }
    // The proxy of the header rows also points to the model and must be detached before the
    // document takes the model with it.
    m_headerRowsModel->setSourceModel(nullptr);
    // Null for a document owned elsewhere, which makes this do nothing.
    delete document;
}

namespace {

// While a large file loads out of sight, the memory of its row header's records is mapped in
// by a thread of its own, so that the records cost little when the rows arrive and delay the
// first frame. With one processor that work would only slow the load by as much.
void readyRowSections(TableView& view)
{
    // Below this the records cost a few milliseconds at most.
    constexpr qint64 ManyRows = 200000;
    if (availableProcessors() < 2)
        return;
    const TableModel* model = view.tableModel();
    const qint64 rows = model ? estimateRecordCount(model->getFilePath()) : 0;
    // Without a model the estimate is 0 and nothing starts. An estimate of 199,999 rows is left
    // alone, one of 200,000 starts the work. showDocument and onLoadFinished stop it again.
    if (rows >= ManyRows)
        SectionReserve::start(view.verticalHeader(), rows);
}

// While a file loads out of sight, the glyphs its grid and headers will show are rendered and
// cached (the window thread is idle then), so the first frame after the load does not render
// them one by one. Once the load has ended there is nothing to gain: the frame does it anyway.
void readyGridGlyphs(TableView& view)
{
    // The zero timer lets the current call finish first. The view is the timer's context object,
    // so the lambda is dropped if the view is destroyed before it runs, which is what makes
    // capturing the reference sound.
    QTimer::singleShot(0, &view, [&view] {
        const TableModel* model = view.tableModel();
        // The model is looked up again because the view may show another document, or none, by the
        // time the timer fires.
        if (!model || !model->tableData().isLoading())
            return;
        GlyphWarmUp::warm(GlyphWarmUp::gridFonts(view));
    });
}

} // namespace

// The view owns the document made here, and a null model leaves the view without one.
void TableView::setModel(TableModel* model)
{
    showDocument(model ? new TableDocument(model, this) : nullptr, true);
}

// Setting the document already shown does nothing, so its signals are not connected a second time.
void TableView::setDocument(TableDocument* document)
{
    if (document != m_document)
        showDocument(document, false);
}

// Undoes what connectDocumentSignals and connectModelSignals set up, for a document that lives on
// without this view. It leaves m_document and m_model as they are: the caller replaces or clears
// them.
void TableView::releaseDocument()
{
    if (!m_document)
        return;
    // Both callbacks capture this view, so a document that outlives it must not keep them.
    m_document->askSaveChanges = nullptr;
    m_document->showSaveFailed = nullptr;
    // Cuts each connection from the document to this view, the closing handler of showDocument
    // included.
    m_document->disconnect(this);
    if (TableModel* model = m_document->model()) {
        model->disconnect(this);
        // The progress dialog and the analysis page read the model: they go with the tie.
        for (ModelProgressDialog* dialog : findChildren<ModelProgressDialog*>(Qt::FindDirectChildrenOnly))
            delete dialog;
    }
    if (m_fileAnalysisWindow) {
        m_fileAnalysisWindow->close();
        delete m_fileAnalysisWindow;
    }
}

// The one path by which a document comes, changes or goes. A null document empties the view. With
// owned set, the view deletes the document later; otherwise it only releases it.
void TableView::showDocument(TableDocument* document, bool owned)
{
    // Rows readied for the document that goes are not the next one's.
    SectionReserve::stop(verticalHeader());
    // Kept aside and deleted at the very end, because the base class, the bands and the header
    // rows model point to its model until they are given the new one.
    TableDocument* old = m_ownsDocument ? m_document : nullptr;
    if (m_document && !m_ownsDocument) {
        // An edit in progress goes into a document that stays; one that closes takes none.
        stopEditing(document != nullptr);
        releaseDocument();
    }
    m_document = document;
    m_ownsDocument = owned;
    TableModel* model = document ? document->model() : nullptr;
    // The base class must be named: a plain setModel would call this class's own, which leads
    // straight back here.
    AbstractTableView::setModel(model);
    if (model && isPreviewMode())
        model->setPreviewMode(true);
    // The dialog is a direct child of the view, which is how releaseDocument finds it.
    if (model)
        new ModelProgressDialog(model, this);
    // Both functions read the members and not the local variables, so they come after the document
    // and the model have been set.
    connectDocumentSignals();
    connectModelSignals();
    m_headerRowsModel->setSourceModel(model);
    // The band over the header columns shows the whole table: it lets the old one go. A view
    // without a model is given none again, which would make its headers and selection anew.
    if (m_verticalFrozen->model())
        m_verticalFrozen->setModel(nullptr);
    attachFrozenModels();
    if (model && !isPreviewMode()) {
        // Outside preview mode a newly shown table starts with its first cell selected, given in
        // model indices.
        Range first(0, 0, IndexModel);
        first.setRelativeOffset(first);
        model->setSelection(RangeVector({first}), true);
    }
    refreshViewport();
    // The selection is set on the TableModel above. Qt's own selection model is emptied, so that
    // it holds no second one.
    if (selectionModel())
        selectionModel()->clear();
    setFrozenColWidths(true);
    setFrozenRowHeights(true);
    if (document && !owned) {
        // Before it deletes its model, the closing document is let go of.
        connect(document, &TableDocument::closingSignal, this, [this] { showDocument(nullptr, false); });
        // The document began loading before this view was connected and its start signals were
        // missed, so the steps of a hidden start are made up for here.
        if (model->tableData().isLoading()) {
            onLoadStarting(true);
            readyRowSections(*this);
            readyGridGlyphs(*this);
        }
    }
    // By now nothing set above points to the old model any more. Null when the previous document
    // was not the view's own.
    delete old;
}

void TableView::connectDocumentSignals()
{
    TableDocument* document = m_document;
    if (!document)
        return;
    // askSaveChanges is read when the question comes up and not when it is connected, so it can be
    // replaced at any time. Without one the message box asks; both answer 0, 1 or 2.
    document->askSaveChanges = [this](const QString& text) {
        return askSaveChanges ? askSaveChanges(text) : askWithMessageBox(this, text);
    };
    document->showSaveFailed = [this] {
        if (showSaveFailed) {
            showSaveFailed();
            return;
        }
        MsgBox box(this);
        box.setText(tr("File failed to save."));
        box.addButton(QMessageBox::Ok);
        box.styleButtons();
        box.exec();
    };
    connect(document, &TableDocument::undoStepStartingSignal, this, &TableView::onUndoStepStarting);
    connect(document, &TableDocument::undoStepFinishedSignal, this, &TableView::onUndoStepFinished);
    connect(document, &TableDocument::loadStartingSignal, this, &TableView::onLoadStarting);
    connect(document, &TableDocument::loadStartedSignal, this, &TableView::onLoadStarted);
    connect(document, &TableDocument::readOnlyChangedSignal, this, &TableView::onReadOnlyChanged);
    // This and the next two connections join signal to signal: the view repeats them as its own,
    // so a listener needs to know only the view.
    connect(document, &TableDocument::updateStatusBarSignal, this, &TableView::updateStatusBarSignal);
    connect(document, &TableDocument::filePropertiesChangedSignal, this, &TableView::filePropertiesChangedSignal);
    connect(document, &TableDocument::removeContextSignal, this, &AbstractTableView::removeContextSignal);
}

// Stands in for Qt's function of the same name so that the new delegate is also connected. Null
// below means the view's own delegate.
void TableView::setItemDelegate(TableDelegate* delegate)
{
    QTableView::setItemDelegate(delegate);
    connectDelegateSignals(nullptr);
}

// Null when the current delegate is missing or is not a TableDelegate.
TableDelegate* TableView::tableDelegate() const { return qobject_cast<TableDelegate*>(itemDelegate()); }

// Null stands for the view's own delegate; another one, such as a band's, can be passed in.
// Connect each delegate once: a second call for the same one would make each of its signals run
// its slot twice.
void TableView::connectDelegateSignals(TableDelegate* delegate)
{
    if (!delegate)
        delegate = tableDelegate();
    if (!delegate)
        return;
    connect(delegate, &TableDelegate::editorCreatedSignal, this, &TableView::onCellEditorCreated);
    connect(delegate, &TableDelegate::textEditedSignal, this, &TableView::onCellTextEdited);
    // Both slots answer the same signal. Qt calls them in the order of connection, so
    // onCellEditingFinished runs before onEditorClosed.
    connect(delegate, &QAbstractItemDelegate::closeEditor, this, &TableView::onCellEditingFinished);
    connect(delegate, &QAbstractItemDelegate::closeEditor, this, &AbstractTableView::onEditorClosed);
    connect(delegate, &TableDelegate::nextColumnWithColumnResetSignal, this,
            &AbstractTableView::nextColumnWithColumnReset);
    connect(delegate, &TableDelegate::previousColumnWithColumnResetSignal, this,
            &AbstractTableView::previousColumnWithColumnReset);
    connect(delegate, &TableDelegate::nextRowWithColumnResetSignal, this,
            &AbstractTableView::nextRowWithColumnReset);
    connect(delegate, &TableDelegate::stopEditingSignal, this, qOverload<>(&TableView::stopEditing));
}

// Run once for each model shown: a second call for the same model would double the connections.
// releaseDocument cuts them when the document lives on, and otherwise they end with the model.
void TableView::connectModelSignals()
{
    TableModel* model = m_model;
    if (!model)
        return;
    // The lambda picks the overload that takes a scroll flag; enforceAutoFitRowHeight also has one
    // that takes a row.
    connect(model, &TableModel::enforceAutoFitRowHeightsAllSignal, this,
            [this] { enforceAutoFitRowHeight(true); });
    connect(model, &TableModel::enforceAutoFitColWidthsAllSignal, this, [this] { enforceAutoFitColWidth(true); });
    connect(model, &TableModel::enforceAutoFitRowHeightsSignal, this, &TableView::enforceAutoFitRowHeights);
    connect(model, &TableModel::enforceAutoFitColWidthsSignal, this, &TableView::enforceAutoFitColWidths);
    // Context flags from the model go out through the view's own signals, so they reach the
    // handlers made in the constructor and a listening window alike.
    connect(model, &TableModel::addContextSignal, this, &AbstractTableView::addContextSignal);
    connect(model, &TableModel::removeContextSignal, this, &AbstractTableView::removeContextSignal);
    // Rows coming or going can change how tall the band over the header columns has to be.
    connect(model, &QAbstractItemModel::rowsInserted, this, &TableView::setVerticalFrozenHeight);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &TableView::setVerticalFrozenHeight);
    connect(model, &TableModel::startProgressUpdateSignal, this, &TableView::startProgressUpdateSignal);
    connect(model, &TableModel::loadProgressUpdateSignal, this, &TableView::loadProgressUpdateSignal);
    connect(model, &TableModel::loadFinishedSignal, this, &TableView::loadFinishedSignal);
    connect(model, &TableModel::refreshHeadersSignal, this, &TableView::refreshHeaders);
    connect(model, &TableModel::newPendingSelectionCornerSignal, this, &TableView::onNewPendingSelectionCorner);
    connect(model, &TableModel::scrollToMainCellSignal, this, &TableView::scrollToMainCell);
    connect(model, &TableModel::scrollToRowSignal, this, &TableView::scrollToRow);
    connect(model, &TableModel::scrollToColSignal, this, &TableView::scrollToCol);
    connect(model, &TableModel::selectionChangedSignal, this, &TableView::onSelectionChanged);
    connect(model, &TableModel::mainCellChangedSignal, this, &TableView::mainCellChangedSignal);
    connect(model, &TableModel::tableSizeChangedSignal, this, &TableView::tableSizeChangedSignal);
    connect(model, &TableModel::updateStatusBarSignal, this, &TableView::updateStatusBarSignal);
    connect(model, &TableModel::selectionSizeChangedSignal, this, &TableView::selectionSizeChangedSignal);
    connect(model, &TableModel::concealedChangedSignal, this, &TableView::concealedChangedSignal);
    connect(model, &TableModel::closeLauncherAggresivelySignal, this, &TableView::closeLauncherAggresivelySignal);
    connect(model, &TableModel::updateFindReplaceMatchesSignal, this, &TableView::scheduleFindReplaceMatchesUpdate);
    connectStructureSignals();
}

// The precision is the number of rows or columns Qt samples when it sizes a header section to its
// contents: a higher number fits better but costs more time.
void TableView::setHeadersResizePrecision(int precision)
{
    m_resizePrecision = precision;
    horizontalHeader()->setResizeContentsPrecision(precision);
    verticalHeader()->setResizeContentsPrecision(precision);
}

// The more rows, the smaller the sample: 99,999 rows give 500, 100,000 to 999,999 give 100, and
// 1,000,000 or more give 50.
int TableView::resizePrecisionForRows(int model_rows)
{
    if (model_rows < 100000)
        return 500;
    if (model_rows >= 1000000)
        return 50;
    return 100;
}

// A load in plain sight needs nothing yet: it is fitted in onLoadStarted. For a hidden one,
// hiding, the flag and the stopped updates belong together, and onLoadFinished takes back all
// three.
void TableView::onLoadStarting(bool hidden)
{
    if (!hidden)
        return;
    hide();
    m_loading = true;
    setUpdatesEnabled(false);
}

// A hidden load uses the wait to ready row records and glyphs and leaves the fitting to
// onLoadFinished. A visible one is fitted at once with a small sample of 50, so that the first
// rows appear in fitting cells.
void TableView::onLoadStarted(bool hidden)
{
    if (hidden) {
        readyRowSections(*this);
        readyGridGlyphs(*this);
        return;
    }
    setHeadersResizePrecision(50);
    enforceAutoFitColWidth(true);
    enforceAutoFitRowHeight(true);
    refreshViewport();
}

// The loading thread waits briefly on the model's wait condition after each report.
void TableView::onStartProgressUpdate()
{
    if (m_model)
        m_model->loadWaitCondition()->wakeAll();
}

// The figures are not used here; what counts is waking the loading thread after each report.
void TableView::onLoadProgressUpdate(int, int, int) { onStartProgressUpdate(); }

void TableView::onLoadFinished()
{
    // Comes before the model check, so the readying ends even if the model is gone.
    SectionReserve::stop(verticalHeader());
    if (!m_model)
        return;
    // The row count is final now, so the sample size is chosen from it before the fits run.
    setHeadersResizePrecision(resizePrecisionForRows(m_model->rowCountModel()));
    enforceAutoFitColWidth(false);
    enforceAutoFitRowHeight(false);
    setHorizontalFrozenWidth();
    // Updates come back on only after the fits, and the view is shown last, so the steps in
    // between are not painted.
    setUpdatesEnabled(true);
    m_loading = false;
    show();
}

// Starts from the document's current format and changes three fields, so the rest, such as the
// save delimiter and the line ending, stays as it was. The reloadWith... functions pass the
// current values for the two they do not change.
void TableView::reload(QString delimiter, EncodingType encoding, ParsingStandard parsing_standard)
{
    FileFormat format = m_document->format();
    format.delimiter = delimiterByte(delimiter);
    format.encoding = encoding;
    format.parsingStandard = parsing_standard;
    m_document->reload(format);
}

void TableView::onReadOnlyChanged(bool read_only)
{
    // The flag is sent as a signal and not set directly, which leaves the window its chance to
    // combine it with its own.
    if (read_only)
        emit addContextSignal(ReadOnly);
    else
        emit removeContextSignal(ReadOnly);
    // Replaces the precision chosen by row count after a load: 50 when read-only, 500 when
    // editable, whatever the size of the table.
    setHeadersResizePrecision(read_only ? 50 : 500);
}

// Saving, renaming and moving are only requested here by signal; a receiver does the file work.
// Without a model the old path is sent empty.
void TableView::saveFile() { emit saveFileSignal(this); }

void TableView::renameFile(QString new_filepath)
{
    emit renameFileSignal(m_model ? m_model->getFilePath() : QString(), new_filepath);
}

void TableView::moveFile() { emit moveFileSignal(m_model ? m_model->getFilePath() : QString()); }

void TableView::setContext(Context context)
{
    AbstractTableView::setContext(context);
}

void TableView::refreshViewport()
{
    if (!m_model || m_model->rowCount() == 0 || m_model->columnCount() == 0)
        return;
    const int lastRow = m_model->rowCount() - 1;
    const int lastCol = m_model->columnCount() - 1;
    // rowAt and columnAt return -1 where there is no line. Ten rows of 24 pixels end at 240, so in
    // a viewport 600 high the bottom comes back as -1 and becomes the last row, 9.
    int top = rowAt(0);
    int left = columnAt(0);
    int bottom = rowAt(viewport()->height());
    int right = columnAt(viewport()->width());
    top = top < 0 ? 0 : top;
    left = left < 0 ? 0 : left;
    bottom = bottom < 0 ? lastRow : bottom;
    right = right < 0 ? lastCol : right;
    m_model->refreshCells(top, left, bottom, right);
}

void TableView::onNewPendingSelectionCorner(Range range)
{
    // Frozen header rows are always in view, so a corner inside them needs no scrolling. With one
    // frozen header row, a range starting at row 0 stops here and one starting at row 1 goes on.
    // Columns are treated alike.
    if (m_freezeHeaderRows && range.row1 < m_numHeaderRows)
        return;
    if (m_freezeHeaderCols && range.col1 < m_numHeaderCols)
        return;
    scrollToCell(range.row1, range.col1, true, false, 2);
}

void TableView::onSelectionChanged() { emit selectionChangedSignal(this); }

// 0 repaints the row header, 1 the column header and 2 both. A header is a scroll area, so it is
// its viewport that has to be updated.
void TableView::refreshHeaders(Axis axis)
{
    const int a = int(axis);
    if (a == 0 || a == 2)
        verticalHeader()->viewport()->update();
    if (a == 1 || a == 2)
        horizontalHeader()->viewport()->update();
}

void TableView::openFileAnalysisWindow(const AnalysisPageMaker& make)
{
    // While the window exists a further call does nothing, even with another maker. The QPointer
    // turns null once the window is destroyed, and then a new one can be made.
    if (m_fileAnalysisWindow)
        return;
    // The page keeps to the model shown at this moment, which is why releaseDocument deletes it
    // along with the tie.
    m_fileAnalysisWindow = make ? make(m_model, getFileSettings()) : new AnalysisPage(m_model, getFileSettings(), nullptr);
    connect(m_fileAnalysisWindow, &AnalysisPage::thousandsSeparatorsToggledSignal, this,
            &TableView::thousandsSeparatorsToggledSignal);
    connect(m_fileAnalysisWindow, &AnalysisPage::hideColsWithNoDataToggledSignal, this,
            &TableView::hideColsWithNoDataToggledSignal);
    connect(m_fileAnalysisWindow, &AnalysisPage::excludeEmptyCellsToggledSignal, this,
            &TableView::excludeEmptyCellsToggledSignal);
    connect(m_fileAnalysisWindow, &AnalysisPage::includeFilterInListSignal, this,
            &TableView::includeFilterInListSlot);
    connect(m_fileAnalysisWindow, &AnalysisPage::removeFilterSignal, this, &TableView::removeFilterSlot);
}

namespace {

// The launchers require the window; the main window opens it first.
void showAnalysis(AnalysisPage* window, int tab, int scope)
{
    // The tab is brought to the front first and then filled for the given scope.
    window->setCurrentTab(tab);
    window->refreshTab(tab, scope);
}

} // namespace

// The first number is the tab: 0 statistics, 1 column analysis, 2 unique values, 3 pivot table, 4
// chart. The second is the scope: 0 selected columns, 1 all columns, 2 selected cells, 3 selected
// cells by column.
void TableView::statisticsSelectedColumns() { showAnalysis(m_fileAnalysisWindow, 0, 0); }
void TableView::statisticsAllColumns() { showAnalysis(m_fileAnalysisWindow, 0, 1); }
void TableView::statisticsSelectedCells() { showAnalysis(m_fileAnalysisWindow, 0, 2); }
void TableView::statisticsSelectedCellsByColumn() { showAnalysis(m_fileAnalysisWindow, 0, 3); }
void TableView::columnAnalysisAllColumns() { showAnalysis(m_fileAnalysisWindow, 1, 1); }
void TableView::columnAnalysisSelectedColumns() { showAnalysis(m_fileAnalysisWindow, 1, 0); }
void TableView::uniqueValuesSelectedColumn() { showAnalysis(m_fileAnalysisWindow, 2, 0); }
void TableView::pivotTable() { showAnalysis(m_fileAnalysisWindow, 3, 0); }
void TableView::chart() { showAnalysis(m_fileAnalysisWindow, 4, 0); }

void TableView::updateFileAnalysisWindow()
{
    // Unlike the launchers above, this may be called while no window is open.
    if (m_fileAnalysisWindow)
        m_fileAnalysisWindow->update();
}
