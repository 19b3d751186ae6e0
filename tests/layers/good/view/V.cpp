#include "widgets/W.h"
#include "commands/C.h"
#include "data/B.h"
#include "core/A.h"
