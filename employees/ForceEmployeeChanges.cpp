#include "employees/ForceEmployeeChanges.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/records/JCCOST.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRStLiab.h"
#include "platform/data/records/PRStWC.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/view_manager.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace qal::employees {
namespace {

constexpr std::array<std::string_view, 17> kTriggerFields{
    "TaxState",     "WCompState",  "LBState",      "UnempState",   "DefaultLocality1", "DefaultLocality2",
    "WComp",        "Liability",   "Certified",    "DefaultUnion", "PayType",          "RegularRate",
    "OvertimeRate", "PremiumRate", "YearlySalary", "PayPeriods",   "HoursPerPayPeriod"};

enum RecordType : std::uint8_t { HoursLine = 1, OtherPay = 3, OtherPay2 = 4, SalaryLine = 6 };

bool changed(const EmployeeSnapshot& before, std::string_view field) {
    return !equal(before.field(field), Access_PREmp().Get(field).value_or(Value()));
}

Decimal amount(const Decimal& hours, double rate) {
    return (hours * Decimal::from_double(rate)).rounded(2);
}

// Positions first: the walk must not see the lines it rewrites.
std::vector<std::int64_t> employee_lines(std::uint32_t employee, bool salary_only = false) {
    std::vector<std::int64_t> rows;
    data::View lines(Access_PRTimDet());
    lines.Order(PRTD_KEYDETAILID);
    if (lines.Filter("PRTD:EmployeeID = " + std::to_string(employee)) != data::Level::Benign) return rows;
    if (lines.Open() != data::Level::Benign) return rows;
    while (lines.Next() == data::Level::Benign)
        if (!salary_only || PRTD.RecordType == SalaryLine) rows.push_back(lines.Position());
    lines.Close();
    return rows;
}

// The job and job cost code of a job line; a row that is not on file reads as blank, so the
// employee's value applies.
struct JobValues {
    JCHeaderRecord job;
    JCCOSTRecord code;
};

JobValues read_job(const PRTimDetRecord& line) {
    JobValues v;
    JCH = JCHeaderRecord{};
    JCH.JOBID = line.JobID.str();
    if (Access_JCHeader().TryFetch(JCH_KEYJOBID) == data::Level::Benign) v.job = JCH;
    JCC = JCCOSTRecord{};
    JCC.JobID = line.JobID.str();
    JCC.COSTCODE = line.CostCode.str();
    Access_JCCOST().Set(JCC_KEYJOBCODETYPE, JCC_KEYJOBCODETYPE);
    if (Access_JCCOST().Next() == data::Level::Benign && JCC.JobID == line.JobID &&
        JCC.COSTCODE == line.CostCode)
        v.code = JCC;
    return v;
}

struct Changes {
    bool wcomp, wc_state, liability, lb_state, tax_state, unemp_state, fringe, locality1, locality2;
    bool regular, overtime, premium;
};

void insurance(const Changes& c, bool job_line, const JobValues& job) {
    bool wc = false;
    if (c.wcomp && (!job_line || job.code.WCID.empty())) {
        PRTD.WCID = PRE.WComp.str();
        wc = true;
    }
    if (c.wc_state && (!job_line || job.job.WCState.empty())) {
        PRTD.WCState = PRE.WCompState.str();
        wc = true;
    }
    if (wc) {
        PRSW = PRStWCRecord{};
        PRSW.STATEID = PRTD.WCState.str();
        PRSW.WCID = PRTD.WCID.str();
        if (Access_PRStWC().TryFetch(PRSW_KEYSTATEWCID) == data::Level::Benign) {
            PRTD.WCEMPLERATE = PRSW.EMPLOYEERATE;
            PRTD.WCEMPLRRATE = PRSW.EMPLOYERRATE;
        }
    }
    bool lb = false;
    if (c.liability && (!job_line || job.code.LiabID.empty())) {
        PRTD.LiabID = PRE.Liability.str();
        lb = true;
    }
    if (c.lb_state && (!job_line || job.job.LBState.empty())) {
        PRTD.LBState = PRE.LBState.str();
        lb = true;
    }
    if (lb) {
        PRSL = PRStLiabRecord{};
        PRSL.STATEID = PRTD.LBState.str();
        PRSL.LBID = PRTD.LiabID.str();
        if (Access_PRStLiab().TryFetch(PRSL_KEYSTATELBID) == data::Level::Benign) {
            PRTD.LBEMPLERATE = PRSL.EMPLOYEERATE;
            PRTD.LBEMPLRRATE = PRSL.EMPLOYERRATE;
        }
    }
}

void states(const Changes& c, bool job_line, const JobValues& job) {
    if (c.tax_state && (!job_line || job.job.TaxState.empty())) PRTD.State = PRE.TaxState.str();
    bool unemp = false;
    if (c.unemp_state && (!job_line || job.job.UnempState.empty())) {
        PRTD.UnempState = PRE.UnempState.str();
        unemp = true;
    }
    if (c.fringe && !job_line) {
        PRTD.FRTable = PRE.DefaultUnion;
        unemp = true;
    }
    if (unemp) {
        PRS = PRStateRecord{};
        PRS.StateID = PRTD.UnempState.str();
        if (Access_PRState().TryFetch(PRS_KEYSTATEID) == data::Level::Benign) {
            PRTD.UNEMPEMPLRRATE = PRS.UnempEmployerRate;
            PRTD.UNEMPEMPLERATE = PRS.UnempEmployeeRate;
        }
    }
    if (c.locality1 && (!job_line || job.job.Locality.empty())) PRTD.Locality = PRE.DefaultLocality1.str();
    if (c.locality2 && (!job_line || job.job.Locality2.empty())) PRTD.Locality2 = PRE.DefaultLocality2.str();
}

// A raise reaches a line paid less than the new rate; a line paid more (a prevailing wage) keeps
// its rate, and a cut moves nothing.
struct RateKind {
    bool Changes::*moved;
    double PREmpRecord::*employee;
    double PRTimDetRecord::*rate;
    DecimalField<7, 2> PRTimDetRecord::*hours;
    DecimalField<15, 2> PRTimDetRecord::*earned;
};
constexpr std::array<RateKind, 3> kRates{{
    {&Changes::regular, &PREmpRecord::RegularRate, &PRTimDetRecord::REGRATE, &PRTimDetRecord::REGHOURS,
     &PRTimDetRecord::REGEARNINGS},
    {&Changes::overtime, &PREmpRecord::OvertimeRate, &PRTimDetRecord::OVTRATE, &PRTimDetRecord::OVTHOURS,
     &PRTimDetRecord::OVTEARNINGS},
    {&Changes::premium, &PREmpRecord::PremiumRate, &PRTimDetRecord::PREMIUMRATE,
     &PRTimDetRecord::PREMIUMHOURS, &PRTimDetRecord::PREMIUMEARNINGS},
}};

bool raise(const Changes& c, const RateKind& k) {
    if (!(c.*k.moved) || !(PRTD.*k.rate < PRE.*k.employee)) return false;
    PRTD.*k.rate = PRE.*k.employee;
    PRTD.*k.earned = amount(PRTD.*k.hours, PRTD.*k.rate);
    return true;
}

void hourly_rates(const Changes& c) {
    if (PRTD.RecordType == HoursLine) {
        for (const auto& k : kRates) (void)raise(c, k);
        PRTD.AMOUNT = PRTD.REGEARNINGS + PRTD.OVTEARNINGS + PRTD.PREMIUMEARNINGS;
        return;
    }
    if (PRTD.RecordType != OtherPay && PRTD.RecordType != OtherPay2) return;
    // An other-pay line paid at one of the employee's rates: quantity x rate is its amount.
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& k = kRates[i];
        const bool at_rate =
            !(PRTD.*k.hours).is_zero() && PRTD.*k.earned == amount(PRTD.*k.hours, PRTD.*k.rate);
        if (!at_rate) continue;
        if (raise(c, k)) PRTD.AMOUNT = PRTD.*k.earned;
        return;
    }
}

bool put_line() {
    if (Access_PRTimDet().TryUpdate() == data::Level::Benign) return true;
    data::ShowFailure(clip(data::error()) + " Saving PRTimDet");
    return false;
}

// The period's salary over the salary lines at one hourly rate; the last hours take what is left,
// so the amounts add up to the period's salary to the cent.
bool prorate_salary(std::uint32_t employee) {
    if (PRE.PayPeriods.is_zero()) return true;
    const Decimal period = (PRE.YearlySalary / PRE.PayPeriods).rounded(2);
    const auto rows = employee_lines(employee, true);
    Decimal hours_total;
    for (const auto row : rows) {
        if (Access_PRTimDet().Reget(row) != data::Level::Benign) continue;
        hours_total += PRTD.REGHOURS + PRTD.OVTHOURS + PRTD.PREMIUMHOURS;
    }
    if (hours_total.is_zero()) return true;
    const Decimal rate = (period / hours_total).rounded(2);
    Decimal salary_left = period;
    Decimal hours_left = hours_total;
    for (const auto row : rows) {
        if (Access_PRTimDet().Reget(row) != data::Level::Benign) continue;
        for (const auto& k : kRates) {
            PRTD.*k.rate = rate.to_double();
            const Decimal hours = PRTD.*k.hours;
            PRTD.*k.earned = hours == hours_left ? salary_left : (hours * rate).rounded(2);
            salary_left -= PRTD.*k.earned;
            hours_left -= hours;
        }
        PRTD.AMOUNT = PRTD.REGEARNINGS + PRTD.OVTEARNINGS + PRTD.PREMIUMEARNINGS;
        if (!put_line()) return false;
    }
    return true;
}

}  // namespace

bool TimesheetValuesChanged(const EmployeeSnapshot& before) {
    for (const auto field : kTriggerFields)
        if (changed(before, field)) return true;
    return false;
}

bool HasTimesheetLines(std::uint32_t employee) {
    data::View lines(Access_PRTimDet());
    if (lines.Filter("PRTD:EmployeeID = " + std::to_string(employee)) != data::Level::Benign) return false;
    if (lines.Open() != data::Level::Benign) return false;
    const bool any = lines.Next() == data::Level::Benign;
    lines.Close();
    return any;
}

bool ConfirmForceIntoTimesheets() {
    return message(
               "Changes have been made that can affect existing |unposted timesheets.  Would you like to "
               "force the |changes into those timesheets at this time?",
               "Confirm Changes to Timesheets", Icon::Question, "&Yes|&No", 2) == 1;
}

bool ForceEmployeeChanges(const EmployeeSnapshot& before) {
    const Changes c{changed(before, "WComp"),
                    changed(before, "WCompState"),
                    changed(before, "Liability"),
                    changed(before, "LBState"),
                    changed(before, "TaxState"),
                    changed(before, "UnempState"),
                    changed(before, "DefaultUnion"),
                    changed(before, "DefaultLocality1"),
                    changed(before, "DefaultLocality2"),
                    changed(before, "RegularRate"),
                    changed(before, "OvertimeRate"),
                    changed(before, "PremiumRate")};
    const std::uint32_t employee = PRE.EmployeeID;
    const bool hourly = PRE.PayType.clip() == "Hourly";
    for (const auto row : employee_lines(employee)) {
        if (Access_PRTimDet().Reget(row) != data::Level::Benign) continue;
        const bool job_line = PRTD.DETAILTYPE.clip() == "Job";
        const JobValues job = job_line ? read_job(PRTD) : JobValues{};
        insurance(c, job_line, job);
        states(c, job_line, job);
        if (hourly) hourly_rates(c);
        if (!put_line()) return false;
    }
    if (PRE.PayType.clip() == "Salary" && changed(before, "YearlySalary") && PRE.YearlySalary.sign() > 0)
        return prorate_salary(employee);
    return true;
}

void ShowTimesheetsChanged() {
    message("Changes have been made to unposted timesheets for|" + PRE.FullName.clip() +
                ". Make sure you print a timesheet proof |listing before posting these timesheets",
            "Changes Made", Icon::Information, BUTTON_OK);
}

}  // namespace qal::employees
