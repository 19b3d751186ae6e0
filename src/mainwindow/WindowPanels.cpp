#include "mainwindow/WindowPanels.h"

#include "mainwindow/workspace/TabBar.h"
#include "mainwindow/workspace/Workspace.h"
#include "panels/BottomPanelWidget.h"
#include "panels/UtilitiesPanelWidget.h"
#include "view/PaneView.h"
#include "view/TableView.h"

#include <QEasingCurve>
#include <QEvent>
#include <QSplitter>
#include <QVariantAnimation>

#include <algorithm>
#include <optional>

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
int shownPanelHeight(const QSplitter& splitter, QWidget& panel)
{
    return panel.isHidden() ? 0 : splitter.sizes().value(splitter.indexOf(&panel));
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

WindowPanels::WindowPanels(QWidget& window, QSplitter& horizontal_splitter, QSplitter& vertical_splitter,
                           UtilitiesPanelWidget& utilities_panel, BottomPanelWidget& bottom_panel,
                           Workspace& workspace, Settings& settings)
    : m_window(window),
      m_horizontalSplitter(horizontal_splitter),
      m_verticalSplitter(vertical_splitter),
      m_utilitiesPanel(utilities_panel),
      m_bottomPanel(bottom_panel),
      m_workspace(workspace),
      m_settings(settings)
{
    connect(&bottom_panel, &BottomPanelWidget::closeButtonClickedSignal, this,
            &WindowPanels::onBottomPanelCloseButtonClicked);

    m_tabBarAnimation = makePanelAnimation(this);
    m_bottomPanelAnimation = makePanelAnimation(this);
    m_sideBarAnimation = makePanelAnimation(this);
    m_utilitiesPanelAnimation = makePanelAnimation(this);
    connect(m_tabBarAnimation, &QVariantAnimation::valueChanged, this, &WindowPanels::setTabbarHeightSlot);
    connect(m_bottomPanelAnimation, &QVariantAnimation::valueChanged, this, &WindowPanels::setBottomPanelHeightSlot);
    connect(m_sideBarAnimation, &QVariantAnimation::valueChanged, this, &WindowPanels::setSidebarWidthSlot);
    connect(m_utilitiesPanelAnimation, &QVariantAnimation::valueChanged, this,
            &WindowPanels::setUtilitiesPanelWidthSlot);
    connect(m_utilitiesPanelAnimation, &QVariantAnimation::finished, this,
            &WindowPanels::onFinishedPropertiesAnimation);
    connect(&m_horizontalSplitter, &QSplitter::splitterMoved, this, &WindowPanels::onHorizontalSplitterMoved);
    m_utilitiesPanel.installEventFilter(this);
    m_window.installEventFilter(this);
}

void WindowPanels::showSideBar(bool show, bool animate)
{
    recordPanelSetting(m_settings, SettingId::ShowSideBar, show);
    const int current = m_horizontalSplitter.sizes().value(0);
    const std::optional<int> target = panelTarget(current, show, m_sideBarShowWidth);
    if (!target)
        return;
    const int capped = std::min(*target, 2 * m_window.width() / 3);
    if (show && m_workspace.activeTable())
        m_utilitiesPanel.setTableView(m_workspace.activeTable());
    if (animate)
        runPanelAnimation(m_sideBarAnimation, current, capped);
    else
        setSidebarWidthSlot(capped);
}

void WindowPanels::showTabBar(bool show, bool animate)
{
    recordPanelSetting(m_settings, SettingId::ShowTabBar, show);
    const int current = m_workspace.tabBar()->height();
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

void WindowPanels::showUtilitiesPanel(bool show, bool animate)
{
    recordPanelSetting(m_settings, SettingId::ShowUtilitiesPanel, show);
    const int current = m_horizontalSplitter.sizes().value(2);
    const std::optional<int> target = panelTarget(current, show, m_utilitiesPanelShowWidth);
    if (!target)
        return;
    const int capped = std::min(*target, 2 * m_window.width() / 3);
    m_utilitiesPanel.setMinimumWidth(0);
    if (animate) {
        runPanelAnimation(m_utilitiesPanelAnimation, current, capped);
    } else {
        setUtilitiesPanelWidthSlot(capped);
        onFinishedPropertiesAnimation();
    }
}

void WindowPanels::showUtilitiesPanelPage(bool show, int page, bool animate)
{
    // The page first: the panel opens to the width it needs, with or without the animation.
    m_utilitiesPanel.setCurrentWidget(page);
    showUtilitiesPanel(show, animate);
}

void WindowPanels::showBottomPanel(bool show, bool animate)
{
    recordPanelSetting(m_settings, SettingId::ShowBottomPanel, show);
    const int current = shownPanelHeight(m_verticalSplitter, m_bottomPanel);
    const std::optional<int> target = panelTarget(current, show, m_bottomPanelShowHeight);
    if (!target)
        return;
    if (current == 0 && *target > 0)
        m_bottomPanel.show();
    if (animate)
        runPanelAnimation(m_bottomPanelAnimation, current, *target);
    else
        setBottomPanelHeightSlot(*target);
}

void WindowPanels::showEditorPane(bool show, bool animate)
{
    if ((m_workspace.context() & Editing) && m_workspace.activeTable())
        m_workspace.activeTable()->stopEditing(true);
    recordPanelSetting(m_settings, SettingId::ShowEditorPane, show);
    m_workspace.pane()->showEditorPane(show, animate);
}

void WindowPanels::writeSizes(MainWindowConfig& config) const
{
    const int side = m_horizontalSplitter.sizes().value(0, 0);
    config.sideBarShowWidth = side != 0 ? side : m_sideBarShowWidth;
    const int bottom = m_verticalSplitter.sizes().value(2, 0);
    config.bottomPanelShowHeight = bottom != 0 ? bottom : m_bottomPanelShowHeight;
}

void WindowPanels::applySizes(const MainWindowConfig& config)
{
    m_sideBarShowWidth = config.sideBarShowWidth;
    m_bottomPanelShowHeight = config.bottomPanelShowHeight;

    // The panels' settings came from the application already; only the splitters follow them.
    const int side = m_settings.getBool(SettingId::ShowSideBar) ? m_sideBarShowWidth : 0;
    const int utilities = m_settings.getBool(SettingId::ShowUtilitiesPanel) ? config.utilitiesPanelShowWidth : 0;
    m_horizontalSplitter.setSizes({side, m_window.width() - utilities - side, utilities});
    if (config.sideBarShowWidth > 0)
        m_sideBarShowWidth = config.sideBarShowWidth;
    if (config.utilitiesPanelShowWidth > 0)
        m_utilitiesPanelShowWidth = config.utilitiesPanelShowWidth;

    const bool show_bottom = m_settings.getBool(SettingId::ShowBottomPanel);
    const int bottom = show_bottom ? m_bottomPanelShowHeight : 0;
    QWidget* results = m_verticalSplitter.count() > 1 ? m_verticalSplitter.widget(1) : nullptr;
    const int results_height = results && results->isVisible() ? results->height() : 0;
    m_verticalSplitter.setSizes({m_window.height() - results_height - bottom, results_height, bottom});
    if (show_bottom && m_verticalSplitter.count() > 2)
        m_verticalSplitter.widget(2)->show();
    if (config.bottomPanelShowHeight > 0)
        m_bottomPanelShowHeight = config.bottomPanelShowHeight;
}

void WindowPanels::setTabbarHeightSlot(const QVariant& height)
{
    m_workspace.tabBar()->setFixedHeight(height.toInt());
}

void WindowPanels::setSidebarWidthSlot(const QVariant& width)
{
    QList<int> sizes = m_horizontalSplitter.sizes();
    if (sizes.size() < 3)
        return;
    const int w = width.toInt();
    sizes = {w, sizes[0] + sizes[1] - w, sizes[2]};
    m_horizontalSplitter.setSizes(sizes);
}

void WindowPanels::setUtilitiesPanelWidthSlot(const QVariant& width)
{
    QList<int> sizes = m_horizontalSplitter.sizes();
    if (sizes.size() < 3)
        return;
    const int w = width.toInt();
    sizes = {sizes[0], sizes[1] + sizes[2] - w, w};
    m_horizontalSplitter.setSizes(sizes);
}

void WindowPanels::setBottomPanelHeightSlot(const QVariant& height)
{
    // The top part gives or takes the difference; a results list between them keeps its size.
    QList<int> sizes = m_verticalSplitter.sizes();
    const int index = m_verticalSplitter.indexOf(&m_bottomPanel);
    if (index <= 0 || index >= sizes.size())
        return;
    const int h = height.toInt();
    sizes[0] += sizes[index] - h;
    sizes[index] = h;
    m_verticalSplitter.setSizes(sizes);
}

void WindowPanels::onFinishedPropertiesAnimation()
{
    fitUtilitiesPanelMinimum();
    // The page's need may have widened the panel past two thirds of the window as it opened.
    const int most = std::max(m_utilitiesPanel.minimumWidth(), 2 * m_window.width() / 3);
    if (m_horizontalSplitter.sizes().value(2) > most)
        setUtilitiesPanelWidthSlot(most);
    emit utilitiesPanelResizedSignal();
}

void WindowPanels::fitUtilitiesPanelMinimum()
{
    // Its page's texts may need more than the usual minimum, in a language with long words or
    // once the page has taken its fonts after it was shown; a need beyond two thirds of the
    // window (a long file name without a break) leaves the table its room.
    const int need = std::min(m_utilitiesPanel.minimumSizeHint().width(), 2 * m_window.width() / 3);
    const int minimum = std::max(kUtilitiesPanelMinimumWidth, need);
    if (m_utilitiesPanel.minimumWidth() == minimum)
        return;
    const QList<int> sizes = m_horizontalSplitter.sizes();
    m_utilitiesPanel.setMinimumWidth(minimum);
    // Given again under the new minimum, a hidden panel stays collapsed instead of growing to it.
    if (sizes.value(2) == 0)
        m_horizontalSplitter.setSizes(sizes);
}

bool WindowPanels::eventFilter(QObject* watched, QEvent* event)
{
    // The panel's layout asks again when its page changes what it needs, and the window's width
    // bounds it; while the animation runs the panel has no minimum, and takes one when it ends.
    const bool asks = (watched == &m_utilitiesPanel && event->type() == QEvent::LayoutRequest) ||
                      (watched == &m_window && event->type() == QEvent::Resize);
    if (asks && m_utilitiesPanel.minimumWidth() > 0)
        fitUtilitiesPanelMinimum();
    return QObject::eventFilter(watched, event);
}

void WindowPanels::onHorizontalSplitterMoved([[maybe_unused]] int pos, int index)
{
    if (index == 2)
        emit utilitiesPanelResizedSignal();
}

void WindowPanels::onBottomPanelCloseButtonClicked()
{
    recordPanelSetting(m_settings, SettingId::ShowBottomPanel, false);
    const int current = shownPanelHeight(m_verticalSplitter, m_bottomPanel);
    if (current > 0)
        m_bottomPanelShowHeight = current;
    runPanelAnimation(m_bottomPanelAnimation, current, 0);
}
