#include "print/Print.h"
#include "model/M.h"
