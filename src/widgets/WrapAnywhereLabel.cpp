/*
 * Measures and paints the text through one routine, layOut, so the height that heightForWidth
 * reports is the height paintEvent fills when both get the same inner width. QLabel holds the
 * text, font, alignment and margins, and a new QTextLayout is built from them on each call, so no
 * layout can go stale.
 */
#include "widgets/WrapAnywhereLabel.h"

#include "widgets/TextLines.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

WrapAnywhereLabel::WrapAnywhereLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    // Word wrap also makes QLabel set height-for-width in its size policy, which layouts check
    // before they call heightForWidth.
    setWordWrap(true);
}

qreal WrapAnywhereLabel::layOut(QTextLayout& layout, qreal width) const
{
    QTextOption option(QStyle::visualAlignment(layoutDirection(), alignment()));
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setFont(font());
    return layOutLines(layout, width);
}

QSize WrapAnywhereLabel::minimumSizeHint() const
{
    // Any word fits once broken: a dozen characters wide at the least, or the label's own
    // minimum where that is less.
    const QSize own = QLabel::minimumSizeHint();
    const QMargins margins = contentsMargins();
    const int narrow = 12 * fontMetrics().averageCharWidth() + margins.left() + margins.right();
    return {std::min(own.width(), narrow), fontMetrics().height() + margins.top() + margins.bottom()};
}

int WrapAnywhereLabel::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    QTextLayout layout(text());
    // Margins of 4 on both sides and a width of 6 would leave -2; the lines get 1 instead.
    const qreal height = layOut(layout, std::max(1, width - margins.left() - margins.right()));
    return int(std::ceil(height)) + margins.top() + margins.bottom();
}

void WrapAnywhereLabel::paintEvent(QPaintEvent*)
{
    const QRect area = contentsRect();
    QTextLayout layout(text());
    const qreal height = layOut(layout, area.width());
    qreal top = area.top();
    // Text of height 30 in an area of 20 would start at -5 when centred; the floor of 0 keeps its
    // first line in view.
    if (alignment() & Qt::AlignVCenter)
        top += std::max<qreal>(0, (area.height() - height) / 2);
    else if (alignment() & Qt::AlignBottom)
        top += std::max<qreal>(0, area.height() - height);
    QPainter painter(this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    layout.draw(&painter, QPointF(area.left(), top));
}
