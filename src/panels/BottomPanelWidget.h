#pragma once

#include "widgets/StaticTabWidget.h"

#include <QWidget>

class QLabel;
class QPushButton;

// The dock area at the foot of the window: tabs opened on demand ("Terminal"), the text "No
// tabs" while there are none, and a close button floating in the top-right corner.
class BottomPanelWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BottomPanelWidget(QWidget* parent = nullptr);

    int addTab(QWidget* widget, const QString& label);
    void setCurrentIndex(int index);
    int indexOfTab(const QString& label) const;
    QWidget* widget(int index) const;
    int count() const;

    StaticTabWidget* tabWidget() const { return m_tabWidget; }
    QLabel* noTabsLabel() const { return m_noTabsLabel; }
    QPushButton* closeButton() const { return m_closeButton; }

signals:
    void closeButtonClickedSignal();

public slots:
    void updateTabVisibility();
    void positionCloseButton();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    StaticTabWidget* m_tabWidget = nullptr;
    QLabel* m_noTabsLabel = nullptr;
    QPushButton* m_closeButton = nullptr;
};
