/*
 * Runs one pane: a stack of tables, an editor pane below it in a splitter, and a launcher with its
 * earlier steps floating above both. Signals of the current table are relayed outwards, its main
 * cell is copied into the editor pane, and edits made there go back to that table.
 * setCurrentTableView moves the connections from one table to the next, while loading signals stay
 * connected so that tables in the background can finish. The editor pane is filled lazily:
 * m_paneText holds the text, m_paneFill tells how much of it is in the widget, and m_paneFills
 * cancels a delayed fill that is out of date.
 */
#include "view/PaneView.h"

#include "model/TableModel.h"
#include "view/EditorPane.h"
#include "view/Launcher.h"
#include "view/PaneTabBar.h"
#include "view/TableView.h"
#include "widgets/ColorUtils.h"

#include <QFileInfo>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>

namespace {
// The longest text the editor pane edits; a longer one shows this much of its beginning.
constexpr qsizetype kMaxEditedChars = 20000;
} // namespace

PaneView::PaneView(Commands&, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_layout = layout;

    m_splitter = new QSplitter(Qt::Vertical, this);
    m_viewContainer = new QWidget(m_splitter);
    m_viewContainer->setMinimumHeight(100);
    m_viewStack = new QStackedLayout(m_viewContainer);
    m_viewStack->setSpacing(0);
    m_viewStack->setContentsMargins(0, 0, 0, 0);
    m_editorPane = new EditorPane(m_splitter);
    m_splitter->addWidget(m_viewContainer);
    m_splitter->addWidget(m_editorPane);
    m_splitter->setHandleWidth(5);
    m_splitter->setContentsMargins(0, 0, 0, 0);
    m_splitter->setCollapsible(0, false);
    // Handle 1 is the one between the tables and the editor pane; eventFilter watches it for the
    // end of a drag.
    m_splitter->handle(1)->installEventFilter(this);
    // Dragging the handle can open a closed pane, whose text was held back until now.
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] {
        if (m_paneFill == PaneFill::Stale && editorPaneOpen())
            fillEditorPane(m_paneReadOnly);
    });
    // The pane starts closed by having no height, not by being hidden, so that dragging the handle
    // can open it.
    m_splitter->setSizes({height(), 0});
    m_editorPane->show();
    layout->addWidget(m_splitter);

    // Has no parent, so the destructor deletes it.
    m_editorPaneAnimation = new QVariantAnimation;
    m_editorPaneAnimation->setEasingCurve(QEasingCurve::Linear);
    m_editorPaneAnimation->setDuration(125);
    connect(m_editorPaneAnimation, &QVariantAnimation::valueChanged, this, &PaneView::setEditorPaneHeightSlot);

    connect(m_editorPane, &QPlainTextEdit::textChanged, this, &PaneView::onEditorPaneTextChanged);
    connect(m_editorPane, &EditorPane::editingFinishedSignal, this, &PaneView::onEditingFinished);
    connect(m_editorPane, &EditorPane::nextRowWithColumnResetSignal, this, &PaneView::onNextRowWithColumnReset);
    connect(m_editorPane, &EditorPane::nextColumnWithColumnResetSignal, this,
            &PaneView::onNextColumnWithColumnReset);
    connect(m_editorPane, &EditorPane::previousColumnWithColumnResetSignal, this,
            &PaneView::onPreviousColumnWithColumnReset);
    connect(m_editorPane, &EditorPane::EditorPaneFocusInSignal, this, &PaneView::onEditorPaneFocusIn);
}

Launcher* PaneView::launcher() const
{
    return m_launcher;
}

// Only the first strip is accepted; later calls and null change nothing. The strip becomes a child
// of the pane and takes the place above the splitter.
void PaneView::setTabBar(PaneTabBar* tab_bar)
{
    if (m_tabBar || !tab_bar)
        return;
    m_tabBar = tab_bar;
    QWidget* strip = tab_bar->tabBarWidget();
    strip->setParent(this);
    m_layout->insertWidget(0, strip);
}

PaneView::~PaneView()
{
    // The children outlive this part of the object: nothing of theirs may reach it. That holds
    // for a closed launcher still waiting for its deletion as for the open one.
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
    for (PrevOptionWidget* step : m_prevOptions)
        disconnect(step, nullptr, this, nullptr);
    // Comes after the disconnecting, so onLauncherDestroyed does not run and no context signal or
    // focus change comes from a half-destroyed pane.
    delete m_launcher.data();
    delete m_editorPaneAnimation;
}

// The stack shows its first widget by itself, but the table gets its connections and fills the
// editor pane only through setCurrentTableView.
bool PaneView::addTableView(TableView* table_view)
{
    if (!table_view)
        return false;
    m_viewStack->addWidget(table_view);
    return true;
}

// Takes the table out of the stack without deleting it. If it was the current one, the pane has no
// current table until setCurrentTableView is called, even if the stack already shows another.
bool PaneView::removeTableView(TableView* table_view)
{
    if (!table_view)
        return false;
    m_viewStack->removeWidget(table_view);
    if (m_tabBar)
        m_tabBar->removeTab(table_view);
    if (m_currentTableView == table_view) {
        connectCurrentView(table_view, false);
        m_currentTableView = nullptr;
    }
    const auto label = m_progressLabels.find(table_view);
    if (label != m_progressLabels.end()) {
        if (m_currentProgressLabel == label->second)
            m_currentProgressLabel = nullptr;
        label->second->deleteLater();
        m_progressLabels.erase(label);
    }
    return true;
}

// Disconnecting drops every connection from the view to the pane, then restores the three for
// loading. Because these may already exist when a view becomes current again, they are made
// unique; a second connection would handle each loading signal twice. The other connections are
// not unique and rely on setCurrentTableView returning early for the table that is already
// current.
void PaneView::connectCurrentView(TableView* view, bool connect_it)
{
    if (!view)
        return;
    if (!connect_it) {
        disconnect(view, nullptr, this, nullptr);
        // The loading relays stay connected when the view stops being current.
        connect(view, &TableView::startProgressUpdateSignal, this, &PaneView::onStartProgressUpdate,
                Qt::UniqueConnection);
        connect(view, &TableView::loadProgressUpdateSignal, this, &PaneView::onLoadProgressUpdate,
                Qt::UniqueConnection);
        connect(view, &TableView::loadFinishedSignal, this, &PaneView::onLoadFinished, Qt::UniqueConnection);
        return;
    }
    connect(view, &AbstractTableView::addContextSignal, this, &PaneView::addContextSignal);
    connect(view, &AbstractTableView::removeContextSignal, this, &PaneView::removeContextSignal);
    connect(view, &TableView::selectionChangedSignal, this, &PaneView::selectionChangedSignal);
    connect(view, &AbstractTableView::selectionExpandingSignal, this, &PaneView::selectionExpandingSignal);
    connect(view, &TableView::mainCellLengthChangedSignal, this, &PaneView::mainCellLengthChangedSignal);
    connect(view, &TableView::selectionSizeChangedSignal, this, &PaneView::selectionSizeChangedSignal);
    connect(view, &TableView::mainCellChangedSignal, this, &PaneView::onMainCellChanged);
    connect(view, qOverload<bool, bool>(&TableView::startOffCellEditSignal), this,
            qOverload<bool, bool>(&PaneView::onStartOffCellEdit));
    connect(view, qOverload<bool, QKeyEvent*>(&TableView::startOffCellEditSignal), this,
            qOverload<bool, QKeyEvent*>(&PaneView::onStartOffCellEdit));
    connect(view, &TableView::closeLauncherAggresivelySignal, this, &PaneView::onCloseLauncherAggresively);
    connect(view, &TableView::startProgressUpdateSignal, this, &PaneView::onStartProgressUpdate,
            Qt::UniqueConnection);
    connect(view, &TableView::loadProgressUpdateSignal, this, &PaneView::onLoadProgressUpdate,
            Qt::UniqueConnection);
    connect(view, &TableView::loadFinishedSignal, this, &PaneView::onLoadFinished, Qt::UniqueConnection);
}

// The old table is disconnected first, so nothing it emits during the switch is taken for the new
// one. The new table's state is then sent out from here: main cell, table size and selection size,
// so that listeners don't keep the values of the previous table.
bool PaneView::setCurrentTableView(TableView* table_view)
{
    if (!table_view)
        return false;
    if (table_view == m_currentTableView)
        return true;
    connectCurrentView(m_currentTableView, false);
    m_viewStack->setCurrentWidget(table_view);
    m_currentTableView = table_view;
    if (m_tabBar)
        m_tabBar->setCurrentTableView(table_view);
    if (m_currentProgressLabel)
        m_currentProgressLabel->hide();
    // A table with a progress label is still loading: its label is shown above the splitter and
    // FileOpen is withdrawn until onLoadFinished adds it again.
    const auto label = m_progressLabels.find(table_view);
    if (label != m_progressLabels.end()) {
        m_currentProgressLabel = label->second;
        m_currentProgressLabel->show();
        m_currentProgressLabel->raise();
        emit removeContextSignal(FileOpen);
    } else {
        m_currentProgressLabel = nullptr;
        emit addContextSignal(FileOpen | Navigating);
    }
    connectCurrentView(table_view, true);
    // Without a model the range is empty and the length 0, which empties the editor pane.
    qsizetype length = 0;
    const Range main = table_view->tableModel() ? table_view->tableModel()->mainCellShown(&length) : Range();
    showMainCellInEditorPane(main, length);
    emit mainCellChangedSignal(main, length);
    if (TableModel* model = table_view->tableModel()) {
        emit tableSizeChangedSignal(model->rowCountRaw(), model->columnCountRaw(), model->rowCountModel(),
                                    model->columnCountModel());
        RangeSize size;
        model->getSelectionSize(size);
        emit selectionSizeChangedSignal(size);
    }
    return true;
}

std::vector<QWidget*> PaneView::tableViews() const
{
    std::vector<QWidget*> views;
    for (int i = 0; i < m_viewStack->count(); ++i)
        views.push_back(m_viewStack->widget(i));
    return views;
}

int PaneView::tableViewCount() const { return m_viewStack->count(); }

int PaneView::indexOfTableView(QWidget* table_view) const { return m_viewStack->indexOf(table_view); }

TableView* PaneView::findTableView(QString filepath) const
{
    // An untitled table matches nothing; a path without a canonical form (a file that is
    // gone) is compared as stored.
    if (filepath.isEmpty())
        return nullptr;
    const QString wanted = QFileInfo(filepath).canonicalFilePath();
    for (int i = 0; i < m_viewStack->count(); ++i) {
        auto* view = qobject_cast<TableView*>(m_viewStack->widget(i));
        if (!view || !view->tableModel())
            continue;
        const QString path = view->tableModel()->getFilePath();
        if (path.isEmpty())
            continue;
        const QString canonical = QFileInfo(path).canonicalFilePath();
        // The condition covers both emptiness tests: if either file has no canonical path the
        // stored strings are compared, otherwise the canonical ones. So "dir/../a.csv" finds an
        // open "a.csv" as long as the file exists.
        if (wanted.isEmpty() || canonical.isEmpty() ? path == filepath : canonical == wanted)
            return view;
    }
    return nullptr;
}

// The context is also kept here because setEditorPaneHeightSlot consults it before hiding the
// editor pane.
void PaneView::setContext(Context context)
{
    m_context = context;
    if (m_currentTableView)
        m_currentTableView->setContext(context);
}

void PaneView::setSettings(Settings settings)
{
    m_settings = settings;
    processSettings();
}

void PaneView::processSettings()
{
    // The separate text size setting overrides the size stored in the font.
    QFont font = m_settings.getFont();
    font.setPointSize(m_settings.getInt(SettingId::TextSize));
    m_editorPane->setFont(font);
    m_editorPane->setConsumeNavigationKeystrokes(m_settings.getBool(SettingId::LetEditorPaneConsumeNavigationKeystrokes));
    if (m_launcher)
        m_launcher->setSettings(m_settings);
    // Every table in the stack gets the settings, not just the current one, so switching needs no
    // further update.
    for (QWidget* widget : tableViews()) {
        if (auto* view = qobject_cast<TableView*>(widget))
            view->processSettings(m_settings);
    }
}

// Closes the launcher in place before taking the new one. The new launcher's goBackSignal is
// linked to the last earlier step present at this moment, so a step has to be added before this
// call to be reachable that way.
void PaneView::setLauncher(Launcher* launcher)
{
    if (m_launcher)
        m_launcher->closeLauncher();
    emit addContextSignal(LauncherOpen);
    m_launcher = launcher;
    // Kept for onLauncherDestroyed: when destroyed is emitted only the QObject part of the
    // launcher is left, and its address is all that can be compared.
    m_launcherObject = launcher;
    if (!launcher)
        return;
    launcher->setParent(this);
    moveLauncher();
    launcher->putFocusInPromptEditor();
    connect(launcher, &QObject::destroyed, this, &PaneView::onLauncherDestroyed);
    connect(launcher, &Launcher::launcherClosedSignal, this, &PaneView::clearPrevOptionList);
    if (!m_prevOptions.empty())
        connect(launcher, &Launcher::goBackSignal, m_prevOptions.back(), &PrevOptionWidget::goHereSignal);
}

void PaneView::closeLauncher()
{
    if (m_launcher)
        m_launcher->closeLauncher();
}

// Centres the launcher at 80% of the pane's width, held between 400 and 750: a pane 600 wide gives
// 480 at x = 60, one 1200 wide gives 750 at x = 225. The earlier steps are stacked from below the
// table's header with gaps of 10, and the launcher may use the height left under them.
void PaneView::moveLauncher()
{
    if (!m_launcher)
        return;
    const int w = std::clamp(int(width() * 0.8), 400, 750);
    const int x = (width() - w) / 2;
    int y = m_splitter->y();
    if (m_currentTableView)
        y += m_currentTableView->horizontalHeader()->height();
    for (PrevOptionWidget* step : m_prevOptions) {
        step->adjustHeight(20);
        step->setGeometry(x, y, w, step->height());
        step->raise();
        step->show();
        y += step->height() + 10;
    }
    m_launcher->setHeightLimit(height() - y);
    m_launcher->setGeometry(x, y, w, m_launcher->height());
    m_launcher->raise();
    m_launcher->show();
}

// Steps are kept oldest first. A new one is placed and shown by the next moveLauncher.
void PaneView::addPrevOptionWidget(PrevOptionWidget* widget)
{
    m_prevOptions.push_back(widget);
    widget->setParent(this);
    connect(widget, &PrevOptionWidget::goHereSignal, this, &PaneView::onPrevOptionGoHere);
}

void PaneView::clearPrevOptionList()
{
    for (PrevOptionWidget* step : m_prevOptions)
        step->close();
    m_prevOptions.clear();
}

// Goes back to the step that sent the signal. With steps A, B and C, choosing B closes C, keeps A,
// and lets B expand before it closes too. A sender that is not in the list is ignored.
void PaneView::onPrevOptionGoHere()
{
    auto* step = qobject_cast<PrevOptionWidget*>(sender());
    const auto it = std::find(m_prevOptions.begin(), m_prevOptions.end(), step);
    if (it == m_prevOptions.end())
        return;
    for (auto later = it + 1; later != m_prevOptions.end(); ++later)
        (*later)->close();
    // The list is cut before expandThisSignal goes out, because a slot may set a new launcher or
    // clear the steps; neither must meet the step being left or invalidate an iterator still in
    // use.
    m_prevOptions.erase(it, m_prevOptions.end());
    emit step->expandThisSignal();
    step->close();
    moveLauncher();
}

void PaneView::onLauncherDestroyed()
{
    // A replaced launcher can be destroyed after its successor was set; its signal must not clear
    // the new one or withdraw LauncherOpen.
    if (sender() != m_launcherObject && m_launcherObject)
        return;
    m_launcher = nullptr;
    m_launcherObject = nullptr;
    emit removeContextSignal(LauncherOpen);
    // Focus goes to the widget remembered for this purpose, or else to the current table. The
    // memory is used once.
    QWidget* target = m_focusAfterLauncher ? m_focusAfterLauncher.data() : m_currentTableView;
    m_focusAfterLauncher = nullptr;
    if (target)
        target->setFocus(Qt::OtherFocusReason);
}

void PaneView::onCloseLauncherAggresively()
{
    if (m_launcher)
        m_launcher->closeLauncherAggresively();
}

void PaneView::onTabIndexChanged(TableView* table_view)
{
    if (!m_launcher || !table_view || !table_view->tableModel())
        return;
    const QString path = table_view->tableModel()->getFilePath();
    // An untitled table has no path, so its file name identifies it to the launcher.
    m_launcher->updateCurrentFileOption(path.isEmpty() ? table_view->tableModel()->getFileName() : path);
}

void PaneView::showMainCellInEditorPane(const Range& main_cell, qsizetype text_length)
{
    // Laying out a huge cell would hold the interface for many seconds each time it becomes
    // current: the pane shows its beginning, read-only, so that no edit can cut the cell short.
    // The value holds the text, or at least this beginning of a longer one.
    static_assert(kMaxEditedChars < TableModel::kMainCellShownChars);
    const QString text = main_cell.value.toString();
    // The value may hold only the beginning of the text, so the reported length counts as well. A
    // cell of 20000 characters is still editable; one of 20001 shows its first 20000 read-only.
    const bool whole = std::max(text.size(), text_length) <= kMaxEditedChars;
    m_paneText = whole ? text : text.left(kMaxEditedChars);
    m_paneReadOnly = !whole;
    m_paneFill = PaneFill::Stale;
    // Makes a delayed fill for the previous cell recognise that it is out of date.
    ++m_paneFills;
    // A closed pane shows nothing: it takes the text when it opens.
    if (editorPaneOpen())
        fillEditorPane(m_paneReadOnly);
}

// Asks the splitter for the height, since a closed pane can be a shown widget without height.
bool PaneView::editorPaneOpen() const { return m_splitter->sizes().value(1) > 0; }

// For a height of 200, line spacing 16, width 800 and average character width 8 this gives 14
// lines of 201 characters, so 2814. The result stays between 256 and kMaxEditedChars.
qsizetype PaneView::charsTheEditorPaneShows() const
{
    // As many characters as fill the open pane, were each half as wide as the font's average
    // and every line full.
    const QFontMetrics metrics(m_editorPane->font());
    // While the pane is opening its real height is still 0 or small, so the height it is heading
    // for counts.
    const int height = std::max(m_splitter->sizes().value(1), m_editorPaneShowHeight);
    const qsizetype lines = height / std::max(1, metrics.lineSpacing()) + 2;
    const qsizetype perLine = qsizetype(m_splitter->width()) * 2 / std::max(1, metrics.averageCharWidth()) + 1;
    return std::clamp(lines * perLine, qsizetype(256), kMaxEditedChars);
}

// Puts m_paneText into the widget, whole or, with first_part, as much as shows. Callers that only
// display pass m_paneReadOnly, so a text that may be edited is always set whole and only a
// shortened one comes in two steps.
void PaneView::fillEditorPane(bool first_part)
{
    // Setting the text would otherwise emit textChanged, and onEditorPaneTextChanged would hand it
    // to the table as an edit by the user.
    const QSignalBlocker block(m_editorPane);
    m_editorPane->setReadOnly(m_paneReadOnly);
    const qsizetype shown = first_part ? charsTheEditorPaneShows() : m_paneText.size();
    if (shown >= m_paneText.size()) {
        m_editorPane->setPlainText(m_paneText);
        m_paneFill = PaneFill::Done;
        return;
    }
    // A text of one line is laid out whole as it is set: the part that shows comes first, the
    // rest once the frame that shows it has been painted.
    m_editorPane->setPlainText(m_paneText.left(shown));
    m_paneFill = PaneFill::Rest;
    // The number captured here no longer matches if another cell was shown or an edit began in the
    // meantime; the rest is then not added. With the pane as context object, the timer does
    // nothing once the pane is gone.
    QTimer::singleShot(0, this, [this, fill = m_paneFills] {
        if (fill == m_paneFills && m_paneFill == PaneFill::Rest)
            fillEditorPane(false);
    });
}

// Has to run before the editor pane takes focus for an edit: it cancels a delayed fill, then
// either empties the pane or completes a text that is missing or partly set, so that editing never
// starts from a fragment.
void PaneView::prepareEditorPaneEdit(bool blank)
{
    ++m_paneFills;
    if (blank) {
        // Typing over a cell replaces it whole, however long it was.
        const QSignalBlocker block(m_editorPane);
        m_editorPane->setReadOnly(false);
        m_editorPane->clear();
        m_paneFill = PaneFill::Done;
    } else if (m_paneFill != PaneFill::Done) {
        fillEditorPane(false);
    }
}

void PaneView::onMainCellChanged(Range main_cell, qsizetype text_length)
{
    showMainCellInEditorPane(main_cell, text_length);
    emit mainCellChangedSignal(main_cell, text_length);
}

void PaneView::onStartOffCellEdit(bool blank, bool move_cursor_to_end)
{
    prepareEditorPaneEdit(blank);
    // Signals are blocked while focus moves, so that onEditorPaneFocusIn does not ask the table to
    // start an edit it has just started itself.
    const QSignalBlocker block(m_editorPane);
    m_editorPane->setFocus(Qt::OtherFocusReason);
    if (move_cursor_to_end)
        m_editorPane->moveCursor(QTextCursor::End);
}

void PaneView::onStartOffCellEdit(bool blank, QKeyEvent* ke)
{
    prepareEditorPaneEdit(blank);
    const QSignalBlocker block(m_editorPane);
    m_editorPane->setFocus(Qt::OtherFocusReason);
    if (ke) {
        // The key pressed in the table is replayed in the editor pane as a copy, which leaves the
        // accepted state of the original event alone. A null event only moves focus and cursor.
        QKeyEvent copy(ke->type(), ke->key(), ke->modifiers(), ke->text());
        m_editorPane->handleKeyPress(&copy);
    }
    m_editorPane->moveCursor(QTextCursor::End);
}

// Sends the full text to the table on each change. Fills from fillEditorPane do not arrive here
// because they block signals.
void PaneView::onEditorPaneTextChanged()
{
    if (m_currentTableView)
        m_currentTableView->onCellTextEdited(m_editorPane->toPlainText());
}

// The edit is ended before focus returns to the table, so the table is no longer editing when it
// gets the keyboard.
void PaneView::onEditingFinished()
{
    if (!m_currentTableView)
        return;
    m_currentTableView->stopEditing(true);
    m_currentTableView->setFocus(Qt::OtherFocusReason);
}

void PaneView::onNextRowWithColumnReset()
{
    if (m_currentTableView)
        m_currentTableView->nextRowWithColumnReset();
}

void PaneView::onNextColumnWithColumnReset()
{
    if (m_currentTableView)
        m_currentTableView->nextColumnWithColumnReset();
}

void PaneView::onPreviousColumnWithColumnReset()
{
    if (m_currentTableView)
        m_currentTableView->previousColumnWithColumnReset();
}

// Reached when the user enters the editor pane directly, by a click for example; the table then
// has to be told that an edit begins.
void PaneView::onEditorPaneFocusIn()
{
    if (m_currentTableView)
        m_currentTableView->startEditing(false, false);
}

// Opens the pane to its remembered height or closes it, remembering the present one. Asking to
// show an open pane only updates that height.
void PaneView::showEditorPane(bool show, bool animate)
{
    if (Setting* setting = m_settings.setting(SettingId::ShowEditorPane))
        setting->value = show;
    const int h = m_splitter->sizes().value(1);
    int target = 0;
    if (h == 0) {
        if (show) {
            m_editorPane->show();
            target = m_editorPaneShowHeight;
            // The context signals go out before any change of height: setEditorPaneHeightSlot
            // hides the pane at height 0 unless m_context contains EditorPaneOpen, and an opening
            // animation starts at 0.
            emit addContextSignal(EditorPaneOpen);
        } else {
            m_editorPane->hide();
            emit removeContextSignal(EditorPaneOpen);
        }
    } else {
        m_editorPaneShowHeight = h;
        if (show)
            return;
        emit removeContextSignal(EditorPaneOpen);
    }
    if (!animate) {
        setEditorPaneHeightSlot(target);
        return;
    }
    // A running animation is stopped first, and the new one starts from the present height, so
    // reversing it midway does not jump.
    m_editorPaneAnimation->stop();
    m_editorPaneAnimation->setStartValue(h);
    m_editorPaneAnimation->setEndValue(target);
    m_editorPaneAnimation->start();
}

// Used for each step of the animation and for a direct change. The tables get what the pane and
// the handle leave: with a splitter 605 high, a handle of 5 and h = 200 they get 400.
void PaneView::setEditorPaneHeightSlot(const QVariant height_var)
{
    const int h = height_var.toInt();
    // Text held back while the pane was closed is set before the pane gains height, so it does not
    // open on old content.
    if (h > 0 && m_paneFill == PaneFill::Stale)
        fillEditorPane(m_paneReadOnly);
    m_splitter->setSizes({m_splitter->height() - m_splitter->handleWidth() - h, h});
    if (h == 0 && !(int(m_context) & int(EditorPaneOpen)))
        m_editorPane->hide();
}

// Gives the table that sent the signal its own label, laid over the splitter. The map ties label
// to table, so several tables can load at once. FileOpen is withdrawn only if the loading table is
// the current one.
void PaneView::onStartProgressUpdate()
{
    auto* view = qobject_cast<TableView*>(sender());
    if (!view)
        return;
    auto* label = new QLabel(this);
    m_progressLabels[view] = label;
    m_currentProgressLabel = label;
    label->setAlignment(Qt::AlignCenter);
    label->setFont(QFont(QStringLiteral("Lucida Sans Unicode"), std::max(1, int(75 / screenScaleFactor()))));
    label->setGeometry(m_splitter->geometry());
    label->setText(QStringLiteral("0%"));
    label->show();
    label->raise();
    if (view == m_currentTableView)
        emit removeContextSignal(FileOpen);
    view->onStartProgressUpdate();
}

void PaneView::onLoadProgressUpdate(int curr_num_reports, int num_total_reports, int filesize_mb)
{
    auto* view = qobject_cast<TableView*>(sender());
    if (!view)
        return;
    const auto label = m_progressLabels.find(view);
    if (label != m_progressLabels.end()) {
        // Integer division rounds down, so 3 of 8 reports show 37%. The lower bound of 1 avoids
        // dividing by zero.
        const int percent = curr_num_reports * 100 / std::max(num_total_reports, 1);
        label->second->setText(QStringLiteral("%1%").arg(percent));
    }
    view->onLoadProgressUpdate(curr_num_reports, num_total_reports, filesize_mb);
}

// The label goes first, then the table finishes its own part, and loadFinishedSignal comes last,
// when listeners find the table ready. The context changes only for the current table; another one
// gets FileOpen and Navigating when it is switched to.
void PaneView::onLoadFinished()
{
    auto* view = qobject_cast<TableView*>(sender());
    if (!view)
        return;
    const auto label = m_progressLabels.find(view);
    if (label != m_progressLabels.end()) {
        label->second->hide();
        label->second->deleteLater();
        if (m_currentProgressLabel == label->second)
            m_currentProgressLabel = nullptr;
        m_progressLabels.erase(label);
    }
    view->onLoadFinished();
    if (view == m_currentTableView)
        emit addContextSignal(FileOpen | Navigating | FileOnDisk);
    emit loadFinishedSignal(view);
}

// When a drag of the handle ends, the context is matched to the pane's state and an open height is
// remembered for the next showEditorPane. The event is passed on, so the splitter still handles
// the release itself.
bool PaneView::eventFilter(QObject* object, QEvent* event)
{
    if (object == m_splitter->handle(1) && event->type() == QEvent::MouseButtonRelease) {
        const int h = m_splitter->sizes().value(1);
        if (h > 0) {
            emit addContextSignal(EditorPaneOpen);
            m_editorPaneShowHeight = h;
        } else {
            emit removeContextSignal(EditorPaneOpen);
        }
    }
    return QWidget::eventFilter(object, event);
}

// The pane has no use for the keyboard itself and passes focus on to the current table.
void PaneView::focusInEvent(QFocusEvent* event)
{
    if (m_currentTableView)
        m_currentTableView->setFocus(Qt::OtherFocusReason);
    QWidget::focusInEvent(event);
}

void PaneView::resizeEvent(QResizeEvent* event)
{
    // The launcher's width and position across depend on the pane's width, so a change of height
    // alone does not move it.
    const bool widthChanged = event->size().width() != event->oldSize().width();
    if (widthChanged)
        moveLauncher();
    QWidget::resizeEvent(event);
}
