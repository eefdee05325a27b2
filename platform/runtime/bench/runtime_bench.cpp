// Report lines format amounts and add decimals: both must stay close to the plain C equivalents.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/runtime/decimal.h"
#include "platform/runtime/picture.h"

namespace {

constexpr int kCount = 1'000'000;

// Amounts in cents from -50,000.00 to 949,999.99, spread by a simple generator.
std::vector<std::int64_t> cents() {
    std::vector<std::int64_t> v(kCount);
    std::uint64_t x = 88172645463325252ULL;
    for (auto& c : v) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        c = static_cast<std::int64_t>(x % 100'000'000) - 5'000'000;
    }
    return v;
}

void BM_FormatDecimal_n_13_2(benchmark::State& state) {
    const auto c = cents();
    std::vector<qal::Decimal> amounts;
    amounts.reserve(c.size());
    for (auto v : c) amounts.push_back(qal::Decimal::from_parts(v, 2));
    for (auto _ : state) {
        std::size_t total = 0;
        for (const auto& a : amounts) {
            std::string s = qal::format(a, "n-13.2");
            total += s.size();
            benchmark::DoNotOptimize(s.data());
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_FormatDecimal_n_13_2)->Unit(benchmark::kMillisecond);

void BM_Snprintf_2f(benchmark::State& state) {
    const auto c = cents();
    std::vector<double> amounts;
    amounts.reserve(c.size());
    for (auto v : c) amounts.push_back(static_cast<double>(v) / 100.0);
    char buf[64];
    for (auto _ : state) {
        std::size_t total = 0;
        for (double a : amounts) {
            total += static_cast<std::size_t>(std::snprintf(buf, sizeof buf, "%.2f", a));
            benchmark::DoNotOptimize(buf);
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_Snprintf_2f)->Unit(benchmark::kMillisecond);

// Summing amounts into a total, as a report's totals do: 1,000,000 additions over 1,000 amounts
// that stay in cache (records arrive one by one; the adds, not memory bandwidth, are measured).
constexpr int kBlock = 1000;

void BM_DecimalAdd(benchmark::State& state) {
    const auto c = cents();
    std::vector<qal::Decimal> amounts;
    for (int i = 0; i < kBlock; ++i) amounts.push_back(qal::Decimal::from_parts(c[static_cast<std::size_t>(i)], 2));
    for (auto _ : state) {
        qal::Decimal sum = qal::Decimal::from_parts(0, 2);
        for (int r = 0; r < kCount / kBlock; ++r)
            for (const auto& a : amounts) sum += a;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_DecimalAdd)->Unit(benchmark::kMicrosecond);

void BM_Int64Add(benchmark::State& state) {
    const auto c = cents();
    const std::vector<std::int64_t> amounts(c.begin(), c.begin() + kBlock);
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (int r = 0; r < kCount / kBlock; ++r)
            for (auto a : amounts) sum += a;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_Int64Add)->Unit(benchmark::kMicrosecond);

// The int64 loop above is vectorised (several adds per instruction); this one adds one at a time,
// as a decimal total must.
__attribute__((optimize("no-tree-vectorize"))) void BM_Int64AddScalar(benchmark::State& state) {
    const auto c = cents();
    const std::vector<std::int64_t> amounts(c.begin(), c.begin() + kBlock);
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (int r = 0; r < kCount / kBlock; ++r)
            for (auto a : amounts) sum += a;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_Int64AddScalar)->Unit(benchmark::kMicrosecond);

// The same over 1,000,000 distinct amounts in memory (32 bytes a decimal against 8 an int64).
void BM_DecimalAddStreaming(benchmark::State& state) {
    const auto c = cents();
    std::vector<qal::Decimal> amounts;
    amounts.reserve(c.size());
    for (auto v : c) amounts.push_back(qal::Decimal::from_parts(v, 2));
    for (auto _ : state) {
        qal::Decimal sum = qal::Decimal::from_parts(0, 2);
        for (const auto& a : amounts) sum += a;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_DecimalAddStreaming)->Unit(benchmark::kMicrosecond);

void BM_Int64AddStreaming(benchmark::State& state) {
    const auto c = cents();
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (auto a : c) sum += a;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_Int64AddStreaming)->Unit(benchmark::kMicrosecond);

// Mixed scales take the slow path: hours (2 places) times a rate (4 places) into a 2-place total.
void BM_DecimalMulAddMixedScales(benchmark::State& state) {
    const auto c = cents();
    const qal::Decimal rate = qal::Decimal::from_parts(123456, 4);
    std::vector<qal::Decimal> hours;
    hours.reserve(c.size());
    for (auto v : c) hours.push_back(qal::Decimal::from_parts(v % 10000, 2));
    for (auto _ : state) {
        qal::Decimal sum = qal::Decimal::from_parts(0, 2);
        for (const auto& h : hours) sum += h * rate;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_DecimalMulAddMixedScales)->Unit(benchmark::kMillisecond);

}  // namespace
