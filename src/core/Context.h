#pragma once

#include <QMetaType>

// What a window and its current table are doing, as a set of bit flags. Commands are
// enabled by testing it. Unnamed bits (0x40, 0x1000, 0x2000, 0x8000, 0x100000) are
// reserved: nothing sets them, but they follow the same rules when added.
enum Context : int {
    FileOpen = 0x1,
    FoldersOpen = 0x2,
    Navigating = 0x4,
    Editing = 0x8,
    EditorPaneOpen = 0x10,
    EntireLinesSelected = 0x20,
    FileOnDisk = 0x80,
    LauncherOpen = 0x100,
    FindReplaceOpen = 0x200,
    FindOpen = 0x400,
    ReplaceOpen = 0x800,
    FiltersApplied = 0x4000,
    FilterImplied = 0x10000,
    ReadOnly = 0x20000,
};

// Flags that belong to each table view; a window takes them over from the table that
// becomes current. The others stay with the window.
inline constexpr int TableContextFlags = 0x1 | 0x8 | 0x20 | 0x40 | 0x80 | 0x4000 | 0x8000 | 0x10000 | 0x20000;
inline constexpr int WindowContextFlags =
    0x2 | 0x4 | 0x10 | 0x100 | 0x200 | 0x400 | 0x800 | 0x1000 | 0x2000 | 0x100000;

constexpr Context operator&(Context a, Context b)
{
    return Context(int(a) & int(b));
}
constexpr Context operator|(Context a, Context b)
{
    return Context(int(a) | int(b));
}
constexpr Context operator~(Context a)
{
    return Context(~int(a));
}
inline Context& operator|=(Context& a, Context b)
{
    a = a | b;
    return a;
}

// Sets the flags and those they imply (a table is open, navigating unless editing...).
// Adding every bit (-1) applies no rule. Returns the new word.
Context addContextFlags(Context* word, Context flags);
// Clears the flags; leaving a table ends navigation and editing, and leaving one of
// navigating or editing enters the other. Returns the word as it was right after the
// clearing, before those rules.
Context removeContextFlags(Context* word, Context flags);
inline Context addContextFlags(Context& word, Context flags)
{
    return addContextFlags(&word, flags);
}
inline Context removeContextFlags(Context& word, Context flags)
{
    return removeContextFlags(&word, flags);
}

// The direction of an operation: along a column (sorting by a column, vertical forms of
// commands on selected cells) or along a row.
// Sorting, SortState and the header signals read it so (Axis::Column: rows reordered by a key
// column, or a vertical header). The line helpers of the data, model and view layers name the
// lines themselves: Axis::Row for rows, Axis::Column for columns.
enum class Axis : int {
    Column = 0,
    Row = 1,
};

// The axis across this one (a transposed table stores model rows as columns).
constexpr Axis otherAxis(Axis axis)
{
    return axis == Axis::Row ? Axis::Column : Axis::Row;
}

Q_DECLARE_METATYPE(Context)
Q_DECLARE_METATYPE(Axis)

// Registers "Context" and "Axis" by name. Runs once at start-up on its own.
void registerContextMetaTypes();
