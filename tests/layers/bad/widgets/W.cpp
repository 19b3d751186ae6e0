#include "settings/S.h"
