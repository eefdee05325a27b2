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
#include "reports/compliance/eeo/CC257Form.h"
#include "reports/compliance/eeo/EEODefinition.h"
#include "reports/compliance/eeo/UtilizationFigures.h"
#include "reports/compliance/eeo/UtilizationRun.h"

namespace qal::reports::compliance::eeo {

namespace {

using report::Align;

constexpr const char* kExceptionSentence =
    "**  The following employees are missing either a Gender or Ethnicity designation.  This may skew the "
    "report.";
constexpr const char* kLevels[3] = {"JOURNEY", "APPRENT", "TRAINEE"};
const report::Font kFigureFont{"Arial", 6};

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
    // The form is drawn on the landscape page as it prints.
    int landscape_percent() const override {
        return PRLIM.REPORTTYPE.clip() == "U" ? 100 : UtilizationRun::landscape_percent();
    }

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
        auto& m = EEOModule();
        int blocks = 0;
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
                // Five blocks fill the form's page; the sixth starts the next.
                report().band("?DETAIL257")->page_before = blocks > 0 && blocks % kCC257BlocksPerPage == 0;
                print("?DETAIL257");
                ++blocks;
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
            // The totals land on the form's total rows: the rest of the last page's blocks stay empty.
            for (int n = blocks % kCC257BlocksPerPage; n > 0 && n < kCC257BlocksPerPage; ++n)
                print("?BLANK257");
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
            print("?GAP257");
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
        // The ruled form replaces the columnar report's header and footer, its blocks the body.
        report::ReportLayout& l = report().layout();
        for (const char* band : {"?HEADER", "?FOOTER"})
            if (report::Band* b = l.band(band)) b->hide = true;
        l.band("?FORM1")->hide = false;
        l.body = {kCC257Left, kCC257BlocksTop, kCC257Width, kCC257PageBottom - kCC257BlocksTop};
    }

    // The CC-257: the ruled page (shown for the form only), a block of four rows per trade on the
    // page's rows, an empty block, the four total rows and the exceptions below the form.
    void add_form_bands(report::ReportLayout& l) {
        report::Band& form = l.form({0, 0, 11000, 8500});
        form.name = "?FORM1";
        form.hide = true;
        draw_cc257_form(form, {.covered_area = [this] { return covered_area_; },
                               .funding_agency = [this] { return funding_agency_; },
                               .location = [this] { return location_; }});
        auto& b = l.detail("?DETAIL257", kCC257BlockHeight);
        b.field("?WCQ:CERTID:2", {30, 15, 960, 110}, "@s8", [this] {
             return Value(trade_);
         }).with_font(kFigureFont);
        b.field("?IDDESCRIPTION:2", {30, 150, 960, 380}, "@s30", [this] { return Value(description_); })
            .with_font(kFigureFont)
            .wrapped();
        (void)l.detail("?BLANK257", kCC257BlockHeight);
        auto& t = l.detail("?TOTAL257", kCC257BlockHeight);
        for (int row = 0; row < 4; ++row) {
            add_form_cells(b, row, [this, row]() -> const UtilizationFigures& {
                return row < 3 ? trade_levels_[static_cast<std::size_t>(row)] : trade_figures_;
            });
            add_form_cells(t, row, [this, row]() -> const UtilizationFigures& {
                return row < 3 ? total_levels_[static_cast<std::size_t>(row)] : totals_;
            });
        }
        (void)l.detail("?GAP257", kCC257ExceptionTop - kCC257TotalsTop - kCC257BlockHeight);
        auto& e = l.detail("?EXCEPTION257", kCC257PageBottom - kCC257ExceptionTop - 50);
        e.string("?EXCEPTION257TEXT1", {0, 50, kCC257Width, 150}, kExceptionSentence);
        e.field("?EEOEXCEPTIONTEXT:2", {0, 230, kCC257Width, 560}, "", [] {
             return Value(EEOModule().EEOEXCEPTIONTEXT);
         }).wrapped();
    }
    // Columns 6a, 6b to 6e (M, F each), 7, 8, 9 (M, F), 10 (M, F) of one row: the report's columns
    // without veterans, in the form's ruled columns.
    static void add_form_cells(report::Band& band, int row, std::function<const UtilizationFigures&()> f) {
        constexpr int kFigures[kCC257Columns] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17};
        for (int n = 0; n < kCC257Columns; ++n) {
            const int column = kFigures[n];
            const std::string picture = column == 12 || column == 13 ? "@n7.2~%~b"
                                        : column >= 14               ? "@n6B"
                                                                     : "@n-15.2B";
            band.field("?CC257R" + std::to_string(row + 1) + "C" + std::to_string(n + 1),
                       {cc257_column_x(n) - kCC257Left + 15, 15 + row * kCC257RowHeight,
                        cc257_column_w(n) - 40, 110},
                       picture,
                       [f, column] { return Value(f().columns()[static_cast<std::size_t>(column)]); })
                .aligned(Align::Right)
                .with_font(kFigureFont);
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

}  // namespace qal::reports::compliance::eeo
