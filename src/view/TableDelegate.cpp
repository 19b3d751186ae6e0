#include "view/TableDelegate.h"

#include "view/QuickEdit.h"

#include <QKeyEvent>

namespace {

// Long cells are laid out in full on every paint; the first characters fill the cell anyway.
constexpr int kMaxPaintedChars = 10000;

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
    QStyledItemDelegate::initStyleOption(option, index);
    option->state &= ~QStyle::State_HasFocus;
    if (option->text.size() > kMaxPaintedChars)
        option->text.truncate(kMaxPaintedChars);
}
