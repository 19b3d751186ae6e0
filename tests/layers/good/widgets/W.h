#pragma once
#include "core/A.h"
