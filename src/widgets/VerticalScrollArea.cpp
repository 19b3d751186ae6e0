#include "widgets/VerticalScrollArea.h"

#include <QEvent>
#include <QScrollBar>

#include <algorithm>

VerticalScrollArea::VerticalScrollArea(QWidget* parent)
    : QScrollArea(parent)
{
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

int VerticalScrollArea::chromeWidth() const
{
    // The bar's width is kept whether it shows or not: a width that changed with it would
    // change the controls' height, and with it whether the bar shows.
    return 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
}

QSize VerticalScrollArea::minimumSizeHint() const
{
    QSize hint = QScrollArea::minimumSizeHint();
    if (const QWidget* content = widget()) {
        const int least = std::max(content->minimumSizeHint().width(), content->minimumWidth());
        hint.setWidth(std::max(hint.width(), least + chromeWidth()));
    }
    return hint;
}

QSize VerticalScrollArea::sizeHint() const
{
    const QWidget* content = widget();
    if (!content)
        return QScrollArea::sizeHint();
    const QSize wanted = content->sizeHint().expandedTo(content->minimumSizeHint());
    return {std::max(wanted.width() + chromeWidth(), minimumSizeHint().width()), wanted.height() + 2 * frameWidth()};
}

bool VerticalScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    // The controls' least width changed: the layout around the area asks again.
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}
