#pragma once

class QCoreApplication;

// The mouse wheel scrolls and never sets: a combo box, spin box, date edit or slider takes the
// wheel only while it has the keyboard focus. Over any other such box the turn goes on to what
// lies around it, the page's scroll area, as it would over a label; and the wheel no longer
// hands such a box the focus. Installed once for the whole program, so it covers every window
// and the boxes made later.
void installWheelGuard(QCoreApplication* application);
