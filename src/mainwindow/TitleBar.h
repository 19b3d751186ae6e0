#pragma once

#include <QColor>
#include <QList>
#include <QString>

class Commands;
class QAction;
class QLabel;
class QMainWindow;
class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;
class Theme;
class TitleBarButton;

// The window's title bar: a tool bar at the top of the window holding the program's icon, the
// menu bar, the window title and the three caption buttons, between spacers that, like the title
// (TitleBarWidgets.h), leave the pointer to the frame around the window, which moves it by them.
// It builds the menus from the command registry, shares the width between the menus and the
// title, and colours its text for the active or inactive window. The colours set from outside
// (the window's colour properties) reach it as arguments.
class TitleBar
{
public:
    // Builds the menus of the registry's actions, with the recent-files submenu in the File
    // menu, then the bar around them at the top of the window.
    TitleBar(QMainWindow& window, Commands& commands, QMenu& recent_files);

    // Shares the width (-1: the window's) between the title, which gives way first (its text
    // then elided), and the menus.
    void fit(int width);
    // The width kept at the right of the title's spacer for the caption buttons: 139 px, or
    // what the buttons with the bar's spacings and margin take where that is more.
    int captionReserve() const;
    // Whether the point, in the window's coordinates, lies in the button; no upper bound on y.
    bool isInButton(int type, int x, int y) const;
    void clearButtonsHover();
    // The maximise button checked to match; the hover of the buttons cleared.
    void setMaximized(bool maximized);
    // False when the bar was already in that state.
    bool setActive(bool active);
    bool isActive() const { return m_isActive; }
    // The text colour of the menus, the title and the buttons: active_text or inactive_text
    // set from outside, else the theme's text, paler while the window is inactive.
    void updateColors(const QColor& active_text, const QColor& inactive_text, const QColor& theme_text);
    // The theme's text as the bar shows it while the window is inactive.
    static QColor inactiveText(const QColor& text);
    // The colour the bar's own rules will give its menu bar under the theme, set before the
    // window's colour properties restyle it.
    void setRuleTextColor(const Theme& theme);
    // The bar's style sheet of the theme (background, menu bar, title and buttons).
    void applyStyleSheet(const Theme& theme);
    // The menu bar polished anew under new rules and measured, then the bar fitted.
    void remeasure();
    // The menu width: the built menu bar's width plus 10.
    void measureMenuBar();
    // Every menu of the bar retranslated with its submenus, then measured and fitted.
    void retranslateMenus();
    static void retranslateMenu(QMenu* menu);
    static void retranslateMenuAction(QAction* action);
    // The title shown, and the width it would take.
    void setTitle(const QString& title);

    QToolBar* toolBar() const { return m_bar; }
    QLabel* icon() const { return m_icon; }
    QLabel* titleLabel() const { return m_titleLabel; }
    QString title() const { return m_title; }
    QMenuBar* menuBar() const { return m_menuBar; }
    // The top menus and the submenus, in the order they were built.
    const QList<QMenu*>& menus() const { return m_menus; }
    QWidget* menuContainer() const { return m_menuContainer; }
    int menuWidth() const { return m_menuWidth; }
    int preferredTitleWidth() const { return m_preferredTitleWidth; }
    // Type 0 minimise, 1 maximise, 2 close; null for another.
    TitleBarButton* button(int type) const;

private:
    // The theme's text, paler while the window is inactive.
    QColor shownText(const QColor& text) const;
    void buildMenus(Commands& commands, QMenu& recent_files);
    void buildBar();

    QMainWindow& m_window;
    QToolBar* m_bar = nullptr;
    QLabel* m_icon = nullptr;
    QLabel* m_titleLabel = nullptr;
    QString m_title;
    int m_preferredTitleWidth = 167;
    QMenuBar* m_menuBar = nullptr;
    QList<QMenu*> m_menus;
    QWidget* m_menuContainer = nullptr;
    QWidget* m_titleSpacer = nullptr;
    TitleBarButton* m_buttons[3] = {nullptr, nullptr, nullptr};
    int m_menuWidth = 567;
    bool m_isActive = true;
    // Invalid until the first theme is applied.
    QColor m_ruleTextColor;
};
