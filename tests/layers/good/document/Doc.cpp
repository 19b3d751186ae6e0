#include "model/M.h"
#include "commands/C.h"
#include "data/B.h"
