#pragma once

#include <functional>

namespace bench {

// main() of a benchmark that needs widgets: an offscreen application unless QT_QPA_PLATFORM
// says otherwise, then Google Benchmark. `beforeExit` runs while the application still exists
// (to let go of windows the benchmarks kept).
int runWidgetBenchmarks(int argc, char **argv, const std::function<void()> &beforeExit = {});

} // namespace bench
