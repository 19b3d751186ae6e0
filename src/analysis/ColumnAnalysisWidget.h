/*
 * Puts the figures of a column analysis into a grid and leaves the counting to a worker object, so
 * that the widget itself only asks and shows. A request goes out as computeAnalysisSignal, with
 * the parameter that the worker's computeAnalysis takes, and onComputeAnalysisFinished accepts
 * what the worker's finishedSignal carries. The grid's model, the thread and the pending labels
 * are state that outlasts a single call.
 */
#pragma once

#include "analysis/ColumnAnalysisWidgetWorker.h"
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

// One row of the column analysis grid, kept in its cells at the user role + 1.
struct ColumnAnalysis
{
    enum Kind : int { Integer = 0, Percentage = 1, Text = 2, NotSet = 3 };
    int id = 0;
    QString label;
    int intValue = 0;
    double value = 0;
    QString text;
    // Starts as NotSet, so a row still holding the default zeros can be told from one whose count
    // is 0.
    int kind = NotSet;
};
Q_DECLARE_METATYPE(ColumnAnalysis)

// The "Column Analysis" tab: how the fields of chosen columns are filled, how long they are
// and which kinds of values they hold.
class ColumnAnalysisWidget : public QWidget
{
    Q_OBJECT

public:
    ColumnAnalysisWidget(TableModel* model, Settings settings, QWidget* parent = nullptr);
    ~ColumnAnalysisWidget() override;

    // 0 the selected columns, 1 all columns.
    void refreshData(int scope);
    void computeColumns(std::vector<int> model_cols);
    void setUseThousandsSeparators(bool use, bool refresh);
    void applySettings(Settings settings);
    void copySelectedCells();
    void selectAll();

    AnalysisTableView* resultView() const { return m_view; }
    AnalysisTableModel* resultModel() const { return m_model; }
    ToggleButton* thousandsSwitch() const { return m_thousandsSwitch; }
    AnalysisRunState* runState() const { return m_run; }

signals:
    void destroyedSignal();
    void thousandsSeparatorsToggledSignal(bool use);
    // A queued call copies the titles and column numbers, but tableData only as a pointer: the
    // table must outlive the run.
    void computeAnalysisSignal(ColumnAnalysisParams params);
    void endComputeAnalysisLoopSignal();

public slots:
    void updateProgress(float proportion);
    void onProgressUpdateCanceled();
    void onCopyAllButtonClicked();
    void onCopySelectedButtonClicked();
    void onRefreshSameColsButtonClicked();
    void onRefreshSelColsButtonClicked();
    void onRefreshAllColsButtonClicked();
    // Each result's column is its place in the run: raw columns 4 and 9 come back as 0 and 1.
    void onComputeAnalysisFinished(bool completed, std::vector<ColumnAnalysisResult> results);
    void onProgressUpdateComplete();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setupUi();
    // The valueTypes are flags added together, so 5 means numbers (1) and texts (4). A column
    // without rows has a fieldCount of 0, which no percentage may divide by.
    void addResultColumn(const ColumnAnalysisResult& result);
    void formatResults();
    void fitTableToContents();

    AnalysisTableView* m_view = nullptr;
    AnalysisTableModel* m_model = nullptr;
    // The headings, buttons, groups and switch, in the language in effect.
    TranslatedTexts m_texts;
    TableModel* m_tableModel = nullptr;
    QPushButton* m_copyAllButton = nullptr;
    QPushButton* m_copySelectedButton = nullptr;
    QPushButton* m_sameColsButton = nullptr;
    QPushButton* m_selColsButton = nullptr;
    QPushButton* m_allColsButton = nullptr;
    ToggleButton* m_thousandsSwitch = nullptr;
    std::vector<int> m_sameCols;
    Settings m_settings;
    // Destroying a QThread that still runs ends the program, so it must have finished before the
    // members are destroyed.
    QThread m_thread;
    ColumnAnalysisWidgetWorker* m_worker = nullptr;
    AnalysisRunState* m_run = nullptr;
    QStringList m_pendingLabels;
    std::array<ColumnAnalysis, 7> m_templates;
};
