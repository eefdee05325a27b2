// The monthly employment utilization report of types "C" (a columnar list with its export) and "U"
// (form CC-257 with journey-worker, apprentice and trainee rows): per trade the hours of the
// selected lines by sex and minority group, veterans' hours, the minority and female shares and
// the employees, then the report's totals and the employees missing a sex or ethnicity.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/Systems.h"
#include "platform/runtime/text.h"
#include "reports/compliance/eeo/EEODefinition.h"
#include "reports/compliance/eeo/UtilizationFigures.h"
#include "reports/compliance/eeo/UtilizationRun.h"

namespace qal::reports::eeo {

namespace {

using report::Align;

constexpr const char* kExceptionSentence =
    "**  The following employees are missing either a Gender or Ethnicity designation.  This may skew the "
    "report.";
constexpr const char* kLevels[3] = {"JOURNEY", "APPRENT", "TRAINEE"};
constexpr const char* kLevelRows[4] = {"Journey Worker", "Apprentice", "Trainee", "Sub-Total"};
constexpr const char* kTotalRows[4] = {"Total Journey Worker", "Total Apprentice", "Total Trainees",
                                       "Grand Total"};

// The form's column heads: 6a to 6e by sex, then 7 to 10.
std::string column_head(int n) {
    if (n < 2) return n == 0 ? "6a. All M" : "F";
    if (n < 10)
        return n % 2 == 0 ? clip(EEOModule().Headings[static_cast<std::size_t>((n - 2) / 2 + 1)]) + " M"
                          : "F";
    constexpr const char* kRest[6] = {"7. Min. %", "8. Fem. %", "9. Emp. M", "F", "10. Min. M", "F"};
    return kRest[n - 10];
}

int level_of(const EmployeeClass& e) {
    for (int n = 0; n < 3; ++n)
        if (e.level == kLevels[n]) return n;
    return -1;
}

}  // namespace

class PrintEEO final : public UtilizationRun {
  public:
    PrintEEO() : UtilizationRun("PrintEEO") {}

  protected:
    report::ReportLayout layout() override {
        report::ReportLayout l;
        l.title = "Monthly Employment Utilization Report";
        l.font = {"Arial Narrow", 7};
        report::Band& h = tall_header(l, 1350);
        add_figure_headings(h, 780);
        auto& d = l.detail("?DETAIL", 180);
        d.field("?WCQ:CERTID", {0, 10, 420, 150}, "@s8", [this] { return Value(trade_); });
        d.field("?IDDESCRIPTION", {430, 10, 1100, 150}, "@s30", [this] { return Value(description_); });
        add_figure_cells(d, kDetailCells, true,
                         [this]() -> const UtilizationFigures& { return trade_figures_; });
        auto& t = l.detail("?TOTAL", 260);
        t.line("?TOTALRULE", {1550, 20, 5940, 0});
        t.string("?TOTALTEXT", {430, 60, 1100, 150}, "Total:");
        add_figure_cells(t, kTotalCells, false, [this]() -> const UtilizationFigures& { return totals_; });
        for (report::Control& c : t.controls)
            if (c.name != "?TOTALRULE" && c.name != "?TOTALTEXT") c.at.y = 60;
        auto& e = l.detail("?EXCEPTION", 900);
        e.string("?EXCEPTIONTEXT1", {0, 100, 7490, 150}, kExceptionSentence);
        e.field("?EEOEXCEPTIONTEXT", {0, 280, 7490, 600}, "", [] {
             return Value(EEOModule().EEOEXCEPTIONTEXT);
         }).wrapped();
        add_form_bands(l);
        return l;
    }

    std::vector<std::string> export_headings() override {
        std::string group = "Construction Trade\t\tTotal Federal & Non-Federal Construction Work Hours";
        group += std::string(14, '\t') + "Total\t\tTotal";
        std::string headings = "\t\tAll\t\t" + heading(1) + "\t\t" + heading(2) + "\t\t" + heading(3) +
                               "\t\t" + heading(4) +
                               "\t\tVeteran\t\tMinority\tFemale\tEmployees\t\tMinorities";
        std::string columns = "Code\tDescription";
        for (int n = 0; n < 6; ++n) columns += "\tM\tF";
        columns += "\t%\t%\tM\tF\tM\tF";
        return {group, headings, columns};
    }
    std::string export_title() override { return "Monthly Employment Utilization Report"; }
    std::string report_title() override { return "Monthly Employment Utilization Report"; }

    void scan() override {
        form_ = PRLIM.REPORTTYPE.clip() == "U";
        set_headings_from_definition();
        EEOModule().EEOEXCEPTIONQ.clear();
        if (form_) set_up_form();
        std::map<std::string, std::map<std::uint32_t, Decimal>> hours;  // trade, employee
        std::set<std::uint32_t> seen;
        select([&](const SelectedLine& l) {
            hours[l.trade][l.employee] += l.regular + l.overtime + l.premium;
            seen.insert(l.employee);
        });
        if (hours.empty()) {
            tell_no_detail(false, false);
            return;
        }
        if (form_) print("?FORMHEADER257");
        auto& m = EEOModule();
        for (const auto& [trade, members] : hours) {
            trade_ = trade;
            description_ = trade_description(trade);
            trade_figures_ = {};
            trade_levels_ = {};
            for (const auto& [id, h] : members) {
                const EmployeeClass& e = employees_.of(id);
                if (e.missing) m.EEOEXCEPTIONQ.insert(id);
                if (e.sex == Sex::None) continue;
                trade_figures_.count(e);
                trade_figures_.add_hours(e, h);
                totals_.add_hours(e, h);
                if (const int level = level_of(e); level >= 0) {
                    trade_levels_[level].count(e);
                    trade_levels_[level].add_hours(e, h, false);
                    total_levels_[level].add_hours(e, h, false);
                }
            }
            trade_figures_.percentages();
            for (auto& f : trade_levels_) f.percentages();
            if (form_) {
                print("?DETAIL257");
            } else {
                print("?DETAIL");
                std::vector<std::string> cells = {trade_, description_};
                for (std::string& c : export_figures(trade_figures_)) cells.push_back(std::move(c));
                export_cells(cells);
            }
        }
        totals_.percentages();
        for (std::uint32_t id : seen) {
            const EmployeeClass& e = employees_.of(id);
            totals_.count(e);
            if (const int level = level_of(e); level >= 0 && e.sex != Sex::None)
                total_levels_[level].count(e);
        }
        for (auto& f : total_levels_) f.percentages();
        if (form_) {
            print("?TOTAL257");
        } else {
            print("?TOTAL");
            std::vector<std::string> cells = {"", "Total:"};
            for (std::string& c : export_figures(totals_)) cells.push_back(std::move(c));
            export_cells(cells);
            export_row("");
        }
        exceptions();
    }

  private:
    void exceptions() {
        auto& m = EEOModule();
        if (m.EEOEXCEPTIONQ.empty()) return;
        build_exception_text();
        if (form_) {
            print("?EXCEPTION257");
            return;
        }
        print("?EXCEPTION");
        export_row(kExceptionSentence);
        export_row(clip(m.EEOEXCEPTIONTEXT));
    }

    // The CC-257 form's heading fields.
    void set_up_form() {
        const PackedTexts texts = unpack_texts();
        covered_area_ = texts.covered_area;
        funding_agency_ = texts.funding_agency;
        location_ = SYS.COMPANYNAME.clip() + "\r\n" + SYS.ADDRESS1.clip() + "\r\n" + SYS.CITY.clip() + ", " +
                    SYS.STATE.clip() + " " + SYS.ZIP.clip();
        // The form's own heads replace the columnar report's.
        report().for_each_control([](report::Control& c) {
            if (c.name.starts_with("?HEAD") || c.name.starts_with("?MOD:") ||
                c.name == "?CONSTRUCTIONTRADE" || c.name == "?WORKHOURS" ||
                c.name.starts_with("?TOTALEMPLOYEES") || c.name == "?TOTALMINORITIES")
                c.hide = true;
        });
    }

    // The CC-257 bands: the form's heading fields and column heads, a block of four rows per trade,
    // the four total rows and the exceptions.
    void add_form_bands(report::ReportLayout& l) {
        auto& f = l.detail("?FORMHEADER257", 1900);
        f.string("?FORMTITLE257", {0, 0, 4000, 200}, "Monthly Employment Utilization Report")
            .with_font({"Arial", 10, report::kBlack, report::FONT_BOLD});
        const char* kAgency[] = {"U.S. Department of Labor", "Employment Standards Administration",
                                 "Office of Federal Contract Compliance Programs", "OMB No. 1215-01633"};
        for (int n = 0; n < 4; ++n)
            f.string("?AGENCY" + std::to_string(n + 1), {4500, n * 150, 3000, 150}, kAgency[n]);
        f.string("?NOTICE257", {0, 620, 7490, 300},
                 "This report is required by Executive Order 11246, Sec. 203. Failure to report can result "
                 "in contracts "
                 "being cancelled, terminated or suspended in whole or in part and the contractor may be "
                 "declared "
                 "ineligible for further Government contracts of federally assisted construction contracts.")
            .wrapped();
        struct Heading {
            const char* label;
            const char* name;
            int x, w;
            std::function<Value()> value;
            const char* picture;
        };
        const Heading headings[] = {
            {"1. Covered Area (SMSA or EA)", "?LOC:COVEREDAREA", 0, 1500,
             [this] { return Value(covered_area_); }, "@s24"},
            {"2. Employers I.D. No.", "?SYS:FEDTAXID", 1550, 1000, [] { return Value(SYS.FedTaxID.clip()); },
             "@s12"},
            {"3. Current Goals  Minority", "?PRLIM:REFFROM", 2600, 1100,
             [] { return Value(PRLIM.REFFROM.value()); }, "@n-7.2~%~b"},
            {"Female", "?PRLIM:REFTO", 3750, 600, [] { return Value(PRLIM.REFTO.value()); }, "@n-7.2~%~b"},
            {"4. Reporting Period  From", "?PRLIM:DATEFROM", 4400, 1100,
             [] { return Value(static_cast<long long>(PRLIM.DATEFROM)); }, "@d1b"},
            {"To", "?PRLIM:DATETO", 5550, 600, [] { return Value(static_cast<long long>(PRLIM.DATETO)); },
             "@d1b"},
            {"Federal Funding Agency", "?LOC:FEDFUNDINGAGENCY", 6200, 1290,
             [this] { return Value(funding_agency_); }, "@s20"},
        };
        for (const Heading& h : headings) {
            f.string(std::string(h.name) + ":PROMPT", {h.x, 960, h.w, 150}, h.label);
            f.field(h.name, {h.x, 1110, h.w, 170}, h.picture, h.value);
        }
        f.string("?CONTRACTOR257", {0, 1300, 3000, 150}, "Name and Location of Contractor");
        f.field("?COMPANYNAMELOCATION", {0, 1450, 3500, 450}, "", [this] {
             return Value(location_);
         }).wrapped();
        for (int n = 0; n < 16; ++n)
            f.field("?CC257HEAD" + std::to_string(n + 1), {1550 + n * 370, 1700, 350, 150}, "", [n] {
                 return Value(column_head(n));
             }).aligned(Align::Right);
        f.string("?TRADE257", {0, 1700, 1500, 150}, "5. Construction Trade / Classification");
        auto& b = l.detail("?DETAIL257", 4 * 170 + 40);
        auto& t = l.detail("?TOTAL257", 4 * 170 + 40);
        b.page_before = false;
        b.field("?WCQ:CERTID:2", {0, 10, 700, 150}, "@s8", [this] { return Value(trade_); });
        b.field("?IDDESCRIPTION:2", {0, 180, 700, 300}, "@s30", [this] {
             return Value(description_);
         }).wrapped();
        for (int row = 0; row < 4; ++row) {
            b.string("?LEVELROW" + std::to_string(row + 1), {720, 10 + row * 170, 800, 150}, kLevelRows[row]);
            t.string("?TOTALROW" + std::to_string(row + 1), {0, 10 + row * 170, 1500, 150}, kTotalRows[row]);
            add_form_cells(b, row, [this, row]() -> const UtilizationFigures& {
                return row < 3 ? trade_levels_[static_cast<std::size_t>(row)] : trade_figures_;
            });
            add_form_cells(t, row, [this, row]() -> const UtilizationFigures& {
                return row < 3 ? total_levels_[static_cast<std::size_t>(row)] : totals_;
            });
        }
        b.line("?BLOCKRULE", {0, 4 * 170 + 20, 7490, 0});
        auto& e = l.detail("?EXCEPTION257", 900);
        e.string("?EXCEPTION257TEXT1", {0, 100, 7490, 150}, kExceptionSentence);
        e.field("?EEOEXCEPTIONTEXT:2", {0, 280, 7490, 600}, "", [] {
             return Value(EEOModule().EEOEXCEPTIONTEXT);
         }).wrapped();
    }
    static void add_form_cells(report::Band& band, int row, std::function<const UtilizationFigures&()> f) {
        // 6a, 6b to 6e (M, F each), 7, 8, 9 (M, F), 10 (M, F): the report's columns without veterans.
        constexpr int kColumns[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17};
        for (int n = 0; n < 16; ++n) {
            const int column = kColumns[n];
            const std::string picture = column == 12 || column == 13 ? "@n7.2~%~b"
                                        : column >= 14               ? "@n6B"
                                                                     : "@n-15.2B";
            band.field("?CC257R" + std::to_string(row + 1) + "C" + std::to_string(n + 1),
                       {1550 + n * 370, 10 + row * 170, 350, 150}, picture,
                       [f, column] { return Value(f().columns()[static_cast<std::size_t>(column)]); })
                .aligned(Align::Right);
        }
    }

    bool form_ = false;
    std::string trade_, description_;
    UtilizationFigures trade_figures_, totals_;
    std::array<UtilizationFigures, 3> trade_levels_{}, total_levels_{};
    std::string covered_area_, funding_agency_, location_;
};

Value PrintEEOEntry(std::span<const Value>) {
    PrintEEO report;
    return Value(report.run());
}

QALPR_PROCEDURE(PrintEEO, Report, "", &PrintEEOEntry);

}  // namespace qal::reports::eeo
