#pragma once

// The program's own version text: compared with the update service's answer and
// recorded in the interface state file as the version of the preference files.
inline constexpr char kProgramVersion[] = "3.b0";
