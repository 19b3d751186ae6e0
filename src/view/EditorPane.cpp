/*
 * Turns navigation keys and focus changes into signals and leaves the actual move to the
 * receivers. A key press reaches event() first, which takes Tab and Backtab when the consume flag
 * is off; other keys go on to keyPressEvent. A key passed to handleKeyPress enters at
 * keyPressEvent and skips the first step.
 */
#include "view/EditorPane.h"

#include <QKeyEvent>

EditorPane::EditorPane(QWidget* parent) : QPlainTextEdit(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

EditorPane::~EditorPane() = default;

bool EditorPane::event(QEvent* event)
{
    // QWidget's own event handler tries these keys as focus changes before it calls keyPressEvent,
    // so they are caught here.
    if (event->type() == QEvent::KeyPress && !m_consumeNavigation) {
        auto* ke = static_cast<QKeyEvent*>(event);
        const bool tab = ke->key() == Qt::Key_Tab && ke->modifiers() == Qt::NoModifier;
        if (tab || ke->key() == Qt::Key_Backtab) {
            // The end of the edit is signalled before the move, so directly connected receivers
            // handle the edit while its cell is still current.
            emit editingFinishedSignal();
            if (tab)
                emit nextColumnWithColumnResetSignal();
            else
                emit previousColumnWithColumnResetSignal();
            // Handled, but left unaccepted so that the parents see the key as well.
            event->ignore();
            return true;
        }
    }
    return QPlainTextEdit::event(event);
}

void EditorPane::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();
    // Tested before the flag, so Escape ends the edit in both modes.
    if (key == Qt::Key_Escape && mods == Qt::NoModifier) {
        emit editingFinishedSignal();
        event->accept();
        return;
    }
    if (m_consumeNavigation) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    // Plain Tab leaves the cell in this mode, so Ctrl+Tab is the way to type a tab.
    if (key == Qt::Key_Tab && mods == Qt::ControlModifier) {
        insertPlainText(QStringLiteral("\t"));
        event->accept();
        return;
    }
    const bool ret = key == Qt::Key_Return && mods == Qt::NoModifier;
    // Enter on the number pad arrives with the keypad modifier, which therefore counts as no
    // modifier.
    const bool enter = key == Qt::Key_Enter && (mods == Qt::NoModifier || mods == Qt::KeypadModifier);
    if (ret || enter) {
        emit editingFinishedSignal();
        emit nextRowWithColumnResetSignal();
        event->accept();
        return;
    }
    // Enter with another modifier, such as Shift, and Ctrl+Return add a line; Shift+Return goes to
    // the base class.
    if ((key == Qt::Key_Enter) || (key == Qt::Key_Return && mods == Qt::ControlModifier)) {
        insertPlainText(QStringLiteral("\n"));
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void EditorPane::focusInEvent(QFocusEvent* event)
{
    if (event->reason() == Qt::BacktabFocusReason) {
        emit editingFinishedSignal();
        return;
    }
    if (event->reason() == Qt::MouseFocusReason)
        emit EditorPaneFocusInSignal();
    QPlainTextEdit::focusInEvent(event);
}

void EditorPane::focusOutEvent(QFocusEvent* event)
{
    // Losing focus in another way, such as by switching windows, does not signal the end of the
    // edit.
    if (event->reason() == Qt::MouseFocusReason)
        emit editingFinishedSignal();
    QPlainTextEdit::focusOutEvent(event);
}
