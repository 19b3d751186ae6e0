#pragma once

// Ids of the settings that several command files of the window read.
namespace windowsetting {
constexpr int ColumnsAsLetters = 40;
} // namespace windowsetting
