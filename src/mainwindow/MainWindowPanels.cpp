/*
 * Assembles the window's side and bottom panels and wires their signals to the window. setupPanels
 * creates m_pages first, since bottomPanel() reads from it, then connects the signals, adds the
 * utilities panel to the horizontal splitter, and last hands both splitters and both panels to
 * WindowPanels. After that a request travels from a widget's signal straight to a MainWindow slot,
 * with small lambdas where the slot needs arguments that the signal does not supply.
 */
#include "mainwindow/MainWindow.h"

#include "mainwindow/WindowPanels.h"
#include "panels/BottomPanelWidget.h"
#include "panels/UtilitiesPanelWidget.h"

#include <QSplitter>

// The panels' widgets placed in the splitters, and the pages' requests turned into the window's
// commands; showing and hiding the panels, with the sizes they keep, is WindowPanels'
// (WindowPanels.h); the panels' contents are PanelPages' (PanelPages.h).

void MainWindow::setupPanels(QSplitter& horizontal_splitter)
{
    // The top part of the vertical splitter, which the find bar joins, is its first widget.
    m_pages = new PanelPages(*this, *m_verticalSplitter, *m_verticalSplitter->widget(0), *m_workspace, m_settings,
                             *m_viewCommands, *this, this);
    // qOverload<int> is needed because the slot has more than one version. The utilities panel's
    // signal of the same name reaches this same slot in connectUtilitiesPanel.
    connect(m_pages, &PanelPages::runCliCommandSignal, this, qOverload<int>(&MainWindow::commandRunCliCommand));
    connect(m_pages, &PanelPages::showToastSignal, this, &MainWindow::showToast);
    connect(m_pages, &PanelPages::showBottomPanelSignal, this, [this] { showBottomPanel(true, false); });
    connectUtilitiesPanel();
    UtilitiesPanelWidget* utilities_panel = utilitiesPanel();
    horizontal_splitter.addWidget(utilities_panel);
    // indexOf finds the panel only once addWidget has put it in the splitter, so the order of
    // these two calls matters.
    horizontal_splitter.setCollapsible(horizontal_splitter.indexOf(utilities_panel), true);
    // Sizes go to the splitter's widgets in order, and a size of 0 collapses one: as the last of
    // three widgets, the utilities panel starts out closed.
    horizontal_splitter.setSizes({250, 1000, 0});

    m_panels = std::make_unique<WindowPanels>(*this, horizontal_splitter, *m_verticalSplitter, *utilities_panel,
                                              *m_pages->bottomPanel(), *m_workspace, m_settings);
    connect(m_panels.get(), &WindowPanels::utilitiesPanelResizedSignal, this,
            &MainWindow::adjustFilePropertiesGeometry);
}

// The pages' requests become the window's commands on the active table.
void MainWindow::connectUtilitiesPanel()
{
    using U = UtilitiesPanelWidget;
    UtilitiesPanelWidget* panel = utilitiesPanel();
    connect(panel, &U::refreshFiltersSignal, this, qOverload<>(&MainWindow::commandRefreshFilters));
    connect(panel, &U::removeAllFiltersSignal, this, qOverload<>(&MainWindow::commandRemoveAllFilters));
    connect(panel, &U::filterSelectedColumnsSignal, this,
            qOverload<>(&MainWindow::commandFilterSelectedColumnsWithSelectedCellContents));
    connect(panel, &U::addFilterSignal, this, qOverload<>(&MainWindow::commandAddFilter));
    connect(panel, &U::changeFilterLocationSignal, this, &MainWindow::onChangeFilterLocation);
    connect(panel, &U::editFilterPatternSignal, this, &MainWindow::onEditFilterPattern);
    connect(panel, &U::duplicateFilterSignal, this, &MainWindow::duplicateFilter);
    connect(panel, &U::showAllHiddenSignal, this, qOverload<>(&MainWindow::commandShowAllHidden));
    connect(panel, &U::hideSelectedRowsSignal, this, qOverload<>(&MainWindow::commandHideSelectedRows));
    connect(panel, &U::hideSelectedColsSignal, this, qOverload<>(&MainWindow::commandHideSelectedColumns));
    connect(panel, &U::addHiddenRangeSignal, this, [this] { onAddHiddenRangePrompt(); });
    connect(panel, &U::changeHiddenRangeSignal, this, &MainWindow::onChangeHiddenRange);
    connect(panel, &U::addCliCommandSignal, this, qOverload<>(&MainWindow::commandAddCliCommand));
    connect(panel, &U::runCliCommandSignal, this, qOverload<int>(&MainWindow::commandRunCliCommand));
    // This signal supplies only a row, so the lambda fills the second argument with -1; a double
    // click reaches the same method with both values from its signal.
    connect(panel, &U::editCliCommandSignal, this, [this](int row) { editCliCommandAt(row, -1); });
    connect(panel, &U::duplicateCliCommandSignal, this, &MainWindow::duplicateCliCommandAt);
    connect(panel, &U::removeCliCommandSignal, this, &MainWindow::removeCliCommandAt);
    connect(panel, &U::cliCommandDoubleClickedSignal, this, &MainWindow::editCliCommandAt);
}

// Callable only after setupPanels has created m_pages, which is dereferenced without a check.
QWidget* MainWindow::bottomPanel() const
{
    return m_pages->bottomPanel();
}
