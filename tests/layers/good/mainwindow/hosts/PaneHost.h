#pragma once
#include "view/V.h"
#include "document/Doc.h"
