#include "mainwindow/MainWindow.h"

#include "mainwindow/workspace/SideBar.h"
#include "mainwindow/workspace/TabBar.h"
#include "core/ConfigPaths.h"
#include "panels/BottomPanelWidget.h"
#include "panels/UtilitiesPanelWidget.h"
#include "view/PaneView.h"
#include "view/TableView.h"

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>
#include <optional>

// The parts of the workspace that can be shown and hidden: the side bar and the utilities
// panel at the two ends of the horizontal splitter, the tab bar above the tables and the
// bottom panel at the foot of the vertical splitter. Each records its setting when shown or
// hidden; the panels' contents are set up in MainWindowPanelPages.cpp.

namespace {

constexpr int kPanelAnimationMs = 125;
constexpr int kUtilitiesPanelMinimumWidth = 380;

QVariantAnimation* makePanelAnimation(QObject* parent)
{
    auto* animation = new QVariantAnimation(parent);
    animation->setEasingCurve(QEasingCurve::Linear);
    animation->setDuration(kPanelAnimationMs);
    return animation;
}

void recordPanelSetting(Settings& settings, SettingId id, bool show)
{
    // The value only: nothing is signalled or written to the preference files.
    if (Setting* setting = settings.setting(id))
        setting->value = show;
}

// A hidden panel takes no room, whatever height it had when it was hidden.
int shownPanelHeight(const QSplitter* splitter, QWidget* panel)
{
    return panel->isHidden() ? 0 : splitter->sizes().value(splitter->indexOf(panel));
}

// The step all parts share: a shown part's size is remembered; the size to go to, or nothing
// when the part is shown already and stays so.
std::optional<int> panelTarget(int current, bool show, int& remembered)
{
    if (current > 0) {
        remembered = current;
        return show ? std::nullopt : std::optional<int>(0);
    }
    return show ? remembered : 0;
}

void runPanelAnimation(QVariantAnimation* animation, int from, int to)
{
    animation->stop();
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->start();
}

} // namespace

void MainWindow::setupPanels()
{
    // Three pages: file properties, CLI commands, filter manager.
    m_utilitiesPanel = new UtilitiesPanelWidget(cliCommandsFilePath());
    m_utilitiesPanel->setObjectName(QStringLiteral("utilities_panel"));
    m_utilitiesPanel->setMaximumHeight(10000);
    setupPanelPages();
    m_horizontalSplitter->addWidget(m_utilitiesPanel);
    m_horizontalSplitter->setCollapsible(m_horizontalSplitter->indexOf(m_utilitiesPanel), true);
    m_horizontalSplitter->setSizes({250, 1000, 0});

    auto* bottom_panel = new BottomPanelWidget;
    bottom_panel->setObjectName(QStringLiteral("bottom_panel"));
    bottom_panel->closeButton()->setObjectName(QStringLiteral("bottom_panel_close_button"));
    m_bottomPanel = bottom_panel;
    m_bottomPanel->hide();
    m_verticalSplitter->addWidget(m_bottomPanel);
    m_verticalSplitter->setStretchFactor(m_verticalSplitter->indexOf(m_bottomPanel), 0);
    connect(bottom_panel, &BottomPanelWidget::closeButtonClickedSignal, this,
            &MainWindow::onBottomPanelCloseButtonClicked);

    m_tabBarAnimation = makePanelAnimation(this);
    m_bottomPanelAnimation = makePanelAnimation(this);
    m_sideBarAnimation = makePanelAnimation(this);
    m_utilitiesPanelAnimation = makePanelAnimation(this);
    connect(m_tabBarAnimation, &QVariantAnimation::valueChanged, this, &MainWindow::setTabbarHeightSlot);
    connect(m_bottomPanelAnimation, &QVariantAnimation::valueChanged, this, &MainWindow::setBottomPanelHeightSlot);
    connect(m_sideBarAnimation, &QVariantAnimation::valueChanged, this, &MainWindow::setSidebarWidthSlot);
    connect(m_utilitiesPanelAnimation, &QVariantAnimation::valueChanged, this,
            &MainWindow::setUtilitiesPanelWidthSlot);
    connect(m_utilitiesPanelAnimation, &QVariantAnimation::finished, this, &MainWindow::onFinishedPropertiesAnimation);
    connect(m_horizontalSplitter, &QSplitter::splitterMoved, this, &MainWindow::onHorizontalSplitterMoved);
}

FilterManagerWidget* MainWindow::filterManagerWidget() const
{
    return m_utilitiesPanel->filterManagerWidget();
}

FilePropertiesWidget* MainWindow::filePropertiesWidget() const
{
    return m_utilitiesPanel->filePropertiesWidget();
}

void MainWindow::showSideBar(bool show, bool animate)
{
    recordPanelSetting(m_settings, SettingId::ShowSideBar, show);
    const int current = m_horizontalSplitter->sizes().value(0);
    const std::optional<int> target = panelTarget(current, show, m_sideBarShowWidth);
    if (!target)
        return;
    const int capped = std::min(*target, 2 * width() / 3);
    if (show && activeTable())
        m_utilitiesPanel->setTableView(activeTable());
    if (animate)
        runPanelAnimation(m_sideBarAnimation, current, capped);
    else
        setSidebarWidthSlot(capped);
}

void MainWindow::showTabBar(bool show, bool animate)
{
    recordPanelSetting(m_settings, SettingId::ShowTabBar, show);
    const int current = tabBar()->height();
    const std::optional<int> target = panelTarget(current, show, m_tabBarShowHeight);
    // A tab bar stretched very tall comes back at its usual height.
    if (current > 100)
        m_tabBarShowHeight = 21;
    if (!target)
        return;
    if (animate)
        runPanelAnimation(m_tabBarAnimation, current, *target);
    else
        setTabbarHeightSlot(*target);
}

void MainWindow::showUtilitiesPanel(bool show, bool animate)
{
    recordPanelSetting(m_settings, SettingId::ShowUtilitiesPanel, show);
    const int current = m_horizontalSplitter->sizes().value(2);
    const std::optional<int> target = panelTarget(current, show, m_utilitiesPanelShowWidth);
    if (!target)
        return;
    const int capped = std::min(*target, 2 * width() / 3);
    m_utilitiesPanel->setMinimumWidth(0);
    if (animate) {
        runPanelAnimation(m_utilitiesPanelAnimation, current, capped);
    } else {
        setUtilitiesPanelWidthSlot(capped);
        onFinishedPropertiesAnimation();
    }
}

void MainWindow::showUtilitiesPanelPage(bool show, int page, bool animate)
{
    showUtilitiesPanel(show, animate);
    m_utilitiesPanel->setCurrentWidget(page);
}

void MainWindow::showBottomPanel(bool show, bool animate)
{
    recordPanelSetting(m_settings, SettingId::ShowBottomPanel, show);
    const int current = shownPanelHeight(m_verticalSplitter, m_bottomPanel);
    const std::optional<int> target = panelTarget(current, show, m_bottomPanelShowHeight);
    if (!target)
        return;
    if (current == 0 && *target > 0)
        m_bottomPanel->show();
    if (animate)
        runPanelAnimation(m_bottomPanelAnimation, current, *target);
    else
        setBottomPanelHeightSlot(*target);
}

void MainWindow::showEditorPane(bool show, bool animate)
{
    if ((context() & Editing) && activeTable())
        activeTable()->stopEditing(true);
    recordPanelSetting(m_settings, SettingId::ShowEditorPane, show);
    currentPane()->showEditorPane(show, animate);
}

void MainWindow::setTabbarHeightSlot(const QVariant& height)
{
    tabBar()->setFixedHeight(height.toInt());
}

void MainWindow::setSidebarWidthSlot(const QVariant& width)
{
    QList<int> sizes = m_horizontalSplitter->sizes();
    if (sizes.size() < 3)
        return;
    const int w = width.toInt();
    sizes = {w, sizes[0] + sizes[1] - w, sizes[2]};
    m_horizontalSplitter->setSizes(sizes);
}

void MainWindow::setUtilitiesPanelWidthSlot(const QVariant& width)
{
    QList<int> sizes = m_horizontalSplitter->sizes();
    if (sizes.size() < 3)
        return;
    const int w = width.toInt();
    sizes = {sizes[0], sizes[1] + sizes[2] - w, w};
    m_horizontalSplitter->setSizes(sizes);
}

void MainWindow::setBottomPanelHeightSlot(const QVariant& height)
{
    // The top part gives or takes the difference; a results list between them keeps its size.
    QList<int> sizes = m_verticalSplitter->sizes();
    const int index = m_verticalSplitter->indexOf(m_bottomPanel);
    if (index <= 0 || index >= sizes.size())
        return;
    const int h = height.toInt();
    sizes[0] += sizes[index] - h;
    sizes[index] = h;
    m_verticalSplitter->setSizes(sizes);
}

void MainWindow::onFinishedPropertiesAnimation()
{
    const QList<int> sizes = m_horizontalSplitter->sizes();
    m_utilitiesPanel->setMinimumWidth(kUtilitiesPanelMinimumWidth);
    // Given again under the new minimum, a hidden panel stays collapsed instead of growing to it.
    if (sizes.value(2) == 0)
        m_horizontalSplitter->setSizes(sizes);
    adjustFilePropertiesGeometry();
}

void MainWindow::onHorizontalSplitterMoved(int, int index)
{
    if (index == 2)
        adjustFilePropertiesGeometry();
}

void MainWindow::onBottomPanelCloseButtonClicked()
{
    recordPanelSetting(m_settings, SettingId::ShowBottomPanel, false);
    const int current = shownPanelHeight(m_verticalSplitter, m_bottomPanel);
    if (current > 0)
        m_bottomPanelShowHeight = current;
    runPanelAnimation(m_bottomPanelAnimation, current, 0);
}
