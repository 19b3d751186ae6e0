#pragma once

#include "cli/CliCommandsFile.h"
#include "core/QueryRecords.h"
#include "core/Range.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

class CliCommandsWidget;
class FilePropertiesWidget;
class FilterManagerWidget;
class QButtonGroup;
class QStackedWidget;
class QToolButton;
class TableModel;
class TableView;

// The side panel at the right of the main window: file properties, the user's CLI commands and
// the filter manager, one page at a time, switched by a column of three tool buttons. It hands
// the active table to its pages and relays the signals of the CLI commands and filter manager
// pages under names of its own; the file properties page is connected directly by the window.
// Each page is made when first shown or asked for (a window starts with the panel collapsed).
// The panel reads the CLI commands' list at once and hands it to that page when it makes it,
// so that the commands' shortcuts work from the start.
class UtilitiesPanelWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor iconColor READ iconColor WRITE setIconColor NOTIFY iconColorChanged)

public:
    enum Page { FilePropertiesPage = 0, CliCommandsPage = 1, FilterManagerPage = 2, KeepPage = 3 };

    // The CLI commands page reads and writes the file at cli_commands_path.
    explicit UtilitiesPanelWidget(const QString& cli_commands_path, QWidget* parent = nullptr);

    void setTableView(TableView* view);
    TableView* tableView() const;
    void setCurrentWidget(int index);
    int currentIndex() const;
    void retranslate();

    QColor iconColor() const { return m_iconColor; }

    // Each makes its page if it is not made yet.
    FilePropertiesWidget* filePropertiesWidget();
    FilterManagerWidget* filterManagerWidget();
    CliCommandsWidget* cliCommandsWidget();
    // The page's list once it is made; before, the list read from its file at the start.
    CliCommandVector cliCommands() const;
    QToolButton* pageButton(int index) const;

public slots:
    void setIconColor(QColor color);
    void switchToWidget(int index);

signals:
    void iconColorChanged(QColor color);
    // A page made late, before it is given the table: the window connects it.
    void filePropertiesPageMadeSignal(FilePropertiesWidget* page);
    void filterManagerPageMadeSignal(FilterManagerWidget* page);
    void cliCommandsPageMadeSignal(CliCommandsWidget* page);
    void refreshFiltersSignal();
    void removeAllFiltersSignal();
    void filterSelectedColumnsSignal();
    void addFilterSignal();
    void changeFilterLocationSignal(FilterData filter);
    void editFilterPatternSignal(FilterData filter);
    void duplicateFilterSignal(FilterData filter);
    void showAllHiddenSignal();
    void hideSelectedRowsSignal();
    void hideSelectedColsSignal();
    void addHiddenRangeSignal();
    void changeHiddenRangeSignal(Range range);
    void addCliCommandSignal();
    void runCliCommandSignal(int row);
    void editCliCommandSignal(int row);
    void duplicateCliCommandSignal(int row);
    void removeCliCommandSignal(int row);
    void cliCommandDoubleClickedSignal(int row, int column);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setupUi();
    QToolButton* makePageButton(const QString& name, const QString& tooltip, int id);
    void relayCliCommandsSignals();
    void relayFilterManagerSignals();
    void makePage(int index);
    void placePage(int index, QWidget* page);
    void updateIcons();

    FilePropertiesWidget* m_fileProperties = nullptr;
    CliCommandsWidget* m_cliCommands = nullptr;
    // The list as read at the start, handed to the page when it is made.
    CliCommandsFile m_cliCommandsFile;
    CliCommandVector m_startingCliCommands;
    FilterManagerWidget* m_filterManager = nullptr;
    QStackedWidget* m_stack = nullptr;
    QButtonGroup* m_buttonGroup = nullptr;
    QList<QToolButton*> m_buttons;
    int m_iconSize = 24;
    QColor m_iconColor = QColor(0x33, 0x33, 0x33);
    QPointer<TableView> m_view;
};
