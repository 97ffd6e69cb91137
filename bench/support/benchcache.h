#pragma once

#include "db/database.h"

#include <QString>

namespace bench {

// The folder that keeps the benchmarks' large databases between runs: KORVELIKA_BENCH_CACHE, or
// "cache" beside the benchmark executable. Made when missing.
QString cacheFolder();

// Connection parameters for a benchmark database file (embedded engine).
db::ConnectionParams paramsFor(const QString &path);

} // namespace bench
