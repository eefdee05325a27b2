/*
 * Keeps one priming function per file definition in a process-wide map guarded by a mutex; the key
 * is the address of the FileDef, so a copy of a definition would find nothing.
 */
#include "platform/data/record_defaults.h"

#include <mutex>
#include <unordered_map>

namespace qal::data {

namespace {
struct Registry {
    std::mutex mutex;
    std::unordered_map<const FileDef*, PrimeFunction> primes;
};
// Built at the first call, so registering during static initialization works in whatever order the
// units start.
Registry& registry() {
    static Registry r;
    return r;
}
}  // namespace

void set_record_defaults(const FileDef& file, PrimeFunction prime) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    // Registering a file again replaces its function, and a null one leaves the file without
    // defaults.
    r.primes[&file] = prime;
}

void apply_defaults(const FileDef& file, void* record) {
    PrimeFunction prime = nullptr;
    {
        // The lock covers just the search, so a prime function may itself call back into this
        // registry without deadlock.
        Registry& r = registry();
        std::lock_guard lock(r.mutex);
        auto it = r.primes.find(&file);
        if (it != r.primes.end()) prime = it->second;
    }
    if (prime) prime(record);
}

}  // namespace qal::data
