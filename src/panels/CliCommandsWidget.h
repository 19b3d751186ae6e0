#pragma once

#include "cli/CliCommand.h"
#include "cli/CliCommandsFile.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class TableModel;
class TableView;

// The user's CLI commands as a page of the utilities panel: the list from "CLI Commands.json",
// shown as a table with an add button and, on the row under the mouse, buttons to run, edit,
// duplicate and remove a command. The page runs and asks for nothing itself: its buttons
// emit signals that the window turns into prompts and runs, and the window calls back
// addCliCommand, setCliCommand and removeCliCommand. Every change rewrites the file; the file
// is read again first when another window changed it since.
class CliCommandsWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor buttonColor READ buttonColor WRITE setButtonColor NOTIFY buttonColorChanged)

public:
    // Reads the file at filePath (creating it empty when it is missing) and fills the table.
    explicit CliCommandsWidget(const QString& filePath, QWidget* parent = nullptr);
    // Starts from a list its file gave earlier: a change made on disk since is taken in at the
    // page's next change, as for a page made when the list was read.
    CliCommandsWidget(CliCommandsFile file, CliCommandVector commands, QWidget* parent = nullptr);

    CliCommandVector getCliCommands() const { return m_commands; }
    // Adding or replacing a command saves it, and a command whose template no run can take
    // (a placeholder where its program may run it) is saved with a message that says why.
    void addCliCommand(const CliCommand& command);
    void setCliCommand(int index, const CliCommand& command);
    void removeCliCommand(int index);
    void setTableView(TableView* view);
    TableView* tableView() const;

    QColor buttonColor() const { return m_buttonColor; }
    void setButtonColor(const QColor& color);

    QTableWidget* table() const { return m_table; }
    QPushButton* addButton() const { return m_addButton; }
    int hoveredRow() const { return m_hoveredRow; }
    // The four tool buttons of a row (Run, Edit, Duplicate, Remove); empty outside the table.
    QList<class QToolButton*> rowButtons(int row) const;
    QString filePath() const { return m_file.path(); }

signals:
    void cliCommandsChanged();
    void addCliCommandPressed();
    void runCliCommandPressed(int row);
    void editCliCommandPressed(int row);
    void duplicateCliCommandPressed(int row);
    void removeCliCommandPressed(int row);
    void cliCommandDoubleClicked(int row, int column);
    void buttonColorChanged();

public slots:
    void onCommandsChanged();
    void onCellEntered(int row, int column);
    void onTableItemDoubleClicked(int row, int column);
    void onHeaderDoubleClicked(int column);
    void onTableItemClicked(QTableWidgetItem* item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void setupUi();
    void saveCliCommands();
    void warnIfRefused(const CliCommand& command);
    // Takes over the list another window wrote since this page last read or wrote the file.
    void reloadIfChangedOnDisk();
    void populateTable();
    void updateIcons();
    int rowOfCellWidget(const QWidget* widget) const;
    void setRowButtonsVisible(int row, bool visible);
    void hideAllRowButtons();
    void updateHoveredRow(int row);
    void onRowButtonClicked(QWidget* button, void (CliCommandsWidget::*signal)(int));

    CliCommandsFile m_file;
    CliCommandVector m_commands;
    QTableWidget* m_table = nullptr;
    QPushButton* m_addButton = nullptr;
    int m_hoveredRow = -1;
    QColor m_buttonColor;
    QPointer<TableView> m_view;
    QPointer<TableModel> m_model;
};
