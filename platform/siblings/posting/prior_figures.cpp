#include "platform/siblings/posting/prior_figures.h"

#include <vector>

#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PRPRIORTO.h"
#include "platform/data/records/PRPriorF.h"
#include "platform/data/records/PRPriorL.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTFRNG.h"
#include "platform/data/records/PRTOTRAN.h"
#include "platform/data/records/PRUnTran.h"
#include "platform/siblings/posting/gross_to_net.h"
#include "platform/siblings/posting/paycheck_source.h"

namespace qal::posting {

using data::Level;

namespace {

Decimal money(double v) {
    return R(Decimal::from_double(v, 6));
}

Decimal value_of(const data::FileManager& f, const std::string& field) {
    const auto v = f.Get(field);
    return v ? v->as_decimal() : Decimal{};
}

bool is_pay(std::uint8_t type) {
    return type == 1 || type == 2 || type == 3 || type == 6;
}

// A pre-tax deduction of the paycheck and the taxes it is exempt from.
struct ExemptDeduction {
    Decimal amount;
    bool accrual = false;
    Exempt exempt;
};

std::vector<ExemptDeduction> exempt_deductions(const PRTransRecord& t, const std::vector<PRTDedRecord>& rows,
                                               const DeductionLookup& lookup) {
    std::vector<ExemptDeduction> out;
    for (const PRTDedRecord& r : rows) {
        PRDedRecord rules;
        bool ignore = false;
        const bool kept = (r.TAXFLAGS & kTaxFlagsKept) != 0;
        // a deduction since deleted still counts as it was posted
        if (!lookup(t.EmployeeID, r.DEDNUMBER, rules, ignore) && !kept) continue;
        if (kept) ApplyPostedTaxFlags(r.TAXFLAGS, rules);
        if (kept && (r.TAXFLAGS & kTaxFlagsEmployeeRowKept) != 0) ignore = false;  // already in the flags
        Deduction d;
        d.type = rules.TYPE.clip();
        d.accrual = rules.ACCRUAL == 1;
        d.ignore_exempt = ignore;
        d.exempt = {rules.EXEMPTFEDTAX == 1,     rules.EXEMPTSS == 1,       rules.EXEMPTMC == 1,
                    rules.EXEMPTFEDUNEMP == 1,   rules.EXEMPTSTATETAX == 1, rules.EXEMPTSTATEUNEMP == 1,
                    rules.EXEMPTDISABILITY == 1, rules.EXEMPTWORKCOMP == 1, rules.EXEMPTLIABILITY == 1,
                    rules.EXEMPTLOCALTAX == 1};
        // the rule gross to net took it by
        if (!d.accrual && !pre_tax(d)) continue;
        ExemptDeduction x;
        x.accrual = d.accrual;
        x.amount = x.accrual ? Decimal{r.EMPLOYERAMOUNT} : Decimal{r.AMOUNT};
        x.exempt = d.exempt;
        if (!x.amount.is_zero()) out.push_back(x);
    }
    return out;
}

// The bits of PostedTaxFlags, from bit 1 on.
std::uint8_t PRDedRecord::*const kExemptBits[] = {
    &PRDedRecord::EXEMPTFEDTAX,     &PRDedRecord::EXEMPTSS,       &PRDedRecord::EXEMPTMC,
    &PRDedRecord::EXEMPTFEDUNEMP,   &PRDedRecord::EXEMPTSTATETAX, &PRDedRecord::EXEMPTSTATEUNEMP,
    &PRDedRecord::EXEMPTDISABILITY, &PRDedRecord::EXEMPTWORKCOMP, &PRDedRecord::EXEMPTLIABILITY,
    &PRDedRecord::EXEMPTLOCALTAX};
constexpr std::uint16_t kAccrualBit = 1u << 11, kPercentOfNetBit = 1u << 12;
constexpr const char* kPercentOfNet = "Percent of Net";

// The deduction files as they stand.
bool read_deduction(std::uint32_t employee, std::uint16_t number, PRDedRecord& rules, bool& ignore_exempt) {
    auto& d = Access_PRDed();
    d.Clear();
    PRD.DEDNUMBER = number;
    if (d.TryFetch(PRD_KEYDEDNUMBER) != Level::Benign) return false;
    rules = PRD;
    auto& ed = Access_PREmpD();
    ed.Clear();
    PRED.EmployeeID = employee;
    PRED.DedNumber = number;
    ignore_exempt = ed.TryFetch(PRED_KEYEMPLOYEEDED) == Level::Benign && PRED.IGNOREEXEMPTFLAGS == 1;
    return true;
}

// The rows of a paycheck in one of its files, by the file's trans-id key.
template <typename Record>
std::vector<Record> rows_of(data::FileManager& file, Record& buffer, data::Key key, auto Record::*trans_field,
                            std::uint32_t trans_id) {
    using Id = std::remove_cvref_t<decltype(buffer.*trans_field)>;
    std::vector<Record> out;
    file.Clear();
    buffer.*trans_field = static_cast<Id>(trans_id);
    file.Set(key, key);
    while (file.Next() == Level::Benign && static_cast<std::uint32_t>(buffer.*trans_field) == trans_id)
        out.push_back(buffer);
    return out;
}

// Each prior figure of an area file: its field stem and where its amount comes from.
struct AreaFigure {
    const char* stem;
    Decimal AreaFigures::*value;
    bool ytd_only = false;
};

constexpr AreaFigure kStateFigures[] = {
    {"StateGross", &AreaFigures::wages},
    {"StateNonTaxableDed", &AreaFigures::exempt_ded},
    {"StateTax", &AreaFigures::tax},
    {"StateOtherPay", &AreaFigures::other_pay},
    {"TaxableAccrual", &AreaFigures::taxable_accrual},
    {"UnemploymentWages", &AreaFigures::suta_wages},
    {"UnempEmployee", &AreaFigures::suta_employee},
    {"Disability", &AreaFigures::sdi_employee},
    {"SDIWage", &AreaFigures::sdi_wages},
    {"SDIEmplr", &AreaFigures::sdi_employer},
    {"NonSUTA", &AreaFigures::non_suta, true},
    {"WCEmployee", &AreaFigures::wc_employee},
    {"AddWCEmployee", &AreaFigures::add_wc_employee},
    {"NonWC", &AreaFigures::non_wc, true},
    {"LiabEmployee", &AreaFigures::lb_employee},
    {"NonLB", &AreaFigures::non_lb, true},
};

constexpr AreaFigure kLocalFigures[] = {
    {"LocalGross", &AreaFigures::wages},
    {"LocalTax", &AreaFigures::tax},
    {"LocalOtherPay", &AreaFigures::other_pay},
    {"LocalNonTaxableDed", &AreaFigures::exempt_ded},
};

// Fetches the row of (employee, area, year) or primes a new one; answers whether it existed.
template <class SetKey>
bool row_of(data::FileManager& f, const data::Key& key, SetKey set_key) {
    f.Clear();
    set_key();
    if (f.TryFetch(key) == Level::Benign) return true;
    (void)f.PrimeRecord();
    set_key();
    return false;
}

void save(data::FileManager& f, bool existed) {
    if ((existed ? f.Update() : f.Insert()) != Level::Benign) throw WriteFailed{};
}

bool any_figure(const AreaFigures& a, const AreaFigure* figures, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        if (!(a.*figures[i].value).is_zero()) return true;
    return false;
}

}  // namespace

std::uint16_t PostedTaxFlags(const Exempt& e, bool accrual, bool percent_of_net) {
    const bool bits[] = {e.fed, e.ss, e.mc, e.futa, e.state, e.suta, e.sdi, e.wc, e.lb, e.local};
    static_assert(std::size(bits) == std::size(kExemptBits));
    std::uint16_t flags = kTaxFlagsKept;
    for (std::size_t i = 0; i < std::size(bits); ++i)
        if (bits[i]) flags |= static_cast<std::uint16_t>(1u << (i + 1));
    if (accrual) flags |= kAccrualBit;
    if (percent_of_net) flags |= kPercentOfNetBit;
    return flags;
}

std::uint16_t PostedTaxFlags(const PRDedRecord& rules) {
    Exempt e;
    bool* const bits[] = {&e.fed, &e.ss, &e.mc, &e.futa, &e.state, &e.suta, &e.sdi, &e.wc, &e.lb, &e.local};
    for (std::size_t i = 0; i < std::size(bits); ++i) *bits[i] = rules.*kExemptBits[i] == 1;
    return PostedTaxFlags(e, rules.ACCRUAL == 1, rules.TYPE.clip() == kPercentOfNet);
}

std::uint16_t PostedTaxFlags(const std::vector<Deduction>& taken, std::uint16_t number) {
    for (const Deduction& d : taken)
        if (d.number == number) {
            const std::uint16_t flags = PostedTaxFlags(d.ignore_exempt && !d.accrual ? Exempt{} : d.exempt,
                                                       d.accrual, d.type == kPercentOfNet);
            // An accrual adds to the bases whatever the employee's row says.
            return d.accrual ? flags : flags | kTaxFlagsEmployeeRowKept;
        }
    const PRDedRecord keep = PRD;
    auto& file = Access_PRDed();
    file.Clear();
    PRD.DEDNUMBER = number;
    const std::uint16_t flags = file.TryFetch(PRD_KEYDEDNUMBER) == Level::Benign ? PostedTaxFlags(PRD) : 0;
    PRD = keep;
    return flags;
}

void ApplyPostedTaxFlags(std::uint16_t flags, PRDedRecord& rules) {
    for (std::size_t i = 0; i < std::size(kExemptBits); ++i) rules.*kExemptBits[i] = (flags >> (i + 1)) & 1u;
    rules.ACCRUAL = (flags & kAccrualBit) != 0 ? 1 : 0;
    if ((flags & kPercentOfNetBit) != 0)
        rules.TYPE = kPercentOfNet;
    else if (rules.TYPE.clip() == kPercentOfNet)
        rules.TYPE = "";
}

void move_year_figure(data::FileManager& file, const std::string& figure, const Decimal& d) {
    if (d.is_zero()) return;
    const std::string calc = "YTD" + figure;
    const std::string user = calc + "User";
    const Decimal old_calc = value_of(file, calc);
    const Decimal old_user = value_of(file, user);
    file.Put(calc, Value{old_calc + d});
    file.Put(user, Value{old_user == old_calc ? old_calc + d : old_user + d});
}

PaycheckRows read_paycheck_rows(std::uint32_t trans_id) {
    PaycheckRows r;
    r.lines = rows_of(Access_PRDetail(), PRDET, PRDET_KEYTRANSID, &PRDetailRecord::TransID, trans_id);
    r.deductions = rows_of(Access_PRTDed(), PRTRD, PRTRD_KEYTRANSID, &PRTDedRecord::TRANSID, trans_id);
    r.union_rows = rows_of(Access_PRUnTran(), PRUNTR, PRUNTR_KEYTRANSID, &PRUnTranRecord::TRANSID, trans_id);
    r.fringes = rows_of(Access_PRTFRNG(), PRTF, PRTF_KEYTRANSID, &PRTFRNGRecord::TRANSID, trans_id);
    r.time_off = rows_of(Access_PRTOTRAN(), PRTOT, PRTOT_KEYTRANSID, &PRTOTRANRecord::TRANSID, trans_id);
    return r;
}

PaidFigures read_paid_figures(const PRTransRecord& t) {
    return paid_figures(t, read_paycheck_rows(static_cast<std::uint32_t>(t.TransID)));
}

PaidFigures paid_figures(const PRTransRecord& t, const PaycheckRows& rows, const DeductionLookup& lookup) {
    PaidFigures f;
    const std::vector<PRDetailRecord>& lines = rows.lines;

    for (const PRDetailRecord& l : lines) {
        AreaFigures& st = f.states[l.State.clip()];
        AreaFigures& un = f.states[l.UnempState.clip()];
        AreaFigures& wc = f.states[l.WCState.clip()];
        AreaFigures& lb = f.states[l.LBState.clip()];
        st.wages += l.StateWages;
        st.tax += money(l.StateWith);
        if (l.RecordType == 4) st.other_pay += l.Amount;
        un.suta_wages += R(l.StateUnempWages);
        un.suta_employee += l.StateUnempWith;
        un.suta_employer += l.StateUnempAccr;
        un.sdi_wages += R(l.SDIGross);
        un.sdi_employee += l.SDIWithheld;
        un.sdi_employer += l.SDIEmplr;
        if (!l.WCID.clip().empty()) {
            wc.wc_wages += R(l.WCGross);
            wc.wc_employee += l.WCEmple;
            wc.wc_employer += l.WCEmplr;
            wc.add_wc_employee += l.AddWCEmple;
            wc.add_wc_employer += l.AddWCEmplr;
        }
        if (!l.LiabID.clip().empty()) {
            lb.lb_wages += R(l.LBGross);
            lb.lb_employee += l.LBEmple;
            lb.lb_employer += l.LBEmplr;
        }
        for (const auto& [loc, wages, with] :
             {std::tuple{l.Locality.clip(), Decimal{l.LocWages}, l.LocWith},
              std::tuple{l.Locality2.clip(), Decimal{l.Loc2Wages}, l.Loc2With}}) {
            if (loc.empty()) continue;
            AreaFigures& lo = f.locals[loc];
            lo.wages += wages;
            lo.tax += money(with);
            if (l.RecordType == 4) lo.other_pay += l.Amount;
        }
        // Overtime and premium pay above the regular rate.
        if (l.RecordType == 1 || l.RecordType == 2) {
            const Decimal rate = Decimal::from_double(l.RegRate, 6);
            f.overtime_premium += Decimal{l.OvtEarnings} - rate * Decimal{l.OvtHours} +
                                  Decimal{l.PremiumEarnings} - rate * Decimal{l.PremiumHours};
        }
    }
    f.overtime_premium = R(f.overtime_premium);

    // Pre-tax deductions and employer accruals, spread over the pay lines as gross to net
    // spread them: a line's share counts for a tax when the line carries that tax's base.
    std::vector<Decimal> pay;
    for (const PRDetailRecord& l : lines) pay.push_back(is_pay(l.RecordType) ? Decimal{l.Amount} : Decimal{});
    for (const ExemptDeduction& d : exempt_deductions(t, rows.deductions, lookup ? lookup : read_deduction)) {
        const auto shares = spread(d.amount, pay);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const PRDetailRecord& l = lines[i];
            const Decimal& s = shares[i];
            if (s.is_zero()) continue;
            const auto take = [&](bool flag, bool carries, Decimal& exempt_total, Decimal* area_exempt,
                                  Decimal* area_accrual) {
                if (!carries) return;
                if (d.accrual) {
                    if (!flag && area_accrual) *area_accrual += s;
                    return;
                }
                if (!flag) return;
                exempt_total += s;
                if (area_exempt) *area_exempt += s;
            };
            const Decimal fed_base = Decimal{l.FedWages};
            take(d.exempt.fed, !fed_base.is_zero(), f.non_fed, nullptr, nullptr);
            take(d.exempt.ss, !Decimal{l.SSWages}.is_zero() || !Decimal{l.MCWages}.is_zero(), f.non_ss,
                 nullptr, nullptr);
            take(d.exempt.mc, !Decimal{l.MCWages}.is_zero(), f.non_mc, nullptr, nullptr);
            take(d.exempt.futa, !Decimal{l.FUTAWages}.is_zero(), f.non_futa, nullptr, nullptr);
            AreaFigures& st = f.states[l.State.clip()];
            take(d.exempt.state, !Decimal{l.StateWages}.is_zero(), f.non_state, &st.exempt_ded,
                 &st.taxable_accrual);
            AreaFigures& un = f.states[l.UnempState.clip()];
            take(d.exempt.suta, !Decimal{l.StateUnempWages}.is_zero(), f.non_suta, &un.non_suta, nullptr);
            take(d.exempt.sdi, !Decimal{l.SDIGross}.is_zero(), f.non_sdi, nullptr, nullptr);
            if (!l.WCID.clip().empty())
                take(d.exempt.wc, !Decimal{l.WCGross}.is_zero(), f.non_wc, &f.states[l.WCState.clip()].non_wc,
                     nullptr);
            if (!l.LiabID.clip().empty())
                take(d.exempt.lb, !Decimal{l.LBGross}.is_zero(), f.non_lb, &f.states[l.LBState.clip()].non_lb,
                     nullptr);
            if (!l.Locality.clip().empty())
                take(d.exempt.local, !Decimal{l.LocWages}.is_zero(), f.non_local,
                     &f.locals[l.Locality.clip()].exempt_ded, nullptr);
        }
    }
    // A state's (locality's) gross is its wages before the deductions exempt from its tax.
    for (auto& [id, a] : f.states) a.wages += a.exempt_ded;
    for (auto& [id, a] : f.locals) a.wages += a.exempt_ded;

    for (const PRUnTranRecord& u : rows.union_rows)
        if (u.CASH == 1 && u.TAXABLE == 0 && u.PAIDBY.clip() != "Employee") f.cash_nontax_fringes += u.AMOUNT;
    for (const PRTFRNGRecord& r : rows.fringes) f.fringes[r.FRINGEID] += r.AMOUNT;
    for (const PRTOTRANRecord& r : rows.time_off) {
        TimeOffFigures& x = f.time_off[r.TIMEOFFID];
        x.hours += r.HOURS;
        x.amount += r.AMOUNT;
        x.accrued += r.HOURSACCRUED;
    }
    f.states.erase("");
    return f;
}

void move_prior_area_figures(const PRTransRecord& t, const PaidFigures& f) {
    const int year = year_of(t.CheckDate);
    const int q = (month_of(t.CheckDate) + 2) / 3;
    const auto y16 = static_cast<std::uint16_t>(year);
    const auto move = [&](data::FileManager& file, const AreaFigures& a, const AreaFigure& fig) {
        if (fig.ytd_only)
            move_year_figure(file, fig.stem, a.*fig.value);
        else
            move_figure(file, fig.stem, q, a.*fig.value);
    };

    auto& ps = Access_PRPriorS();
    for (const auto& [state, a] : f.states) {
        if (!any_figure(a, kStateFigures, std::size(kStateFigures))) continue;
        const bool existed = row_of(ps, PRPS_KEYEMPLOYEESTATEYEAR, [&] {
            PRPS.EmployeeID = t.EmployeeID;
            PRPS.StateID = state;
            PRPS.EarningsYear = y16;
        });
        for (const AreaFigure& fig : kStateFigures) move(ps, a, fig);
        save(ps, existed);
    }

    auto& pl = Access_PRPriorL();
    for (const auto& [locality, a] : f.locals) {
        if (!any_figure(a, kLocalFigures, std::size(kLocalFigures))) continue;
        const bool existed = row_of(pl, PRPL_KEYEMPLOYEELOCALITYYEAR, [&] {
            PRPL.EmployeeID = t.EmployeeID;
            PRPL.LocalityID = locality;
            PRPL.EarningsYear = y16;
        });
        for (const AreaFigure& fig : kLocalFigures) move(pl, a, fig);
        save(pl, existed);
    }

    auto& pf = Access_PRPriorF();
    for (const auto& [fringe, amount] : f.fringes) {
        if (fringe == 0 || amount.is_zero()) continue;
        const bool existed = row_of(pf, PRPF_KEYEMPLOYEEYEAR, [&] {
            PRPF.EMPLOYEEID = t.EmployeeID;
            PRPF.EARNINGSYEAR = y16;
            PRPF.FringeID = fringe;
        });
        for (const std::string& calc : {"QUARTER" + std::to_string(q), std::string("YEAR")}) {
            const Decimal old_calc = value_of(pf, calc), old_user = value_of(pf, calc + "USER");
            pf.Put(calc, Value{old_calc + amount});
            pf.Put(calc + "USER", Value{old_user == old_calc ? old_calc + amount : old_user + amount});
        }
        save(pf, existed);
    }

    auto& pt = Access_PRPRIORTO();
    for (const auto& [category, x] : f.time_off) {
        if (x.hours.is_zero() && x.amount.is_zero()) continue;
        const bool existed = row_of(pt, PRPTO_KEYEMPLOYEEYEARTIMEOFFID, [&] {
            PRPTO.EMPLOYEEID = t.EmployeeID;
            PRPTO.EARNINGSYEAR = y16;
            PRPTO.TIMEOFFID = category;
        });
        PRPTO.YTDHOURS += x.hours;
        PRPTO.YTDDOLLARS += x.amount;
        save(pt, existed);
    }
}

}  // namespace qal::posting
