#pragma once

#include <QWidget>

class QHBoxLayout;
class QSpacerItem;
class QVBoxLayout;

// A row of groups of the merge window whose last group goes under the others, as wide as the
// row, where the row is narrower than the groups need side by side (a longer language, a
// smaller screen): the window then scrolls up and down rather than cutting texts at its edge.
// Its least width is that of the arrangement in two rows.
class MergeWrappingRow : public QWidget
{
public:
    explicit MergeWrappingRow(int spacing, QWidget* parent = nullptr);

    // A group before the last, with its stretch in the row.
    void addWidget(QWidget* widget, int stretch = 0);
    // The last group, with its stretch while it stands beside the others.
    void setLastWidget(QWidget* widget, int stretch);
    bool isWrapped() const { return m_wrapped; }

    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The least width of the groups before the last, side by side.
    int leadingMinimumWidth() const;
    void arrangeForWidth();

    QVBoxLayout* m_rows = nullptr;
    QHBoxLayout* m_row = nullptr;
    QWidget* m_last = nullptr;
    int m_lastStretch = 0;
    int m_lastMinimumHeight = 0; // its own, while it stands under the others
    // Keeps the groups of the first row at their place while the last one is under them.
    QSpacerItem* m_trailingSpace = nullptr;
    bool m_wrapped = false;
};
