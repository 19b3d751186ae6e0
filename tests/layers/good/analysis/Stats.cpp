#include "charts/Chart.h"
#include "print/Print.h"
#include "view/V.h"
