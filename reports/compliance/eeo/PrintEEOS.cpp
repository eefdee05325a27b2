// The monthly utilization report with regular and overtime hours apart (type "S"): the trades once
// with the lines' regular hours and once with their overtime and premium hours, each section with
// its total, then the grand total and the employees missing a sex or ethnicity.
#include <map>
#include <string>
#include <vector>

#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "platform/runtime/text.h"
#include "reports/compliance/eeo/EEODefinition.h"
#include "reports/compliance/eeo/UtilizationFigures.h"
#include "reports/compliance/eeo/UtilizationRun.h"

namespace qal::reports::compliance::eeo {

namespace {

constexpr const char* kSeparateException =
    "**  The following employees are missing either a Gender or Ethnicity designation.  This may skew the "
    "report.";
constexpr std::array<const char*, 18> kGrandCells = {"?FINALTOTALLM",
                                                     "?FINALTOTALLF",
                                                     "?FINALTOTBLACKM",
                                                     "?FINALTOTBLACKF",
                                                     "?FINALTOTHISPANICM",
                                                     "?FINALTOTHISPANICF",
                                                     "?FINALTOTASIANM",
                                                     "?FINALTOTASIANF",
                                                     "?FINALTOTNATIVEAMERICANM",
                                                     "?FINALTOTNATIVEAMERICANF",
                                                     "?GRANDVETERANM",
                                                     "?GRANDVETERANF",
                                                     "?FINALAVGMINORITYPER",
                                                     "?FINALAVGFEMALEPER",
                                                     "?FINALGRANDTOTALEMPM",
                                                     "?FINALGRANDTOTALEMPF",
                                                     "?FINALGRANDTOTALMINORM",
                                                     "?FINALGRANDTOTALMINORF"};

struct TradeHours {
    Decimal regular, overtime;
};

}  // namespace

class PrintEEOS final : public UtilizationRun {
  public:
    PrintEEOS() : UtilizationRun("PrintEEOS") {}

  protected:
    report::ReportLayout layout() override {
        report::ReportLayout l;
        l.title = "Monthly Employment Utilization Report";
        l.font = {"Arial Narrow", 7};
        add_figure_headings(tall_header(l, 1350), 780);
        const auto section = [&l](const char* name, const char* text) {
            auto& b = l.detail(name, 260);
            b.line(std::string(name) + "RULE", {0, 20, 7490, 0});
            b.string(std::string(name) + "TEXT", {0, 60, 3000, 170}, text)
                .with_font({"Arial Narrow", 8, 0, 1});
        };
        section("?REGULARHOURS", "Regular Hours");
        auto& d = l.detail("?DETAIL", 180);
        d.field("?WCQ:CERTID", {0, 10, 420, 150}, "@s8", [this] { return Value(trade_); });
        d.field("?IDDESCRIPTION", {430, 10, 1100, 150}, "@s30", [this] { return Value(description_); });
        add_figure_cells(d, kDetailCells, true,
                         [this]() -> const UtilizationFigures& { return trade_figures_; });
        auto totals = kTotalCells;
        totals[11] = "?TOTALVETERANF";
        auto& t = l.detail("?TOTAL", 260);
        t.line("?TOTALRULE", {1550, 20, 5940, 0});
        t.string("?TOTALTEXT", {430, 60, 1100, 150}, "Total:");
        add_figure_cells(t, totals, false, [this]() -> const UtilizationFigures& { return section_; });
        l.detail("?SPACE", 150);
        section("?OVERTIMEHOURS", "Overtime Hours");
        auto& g = l.detail("?GRANDTOTAL", 260);
        g.string("?GRANDTEXT", {430, 60, 1100, 150}, "Grand Totals:");
        add_figure_cells(g, kGrandCells, false, [this]() -> const UtilizationFigures& { return grand_; });
        for (report::Band* b : {l.band("?TOTAL"), l.band("?GRANDTOTAL")})
            for (report::Control& c : b->controls)
                if (c.name != "?TOTALRULE") {
                    c.at.y = 60;
                    if (c.name.find("VETERAN") != std::string::npos) c.picture = "@n-15.2B";
                }
        for (report::Control& c : l.band("?DETAIL")->controls)
            if (c.name.find("VETERAN") != std::string::npos) c.picture = "@n-15.2B";
        auto& e = l.detail("?EXCEPTION", 900);
        e.string("?EXCEPTIONTEXT1", {0, 100, 7490, 150}, kSeparateException);
        e.field("?EEOEXCEPTIONTEXT", {0, 280, 7490, 600}, "", [] {
             return Value(EEOModule().EEOEXCEPTIONTEXT);
         }).wrapped();
        return l;
    }
    // The company record is stepped; the definition is read by its id.
    data::FileManager& definitions() override { return CompanyStepped::definitions(); }
    std::int64_t definition_id() const override { return CompanyStepped::definition_id(); }
    std::string report_title() override { return "Monthly Employment Utilization Report"; }
    std::string export_title() override { return "Monthly Employment Utilization Report"; }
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

    void scan() override {
        EEOModule().EEOEXCEPTIONQ.clear();
        std::map<std::string, std::map<std::uint32_t, TradeHours>> hours;
        std::map<std::uint32_t, Decimal> overtime;  // per employee in the report
        select([&](const SelectedLine& l) {
            TradeHours& h = hours[l.trade][l.employee];
            h.regular += l.regular;
            h.overtime += l.overtime + l.premium;
            overtime[l.employee] += l.overtime + l.premium;
        });
        if (hours.empty()) {
            tell_no_detail(true, false);
            return;
        }
        for (const bool regular : {true, false}) {
            print(regular ? "?REGULARHOURS" : "?OVERTIMEHOURS");
            export_row(regular ? "---- Regular Hours ---------------------------------"
                               : "---- Overtime Hours ---------------------------------");
            section_ = {};
            for (const auto& [trade, members] : hours) {
                trade_ = trade;
                description_ = trade_description(trade);
                trade_figures_ = {};
                for (const auto& [id, h] : members) {
                    const EmployeeClass& e = employees_.of(id);
                    if (e.missing) EEOModule().EEOEXCEPTIONQ.insert(id);
                    const Decimal& share = regular ? h.regular : h.overtime;
                    if (e.sex == Sex::None) continue;
                    if (regular || !share.is_zero()) trade_figures_.count(e);
                    trade_figures_.add_hours(e, share, regular);
                    section_.add_hours(e, share, regular);
                }
                trade_figures_.percentages();
                print("?DETAIL");
                export_figure_row(trade_, description_, trade_figures_);
            }
            section_.percentages();
            for (const auto& [id, ot] : overtime)
                if (regular || !ot.is_zero()) section_.count(employees_.of(id));
            print("?TOTAL");
            export_figure_row("", "Total:", section_);
            export_row("");
            grand_.add(section_);
            if (regular) {
                grand_.employees = section_.employees;
                grand_.minorities = section_.minorities;
            }
            print("?SPACE");
            export_row("");
        }
        grand_.percentages();
        print("?GRANDTOTAL");
        export_figure_row("", "Total:", grand_);
        export_row("");
        exceptions();
    }

  private:
    void export_figure_row(const std::string& code, const std::string& description,
                           const UtilizationFigures& f) {
        std::vector<std::string> cells = {code, description};
        for (std::string& c : export_figures(f)) cells.push_back(std::move(c));
        export_cells(cells);
    }
    void exceptions() {
        auto& m = EEOModule();
        if (m.EEOEXCEPTIONQ.empty()) return;
        build_exception_text();
        print("?EXCEPTION");
        export_row(kSeparateException);
        export_row(clip(m.EEOEXCEPTIONTEXT));
    }

    std::string trade_, description_;
    UtilizationFigures trade_figures_, section_, grand_;
};

Value PrintEEOSEntry(std::span<const Value>) {
    PrintEEOS report;
    return Value(report.run());
}

QALPR_PROCEDURE(PrintEEOS, Report, "", &PrintEEOSEntry);

}  // namespace qal::reports::compliance::eeo
