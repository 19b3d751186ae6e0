#pragma once

#include <QString>

// Turns a suggested name into one file-name component: separators, reserved and control
// characters become "_", blanks and dots are trimmed at both ends, and nothing left is "chart".
QString safeFileNameComponent(const QString& name);
