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
    {K::Prompt, "?PROMPT1", "Table Name:"},
    {K::String, "?PRTT:TABLENAME", "", "", "@s20"},
    {K::Prompt, "?PROMPT2", "Frequency:"},
    {K::DropList, "?LOC:TIMEFRAME"},
    {K::List, "?STANDARDLIST", "Standard Withholding Rate Schedule"},
    {K::List, "?ALTERNATELIST", "Alternate Withholding Rate Schedule"},
    {K::List, "?PRE2020LIST", "Pre-2020 W-4 Withholding Rate Schedule"},
    {K::Button, "?CLOSE", "&Close"},
}};

// The lists' queues, by schedule.
struct Queue {
    const char* list;
    const char* prefix;
};
constexpr std::array<Queue, 3> kQueues{
    {{"?STANDARDLIST", "SSQ"}, {"?ALTERNATELIST", "ASQ"}, {"?PRE2020LIST", "PSQ"}}};

constexpr const char* kPayPeriods[] = {"Annual", "Monthly", "SemiMonthly", "BiWeekly", "Weekly", "Daily"};

// A queue row's own background: shading runs over the three lists together.
class ShadedList final : public framework::BrowseList {
  public:
    ShadedList(framework::WindowManager& w, std::string_view control, framework::MemoryTable& queue,
               std::string background)
        : BrowseList(w, control, queue), background_(std::move(background)) {}
    void set_queue_record(framework::ListRow& row) override {
        BrowseList::set_queue_record(row);
        const long bg = static_cast<long>(source().value(background_).value_or(Value(-1)).as_int());
        for (auto& look : row.looks) look.bg = bg;
    }

  private:
    std::string background_;
};

}  // namespace

ViewPRTaxTbl::ViewPRTaxTbl() : WindowManager("ViewPRTaxTbl", "P1063$WINDOW"), timeframe_("Annual") {
    window_.title = "Viewing a Federal Tax Table";
    window_.add_controls(kControls);
    control("?PRTT:TABLENAME").bind(framework::bind(PRTT.TableName));
    auto& frequency = control("?LOC:TIMEFRAME");
    for (const char* p : kPayPeriods) frequency.items.push_back({p, Value(p)});
    frequency.bind(framework::bind(timeframe_));
    for (std::size_t i = 0; i < kQueues.size(); ++i) {
        const std::string q = kQueues[i].prefix;
        queues_[i] = std::make_unique<framework::MemoryTable>(
            q,
            std::vector<framework::MemoryTable::Column>{{q + ":SEQ", Value(0)},
                                                        {q + ":MINIMUM", Value(Decimal(0))},
                                                        {q + ":RATE", Value(Decimal(0))},
                                                        {q + ":BG", Value(-1)}},
            std::vector<framework::MemoryTable::Key>{{q + ":KEYSEQ", "+" + q + ":SEQ", true}});
        auto& c = control(kQueues[i].list);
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
        auto list = std::make_unique<ShadedList>(*this, kQueues[i].list, *queues_[i], q + ":BG");
        list->add_fields({{q + ":MINIMUM"}, {q + ":RATE"}, {q + ":BG", false}, {q + ":SEQ", false}});
        list->add_sort_order(framework::SortOrder::by_key(q + ":KEYSEQ"));
        lists_[i] = std::move(list);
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
        for (auto& list : lists_) list->reload();
    }
    return WindowManager::take_accepted();
}

void ViewPRTaxTbl::fill() {
    const bool daily = timeframe_ == "Daily";
    for (const auto& q : kQueues) control(q.list).columns[0].picture = daily ? "@n12.2" : "@n9";
    std::array<std::vector<std::vector<Value>>, 3> rows;
    int taken = 0;
    for (const auto& line : ReadBracketLines(PRTT.TABLEID)) {
        if (line.pay_period != timeframe_.clip()) continue;
        const long bg = ++taken % 2 == 1 ? static_cast<long>(GLO.LISTBOXGREENBAR) : -1;
        if (line.schedule > 2) continue;  // counted, listed nowhere
        const Decimal minimum = daily ? line.minimum.rounded(1) : line.minimum;
        auto& list = rows[line.schedule];
        list.push_back({Value(static_cast<int>(list.size()) + 1), Value(minimum),
                        Value(Decimal::from_double(line.rate, 4)), Value(bg)});
    }
    for (std::size_t i = 0; i < queues_.size(); ++i) {
        auto& q = *queues_[i];
        q.set_range({});
        std::vector<framework::RowId> ids;
        q.read({}, [&](framework::RowId id) {
            ids.push_back(id);
            return true;
        });
        for (auto id : ids)
            if (q.load(id)) (void)q.remove();
        for (auto& row : rows[i]) q.append(std::move(row));
    }
}

QALPR_WINDOW(ViewPRTaxTbl, Window);

}  // namespace qal::setup
