#pragma once
#include "widgets/W.h"
