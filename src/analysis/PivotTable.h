#pragma once

#include "analysis/PivotTableWidgetWorker.h"
#include "settings/Settings.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QThread>
#include <QWidget>

#include <memory>
#include <vector>

class AnalysisHeaderWidget;
class AnalysisTableView;
class QAction;
class QLabel;
class QTableWidgetSelectionRange;

// The six layouts of a pivot table.
enum PivotTableDisplayType : int {
    LeftHeadersOneMeasure = 0,
    LeftHeadersManyMeasures = 1,
    TopHeadersOneMeasure = 2,
    TopHeadersManyMeasures = 3,
    LeftAndTopHeaders = 4,
    NoMeasures = 5,
};

// The values of one table's grid, row by row: a measure of a group, or nothing where the
// group does not exist.
struct PivotCells
{
    enum Kind : unsigned char { Absent = 0, Number = 1, Integer = 2 };
    int rows = 0;
    int cols = 0;
    std::vector<double> values;
    std::vector<unsigned char> kinds;
};
using PivotCellsPtr = std::shared_ptr<const PivotCells>;
Q_DECLARE_METATYPE(PivotCellsPtr)
Q_DECLARE_METATYPE(PivotTableDataType)
Q_DECLARE_METATYPE(PivotTableDisplayType)

// The grid of one pivot table: looks the values up in the computed cells and formats the
// texts when asked, so a large grid holds no text per cell. Role 259 is the value, role 260
// whether it is a count.
class PivotTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int ValueRole = Qt::UserRole + 3;
    static constexpr int IntegerRole = Qt::UserRole + 4;

    explicit PivotTableModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void setCells(PivotCellsPtr cells);
    // Rewrites every text (emits dataChanged over the grid).
    void setTextFormat(bool useThousands, char decimal, char group);

    QFont font;

private:
    PivotCellsPtr m_cells;
    bool m_useThousands = false;
    char m_decimal = '.';
    char m_group = ',';
};

// Works out one table's cell values from the groups on the table's own thread.
class PivotTableWorker : public Worker
{
    Q_OBJECT

public:
    using Worker::Worker;

    // The n-th selected measure (from 0), or NoMeasure when fewer are selected.
    static PivotTableDataType getDataTypeAt(const PivotTableConfig& config, int n);
    static double measureValue(const StatParams& params, PivotTableDataType type);

public slots:
    void compute(PivotResultPtr result, PivotTableConfig config, PivotTableDataType type, int data_index,
                 int num_data_rows, int num_data_cols, PivotTableDisplayType display_type);

signals:
    // completed is false when the run was cancelled; the cells are then not to be shown.
    void finishedSignal(bool completed, PivotCellsPtr cells);
};

// One table of a pivot result: a title over the left header, the top header and the grid,
// all sized to their contents. Copied from its menu, whole or the selected cells; choosing
// header cells selects the grid's rows or columns under them.
class PivotTable : public QWidget
{
    Q_OBJECT

public:
    explicit PivotTable(QWidget* parent = nullptr);
    PivotTable(PivotTableConfig config, PivotTableDataType type, QStringList data_titles, int data_index,
               bool use_thousands, PivotResultPtr result, QStringList left_titles, QStringList top_titles,
               QWidget* parent);
    ~PivotTable() override;

    static PivotTableDisplayType getDisplayType(const PivotTableConfig& config);
    // The grid's rows and columns for a layout.
    static QSize gridSize(const PivotTableConfig& config, PivotTableDisplayType display, std::size_t left_sets,
                          std::size_t top_sets);

    void applySettings(Settings settings);
    // Builds, fills and sizes the table; false when the run was cancelled meanwhile.
    bool setupTable(std::shared_ptr<bool> cancel_flag, std::shared_ptr<QMutex> cancel_mutex);
    void setCancelState(std::shared_ptr<bool> cancel_flag, std::shared_ptr<QMutex> cancel_mutex);
    void refreshCellTexts(bool first);
    void setUseThousands(bool use) { m_useThousands = use; }
    // Both texts of the whole table (title, field titles, headers, cells) as the copy puts
    // them on the clipboard.
    void copyTable();
    QStringList getHeaderTitles(bool left, bool quote) const;

    QString title() const;
    PivotTableModel* dataModel() const { return m_model; }
    AnalysisTableView* dataView() const { return m_view; }
    AnalysisHeaderWidget* leftHeader() const { return m_leftHeader; }
    AnalysisHeaderWidget* topHeader() const { return m_topHeader; }
    QList<QAction*> tableActions() const;

signals:
    void computeSignal(PivotResultPtr result, PivotTableConfig config, PivotTableDataType type, int data_index,
                       int num_data_rows, int num_data_cols, PivotTableDisplayType display_type);
    void updateProgressSignal(float proportion);
    void endLoopSignal();

public slots:
    void onComputationFinished(bool completed, PivotCellsPtr cells);
    void onCopy();
    void onCopyTable();
    void onSelectAll();
    void onCustomContextMenu(QPoint pos);
    void onClearHeaderSelection();
    void onLeftHeaderSelectionChanged(QList<QTableWidgetSelectionRange> range_list, bool new_selection);
    void onTopHeaderSelectionChanged(QList<QTableWidgetSelectionRange> range_list, bool new_selection);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Selects the grid's rows (or columns) under the header's ranges; a new selection first
    // clears the grid's and the other header's.
    void selectHeaderLines(const QList<QTableWidgetSelectionRange>& range_list, bool new_selection, bool rows);
    void fillLeftHeader(int left_cols);
    void fillTopHeader(int top_rows);
    void adjustSizes(bool first);

    QLabel* m_titleLabel = nullptr;
    PivotTableModel* m_model = nullptr;
    AnalysisTableView* m_view = nullptr;
    AnalysisHeaderWidget* m_leftHeader = nullptr;
    AnalysisHeaderWidget* m_topHeader = nullptr;
    QWidget* m_container = nullptr;
    PivotTableConfig m_config;
    PivotTableDataType m_type = Sum;
    PivotTableDisplayType m_display = NoMeasures;
    QString m_dataTitle;
    QStringList m_dataTitles;
    QStringList m_leftTitles;
    QStringList m_topTitles;
    int m_dataIndex = 0;
    PivotResultPtr m_result;
    Settings m_settings;
    bool m_useThousands = false;
    QAction* m_copyAction = nullptr;
    QAction* m_copyTableAction = nullptr;
    QAction* m_selectAllAction = nullptr;
    QThread m_thread;
    PivotTableWorker* m_worker = nullptr;
    std::shared_ptr<bool> m_cancelFlag;
    std::shared_ptr<QMutex> m_cancelMutex;
    bool m_completed = false;
};
