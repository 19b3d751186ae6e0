// The import run: the Import button, the worker's progress and answer, cancelling, and the
// messages that say what was not imported.
#include "io/FileImportWidget.h"
#include "io/ImportNames.h"
#include "io/ImportRunner.h"
#include "io/ImportWindow.h"
#include "io/OverwriteQuestion.h"
#include "widgets/MsgBox.h"
#include "widgets/ProgressDialog.h"
#include "widgets/ToggleButton.h"

#include <QDir>
#include <QFileInfo>
#include <QTabWidget>


namespace {

// The lines "origin: message" of the outcomes with the status.
QStringList outcomeLines(const ImportResult& result, TableImportStatus status)
{
    QStringList lines;
    // A Written outcome is listed only when it carries a message, which marks a source that was
    // read in part; a table read whole has an empty message and gives no line. Other statuses are
    // listed even without one.
    for (const ImportJobOutcome& outcome : result.outcomes)
        if (outcome.status == status && (status != TableImportStatus::Written || !outcome.message.isEmpty()))
            lines << outcome.origin + QStringLiteral(": ") + outcome.message;
    return lines;
}

} // namespace

void ImportWindow::showMessage(const QString& text, const QString& informative, const QString& title)
{
    MsgBox box;
    if (!title.isEmpty())
        box.setWindowTitle(title);
    box.setText(text);
    // Escaping comes before the line breaks are put in; the other way round, the break tags would
    // be escaped too and show as text. File names and addresses in the list thus appear literally.
    box.setInformativeText(informative.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>")));
    box.styleButtons();
    box.exec();
}

void ImportWindow::onCancelClicked()
{
    emit importWindowClosingSignal();
    close();
}

bool ImportWindow::isImporting() const
{
    return m_runner && m_runner->isRunning();
}

// Gives one target per tab, in tab order, including the invalid ones. It also changes state:
// clashing names are rewritten in their tabs, and sources that cannot be taken are added to m_run,
// so m_run must be reset before the call.
std::vector<ImportWindow::Target> ImportWindow::collectTargets()
{
    std::vector<Target> targets;
    for (int i = 0; i < m_tabs->count(); ++i) {
        FileImportWidget* widget = tab(i);
        const QString folder = widget->saveFolderText();
        QString name = widget->fileName();
        // Only a plain file name inside the folder shown is written.
        const bool valid = widget->isImportable() && isPlainFileNameIn(folder, name);
        QString path = QDir(folder).filePath(name);
        if (valid) {
            // A different source aimed at a path taken by an earlier tab gets the next free name.
            for (const Target& earlier : targets) {
                // Two tabs on the same source may keep the same path; requestFor then makes a
                // single job of them.
                const bool sameSource = earlier.widget->source().sourceKind == widget->source().sourceKind &&
                                        earlier.widget->source().source == widget->source().source;
                if (earlier.valid && earlier.path == path && !sameSource) {
                    // The paths of all earlier tabs are handed over, not just the clashing one, so
                    // the new name is not chosen against that one alone.
                    QStringList taken;
                    for (const Target& t : targets)
                        taken << t.path;
                    name = freeFileName(folder, name, taken);
                    widget->setFileName(name);
                    path = QDir(folder).filePath(name);
                    break;
                }
            }
        } else if (widget->isImportable()) {
            // The content could be imported but the name is not a plain one in the folder, so the
            // path is later listed with the files that could not be written.
            m_run.refused << path;
        } else {
            m_run.rejected << widget->source().source;
        }
        targets.push_back(Target{widget, path, valid});
    }
    return targets;
}

ImportRequest ImportWindow::requestFor(const std::vector<Target>& targets, const QStringList& kept) const
{
    ImportRequest request;
    request.parameters = tableParameters();
    request.preserveStructure = m_preserveToggle->isChecked();
    // Starting with the kept files makes the loop skip them just like paths already used. If a.csv
    // is kept and the tabs aim at a.csv, b.csv and b.csv, one job results: the first tab with
    // b.csv.
    QStringList taken = kept;
    for (const Target& t : targets) {
        // One source per target, the first in tab order.
        if (!t.valid || taken.contains(t.path))
            continue;
        taken << t.path;
        ImportSource source = t.widget->source();
        // The key must match the one used when the source was added: the clipboard has no address
        // and uses kClipboardKey, while files and downloads use their source string. Without an
        // entry, the text held by the tab is used.
        const QString key = source.sourceKind == ImportSourceKind::Clipboard ? kClipboardKey : QString(source.source);
        if (m_fullTexts.contains(key))
            source.text = m_fullTexts.value(key);
        const QString origin = source.sourceKind == ImportSourceKind::Clipboard ? tr("Clipboard") : source.source;
        request.jobs.push_back(ImportJob{source, t.path, origin});
    }
    return request;
}

void ImportWindow::onImportClicked()
{
    // A second click during a run must not reset m_run, whose parameters onImportFinished still
    // needs.
    if (isImporting())
        return;
    m_run = RunNotes{};
    const std::vector<Target> targets = collectTargets();
    QStringList existing;
    for (const Target& t : targets)
        if (t.valid && QFileInfo::exists(t.path) && !existing.contains(t.path))
            existing << t.path;
    // Declining does not end the import: the existing files go to requestFor as kept, and targets
    // with new paths are still written.
    const bool overwrite = existing.isEmpty() || askToOverwrite(existing);
    const ImportRequest request = requestFor(targets, overwrite ? QStringList() : existing);
    if (request.jobs.empty()) {
        // Nothing to convert: the window stays, saying why for the sources it could not take.
        showRunMessages(ImportResult());
        return;
    }
    emit importWindowClosingSignal();
    // Kept from the request so that filesImportedSignal reports the parameters the files were
    // written with, whatever the window's controls say by then.
    m_run.parameters = request.parameters;
    // The runner is made and connected once, then reused; connecting on each run would call the
    // slots several times per signal.
    if (!m_runner) {
        m_runner = new ImportRunner(this);
        connect(m_runner, &ImportRunner::progressSignal, this, &ImportWindow::onImportProgress);
        connect(m_runner, &ImportRunner::finishedSignal, this, &ImportWindow::onImportFinished);
    }
    showProgressDialog();
    m_runner->start(request);
}

void ImportWindow::showProgressDialog()
{
    m_progressDialog = new ProgressDialog(tr("Importing..."), tr("Cancel"), 0, 100, false, this);
    m_progressDialog->keepOpenOnCancel();
    connect(m_progressDialog, &QProgressDialog::canceled, this, &ImportWindow::onImportProgressCanceled);
    m_progressDialog->setValue(0);
    m_progressDialog->show();
}

void ImportWindow::closeProgressDialog()
{
    if (!m_progressDialog)
        return;
    // The member is cleared and the signals are cut before closing, because QProgressDialog emits
    // canceled when it is closed. Otherwise closing after a finished run would call
    // onImportProgressCanceled.
    ProgressDialog* dialog = m_progressDialog;
    m_progressDialog = nullptr;
    disconnect(dialog, nullptr, this, nullptr);
    dialog->close();
    delete dialog;
}

void ImportWindow::onImportProgress(float proportion)
{
    if (m_progressDialog)
        m_progressDialog->showProportion(proportion);
}

// Only asks the runner to stop. The dialog stays until onImportFinished brings the result, which
// may still hold files written before the cancel.
void ImportWindow::onImportProgressCanceled()
{
    if (m_runner)
        m_runner->cancel();
    if (m_progressDialog)
        m_progressDialog->showCancelling();
}

void ImportWindow::onImportFinished(const ImportResult& result)
{
    closeProgressDialog();
    // A run that was not canceled emits the signal even when nothing was written, so receivers
    // must accept an empty list.
    const QStringList written = result.writtenPaths();
    // What was written before a cancel is kept and handed on; the window stays for another try.
    if (!written.isEmpty() || !result.canceled)
        emit filesImportedSignal(written, m_run.parameters);
    if (result.canceled)
        return;
    showRunMessages(result);
    close();
}

void ImportWindow::showRunMessages(const ImportResult& result)
{
    if (!m_run.rejected.isEmpty())
        showMessage(tr("The following sources cannot be imported because they're not JSON or XML:"),
                    m_run.rejected.join(QLatin1Char('\n')));
    // Paths turned down by collectTargets and those that failed during the run share one message.
    QStringList failed = m_run.refused;
    for (const ImportJobOutcome& outcome : result.outcomes)
        if (outcome.status == TableImportStatus::WriteFailed)
            failed << outcome.outputPath;
    if (!failed.isEmpty())
        showMessage(tr("The following files could not be written:"), failed.join(QLatin1Char('\n')));
    const QStringList noTable = outcomeLines(result, TableImportStatus::NoTable);
    if (!noTable.isEmpty())
        showMessage(tr("The following sources hold no table and were not imported:"), noTable.join(QLatin1Char('\n')));
    const QStringList tooLarge = outcomeLines(result, TableImportStatus::TooLarge);
    if (!tooLarge.isEmpty())
        showMessage(tr("The following sources were not imported because their tables would be too large:"),
                    tooLarge.join(QLatin1Char('\n')));
    const QStringList incomplete = outcomeLines(result, TableImportStatus::Written);
    if (!incomplete.isEmpty())
        showMessage(tr("The following sources could not be read completely; their tables hold what was read:"),
                    incomplete.join(QLatin1Char('\n')));
}
