#include "platform/framework/type_ahead.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "platform/framework/control.h"
#include "platform/runtime/text.h"

namespace qal::framework {
namespace {

constexpr std::size_t kKept = 20;
std::mutex mutex;
std::map<std::string, std::vector<std::string>>& store() {
    static std::map<std::string, std::vector<std::string>> s;
    return s;
}

}  // namespace

void remember_typed(std::string_view key, const Control& entry) {
    if (entry.password || entry.personal || !entry.enterable()) return;
    const std::string text = clip(entry.text);
    if (text.empty()) return;
    std::lock_guard lock(mutex);
    auto& list = store()[upper(key)];
    list.erase(std::remove(list.begin(), list.end(), text), list.end());
    list.insert(list.begin(), text);
    if (list.size() > kKept) list.resize(kKept);
}

std::vector<std::string> typed_history(std::string_view key, std::string_view prefix) {
    std::lock_guard lock(mutex);
    std::vector<std::string> out;
    const auto it = store().find(upper(key));
    if (it == store().end()) return out;
    for (const auto& t : it->second)
        if (upper(t).rfind(upper(prefix), 0) == 0) out.push_back(t);
    return out;
}

void forget_typed_history() {
    std::lock_guard lock(mutex);
    store().clear();
}

}  // namespace qal::framework
