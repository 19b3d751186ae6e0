#include "view/V.h"
#include "document/Doc.h"
#include "widgets/W.h"
#include "cli/C.h"
