#pragma once

#include "commands/Commands.h"
#include "core/Context.h"
#include "core/Range.h"
#include "model/SortState.h"
#include "settings/Settings.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <map>
#include <vector>

class AbstractTableView;
class EditorPane;
class Launcher;
class PrevOptionWidget;
class QKeyEvent;
class QLabel;
class QSplitter;
class QStackedLayout;
class QVariantAnimation;
class PaneTabBar;
class QVBoxLayout;
class TableView;

// The area of a main window that shows the tab bar, the open files' table views stacked with
// only the current one visible, the editor pane below them in a splitter, and the launcher
// floating over the grid. It relays the current view's signals under its own name, so that
// the window connects once, and shows each view's loading progress.
class PaneView : public QWidget
{
    Q_OBJECT

public:
    PaneView(Commands& commands, QWidget* parent = nullptr);
    ~PaneView() override;

    bool addTableView(TableView* table_view);
    bool removeTableView(TableView* table_view);
    bool setCurrentTableView(TableView* table_view);
    TableView* currentTableView() const { return m_currentTableView; }
    std::vector<QWidget*> tableViews() const;
    int tableViewCount() const;
    int indexOfTableView(QWidget* table_view) const;
    TableView* findTableView(QString filepath) const;
    void setContext(Context context);
    void setSettings(Settings settings);
    void processSettings();
    void setLauncher(Launcher* launcher);
    Launcher* launcher() const;
    void closeLauncher();
    void moveLauncher();
    void addPrevOptionWidget(PrevOptionWidget* widget);
    void setEditorPaneShowHeight(int height) { m_editorPaneShowHeight = height; }
    int editorPaneShowHeight() const { return m_editorPaneShowHeight; }
    void showEditorPane(bool show, bool animate);
    // Takes the window's tab strip and shows it above the tables; only the first call counts.
    void setTabBar(PaneTabBar* tab_bar);
    PaneTabBar* tabBar() const { return m_tabBar; }
    EditorPane* editorPane() const { return m_editorPane; }
    QSplitter* splitter() const { return m_splitter; }
    QLabel* currentProgressLabel() const { return m_currentProgressLabel; }
    // The widget that takes the focus when the launcher goes (null: the current view).
    void setFocusAfterLauncher(QWidget* widget) { m_focusAfterLauncher = widget; }

public slots:
    void clearPrevOptionList();
    const std::vector<PrevOptionWidget*>& prevOptions() const { return m_prevOptions; }
    void setEditorPaneHeightSlot(const QVariant height_var);
    void onLauncherDestroyed();
    void onCloseLauncherAggresively();
    void onTabIndexChanged(TableView* table_view);
    void onMainCellChanged(Range main_cell, qsizetype text_length);
    void onStartOffCellEdit(bool blank, bool move_cursor_to_end);
    void onStartOffCellEdit(bool blank, QKeyEvent* ke);
    void onEditorPaneTextChanged();
    void onEditingFinished();
    void onNextRowWithColumnReset();
    void onNextColumnWithColumnReset();
    void onPreviousColumnWithColumnReset();
    void onEditorPaneFocusIn();
    void onStartProgressUpdate();
    void onLoadProgressUpdate(int curr_num_reports, int num_total_reports, int filesize_mb);
    void onLoadFinished();
    void onPrevOptionGoHere();

signals:
    void addContextSignal(Context context);
    void removeContextSignal(Context context);
    void tableSizeChangedSignal(int num_raw_rows, int num_raw_cols, int num_model_rows, int num_model_cols);
    void selectionSizeChangedSignal(RangeSize selection_size);
    void selectionChangedSignal(TableView* table_view);
    void selectionExpandingSignal(AbstractTableView* table_view);
    void mainCellChangedSignal(Range main_cell, qsizetype text_length);
    void mainCellLengthChangedSignal(int cell_length);
    void loadFinishedSignal(TableView* table_view);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void connectCurrentView(TableView* view, bool connect_it);
    // The editor pane takes the main cell's text while it is open, else when it opens.
    void showMainCellInEditorPane(const Range& main_cell, qsizetype text_length);
    bool editorPaneOpen() const;
    qsizetype charsTheEditorPaneShows() const;
    // Puts the main cell's text into the editor pane; with `first_part` only what fills the
    // pane, the rest on a later turn of the event loop.
    void fillEditorPane(bool first_part);
    // An edit in the pane starts from the whole text (or none, typing over it), no rest to come.
    void prepareEditorPaneEdit(bool blank);

    PaneTabBar* m_tabBar = nullptr;
    QVBoxLayout* m_layout = nullptr;
    QWidget* m_viewContainer = nullptr;
    QStackedLayout* m_viewStack = nullptr;
    TableView* m_currentTableView = nullptr;
    QSplitter* m_splitter = nullptr;
    QPointer<Launcher> m_launcher;
    // The open launcher's address, only compared: it is still needed while the launcher is
    // destroyed, when it is no longer a Launcher and m_launcher must not be read.
    const QObject* m_launcherObject = nullptr;
    QPointer<QWidget> m_focusAfterLauncher;
    std::vector<PrevOptionWidget*> m_prevOptions;
    EditorPane* m_editorPane = nullptr;
    int m_editorPaneShowHeight = 80;
    // What the editor pane shows of the main cell: its text, or a huge cell's beginning, read-only.
    QString m_paneText;
    bool m_paneReadOnly = false;
    // Whether the editor pane holds that text, only the part that shows of it, or an older one.
    enum class PaneFill { Done, Rest, Stale };
    PaneFill m_paneFill = PaneFill::Done;
    // Counts the texts the pane was given and the edits begun in it: a rest meant for an
    // older one is dropped.
    quint64 m_paneFills = 0;
    QVariantAnimation* m_editorPaneAnimation = nullptr;
    std::map<TableView*, QLabel*> m_progressLabels;
    QLabel* m_currentProgressLabel = nullptr;
    Settings m_settings;
    Context m_context = Context(0);
};
