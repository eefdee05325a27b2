#include "reports/compliance/glaudit/AuditDefinition.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

#include "core/EmployeeRangeForm.h"
#include "core/ReportLimitLines.h"
#include "core/ReportServer.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/view_manager.h"
#include "platform/runtime/expression.h"
#include "platform/runtime/picture.h"
#include "platform/siblings/user_defined_tests.h"

namespace qal::reports::compliance::glaudit {

namespace {

using data::Level;

constexpr char kLetters[] = "LMSEGB";

// The definition's values of one LimList list, read once for the run.
std::set<std::string> list_texts(std::uint32_t id, std::string_view list) {
    std::set<std::string> values;
    auto& ll = Access_LimList();
    const LimListRecord saved = LL;
    ll.Clear();
    LL.LimitsFile = "PRLimits";
    LL.LimitID = id;
    LL.ListName = list;
    ll.Set(LL_KEYLIMIT, LL_KEYLIMIT);
    while (ll.Next() == Level::Benign && LL.LimitsFile == "PRLimits" && LL.LimitID == id &&
           LL.ListName == list)
        values.insert(clip(LL.String.view()));
    LL = saved;
    return values;
}

bool has_list_rows(std::uint32_t id, std::string_view list) {
    return !list_texts(id, list).empty();
}

core::EmployeeSelection employee_selection(const PRLimitsRecord& d) {
    core::EmployeeSelection s;
    s.by_id = true;
    s.limit_id = d.LimitID;
    s.include_inactive = true;
    if (d.SELECTEDEMPLOYEES == 1) {
        s.mode = core::EmployeeSelection::Mode::Range;
        s.from_id = d.EMPLOYEEFROM;
        s.to_id = core::employee_range_to(d.EMPLOYEETO);
    } else if (d.SELECTEDEMPLOYEES == 2) {
        s.mode = core::EmployeeSelection::Mode::List;
    }
    return s;
}

std::string range_text(std::string_view from, std::string_view to) {
    return clip(from) + " TO " + clip(to);
}

std::string list_line(std::string lead, const std::set<std::string>& values) {
    for (const std::string& v : values) lead += " " + v;
    return core::cut_limit_line(lead);
}

}  // namespace

const AuditRules* rules_for(const AuditFamily& f, std::uint8_t type, bool monthly) {
    for (const AuditRules& r : f.reports)
        if (r.type == type && (type != kAuditByEmployee || r.monthly == monthly)) return &r;
    return nullptr;
}

std::vector<Decimal> share_in_proportion(const Decimal& total, std::span<const Decimal> weights) {
    std::vector<Decimal> shares(weights.size());
    if (shares.empty()) return shares;
    Decimal sum;
    for (const Decimal& w : weights) sum += w;
    if (sum.is_zero()) {
        shares[0] = total;
        return shares;
    }
    // Each share cut to the cent, the cents left over given to the largest remainders.
    Decimal given;
    std::vector<std::pair<Decimal, std::size_t>> rest;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const Decimal exact = total * weights[i] / sum;
        shares[i] = exact.truncated(2);
        given += shares[i];
        rest.push_back({(exact - shares[i]) * Decimal(std::int64_t{total.sign() < 0 ? -1 : 1}), i});
    }
    std::stable_sort(rest.begin(), rest.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    const Decimal cent = Decimal::from_parts(total.sign() < 0 ? -1 : 1, 2);
    for (std::size_t k = 0; given != total && k < rest.size(); ++k) {
        shares[rest[k].second] += cent;
        given += cent;
    }
    return shares;
}

std::string cost_code_key(std::string_view cost_code) {
    const std::string c = left_justify(clip(cost_code));
    return clip(c.substr(0, std::min<std::size_t>(c.size(), COSTCODELEN ? COSTCODELEN : 10)));
}

std::string cost_type_letters(const PRLimitsRecord& d) {
    const std::uint8_t on[] = {d.LABOR, d.MATERIAL, d.SUBCONTRACT, d.EQUIPMENT, d.GENERAL, d.BURDEN};
    std::string s;
    for (int i = 0; i < 6; ++i)
        if (on[i]) s += kLetters[i];
    s.resize(6, ' ');
    return s;
}

// ----- selection -----

AuditSelection::AuditSelection(const AuditFamily& family, const AuditRules& rules, bool user_tests)
    : family_(family),
      rules_(rules),
      d_(PRLIM),
      letters_(cost_type_letters(PRLIM)),
      employees_(employee_selection(PRLIM)) {
    if (d_.SELECTEDJOBS == 2) jobs_ = list_texts(d_.LimitID, "JobID");
    if (d_.SELECTEDCOSTCODES == 2) cost_codes_ = list_texts(d_.LimitID, "CostCode");
    (void)user_tests;  // the employee walk reads the definition's tests itself
    (void)employees_.start();
}

Day AuditSelection::line_date(const AuditLine& l) const {
    if (rules_.date == LineDate::Line) return l.date;
    return payment_dates() ? l.check_date : l.period_end;
}

bool AuditSelection::in_text_range(std::string_view v, std::string_view from, std::string_view to) const {
    const std::string value = clip(v);
    if (text_compare(value, from) < 0) return false;
    // A blank upper end is no bound, unless the report takes its bounds as stored.
    if (clip(to).empty() && !rules_.bounds_as_stored) return true;
    return text_compare(value, to) <= 0;
}

bool AuditSelection::keeps(const AuditLine& l) const {
    return keeps_line(l) && takes_person(l);
}

bool AuditSelection::keeps_line(const AuditLine& l) const {
    if (!(l.record_type <= 3 || l.record_type == 6)) return false;
    if (rules_.salary_batch_rule && l.record_type == 6 && text_equal(l.batch, kSkippedSalaryBatch))
        return false;
    if (!rules_.blank_class_counts && l.class_key == kBlankClassKey) return false;
    if (d_.QUARTER == 2 && !l.job_line()) return false;
    if (d_.QUARTER == 3 && l.job_line()) return false;
    if (d_.SELECTEDSTATE != 0 && !d_.StateID.clip().empty() && !text_equal(l.class_state, d_.StateID.view()))
        return false;
    if (d_.SELECTEDFP != 0) {
        const std::uint16_t fp = payment_dates() ? l.fp_paid : l.fp_posted;
        if (fp < d_.FPFROM || (d_.FPTO != 0 && fp > d_.FPTO)) return false;
    }
    if (d_.SELECTEDDATES != 0) {
        const Day d = line_date(l);
        if (d < d_.DATEFROM || (d_.DATETO != 0 && d > d_.DATETO)) return false;
    }
    if (d_.SELECTEDWCID != 0) {
        const std::string code = l.class_key == kBlankClassKey ? std::string() : l.class_key;
        if (!in_text_range(code, d_.WCIDFrom.view(), d_.WCIDTo.view())) return false;
    }
    if (rules_.cost_type == CostTypeTest::StripLeading && letters_ != "LMSEGB") {
        const std::string code = clip(l.cost_code);
        const std::size_t at = code.find_first_of(kLetters);
        if (at != std::string::npos && at + 1 == code.size() && letters_.find(code[at]) == std::string::npos)
            return false;
    }
    if (l.job_line() && d_.QUARTER != 3) {
        if (d_.SELECTEDJOBS == 1 && !in_text_range(l.job, d_.JobFrom.view(), d_.JobTo.view())) return false;
        if (d_.SELECTEDJOBS == 2 && !jobs_.count(clip(l.job))) return false;
        if (d_.SELECTEDCOSTCODES != 0) {
            const std::string code = cost_code_key(l.cost_code);
            if (d_.SELECTEDCOSTCODES == 1 &&
                !in_text_range(code, d_.CostCodeFrom.view(), d_.CostCodeTo.view()))
                return false;
            if (d_.SELECTEDCOSTCODES == 2 && !cost_codes_.count(code)) return false;
        }
        if (letters_ != "LMSEGB" && rules_.cost_type != CostTypeTest::StripLeading) {
            const char c = l.cost_code.size() >= 11 ? l.cost_code[10] : ' ';
            if (rules_.cost_type == CostTypeTest::InSelection) {
                if (letters_.find(c) == std::string::npos) return false;
            } else if (const char* at = std::strchr(kLetters, c); c != '\0' && at) {
                if (letters_.find(c) == std::string::npos) return false;
            }
        }
    }
    return true;
}

// The employee's range or list, user-defined tests and the executive right: the employee walk
// asked once per employee, its employee in the PRE buffer.
bool AuditSelection::takes_person(const AuditLine& l) const {
    if (!l.person) return false;
    const auto it = people_.find(l.employee);
    if (it == people_.end() || &it->second.record != l.person) {
        // A line made outside read(): ask each time.
        const PREmpRecord saved = PRE;
        PRE = *l.person;
        const bool taken = employees_.takes();
        PRE = saved;
        return taken;
    }
    return takes(it->second);
}

bool AuditSelection::takes(Person& p) const {
    if (p.taken < 0) {
        PRE = p.record;
        p.taken = employees_.takes() ? 1 : 0;
    }
    return p.taken == 1;
}

const PREmpRecord* AuditSelection::person(std::uint32_t id) const {
    const auto it = people_.find(id);
    return it == people_.end() ? nullptr : &it->second.record;
}

void AuditSelection::read_people() const {
    people_.clear();
    auto& emp = Access_PREmp();
    const PREmpRecord saved = PRE;
    // What the reports and the employee walk take; user-defined tests may look at any field.
    std::optional<data::FieldsRead> part;
    if (!employees_.has_user_defined_tests())
        part.emplace(emp, std::initializer_list<std::string_view>{
                              "EmployeeID", "LastName", "FirstName", "Middle", "Suffix", "PreferredName",
                              "FullName", "Executive", "Status", "TaxState"});
    emp.Set();
    while (emp.Next() == Level::Benign) people_[PRE.EmployeeID].record = PRE;
    part.reset();
    PRE = saved;
}

namespace {
// Paychecks are numbered as they are written, so a run of ids read at a line's paycheck serves
// the lines of the paychecks posted with it. A run that follows the last one reads twice as many.
constexpr std::int32_t kFirstPaycheckRun = 128, kLongestPaycheckRun = 1 << 16;
}  // namespace

const AuditSelection::Paycheck* AuditSelection::paycheck(std::int32_t id) const {
    if (const auto it = paychecks_.find(id); it != paychecks_.end()) return &it->second;
    // Within a run already read: there is no such paycheck.
    if (auto run = paycheck_runs_.upper_bound(id); run != paycheck_runs_.begin() && (--run)->second >= id)
        return nullptr;
    read_paychecks(id);
    const auto it = paychecks_.find(id);
    return it == paychecks_.end() ? nullptr : &it->second;
}

void AuditSelection::read_paychecks(std::int32_t from) const {
    paycheck_run_ = from == next_paycheck_ && paycheck_run_ > 0
                        ? std::min(paycheck_run_ * 2, kLongestPaycheckRun)
                        : kFirstPaycheckRun;
    std::int32_t to = from > std::numeric_limits<std::int32_t>::max() - paycheck_run_
                          ? std::numeric_limits<std::int32_t>::max()
                          : from + paycheck_run_ - 1;
    // Up to the next run read.
    if (const auto next = paycheck_runs_.upper_bound(from); next != paycheck_runs_.end())
        to = std::min(to, next->first - 1);
    paycheck_runs_[from] = to;
    next_paycheck_ = to == std::numeric_limits<std::int32_t>::max() ? to : to + 1;
    const PRTransRecord saved = PRTR;
    data::View v(Access_PRTrans());
    v.Order(PRTR_KEYTRANSID);
    v.Range({}, Value(static_cast<long long>(from)), Value(static_cast<long long>(to)));
    if (v.Fields({"PRTR:TransID", "PRTR:CheckDate", "PRTR:PeriodEndDate", "PRTR:FPPosted", "PRTR:FPPaid",
                  "PRTR:BatchID", "PRTR:TXFringes"}) == Level::Benign &&
        v.Open() == Level::Benign) {
        while (v.Next() == Level::Benign) {
            Paycheck& p = paychecks_[PRTR.TransID];
            p.check_date = PRTR.CheckDate;
            p.period_end = PRTR.PeriodEndDate;
            p.fp_posted = PRTR.FPPosted;
            p.fp_paid = PRTR.FPPaid;
            p.batch = PRTR.BatchID.clip();
            p.fringes = PRTR.TXFringes;
        }
        v.Close();
    }
    PRTR = saved;
}

void AuditSelection::read(const std::function<bool(const AuditLine&)>& fn,
                          const std::function<void(std::int64_t, std::int64_t)>& progress) const {
    // The employees and paychecks as they stand now.
    read_people();
    paychecks_.clear();
    paycheck_runs_.clear();
    paycheck_run_ = next_paycheck_ = 0;
    data::View v(Access_PRDetail());
    // Candidates only: the definition's values reach the filter as bound values, never as text
    // of their own, so a quote in a state or class code selects nothing extra.
    ValueBindings locals;
    // The record types and the other tests are the lines' own (keeps()): the view's filter holds
    // only the bounds the database takes, as a filter is evaluated again on every row read.
    std::string filter;
    const auto also = [&filter](const std::string& condition) {
        filter += (filter.empty() ? "" : " and ") + condition;
    };
    // A key is read where the database bounds its leading part (a range of line or period end
    // dates, a workers-compensation state); anything else reads in record order, the cheapest
    // whole read (the reports total what they are given in any order).
    const bool state_selected = d_.SELECTEDSTATE != 0 && !d_.StateID.clip().empty();
    if (d_.SELECTEDDATES != 0 && rules_.date == LineDate::Line) {
        v.Order(PRDET_KEYDATEJOB);
        locals.set("LOC:DATEFROM", Value(d_.DATEFROM));
        also("PRDET:Date >= LOC:DATEFROM");
        if (d_.DATETO != 0) {
            locals.set("LOC:DATETO", Value(d_.DATETO));
            also("PRDET:Date <= LOC:DATETO");
        }
    } else if (d_.SELECTEDDATES != 0 && rules_.date == LineDate::PeriodEnd && !payment_dates()) {
        v.Order(PRDET_KEYPERIODENDDATEJOB);
        locals.set("LOC:ENDFROM", Value(d_.DATEFROM));
        also("PRDET:PeriodEndDate >= LOC:ENDFROM");
        if (d_.DATETO != 0) {
            locals.set("LOC:ENDTO", Value(d_.DATETO));
            also("PRDET:PeriodEndDate <= LOC:ENDTO");
        }
    } else if (state_selected && family_.state_field == "PRDET:WCState") {
        v.Order(PRDET_KEYWORKERSCOMPSTATE);
        v.Range({Value(d_.StateID.clip())});
    }
    if (state_selected) {
        locals.set("LOC:STATEID", Value(d_.StateID.clip()));
        also(std::string(family_.state_field) + " = LOC:STATEID");
    }
    if (d_.SELECTEDEMPLOYEES == 1) {
        locals.set("LOC:EMPLOYEEFROM", Value(static_cast<long long>(d_.EMPLOYEEFROM)));
        also("PRDET:EmployeeID >= LOC:EMPLOYEEFROM");
        if (!core::employee_to_open(d_.EMPLOYEETO)) {
            locals.set("LOC:EMPLOYEETO", Value(static_cast<long long>(d_.EMPLOYEETO)));
            also("PRDET:EmployeeID <= LOC:EMPLOYEETO");
        }
    }
    // Only what the report and the line tests take is read; the rest stays clear in the line.
    const bool by_job = rules_.type != kAuditByEmployee && rules_.type != kAuditByState;
    const bool codes_tested =
        by_job || d_.SELECTEDJOBS != 0 || d_.SELECTEDCOSTCODES != 0 || letters_ != "LMSEGB";
    std::vector<std::string_view> names{
        "PRDET:TransID",  "PRDET:EmployeeID",   "PRDET:RecordType", "PRDET:DetailType", "PRDET:RegHours",
        "PRDET:OvtHours", "PRDET:PremiumHours", "PRDET:Amount",     family_.id_field,   family_.state_field};
    names.push_back(rules_.date == LineDate::Line ? "PRDET:Date" : "PRDET:PeriodEndDate");
    if (codes_tested) names.insert(names.end(), {"PRDET:JobID", "PRDET:CostCode"});
    if (by_job) names.insert(names.end(), {"PRDET:GLAccount", "PRDET:EquipmentID", "PRDET:RegRate"});
    if (rules_.type != kAuditByEmployee)
        names.insert(names.end(), {"PRDET:RegEarnings", "PRDET:OvtEarnings", "PRDET:PremiumEarnings"});
    if (rules_.type == kAuditByState) {
        names.push_back("PRDET:TaxableFRTotal");
        for (std::string_view f : family_.amount_fields) names.push_back(f);
    } else if (rules_.type == kAuditByEmployee) {
        names.push_back(family_.amount_fields[0]);
    }
    if (v.Fields(names) != Level::Benign || v.Filter(filter, &locals) != Level::Benign ||
        v.Open() != Level::Benign) {
        data::error_manager().Warn(36);
        return;
    }
    const std::int64_t expected = Access_PRDetail().Records();
    std::int64_t read = 0;
    AuditLine l;
    std::int32_t at_paycheck = 0;
    Person* at_person = nullptr;
    // What the lines take of their paychecks: the fiscal periods and payment dates tested, the
    // state audit's pay periods and taxable fringes, the batch of a salary line.
    const bool state_takes =
        rules_.type == kAuditByState &&
        (rules_.fringes_from_paycheck || (rules_.detail_and_total_columns && d_.PRINTINACTIVE == 1));
    const bool paychecks_taken = d_.SELECTEDFP != 0 || payment_dates() || state_takes;
    const Paycheck* pc = nullptr;
    while (v.Next() == Level::Benign) {
        if (progress) progress(++read, expected);
        l.trans_id = PRDET.TransID;
        l.employee = PRDET.EmployeeID;
        l.record_type = PRDET.RecordType;
        l.date = PRDET.Date;
        l.period_end = PRDET.PeriodEndDate;
        // The paycheck where the tests or the report take it; a line whose paycheck is missing
        // reads it as cleared.
        static const Paycheck kNoPaycheck;
        if (!paychecks_taken && !(rules_.salary_batch_rule && l.record_type == 6)) {
            pc = nullptr;
            at_paycheck = 0;
        } else if (l.trans_id != at_paycheck || !pc) {
            at_paycheck = l.trans_id;
            pc = paycheck(l.trans_id);
        }
        const Paycheck& p = pc ? *pc : kNoPaycheck;
        l.check_date = p.check_date;
        l.paycheck_period_end = p.period_end;
        l.fp_posted = p.fp_posted;
        l.fp_paid = p.fp_paid;
        l.batch = p.batch;
        l.detail_type = PRDET.DetailType.clip();
        l.job = PRDET.JobID.clip();
        l.cost_code = PRDET.CostCode.str();
        l.gl_account = PRDET.GLAccount.clip();
        l.equipment = PRDET.EquipmentID.clip();
        l.reg_hours = PRDET.RegHours;
        l.ovt_hours = PRDET.OvtHours;
        l.prem_hours = PRDET.PremiumHours;
        l.reg_earnings = PRDET.RegEarnings;
        l.ovt_earnings = PRDET.OvtEarnings;
        l.prem_earnings = PRDET.PremiumEarnings;
        l.amount = PRDET.Amount;
        l.taxable_fringes = PRDET.TaxableFRTotal;
        l.paycheck_fringes = p.fringes;
        l.reg_rate = PRDET.RegRate;
        l.class_key = (PRDET.*family_.class_id).clip();
        if (l.class_key.empty()) l.class_key = std::string(kBlankClassKey);
        l.class_state = (PRDET.*family_.class_state).clip();
        l.class_gross = PRDET.*family_.class_gross;
        l.employer = PRDET.*family_.employer;
        l.employee_amount = PRDET.*family_.employee;
        // An employee no longer on file reads as cleared, the id kept.
        if (!at_person || at_person->record.EmployeeID != l.employee) {
            auto it = people_.find(l.employee);
            if (it == people_.end()) {
                it = people_.emplace(l.employee, Person{}).first;
                it->second.record.EmployeeID = l.employee;
            }
            at_person = &it->second;
        }
        l.person = &at_person->record;
        // The executive right first, as the line's own tests do not need the employee.
        if (!EXECPR && l.person->Executive != 0) continue;
        if (!keeps_line(l) || !takes(*at_person)) continue;
        if (!fn(l)) break;
    }
    v.Close();
}

Decimal AuditSelection::paycheck_class_gross(std::int32_t trans_id, std::string_view batch) const {
    Decimal sum;
    data::View v(Access_PRDetail());
    v.Order(PRDET_KEYTRANSID);
    v.Range({Value(static_cast<long long>(trans_id))});
    if (v.Fields({"PRDET:TransID", "PRDET:RecordType", family_.id_field, family_.amount_fields[0]}) !=
            Level::Benign ||
        v.Open() != Level::Benign)
        return sum;
    const PRDetailRecord saved = PRDET;
    while (v.Next() == Level::Benign && PRDET.TransID == trans_id) {
        const std::uint8_t type = PRDET.RecordType;
        if (!(type <= 3 || type == 6)) continue;
        if (rules_.salary_batch_rule && type == 6 && text_equal(batch, kSkippedSalaryBatch)) continue;
        if (!rules_.blank_class_counts && (PRDET.*family_.class_id).clip().empty()) continue;
        sum += PRDET.*family_.class_gross;
    }
    PRDET = saved;
    v.Close();
    return sum;
}

// ----- the dispatch -----

AuditHandOver& audit_hand_over() {
    thread_local AuditHandOver h;
    return h;
}

AuditHandOver take_audit_hand_over() {
    AuditHandOver h = std::move(audit_hand_over());
    audit_hand_over() = {};
    return h;
}

AuditHandOver build_audit_limits(const AuditFamily& f) {
    AuditHandOver h;
    std::vector<std::string>& lines = h.limit_lines;
    const PRLimitsRecord d = PRLIM;
    lines.push_back(std::string(f.menu_line));
    lines.push_back("Report Title: " + d.ReportTitle.clip());
    if (d.SELECTEDJOBS == 1) lines.push_back("Jobs: " + range_text(d.JobFrom.view(), d.JobTo.view()));
    if (d.SELECTEDJOBS == 2) lines.push_back(list_line("Jobs:", list_texts(d.LimitID, "JobID")));
    if (d.SELECTEDCOSTCODES == 1)
        lines.push_back("Cost Codes: " + range_text(d.CostCodeFrom.view(), d.CostCodeTo.view()));
    if (d.SELECTEDCOSTCODES == 2)
        lines.push_back(list_line("Cost Codes:", list_texts(d.LimitID, "CostCode")));
    if (d.SELECTEDSTATE == 1 && !d.StateID.clip().empty())
        lines.push_back(core::state_line("State: ", d.StateID.view()));
    if (d.SELECTEDFP == 1) lines.push_back(core::fiscal_period_line("", d.FPFROM, d.FPTO));
    if (d.SELECTEDDATES == 1) {
        const std::string lead = d.WCREPORTTYPE != kAuditByEmployee ? "Timesheet Dates: "
                                 : d.PRIORYEAR                      ? "Payment Dates: "
                                                                    : "Period End Dates: ";
        lines.push_back(lead + format(d.DATEFROM, "@d01") + " TO " + format(d.DATETO, "@d01"));
    }
    if (d.SELECTEDWCID == 1)
        lines.push_back(std::string(f.class_line) + range_text(d.WCIDFrom.view(), d.WCIDTo.view()));
    if (d.QUARTER == 2) lines.push_back("Include: Job Timesheets Only");
    if (d.QUARTER == 3) lines.push_back("Include: Non-Job Timesheets Only");
    const std::string letters = clip(cost_type_letters(d));
    if (!letters.empty() && letters != "LMSEGB") lines.push_back("Cost Types: " + letters);
    if (letters.empty() && d.QUARTER == 1) lines.push_back("Cost Types: None");
    if (!EXECPR) lines.push_back("Executive Payroll Records Excluded");
    if (d.SELECTEDEMPLOYEES == 1)
        lines.push_back("Employees: " + std::to_string(d.EMPLOYEEFROM) + " TO " +
                        std::to_string(d.EMPLOYEETO));
    if (d.SELECTEDEMPLOYEES == 2) {
        std::set<std::uint32_t> ids;
        auto& ll = Access_LimList();
        ll.Clear();
        LL.LimitsFile = "PRLimits";
        LL.LimitID = d.LimitID;
        LL.ListName = "EmployeeID";
        ll.Set(LL_KEYLIMIT, LL_KEYLIMIT);
        std::string text = "Employees:";
        while (ll.Next() == Level::Benign && LL.LimitsFile == "PRLimits" && LL.LimitID == d.LimitID &&
               LL.ListName == "EmployeeID")
            text += " " + std::to_string(LL.Numeric);
        lines.push_back(core::cut_limit_line(text));
    }
    core::EmployeeSelection s = employee_selection(d);
    for (std::string& line : core::user_defined_lines(s)) lines.push_back(std::move(line));
    h.user_tests = has_list_rows(d.LimitID, "PREmpUD");
    if (lines.size() > 14) lines.resize(14);
    PRLIM = d;
    return h;
}

bool run_audit_server(const AuditFamily& f) {
    // Only a definition of this family whose id was handed over runs: a caller that left another
    // family's definition in the buffer, or a text that is no id, runs nothing.
    PRLIM.LimitID = static_cast<std::uint32_t>(core::handed_over_definition(core::IdHandover::ReportFilter));
    if (PRLIM.LimitID == 0 || Access_PRLimits().TryFetch(PRLIM_KEYLIMITID) != Level::Benign) return false;
    if (!text_equal(PRLIM.Report.view(), f.definitions.report)) return false;
    const AuditRules* r = rules_for(f, PRLIM.WCREPORTTYPE, PRLIM.INCLUDEEQUIPMENT == 1);
    if (!r) return false;
    audit_hand_over() = build_audit_limits(f);
    const core::ReportServerRoute route{"*", r->procedure, r->pdf_name};
    const bool ran = core::run_report_server(r->pdf_name, std::span(&route, 1));
    audit_hand_over() = {};
    return ran;
}

}  // namespace qal::reports::compliance::glaudit
