/*
 * Builds the window's title bar as a fixed tool bar holding the icon, menu container, title and
 * three caption buttons, and keeps it in step with the window's size, colours and state. The
 * building step comes first: the fitting code returns early without its widgets, and the hit tests
 * answer false for a missing button. Clicks leave as signals of the window, while maximizing is
 * carried out by a separate setter that also updates the middle button. Colour setters store,
 * notify and then recolour the bar.
 */
#include "mainwindow/MainWindow.h"

#include "mainwindow/TitleBarWidgets.h"
#include "widgets/TitleBarButton.h"
#include "widgets/WindowCaption.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPalette>
#include <QLayout>
#include <QMenuBar>
#include <QToolBar>

#include <algorithm>

namespace {

// Width kept free at the right of the title bar for the caption buttons and their spacers.
constexpr int kCaptionReserve = 139;

// Takes x and y in the window's own coordinates, since the button's corner is mapped into the
// window first. The left and top-left edges count as inside and the right and bottom edges do not:
// a button at x 100 that is 40 wide takes 100 to 139. A missing button is never hit.
bool isInButton(const TitleBarButton* button, const QWidget* window, int x, int y)
{
    if (!button)
        return false;
    // No upper bound on y: the buttons touch the top edge of the window.
    const QPoint top_left = button->mapTo(window, QPoint(0, 0));
    return x >= top_left.x() && x < top_left.x() + button->width() && y < top_left.y() + button->height();
}

} // namespace

void MainWindow::setupTitleBar()
{
    m_titleBar = new QToolBar(this);
    m_titleBar->setObjectName(QStringLiteral("title_bar"));
    m_titleBar->setFixedHeight(33);
    m_titleBar->setMovable(false);
    m_titleBar->setFloatable(false);
    m_titleBar->setContextMenuPolicy(Qt::PreventContextMenu);
    m_titleBar->layout()->setContentsMargins(0, 0, 0, 0);
    m_titleBar->layout()->setSpacing(0);

    // A positive width gives a fixed gap; zero gives a spacer that expands and takes up the free
    // room.
    auto add_spacer = [this](int width) {
        auto* spacer = new SpacerWidget(m_titleBar);
        if (width > 0)
            spacer->setFixedWidth(width);
        else
            spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        m_titleBar->addWidget(spacer);
        return spacer;
    };

    add_spacer(10);
    m_titleIcon = new QLabel(m_titleBar);
    m_titleIcon->setObjectName(QStringLiteral("title_icon"));
    // The program's icon, when the program's resources are linked in.
    const QPixmap icon(QStringLiteral(":/icon/Icon.png"));
    // Without the resource the label stays in the bar with no picture, so the rest of the layout
    // is built the same way.
    if (!icon.isNull())
        m_titleIcon->setPixmap(icon.scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_titleBar->addWidget(m_titleIcon);
    add_spacer(15);

    m_menuContainer = new QWidget(m_titleBar);
    m_menuContainer->setObjectName(QStringLiteral("menu_container"));
    auto* menu_layout = new QHBoxLayout(m_menuContainer);
    menu_layout->setContentsMargins(0, 0, 0, 0);
    menu_layout->setSpacing(0);
    // The menu bar is placed only if it already exists here; the container is made either way,
    // because the fitting code needs it.
    if (m_menuBar)
        menu_layout->addWidget(m_menuBar);
    m_menuContainer->setFixedSize(m_menuWidth, 32);
    m_titleBar->addWidget(m_menuContainer);
    // Kept in a member because its width is part of the space reserved when the bar is fitted.
    m_titleSpacer = add_spacer(20);

    m_titleLabel = new TitleLabel(m_windowTitle.isEmpty() ? m_windowTitleBase : m_windowTitle, m_titleBar);
    m_titleLabel->setObjectName(QStringLiteral("title_label"));
    m_titleLabel->adjustSize();
    m_titleBar->addWidget(m_titleLabel);
    // The expanding spacer pushes the caption buttons, added next, to the right end.
    add_spacer(0);

    const bool maximized = windowState() & Qt::WindowMaximized;
    // The type doubles as the array index: 0 minimizes, 1 maximizes and 2 closes. The connections
    // and hit tests rely on this order.
    for (int type = 0; type < 3; ++type) {
        auto* button = new TitleBarButton(TitleBarButtonType(type), m_titleBar);
        m_titleBarButtons[type] = button;
        m_titleBar->addWidget(button);
        m_titleBar->layout()->setAlignment(button, Qt::AlignTop);
    }
    m_titleBarButtons[1]->setCheckable(true);
    // Set from the current window state, so a window that is already maximized starts with the
    // button checked.
    m_titleBarButtons[1]->setChecked(maximized);
    connect(m_titleBarButtons[0], &QPushButton::clicked, this, &MainWindow::minimizeButtonClickedSignal);
    connect(m_titleBarButtons[1], &QPushButton::clicked, this, &MainWindow::maximizeButtonClickedSignal);
    connect(m_titleBarButtons[2], &QPushButton::clicked, this, &MainWindow::closeButtonClickedSignal);

    addToolBar(Qt::TopToolBarArea, m_titleBar);
    m_desktopWindowColor = QGuiApplication::palette().color(QPalette::Window);
    updateMenuBarColors();
}

void MainWindow::fitTitleBar(int width)
{
    // May be called before the bar is built, and then does nothing.
    if (!m_titleLabel || !m_menuContainer || !m_titleSpacer)
        return;
    // The title gives way first (down to 50 px), then the menu bar (down to 20 px, where it
    // shows its overflow button).
    const int w = width < 0 ? this->width() : width;
    const int reserved = m_titleSpacer->width() + m_menuContainer->x() + kCaptionReserve;
    // With 200 reserved, a menu width of 300 and a preferred title of 400, a window 800 wide gives
    // the title 300 and the menu its full 300. At 500 wide nothing is left for the title, so it
    // stops at 50 and the menu gets 250. The title must be settled first, as the menu's share is
    // computed from it.
    const int title_width = std::max(50, std::min(m_preferredTitleWidth, w - m_menuWidth - reserved));
    m_titleLabel->setFixedWidth(title_width);
    const int menu_width = std::max(20, std::min(m_menuWidth, w - title_width - reserved));
    m_menuContainer->setFixedWidth(menu_width);
}

TitleBarButton* MainWindow::titleBarButton(int type) const
{
    // Other types give null, which the hit test accepts.
    return type >= 0 && type < 3 ? m_titleBarButtons[type] : nullptr;
}

bool MainWindow::isInMinimizeButton(int x, int y) const
{
    return isInButton(titleBarButton(0), this, x, y);
}

bool MainWindow::isInMaximizeButton(int x, int y) const
{
    return isInButton(titleBarButton(1), this, x, y);
}

bool MainWindow::isInCloseButton(int x, int y) const
{
    return isInButton(titleBarButton(2), this, x, y);
}

int MainWindow::globalX() const
{
    return mapToGlobal(QPoint(0, 0)).x();
}

int MainWindow::globalY() const
{
    return mapToGlobal(QPoint(0, 0)).y();
}

void MainWindow::clearTitleBarButtonsHover()
{
    for (TitleBarButton* button : m_titleBarButtons) {
        if (!button)
            continue;
        // The flag is plain data, so the repaint has to be requested separately.
        button->hovered = false;
        button->update();
    }
}

void MainWindow::setIsActive(bool active)
{
    // Repeated notices of the same state end here, which spares a full restyle.
    if (active == m_isActive)
        return;
    m_isActive = active;
    setThemeStyleSheet(m_settings.getTheme());
    updateMenuBarColors();
}

void MainWindow::setMaximized(bool maximized)
{
    m_maximized = maximized;
    const Qt::WindowStates state = windowState();
    // Only the maximized bit changes; other state bits, such as full screen, are kept.
    setWindowState(maximized ? (state | Qt::WindowMaximized) : (state & ~Qt::WindowMaximized));
    // Setting the check does not emit clicked, so this cannot send the maximize signal again.
    if (TitleBarButton* button = m_titleBarButtons[1])
        button->setChecked(maximized);
    clearTitleBarButtonsHover();
}

void MainWindow::setNormalGeometry(QRect geometry)
{
    m_normalGeometry = geometry;
}

void MainWindow::setActiveTextColor(QColor color)
{
    m_activeTextColor = color;
    // Emitted after the value is stored, so a slot that reads the property gets the new colour.
    emit activeTextColorChanged();
    updateMenuBarColors();
}

void MainWindow::setInactiveTextColor(QColor color)
{
    m_inactiveTextColor = color;
    emit inactiveTextColorChanged();
    updateMenuBarColors();
}

void MainWindow::setTitleBarColor(QColor color)
{
    m_titleBarColor = color;
    emit titleBarColorChanged();
    // The tool windows of this window take it as their caption colour.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Direct children that are embedded widgets, such as the title bar itself, are skipped;
        // only top-level ones have a caption.
        if (child->isWindow())
            setWindowCaptionColor(child, color);
    }
}
