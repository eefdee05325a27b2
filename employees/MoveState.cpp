#include "employees/MoveState.h"

#include <algorithm>
#include <vector>

#include "employees/EmployeeRows.h"
#include "employees/OrderNumbers.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/view_manager.h"

namespace qal::employees {
namespace {

using data::Level;

struct Entry {
    std::uint32_t id = 0;
    std::uint32_t sort = 0;
};

std::vector<Entry> states_of(std::uint32_t employee_id) {
    std::vector<Entry> out;
    data::View rows(Access_PREmpS());
    rows.Order(PRES_KEYEMPSORTID);
    rows.Range({Value(static_cast<long long>(employee_id))});
    if (rows.Open() != Level::Benign) return out;
    while (rows.Next() == Level::Benign) out.push_back({PRES.RECORDID, PRES.SortID});
    rows.Close();
    return out;
}

}  // namespace

bool MoveState(bool up, std::uint32_t employee_id, std::uint32_t record_id) {
    KeptRecord keep(Access_PREmpS());
    const auto list = states_of(employee_id);
    const auto me = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.id == record_id; });
    if (me == list.end()) return false;
    const Entry* other = nullptr;
    if (up) {
        for (auto it = me; it != list.begin();)
            if ((--it)->sort != me->sort) {
                other = &*it;
                break;
            }
    } else {
        for (auto it = me + 1; it != list.end(); ++it)
            if (it->sort != me->sort) {
                other = &*it;
                break;
            }
    }
    if (!other) return false;
    return SwapOrderNumbers(kStateOrder, me->id, me->sort, other->id, other->sort, up);
}

}  // namespace qal::employees
