#pragma once
// The W-2 of the employee in the PREmp buffer for the year of the federal prior record in the
// PRPrior buffer, worked out from the figures in force (the overrides) of the employee's prior
// records, standard deductions and state and locality set-up, as the W-2 run produces it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/decimal.h"

namespace qal::core {

class W2YearRows;

// The employee's own W-2 options (their row of POLIMITS).
struct W2Options {
    std::uint8_t print_local_tax_info = 0;
    std::uint8_t deduct_non_ss = 0;
    std::uint8_t include_nontax_in_box1 = 0;
    std::uint8_t print_deductions_in_box12 = 1;
    std::uint8_t deduct_non_mc = 0;
    std::uint8_t include_125 = 0;
    std::uint8_t override_default = 0;
};

struct W2Box12 {
    std::string code;
    Decimal amount;
    bool kept = false;  // typed by hand and kept in the prior record's box 12 slots
};

struct W2Box14 {
    std::string description;
    Decimal amount;
};

struct W2State {
    std::string state, employer_id;
    Decimal wages, tax;
    std::uint32_t pres_record = 0, pres_sort = 0;  // the employee's PREmpS row
};

struct W2Local {
    std::string locality;
    Decimal wages, tax;
};

struct W2Boxes {
    Decimal fed_wages, ss_wages, mc_wages;  // boxes 1, 3 and 5
    std::vector<W2Box12> box12;             // computed entries in code order, then kept ones
    std::vector<W2Box14> box14;
    std::vector<W2State> states;  // in the employee's state order
    std::vector<W2Local> locals;  // only when the local tax information is printed
    // Box 13 "Retirement plan": elective deferrals in box 12 make the employee an active
    // participant (D, E, F, H, S, AA or BB).
    bool retirement_plan = false;
};

// Whether the year's W-2 reports the qualified overtime premium in box 12 with code TT (the 2026
// form on); 2025, the transition year, reports it in box 14 as "Overtime".
bool QualifiedOvertimeInBox12(int year);

// The boxes (the qualified overtime as the year's form has it). Kept box 12 entries are taken out of the
// slots of the PRPrior buffer into the list (the slots are left empty); ss_wage_base 0 leaves box 3 uncapped.
// A run over many employees gives the company's Medicare wage limit it read once; without it the first
// Systems row is read. The employee's other rows come from year_rows when given (a run's rows of the year),
// else they are read for this employee alone.
W2Boxes ComputeW2Boxes(const W2Options& options, const Decimal& ss_wage_base,
                       std::optional<Decimal> medicare_wage_limit = std::nullopt,
                       W2YearRows* year_rows = nullptr);

// Puts the hand-typed box 12 entries into the empty box 12 slots of the PRPrior buffer, in order;
// answers how many found no empty slot.
int KeepBox12Entries(const std::vector<W2Box12>& entries);

// The prior record's box 14 slots (description, amount), 1 to 4.
struct Box14Slot {
    std::string description;
    Decimal amount;
    bool filled() const { return !description.empty() || !amount.is_zero(); }
};
std::vector<Box14Slot> Box14Slots();
void SetBox14Slots(const std::vector<Box14Slot>& slots);

}  // namespace qal::core
