#include "platform/framework/spell_check.h"

#include <mutex>

namespace qal::framework {
namespace {

struct Slot {
    std::mutex mutex;
    std::shared_ptr<SpellChecker> checker;
    std::function<std::shared_ptr<SpellChecker>()> loader;
};

Slot& slot() {
    static Slot s;
    return s;
}

}  // namespace

void set_spell_checker(std::shared_ptr<SpellChecker> checker) {
    auto& s = slot();
    std::lock_guard lock(s.mutex);
    s.checker = std::move(checker);
    s.loader = nullptr;
}

void set_spell_checker_loader(std::function<std::shared_ptr<SpellChecker>()> loader) {
    auto& s = slot();
    std::lock_guard lock(s.mutex);
    s.checker = nullptr;
    s.loader = std::move(loader);
}

std::shared_ptr<SpellChecker> spell_checker() {
    auto& s = slot();
    std::lock_guard lock(s.mutex);  // a second thread waits for the one loading
    if (s.loader) {
        s.checker = s.loader();
        s.loader = nullptr;
    }
    return s.checker;
}

bool spell_checker_loaded() {
    auto& s = slot();
    std::lock_guard lock(s.mutex);
    return s.checker != nullptr;
}

}  // namespace qal::framework
