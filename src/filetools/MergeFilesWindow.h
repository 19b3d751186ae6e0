#pragma once

#include "core/ExtensionData.h"
#include "filetools/MergeFilesConfig.h"
#include "filetools/MergeSourceCache.h"
#include "settings/Settings.h"
#include "view/OptionData.h"
#include "widgets/TranslatedTexts.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QThread>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>
#include <set>
#include <vector>

class ClickToDeselectTableWidget;
class HighlightDelegate;
class Launcher;
class MergeFilesWorker;
class MergePreviewGroupBox;
class MergeSourceTableWidget;
class ProgressDialog;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTableWidget;
class QTimer;
class TableModel;
class TableView;

// One row of the merge window's list of files; an empty path is a free row.
struct MergeSourceEntry
{
    QString filepath;
    ExtensionData parameters{QString(), QStringLiteral(","), QStringLiteral(","), 0, 0, 0};
    int header_rows = 1;
};

// The tool window that merges several table files by key columns: the files with how each is
// read, the key columns, the merge options, a preview of the current file and of the result,
// and the merge itself on a worker thread. A finished merge is announced by mergeRequestedSignal;
// the opener takes the result with takePendingResult.
class MergeFilesWindow : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor relatedHighlightColor READ relatedHighlightColor WRITE setRelatedHighlightColor NOTIFY
                   relatedHighlightColorChangedSignal)

public:
    MergeFilesWindow(Settings settings, QString folder, ExtensionDataVec extensions, QStringList open_paths,
                     QStringList recent_paths, QStringList sidebar_paths, QWidget* parent = nullptr);
    ~MergeFilesWindow() override;

    // ---- For the opener ----
    void setStatusText(const QString& text);
    // Moves a finished merge's result into out (the caller owns its table); false when none.
    bool takePendingResult(MergeFilesResult* out);
    QColor relatedHighlightColor() const { return m_relatedHighlightColor; }
    void setRelatedHighlightColor(const QColor& color);
    void applySettings(Settings settings);

    // ---- Sources (MergeFilesWindowSources.cpp) ----
    void addSourceFile(QString path, int row);
    void addSourceFiles(QStringList paths, int row);
    int findSource(QString path) const;
    bool isSupportedFile(QString path) const;
    ExtensionData extensionParametersFor(QString path) const;
    std::vector<OptionData> launcherOptions() const;
    void repositionLauncher();
    QString fileDialogFilter() const;
    QStringList collectDroppedFiles(QList<QUrl> urls) const;
    int countSources() const;
    void applySourceParameters();
    void clearHeaderCache();
    void refreshSourceList();
    void refreshSourceRow(int row);
    void removeSourceAt(int row);
    void syncSourcesToConfig();
    void loadFileParameterEditors(int index);
    void setFileParameterEditorsEnabled(bool enabled);
    void refreshPreferredFileCombo();

    // ---- Columns and key columns (MergeFilesWindowColumns.cpp) ----
    void rebuildColumnList();
    void setColumnList(const QStringList& names);
    void populateColumnTable(const QStringList& names, const QHash<QString, int>* counts, int fileCount);
    void syncKeyColumnsToConfig();
    QStringList sourceColumnNames(const MergeSourceEntry& entry);
    int columnRowForPreviewColumn(int column) const;
    void highlightColumnsOfSource(int source);
    void highlightSourcesOfColumn(int row);
    void clearSourceHighlights();
    void clearColumnHighlights();

    // ---- Previews (MergeFilesWindowPreview.cpp) ----
    QString sourceSignature(const MergeSourceEntry& entry, int limit) const;
    void updateCurrentFilePreview();
    void updatePreviewKeyHighlight();
    void applyHeaderRowsToPreviews();
    // Asks for the output preview; requests of one event-loop turn give one run.
    void updateOutputPreview();

    // ---- Options (MergeFilesWindowOptions.cpp) ----
    void syncOptionsToConfig();

    // The request as the window holds it now.
    const MergeFilesConfig& config() const { return m_config; }
    const QList<MergeSourceEntry>& sources() const { return m_sources; }
    int currentSourceIndex() const { return m_currentIndex; }
    bool isMerging() const { return m_merging; }
    MergeFilesWorker* worker() const { return m_worker; }
    // The file dialog of "Browse…"; tests replace it.
    std::function<QStringList(QWidget* parent, const QString& title, const QString& folder, const QString& filter)>
        chooseFiles;

public slots:
    void onAddSourcesFromLauncher();
    void onBrowseForFiles();
    void onLauncherFileSelected(QString filepath);
    void onLauncherClosed();
    void onSourceFilesDropped(QList<QUrl> urls, int row);
    void onSourcesSelectionChanged();
    void onSourceParamsChanged();
    void onHeaderRowsChanged(int value);
    void onSourcePreviewClicked(const QModelIndex& index);
    void onSourcePreviewDoubleClicked(const QModelIndex& index);
    void onKeyColumnToggled(const QString& name, bool checked);
    void onColumnCellClicked(int row, int column);
    void onClearKeyColumnsClicked();
    void onColumnConflictOptionChanged();
    void onTreatNumbersDifferentlyToggled(bool checked);
    void onPickPreferredFileToggled(bool checked);
    void onMergeButtonClicked();
    void onMergeProgress(float proportion);
    void onMergeProgressCanceled();
    void onMergeWorkerFinished(MergeFilesResult result);

signals:
    void mergeRequestedSignal();
    void relatedHighlightColorChangedSignal();
    void runMergeSignal(MergeFilesConfig config);
    // A merge run has ended (whatever its outcome).
    void mergeLoopFinishedSignal();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // ---- Construction (MergeFilesWindow.cpp) ----
    void buildLayout();
    QWidget* buildFilesPanel();
    QWidget* buildOutputPreviewGroup();
    TableView* buildPreviewView(TableModel* model);
    void setPreviewModel(TableView* view, TableModel* model);
    // Shows the status line; text reads it in the language in effect, again at each change.
    void setStatus(std::function<QString()> text);
    // ---- Options panel (MergeFilesWindowOptions.cpp) ----
    QWidget* buildRecordSelectionGroup();
    QWidget* buildRowOrderGroup();
    QWidget* buildColumnConflictsGroup();
    QWidget* buildIncludeAllPage();
    QWidget* buildCombinePage();
    QWidget* buildPickOnePage();
    QWidget* buildNumberOptions();
    // ---- Previews ----
    void runOutputPreview();
    void resetCurrentFilePreview();
    // The previews' titles from what they show: the current file's name, whether it or the
    // merge's inputs were cut.
    void showPreviewTitles();
    // ---- Run (MergeFilesWindowRun.cpp) ----
    bool startMerge();
    void endMerge();
    void discardPendingResult();
    // ---- Sources ----
    // Remembers the batch flag, sets it, and gives it back (previewing once) when done.
    class Batch;
    bool isValidIndex(int index) const { return index >= 0 && index < m_sources.size(); }
    bool isLoadedEntry(int index) const { return isValidIndex(index) && !m_sources[index].filepath.isEmpty(); }
    void setRowFlag(QTableWidget* table, int row, int column, bool flag);
    static QString fold(const QString& text) { return text.trimmed().toCaseFolded(); }

    Settings m_settings;
    Theme m_theme;
    // The texts of the window and its controls, in the order they are built, with the widths
    // fitted to them.
    TranslatedTexts m_texts;
    std::function<QString()> m_statusText;
    QString m_folder;
    ExtensionDataVec m_extensions;
    QHash<QString, ExtensionData> m_extensionByName;
    QStringList m_openPaths;
    QStringList m_recentPaths;
    QStringList m_sidebarPaths;

    QList<MergeSourceEntry> m_sources;
    int m_currentIndex = -1;
    bool m_loadingEditors = false;
    MergeFilesConfig m_config;
    bool m_batch = false;
    bool m_merging = false;
    bool m_resultPending = false;
    bool m_closing = false; // set by the destructor: a late answer is discarded
    MergeFilesResult m_pendingResult;

    QHash<QString, QStringList> m_headerCache;
    QString m_previewSignature;
    QString m_previewName; // the file name the current file preview shows; empty when none
    bool m_previewTruncated = false;
    bool m_outputTruncated = false;
    MergeSourceCache m_previewSources;

    QSet<QString> m_tickedKeys;                 // trimmed names
    QStringList m_columnRowNames;               // folded names, one per row of the column table
    QHash<int, QSet<QString>> m_fileColumns;    // source index -> folded names
    QHash<QString, QSet<int>> m_columnFiles;    // folded name -> source indexes
    int m_highlightedKeyRow = -1;
    QString m_highlightedKeyName;
    QColor m_relatedHighlightColor;

    QPointer<Launcher> m_launcher;
    QTimer* m_outputPreviewTimer = nullptr;

    QThread m_workerThread;
    MergeFilesWorker* m_worker = nullptr;
    std::shared_ptr<QMutex> m_cancelMutex;
    std::shared_ptr<bool> m_cancelFlag;
    QPointer<ProgressDialog> m_progressDialog;

    // Widgets
    MergeSourceTableWidget* m_sourcesTable = nullptr;
    ClickToDeselectTableWidget* m_columnTable = nullptr;
    HighlightDelegate* m_sourcesDelegate = nullptr;
    HighlightDelegate* m_columnsDelegate = nullptr;
    QLabel* m_extensionLabel = nullptr;
    QComboBox* m_delimiterBox = nullptr;
    QComboBox* m_encodingBox = nullptr;
    QComboBox* m_parsingBox = nullptr;
    QSpinBox* m_headerRowsBox = nullptr;
    MergePreviewGroupBox* m_currentPreviewGroup = nullptr;
    TableView* m_currentPreview = nullptr;
    TableModel* m_currentPreviewModel = nullptr;
    QGroupBox* m_outputPreviewGroup = nullptr;
    TableView* m_outputPreview = nullptr;
    TableModel* m_outputPreviewModel = nullptr;
    QLabel* m_statusLabel = nullptr;
    QPushButton* m_mergeButton = nullptr;

    QGroupBox* m_recordSelectionGroup = nullptr;
    QRadioButton* m_unionButton = nullptr;
    QRadioButton* m_intersectionButton = nullptr;
    QButtonGroup* m_rowOrderButtons = nullptr;
    QGroupBox* m_columnConflictsGroup = nullptr;
    QRadioButton* m_includeAllButton = nullptr;
    QRadioButton* m_combineButton = nullptr;
    QRadioButton* m_pickOneButton = nullptr;
    QCheckBox* m_specialNumbersBox = nullptr;
    QStackedWidget* m_conflictPages = nullptr;
    QButtonGroup* m_affixButtons = nullptr;
    QButtonGroup* m_tagButtons = nullptr;
    QComboBox* m_namingSeparatorBox = nullptr;
    QComboBox* m_combineSeparatorBox = nullptr;
    QRadioButton* m_preferredFileButton = nullptr;
    QRadioButton* m_firstNonEmptyButton = nullptr;
    QComboBox* m_preferredFileBox = nullptr;
    QWidget* m_numberOptions = nullptr;
    QWidget* m_numberGrid = nullptr;
    QButtonGroup* m_numberButtons = nullptr;
};
