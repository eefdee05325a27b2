#include "setup/ViewFedTaxesByYear.h"

#include <algorithm>

#include "setup/FedTaxFileKeys.h"

#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRTAXYR.h"
#include "platform/data/records/PRTaxItm.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "setup/FederalTaxRecords.h"

namespace qal::setup {
namespace {

using K = framework::ControlKind;

constexpr std::array<framework::ControlSpec, 3> kControls{{
    {K::Button, "?CLOSE", "&Close"},
    {K::List, "?FEDTAXLIST"},
    {K::Button, "?SENDTO"},
}};

constexpr const char* kAmount = "@n10b";
constexpr const char* kPercent = "@n6.2~%~b";

struct Setting {
    const char* description;
    const char* field;  // nullptr: the additional Medicare threshold, a whole number
    const char* picture;
};
constexpr std::array<Setting, 14> kSettings{{
    {"Personal Exemption Amount", "EXEMPTIONAMOUNT", kAmount},
    {"Social Security Withholding Rate", "SSRATE2", kPercent},
    {"Social Security Accrual Rate", "SSRATE", kPercent},
    {"Social Security Wage Limit", "SSLIMIT", kAmount},
    {"Medicare Rate", "MCRATE", kPercent},
    {"Medicare Wage Limit", "MCLIMIT", kAmount},
    {"Additional Medicare Rate", "MCADDITIONALRATE", kPercent},
    {"Additional Medicare Threshold", nullptr, kAmount},
    {"Unemployment Rate", "FEDUNEMPRATE", kPercent},
    {"Unemployment Wage Limit", "FEDUNEMPLIMIT", kAmount},
    {"Single Standard Deduction", "SINGLESTDDEDUCTION", kAmount},
    {"Married Standard Deduction", "MARRIEDSTDDEDUCTION", kAmount},
    {"Nonresident Alien Adjustment Pre 2020", "NONRESIDENTALIENAMOUNT", kAmount},
    {"Nonresident Alien Adjustment", "NONRESIDENTALIENAMOUNT2020", kAmount},
}};

std::int32_t latest_year() {
    std::int32_t latest = 0;
    bool any = false;
    auto& years = Access_PRTAXYR();
    years.Set();
    while (years.Next() == data::Level::Benign) {
        latest = any ? std::max(latest, PRTY.YEAR) : PRTY.YEAR;
        any = true;
    }
    return latest;
}

class Grid {
  public:
    // The row of that description, added with that sort number when missing.
    ViewFedTaxesByYear::Row& row(const std::string& description, std::uint16_t sort) {
        for (auto& r : rows_)
            if (r.description == description) return r;
        rows_.push_back({description, {}, sort});
        return rows_.back();
    }
    std::vector<ViewFedTaxesByYear::Row> sorted() {
        std::stable_sort(rows_.begin(), rows_.end(),
                         [](const auto& a, const auto& b) { return a.sort < b.sort; });
        return std::move(rows_);
    }

  private:
    std::vector<ViewFedTaxesByYear::Row> rows_;
};

// Rows of a table: by pay period (annual first), then schedule, then amount.
int period_index(std::string_view period) {
    for (std::size_t i = 0; i < fedtax::kPayPeriods.size(); ++i)
        if (fedtax::kPayPeriods[i] == period) return static_cast<int>(i);
    return static_cast<int>(fedtax::kPayPeriods.size());
}

void add_tables(Grid& grid, std::int32_t year, std::size_t column) {
    constexpr int kLinesPerGroup = 20;  // sort slots of one period and schedule
    constexpr const char* kSchedules[3] = {"", "Alternate ", "Pre-2020 "};
    int other = 3;
    for (const auto& table : ReadFederalTables(year)) {
        int base = table.name == "Single"              ? 0
                   : table.name == "Married"           ? 1
                   : table.name == "Head of Household" ? 2
                                                       : other++;
        base = 1000 * (base + 1);
        auto lines = ReadBracketLines(table.id);
        std::stable_sort(lines.begin(), lines.end(), [](const BracketLine& a, const BracketLine& b) {
            const int pa = period_index(a.pay_period), pb = period_index(b.pay_period);
            if (pa != pb) return pa < pb;
            if (a.schedule != b.schedule) return a.schedule < b.schedule;
            return a.minimum < b.minimum;
        });
        int count = 0;
        const BracketLine* previous = nullptr;
        for (const auto& line : lines) {
            const bool same_group =
                previous && previous->pay_period == line.pay_period && previous->schedule == line.schedule;
            count = same_group ? count + 1 : 1;
            previous = &line;
            const int group = period_index(line.pay_period) * 3 + std::min<int>(line.schedule, 2);
            const int slot = base + 2 * (group * kLinesPerGroup + std::min(count, kLinesPerGroup) - 1);
            const std::string prefix =
                std::string(kSchedules[std::min<int>(line.schedule, 2)]) + table.name + " ";
            const std::string period = line.pay_period == "Annual" ? "" : line.pay_period + " ";
            const std::string n = std::to_string(count);
            grid.row(prefix + period + "Table Minimum " + n, static_cast<std::uint16_t>(slot)).years[column] =
                trim(format(line.minimum, kAmount));
            grid.row(prefix + period + "Table Rate " + n, static_cast<std::uint16_t>(slot + 1))
                .years[column] = trim(format(Decimal::from_double(line.rate, 2), kPercent));
        }
    }
}

}  // namespace

std::vector<ViewFedTaxesByYear::Row> ViewFedTaxesByYear::BuildGrid(std::array<std::int32_t, 4>& columns) {
    columns = {};
    Grid grid;
    auto& years = Access_PRTAXYR();
    if (years.Records() == 0) return {};
    const std::int32_t latest = latest_year();
    std::size_t column = 0;
    for (std::int32_t year = latest; year > latest - 4; --year) {
        years.Clear();
        PRTY.YEAR = year;
        if (years.TryFetch(PRTY_KEYYEAR) != data::Level::Benign) continue;
        columns[column] = year;
        for (const auto& s : kSettings) {
            const Decimal value =
                s.field ? Access_PRTAXYR().Get(s.field)->as_decimal() : Decimal(PRTY.MCADDITIONALTHRESHOLD);
            grid.row(s.description, 0).years[column] = trim(format(value, s.picture));
        }
        add_tables(grid, year, column);
        ++column;
    }
    return grid.sorted();
}

ViewFedTaxesByYear::ViewFedTaxesByYear() : WindowManager("ViewFedTaxesByYear", "P1048$WINDOW") {
    window_.title = "Federal Tax Calculation Settings by Year";
    window_.add_controls(kControls);
    auto& send = control("?SENDTO");
    send.icon = "sendto.ico";
    send.tip = "Send list box contents to ...";
    auto& list = control("?FEDTAXLIST");
    list.columns = {{.heading = "Setting Description", .width = 150, .picture = "@s50", .colours = true}};
    for (int i = 1; i <= 4; ++i)
        list.columns.push_back({.heading = "Year " + std::to_string(i),
                                .width = i == 4 ? 78 : 48,
                                .picture = "@s20",
                                .header_align = framework::Align::Right,
                                .colours = true});
    list.page_rows = 1000;
    queue_ = std::make_unique<framework::MemoryTable>(
        "FTQ",
        std::vector<framework::MemoryTable::Column>{{"FTQ:DESCRIPTION", Value("")},
                                                    {"FTQ:YEAR1VALUE", Value("")},
                                                    {"FTQ:YEAR2VALUE", Value("")},
                                                    {"FTQ:YEAR3VALUE", Value("")},
                                                    {"FTQ:YEAR4VALUE", Value("")},
                                                    {"FTQ:TAXTABLESORT", Value(0)},
                                                    {"FTQ:ORDER", Value(0)}},
        std::vector<framework::MemoryTable::Key>{{"FTQ:KEYORDER", "+FTQ:ORDER", true}});
    list_ = std::make_unique<framework::BrowseList>(*this, "?FEDTAXLIST", *queue_);
    list_->add_fields({{"FTQ:DESCRIPTION"},
                       {"FTQ:YEAR1VALUE"},
                       {"FTQ:YEAR2VALUE"},
                       {"FTQ:YEAR3VALUE"},
                       {"FTQ:YEAR4VALUE"},
                       {"FTQ:TAXTABLESORT", false},
                       {"FTQ:ORDER", false}});
    list_->add_sort_order(framework::SortOrder::by_key("FTQ:KEYORDER"));
    list_->set_green_bar(GLO.LISTBOXGREENBAR);
    list_->set_send_to("?SENDTO", "", "");
    set_close_control("?CLOSE");
    keeps_place = true;
}

ViewFedTaxesByYear::~ViewFedTaxesByYear() = default;

int ViewFedTaxesByYear::init() {
    (void)Relate_PRTaxItm().Open();
    (void)Relate_PRTAXYR().Open();
    (void)Access_PRTaxTbl().Open();
    std::array<std::int32_t, 4> columns{};
    int order = 0;
    for (auto& r : BuildGrid(columns))
        queue_->append({Value(r.description), Value(r.years[0]), Value(r.years[1]), Value(r.years[2]),
                        Value(r.years[3]), Value(static_cast<int>(r.sort)), Value(++order)});
    auto& list = control("?FEDTAXLIST");
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i]) list.columns[i + 1].heading = std::to_string(columns[i]);
    return WindowManager::init();
}

int ViewFedTaxesByYear::kill() {
    (void)Relate_PRTaxItm().Close();
    (void)Relate_PRTAXYR().Close();
    (void)Access_PRTaxTbl().Close();
    return WindowManager::kill();
}

QALPR_WINDOW(ViewFedTaxesByYear, Window);

}  // namespace qal::setup
