#pragma once

class QColor;
class QWidget;

// Colours the caption of a top-level window where the window manager offers
// that. On this platform the caption belongs to the window manager's own
// decoration, so the call has no effect.
void setWindowCaptionColor(QWidget* widget, const QColor& color);
