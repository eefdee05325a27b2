#include "platform/framework/header_sort.h"

#include <map>
#include <mutex>

#include "platform/framework/event.h"
#include "platform/framework/window_manager.h"

namespace qal::framework {
namespace {

struct Remembered {
    int column = 0;
    bool ascending = true;
};

std::mutex memory_mutex;
std::map<std::string, Remembered>& memory() {
    static std::map<std::string, Remembered> m;
    return m;
}

}  // namespace

HeaderSort::HeaderSort(BrowseList& list) : list_(list) {
    list.manager().add_item(*this);
}

std::string HeaderSort::memory_key() const {
    return "SortHeader_" + list_.manager().procedure() + list_.list().name();
}

std::string HeaderSort::sort_expression(int column, bool ascending) const {
    const auto& columns = list_.list().columns;
    if (column >= 1 && column <= static_cast<int>(columns.size()) &&
        !columns[static_cast<std::size_t>(column - 1)].sortable)
        return {};
    int shown = 0;
    for (const auto& f : list_.fields())
        if (f.displayed && ++shown == column) return (ascending ? "+" : "-") + f.name;
    return {};
}

void HeaderSort::sort_by(int column, bool ascending) {
    const auto expression = sort_expression(column, ascending);
    if (expression.empty()) return;
    column_ = column;
    ascending_ = ascending;
    list_.set_dynamic_order(expression);
    std::lock_guard lock(memory_mutex);
    memory()[memory_key()] = {column_, ascending_};
}

void HeaderSort::restore() {
    column_ = 0;
    ascending_ = true;
    list_.set_dynamic_order("");
    std::lock_guard lock(memory_mutex);
    memory().erase(memory_key());
}

int HeaderSort::take_event(WindowManager& w, const EventRecord& e) {
    (void)w;
    if (e.event != event::HeaderPressed || e.field != list_.list().number()) return Benign;
    const int column = list_.list().mouse_down_column;
    sort_by(column, column == column_ ? !ascending_ : true);
    return Notify;
}

void HeaderSort::reset(bool force) {
    (void)force;
    if (restored_) return;
    restored_ = true;
    Remembered r;
    {
        std::lock_guard lock(memory_mutex);
        const auto it = memory().find(memory_key());
        if (it == memory().end()) return;
        r = it->second;
    }
    sort_by(r.column, r.ascending);
}

}  // namespace qal::framework
