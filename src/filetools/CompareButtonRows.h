#pragma once

#include <QLayout>
#include <QList>

// Buttons in rows, in their order, as many to a row as the width holds (at most `maxColumns`):
// a row that goes to two rows, or a grid that goes to one column, where the window is too
// narrow for a longer translation or a larger font. Its least width is the widest button; its
// size hint the full rows, which a window with the room keeps. Its height is that of the rows
// at the width it was last given: a new count of rows asks the layouts around it again. (A
// height for the width would have a scroll area around it take the height its contents would
// like, not their least.)
class CompareButtonRows : public QLayout
{
public:
    enum class Widths {
        Own,    // each button at its own width, the rows aligned left
        Shared, // equal columns that fill the width, each as wide as the widest button needs
    };

    CompareButtonRows(int maxColumns, Widths widths, QWidget* parent = nullptr);
    ~CompareButtonRows() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    QList<QLayoutItem*> shown() const;
    // The width of a column of shared widths: the widest button's.
    int columnWidth(const QList<QLayoutItem*>& items) const;
    // The width of the full rows.
    int fullWidth(const QList<QLayoutItem*>& items) const;
    // The height of the rows at the width last given, or at the full rows' before the first.
    int rowsHeight() const;
    // Places the shown items in `rect` (only measures without `apply`); returns the height used.
    int arrange(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> m_items;
    int m_maxColumns;
    Widths m_widths;
    int m_width = -1; // the contents' width last laid out
};
