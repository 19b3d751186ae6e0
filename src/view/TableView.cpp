#include "view/TableView.h"

#include "core/ConfigPaths.h"
#include "core/FilePaths.h"
#include "model/SetModelDataCommand.h"
#include "model/TableModel.h"
#include "model/UndoPushProtocol.h"
#include "view/AnalysisPage.h"
#include "view/FrozenTableView.h"
#include "view/HeaderLinesModel.h"
#include "view/HeaderView.h"
#include "view/TLCornerButton.h"
#include "view/TableDelegate.h"
#include "widgets/MsgBox.h"
#include "widgets/ScrollAreaBottomRightCornerWidget.h"

#include <QFileInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QUndoStack>
#include <QVariantAnimation>

#include <climits>

namespace {

QVariantAnimation* makeSizeAnimation()
{
    auto* animation = new QVariantAnimation;
    animation->setEasingCurve(QEasingCurve::Linear);
    animation->setStartValue(100);
    animation->setEndValue(0);
    animation->setDuration(125);
    return animation;
}

// The three-button save-changes question of the reload and the read-only switch.
int askWithMessageBox(QWidget* parent, const QString& text)
{
    MsgBox box(parent);
    box.setText(text);
    QAbstractButton* save = box.addButton(TableView::tr("&Save"), QMessageBox::AcceptRole);
    QAbstractButton* discard = box.addButton(TableView::tr("Do&n't Save"), QMessageBox::DestructiveRole);
    box.addButton(TableView::tr("&Cancel"), QMessageBox::RejectRole);
    box.styleButtons();
    box.setDefaultButton(qobject_cast<QPushButton*>(save));
    box.exec();
    if (box.clickedButton() == save)
        return 0;
    if (box.clickedButton() == discard)
        return 1;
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
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);

    m_undoStack = new QUndoStack(this);
    m_undoProtocol = std::make_unique<UndoPushProtocol>(m_undoStack, nullptr);
    m_undoProtocol->beforeStep = [this] { beforeUndoStep(); };
    m_undoProtocol->afterStep = [this] { afterUndoStep(); };

    m_rowAnimation = makeSizeAnimation();
    m_colAnimation = makeSizeAnimation();
    connect(m_rowAnimation, &QVariantAnimation::valueChanged, this, &TableView::setRowHeightsSlot);
    connect(m_colAnimation, &QVariantAnimation::valueChanged, this, &TableView::setColWidthsSlot);

    setupFrozenTableViews();
    connectHeaderSignals();

    m_measureCell = new QTableWidget(1, 1, this);
    m_measureCell->setItem(0, 0, new QTableWidgetItem);
    m_measureCell->hide();
    m_measureFive = new QTableWidget(5, 1, this);
    for (int r = 0; r < 5; ++r)
        m_measureFive->setItem(r, 0, new QTableWidgetItem(QString()));
    m_measureFive->hide();
    for (QTableWidget* table : {m_measureCell, m_measureFive}) {
        for (int r = 0; r < table->rowCount(); ++r)
            table->item(r, 0)->setFont(m_cellFont);
    }

    m_cornerWidget = new ScrollAreaBottomRightCornerWidget(this);
    setCornerWidget(m_cornerWidget);

    m_wheelSnapTimer = new QTimer(this);
    m_wheelSnapTimer->setTimerType(Qt::CoarseTimer);
    m_wheelSnapTimer->setInterval(100);
    connect(m_wheelSnapTimer, &QTimer::timeout, this, &TableView::onWheelSnapTimerStopped);

    HeaderView* h = horizontalHeaderView();
    HeaderView* v = verticalHeaderView();
    connect(h, &HeaderView::selectColSignal, this, &TableView::selectCol);
    connect(v, &HeaderView::selectRowSignal, this, &TableView::selectRow);
    connect(this, qOverload<bool>(&AbstractTableView::startEditingSignal), this,
            qOverload<bool>(&TableView::startEditing));
    connect(this, qOverload<bool, QKeyEvent*>(&AbstractTableView::startEditingSignal), this,
            qOverload<bool, QKeyEvent*>(&TableView::startEditing));
    connect(this, &AbstractTableView::dataChangedSignal, this, &TableView::onDataChanged);
    connect(this, &AbstractTableView::scrollSignal, this,
            [this](Direction direction, bool full) { scroll(direction, full); });
    connect(this, &AbstractTableView::scrollToMainCellSignal, this, &TableView::scrollToMainCell);
    connect(m_undoStack, &QUndoStack::cleanChanged, this, &TableView::onUndoStackCleanChanged);
    // The window hands the combined flags back through setContext; until it does (and for a
    // view without a window) the view's own flags take effect at once.
    connect(this, &AbstractTableView::addContextSignal, this, [this](Context flags) {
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
    QTableView::setItemDelegate(nullptr);
    for (int i = 0; i < 3; ++i) {
        FrozenTableView* views[] = {m_horizontalFrozen, m_verticalFrozen, m_cornerFrozen};
        views[i]->setItemDelegate(nullptr);
        delete m_frozenDelegates[i];
    }
    delete own;
    delete m_rowAnimation;
    delete m_colAnimation;
    if (m_fileAnalysisWindow)
        m_fileAnalysisWindow->close();
    delete m_fileAnalysisWindow;
    m_undoStack->clear();
    TableModel* model = m_model;
    m_model = nullptr;
    viewport()->removeEventFilter(this);
    m_cornerButton->removeEventFilter(this);
    horizontalHeader()->removeEventFilter(this);
    verticalHeader()->removeEventFilter(this);
    QTableView::setModel(nullptr);
    for (FrozenTableView* view : {m_horizontalFrozen, m_verticalFrozen, m_cornerFrozen})
        view->setModel(nullptr);
    m_headerRowsModel->setSourceModel(nullptr);
    delete model;
}

void TableView::setModel(TableModel* model)
{
    AbstractTableView::setModel(model);
    m_undoProtocol = std::make_unique<UndoPushProtocol>(m_undoStack, model);
    m_undoProtocol->beforeStep = [this] { beforeUndoStep(); };
    m_undoProtocol->afterStep = [this] { afterUndoStep(); };
    connectModelSignals();
    m_headerRowsModel->setSourceModel(model);
    m_horizontalFrozen->setModel(m_headerRowsModel);
    m_cornerFrozen->setModel(m_headerRowsModel);
    m_verticalFrozen->setModel(nullptr);
    attachVerticalFrozenModel();
    if (model && !isPreviewMode()) {
        Range first(0, 0, IndexModel);
        first.setRelativeOffset(first);
        model->setSelection(RangeVector({first}), true);
    }
    refreshViewport();
    if (selectionModel())
        selectionModel()->clear();
    setFrozenColWidths(true);
    setFrozenRowHeights(true);
}

void TableView::setItemDelegate(TableDelegate* delegate)
{
    QTableView::setItemDelegate(delegate);
    connectDelegateSignals(nullptr);
}

TableDelegate* TableView::tableDelegate() const { return qobject_cast<TableDelegate*>(itemDelegate()); }

void TableView::connectDelegateSignals(TableDelegate* delegate)
{
    if (!delegate)
        delegate = tableDelegate();
    if (!delegate)
        return;
    connect(delegate, &TableDelegate::editorCreatedSignal, this, &TableView::onCellEditorCreated);
    connect(delegate, &TableDelegate::textEditedSignal, this, &TableView::onCellTextEdited);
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

void TableView::connectModelSignals()
{
    TableModel* model = m_model;
    if (!model)
        return;
    connect(model, &TableModel::enforceAutoFitRowHeightsAllSignal, this,
            [this] { enforceAutoFitRowHeight(true); });
    connect(model, &TableModel::enforceAutoFitColWidthsAllSignal, this, [this] { enforceAutoFitColWidth(true); });
    connect(model, &TableModel::enforceAutoFitRowHeightsSignal, this, &TableView::enforceAutoFitRowHeights);
    connect(model, &TableModel::enforceAutoFitColWidthsSignal, this, &TableView::enforceAutoFitColWidths);
    connect(model, &TableModel::addContextSignal, this, &AbstractTableView::addContextSignal);
    connect(model, &TableModel::removeContextSignal, this, &AbstractTableView::removeContextSignal);
    connect(model, &QAbstractItemModel::columnsInserted, this, &TableView::columnsInserted);
    connect(model, &QAbstractItemModel::rowsInserted, this, &TableView::setVerticalFrozenHeight);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &TableView::setVerticalFrozenHeight);
    connect(model, &TableModel::startProgressUpdateSignal, this, &TableView::startProgressUpdateSignal);
    connect(model, &TableModel::loadProgressUpdateSignal, this, &TableView::loadProgressUpdateSignal);
    connect(model, &TableModel::loadFinishedSignal, this, &TableView::loadFinishedSignal);
    connect(model, &TableModel::saveStartedSignal, this, &TableView::onSaveStarted);
    connect(model, &TableModel::saveFinishedSignal, this, &TableView::onSaveFinished);
    connect(model, &TableModel::refreshHeadersSignal, this, &TableView::refreshHeaders);
    connect(model, &TableModel::newPendingSelectionCornerSignal, this, &TableView::onNewPendingSelectionCorner);
    connect(model, &TableModel::scrollToMainCellSignal, this, &TableView::scrollToMainCell);
    connect(model, &TableModel::scrollToRowSignal, this, &TableView::scrollToRow);
    connect(model, &TableModel::scrollToColSignal, this, &TableView::scrollToCol);
    connect(model, &TableModel::selectionChangedSignal, this, &TableView::onSelectionChanged);
    connect(model, &TableModel::mainCellChangedSignal, this, &TableView::mainCellChangedSignal);
    connect(model, &TableModel::tableSizeChangedSignal, this, &TableView::tableSizeChangedSignal);
    connect(model, &TableModel::setDelimiterSignal, this, [this](QString d) { setDelimiter(d); });
    connect(model, &TableModel::setLineEndingSignal, this, [this](LineEndingType l) { setLineEnding(l); });
    connect(model, &TableModel::setEncodingSignal, this, [this](EncodingType e) { setEncoding(e); });
    connect(model, &TableModel::setParsingStandardSignal, this,
            [this](ParsingStandard p) { setParsingStandard(p); });
    connect(model, &TableModel::updateStatusBarSignal, this, &TableView::updateStatusBarSignal);
    connect(model, &TableModel::selectionSizeChangedSignal, this, &TableView::selectionSizeChangedSignal);
    connect(model, &TableModel::undoStackCleanChangedSignal, this, &TableView::undoStackCleanChangedSignal);
    connect(model, &TableModel::concealedChangedSignal, this, &TableView::concealedChangedSignal);
    connect(model, &TableModel::closeLauncherAggresivelySignal, this, &TableView::closeLauncherAggresivelySignal);
    connect(model, &TableModel::updateFindReplaceMatchesSignal, this, &TableView::scheduleFindReplaceMatchesUpdate);
    connectStructureSignals();
}

void TableView::setHeadersResizePrecision(int precision)
{
    m_resizePrecision = precision;
    horizontalHeader()->setResizeContentsPrecision(precision);
    verticalHeader()->setResizeContentsPrecision(precision);
}

int TableView::resizePrecisionForRows(int model_rows)
{
    if (model_rows < 100000)
        return 500;
    if (model_rows >= 1000000)
        return 50;
    return 100;
}

void TableView::load(QString filepath, bool hide_while_loading)
{
    if (!m_model)
        return;
    if (hide_while_loading) {
        hide();
        m_loading = true;
        setUpdatesEnabled(false);
    }
    m_model->loadFile(filepath, hide_while_loading, m_readOnly, m_openDelimiter, m_saveDelimiter, m_encoding,
                      m_parsingStandard, INT_MAX);
    if (!hide_while_loading) {
        setHeadersResizePrecision(50);
        enforceAutoFitColWidth(true);
        enforceAutoFitRowHeight(true);
        refreshViewport();
    }
}

// The loading thread waits briefly on the model's wait condition after each report.
void TableView::onStartProgressUpdate()
{
    if (m_model)
        m_model->loadWaitCondition()->wakeAll();
}

void TableView::onLoadProgressUpdate(int, int, int) { onStartProgressUpdate(); }

void TableView::onLoadFinished()
{
    if (!m_model)
        return;
    setHeadersResizePrecision(resizePrecisionForRows(m_model->rowCountModel()));
    enforceAutoFitColWidth(false);
    enforceAutoFitRowHeight(false);
    setHorizontalFrozenWidth();
    setUpdatesEnabled(true);
    m_loading = false;
    show();
}

bool TableView::confirmDropOfUnsavedEdits(const QString& text)
{
    if (m_readOnly || m_undoStack->isClean() || m_saveAfterEachEdit || !m_model)
        return true;
    const QString question = text.arg(m_model->getFileName().toHtmlEscaped());
    const int answer = askSaveChanges ? askSaveChanges(question) : askWithMessageBox(this, question);
    if (answer == 2)
        return false;
    if (answer == 0) {
        if (!m_model->saveFile(true, false)) {
            // A failed save ends the operation like Cancel: the unsaved edits stay.
            if (showSaveFailed) {
                showSaveFailed();
            } else {
                MsgBox box(this);
                box.setText(tr("File failed to save."));
                box.addButton(QMessageBox::Ok);
                box.styleButtons();
                box.exec();
            }
            return false;
        }
        setUndoStackClean();
    }
    return true;
}

void TableView::reload(QString delimiter, EncodingType encoding, ParsingStandard parsing_standard)
{
    if (!m_model)
        return;
    if (delimiter == m_openDelimiter && encoding == m_encoding && parsing_standard == m_parsingStandard)
        return;
    if (!confirmDropOfUnsavedEdits(tr("Do you want to save changes to %1?\nIf not, changes will be lost.")))
        return;
    m_openDelimiter = delimiter;
    m_saveDelimiter = delimiter;
    m_encoding = encoding;
    m_parsingStandard = parsing_standard;
    clearUndoStack();
    const bool large = splitFilePath(m_model->getFilePath()).size > kHiddenLoadBytes;
    if (large) {
        hide();
        m_loading = true;
        setUpdatesEnabled(false);
    }
    m_model->reloadWithSettings(delimiter, encoding, parsing_standard);
    if (!large) {
        setHeadersResizePrecision(50);
        enforceAutoFitColWidth(true);
        enforceAutoFitRowHeight(true);
        refreshViewport();
    }
}

void TableView::reloadFile(QString delimiter, EncodingType encoding, ParsingStandard parsing_standard)
{
    reload(delimiter, encoding, parsing_standard);
}

void TableView::reloadWithDelimiter(QString delimiter) { reload(delimiter, m_encoding, m_parsingStandard); }
void TableView::reloadWithEncoding(EncodingType encoding) { reload(m_openDelimiter, encoding, m_parsingStandard); }
void TableView::reloadWithParsingStandard(ParsingStandard parsing_standard)
{
    reload(m_openDelimiter, m_encoding, parsing_standard);
}

void TableView::setReadOnly(bool read_only, bool emit_signal)
{
    if (!m_model)
        return;
    const QString path = m_model->getFilePath();
    if (!path.isEmpty() && (path == settingsUserFilePath() || path == shortcutsUserFilePath()))
        read_only = false;
    if (read_only == m_readOnly)
        return;
    if (read_only) {
        if (!confirmDropOfUnsavedEdits(tr("Do you want to save changes to %1?")))
            return;
        m_readOnly = true;
        clearUndoStack();
        emit addContextSignal(ReadOnly);
        setHeadersResizePrecision(50);
    } else {
        m_readOnly = false;
        clearUndoStack();
        emit removeContextSignal(ReadOnly);
        setHeadersResizePrecision(500);
    }
    m_model->setReadOnly(m_readOnly);
    if (emit_signal)
        emit filePropertiesChangedSignal();
}

void TableView::setReadOnlyAndLoad(bool read_only)
{
    if (!m_model || read_only == m_readOnly)
        return;
    setReadOnly(read_only, true);
    if (m_readOnly != read_only)
        return;
    const QString path = m_model->getFilePath();
    load(path, splitFilePath(path).size > kHiddenLoadBytes);
    emit updateStatusBarSignal();
}

void TableView::saveFile() { emit saveFileSignal(this); }

void TableView::renameFile(QString new_filepath)
{
    emit renameFileSignal(m_model ? m_model->getFilePath() : QString(), new_filepath);
}

void TableView::moveFile() { emit moveFileSignal(m_model ? m_model->getFilePath() : QString()); }
void TableView::onSaveStarted(QString filepath) { emit saveStartedSignal(filepath); }
void TableView::onSaveFinished(QString filepath) { emit saveFinishedSignal(filepath); }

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
    if (m_freezeHeaderRows && range.row1 < m_numHeaderRows)
        return;
    if (m_freezeHeaderCols && range.col1 < m_numHeaderCols)
        return;
    scrollToCell(range.row1, range.col1, true, false, 2);
}

void TableView::onSelectionChanged() { emit selectionChangedSignal(this); }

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
    if (m_fileAnalysisWindow)
        return;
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
    window->setCurrentTab(tab);
    window->refreshTab(tab, scope);
}

} // namespace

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
    if (m_fileAnalysisWindow)
        m_fileAnalysisWindow->update();
}

void TableView::deleteCells()
{
    if (!m_model)
        return;
    RangeVector ranges = m_model->getSelection();
    for (Range& range : ranges.ranges) {
        range.value = QVariant();
        range.values.clear();
        range.block_values.clear();
    }
    pushCommand(new SetModelDataCommand(m_model, ranges, true, true));
}
