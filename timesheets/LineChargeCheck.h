#pragma once
// The check of what a timesheet line is charged to, typed in the line forms or read from a time
// import file alike: a kind (a G/L account, a job or equipment) and its codes, each on file. The
// form puts the focus on the entry at fault, with its own message where it gives one; the import
// lists the line with the problem's text.
#include <cstdint>
#include <string>

namespace qal::timesheets {

struct LineCharge {
    std::string kind;  // "G/L Account", "Job" or "Equipment"
    std::string account, job, cost_code, equipment, category;
};

enum class ChargeFault : std::uint8_t { None, Kind, Account, Job, CostCode, Equipment, Category };

struct ChargeProblem {
    ChargeFault fault = ChargeFault::None;
    bool blank = false;  // the entry is empty (the form only moves to it)
    std::string text;    // what is wrong, naming the code
    explicit operator bool() const { return fault != ChargeFault::None; }
};

// The first problem of the charge; fault None when the line may be kept.
ChargeProblem CheckLineCharge(const LineCharge& c);

}  // namespace qal::timesheets
