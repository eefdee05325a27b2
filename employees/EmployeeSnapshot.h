#pragma once
// The employee as a change began: what the automatic change history compares the saved
// employee with. Taken by the employee form right after it opens on a change.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/value.h"

namespace qal::employees {

// Withholding set-up of one of the employee's states.
struct StateSetup {
    std::string state_id;
    std::uint16_t tax_table = 0;
    std::uint8_t additional_type = 0;  // 1 percent of gross
    Decimal additional;
    std::uint8_t exemptions = 0;
};

// One compared user figure of a prior-figures row. A state row names its quarter (the line reads
// year, quarter, state, label); a figure without a label is compared but has no line.
struct PriorFigure {
    int quarter = 0;
    std::string label;
    std::string field;
};

// One prior-figures row: "US" for the federal row, else the state id; the compared user figures
// in the order of PriorFigures(state_id).
struct PriorEntry {
    std::string state_id;
    std::uint16_t year = 0;
    std::vector<Value> figures;
};

struct DeductionEntry {
    std::uint16_t number = 0;
    std::string description;  // 40 characters
    double rate = 0;
    std::uint8_t ignore_exempt_flags = 0;
    Decimal not_to_exceed;
    Decimal monthly_limit;
    std::string dd_account;  // the account id as text of 12 characters
    Decimal vendor_id;
    Decimal ap_batch_id;
    std::uint32_t match_vendor_id = 0;
    std::uint16_t match_ap_batch_id = 0;
};

struct EmployeeSnapshot {
    std::vector<Value> fields;       // SnapshotFields() of the PREmp buffer, in that order
    std::vector<StateSetup> states;  // the tax state first, then the first other state
    std::vector<PriorEntry> priors;
    std::vector<DeductionEntry> deductions;
    std::string eeo_text = "None";  // the EEO job category as the form showed it

    // The snapshot's value of a PREmp field it keeps (an empty value for one it does not).
    Value field(std::string_view name) const;
};

// PREmp fields the snapshot keeps: the compared employee fields and every stored value of the
// three fixed time-off plans.
const std::vector<std::string_view>& SnapshotFields();
// The user figures of a prior-figures row that the history compares ("US": PRPrior, else PRPriorS).
const std::vector<PriorFigure>& PriorFigures(std::string_view state_id);

// Reads the employee in the PREmp buffer and the rows that belong to it.
EmployeeSnapshot TakeEmployeeSnapshot(std::string eeo_text = "None");

}  // namespace qal::employees
