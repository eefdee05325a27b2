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

std::vector<ExemptDeduction> exempt_deductions(const PRTransRecord& t) {
    std::vector<PRTDedRecord> rows;
    auto& ded = Access_PRTDed();
    ded.Clear();
    PRTRD.TRANSID = static_cast<std::uint32_t>(t.TransID);
    ded.Set(PRTRD_KEYTRANSID, PRTRD_KEYTRANSID);
    while (ded.Next() == Level::Benign && PRTRD.TRANSID == static_cast<std::uint32_t>(t.TransID)) rows.push_back(PRTRD);
    std::vector<ExemptDeduction> out;
    auto& d = Access_PRDed();
    auto& ed = Access_PREmpD();
    for (const PRTDedRecord& r : rows) {
        d.Clear();
        PRD.DEDNUMBER = r.DEDNUMBER;
        if (d.TryFetch(PRD_KEYDEDNUMBER) != Level::Benign) continue;
        ExemptDeduction x;
        x.accrual = PRD.ACCRUAL == 1;
        x.amount = x.accrual ? Decimal{r.EMPLOYERAMOUNT} : Decimal{r.AMOUNT};
        if (!x.accrual && PRD.TYPE.clip() == "Percent of Net") continue;
        x.exempt = {PRD.EXEMPTFEDTAX == 1,     PRD.EXEMPTSS == 1,        PRD.EXEMPTMC == 1,
                    PRD.EXEMPTFEDUNEMP == 1,   PRD.EXEMPTSTATETAX == 1,  PRD.EXEMPTSTATEUNEMP == 1,
                    PRD.EXEMPTDISABILITY == 1, PRD.EXEMPTWORKCOMP == 1,  PRD.EXEMPTLIABILITY == 1,
                    PRD.EXEMPTLOCALTAX == 1};
        if (!x.accrual) {
            ed.Clear();
            PRED.EmployeeID = t.EmployeeID;
            PRED.DedNumber = r.DEDNUMBER;
            if (ed.TryFetch(PRED_KEYEMPLOYEEDED) == Level::Benign && PRED.IGNOREEXEMPTFLAGS == 1) continue;
        }
        if (!x.amount.is_zero()) out.push_back(x);
    }
    return out;
}

// Each prior figure of an area file: its field stem and where its amount comes from.
struct AreaFigure {
    const char* stem;
    Decimal AreaFigures::*value;
    bool ytd_only = false;
};

constexpr AreaFigure kStateFigures[] = {
    {"StateGross", &AreaFigures::wages},          {"StateNonTaxableDed", &AreaFigures::exempt_ded},
    {"StateTax", &AreaFigures::tax},              {"StateOtherPay", &AreaFigures::other_pay},
    {"TaxableAccrual", &AreaFigures::taxable_accrual},
    {"UnemploymentWages", &AreaFigures::suta_wages}, {"UnempEmployee", &AreaFigures::suta_employee},
    {"Disability", &AreaFigures::sdi_employee},   {"SDIWage", &AreaFigures::sdi_wages},
    {"SDIEmplr", &AreaFigures::sdi_employer},     {"NonSUTA", &AreaFigures::non_suta, true},
    {"WCEmployee", &AreaFigures::wc_employee},    {"AddWCEmployee", &AreaFigures::add_wc_employee},
    {"NonWC", &AreaFigures::non_wc, true},        {"LiabEmployee", &AreaFigures::lb_employee},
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

void move_year_figure(data::FileManager& file, const std::string& figure, const Decimal& d) {
    if (d.is_zero()) return;
    const std::string calc = "YTD" + figure;
    const std::string user = calc + "User";
    const Decimal old_calc = value_of(file, calc);
    const Decimal old_user = value_of(file, user);
    file.Put(calc, Value{old_calc + d});
    file.Put(user, Value{old_user == old_calc ? old_calc + d : old_user + d});
}

PaidFigures read_paid_figures(const PRTransRecord& t) {
    PaidFigures f;
    const auto trans = t.TransID;
    std::vector<PRDetailRecord> lines;
    auto& det = Access_PRDetail();
    det.Clear();
    PRDET.TransID = trans;
    det.Set(PRDET_KEYTRANSID, PRDET_KEYTRANSID);
    while (det.Next() == Level::Benign && PRDET.TransID == trans) lines.push_back(PRDET);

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
        for (const auto& [loc, wages, with] : {std::tuple{l.Locality.clip(), Decimal{l.LocWages}, l.LocWith},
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
            f.overtime_premium += Decimal{l.OvtEarnings} - rate * Decimal{l.OvtHours} + Decimal{l.PremiumEarnings} -
                                  rate * Decimal{l.PremiumHours};
        }
    }
    f.overtime_premium = R(f.overtime_premium);

    // Pre-tax deductions and employer accruals, spread over the pay lines as gross to net
    // spread them: a line's share counts for a tax when the line carries that tax's base.
    std::vector<Decimal> pay;
    for (const PRDetailRecord& l : lines) pay.push_back(is_pay(l.RecordType) ? Decimal{l.Amount} : Decimal{});
    for (const ExemptDeduction& d : exempt_deductions(t)) {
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
            take(d.exempt.ss, !Decimal{l.SSWages}.is_zero() || !Decimal{l.MCWages}.is_zero(), f.non_ss, nullptr, nullptr);
            take(d.exempt.mc, !Decimal{l.MCWages}.is_zero(), f.non_mc, nullptr, nullptr);
            take(d.exempt.futa, !Decimal{l.FUTAWages}.is_zero(), f.non_futa, nullptr, nullptr);
            AreaFigures& st = f.states[l.State.clip()];
            take(d.exempt.state, !Decimal{l.StateWages}.is_zero(), f.non_state, &st.exempt_ded, &st.taxable_accrual);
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

    auto& un = Access_PRUnTran();
    un.Clear();
    PRUNTR.TRANSID = static_cast<std::uint32_t>(trans);
    un.Set(PRUNTR_KEYTRANSID, PRUNTR_KEYTRANSID);
    while (un.Next() == Level::Benign && PRUNTR.TRANSID == static_cast<std::uint32_t>(trans))
        if (PRUNTR.CASH == 1 && PRUNTR.TAXABLE == 0 && PRUNTR.PAIDBY.clip() != "Employee")
            f.cash_nontax_fringes += PRUNTR.AMOUNT;

    auto& fr = Access_PRTFRNG();
    fr.Clear();
    PRTF.TRANSID = static_cast<std::uint32_t>(trans);
    fr.Set(PRTF_KEYTRANSID, PRTF_KEYTRANSID);
    while (fr.Next() == Level::Benign && PRTF.TRANSID == static_cast<std::uint32_t>(trans))
        f.fringes[PRTF.FRINGEID] += PRTF.AMOUNT;

    auto& to = Access_PRTOTRAN();
    to.Clear();
    PRTOT.TRANSID = static_cast<std::uint32_t>(trans);
    to.Set(PRTOT_KEYTRANSID, PRTOT_KEYTRANSID);
    while (to.Next() == Level::Benign && PRTOT.TRANSID == static_cast<std::uint32_t>(trans)) {
        TimeOffFigures& x = f.time_off[PRTOT.TIMEOFFID];
        x.hours += PRTOT.HOURS;
        x.amount += PRTOT.AMOUNT;
        x.accrued += PRTOT.HOURSACCRUED;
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
