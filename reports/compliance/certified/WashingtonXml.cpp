#include "reports/compliance/certified/WashingtonXml.h"

#include <algorithm>
#include <tuple>

#include "core/SsnText.h"
#include "platform/data/globals.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTrans.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "platform/runtime/xml_document.h"
#include "reports/compliance/certified/PaycheckFigures.h"

namespace qal::reports::compliance::certified {

namespace {

std::string wa_two(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}
// Two decimals, never grouped by thousands: the receiving system reads them as numbers.
std::string wa_amount(const Decimal& d) {
    return d.to_string(2);
}
std::string wa_rate(const Decimal& d) {
    return d.rounded(2).to_string();
}

std::string ethnicity_text(const std::string& code, const EthnicityLabels& labels) {
    struct Label {
        const char* code;
        std::size_t slot;  // the definition's label: Caucasian, African American, Hispanic, Asian,
                           // Native American, Hawaiian / Pacific, Two+
    };
    static constexpr Label kLabels[] = {
        {"American Indian", 4}, {"Asian", 3}, {"African American", 1}, {"Caucasian", 0}, {"Hispanic", 2},
        {"Pacific", 5},         {"Mixed", 6}};
    for (const Label& l : kLabels)
        if (code == l.code) return labels[l.slot].empty() ? code : labels[l.slot];
    return "Other";
}

}  // namespace

void WashingtonPayroll::collect(const CraftRates& row, const CraftBlock& b,
                                const std::vector<DayLine>& lines) {
    const std::string county = JCH.County.clip();
    const Decimal rate = b.rate_reg.rounded(2);
    auto r = std::find_if(rows_.begin(), rows_.end(), [&](const WashingtonRow& w) {
        return w.employee == row.employee && w.county == county && w.trade == row.craft &&
               w.job_class == row.labor_class && w.rate_reg == rate;
    });
    if (r == rows_.end()) {
        WashingtonRow w;
        w.employee = row.employee;
        w.trans = row.trans;
        w.last = PRE.LastName.clip();
        w.first = PRE.FirstName.clip();
        w.middle = PRE.Middle.clip();
        w.trade = row.craft;
        w.job_class = row.labor_class;
        w.county = county;
        w.rate_reg = rate;
        w.rate_ovt = b.rate_ovt.rounded(2);
        w.rate_prem = b.rate_prem.rounded(2);
        for (const DayLine& d : lines)
            if (d.employee == row.employee && d.craft == row.craft && d.labor_class == row.labor_class &&
                d.trans == row.trans) {
                w.medical = d.medical_rate;
                w.vacation = d.vacation_rate;
                w.holiday = d.holiday_rate;
                w.apprenticeship = d.apprenticeship_rate;
                break;
            }
        r = rows_.insert(rows_.end(), w);
    }
    for (std::size_t k = 0; k < 7; ++k) {
        r->reg[k] += b.reg[k];
        r->ovt[k] += b.ovt[k];
        r->prem[k] += b.prem[k];
    }
}

std::string WashingtonPayroll::save(const std::string& path, Day week_end, bool may_see_ids,
                                    const EthnicityLabels& labels) const {
    XmlDocument doc("WaPWCPR");
    doc.root().child("projectIntent").child("intentId", intent_id_);
    auto week = doc.root().child("payroll").child("payrollWeek");
    week.child("endOfWeekDate", std::to_string(year_of(week_end)) + "-" + wa_two(month_of(week_end)) + "-" +
                                    wa_two(day_of(week_end)));
    // The flag the receiving system expects, worked or not.
    week.child("noWorkPerformFlag", "false");
    auto employees = week.child("employees");
    std::vector<WashingtonRow> rows = rows_;
    std::stable_sort(rows.begin(), rows.end(), [](const WashingtonRow& a, const WashingtonRow& b) {
        return std::tie(a.last, a.first, a.middle, a.county, a.trade, a.job_class) <
               std::tie(b.last, b.first, b.middle, b.county, b.trade, b.job_class);
    });
    const PREmpRecord saved_employee = PRE;
    const PRTransRecord saved_paycheck = PRTR;
    std::uint32_t current = 0;
    bool open = false;
    XmlElement trades = employees;
    for (const WashingtonRow& r : rows) {
        if (!open || r.employee != current) {
            open = true;
            current = r.employee;
            Access_PREmp().Clear();
            PRE.EmployeeID = r.employee;
            (void)Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID);
            const PaycheckFigures once = paycheck_figures(r.trans).value_or(PaycheckFigures{});
            auto e = employees.child("employee");
            e.child("firstName", PRE.FirstName.clip());
            if (!PRE.Middle.clip().empty()) e.child("midName", PRE.Middle.clip().substr(0, 1));
            e.child("lastName", PRE.LastName.clip());
            const std::int64_t ssn = may_see_ids ? PRE.SSN : 0;
            e.child("ssn", PRLIM.PRIORYEAR == 2 ? core::SsnMasked(ssn, "xxxxx") : core::SsnDigits(ssn));
            e.child("ethnicity", ethnicity_text(PRE.EthnicCode.clip(), labels));
            e.child("gender", PRE.Sex.clip().substr(0, 1));
            e.child("veteranStatus", PRE.VETERAN == 1 ? "Y" : "N");
            e.child("address1", PRE.Address1.clip());
            if (!PRE.Address2.clip().empty()) e.child("address2", PRE.Address2.clip());
            e.child("city", PRE.City.clip());
            e.child("state", PRE.State.clip());
            e.child("zip", PRE.Zip.clip());
            e.child("grossPay", wa_amount(once.gross));
            if (!once.fica.is_zero()) e.child("fica", wa_amount(once.fica));
            if (!once.withholding.is_zero()) e.child("taxWitholding", wa_amount(once.withholding));
            bool listed = false;
            XmlElement list = e;
            for (const PaycheckDeduction& d : once.deduction_lines) {
                if (!d.known || !d.withheld()) continue;
                if (!listed) list = e.child("otherDeductions");
                listed = true;
                auto o = list.child("otherDeduction");
                o.child("deductionName", d.name);
                o.child("deductionHourlyAmt", wa_amount(d.amount));
            }
            trades = e.child("tradeHoursWages");
        }
        auto t = trades.child("tradeHoursWage");
        t.child("trade", r.trade);
        t.child("jobClass", r.job_class);
        t.child("county", r.county);
        t.child("regularHourRateAmt", wa_rate(r.rate_reg));
        t.child("overtimeHourRateAmt", wa_rate(r.rate_ovt));
        t.child("doubletimeHourRateAmt", wa_rate(r.rate_prem));
        t.child("hourlyPensionRateAmt", "0.00");  // the pension rate is not reported to this system
        t.child("hourlyMedicalAmt", wa_rate(r.medical));
        t.child("hourlyVacationAmt", wa_rate(r.vacation));
        t.child("hourlyHolidayAmt", wa_rate(r.holiday));
        t.child("apprenticeBenefitAmt", wa_rate(r.apprenticeship));
        t.child("apprenticeFlg", "false");
        t.child("apprenticeId");
        t.child("apprenticeState");
        t.child("apprenticeOccpnName");
        t.child("apprenticeStepName");
        t.child("apprenticeStepBeginHours", "0");
        t.child("apprenticeStepEndHours", "0");
        for (std::size_t d = 0; d < 7; ++d)
            t.child("regularDay" + std::to_string(d + 1) + "Hours", wa_amount(r.reg[d]));
        for (std::size_t d = 0; d < 7; ++d)
            t.child("overtimeDay" + std::to_string(d + 1) + "Hours", wa_amount(r.ovt[d]));
        for (std::size_t d = 0; d < 7; ++d)
            t.child("doubletimeDay" + std::to_string(d + 1) + "Hours", wa_amount(r.prem[d]));
    }
    PRE = saved_employee;
    PRTR = saved_paycheck;
    return doc.save(path);
}

}  // namespace qal::reports::compliance::certified
