#include "setup/ViewPRTaxTbl.h"

#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRTaxItm.h"
#include "platform/data/records/PRTaxTbl.h"
#include "setup/FederalTaxRecords.h"

namespace qal::setup {
namespace {

using K = framework::ControlKind;

constexpr std::array<framework::ControlSpec, 8> kControls{{
    {K::Prompt, "?PROMPT1", "Table Name:", "", "", "?PRTT:TABLENAME"},
    {K::String, "?PRTT:TABLENAME", "", "", "@s20"},
    {K::Prompt, "?PROMPT2", "Frequency:", "", "", "?LOC:TIMEFRAME"},
    {K::DropList, "?LOC:TIMEFRAME"},
    {K::List, "?STANDARDLIST", "Standard Withholding Rate Schedule"},
    {K::List, "?ALTERNATELIST", "Alternate Withholding Rate Schedule"},
    {K::List, "?PRE2020LIST", "Pre-2020 W-4 Withholding Rate Schedule"},
    {K::Button, "?CLOSE", "&Close"},
}};

// The lists, by schedule.
constexpr std::array<const char*, 3> kLists{"?STANDARDLIST", "?ALTERNATELIST", "?PRE2020LIST"};

constexpr const char* kPayPeriods[] = {"Annual", "Monthly", "SemiMonthly", "BiWeekly", "Weekly", "Daily"};

}  // namespace

ViewPRTaxTbl::ViewPRTaxTbl() : WindowManager("ViewPRTaxTbl", "P1063$WINDOW"), timeframe_("Annual") {
    window_.title = "Viewing a Federal Tax Table";
    window_.add_controls(kControls);
    control("?PRTT:TABLENAME").bind(framework::bind(PRTT.TableName));
    auto& frequency = control("?LOC:TIMEFRAME");
    for (const char* p : kPayPeriods) frequency.items.push_back({p, Value(p)});
    frequency.bind(framework::bind(timeframe_));
    for (std::size_t i = 0; i < kLists.size(); ++i) {
        auto& c = control(kLists[i]);
        c.columns = {{.heading = "Minimum",
                      .width = 62,
                      .picture = "@n9",
                      .align = framework::Align::Right,
                      .colours = true},
                     {.heading = "Rate",
                      .width = 32,
                      .picture = "@n3~%~",
                      .align = framework::Align::Right,
                      .colours = true}};
        c.page_rows = 200;
        lists_[i].emplace(*this, kLists[i]);
    }
    set_close_control("?CLOSE");
}

ViewPRTaxTbl::~ViewPRTaxTbl() = default;

int ViewPRTaxTbl::init() {
    (void)Relate_PRTaxItm().Open();
    (void)Access_PRTaxTbl().Open();
    fill();
    return WindowManager::init();
}

int ViewPRTaxTbl::kill() {
    (void)Relate_PRTaxItm().Close();
    (void)Access_PRTaxTbl().Close();
    return WindowManager::kill();
}

int ViewPRTaxTbl::take_accepted() {
    if (field() == window_.number("?LOC:TIMEFRAME")) {
        fill();
    }
    return WindowManager::take_accepted();
}

// Shading runs over the three lists together, counting lines of schedules none of them shows.
void ViewPRTaxTbl::fill() {
    const bool daily = timeframe_ == "Daily";
    for (const char* list : kLists) control(list).columns[0].picture = daily ? "@n12.2" : "@n9";
    for (auto& list : lists_) list->clear();
    int taken = 0;
    for (const auto& line : ReadBracketLines(PRTT.TABLEID)) {
        if (line.pay_period != timeframe_.clip()) continue;
        const long bg = ++taken % 2 == 1 ? static_cast<long>(GLO.LISTBOXGREENBAR) : -1;
        if (line.schedule > 2) continue;
        const Decimal minimum = daily ? line.minimum.rounded(1) : line.minimum;
        lists_[line.schedule]->add(
            {{Value(minimum), Value(Decimal::from_double(line.rate, 4))}, {{.bg = bg}, {.bg = bg}}});
    }
    window_.display();
}

QALPR_WINDOW(ViewPRTaxTbl, Window);

}  // namespace qal::setup
