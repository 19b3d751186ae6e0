#include "widgets/SearchEdit.h"

#include "widgets/ColorUtils.h"

#include <QKeyEvent>

SearchEdit::SearchEdit(QWidget* parent)
    : QLineEdit(parent)
{
    QFont editFont = font();
    editFont.setPointSize(scaledPointSize(14, screenScaleFactor()));
    setFont(editFont);
}

void SearchEdit::keyPressEvent(QKeyEvent* event)
{
    const bool escape = event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier;
    const bool hadText = !text().isEmpty();
    if (escape)
        clear();
    QLineEdit::keyPressEvent(event);
    // An Escape that emptied the field ends there; on an empty field it goes on to the window,
    // which closes.
    if (escape && hadText)
        event->accept();
}
