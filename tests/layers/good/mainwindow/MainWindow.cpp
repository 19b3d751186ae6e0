#include "io/Reader.h"
#include "print/Print.h"
#include "panels/P.h"
#include "document/Doc.h"
