#include "setup/ViewFedTaxesByYear.h"

#include <algorithm>

#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRTAXYR.h"
#include "platform/data/records/PRTaxItm.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/runtime/picture.h"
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

std::string clip_left(std::string s) {
    const auto first = s.find_first_not_of(' ');
    s = first == std::string::npos ? std::string() : s.substr(first);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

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

void add_tables(Grid& grid, std::int32_t year, std::size_t column) {
    std::uint16_t running = 0;
    for (const auto& table : ReadFederalTables(year)) {
        if (table.name == "Single") running = 100;
        if (table.name == "Married") running = 200;
        if (table.name == "Head of Household") running = 300;
        int count = 0;
        bool alternate_met = false;
        for (const auto& line : ReadBracketLines(table.id)) {
            if (line.schedule == 1 && !alternate_met) {
                alternate_met = true;
                count = 0;
            }
            ++count;
            const std::string prefix = line.schedule != 0 ? "Alternate " : "";
            const std::string n = std::to_string(count);
            auto& minimum = grid.row(prefix + table.name + " Table Minimum " + n,
                                     static_cast<std::uint16_t>(running + 1));
            minimum.years[column] = clip_left(format(line.minimum, kAmount));
            running = minimum.sort;
            auto& rate =
                grid.row(prefix + table.name + " Table Rate " + n, static_cast<std::uint16_t>(running + 1));
            rate.years[column] = clip_left(format(Decimal::from_double(line.rate, 2), kPercent));
            running = rate.sort;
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
            grid.row(s.description, 0).years[column] = clip_left(format(value, s.picture));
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
    preserve_position = PRESERVEWINDOWLOCATIONS != 0;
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
