// The file of a document: loading, reloading, the read-only switch and saving; its undo stack.

#include "document/TableDocument.h"

#include "core/ConfigPaths.h"
#include "document/DocumentManager.h"
#include "model/TableModel.h"
#include "model/undo/SetModelDataCommand.h"
#include "model/undo/TableUndoCommand.h"
#include "model/undo/UndoPushProtocol.h"

#include <QUndoStack>

#include <algorithm>

TableDocument::TableDocument(TableModel* model, QObject* parent)
    : QObject(parent),
      m_model(model ? model : new TableModel)
{
    m_undoStack = new QUndoStack(this);
    m_undoProtocol = std::make_unique<UndoPushProtocol>(m_undoStack, m_model);
    // m_largeStep is read when a step begins, not when this is set up, so pushCommand(), undo()
    // and redo() set it before they call the protocol.
    m_undoProtocol->beforeStep = [this] { emit undoStepStartingSignal(m_largeStep); };
    m_undoProtocol->afterStep = [this] { emit undoStepFinishedSignal(); };
    connect(m_undoStack, &QUndoStack::cleanChanged, this, &TableDocument::onUndoStackCleanChanged);
    connect(m_model, &TableModel::undoStackCleanChangedSignal, this, &TableDocument::undoStackCleanChangedSignal);
    connect(m_model, &TableModel::saveStartedSignal, this, &TableDocument::saveStartedSignal);
    connect(m_model, &TableModel::saveFinishedSignal, this, &TableDocument::saveFinishedSignal);
    connect(m_model, &TableModel::setDelimiterSignal, this, [this](QString d) { setDelimiter(d); });
    connect(m_model, &TableModel::setLineEndingSignal, this, [this](LineEndingType l) { setLineEnding(l); });
    connect(m_model, &TableModel::setEncodingSignal, this, [this](EncodingType e) { setEncoding(e); });
    connect(m_model, &TableModel::setParsingStandardSignal, this, [this](ParsingStandard p) { setParsingStandard(p); });
}

TableDocument::~TableDocument()
{
    emit closingSignal();
    // The commands point to the model: they go first.
    m_undoStack->clear();
    m_undoProtocol.reset();
    delete m_model;
}

// ---- The file ----

QString TableDocument::filePath() const
{
    return m_model->getFilePath();
}
QString TableDocument::fileName() const
{
    return m_model->getFileName();
}

void TableDocument::setFilePath(const QString& path)
{
    if (AbstractDataContainer* container = m_model->tableData().container())
        container->setFilePath(path);
}
const FileFormat& TableDocument::format() const
{
    return m_model->tableData().format();
}
QString TableDocument::extension() const
{
    return m_model->getExtension();
}

// Taken from the document as it is now: a new mode has to be set before the request is built.
LoadRequest TableDocument::loadRequest(const QString& path, bool threaded) const
{
    LoadRequest request;
    request.filePath = path;
    request.format = format();
    request.mode = m_readOnly ? ReadOnlyMode::ReadOnly : ReadOnlyMode::Editable;
    request.threaded = threaded;
    return request;
}

void TableDocument::load(const LoadRequest& request)
{
    emit loadStartingSignal(request.threaded);
    m_model->loadFile(request);
    emit loadStartedSignal(request.threaded);
}

bool TableDocument::hasUnsavedEdits() const
{
    // A read-only document has nothing to lose, and with m_saveAfterEachEdit an unclean stack is
    // no reason to ask.
    return !m_readOnly && !m_undoStack->isClean() && !m_saveAfterEachEdit;
}

// True lets the caller go on and drop the edits. The answer 0 saves first, 2 cancels and any other
// goes on without saving; with no askSaveChanges set the answer is 2, so nothing is dropped
// unasked.
bool TableDocument::confirmDropOfUnsavedEdits(const QString& text)
{
    if (!hasUnsavedEdits())
        return true;
    const QString question = text.arg(fileName().toHtmlEscaped());
    const int answer = askSaveChanges ? askSaveChanges(question) : 2;
    if (answer == 2)
        return false;
    if (answer == 0) {
        if (!m_model->saveFile(true, false)) {
            // A failed save ends the operation like Cancel: the unsaved edits stay.
            if (showSaveFailed)
                showSaveFailed();
            return false;
        }
        setUndoStackClean();
    }
    return true;
}

void TableDocument::reload(const FileFormat& format)
{
    const FileFormat& current = this->format();
    // Just the fields that decide how the bytes become cells are compared; a format that differs
    // only in line ending or save delimiter ends here without a load.
    if (format.delimiter == current.delimiter && format.encoding == current.encoding &&
        format.parsingStandard == current.parsingStandard)
        return;
    if (!confirmDropOfUnsavedEdits(tr("Do you want to save changes to %1?\nIf not, changes will be lost.")))
        return;
    clearUndoStack();
    // Measured only now, since the question above may have saved the file and changed its size.
    const bool large = DocumentManager::loadsOnThread(filePath());
    emit loadStartingSignal(large);
    m_model->reload(format);
    emit loadStartedSignal(large);
}

bool TableDocument::cancelLoad()
{
    return m_model->cancelLoad(true);
}

void TableDocument::setReadOnly(bool read_only, bool emit_signal)
{
    const QString path = filePath();
    // The program's settings and shortcuts files stay editable. The override comes before the
    // comparison, so asking for read-only on one that is editable returns without a signal.
    if (!path.isEmpty() && (path == settingsUserFilePath() || path == shortcutsUserFilePath()))
        read_only = false;
    if (read_only == m_readOnly)
        return;
    // Asked while m_readOnly is still false, since hasUnsavedEdits() denies edits once it is set.
    if (read_only && !confirmDropOfUnsavedEdits(tr("Do you want to save changes to %1?")))
        return;
    m_readOnly = read_only;
    // Clearing an unclean stack reports it clean; with m_readOnly already true,
    // onUndoStackCleanChanged() holds that back.
    clearUndoStack();
    emit readOnlyChangedSignal(m_readOnly);
    m_model->setReadOnly(m_readOnly);
    if (emit_signal)
        emit filePropertiesChangedSignal();
}

void TableDocument::setReadOnlyAndLoad(bool read_only)
{
    if (read_only == m_readOnly)
        return;
    setReadOnly(read_only, true);
    // setReadOnly() returns nothing, so an unchanged flag is the sign that it refused: a cancelled
    // question, a failed save or a file that must stay editable. Loading then would throw away the
    // edits that were kept.
    if (m_readOnly != read_only)
        return;
    loadAgain();
    emit updateStatusBarSignal();
}

void TableDocument::loadAgain()
{
    const QString path = filePath();
    load(loadRequest(path, DocumentManager::loadsOnThread(path)));
}

bool TableDocument::save(bool via_backup)
{
    if (!m_model->saveFile(via_backup, false))
        return false;
    setUndoStackClean();
    onSuccessfulSave();
    return true;
}

bool TableDocument::saveAs(const QString& path, bool via_backup, bool visible_only)
{
    return m_model->saveFileAs(path, via_backup, visible_only);
}

// ---- Undo stack ----

bool TableDocument::pushCommand(TableUndoCommand* command)
{
    if (!command)
        return false;
    // A command without effect never reaches the stack: the protocol deletes it.
    m_largeStep = command->has_effect && isLargeStep(command);
    // The flag has to be set by now: the signal of the step carries it, and the command may be
    // gone once push() returns.
    const bool pushed = m_undoProtocol->push(command);
    m_largeStep = false;
    return pushed;
}

void TableDocument::undo(bool silent)
{
    // The stack's index is that of the next command to redo, so the one to undo is just below:
    // with 3 commands and index 2, undo() measures command 1 and redo() command 2. At index 0, or
    // for a command of another class, the undo counts as small.
    const int index = m_undoStack->index() - 1;
    const auto* command = index >= 0 ? dynamic_cast<const TableUndoCommand*>(m_undoStack->command(index)) : nullptr;
    m_largeStep = command && isLargeStep(command);
    m_undoProtocol->undo(silent);
    m_largeStep = false;
}

void TableDocument::redo(bool silent)
{
    const int index = m_undoStack->index();
    const auto* command =
        index < m_undoStack->count() ? dynamic_cast<const TableUndoCommand*>(m_undoStack->command(index)) : nullptr;
    m_largeStep = command && isLargeStep(command);
    m_undoProtocol->redo(silent);
    m_largeStep = false;
}

void TableDocument::setUndoStackClean()
{
    m_undoStack->setClean();
}
void TableDocument::clearUndoStack()
{
    m_undoStack->clear();
}

void TableDocument::onUndoStackCleanChanged(bool is_clean)
{
    if (!m_readOnly)
        emit undoStackCleanChangedSignal(is_clean);
}

bool TableDocument::isLargeStep(const TableUndoCommand* command) const
{
    return command->listed_cells > kLargeListedCells || rangeCellCount(command) > kLargeStepCells;
}

long long TableDocument::rangeCellCount(const TableUndoCommand* command) const
{
    // Counted in 64 bits, as 100000 rows by 50000 columns make 5000000000 cells.
    const long long rows = m_model->rowCount();
    const long long cols = m_model->columnCount();
    long long cells = 0;
    for (const Range& range : command->ranges.ranges) {
        // An open end reaches the table's last row or column: in 1000 rows, a column range from
        // row 10 on ends at 999 and counts 990. In an empty table the end is -1, and max() keeps
        // the count from going below 0.
        const long long r2 = range.row2 == RangeOpenEnd ? rows - 1 : range.row2;
        const long long c2 = range.col2 == RangeOpenEnd ? cols - 1 : range.col2;
        switch (range.kind) {
        case RangeKind::Cell:
            cells += 1;
            break;
        case RangeKind::Row:
            cells += std::max(0LL, c2 - range.col1 + 1);
            break;
        case RangeKind::Column:
            cells += std::max(0LL, r2 - range.row1 + 1);
            break;
        default:
            cells += std::max(0LL, r2 - range.row1 + 1) * std::max(0LL, c2 - range.col1 + 1);
            break;
        }
        // Past the limit the exact number no longer matters, so the result is a full total only up
        // to kLargeStepCells. Cells in overlapping ranges are counted more than once.
        if (cells > kLargeStepCells)
            break;
    }
    return cells;
}

void TableDocument::deleteCells()
{
    RangeVector ranges = m_model->getSelection();
    for (Range& range : ranges.ranges) {
        // The value and both lists are emptied, so the ranges reach the command without any
        // content.
        range.value = QVariant();
        range.values.clear();
        range.block_values.clear();
    }
    pushCommand(new SetModelDataCommand(m_model, ranges, true, true));
}

