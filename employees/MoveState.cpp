#include "employees/MoveState.h"

#include <algorithm>
#include <vector>

#include "employees/EmployeeRows.h"
#include "platform/data/errors.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/transaction.h"
#include "platform/data/view_manager.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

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

std::uint32_t highest_sort_id() {
    data::View rows(Access_PREmpS());
    if (rows.Order("-PRES:SortID") != Level::Benign || rows.Open() != Level::Benign) return 0;
    const std::uint32_t top = rows.Next() == Level::Benign ? PRES.SortID : 0;
    rows.Close();
    return top;
}

bool write_sort_id(std::uint32_t id, std::uint32_t sort, const char* failure) {
    auto& file = Access_PREmpS();
    PRES = PREmpSRecord{};
    PRES.RECORDID = id;
    Level got = file.TryFetch(PRES_KEYRECORDID);
    if (got == Level::Benign) {
        PRES.SortID = sort;
        got = file.TryUpdate();
    }
    if (got == Level::Benign) return true;
    message(clip(data::error()) + failure, "", Icon::None, BUTTON_OK);
    return false;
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
            if ((--it)->sort != me->sort) { other = &*it; break; }
    } else {
        for (auto it = me + 1; it != list.end(); ++it)
            if (it->sort != me->sort) { other = &*it; break; }
    }
    if (!other) return false;
    const std::uint32_t parked = highest_sort_id() + 1;
    data::UnitOfWork work({&Access_PREmpS()}, 1);
    if (!work) return false;
    const bool written = write_sort_id(me->id, parked, up ? " Saving PREmpS 1" : " Saving PREmpS") &&
                         write_sort_id(other->id, me->sort, up ? " Saving PREmpS 2" : " Saving PREmpS") &&
                         write_sort_id(me->id, other->sort, up ? " Saving PREmpS 3" : " Saving PREmpS");
    return written && work.Commit() == Level::Benign;
}

}  // namespace qal::employees
