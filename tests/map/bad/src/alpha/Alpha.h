#pragma once

/* Alpha; its painting is in
 * AlphaPaint.cpp. */
class Alpha
{
    int m_size = 0; // kept in sync with scripts/gone.py
};
