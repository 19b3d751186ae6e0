/*
 * Builds the status bar and keeps its labels, and the window title, in step with the current
 * table. setupStatusBar creates the labels in m_status; the other methods write into them, and
 * some return early while the labels don't exist. updateStatusBar fills in the document's format
 * and then asks for statistics, which the model works out and sends back to onStatsLabelUpdated.
 * Table size, selection size and cell length arrive through slots of their own. As labels hold
 * finished text, retranslateStatusBar feeds the current values through the same methods again.
 */
#include "mainwindow/MainWindow.h"

#include "core/CountedText.h"
#include "core/FileParameters.h"
#include "core/QueryRecords.h"
#include "core/References.h"
#include "document/TableDocument.h"
#include "model/TableModel.h"
#include "view/PaneView.h"
#include "view/TableView.h"
#include "widgets/SideButton.h"

#include <QLabel>
#include <QLocale>
#include <QStatusBar>

#include <algorithm>

namespace {

// Stands in wherever no figures are worked out: in a read-only context and for large selections.
const char* const kNoStats = "Sum: -      Mean: -";
// Statistics are computed only below this many selected cells.
constexpr int kMaxStatsCells = 5000;

// The names delimiterToLongText gives, which files and settings keep in English; the status
// bar shows them in the interface's language.
constexpr const char* kDelimiterNames[] = {
    QT_TRANSLATE_NOOP("MainWindow", "none"),           QT_TRANSLATE_NOOP("MainWindow", "space"),
    QT_TRANSLATE_NOOP("MainWindow", "tab"),            QT_TRANSLATE_NOOP("MainWindow", "comma (,)"),
    QT_TRANSLATE_NOOP("MainWindow", "semi-colon (;)"), QT_TRANSLATE_NOOP("MainWindow", "colon (:)"),
    QT_TRANSLATE_NOOP("MainWindow", "pipe (|)"),       QT_TRANSLATE_NOOP("MainWindow", "period (.)"),
    QT_TRANSLATE_NOOP("MainWindow", "dash (-)"),       QT_TRANSLATE_NOOP("MainWindow", "forward slash (/)"),
    QT_TRANSLATE_NOOP("MainWindow", "back slash (\\)"), QT_TRANSLATE_NOOP("MainWindow", "Unit Separator"),
};

// Looks up the delimiter's English name and translates it if it is in kDelimiterNames. A name that
// is not in the list is shown in English, so a new delimiter name has to be added there to be
// translated.
QString delimiterShownText(const QString& delimiter)
{
    QString name;
    delimiterToLongText(delimiter, &name);
    for (const char* english : kDelimiterNames)
        if (name == QLatin1String(english))
            return MainWindow::tr(english);
    return name;
}

// A press on a label reaches the window through its application-wide event filter.
QLabel* makeStatusLabel(Qt::Alignment alignment, int indent)
{
    // The label has no parent yet; adding it to the status bar gives it one, which then owns it.
    auto* label = new QLabel;
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setIndent(indent);
    return label;
}

// The counts with their nouns, as plural messages of this context (core/CountedText.h).
const char* const kCells = QT_TRANSLATE_N_NOOP("MainWindow", "%n cell(s)");
const char* const kRows = QT_TRANSLATE_N_NOOP("MainWindow", "%n row(s)");
const char* const kColumns = QT_TRANSLATE_N_NOOP("MainWindow", "%n column(s)");
// With the locale's digit groups, for the table's size.
const char* const kRowsGrouped = QT_TRANSLATE_N_NOOP("MainWindow", "%Ln row(s)");
const char* const kColumnsGrouped = QT_TRANSLATE_N_NOOP("MainWindow", "%Ln column(s)");

// The context passed on must be the one used in the QT_TRANSLATE_N_NOOP marks above, or the plural
// messages would not be found.
QString counted(int count, const char* source)
{
    return countedText("MainWindow", source, count);
}

// The status bar's list of the row and column filters, by place.
QString filtersText(const TableModel* model, const Settings& settings)
{
    // Without a model the list stays empty and the text ends in "none"; the loop that uses the
    // model is then not entered.
    std::vector<FilterData> filters = model ? model->getFilters() : std::vector<FilterData>();
    // Ordered by column first, then by row; filters with equal places keep the model's order.
    std::stable_sort(filters.begin(), filters.end(), [](const FilterData& a, const FilterData& b) {
        if (a.location.col1 != b.location.col1)
            return a.location.col1 < b.location.col1;
        return a.location.row1 < b.location.row1;
    });
    const bool letters = settings.getBool(SettingId::RepresentColumnsAsLetters);
    QStringList entries;
    for (const FilterData& filter : filters) {
        const int kind = filter.location.kind;
        if (kind != RangeKind::Row && kind != RangeKind::Column)
            continue;
        // The two styles differ in numbering as well as in looks: letters go with model positions,
        // the R and C forms with header positions. A header row of 3 reads "R3" and a header
        // column of 2 reads "C2".
        if (letters) {
            const Range place = model->rangeRawToModel(filter.location, false);
            entries << (kind == RangeKind::Row ? QString::number(place.row1) : columnNumberToLetters(place.col1));
        } else {
            const Range place = model->rangeRawToHeader(filter.location);
            entries << (kind == RangeKind::Row ? QStringLiteral("R%1").arg(place.row1)
                                               : QStringLiteral("C%1").arg(place.col1));
        }
    }
    return MainWindow::tr("Filters: ") +
           (entries.isEmpty() ? MainWindow::tr("none") : entries.join(QStringLiteral(", ")));
}

} // namespace

// m_commands must already hold both toggle commands, as their shortcuts are read for the tooltips.
void MainWindow::setupStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setSizeGripEnabled(false);
    bar->setContentsMargins(10, 0, 10, 0);
    QFont font(QStringLiteral("Lucida Sans Unicode"));
    font.setPointSize(8);
    bar->setFont(font);

    m_sideBarButton = new SideButton(SideButton::Left);
    m_sideBarButton->setObjectName(QStringLiteral("left_bar_button"));
    m_sideBarButton->setFixedSize(17, 13);
    m_sideBarButton->setIconSize(QSize(16, 12));
    m_sideBarButton->setToolTip(
        tr("Open or Close the Sidebar (%1)").arg(m_commands.at(QStringLiteral("Toggle Show Side Bar")).shortcut));
    m_filePropertiesButton = new SideButton(SideButton::Right);
    m_filePropertiesButton->setObjectName(QStringLiteral("right_bar_button"));
    m_filePropertiesButton->setFixedSize(17, 13);
    m_filePropertiesButton->setIconSize(QSize(16, 12));
    m_filePropertiesButton->setToolTip(tr("Open or Close File Properties (%1)")
                                           .arg(m_commands.at(QStringLiteral("Toggle Show Utilities Panel")).shortcut));
    connect(m_sideBarButton, &QAbstractButton::clicked, this, &MainWindow::commandToggleShowSideBar);
    // This command also has an overload taking a path; qOverload<> picks the one without
    // arguments, and the signal's checked state is dropped.
    connect(m_filePropertiesButton, &QAbstractButton::clicked, this,
            qOverload<>(&MainWindow::commandToggleShowUtilitiesPanel));

    const Qt::Alignment left = Qt::AlignLeft;
    const Qt::Alignment right = Qt::AlignRight;
    m_status.tableSize = makeStatusLabel(left, 0);
    m_status.selectionSize = makeStatusLabel(left, 30);
    m_status.mainCell = makeStatusLabel(left, 30);
    m_status.stats = makeStatusLabel(left, 30);
    m_status.filters = makeStatusLabel(right, 30);
    m_status.delimiter = makeStatusLabel(right, 30);
    m_status.encoding = makeStatusLabel(right, 30);
    m_status.lineEnding = makeStatusLabel(right, 30);
    m_status.fileMode = makeStatusLabel(right, 30);

    bar->addWidget(m_sideBarButton);
    for (QLabel* label : {m_status.tableSize, m_status.selectionSize, m_status.mainCell, m_status.stats}) {
        label->setFont(font);
        bar->addWidget(label);
    }
    // Permanent widgets sit at the right end in the order they are added. The properties button is
    // added last and so ends up at the far right, opposite the side bar button.
    for (QLabel* label :
         {m_status.filters, m_status.delimiter, m_status.encoding, m_status.lineEnding, m_status.fileMode}) {
        label->setFont(font);
        bar->addPermanentWidget(label);
    }
    bar->addPermanentWidget(m_filePropertiesButton);
}

void MainWindow::updateStatusBar()
{
    // fileMode is the last label setupStatusBar creates, so once it is set the others are too.
    if (!activeTable() || !m_status.fileMode)
        return;
    const TableDocument* document = activeTable()->document();
    const FileFormat& format = document->format();
    m_status.fileMode->setText(document->isReadOnly() ? tr("Read-Only") : tr("Editable"));
    m_status.fileMode->adjustSize();

    const QString load_text = delimiterShownText(delimiterString(format.delimiter));
    const QString save_text = delimiterShownText(delimiterString(format.saveDelimiter));
    // The comparison is made on the shown names. Loading with "tab" and saving with "space" lists
    // both; equal names or an empty save name give the short form.
    if (load_text == save_text || save_text.isEmpty())
        m_status.delimiter->setText(tr("Delimiter: %1").arg(load_text));
    else
        m_status.delimiter->setText(tr("Delimiters (Load, Save): %1, %2").arg(load_text, save_text));
    m_status.delimiter->adjustSize();

    m_status.encoding->setText(encodingToText(format.encoding, true));
    m_status.encoding->adjustSize();
    m_status.lineEnding->setText(lineEndingToShortText(format.lineEnding, true, true));
    m_status.lineEnding->adjustSize();
    m_status.filters->setText(filtersText(activeModel(), m_settings));
    m_status.filters->adjustSize();
    updateStatsLabel();
}

// Either writes the placeholder at once or asks the model for figures. It runs on each selection
// change, which is why costly cases are turned away first.
void MainWindow::updateStatsLabel()
{
    if (!m_status.stats || !currentPane())
        return;
    if (context() & ReadOnly) {
        m_status.stats->setText(QString::fromLatin1(kNoStats));
        return;
    }
    const TableView* current = currentPane()->currentTableView();
    TableModel* model = current ? current->tableModel() : nullptr;
    if (!model)
        return;
    // A large selection gets no figures, and no stale figures of an earlier one either.
    if (model->numSelectedCells() >= kMaxStatsCells) {
        // The limit itself is already too many: 4999 selected cells get figures, 5000 don't.
        m_status.stats->setText(QString::fromLatin1(kNoStats));
        return;
    }
    // Nothing comes back from this call; the finished text reaches the label through
    // onStatsLabelUpdated.
    model->updateStatusBarStats();
}

void MainWindow::onStatsLabelUpdated(QString label_str)
{
    const TableView* current = currentPane() ? currentPane()->currentTableView() : nullptr;
    // Drops figures from a table that is no longer the current one. The test relies on sender(),
    // so this has to be invoked by the model's signal and not called directly.
    if (!current || sender() != current->tableModel())
        return;
    m_status.stats->setText(label_str);
    m_status.stats->setVisible(true);
}

// The first matching case wins: a count of single cells comes before whole rows and columns, and a
// block's height and width are used when all of those are zero. Three rows and no columns name
// just the rows; a block 4 high and 3 wide reads "4 x 3". If no case fits, the empty text clears
// the label.
void MainWindow::onSelectionSizeChanged(RangeSize size)
{
    QString text;
    if (size.cells >= 1)
        text = tr("Selected: %1").arg(counted(size.cells, kCells));
    else if (size.rows >= 1 && size.cols == 0)
        text = tr("Selected: %1").arg(counted(size.rows, kRows));
    else if (size.cols >= 1 && size.rows == 0)
        text = tr("Selected: %1").arg(counted(size.cols, kColumns));
    else if (size.rows >= 1 && size.cols >= 1)
        text = tr("Selected: %1, %2").arg(counted(size.rows, kRows), counted(size.cols, kColumns));
    else if (size.blockHeight >= 1 && size.blockWidth >= 1)
        text = tr("Selected: %1 x %2").arg(size.blockHeight).arg(size.blockWidth);
    m_status.selectionSize->setText(text);
    updateStatsLabel();
}

void MainWindow::onTableSizeChanged(int num_raw_rows, int num_raw_cols, int num_model_rows, int num_model_cols)
{
    // A table sends its size directly and through the pane; only the current one counts.
    if (auto* view = qobject_cast<TableView*>(sender())) {
        // Calls whose sender is not a table view, such as those relayed by the pane, skip this
        // test.
        if (!currentPane() || view != currentPane()->currentTableView())
            return;
    }
    QString text = tr("%1 x %2").arg(counted(num_raw_rows, kRowsGrouped), counted(num_raw_cols, kColumnsGrouped));
    // The second pair appears when the model's counts differ from the raw ones, for example 200
    // model rows out of 1000 raw rows.
    if (num_model_rows != num_raw_rows || num_model_cols != num_raw_cols)
        text += tr(" (%1 x %2)").arg(counted(num_model_rows, kRowsGrouped), counted(num_model_cols, kColumnsGrouped));
    m_status.tableSize->setText(text);
    // The size hint follows the new text, so the fixed width can shrink as well as grow.
    m_status.tableSize->setFixedWidth(m_status.tableSize->sizeHint().width());
}

void MainWindow::onMainCellChanged(Range, qsizetype text_length)
{
    onMainCellLengthChanged(int(text_length));
}

void MainWindow::onMainCellLengthChanged(int cell_length)
{
    m_status.mainCell->setText(tr("Cell Length: %1").arg(cell_length));
}

// The texts are built again from live values, since the old wording can't be translated in place.
// updateStatusBar covers the format, filters and statistics; size, selection and cell length need
// the calls below.
void MainWindow::retranslateStatusBar()
{
    if (!m_status.fileMode || !activeTable())
        return;
    updateStatusBar();
    const TableView* current = currentPane()->currentTableView();
    if (TableModel* model = current ? current->tableModel() : nullptr) {
        onTableSizeChanged(model->rowCountRaw(), model->columnCountRaw(), model->rowCountModel(),
                           model->columnCountModel());
        RangeSize size;
        model->getSelectionSize(size);
        onSelectionSizeChanged(size);
    }
    if (TableModel* model = activeTable()->tableModel()) {
        qsizetype length = 0;
        // Called for the length it writes through the pointer; the returned value is not needed.
        model->mainCellShown(&length);
        onMainCellLengthChanged(int(length));
    }
}

void MainWindow::onSelectionChanged(TableView*)
{
    // The selection's size has its own slot, so just the statistics are renewed here.
    updateStatsLabel();
}

void MainWindow::onSelectionExpanding(AbstractTableView*) {}

void MainWindow::updateWindowTitle()
{
    // With no active model the title is the program's name alone; otherwise the file name stands
    // before it.
    const QString title = activeModel() ? QStringLiteral("%1 - Quillgrid").arg(activeModel()->getFileName())
                                        : QStringLiteral("Quillgrid");
    // The drawn title bar, the window itself and listeners to the signal each need the text, as
    // none of these calls is relied on to pass it to the others.
    m_titleBar->setTitle(title);
    setWindowTitle(title);
    emit setWindowTitleSignal(title);
}
