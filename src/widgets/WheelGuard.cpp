#include "widgets/WheelGuard.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QScrollBar>
#include <QWidget>

namespace {

// A widget whose value the wheel turns; a scroll bar only scrolls.
bool isValueBox(const QObject* object)
{
    if (qobject_cast<const QComboBox*>(object) || qobject_cast<const QAbstractSpinBox*>(object))
        return true;
    return qobject_cast<const QAbstractSlider*>(object) && !qobject_cast<const QScrollBar*>(object);
}

// Focus inside counts: an editable combo's or a spin box's line edit.
bool holdsFocus(const QWidget* box)
{
    const QWidget* focused = QApplication::focusWidget();
    return box->hasFocus() || (focused && box->isAncestorOf(focused));
}

class WheelGuard : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Wheel && type != QEvent::Polish) || !isValueBox(watched))
            return false;
        auto* box = static_cast<QWidget*>(watched);
        if (type == QEvent::Polish) {
            // Qt gives a box with the wheel focus policy the focus before the box sees the turn:
            // a click or Tab still give it the focus.
            if (box->focusPolicy() == Qt::WheelFocus)
                box->setFocusPolicy(Qt::StrongFocus);
            return false;
        }
        if (holdsFocus(box))
            return false;
        // Not accepted: Qt offers the turn to the box's parents, up to the scroll area.
        event->ignore();
        return true;
    }
};

} // namespace

void installWheelGuard(QCoreApplication* application)
{
    static WheelGuard* guard = nullptr;
    if (guard || !application)
        return;
    guard = new WheelGuard(application);
    application->installEventFilter(guard);
}
