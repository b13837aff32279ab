#include <benchmark/benchmark.h>

// The benchmarks set the toolkit up themselves, each as far as it needs it.
BENCHMARK_MAIN();
