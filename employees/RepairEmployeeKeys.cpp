// Companies written before some keys were unique hold rows that break them: deduction and state
// order numbers shared (new rows were stored with 0), and two federal prior-figure rows of one
// employee and year (a second "Add Year"). When such a company is opened they are mended once,
// so that the unique keys can be made.
#include <string>
#include <vector>

#include "employees/OrderNumbers.h"
#include "platform/data/database.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/transaction.h"
#include "platform/data/view_manager.h"

namespace qal::employees {
namespace {

using data::Level;

struct YearRow {
    std::uint32_t record, employee;
    std::uint16_t year;
};

bool fetch_prior(std::uint32_t record) {
    PRP = PRPriorRecord{};
    PRP.RECORDID = record;
    return Access_PRPrior().TryFetch(PRP_KEYRECORDID) == Level::Benign;
}

bool blank(const Value& v) {
    return v.is_number() ? v.as_decimal().is_zero() : v.as_text().find_first_not_of(' ') == std::string::npos;
}

// The figures of the rows are summed into the first; what is not a figure (the W-2 boxes typed
// by hand, their codes and marks) is the first row's, or a later row's where the first has none.
bool merge_group(const std::vector<YearRow>& group) {
    const auto& fields = PRPrior_file.fields;
    if (!fetch_prior(group.front().record)) return false;
    std::vector<Value> merged;
    for (const auto& f : fields) merged.push_back(Access_PRPrior().Get(f.name).value_or(Value()));
    for (std::size_t r = 1; r < group.size(); ++r) {
        if (!fetch_prior(group[r].record)) return false;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const Value v = Access_PRPrior().Get(fields[i].name).value_or(Value());
            const bool figure =
                fields[i].type == data::FieldType::Decimal && !fields[i].name.starts_with("W2");
            if (figure)
                merged[i] = Value(merged[i].as_decimal() + v.as_decimal());
            else if (blank(merged[i]))
                merged[i] = v;
        }
        if (Access_PRPrior().TryDelete() != Level::Benign) return false;
    }
    if (!fetch_prior(group.front().record)) return false;
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name != "RECORDID") (void)Access_PRPrior().Put(fields[i].name, merged[i]);
    return Access_PRPrior().TryUpdate() == Level::Benign;
}

bool MergePriorYears() {
    std::vector<YearRow> rows;
    {
        data::View v(Access_PRPrior());
        if (v.Order("+PRP:EmployeeID,+PRP:EarningsYear,+PRP:RECORDID") != Level::Benign ||
            v.Open() != Level::Benign)
            return false;
        while (v.Next() == Level::Benign) rows.push_back({PRP.RECORDID, PRP.EmployeeID, PRP.EarningsYear});
        v.Close();
    }
    data::UnitOfWork work(data::UnitOfWork::Quiet{}, {&Access_PRPrior()});
    if (!work) return false;
    for (std::size_t at = 0; at < rows.size();) {
        std::size_t end = at + 1;
        while (end < rows.size() && rows[end].employee == rows[at].employee &&
               rows[end].year == rows[at].year)
            ++end;
        if (end - at > 1 && !merge_group({rows.begin() + static_cast<std::ptrdiff_t>(at),
                                          rows.begin() + static_cast<std::ptrdiff_t>(end)}))
            return false;
        at = end;
    }
    return work.Commit() == Level::Benign;
}

[[maybe_unused]] const bool registered = [] {
    data::register_key_repair(PREmpD_file, [] { return RenumberWholeFile(kDeductionOrder); });
    data::register_key_repair(PREmpS_file, [] { return RenumberWholeFile(kStateOrder); });
    data::register_key_repair(PRPrior_file, &MergePriorYears);
    return true;
}();

}  // namespace
}  // namespace qal::employees
