#pragma once

#include "core/ExtensionData.h"
#include "core/FileParameters.h"
#include "filetools/CompareColumnsTypes.h"
#include "settings/Settings.h"
#include "widgets/TranslatedTexts.h"

#include <QMetaObject>
#include <QMutex>
#include <QPointer>
#include <QStringList>
#include <QThread>
#include <QWidget>

#include <deque>
#include <functional>
#include <memory>

class ColumnPickerWidget;
class CompareColumnsWorker;
class CompareResultsModel;
class ProgressDialog;
class QFileSystemWatcher;
class QGroupBox;
class QLabel;
class QMimeData;
class QPushButton;
class QTableView;
class TableModel;
class ToggleButton;

// One request for a side's table, queued until the main window has answered the one before.
struct CompareLoadRequest
{
    bool reload = false;
    bool is_a = true;
    QString filepath;
    QString delimiter;
    EncodingType encoding = EncodingType::UTF8;
    ParsingStandard parsing_standard = ParsingStandard::RFC_4180;
    int request_id = -1;
};

// "Compare and Reconcile Columns": compares one column of side A's table with one of side B's on
// a worker thread whenever both sides are ready or an option changes, lists the values only in
// A, in both and only in B, and sends reconciling edits and undo requests as signals. It changes
// no table itself and reads no file: each side's table is the main window's open tab of that
// file, asked for by request (CompareColumnsWindowSources.cpp).
class CompareColumnsWindow : public QWidget
{
    Q_OBJECT

public:
    CompareColumnsWindow(Settings settings, QString browse_folder, ExtensionDataVec extensions,
                         QStringList open_tab_paths, QStringList recent_paths, QStringList side_bar_paths,
                         QString current_tab_path, QWidget* parent = nullptr);
    ~CompareColumnsWindow() override;

    // The request of the comparison whose answer is shown; the reconciling edits read it.
    const CompareColumnsConfig& lastConfig() const { return m_lastConfig; }

    // ---- Called by the main window ----
    void refreshAndRecompare();
    void setUndoLastChangeEnabled(bool enabled);
    void setUndoAllChangesEnabled(bool enabled);
    void trackSourceLoad(bool is_a, TableModel* model, QString filepath, int request_id);
    void setSourceModel(bool is_a, TableModel* model, int request_id);
    void onFileClosed(QString filepath);
    bool isUsingFile(QString filepath) const;
    // Before the main window reloads or deletes a table: a running comparison that reads it is
    // stopped and waited for, and a waiting one that would read it is dropped.
    void releaseTable(TableModel* model);

    // ---- For tests and screenshots ----
    ColumnPickerWidget* pickerA() const { return m_pickerA; }
    ColumnPickerWidget* pickerB() const { return m_pickerB; }
    QLabel* statusLabel() const { return m_statusLabel; }
    QGroupBox* resultGroup(int list) const { return m_resultGroups[list]; }
    QStringList resultValues(int list) const;
    ToggleButton* caseSensitiveSwitch() const { return m_caseSwitch; }
    ToggleButton* trimSwitch() const { return m_trimSwitch; }
    // The "Add missing columns" switches of the A only, in both and B only groups.
    ToggleButton* addMissingSwitch(int list) const { return m_addMissing[list]; }
    QPushButton* button(const QString& objectName) const;
    ProgressDialog* compareProgressDialog() const { return m_compareProgress; }
    ProgressDialog* loadProgressDialog() const { return m_loadProgress; }
    bool isComparing() const { return m_runningRequestId != -1; }

signals:
    void removeRowsRequested(bool from_a, QStringList values);
    void selectCellsRequested(bool in_a, QStringList values);
    void addValuesRequested(bool to_a, QStringList values, bool merge_all_columns, bool add_missing_columns);
    void mergeColumnsRequested(bool from_a_to_b, QStringList values, bool add_missing_columns);
    void undoLastChangeRequestedSignal();
    void undoAllChangesRequestedSignal();
    void openFileRequestedSignal(bool is_a, QString filepath, int request_id);
    void reloadFileRequestedSignal(bool is_a, QString filepath, QString delimiter, EncodingType encoding,
                                   ParsingStandard parsing_standard, int request_id);
    void runComparisonSignal(CompareColumnsConfig config, int request_id);

public slots:
    void onSourceChanged();
    void onOptionsChanged();
    void onCompareWorkerFinished(int request_id, CompareColumnsResult result);
    void onCompareProgress(float proportion);
    void onCompareProgressCanceled();

    void onRemoveRowsAOnlyClicked();
    void onSelectCellsAOnlyClicked();
    void onAddCellsToBClicked();
    void onMergeColumnsToBClicked();
    void onRemoveRowsInABothClicked();
    void onRemoveRowsInBBothClicked();
    void onSelectCellsInABothClicked();
    void onSelectCellsInBBothClicked();
    void onMergeAToBBothClicked();
    void onMergeBToABothClicked();
    void onRemoveRowsBOnlyClicked();
    void onSelectCellsBOnlyClicked();
    void onAddCellsToAClicked();
    void onMergeColumnsToAClicked();

    // ---- Sources (CompareColumnsWindowSources.cpp) ----
    void onOpenFileRequested(bool is_a, QString filepath);
    void onReloadFileRequested(bool is_a, QString filepath, QString delimiter, EncodingType encoding,
                               ParsingStandard parsing_standard);
    void onLoadProgressUpdate(int curr_num_reports, int num_total_reports, int filesize_mb);
    void onLoadProgressFinished();
    void onLoadProgressModelCanceled();
    void onLoadProgressCanceled();
    void onWatchedFileChanged(QString path);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    enum ResultList { AOnly = 0, InBoth = 1, BOnly = 2 };

    void buildLayout();
    // The two sides' group boxes, each holding its picker, side by side.
    QWidget* buildSources();
    QWidget* buildResultGroup(int list);
    QPushButton* makeButton(const char* source, const QString& objectName, void (CompareColumnsWindow::*slot)());
    // The three result groups' titles, each with the count of its list.
    void showGroupTitles();
    // Shows the status line; text reads it in the language in effect, again at each change.
    void setStatus(std::function<QString()> text);
    CompareColumnsConfig configFromControls() const;
    void fillSource(CompareColumnsSource& source, ColumnPickerWidget* picker) const;
    void runComparison();
    void startComparison(const CompareColumnsConfig& config, int request_id);
    void stopRunningComparison();
    void showResult(const CompareColumnsResult& result);
    void clearResults();
    void showCompareProgressDialog();
    void closeCompareProgressDialog();
    static bool usesTable(const CompareColumnsConfig& config, const TableModel* model);

    // Sources
    ColumnPickerWidget* picker(bool is_a) const { return is_a ? m_pickerA : m_pickerB; }
    int& latestLoadId(bool is_a) { return is_a ? m_latestLoadIdA : m_latestLoadIdB; }
    void queueLoadRequest(CompareLoadRequest request);
    void sendNextLoadRequest();
    void releaseLoadRequest(int request_id);
    void clearLoadTracking();
    void showLoadProgressDialog(const QString& text);
    void closeLoadProgressDialog();
    void retargetWatcher();
    QStringList droppedPaths(const QMimeData* mime) const;

    Settings m_settings;
    // The texts of the window and its controls, in the order they are built.
    TranslatedTexts m_texts;
    std::function<QString()> m_statusText;
    CompareColumnsConfig m_lastConfig;
    CompareColumnsConfig m_runningConfig;
    CompareValueList m_results[3];
    QString m_error;
    bool m_canceled = false;

    ColumnPickerWidget* m_pickerA = nullptr;
    ColumnPickerWidget* m_pickerB = nullptr;
    ToggleButton* m_caseSwitch = nullptr;
    ToggleButton* m_trimSwitch = nullptr;
    ToggleButton* m_addMissing[3] = {};
    QGroupBox* m_resultGroups[3] = {};
    QTableView* m_resultTables[3] = {};
    CompareResultsModel* m_resultModels[3] = {};
    QPushButton* m_undoLastButton = nullptr;
    QPushButton* m_undoAllButton = nullptr;
    QLabel* m_statusLabel = nullptr;
    QFileSystemWatcher* m_watcher = nullptr;

    QThread m_workerThread;
    CompareColumnsWorker* m_worker = nullptr;
    std::shared_ptr<bool> m_cancelFlag;
    std::shared_ptr<QMutex> m_cancelMutex;
    ProgressDialog* m_compareProgress = nullptr;
    int m_nextRequestId = 1;
    int m_latestRequestId = 0;
    int m_runningRequestId = -1;
    CompareColumnsConfig m_pendingConfig;
    bool m_pending = false;
    int m_cancelledRequestId = -1;

    std::deque<CompareLoadRequest> m_loadQueue;
    int m_nextLoadId = 1;
    int m_latestLoadIdA = -1;
    int m_latestLoadIdB = -1;
    bool m_inFlight = false;
    int m_inFlightId = -1;
    QPointer<TableModel> m_trackedModel;
    bool m_trackedIsA = true;
    QString m_trackedPath;
    int m_trackedId = -1;
    bool m_trackedCancelled = false;
    QMetaObject::Connection m_trackedProgressConnection;
    QMetaObject::Connection m_trackedFinishedConnection;
    QMetaObject::Connection m_trackedCanceledConnection;
    ProgressDialog* m_loadProgress = nullptr;
};
