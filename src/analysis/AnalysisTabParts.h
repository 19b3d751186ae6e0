#pragma once

#include "core/NumberUtils.h"
#include "core/Worker.h"
#include "widgets/ProgressDialog.h"

#include <QEventLoop>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QThread>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class AnalysisTableModel;
class AnalysisTableView;
class QAbstractItemModel;
class QGroupBox;
class QHBoxLayout;
class QVBoxLayout;
class QWidget;
class TableModel;
class ToggleButton;

// Pieces the analysis tabs share: their buttons, groups, control bars and fonts, the set-up and
// fitting of their grids, the columns a request reads, their worker threads, and the cancel
// state, progress dialog and wait of a run.

// A flat button of the control bars: fixed size, "Helvetica" at 9 points over the screen
// scale, focus by click only.
QPushButton* makeAnalysisButton(const QString& text, QWidget* parent, int width = 130, int height = 24);
// An analysis button whose click calls the tab's slot.
template <typename Tab>
QPushButton* makeTabButton(const QString& text, Tab* tab, void (Tab::*onClicked)())
{
    QPushButton* button = makeAnalysisButton(text, tab);
    QObject::connect(button, &QAbstractButton::clicked, tab, onClicked);
    return button;
}
// A flat group box with its title aligned as given.
QGroupBox* makeFlatGroup(const QString& title, Qt::Alignment alignment, QWidget* parent);
// A switch of an options group, 25 high.
ToggleButton* makeOptionSwitch(const QString& text, QWidget* parent);
// Sets the switch with the signals of both the tab and the switch blocked meanwhile.
void setSwitchQuietly(QObject* tab, ToggleButton* toggle, bool checked);

// A tab's control bar: groups side by side 12 apart, flush with the bar's edges, 125 high and
// at least minimumWidth wide (exactly that wide while width fitting is off). Returns the
// bar's layout; the bar is its parent widget.
QHBoxLayout* makeControlBar(int minimumWidth, QWidget* parent);
// Adds a flat group of buttons, one under the other 6 apart, to the bar; the buttons take the
// width of the widest and the group is at least as wide as they are and its title.
QVBoxLayout* addButtonGroup(QHBoxLayout* bar, const QString& title, std::initializer_list<QAbstractButton*> buttons,
                            Qt::Alignment alignment = Qt::AlignHCenter);
// Adds a flat group of switches, one under the other 6 apart and pushed to its top, to the bar.
QGroupBox* addOptionsGroup(QHBoxLayout* bar, const QString& title, Qt::Alignment alignment,
                           std::initializer_list<QWidget*> switches);
// The tab's own layout: the control bar over the grid's area, 12 apart inside a margin of 3;
// with stretchBelow, the space left over goes below the grid.
void layOutTab(QWidget* tab, QHBoxLayout* bar, QWidget* gridArea, bool stretchBelow);

// The result grid's view of the model: no focus, fixed sections, the vertical scroll bar as
// given.
void setUpResultView(AnalysisTableView* view, QAbstractItemModel* model, Qt::ScrollBarPolicy verticalScrollBar);
// A widget holding the grid alone, flush with its edges.
QWidget* makeGridArea(AnalysisTableView* view, QWidget* parent);
// The grid of a tab with fixed rows (setUpResultView with no vertical scroll bar, setGridFonts):
// one row per label and no result columns yet. Returns the grid's area (makeGridArea).
QWidget* makeRowGridArea(AnalysisTableView* view, AnalysisTableModel* model, const QStringList& rowLabels,
                         QWidget* parent);
// A row label of a tab with fixed rows, and the disambiguation it is translated with.
struct RowLabel
{
    const char* source;
    const char* comment;
};
// Numbers a tab's row templates in order and gives each its untranslated label.
template <typename Row, std::size_t N>
void numberRowTemplates(std::array<Row, N>& rows, const RowLabel (&labels)[N])
{
    for (std::size_t id = 0; id < N; ++id) {
        rows[id].id = int(id);
        rows[id].label = QString::fromLatin1(labels[id].source);
    }
}
// "Lucida Sans Unicode" at 10 points over the screen scale on both headers; the model's cell
// font is the view's font at that size.
void setGridFonts(AnalysisTableView* view, AnalysisTableModel* model);
// Columns fitted to their contents, the view sized to show every row and column.
void fitGridToContents(AnalysisTableView* view);
// The decimal and group characters of a number format: '.' and ',' for 0, else ',' and '.'.
std::pair<char, char> numberSeparators(int numberFormat);

// Every model column of the table, in order.
std::vector<int> allModelColumns(const TableModel& model);
// The columns' numbers: the labels of the result grid's columns.
QStringList columnNumberLabels(const std::vector<int>& columns);

// The whole columns a request reads: the ones given, or the selected ones when none are; their
// numbers label the result grid's columns.
struct ColumnsRequest
{
    std::vector<int> columns;
    QStringList labels;
    QStringList titles;
};
// The request of a tab whose grid has a result column per table column; its columns become the
// tab's same columns. When the table has none of them, none: the same columns are forgotten and
// the grid keeps no columns.
std::optional<ColumnsRequest> columnsRequest(const TableModel& model, std::vector<int> columns,
                                             std::vector<int>& sameColumns, AnalysisTableModel* grid);

// The cancel flag and mutex a tab shares with its worker, and the progress dialog of the run
// in flight.
class AnalysisRunState : public QObject
{
    Q_OBJECT

public:
    explicit AnalysisRunState(QObject* parent = nullptr);
    ~AnalysisRunState() override;

    std::shared_ptr<bool> cancelFlag() const { return m_flag; }
    std::shared_ptr<QMutex> cancelMutex() const { return m_mutex; }

    // Clears the flag and opens the dialog (unless one is open); its Cancel sets the flag.
    void start(const QString& label, QWidget* parent);
    void setValue(float proportion);
    void setPercent(int percent);
    // Sets the flag, under the mutex.
    void cancel();
    void clearFlag();
    bool isCancelled() const;
    void closeDialog();
    ProgressDialog* dialog() const { return m_dialog; }

signals:
    void canceledSignal();

private:
    std::shared_ptr<bool> m_flag;
    std::shared_ptr<QMutex> m_mutex;
    QPointer<ProgressDialog> m_dialog;
};

// Moves a tab's worker to the tab's thread, which deletes it when it finishes and then tells
// the tab; the worker's progress goes to the tab's updateProgress. Starts the thread.
template <typename Tab>
void startTabWorker(Tab* tab, Worker* worker, QThread& thread)
{
    worker->moveToThread(&thread);
    QObject::connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    QObject::connect(&thread, &QThread::finished, tab, &Tab::onProgressUpdateComplete, Qt::QueuedConnection);
    QObject::connect(worker, &Worker::updateProgressSignal, tab, &Tab::updateProgress, Qt::QueuedConnection);
    thread.start(QThread::InheritPriority);
}

// Opens the run's progress dialog, sends the request to the tab's worker and waits in a local
// event loop until the tab emits its end signal.
template <typename Tab, typename Params>
void requestAndWait(Tab* tab, AnalysisRunState* run, const QString& label, void (Tab::*requestSignal)(Params),
                    void (Tab::*endSignal)(), Params params)
{
    run->start(label, tab);
    QEventLoop loop;
    QObject::connect(tab, endSignal, &loop, &QEventLoop::quit);
    (tab->*requestSignal)(std::move(params));
    loop.exec();
}
