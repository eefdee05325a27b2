#include "core/module_entry.h"

#include <atomic>

namespace qal::core {

namespace {
std::atomic<bool> g_initialised{false};
std::atomic<bool> g_killed{false};
}  // namespace

int module_init(void*, void*) {
    bool expected = false;
    g_initialised.compare_exchange_strong(expected, true);
    return 0;
}

void module_kill() {
    bool expected = false;
    g_killed.compare_exchange_strong(expected, true);
}

bool module_initialised() { return g_initialised.load(); }

void register_core_procedures() {}

}  // namespace qal::core
