#pragma once
// Precompiled header of the libraries and tests that use QtGui but no widgets.
#include "core.h"

#include <QColor>
#include <QFont>
