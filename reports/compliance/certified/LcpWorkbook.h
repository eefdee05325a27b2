#pragma once
// The LCPtracker upload workbook of a certified run: a heading row of ours, then one row per
// worker's craft block (and rate) on the run's certified jobs with a project id, the paycheck's
// figures on its first row only, across jobs and weeks, in the
// upload's column layout. Saved once at the end of a completed run as a new .xlsx file named by
// the day and time in the definition's export folder.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/components/xlsx_workbook.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"

namespace qal::reports::compliance::certified {

// What a block's row shows: the job's upload ids, the week, the worker, the craft block with its
// hours, and on the paycheck's first row the paycheck's taxes, net and deduction list.
struct LcpPaycheck {
    std::string project_number, contract_id;
    Day week_end = 0;
    std::string check_number;
    std::int64_t ssn = 0;
    bool may_see_ssn = false;
    std::uint32_t employee = 0;
    std::string craft;  // blank when the craft has no description
    Decimal craft_gross, paycheck_gross, net;
    std::array<Decimal, 7> reg{}, ovt{}, prem{};
    Decimal hours;  // the block's: its day columns added
    Decimal federal, social_security, medicare, state, sdi;
    bool paycheck = false;  // the row carries the paycheck's figures
    std::vector<std::pair<std::string, Decimal>> deductions;
    Decimal rate_reg, rate_ovt, rate_prem;
    Day check_date = 0;
    std::string first_name, last_name, address1, address2, city, state_code, zip, phone, sex, ethnicity;
};

class LcpTrackerWorkbook {
  public:
    LcpTrackerWorkbook();
    void add(const LcpPaycheck& p);
    std::uint32_t rows() const { return rows_; }

    // "LCPUpload 2025-07-04 14-05-33.xlsx" in folder; a second workbook of the same second gets
    // " (2)" and so on, so no run replaces another's.
    static std::string file_name(const std::string& folder, Day day, Time time);
    // Writes the workbook; the failure's text, empty when written.
    std::string save(const std::string& path) const { return book_.save(path); }

  private:
    components::XlsxWorkbook book_;
    std::uint32_t rows_ = 0;
};

struct PaycheckFigures;
// The paycheck's deduction list: local tax, the withheld deductions by description and what the
// employer's taxes took from the worker.
std::vector<std::pair<std::string, Decimal>> paycheck_deduction_list(const PaycheckFigures& figures,
                                                                     std::uint32_t trans);

}  // namespace qal::reports::compliance::certified
