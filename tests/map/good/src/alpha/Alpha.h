#pragma once

// Alpha, defined in Alpha.cpp (see also docs/shot.png).
class Alpha
{
};
