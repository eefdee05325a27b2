#pragma once
// One round of every case: when QALPR_BENCH_ONCE is set (the release test that every benchmark
// still builds, runs and calls its product), a case runs one round, and a case that grows its data
// only at its smallest size.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>

namespace qal::testing {

inline bool once() {
    return std::getenv("QALPR_BENCH_ONCE") != nullptr;
}

// The rounds a case runs: one in the one-round test, else the rounds asked for.
inline int rounds(int asked) {
    return once() ? 1 : asked;
}

// The sizes a case runs at, smallest first (->Apply(sizes<1, 4, 16>)): the smallest alone in the
// one-round test.
template <std::int64_t Smallest, std::int64_t... Larger>
void sizes(benchmark::internal::Benchmark* b) {
    b->Arg(Smallest);
    if (!once()) (b->Arg(Larger), ...);
}

}  // namespace qal::testing
