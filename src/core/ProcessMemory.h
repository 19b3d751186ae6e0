#pragma once

// The process's resident sizes in MiB as Linux reports them; 0 where they cannot be read.
// The peak so far (VmHWM).
double peakResidentMiB();
// The size now (VmRSS).
double residentMiB();
