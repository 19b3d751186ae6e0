#pragma once

#include <QTabWidget>

// A tab widget without behaviour of its own, so that style sheets can address it by name.
class StaticTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    using QTabWidget::QTabWidget;
};
