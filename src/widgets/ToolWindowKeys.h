#pragma once

#include <functional>

class QWidget;

// The keys a dialog answers, for the tool windows that are plain widgets: Escape closes the
// window as its Cancel or Close button would (through close(), so its close event still
// decides), Return and Enter press its default button. Only key presses that no widget inside
// the window took for itself count: a search field clearing its text, a text box taking a new
// line, a focused button pressing itself.
// `escape`, when given, runs first on Escape and returns whether it took the key: a window closes
// a picker it has open, or cancels in its own way; false goes on to close().
void installToolWindowKeys(QWidget* window, std::function<bool()> escape = {});
