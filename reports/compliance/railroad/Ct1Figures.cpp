#include "reports/compliance/railroad/Ct1Figures.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>

#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRTAXYR.h"
#include "platform/data/records/PRTrans.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace qal::reports::compliance::railroad {

namespace {

const Decimal kHundred{100};

// A paycheck's liability on its check date.
struct PaidLiability {
    Day date = 0;
    Decimal amount;
};

// min(G, L) when L is a limit (not 0), else G.
Decimal capped(const Decimal& gross, const Decimal& limit) {
    return !limit.is_zero() && gross > limit ? limit : gross;
}

}  // namespace

Ct1Year read_ct1_year(int year) {
    Ct1Year y;
    const PRTAXYRRecord kept = PRTY;
    Access_PRTAXYR().Clear();
    PRTY.YEAR = year;
    if (Access_PRTAXYR().TryFetch(PRTY_KEYYEAR) == data::Level::Benign) {
        y.found = true;
        y.ss_rate = PRTY.SSRATE;
        y.mc_rate = PRTY.MCRATE;
        y.t2_employer_rate = PRTY.T2EMPLRRATE;
        y.t2_employee_rate = PRTY.T2EMPLERATE;
        y.ss_limit = PRTY.SSLIMIT;
        y.mc_limit = PRTY.MCLIMIT;
        y.t2_employer_limit = PRTY.T2EMPLRLIMIT;
        y.t2_employee_limit = PRTY.T2EMPLELIMIT;
        y.mc_additional_rate = PRTY.MCADDITIONALRATE;
        y.mc_additional_threshold = Decimal{PRTY.MCADDITIONALTHRESHOLD};
    }
    PRTY = kept;
    return y;
}

Ct1Year required_ct1_year(int year, std::string_view unknown, std::string_view form) {
    const Ct1Year y = read_ct1_year(year);
    if (!y.found)
        message("The federal tax figures of " + std::to_string(year) + " are missing, so " +
                    std::string(unknown) +
                    " unknown.|Set up the year in the payroll options before printing Form " +
                    std::string(form) + ".",
                "Federal Figures Missing", Icon::Exclamation);
    return y;
}

void fill_ct1_lists(RailroadState& m) {
    for (int q = 0; q < 4; ++q) {
        m.MQ[q].clear();
        for (int n = 1; n <= 3; ++n) m.MQ[q].push_back({month_name(q * 3 + n), {}});
    }
    for (int month = 1; month <= 12; ++month) {
        auto& days = m.DQ[month - 1];
        days.clear();
        for (int d = 1; d <= days_in_list(month); ++d) days.push_back({static_cast<std::uint8_t>(d), {}});
    }
}

std::vector<std::string> compute_ct1_figures(RailroadState& m) {
    for (auto& c : m.MODCT1LINECOMP) c = Decimal{};
    for (auto& t : m.MODCT1LINETAX) t = Decimal{};
    for (auto& c : m.MODCT1ADDMCCOMP) c = Decimal{};
    m.MODCT1LINE11 = Decimal{};
    for (auto& t : m.MODCT1MONTHTOTAL) t = Decimal{};
    for (auto& t : m.MODCT1QTOTAL) t = Decimal{};
    m.MODCT1TOTALLIABILITY = Decimal{};
    fill_ct1_lists(m);

    const Ct1Year year = read_ct1_year(m.MODYEAR);
    m.SSRATE = year.ss_rate;
    m.MCRATE = year.mc_rate;
    m.T2EMPLRRATE = year.t2_employer_rate;
    m.T2EMPLERATE = year.t2_employee_rate;
    m.MCADDRATE = year.mc_additional_rate;

    // One pass over the paychecks: the liability of each paid one dated in the year.
    std::unordered_map<std::uint32_t, std::vector<PaidLiability>> paid;
    {
        auto& checks = Access_PRTrans();
        const PRTransRecord kept = PRTR;
        const data::FieldsRead fields(checks, {"EmployeeID", "Paid", "CheckDate", "SSWithheld", "SSAccrued",
                                               "MCWithheld", "MCAccrued", "T2WITHHELD", "T2ACCRUED"});
        checks.Set(PRTR_KEYEMPLOYEEID);
        while (checks.Next() == data::Level::Benign) {
            if (PRTR.Paid == 0 || PRTR.CheckDate == 0 || year_of(PRTR.CheckDate) != m.MODYEAR) continue;
            paid[PRTR.EmployeeID].push_back(
                {PRTR.CheckDate, PRTR.SSWithheld.value() + PRTR.SSAccrued.value() + PRTR.MCWithheld.value() +
                                     PRTR.MCAccrued.value() + PRTR.T2WITHHELD.value() +
                                     PRTR.T2ACCRUED.value()});
        }
        PRTR = kept;
    }

    std::vector<std::string> unlisted;
    auto& employees = Access_PREmp();
    auto& prior = Access_PRPrior();
    const PREmpRecord kept_employee = PRE;
    const PRPriorRecord kept_prior = PRP;
    employees.Set();
    while (employees.Next() == data::Level::Benign) {
        prior.Clear();
        PRP.EmployeeID = PRE.EmployeeID;
        PRP.EarningsYear = static_cast<decltype(PRP.EarningsYear)>(m.MODYEAR);
        const auto checks = paid.find(PRE.EmployeeID);
        if (prior.TryFetch(PRP_KEYEMPLOYEEYEAR) != data::Level::Benign) {
            // Paid but without figures for the year: named, and left off both sides of the return.
            if (checks != paid.end())
                unlisted.push_back(PRE.LastName.clip() + ", " + PRE.FirstName.clip() + " (" +
                                   std::to_string(PRE.EmployeeID) + ")");
            continue;
        }
        const Decimal gross = PRP.YTDFedGrossUser;
        const Decimal sick = PRP.YTDSickDollarsUser;
        auto add = [&m](int line, const Decimal& v) { m.MODCT1LINECOMP[line - 1] += v; };
        add(1, capped(gross, year.ss_limit) - sick);
        add(2, capped(gross, year.mc_limit) - sick);
        add(3, capped(gross, year.t2_employer_limit));
        add(4, capped(gross, year.ss_limit) - sick);
        add(5, capped(gross, year.mc_limit) - sick);
        add(6, capped(gross, year.t2_employee_limit));
        for (int line = 7; line <= 10; ++line) add(line, sick);
        // Withheld on the Medicare compensation over the threshold; sick pay counts after the rest.
        if (!year.mc_additional_threshold.is_zero()) {
            const Decimal medicare = capped(gross, year.mc_limit);
            const Decimal over = std::max(medicare - year.mc_additional_threshold, Decimal{});
            const Decimal other = std::max(medicare - sick - year.mc_additional_threshold, Decimal{});
            m.MODCT1ADDMCCOMP[0] += other;
            m.MODCT1ADDMCCOMP[1] += over - other;
        }
        if (checks == paid.end()) continue;
        for (const PaidLiability& p : checks->second) {
            const int month = month_of(p.date);
            const int quarter = (month - 1) / 3;
            m.DQ[month - 1][static_cast<std::size_t>(day_of(p.date) - 1)].AMOUNT += p.amount;
            m.MQ[quarter][static_cast<std::size_t>((month - 1) % 3)].AMOUNT += p.amount;
            m.MODCT1MONTHTOTAL[month - 1] += p.amount;
            m.MODCT1QTOTAL[quarter] += p.amount;
        }
    }
    PRE = kept_employee;
    PRP = kept_prior;
    Decimal line14;
    for (const auto& q : m.MODCT1QTOTAL) line14 += q;
    m.MODCT1TOTALLIABILITY = line14;
    compute_ct1_taxes(m);
    return unlisted;
}

void compute_ct1_taxes(RailroadState& m) {
    static constexpr int kRateOfLine[kCt1Lines] = {0, 1, 2, 0, 1, 3, 0, 1, 0, 1};
    const Decimal rates[4] = {m.SSRATE, m.MCRATE, m.T2EMPLRRATE, m.T2EMPLERATE};
    Decimal line11;
    for (int i = 0; i < kCt1Lines; ++i) {
        m.MODCT1LINETAX[i] = (m.MODCT1LINECOMP[i].value() * rates[kRateOfLine[i]] / kHundred).rounded(2);
        line11 += m.MODCT1LINETAX[i];
    }
    for (std::size_t i = 0; i < m.MODCT1ADDMCCOMP.size(); ++i) {
        m.MODCT1ADDMCTAX[i] = (m.MODCT1ADDMCCOMP[i].value() * m.MCADDRATE.value() / kHundred).rounded(2);
        line11 += m.MODCT1ADDMCTAX[i];
    }
    m.MODCT1LINE11 = line11;
    m.MODCT1LINE12TOTAL =
        m.MODCT1LINE12SICK.value() + m.MODCT1LINE12FRACTIONS.value() + m.MODCT1LINE12OTHER.value();
    m.MODCT1LINE13 = m.MODCT1LINE11.value() + m.MODCT1LINE12TOTAL.value();
    m.MODCT1LINE15 = m.MODCT1LINE13.value() - m.MODCT1TOTALLIABILITY.value();
    m.MODCT1LINE16 = m.MODCT1TOTALLIABILITY.value() > m.MODCT1LINE13.value()
                         ? m.MODCT1TOTALLIABILITY.value() - m.MODCT1LINE13.value()
                         : Decimal{};
}

void ct1_totals_from_days(RailroadState& m) {
    Decimal line14;
    for (int month = 0; month < 12; ++month) {
        Decimal total;
        for (const DayRow& d : m.DQ[month]) total += d.AMOUNT;
        m.MODCT1MONTHTOTAL[month] = total;
        if (m.MQ[month / 3].size() > static_cast<std::size_t>(month % 3))
            m.MQ[month / 3][static_cast<std::size_t>(month % 3)].AMOUNT = total;
        line14 += total;
    }
    for (int q = 0; q < 4; ++q) {
        Decimal total;
        for (const MonthRow& r : m.MQ[q]) total += r.AMOUNT;
        m.MODCT1QTOTAL[q] = total;
    }
    m.MODCT1TOTALLIABILITY = line14;
}

void ct1_totals_from_months(RailroadState& m) {
    Decimal line14;
    for (int q = 0; q < 4; ++q) {
        Decimal total;
        for (std::size_t n = 0; n < m.MQ[q].size(); ++n) {
            total += m.MQ[q][n].AMOUNT;
            m.MODCT1MONTHTOTAL[static_cast<std::size_t>(q * 3) + n] = m.MQ[q][n].AMOUNT;
        }
        m.MODCT1QTOTAL[q] = total;
        line14 += total;
    }
    m.MODCT1TOTALLIABILITY = line14;
}

}  // namespace qal::reports::compliance::railroad
