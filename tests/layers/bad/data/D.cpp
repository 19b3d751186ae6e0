#include "core/A.h"
#include "model/M.h"
