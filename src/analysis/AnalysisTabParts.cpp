/*
 * Supplies the shared building blocks of the analysis tabs: control bars with their groups of
 * buttons and switches, result grids sized to their contents, the choice of columns for a run, and
 * the progress and cancel state of that run. A tab is put together from a bar and a grid area,
 * which layOutTab stacks. Bars and groups are passed around as layouts, and the widget behind one
 * is reached through parentWidget(). AnalysisRunState ties a progress dialog to a mutex-guarded
 * flag that a running calculation can poll.
 */
#include "analysis/AnalysisTabParts.h"

#include <algorithm>

#include "analysis/AnalysisTableModel.h"
#include "analysis/AnalysisTableView.h"
#include "model/TableModel.h"
#include "widgets/ColorUtils.h"
#include "widgets/ProgressDialog.h"
#include "widgets/ToggleButton.h"
#include "widgets/WidthFitting.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Adds a flat group to the bar that holds the widgets one under the other, 6 apart.
template <typename Widget>
QVBoxLayout* addColumnGroup(QHBoxLayout* bar, const QString& title, Qt::Alignment alignment,
                            std::initializer_list<Widget*> widgets)
{
    // The layout is installed on the group box, so its parentWidget() is that box; the callers
    // rely on this when they cast it back.
    QGroupBox* group = makeFlatGroup(title, alignment, bar->parentWidget());
    auto* layout = new QVBoxLayout(group);
    layout->setSpacing(6);
    for (Widget* widget : widgets)
        layout->addWidget(widget);
    bar->addWidget(group);
    return layout;
}

} // namespace

QPushButton* makeAnalysisButton(const QString& text, QWidget* parent, int width, int height)
{
    auto* button = new QPushButton(text, parent);
    button->setFixedSize(width, height);
    QFont font(QStringLiteral("Helvetica"));
    // The scaled size is held at 1 or more because QFont does not accept a point size of 0 or
    // less.
    font.setPointSize(std::max(1, scaledPointSize(9, screenScaleFactor())));
    button->setFont(font);
    button->setFocusPolicy(Qt::ClickFocus);
    button->setFlat(true);
    return button;
}

QGroupBox* makeFlatGroup(const QString& title, Qt::Alignment alignment, QWidget* parent)
{
    auto* group = new QGroupBox(title, parent);
    group->setFlat(true);
    group->setAlignment(alignment);
    return group;
}

ToggleButton* makeOptionSwitch(const QString& text, QWidget* parent)
{
    auto* toggle = new ToggleButton(text, parent);
    toggle->setFixedHeight(25);
    return toggle;
}

void setSwitchQuietly(QObject* tab, ToggleButton* toggle, bool checked)
{
    // Both objects are muted: the switch does not announce the change, and the tab emits nothing
    // in response to it. The blockers restore the earlier state on return.
    const QSignalBlocker blocker(tab);
    const QSignalBlocker switchBlocker(toggle);
    toggle->setChecked(checked);
}

QHBoxLayout* makeControlBar(int minimumWidth, QWidget* parent)
{
    auto* bar = new QWidget(parent);
    // Without width fitting the bar has exactly the given width; otherwise it may grow beyond it
    // to make room for wider groups. The height is 125 either way.
    if (widthFittingDisabled()) {
        bar->setFixedSize(minimumWidth, 125);
    } else {
        bar->setMinimumWidth(minimumWidth);
        bar->setFixedHeight(125);
        bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    auto* layout = new QHBoxLayout(bar);
    layout->setSpacing(12);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

QVBoxLayout* addButtonGroup(QHBoxLayout* bar, const QString& title, std::initializer_list<QAbstractButton*> buttons,
                            Qt::Alignment alignment)
{
    QVBoxLayout* layout = addColumnGroup(bar, title, alignment, buttons);
    fitGroupBoxWidth(static_cast<QGroupBox*>(layout->parentWidget()), layout, buttons, kProcessWidthFittingLanguage);
    return layout;
}

QGroupBox* addOptionsGroup(QHBoxLayout* bar, const QString& title, Qt::Alignment alignment,
                           std::initializer_list<QWidget*> switches)
{
    QVBoxLayout* layout = addColumnGroup(bar, title, alignment, switches);
    // The stretch takes the spare height, so the switches stay together at the top.
    layout->addStretch();
    return static_cast<QGroupBox*>(layout->parentWidget());
}

void layOutTab(QWidget* tab, QHBoxLayout* bar, QWidget* gridArea, bool stretchBelow)
{
    auto* layout = new QVBoxLayout(tab);
    layout->setSpacing(12);
    layout->setContentsMargins(3, 3, 3, 3);
    // The widget that carries the bar's layout is added, not the layout itself.
    layout->addWidget(bar->parentWidget());
    layout->addWidget(gridArea);
    if (stretchBelow)
        layout->addStretch();
}

void setUpResultView(AnalysisTableView* view, QAbstractItemModel* model, Qt::ScrollBarPolicy verticalScrollBar)
{
    view->setModel(model);
    view->setFocusPolicy(Qt::NoFocus);
    view->setVerticalScrollBarPolicy(verticalScrollBar);
    // Fixed sections cannot be dragged by the user, so sizes change only through code such as
    // fitGridToContents.
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

QWidget* makeRowGridArea(AnalysisTableView* view, AnalysisTableModel* model, const QStringList& rowLabels,
                         QWidget* parent)
{
    setUpResultView(view, model, Qt::ScrollBarAlwaysOff);
    // The grid starts with its labelled rows and no columns; the columns are left to a later
    // result.
    model->setRowCount(int(rowLabels.size()));
    model->setColumnCount(0);
    model->setHeaderLabels(Qt::Vertical, rowLabels);
    QWidget* area = makeGridArea(view, parent);
    setGridFonts(view, model);
    return area;
}

QWidget* makeGridArea(AnalysisTableView* view, QWidget* parent)
{
    auto* area = new QWidget(parent);
    auto* layout = new QVBoxLayout(area);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    return area;
}

void setGridFonts(AnalysisTableView* view, AnalysisTableModel* model)
{
    const int points = std::max(1, scaledPointSize(10, screenScaleFactor()));
    QFont headerFont(QStringLiteral("Lucida Sans Unicode"));
    headerFont.setPointSize(points);
    view->horizontalHeader()->setFont(headerFont);
    view->verticalHeader()->setFont(headerFont);
    // The model may be null, in which case only the headers get their font. Cells keep the view's
    // font family and take just the point size.
    if (model) {
        QFont cellFont = view->font();
        cellFont.setPointSize(points);
        model->font = cellFont;
    }
}

void fitGridToContents(AnalysisTableView* view)
{
    // The columns are sized first, because the section positions read below depend on their
    // widths.
    view->resizeColumnsToContents();
    QHeaderView* vertical = view->verticalHeader();
    QHeaderView* horizontal = view->horizontalHeader();
    // The view may not be shown yet: the header's own flag and its wanted width, not its place.
    const int headerWidth = vertical->isHidden() ? 0 : std::max(vertical->width(), vertical->sizeHint().width());
    const int cols = horizontal->count();
    int width = headerWidth + 1;
    if (cols > 0) {
        const int last = cols - 1;
        // The end of the last section plus the row header and 1 pixel: a header of 50 and a last
        // column at 200 that is 80 wide give 50 + 200 + 80 + 1 = 331. Without columns the width is
        // 50 + 1 + 1 = 52.
        width = headerWidth + horizontal->sectionPosition(last) + horizontal->sectionSize(last) + 1;
    } else {
        width += 1;
    }
    const int rows = vertical->count();
    int height = horizontal->height() + 10;
    if (rows > 0)
        height += vertical->sectionPosition(rows - 1) + vertical->sectionSize(rows - 1);
    // The view may shrink to its row header but not grow past its contents, while its height is
    // fixed to show every row.
    view->setMinimumWidth(headerWidth);
    view->setMaximumWidth(width);
    view->setFixedHeight(height);
    view->resize(width, height);
}

std::pair<char, char> numberSeparators(int numberFormat)
{
    // Format 0 puts the dot first and the comma second; any other value swaps them.
    return numberFormat == 0 ? std::make_pair('.', ',') : std::make_pair(',', '.');
}

std::vector<int> allModelColumns(const TableModel& model)
{
    // A negative count is raised to 0, since the cast to an unsigned size would turn it into a
    // huge one.
    std::vector<int> cols(std::size_t(std::max(model.columnCountModel(), 0)));
    for (std::size_t i = 0; i < cols.size(); ++i)
        cols[i] = int(i);
    return cols;
}

// The numbers are used as they are, with no offset: columns 0 and 3 are labelled "0" and "3".
QStringList columnNumberLabels(const std::vector<int>& columns)
{
    QStringList labels;
    for (int col : columns)
        labels << QString::number(col);
    return labels;
}

std::optional<ColumnsRequest> columnsRequest(const TableModel& model, std::vector<int> columns,
                                             std::vector<int>& sameColumns, AnalysisTableModel* grid)
{
    ColumnsRequest request;
    // An empty list means the columns selected in the model. The list is taken by value, so a
    // caller may pass the very vector it also gives as sameColumns.
    request.columns = columns.empty() ? model.selectedCols(1, false) : std::move(columns);
    request.titles = model.getColumnTitles(request.columns);
    // With no titles there is nothing to run on: the remembered columns and the grid's columns are
    // cleared, and the caller gets no request.
    if (request.titles.isEmpty()) {
        sameColumns.clear();
        grid->setColumnCount(0);
        return std::nullopt;
    }
    sameColumns = request.columns;
    request.labels = columnNumberLabels(request.columns);
    return request;
}

// The flag and its mutex are held by shared pointers, so a copy of both stays usable after this
// object is gone.
AnalysisRunState::AnalysisRunState(QObject* parent)
    : QObject(parent)
    , m_flag(std::make_shared<bool>(false))
    , m_mutex(std::make_shared<QMutex>())
{
}

AnalysisRunState::~AnalysisRunState()
{
    // The dialog was created with the parent given to start(), not with this object, so it has to
    // be closed here.
    closeDialog();
}

void AnalysisRunState::start(const QString& label, QWidget* parent)
{
    // The flag is cleared even if a dialog is already open, so an earlier cancel does not carry
    // over. That dialog is then kept, and the new label and parent are not used.
    clearFlag();
    if (m_dialog)
        return;
    m_dialog = new ProgressDialog(label, tr("Cancel"), 0, 100, false, parent);
    connect(m_dialog, &QProgressDialog::canceled, this, &AnalysisRunState::cancel, Qt::UniqueConnection);
}

void AnalysisRunState::setValue(float proportion)
{
    // The fraction is cut, not rounded: 0.256 becomes 25.
    setPercent(int(proportion * 100));
}

void AnalysisRunState::setPercent(int percent)
{
    if (m_dialog)
        m_dialog->setValue(std::clamp(percent, 0, 100));
}

void AnalysisRunState::cancel()
{
    {
        // The lock ends before the signal is sent. The mutex is not recursive, so a directly
        // connected slot that calls isCancelled() or start() would otherwise deadlock.
        QMutexLocker lock(m_mutex.get());
        *m_flag = true;
    }
    emit canceledSignal();
}

void AnalysisRunState::clearFlag()
{
    QMutexLocker lock(m_mutex.get());
    *m_flag = false;
}

bool AnalysisRunState::isCancelled() const
{
    QMutexLocker lock(m_mutex.get());
    return *m_flag;
}

void AnalysisRunState::closeDialog()
{
    if (!m_dialog)
        return;
    ProgressDialog* dialog = m_dialog;
    // Cleared first, so that a nested call returns at once.
    m_dialog = nullptr;
    // QProgressDialog emits canceled when it is closed, so without this disconnect a normal end
    // would count as a cancel.
    dialog->disconnect(this);
    dialog->close();
    // Deleted later, because this may run inside one of the dialog's own signals.
    dialog->deleteLater();
}
