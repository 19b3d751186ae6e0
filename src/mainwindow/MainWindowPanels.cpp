#include "mainwindow/MainWindow.h"

#include "core/ConfigPaths.h"
#include "mainwindow/WindowPanels.h"
#include "panels/BottomPanelWidget.h"
#include "panels/UtilitiesPanelWidget.h"

#include <QPushButton>
#include <QSplitter>

// The panels' widgets placed in the splitters; showing and hiding them, with the sizes they
// keep, is WindowPanels' (WindowPanels.h); the panels' contents are set up in
// MainWindowPanelPages.cpp.

void MainWindow::setupPanels(QSplitter& horizontal_splitter)
{
    // Three pages: file properties, CLI commands, filter manager.
    m_utilitiesPanel = new UtilitiesPanelWidget(cliCommandsFilePath());
    m_utilitiesPanel->setObjectName(QStringLiteral("utilities_panel"));
    m_utilitiesPanel->setMaximumHeight(10000);
    setupPanelPages();
    horizontal_splitter.addWidget(m_utilitiesPanel);
    horizontal_splitter.setCollapsible(horizontal_splitter.indexOf(m_utilitiesPanel), true);
    horizontal_splitter.setSizes({250, 1000, 0});

    auto* bottom_panel = new BottomPanelWidget;
    bottom_panel->setObjectName(QStringLiteral("bottom_panel"));
    bottom_panel->closeButton()->setObjectName(QStringLiteral("bottom_panel_close_button"));
    m_bottomPanel = bottom_panel;
    m_bottomPanel->hide();
    m_verticalSplitter->addWidget(m_bottomPanel);
    m_verticalSplitter->setStretchFactor(m_verticalSplitter->indexOf(m_bottomPanel), 0);

    m_panels = std::make_unique<WindowPanels>(*this, horizontal_splitter, *m_verticalSplitter, *m_utilitiesPanel,
                                              *bottom_panel, *m_workspace, m_settings);
    connect(m_panels.get(), &WindowPanels::utilitiesPanelResizedSignal, this,
            &MainWindow::adjustFilePropertiesGeometry);
}

FilterManagerWidget* MainWindow::filterManagerWidget() const
{
    return m_utilitiesPanel->filterManagerWidget();
}

FilePropertiesWidget* MainWindow::filePropertiesWidget() const
{
    return m_utilitiesPanel->filePropertiesWidget();
}
