#pragma once

class QWidget;

// Paints the style's widget background (QStyle::PE_Widget) for a plain QWidget subclass, so
// that the style sheet's background rules for its class apply. Call from paintEvent.
void paintStyledBackground(QWidget* widget);
