#include "view/GlyphWarmUp.h"

#include <QImage>
#include <QPainter>
#include <QTextLayout>

QString GlyphWarmUp::characters()
{
    QString text;
    for (char16_t c = u' '; c <= u'~'; ++c)
        text.append(QChar(c));
    return text;
}

void GlyphWarmUp::warm(const QList<QFont>& fonts)
{
    const QString text = characters();
    for (const QFont& font : fonts) {
        // Laid out as the grid's delegate lays a cell out, so the same shaping is readied.
        QTextLayout layout(text, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QSize size = layout.boundingRect().size().toSize() + QSize(2, 1);
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // A glyph is rendered for each fraction of a pixel it is placed at (quarters): a
        // cell's text puts each character at any of them.
        for (const qreal x : {0.0, 0.25, 0.5, 0.75})
            layout.draw(&painter, QPointF(x, 0));
    }
}
