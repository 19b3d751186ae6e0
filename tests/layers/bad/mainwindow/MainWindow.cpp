#include "view/V.h"
#include "io/Reader.h"
