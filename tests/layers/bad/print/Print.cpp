#include "view/V.h"
#include "charts/Chart.h"
