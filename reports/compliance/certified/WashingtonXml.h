#pragma once
// The Washington prevailing-wage document (WaPWCPR) of a certified job's week: the craft blocks
// the report writes to the file are merged into rows per worker, county, trade, job class and
// regular rate as they come, and the document is written whole at the end of the job's week.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/records/Systems.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "reports/compliance/certified/CertifiedDefinition.h"
#include "reports/compliance/certified/CertifiedWeek.h"
#include "reports/compliance/certified/CraftBlock.h"

namespace qal::reports::compliance::certified {

struct WashingtonRow {  // WAQ
    std::uint32_t employee = 0, trans = 0;
    std::string last, first, middle, trade, job_class, county;
    Decimal rate_reg, rate_ovt, rate_prem;
    Decimal medical, vacation, holiday, apprenticeship;
    std::array<Decimal, 7> reg{}, ovt{}, prem{};
};

class WashingtonPayroll {
  public:
    // The job's intent id, as L&I approved its statement of intent.
    explicit WashingtonPayroll(std::string intent_id) : intent_id_(std::move(intent_id)) {}
    // The block of the worker in PRE on the paycheck in PRTR of the job in JCH.
    void collect(const CraftRates& row, const CraftBlock& block, const std::vector<DayLine>& lines);
    // Writes the whole document of the week (the job in JCH, the definition in PRLIM); the
    // operating system's text on failure, empty when written.
    std::string save(const std::string& path, Day week_end, bool may_see_ids,
                     const EthnicityLabels& labels) const;
    const std::vector<WashingtonRow>& rows() const { return rows_; }

  private:
    std::string intent_id_;
    std::vector<WashingtonRow> rows_;
};

}  // namespace qal::reports::compliance::certified
