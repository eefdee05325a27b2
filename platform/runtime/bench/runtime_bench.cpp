// Report lines format amounts and add decimals: both must stay close to the plain C equivalents.
#include <benchmark/benchmark.h>

#include <chrono>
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

// The anchor does in C what the picture does: sign, thousands grouping, two places, right-aligned
// in 13 characters, into a std::string as format() answers.
std::string snprintf_n_13_2(std::int64_t cents) {
    const std::uint64_t magnitude =
        cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    char digits[24];
    const int n =
        std::snprintf(digits, sizeof digits, "%llu", static_cast<unsigned long long>(magnitude / 100));
    char grouped[40];
    int g = 0;
    if (cents < 0) grouped[g++] = '-';
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) grouped[g++] = ',';
        grouped[g++] = digits[i];
    }
    grouped[g] = '\0';
    char out[48];
    const int len =
        std::snprintf(out, sizeof out, "%10s.%02u", grouped, static_cast<unsigned>(magnitude % 100));
    return std::string(out, static_cast<std::size_t>(len));
}

// format(amount, "n-13.2") against the snprintf anchor, the two loops alternating which runs first.
// The time shown is format()'s; the counters give the anchor's and the ratio.
void BM_FormatDecimal_n_13_2(benchmark::State& state) {
    const auto c = cents();
    std::vector<qal::Decimal> amounts;
    amounts.reserve(c.size());
    for (auto v : c) amounts.push_back(qal::Decimal::from_parts(v, 2));
    for (std::size_t i = 0; i < c.size(); ++i)
        if (qal::format(amounts[i], "n-13.2") != snprintf_n_13_2(c[i])) {
            state.SkipWithError(("the anchor shows " + snprintf_n_13_2(c[i]) + " where the picture shows " +
                                 qal::format(amounts[i], "n-13.2"))
                                    .c_str());
            return;
        }
    using Clock = std::chrono::steady_clock;
    const auto product = [&] {
        std::size_t total = 0;
        for (const auto& a : amounts) {
            std::string s = qal::format(a, "n-13.2");
            total += s.size();
            benchmark::DoNotOptimize(s.data());
        }
        benchmark::DoNotOptimize(total);
    };
    const auto anchor = [&] {
        std::size_t total = 0;
        for (auto v : c) {
            std::string s = snprintf_n_13_2(v);
            total += s.size();
            benchmark::DoNotOptimize(s.data());
        }
        benchmark::DoNotOptimize(total);
    };
    std::chrono::duration<double> product_time{}, anchor_time{};
    bool product_first = true;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        product_first ? product() : anchor();
        const auto t1 = Clock::now();
        product_first ? anchor() : product();
        const auto t2 = Clock::now();
        const std::chrono::duration<double> p = product_first ? t1 - t0 : t2 - t1;
        product_time += p;
        anchor_time += product_first ? t2 - t1 : t1 - t0;
        state.SetIterationTime(p.count());
        product_first = !product_first;
    }
    state.counters["snprintf_ms"] = anchor_time.count() * 1000 / static_cast<double>(state.iterations());
    state.counters["ratio_to_snprintf"] = product_time.count() / anchor_time.count();
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_FormatDecimal_n_13_2)->UseManualTime()->Unit(benchmark::kMillisecond);

// Summing amounts into a total, as a report's totals do: 1,000,000 additions over 1,000 amounts
// that stay in cache (records arrive one by one; the adds, not memory bandwidth, are measured).
constexpr int kBlock = 1000;

void BM_DecimalAdd(benchmark::State& state) {
    const auto c = cents();
    std::vector<qal::Decimal> amounts;
    for (int i = 0; i < kBlock; ++i)
        amounts.push_back(qal::Decimal::from_parts(c[static_cast<std::size_t>(i)], 2));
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
