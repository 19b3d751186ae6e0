/*
 * Sets up a flat, filled button whose press leaves the keyboard focus alone.
 */
#include "view/TLCornerButton.h"

TLCornerButton::TLCornerButton(QWidget* parent) : QPushButton(parent)
{
    setFlat(true);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

TLCornerButton::~TLCornerButton() = default;
