// The timesheet form's grids and totals: the Weekly and Bi-Weekly tabs load their grid when
// entered and write it back when left, on OK and on closing; the totals follow every load and
// write-back; the Overtime Rate button averages the overtime rate.
#include "timesheets/UpdatePRTimHdLists.h"
#include "timesheets/UpdatePRTimHd.h"

#include <array>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/Notes.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/framework/browse_list.h"
#include "platform/framework/event.h"
#include "platform/framework/globals.h"
#include "platform/framework/header_sort.h"
#include "platform/framework/list_row.h"
#include "platform/framework/sort_order.h"
#include "platform/framework/view_source.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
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
        case 4:
            return kOrders[0];  // Salary
        case 5:
            return kOrders[1];  // Other Pay
        case 6:
            return kOrders[2];  // Deductions
        default:
            return kOrders[3];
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
            if (may_view)
                r.BrowseDesc += " @ " + CurrencyText(Decimal::from_double(PRTD.REGRATE, 4)) + "/unit";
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

// The system's button face: the background of rows built while an odd row is highlighted.
constexpr long kFaceColour = 0x8000000FL;

using framework::Align;
using framework::ListColumn;

std::vector<ListColumn> single_day_columns() {
    return {{.heading = "Distribution", .width = 270, .picture = "@s125", .colours = true},
            {.heading = "Date", .width = 45, .picture = "@s11", .colours = true},
            {.heading = "Description", .width = 0, .picture = "@s100", .colours = true},
            {.heading = "Hours",
             .width = 36,
             .picture = "@n-10.2b",
             .align = Align::Right,
             .colours = true,
             .group = "Regular"},
            {.heading = "Rate",
             .width = 36,
             .picture = "@s10",
             .align = Align::Right,
             .colours = true,
             .group = "Regular"},
            {.heading = "Hours",
             .width = 36,
             .picture = "@n-10.2b",
             .align = Align::Right,
             .colours = true,
             .group = "Overtime"},
            {.heading = "Rate",
             .width = 36,
             .picture = "@s10",
             .align = Align::Right,
             .colours = true,
             .group = "Overtime"},
            {.heading = "Hours",
             .width = 36,
             .picture = "@n-10.2b",
             .align = Align::Right,
             .colours = true,
             .group = "Premium"},
            {.heading = "Rate",
             .width = 36,
             .picture = "@s10",
             .align = Align::Right,
             .colours = true,
             .group = "Premium"}};
}

// The grid lists: three distribution lines, the rates shown, then three cells a day (the day's
// name and date head its first two).
std::vector<ListColumn> grid_columns(int days) {
    std::vector<ListColumn> c = {
        {.heading = "Cost Distribution", .width = 140, .picture = "@s70", .colours = true},
        {.heading = "Insurance & Other", .width = 160, .picture = "@s70", .colours = true},
        {.width = 200, .picture = "@s70", .colours = true},
    };
    for (int i = 0; i < 3; ++i)
        c.push_back(
            {.width = 40, .picture = "@n10.2b", .align = Align::Right, .colours = true, .group = "Rates"});
    for (int d = 0; d < days; ++d)
        for (int i = 0; i < 3; ++i)
            c.push_back({.width = 40, .picture = "@n-10.2b", .align = Align::Right, .colours = true});
    return c;
}

// The single-day list: the timesheet's lines of the kind the tab shows, with their texts.
class SingleDayList final : public framework::BrowseList {
  public:
    explicit SingleDayList(UpdatePRTimHd& f)
        : SingleDayList(f, std::make_unique<framework::ViewSource>(Access_PRTimDet())) {}
    SingleDayList(UpdatePRTimHd& f, std::unique_ptr<framework::ViewSource> source)
        : BrowseList(f, "?LIST", *source), source_(std::move(source)), form_(f) {
        add_fields({{"Distribution"},
                    {"BrowseAmtDate"},
                    {"BrowseDesc"},
                    {"PRTD:REGHOURS"},
                    {"BrowseRegRate"},
                    {"PRTD:OVTHOURS"},
                    {"BrowseOvtRate"},
                    {"PRTD:PREMIUMHOURS"},
                    {"BrowsePremRate"},
                    {"PRTD:JobID", false},
                    {"PRTD:GLAccount", false},
                    {"PRTD:TIMESHEETID", false},
                    {"PRTD:DetailID", false},
                    {"PRTD:Date", false}});
        // The batch lists the lines by date, or by distribution (job, cost code, account).
        const std::string detail =
            PRB.SORTBY == 1 ? "+PRTD:JobID,+PRTD:CostCode,+PRTD:GLAccount" : "+PRTD:Date";
        // Each order's step locator seeks the line's date, whichever detail order the batch uses.
        for (int order = 1; order <= 4; ++order) {
            add_sort_order(framework::SortOrder::parse("+PRTD:TIMESHEETID," + detail + ",+PRTD:DetailID"),
                           framework::Locator::Step);
            set_locator_field(order, "PRTD:Date", "@d1");
        }
        for (const auto& o : kOrders) {
            add_range(o.order, "PRTD:TIMESHEETID", "PRTH:TimesheetID");
            (void)set_filter(o.order, o.filter);
            set_sort_condition(
                o.order, [this, n = o.order] { return SingleDayOrderForTab(form_.tab_shown()).order == n; });
        }
    }

    void set_queue_record(framework::ListRow& row) override {
        const SingleDayRow texts = SingleDayTexts(PRTH.PIECEWORK == 1, may_view_);
        form_.Distribution = texts.Distribution;
        form_.BrowseAmtDate = texts.BrowseAmtDate;
        form_.BrowseDesc = texts.BrowseDesc;
        form_.BrowseRegRate = texts.BrowseRegRate;
        form_.BrowseOvtRate = texts.BrowseOvtRate;
        form_.BrowsePremRate = texts.BrowsePremRate;
        BrowseList::set_queue_record(row);
        const long bg = selected() % 2 == 1 ? kFaceColour : -1;
        for (auto& look : row.looks) {
            look.fg = look.sel_fg = look.sel_bg = -1;
            look.bg = bg;
        }
    }

    void fetch(int) override {
        auto& all = rows();
        for (std::size_t i = 0; i < all.size(); ++i)
            for (auto& look : all[i].looks) look.bg = GridRowBackground(i + 1);
    }

    // Lines standing in a loaded grid show there, not here.
    framework::RecordCheck validate_record() override {
        const auto check = BrowseList::validate_record();
        if (check != framework::RecordCheck::Ok) return check;
        return TimesheetModule().GridMode != 0 && GridHoldsLine(PRTD.DetailID)
                   ? framework::RecordCheck::Filtered
                   : framework::RecordCheck::Ok;
    }

    void reset(bool force) override {
        may_view_ = core::UserHasRight(&UserFileRecord::ViewWageRatesRight);
        BrowseList::reset(force);
    }

  private:
    std::unique_ptr<framework::ViewSource> source_;
    UpdatePRTimHd& form_;
    bool may_view_ = false;
};

// The timesheet's notes (with their tag marks) and attachments: rows of another file owned by
// "PRTimHd" and the timesheet's id.
class OwnedRows final : public framework::BrowseList {
  public:
    using Decorate = std::function<void(framework::ListRow&)>;
    OwnedRows(UpdatePRTimHd& f, const char* control, data::FileManager& file, std::function<void()> prepare,
              Decorate decorate)
        : OwnedRows(f, control, std::make_unique<framework::ViewSource>(file), std::move(prepare),
                    std::move(decorate)) {}
    OwnedRows(UpdatePRTimHd& f, const char* control, std::unique_ptr<framework::ViewSource> source,
              std::function<void()> prepare, Decorate decorate)
        : BrowseList(f, control, *source),
          source_(std::move(source)),
          prepare_(std::move(prepare)),
          decorate_(std::move(decorate)) {}
    void set_queue_record(framework::ListRow& row) override {
        if (prepare_) prepare_();
        BrowseList::set_queue_record(row);
        for (auto& look : row.looks) look.fg = look.sel_fg = look.sel_bg = look.bg = -1;
        if (decorate_) decorate_(row);
    }
    void fetch(int) override {
        auto& all = rows();
        for (std::size_t i = 0; i < all.size(); ++i)
            for (auto& look : all[i].looks) look.bg = GridRowBackground(i + 1);
    }

  private:
    std::unique_ptr<framework::ViewSource> source_;
    std::function<void()> prepare_;
    Decorate decorate_;
};

bool note_tagged(std::uint32_t id) {
    for (std::size_t i = 1; i <= TAGQUE2.records(); ++i)
        if (TAGQUE2.get(i) && TAGQUE2.buffer().RecordID == id) return true;
    return false;
}

class TimesheetListsPart final : public TimesheetFormPart {
  public:
    using TimesheetFormPart::TimesheetFormPart;
    ~TimesheetListsPart() override {
        for (auto [name, feed] : feeds())
            if (auto* c = form.window().find(name); c && c->feed == feed) c->feed = nullptr;
        if (TotalsForm() == &form) SetTotalsForm(nullptr);
        if (form.toolbar == toolbar_.get()) form.toolbar = nullptr;
    }

    int init() override {
        SetTotalsForm(&form);
        // Both grid lists show the line list; odd rows take the green bar.
        for (auto [name, feed] : feeds())
            if (auto* c = form.window().find(name); c && !c->feed) c->feed = feed;
        for (auto [name, days] : {std::pair{"?LIST:2", kWeeklyDays}, std::pair{"?LIST:3", kBiWeeklyDays}})
            if (auto* c = form.window().find(name);
                c && c->columns.size() < 6u + 3u * static_cast<unsigned>(days))
                c->columns = grid_columns(days);
        if (auto* list = form.window().find("?LIST")) {
            if (list->columns.size() < 9) list->columns = single_day_columns();
            single_day_ = std::make_unique<SingleDayList>(form);
            if (!form.viewing()) single_day_->set_update_controls("?INSERT", "?CHANGE", "?DELETE");
            single_day_->set_update_number(2);
        }
        build_notes();
        build_attachments();
        // The frame's toolbar acts on the list of the tab in front.
        toolbar_ = std::make_unique<framework::Toolbar>(form, std::span<const framework::ToolbarButton>{});
        if (single_day_) toolbar_->add_target(2, *single_day_);
        toolbar_->add_target(3, *notes_);
        toolbar_->add_target(4, *images_);
        form.toolbar = toolbar_.get();
        return Level::Benign;
    }

    void opened() override {
        auto& w = form.window();
        SetWeeklyHeadings(w);
        SetBiWeeklyHeadings(w);
        EnableWeeklyButtons(w);
        EnableBiWeeklyButtons(w);
        RefreshGridCounts();
    }

    // The refresh: the single-day totals of the tab shown and the timesheet's totals.
    void reset(bool) override {
        const SingleDayTotals t = CalcSingleDayTotals(form.tab_shown());
        form.TotalRegHours = t.TOTALREGHOURS;
        form.TotalOvtHours = t.TOTALOVTHOURS;
        form.TotalPremiumHours = t.TOTALPREMIUMHOURS;
        form.TotalRegEarnings = t.TOTALREGEARNINGS;
        form.TotalOvtEarnings = t.TOTALOVTEARNINGS;
        form.TotalPremiumEarnings = t.TOTALPREMIUMEARNINGS;
        form.TotalDeductionsOther = t.TOTALDEDUCTIONSOTHER;
        form.RecordCountDisplaySingle = t.RECORDCOUNTDISPLAYSINGLE;
        RefreshGridCounts();
        CalcTimesheetTotals();
    }

    int take_event() override {
        auto& w = form.window();
        // A save that wrote the grid was refused and undone: the file holds the grid's original
        // lines again and the grid is still loaded.
        if (written_on_ok_ && form.event() != framework::event::CloseWindow &&
            form.event() != framework::event::CloseDown) {
            written_on_ok_ = false;
            TimesheetModule().GridLoadedLines = lines_before_ok_;
        }
        if (form.event() == framework::event::TabChanging && form.field() == w.number("?SHEET1")) {
            const auto mode = TimesheetModule().GridMode;
            const int tab = form.tab_shown();
            if ((tab == WeeklyTab && mode == 1) || (tab == BiWeeklyTab && mode == 2)) {
                if (!MakePRTimDet()) return Level::Notify;  // the grid stays loaded, nothing lost
                (tab == WeeklyTab ? form.WeeklyVisited : form.BiWeeklyVisited) = 0;
                form.SingleDayRefreshed = 0;
                CalcTimesheetTotals();
            }
        }
        return Level::Benign;
    }

    int take_new_selection() override {
        auto& w = form.window();
        if (form.field() != w.number("?SHEET1")) return Level::Benign;
        const int tab = form.tab_shown();
        if (toolbar_) toolbar_->choose_target(tab == NotesTab ? 3 : tab == AttachmentsTab ? 4 : 2);
        // A grid that could not be written when its tab was left is tried again.
        if (tab != WeeklyTab && tab != BiWeeklyTab && TimesheetModule().GridMode != 0) (void)MakePRTimDet();
        const bool existing = !form.inserting();
        if (tab == WeeklyTab) MakePRTmpDetWeekly(existing, &w);
        if (tab == BiWeeklyTab) MakePRTmpDetBiWeekly(existing, &w);
        return Level::Benign;
    }

    int take_accepted() override {
        auto& w = form.window();
        if (form.field() != 0 && form.field() == w.number("?OVERTIMERATE")) {
            AverageOvertimeRate();
            form.reset(true);
            return Level::Notify;
        }
        return Level::Benign;
    }

    // OK: the grid's lines go back to the file (inside the save's transaction) before the job
    // headers are brought up to date. The grid stays loaded until the save has stood, so a save
    // refused and undone later leaves grid and file as they were.
    int take_completed() override {
        if (TimesheetModule().GridMode == 0) return Level::Benign;
        lines_before_ok_ = TimesheetModule().GridLoadedLines;
        if (!MakePRTimDet(true)) return Level::Notify;
        written_on_ok_ = true;
        return Level::Benign;
    }

    int take_close_event() override {
        if (written_on_ok_ && form.response == framework::RequestCompleted) {
            written_on_ok_ = false;
            ForgetGrid();
            return Level::Benign;
        }
        return write_back();
    }

    void kill() override {
        // Written back on the way out; what could not be written stays in PRTimDet as it was.
        if (written_on_ok_) ForgetGrid();
        if (TimesheetModule().GridMode == 0) PRTempQ().Free();
    }

  private:
    std::array<std::pair<const char*, framework::ListFeed*>, 2> feeds() {
        return {{{"?LIST:2", &weekly_}, {"?LIST:3", &biweekly_}}};
    }

    void build_notes() {
        auto* control = form.window().find("?LIST:4");
        if (!control) return;
        control->columns = {{.width = 12, .picture = "@s1", .icon = true, .sortable = false},
                            {.heading = "Date", .picture = "@d1"},
                            {.heading = "Heading", .picture = "@s20"},
                            {.heading = "Note", .picture = "@s255"}};
        control->properties["IconList"] = Value("~Checkoff.ico|~Checkon.ico");
        form.bind_name("LOC:NoteFile", [] { return Value("PRTimHd"); });
        form.bind_name("LOC:NoteEntity", [] { return Value(std::to_string(PRTH.TimesheetID)); });
        notes_ = std::make_unique<OwnedRows>(
            form, "?LIST:4", Access_Notes(), [this] { form.TagStr = note_tagged(NOTE.RECORDID) ? "*" : ""; },
            [](framework::ListRow& row) {
                if (!row.looks.empty()) row.looks.front().icon = note_tagged(NOTE.RECORDID) ? 2 : 1;
            });
        for (const char* f : {"TagStr", "NOTE:Date", "NOTE:HEADING", "NOTE:NOTE"}) notes_->add_field(f);
        for (const char* f : {"NOTE:EntityID", "NOTE:Filename", "NOTE:RECORDID"}) notes_->add_field(f, false);
        notes_->add_sort_order(framework::SortOrder::parse("+NOTE:Filename,+NOTE:EntityID"),
                               framework::Locator::Step);
        notes_->add_range(1, "NOTE:Filename", "LOC:NoteFile");
        notes_->add_range(1, "NOTE:EntityID", "LOC:NoteEntity");
        (void)notes_->set_filter(1, "(NOTE:Filename='PRTimHd')");
        if (!form.viewing()) notes_->set_update_controls("?INSERTNOTE", "?CHANGENOTE", "?DELETENOTE");
        notes_->set_update_number(3);
        // ?SENDTO sends the list, which also offers it as "SendTo" on its right-click menu
        notes_->set_send_to("?SENDTO", {}, "Timesheet Notes");
        notes_->set_send_to_title([] {
            return "Notes for Unposted Timsheets for Employee (" + std::to_string(PRE.EmployeeID) + ") " +
                   clip(PRE.FullName.str());
        });
    }

    void build_attachments() {
        auto* control = form.window().find("?IMAGELIST");
        if (!control) return;
        control->columns = {{.heading = "Caption", .picture = "@s50"},
                            {.heading = "Date", .picture = "@d01b"},
                            {.heading = "Type", .picture = "@s10"}};
        form.bind_name("LOC:ImageType", [] { return Value("PRTimHd"); });
        form.bind_name("LOC:ImageOwner", [] { return Value(static_cast<long long>(PRTH.TimesheetID)); });
        images_ = std::make_unique<OwnedRows>(form, "?IMAGELIST", Access_Images(), nullptr, nullptr);
        for (const char* f : {"IMG:CAPTION", "IMG:FILEDATE", "IMG:IMAGETYPE"}) images_->add_field(f);
        for (const char* f : {"IMG:Type", "IMG:NUMERICID", "IMG:RECORDID"}) images_->add_field(f, false);
        images_->add_sort_order(framework::SortOrder::parse("+IMG:Type,+IMG:NUMERICID,+IMG:RECORDID"));
        images_->add_range(1, "IMG:Type", "LOC:ImageType");
        images_->add_range(1, "IMG:NUMERICID", "LOC:ImageOwner");
        (void)images_->set_filter(1, "(IMG:Type='PRTimHd')");
        if (!form.viewing()) images_->set_update_controls("", "?CHANGE:5", "");
        images_->set_update_number(4);
        image_order_ = std::make_unique<framework::HeaderSort>(*images_);
    }

    int write_back() {
        if (TimesheetModule().GridMode == 0) return Level::Benign;
        if (!MakePRTimDet()) return Level::Notify;
        CalcTimesheetTotals();
        return Level::Benign;
    }

    GridRows weekly_{kWeeklyDays, true};
    GridRows biweekly_{kBiWeeklyDays, true};
    bool written_on_ok_ = false;
    std::vector<std::uint32_t> lines_before_ok_;  // what the grid stood for before OK wrote it
    std::unique_ptr<SingleDayList> single_day_;
    std::unique_ptr<OwnedRows> notes_, images_;
    std::unique_ptr<framework::HeaderSort> image_order_;
    std::unique_ptr<framework::Toolbar> toolbar_;
};

}  // namespace

std::unique_ptr<TimesheetFormPart> MakeTimesheetListsPart(UpdatePRTimHd& form) {
    return std::make_unique<TimesheetListsPart>(form);
}

// ---- the grid routines the form's commands call by name ------------------------------------------

namespace {

// 1 when the grid was written back (or none was loaded), 0 when it stays loaded.
Value MakePRTimDetEntry(std::span<const Value>) {
    return Value(MakePRTimDet() ? 1 : 0);
}

// The grid columns' day headings after the period end date changed.
Value SetTimesheetHeadingsEntry(std::span<const Value>) {
    if (auto* form = TotalsForm()) {
        SetWeeklyHeadings(form->window());
        SetBiWeeklyHeadings(form->window());
    }
    return Value();
}

// The grid of the tab shown, loaded afresh (after it was written back for a new period).
Value ReloadTimesheetGridEntry(std::span<const Value>) {
    auto* form = TotalsForm();
    if (!form) return Value();
    const bool existing = !form->inserting();
    if (form->tab_shown() == WeeklyTab) MakePRTmpDetWeekly(existing, &form->window());
    if (form->tab_shown() == BiWeeklyTab) MakePRTmpDetBiWeekly(existing, &form->window());
    return Value();
}

Value RefreshGridCountsEntry(std::span<const Value>) {
    RefreshGridCounts();
    return Value();
}

}  // namespace

QALPR_PROCEDURE(MakePRTimDet, Function, "", &MakePRTimDetEntry);
QALPR_PROCEDURE(SetTimesheetHeadings, Function, "", &SetTimesheetHeadingsEntry);
QALPR_PROCEDURE(ReloadTimesheetGrid, Function, "", &ReloadTimesheetGridEntry);
QALPR_PROCEDURE(RefreshGridCounts, Function, "", &RefreshGridCountsEntry);

}  // namespace qal::timesheets
