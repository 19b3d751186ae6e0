#include "view/V.h"
#include "app/App.h"
