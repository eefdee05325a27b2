#include "employees/PrintVacationReport.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "core/ProcedureRegistration.h"
#include "core/ReportRun.h"
#include "core/ReportServer.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserDef.h"
#include "platform/data/view_manager.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"

namespace qal::employees {

namespace {

using report::Align;
using report::ControlKind;
using report::ControlRow;
using report::Mils;

constexpr std::string_view kTitle = "Time Off Report";
constexpr std::string_view kLimitsFile = "PRLimits";
constexpr std::string_view kEmployeeList = "EmployeeID";
constexpr std::size_t kLimitWidth = 100;

// One time-off category: where the company charges its pay, its title, whether the definition
// asks for it, and the employee's fixed accrual of it.
struct Category {
    const char* column;  // caption over its hours and amount
    const char* band;    // its accrual band
    std::string_view default_title;
    FixedString<20> SystemsRecord::*title;
    FixedString<12> SystemsRecord::*account;
    FixedString<12> SystemsRecord::*account2;
    FixedString<14> SystemsRecord::*cost_code;
    std::uint8_t PRLimitsRecord::*include;
    FixedString<1> PREmpRecord::*type;
    double PREmpRecord::*remaining;
    double PREmpRecord::*rate;
    Decimal (*frequency)();
    FixedString<10> PREmpRecord::*interval;
};

constexpr int kCategories = 3;
const std::array<Category, kCategories> kCategoryTable{{
    {"?VACHEADER", "?VACATIONHEADER", "Vacation", &SystemsRecord::VacationTitle, &SystemsRecord::VacationPay,
     &SystemsRecord::VACATIONPAY2, &SystemsRecord::VACATIONPAYCOSTCODE, &PRLimitsRecord::INCLUDEFRINGES,
     &PREmpRecord::VacType, &PREmpRecord::VacEarned, &PREmpRecord::VacRate,
     [] { return Decimal(PRE.VacFrequency); }, &PREmpRecord::VacInterval},
    {"?SICHEADER", "?SICKHEADER", "Sick Pay", &SystemsRecord::SickTitle, &SystemsRecord::SICKPAY,
     &SystemsRecord::SICKPAY2, &SystemsRecord::SICKPAYCOSTCODE, &PRLimitsRecord::INCLUDEOTHER,
     &PREmpRecord::SickType, &PREmpRecord::SickEarned, &PREmpRecord::SickRate,
     [] { return Decimal(PRE.SickFrequency); }, &PREmpRecord::SickInterval},
    {"?PENHEADER", "?PENSIONHEADER", "Pension", &SystemsRecord::PensionTitle, &SystemsRecord::PENSIONPAY,
     &SystemsRecord::PENSIONPAY2, &SystemsRecord::PENSIONPAYCOSTCODE, &PRLimitsRecord::INCLUDETAXDEFERRED,
     &PREmpRecord::PenType, &PREmpRecord::PenEarned, &PREmpRecord::PenRate,
     [] { return Decimal(PRE.PenFrequency); }, &PREmpRecord::PenInterval},
}};

bool selected(const Category& c) {
    return PRLIM.*c.include != 0;
}

std::string category_title(const Category& c) {
    const std::string t = (SYS.*c.title).clip();
    return t.empty() ? std::string(c.default_title) : t;
}

// Hours and amount of each category.
struct Figures {
    std::array<Decimal, kCategories> hours{};
    std::array<Decimal, kCategories> amount{};
    void add(const Figures& o) {
        for (int i = 0; i < kCategories; ++i) {
            hours[i] += o.hours[i];
            amount[i] += o.amount[i];
        }
    }
};

struct EmployeeEntry {  // EQ
    std::uint32_t id = 0;
    std::string name;
    std::string sort_name;
    std::array<std::string, kCategories> accrual;
    std::array<Decimal, kCategories> remaining{};
    Figures totals;
};

struct LineEntry {  // LPQ
    std::uint32_t employee = 0;
    Day date = 0;
    Figures figures;
    std::string account;
    Day paid = 0;
    std::string check;
};

std::string plain_date(Day d) {
    return format_date(d, "@d02");
}

// Export cells: month/day/two-digit year, blank when zero.
std::string export_date(Day d) {
    return d ? format_date(d, "@d01") : std::string();
}

// Export cells: two decimals, blank when zero.
std::string export_value(const Decimal& d) {
    return d.is_zero() ? std::string() : d.to_string(2);
}

// The employees a List definition names, in key order.
std::vector<std::uint32_t> listed_employees() {
    std::vector<std::uint32_t> ids;
    const LimListRecord saved = LL;
    Access_LimList().Clear();
    LL.LimitsFile = kLimitsFile;
    LL.LimitID = PRLIM.LimitID;
    LL.ListName = kEmployeeList;
    Access_LimList().Set(LL_KEYNUMERIC, LL_KEYNUMERIC);
    while (Access_LimList().Next() == data::Level::Benign && LL.LimitsFile == kLimitsFile &&
           LL.LimitID == PRLIM.LimitID && LL.ListName == kEmployeeList)
        ids.push_back(LL.Numeric);
    LL = saved;
    return ids;
}

// "Employees: (4) Ann Lee (9) Bo Park Jr." cut at blanks into lines of at most 100 characters.
std::vector<std::string> wrap_at_blanks(std::string text) {
    std::vector<std::string> lines;
    while (text.size() > kLimitWidth) {
        const std::size_t blank = text.rfind(' ', kLimitWidth - 1);
        if (blank == std::string::npos || blank == 0) {
            lines.push_back(text.substr(0, kLimitWidth));
            text.erase(0, kLimitWidth);
            continue;
        }
        lines.push_back(text.substr(0, blank));
        text.erase(0, blank);
    }
    lines.push_back(text);
    return lines;
}

std::string list_limit_text() {
    std::string text = "Employees:";
    const PREmpRecord saved = PRE;
    const LimListRecord saved_ll = LL;
    Access_LimList().Clear();
    LL.LimitsFile = kLimitsFile;
    LL.LimitID = PRLIM.LimitID;
    Access_LimList().Set(LL_KEYLIMIT, LL_KEYLIMIT);
    while (Access_LimList().Next() == data::Level::Benign && LL.LimitsFile == kLimitsFile &&
           LL.LimitID == PRLIM.LimitID) {
        if (!(LL.ListName == kEmployeeList)) continue;
        Access_PREmp().Clear();
        PRE.EmployeeID = LL.Numeric;
        if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != data::Level::Benign) Access_PREmp().Clear();
        text += " (" + std::to_string(LL.Numeric) + ") " + PRE.FirstName.clip() + " " + PRE.LastName.clip();
        if (!PRE.Suffix.clip().empty()) {
            std::string suffix = PRE.Suffix.str();  // as stored, all 8 characters
            suffix.resize(8, ' ');
            text += " " + suffix;
        }
    }
    PRE = saved;
    LL = saved_ll;
    return text;
}

}  // namespace

std::string accrual_text(const Decimal& rate, std::string_view type, const Decimal& frequency,
                         std::string_view interval) {
    if (rate.is_zero()) return "No Accrual Defined";
    std::string text = rate.to_string() + " " + (clip(type) == "H" ? "Hour" : "Dollar");
    if (rate > Decimal(1)) text += "s";
    if (frequency <= Decimal(1))
        text += " per " + clip(interval);
    else
        text += " every " + frequency.to_string() + " " + clip(interval) + "s";
    return cut(text, 30);
}

std::string stored_cost_code(std::string_view code) {
    const std::size_t len = std::min<std::size_t>(COSTCODELEN, code.size());
    std::string head(code.substr(0, len));
    head.resize(10, ' ');
    const std::string tail = len < code.size() ? std::string(code.substr(len, 4)) : std::string();
    return head + tail;
}

std::vector<std::string> time_off_limit_lines() {
    std::vector<std::string> lines;
    lines.emplace_back("Payroll > Reports > Time Off Report");
    lines.push_back("Report Title: " + PRLIM.ReportTitle.clip());
    const Day from = PRLIM.DATEFROM;
    const Day to = PRLIM.DATETO;
    if (from && to && from == to)
        lines.push_back("Timesheet Date: " + plain_date(from));
    else if (to && !from)
        lines.push_back("Timesheet Dates through " + plain_date(to));
    else if (from && !to)
        lines.push_back("Timesheet Dates from " + plain_date(from) + " to present");
    else if (from && to)
        lines.push_back("Timesheet Dates from " + plain_date(from) + " to " + plain_date(to));
    else
        lines.emplace_back("All Timesheet Dates");
    if (PRLIM.PRINTINACTIVE == 1) lines.emplace_back("Includes Inactive Employees");
    if (PRLIM.SELECTEDEMPLOYEES == 1) {
        lines.push_back("Employees: " + std::to_string(PRLIM.EMPLOYEEFROM) + " to " +
                        std::to_string(PRLIM.EMPLOYEETO));
    } else if (PRLIM.SELECTEDEMPLOYEES == 2) {
        while (lines.size() < 4) lines.emplace_back();
        for (std::string& l : wrap_at_blanks(list_limit_text())) lines.push_back(std::move(l));
    }
    if (!EXECPR) lines.emplace_back("Executive Payroll Records Excluded");
    return lines;
}

std::string time_off_view_filter() {
    std::vector<std::string> clauses;
    const Day from = PRLIM.DATEFROM;
    const Day to = PRLIM.DATETO;
    if (from && to && from == to)
        clauses.push_back("PRDET:Date = " + std::to_string(from));
    else if (from && to)
        clauses.push_back("(PRDET:Date >= " + std::to_string(from) +
                          " and PRDET:Date <= " + std::to_string(to) + ")");
    else if (from)
        clauses.push_back("PRDET:Date >= " + std::to_string(from));
    else if (to)
        clauses.push_back("PRDET:Date <= " + std::to_string(to));
    if (PRLIM.SELECTEDEMPLOYEES == 1) {
        if (PRLIM.EMPLOYEEFROM == PRLIM.EMPLOYEETO)
            clauses.push_back("PRDET:EmployeeID = " + std::to_string(PRLIM.EMPLOYEEFROM));
        else
            clauses.push_back("(PRDET:EmployeeID >= " + std::to_string(PRLIM.EMPLOYEEFROM) +
                              " and PRDET:EmployeeID <= " + std::to_string(PRLIM.EMPLOYEETO) + ")");
    }
    if (PRLIM.PRINTINACTIVE == 0) clauses.emplace_back("PRE:Status = 1");
    std::string filter;
    for (const std::string& c : clauses) filter += (filter.empty() ? "" : " and ") + c;
    return filter;
}

// ----- the report -----

namespace {

// Executive employees only for users with the executive right.
bool shown(const PREmpRecord& employee) {
    return EXECPR || employee.Executive != 1;
}

}  // namespace

class PrintVacationReport final : public core::ReportRun {
  public:
    PrintVacationReport() : ReportRun("PrintVacationReport") {}

  protected:
    report::ReportLayout layout() override;
    void open_files() override {
        for_files([](data::RelationManager& f) { f.Open(); });
    }
    void close_files() override {
        for_files([](data::RelationManager& f) { f.Close(); });
    }
    std::string report_title() override { return std::string(kTitle); }
    std::vector<std::string> export_headings() override;
    void add_limits() override {
        for (const std::string& l : time_off_limit_lines()) add_limit_line(l);
    }
    void scan() override;
    std::int64_t primary_records() override { return Access_PRDetail().Records(); }

  private:
    template <class F>
    static void for_files(F f) {
        for (auto* r : {&Relate_GLFISCAL(), &Relate_PRDed(), &Relate_PRDetail(), &Relate_UserDef(),
                        &Relate_PREmp(), &Relate_PRTrans()})
            f(*r);
    }
    void set_captions();
    bool gather_lines();
    bool in_selection(std::uint32_t id) const;
    EmployeeEntry& entry_for(std::uint32_t id);
    EmployeeEntry make_entry() const;
    void add_quiet_employees();
    void print_bands();
    void print_employee(const EmployeeEntry& e);

    std::map<std::uint32_t, EmployeeEntry> employees_;
    std::vector<LineEntry> lines_;
    Figures grand_;
    std::set<std::uint32_t> listed_;
    std::vector<std::string> accounts_;
    std::vector<std::string> cost_codes_;
    // What the bands show as they print.
    const EmployeeEntry* employee_ = nullptr;
    std::string employee_name_;
    const LineEntry* line_ = nullptr;
    const Figures* totals_ = nullptr;
};

namespace {

// Value columns: hours and amount of each category, right of the charged account.
constexpr Mils kValueLeft = 4050;
constexpr Mils kHoursWidth = 500;
constexpr Mils kAmountWidth = 650;
constexpr Mils kPairWidth = kHoursWidth + kAmountWidth;
constexpr Mils kRowHeight = 170;
constexpr Mils kTextHeight = 160;

// Each column's heading and values a blank clear of the next column's ("Check Number" fills its
// box).
constexpr ControlRow kColumnHeadings[] = {
    {ControlKind::String, "?HEADING:EMPLOYEE", {0, 640, 700, kTextHeight}, "Employee"},
    {ControlKind::String, "?HEADING:DATE", {150, 780, 550, kTextHeight}, "Date"},
    {ControlKind::String, "?HEADING:CHECKNO", {750, 780, 750, kTextHeight}, "Check Number"},
    {ControlKind::String, "?HEADING:CHECKDATE", {1550, 780, 620, kTextHeight}, "Check Date"},
    {ControlKind::String, "?HEADING:ACCOUNT", {2200, 780, 1800, kTextHeight}, "Charged Account"},
};

Mils hours_x(int category) {
    return kValueLeft + category * kPairWidth;
}

}  // namespace

report::ReportLayout PrintVacationReport::layout() {
    report::ReportLayout l;
    l.font.size = 8;
    add_standard_bands(l);
    report::Band& header = *l.band("?HEADER");
    header.add(kColumnHeadings);
    for (int c = 0; c < kCategories; ++c) {
        const Mils x = hours_x(c);
        header
            .string(kCategoryTable[c].column, {x, 640, kPairWidth, kTextHeight},
                    kCategoryTable[c].default_title)
            .aligned(Align::Center);
        header.string("?HEADING:HOURS" + std::to_string(c + 1), {x, 780, kHoursWidth, kTextHeight}, "Hours")
            .aligned(Align::Right);
        header
            .string("?HEADING:AMOUNT" + std::to_string(c + 1),
                    {x + kHoursWidth, 780, kAmountWidth, kTextHeight}, "Amount")
            .aligned(Align::Right);
    }
    header.line("?HEADING:RULE", {0, 940, 7500, 0});

    report::Band& name = l.detail("?EMPLOYEEHEADER", 220);
    name.field("?EQ:NAME", {0, 40, 4000, kTextHeight}, "@s30", [this] { return Value(employee_name_); })
        .with_font({"Arial", 8, report::kBlack, report::FONT_BOLD});

    for (int c = 0; c < kCategories; ++c) {
        report::Band& b = l.detail(kCategoryTable[c].band, kRowHeight);
        b.field("?TITLE", {150, 0, 1000, kTextHeight}, "@s20",
                [c] { return Value(category_title(kCategoryTable[c])); });
        b.field("?DESCRIPTION", {1200, 0, 2000, kTextHeight}, "@s30",
                [this, c] { return Value(employee_->accrual[c]); });
        b.field("?REMAINING", {3250, 0, 700, kTextHeight}, "@n-12.2", [this, c] {
             return Value(employee_->remaining[c]);
         }).aligned(Align::Right);
        b.string("?REMAININGPROMPT", {4000, 0, 800, kTextHeight}, "Remaining");
    }

    report::Band& detail = l.detail("?DETAIL", kRowHeight);
    detail.field("?LPQ:DATE", {150, 0, 550, kTextHeight}, "@d01b", [this] { return Value(line_->date); });
    detail.field("?LPQ:CHECKNO", {750, 0, 750, kTextHeight}, "@s20", [this] { return Value(line_->check); });
    detail.field("?LPQ:DATEPAID", {1550, 0, 620, kTextHeight}, "@d01b",
                 [this] { return Value(line_->paid); });
    detail.field("?LPQ:ACCOUNT", {2200, 0, 1800, kTextHeight}, "@s30",
                 [this] { return Value(line_->account); });

    const auto value_columns = [](report::Band& b, Mils y, std::function<const Figures&()> figures) {
        for (int c = 0; c < kCategories; ++c) {
            b.field("?HOURS" + std::to_string(c + 1), {hours_x(c), y, kHoursWidth, kTextHeight}, "@n-10.2b",
                    [figures, c] { return Value(figures().hours[c]); })
                .aligned(Align::Right);
            b.field("?AMOUNT" + std::to_string(c + 1),
                    {hours_x(c) + kHoursWidth, y, kAmountWidth, kTextHeight}, "@n-13.2b",
                    [figures, c] { return Value(figures().amount[c]); })
                .aligned(Align::Right);
        }
    };
    value_columns(detail, 0, [this]() -> const Figures& { return line_->figures; });

    report::Band& total = l.detail("?EMPLOYEETOTAL", 260);
    total.line("?TOTALRULE", {kValueLeft, 20, 7500 - kValueLeft, 0});
    total.string("?TOTALSFOR", {1600, 60, 550, kTextHeight}, "Totals for");
    total.field("?EQ:NAME", {2200, 60, 1800, kTextHeight}, "@s30", [this] { return Value(employee_name_); });
    value_columns(total, 60, [this]() -> const Figures& { return *totals_; });

    report::Band& grand = l.detail("?GRANDTOTAL", 300);
    grand.line("?GRANDRULE", {0, 40, 7500, 0}, 20);
    grand.string("?GRANDTOTALS", {2200, 100, 1800, kTextHeight}, "Grand Totals")
        .with_font({"Arial", 8, report::kBlack, report::FONT_BOLD});
    value_columns(grand, 100, [this]() -> const Figures& { return grand_; });
    return l;
}

std::vector<std::string> PrintVacationReport::export_headings() {
    return {"\t\t\t\t\t" + SYS.VacationTitle.clip() + "\t\t" + SYS.SickTitle.clip() + "\t\t" +
                SYS.PensionTitle.clip(),
            "Employee\tDate\tCheck Number\tCheck Date\tCharged "
            "Account\tHours\tAmount\tHours\tAmount\tHours\tAmount"};
}

void PrintVacationReport::set_captions() {
    for (const Category& c : kCategoryTable) {
        const std::string t = (SYS.*c.title).clip();
        if (!t.empty() && t != c.default_title)
            if (report::Control* caption = report().control(c.column)) caption->text = t;
    }
}

bool PrintVacationReport::in_selection(std::uint32_t id) const {
    switch (PRLIM.SELECTEDEMPLOYEES) {
        case 1:
            return id >= PRLIM.EMPLOYEEFROM && id <= PRLIM.EMPLOYEETO;
        case 2:
            return listed_.contains(id);
        default:
            return true;
    }
}

EmployeeEntry PrintVacationReport::make_entry() const {
    EmployeeEntry e;
    e.id = PRE.EmployeeID;
    e.name = cut(PRE.FullName.clip(), 30);
    e.sort_name = PRE.LastName.clip() + " " + PRE.FirstName.clip();
    for (int c = 0; c < kCategories; ++c) {
        const Category& k = kCategoryTable[c];
        e.accrual[c] = accrual_text(Decimal::from_double(PRE.*k.rate), (PRE.*k.type).view(), k.frequency(),
                                    (PRE.*k.interval).view());
        // The remaining amount is kept as a floating number; it is shown to the cent.
        e.remaining[c] = Decimal::from_double(PRE.*k.remaining).rounded(2);
    }
    return e;
}

EmployeeEntry& PrintVacationReport::entry_for(std::uint32_t id) {
    auto it = employees_.find(id);
    if (it != employees_.end()) return it->second;
    return employees_.emplace(id, make_entry()).first->second;
}

bool PrintVacationReport::gather_lines() {
    accounts_.clear();
    cost_codes_.clear();
    for (const Category& c : kCategoryTable) {
        if (!selected(c)) continue;
        for (const std::string& a : {(SYS.*c.account).clip(), (SYS.*c.account2).clip()})
            if (!a.empty() && std::find(accounts_.begin(), accounts_.end(), a) == accounts_.end())
                accounts_.push_back(a);
        const std::string code = (SYS.*c.cost_code).clip();
        if (!code.empty()) {
            const std::string stored = stored_cost_code(code);
            if (std::find(cost_codes_.begin(), cost_codes_.end(), stored) == cost_codes_.end())
                cost_codes_.push_back(stored);
        }
    }
    if (accounts_.empty() && cost_codes_.empty()) {
        message(
            "No accounts or cost codes have been specified for tracking |Vacation / Sick Pay / Pension.  "
            "Select 'Accounts & Accrual |Distribution' from the Setup > Accounting Options > Payroll |"
            "Options menu to complete the setup.",
            "Incomplete Setup");
        return true;
    }
    if (PRLIM.SELECTEDEMPLOYEES == 2 && listed_.empty()) return true;

    data::View view(Access_PRDetail());
    view.Join(Access_PRTrans(), {{"PRTR:TransID", "PRDET:TransID"}});
    view.Join(Access_PREmp(), {{"PRE:EmployeeID", "PRDET:EmployeeID"}});
    view.Order(PRDET_KEYEMPLOYEEID);
    if (view.Filter(time_off_view_filter()) != data::Level::Benign || view.Open() != data::Level::Benign) {
        message(data::error() + " Reading PRDetail", "Time Off Report", Icon::Exclamation);
        return false;
    }
    while (view.Next() == data::Level::Benign) {
        if (PRLIM.SELECTEDEMPLOYEES == 2 && !listed_.contains(PRDET.EmployeeID)) continue;
        if (!shown(PRE)) continue;
        const bool ledger = PRDET.DetailType == "G/L Account";
        const bool job = PRDET.DetailType == "Job";
        const std::string account = PRDET.GLAccount.clip();
        const std::string cost_code = cut(PRDET.CostCode.view(), 14);
        LineEntry line;
        bool counted = false;
        for (int c = 0; c < kCategories; ++c) {
            const Category& k = kCategoryTable[c];
            if (!selected(k)) continue;
            const std::string code = (SYS.*k.cost_code).clip();
            const bool charged =
                (ledger && !account.empty() &&
                 (account == (SYS.*k.account).clip() || account == (SYS.*k.account2).clip())) ||
                (job && !code.empty() && text_equal(cost_code, stored_cost_code(code)));
            if (!charged) continue;
            line.figures.hours[c] =
                Decimal(PRDET.RegHours) + Decimal(PRDET.OvtHours) + Decimal(PRDET.PremiumHours);
            line.figures.amount[c] = PRDET.Amount;
            counted = true;
        }
        if (!counted) continue;
        line.employee = PRDET.EmployeeID;
        line.account =
            ledger ? "Account " + account : "Job " + PRDET.JobID.clip() + " Code " + PRDET.CostCode.clip();
        line.account = cut(line.account, 30);
        EmployeeEntry& e = entry_for(PRDET.EmployeeID);
        e.totals.add(line.figures);
        grand_.add(line.figures);
        if (!PRTR.CheckNo.clip().empty()) {
            line.paid = PRTR.CheckDate;
            line.check = PRTR.CheckNo.clip();
        } else {
            line.check = "Unpaid";
        }
        line.date = PRDET.Date;
        lines_.push_back(std::move(line));
    }
    view.Close();
    return true;
}

void PrintVacationReport::add_quiet_employees() {
    Access_PREmp().Set();
    while (Access_PREmp().Next() == data::Level::Benign) {
        if (employees_.contains(PRE.EmployeeID)) continue;
        if (PRE.Status != 1 && PRLIM.PRINTINACTIVE == 0) continue;
        if (!shown(PRE)) continue;
        if (!in_selection(PRE.EmployeeID)) continue;
        employees_.emplace(PRE.EmployeeID, make_entry());
    }
}

void PrintVacationReport::scan() {
    employees_.clear();
    lines_.clear();
    grand_ = {};
    set_captions();
    listed_.clear();
    if (PRLIM.SELECTEDEMPLOYEES == 2)
        for (std::uint32_t id : listed_employees()) listed_.insert(id);
    if (!gather_lines()) return;
    if (PRLIM.INCLUDEPERSONALDATA) add_quiet_employees();
    print_bands();
}

void PrintVacationReport::print_bands() {
    if (lines_.empty() && !PRLIM.INCLUDEPERSONALDATA) {
        employee_name_ = "No Time Off Taken";
        print_bar("?EMPLOYEEHEADER");
        return;
    }
    std::vector<const EmployeeEntry*> order;
    for (const auto& [id, e] : employees_) order.push_back(&e);
    std::stable_sort(order.begin(), order.end(), [](const EmployeeEntry* a, const EmployeeEntry* b) {
        return upper(a->sort_name) < upper(b->sort_name);
    });
    std::stable_sort(lines_.begin(), lines_.end(), [](const LineEntry& a, const LineEntry& b) {
        return a.employee != b.employee ? a.employee < b.employee : a.date < b.date;
    });
    for (const EmployeeEntry* e : order) print_employee(*e);
    totals_ = &grand_;
    print_bar("?GRANDTOTAL");
    std::string row = "\t\t\t\tGrand Totals";
    for (int c = 0; c < kCategories; ++c)
        row += "\t" + export_value(grand_.hours[c]) + "\t" + export_value(grand_.amount[c]);
    export_row(row);
}

void PrintVacationReport::print_employee(const EmployeeEntry& e) {
    employee_ = &e;
    employee_name_ = e.name;
    print_bar("?EMPLOYEEHEADER");
    export_row(clip(e.name));
    if (PRLIM.INCLUDEUNIONFRINGES) {
        for (int c = 0; c < kCategories; ++c) {
            const Category& k = kCategoryTable[c];
            if (!selected(k)) continue;
            print_bar(k.band);
            export_row(category_title(k) + "\t" + clip(e.accrual[c]) + "\t\t" + e.remaining[c].to_string(2) +
                       " Remaining");
        }
    }
    const auto first = std::lower_bound(lines_.begin(), lines_.end(), e.id,
                                        [](const LineEntry& l, std::uint32_t id) { return l.employee < id; });
    for (auto it = first; it != lines_.end() && it->employee == e.id; ++it) {
        line_ = &*it;
        print_bar("?DETAIL");
        std::string row = "\t" + export_date(it->date) + "\t" + it->check + "\t" + export_date(it->paid) +
                          "\t" + it->account;
        for (int c = 0; c < kCategories; ++c)
            row += "\t" + export_value(it->figures.hours[c]) + "\t" + export_value(it->figures.amount[c]);
        export_row(row);
    }
    totals_ = &e.totals;
    print_bar("?EMPLOYEETOTAL");
    std::string row = "\t\t\t\tTotals for " + clip(e.name);
    for (int c = 0; c < kCategories; ++c)
        row += "\t" + export_value(e.totals.hours[c]) + "\t" + export_value(e.totals.amount[c]);
    export_row(row);
}

namespace {

Value PrintVacationReportEntry(std::span<const Value>) {
    // The report names its own PDF, so an offered or e-mailed PDF never takes the name another
    // report left behind.
    PDFFILENAME = core::report_pdf_file(kVacationReportPdf);
    PrintVacationReport run;
    return Value(run.run());
}

}  // namespace

QALPR_PROCEDURE(PrintVacationReport, Report, "", &PrintVacationReportEntry);

}  // namespace qal::employees
