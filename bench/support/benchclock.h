#pragma once

namespace bench {

// CPU time of the whole process in seconds (the embedded engine's threads included): unlike
// wall time it does not count the waits of a loaded machine, so ratios stay comparable between
// runs.
double processCpuSeconds();

} // namespace bench
