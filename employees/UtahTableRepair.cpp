#include "employees/UtahTableRepair.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/file_manager.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace qal::employees {
namespace {

constexpr const char* kUtah = "UT";

struct LostTable {
    std::int64_t row;
    bool married;
};

std::vector<LostTable> lost_tables() {
    std::vector<LostTable> found;
    auto& tables = Access_PRTaxTbl();
    PRTT = PRTaxTblRecord{};
    PRTT.StateID = kUtah;
    tables.Set(PRTT_KEYSTATEID, PRTT_KEYSTATEID);
    while (tables.Next() == data::Level::Benign && PRTT.StateID == kUtah) {
        if (PRTT.TABLEID != 0) continue;
        if (PRTT.TableName == "Single") found.push_back({tables.Position(), false});
        if (PRTT.TableName == "Married") found.push_back({tables.Position(), true});
    }
    return found;
}

// The table numbers Utah employees refer to, by their federal marital status.
void referenced_numbers(std::uint16_t& single, std::uint16_t& married) {
    auto& states = Access_PREmpS();
    PRES = PREmpSRecord{};
    PRES.StateID = kUtah;
    states.Set(PRES_KEYSTATEID, PRES_KEYSTATEID);
    while (states.Next() == data::Level::Benign && PRES.StateID == kUtah) {
        if (PRES.TaxTable == 0) continue;
        PRE.EmployeeID = PRES.EmployeeID;
        if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != data::Level::Benign) continue;
        (PRE.FedMaritalStatus == "Married" ? married : single) = PRES.TaxTable;
        if (single != 0 && married != 0) return;
    }
}

bool number_taken(std::uint16_t number) {
    PRTT.TABLEID = number;
    return Access_PRTaxTbl().TryFetch(PRTT_KEYTABLEID) == data::Level::Benign;
}

}  // namespace

int RepairUtahTables() {
    const auto lost = lost_tables();
    if (lost.empty()) return 0;
    std::uint16_t single = 0, married = 0;
    referenced_numbers(single, married);
    if (single == 0 && married == 0) return 0;
    auto& tables = Access_PRTaxTbl();
    int written = 0;
    for (const auto& t : lost) {
        const std::uint16_t number = t.married ? married : single;
        if (number == 0) continue;
        const bool taken = number_taken(number);
        if (tables.Reget(t.row) != data::Level::Benign || PRTT.TABLEID != 0) continue;
        PRTT.TABLEID = number;
        if (taken && tables.TryPrimeAutoInc() != data::Level::Benign) {
            data::ShowFailure(clip(data::error()) + " Saving PRTaxTbl");
            continue;
        }
        if (tables.TryUpdate() != data::Level::Benign) {
            data::ShowFailure(clip(data::error()) + " Saving PRTaxTbl");
            continue;
        }
        ++written;
    }
    return written;
}

}  // namespace qal::employees
