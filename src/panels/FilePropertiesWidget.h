#pragma once

#include "core/Context.h"
#include "core/FileParameters.h"
#include "settings/Settings.h"

#include <QPointer>
#include <QScrollArea>

#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TableModel;
class TableView;
class ToggleButton;

// The file properties page of the utilities panel: the active table's file (name, folder, size,
// dimensions), its view settings, the parameters to reload it with and those to save it with.
// The page never changes the table: every change leaves as a signal that the window forwards to
// the table's view. Values are read back from the view and its model, which are held weakly: a
// destroyed view leaves the page showing an untitled table.
class FilePropertiesWidget : public QScrollArea
{
    Q_OBJECT

public:
    // The controls, for the window's glue and for tests.
    struct Controls
    {
        QLabel* fileName = nullptr;
        QLabel* folder = nullptr;
        QLabel* size = nullptr;
        QLabel* dimensions = nullptr;
        ToggleButton* readOnly = nullptr;
        QSpinBox* headerRows = nullptr;
        QSpinBox* headerCols = nullptr;
        ToggleButton* headerRowsFrozen = nullptr;
        ToggleButton* headerRowsHighlighted = nullptr;
        ToggleButton* headerColsFrozen = nullptr;
        ToggleButton* headerColsHighlighted = nullptr;
        ToggleButton* autoFitRows = nullptr;
        ToggleButton* autoFitCols = nullptr;
        QSpinBox* maxRowHeight = nullptr;
        QSpinBox* maxColWidth = nullptr;
        QSpinBox* firstRow = nullptr;
        QSpinBox* firstCol = nullptr;
        QPushButton* rename = nullptr;
        QPushButton* move = nullptr;
        QPushButton* reload = nullptr;
        QPushButton* save = nullptr;
        QComboBox* loadDelimiter = nullptr;
        QComboBox* loadEncoding = nullptr;
        QComboBox* loadParsing = nullptr;
        QLabel* loadLineEndingNote = nullptr;
        QComboBox* saveDelimiter = nullptr;
        QComboBox* saveLineEnding = nullptr;
        QComboBox* saveEncoding = nullptr;
        QComboBox* saveParsing = nullptr;
    };

    explicit FilePropertiesWidget(QWidget* parent = nullptr);

    // The view whose model the page shows; the frozen flags are the view's own.
    void setTableView(TableView* view);
    TableView* tableView() const;
    void updateFromModel();
    void applySettings(Settings settings) { m_settings = std::move(settings); }
    void setContext(Context context);
    void retranslate();

    // Never narrower than the rows it shows: they are not scrolled sideways.
    QSize minimumSizeHint() const override;

    const Controls& controls() const { return m_controls; }
    // "%L1 KB (%L2 bytes)" and its kin for a size in bytes.
    static QString sizeText(qint64 bytes);
    // The value of a delimiter combo box: its item's value, or the typed text.
    static QString delimiterComboValue(const QComboBox* combo);

signals:
    void readOnlyChangedSignal(bool read_only);
    void numHeaderRowsChangedSignal(int num_rows);
    void numHeaderColsChangedSignal(int num_rows);
    void headerRowsFrozenChangedSignal(bool frozen);
    void headerColsFrozenChangedSignal(bool frozen);
    void headerRowsHighlightedChangedSignal(bool highlighted);
    void headerColsHighlightedChangedSignal(bool highlighted);
    void autoFitRowsSignal(bool auto_fit);
    void autoFitColsSignal(bool auto_fit);
    void maxRowSizeSignal(int max_size);
    void maxColSizeSignal(int max_size);
    void firstRowIndexSignal(int index);
    void firstColIndexSignal(int index);
    void delimiterSaveChangedSignal(QString delimiter);
    void encodingSavedChangedSignal(EncodingType encoding);
    void lineEndingSaveChangedSignal(LineEndingType line_ending);
    void parsingStandardSaveChangedSignal(ParsingStandard parsing_std);
    void renameFileSignal(QString filepath_str);
    void moveFileSignal();
    void reloadFileSignal(QString delimiter, EncodingType encoding, ParsingStandard parsing_std);
    void saveFileSignal();

private slots:
    void onReadOnlyChanged(bool enabled);
    void onDelimiterSaveComboChanged(QString delimiter);
    void onEncodingSaveComboChanged(int index);
    void onLineEndingSaveComboChanged(int index);
    void onParsingStandardSaveComboChanged(int index);
    void onRenameFileButtonClicked();
    void onReloadFileButtonClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setupUi();
    void connectControls();
    void fillCombos();
    void updateFileInfo();
    void showUntitled(const QString& file_name);
    void setOnDiskControlsEnabled(bool on_disk);
    void updateDelimiterCombos();
    void setAsciiSeparatedSaveMode(bool on);
    void showDelimiterError();
    void restoreDelimiter(QComboBox* combo, const QString& remembered);
    void onViewDestroyed();

    Controls m_controls;
    QWidget* m_container = nullptr;
    QList<QGroupBox*> m_groups;
    QList<QLabel*> m_captions;
    QList<QLabel*> m_rowColumnLabels;
    std::vector<EncodingType> m_encodings;
    std::vector<LineEndingType> m_lineEndings;
    std::vector<ParsingStandard> m_parsingStandards;
    QPointer<TableView> m_view;
    QPointer<TableModel> m_model;
    Settings m_settings;
    Context m_context = Context(0);
    QString m_loadDelimiter;
    QString m_saveDelimiter;
};
