#include "widgets/TranslatedTexts.h"

void TranslatedTexts::add(std::function<void()> setTexts)
{
    setTexts();
    m_setters.push_back(std::move(setTexts));
}

void TranslatedTexts::apply() const
{
    for (const std::function<void()>& setTexts : m_setters)
        setTexts();
}
