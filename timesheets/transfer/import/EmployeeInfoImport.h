#pragma once
// The employee file some time systems deliver beside the time file (its name with "PXE" for the
// time file's "PXP"): fixed-position lines that add the employees not on file and bring the
// others up to date, each change of an employee noted in one automatic history entry. The time
// import's preview reads it into a plan and writes nothing; its Import writes the plan with the
// timesheets in one unit of work. A line without an external id, or with one two employees
// share, is refused with its line number.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/transaction.h"
#include "platform/runtime/decimal.h"

namespace qal::transfer {

// The companion file of a time file; empty when the name holds no "PXP".
std::string CompanionEmployeeFile(std::string_view time_file);
struct EmployeeInfoPlan {
    struct Added {
        PREmpRecord employee;
        std::string state;
        std::uint16_t tax_table = 0;
    };
    struct Changed {
        PREmpRecord employee;  // as it will be
        Decimal new_wage;
        std::vector<std::string> changes;  // the history entry's lines
    };
    std::vector<Added> added;
    std::vector<Changed> changed;
    std::vector<std::string> refused;  // "Line 3: ..."
    bool empty() const { return added.empty() && changed.empty(); }
};

// The companion file of the definition's time file read into what Import will write; nothing is
// written. The person is told when the file is missing.
EmployeeInfoPlan PlanEmployeeInfo(const PRLimitsRecord& definition);
// Tells the person what the plan will change and what it refused.
void ShowEmployeeInfoPlan(const EmployeeInfoPlan& plan);
// The plan's employees, state records, employment periods and history entries, written as part
// of the unit (which holds PREmp, PREmpS, PREmpHst and PREmpTrm); Notify on the first failed write.
data::Level WriteEmployeeInfo(const EmployeeInfoPlan& plan, data::UnitOfWork& work);
// The plan read and written in a unit of its own.
void ImportEmployeeInfo(const PRLimitsRecord& definition);

}  // namespace qal::transfer
