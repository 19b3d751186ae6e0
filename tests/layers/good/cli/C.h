#include "core/A.h"
