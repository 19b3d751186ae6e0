#include "widgets/X.h"
