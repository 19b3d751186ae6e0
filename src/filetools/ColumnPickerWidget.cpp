/*
 * Lets the user choose a file, set how it is parsed and pick one of its columns, above a preview
 * of the table. Choosing a file ends in requestFileOpenSignal; the table comes back through
 * setModel, which fills the column list and the preview, and the end of a load fills them again.
 * Row r of the column list stands for column r of the table, so the list's selection is the record
 * of the chosen column and the preview's highlight follows it. Listeners hear of changes through
 * sourceChanged, and m_updating keeps values set by code from being taken for the user's.
 */
#include "filetools/ColumnPickerWidget.h"

#include "core/FilePaths.h"
#include "core/OptionLists.h"
#include "document/FileParameterLookup.h"
#include "filetools/CompareButtonRows.h"
#include "filetools/DelimiterBoxText.h"
#include "model/TableModel.h"
#include "view/Launcher.h"
#include "view/OptionData.h"
#include "view/TableDelegate.h"
#include "view/TableView.h"
#include "widgets/ParameterChoices.h"
#include "widgets/WidthFitting.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QShortcut>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Counted on top of the header rows: with 2 header rows the preview shows at most 502 rows.
constexpr int kPickerPreviewRows = 500;

// At the English width, wider where the translation needs it.
QPushButton* pickerButton(TranslatedTexts& texts, const char* source, QWidget* parent)
{
    // The registered function keeps the button and source pointers for later language changes, so
    // the button must live as long as texts is applied, and source must be a string that stays in
    // place, such as a literal.
    auto* button = new QPushButton(parent);
    button->setFlat(true);
    button->setFixedHeight(26);
    texts.add([button, source] {
        button->setText(ColumnPickerWidget::tr(source));
        // Set back to 80 before each fitting, so that the width is worked out afresh for the new
        // text instead of starting from the one the previous language needed.
        button->setFixedWidth(80);
        fitButtonWidth(button, kProcessWidthFittingLanguage);
    });
    return button;
}

QLabel* pickerLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

QLabel* pickerLabel(TranslatedTexts& texts, const char* source, QWidget* parent)
{
    QLabel* label = pickerLabel(parent);
    texts.add([label, source] { label->setText(ColumnPickerWidget::tr(source)); });
    return label;
}

// One spelling for each file, so that fileLauncherOptions can recognise a file listed twice.
// canonicalFilePath is empty for a file that does not exist; the absolute path then stands in.
QString pickerCanonicalPath(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

} // namespace

ColumnPickerWidget::ColumnPickerWidget(QString side_label, Settings settings, QString browse_folder,
                                       ExtensionDataVec extensions, QStringList open_tab_paths,
                                       QStringList recent_paths, QStringList side_bar_paths,
                                       QString current_tab_path, QWidget* parent)
    : QWidget(parent),
      m_sideLabel(std::move(side_label)),
      m_settings(std::move(settings)),
      m_browseFolder(std::move(browse_folder)),
      m_extensions(std::move(extensions)),
      m_openTabPaths(std::move(open_tab_paths)),
      m_recentPaths(std::move(recent_paths)),
      m_sideBarPaths(std::move(side_bar_paths)),
      m_currentTabPath(std::move(current_tab_path))
{
    // The lookup is keyed by the lower-case extension, as isSupportedFile and selectFile ask for
    // it. The first entry of an extension wins: after "csv", a later "CSV" is passed over. Entries
    // without an extension are left out of the lookup.
    for (const ExtensionData& entry : m_extensions) {
        const QString key = entry.extension.toLower();
        if (!key.isEmpty() && !m_extensionLookup.contains(key))
            m_extensionLookup.insert(key, entry);
    }
    m_fileParameters = ExtensionData(QString(), QStringLiteral(","), QStringLiteral(","), 0, 0, 0);
    // Held as a function so that the file dialog can be replaced from outside; onBrowseClicked
    // takes an empty function like a cancelled dialog.
    chooseFile = [](QWidget* parent, QString title, QString folder, QString filter) {
        return QFileDialog::getOpenFileName(parent, title, folder, filter);
    };
    buildLayout();
}

ColumnPickerWidget::~ColumnPickerWidget()
{
    // The launcher is built on the window, not on this widget, so it would stay open after the
    // picker is gone. It is closed first, while the members its handlers use still exist.
    closeOpenLauncher();
    // The view owns its delegate and, through its document, the preview model.
    delete m_previewView;
    m_previewView = nullptr;
    m_previewModel = nullptr;
    m_previewDelegate = nullptr;
}

// Builds the controls from top to bottom and connects the parameter boxes only after they have
// their choices and first values. Connected earlier, filling them would call onParamsChanged,
// which works on the column list and the preview that are created further down.
void ColumnPickerWidget::buildLayout()
{
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(8);

    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    top->addLayout(row);

    auto* left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(2);
    // The file's column keeps the width its buttons ask for in one row while the side has it;
    // the column list takes the rest, and gives width first where the side is narrow.
    row->addLayout(left, 0);

    auto* fileGroup = new QGroupBox(this);
    m_texts.add([fileGroup] { fileGroup->setTitle(tr("File")); });
    fileGroup->setFlat(true);
    auto* fileLayout = new QVBoxLayout(fileGroup);
    fileLayout->setContentsMargins(9, 9, 9, 2);
    fileLayout->setSpacing(6);
    m_fileEdit = new QLineEdit(fileGroup);
    m_fileEdit->setReadOnly(true);
    m_texts.add([this] { m_fileEdit->setPlaceholderText(tr("No file selected")); });
    fileLayout->addWidget(m_fileEdit);
    // One row where the side has the width, two where a translation or a larger font needs it.
    auto* buttons = new CompareButtonRows(3, CompareButtonRows::Widths::Own);
    buttons->setSpacing(6);
    QPushButton* browse = pickerButton(m_texts, QT_TR_NOOP("Browse..."), fileGroup);
    QPushButton* launcher = pickerButton(m_texts, QT_TR_NOOP("Launcher"), fileGroup);
    QPushButton* current = pickerButton(m_texts, QT_TR_NOOP("Current"), fileGroup);
    buttons->addWidget(browse);
    buttons->addWidget(launcher);
    buttons->addWidget(current);
    fileLayout->addLayout(buttons);
    left->addWidget(fileGroup);
    connect(browse, &QPushButton::clicked, this, &ColumnPickerWidget::onBrowseClicked);
    connect(launcher, &QPushButton::clicked, this, &ColumnPickerWidget::onLauncherClicked);
    connect(current, &QPushButton::clicked, this, &ColumnPickerWidget::onCurrentClicked);

    auto* params = new QWidget(this);
    params->setMaximumWidth(280);
    params->setAttribute(Qt::WA_TranslucentBackground);
    auto* grid = new QGridLayout(params);
    grid->setContentsMargins(9, 0, 0, 0);
    grid->setColumnStretch(1, 1);
    m_extensionLabel = pickerLabel(params);
    m_extensionLabel->setObjectName(QStringLiteral("extensionValueLabel"));
    m_extensionLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_extensionLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_delimiterBox = new QComboBox(params);
    m_delimiterBox->setEditable(true);
    addChoices(m_delimiterBox, delimiterOptions(false), delimiterChoiceText);
    m_encodingBox = new QComboBox(params);
    addChoices(m_encodingBox, encodingOptions(), utilitiesChoiceText);
    m_parsingStandardBox = new QComboBox(params);
    addChoices(m_parsingStandardBox, parsingStandardOptions(), utilitiesChoiceText);
    // The choices in the language in effect, again at each change of it.
    m_texts.add([this] {
        retextChoices(m_delimiterBox, delimiterChoiceText);
        retextChoices(m_encodingBox, utilitiesChoiceText);
        retextChoices(m_parsingStandardBox, utilitiesChoiceText);
    });
    m_headerRowsBox = new QSpinBox(params);
    m_headerRowsBox->setRange(0, 100);
    m_headerRowsBox->setValue(1);
    // Taken after the choices were added, so that the hint covers them; the extension label and
    // the header rows box are then lined up with the delimiter box.
    const int width = m_delimiterBox->sizeHint().width();
    m_extensionLabel->setMinimumWidth(width);
    m_headerRowsBox->setFixedWidth(width);
    grid->addWidget(pickerLabel(m_texts, QT_TR_NOOP("Extension:"), params), 0, 0);
    grid->addWidget(m_extensionLabel, 0, 1);
    grid->addWidget(pickerLabel(m_texts, QT_TR_NOOP("Delimiter:"), params), 1, 0);
    grid->addWidget(m_delimiterBox, 1, 1);
    grid->addWidget(pickerLabel(m_texts, QT_TR_NOOP("Encoding:"), params), 2, 0);
    grid->addWidget(m_encodingBox, 2, 1);
    grid->addWidget(pickerLabel(m_texts, QT_TR_NOOP("Parsing Standard:"), params), 3, 0);
    grid->addWidget(m_parsingStandardBox, 3, 1);
    grid->addWidget(pickerLabel(m_texts, QT_TR_NOOP("Header Rows:"), params), 4, 0);
    grid->addWidget(m_headerRowsBox, 4, 1, Qt::AlignLeft);
    left->addWidget(params);
    left->addStretch();
    // There is no file yet to which the parameters could apply; selectFile enables the controls
    // and clearSource disables them again.
    setParameterControlsEnabled(false);
    connect(m_delimiterBox, &QComboBox::currentTextChanged, this, &ColumnPickerWidget::onParamsChanged);
    connect(m_encodingBox, &QComboBox::currentTextChanged, this, &ColumnPickerWidget::onParamsChanged);
    connect(m_parsingStandardBox, &QComboBox::currentTextChanged, this, &ColumnPickerWidget::onParamsChanged);
    connect(m_headerRowsBox, &QSpinBox::valueChanged, this, &ColumnPickerWidget::onParamsChanged);

    auto* columnGroup = new QGroupBox(this);
    m_texts.add([columnGroup] { columnGroup->setTitle(tr("Select Column")); });
    columnGroup->setFlat(true);
    auto* columnLayout = new QVBoxLayout(columnGroup);
    columnLayout->setContentsMargins(2, 2, 2, 2);
    columnLayout->setSpacing(6);
    m_columnList = new QTableWidget(0, 1, columnGroup);
    m_columnList->horizontalHeader()->hide();
    m_columnList->verticalHeader()->hide();
    m_columnList->setShowGrid(false);
    m_columnList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_columnList->setDragEnabled(false);
    m_columnList->setAcceptDrops(false);
    // Whole rows in single selection: selectedColumn relies on there being one selected row at
    // most, and takes the row of the first selected item.
    m_columnList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_columnList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_columnList->setFocusPolicy(Qt::StrongFocus);
    m_columnList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_columnList->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_columnList->horizontalHeader()->setStretchLastSection(true);
    m_columnList->horizontalHeader()->setMinimumSectionSize(20);
    m_columnList->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_columnList->verticalHeader()->setDefaultSectionSize(std::max(fontMetrics().height() + 4, 18));
    m_columnList->setWordWrap(false);
    m_columnList->setStyleSheet(
        QStringLiteral("QTableWidget { padding: 0; margin: 0; }QTableWidget::item { padding: 2px 4px; }"));
    m_columnList->setMaximumHeight(170);
    columnLayout->addWidget(m_columnList);
    QPushButton* columnLauncher = pickerButton(m_texts, QT_TR_NOOP("Launcher"), columnGroup);
    columnLayout->addWidget(columnLauncher, 0, Qt::AlignLeft);
    row->addWidget(columnGroup, 5);
    connect(m_columnList, &QTableWidget::itemSelectionChanged, this, &ColumnPickerWidget::onColumnSelectionChanged);
    connect(columnLauncher, &QPushButton::clicked, this, &ColumnPickerWidget::onColumnLauncherClicked);

    m_previewGroup = new QGroupBox(this);
    setPreviewTitle([] { return tr("Preview"); });
    auto* previewLayout = new QVBoxLayout(m_previewGroup);
    // Created without parents. The layout gives the view to the group box later, but the
    // destructor deletes the view itself, before Qt would delete it as a child.
    m_previewModel = new TableModel;
    m_previewDelegate = new TableDelegate;
    m_previewView = new TableView;
    m_previewView->setModel(m_previewModel);
    m_previewView->setItemDelegate(m_previewDelegate);
    m_previewView->processSettings(m_settings);
    m_previewView->setPreviewMode(true);
    m_previewView->setNumberOfHeaderRows(1, false);
    m_previewView->setFreezeHeaderRows(true, false);
    m_previewView->setHighlightHeaderRows(true, false);
    // Five rows or so: the compare window's result lists below need the height more.
    m_previewView->setMinimumHeight(120);
    previewLayout->addWidget(m_previewView);
    top->addWidget(m_previewGroup, 1);
    // A scroll area gets its mouse presses on the viewport, and the header is a widget of its own,
    // so both are watched for eventFilter to turn a press into a column choice.
    m_previewView->viewport()->installEventFilter(this);
    m_previewView->horizontalHeader()->installEventFilter(this);
}

void ColumnPickerWidget::setParameterControlsEnabled(bool enabled)
{
    m_extensionLabel->setEnabled(enabled);
    m_delimiterBox->setEnabled(enabled);
    m_encodingBox->setEnabled(enabled);
    m_parsingStandardBox->setEnabled(enabled);
    m_headerRowsBox->setEnabled(enabled);
}

bool ColumnPickerWidget::isSupportedFile(QString filepath) const
{
    // Without a list of extensions each file is accepted. Otherwise the part after the last dot
    // decides, in lower case: "Data.CSV" is looked up as "csv", and "a.tar.gz" as "gz".
    if (m_extensions.empty())
        return true;
    return m_extensionLookup.contains(QFileInfo(filepath).suffix().toLower());
}

bool ColumnPickerWidget::trySelectFile(QString filepath)
{
    // The same test as in selectFile, made here because selectFile returns nothing and the caller
    // needs to know whether the file was taken.
    if (filepath.isEmpty() || !isSupportedFile(filepath))
        return false;
    selectFile(filepath);
    return true;
}

void ColumnPickerWidget::showParameters(const QString& delimiter, EncodingType encoding,
                                        ParsingStandard parsing_standard)
{
    // The earlier state is put back instead of false, so that a caller that has already set
    // m_updating stays shielded after this returns. While it is set, the boxes' change signals
    // reach onParamsChanged without effect.
    const bool before = m_updating;
    m_updating = true;
    selectChoice(m_delimiterBox, delimiterBoxValue(delimiter), delimiterChoiceText);
    selectChoice(m_encodingBox, encodingToText(encoding, false), utilitiesChoiceText);
    selectChoice(m_parsingStandardBox, parsingStandardToText(parsing_standard, false), utilitiesChoiceText);
    m_updating = before;
}

// Takes over the file's name and the parameters known for its extension, shows them, and asks for
// the file to be opened. It sets no table: that arrives through setModel, whose showParameters
// then replaces these first values by the table's own. An empty or unsupported path changes
// nothing.
void ColumnPickerWidget::selectFile(QString filepath)
{
    if (filepath.isEmpty() || !isSupportedFile(filepath))
        return;
    m_filePath = filepath;
    const QString suffix = QFileInfo(filepath).suffix().toLower();
    if (m_extensions.empty())
        m_fileParameters = ExtensionData(suffix, QStringLiteral(","), QStringLiteral(","), 0, 0, 0);
    else
        m_fileParameters = m_extensionLookup.value(suffix);
    // Settled before showParameters, so that the box shows the resolved delimiter.
    m_fileParameters.delimiter = resolveAutoDelimiter(m_fileParameters.delimiter, filepath);
    m_headerRows = 1;
    m_fileEdit->setText(QFileInfo(filepath).fileName());
    m_fileEdit->setToolTip(filepath);

    m_extensionLabel->setText(normalizeFileExtension(m_fileParameters.extension));
    showParameters(delimiterFromBoxText(m_fileParameters.delimiter), EncodingType(m_fileParameters.encoding),
                   ParsingStandard(m_fileParameters.parsingStandard));
    // The spin box is set under the same shield as the other boxes; otherwise a former value of 3
    // going back to 1 would run onParamsChanged before the new file is even requested.
    m_updating = true;
    m_headerRowsBox->setValue(m_headerRows);
    m_updating = false;

    // The request comes last, so that a receiver that answers at once by calling setModel finds
    // the path and the boxes already set, and its values are not overwritten by the ones above.
    setParameterControlsEnabled(true);
    emit requestFileOpenSignal(filepath);
}

void ColumnPickerWidget::onBrowseClicked()
{
    // Entries for csv, tsv and csv again give "Supported Files (*.csv *.tsv);;All Files (*)";
    // without entries only the second filter is offered.
    QStringList patterns;
    for (const ExtensionData& entry : m_extensions) {
        const QString pattern = QStringLiteral("*.%1").arg(entry.extension);
        if (!entry.extension.isEmpty() && !patterns.contains(pattern))
            patterns << pattern;
    }
    const QString all = tr("All Files (*)");
    const QString filter =
        patterns.isEmpty() ? all : tr("Supported Files (%1)").arg(patterns.join(QLatin1Char(' '))) + ";;" + all;
    const QString path = chooseFile ? chooseFile(this, tr("Select File"), m_browseFolder, filter) : QString();
    if (path.isEmpty())
        return;
    // Remembered for the next dialog even when the file is then refused: "All Files" lets the user
    // pick an unsupported one, which selectFile ignores.
    m_browseFolder = QFileInfo(path).absolutePath();
    selectFile(path);
}

void ColumnPickerWidget::onCurrentClicked()
{
    if (!m_currentTabPath.isEmpty())
        selectFile(m_currentTabPath);
}

// Gathers open tabs, then recent files, then side bar files. A file found in several lists is
// offered once, at its first place, because offered holds the resolved paths already taken. Empty
// paths are skipped.
QList<QPair<QString, QString>> ColumnPickerWidget::fileLauncherOptions() const
{
    QList<QPair<QString, QString>> options;
    QSet<QString> offered;
    for (const QStringList* list : {&m_openTabPaths, &m_recentPaths, &m_sideBarPaths}) {
        for (const QString& path : *list) {
            if (path.isEmpty())
                continue;
            const QString resolved = pickerCanonicalPath(path);
            if (offered.contains(resolved))
                continue;
            offered.insert(resolved);
            options.append({QFileInfo(resolved).fileName(), resolved});
        }
    }
    return options;
}

Launcher* ColumnPickerWidget::openLauncher(const QString& prompt, const QString& description)
{
    // One launcher at a time: the former one is closed and cut off first, so that its late signals
    // cannot clear the m_launcher set just below.
    closeOpenLauncher();
    auto* launcher = new Launcher(m_settings, window());
    m_launcher = launcher;
    launcher->setPromptText(prompt);
    launcher->setPromptDescription(description);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), launcher);
    // Limits Escape to the launcher and its children, so the key keeps its meaning in the rest of
    // the window.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, launcher, &Launcher::closeLauncher);
    // Both ways a launcher can end, its destruction and its own closing signal, clear m_launcher,
    // so that no dangling pointer is left. Running the handler twice does no harm.
    connect(launcher, &QObject::destroyed, this, &ColumnPickerWidget::onLauncherClosed);
    connect(launcher, &Launcher::launcherClosedSignal, this, &ColumnPickerWidget::onLauncherClosed);
    return launcher;
}

void ColumnPickerWidget::positionLauncher()
{
    if (!m_launcher)
        return;
    QWidget* host = window();
    // Half of the window's width, kept between 420 and 750: a window of 1000 gives 500 with the
    // left edge at 250, one of 600 gives 420, and one of 2000 gives 750.
    const int width = std::clamp(int(host->width() * 0.5), 420, 750);
    m_launcher->resize(width, m_launcher->height());
    m_launcher->move((host->width() - width) / 2, 40);
}

void ColumnPickerWidget::closeOpenLauncher()
{
    if (Launcher* open = m_launcher) {
        // The pointer is cleared and the connections are cut before the launcher is told to close,
        // so that nothing it emits while closing comes back into this widget. This also holds when
        // the destructor calls it.
        m_launcher = nullptr;
        disconnect(open, nullptr, this, nullptr);
        open->closeLauncher();
    }
}

void ColumnPickerWidget::onLauncherClicked()
{
    Launcher* launcher = openLauncher(tr("Select File"), tr("Choose from open tabs, recents, or sidebar folders."));
    std::vector<OptionData> options;
    for (const auto& [name, path] : fileLauncherOptions())
        options.emplace_back(name, path, path);
    launcher->setOptions(std::move(options));
    launcher->adjustHeight(0);
    connect(launcher, &Launcher::launcherResponseSignal, this, &ColumnPickerWidget::onLauncherFileSelected);
    positionLauncher();
    launcher->show();
    launcher->raise();
    launcher->putFocusInPromptEditor();
}

void ColumnPickerWidget::onLauncherFileSelected(QString filepath)
{
    // Closed before the file is selected, so that the launcher is out of the way when selectFile
    // asks for the file. The path was taken by value and does not depend on the launcher.
    closeOpenLauncher();
    if (!filepath.isEmpty())
        selectFile(filepath);
}

void ColumnPickerWidget::onLauncherClosed() { m_launcher = nullptr; }

void ColumnPickerWidget::onColumnLauncherClicked()
{
    if (!m_sourceModel)
        return;
    Launcher* launcher = openLauncher(tr("Select Column"), tr("Type the name of the column:"));
    std::vector<OptionData> options;
    for (int row = 0; row < m_columnList->rowCount(); ++row) {
        const QString text = m_columnList->item(row, 0)->text();
        // The user sees the name with its number, such as "3: price", while the answer carries the
        // bare name, which onColumnLauncherSelected compares with the texts of the list.
        options.emplace_back(QStringLiteral("%1: %2").arg(row + 1).arg(text), text, text);
    }
    launcher->setOptions(std::move(options));
    launcher->adjustHeight(0);
    connect(launcher, &Launcher::launcherResponseSignal, this, &ColumnPickerWidget::onColumnLauncherSelected);
    positionLauncher();
    launcher->show();
    launcher->raise();
    launcher->putFocusInPromptEditor();
}

void ColumnPickerWidget::onColumnLauncherSelected(QString column_string)
{
    closeOpenLauncher();
    for (int row = 0; row < m_columnList->rowCount(); ++row) {
        if (m_columnList->item(row, 0)->text() == column_string) {
            // Selecting the row sets off onColumnSelectionChanged, which moves the highlight and
            // emits sourceChanged; nothing more is needed here.
            m_columnList->selectRow(row);
            m_columnList->scrollToItem(m_columnList->item(row, 0));
            return;
        }
    }
}

// Takes the table to pick from, or none. The model is not owned here. Null goes through
// clearSource, which also forgets the file; otherwise the boxes, the list and the preview are
// brought in line before sourceChanged is emitted once.
void ColumnPickerWidget::setModel(TableModel* model)
{
    // The former table's end of loading must no longer rebuild a list that now belongs to another
    // table.
    disconnect(m_loadFinishedConnection);
    // Compared before m_sourceModel is overwritten. Only the same model read again keeps its
    // chosen column; in another table the same position would mean an unrelated column.
    const bool sameTable = model && model == m_sourceModel;
    m_sourceModel = model;
    if (!model) {
        clearSource();
        return;
    }
    m_loadFinishedConnection = connect(model, &TableModel::loadFinishedSignal, this,
                                       &ColumnPickerWidget::onExternalModelLoadFinished, Qt::UniqueConnection);
    // Brings the boxes to what the table was really read with. If they differed, a mere change of
    // the header rows would look like a new delimiter or encoding to onParamsChanged and request a
    // reload.
    showParameters(model->getDelimiter(), model->getEncoding(), model->getParsingStandard());
    rebuildColumnList(sameTable);
    updatePreview();
    emit sourceChanged();
}

void ColumnPickerWidget::onExternalModelLoadFinished()
{
    if (!m_sourceModel)
        return;
    rebuildColumnList(true);
    updatePreview();
    emit sourceChanged();
}

// Tells two kinds of change apart. A delimiter, encoding or parsing standard other than the
// table's means reading the file again, so only the request is emitted and the list waits for the
// new load. A new number of header rows needs no reading: the list and the preview are rebuilt
// from the table at hand.
void ColumnPickerWidget::onParamsChanged()
{
    if (m_updating)
        return;
    if (m_sourceModel && !m_filePath.isEmpty()) {
        const QString delimiter = delimiterText();
        const EncodingType encoding = encodingFromString(encodingText());
        const ParsingStandard standard = parsingStandardFromString(parsingStandardText());
        if (delimiter != m_sourceModel->getDelimiter() || encoding != m_sourceModel->getEncoding() ||
            standard != m_sourceModel->getParsingStandard()) {
            // The delimiter itself: the reload reads no option label.
            emit requestFileReloadSignal(m_filePath, delimiter, encoding, standard);
            return;
        }
    }
    m_headerRows = m_headerRowsBox->value();
    rebuildColumnList(true);
    updatePreview();
    emit sourceChanged();
}

void ColumnPickerWidget::rebuildColumnList(bool keep_selection)
{
    // A table read again keeps its chosen column while that column still exists, so that the
    // end of its loading can start the comparison again.
    const int previous = keep_selection ? selectedColumn() : -1;
    // Clearing and reselecting would each run onColumnSelectionChanged and emit sourceChanged on a
    // half-built list. With the signals blocked the highlight does not follow either, so callers
    // run updatePreview afterwards and emit sourceChanged themselves where it is due.
    const QSignalBlocker block(m_columnList);
    m_columnList->clearContents();
    m_columnList->setRowCount(0);
    if (!m_sourceModel)
        return;
    const QStringList texts = columnNames();
    m_columnList->setRowCount(int(texts.size()));
    for (int row = 0; row < int(texts.size()); ++row)
        m_columnList->setItem(row, 0, new QTableWidgetItem(texts[row]));
    // With column 3 chosen, a table that comes back with 3 columns has rows 0 to 2, so nothing is
    // selected.
    if (previous >= 0 && previous < m_columnList->rowCount())
        m_columnList->selectRow(previous);
}

// Gives one name for each column, in column order; rebuildColumnList and changeEvent rely on that
// order. m_sourceModel must not be null, which both check first.
QStringList ColumnPickerWidget::columnNames() const
{
    QStringList texts = m_sourceModel->getHeaderRowValues();
    const QStringList labels = m_sourceModel->getColumnLabels();
    if (texts.isEmpty()) {
        for (const QString& label : labels)
            texts << tr("Column %1").arg(label);
    }
    // A column whose header is blank is named by its label, as a table without header rows
    // names all: a blank row could not be told apart nor picked by name in the launcher.
    for (int col = 0; col < int(texts.size()); ++col)
        if (texts[col].trimmed().isEmpty())
            texts[col] = tr("Column %1").arg(labels.value(col, QString::number(col + 1)));
    return texts;
}

void ColumnPickerWidget::setPreviewTitle(std::function<QString()> title)
{
    // The title is kept as a function, not as text, so that changeEvent can make it again in the
    // new language.
    m_previewTitle = std::move(title);
    m_previewGroup->setTitle(m_previewTitle());
}

void ColumnPickerWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Runs the registered text functions again; the preview's title and the column names are
        // not among them and follow separately.
        m_texts.apply();
        m_previewGroup->setTitle(m_previewTitle());
        // The names shown, renamed in place so that the chosen column stays chosen; a table
        // whose columns changed since is listed anew by its own road.
        const QStringList names = m_sourceModel ? columnNames() : QStringList();
        if (names.size() == m_columnList->rowCount())
            for (int row = 0; row < m_columnList->rowCount(); ++row)
                m_columnList->item(row, 0)->setText(names[row]);
    }
    QWidget::changeEvent(event);
}

void ColumnPickerWidget::emptyPreview()
{
    // Preview mode is off while the model's contents change and on again afterwards; updatePreview
    // fills the model in the same way.
    m_previewModel->setPreviewMode(false);
    m_previewModel->clearTable();
    m_previewModel->setPreviewMode(true);
}

// Copies the top of the source table into the preview's own model, so the preview holds displayed
// texts and not the source's cells. It starts from an empty model each time, and without a source
// it stays empty under the plain title.
void ColumnPickerWidget::updatePreview()
{
    if (!m_previewView || !m_previewModel)
        return;
    m_previewView->clearHighlights();
    emptyPreview();
    if (!m_sourceModel) {
        setPreviewTitle([] { return tr("Preview"); });
        return;
    }
    const int rows = m_sourceModel->rowCountModel();
    const int cols = m_sourceModel->columnCountModel();
    const int limit = m_headerRows + kPickerPreviewRows;
    const int shown = std::min(limit, rows);
    m_previewModel->setPreviewMode(false);
    // Nothing is inserted for a table without rows or columns, where shown - 1 or cols - 1 would
    // be -1 below.
    if (shown >= 1 && cols >= 1) {
        m_previewModel->insertRows(0, shown);
        m_previewModel->insertColumns(0, cols);
        // The cells are written without a signal each, since 501 rows of 20 columns would make
        // over ten thousand; one refreshCells then covers the whole rectangle.
        for (int r = 0; r < shown; ++r)
            for (int c = 0; c < cols; ++c)
                m_previewModel->setDataWithoutSignal(
                    m_previewModel->index(r, c), m_sourceModel->data(m_sourceModel->index(r, c), Qt::DisplayRole));
        m_previewModel->refreshCells(0, 0, shown - 1, cols - 1);
    }
    m_previewModel->setPreviewMode(true);
    m_previewView->setNumberOfHeaderRows(m_headerRows, false);
    m_previewView->setFreezeHeaderRows(m_headerRows >= 1, false);
    m_previewView->setHighlightHeaderRows(m_headerRows >= 1, false);
    // The numbers are captured by value, so a later language change words the same state again.
    // With 1 header row the limit is 501: a table of 2000 rows is announced as "showing 501 of
    // 2000 rows", one of 501 rows gets no addition.
    setPreviewTitle([name = QFileInfo(m_filePath).fileName(), shown, rows, limit] {
        QString title = tr("Preview - %1").arg(name);
        if (rows > limit)
            title += tr(" (showing %1 of %2 rows)").arg(shown).arg(rows);
        return title;
    });
    // The selection handler's highlight; the caller reports the change.
    highlightSelectedColumn();
}

void ColumnPickerWidget::highlightSelectedColumn()
{
    const int col = selectedColumn();
    if (!m_previewView)
        return;
    if (col >= 0)
        m_previewView->setHighlightedRanges(RangeVector({Range(col, RangeKind::Column, IndexModel)}));
    else
        m_previewView->clearHighlights();
}

// Returns the model index of the chosen column, which is its row in the list, or -1 when none is
// chosen.
int ColumnPickerWidget::selectedColumn() const
{
    if (!m_columnList)
        return -1;
    const QList<QTableWidgetItem*> items = m_columnList->selectedItems();
    return items.isEmpty() ? -1 : items.first()->row();
}

TableModel* ColumnPickerWidget::sourceModel() const { return m_sourceModel; }
Launcher* ColumnPickerWidget::launcher() const { return m_launcher; }

int ColumnPickerWidget::headerRows() const { return m_headerRowsBox ? m_headerRowsBox->value() : 1; }

// The box is editable and shows labels, so its value is turned into the delimiter itself, the form
// that onParamsChanged compares with the model's.
QString ColumnPickerWidget::delimiterText() const { return delimiterFromBoxText(chosenValue(m_delimiterBox)); }
QString ColumnPickerWidget::encodingText() const { return chosenValue(m_encodingBox); }
QString ColumnPickerWidget::parsingStandardText() const { return chosenValue(m_parsingStandardBox); }

void ColumnPickerWidget::onColumnSelectionChanged()
{
    highlightSelectedColumn();
    emit sourceChanged();
}

bool ColumnPickerWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && m_previewView &&
        (watched == m_previewView->viewport() || watched == m_previewView->horizontalHeader())) {
        const auto* press = static_cast<QMouseEvent*>(event);
        // The header translates the horizontal position for presses on the cells too, so a
        // scrolled preview still gives the right column. Beside the last column the answer is -1
        // and the choice stays.
        const int col = m_previewView->horizontalHeader()->logicalIndexAt(press->position().toPoint());
        if (col >= 0 && col < m_columnList->rowCount())
            m_columnList->selectRow(col);
        // The press is used up here, so the preview makes no selection of its own beside the
        // highlighted column.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Rebuilds the list and the preview from the present table and keeps the choice. Unlike the other
// ways of rebuilding it emits no sourceChanged, so a caller that needs listeners to know must tell
// them.
void ColumnPickerWidget::refresh()
{
    // A table still loading has nothing to show yet; the end of its loading rebuilds the list.
    if (!m_sourceModel || m_sourceModel->isLoading())
        return;
    rebuildColumnList(true);
    updatePreview();
}

// Brings the picker back to the state without a file. It cuts the load connection itself, as it
// can also be called without setModel.
void ColumnPickerWidget::clearSource()
{
    disconnect(m_loadFinishedConnection);
    m_filePath.clear();
    m_fileParameters = ExtensionData(QString(), QStringLiteral(","), QStringLiteral(","), 0, 0, 0);
    m_headerRows = 1;
    m_fileEdit->clear();
    m_fileEdit->setToolTip(QString());
    {
        // Dropping the selection would emit sourceChanged while the old model is still set;
        // blocked, listeners hear once, at the end, when everything is empty.
        const QSignalBlocker block(m_columnList);
        m_columnList->clearContents();
        m_columnList->setRowCount(0);
    }
    m_sourceModel = nullptr;
    if (m_previewView)
        m_previewView->clearHighlights();
    emptyPreview();
    setPreviewTitle([] { return tr("Preview"); });
    setParameterControlsEnabled(false);
    emit sourceChanged();
}

ExtensionData ColumnPickerWidget::currentExtensionData() const
{
    // Starts from the file's own parameters, so that the fields without a box keep their values,
    // and lays the three choices of the boxes over them. The delimiter is given as the box's
    // value, not in the form that delimiterText returns.
    ExtensionData data = m_fileParameters;
    data.delimiter = chosenValue(m_delimiterBox);
    data.encoding = int(encodingFromString(encodingText()));
    data.parsingStandard = int(parsingStandardFromString(parsingStandardText()));
    return data;
}
