#include "print/Print.h"
#include "analysis/Stats.h"
