#include "view/V.h"
#include "document/Doc.h"
#include "widgets/W.h"
