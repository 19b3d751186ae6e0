/*
 * Measures texts by asking the style for item sizes, with a hidden table supplying the font, style
 * and options. table() makes that table on first use, and both contentWidth and headerHint go
 * through it.
 */
#include "view/ColumnFitMeasure.h"

#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <algorithm>

namespace {

// A table without items that lends the option its delegate starts from for each item.
class MeasureTable : public QTableWidget
{
public:
    // The single column gives headerHint a section 0 to ask about, even with no rows.
    explicit MeasureTable(QWidget* parent) : QTableWidget(0, 1, parent) {}

    QStyleOptionViewItem itemOption() const
    {
        QStyleOptionViewItem option;
        // initViewItemOption is protected in Qt's item views, hence the subclass.
        initViewItemOption(&option);
        return option;
    }
};

} // namespace

ColumnFitMeasure::ColumnFitMeasure(QWidget* view) : m_view(view) {}

QTableWidget* ColumnFitMeasure::table()
{
    if (!m_table) {
        // The view becomes the parent and so deletes the table.
        m_table = new MeasureTable(m_view);
        m_table->hide();
    }
    return m_table;
}

int ColumnFitMeasure::contentWidth(std::span<const QString> texts, const QFont& font)
{
    auto* measure = static_cast<MeasureTable*>(table());
    // A table that was never shown may not have its style sheet applied yet, so this comes before
    // the option is read.
    measure->ensurePolished();
    QStyleOptionViewItem base = measure->itemOption();
    // An item's font is resolved against the table's, as the delegate does with FontRole.
    base.font = font.resolve(base.font);
    // The metrics are a separate field that does not follow the font, so they are set anew.
    base.fontMetrics = QFontMetrics(base.font);
    // Without this flag the style would leave the text out of the size.
    base.features |= QStyleOptionViewItem::HasDisplay;
    const QStyledItemDelegate* delegate = qobject_cast<QStyledItemDelegate*>(measure->itemDelegate());
    QStyle* style = measure->style();
    int content = 0;
    for (const QString& text : texts) {
        QStyleOptionViewItem option = base;
        option.text = delegate ? delegate->displayText(text, option.locale) : text;
        const QSize size = style->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), measure);
        content = std::max(content, size.width());
    }
    // The grid line takes one pixel of the column, so no texts at all give 1 with a grid and 0
    // without.
    return measure->showGrid() ? content + 1 : content;
}

int ColumnFitMeasure::headerHint()
{
    QTableWidget* measure = table();
    measure->ensurePolished();
    return measure->horizontalHeader()->sectionSizeHint(0);
}
