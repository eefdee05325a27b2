// The timesheet form's grids and totals: the Weekly and Bi-Weekly tabs load their grid when
// entered and write it back when left, on OK and on closing; the totals follow every load and
// write-back; the Overtime Rate button averages the overtime rate.
#include "timesheets/UpdatePRTimHd.h"
#include "timesheets/UpdatePRTimHdLists.h"

#include <array>
#include <utility>

#include "core/AccessRights.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/framework/event.h"
#include "platform/framework/globals.h"
#include "timesheets/AverageOvertimeRate.h"
#include "timesheets/CalcTimesheetTotals.h"
#include "timesheets/MakePRTmpDet.h"
#include "timesheets/TimesheetModule.h"

namespace qal::timesheets {

// ---- single-day list texts and totals -------------------------------------------------------------

namespace {

constexpr SingleDayOrder kOrders[] = {
    {1, {6, 6}, "(PRTD:RecordType=6)"},
    {2, {3, 4}, "(PRTD:RecordType=3 OR PRTD:RecordType=4)"},
    {3, {5, 5}, "(PRTD:RecordType=5)"},
    {4, {1, 1}, "(PRTD:RecordType=1)"},
};

std::string left_aligned(std::string text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : clip(text.substr(first));
}

}  // namespace

const SingleDayOrder& SingleDayOrderForTab(int tab) {
    switch (tab) {
        case 4: return kOrders[0];  // Salary
        case 5: return kOrders[1];  // Other Pay
        case 6: return kOrders[2];  // Deductions
        default: return kOrders[3];
    }
}

bool ShownOnTab(int tab, std::uint8_t record_type) {
    const auto& o = SingleDayOrderForTab(tab);
    return record_type == o.types[0] || record_type == o.types[1];
}

std::string CurrencyText(const Decimal& amount) {
    // The suite's currency formatter when the host provides it; the dollar form otherwise.
    const Value args[] = {Value(amount), Value("Amount"), Value("")};
    const auto r = ProcedureTable::instance().call("EDITCURRENCY", args);
    if (std::holds_alternative<Value>(r)) return clip(std::get<Value>(r).as_text());
    return left_aligned(format(amount, "@n$-15.2"));
}

std::string LineDistribution() {
    const std::string kind = PRTD.DETAILTYPE.clip();
    std::string text = kind == "G/L Account" ? AccountDistribution(PRTD.GLAccount)
                       : kind == "Job"       ? JobDistribution(PRTD.JobID, PRTD.CostCode, PRTD.ChangeOrder)
                                             : EquipmentDistribution(PRTD.EquipmentID, PRTD.CostCategory);
    return text.substr(0, std::min<std::size_t>(text.size(), 125));
}

SingleDayRow SingleDayTexts(bool piecework, bool may_view) {
    SingleDayRow r;
    r.Distribution = LineDistribution();
    if (PRTD.RecordType == 1) {
        if (piecework) {
            r.BrowseDesc = left_aligned(format(PRTD.REGHOURS, "@n-9.2")) +
                           (PRTD.REGHOURS == Decimal(1) ? " unit" : " units");
            if (may_view) r.BrowseDesc += " @ " + CurrencyText(Decimal::from_double(PRTD.REGRATE, 4)) + "/unit";
        } else {
            auto rate = [&](const Decimal& hours, double value) -> std::string {
                if (hours.is_zero()) return {};
                return may_view ? format(value, "@n7.2b") : "$$.$$";
            };
            r.BrowseRegRate = rate(PRTD.REGHOURS, PRTD.REGRATE);
            r.BrowseOvtRate = rate(PRTD.OVTHOURS, PRTD.OVTRATE);
            r.BrowsePremRate = rate(PRTD.PREMIUMHOURS, PRTD.PREMIUMRATE);
        }
        r.BrowseDesc = left_aligned(r.BrowseDesc);
        r.BrowseAmtDate = format_date(PRTD.Date, "@d1");
        return r;
    }
    r.BrowseDesc = PRTD.Description.clip();
    if (PRTD.RecordType == 3 || PRTD.RecordType == 4 || PRTD.RecordType == 6) {
        if (PRTD.Date) r.BrowseDesc += " - Date: " + format_date(PRTD.Date, "@d01b");
        const Decimal hours = PRTD.REGHOURS + PRTD.OVTHOURS + PRTD.PREMIUMHOURS;
        if (!PRTD.REGHOURS.is_zero() || !PRTD.OVTHOURS.is_zero() || !PRTD.PREMIUMHOURS.is_zero())
            r.BrowseDesc += " - Hours: " + left_aligned(format(hours, "@n-9.2"));
    }
    if (PRTD.RecordType >= 3 && PRTD.RecordType <= 6) {
        const Decimal& amount = PRTD.RecordType == 3 && !PRTD.TIPS.is_zero() ? PRTD.TIPS : PRTD.AMOUNT;
        r.BrowseAmtDate = may_view ? CurrencyText(amount) : "$$$,$$$.$$";
    }
    return r;
}

SingleDayTotals CalcSingleDayTotals(int tab) {
    SingleDayTotals t;
    auto& det = Access_PRTimDet();
    const PRTimDetRecord keep = PRTD;
    PRTD = PRTimDetRecord{};
    PRTD.TIMESHEETID = PRTH.TimesheetID;
    det.Set(PRTD_KEYTIMESHEETID, PRTD_KEYTIMESHEETID);
    while (det.Next() == data::Level::Benign && PRTD.TIMESHEETID == PRTH.TimesheetID) {
        if (!ShownOnTab(tab, PRTD.RecordType)) continue;
        if (TimesheetModule().GridMode != 0 && GridHoldsLine(PRTD.DetailID)) continue;
        t.TOTALREGHOURS += PRTD.REGHOURS;
        t.TOTALOVTHOURS += PRTD.OVTHOURS;
        t.TOTALPREMIUMHOURS += PRTD.PREMIUMHOURS;
        t.TOTALREGEARNINGS += PRTD.REGEARNINGS;
        t.TOTALOVTEARNINGS += PRTD.OVTEARNINGS;
        t.TOTALPREMIUMEARNINGS += PRTD.PREMIUMEARNINGS;
        t.TOTALDEDUCTIONSOTHER += PRTD.AMOUNT;
        ++t.count;
    }
    PRTD = keep;
    t.RECORDCOUNTDISPLAYSINGLE = RecordCountText(t.count);
    return t;
}

// ---- the form's part ----------------------------------------------------------------------------

namespace {

constexpr int kWeeklyTab = 2;
constexpr int kBiWeeklyTab = 3;

class TimesheetListsPart final : public TimesheetFormPart {
  public:
    using TimesheetFormPart::TimesheetFormPart;
    ~TimesheetListsPart() override {
        for (auto [name, feed] : feeds())
            if (auto* c = form.window().find(name); c && c->feed == feed) c->feed = nullptr;
    }

    int init() override {
        // Both grid lists show the line list; odd rows take the green bar.
        for (auto [name, feed] : feeds())
            if (auto* c = form.window().find(name); c && !c->feed) c->feed = feed;
        return Level::Benign;
    }

    void opened() override {
        auto& w = form.window();
        SetWeeklyHeadings(w);
        SetBiWeeklyHeadings(w);
        EnableWeeklyButtons(w);
        EnableBiWeeklyButtons(w);
        // A form opened straight on a grid tab loads it at once.
        load_for(current_tab());
        CalcTimesheetTotals(&w);
    }

    int take_event() override {
        auto& w = form.window();
        if (form.event() == framework::event::TabChanging && form.field() == w.number("?SHEET1")) {
            const auto mode = TimesheetModule().GridMode;
            const int tab = current_tab();
            if ((tab == kWeeklyTab && mode == 1) || (tab == kBiWeeklyTab && mode == 2)) {
                if (!MakePRTimDet()) return Level::Notify;  // the grid stays loaded, nothing lost
                CalcTimesheetTotals(&w);
            }
        }
        return Level::Benign;
    }

    int take_new_selection() override {
        auto& w = form.window();
        if (form.field() != w.number("?SHEET1")) return Level::Benign;
        const int tab = current_tab();
        // A grid that could not be written when its tab was left is tried again.
        if (tab != kWeeklyTab && tab != kBiWeeklyTab && TimesheetModule().GridMode != 0) (void)MakePRTimDet();
        load_for(tab);
        CalcTimesheetTotals(&w);
        return Level::Benign;
    }

    int take_accepted() override {
        auto& w = form.window();
        if (form.field() != 0 && form.field() == w.number("?OVERTIMERATE")) {
            AverageOvertimeRate(&w);
            return Level::Notify;
        }
        return Level::Benign;
    }

    // OK: the grid's lines go back to the file before the job headers are brought up to date.
    int take_completed() override { return write_back(); }
    int take_close_event() override { return write_back(); }

    void kill() override {
        // Written back on the way out; what could not be written stays in PRTimDet as it was.
        if (TimesheetModule().GridMode == 0) PRTempQ().Free();
    }

  private:
    std::array<std::pair<const char*, framework::ListFeed*>, 2> feeds() {
        return {{{"?LIST:2", &weekly_}, {"?LIST:3", &biweekly_}}};
    }

    int current_tab() {
        auto* sheet = form.window().find("?SHEET1");
        return sheet ? sheet->choice : 0;
    }

    void load_for(int tab) {
        const bool existing = form.Request() != framework::InsertRecord;
        if (tab == kWeeklyTab) MakePRTmpDetWeekly(existing, &form.window());
        if (tab == kBiWeeklyTab) MakePRTmpDetBiWeekly(existing, &form.window());
    }

    int write_back() {
        if (TimesheetModule().GridMode == 0) return Level::Benign;
        if (!MakePRTimDet()) return Level::Notify;
        CalcTimesheetTotals(&form.window());
        return Level::Benign;
    }

    GridRows weekly_{kWeeklyDays, true};
    GridRows biweekly_{kBiWeeklyDays, true};
};

}  // namespace

std::unique_ptr<TimesheetFormPart> MakeTimesheetListsPart(UpdatePRTimHd& form) {
    return std::make_unique<TimesheetListsPart>(form);
}

}  // namespace qal::timesheets
