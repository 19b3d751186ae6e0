#pragma once

// The language table lives with the core values; the main window switches languages too.
#include "core/Languages.h"
