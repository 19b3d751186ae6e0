// The merge window's list of files: adding them (launcher, file dialog, drops), removing
// them, and the parameters with which each is read.

#include "document/FileParameterLookup.h"
#include "filetools/MergeFilesWindow.h"

#include "core/FilePaths.h"
#include "core/OptionLists.h"
#include "filetools/HighlightDelegate.h"
#include "filetools/MergeSourceTableWidget.h"
#include "view/Launcher.h"
#include "widgets/ParameterChoices.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>

// Holds the output preview back while files are added, and previews once at the end of the
// outermost operation when asked to.
class MergeFilesWindow::Batch
{
public:
    // Saves the window's flag before setting it, so batches can nest: addSourceFiles opens one and
    // every addSourceFile inside it opens another.
    explicit Batch(MergeFilesWindow* window) : m_window(window), m_before(window->m_batch)
    {
        window->m_batch = true;
    }
    ~Batch()
    {
        // The flag goes back to what it was, so the end of a nested batch leaves the outer one in
        // force. A nested batch also has m_before true and drops its own preview request, which is
        // why the outer operation has to call previewAtEnd itself.
        m_window->m_batch = m_before;
        if (m_preview && !m_before)
            m_window->updateOutputPreview();
    }
    void previewAtEnd() { m_preview = true; }

private:
    MergeFilesWindow* m_window;
    bool m_before;
    bool m_preview = false;
};

namespace {

// Gives two spellings of one file the same text by resolving links and "..". The canonical path is
// empty for a file that does not exist, so the absolute path stands in and a vanished file can
// still be matched.
QString canonicalOrAbsolute(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

} // namespace

bool MergeFilesWindow::isSupportedFile(QString path) const
{
    // With no extensions configured, every file is accepted.
    if (m_extensions.empty())
        return true;
    // Only the text after the last dot counts, in lower case: "Data.CSV" is looked up as "csv" and
    // "a.tar.gz" as "gz". The keys of m_extensionByName have to be lower case for this to match.
    return m_extensionByName.contains(QFileInfo(path).suffix().toLower());
}

// Returns the first row holding the same file, or -1. Both sides are canonicalised and compared
// without regard to case, the same rule launcherOptions applies through case folding, so the two
// have to change together.
int MergeFilesWindow::findSource(QString path) const
{
    const QString wanted = canonicalOrAbsolute(path);
    for (int i = 0; i < m_sources.size(); ++i) {
        const QString& listed = m_sources[i].filepath;
        if (!listed.isEmpty() && canonicalOrAbsolute(listed).compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Falls back in steps: the entry for the file's own extension, then the first configured
// extension, then comma-delimited defaults when nothing is configured. The caller therefore gets
// usable parameters for any path.
ExtensionData MergeFilesWindow::extensionParametersFor(QString path) const
{
    const QString ext = QFileInfo(path).suffix().toLower();
    const auto found = m_extensionByName.constFind(ext);
    if (found != m_extensionByName.constEnd())
        return *found;
    if (!m_extensions.empty())
        return m_extensions.front();
    return ExtensionData(ext, QStringLiteral(","), QStringLiteral(","), 0, 0, 0);
}

// Rows of m_sources can be empty placeholders, so the size of the list is not the number of files.
// The rule that a merge needs two files rests on this count.
int MergeFilesWindow::countSources() const
{
    return int(std::count_if(m_sources.begin(), m_sources.end(),
                             [](const MergeSourceEntry& entry) { return !entry.filepath.isEmpty(); }));
}

void MergeFilesWindow::addSourceFile(QString path, int row)
{
    if (path.isEmpty())
        return;
    // refreshSourceList and syncSourcesToConfig below would each ask for an output preview; the
    // batch reduces that to one. The early returns that follow leave without asking, since they
    // change no source.
    Batch batch(this);
    const QString name = QFileInfo(path).fileName();
    if (!isSupportedFile(path)) {
        setStatus([name] { return tr("%1 is not a supported file type.").arg(name); });
        return;
    }
    const int existing = findSource(path);
    // A file is listed once only. Adding it again just selects its row and keeps the parameters
    // already set for it.
    if (existing >= 0) {
        m_currentIndex = existing;
        refreshSourceList();
        setStatus([name] { return tr("%1 is already in the list.").arg(name); });
        return;
    }
    // The requested row is used only if it exists and is empty; otherwise the first empty row is
    // taken, and failing that a new one is appended. With rows [a, empty, b], asking for row 0
    // gives row 1; with [a, b] the file goes to a new row 2.
    int target = -1;
    if (isValidIndex(row) && m_sources[row].filepath.isEmpty()) {
        target = row;
    } else {
        for (int i = 0; i < m_sources.size() && target < 0; ++i) {
            if (m_sources[i].filepath.isEmpty())
                target = i;
        }
    }
    if (target < 0) {
        m_sources.append(MergeSourceEntry());
        target = int(m_sources.size()) - 1;
    }
    // The reference is taken after the append, which may move the entries, and is not used once
    // the refreshes below begin.
    MergeSourceEntry& entry = m_sources[target];
    entry.filepath = path;
    entry.parameters = extensionParametersFor(path);
    if (isAutoDelimiterText(entry.parameters.delimiter)) {
        // Kept in the stored form of the delimiter options ("tab" rather than a tab).
        const QString detected = delimiterFromOptionText(resolveAutoDelimiter(entry.parameters.delimiter, path));
        entry.parameters.delimiter = detected;
        entry.parameters.saveDelimiter = detected;
    }
    entry.header_rows = 1;
    clearHeaderCache();
    // Has to be set before the refresh, which selects this row in the table and loads the editors
    // from the selection's state.
    m_currentIndex = target;
    refreshSourceList();
    syncSourcesToConfig();
    setStatus([name] { return tr("Added %1").arg(name); });
    batch.previewAtEnd();
}

void MergeFilesWindow::addSourceFiles(QStringList paths, int row)
{
    if (paths.isEmpty())
        return;
    Batch batch(this);
    // Only the first file may claim the requested row; the others go to the first empty rows or to
    // the end.
    for (int i = 0; i < paths.size(); ++i)
        addSourceFile(paths[i], i == 0 ? row : -1);
    // Needed although each addSourceFile asks too: their requests are dropped because this batch
    // encloses them.
    batch.previewAtEnd();
}

// Offers files from open tabs, then recents, then the sidebar. The skip set starts with the files
// already in the merge and grows with each option, so a file that is both open and recent appears
// once, at its open-tab position.
std::vector<OptionData> MergeFilesWindow::launcherOptions() const
{
    QSet<QString> skip;
    for (const MergeSourceEntry& entry : m_sources) {
        if (!entry.filepath.isEmpty())
            skip.insert(canonicalOrAbsolute(entry.filepath).toCaseFolded());
    }
    std::vector<OptionData> options;
    for (const QStringList* list : {&m_openPaths, &m_recentPaths, &m_sidebarPaths}) {
        for (const QString& path : *list) {
            if (path.isEmpty())
                continue;
            const QString canonical = canonicalOrAbsolute(path);
            const QString key = canonical.toCaseFolded();
            if (canonical.isEmpty() || skip.contains(key))
                continue;
            skip.insert(key);
            options.emplace_back(QFileInfo(canonical).fileName(), canonical, canonical);
        }
    }
    return options;
}

void MergeFilesWindow::onAddSourcesFromLauncher()
{
    // At most one launcher is kept. The pointer is cleared before the new one is made, so a late
    // signal from the old one cannot be taken for the new one's.
    if (m_launcher) {
        m_launcher->closeLauncher();
        m_launcher = nullptr;
    }
    auto* launcher = new Launcher(m_settings, this);
    m_launcher = launcher;
    followLanguage(launcher, [launcher] {
        launcher->setPromptText(tr("Add Files to Merge"));
        launcher->setPromptDescription(tr("Choose from open tabs, recents, or sidebar folders."));
    });
    launcher->setOptions(launcherOptions());
    launcher->adjustHeight(0);
    repositionLauncher();
    launcher->show();
    launcher->raise();
    launcher->putFocusInPromptEditor();
    connect(launcher, &Launcher::launcherResponseSignal, this, &MergeFilesWindow::onLauncherFileSelected);
    connect(launcher, &Launcher::launcherClosedSignal, this, &MergeFilesWindow::onLauncherClosed);
    // destroyed is followed as well as the closed signal, so m_launcher is let go even if the
    // launcher is deleted without closing. Both may arrive for one launcher; the second then
    // changes nothing.
    connect(launcher, &QObject::destroyed, this, &MergeFilesWindow::onLauncherClosed);
}

void MergeFilesWindow::repositionLauncher()
{
    if (!m_launcher)
        return;
    // Takes 70% of the window's width, kept between 420 and 750, and centres it. A window 1200
    // wide gives 840, cut to 750, at x = 225; one 500 wide gives 350, raised to 420, at x = 40.
    const int w = std::clamp(int(width() * 0.7), 420, 750);
    m_launcher->move((width() - w) / 2, 40);
    m_launcher->resize(w, m_launcher->height());
}

void MergeFilesWindow::onLauncherFileSelected(QString filepath)
{
    if (!filepath.isEmpty())
        addSourceFile(filepath, -1);
    // This runs inside the launcher's own signal, so it is hidden now and deleted only once
    // control is back in the event loop. Clearing m_launcher first-hand makes its later destroyed
    // signal harmless.
    if (m_launcher) {
        m_launcher->hide();
        m_launcher->deleteLater();
        m_launcher = nullptr;
    }
}

void MergeFilesWindow::onLauncherClosed()
{
    // A launcher that was replaced reports its end after the new one is open.
    if (m_launcher && m_launcher != sender())
        return;
    m_launcher = nullptr;
}

QString MergeFilesWindow::fileDialogFilter() const
{
    QStringList patterns;
    for (const ExtensionData& data : m_extensions) {
        if (!data.extension.isEmpty())
            patterns << QStringLiteral("*.%1").arg(data.extension);
    }
    patterns.removeDuplicates();
    if (patterns.isEmpty())
        return tr("All Files (*)");
    return tr("Supported Files (%1);;All Files (*)").arg(patterns.join(QLatin1Char(' ')));
}

void MergeFilesWindow::onBrowseForFiles()
{
    const QString title = tr("Select Files to Merge");
    // chooseFiles, when set, takes the place of the system's file dialog and gets the same title,
    // folder and filter. An empty answer from either means nothing was picked.
    const QStringList files = chooseFiles ? chooseFiles(this, title, m_folder, fileDialogFilter())
                                          : QFileDialog::getOpenFileNames(this, title, m_folder, fileDialogFilter());
    if (files.isEmpty())
        return;
    // The next dialog opens where the first chosen file lies.
    m_folder = QFileInfo(files.first()).absolutePath();
    addSourceFiles(files, -1);
}

QStringList MergeFilesWindow::collectDroppedFiles(QList<QUrl> urls) const
{
    QStringList files;
    for (const QUrl& url : urls) {
        // Empty for URLs that are not local files, such as web links dragged from a browser; those
        // are ignored.
        const QString path = url.toLocalFile();
        if (path.isEmpty())
            continue;
        const QFileInfo info(path);
        if (info.isDir()) {
            // A dropped folder contributes the files directly inside it, sorted by name; its
            // subfolders are not entered. Unsupported files in it are passed over without a
            // message.
            const QFileInfoList inside = QDir(path).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
            for (const QFileInfo& file : inside) {
                if (m_extensions.empty() || m_extensionByName.contains(file.suffix().toLower()))
                    files << file.absoluteFilePath();
            }
        } else if (isSupportedFile(path)) {
            files << info.absoluteFilePath();
        }
    }
    // A folder dropped together with one of its own files yields that file twice. Absolute paths
    // on both branches make the two entries equal; the first is kept.
    files.removeDuplicates();
    return files;
}

void MergeFilesWindow::onSourceFilesDropped(QList<QUrl> urls, int row)
{
    const QStringList files = collectDroppedFiles(urls);
    if (files.isEmpty())
        return;
    Batch batch(this);
    // The row under the drop matters only for a single file. Several files all go to the first
    // empty rows or the end, unlike in addSourceFiles, where the first still gets the row.
    for (int i = 0; i < files.size(); ++i)
        addSourceFile(files[i], i == 0 && files.size() == 1 ? row : -1);
    batch.previewAtEnd();
}

// Forgets what was derived from the sources as they were. It has to be called whenever a file is
// added or removed or the way one is read changes.
void MergeFilesWindow::clearHeaderCache()
{
    m_headerCache.clear();
    m_previewSignature.clear();
    m_previewTruncated = false;
}

void MergeFilesWindow::refreshSourceList()
{
    if (!m_sourcesTable)
        return;
    clearSourceHighlights();
    {
        // Resizing and selecting would otherwise send the table's selection signals while rows are
        // half rebuilt. onSourcesSelectionChanged is called by hand once the table, the current
        // index and the button agree.
        const QSignalBlocker blocker(m_sourcesTable);
        m_sourcesTable->setRowCount(int(m_sources.size()));
        for (int row = 0; row < m_sources.size(); ++row)
            refreshSourceRow(row);
        if (isValidIndex(m_currentIndex))
            m_sourcesTable->selectRow(m_currentIndex);
        else
            m_sourcesTable->clearSelection();
    }
    m_mergeButton->setEnabled(!m_merging && countSources() >= 2);
    onSourcesSelectionChanged();
    refreshPreferredFileCombo();
    // Brings m_config in line with the list, which also asks for an output preview unless a batch
    // holds it back.
    syncSourcesToConfig();
}

// Updates the row's item in place, creating it on first use, but makes a new remove button each
// time; the table deletes the button it replaces.
void MergeFilesWindow::refreshSourceRow(int row)
{
    if (!m_sourcesTable || !isValidIndex(row))
        return;
    QTableWidgetItem* item = m_sourcesTable->item(row, 0);
    if (!item) {
        item = new QTableWidgetItem;
        item->setData(Qt::UserRole, false);
        m_sourcesTable->setItem(row, 0, item);
    }
    const MergeSourceEntry& entry = m_sources[row];
    const bool loaded = !entry.filepath.isEmpty();
    item->setText(loaded ? QFileInfo(entry.filepath).fileName() : QString());
    item->setToolTip(loaded ? entry.filepath : QString());
    if (!loaded)
        item->setData(Qt::UserRole, false);
    item->setForeground(QBrush());

    auto* remove = new QPushButton(QStringLiteral("X"));
    remove->setFlat(true);
    remove->setFixedSize(22, 20);
    remove->setCursor(Qt::PointingHandCursor);
    remove->setToolTip(tr("Remove this file"));
    remove->setEnabled(loaded);
    // The row number is fixed when the button is made, so it is right only until rows shift.
    // removeSourceAt refreshes the whole list, which renews the number in every button.
    connect(remove, &QPushButton::clicked, this, [this, row] { removeSourceAt(row); });
    m_sourcesTable->setCellWidget(row, 1, remove);
}

void MergeFilesWindow::removeSourceAt(int row)
{
    if (!isValidIndex(row))
        return;
    // Read before the entry goes, for the status text below; an empty row has no name and is
    // removed without a message.
    const QString name = m_sources[row].filepath.isEmpty() ? QString() : QFileInfo(m_sources[row].filepath).fileName();
    m_sources.removeAt(row);
    // Empty rows left at the end are trimmed, but one row may stay. Removing b from [a, empty, b]
    // leaves [a, empty] and then [a].
    while (m_sources.size() > 1 && m_sources.last().filepath.isEmpty())
        m_sources.removeLast();
    clearHeaderCache();
    // Selects the row that moved up into the gap, or the new last row. If the list is now empty
    // this is -1, meaning no current file.
    m_currentIndex = std::min(int(m_sources.size()) - 1, row);
    refreshSourceList();
    syncSourcesToConfig();
    if (!name.isEmpty())
        setStatus([name] { return tr("Removed %1").arg(name); });
}

// Rebuilds the merge's list of sources from scratch. Empty rows are left out, so a position in
// m_config.sources can differ from the table row: in [a, empty, b], b is row 2 but source 1.
void MergeFilesWindow::syncSourcesToConfig()
{
    m_config.sources.clear();
    for (const MergeSourceEntry& entry : std::as_const(m_sources)) {
        if (entry.filepath.isEmpty())
            continue;
        MergeFilesSource source;
        source.filepath = entry.filepath;
        source.extension = entry.parameters.extension;
        source.delimiter = entry.parameters.delimiter;
        source.encoding = EncodingType(entry.parameters.encoding);
        source.parsing_standard = ParsingStandard(entry.parameters.parsingStandard);
        source.header_rows = entry.header_rows;
        m_config.sources.push_back(source);
    }
    // Within a batch the request is left to the batch's destructor.
    if (!m_batch)
        updateOutputPreview();
}

void MergeFilesWindow::setFileParameterEditorsEnabled(bool enabled)
{
    for (QWidget* widget : std::initializer_list<QWidget*>{m_extensionLabel, m_delimiterBox, m_encodingBox,
                                                          m_parsingBox, m_headerRowsBox}) {
        if (widget)
            widget->setEnabled(enabled);
    }
}

// Shows one file's parameters, or blank, disabled editors when index holds no file. Signals are
// blocked and m_loadingEditors is set because a half-filled set of editors would otherwise be
// written back to the current entry by applySourceParameters.
void MergeFilesWindow::loadFileParameterEditors(int index)
{
    if (!m_extensionLabel || !m_delimiterBox)
        return;
    const bool delimiterBlocked = m_delimiterBox->blockSignals(true);
    const bool encodingBlocked = m_encodingBox->blockSignals(true);
    const bool parsingBlocked = m_parsingBox->blockSignals(true);
    const bool headerBlocked = m_headerRowsBox->blockSignals(true);
    m_loadingEditors = true;
    if (isLoadedEntry(index)) {
        const MergeSourceEntry& entry = m_sources[index];
        setFileParameterEditorsEnabled(true);
        m_extensionLabel->setText(normalizeFileExtension(entry.parameters.extension));
        m_delimiterBox->setCurrentText(entry.parameters.delimiter);
        selectChoice(m_encodingBox, encodingToText(EncodingType(entry.parameters.encoding), false),
                     utilitiesChoiceText);
        selectChoice(m_parsingBox, parsingStandardToText(ParsingStandard(entry.parameters.parsingStandard), false),
                     utilitiesChoiceText);
        m_headerRowsBox->setValue(entry.header_rows);
    } else {
        setFileParameterEditorsEnabled(false);
        m_extensionLabel->clear();
        m_delimiterBox->setCurrentIndex(-1);
        m_encodingBox->setCurrentIndex(-1);
        m_parsingBox->setCurrentIndex(-1);
        m_headerRowsBox->setValue(1);
    }
    m_loadingEditors = false;
    applyHeaderRowsToPreviews();
    // The earlier blocking state is restored rather than simply switched off, so a caller that had
    // already blocked an editor keeps it blocked.
    m_delimiterBox->blockSignals(delimiterBlocked);
    m_encodingBox->blockSignals(encodingBlocked);
    m_parsingBox->blockSignals(parsingBlocked);
    m_headerRowsBox->blockSignals(headerBlocked);
}

// Writes the editors back into the current file's entry, the reverse of loadFileParameterEditors.
// The merge button calls it too, so that the run uses what the editors show.
void MergeFilesWindow::applySourceParameters()
{
    if (m_loadingEditors || !isLoadedEntry(m_currentIndex))
        return;
    MergeSourceEntry& entry = m_sources[m_currentIndex];
    QString delimiter = delimiterFromOptionText(m_delimiterBox->currentText());
    // Automatic detection is settled here against the file itself, so the entry stores a definite
    // delimiter. The box is then changed to show it, with signals blocked so that this does not
    // set off another round.
    if (isAutoDelimiterText(delimiter)) {
        delimiter = delimiterFromOptionText(resolveAutoDelimiter(delimiter, entry.filepath));
        if (m_delimiterBox->currentText() != delimiter) {
            const QSignalBlocker blocker(m_delimiterBox);
            m_delimiterBox->setCurrentText(delimiter);
        }
    }
    // Kept for the comparison below: cached headers are dropped only when a parameter really
    // changed. The config and the column list are brought up to date either way.
    const ExtensionData before = entry.parameters;
    const int rowsBefore = entry.header_rows;
    entry.parameters.delimiter = delimiter;
    entry.parameters.saveDelimiter = delimiter;
    entry.parameters.encoding = int(encodingFromString(chosenValue(m_encodingBox)));
    entry.parameters.parsingStandard = int(parsingStandardFromString(chosenValue(m_parsingBox)));
    entry.header_rows = m_headerRowsBox->value();
    if (entry.parameters.delimiter != before.delimiter || entry.parameters.saveDelimiter != before.saveDelimiter
        || entry.parameters.encoding != before.encoding || entry.parameters.parsingStandard != before.parsingStandard
        || entry.header_rows != rowsBefore)
        clearHeaderCache();
    syncSourcesToConfig();
    rebuildColumnList();
}

void MergeFilesWindow::onSourceParamsChanged()
{
    // applySourceParameters has the same check, but returning here also spares the file preview
    // while the editors are being filled.
    if (m_loadingEditors)
        return;
    applySourceParameters();
    updateCurrentFilePreview();
}

// The argument is unused because applySourceParameters reads the value from the box. It must run
// first, so that the previews are redrawn from the updated entry.
void MergeFilesWindow::onHeaderRowsChanged(int /*value*/)
{
    applySourceParameters();
    applyHeaderRowsToPreviews();
    updateCurrentFilePreview();
}

void MergeFilesWindow::refreshPreferredFileCombo()
{
    if (!m_preferredFileBox)
        return;
    // The choice is remembered by full path, not by position or shown name, since positions shift
    // and files in different folders can share a name. If the file is gone, the first one is
    // chosen, or none (-1) when the list is empty.
    const QString remembered = m_preferredFileBox->currentData(Qt::UserRole).toString();
    {
        const QSignalBlocker blocker(m_preferredFileBox);
        m_preferredFileBox->clear();
        for (const MergeSourceEntry& entry : std::as_const(m_sources)) {
            if (!entry.filepath.isEmpty())
                m_preferredFileBox->addItem(QFileInfo(entry.filepath).fileName(), entry.filepath);
        }
        const int again = m_preferredFileBox->findData(remembered, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
        m_preferredFileBox->setCurrentIndex(again >= 0 ? again : (m_preferredFileBox->count() > 0 ? 0 : -1));
    }
    m_preferredFileBox->setEnabled(m_preferredFileButton && m_preferredFileButton->isChecked()
                                   && m_preferredFileBox->count() > 0);
    // The chosen file may have changed while the box's signals were blocked, so the options are
    // copied to the config by hand.
    syncOptionsToConfig();
}
