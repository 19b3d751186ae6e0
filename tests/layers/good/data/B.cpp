#include "core/A.h"
#include "settings/S.h"
#include "data/B.h"
