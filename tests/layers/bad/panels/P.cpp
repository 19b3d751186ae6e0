#include "view/V.h"
#include "analysis/Stats.h"
