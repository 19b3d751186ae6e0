#pragma once

#include "commands/Commands.h"
#include "core/Context.h"

#include <QFont>
#include <QHash>
#include <QHeaderView>

#include <memory>
#include <optional>

class QMenu;

// The row or column header of a grid. Turns clicks on sections into signals the table view
// answers: plain, Ctrl, Shift and right clicks, dragging across sections and the end of a
// Shift drag; presses on a section's 3-pixel edges stay with QHeaderView (resizing).
class HeaderView : public QHeaderView
{
    Q_OBJECT

public:
    HeaderView(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~HeaderView() override;

    void setupContextMenu(Commands commands);
    // The same, with a table its view shares with its other headers and bands.
    void shareContextMenuCommands(std::shared_ptr<const Commands> commands);

    void setFrozenPos(int pos) { m_frozenPos = pos; }
    int frozenPos() const { return m_frozenPos; }
    // In a frozen band: sections at or beyond the limit take no part in drags (-1: none).
    void setSectionLimit(int limit) { m_sectionLimit = limit; }
    int sectionLimit() const { return m_sectionLimit; }
    Axis axis() const { return m_axis; }
    int pressedSection() const { return m_pressedSection; }
    // While set, a release on this header ends the array drag (arrayDragStopSignal).
    void setArrayDragFlag(bool on) { m_shiftDrag = on; }
    bool arrayDragFlag() const { return m_shiftDrag; }
    // Where the section's sort arrow is painted (viewport coordinates); empty without one.
    QRect sortArrowRect(int logicalIndex) const;

public slots:
    void onCustomContextMenu(const QPoint& pos);

signals:
    void sectionCtrlClicked(int section);
    void sectionShiftClicked(int section);
    void sectionRightClicked(int section);
    void mouseReleased(int section);
    void selectRowSignal(int row);
    void selectColSignal(int col);
    void headerShiftClickSignal(Axis axis, int section);
    void arrayDragStopSignal(Axis axis, int section);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // The model ends the label of the sort key with an arrow character that common fonts lack:
    // the label is drawn without it and the arrow is painted as a triangle after the text.
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    // Qt's measure, kept per label, font and sort state: the size hint measures the first and
    // last hundred sections again after each change of the table, and shaping a label costs as
    // much as the rest of a layout pass, while the labels met again are mostly the same. A
    // number is kept by its length where every digit string of that length measures alike.
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void changeEvent(QEvent* event) override;

private:
    enum class SortArrow { None, Up, Down };
    // The section's style option with the arrow taken off its text.
    SortArrow sectionOption(QStyleOptionHeaderV2* option, const QRect& rect, int logicalIndex) const;
    // The triangle's place in the section and, in text, the rectangle the label is drawn in.
    QRect sortArrowLayout(const QStyleOptionHeader& option, QRect* text) const;

    // The section whose inside (its edges' margins excluded) holds the position, or -1.
    int sectionInsideAt(int pos) const;

    int m_frozenPos = 4;
    Axis m_axis;
    int m_pressedSection = -1;
    int m_endMargin = 3;
    int m_startMargin = 3;
    int m_sectionLimit = -1;
    bool m_shiftDrag = false;
    // Emptied when the header's font, style or state changes (changeEvent), its sort indicator
    // is shown or hidden, or the labels' font changes, which set how a label measures.
    mutable QHash<QString, QSize> m_sectionSizes;
    mutable bool m_sizesWithSortIndicator = false;
    mutable std::optional<QFont> m_sizesLabelFont;
    // Whether the labels' font measures numbers by their length alone; unknown until needed.
    mutable std::optional<bool> m_sizesDigitsAlike;
    QMenu* m_contextMenu = nullptr;
    // Null until the menu is set up: a full table per header would cost its build for nothing.
    std::shared_ptr<const Commands> m_commands;
};
