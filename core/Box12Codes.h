#pragma once
// The W-2's box 12 codes: how the deduction form lists them, where the electronic filing file
// carries their amounts, and what the W-3 and box 13 make of them. A new code is one row.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace qal::core {

// The employee record of the filing file with a field for the code (its totals in RT for RW, in
// RU for RO); None where the layout of the year has no field known for it (the forms carry the
// code, the file cannot); NotTaken for the codes the SSA does not take in the file at all.
enum class Efw2Record : std::uint8_t { None, RW, RO, NotTaken };
// What the 401(k) export file takes a deduction of the code for.
enum class Plan401k : std::uint8_t { No, Pretax, Roth };

struct Box12Code {
    std::string_view code;
    std::string_view label;  // after the code in the deduction form's list
    Efw2Record record;
    int employee_from;     // first of the 11 positions of the amount in the record; 0: not carried
    int total_from;        // first of the 15 positions of the total in RT or RU
    bool w3_deferred;      // in the W-3's deferred compensation (box 12 of the W-3)
    bool retirement_plan;  // a non-zero amount checks box 13's retirement plan
    Plan401k plan_401k = Plan401k::No;
    std::uint16_t file_from = 0;  // the first tax year whose layout has the field
};

// In the order of the deduction form's list, positions as the SSA's EFW2 layout (Publication
// 42-007, tax year 2025) gives them. A and B share one field. II's fields (2024 on) and the 2026
// codes TA, TP and TT have no position here until the year's layout is at hand.
inline constexpr Box12Code kBox12Codes[] = {
    // code, label, record, amount and total positions, W-3 deferred, box 13, 401(k), since
    {"A", "", Efw2Record::RO, 23, 25, false, false},
    {"B", "", Efw2Record::RO, 23, 25, false, false},
    {"C", "", Efw2Record::RW, 408, 310, false, false},
    {"D", "401(k)", Efw2Record::RW, 287, 145, true, true, Plan401k::Pretax},
    {"E", "403(b)", Efw2Record::RW, 298, 160, true, true},
    {"F", "408(k)(6)", Efw2Record::RW, 309, 175, true, true},
    {"G", "457(b)", Efw2Record::RW, 320, 190, true, false},
    {"H", "501(c)(18)(D)", Efw2Record::RW, 331, 205, true, true},
    {"J", "Nontaxable sick pay", Efw2Record::NotTaken, 0, 0, false, false},
    {"K", "", Efw2Record::NotTaken, 0, 0, false, false},
    {"L", "", Efw2Record::NotTaken, 0, 0, false, false},
    {"M", "", Efw2Record::RO, 67, 85, false, false},
    {"N", "", Efw2Record::RO, 78, 100, false, false},
    {"P", "", Efw2Record::NotTaken, 0, 0, false, false},
    {"Q", "", Efw2Record::RW, 386, 280, false, false},
    {"R", "MSA", Efw2Record::RO, 34, 40, false, false},
    {"S", "408(p)", Efw2Record::RO, 45, 55, true, true},
    {"T", "", Efw2Record::RO, 56, 70, false, false},
    {"V", "", Efw2Record::RW, 419, 340, false, false},
    {"W", "HSA", Efw2Record::RW, 364, 250, false, false},
    {"Y", "", Efw2Record::RW, 430, 355, true, false},
    {"Z", "", Efw2Record::RO, 89, 115, false, false},
    {"AA", "Roth 401(k)", Efw2Record::RW, 441, 370, true, true, Plan401k::Roth},
    {"BB", "Roth 403(b)", Efw2Record::RW, 452, 385, true, true},
    {"DD", "Health Coverage", Efw2Record::RW, 463, 295, false, false},
    {"EE", "Roth 457(b)", Efw2Record::RO, 111, 145, true, false},
    {"FF", "Health Reimbursement", Efw2Record::RW, 474, 400, false, false, Plan401k::No, 2017},
    {"GG", "83(i) equity grants", Efw2Record::RO, 122, 160, false, false, Plan401k::No, 2018},
    {"HH", "83(i) deferrals", Efw2Record::RO, 133, 175, false, false, Plan401k::No, 2018},
    {"II", "Medicaid waiver", Efw2Record::None, 0, 0, false, false},
    {"TA", "Trump account", Efw2Record::None, 0, 0, false, false},
    {"TP", "Qualified tips", Efw2Record::None, 0, 0, false, false},
    {"TT", "Qualified overtime", Efw2Record::None, 0, 0, false, false},
};
inline constexpr std::size_t kBox12CodeCount = std::size(kBox12Codes);

// The row of a code, or nullptr for a code not in the table.
const Box12Code* FindBox12Code(std::string_view code);
// The row whose field in the filing file carries the code's amount (the first row with that
// field), or none when the file does not carry the code; year 0: the current layout.
std::optional<std::size_t> Box12FileField(std::string_view code, int year = 0);
// Whether the code's amount belongs in the year's file but the layout has no field for it: a code
// the SSA takes, unknown or newer than the layout.
bool Box12WithoutFileField(std::string_view code, int year);
// The deduction form's list entry of a row: the code, and its label after it in a column.
std::string_view Box12ListEntry(std::size_t row);

}  // namespace qal::core
