#include "view/GlyphWarmUp.h"

#include "view/TableView.h"

#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

namespace {

// Printable ASCII, the bulk of most tables.
QString characters()
{
    QString text;
    for (char16_t c = u' '; c <= u'~'; ++c)
        text.append(QChar(c));
    return text;
}

} // namespace

QList<QFont> GlyphWarmUp::gridFonts(const TableView& view)
{
    const QFont cell = view.cellFont().resolve(view.font());
    QList<QFont> fonts{cell, view.horizontalHeader()->font(), view.verticalHeader()->font()};
    if (view.highlightHeaderRows() || view.highlightHeaderCols()) {
        QFont bold = cell;
        bold.setBold(true);
        fonts.append(bold);
    }
    return fonts;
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
