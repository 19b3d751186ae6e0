/*
 * Runs text-setting functions once when they are handed over and again later: those in the list
 * when apply() is called, a single one whenever its widget gets a LanguageChange event.
 */
#include "widgets/TranslatedTexts.h"

#include <QEvent>
#include <QWidget>

namespace {

// Watches the widget it belongs to for a change of language.
class LanguageFollower : public QObject
{
public:
    LanguageFollower(QWidget* widget, std::function<void()> setTexts)
        : QObject(widget),
          m_setTexts(std::move(setTexts))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::LanguageChange)
            m_setTexts();
        // The event is only watched: the widget still handles it itself, after the texts are set.
        return false;
    }

private:
    std::function<void()> m_setTexts;
};

} // namespace

void TranslatedTexts::add(std::function<void()> setTexts)
{
    // The call must precede the move, which may leave the parameter empty.
    setTexts();
    m_setters.push_back(std::move(setTexts));
}

void followLanguage(QWidget* widget, std::function<void()> setTexts)
{
    setTexts();
    new LanguageFollower(widget, std::move(setTexts));
}

void TranslatedTexts::apply() const
{
    for (const std::function<void()>& setTexts : m_setters)
        setTexts();
}
