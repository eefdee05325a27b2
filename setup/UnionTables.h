#pragma once
// What the union windows share: the tree of every wage table with its fringe lines that the
// union form builds for the copy window, the fringe ids already used in the table whose line
// form is open, and the rate text a fringe line shows in lists (its type text is core's
// FringeTypeText).
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/runtime/decimal.h"

namespace qal::setup {

// One row of FringeTreeQ: a wage table, or one fringe line of the table above it.
struct FringeTreeRow {
    static constexpr std::uint8_t Collapsed = 0, Expanded = 1, Line = 2;
    std::uint8_t state = Collapsed;
    std::int32_t table_id = 0;
    std::int32_t fringe_id = 0;  // 0 on a table row
    std::string text;
    std::string type_text;
    std::string paid_by;
    Decimal rate;
    Decimal rate2;
    std::int32_t line_id = 0;  // PRUD:RECORDID of a line row
};

// FringeTreeQ: one list for the process. The union form rebuilds it from the data files before
// it opens the table form; the copy window and the copy read it.
void BuildFringeTreeQ();
std::vector<FringeTreeRow> FringeTreeQ();
void SetFringeTreeQ(std::vector<FringeTreeRow> rows);

// UsedFringeQ: the fringe ids of the table's other lines, filled by the table form just before
// its line form opens.
void FillUsedFringeQ(std::uint16_t table_id, std::uint32_t leave_out_line);
const std::set<std::uint16_t>& UsedFringeQ();

// The rate text of a fringe line in the table form's list.
std::string FringeRateText(std::string_view type, double rate, double overtime, double premium);

// The certification report categories, code 0 to 7.
inline constexpr const char* CertCategoryQ[8] = {
    "None", "Vacation/Holiday", "Health/Welfare", "Pension", "Training", "Fund Admin", "Dues", "Travel/Subs"};

}  // namespace qal::setup
