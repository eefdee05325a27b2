// The deduction report: one row per selected employee with the deduction (or the deductions
// combined) withheld, the employer's match, gross and qualifying wages and hours of the year,
// quarter or dates the definition chooses, and the note of a user-defined field.
#include <algorithm>
#include <set>

#include "core/AccessRights.h"
#include "core/EmployeeWalk.h"
#include "core/ExportNumber.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportLimitLines.h"
#include "core/ReportRun.h"
#include "core/ReportServer.h"
#include "core/SsnText.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorD.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/UserDef.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/globals.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "reports/earnings/DeductionDefinition.h"

namespace qal::reports::earnings {

namespace {

using data::Level;
using report::Align;
using report::Mils;

constexpr Mils kDeductionLine = 160;

// One printed employee.
struct DeductionRow {
    std::uint32_t employee = 0;
    std::string name, ssn, note;
    Day birth = 0, hire = 0, termination = 0;
    Decimal qualifying, gross, deduction, match, hours;
};

// The history figures of one period: gross, the three hours, deduction and match.
struct PeriodFigures {
    Decimal gross, hours, deduction, match;
};

PeriodFigures history_figures(int selection) {
    switch (selection) {
        case 1:
            return {
                PRP.Q1FedGrossUser,
                PRP.Q1RegHoursUser.value() + PRP.Q1OvertimeHoursUser.value() + PRP.Q1PremiumHoursUser.value(),
                PRPD.QUARTER1USER, PRPD.MATCHQUARTER1USER};
        case 2:
            return {
                PRP.Q2FedGrossUser,
                PRP.Q2RegHoursUser.value() + PRP.Q2OvertimeHoursUser.value() + PRP.Q2PremiumHoursUser.value(),
                PRPD.QUARTER2USER, PRPD.MATCHQUARTER2USER};
        case 3:
            return {
                PRP.Q3FedGrossUser,
                PRP.Q3RegHoursUser.value() + PRP.Q3OvertimeHoursUser.value() + PRP.Q3PremiumHoursUser.value(),
                PRPD.QUARTER3USER, PRPD.MATCHQUARTER3USER};
        case 4:
            return {
                PRP.Q4FedGrossUser,
                PRP.Q4RegHoursUser.value() + PRP.Q4OvertimeHoursUser.value() + PRP.Q4PremiumHoursUser.value(),
                PRPD.QUARTER4USER, PRPD.MATCHQUARTER4USER};
        default:
            return {PRP.YTDFedGrossUser,
                    PRP.YTDRegHoursUser.value() + PRP.YTDOvertimeHoursUser.value() +
                        PRP.YTDPremiumHoursUser.value(),
                    PRPD.YEARUSER, PRPD.MATCHYEARUSER};
    }
}

constexpr std::string_view kDeductionAmountExport = "@n-19.2";
std::string day_cell(Day d) {
    return trim(format_date(d, "@d1b"));
}

const std::string* user_field(int n) {
    const FixedString<40>* fields[] = {&PRE.UD1,  &PRE.UD2,  &PRE.UD3,  &PRE.UD4,  &PRE.UD5,
                                       &PRE.UD6,  &PRE.UD7,  &PRE.UD8,  &PRE.UD9,  &PRE.UD10,
                                       &PRE.UD11, &PRE.UD12, &PRE.UD13, &PRE.UD14, &PRE.UD15};
    static thread_local std::string text;
    if (n < 1 || n > 15) return nullptr;
    text = fields[n - 1]->clip();
    return &text;
}

}  // namespace

class PrintDeductionReport final : public core::ReportRun {
  public:
    PrintDeductionReport() : ReportRun("PrintDeductionReport") {}

  protected:
    report::ReportLayout layout() override;
    std::span<data::RelationManager* const> own_files() const override {
        return {files().begin(), files().size()};
    }
    std::string report_title() override;
    std::vector<std::string> export_headings() override;
    void add_limits() override;
    void scan() override;
    std::int64_t primary_records() override { return Access_PREmp().Records(); }

  private:
    static std::initializer_list<data::RelationManager*> files() {
        static const std::initializer_list<data::RelationManager*> all = {
            &Relate_PREmp(),    &Relate_PRTrans(), &Relate_PRTDed(),   &Relate_PRPrior(),
            &Relate_PRPriorD(), &Relate_PRDed(),   &Relate_GLFISCAL(), &Relate_UserDef()};
        return all;
    }
    std::vector<std::uint32_t> deductions() const;
    std::string date_range() const;
    void pass(std::uint32_t deduction, DeductionRow& row, bool& history, std::set<std::int32_t>& counted,
              double& qualifying);
    bool qualifying_on() const { return def_.INCLUDEEARNINGSSUMMARY == 1; }
    core::EmployeeSelection selection_of_definition() const {
        core::EmployeeSelection s;
        s.mode = def_.SELECTEDEMPLOYEES == 1   ? core::EmployeeSelection::Mode::Range
                 : def_.SELECTEDEMPLOYEES == 2 ? core::EmployeeSelection::Mode::List
                                               : core::EmployeeSelection::Mode::All;
        s.by_id = def_.PRINTORDER == "N";
        s.from_id = def_.EMPLOYEEFROM;
        s.to_id = def_.EMPLOYEETO;
        s.stored_name_from = def_.NameFrom.clip();
        s.stored_name_to = def_.NameTo.clip();
        s.limit_id = def_.LimitID;
        s.include_inactive = def_.PRINTINACTIVE == 1;
        return s;
    }
    void print_row(const DeductionRow& r);

    PRLimitsRecord def_;
    bool show_ssn_ = false;
    std::string range_text_, multiple_text_;
    std::set<std::uint16_t> periods_;
    const DeductionRow* shown_ = nullptr;
    DeductionRow totals_;
};

report::ReportLayout PrintDeductionReport::layout() {
    report::ReportLayout l;
    l.font.size = 8;
    add_standard_bands(l);
    report::Band& header = *l.band("?HEADER");
    header.at.h = 1050;
    l.body.y = 1350;
    l.body.h = 8650;
    header.field("?DATERANGEINDICATOR", {1500, 520, 4500, 140}, "@s50", [this] { return Value(range_text_); })
        .aligned(Align::Center);
    header
        .field("?MULTIPLEDEDUCTIONINDICATOR", {500, 670, 6500, 140}, "@s255",
               [this] { return Value(multiple_text_); })
        .aligned(Align::Left);  // the picture pads it: centred, it would start off the page
    struct Column {
        const char* id;
        Mils x, w;
        const char* upper;
        const char* lower;
        const char* picture;
        Align align;
    };
    static constexpr Column kColumns[] = {
        {"NAME", 0, 1400, "", "Employee Name", "@s50", Align::Left},
        {"SSN", 1400, 650, "", "SSN", "@s12", Align::Left},
        {"BIRTH", 2050, 550, "", "Birth Date", "@d1b", Align::Left},
        {"HIRE", 2600, 550, "", "Hire Date", "@d1b", Align::Left},
        {"TERM", 3150, 600, "Termination", "Date", "@d1b", Align::Left},
        {"QUAL", 3750, 620, "Qualifying", "Wages", "@n14.2b", Align::Right},
        {"GROSS", 4370, 620, "Gross", "Wages", "@n14.2b", Align::Right},
        {"DED", 4990, 620, "Employee", "Deduction", "@n14.2b", Align::Right},
        {"MATCH", 5610, 600, "Employer", "Match", "@n14.2b", Align::Right},
        {"HOURS", 6210, 500, "Hours", "Worked", "@n11.2b", Align::Right},
        {"NOTE", 6750, 750, "", "Notes", "@s20", Align::Left},
    };
    for (const Column& c : kColumns) {
        if (*c.upper)
            header.string(std::string("?HEAD:") + c.id + "1", {c.x, 830, c.w, kDeductionLine}, c.upper)
                .aligned(c.align);
        header
            .string(std::string("?HEAD:") + c.id + "2", {c.x, 830 + kDeductionLine, c.w, kDeductionLine},
                    c.lower)
            .aligned(c.align);
    }
    const auto value = [this](std::string_view id) -> std::function<Value()> {
        const auto of = [this](auto get) { return [this, get] { return shown_ ? get(*shown_) : Value(); }; };
        if (id == "NAME") return of([](const DeductionRow& r) { return Value(r.name); });
        if (id == "SSN") return of([](const DeductionRow& r) { return Value(r.ssn); });
        if (id == "BIRTH")
            return of([](const DeductionRow& r) { return Value(static_cast<long long>(r.birth)); });
        if (id == "HIRE")
            return of([](const DeductionRow& r) { return Value(static_cast<long long>(r.hire)); });
        if (id == "TERM")
            return of([](const DeductionRow& r) { return Value(static_cast<long long>(r.termination)); });
        if (id == "QUAL") return of([](const DeductionRow& r) { return Value(r.qualifying); });
        if (id == "GROSS") return of([](const DeductionRow& r) { return Value(r.gross); });
        if (id == "DED") return of([](const DeductionRow& r) { return Value(r.deduction); });
        if (id == "MATCH") return of([](const DeductionRow& r) { return Value(r.match); });
        if (id == "HOURS") return of([](const DeductionRow& r) { return Value(r.hours); });
        return of([](const DeductionRow& r) { return Value(r.note); });
    };
    report::Band& d = l.detail("?DETAIL", kDeductionLine + 20);
    for (const Column& c : kColumns)
        d.field(std::string("?PQ:") + c.id, {c.x, 10, c.w, kDeductionLine}, c.picture, value(c.id))
            .aligned(c.align);
    report::Band& t = l.detail("?TOTALS", 2 * kDeductionLine + 20);
    t.line("?TOTALS:RULE", {3750, 10, 2960, 0});
    t.string("?TOTALS:TITLE", {0, 40, 1500, kDeductionLine}, "Totals:");
    for (const Column& c : kColumns)
        if (std::string_view(c.picture).starts_with("@n"))
            t.field(std::string("?LOC:TOTAL") + c.id, {c.x, 40, c.w, kDeductionLine}, c.picture, value(c.id))
                .aligned(Align::Right)
                .kept_in_box(6);  // a year of a plan reaches the millions
    return l;
}

std::vector<std::uint32_t> PrintDeductionReport::deductions() const {
    std::vector<std::uint32_t> numbers;
    auto& ll = Access_LimList();
    ll.Clear();
    LL.LimitsFile = "PRLimits";
    LL.LimitID = def_.LimitID;
    ll.Set(LL_KEYLIMIT, LL_KEYLIMIT);
    while (ll.Next() == Level::Benign && LL.LimitsFile == "PRLimits" && LL.LimitID == def_.LimitID)
        if (text_equal(LL.ListName.clip(), kDeductionList)) numbers.push_back(LL.Numeric);
    return numbers;
}

std::string PrintDeductionReport::report_title() {
    if (PRLIM.INCLUDEOTHER != kSingleDeduction) return "Deduction Report - Combined Deductions";
    Access_PRDed().Clear();
    PRD.DEDNUMBER = static_cast<std::uint16_t>(PRLIM.REFTO.value().to_int64());
    if (Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) != Level::Benign) PRD = {};
    return "Deduction Report - " + PRD.Description.clip();
}

std::string PrintDeductionReport::date_range() const {
    static constexpr const char* kPeriods[] = {"Report for Entire Year of ", "Report for 1st Quarter of ",
                                               "Report for 2nd Quarter of ", "Report for 3rd Quarter of ",
                                               "Report for 4th Quarter of "};
    if (def_.QUARTER <= 4) return kPeriods[def_.QUARTER] + std::to_string(def_.W2YEAR);
    const auto d = [](Day day) { return trim(format_date(day, "@d02")); };
    const bool one = def_.DATEFROM == def_.DATETO;
    if (def_.QUARTER == 5)
        return one ? "Pay Period Ending " + d(def_.DATETO)
                   : "Pay Period Ending Dates from " + d(def_.DATEFROM) + " to " + d(def_.DATETO);
    return one ? "Check Date: " + d(def_.DATETO)
               : "Check Dates from " + d(def_.DATEFROM) + " to " + d(def_.DATETO);
}

std::vector<std::string> PrintDeductionReport::export_headings() {
    def_ = PRLIM;
    range_text_ = cut(date_range(), 50);
    multiple_text_.clear();
    if (def_.INCLUDEOTHER != kSingleDeduction) {
        multiple_text_ = "Included Deductions:";
        bool first = true;
        for (std::uint32_t n : deductions()) {
            Access_PRDed().Clear();
            PRD.DEDNUMBER = static_cast<std::uint16_t>(n);
            const std::string desc =
                Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) == Level::Benign ? PRD.Description.clip() : "";
            multiple_text_ += (first ? " " : ", ") + desc;
            first = false;
        }
        multiple_text_ = cut(multiple_text_, 300);
    }
    const bool q = qualifying_on();
    return {
        range_text_ + "\t\t" + trim(multiple_text_), "",
        std::string("\t\t\t\tTermination\t") + (q ? "Qualifying\t" : "") + "Gross\tEmployee\tEmployer\tHours",
        std::string("Employee Name\tSSN\tBirth Date\tHire Date\tDate\t") + (q ? "Wages\t" : "") +
            "Wages\tDeduction\tMatch\tWorked\tNotes"};
}

void PrintDeductionReport::add_limits() {
    def_ = PRLIM;
    run_values().pdf_file = core::report_pdf_file("Deduction Report.pdf");
    run_values().clear_choices();
    show_ssn_ = core::UserHasRight(&UserFileRecord::ViewConfidential);
    if (!qualifying_on())
        for (const char* c : {"?HEAD:QUAL1", "?HEAD:QUAL2", "?PQ:QUAL", "?LOC:TOTALQUAL"})
            if (report::Control* control = report().control(c)) control->hide = true;
    add_limit_line("Payroll > Reports > Deduction Report");
    add_limit_line("Report Title: " + def_.ReportTitle.clip());
    if (def_.PRINTINACTIVE == 1) add_limit_line("Includes Inactive Employees");
    if (!EXECPR) add_limit_line("Executive Payroll Records Excluded");
    if (def_.LOCALTAX == 1) add_limit_line("Includes Employees with No Deduction");
    if (def_.NONTAXDEDUCTIONS == 1) add_limit_line("Includes Employees who Did Not Work");
    core::EmployeeSelection s = selection_of_definition();
    for (const std::string& line : core::employee_selection_lines(s)) add_limit_line(line);
    for (const std::string& line : core::user_defined_lines(s)) add_limit_line(line);
}

void PrintDeductionReport::pass(std::uint32_t deduction, DeductionRow& row, bool& history,
                                std::set<std::int32_t>& counted, double& qualifying) {
    const bool by_dates = def_.QUARTER >= 5;
    const std::uint16_t year = by_dates ? static_cast<std::uint16_t>(year_of(def_.DATETO)) : def_.W2YEAR;
    Access_PRPriorD().Clear();
    PRPD.EmployeeID = PRE.EmployeeID;
    PRPD.DedNumber = Decimal(static_cast<std::int64_t>(deduction));
    PRPD.EARNINGSYEAR = year;
    if (Access_PRPriorD().TryFetch(PRPD_KEYEMPLOYEEDEDYEAR) == Level::Benign)
        history = true;
    else
        PRPD = {};
    if (qualifying_on() || by_dates) {
        row.gross = Decimal(0);
        auto& tr = Access_PRTrans();
        tr.Clear();
        PRTR.EmployeeID = PRE.EmployeeID;
        tr.Set(PRTR_KEYEMPLOYEEID, PRTR_KEYEMPLOYEEID);
        while (tr.Next() == Level::Benign && PRTR.EmployeeID == PRE.EmployeeID) {
            bool selected = false;
            if (def_.QUARTER == 5)
                selected = PRTR.PeriodEndDate >= def_.DATEFROM && PRTR.PeriodEndDate <= def_.DATETO;
            else if (def_.QUARTER == 6)
                selected = PRTR.CheckDate >= def_.DATEFROM && PRTR.CheckDate <= def_.DATETO;
            else
                selected = periods_.contains(PRTR.FPPaid);
            if (!selected) continue;
            const Decimal hours = PRTR.RegHours.value() + PRTR.OvtHours.value() + PRTR.PremiumHours.value();
            row.gross += PRTR.GrossPay;
            if (!history) row.hours += hours;
            bool carries = false;
            auto& ded = Access_PRTDed();
            ded.Clear();
            PRTRD.TRANSID = static_cast<std::uint32_t>(PRTR.TransID);
            PRTRD.DEDNUMBER = static_cast<std::uint16_t>(deduction);
            ded.Set(PRTRD_KEYTRANSDED, PRTRD_KEYTRANSDED);
            while (ded.Next() == Level::Benign && PRTRD.TRANSID == static_cast<std::uint32_t>(PRTR.TransID) &&
                   PRTRD.DEDNUMBER == deduction) {
                if (by_dates) {
                    row.deduction += PRTRD.AMOUNT;
                    row.match += PRTRD.EMPLOYERAMOUNT;
                    if (!carries) row.hours += hours;
                }
                carries = true;
            }
            if (carries && qualifying_on() && counted.insert(PRTR.TransID).second)
                qualifying += PRTR.GrossPay.value().to_double();
        }
        row.qualifying = std::max(row.qualifying, Decimal::from_double(qualifying, 2));
    }
    if (!by_dates) {
        Access_PRPrior().Clear();
        PRP.EmployeeID = PRE.EmployeeID;
        PRP.EarningsYear = def_.W2YEAR;
        if (Access_PRPrior().TryFetch(PRP_KEYEMPLOYEEYEAR) != Level::Benign) PRP = {};
        const PeriodFigures f = history_figures(def_.QUARTER);
        row.gross = std::max(row.gross, f.gross);
        row.deduction += f.deduction;
        row.match += f.match;
        row.hours = std::max(row.hours, f.hours);
    }
}

void PrintDeductionReport::scan() {
    def_ = PRLIM;
    // The fiscal periods of the year or quarter; a period whose start is its end is never one.
    periods_.clear();
    auto& fp = Access_GLFISCAL();
    for (fp.Set(); fp.Next() == Level::Benign;) {
        if (GLF.StartDate == GLF.EndDate) continue;
        if (def_.QUARTER <= 4 && year_of(GLF.StartDate) != def_.W2YEAR) continue;
        if (def_.QUARTER >= 1 && def_.QUARTER <= 4 && GLF.Quarter != def_.QUARTER) continue;
        periods_.insert(GLF.FiscalPeriod);
    }
    const std::vector<std::uint32_t> numbers = deductions();
    std::vector<DeductionRow> rows;
    totals_ = {};
    core::EmployeeWalk walk(selection_of_definition());
    if (!walk.start()) return;
    while (walk.next()) {
        if (PRE.Executive == 1 && def_.OTHERINCOME != 1) continue;
        DeductionRow row;
        row.employee = PRE.EmployeeID;
        std::string name = PRE.LastName.clip() + ", ";
        if (!PRE.PreferredName.clip().empty()) {
            name += PRE.PreferredName.clip();
        } else {
            name += PRE.FirstName.clip();
            const std::string middle = trim(PRE.Middle.view());
            if (!middle.empty()) name += " " + middle.substr(0, 1) + ".";
        }
        if (!PRE.Suffix.clip().empty()) name += ", " + PRE.Suffix.clip();
        row.name = cut(name, 50);
        if (show_ssn_) row.ssn = core::SsnFormatted(PRE.SSN);
        row.birth = PRE.BirthDate;
        row.hire = PRE.HireDate;
        row.termination = PRE.TerminationDate;
        if (const std::string* note = user_field(def_.PRIORYEAR)) row.note = cut(*note, 20);
        bool history = false;
        std::set<std::int32_t> counted;
        double qualifying = 0;
        const PREmpRecord employee = PRE;
        for (std::uint32_t n : numbers) {
            PRE = employee;
            pass(n, row, history, counted, qualifying);
        }
        PRE = employee;
        const bool figure =
            row.qualifying != Decimal(0) || row.deduction != Decimal(0) || row.match != Decimal(0);
        const bool worked = row.gross != Decimal(0);
        const bool stays = def_.LOCALTAX == 1
                               ? (def_.NONTAXDEDUCTIONS == 1 || worked)
                               : (def_.NONTAXDEDUCTIONS == 1 ? (!worked || figure) : (worked && figure));
        if (!stays) continue;
        totals_.qualifying += row.qualifying;
        totals_.gross += row.gross;
        totals_.deduction += row.deduction;
        totals_.match += row.match;
        totals_.hours += row.hours;
        rows.push_back(std::move(row));
    }
    for (const DeductionRow& r : rows) print_row(r);
    if (rows.empty()) return;
    shown_ = &totals_;
    print_bar("?TOTALS");
    shown_ = nullptr;
    std::vector<std::string> cells(5, "");
    if (qualifying_on()) cells.push_back(core::export_number(totals_.qualifying, kDeductionAmountExport));
    for (const Decimal* v : {&totals_.gross, &totals_.deduction, &totals_.match, &totals_.hours})
        cells.push_back(core::export_number(*v, kDeductionAmountExport));
    export_cells(cells);
}

void PrintDeductionReport::print_row(const DeductionRow& r) {
    shown_ = &r;
    print_bar("?DETAIL");
    shown_ = nullptr;
    std::vector<std::string> cells = {r.name, r.ssn, day_cell(r.birth), day_cell(r.hire),
                                      day_cell(r.termination)};
    if (qualifying_on()) cells.push_back(core::export_number(r.qualifying, kDeductionAmountExport));
    for (const Decimal* v : {&r.gross, &r.deduction, &r.match, &r.hours})
        cells.push_back(core::export_number(*v, kDeductionAmountExport));
    cells.push_back(r.note);
    export_cells(cells);
}

Value PrintDeductionReportEntry(std::span<const Value>) {
    PrintDeductionReport r;
    const int response = r.run();
    framework::global_response() = framework::RequestCompleted;
    return Value(response);
}

QALPR_PROCEDURE(PrintDeductionReport, Report, "", &PrintDeductionReportEntry);

}  // namespace qal::reports::earnings
