#pragma once

#include <QMetaType>

// The direction of a move, scroll, insert, remove or duplicate operation of the view.
enum Direction : int {
    DirectionUp = 0,
    DirectionDown = 1,
    DirectionLeft = 2,
    DirectionRight = 3,
};

Q_DECLARE_METATYPE(Direction)

// Where a grid lies over its table: the main grid, the band over the header rows, the band
// over the header columns, their corner, or none.
enum FrozenPosition : int {
    FrozenMain = 0,
    FrozenHorizontal = 1,
    FrozenVertical = 2,
    FrozenCorner = 3,
    FrozenNone = 4,
};

// The axis argument of the view's scroll and refresh operations: rows, columns, both, none.
enum ViewAxis : int {
    ViewAxisRows = 0,
    ViewAxisColumns = 1,
    ViewAxisBoth = 2,
    ViewAxisNone = 3,
};
