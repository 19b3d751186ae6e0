#pragma once
// Moved to tests/support; kept for test files written against the old path.
#include "support/FakeTranslator.h"
