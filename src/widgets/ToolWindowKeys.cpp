#include "widgets/ToolWindowKeys.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace {

// Watches the window's own key presses: Qt hands a key press that a child left unaccepted on
// to each parent in turn, so the window sees the presses nothing inside it took.
class ToolWindowKeys : public QObject
{
public:
    ToolWindowKeys(QWidget* window, std::function<bool()> escape)
        : QObject(window),
          m_window(window),
          m_escape(std::move(escape))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_window || event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return QObject::eventFilter(watched, event);
        switch (key->key()) {
        case Qt::Key_Escape:
            // A launcher hands its own Escape on to its window unaccepted and closes itself when
            // the window leaves it so: here it closes the launcher, not the window. A typed key
            // reaches the window accepted (Qt accepts it afresh for each parent it tries).
            if (!key->isAccepted())
                break;
            key->accept();
            if (!m_escape || !m_escape())
                m_window->close();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (QPushButton* button = defaultButton()) {
                key->accept();
                button->click();
                return true;
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPushButton* defaultButton() const
    {
        for (QPushButton* button : m_window->findChildren<QPushButton*>()) {
            if (button->isDefault() && button->isVisibleTo(m_window) && button->isEnabled() &&
                button->window() == m_window)
                return button;
        }
        return nullptr;
    }

    QWidget* m_window;
    std::function<bool()> m_escape;
};

} // namespace

void installToolWindowKeys(QWidget* window, std::function<bool()> escape)
{
    if (window)
        new ToolWindowKeys(window, std::move(escape));
}
