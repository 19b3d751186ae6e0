/*
 * Shows the commands of one file in a table, with four buttons per row that appear under the
 * mouse. m_commands is the data and a table row is its index there. An edit rereads the file if it
 * changed on disk, alters m_commands, saves and rebuilds the table, in that order. The row buttons
 * and double clicks do no work here: they emit signals that carry the row, for the owner to act
 * on. Hovering is tracked in m_hoveredRow through the event filter and cellEntered.
 */
#include "panels/CliCommandsWidget.h"

#include "cli/CliExpansion.h"
#include "model/TableModel.h"
#include "panels/PanelIcons.h"
#include "view/TableView.h"
#include "widgets/ColorUtils.h"
#include "widgets/MsgBox.h"

#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kButtonColumn = 3;
// The position in this array, in kRowButtonTips and in signals_of_buttons stands for the same
// button, so the three have to be reordered together.
const char* const kRowButtonImages[] = {":images/Run - %1.png", ":images/Edit - %1.png", ":images/Duplicate - %1.png",
                                        ":images/Remove - %1.png"};
const char* const kRowButtonTips[] = {"Run", "Edit", "Duplicate", "Remove"};

QFont panelFont(int pointSize, int weight = QFont::Normal)
{
    QFont font(QStringLiteral("Lucida Sans Unicode"), scaledPointSize(pointSize, screenScaleFactor()));
    font.setWeight(QFont::Weight(weight));
    return font;
}

} // namespace

CliCommandsWidget::CliCommandsWidget(const QString& filePath, QWidget* parent)
    : QWidget(parent),
      m_file(filePath)
{
    // Creates m_table and m_addButton, which populateTable uses, so it has to run first.
    setupUi();
    m_file.loadOrCreate(&m_commands);
    populateTable();
}

// Takes a file object and commands that are already in memory; nothing is read from disk here.
CliCommandsWidget::CliCommandsWidget(CliCommandsFile file, CliCommandVector commands, QWidget* parent)
    : QWidget(parent),
      m_file(std::move(file)),
      m_commands(std::move(commands))
{
    setupUi();
    populateTable();
}

void CliCommandsWidget::setupUi()
{
    auto* title = new QLabel(QStringLiteral("CLI Commands"), this);
    title->setFont(panelFont(12, 700));
    title->setAlignment(Qt::AlignCenter);
    auto* title_row = new QHBoxLayout;
    title_row->addStretch(1);
    title_row->addWidget(title);
    title_row->addStretch(1);

    m_addButton = new QPushButton(this);
    m_addButton->setFlat(true);
    m_addButton->setIconSize(QSize(17, 17));
    m_addButton->setFixedSize(30, 25);
    m_addButton->setToolTip(QStringLiteral("Add CLI Command"));
    auto* add_row = new QHBoxLayout;
    add_row->setSpacing(5);
    add_row->setContentsMargins(0, 5, 0, 5);
    add_row->addStretch(1);
    add_row->addWidget(m_addButton);

    m_table = new QTableWidget(0, 4, this);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Texts change only through setCliCommand and its siblings, so the cells cannot drift from
    // m_commands.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setAlternatingRowColors(true);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setShowGrid(false);
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setContentsMargins(1, 1, 1, 1);
    m_table->horizontalHeader()->setHighlightSections(false);
    m_table->setHorizontalHeaderLabels(
        {QStringLiteral("Title"), QStringLiteral("Command"), QStringLiteral("Shortcut"), QString()});
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Fixed);
    m_table->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Fixed);
    m_table->horizontalHeader()->setFont(panelFont(10));
    m_table->setColumnWidth(0, 80);
    m_table->setColumnWidth(2, 100);
    m_table->setColumnWidth(3, 100);
    // The stretched columns never narrow past their titles: a narrow panel scrolls instead.
    QHeaderView* header = m_table->horizontalHeader();
    // The minimum holds for all sections alike, so it is the larger of the two title widths, and
    // no less than the header's own minimum.
    header->setMinimumSectionSize(std::max({header->minimumSectionSize(), header->sectionSizeHint(0),
                                            header->sectionSizeHint(1)}));
    m_table->verticalHeader()->hide();
    // Without tracking, mouse moves arrive only while a button is pressed, and neither the hover
    // buttons nor cellEntered would work.
    m_table->setMouseTracking(true);
    m_table->viewport()->setMouseTracking(true);
    // Both are watched: mouse moves go to the viewport, while the table itself is told when its
    // window is deactivated.
    m_table->installEventFilter(this);
    m_table->viewport()->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->addLayout(title_row);
    layout->addLayout(add_row);
    layout->addWidget(m_table);

    connect(m_addButton, &QPushButton::clicked, this, &CliCommandsWidget::addCliCommandPressed);
    connect(m_table->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            &CliCommandsWidget::onHeaderDoubleClicked);
    connect(m_table, &QTableWidget::cellDoubleClicked, this, &CliCommandsWidget::onTableItemDoubleClicked);
    connect(m_table, &QTableWidget::itemClicked, this, &CliCommandsWidget::onTableItemClicked);
    connect(m_table, &QTableWidget::cellEntered, this, &CliCommandsWidget::onCellEntered);
}

// Stays silent on success. The other results get a message, one of them for a file that was saved
// after an unreadable one had been set aside.
void CliCommandsWidget::saveCliCommands()
{
    const CliCommandsFile::SaveResult result = m_file.save(m_commands);
    if (result == CliCommandsFile::SaveResult::Saved)
        return;
    // The message can be shown as rich text, so a path with & or < in it has to be escaped.
    const QString name = QDir::toNativeSeparators(m_file.path()).toHtmlEscaped();
    MsgBox box(this);
    box.setIcon(QMessageBox::Warning);
    if (result == CliCommandsFile::SaveResult::SavedAfterBackup)
        box.setText(tr("%1 could not be read. It was kept as %2.")
                        .arg(name, QDir::toNativeSeparators(m_file.backupPath()).toHtmlEscaped()));
    else
        box.setText(tr("Unable to save CLI commands to %1.").arg(name));
    box.addButton(QMessageBox::Ok);
    box.styleButtons();
    // Blocks until the user closes the box; the callers rebuild the table only after that.
    box.exec();
}

// Runs before an edit so that saving does not overwrite what was written to the file meanwhile.
void CliCommandsWidget::reloadIfChangedOnDisk()
{
    if (!m_file.changedOnDisk())
        return;
    // Read into a separate list, so that a failed read leaves m_commands as it was.
    CliCommandVector reread;
    if (m_file.load(&reread) == CliCommandsFile::ReadState::Read)
        m_commands = std::move(reread);
}

void CliCommandsWidget::addCliCommand(const CliCommand& command)
{
    reloadIfChangedOnDisk();
    m_commands.push_back(command);
    saveCliCommands();
    populateTable();
    // Comes last: the command is kept even if it is refused, and the user sees it in the table
    // behind the warning.
    warnIfRefused(command);
}

// Checks the template without running it and explains a refusal; an accepted command shows
// nothing.
void CliCommandsWidget::warnIfRefused(const CliCommand& command)
{
    const CliRefusal refusal = cliTemplateRefusal(command.syntax);
    if (refusal.isEmpty())
        return;
    // The lines of the forms that work keep their blanks, so that none breaks inside.
    QString reason;
    // Only lines indented by two blanks start a new line in the box. "Use" followed by "  a b"
    // becomes Use, a break and the indented text; other lines are joined directly to what stands
    // before them.
    for (const QString& line : refusal.message().split(u'\n')) {
        if (line.startsWith(QLatin1String("  ")))
            reason += QStringLiteral("<br><span style=\"white-space:pre\">%1</span>").arg(line.toHtmlEscaped());
        else
            reason += line.toHtmlEscaped();
    }
    // The box stays until the user closes it, and blocks nothing meanwhile.
    auto* box = new MsgBox(this);
    // show() returns at once, so the box lives on the heap and deletes itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->setIcon(QMessageBox::Warning);
    // A command without a name is called by the first line of its syntax.
    const QString name = command.name.isEmpty() ? command.syntax.section(u'\n', 0, 0) : command.name;
    // Both texts go into a single arg call, which fills the places in one pass, so a %2 inside the
    // command's name stays as it is.
    box->setText(
        tr("The CLI command \"%1\" was saved, but it will not run as written: %2").arg(name.toHtmlEscaped(), reason));
    box->addButton(QMessageBox::Ok);
    box->styleButtons();
    box->show();
}

void CliCommandsWidget::setCliCommand(int index, const CliCommand& command)
{
    reloadIfChangedOnDisk();
    // Checked after the reload, which may have shortened the list.
    if (index < 0 || std::size_t(index) >= m_commands.size())
        return;
    m_commands[std::size_t(index)] = command;
    saveCliCommands();
    populateTable();
    warnIfRefused(command);
}

void CliCommandsWidget::removeCliCommand(int index)
{
    reloadIfChangedOnDisk();
    if (index < 0 || std::size_t(index) >= m_commands.size())
        return;
    // The check above keeps the iterator inside the list; the commands behind it move up by one,
    // which the rebuilt table then shows.
    m_commands.erase(m_commands.begin() + index);
    saveCliCommands();
    populateTable();
}

void CliCommandsWidget::setTableView(TableView* view)
{
    // A null view is ignored and the earlier view and model stay in place.
    if (!view)
        return;
    m_view = view;
    // Taken from the view at this moment, so view and model are set as a pair.
    m_model = view->tableModel();
}

void CliCommandsWidget::setButtonColor(const QColor& color)
{
    m_buttonColor = color;
    // The icons are made for one colour, so a new colour means making them again.
    updateIcons();
    emit buttonColorChanged();
}

void CliCommandsWidget::onCommandsChanged()
{
    populateTable();
}

void CliCommandsWidget::populateTable()
{
    // Dropping all rows also deletes their items and button cells, which the table owns. Building
    // from nothing keeps row i equal to index i.
    m_table->setRowCount(0);
    // The row it pointed to is gone; a leftover number would make updateHoveredRow skip showing
    // the buttons of the new row.
    m_hoveredRow = -1;
    for (std::size_t i = 0; i < m_commands.size(); ++i) {
        const int row = int(i);
        const CliCommand& command = m_commands[i];
        m_table->insertRow(row);
        const QString texts[] = {command.name, command.syntax, command.shortcut};
        for (int column = 0; column < 3; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            // The table takes ownership of the item, as it does of the cell widget below.
            m_table->setItem(row, column, item);
        }
        auto* cell = new QWidget;
        cell->setStyleSheet(QStringLiteral("background-color: transparent;"));
        auto* layout = new QHBoxLayout(cell);
        layout->setSpacing(2);
        layout->setContentsMargins(2, 0, 2, 0);
        using Signal = void (CliCommandsWidget::*)(int);
        const Signal signals_of_buttons[] = {&CliCommandsWidget::runCliCommandPressed,
                                             &CliCommandsWidget::editCliCommandPressed,
                                             &CliCommandsWidget::duplicateCliCommandPressed,
                                             &CliCommandsWidget::removeCliCommandPressed};
        for (int b = 0; b < 4; ++b) {
            auto* button = new QToolButton(cell);
            button->setIconSize(QSize(17, 17));
            button->setFixedSize(25, 20);
            button->setAutoRaise(true);
            button->setToolTip(QString::fromLatin1(kRowButtonTips[b]));
            layout->addWidget(button);
            const Signal signal = signals_of_buttons[b];
            // Captures the button and not the row, which is looked up when the click happens.
            connect(button, &QToolButton::clicked, this, [this, button, signal] { onRowButtonClicked(button, signal); });
        }
        m_table->setCellWidget(row, kButtonColumn, cell);
    }
    // Icons and hiding walk over the finished rows, so both follow the loop. The signal comes
    // last, when listeners find the table complete.
    updateIcons();
    hideAllRowButtons();
    emit cliCommandsChanged();
}

void CliCommandsWidget::onRowButtonClicked(QWidget* button, void (CliCommandsWidget::*signal)(int))
{
    // The button's parent is the cell widget made in populateTable, and that is what the table
    // knows by row.
    const int row = rowOfCellWidget(button->parentWidget());
    if (row < 0)
        return;
    m_table->selectRow(row);
    // Emitted last: a listener may remove the command, which rebuilds the table and takes this
    // button with it.
    emit (this->*signal)(row);
}

void CliCommandsWidget::updateIcons()
{
    const QColor color = m_buttonColor;
    m_addButton->setIcon(themedIcon(QStringLiteral(":images/Add - %1.png"), color));
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QList<QToolButton*> buttons = rowButtons(row);
        // The loop below reads four entries, so a row without its full set of buttons is passed
        // over.
        if (buttons.size() < 4)
            continue;
        for (int b = 0; b < 4; ++b)
            buttons[b]->setIcon(themedIcon(QString::fromLatin1(kRowButtonImages[b]), color));
    }
}

QList<QToolButton*> CliCommandsWidget::rowButtons(int row) const
{
    if (row < 0 || row >= m_table->rowCount())
        return {};
    QWidget* cell = m_table->cellWidget(row, kButtonColumn);
    if (!cell)
        return {};
    // Children come in the order they were created, so entry b is the button with image and tip b.
    return cell->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
}

// Compares the pointers and returns -1 for null or for a widget that is in no row.
int CliCommandsWidget::rowOfCellWidget(const QWidget* widget) const
{
    if (!widget)
        return -1;
    for (int row = 0; row < m_table->rowCount(); ++row)
        if (m_table->cellWidget(row, kButtonColumn) == widget)
            return row;
    return -1;
}

void CliCommandsWidget::setRowButtonsVisible(int row, bool visible)
{
    for (QToolButton* button : rowButtons(row))
        button->setVisible(visible);
}

// Also forgets the hovered row, so the next mouse move over a row shows its buttons again.
void CliCommandsWidget::hideAllRowButtons()
{
    for (int row = 0; row < m_table->rowCount(); ++row)
        setRowButtonsVisible(row, false);
    m_hoveredRow = -1;
}

void CliCommandsWidget::updateHoveredRow(int row)
{
    // Mouse moves arrive in quick succession, mostly within one row, and need no work then.
    if (row == m_hoveredRow)
        return;
    // Hiding the old row before showing the new one keeps the buttons to one row at a time; -1 for
    // the new row leaves them all hidden.
    if (m_hoveredRow >= 0)
        setRowButtonsVisible(m_hoveredRow, false);
    m_hoveredRow = row;
    if (row >= 0)
        setRowButtonsVisible(row, true);
}

void CliCommandsWidget::onCellEntered(int row, int column)
{
    Q_UNUSED(column);
    updateHoveredRow(row);
}

void CliCommandsWidget::onTableItemDoubleClicked(int row, int column)
{
    // Columns 0 to 2 hold text; a double click in the button column is not passed on.
    if (row < 0 || row >= m_table->rowCount() || column < 0 || column > 2)
        return;
    m_table->selectRow(row);
    emit cliCommandDoubleClicked(row, column);
}

void CliCommandsWidget::onHeaderDoubleClicked(int column)
{
    Q_UNUSED(column);
}

void CliCommandsWidget::onTableItemClicked(QTableWidgetItem* item)
{
    Q_UNUSED(item);
}

bool CliCommandsWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_table->viewport()) {
        // The position is relative to the viewport, as rowAt expects. Below the last row rowAt
        // gives -1, which hides the buttons.
        if (event->type() == QEvent::MouseMove)
            updateHoveredRow(m_table->rowAt(static_cast<QMouseEvent*>(event)->position().toPoint().y()));
        else if (event->type() == QEvent::Leave)
            updateHoveredRow(-1);
    } else if (watched == m_table
               && (event->type() == QEvent::Leave || event->type() == QEvent::WindowDeactivate)) {
        // The table may have lost rows since the number was stored.
        if (m_hoveredRow >= 0 && m_hoveredRow < m_table->rowCount())
            setRowButtonsVisible(m_hoveredRow, false);
        m_hoveredRow = -1;
    }
    // The events are only observed: the base class returns false, so the table still handles them.
    return QWidget::eventFilter(watched, event);
}

void CliCommandsWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Waits for the next turn of the event loop, so that the hiding comes after the show has
    // finished.
    QTimer::singleShot(0, this, &CliCommandsWidget::hideAllRowButtons);
}

TableView* CliCommandsWidget::tableView() const
{
    return m_view;
}
