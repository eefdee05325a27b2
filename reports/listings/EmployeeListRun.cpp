#include "reports/listings/EmployeeListRun.h"

#include <algorithm>
#include <tuple>

#include "core/AccessRights.h"
#include "core/EmployeeWalk.h"
#include "core/ReportLimitLines.h"
#include "platform/data/globals.h"
#include "platform/data/records/EXPIRE.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/UserFile.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/text.h"

namespace qal::reports::listings {

namespace {

using data::Level;

bool has_expired_document(std::uint32_t employee) {
    auto& exp = Access_EXPIRE();
    const EXPIRERecord saved = EXP;
    exp.Clear();
    EXP.EMPLOYEEID = employee;
    exp.Set(EXP_KEYEMPLOYEEID, EXP_KEYEMPLOYEEID);
    bool expired = false;
    const Day now = today();
    while (exp.Next() == Level::Benign && EXP.EMPLOYEEID == employee)
        if (EXP.EXPIREDATE != 0 && EXP.EXPIREDATE < now) {
            expired = true;
            break;
        }
    EXP = saved;
    return expired;
}

bool has_wages_in(std::uint32_t employee, std::uint16_t year) {
    const PRPriorRecord saved = PRP;
    Access_PRPrior().Clear();
    PRP.EmployeeID = employee;
    PRP.EarningsYear = year;
    const bool wages = Access_PRPrior().TryFetch(PRP_KEYEMPLOYEEYEAR) == Level::Benign &&
                       !Decimal(PRP.YTDFedGrossUser).is_zero();
    PRP = saved;
    return wages;
}

// Collected in name order: the names as the key orders them, then the id, so that employees of
// the same name all print.
struct NameEntry {
    std::string last, first, middle, suffix;
    std::uint32_t id = 0;
    auto key() const { return std::tie(last, first, middle, suffix, id); }
};

}  // namespace

std::string listed_name(bool legal, bool with_suffix, std::size_t width) {
    std::string name;
    if (legal) {
        name = PRE.FirstName.clip();
        if (!PRE.Middle.empty()) name += " " + PRE.Middle.clip().substr(0, 1) + ".";
        name += " " + PRE.LastName.clip();
        if (with_suffix && !PRE.Suffix.empty()) name += ", " + PRE.Suffix.clip();
    } else {
        name = PRE.FullName.clip();
    }
    return cut(name, width);
}

std::vector<std::string> address_lines(std::string_view address1, std::string_view address2,
                                       std::string_view city, std::string_view state, std::string_view zip,
                                       std::string_view province, std::string_view country) {
    std::string third;
    if (!clip(city).empty())
        third = clip(city) + ", " + clip(state) + " " + clip(zip);
    else if (!clip(state).empty() || !clip(zip).empty())
        third = clip(state) + " " + clip(zip);
    std::vector<std::string> lines{clip(address1), clip(address2), third, clip(province), clip(country)};
    // Blank lines go to the bottom; the others keep their order.
    std::stable_partition(lines.begin(), lines.end(), [](const std::string& l) { return !trim(l).empty(); });
    return lines;
}

EmployeeListRun::EmployeeListRun(const EmployeeReportKind& kind)
    : ReportRun(std::string(kind.procedure)), kind_(kind) {}

bool EmployeeListRun::by_id() const {
    return PRLIM.PRINTORDER == "N";
}

core::EmployeeSelection EmployeeListRun::selection() const {
    core::EmployeeSelection s;
    s.mode = static_cast<core::EmployeeSelection::Mode>(PRLIM.SELECTEDEMPLOYEES <= 2 ? PRLIM.SELECTEDEMPLOYEES
                                                                                     : 0);
    s.by_id = by_id();
    s.from_id = PRLIM.EMPLOYEEFROM;
    s.to_id = PRLIM.EMPLOYEETO;
    s.stored_name_from = PRLIM.NameFrom.clip();
    s.stored_name_to = PRLIM.NameTo.clip();
    s.limit_id = PRLIM.LimitID;
    s.include_inactive = PRLIM.PRINTINACTIVE != 0;
    return s;
}

std::int64_t EmployeeListRun::primary_records() {
    return Access_PREmp().Records();
}

bool EmployeeListRun::definition_landscape() const {
    return kind_.follows_orientation && ReportRun::definition_landscape();
}

std::vector<std::string> EmployeeListRun::export_headings() {
    if (!kind_.has_heading_row) return {};
    return {std::string(kind_.heading_row)};
}

bool EmployeeListRun::passes_family_tests() const {
    if (PRLIM.LOCALTAX == 1 && PRE.MAILINGLABEL == 0) return false;
    // Executives print only when the definition asks for them (the walk keeps them from users
    // without the executive right).
    if (PRE.Executive == 1 && PRLIM.OTHERINCOME == 0) return false;
    if (PRLIM.PAIDEARNINGS == 1 && !has_expired_document(PRE.EmployeeID)) return false;
    if (kind_.wages_test && PRLIM.PRINTSTATEMENTOFCOMPLIANCE != 0 &&
        !has_wages_in(PRE.EmployeeID, PRLIM.FPFROM))
        return false;
    return true;
}

void EmployeeListRun::scan() {
    confidential_ = core::UserHasRight(&UserFileRecord::ViewConfidential);
    taken_ = 0;
    core::EmployeeSelection chosen = selection();
    chosen.same_names_by_id = collects_in_name_order();
    core::EmployeeWalk walk(chosen);
    if (!walk.start()) return;
    before_employees();
    // The walk gives the names in order but for a range between two employees: those are sorted.
    const bool collect = collects_in_name_order() && !by_id() && !walk.ordered_by_id_within_names();
    std::vector<NameEntry> collected;
    while (walk.next()) {
        if (!passes_family_tests()) continue;
        if (collect) {
            collected.push_back({upper(PRE.LastName.clip()), upper(PRE.FirstName.clip()),
                                 upper(PRE.Middle.clip()), upper(PRE.Suffix.clip()), PRE.EmployeeID});
            continue;
        }
        ++taken_;
        take_employee();
    }
    if (collect) {
        std::sort(collected.begin(), collected.end(),
                  [](const NameEntry& a, const NameEntry& b) { return a.key() < b.key(); });
        taken_ = static_cast<int>(collected.size());
        for (const NameEntry& e : collected) {
            Access_PREmp().Clear();
            PRE.EmployeeID = e.id;
            if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) {
                Access_PREmp().Clear();
                PRE.EmployeeID = e.id;
            }
            take_employee();
        }
    }
    after_employees();
}

// ----- limit lines -----

std::string employee_list_line(std::uint32_t limit_id) {
    std::string text = "Employees:";
    const PREmpRecord saved = PRE;
    const LimListRecord saved_ll = LL;
    auto& ll = Access_LimList();
    ll.Clear();
    LL.LimitsFile = "PRLimits";
    LL.LimitID = limit_id;
    LL.ListName = "EmployeeID";
    ll.Set(LL_KEYLIMIT, LL_KEYLIMIT);
    while (ll.Next() == Level::Benign && LL.LimitsFile == "PRLimits" && LL.LimitID == limit_id &&
           LL.ListName == "EmployeeID") {
        Access_PREmp().Clear();
        PRE.EmployeeID = LL.Numeric;
        if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) Access_PREmp().Clear();
        text += " (" + std::to_string(LL.Numeric) + ") " + PRE.FirstName.clip() + " " + PRE.LastName.clip();
        if (!PRE.Suffix.empty()) text += ". " + PRE.Suffix.clip();
    }
    PRE = saved;
    LL = saved_ll;
    return core::cut_limit_line(text);
}

std::vector<std::string> EmployeeListRun::range_and_list_lines(bool sort_line) const {
    std::vector<std::string> lines;
    if (sort_line) lines.push_back(by_id() ? "Sort by Employee ID" : "Sort by Employee Name");
    // A range kept without the names of its ends is named from its ids.
    const auto named = [](const std::string& stored, std::uint32_t id) {
        return stored.empty() && id != 0 ? core::employee_full_name(id) : stored;
    };
    if (PRLIM.SELECTEDEMPLOYEES == 1)
        lines.push_back(by_id() ? "Employees: " + std::to_string(PRLIM.EMPLOYEEFROM) + " TO " +
                                      std::to_string(PRLIM.EMPLOYEETO)
                                : "Employees: " + named(PRLIM.NameFrom.clip(), PRLIM.EMPLOYEEFROM) + " TO " +
                                      named(PRLIM.NameTo.clip(), PRLIM.EMPLOYEETO));
    return lines;
}

void EmployeeListRun::add_limits() {
    if (!kind_.listing) return;
    if (kind_.full_listing_lines)
        limit_lines_of_listing();
    else
        limit_lines_of_short_list();
}

namespace {

bool executives_excluded() {
    return !EXECPR || PRLIM.OTHERINCOME == 0;
}

}  // namespace

void EmployeeListRun::limit_lines_of_listing() {
    add_limit_line("Payroll > Reports > Employee Lists");
    add_limit_line("Report Title: " + PRLIM.ReportTitle.clip());
    if (PRLIM.PRINTINACTIVE == 1) add_limit_line("Print Inactive Employees");
    const bool summaries = PRLIM.INCLUDEEARNINGSSUMMARY || PRLIM.INCLUDEDEDUCTIONSUMMARY ||
                           PRLIM.INCLUDESTATESSUMMARY || PRLIM.INCLUDELOCALITYSUMMARY;
    if (summaries && PRLIM.QUARTER >= 1 && PRLIM.QUARTER <= 4)
        add_limit_line("Print Quarter to Date fields for Quarter " + std::to_string(PRLIM.QUARTER));
    if (executives_excluded()) add_limit_line("Executive Payroll Records Excluded");
    if (PRLIM.PAIDEARNINGS == 1) add_limit_line("Includes Only Employees with Expired Documents");
    for (const std::string& l : range_and_list_lines(true)) add_limit_line(l);
    if (PRLIM.SELECTEDEMPLOYEES == 2) add_limit_line(employee_list_line(PRLIM.LimitID));
    for (const std::string& l : core::user_defined_lines(selection())) add_limit_line(l);
    if (PRLIM.PRINTSTATEMENTOFCOMPLIANCE == 1)
        add_limit_line("Employees with wages during tax year: " + std::to_string(PRLIM.FPFROM));
}

void EmployeeListRun::limit_lines_of_short_list() {
    add_limit_line("Payroll > Reports > Employee Lists");
    add_limit_line("Report Title: " + PRLIM.ReportTitle.clip());
    if (PRLIM.PRINTINACTIVE == 1) add_limit_line("Print Inactive Employees");
    for (const std::string& l : range_and_list_lines(true)) add_limit_line(l);
    if (executives_excluded()) add_limit_line("Executive Payroll Records Excluded");
    if (PRLIM.PAIDEARNINGS == 1) add_limit_line("Includes Only Employees with Expired Documents");
    if (PRLIM.SELECTEDEMPLOYEES == 2) add_limit_line(employee_list_line(PRLIM.LimitID));
    if (PRLIM.PRINTSTATEMENTOFCOMPLIANCE == 1)
        add_limit_line("Employees with wages during tax year: " + std::to_string(PRLIM.FPFROM));
    for (const std::string& l : core::user_defined_lines(selection())) add_limit_line(l);
}

}  // namespace qal::reports::listings
