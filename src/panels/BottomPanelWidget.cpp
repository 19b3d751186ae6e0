/*
 * Shows either the tab widget or the "No tabs" label, depending on the tab count, with a close
 * button floating above. updateTabVisibility makes the switch and then places the button; it runs
 * from the constructor, from addTab and on the tab widget's signals. The button is not in the
 * layout, so positionCloseButton has to move it again after a resize.
 */
#include "panels/BottomPanelWidget.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

BottomPanelWidget::BottomPanelWidget(QWidget* parent)
    : QWidget(parent)
    , m_tabWidget(new StaticTabWidget(this))
    , m_noTabsLabel(new QLabel(QStringLiteral("No tabs"), this))
    , m_closeButton(new QPushButton(this))
{
    m_noTabsLabel->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_tabWidget);
    layout->addWidget(m_noTabsLabel);

    m_closeButton->setFlat(true);
    m_closeButton->setFixedSize(30, 25);
    m_closeButton->setIcon(QIcon(QStringLiteral(":images/Close File X- Windows- Black.png")));
    m_closeButton->setIconSize(QSize(18, 13));
    m_closeButton->setToolTip(QStringLiteral("Close (esc)"));
    m_closeButton->setCheckable(false);
    m_closeButton->setFocusPolicy(Qt::ClickFocus);

    connect(m_tabWidget, &QTabWidget::tabBarClicked, this, &BottomPanelWidget::updateTabVisibility);
    connect(m_tabWidget, &QTabWidget::currentChanged, this, &BottomPanelWidget::updateTabVisibility);
    connect(m_closeButton, &QPushButton::clicked, this, &BottomPanelWidget::closeButtonClickedSignal);
    connect(m_tabWidget->tabBar(), &QTabBar::currentChanged, this, &BottomPanelWidget::positionCloseButton);
    updateTabVisibility();
}

int BottomPanelWidget::addTab(QWidget* widget, const QString& label)
{
    const int index = m_tabWidget->addTab(widget, label);
    updateTabVisibility();
    return index;
}

void BottomPanelWidget::setCurrentIndex(int index)
{
    m_tabWidget->setCurrentIndex(index);
}

// Compares the whole text; of several tabs with the same label the first one wins, and -1 means
// that none has it.
int BottomPanelWidget::indexOfTab(const QString& label) const
{
    for (int i = 0; i < m_tabWidget->count(); ++i) {
        if (m_tabWidget->tabText(i) == label)
            return i;
    }
    return -1;
}

QWidget* BottomPanelWidget::widget(int index) const
{
    if (index < 0 || index >= m_tabWidget->count())
        return nullptr;
    return m_tabWidget->widget(index);
}

int BottomPanelWidget::count() const
{
    return m_tabWidget->count();
}

void BottomPanelWidget::updateTabVisibility()
{
    const bool tabs = m_tabWidget->count() > 0;
    m_tabWidget->setVisible(tabs);
    m_noTabsLabel->setVisible(!tabs);
    positionCloseButton();
}

void BottomPanelWidget::positionCloseButton()
{
    if (!m_closeButton)
        return;
    QRect area;
    // isVisibleTo ignores whether the panel itself is on screen, so the choice is also right
    // before the first show.
    if (m_tabWidget->isVisibleTo(this)) {
        area = m_tabWidget->geometry();
    } else {
        const QTabBar* bar = m_tabWidget->tabBar();
        area = QRect(0, 0, width(), bar ? bar->sizeHint().height() : m_closeButton->height());
    }
    // Leaves 4 pixels at the right: in an area 400 wide that starts at 0, right() is 399 and x is
    // 399 + 1 - 4 - 30 = 366. Below a width of 38 the button stays at 4.
    const int x = std::max(4, area.right() + 1 - 4 - m_closeButton->width());
    m_closeButton->move(x, area.top() + 4);
    m_closeButton->raise();
    m_closeButton->show();
}

void BottomPanelWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    positionCloseButton();
}
