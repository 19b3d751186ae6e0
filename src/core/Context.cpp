/*
 * Sets or clears flags in a context word and then adjusts the flags that depend on them. When
 * adding, the rules test the flags passed in, so a flag that is merely implied does not set off
 * its own rule.
 */
#include "core/Context.h"

#include <QtGlobal>

namespace {

void navigateUnlessBusy(int& word)
{
    // A mode already active is kept, so opening a find pane does not end editing.
    if (!(word & (Navigating | Editing)))
        word |= Navigating;
}

} // namespace

Context addContextFlags(Context* word, Context flags)
{
    const int f = flags;
    int w = int(*word) | f;
    if (f == -1) {
        *word = Context(w);
        return *word;
    }
    if ((f & FileOpen) && !(w & Editing))
        w |= Navigating;
    if (f & FoldersOpen) {
        w |= FileOpen;
        navigateUnlessBusy(w);
    }
    if (f & Navigating) {
        w |= FileOpen;
        w &= ~Editing;
    }
    if (f & Editing) {
        w |= FileOpen;
        w &= ~Navigating;
    }
    for (int bit : {0x20, 0x40, 0x80, 0x100}) {
        if (f & bit) {
            w |= FileOpen;
            navigateUnlessBusy(w);
        }
    }
    // Adding 0x400 to an empty word gives 0x605: the bit itself, FindReplaceOpen, FileOpen and
    // Navigating.
    for (int bit : {0x400, 0x800, 0x1000}) {
        if (f & bit) {
            w |= FindReplaceOpen | FileOpen;
            navigateUnlessBusy(w);
        }
    }
    if (f & 0x2000)
        w |= FindReplaceOpen | FileOpen;
    if (f & FiltersApplied)
        w |= FilterImplied | FileOpen;
    *word = Context(w);
    return *word;
}

Context removeContextFlags(Context* word, Context flags)
{
    const int f = flags;
    int w = int(*word) & ~f;
    // Taken before the rules below: clearing Navigating from 0x5 returns 0x1 but stores 0x9.
    const Context cleared = Context(w);
    if (f & FileOpen)
        w &= ~(Navigating | Editing);
    if ((f & Navigating) && w != 0)
        w |= Editing;
    if ((f & Editing) && w != 0)
        w |= Navigating;
    *word = Context(w);
    return cleared;
}

void registerContextMetaTypes()
{
    qRegisterMetaType<Context>("Context");
    qRegisterMetaType<Axis>("Axis");
}
Q_CONSTRUCTOR_FUNCTION(registerContextMetaTypes)
