#pragma once
// The federal figures of one earnings year as the Federal tab lists them: one row per figure,
// the month to date beside the four quarters and the year (the overrides in force). The rows'
// labels follow the company's country, and railroad payroll adds the two Tier II rows.
#include <array>
#include <string>
#include <vector>

#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRPrior.h"
#include "platform/runtime/decimal.h"

namespace qal::employees {

struct FederalFigureRow {
    std::string label;
    std::array<Decimal, 6> cells;  // month to date, quarters 1 to 4, year to date
};

struct FederalFigureSettings {
    int current_year = 0;   // the month-to-date figures belong to this earnings year only
    bool canada = false;    // COUNTRY is "Canada"
    bool railroad = false;  // SYS:PAYROLLTYPE is 1
};

std::vector<FederalFigureRow> FederalFigureRows(const PRPriorRecord& year, const PREmpRecord& employee,
                                                const FederalFigureSettings& settings);

}  // namespace qal::employees
