#pragma once

#include <functional>
#include <vector>

class QWidget;

// The texts of a window, each set by a function that reads them through tr() in the language in
// effect: a function runs when it is added, at build, and all run again, in the order added, when
// the window's language changes. Kept in one list beside the controls that show them, so that a
// window built in many steps follows a switch of language while open; a later function may fit
// widths to the texts set by earlier ones.
class TranslatedTexts
{
public:
    void add(std::function<void()> setTexts);
    // Every function again, at a change of language.
    void apply() const;

private:
    std::vector<std::function<void()>> m_setters;
};

// Runs setTexts now and at each change of the widget's language, for as long as the widget
// lives: for the texts of a window that the one who made it sets.
void followLanguage(QWidget* widget, std::function<void()> setTexts);
