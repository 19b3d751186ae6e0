#pragma once

// The process's peak resident size in MiB as Linux reports it (VmHWM); 0 where it cannot be read.
double peakResidentMiB();
