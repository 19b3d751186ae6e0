#pragma once

#include "analysis/PivotTableWidgetWorker.h"
#include "core/QueryRecords.h"
#include "core/Range.h"
#include "core/Worker.h"
#include "model/TableModel.h"
#include "settings/Settings.h"

#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class AnalysisRunState;
class PivotTable;
class PivotTableControlsWidget;
class QLabel;
class QPushButton;
class QScrollArea;

// The "Pivot Table" tab: the pivot controls over a scroll area holding a grid of pivot
// tables. The grouping runs on the tab's thread behind a progress dialog; the tables are
// rebuilt a quarter of a second after the last change of the controls, and a message over the
// result area says what is missing when no table can be shown.
class PivotTableWidget : public QWidget
{
    Q_OBJECT

public:
    // The largest grid the tab lays out: rows and columns of one table, rows and columns of all
    // tables together, and cells of all tables. Beyond them the result is refused with a message.
    static constexpr int kMaxTableRows = 100000;
    static constexpr int kMaxTableCols = 10000;
    static constexpr qint64 kMaxTotalRows = 200000;
    static constexpr qint64 kMaxTotalCols = 20000;
    static constexpr qint64 kMaxCells = 1000000;

    PivotTableWidget(TableModel* model, Settings settings, QWidget* parent = nullptr);
    ~PivotTableWidget() override;

    void pivotSelectedColumns();
    void applySettings(Settings settings);
    void setUseThousandsSeparators(bool use, bool recompute);
    bool useThousandsSeparators() const;
    static std::vector<PivotTableDataType> getSelectedMeasures(const PivotTableConfig& config);

    // The message over the result area while it is shown (rich text), else empty.
    QString message() const;
    bool computeButtonShown() const;
    QPushButton* computeButton() const { return m_computeButton; }
    PivotTableControlsWidget* controls() const { return m_controls; }
    const std::vector<std::vector<PivotTable*>>& tableGrid() const { return m_tableGrid; }
    QWidget* resultContainer() const { return m_resultContainer; }
    PivotTableConfig configuration() const { return m_config; }
    QTimer* debounceTimer() const { return m_timer; }
    AnalysisRunState* runState() const { return m_run; }

signals:
    void destroyedSignal();
    void thousandsSeparatorsToggledSignal(bool use);
    void computePivotTableDataSignal(PivotRequest request);
    // Declared for the window's filter relay; the pivot tables filter nothing.
    void includeFilterInListSignal(FilterData filter);
    void removeFilterSignal(Range range);

public slots:
    void onAddButtonClicked();
    void onRefreshButtonClicked();
    void onClearButtonClicked();
    void onComputeButtonClicked();
    void onControlsChanged();
    void refreshBasedOnControls();
    void updateProgress(float proportion);
    void onProgressUpdateCanceled();
    void onProgressUpdateComplete();
    void onComputePivotTableDataFinished(bool completed, PivotResultPtr result = {}, PivotTableConfig config = {});

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setupUi();
    void addSelectedColumns();
    void pivotData(bool recompute);
    void startProgress();
    void resetProgressStages();
    // False when a table was cancelled while built, or the result is too large to show.
    bool createPivotTables();
    void layoutPivotTables();
    void resizeTableContainer();
    void refreshMessage(bool halted);
    // Shows the message made by `text`, read again at a change of language.
    void showMessageText(std::function<QString()> text, bool showCompute);
    void setMessageText();
    void clearTables(bool clear_config);
    void removeResultContainer();
    void holdTable(bool hold);
    QStringList fieldTitles(const std::vector<int>& cols, std::size_t offset) const;

    TableModel* m_tableModel = nullptr;
    QPointer<TableModel> m_liveModel;
    Settings m_settings;
    PivotTableControlsWidget* m_controls = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    QPointer<QWidget> m_resultContainer;
    QWidget* m_messageOverlay = nullptr;
    QLabel* m_messageLabel = nullptr;
    QPushButton* m_computeButton = nullptr;
    std::function<QString()> m_messageText;
    std::vector<std::vector<PivotTable*>> m_tableGrid;
    PivotTableConfig m_config;
    PivotResultPtr m_result;
    QTimer* m_timer = nullptr;
    QThread m_thread;
    PivotTableWidgetWorker* m_worker = nullptr;
    AnalysisRunState* m_run = nullptr;
    WorkerProgress m_progress;
    bool m_progressActive = false;
    // A grouping run or a table build is in flight: control changes wait for it.
    bool m_running = false;
    std::unique_ptr<TableModel::BusyScope> m_busy;
};
