#include "reports/quarterly/TaxableAccruals.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/transaction.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace qal::reports::quarterly {

using data::Level;

namespace {

// A file read in order of its transaction-id key beside the paychecks, so each check's lines are
// met once, in one pass over each file.
class TransCursor {
  public:
    TransCursor(data::FileManager& file, data::Key key, std::int64_t (*id)()) : file_(file), id_(id) {
        file_.UseFile();
        file_.Clear();
        file_.Set(key);
        step();
    }
    // True while the current row belongs to check `trans` (rows of earlier checks are passed over).
    bool at(std::int64_t trans) {
        while (valid_ && current_ < trans) step();
        return valid_ && current_ == trans;
    }
    void step() {
        valid_ = file_.Next() == Level::Benign;
        if (valid_) current_ = id_();
    }

  private:
    data::FileManager& file_;
    std::int64_t (*id_)();
    bool valid_ = false;
    std::int64_t current_ = 0;
};

struct DeductionFlags {
    bool accrual = false, exempt_state = false;
};

DecimalField<15, 2>& accrual_member(PRPriorSRecord& p, int q, bool user) {
    switch (q) {
        case 1:
            return user ? p.Q1TaxableAccrualUser : p.Q1TaxableAccrual;
        case 2:
            return user ? p.Q2TaxableAccrualUser : p.Q2TaxableAccrual;
        case 3:
            return user ? p.Q3TaxableAccrualUser : p.Q3TaxableAccrual;
        case 4:
            return user ? p.Q4TaxableAccrualUser : p.Q4TaxableAccrual;
        default:
            return user ? p.YTDTaxableAccrualUser : p.YTDTaxableAccrual;
    }
}

Decimal accrual_user_figure(const PRPriorSRecord& p, int q) {
    return accrual_member(const_cast<PRPriorSRecord&>(p), q, true);
}

// Puts the figures into the buffer's ten members; true when any changed.
bool put_figures(PRPriorSRecord& p, const TaxableAccrualFigures& f) {
    bool changed = false;
    for (int q = 0; q <= 4; ++q) {
        const Decimal v = q == 0 ? f.year : f.quarter[static_cast<std::size_t>(q - 1)];
        for (bool user : {false, true}) {
            DecimalField<15, 2>& member = accrual_member(p, q, user);
            if (member != v) {
                member = v;
                changed = true;
            }
        }
    }
    return changed;
}

}  // namespace

std::map<TaxableAccrualKey, TaxableAccrualFigures> compute_taxable_accruals(bool& any_accrual) {
    std::map<TaxableAccrualKey, TaxableAccrualFigures> figures;
    std::map<std::uint16_t, DeductionFlags> deductions;
    any_accrual = false;
    auto& ded = Access_PRDed();
    ded.UseFile();
    ded.Clear();
    ded.Set(PRD_KEYDEDNUMBER);
    while (ded.Next() == Level::Benign) {
        deductions[PRD.DEDNUMBER] = {PRD.ACCRUAL == 1, PRD.EXEMPTSTATETAX != 0};
        any_accrual = any_accrual || PRD.ACCRUAL == 1;
    }
    if (!any_accrual) return figures;

    TransCursor lines_ded(Access_PRTDed(), PRTRD_KEYTRANSID, [] { return std::int64_t{PRTRD.TRANSID}; });
    TransCursor lines_dist(Access_PRDetail(), PRDET_KEYTRANSID, [] { return std::int64_t{PRDET.TransID}; });
    auto& checks = Access_PRTrans();
    checks.UseFile();
    checks.Clear();
    checks.Set(PRTR_KEYTRANSID);
    struct StateShare {
        std::string state;
        Decimal wages;
    };
    std::vector<StateShare> states;
    while (checks.Next() == Level::Benign) {
        const std::int64_t trans = PRTR.TransID;
        Decimal sum;
        for (; lines_ded.at(trans); lines_ded.step()) {
            const auto d = deductions.find(PRTRD.DEDNUMBER);
            if (d != deductions.end() && d->second.accrual && !d->second.exempt_state)
                sum += PRTRD.EMPLOYERAMOUNT;
        }
        states.clear();
        for (; lines_dist.at(trans); lines_dist.step()) {
            if (sum.is_zero()) continue;
            const std::string state = PRDET.State.clip();
            auto s = std::find_if(states.begin(), states.end(),
                                  [&](const StateShare& x) { return x.state == state; });
            if (s == states.end()) s = states.insert(states.end(), StateShare{state, Decimal()});
            s->wages += PRDET.StateWages;
        }
        if (sum.is_zero() || states.empty()) continue;
        const Decimal check_wages = PRTR.StateWages;
        const int q = (month_of(PRTR.CheckDate) + 2) / 3;
        const auto year = static_cast<std::uint16_t>(year_of(PRTR.CheckDate));
        if (q < 1 || q > 4) continue;
        Decimal left = sum;
        for (std::size_t i = 0; i < states.size(); ++i) {
            Decimal amount = left;
            if (i + 1 < states.size()) {
                // A check without state wages gives every state a share of 0 (division by 0 is 0).
                amount = (sum * (states[i].wages / check_wages)).rounded(2);
                left -= amount;
            }
            TaxableAccrualFigures& f = figures[{PRTR.EmployeeID, states[i].state, year}];
            f.quarter[static_cast<std::size_t>(q - 1)] += amount;
            f.year += amount;
        }
    }
    return figures;
}

TaxableAccruals TaxableAccruals::rebuild(bool write) {
    TaxableAccruals result;
    auto& priors = Access_PRPriorS();
    priors.UseFile();
    if (!write) {
        bool any = false;
        result.figures_ = compute_taxable_accruals(any);
        result.outcome_ = any ? Outcome::InMemory : Outcome::NoAccruals;
        return result;
    }
    // The unit is begun before the checks are read, so the figures written are those of the
    // paychecks as they stand inside it.
    data::UnitOfWork work({&priors}, data::UnitOfWork::kWaitSeconds, "Save");
    if (!work) {
        result.outcome_ = Outcome::Refused;
        return result;
    }
    bool any = false;
    result.figures_ = compute_taxable_accruals(any);
    if (!any) {
        work.Rollback();
        result.outcome_ = Outcome::NoAccruals;
        return result;
    }
    const TaxableAccrualFigures none;
    priors.Clear();
    priors.Set(PRPS_KEYRECORDID);
    while (priors.Next() == Level::Benign) {
        const auto f = result.figures_.find({PRPS.EmployeeID, PRPS.StateID.clip(), PRPS.EarningsYear});
        if (!put_figures(PRPS, f == result.figures_.end() ? none : f->second)) continue;
        if (work.Update(priors) != Level::Benign) break;
    }
    if (work.failed() || work.Commit() != Level::Benign) {
        message("The taxable accruals of the prior state figures could not be rebuilt:|" + data::error() +
                    "||Nothing was changed; the report was not printed.",
                "Taxable Accruals Not Rebuilt", Icon::Exclamation);
        result.outcome_ = Outcome::Failed;
        return result;
    }
    result.outcome_ = Outcome::Written;
    return result;
}

Decimal TaxableAccruals::of_quarter(const PRPriorSRecord& row, int q) const {
    if (outcome_ == Outcome::NoAccruals) return accrual_user_figure(row, q);
    const auto f = figures_.find({row.EmployeeID, clip(row.StateID.str()), row.EarningsYear});
    if (f == figures_.end() || q < 1 || q > 4) return Decimal();
    return f->second.quarter[static_cast<std::size_t>(q - 1)];
}

Decimal TaxableAccruals::through_quarter(const PRPriorSRecord& row, int q) const {
    Decimal sum;
    for (int i = 1; i <= q; ++i) sum += of_quarter(row, i);
    return sum;
}

}  // namespace qal::reports::quarterly
