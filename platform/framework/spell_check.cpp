#include "platform/framework/spell_check.h"

#include <mutex>

namespace qal::framework {
namespace {

std::mutex mutex;
std::shared_ptr<SpellChecker>& checker_slot() {
    static std::shared_ptr<SpellChecker> c;
    return c;
}

}  // namespace

void set_spell_checker(std::shared_ptr<SpellChecker> checker) {
    std::lock_guard lock(mutex);
    checker_slot() = std::move(checker);
}

std::shared_ptr<SpellChecker> spell_checker() {
    std::lock_guard lock(mutex);
    return checker_slot();
}

}  // namespace qal::framework
