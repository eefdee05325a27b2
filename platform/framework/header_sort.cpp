#include "platform/framework/header_sort.h"

#include <cstdlib>
#include <map>
#include <mutex>

#include "platform/framework/event.h"
#include "platform/framework/window_manager.h"
#include "platform/framework/window_position.h"
#include "platform/runtime/ini_file.h"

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
    return "SortHeader_" + list_.list().name().substr(1);  // without its "?"
}

void HeaderSort::remember(int column, bool ascending) const {
    const auto ini = position_file();
    const auto& section = list_.manager().procedure();
    if (!ini.empty()) {
        if (column == 0) {
            (void)IniFile(ini).remove(section, memory_key());
        } else {
            (void)IniFile(ini).write(section, memory_key(),
                                     std::to_string(column) + (ascending ? ",A" : ",D"));
        }
        return;
    }
    std::lock_guard lock(memory_mutex);
    if (column == 0) {
        memory().erase(section + memory_key());
    } else {
        memory()[section + memory_key()] = {column, ascending};
    }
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
    order_ = list_.sort_number();
    list_.set_dynamic_order(expression);
    remember(column_, ascending_);
    show_on_list();
}

void HeaderSort::show_on_list() {
    list_.list().properties["SortHeader"] = Value(static_cast<long long>(ascending_ ? column_ : -column_));
}

void HeaderSort::restore() {
    column_ = 0;
    ascending_ = true;
    list_.set_dynamic_order("");
    remember(0, true);
    show_on_list();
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
    if (restored_) {
        if (column_ && list_.sort_number() != order_) {  // the list's order changed under it
            column_ = 0;
            ascending_ = true;
            remember(0, true);
            show_on_list();
        }
        return;
    }
    restored_ = true;
    Remembered r;
    if (const auto ini = position_file(); !ini.empty()) {
        const auto text = IniFile(ini).find(list_.manager().procedure(), memory_key());
        if (!text || text->size() < 3) return;
        r.column = std::atoi(text->c_str());
        r.ascending = text->back() != 'D';
    } else {
        std::lock_guard lock(memory_mutex);
        const auto it = memory().find(list_.manager().procedure() + memory_key());
        if (it == memory().end()) return;
        r = it->second;
    }
    if (r.column > 0) sort_by(r.column, r.ascending);
}

}  // namespace qal::framework
