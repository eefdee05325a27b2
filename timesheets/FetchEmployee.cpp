// The employee of an entry into the PREmp buffer (TimesheetGlobals.h).
#include <algorithm>

#include "platform/data/file_manager.h"
#include "platform/data/records/PREmp.h"
#include "timesheets/TimesheetGlobals.h"

namespace qal::timesheets {

bool FetchEmployee(std::uint32_t id) {
    PRE = PREmpRecord{};
    PRE.EmployeeID = id;
    return id != 0 && Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == data::Level::Benign;
}

std::optional<EmployeesRead> ReadEmployees(std::vector<std::uint32_t> ids,
                                           std::initializer_list<std::string_view> fields) {
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    std::erase(ids, 0u);
    EmployeesRead out;
    if (ids.empty()) return out;
    auto& emp = Access_PREmp();
    const PREmpRecord kept = PRE;
    // on a server each fetch is an exchange: past a few, one walk of the range answers them all
    constexpr std::size_t kFetched = 16;
    data::Level l = data::Level::Benign;
    const data::FieldsRead only(emp, fields, data::FieldsRead::AndFetches);
    if (ids.size() <= kFetched) {
        for (const std::uint32_t id : ids) {
            PRE = PREmpRecord{};
            PRE.EmployeeID = id;
            l = emp.TryFetch(PRE_KEYEMPLOYEEID);
            if (l == data::Level::Benign)
                out.emplace(id, PRE);
            else if (l != data::Level::Notify)
                break;
        }
    } else {
        PRE = PREmpRecord{};
        PRE.EmployeeID = ids.front();
        emp.Set(PRE_KEYEMPLOYEEID, PRE_KEYEMPLOYEEID);
        while ((l = emp.Next()) == data::Level::Benign && PRE.EmployeeID <= ids.back())
            if (std::binary_search(ids.begin(), ids.end(), PRE.EmployeeID)) out.emplace(PRE.EmployeeID, PRE);
    }
    PRE = kept;
    if (l != data::Level::Benign && l != data::Level::Notify) return std::nullopt;  // an error, not the end
    return out;
}

}  // namespace qal::timesheets
