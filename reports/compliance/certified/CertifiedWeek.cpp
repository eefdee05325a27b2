#include "reports/compliance/certified/CertifiedWeek.h"

#include <algorithm>
#include <tuple>

#include "core/PaycheckSelection.h"
#include "platform/data/globals.h"
#include "platform/data/records/JCEXCEPT.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRFringe.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/PRUnDet.h"
#include "platform/data/records/PRUnTabl.h"
#include "platform/runtime/text.h"
#include "reports/compliance/certified/CertifiedDefinition.h"
#include "reports/compliance/certified/PaycheckFigures.h"

namespace qal::reports::compliance::certified {

namespace {

// What a week takes of its lines: a year of certified work is read a week at a time.
constexpr std::string_view kLineFields[] = {
    "DETAILID",        "TransID",    "EmployeeID", "JobID",       "Date",          "RecordType",
    "CertID",          "LaborClass", "CostCode",   "Amount",      "RegHours",      "OvtHours",
    "PremiumHours",    "RegRate",    "OvtRate",    "PremiumRate", "RegEarnings",   "OvtEarnings",
    "PremiumEarnings", "FRTable",    "FRTABLE2",   "FRTotal",     "TaxableFRTotal"};

Decimal cents(double v) {
    return Decimal::from_double(v).rounded(2);
}

// The union fringe lines of a table, when the table exists.
std::vector<PRUnDetRecord> table_fringes(std::uint16_t table) {
    std::vector<PRUnDetRecord> rows;
    if (table == 0) return rows;
    Access_PRUnTabl().Clear();
    PRUT.TABLEID = table;
    if (Access_PRUnTabl().TryFetch(PRUT_KEYTABLEID) != data::Level::Benign) return rows;
    Access_PRUnDet().Clear();
    PRUD.TABLEID = table;
    Access_PRUnDet().Set(PRUD_KEYTABLEID, PRUD_KEYTABLEID);
    while (Access_PRUnDet().Next() == data::Level::Benign && PRUD.TABLEID == table) rows.push_back(PRUD);
    return rows;
}

// Last, first and middle names run together.
std::string sort_name() {
    return cut(PRE.LastName.clip() + PRE.FirstName.clip() + PRE.Middle.clip(), 30);
}

// Sets a rate found by the fringe's name, only while it is still 0.
void set_once(Decimal& rate, double value) {
    if (rate.is_zero()) rate = cents(value);
}

}  // namespace

FringeAmount fringe_amount(char type, double rate, double ovt_rate, double prem_rate,
                           const Decimal& reg_hours, const Decimal& ovt_hours, const Decimal& prem_hours,
                           const Decimal& amount, double reg_rate) {
    FringeAmount f;
    const double reg = reg_hours.to_double(), ovt = ovt_hours.to_double(), prem = prem_hours.to_double();
    switch (type) {
        case 'W':
            f.reg = cents(reg * rate);
            f.ovt = cents(ovt * ovt_rate);
            f.prem = cents(prem * prem_rate);
            f.amount = f.reg + f.ovt + f.prem;
            break;
        case 'H':
            f.reg = cents(reg * rate);
            f.ovt = cents(rate * 1.5 * ovt);
            f.prem = cents(rate * 2.0 * prem);
            f.amount = f.reg + f.ovt + f.prem;
            break;
        case 'F':
            f.amount = cents(rate);
            break;
        case 'P':
            f.amount = cents(amount.to_double() * rate / 100);
            break;
        case 'R':
            f.amount = cents((reg + ovt + prem) * reg_rate * rate / 100);
            break;
        default:
            break;
    }
    return f;
}

WeekCollection::WeekCollection(const LineSelection& selection, Options options)
    : selection_(selection), options_(options) {}

void WeekCollection::start_job(const std::string& job) {
    deductions_.clear();
    // A job's workers are read once for all its weeks; those of the jobs before are let go, so a
    // run holds one job's crew, not every worker of the year.
    employees_.clear();
    chosen_columns_ = false;
    if (!options_.deduction_columns) return;
    if (const auto chosen = deduction_columns()) {
        chosen_columns_ = true;
        for (std::uint16_t d : {chosen->first, chosen->second})
            if (std::none_of(deductions_.begin(), deductions_.end(),
                             [d](const DeductionCount& c) { return c.deduction == d; }))
                deductions_.push_back({d, 0, job});
    }
}

bool WeekCollection::collect(const std::string& job, Day week_end) {
    const Day first = week_end - 6;
    day_lines_.clear();
    workers_.clear();
    craft_rates_.clear();
    fringe_hours_.clear();
    per_line_.clear();
    accepted_ = false;
    auto& details = Access_PRDetail();
    const data::FieldsRead fields(details, kLineFields);
    std::uint32_t paycheck = 0;
    bool paycheck_found = false;
    // Day by day from the job's first line of each: the key orders a day's lines by job, so one
    // walk over the week would read every other job's lines of those days as well.
    for (Day day = first; day <= week_end; ++day) {
        details.Clear();
        PRDET.JobID = job;
        PRDET.Date = day;
        details.Set(PRDET_KEYDATEJOB, PRDET_KEYDATEJOB);
        while (details.Next() == data::Level::Benign && PRDET.Date == day && PRDET.JobID == job)
            take_line(job, first, week_end, paycheck, paycheck_found);
    }
    settle_rates();
    return accepted_;
}

// The walk's line in the PRDET buffer, when it is a line of the report.
void WeekCollection::take_line(const std::string& job, Day first, Day week_end, std::uint32_t& paycheck,
                               bool& paycheck_found) {
    const std::uint32_t trans = static_cast<std::uint32_t>(PRDET.TransID);
    if (!paycheck_found || trans != paycheck) {
        paycheck = trans;
        paycheck_found = read_paycheck(trans);
    }
    if (!paycheck_found || core::is_voided(PRTR)) return;
    const std::uint8_t type = PRDET.RecordType;
    if (type == 0 || type == 4 || type == 5 || type == 7 || type == 8) return;
    if (type == 6) PRDET.RegEarnings = PRDET.Amount.value();
    if (!(PRDET.JobID == job) || PRDET.CertID.clip().empty()) return;
    if (!selection_.craft_passes(PRDET.CertID.clip()) ||
        !selection_.cost_code_passes(PRDET.CostCode.clip()) || !selection_.employee_passes(PRDET.EmployeeID))
        return;
    if (!read_employee(PRDET.EmployeeID)) return;
    if (PRTR.CheckNo.clip().find(':') != std::string::npos) return;
    add_line(job, first, week_end);
}

void WeekCollection::add_line(const std::string& job, Day first, Day last) {
    const PRDetailRecord line = PRDET;
    const std::uint32_t trans = static_cast<std::uint32_t>(line.TransID);
    const std::vector<PRUnDetRecord> fringes = table_fringes(line.FRTable);
    for (std::uint16_t table : {line.FRTable, line.FRTABLE2}) {
        for (const PRUnDetRecord& u : table == line.FRTable ? fringes : table_fringes(table)) {
            FringeAmount f =
                fringe_amount(u.TYPE.clip().empty() ? ' ' : u.TYPE.clip()[0], u.RATE, u.OVERTIMERATE,
                              u.PREMIUMRATE, line.RegHours.value(), line.OvtHours.value(),
                              line.PremiumHours.value(), line.Amount.value(), line.RegRate);
            f.trans = trans;
            f.detail = line.DETAILID;
            f.table = line.FRTable;
            f.fringe = u.FRINGEID;
            fringe_amounts_.push_back(f);
        }
    }

    const std::string name = cut(PRE.FullName.clip(), 30);
    const std::string craft = line.CertID.clip();
    const std::string labor = line.LaborClass.clip();
    // A line without regular hours (overtime only, other pay) is paid at no regular rate of its
    // own: it takes the rate of its block, settled once the week is collected.
    const double rate = line.RegHours.value().is_zero() ? 0 : line.RegRate;
    auto row = std::find_if(day_lines_.begin(), day_lines_.end(), [&](const DayLine& d) {
        return d.name == name && d.trans == trans && d.craft == craft && d.labor_class == labor &&
               d.rate == rate && d.date == line.Date;
    });
    const bool fresh = row == day_lines_.end();
    if (fresh) {
        DayLine d;
        d.craft = craft;
        d.labor_class = labor;
        d.name = name;
        d.employee = line.EmployeeID;
        d.date = line.Date;
        d.trans = trans;
        d.rate = rate;
        d.fringe_table = line.FRTable;
        d.fringe_table2 = line.FRTABLE2;
        // Kept in the order of name, craft, labor class, rate and day.
        const auto at =
            std::upper_bound(day_lines_.begin(), day_lines_.end(), d, [](const DayLine& a, const DayLine& b) {
                return std::tie(a.name, a.craft, a.labor_class, a.rate, a.date) <
                       std::tie(b.name, b.craft, b.labor_class, b.rate, b.date);
            });
        row = day_lines_.insert(at, d);
    }
    DayLine& d = *row;
    d.gross += line.RegEarnings.value();
    d.reg_hours += line.RegHours.value();
    if (options_.separate_premium) {
        d.gross_ovt += line.OvtEarnings.value();
        d.gross_prem += line.PremiumEarnings.value();
        d.ovt_hours += line.OvtHours.value();
        d.prem_hours += line.PremiumHours.value();
    } else {
        d.gross_ovt += line.OvtEarnings.value() + line.PremiumEarnings.value();
        d.ovt_hours += line.OvtHours.value() + line.PremiumHours.value();
    }
    d.fringe_total += line.FRTotal.value() + line.TaxableFRTotal.value();
    if (line.RecordType == 3) d.other += line.Amount.value();

    const std::string worker = sort_name();
    if (std::none_of(workers_.begin(), workers_.end(), [&](const WeekWorker& w) {
            return w.name == worker && w.employee == line.EmployeeID;
        })) {
        const WeekWorker w{worker, line.EmployeeID};
        workers_.insert(
            std::upper_bound(workers_.begin(), workers_.end(), w,
                             [](const WeekWorker& a, const WeekWorker& b) { return a.name < b.name; }),
            w);
    }
    if (std::none_of(craft_rates_.begin(), craft_rates_.end(), [&](const CraftRates& c) {
            return c.name == worker && c.trans == trans && c.craft == craft && c.labor_class == labor &&
                   c.reg == rate;
        })) {
        CraftRates c;
        c.name = worker;
        c.employee = line.EmployeeID;
        c.craft = craft;
        c.labor_class = labor;
        c.trans = trans;
        c.reg = rate;
        c.ovt = line.OvtRate;
        c.prem = line.PremiumRate;
        for (const PRUnDetRecord& u : fringes)
            if (u.CERTCATEGORY >= 1 && u.CERTCATEGORY <= 7) c.category[u.CERTCATEGORY - 1] += u.RATE;
        craft_rates_.push_back(c);
        if (options_.deduction_columns) count_deductions_of(trans);
    }

    if (fresh && !accepted_) {
        auto& mod = CertifiedModule();
        StatementEntry s;
        s.first_day = first;
        s.last_day = last;
        s.job = job;
        s.payment_date = PRTR.CheckDate;
        mod.PAYMENTDATE = PRTR.CheckDate;
        s.id = ++mod.StatementCount;
        Access_JCEXCEPT().Clear();
        JCE.JOBID = job;
        Access_JCEXCEPT().Set(JCE_KEYJOBID, JCE_KEYJOBID);
        for (std::size_t n = 0;
             n < s.crafts.size() && Access_JCEXCEPT().Next() == data::Level::Benign && JCE.JOBID == job;
             ++n) {
            s.crafts[n] = JCE.Craft.clip();
            s.explanations[n] = JCE.Explanation.clip();
        }
        mod.SCQ.push_back(s);
    }
    accepted_ = true;

    if (options_.fringe_rates) {
        for (const PRUnDetRecord& u : fringes) {
            if (!(u.TYPE == "W") && !(u.TYPE == "H")) continue;
            Access_PRFringe().Clear();
            PRF.FRINGEID = u.FRINGEID;
            if (Access_PRFringe().TryFetch(PRF_KEYFRINGEID) != data::Level::Benign) continue;
            const std::string what = upper(PRF.Description.clip());
            if (what.find("PENSION") != std::string::npos) {
                set_once(d.pension_rate, u.RATE);
            } else if (what.find("APPRENTIC") != std::string::npos) {
                set_once(d.apprenticeship_rate, u.RATE);
            } else if (what.find("MEDICAL") != std::string::npos) {
                set_once(d.medical_rate, u.RATE);
            } else if (what.find("VACATION") != std::string::npos ||
                       what.find("HOLIDAY") != std::string::npos) {
                set_once(d.vacation_holiday_rate, u.RATE);
                set_once(what.find("VACATION") != std::string::npos ? d.vacation_rate : d.holiday_rate,
                         u.RATE);
            }
        }
    }

    if (options_.deduction_columns)
        for (const auto& [deduction, times] : per_line_) {
            auto c = std::find_if(deductions_.begin(), deductions_.end(),
                                  [deduction](const DeductionCount& x) { return x.deduction == deduction; });
            if (c == deductions_.end()) c = deductions_.insert(deductions_.end(), {deduction, 0, job});
            c->count += times;
        }

    auto fa = std::find_if(fringe_hours_.begin(), fringe_hours_.end(), [&](const FringeHours& f) {
        return f.employee == line.EmployeeID && f.trans == trans && f.table == line.FRTable;
    });
    if (fa == fringe_hours_.end())
        fa = fringe_hours_.insert(fringe_hours_.end(), {line.EmployeeID, trans, line.FRTable, {}, {}, {}});
    fa->reg += line.RegHours.value();
    fa->ovt += line.OvtHours.value();
    fa->prem += line.PremiumHours.value();
}

bool WeekCollection::read_employee(std::uint32_t id) {
    auto it = employees_.find(id);
    if (it == employees_.end()) {
        Access_PREmp().Clear();
        PRE.EmployeeID = id;
        std::optional<PREmpRecord> row;
        if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == data::Level::Benign) row = PRE;
        it = employees_.emplace(id, std::move(row)).first;
    }
    if (it->second) {
        PRE = *it->second;
        return true;
    }
    Access_PREmp().Clear();
    PRE.EmployeeID = id;
    return false;
}

void WeekCollection::count_deductions_of(std::uint32_t trans) {
    for (const PaycheckDeduction& d : paycheck_deductions(trans))
        if (d.withheld()) ++per_line_[d.number];
}

// The lines without a regular rate join the first block of their paycheck, craft and labor class
// that has one (the same day's line where there is one); alone they stay a block of their own.
void WeekCollection::settle_rates() {
    const auto same_block = [](const auto& a, const auto& b) {
        return a.employee == b.employee && a.trans == b.trans && a.craft == b.craft &&
               a.labor_class == b.labor_class;
    };
    for (auto c = craft_rates_.begin(); c != craft_rates_.end();) {
        const auto paid =
            c->reg != 0 ? craft_rates_.end()
                        : std::find_if(craft_rates_.begin(), craft_rates_.end(), [&](const CraftRates& o) {
                              return o.reg != 0 && o.name == c->name && same_block(o, *c);
                          });
        if (paid == craft_rates_.end()) {
            ++c;
            continue;
        }
        const double rate = paid->reg;
        for (auto d = day_lines_.begin(); d != day_lines_.end();) {
            if (d->rate != 0 || !same_block(*d, *c)) {
                ++d;
                continue;
            }
            const auto into = std::find_if(day_lines_.begin(), day_lines_.end(), [&](const DayLine& o) {
                return o.rate == rate && o.date == d->date && o.name == d->name && same_block(o, *d);
            });
            if (into == day_lines_.end()) {
                d->rate = rate;
                ++d;
                continue;
            }
            into->gross += d->gross;
            into->gross_ovt += d->gross_ovt;
            into->gross_prem += d->gross_prem;
            into->reg_hours += d->reg_hours;
            into->ovt_hours += d->ovt_hours;
            into->prem_hours += d->prem_hours;
            into->fringe_total += d->fringe_total;
            into->other += d->other;
            d = day_lines_.erase(d);
        }
        c = craft_rates_.erase(c);
    }
    std::stable_sort(day_lines_.begin(), day_lines_.end(), [](const DayLine& a, const DayLine& b) {
        return std::tie(a.name, a.craft, a.labor_class, a.rate, a.date) <
               std::tie(b.name, b.craft, b.labor_class, b.rate, b.date);
    });
}

std::pair<std::uint16_t, std::uint16_t> WeekCollection::column_deductions() const {
    std::vector<DeductionCount> order = deductions_;
    if (!chosen_columns_)
        std::stable_sort(order.begin(), order.end(),
                         [](const DeductionCount& a, const DeductionCount& b) { return a.count > b.count; });
    return {order.size() > 0 ? order[0].deduction : std::uint16_t{0},
            order.size() > 1 ? order[1].deduction : std::uint16_t{0}};
}

std::pair<std::string, std::string> WeekCollection::column_captions() const {
    const auto caption = [](std::uint16_t deduction) {
        if (deduction == 0) return std::string();
        const PRDedRecord saved = PRD;
        Access_PRDed().Clear();
        PRD.DEDNUMBER = deduction;
        const std::string text = Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) == data::Level::Benign
                                     ? upper(cut(PRD.Abbreviation.clip(), 6))
                                     : "";
        PRD = saved;
        return text;
    };
    const auto [first, second] = column_deductions();
    return {caption(first), caption(second)};
}

}  // namespace qal::reports::compliance::certified
