/*
 * Tracks whether a key is down and which mouse button was pressed last, and lets these flags steer
 * later events. A key press the field takes sets m_keyHeld, a release clears it, and closeEvent
 * reads it. Together m_blank and m_rightPress decide whether gaining the focus moves the cursor.
 */
#include "view/QuickEdit.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>

QuickEdit::QuickEdit(QWidget* parent) : QLineEdit(parent) {}

QuickEdit::~QuickEdit() = default;

void QuickEdit::setColors(const QColor& background, const QColor& text)
{
    setStyleSheet(QStringLiteral("QLineEdit {background: %1;\n").arg(background.name())
                  + QStringLiteral("color: %1;}\n").arg(text.name()));
}

void QuickEdit::mousePressEvent(QMouseEvent* event)
{
    m_rightPress = event->button() == Qt::RightButton;
    QLineEdit::mousePressEvent(event);
}

void QuickEdit::mouseDoubleClickEvent(QMouseEvent* event) { QLineEdit::mouseDoubleClickEvent(event); }

void QuickEdit::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool enter = key == Qt::Key_Enter && (mods == Qt::NoModifier || mods == Qt::KeypadModifier);
    const bool ret = key == Qt::Key_Return && mods == Qt::NoModifier;
    // Keypad Enter arrives with KeypadModifier, so both forms count, while Shift+Return goes on to
    // QLineEdit. Returning before m_keyHeld is set keeps these keys from blocking a close.
    if (enter || ret || key == Qt::Key_Up || key == Qt::Key_Down) {
        event->ignore();
        return;
    }
    m_keyHeld = true;
    emit unicodeTypingSignal(true);
    QLineEdit::keyPressEvent(event);
}

void QuickEdit::keyReleaseEvent(QKeyEvent* event)
{
    m_keyHeld = false;
    emit unicodeTypingSignal(false);
    QLineEdit::keyReleaseEvent(event);
}

void QuickEdit::focusInEvent(QFocusEvent* event)
{
    if (!m_blank && !m_rightPress) {
        deselect();
        setCursorPosition(text().size());
        // Given straight to the base handlers, this Right key neither sets m_keyHeld nor emits
        // unicodeTypingSignal.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QLineEdit::keyPressEvent(&press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
        QLineEdit::keyReleaseEvent(&release);
    }
    QLineEdit::focusInEvent(event);
}

void QuickEdit::focusOutEvent(QFocusEvent* event) { QLineEdit::focusOutEvent(event); }

void QuickEdit::closeEvent(QCloseEvent* event)
{
    if (m_keyHeld)
        event->ignore();
    else
        event->accept();
}
