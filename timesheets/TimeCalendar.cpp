// The time calendar: six weeks of day boxes naming the employees with posted or unposted time on
// each day, a detail panel for one employee's day, and the detail by itself (ViewCalendarDetail).
#include <array>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTrans.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/queue.h"

namespace qal::timesheets {

namespace {

using namespace framework;
using K = ControlKind;

constexpr int kBoxes = 42;
constexpr int kColumnPitch = 84;
constexpr int kRowPitch = 51;
constexpr int kFirstListTop = 29;
constexpr int kDetailWidth = 247;
constexpr std::uint8_t kLastTimeRecordType = 4;  // hours and other pay; not deductions or salary
constexpr const char* kDayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};

struct DayRow {
    FixedString<40> NAME;
    std::uint32_t EMPID = 0;
};
struct CollectRow {
    std::uint32_t CQEMPLOYEEID = 0;
    FixedString<40> CQEMPLOYEENAME;
    std::uint8_t CQBOX = 0;
};
struct DetailRow {
    FixedString<40> DQDIST;
    DecimalField<7, 2> DQREGHRS, DQOVTHRS, DQPREMHRS;
    FixedString<30> DQPAYMENT;
};

DetailRow detail_row(const std::string& dist, const Decimal& reg, const Decimal& ovt, const Decimal& prem,
                     const std::string& status) {
    DetailRow r;
    r.DQDIST = dist;
    r.DQREGHRS = reg;
    r.DQOVTHRS = ovt;
    r.DQPREMHRS = prem;
    r.DQPAYMENT = status;
    return r;
}

QueueRow shown(std::vector<Value> values) {
    QueueRow row;
    row.values = std::move(values);
    return row;
}

// The calendar's lists. They belong to the thread that shows them: a calendar on another thread
// fills its own instead of overwriting what this one shows.
struct CalendarData {
    Day STARTDATE = 0;
    std::array<Queue<DayRow>, kBoxes> days;
    Queue<CollectRow> collect;
    Queue<DetailRow> detail;
};

CalendarData& Calendar() {
    thread_local CalendarData data;
    return data;
}

std::string list_name(int box) {
    return "?LIST" + std::to_string(box);
}
std::string prompt_name(int column) {
    return column == 0 ? "?PROMPT1" : "?PROMPT1:" + std::to_string(column + 1);
}

// One row per employee and day, however many lines the day has.
void collect(CalendarData& c, std::set<std::pair<std::uint32_t, std::uint8_t>>& seen, std::uint32_t employee,
             Day date) {
    const auto box = static_cast<std::uint8_t>(std::min<Day>(date - c.STARTDATE + 1, 255));
    if (!seen.emplace(employee, box).second) return;
    c.collect.buffer() = CollectRow{employee, {}, box};
    c.collect.add();
}

// The grid from STARTDATE, moved back to its Sunday: each scan starts at the first date and
// stops at the first line beyond the six weeks.
void fill_grid() {
    auto& c = Calendar();
    c.collect.free();
    c.STARTDATE -= weekday(c.STARTDATE);
    const Day last = c.STARTDATE + kBoxes;
    std::set<std::pair<std::uint32_t, std::uint8_t>> seen;

    auto& posted = Access_PRDetail();
    PRDET = PRDetailRecord{};
    PRDET.Date = c.STARTDATE;
    posted.Set(PRDET_KEYDATEJOB, PRDET_KEYDATEJOB);
    while (posted.Next() == data::Level::Benign && PRDET.Date <= last)
        if (PRDET.RecordType <= kLastTimeRecordType && PRDET.Date >= c.STARTDATE)
            collect(c, seen, PRDET.EmployeeID, PRDET.Date);

    auto& unposted = Access_PRTimDet();
    PRTD = PRTimDetRecord{};
    PRTD.Date = c.STARTDATE;
    unposted.Set(PRTD_KEYTIMESHEETDATE, PRTD_KEYTIMESHEETDATE);
    while (unposted.Next() == data::Level::Benign && PRTD.Date <= last)
        if (PRTD.RecordType <= kLastTimeRecordType && PRTD.Date >= c.STARTDATE)
            collect(c, seen, PRTD.EmployeeID, PRTD.Date);

    // Names, each employee read once.
    c.collect.sort(asc(&CollectRow::CQEMPLOYEEID));
    std::uint32_t last_id = 0;
    bool found = false;
    std::string name;
    for (std::size_t i = 1; i <= c.collect.records(); ++i) {
        c.collect.get(i);
        if (i == 1 || c.collect.buffer().CQEMPLOYEEID != last_id) {
            last_id = c.collect.buffer().CQEMPLOYEEID;
            PRE.EmployeeID = last_id;
            found = Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == data::Level::Benign;
            name = found ? PRE.LastName.clip() + ", " + PRE.FirstName.clip() : std::string();
        }
        c.collect.buffer().CQEMPLOYEENAME = name;
        c.collect.put();
    }

    for (auto& d : c.days) d.free();
    c.collect.sort(asc(&CollectRow::CQEMPLOYEENAME));
    for (const auto& r : c.collect) {
        if (r.CQBOX < 1 || r.CQBOX > kBoxes) continue;
        auto& day = c.days[r.CQBOX - 1u];
        day.buffer() = DayRow{r.CQEMPLOYEENAME, r.CQEMPLOYEEID};
        day.add();
    }
}

std::string distribution(std::string_view type, const std::string& account, const std::string& job,
                         const std::string& cost_code, const std::string& equipment,
                         const std::string& category, const std::string& description) {
    if (type == "G/L Account") return "Account " + account;
    if (type == "Job") return "Job " + job + " Code " + cost_code;
    if (type == "Equipment") return "Equipment " + equipment + " Code " + category;
    return description;
}

std::string posted_status(std::int32_t trans) {
    PRTR.TransID = trans;
    if (Access_PRTrans().TryFetch(PRTR_KEYTRANSID) != data::Level::Benign) return "Posted";
    if (PRTR.Voided != 0) return "Posted, Voided";
    if (PRTR.Paid != 0) return "Paid, Check " + PRTR.CheckNo.clip();
    return "Posted, Not Paid";
}

std::string unposted_status(std::uint32_t timesheet) {
    PRTH.TimesheetID = timesheet;
    if (Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID) != data::Level::Benign) return "Unposted";
    return "Unposted, Batch " + PRTH.BatchID.clip();
}

// The employee's posted, then unposted, lines of the day.
void load_detail(std::uint32_t employee, Day date) {
    auto& d = Calendar().detail;
    std::vector<DetailRow> rows;
    auto& posted = Access_PRDetail();
    PRDET = PRDetailRecord{};
    PRDET.Date = date;
    posted.Set(PRDET_KEYDATEJOB, PRDET_KEYDATEJOB);
    std::vector<PRDetailRecord> posted_lines;
    while (posted.Next() == data::Level::Benign && PRDET.Date == date)
        if (PRDET.RecordType <= kLastTimeRecordType && PRDET.EmployeeID == employee)
            posted_lines.push_back(PRDET);
    for (const auto& l : posted_lines)
        rows.push_back(detail_row(
            distribution(l.DetailType.clip(), l.GLAccount.clip(), l.JobID.clip(), l.CostCode.clip(),
                         l.EquipmentID.clip(), l.CostCategory.clip(), l.Description.clip()),
            l.RegHours, l.OvtHours, l.PremiumHours, posted_status(l.TransID)));

    auto& unposted = Access_PRTimDet();
    PRTD = PRTimDetRecord{};
    PRTD.Date = date;
    unposted.Set(PRTD_KEYTIMESHEETDATE, PRTD_KEYTIMESHEETDATE);
    std::vector<PRTimDetRecord> unposted_lines;
    while (unposted.Next() == data::Level::Benign && PRTD.Date == date)
        if (PRTD.RecordType <= kLastTimeRecordType && PRTD.EmployeeID == employee)
            unposted_lines.push_back(PRTD);
    for (const auto& l : unposted_lines)
        rows.push_back(detail_row(
            distribution(l.DETAILTYPE.clip(), l.GLAccount.clip(), l.JobID.clip(), l.CostCode.clip(),
                         l.EquipmentID.clip(), l.CostCategory.clip(), l.Description.clip()),
            l.REGHOURS, l.OVTHOURS, l.PREMIUMHOURS, unposted_status(l.TIMESHEETID)));
    for (const auto& r : rows) {
        d.buffer() = r;
        d.add();
    }
}

std::vector<ListColumn> detail_columns(bool group_header) {
    const std::string group = group_header ? "Hours for ..." : "";
    return {{.heading = "Distribution", .width = 101, .picture = "@s40", .group = group},
            {.heading = "Reg", .width = 30, .picture = "@n-10.2", .align = Align::Right, .group = group},
            {.heading = "Ovt", .width = 30, .picture = "@n-10.2", .align = Align::Right, .group = group},
            {.heading = "Prem", .width = 30, .picture = "@n-10.2", .align = Align::Right, .group = group},
            {.heading = "Status", .width = 120, .picture = "@s30", .group = group}};
}

void show_detail_rows(QueueList& list) {
    list.clear();
    for (const auto& r : Calendar().detail)
        list.add(shown({Value(r.DQDIST.str()), Value(Decimal(r.DQREGHRS)), Value(Decimal(r.DQOVTHRS)),
                        Value(Decimal(r.DQPREMHRS)), Value(r.DQPAYMENT.str())}));
}

}  // namespace

class TimeCalendar final : public WindowManager {
  public:
    TimeCalendar() : WindowManager("TimeCalendar", "P1$WINDOW") {
        window_.title = "Caption";
        window_.at = {STARTX, STARTY, 593, 360};
        for (int col = 0; col < 7; ++col) {
            auto& p = window_.add(K::Prompt, prompt_name(col), kDayNames[col]);
            p.at = {4 + col * kColumnPitch, 17, 79, 10};
            p.font.weight = 700;
        }
        window_.add(K::Prompt, "?MOD:STARTDATE:PROMPT", "Start Date").at = {474, 5, 46, 10};
        auto& spin = window_.add(K::Spin, "?MOD:STARTDATE");
        spin.picture = "@d1b";
        spin.at = {522, 4, 60, 10};
        spin.bind(bind(Calendar().STARTDATE));
        for (int box = 1; box <= kBoxes; ++box) {
            auto& l = window_.add(K::List, list_name(box));
            l.at = {4 + (box - 1) % 7 * kColumnPitch, kFirstListTop + (box - 1) / 7 * kRowPitch, 79, 49};
            l.columns = {{.heading = "Date", .width = 64, .picture = "@s40"}};
            l.alerted_keys.push_back(key::MouseLeft2);
            days_[static_cast<std::size_t>(box - 1)] = std::make_unique<QueueList>(*this, list_name(box));
        }
        auto& detail = window_.add(K::List, "?DETAILLIST");
        detail.hidden = true;
        detail.at = {0, 0, kDetailWidth, 73};
        detail.columns = detail_columns(true);
        detail_ = std::make_unique<QueueList>(*this, "?DETAILLIST");
        auto& close = window_.add(K::Button, "?CLOSEDETAIL");
        close.hidden = true;
        close.at = {0, 0, 11, 8};
        set_help_topic("TimeCalendar");
    }

    int init() override {
        (void)Relate_PRDetail().Open();
        for (auto* f : {&Access_PREmp(), &Access_PRTrans(), &Access_PRTimHd(), &Access_PRTimDet()})
            (void)f->Open();
        const int rc = WindowManager::init();
        const Day now = today();
        Calendar().STARTDATE = make_date(month_of(now), 1, year_of(now));
        refill();
        for (int box = 1; box <= kBoxes; ++box)
            box_at_[static_cast<std::size_t>(box - 1)] = control(list_name(box)).at;
        return rc;
    }

    int kill() override {
        (void)Relate_PRDetail().Close();
        for (auto* f : {&Access_PREmp(), &Access_PRTrans(), &Access_PRTimHd(), &Access_PRTimDet()})
            (void)f->Close();
        return WindowManager::kill();
    }

    int take_event() override {
        if (const int box = box_of(field())) {
            // a click gives the list the focus as well
            if (event() == event::Selected || event() == event::NewSelection) current_box_ = box;
            if (event() == event::NewSelection && keycode() == key::MouseLeft2) open_detail();
        }
        return WindowManager::take_event();
    }

    int take_accepted() override {
        if (field() == window_.number("?MOD:STARTDATE")) {
            refill();  // an open detail panel stays where it is
            return Benign;
        }
        if (field() == window_.number("?CLOSEDETAIL")) {
            control("?DETAILLIST").hidden = true;
            control("?CLOSEDETAIL").hidden = true;
            return Benign;
        }
        return WindowManager::take_accepted();
    }

  private:
    int box_of(int number) const {
        for (int box = 1; box <= kBoxes; ++box)
            if (window_.number(list_name(box)) == number && number != 0) return box;
        return 0;
    }

    void refill() {
        fill_grid();
        auto& c = Calendar();
        for (int box = 1; box <= kBoxes; ++box) {
            auto& rows = *days_[static_cast<std::size_t>(box - 1)];
            rows.clear();
            for (const auto& r : c.days[static_cast<std::size_t>(box - 1)])
                rows.add(shown({Value(r.NAME.str())}));
            control(list_name(box)).columns[0].heading =
                format_date(c.STARTDATE + box - 1, "@d7").substr(0, 6);
        }
        window_.display();
    }

    void open_detail() {
        auto& c = Calendar();
        c.detail.free();
        if (current_box_ < 1) return;
        const auto index = static_cast<std::size_t>(current_box_ - 1);
        const int row = days_[index]->selected();
        if (row < 1 || static_cast<std::size_t>(row) > c.days[index].records()) {
            show_detail_rows(*detail_);
            return;
        }
        chosen_employee_ = c.days[index].at(static_cast<std::size_t>(row)).EMPID;
        chosen_date_ = c.STARTDATE + current_box_ - 1;
        load_detail(chosen_employee_, chosen_date_);
        show_detail_rows(*detail_);
        const Rect box = box_at_[index];
        const bool left_half = (current_box_ - 1) % 7 <= 3;  // Sunday to Wednesday
        auto& list = control("?DETAILLIST");
        list.at.x = left_half ? box.x + kColumnPitch : box.x - 3 * kColumnPitch;
        list.at.y = box.y;
        auto& close = control("?CLOSEDETAIL");
        close.at.x = list.at.x + 235;
        close.at.y = box.y;
        list.hidden = false;
        close.hidden = false;
    }

    std::array<std::unique_ptr<QueueList>, kBoxes> days_;
    std::unique_ptr<QueueList> detail_;
    std::array<Rect, kBoxes> box_at_{};
    int current_box_ = 0;
    std::uint32_t chosen_employee_ = 0;
    Day chosen_date_ = 0;
};

// The calendar's day detail in a window of its own.
class ViewCalendarDetail final : public WindowManager {
  public:
    ViewCalendarDetail() : WindowManager("ViewCalendarDetail", "P18$WINDOW") {
        window_.title = "Caption";
        window_.at = {0, 0, 255, 194};
        auto& list = window_.add(K::List, "?DETAILLIST");
        list.at = {3, 3, kDetailWidth, 172};
        list.columns = detail_columns(false);
        auto& close = window_.add(K::Button, "?CLOSE", "Close");
        close.at = {104, 177, 45, 14};
        rows_ = std::make_unique<QueueList>(*this, "?DETAILLIST");
        set_close_control("?CLOSE");
        set_help_topic("ViewCalendarDetail");
    }

    int init() override {
        show_detail_rows(*rows_);
        return WindowManager::init();
    }

  private:
    std::unique_ptr<QueueList> rows_;
};

QALPR_WINDOW(TimeCalendar, Window);
QALPR_WINDOW(ViewCalendarDetail, Window);

}  // namespace qal::timesheets
