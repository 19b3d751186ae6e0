#pragma once
#include <QString>
#include "core/B.h"
