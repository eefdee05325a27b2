#pragma once
// The peak resident memory of one stretch of work, whatever the process held or reached before
// it: the kernel's high-water mark is put back to what is resident now (memory freed to the
// allocator handed back first), the work runs, and the mark is read. Cases that show memory as
// the data grows run the product at 1x, 4x and 16x of their data with these counters:
// peak_MB (the process's peak during the work), start_MB (resident before it) and
// above_start_KB_per_<unit> (how far the peak rose, per employee or line).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

namespace qal::testing {

// A field of /proc/self/status in MB ("VmRSS", "VmHWM"); 0 when it cannot be read.
inline double status_mb(const char* field) {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    double kb = 0;
    const std::size_t n = std::strlen(field);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, field, n) == 0 && line[n] == ':') kb = std::atof(line + n + 1);
    std::fclose(f);
    return kb / 1024.0;
}

struct Peak {
    double start_mb = 0, peak_mb = 0;
    bool reset = false;  // the mark was put back before the work (else peak_mb is the process's)
};

inline Peak peak_of(const std::function<void()>& work) {
    malloc_trim(0);
    Peak p;
    if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        p.reset = std::fputs("5", f) >= 0;
        p.reset = std::fclose(f) == 0 && p.reset;
    }
    p.start_mb = status_mb("VmRSS");
    work();
    p.peak_mb = status_mb("VmHWM");
    return p;
}

inline void put_peak(benchmark::State& state, const Peak& p, double units, const std::string& unit) {
    state.counters["peak_MB"] = p.peak_mb;
    state.counters["start_MB"] = p.start_mb;
    state.counters["above_start_KB_per_" + unit] = units > 0 ? (p.peak_mb - p.start_mb) * 1024 / units : 0;
    if (!p.reset) state.SetLabel("peak of the whole process (its mark could not be put back)");
}

}  // namespace qal::testing
