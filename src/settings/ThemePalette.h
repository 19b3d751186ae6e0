#pragma once

// The record of a built-in palette, shared by Theme.cpp and ThemePalettes.cpp.

#include "settings/Theme.h"

#include <QString>

// The colour roles a palette sets, in field order, without MainCellEmanationColor
// (which follows MainCellColor). The first group precedes LauncherBackgroundAlpha.
#define THEME_PALETTE_ROLES_1(X)                                                                 \
    X(Background1Color) X(Background2Color) X(Background3Color) X(Background4Color)             \
    X(Background5Color) X(FuzzySearchHighlightedTextColor) X(HighlightedButtonColor)             \
    X(SelectedTextColor) X(SelectedItemColor) X(HoverItemColor) X(SelectedTabColor)              \
    X(InactiveTabColor) X(ActiveTabTextColor) X(InactiveTabTextColor) X(DisabledTextColor)       \
    X(ButtonTextColor) X(CheckBoxColor) X(AccentColor) X(ThumbTrueColor) X(TrackTrueColor)       \
    X(ThumbFalseColor) X(TrackFalseColor) X(ScrollBarHandleHoverColor) X(ScrollBarHandleColor)   \
    X(HighlightedLineColor) X(CellBorderColor) X(HistogramBarColor)
#define THEME_PALETTE_ROLES_2(X)                                                                 \
    X(TextColor) X(StaticTextColor) X(HighlightedCellTextColor) X(HeaderColor) X(MainCellColor)  \
    X(InputBackgroundColor) X(SelectedCellColor) X(CellColor) X(CellShade1Color)                 \
    X(CellShade2Color) X(HeaderCellColor) X(HeaderCellShade1Color) X(HeaderCellShade2Color)      \
    X(HighlightedCellColor) X(HighlightedCellShade1Color) X(HighlightedCellShade2Color)

// A built-in palette: its display name and the colour text of every role.
struct Theme::Palette
{
    QString name;
#define THEME_PALETTE_FIELD(role) QString role;
    THEME_PALETTE_ROLES_1(THEME_PALETTE_FIELD)
    int LauncherBackgroundAlpha;
    THEME_PALETTE_ROLES_2(THEME_PALETTE_FIELD)
#undef THEME_PALETTE_FIELD
    float MainCellEmanationAlpha;
};
