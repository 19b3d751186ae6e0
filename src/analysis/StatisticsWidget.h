#pragma once

#include "analysis/StatisticsWidgetWorker.h"
#include "core/Range.h"
#include "settings/Settings.h"
#include "widgets/TranslatedTexts.h"

#include <QMetaType>
#include <QThread>
#include <QWidget>

#include <array>
#include <vector>

class AnalysisRunState;
class AnalysisTableModel;
class AnalysisTableView;
class QPushButton;
class TableModel;
class ToggleButton;

// One row of the statistics grid, kept in its cells at the user role.
struct Statistic
{
    enum Kind : int { Double = 0, Integer = 1, NotSet = 2 };
    int id = 0;
    QString label;
    double value = 0;
    int intValue = 0;
    int kind = NotSet;
    bool noData = false;
};
Q_DECLARE_METATYPE(Statistic)

// The "Statistics" tab: twelve statistics of chosen columns or of the selected cells, one
// result column per column or group, computed on the tab's thread behind a progress dialog.
class StatisticsWidget : public QWidget
{
    Q_OBJECT

public:
    enum Scope : int { SelectedColumns = 0, AllColumns = 1, SelectedCells = 2, SelectionByColumns = 3 };

    StatisticsWidget(TableModel* model, Settings settings, QWidget* parent = nullptr);
    ~StatisticsWidget() override;

    void refreshData(int scope);
    void computeColumns(std::vector<int> model_cols);
    void computeSelection(bool by_columns);
    // Set the switch without its signal and re-apply; nothing is computed again.
    void setHideColsWithNoData(bool hide, bool refresh = true);
    void setUseThousandsSeparators(bool use, bool refresh = true);
    void applySettings(Settings settings);
    void copySelectedCells();
    void selectAll();

    AnalysisTableView* resultView() const { return m_view; }
    AnalysisTableModel* resultModel() const { return m_model; }
    ToggleButton* thousandsSwitch() const { return m_thousandsSwitch; }
    ToggleButton* hideSwitch() const { return m_hideSwitch; }
    AnalysisRunState* runState() const { return m_run; }
    StatisticsWidgetWorker* worker() const { return m_worker; }
    int scope() const { return m_scope; }
    std::vector<int> sameColumns() const { return m_sameCols; }

signals:
    void destroyedSignal();
    void thousandsSeparatorsToggledSignal(bool use);
    void hideColsWithNoDataToggledSignal(bool hide);
    void computeStatisticsSignal(StatisticsParams params);
    void endComputeStatisticsLoopSignal();

public slots:
    void onCopyAllButtonClicked();
    void onCopySelectedButtonClicked();
    void onRefreshSameColsButtonClicked();
    void onRefreshSelColsButtonClicked();
    void onRefreshAllColsButtonClicked();
    void onRefreshSelectedCellsButtonClicked();
    void onRefreshSelectedCellsByColsButtonClicked();
    void updateProgress(float proportion);
    void onProgressUpdateCanceled();
    void onComputeStatisticsFinished(bool completed, std::vector<ColumnStatistics> results);
    void onProgressUpdateComplete();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setupUi();
    void createButtons();
    // Sends the request and waits for its answer; the labels are the grid's once it completes.
    void run(StatisticsParams params, QStringList labels, bool showTitleRow);
    void addResultColumn(const ColumnStatistics& result);
    // Each of these fits the grid to its contents after its change; the ...Texts and hide...
    // steps leave that to their caller, which makes several changes before one fit.
    void formatResults();
    void formatResultTexts();
    void applyHideColsWithNoData();
    void hideColsWithNoData();
    void fitTableToContents();

    AnalysisTableView* m_view = nullptr;
    AnalysisTableModel* m_model = nullptr;
    // The headings, buttons, groups and switches, in the language in effect.
    TranslatedTexts m_texts;
    TableModel* m_tableModel = nullptr;
    QPushButton* m_copyAllButton = nullptr;
    QPushButton* m_copySelectedButton = nullptr;
    QPushButton* m_sameColsButton = nullptr;
    QPushButton* m_selColsButton = nullptr;
    QPushButton* m_allColsButton = nullptr;
    QPushButton* m_selCellsButton = nullptr;
    QPushButton* m_selCellsByColsButton = nullptr;
    ToggleButton* m_thousandsSwitch = nullptr;
    ToggleButton* m_hideSwitch = nullptr;
    std::vector<int> m_sameCols;
    RangeVector m_storedSelection;
    int m_scope = SelectedColumns;
    Settings m_settings;
    QThread m_thread;
    StatisticsWidgetWorker* m_worker = nullptr;
    AnalysisRunState* m_run = nullptr;
    bool m_showTitleRow = true;
    // The labels and title row of the run in flight, taken over when it completes.
    QStringList m_pendingLabels;
    bool m_pendingShowTitleRow = true;
    std::array<Statistic, 12> m_templates;
};
