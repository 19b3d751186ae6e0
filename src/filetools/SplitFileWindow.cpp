/*
 * Carries a split from the user's settings to the written files. startSplit checks the controls,
 * turns them into one SplitFileConfig, has a worker thread plan the files, asks what to do about
 * files already there, and then has the worker write that same plan. runPlan and runSplit look
 * synchronous but emit a queued signal and wait in a local event loop until the worker's answer
 * ends it, so the window stays responsive meanwhile. The two threads share a cancel flag guarded
 * by a mutex, and m_running marks the time in which the worker may be reading the source table.
 */
#include "filetools/SplitFileWindow.h"

#include "core/OptionLists.h"
#include "core/References.h"
#include "core/TableLimits.h"
#include "document/FileParameterLookup.h"
#include "filetools/SplitFileExecutor.h"
#include "filetools/SplitFileWorker.h"
#include "model/TableModel.h"
#include "view/Launcher.h"
#include "view/TableView.h"
#include "widgets/MsgBox.h"
#include "widgets/ParameterChoices.h"
#include "widgets/ProgressDialog.h"
#include "widgets/QuestionBox.h"
#include "widgets/ToggleButton.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>

#include <algorithm>

namespace {

void setSplitCancel(const std::shared_ptr<bool>& flag, const std::shared_ptr<QMutex>& mutex, bool value)
{
    if (!flag || !mutex)
        return;
    // The flag is shared with the worker's thread, so it is written under the mutex both sides
    // hold a pointer to.
    const QMutexLocker lock(mutex.get());
    *flag = value;
}

// Gives an empty path when there is no view or no model; the title then reads "Untitled" and the
// request has an empty suffix.
QString sourceFilePathOf(const TableView* view)
{
    const TableModel* model = view ? view->tableModel() : nullptr;
    return model ? model->getFilePath() : QString();
}

} // namespace

SplitFileWindow::SplitFileWindow(TableView* source_view, Settings settings, QWidget* parent)
    : QWidget(parent),
      m_sourceView(source_view),
      m_settings(std::move(settings))
{
    // The name is copied into the function below, so setting the title again after a language
    // change needs neither the view nor its model, which may be gone by then.
    const QString name = QFileInfo(sourceFilePathOf(source_view)).fileName();
    m_texts.add([this, name] {
        setWindowTitle(tr("Split File - %1").arg(name.trimmed().isEmpty() ? tr("Untitled") : name));
    });
    setWindowFlag(Qt::Window);
    chooseFolder = [](QWidget* parent, QString title, QString folder) {
        return QFileDialog::getExistingDirectory(parent, title, folder, QFileDialog::ShowDirsOnly);
    };
    buildControls();
    connectControls();
    applyRowLabels();
    applyEqualSplitEnabling();
    applyGroupKindVisibility();
    applyGroupKindsForColumn();
    applyLetterEnabling();
    applyNumericEnabling();
    applySeparatorEnabling();
    applyFileNameRules();
    syncFromFileCount();
    resize(900, 870);

    // Queued signals store copies of their arguments until the other thread takes them, so these
    // types must be known to Qt's meta-type system before the first run.
    registerSplitFileMetaTypes();
    m_cancelFlag = std::make_shared<bool>(false);
    m_cancelMutex = std::make_shared<QMutex>();
    // The worker gets no parent, because Qt does not move an object that has one to another
    // thread. The shared pointers keep flag and mutex alive for whichever side lets go last.
    m_worker = new SplitFileWorker(m_cancelFlag, m_cancelMutex);
    m_worker->moveToThread(&m_thread);
    m_thread.start(QThread::InheritPriority);
    // The worker is deleted by its own thread as that thread finishes, so the destructor below has
    // just to end the thread and wait.
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    // Queued connections make the slots run on the worker's thread and let the emit return at
    // once, so that the caller can go on to its event loop. The answers come back the same way and
    // run in the window's thread.
    connect(this, &SplitFileWindow::runSplitSignal, m_worker, &SplitFileWorker::executeSplit, Qt::QueuedConnection);
    connect(this, &SplitFileWindow::runPlannedSplitSignal, m_worker, &SplitFileWorker::executePlannedSplit,
            Qt::QueuedConnection);
    connect(this, &SplitFileWindow::planSplitSignal, m_worker, &SplitFileWorker::planSplit, Qt::QueuedConnection);
    connect(m_worker, &SplitFileWorker::updateProgressSignal, this, &SplitFileWindow::onSplitProgress,
            Qt::QueuedConnection);
    connect(m_worker, &SplitFileWorker::finishedSignal, this, &SplitFileWindow::onSplitWorkerFinished,
            Qt::QueuedConnection);
    connect(m_worker, &SplitFileWorker::planFinishedSignal, this, &SplitFileWindow::onPlanWorkerFinished,
            Qt::QueuedConnection);

    // A reload or the end of the source table must not meet the worker reading it.
    if (source_view) {
        // Emitted in this window's thread, these signals call the slot directly, so a load or the
        // end of the view goes on after stopReadingSource has returned.
        connect(source_view, &TableView::tableViewDestroyedSignal, this, &SplitFileWindow::stopReadingSource);
        if (TableModel* model = source_view->tableModel())
            connect(model, &TableModel::loadStartingSignal, this, &SplitFileWindow::stopReadingSource);
    }
}

void SplitFileWindow::changeEvent(QEvent* event)
{
    // A split under way keeps the progress text it started with.
    if (event->type() == QEvent::LanguageChange)
        m_texts.apply();
    QWidget::changeEvent(event);
}

void SplitFileWindow::stopReadingSource()
{
    if (!m_running || !m_worker)
        return;
    // The flag is raised before the wait, or the wait would last as long as the whole split. The
    // empty call below queues behind the run on the worker's thread, so its return shows that the
    // run has ended.
    setSplitCancel(m_cancelFlag, m_cancelMutex, true);
    // The worker answers queued, so waiting for it to leave its run cannot deadlock.
    QMetaObject::invokeMethod(m_worker, [] {}, Qt::BlockingQueuedConnection);
}

SplitFileWindow::~SplitFileWindow()
{
    // Without the request to stop, the wait below would last until the split was complete.
    if (m_running)
        setSplitCancel(m_cancelFlag, m_cancelMutex, true);
    closeProgressDialog();
    // The thread has to be over before the members go, because destroying a QThread that still
    // runs aborts the program.
    m_thread.quit();
    m_thread.wait();
    closeColumnLauncher();
}

QString SplitFileWindow::defaultOutputFolder(const QString& source_file_path)
{
    return SplitFileExecutor::defaultOutputFolder(source_file_path);
}

QButtonGroup* SplitFileWindow::buttonGroup(const QString& name) const { return findChild<QButtonGroup*>(name); }

QRadioButton* SplitFileWindow::radio(const QString& objectName) const { return findChild<QRadioButton*>(objectName); }

// True during planning as well as during writing, since runPlan and runSplit both set m_running.
bool SplitFileWindow::isSplitting(const TableModel* model) const
{
    return m_running && model && m_sourceView && m_sourceView->tableModel() == model;
}

void SplitFileWindow::closeEvent(QCloseEvent* event)
{
    if (m_running) {
        // Closing asks the run to stop; the window stays until it has.
        onSplitProgressCanceled();
        // The close is refused, not postponed: after a canceled run the window stays open, and the
        // user has to close it again.
        event->ignore();
        return;
    }
    closeColumnLauncher();
    QWidget::closeEvent(event);
}

// ---- Checks ----

bool SplitFileWindow::groupCheck() const
{
    // The chosen column is kept as a plain index, so it is tested against the columns the table
    // has now. -1 means none chosen.
    TableModel* model = m_sourceView ? m_sourceView->tableModel() : nullptr;
    if (!model || m_groupColumn < 0 || m_groupColumn >= model->columnCountModel())
        return false;
    switch (m_groupKind->checkedId()) {
    case 0:
        // checkedId is -1 while no button of the group is checked.
        return m_valueGrouping->checkedId() >= 0;
    case 1: {
        // A kind can be checked while its button is disabled, so both are tested.
        if (!m_groupKind->button(1)->isEnabled())
            return false;
        switch (m_letterGrouping->checkedId()) {
        case 0: {
            // One Latin letter is enough to pass here: "A-F, G-M" is accepted, "1-5" is not.
            const QString text = m_letterGroupsEdit->toPlainText().trimmed();
            return !text.isEmpty() && text.contains(QRegularExpression(QStringLiteral("[A-Za-z]")));
        }
        case 1:
            return m_lettersPerGroup->value() >= 1;
        case 2:
            return m_letterDivisions->value() >= 1;
        default:
            return false;
        }
    }
    case 2:
        if (!m_groupKind->button(2)->isEnabled())
            return false;
        // An interval of zero would put no distance between two bounds, so it has to be positive.
        if (m_numericGrouping->checkedId() == 0)
            return m_interval->value() > 0;
        return m_numericGrouping->checkedId() == 1 && m_numericDivisions->value() >= 1;
    default:
        return false;
    }
}

bool SplitFileWindow::separatorCheck() const
{
    // Blank rows need neither a column nor a rule text, so this comes before the tests for both.
    if (m_condition->checkedId() == 0)
        return true;
    if (m_condition->checkedId() != 1)
        return false;
    TableModel* model = m_sourceView ? m_sourceView->tableModel() : nullptr;
    if (!model || m_separatorColumn < 0 || m_separatorColumn >= model->columnCountModel())
        return false;
    // The kind is also the index into m_ruleEdits, so it is checked before it is used there.
    const int kind = m_ruleKind->checkedId();
    if (kind < 0 || kind > 2)
        return false;
    const QString text = m_ruleEdits[kind]->text().trimmed();
    if (text.isEmpty())
        return false;
    if (kind == 2) {
        // The expression is built here just to learn whether it can be compiled, so that a pattern
        // such as "[a" is caught before the worker starts.
        QRegularExpression regex(text);
        if (!m_ruleCaseSensitive->isChecked())
            regex.setPatternOptions(QRegularExpression::CaseInsensitiveOption);
        return regex.isValid();
    }
    return true;
}

bool SplitFileWindow::rowsValid() const
{
    // A division that is switched off is valid: the user wants none, and there is nothing to warn
    // about.
    if (!m_rowsGroup->isChecked())
        return true;
    switch (m_rowsMode->checkedId()) {
    case 0:
        return m_rowsEqual->checkedId() >= 0;
    case 1:
        return groupCheck();
    case 2:
        return parseStartRows().has_value();
    case 3:
        return separatorCheck();
    default:
        return false;
    }
}

bool SplitFileWindow::columnsValid() const
{
    if (!m_colsGroup->isChecked())
        return true;
    if (m_colsMode->checkedId() == 0)
        return m_colsEqual->checkedId() >= 0;
    if (m_colsMode->checkedId() == 1)
        return parseStartColumns().has_value();
    return false;
}

std::optional<std::vector<int>> SplitFileWindow::parseStartRows() const
{
    return parseStarts(m_startRowsEdit->toPlainText(), true);
}

std::optional<std::vector<int>> SplitFileWindow::parseStartColumns() const
{
    return parseStarts(m_startColsEdit->toPlainText(), false);
}

// Turns a typed list of row or column numbers into model indices, ascending and distinct. One
// entry that cannot be read or lies outside the data rejects the whole list, so that no start is
// dropped unnoticed.
std::optional<std::vector<int>> SplitFileWindow::parseStarts(const QString& input, bool rows) const
{
    TableModel* model = m_sourceView ? m_sourceView->tableModel() : nullptr;
    QString text = input.trimmed();
    if (!model || text.isEmpty())
        return std::nullopt;
    // Spaces around a dash go first, or "5 - 9" would fall into three parts at the split below.
    // "1, 5 - 9" thus becomes "1" and "5-9".
    text.replace(QRegularExpression(QStringLiteral("\\s*-\\s*")), QStringLiteral("-"));
    text.replace(QLatin1Char(','), QLatin1Char(' '));
    const QStringList parts = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return std::nullopt;
    // Letters are read just for columns, and just when the settings show columns that way; numbers
    // are then refused or accepted as columnLettersToNumber decides.
    const bool letters = !rows && m_settings.getBool(SettingId::RepresentColumnsAsLetters);
    const auto number = [letters](const QString& part, bool* ok) {
        if (letters) {
            const int n = columnLettersToNumber(part);
            *ok = n != UnsetReference && n >= 0;
            return n;
        }
        const int n = part.toInt(ok, 10);
        *ok = *ok && n >= 0;
        return n;
    };
    const TableData& data = model->tableData();
    const int header = std::max(rows ? model->num_header_rows : model->num_header_cols, 0);
    const int count = rows ? model->rowCountModel() : model->columnCountModel();
    const int first = rows ? model->first_row_index : model->first_col_index;
    std::vector<int> out;
    for (const QString& part : parts) {
        const qsizetype dash = part.indexOf(QLatin1Char('-'));
        bool ok = false;
        int value;
        // For numbers, a leading dash leaves an empty left side that toInt refuses, so "-5" is
        // rejected and not read as a negative number.
        if (dash >= 0) {
            bool ok2 = false;
            const int a = number(part.left(dash).trimmed(), &ok);
            const int b = number(part.mid(dash + 1).trimmed(), &ok2);
            ok = ok && ok2;
            // A group needs just its start, so the smaller end of a range counts: "5-9" and "9-5"
            // both give 5.
            value = std::min(a, b);
        } else {
            value = number(part, &ok);
        }
        if (!ok)
            return std::nullopt;
        // The user types the numbers shown in the table's headers, while the request needs model
        // indices, so each value goes through the raw index of the stored data.
        const int raw = rawFromHeaderIndex(value, first);
        const int index = rows ? data.modelRowFromRawRow(raw, false) : data.modelColFromRawCol(raw, false);
        // Header rows and columns cannot start a group. As header is at least 0, a negative index
        // is refused here too.
        if (index < header || index >= count)
            return std::nullopt;
        out.push_back(index);
    }
    // SplitRowsConfig and SplitColumnsConfig ask for ascending, distinct starts. Sorting comes
    // first because unique removes just neighbouring repeats: 9, 3, 3 becomes 3, 9.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    if (out.empty())
        return std::nullopt;
    return out;
}

// ---- The request ----

QString SplitFileWindow::requestDelimiter() const
{
    if (!m_delimiterCombo)
        return QStringLiteral(",");
    QString text = chosenValue(m_delimiterCombo);
    if (text.trimmed().isEmpty())
        text = m_delimiterCombo->currentData().toString();
    const QString value = delimiterFromOptionText(text);
    // Writing needs a definite delimiter, so the automatic choice is replaced by the source's own,
    // or by a comma when the source has none.
    if (isAutoDelimiterText(value)) {
        TableModel* model = m_sourceView ? m_sourceView->tableModel() : nullptr;
        const QString own = model ? model->getDelimiter() : QString();
        return own.isEmpty() ? QStringLiteral(",") : own;
    }
    QString delimiter;
    // Text that parseDelimiterText does not accept is used as it stands.
    if (parseDelimiterText(value, &delimiter))
        return delimiter;
    return value;
}

// Collects the controls into a request that no longer depends on them, so it can be sent to the
// worker. startSplit sets the ignore flags for divisions that failed their check; these are then
// left out as if switched off.
SplitFileConfig SplitFileWindow::buildConfig(bool ignore_rows, bool ignore_columns) const
{
    SplitFileConfig config;
    config.sourceFilePath = sourceFilePathOf(m_sourceView);
    config.sourceSuffix = QFileInfo(config.sourceFilePath).suffix();
    config.columnsAsLetters = m_settings.getBool(SettingId::RepresentColumnsAsLetters);
    config.outputFolder = m_saveFolder->text().trimmed();

    if (m_rowsGroup->isChecked() && !ignore_rows) {
        SplitRowsConfig& rows = config.rows;
        rows.enabled = true;
        rows.mode = m_rowsMode->checkedId();
        // Just the fields of the chosen mode are filled in; the others keep the defaults of
        // SplitRowsConfig.
        switch (rows.mode) {
        case 0:
            rows.equalSplitKind = m_rowsEqual->checkedId();
            if (rows.equalSplitKind == 0)
                rows.fileCount = m_rowFileCount->value();
            else if (rows.equalSplitKind == 1)
                rows.rowsPerFile = m_rowsPerFile->value();
            else if (rows.equalSplitKind == 2)
                rows.fileSizeMB = m_fileSize->value();
            break;
        case 1:
            rows.groupColumn = m_groupColumn;
            if (m_groupKind->checkedId() == 0) {
                rows.groupKind = 0;
                rows.valueGrouping = m_valueGrouping->checkedId() == 1 ? 1 : 0;
            } else if (m_groupKind->checkedId() == 1) {
                rows.groupKind = 1;
                rows.letterGrouping = std::max(m_letterGrouping->checkedId(), 0);
                rows.letterGroupsText = m_letterGroupsEdit->toPlainText();
                rows.lettersPerGroup = m_lettersPerGroup->value();
                rows.letterDivisions = m_letterDivisions->value();
            } else {
                rows.groupKind = 2;
                rows.numericGrouping = m_numericGrouping->checkedId() == 1 ? 1 : 0;
                rows.numericInterval = m_interval->value();
                rows.numericDivisions = m_numericDivisions->value();
            }
            break;
        case 2:
            // A list that cannot be read becomes an empty one without a message, so the caller has
            // to ask rowsValid first, as startSplit does.
            rows.startRows = parseStartRows().value_or(std::vector<int>());
            break;
        case 3:
            rows.separatorColumn = m_separatorColumn;
            rows.separatorCondition = m_condition->checkedId() == 1 ? 1 : 0;
            // With the blank rows condition no rule kind need be checked. The -1 is raised to 0 so
            // that the index into m_ruleEdits below stays in range.
            rows.ruleKind = std::max(m_ruleKind->checkedId(), 0);
            rows.ruleText = m_ruleEdits[rows.ruleKind]->text();
            rows.ruleCaseSensitive = m_ruleCaseSensitive->isChecked();
            break;
        default:
            break;
        }
    } else {
        config.rows.enabled = false;
    }

    if (m_colsGroup->isChecked() && !ignore_columns) {
        SplitColumnsConfig& cols = config.columns;
        cols.enabled = true;
        cols.mode = m_colsMode->checkedId();
        if (cols.mode == 1) {
            cols.startColumns = parseStartColumns().value_or(std::vector<int>());
        } else if (cols.mode == 0) {
            cols.equalSplitKind = m_colsEqual->checkedId();
            if (cols.equalSplitKind == 0)
                cols.fileCount = m_colFileCount->value();
            else
                cols.columnsPerFile = m_colsPerFile->value();
        }
    } else {
        config.columns.enabled = false;
    }

    SplitFileParams& params = config.fileParams;
    params.inheritFromSource = m_inherit->isChecked();
    params.delimiter = requestDelimiter();
    // A text that names no known encoding, line ending or standard is replaced by the default of
    // SplitFileParams, so the invalid enumerators do not reach the request.
    const EncodingType encoding = encodingFromString(chosenValue(m_encodingCombo));
    params.encoding = encoding == EncodingType::ENCODING_NONE ? EncodingType::UTF8 : encoding;
    const LineEndingType lineEnding = lineEndingFromString(chosenValue(m_lineEndingCombo));
    params.lineEnding = lineEnding == LineEndingType::LINE_ENDING_INVALID ? LineEndingType::CRLF : lineEnding;
    const ParsingStandard standard = parsingStandardFromString(chosenValue(m_parsingCombo));
    params.parsingStandard =
        standard == ParsingStandard::PARSING_STANDARD_INVALID ? ParsingStandard::RFC_4180 : standard;

    SplitNamingConfig& naming = config.naming;
    QAbstractButton* byGroup = m_naming->button(1);
    QAbstractButton* byIndexes = m_naming->button(2);
    // A scheme that is checked but disabled does not count, and the names fall back to numbers.
    naming.scheme = byGroup->isChecked() && byGroup->isEnabled()       ? 1
                    : byIndexes->isChecked() && byIndexes->isEnabled() ? 2
                                                                       : 0;
    naming.numberingOrder = m_order->checkedId() == 1 ? 1 : 0;
    naming.addedTextPosition = m_position->checkedId() == 0 ? 0 : 1;
    // Not trimmed, since the spaces in " - " belong to the separator. Named items such as
    // "(Space)" go on as text and are resolved by buildFileName.
    naming.separator = m_separatorCombo->currentText();
    if (naming.separator.isEmpty())
        naming.separator = QStringLiteral(" - ");
    config.openFilesAfterSplit = m_openFiles->isChecked();
    return config;
}

// ---- Starting a split ----

void SplitFileWindow::warn(const QString& text)
{
    // Shown without waiting: this window and the program may close while it is up.
    showNotice(this, QMessageBox::Warning, tr("Split Failed"), text);
}

bool SplitFileWindow::confirmInvalidSettings(bool rows_invalid, bool columns_invalid)
{
    QStringList what;
    if (rows_invalid)
        what << tr("Rows");
    if (columns_invalid)
        what << tr("Columns");
    MsgBox box(this);
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(tr("Invalid Split Settings"));
    box.setText(tr("Your Split Settings Are Invalid; Proceeding Will Result In No Divisions For %1.")
                    .arg(what.join(tr(" and "))));
    QPushButton* proceed = box.addButton(tr("Proceed"), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(tr("Cancel"), QMessageBox::RejectRole);
    box.styleButtons();
    // Cancel is the default, so pressing Enter by habit does not start a split with a division
    // missing.
    box.setDefaultButton(cancel);
    box.exec();
    // Closing the box in another way counts as a refusal. After Proceed, the invalid division is
    // left out and the other one still applies.
    return box.clickedButton() == proceed;
}

// Returns 0 to write over and 1 to add numbers, the same values as existingFileAction, or -1 when
// the user backs out.
int SplitFileWindow::askAboutExistingFiles(const QStringList& existing)
{
    QStringList lines;
    // The names are joined with <br> and shown as rich text, so characters such as & and < have to
    // be escaped to appear as they are.
    for (const QString& path : existing)
        lines << QStringLiteral("- ") + QFileInfo(path).fileName().toHtmlEscaped();
    std::sort(lines.begin(), lines.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    MsgBox box(this);
    box.setText(tr("The following files already exist:"));
    box.setInformativeText(tr("%1<br><br>What would you like to do?").arg(lines.join(QStringLiteral("<br>"))));
    QPushButton* overwrite =
        box.addButton(existing.size() == 1 ? tr("Overwrite it") : tr("&Overwrite them"), QMessageBox::AcceptRole);
    QPushButton* number = box.addButton(tr("&Append a number"), QMessageBox::ActionRole);
    box.addButton(tr("&Cancel"), QMessageBox::RejectRole);
    box.styleButtons();
    box.setDefaultButton(overwrite);
    box.exec();
    if (box.clickedButton() == overwrite)
        return 0;
    if (box.clickedButton() == number)
        return 1;
    return -1;
}

void SplitFileWindow::startSplit()
{
    if (m_running)
        return;
    const bool rowsInvalid = !rowsValid();
    const bool columnsInvalid = !columnsValid();
    if ((rowsInvalid || columnsInvalid) && !confirmInvalidSettings(rowsInvalid, columnsInvalid))
        return;
    TableModel* model = m_sourceView ? m_sourceView->tableModel() : nullptr;
    if (!model) {
        warn(tr("No source table is available."));
        return;
    }
    SplitFileConfig config = buildConfig(rowsInvalid, columnsInvalid);

    // The split is planned once, on the worker, behind the progress dialog.
    SplitPlanPointer plan = runPlan(model, config);
    // Null means that no answer came from the worker, unlike a plan that carries an error message
    // of its own.
    if (!plan) {
        warn(tr("Unable to execute split."));
        return;
    }
    if (plan->canceled)
        return;
    if (!plan->errorMessage.isEmpty()) {
        warn(plan->errorMessage);
        return;
    }
    // The files are looked for after planning, because their names are not known earlier. A folder
    // of the same name is not listed here.
    QStringList existing;
    for (const SplitPlannedFile& file : plan->files)
        if (QFileInfo(file.filePath).isFile())
            existing << file.filePath;
    if (!existing.isEmpty()) {
        const int answer = askAboutExistingFiles(existing);
        if (answer < 0)
            return;
        if (answer == 1) {
            // The action is set before renamePlan, which reads it from the request. The plan
            // itself is shared and constant, so a copy gets the new names; its groups stay, and
            // the source need not be divided again.
            config.existingFileAction = 1;
            auto renamed = std::make_shared<SplitPlan>(*plan);
            SplitFileExecutor::renamePlan(*renamed, model, config);
            plan = renamed;
        }
    }

    // Tells runSplit to have this plan written instead of starting a split that plans anew. The
    // local pointer keeps the plan alive for finishSplit after the member is reset.
    m_pendingPlan = plan;
    SplitFileResult result;
    const bool ran = runSplit(model, config, result);
    m_pendingPlan.reset();
    if (!ran) {
        warn(tr("Unable to execute split."));
        return;
    }
    finishSplit(config, result, *plan);
}

// The window closes after a success alone; after a cancel or an error it stays open with its
// settings, so the user can try again.
void SplitFileWindow::finishSplit(const SplitFileConfig& config, const SplitFileResult& result, const SplitPlan& plan)
{
    if (result.canceled)
        return;
    if (!result.errorMessage.isEmpty()) {
        // Which files were written and which were not, so that nothing is lost track of.
        QStringList written;
        QStringList notWritten;
        // A planned file counts as written when its exact path is among the result's output files.
        for (const SplitPlannedFile& file : plan.files)
            (result.outputFiles.contains(file.filePath) ? written : notWritten) << QFileInfo(file.filePath).fileName();
        QString text = result.errorMessage;
        if (!written.isEmpty())
            text += QStringLiteral("\n\n") + tr("Written:") + QStringLiteral("\n") + written.join(QLatin1Char('\n'));
        if (!notWritten.isEmpty())
            text += QStringLiteral("\n\n") + tr("Not written:") + QStringLiteral("\n") +
                    notWritten.join(QLatin1Char('\n'));
        warn(text);
        return;
    }
    if (result.outputFiles.isEmpty()) {
        warn(tr("Split produced no output files."));
        return;
    }
    if (config.openFilesAfterSplit) {
        QStringList paths = result.outputFiles;
        // Sorted by file name without regard to case; the full path decides between equal names,
        // so the order does not depend on the order of writing.
        std::sort(paths.begin(), paths.end(), [](const QString& a, const QString& b) {
            const int byName = QFileInfo(a).fileName().compare(QFileInfo(b).fileName(), Qt::CaseInsensitive);
            return byName != 0 ? byName < 0 : a.compare(b, Qt::CaseInsensitive) < 0;
        });
        emit openFilesRequestedSignal(paths);
    }
    // m_running is already false here, so closeEvent lets the window close.
    close();
}

// ---- Runs on the worker ----

void SplitFileWindow::showProgressDialog()
{
    if (m_progress)
        return;
    m_progress = new ProgressDialog(tr("Splitting file..."), tr("Cancel"), 0, 100, false, this);
    // Cancel keeps the dialog up until the worker has stopped.
    disconnect(m_progress, &QProgressDialog::canceled, m_progress, &QProgressDialog::cancel);
    m_progress->setValue(0);
    // The button now just raises the cancel flag through this slot. The dialog is taken down by
    // closeProgressDialog when the run has ended.
    connect(m_progress, &QProgressDialog::canceled, this, &SplitFileWindow::onSplitProgressCanceled,
            Qt::UniqueConnection);
}

void SplitFileWindow::closeProgressDialog()
{
    if (!m_progress)
        return;
    ProgressDialog* dialog = m_progress;
    // The member is cleared before the dialog closes, so a slot that runs meanwhile finds no
    // dialog and does not touch one about to be deleted.
    m_progress = nullptr;
    // QProgressDialog emits canceled when it is closed, which would look like a cancel by the user
    // if the connection were still there.
    disconnect(dialog, nullptr, this, nullptr);
    dialog->close();
    delete dialog;
}

SplitPlanPointer SplitFileWindow::runPlan(TableModel* source_model, const SplitFileConfig& config)
{
    if (!m_worker || !m_cancelFlag || !m_cancelMutex)
        return nullptr;
    m_resultReceived = false;
    m_pendingPlan.reset();
    // The flag is shared by all runs, so one left raised by an earlier cancel would stop this run
    // too.
    setSplitCancel(m_cancelFlag, m_cancelMutex, false);
    // The event loop below still delivers clicks and close requests. m_running makes startSplit
    // return at once and closeEvent ask for a stop while the run lasts.
    m_running = true;
    m_splitButton->setEnabled(false);
    showProgressDialog();
    QEventLoop loop;
    // Connected before the request goes out. The answer is queued to this thread, so it is handled
    // inside exec and cannot end the loop before it has begun.
    const QMetaObject::Connection quit =
        connect(this, &SplitFileWindow::splitLoopFinishedSignal, &loop, &QEventLoop::quit);
    emit planSplitSignal(source_model, config);
    loop.exec();
    disconnect(quit);
    m_running = false;
    m_splitButton->setEnabled(true);
    closeProgressDialog();
    // onPlanWorkerFinished has put the plan here. The member was emptied before the run, so a null
    // pointer means the loop ended without an answer.
    SplitPlanPointer plan = std::move(m_pendingPlan);
    m_pendingPlan.reset();
    m_resultReceived = false;
    return plan;
}

bool SplitFileWindow::runSplit(TableModel* source_model, const SplitFileConfig& config, SplitFileResult& result)
{
    if (!m_worker || !m_cancelFlag || !m_cancelMutex)
        return false;
    m_resultReceived = false;
    m_pendingResult = SplitFileResult();
    setSplitCancel(m_cancelFlag, m_cancelMutex, false);
    m_running = true;
    m_splitButton->setEnabled(false);
    showProgressDialog();
    QEventLoop loop;
    const QMetaObject::Connection quit =
        connect(this, &SplitFileWindow::splitLoopFinishedSignal, &loop, &QEventLoop::quit);
    // With a plan from startSplit the worker writes just that; without one it has to plan as well.
    if (m_pendingPlan)
        emit runPlannedSplitSignal(source_model, config, m_pendingPlan);
    else
        emit runSplitSignal(source_model, config);
    loop.exec();
    disconnect(quit);
    m_running = false;
    m_splitButton->setEnabled(true);
    closeProgressDialog();
    // The loop also ends when the application quits. The flag tells that case from a real answer,
    // which may itself be an empty result.
    if (!m_resultReceived)
        return false;
    result = m_pendingResult;
    m_pendingResult = SplitFileResult();
    m_resultReceived = false;
    return true;
}

void SplitFileWindow::onSplitWorkerFinished(SplitFileResult result)
{
    // The result is stored before the signal, because the signal ends the loop in runSplit, which
    // then reads it.
    m_pendingResult = std::move(result);
    m_resultReceived = true;
    emit splitLoopFinishedSignal();
}

void SplitFileWindow::onPlanWorkerFinished(SplitPlanPointer plan)
{
    // Also reached through a queued connection, so m_pendingPlan is written in the window's thread
    // and needs no lock.
    m_pendingPlan = std::move(plan);
    m_resultReceived = true;
    emit splitLoopFinishedSignal();
}

void SplitFileWindow::onSplitProgress(float proportion)
{
    // Progress reports are queued, so one may arrive while no dialog is up; it is dropped.
    if (!m_progress)
        return;
    m_progress->showProportion(proportion);
    m_progress->repaint();
}

void SplitFileWindow::onSplitProgressCanceled()
{
    if (!m_cancelFlag || !m_cancelMutex)
        return;
    // This just asks for a stop and returns. The run is over when the worker's answer arrives, and
    // until then the dialog shows that it is canceling.
    setSplitCancel(m_cancelFlag, m_cancelMutex, true);
    if (m_progress)
        m_progress->showCancelling();
}
