#pragma once
// The pieces of the federal quarter-end report that work on figures alone: the year's prior-figure
// fields by quarter, the FUTA wage repair of a paycheck and the FUTA accumulation per employee and
// unemployment state, and the Social Security and Medicare wages of a quarter under a limit.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/records/PRPrior.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"

namespace qal::reports::quarterly {

using PriorQuarterField = qal::DecimalField<15, 2> PRPriorRecord::*;
using PriorQuarters = std::array<PriorQuarterField, 4>;

// The figure of quarter q (1 to 4) and the sum of quarters 1 to q of a prior-figure record.
Decimal prior_quarter(const PRPriorRecord& p, const PriorQuarters& f, int q);
Decimal prior_through(const PRPriorRecord& p, const PriorQuarters& f, int q);

// Wages of quarter q that fall under a yearly limit, with the quarters' wages before it.
Decimal wages_under_limit(const PRPriorRecord& p, const PriorQuarters& f, int q, const Decimal& limit);

// One distribution line of a paycheck as the FUTA repair and accumulation see it.
struct FutaLine {
    std::int64_t row = 0;  // position in PRDetail
    std::uint8_t record_type = 0;
    Decimal amount, futa_wages, accrued;
    std::string unemp_state;
    bool changed = false;
};

// The FUTA wages of a handcheck paycheck (first line of record type 2): its gross less the
// deductions exempt from FUTA, spread over its record-type-2 lines in order. Answers the paycheck's
// new FUTA wages, or nothing when it is not repaired; the lines' futa_wages are set (changed when
// they differ from what they held).
std::optional<Decimal> repair_futa(const Decimal& gross, const Decimal& exempt_deductions,
                                   std::vector<FutaLine>& lines);

// FUTA wages counted per employee up to the year's limit, and per unemployment state for the
// period and the year, with the accrued FUTA of the counted lines.
class FutaAccumulation {
  public:
    struct StateSums {
        std::string state;
        Decimal rate;  // FUTA rate less the state's credit, in percent
        Decimal qtd_wages, qtd_amount, ytd_wages, ytd_amount;
    };
    struct EmployeeSums {
        Decimal counted;       // up to the limit
        Decimal futa_able;     // every line's FUTA wages
        Decimal over_accrued;  // wages beyond the limit on which FUTA was accrued
    };
    void clear();
    void set_limit(const Decimal& limit) { limit_ = limit; }
    void add_state(const std::string& state, const Decimal& rate);
    // A line of the employee's paycheck; in_period: the check's month is one of the period's.
    void add(std::uint32_t employee, const FutaLine& line, bool in_period);
    std::vector<StateSums>& states() { return states_; }
    const EmployeeSums* employee(std::uint32_t id) const;

  private:
    Decimal limit_;
    std::vector<StateSums> states_;
    std::map<std::uint32_t, EmployeeSums> employees_;
};

// The FUTA summary's lines: one per effective rate with wages or amounts, priced at that rate
// (a rate of 0 is a line of its own); the accrued amounts for the totals.
struct FutaSummaryLine {
    Decimal rate, qtd_wages, qtd_amount, ytd_wages, ytd_amount;
};
struct FutaSummary {
    std::vector<FutaSummaryLine> lines;
    FutaSummaryLine totals;  // rate unused; amounts are the accrued sums
    bool show_totals = false;
};
FutaSummary summarise_futa(std::vector<FutaAccumulation::StateSums> states, const Decimal& period_total,
                           const Decimal& year_total);

// The note under the Social Security and Medicare summary when the deductions withheld differ
// from the amounts the rates give ("" for none).
struct FicaNoteFigures {
    Decimal ss_deducted, ss_owed, mc_deducted, mc_owed, mc_target;
    bool fiscal_quarter = false;  // a fiscal-period range that is a calendar quarter
};
std::string fica_note(const FicaNoteFigures& n);

}  // namespace qal::reports::quarterly
