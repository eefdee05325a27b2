// The workforce utilization report (type "W"): a row per trade with, for each race group and sex,
// the employees who worked under the trade, their hours and their wages; then the totals.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/ExportNumber.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "platform/runtime/text.h"
#include "reports/compliance/eeo/EEODefinition.h"
#include "reports/compliance/eeo/UtilizationRun.h"

namespace qal::reports::compliance::eeo {

namespace {

using report::Align;

constexpr const char* kGroupWords[10] = {"WHITEMALE",    "WHITEFEMALE",    "BLACKMALE", "BLACKFEMALE",
                                         "HISPANICMALE", "HISPANICFEMALE", "ASIANMALE", "ASIANFEMALE",
                                         "NATIVEMALE",   "NATIVEFEMALE"};
// Count, hours and wages of a group; the page turns landscape, widening all by 130 percent.
constexpr int kFirstGroup = 1300, kGroupWidth = 639;

struct GroupFigures {
    std::uint16_t count = 0;
    Decimal hours, wages;
};
struct TradeRow {
    std::array<GroupFigures, 10> groups;
    std::set<std::uint32_t> members;
};

int group_of(const EmployeeClass& e) {
    if (e.sex == Sex::None || e.race == kNoGroup) return -1;
    return e.race * 2 + (e.sex == Sex::Female ? 1 : 0);
}

}  // namespace

class PrintEEOWorkforce final : public UtilizationRun {
  public:
    PrintEEOWorkforce() : UtilizationRun("PrintEEOWorkforce") {}

  protected:
    report::ReportLayout layout() override {
        report::ReportLayout l;
        l.title = "Workforce Utilization Report";
        l.font = {"Arial Narrow", 6};
        report::Band& h = tall_header(l, 1400);
        for (int g = 0; g < 5; ++g) {
            h.field("?MOD:" + std::string(g == 0   ? "CAUCASIAN"
                                          : g == 1 ? "AFRICANAMERICAN"
                                          : g == 2 ? "HISPANIC"
                                          : g == 3 ? "ASIAN"
                                                   : "NATIVEAMERICAN"),
                    {kFirstGroup + g * 2 * kGroupWidth, 760, 2 * kGroupWidth, 140}, "",
                    [g] { return Value(heading(g)); })
                .aligned(Align::Center);
            for (int s = 0; s < 2; ++s)
                h.string("?HEADSEX" + std::to_string(g * 2 + s + 1),
                         {kFirstGroup + (g * 2 + s) * kGroupWidth, 900, kGroupWidth, 140},
                         s == 0 ? "Male" : "Female")
                    .aligned(Align::Center);
        }
        h.string("?HEADCODE", {0, 1060, 450, 140}, "Code");
        h.string("?HEADDESCRIPTION", {450, 1060, 850, 140}, "Description");
        auto& d = l.detail("?DETAIL", 170);
        auto& t = l.detail("?TOTALS", 240);
        d.field("?LCQ:CRAFT", {0, 10, 450, 140}, "@s8", [this] { return Value(trade_); });
        d.field("?LCQ:DESCRIPTION", {450, 10, 850, 140}, "@s30", [this] { return Value(description_); });
        t.line("?TOTALRULE", {kFirstGroup, 20, 10 * kGroupWidth, 0});
        t.string("?TOTALTEXT", {450, 60, 900, 140}, "Totals:");
        constexpr const char* kKinds[3] = {"COUNT", "HOURS", "WAGES"};
        // Room for a year of a large group: a million hours and ten million in wages, in a
        // face small enough for ten groups across the page.
        constexpr const char* kPictures[3] = {"@n3b", "@n7b", "@n12.2B"};
        constexpr int kOffsets[3] = {20, 163, 355}, kWidths[3] = {121, 170, 261};
        const report::Font figures{"Arial Narrow", 5};
        for (int g = 0; g < 10; ++g)
            for (int k = 0; k < 3; ++k) {
                const int x = kFirstGroup + g * kGroupWidth + kOffsets[k];
                h.string("?HEADKIND" + std::to_string(g * 3 + k + 1), {x, 1060, kWidths[k], 140},
                         k == 0   ? "Count"
                         : k == 1 ? "Hours"
                                  : "Wages")
                    .aligned(Align::Right)
                    .with_font(figures);
                const auto value = [g, k](const GroupFigures& f) {
                    return k == 0 ? Value(static_cast<long long>(f.count))
                                  : Value(k == 1 ? f.hours : f.wages);
                };
                d.field("?LCQ:" + std::string(kGroupWords[g]) + kKinds[k], {x, 10, kWidths[k], 140},
                        kPictures[k],
                        [this, g, value] { return value(row_->groups[static_cast<std::size_t>(g)]); })
                    .aligned(Align::Right)
                    .with_font(figures);
                t.field("?TOTAL" + std::string(kGroupWords[g]) + kKinds[k], {x, 60, kWidths[k], 140},
                        kPictures[k],
                        [this, g, value] { return value(totals_[static_cast<std::size_t>(g)]); })
                    .aligned(Align::Right)
                    .with_font(figures);
            }
        h.line("?HEADRULE", {0, 1220, kFirstGroup + 10 * kGroupWidth, 0});
        return l;
    }
    data::FileManager& definitions() override { return CompanyStepped::definitions(); }
    std::int64_t definition_id() const override { return CompanyStepped::definition_id(); }
    std::string report_title() override { return "Workforce Utilization Report"; }
    std::string export_title() override { return report_title(); }
    int exported_limit_lines() const override { return 9; }
    std::vector<std::string> export_headings() override {
        std::string races = "\t\t";
        for (int g = 0; g < 5; ++g) races += heading(g) + (g < 4 ? std::string(6, '\t') : "");
        std::string sexes =
            "\t\tMale\t\t\tFemale\t\t\tMale\t\t\tFemale\t\t\tMale\t\t\tFemale\t\t\tMale\t\t\tFemale\t\t\tMale"
            "\t\t\tFemale";
        std::string kinds = "\t";
        for (int n = 0; n < 10; ++n) kinds += "\tCount\tHours\tWages";
        return {races, sexes, kinds};
    }

    void scan() override {
        std::map<std::string, TradeRow> rows;
        select([&](const SelectedLine& l) {
            const EmployeeClass& e = employees_.of(l.employee);
            if (!e.found) return;
            TradeRow& row = rows[l.trade];
            row.members.insert(l.employee);
            const int g = group_of(e);
            if (g < 0) return;
            const Decimal h = l.regular + l.overtime + l.premium;
            row.groups[static_cast<std::size_t>(g)].hours += h;
            row.groups[static_cast<std::size_t>(g)].wages += l.wages;
            totals_[static_cast<std::size_t>(g)].hours += h;
            totals_[static_cast<std::size_t>(g)].wages += l.wages;
        });
        if (rows.empty()) {
            tell_no_detail(true, true);
            return;
        }
        for (auto& [trade, row] : rows) {
            trade_ = trade;
            description_ = trade_description(trade, "Not Found in Dictionary");
            for (std::uint32_t id : row.members)
                if (const int g = group_of(employees_.of(id)); g >= 0) {
                    ++row.groups[static_cast<std::size_t>(g)].count;
                    ++totals_[static_cast<std::size_t>(g)].count;
                }
            row_ = &row;
            print("?DETAIL");
            std::vector<std::string> cells = {trade_, description_};
            add_cells(cells, row.groups);
            export_cells(cells);
        }
        print("?TOTALS");
        std::vector<std::string> cells = {"", "Totals"};
        add_cells(cells, totals_);
        export_cells(cells);
    }

  private:
    static void add_cells(std::vector<std::string>& cells, const std::array<GroupFigures, 10>& groups) {
        for (const GroupFigures& f : groups) {
            cells.push_back(core::export_number(Decimal(f.count), "@n7b"));
            cells.push_back(core::export_number(f.hours, "@n-19.2b"));
            cells.push_back(core::export_number(f.wages, "@n-19.2b"));
        }
    }

    std::string trade_, description_;
    const TradeRow* row_ = nullptr;
    std::array<GroupFigures, 10> totals_{};
};

Value PrintEEOWorkforceEntry(std::span<const Value>) {
    PrintEEOWorkforce report;
    return Value(report.run());
}

QALPR_PROCEDURE(PrintEEOWorkforce, Report, "", &PrintEEOWorkforceEntry);

}  // namespace qal::reports::compliance::eeo
