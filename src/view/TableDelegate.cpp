#include "view/TableDelegate.h"

#include "model/TableModel.h"
#include "view/HeaderLinesModel.h"
#include "view/QuickEdit.h"
#include "widgets/TextLines.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTextLayout>

#include <optional>

namespace {

// Long cells are laid out in full on every paint; the first characters fill the cell anyway.
constexpr int kMaxPaintedChars = TableModel::kMaxPaintedChars;

} // namespace

TableDelegate::TableDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

TableDelegate::~TableDelegate() = default;

QWidget* TableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    auto* editor = new QuickEdit(parent);
    editor->setColors(m_editorBackgroundColor, m_editorTextColor);
    const bool bold = (highlightHeaderRows && index.row() < numHeaderRows)
                      || (highlightHeaderCols && index.column() < numHeaderCols);
    QFont font = m_font;
    if (bold)
        font.setWeight(QFont::Bold);
    editor->setFont(font);
    editor->setBlank(m_blank);
    editor->setGeometry(option.rect);
    emit editorCreatedSignal(editor);
    connect(editor, &QLineEdit::textEdited, this, &TableDelegate::onTextEdited);
    return editor;
}

void TableDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* edit = qobject_cast<QuickEdit*>(editor);
    if (!edit)
        return;
    const QString text = index.data(Qt::EditRole).toString();
    edit->setText(text);
    if (!suppressTextEditedReport)
        emit textEditedSignal(text);
}

void TableDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const {}

void TableDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                         const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

void TableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // The style lays a cell's text out three times (for its size, its elision and the drawing).
    // A plain cell whose text stands on one line is laid out once here and drawn
    // where and as the style draws it; any other cell is left to the style.
    const QStyleOptionViewItem::ViewItemFeatures others =
        QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration;
    if ((opt.features & others)
        || (opt.state & (QStyle::State_Selected | QStyle::State_Editing | QStyle::State_HasFocus))) {
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        return;
    }
    // A plain cell without text is its panel alone; the style would lay out its empty text.
    if (opt.text.isEmpty() || !(opt.features & QStyleOptionViewItem::HasDisplay)) {
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
        return;
    }
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = opt.rect.adjusted(margin, 0, -margin, 0);
    QTextOption textOption;
    textOption.setWrapMode(opt.features & QStyleOptionViewItem::WrapText ? QTextOption::WordWrap
                                                                          : QTextOption::ManualWrap);
    textOption.setTextDirection(opt.direction);
    textOption.setAlignment(QStyle::visualAlignment(opt.direction, opt.displayAlignment));
    QTextLayout layout(opt.text, opt.font);
    layout.setTextOption(textOption);
    layOutLines(layout, textRect.width());
    // A word longer than the cell is wide stays on its line and overflows it. The style draws it
    // clipped when it does not elide (the grid's way) and elided otherwise: the elided text laid
    // out again. The font metrics' elision would take the first variant of a text of variants
    // (U+009C), which the style's does not: such a text is left to the style.
    if (layout.lineCount() != 1) {
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        return;
    }
    std::optional<QTextLayout> elided;
    if (layout.lineAt(0).naturalTextWidth() > textRect.width() && opt.textElideMode != Qt::ElideNone) {
        if (opt.text.contains(QChar(0x9c))) {
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
            return;
        }
        elided.emplace(QFontMetrics(opt.font).elidedText(opt.text, opt.textElideMode, textRect.width()), opt.font);
        elided->setTextOption(textOption);
        layOutLines(*elided, textRect.width());
    }
    // The cell's panel (all the style draws of a cell without check, icon, focus or selection),
    // then the text at the style's place and in its colour.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
    const QRect lines = QStyle::alignedRect(Qt::LayoutDirectionAuto, opt.displayAlignment,
                                            layout.boundingRect().size().toSize(), textRect);
    QPalette::ColorGroup group = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(opt.state & QStyle::State_Active))
        group = QPalette::Inactive;
    painter->save();
    painter->setClipRect(opt.rect);
    painter->setPen(opt.palette.color(group, QPalette::Text));
    (elided ? *elided : layout).draw(painter, QPointF(textRect.x(), lines.top()));
    painter->restore();
}

void TableDelegate::onTextEdited(const QString& text)
{
    if (qobject_cast<QuickEdit*>(sender()))
        emit textEditedSignal(text);
}

void TableDelegate::commitAndCloseEditor()
{
    auto* editor = qobject_cast<QuickEdit*>(sender());
    if (!editor)
        return;
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool TableDelegate::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QStyledItemDelegate::eventFilter(object, event);
    auto* ke = static_cast<QKeyEvent*>(event);
    const int key = ke->key();
    const Qt::KeyboardModifiers mods = ke->modifiers();
    if (key == Qt::Key_Tab && mods == Qt::NoModifier) {
        emit stopEditingSignal();
        emit nextColumnWithColumnResetSignal();
        return true;
    }
    if (key == Qt::Key_Backtab) {
        emit stopEditingSignal();
        emit previousColumnWithColumnResetSignal();
        return true;
    }
    if (key == Qt::Key_Enter || (key == Qt::Key_Return && mods == Qt::NoModifier)) {
        emit stopEditingSignal();
        emit nextRowWithColumnResetSignal();
        return true;
    }
    if (key == Qt::Key_Escape) {
        emit stopEditingSignal();
        return true;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

void TableDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    // The frozen band over the header rows shows the table's model through a model of its own.
    const QAbstractItemModel* model = index.model();
    if (qobject_cast<const TableModel*>(model) || qobject_cast<const HeaderLinesModel*>(model))
        initGridStyleOption(option, index);
    else
        QStyledItemDelegate::initStyleOption(option, index);
    option->state &= ~QStyle::State_HasFocus;
    if (option->text.size() > kMaxPaintedChars)
        option->text.truncate(kMaxPaintedChars);
}

void TableDelegate::initGridStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    // As the base class fills the option from the roles the grid's model serves, except that the
    // text is the painted beginning of the cell's text: a huge cell's whole text (DisplayRole) is
    // not built on every paint. The model serves no check state and no decoration.
    option->index = index;
    const QVariant font = index.data(Qt::FontRole);
    if (font.isValid() && !font.isNull()) {
        option->font = qvariant_cast<QFont>(font).resolve(option->font);
        option->fontMetrics = QFontMetrics(option->font);
    }
    const QVariant alignment = index.data(Qt::TextAlignmentRole);
    if (alignment.isValid() && !alignment.isNull())
        option->displayAlignment = Qt::Alignment(alignment.toInt());
    const QVariant foreground = index.data(Qt::ForegroundRole);
    if (foreground.canConvert<QBrush>())
        setTextBrush(option->palette, qvariant_cast<QBrush>(foreground));
    const QVariant text = index.data(TableModel::PaintedTextRole);
    if (text.isValid() && !text.isNull()) {
        option->features |= QStyleOptionViewItem::HasDisplay;
        option->text = displayText(text, option->locale);
    }
    option->backgroundBrush = qvariant_cast<QBrush>(index.data(Qt::BackgroundRole));
    option->styleObject = nullptr;
}

void TableDelegate::setTextBrush(QPalette& palette, const QBrush& brush) const
{
    // The cells of a paint come with one palette and mostly one text brush, and a brush set
    // copies the palette's data: the palette with the brush is made once and shared.
    if (!m_textPaletteMade || !palette.isCopyOf(m_textPaletteBase) || brush != m_textBrush) {
        m_textPaletteMade = true;
        m_textPaletteBase = palette;
        m_textBrush = brush;
        m_textPalette = palette;
        m_textPalette.setBrush(QPalette::Text, brush);
    }
    const QPalette::ColorGroup current = palette.currentColorGroup();
    palette = m_textPalette;
    palette.setCurrentColorGroup(current);
}
