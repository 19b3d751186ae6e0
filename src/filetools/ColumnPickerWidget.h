#pragma once

#include "core/ExtensionData.h"
#include "core/FileParameters.h"
#include "settings/Settings.h"
#include "widgets/TranslatedTexts.h"

#include <QHash>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class Launcher;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class TableDelegate;
class TableModel;
class TableView;

// One side of a column comparison: a file, the parameters it is read with, and one of its
// columns, with a preview of the table's first rows. The picker never loads a file: it asks
// for the table (requestFileOpenSignal, requestFileReloadSignal) and is handed the loaded
// table of the main window's tab through setModel.
class ColumnPickerWidget : public QWidget
{
    Q_OBJECT

public:
    ColumnPickerWidget(QString side_label, Settings settings, QString browse_folder, ExtensionDataVec extensions,
                       QStringList open_tab_paths, QStringList recent_paths, QStringList side_bar_paths,
                       QString current_tab_path, QWidget* parent = nullptr);
    ~ColumnPickerWidget() override;

    void selectFile(QString filepath);
    bool trySelectFile(QString filepath);
    bool isSupportedFile(QString filepath) const;
    void setModel(TableModel* model);
    void clearSource();
    void refresh();
    int selectedColumn() const;
    ExtensionData currentExtensionData() const;

    QString filePath() const { return m_filePath; }
    TableModel* sourceModel() const;
    int headerRows() const;
    // The parameters the three boxes hold, whatever language they show them in: the delimiter
    // itself, and the encoding's and the parsing standard's stored names.
    QString delimiterText() const;
    QString encodingText() const;
    QString parsingStandardText() const;

    // The "Select File" dialog; tests replace it. Answers the chosen path, empty for none.
    std::function<QString(QWidget* parent, QString title, QString folder, QString filter)> chooseFile;

    // For tests and the window: the parts a user works with.
    QTableWidget* columnList() const { return m_columnList; }
    TableView* previewView() const { return m_previewView; }
    TableModel* previewModel() const { return m_previewModel; }
    QGroupBox* previewGroup() const { return m_previewGroup; }
    QLineEdit* fileEdit() const { return m_fileEdit; }
    QComboBox* delimiterBox() const { return m_delimiterBox; }
    QComboBox* encodingBox() const { return m_encodingBox; }
    QComboBox* parsingStandardBox() const { return m_parsingStandardBox; }
    QSpinBox* headerRowsBox() const { return m_headerRowsBox; }
    Launcher* launcher() const;
    // The options the file launcher offers (shown text, path), in order.
    QList<QPair<QString, QString>> fileLauncherOptions() const;

signals:
    void sourceChanged();
    void requestFileOpenSignal(QString filepath);
    void requestFileReloadSignal(QString filepath, QString delimiter, EncodingType encoding,
                                 ParsingStandard parsing_standard);

public slots:
    void onBrowseClicked();
    void onLauncherClicked();
    void onCurrentClicked();
    void onLauncherFileSelected(QString filepath);
    void onLauncherClosed();
    void onExternalModelLoadFinished();
    void onParamsChanged();
    void onColumnSelectionChanged();
    void onColumnLauncherClicked();
    void onColumnLauncherSelected(QString column_string);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void setParameterControlsEnabled(bool enabled);
    void showParameters(const QString& delimiter, EncodingType encoding, ParsingStandard parsing_standard);
    void rebuildColumnList(bool keep_selection = false);
    // The names the column list shows for the source's columns.
    QStringList columnNames() const;
    // Shows the preview's title; title reads it in the language in effect, again at each change.
    void setPreviewTitle(std::function<QString()> title);
    void updatePreview();
    void highlightSelectedColumn();
    void emptyPreview();
    Launcher* openLauncher(const QString& prompt, const QString& description);
    void closeOpenLauncher();
    void positionLauncher();

    QString m_sideLabel;
    Settings m_settings;
    // The texts of the controls, in the order they are built.
    TranslatedTexts m_texts;
    std::function<QString()> m_previewTitle;
    QString m_browseFolder;
    ExtensionDataVec m_extensions;
    QHash<QString, ExtensionData> m_extensionLookup;
    QStringList m_openTabPaths;
    QStringList m_recentPaths;
    QStringList m_sideBarPaths;
    QString m_currentTabPath;
    QString m_filePath;
    ExtensionData m_fileParameters;
    int m_headerRows = 1;
    QPointer<TableModel> m_sourceModel;
    QMetaObject::Connection m_loadFinishedConnection;
    TableModel* m_previewModel = nullptr;
    TableView* m_previewView = nullptr;
    TableDelegate* m_previewDelegate = nullptr;
    QPointer<Launcher> m_launcher;
    bool m_updating = false;

    QLineEdit* m_fileEdit = nullptr;
    QLabel* m_extensionLabel = nullptr;
    QComboBox* m_delimiterBox = nullptr;
    QComboBox* m_encodingBox = nullptr;
    QComboBox* m_parsingStandardBox = nullptr;
    QSpinBox* m_headerRowsBox = nullptr;
    QTableWidget* m_columnList = nullptr;
    QGroupBox* m_previewGroup = nullptr;
};
