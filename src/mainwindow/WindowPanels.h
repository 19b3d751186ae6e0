#pragma once

#include "core/MainWindowConfig.h"
#include "settings/Settings.h"

#include <QObject>

class BottomPanelWidget;
class QSplitter;
class QVariant;
class QVariantAnimation;
class QWidget;
class UtilitiesPanelWidget;
class Workspace;

// The parts of a window that can be shown and hidden: the side bar and the utilities panel at the
// two ends of the horizontal splitter, the tab bar above the tables and the bottom panel at the
// foot of the vertical splitter. Showing or hiding a part records its setting, remembers the size
// the part had and sets or animates the new one. The window builds and places the widgets and
// gives them here; the remembered sizes travel with its configuration (writeSizes, applySizes).
class WindowPanels : public QObject
{
    Q_OBJECT

public:
    // The window's width caps the side parts; the workspace gives the tab bar and the active
    // table; the settings are the window's registry, whose panel values are recorded here.
    WindowPanels(QWidget& window, QSplitter& horizontal_splitter, QSplitter& vertical_splitter,
                 UtilitiesPanelWidget& utilities_panel, BottomPanelWidget& bottom_panel, Workspace& workspace,
                 Settings& settings);

    void showSideBar(bool show, bool animate);
    void showTabBar(bool show, bool animate);
    void showUtilitiesPanel(bool show, bool animate);
    // Page 0 file properties, 1 CLI commands, 2 filter manager, 3 keeps the current page.
    void showUtilitiesPanelPage(bool show, int page, bool animate);
    void showBottomPanel(bool show, bool animate);
    // Ends the active table's in-cell editing first.
    void showEditorPane(bool show, bool animate);

    QSplitter* horizontalSplitter() const { return &m_horizontalSplitter; }
    int sideBarShowWidth() const { return m_sideBarShowWidth; }
    int utilitiesPanelShowWidth() const { return m_utilitiesPanelShowWidth; }
    int bottomPanelShowHeight() const { return m_bottomPanelShowHeight; }

    // The sizes the configuration keeps: a hidden part reports the size it will open with again.
    void writeSizes(MainWindowConfig& config) const;
    // Takes the configuration's sizes and sets the splitters to the parts the settings show.
    void applySizes(const MainWindowConfig& config);

public slots:
    // The animation steps: each sets one part's size, its neighbour giving or taking the rest.
    void setTabbarHeightSlot(const QVariant& height);
    void setSidebarWidthSlot(const QVariant& width);
    void setUtilitiesPanelWidthSlot(const QVariant& width);
    void setBottomPanelHeightSlot(const QVariant& height);
    void onFinishedPropertiesAnimation();
    void onHorizontalSplitterMoved(int pos, int index);
    void onBottomPanelCloseButtonClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // The utilities panel took a new width: its file properties page lays itself out again.
    void utilitiesPanelResizedSignal();

private:
    // The utilities panel's minimum: the usual one, or the width its page needs when wider.
    void fitUtilitiesPanelMinimum();

    QWidget& m_window;
    QSplitter& m_horizontalSplitter;
    QSplitter& m_verticalSplitter;
    UtilitiesPanelWidget& m_utilitiesPanel;
    QWidget& m_bottomPanel;
    Workspace& m_workspace;
    Settings& m_settings;

    QVariantAnimation* m_tabBarAnimation = nullptr;
    QVariantAnimation* m_bottomPanelAnimation = nullptr;
    QVariantAnimation* m_sideBarAnimation = nullptr;
    QVariantAnimation* m_utilitiesPanelAnimation = nullptr;
    // Sizes the parts had when they were last hidden.
    int m_tabBarShowHeight = 0;
    int m_sideBarShowWidth = 250;
    int m_utilitiesPanelShowWidth = 250;
    int m_bottomPanelShowHeight = 250;
};
