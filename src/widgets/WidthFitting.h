#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <initializer_list>

class QAbstractButton;
class QAbstractItemView;
class QComboBox;
class QGroupBox;
class QLayout;
class QStyle;
class QWidget;

// Widening of buttons and group boxes whose translated captions need more room
// than the English layout gives them. Every function takes a language; 16 stands
// for the process-wide width-fitting language, and language 0 (English) turns
// fitting off. The functions only ever widen.

inline constexpr int kProcessWidthFittingLanguage = 16;

// Stores the process-wide width-fitting language (16 is stored as 0); returns it.
int setWidthFittingMode(int language);
// True while the process-wide width-fitting language is 0.
bool widthFittingDisabled();

// The displayed form of a caption: "&&" gives "&", any other "&" is dropped.
QString stripMnemonics(QString text);
// Width the button needs for its text and icon; 0 for a null button or style.
int buttonTextWidth(QAbstractButton* button, QStyle* style);

// Width the combo box needs to show its longest item whole under the style it uses: a style
// sheet's padding and drop-down button included, which its size hint can leave out.
int comboBoxItemsWidth(const QComboBox* combo);

// The width an item view's style keeps beside a cell widget in its column (a style sheet's
// padding of the items): a column that shows a widget whole is that much wider than it.
int cellWidgetInset(const QAbstractItemView* view);

void fitButtonWidth(QAbstractButton* button, int language);
void fitButtonListWidths(const QList<QAbstractButton*>& buttons, int language);
void fitButtonWidths(std::initializer_list<QAbstractButton*> buttons, int language);

// Fits each button, then gives all of them one fixed width; returns it, or 0.
int equalizeButtonWidthsImpl(const QList<QAbstractButton*>& buttons, int language);
int equalizeButtonWidths(std::initializer_list<QAbstractButton*> buttons, int language);

// Centres the buttons in the box's layout, equalises them and widens the box.
void fitGroupBoxWidthImpl(QGroupBox* box, QLayout* layout, const QList<QAbstractButton*>& buttons,
                          int language);
void fitGroupBoxWidth(QGroupBox* box, QLayout* layout,
                      std::initializer_list<QAbstractButton*> buttons, int language);

// Calls `fit` each time the widget's font changes, once the widget has taken the font in
// (queued), for widths a window fits to its texts as it is built. One `fit` per widget and
// `kind`: a later call of the same kind replaces it.
void fitAgainOnFontChange(QWidget* widget, const char* kind, std::function<void()> fit);
