#pragma once
// The employer amounts of accrual deductions that are not exempt from state income tax, per
// employee, state and earnings year, rebuilt from the posted paychecks on every run of the
// standard state report: each check's sum is shared among its states by their state wages (the
// last state takes what the rounded shares leave), by the quarter of its check date.
#include <array>
#include <compare>
#include <cstdint>
#include <map>
#include <string>

#include "platform/data/records/PRPriorS.h"
#include "platform/runtime/decimal.h"

namespace qal::reports::quarterly {

struct TaxableAccrualKey {
    std::uint32_t employee = 0;
    std::string state;
    std::uint16_t year = 0;
    auto operator<=>(const TaxableAccrualKey&) const = default;
};

struct TaxableAccrualFigures {
    std::array<Decimal, 4> quarter;
    Decimal year;
    bool operator==(const TaxableAccrualFigures&) const = default;
};

class TaxableAccruals {
  public:
    enum class Outcome {
        NoAccruals,  // no deduction is an accrual: PRPriorS untouched, its figures stand
        Written,     // rebuilt and written in one unit of work
        InMemory,    // rebuilt for this run only (a read-only user)
        Refused,     // the unit of work could not begin: the user was told, nothing written
        Failed,      // a write failed: the user was told, everything undone
    };

    // Rebuilds the figures; writes them into PRPriorS when write is true.
    static TaxableAccruals rebuild(bool write);

    Outcome outcome() const { return outcome_; }
    // The run may go on (not Refused or Failed).
    bool usable() const { return outcome_ != Outcome::Refused && outcome_ != Outcome::Failed; }
    // The figure in force of quarter q (1 to 4) of the PRPriorS row given: the rebuilt one, or the
    // row's own ...User figure when nothing was rebuilt.
    Decimal of_quarter(const PRPriorSRecord& row, int q) const;
    Decimal through_quarter(const PRPriorSRecord& row, int q) const;
    const std::map<TaxableAccrualKey, TaxableAccrualFigures>& figures() const { return figures_; }

  private:
    Outcome outcome_ = Outcome::NoAccruals;
    std::map<TaxableAccrualKey, TaxableAccrualFigures> figures_;
};

// Only the sums, from the posted files (no writes): what the rebuild stores.
std::map<TaxableAccrualKey, TaxableAccrualFigures> compute_taxable_accruals(bool& any_accrual);

}  // namespace qal::reports::quarterly
