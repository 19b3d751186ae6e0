#include "data/B.h"
#include "widgets/ProgressDialog.h"
