// The import window: its controls, its tabs and the import run.
#include "document/FileParameterLookup.h"
#include "io/ImportWindow.h"

#include "core/DelimiterDetection.h"
#include "core/FileParameters.h"
#include "core/OptionLists.h"
#include "io/Conversion.h"
#include "io/FileImportWidget.h"
#include "io/ImportNames.h"
#include "io/ImportRunner.h"
#include "io/JsonTree.h"
#include "widgets/CloseButton.h"
#include "widgets/ColorUtils.h"
#include "widgets/MsgBox.h"
#include "widgets/ParameterChoices.h"
#include "widgets/ToggleButton.h"
#include "widgets/ToolWindowKeys.h"
#include "widgets/WidthFitting.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QNetworkReply>
#include <QProgressBar>
#include <QPushButton>
#include <QRubberBand>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

// The clipboard has neither a path nor an address, so its text gets a fixed key of its own in
// m_fullTexts.
const QString ImportWindow::kClipboardKey = QStringLiteral("__clipboard__");

namespace {

// Built once, on the first call. The delimiter is given twice, for reading and for saving. The
// constructor adds the entries that its caller's list lacks.
const std::vector<ExtensionData>& defaultExtensions()
{
    static const std::vector<ExtensionData> defaults = {
        ExtensionData(QStringLiteral("csv"), QStringLiteral(","), QStringLiteral(","), 0, 0, 0),
        ExtensionData(QStringLiteral("tsv"), QStringLiteral("\t"), QStringLiteral("\t"), 0, 0, 0),
        ExtensionData(QStringLiteral("tab"), QStringLiteral("\t"), QStringLiteral("\t"), 0, 0, 0),
        ExtensionData(QStringLiteral("dsv"), QStringLiteral(";"), QStringLiteral(";"), 0, 0, 0),
        ExtensionData(QStringLiteral("psv"), QStringLiteral("|"), QStringLiteral("|"), 0, 0, 0),
    };
    return defaults;
}

// Divides by the screen's scale factor and drops the fraction: 10 points at a factor of 1.5 give
// 6. The lower bound of 1 keeps the size valid for a font, which needs a value above zero.
int scaledPoints(double points)
{
    return std::max(1, int(points / screenScaleFactor()));
}

QGroupBox* flatGroup()
{
    auto* box = new QGroupBox;
    box->setFlat(true);
    box->setAlignment(Qt::AlignHCenter);
    return box;
}

// Made without parent or text: the layout it is put into gives it an owner, and a function stored
// in m_texts gives it its label.
QPushButton* flatButton(int width, int height)
{
    auto* button = new QPushButton;
    button->setFlat(true);
    button->setFixedSize(width, height);
    return button;
}

} // namespace

// The order of the steps matters. The extension list and the default folder are settled before
// buildPanel() fills its boxes from them, and the tabs, the cancel button, the band and the hint
// exist before updateOverlay() uses them.
ImportWindow::ImportWindow(Settings settings, QString defaultFolder, std::vector<ExtensionData> extensions,
                           QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_extensionList(std::move(extensions)),
      m_settings(std::move(settings))
{
    setAcceptDrops(true);
    // Closing the window deletes it, so it has to be created with new, and a plain pointer to it
    // is no longer valid after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* closeTab = new QAction(this);
    closeTab->setShortcut(QKeySequence(QStringLiteral("ctrl+w")));
    connect(closeTab, &QAction::triggered, this, &ImportWindow::onCloseCurrentTab);
    addAction(closeTab);

    m_defaultFolder = defaultFolder;
    // The test for an empty name is needed besides exists(): QDir takes an empty path as the
    // current directory, which would pass.
    if (m_defaultFolder.isEmpty() || !QDir(m_defaultFolder).exists())
        m_defaultFolder = QDir::homePath();
    // An entry of the caller wins over the built-in one of the same extension, so a user's "csv"
    // with ";" keeps its semicolon. The comparison respects case: "CSV" does not stand in for
    // "csv".
    for (const ExtensionData& d : defaultExtensions()) {
        const bool listed = std::any_of(m_extensionList.begin(), m_extensionList.end(),
                                        [&](const ExtensionData& e) { return e.extension == d.extension; });
        if (!listed)
            m_extensionList.push_back(d);
    }
    // Writing a table needs a definite delimiter, so an automatic one is resolved to the delimiter
    // of its extension. This runs after the defaults are added and treats the reading and the
    // saving delimiter separately.
    for (ExtensionData& e : m_extensionList) {
        if (isAutoDelimiterText(e.delimiter))
            e.delimiter = delimiterForExtension(e.extension);
        if (isAutoDelimiterText(e.saveDelimiter))
            e.saveDelimiter = delimiterForExtension(e.extension);
    }

    m_tabs = new QTabWidget;
    m_tabs->installEventFilter(this);
    m_tabs->tabBar()->installEventFilter(this);
    m_tabs->setDocumentMode(true);
    m_tabs->setMovable(true);
    // The tab widget's own close buttons stay off because addCloseButton() puts a CloseButton on
    // each tab.
    m_tabs->setTabsClosable(false);
    QTabBar* bar = m_tabs->tabBar();
    bar->setExpanding(false);
    bar->setElideMode(Qt::ElideRight);
    bar->setFont(QFont(QStringLiteral("Lucida Sans Unicode"), scaledPoints(10)));
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setDrawBase(false);
    connect(m_tabs, &QTabWidget::currentChanged, this, &ImportWindow::onTabChanged);

    m_cancelButton = flatButton(80, 25);
    m_importButton = flatButton(80, 25);
    connect(m_cancelButton, &QPushButton::clicked, this, &ImportWindow::onCancelClicked);
    connect(m_importButton, &QPushButton::clicked, this, &ImportWindow::onImportClicked);

    // A download in progress, with its stop button.
    m_downloadRow = new QWidget;
    m_downloadLabel = new QLabel;
    m_downloadLabel->setTextFormat(Qt::PlainText);
    m_downloadProgress = new QProgressBar;
    m_downloadProgress->setTextVisible(false);
    m_downloadProgress->setMaximumHeight(12);
    auto* stop = flatButton(60, 25);
    connect(stop, &QPushButton::clicked, this, &ImportWindow::onStopDownloadClicked);
    auto* downloadLayout = new QHBoxLayout(m_downloadRow);
    downloadLayout->setContentsMargins(0, 0, 0, 0);
    downloadLayout->addWidget(m_downloadLabel);
    downloadLayout->addWidget(m_downloadProgress, 1);
    downloadLayout->addWidget(stop);
    m_downloadRow->hide();

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(6, 6, 6, 6);
    buttons->addWidget(m_downloadRow, 1);
    buttons->addStretch(0);
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_importButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(buildPanel());
    layout->addWidget(m_tabs, 1);
    layout->addLayout(buttons);

    // The band and the hint are in no layout: they lie over the other widgets, and updateOverlay()
    // gives them their place.
    m_dropBand = new QRubberBand(QRubberBand::Rectangle, this);
    m_dropBand->hide();
    m_hint = new QLabel(this);
    QFont hintFont = m_hint->font();
    hintFont.setPointSize(14);
    m_hint->setFont(hintFont);
    m_hint->setAlignment(Qt::AlignCenter);
    // The hint covers a large part of the window, so mouse events have to pass through it to what
    // lies beneath.
    m_hint->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Texts are set in a stored function so that changeEvent() can run it again in a new language.
    // The stop button is captured by itself, as no member points to it.
    m_texts.add([this, stop] {
        setWindowTitle(tr("Import - %1").arg(QStringLiteral("Quillgrid")));
        const std::pair<QPushButton*, QString> buttons[] = {
            {m_cancelButton, tr("Cancel")}, {m_importButton, tr("Import")}, {stop, tr("Stop")}};
        for (const auto& [button, text] : buttons)
            button->setText(text);
        m_hint->setText(tr("Drag and drop") + QLatin1Char('\n') + tr("files here."));
    });
    updateOverlay();
    // Escape cancels as the Cancel button does.
    installToolWindowKeys(this, [this] {
        onCancelClicked();
        return true;
    });
}

ImportWindow::~ImportWindow()
{
    if (m_reply) {
        // abort() emits finished() before it returns. Disconnecting first keeps that signal from
        // reaching a slot of a window that is being destroyed.
        m_reply->disconnect(this);
        m_reply->abort();
    }
    // A run still going is canceled and waited for while the window is whole.
    closeProgressDialog();
    delete m_runner;
}

void ImportWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_texts.apply();
        // Tabs come and go, so their titles are not among the stored texts. Only a clipboard tab
        // has a translated title; the others show a file name or an address, which no language
        // changes.
        for (int i = 0; i < m_tabs->count(); ++i) {
            if (const FileImportWidget* widget = tab(i);
                widget && widget->source().sourceKind == ImportSourceKind::Clipboard)
                m_tabs->setTabText(i, tr("Clipboard"));
        }
    }
    QWidget::changeEvent(event);
}

// Builds the four groups above the tabs and returns them in one widget without a parent, which the
// window's layout then owns. Boxes and toggles get their first values before their signals are
// connected, so building the panel calls none of the handlers that go through the tabs.
QWidget* ImportWindow::buildPanel()
{
    auto* panel = new QWidget;
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    QFont smallFont = font();
    smallFont.setPointSize(scaledPoints(9));

    // Import From
    QGroupBox* from = flatGroup();
    auto* fromLayout = new QVBoxLayout(from);
    fromLayout->setContentsMargins(6, 16, 6, 6);
    QPushButton* local = flatButton(90, 25);
    QPushButton* clipboard = flatButton(90, 25);
    QPushButton* url = flatButton(90, 25);
    for (QPushButton* b : {local, clipboard, url})
        fromLayout->addWidget(b, 0, Qt::AlignHCenter);
    connect(local, &QPushButton::clicked, this, &ImportWindow::onLocalFilesButtonClicked);
    connect(clipboard, &QPushButton::clicked, this, &ImportWindow::onClipboardContentsButtonClicked);
    connect(url, &QPushButton::clicked, this, &ImportWindow::onUrlButtonClicked);
    m_texts.add([from, fromLayout, local, clipboard, url] {
        from->setTitle(tr("Import From"));
        local->setText(tr("Local Files"));
        clipboard->setText(tr("Clipboard"));
        url->setText(tr("URL"));
        // At their English width, wider where the translation needs it.
        for (QPushButton* button : {local, clipboard, url})
            button->setFixedWidth(90);
        fitGroupBoxWidth(from, fromLayout, {local, clipboard, url}, kProcessWidthFittingLanguage);
    });

    // Table Parameters
    QGroupBox* parameters = flatGroup();
    auto* parametersGrid = new QGridLayout(parameters);
    parametersGrid->setContentsMargins(6, 16, 6, 6);
    parametersGrid->setSpacing(4);
    m_extensionCombo = new QComboBox;
    m_delimiterCombo = new QComboBox;
    m_lineEndingCombo = new QComboBox;
    m_encodingCombo = new QComboBox;
    m_parsingStandardCombo = new QComboBox;
    m_extensionCombo->setEditable(true);
    m_delimiterCombo->setEditable(true);
    // The items follow the list: the caller's extensions first, then the added defaults. The first
    // item is the one selected until setImportOptions() names another.
    for (const ExtensionData& e : m_extensionList)
        m_extensionCombo->addItem(e.extension);
    addChoices(m_delimiterCombo, delimiterOptions(false), delimiterChoiceText);
    addChoices(m_lineEndingCombo, lineEndingOptions(false), utilitiesChoiceText);
    addChoices(m_encodingCombo, encodingOptions(), utilitiesChoiceText);
    addChoices(m_parsingStandardCombo, parsingStandardOptions(), utilitiesChoiceText);
    // The combo boxes, their object names and the label texts further down are matched by
    // position, so a new row has to be added at the same place in all three.
    const QList<QComboBox*> combos = {m_extensionCombo, m_delimiterCombo, m_lineEndingCombo, m_encodingCombo,
                                      m_parsingStandardCombo};
    const char* const comboNames[] = {"importExtension", "importDelimiter", "importLineEnding", "importEncoding",
                                      "importParsingStandard"};
    for (int row = 0; row < combos.size(); ++row)
        combos.at(row)->setObjectName(QLatin1String(comboNames[row]));
    // The choices in the language in effect, again at each change of it; set and read by the
    // stored texts their items hold.
    m_texts.add([this] {
        retextChoices(m_delimiterCombo, delimiterChoiceText);
        retextChoices(m_lineEndingCombo, utilitiesChoiceText);
        retextChoices(m_encodingCombo, utilitiesChoiceText);
        retextChoices(m_parsingStandardCombo, utilitiesChoiceText);
    });
    QList<QLabel*> labels;
    for (int row = 0; row < combos.size(); ++row) {
        auto* label = new QLabel;
        labels << label;
        label->setFont(smallFont);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        combos.at(row)->setFixedSize(190, 22);
        parametersGrid->addWidget(label, row, 0);
        parametersGrid->addWidget(combos.at(row), row, 1, Qt::AlignHCenter);
    }
    // Connected after the items are added, as adding the first one changes the current text and
    // would call the handler.
    connect(m_extensionCombo, &QComboBox::currentTextChanged, this, &ImportWindow::onExtensionComboChanged);
    m_texts.add([parameters, labels] {
        parameters->setTitle(tr("Table Parameters"));
        const QString texts[] = {tr("Extension:"), tr("Delimiter:"), tr("Line Ending:"), tr("Encoding:"),
                                 tr("Parsing Standard:")};
        for (int row = 0; row < labels.size(); ++row)
            labels.at(row)->setText(texts[row]);
    });

    // Save To
    QGroupBox* saveTo = flatGroup();
    auto* saveLayout = new QVBoxLayout(saveTo);
    saveLayout->setContentsMargins(6, 16, 6, 6);
    m_saveDirEdit = new QLineEdit(m_defaultFolder);
    m_saveDirEdit->setObjectName(QStringLiteral("saveDirEdit"));
    QPushButton* browse = flatButton(55, 20);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(m_saveDirEdit, 1);
    folderRow->addWidget(browse);
    saveLayout->addLayout(folderRow);
    // Each toggle is built with its text: one built without has no label.
    m_saveLocalToggle = new ToggleButton(tr("Save Local Files to Originating Directory"));
    m_saveLocalToggle->setChecked(true);
    saveLayout->addWidget(m_saveLocalToggle);
    // At least the English width, wider where a translated option needs it.
    saveTo->setMinimumWidth(325);
    // With a fixed horizontal policy the group keeps the width its contents ask for, or the
    // minimum if that is larger, and does not grow with the window.
    saveTo->setSizePolicy(QSizePolicy::Fixed, saveTo->sizePolicy().verticalPolicy());
    connect(browse, &QPushButton::clicked, this, &ImportWindow::onCustomDirBrowseButtonClicked);
    connect(m_saveDirEdit, &QLineEdit::textChanged, this, &ImportWindow::onSaveDirChanged);
    connect(m_saveLocalToggle, &ToggleButton::toggled, this, &ImportWindow::onSaveDirChanged);

    // Import Options
    QGroupBox* options = flatGroup();
    auto* optionsLayout = new QVBoxLayout(options);
    optionsLayout->setContentsMargins(6, 6, 6, 6);
    m_openAfterToggle = new ToggleButton(tr("Open Files After Importing"));
    m_preserveToggle = new ToggleButton(tr("Preserve Original File Structure"));
    m_openAfterToggle->setChecked(true);
    m_preserveToggle->setChecked(true);
    optionsLayout->addWidget(m_openAfterToggle);
    optionsLayout->addWidget(m_preserveToggle);
    options->setMinimumWidth(325);
    options->setSizePolicy(QSizePolicy::Fixed, options->sizePolicy().verticalPolicy());
    for (ToggleButton* toggle : {m_saveLocalToggle, m_openAfterToggle, m_preserveToggle})
        toggle->setFont(smallFont);
    m_texts.add([this, saveTo, browse, options] {
        saveTo->setTitle(tr("Save To"));
        browse->setText(tr("Browse"));
        // Set back to the base width before fitting, so that a button widened for one language
        // does not stay wide in the next.
        browse->setFixedWidth(55);
        fitButtonWidth(browse, kProcessWidthFittingLanguage);
        m_saveLocalToggle->setText(tr("Save Local Files to Originating Directory"));
        options->setTitle(tr("Import Options"));
        m_openAfterToggle->setText(tr("Open Files After Importing"));
        m_preserveToggle->setText(tr("Preserve Original File Structure"));
    });

    // The first two groups span both rows, while the folder and the options share the third
    // column, one above the other. The empty fourth column takes the spare width, which keeps the
    // groups together at the left.
    grid->addWidget(from, 0, 0, 2, 1);
    grid->addWidget(parameters, 0, 1, 2, 1);
    grid->addWidget(saveTo, 0, 2);
    grid->addWidget(options, 1, 2);
    grid->setColumnStretch(3, 1);
    return panel;
}

// ---- Options ----

void ImportWindow::setParameterBoxes(const ExtensionData& parameters)
{
    // Shows the delimiter for saving, not the one for reading, because these boxes describe the
    // files to be written.
    selectChoice(m_delimiterCombo, delimiterChoice(parameters.saveDelimiter), delimiterChoiceText);
    selectChoice(m_lineEndingCombo, lineEndingChoice(LineEndingType(parameters.lineEnding)), utilitiesChoiceText);
    selectChoice(m_encodingCombo, encodingToText(EncodingType(parameters.encoding)), utilitiesChoiceText);
    selectChoice(m_parsingStandardCombo, parsingStandardToText(ParsingStandard(parameters.parsingStandard)),
                 utilitiesChoiceText);
}

void ImportWindow::setImportOptions(ExtensionData parameters, bool saveLocalInOriginatingDir, bool openFilesAfterImport,
                                    bool preserveStructure)
{
    // Remembered options of a first start have no extension: the box keeps its first entry, so
    // that the written files get one.
    if (!parameters.extension.isEmpty())
        m_extensionCombo->setCurrentText(parameters.extension);
    // Has to come after the extension: changing that box runs onExtensionComboChanged(), which
    // fills the other boxes with the listed values of the extension. With a remembered "csv" and
    // ";" the handler may put "," in the box, and this call then restores the semicolon.
    setParameterBoxes(parameters);
    m_saveLocalToggle->setChecked(saveLocalInOriginatingDir);
    m_openAfterToggle->setChecked(openFilesAfterImport);
    m_preserveToggle->setChecked(preserveStructure);
}

// Does not reach the tabs already open; the new settings are handed to the tabs that
// addImportTab() creates from now on.
void ImportWindow::setSettings(Settings settings)
{
    m_settings = std::move(settings);
}

// Reads the boxes as they stand and uses one delimiter for both reading and saving. Writing tables
// goes through tableParameters(), which starts from this and replaces the delimiter with a parsed
// one.
ExtensionData ImportWindow::extensionData() const
{
    const QString delimiter = delimiterFromText(chosenDelimiter());
    return ExtensionData(m_extensionCombo->currentText(), delimiter, delimiter,
                         lineEndingFromString(chosenValue(m_lineEndingCombo)),
                         encodingFromString(chosenValue(m_encodingCombo)),
                         parsingStandardFromString(chosenValue(m_parsingStandardCombo)));
}

QString ImportWindow::chosenDelimiter() const
{
    // A typed text may be an option's label in the language in effect.
    return delimiterFromOptionText(chosenValue(m_delimiterCombo));
}

ExtensionData ImportWindow::tableParameters() const
{
    ExtensionData parameters = extensionData();
    QString delimiter = QStringLiteral(",");
    // Parsed into a variable of its own, so that whatever a failed parse leaves in it cannot
    // replace the comma.
    QString parsed;
    if (parseDelimiterText(chosenDelimiter(), &parsed))
        delimiter = parsed;
    parameters.delimiter = delimiter;
    parameters.saveDelimiter = delimiter;
    return parameters;
}

bool ImportWindow::saveLocalInOriginatingDir() const
{
    return m_saveLocalToggle->isChecked();
}
bool ImportWindow::openFilesAfterImport() const
{
    return m_openAfterToggle->isChecked();
}
bool ImportWindow::preserveStructure() const
{
    return m_preserveToggle->isChecked();
}

// The box is editable, so this runs at each keystroke. While "tsv" is being typed, "t" and "ts"
// normally match no entry and change nothing; the full "tsv" sets the parameter boxes and renames
// the targets in all tabs. An extension that is not listed leaves boxes and names as they are.
void ImportWindow::onExtensionComboChanged()
{
    const QString extension = m_extensionCombo->currentText();
    const auto it = std::find_if(m_extensionList.begin(), m_extensionList.end(),
                                 [&](const ExtensionData& e) { return e.extension == extension; });
    if (it == m_extensionList.end())
        return;
    setParameterBoxes(*it);
    for (int i = 0; i < m_tabs->count(); ++i) {
        FileImportWidget* widget = tab(i);
        // baseName() ends at the first dot, as it does in savePathFor(): "sales.json" and
        // "sales.north.csv" both become "sales.tsv" here.
        widget->setFileName(QFileInfo(widget->fileName()).baseName() + QLatin1Char('.') + extension);
    }
}

// Only a local file has a folder of its own to go back to: with the toggle on, "/data/in/a.json"
// is written to "/data/in". Clipboard and web sources use the folder box whatever the toggle says,
// and its text is returned as typed.
QString ImportWindow::folderFor(const ImportSource& source) const
{
    if (source.sourceKind == ImportSourceKind::LocalFile && m_saveLocalToggle->isChecked())
        return QFileInfo(source.source).absolutePath();
    return m_saveDirEdit->text();
}

// Called for each edit of the folder box and for each switch of the toggle, since folderFor()
// depends on both. While the toggle is on, editing the folder moves only the targets of clipboard
// and web tabs.
void ImportWindow::onSaveDirChanged()
{
    for (int i = 0; i < m_tabs->count(); ++i)
        tab(i)->setSaveFolder(folderFor(tab(i)->source()));
}

void ImportWindow::onCustomDirBrowseButtonClicked()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Save to Folder"), m_defaultFolder, QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // A canceled dialog returns an empty string, and the folder box then keeps its text. Otherwise
    // setText() leads to onSaveDirChanged(), which updates the tabs.
    if (!folder.isEmpty())
        m_saveDirEdit->setText(folder);
}

// ---- Type detection and save paths ----

ExchangeFormat ImportWindow::detectFileType(const QString& path)
{
    // The suffix is compared in lower case and decides without opening the file, so "A.JSON"
    // counts as JSON whatever it holds, even if it cannot be read.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("json"))
        return ExchangeFormat::Json;
    if (suffix == QLatin1String("xml"))
        return ExchangeFormat::Xml;
    QFile file(path);
    // A file that cannot be opened gives the same answer as one whose content is not recognized,
    // so None does not tell the two apart.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return ExchangeFormat::None;
    // Reading only the start keeps this quick for large files. A character of several bytes that
    // is cut at the end of the block becomes a replacement character and does not fail the
    // conversion.
    return detectContentType(QString::fromUtf8(file.read(200)));
}

ExchangeFormat ImportWindow::detectContentType(const QString& text)
{
    JSONTree tree(text);
    if (tree.parse(1)) {
        // Only an object or an array at the root counts as JSON. A text whose root is a plain
        // value such as 12 goes on to the XML test.
        const JsonType type = tree.node(0)->type;
        if (type == JsonType::Object || type == JsonType::Array)
            return ExchangeFormat::Json;
    }
    // front() must not be called on an empty string, hence the first test. Only the very first
    // character is looked at, so "<a/>" is taken for XML and "a<b" is not.
    if (!text.isEmpty() && text.front() == QLatin1Char('<'))
        return ExchangeFormat::Xml;
    return ExchangeFormat::None;
}

// Joins the folder from folderFor(), a name that depends on the kind of source, and the chosen
// extension. With "csv" chosen and local files going to their own folder, "/in/sales.json" gives
// "/in/sales.csv". The clipboard's name is a fixed text and does not follow the language. A
// relative folder is resolved against the current directory.
QString ImportWindow::savePathFor(const ImportSource& source) const
{
    const QString extension = tableParameters().extension;
    QString name;
    switch (source.sourceKind) {
    case ImportSourceKind::LocalFile:
        name = QFileInfo(source.source).baseName();
        break;
    case ImportSourceKind::Clipboard:
        name = QStringLiteral("clipboard contents");
        break;
    case ImportSourceKind::WebAddress:
        name = savedNameForAddress(source.source, extension);
        break;
    }
    return QFileInfo(QDir(folderFor(source)), name + QLatin1Char('.') + extension).absoluteFilePath();
}

// ---- Tabs ----

FileImportWidget* ImportWindow::tab(int index) const
{
    // An index out of range, such as -1, gives null: widget() returns null for it and the cast
    // passes that on. onTabChanged() relies on this.
    return qobject_cast<FileImportWidget*>(m_tabs->widget(index));
}

// Opens a tab for one source and brings it to the front. The suffix decides the format, and the
// content of the preview is looked at only if the suffix is neither json nor xml. A source of
// unknown format gets its tab too, with type None.
void ImportWindow::addImportTab(const QString& previewText, ImportSourceKind sourceKind, const QString& source,
                                bool truncated)
{
    ImportSource s;
    // For a web address the suffix is taken from the path alone, so that a query does not become
    // part of it: "data.json?page=2" has the suffix "json" here, whereas QFileInfo on the whole
    // text would see "json?page=2".
    const QString suffix = QFileInfo(QUrl(source).path()).suffix().toLower();
    const QString localSuffix = QFileInfo(source).suffix().toLower();
    const QString chosen = sourceKind == ImportSourceKind::WebAddress ? suffix : localSuffix;
    if (chosen == QLatin1String("json"))
        s.fileType = ExchangeFormat::Json;
    else if (chosen == QLatin1String("xml"))
        s.fileType = ExchangeFormat::Xml;
    else
        s.fileType = detectContentType(previewText);
    s.sourceKind = sourceKind;
    s.source = source;
    s.text = previewText;
    // savePathFor() reads the kind and the source, so both have to be filled in before this line.
    // The widget is made without a parent; addTab() takes ownership of it.
    auto* widget = new FileImportWidget(savePathFor(s), m_settings, s, truncated);
    QString title = tr("Clipboard");
    if (sourceKind == ImportSourceKind::LocalFile)
        title = QFileInfo(source).fileName();
    else if (sourceKind == ImportSourceKind::WebAddress)
        title = source;
    const int index = m_tabs->addTab(widget, title);
    m_tabs->setTabToolTip(index, source);
    m_tabs->setCurrentIndex(index);
    addCloseButton(index);
    updateOverlay();
    // The first tab is already current when addTab() returns, so setCurrentIndex() emits nothing
    // for it. Asking here gives the file name the focus in that case as well.
    widget->focusFileName();
}

void ImportWindow::addCloseButton(int index)
{
    auto* button = new CloseButton(m_tabs->tabBar());
    button->setFixedSize(17, 17);
    button->setFlat(true);
    button->setFocusPolicy(Qt::ClickFocus);
    // The index is not bound to the button, as tabs can be moved and closed and their indexes then
    // shift. The slot finds the tab by its button.
    connect(button, &QPushButton::clicked, this, &ImportWindow::onTabCloseButtonClicked);
    m_tabs->tabBar()->setTabButton(index, QTabBar::RightSide, button);
}

// Replaces the close buttons of the open tabs instead of recoloring them; tabs added later get
// theirs from addImportTab().
void ImportWindow::setTextColor(const QColor& color)
{
    m_textColor = color;
    for (int i = 0; i < m_tabs->count(); ++i) {
        // setTabButton() only hides the button it replaces, so the old one has to be deleted here.
        // deleteLater() keeps it valid until addCloseButton() has put the new one in its place.
        if (QWidget* old = m_tabs->tabBar()->tabButton(i, QTabBar::RightSide))
            old->deleteLater();
        addCloseButton(i);
    }
}

void ImportWindow::removeTab(int index)
{
    // onCloseCurrentTab() passes the current index as it is, which is -1 when no tab is open.
    if (index < 0 || index >= m_tabs->count())
        return;
    // Fetched before the removal, because QTabWidget::removeTab() takes the page out without
    // deleting it and the index then belongs to the next tab. Deletion is deferred, as events for
    // the page may still be under way.
    QWidget* widget = m_tabs->widget(index);
    m_tabs->removeTab(index);
    widget->deleteLater();
    updateOverlay();
}

void ImportWindow::onTabCloseButtonClicked()
{
    QTabBar* bar = m_tabs->tabBar();
    for (int i = 0; i < bar->count(); ++i) {
        // Matches the button that sent the signal, so this slot works only when called through a
        // signal; called directly, sender() is null. The loop ends with the removal, since the
        // indexes after it have shifted.
        if (bar->tabButton(i, QTabBar::RightSide) == sender()) {
            removeTab(i);
            return;
        }
    }
}

void ImportWindow::onTabChanged(int index)
{
    // The index is -1 once the last tab is gone, and tab() then returns null.
    if (FileImportWidget* widget = tab(index))
        widget->focusFileName();
}

void ImportWindow::onCloseCurrentTab()
{
    removeTab(m_tabs->currentIndex());
}

bool ImportWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A middle click (press and release over one tab, no modifier) closes that tab.
    if (watched == m_tabs->tabBar()) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // Remembers the tab under the press, or -1 beside the tabs. Modifiers are checked only
            // here, not at the release.
            if (mouse->button() == Qt::MiddleButton && mouse->modifiers() == Qt::NoModifier)
                m_middlePressedTab = m_tabs->tabBar()->tabAt(mouse->position().toPoint());
        } else if (event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::MiddleButton) {
                // The stored tab is cleared before the test, so each press counts for one release
                // at most. A press on tab 1 released over tab 2 closes neither, and the next
                // release starts from -1.
                const int pressed = m_middlePressedTab;
                m_middlePressedTab = -1;
                if (pressed != -1 && m_tabs->tabBar()->tabAt(mouse->position().toPoint()) == pressed)
                    removeTab(pressed);
            }
        }
    }
    // The click is not consumed: the base class lets the event go on, so the tab bar still handles
    // it as usual.
    return QWidget::eventFilter(watched, event);
}

// Places the band and the hint in the area below the panel and above the buttons, and shows the
// hint only while no tab is open. It has to be called after each change in the number of tabs or
// in the window's size.
void ImportWindow::updateOverlay()
{
    const int buttonHeight = m_cancelButton ? m_cancelButton->height() : 25;
    // Leaves 20 pixels at each side, 200 above, and 40 plus the button's height below. A window of
    // 800 by 600 with a button 25 high gives an area of 760 by 335 that starts at (20, 200).
    const QRect area(20, 200, width() - 40, height() - 240 - buttonHeight);
    m_dropBand->setGeometry(area);
    m_hint->setGeometry(area);
    m_hint->setVisible(m_tabs->count() == 0);
    // The band is only ever hidden here. Without tabs its state is left alone, so a resize does
    // not change whether it shows.
    if (m_tabs->count() > 0)
        m_dropBand->hide();
    // The hint shares its parent with the tabs and the band, so it is raised to be drawn above
    // them.
    m_hint->raise();
}

void ImportWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // No layout moves the band and the hint, so they have to be placed again at each new size.
    updateOverlay();
}
