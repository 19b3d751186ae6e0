#pragma once
// Precompiled header of the libraries and tests that use Qt Widgets.
#include "gui.h"

#include <QWidget>
