#pragma once

#include "filetools/SplitFileTypes.h"
#include "settings/Settings.h"
#include "widgets/TranslatedTexts.h"

#include <QMutex>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class Launcher;
class ProgressDialog;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class SplitFileWorker;
class TableModel;
class TableView;
class ToggleButton;

// "Split File": divides one open table into many files. The controls and their rules are in
// SplitFileWindowControls.cpp; the checks, the request, the prompts and the run on the
// window's worker thread here. The files written are handed back through
// openFilesRequestedSignal, which the main window connects.
class SplitFileWindow : public QWidget
{
    Q_OBJECT

public:
    SplitFileWindow(TableView* source_view, Settings settings, QWidget* parent = nullptr);
    ~SplitFileWindow() override;

    static QString defaultOutputFolder(const QString& source_file_path);

    void startSplit();
    SplitFileConfig buildConfig(bool ignore_rows, bool ignore_columns) const;
    bool runSplit(TableModel* source_model, const SplitFileConfig& config, SplitFileResult& result);
    // The plan of a request, made on the worker behind the progress dialog; empty when the
    // worker is missing.
    SplitPlanPointer runPlan(TableModel* source_model, const SplitFileConfig& config);
    // Whether a split of this table runs now (the main window then holds back reloading or
    // closing it).
    bool isSplitting(const TableModel* model) const;
    // Cancels a running split and waits until the worker no longer reads the source table;
    // called before the table reloads or goes.
    void stopReadingSource();

    void openColumnLauncher(bool for_group_column);
    void closeColumnLauncher();
    void fillStartRowsFromSelection();
    void fillStartColumnsFromSelection();

    // The rows (columns) the start text names, as model indices; nullopt when it is invalid.
    std::optional<std::vector<int>> parseStartRows() const;
    std::optional<std::vector<int>> parseStartColumns() const;

    // The "Select Folder" dialog; tests replace it. Answers the chosen folder, empty for none.
    std::function<QString(QWidget* parent, QString title, QString folder)> chooseFolder;

    // ---- For tests and screenshots ----
    QGroupBox* rowsGroup() const { return m_rowsGroup; }
    QGroupBox* columnsGroup() const { return m_colsGroup; }
    QSpinBox* rowFileCountBox() const { return m_rowFileCount; }
    QSpinBox* rowsPerFileBox() const { return m_rowsPerFile; }
    QDoubleSpinBox* fileSizeBox() const { return m_fileSize; }
    QSpinBox* lettersPerGroupBox() const { return m_lettersPerGroup; }
    QSpinBox* letterDivisionsBox() const { return m_letterDivisions; }
    QDoubleSpinBox* intervalBox() const { return m_interval; }
    QSpinBox* numericDivisionsBox() const { return m_numericDivisions; }
    QLineEdit* saveFolderEdit() const { return m_saveFolder; }
    QLineEdit* groupColumnEdit() const { return m_groupColumnEdit; }
    QLineEdit* separatorColumnEdit() const { return m_separatorColumnEdit; }
    QLineEdit* ruleEdit(int kind) const { return m_ruleEdits[kind]; }
    QPlainTextEdit* startRowsEdit() const { return m_startRowsEdit; }
    QPlainTextEdit* startColumnsEdit() const { return m_startColsEdit; }
    QPlainTextEdit* letterGroupsEdit() const { return m_letterGroupsEdit; }
    QCheckBox* inheritBox() const { return m_inherit; }
    QComboBox* delimiterCombo() const { return m_delimiterCombo; }
    QComboBox* encodingCombo() const { return m_encodingCombo; }
    QComboBox* lineEndingCombo() const { return m_lineEndingCombo; }
    QComboBox* parsingCombo() const { return m_parsingCombo; }
    QComboBox* separatorCombo() const { return m_separatorCombo; }
    QPushButton* splitButton() const { return m_splitButton; }
    ToggleButton* openFilesSwitch() const { return m_openFiles; }
    QButtonGroup* buttonGroup(const QString& name) const;
    QRadioButton* radio(const QString& objectName) const;
    Launcher* columnLauncher() const;
    int groupColumn() const { return m_groupColumn; }
    int separatorColumn() const { return m_separatorColumn; }
    bool isRunning() const { return m_running; }
    ProgressDialog* progressDialog() const { return m_progress; }

signals:
    void runSplitSignal(TableModel* source_model, SplitFileConfig config);
    void runPlannedSplitSignal(TableModel* source_model, SplitFileConfig config, SplitPlanPointer plan);
    void planSplitSignal(TableModel* source_model, SplitFileConfig config);
    void splitLoopFinishedSignal();
    // The files a split wrote, sorted by name, for the main window to open.
    void openFilesRequestedSignal(QStringList paths);

public slots:
    void onSplitWorkerFinished(SplitFileResult result);
    void onPlanWorkerFinished(SplitPlanPointer plan);
    void onSplitProgress(float proportion);
    void onSplitProgressCanceled();
    void onColumnLauncherSelected(QString column_string);
    void onColumnLauncherClosed();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // ---- Controls (SplitFileWindowControls.cpp) ----
    void buildControls();
    QWidget* buildRowsEqualPage();
    QWidget* buildRowsGroupsPage();
    QWidget* buildRangesPage(bool rows);
    QWidget* buildSeparatorsPage();
    QWidget* buildColumnsEqualPage();
    QWidget* buildOptions();
    void connectControls();
    void applyRowLabels();           // R1
    void applyEqualSplitEnabling();  // R2
    void applyGroupKindVisibility(); // R3
    void applyLetterEnabling();      // R4
    void applyNumericEnabling();     // R5
    void applyFileNameRules();       // R6
    void applySeparatorEnabling();   // R7
    void applyGroupKindsForColumn(); // R8
    void syncFromFileCount();        // S1a
    void syncFromFileSize();         // S1b
    void syncFromRowsPerFile();      // S1c
    void syncLettersFromDivisions(); // S2a
    void syncDivisionsFromLetters(); // S2b
    void syncIntervalFromDivisions(); // S3a
    void syncDivisionsFromInterval(); // S3b
    int dataRowCount() const;
    double sourceSizeMiB() const;
    int letterSpan() const;
    double numericRange() const;
    bool selectByFocus(QObject* watched);
    QString columnLabel(int model_col) const;

    // ---- Checks and the run (SplitFileWindow.cpp) ----
    bool rowsValid() const;
    bool columnsValid() const;
    bool groupCheck() const;
    bool separatorCheck() const;
    QString requestDelimiter() const;
    std::optional<std::vector<int>> parseStarts(const QString& text, bool rows) const;
    bool confirmInvalidSettings(bool rows_invalid, bool columns_invalid);
    int askAboutExistingFiles(const QStringList& existing); // 0 overwrite, 1 number, -1 cancel
    void warn(const QString& text);
    void showProgressDialog();
    void closeProgressDialog();
    void finishSplit(const SplitFileConfig& config, const SplitFileResult& result, const SplitPlan& plan);

    QPointer<TableView> m_sourceView;
    Settings m_settings;
    // The texts of the window and its controls, in the order they are built.
    TranslatedTexts m_texts;
    bool m_running = false;
    bool m_resultReceived = false;
    SplitFileResult m_pendingResult;
    SplitPlanPointer m_pendingPlan;
    int m_groupColumn = -1;
    int m_separatorColumn = -1;

    QThread m_thread;
    SplitFileWorker* m_worker = nullptr;
    std::shared_ptr<bool> m_cancelFlag;
    std::shared_ptr<QMutex> m_cancelMutex;
    ProgressDialog* m_progress = nullptr;
    QPointer<Launcher> m_launcher;
    bool m_launcherForGroup = true;
    bool m_appFilterInstalled = false;
    bool m_syncingEqual = false;
    bool m_syncingLetters = false;
    bool m_syncingNumbers = false;

    QGroupBox* m_rowsGroup = nullptr;
    QGroupBox* m_colsGroup = nullptr;
    QButtonGroup* m_rowsMode = nullptr;
    QButtonGroup* m_colsMode = nullptr;
    QStackedWidget* m_rowsStack = nullptr;
    QStackedWidget* m_colsStack = nullptr;
    QButtonGroup* m_rowsEqual = nullptr;
    QRadioButton* m_rowFileCountRadio = nullptr;
    QSpinBox* m_rowFileCount = nullptr;
    QSpinBox* m_rowsPerFile = nullptr;
    QDoubleSpinBox* m_fileSize = nullptr;
    QButtonGroup* m_colsEqual = nullptr;
    QRadioButton* m_colFileCountRadio = nullptr;
    QSpinBox* m_colFileCount = nullptr;
    QSpinBox* m_colsPerFile = nullptr;
    QPlainTextEdit* m_startRowsEdit = nullptr;
    QPlainTextEdit* m_startColsEdit = nullptr;
    QLineEdit* m_groupColumnEdit = nullptr;
    QButtonGroup* m_groupKind = nullptr;
    QWidget* m_valueChoices = nullptr;
    QWidget* m_letterChoices = nullptr;
    QWidget* m_numericChoices = nullptr;
    QButtonGroup* m_valueGrouping = nullptr;
    QButtonGroup* m_letterGrouping = nullptr;
    QPlainTextEdit* m_letterGroupsEdit = nullptr;
    QSpinBox* m_lettersPerGroup = nullptr;
    QSpinBox* m_letterDivisions = nullptr;
    QButtonGroup* m_numericGrouping = nullptr;
    QDoubleSpinBox* m_interval = nullptr;
    QSpinBox* m_numericDivisions = nullptr;
    QLineEdit* m_separatorColumnEdit = nullptr;
    QButtonGroup* m_condition = nullptr;
    QButtonGroup* m_ruleKind = nullptr;
    QLineEdit* m_ruleEdits[3] = {};
    QCheckBox* m_ruleCaseSensitive = nullptr;
    QLineEdit* m_saveFolder = nullptr;
    QCheckBox* m_inherit = nullptr;
    QComboBox* m_delimiterCombo = nullptr;
    QComboBox* m_encodingCombo = nullptr;
    QComboBox* m_lineEndingCombo = nullptr;
    QComboBox* m_parsingCombo = nullptr;
    QButtonGroup* m_naming = nullptr;
    QWidget* m_orderPanel = nullptr;
    QButtonGroup* m_order = nullptr;
    QButtonGroup* m_position = nullptr;
    QComboBox* m_separatorCombo = nullptr;
    ToggleButton* m_openFiles = nullptr;
    QPushButton* m_splitButton = nullptr;
};
