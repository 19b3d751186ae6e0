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
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        clear();
    QLineEdit::keyPressEvent(event);
}
