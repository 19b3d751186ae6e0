#pragma once

#include "panels/MatchMarkup.h"

#include <QColor>
#include <QWidget>

class QLayout;
class QScrollArea;
class SearchEdit;

// A preferences page of names with a search field on top: focus goes to the search field, and
// the names are shown in the page's two style-sheet colours, redrawn when a colour changes.
class SearchablePage : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QColor highlightedTextColor READ highlightedTextColor WRITE setHighlightedTextColor)

public:
    using QWidget::QWidget;

    QColor textColor() const { return m_markup.textColor(); }
    void setTextColor(const QColor& color);
    QColor highlightedTextColor() const { return m_markup.highlightedTextColor(); }
    void setHighlightedTextColor(const QColor& color);
    SearchEdit* searchEdit() const { return m_searchEdit; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    // Shows the names again with the current search and colours (once the page is built).
    virtual void refreshNames() = 0;
    const MatchMarkup& markup() const { return m_markup; }
    // Lays the page out: the search field over the scroll area, which shows column at its
    // natural width on the left. Returns the scrolled widget.
    QWidget* layOutPage(QLayout* column, QScrollArea* scrollArea);

    SearchEdit* m_searchEdit = nullptr;

private:
    MatchMarkup m_markup;
};
