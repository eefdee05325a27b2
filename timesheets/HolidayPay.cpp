// "Add Holiday Pay": the kind of holiday line, its date, hours and ledger account, and the
// employees who get it. The window writes nothing; the payroll processing window adds the lines
// from its choices (HolidayPay.h) and the employees tagged in TAGQUE2.
#include "timesheets/HolidayPay.h"

#include <algorithm>
#include <memory>

#include "core/ProcedureRegistration.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/binding.h"
#include "platform/framework/browse_list.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/event.h"
#include "platform/framework/header_sort.h"
#include "platform/framework/keys.h"
#include "platform/framework/view_source.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace qal::timesheets {

using namespace framework;
using K = ControlKind;

namespace {

constexpr ControlSpec kControls[] = {
    {K::Option, "?MOD:HOLIDAYTIMESHEETTYPE", "Timesheet Type"},
    {K::Radio, "?MOD:HOLIDAYTIMESHEETTYPE:RADIO1", "Hourly", "?MOD:HOLIDAYTIMESHEETTYPE"},
    {K::Radio, "?MOD:HOLIDAYTIMESHEETTYPE:RADIO2", "Salary", "?MOD:HOLIDAYTIMESHEETTYPE"},
    {K::Radio, "?MOD:HOLIDAYTIMESHEETTYPE:RADIO3", "Taxable Other Pay", "?MOD:HOLIDAYTIMESHEETTYPE"},
    {K::Prompt, "?MOD:HOLIDAYDATE:PROMPT", "Date"},
    {K::Spin, "?MOD:HOLIDAYDATE", "", "", "@d01b"},
    {K::Button, "?CALENDAR"},
    {K::Prompt, "?MOD:HOLIDAYHOURS:PROMPT", "Regular Hours"},
    {K::Entry, "?MOD:HOLIDAYHOURS", "", "", "@n-6.2b"},
    {K::Prompt, "?MOD:HOLIDAYACCOUNT:PROMPT", "GL Account"},
    {K::Entry, "?MOD:HOLIDAYACCOUNT", "", "", "@s12"},
    {K::Button, "?CALLLOOKUP:GLACCOUNT"},
    {K::String, "?ACCOUNTNAME", "", "", "@s50"},
    {K::Group, "?EMPLOYEEGROUP", "Create Holiday Timesheets for Tagged Employees"},
    {K::List, "?LIST", "", "?EMPLOYEEGROUP"},
    {K::Check, "?SHOWINACTIVE", "Show Inactive Employees", "?EMPLOYEEGROUP"},
    {K::Check, "?SHOWSALARY", "Show Salary Employees", "?EMPLOYEEGROUP"},
    {K::Button, "?DASTAG", "&Tag/Untag", "?EMPLOYEEGROUP"},
    {K::Button, "?DASTAGALL", "Tag &All", "?EMPLOYEEGROUP"},
    {K::Button, "?DASUNTAGALL", "&Untag All", "?EMPLOYEEGROUP"},
    {K::String, "?TAGCOUNT", "", "?EMPLOYEEGROUP"},
    {K::Button, "?PROCEED", "Proceed"},
    {K::Button, "?CANCEL", "&Cancel"},
};

constexpr const char* kFilter =
    "((PRE:Status=1 OR (ShowInactive=1 AND PRE:Status=0)) AND (PRE:PayType NOT= 'Salary' OR ShowSalary=1))";
constexpr long kInactive = 32768, kInactiveSelected = 65280;
constexpr long kTerminated = 255, kTerminatedSelected = 8421631;

bool tagged(std::uint32_t employee) {
    return std::any_of(TAGQUE2.begin(), TAGQUE2.end(),
                       [employee](const TagQueueRow& r) { return r.RecordID == employee; });
}

void toggle(std::uint32_t employee) {
    TAGQUE2.buffer().RecordID = employee;
    if (TAGQUE2.get(asc(&TagQueueRow::RecordID))) {
        TAGQUE2.remove();
        return;
    }
    TAGQUE2.buffer().RecordID = employee;
    TAGQUE2.add(asc(&TagQueueRow::RecordID));
}

bool account_exists(const std::string& account) {
    GLM = GLMasterRecord{};
    GLM.Account = account;
    return Access_GLMaster().TryFetch(GLM_KEYACCOUNT) == data::Level::Benign;
}

// The account text read as a number, as the check of Proceed reads it: a blank reads as 0.
bool reads_as_zero(const std::string& account) {
    const std::string t = clip(account);
    const auto first = t.find_first_not_of(' ');
    if (first == std::string::npos) return true;
    return Decimal::from_text(t.substr(first)).is_zero();
}

class EmployeeRows final : public BrowseList {
  public:
    EmployeeRows(WindowManager& w, RowSource& source, std::string& tag)
        : BrowseList(w, "?LIST", source), tag_(tag) {}
    void set_queue_record(ListRow& row) override {
        const bool on = tagged(PRE.EmployeeID);
        tag_ = on ? "*" : "";
        BrowseList::set_queue_record(row);
        const long status = PRE.Status;
        for (std::size_t c = 0; c < row.looks.size(); ++c) {
            auto& look = row.looks[c];
            look.style = on ? 2 : 1;
            if (status == 0) {
                look.fg = kInactive;
                look.sel_fg = kInactiveSelected;
            } else if (status == 2) {
                look.fg = kTerminated;
                look.sel_fg = kTerminatedSelected;
            }
        }
        if (!row.looks.empty()) row.looks.front().icon = on ? 2 : 1;
    }

  private:
    std::string& tag_;
};

class NameSort final : public HeaderSort {
  public:
    using HeaderSort::HeaderSort;
    std::string sort_expression(int column, bool ascending) const override {
        if (column != 4) return HeaderSort::sort_expression(column, ascending);
        const std::string d = ascending ? "+" : "-";
        return d + "UPPER(PRE:LastName)," + d + "UPPER(PRE:FirstName)," + d + "UPPER(PRE:Middle)";
    }
};

}  // namespace

class HolidayPay final : public WindowManager {
  public:
    HolidayPay() : WindowManager("HolidayPay", "P1090$WINDOW") {
        window_.title = "Add Holiday Pay";
        window_.add_controls(kControls);
        const int option = window_.number("?MOD:HOLIDAYTIMESHEETTYPE");
        const Value values[] = {Value(1), Value(6), Value(3)};
        int next = 0;
        for (int n = 1; n <= window_.size() && next < 3; ++n)
            if (window_.control(n).kind() == K::Radio && window_.control(n).parent == option)
                window_.control(n).radio_value = values[next++];
        control("?MOD:HOLIDAYTIMESHEETTYPE").bind(bind(Holiday.record_type));
        control("?MOD:HOLIDAYDATE").bind(bind(Holiday.date));
        control("?MOD:HOLIDAYHOURS").bind(bind(Holiday.hours, 5, 2));
        control("?MOD:HOLIDAYACCOUNT").bind(bind(Holiday.account));
        control("?ACCOUNTNAME").bind(bind(account_name_));
        control("?SHOWINACTIVE").bind(bind(show_inactive_));
        control("?SHOWSALARY").bind(bind(show_salary_));
        control("?TAGCOUNT").bind(bind(tag_count_));
        bind_name("ShowInactive", [this] { return Value(static_cast<int>(show_inactive_)); });
        bind_name("ShowSalary", [this] { return Value(static_cast<int>(show_salary_)); });
        bind_name("TagStr", [this] { return Value(tag_str_); });

        auto& list = control("?LIST");
        list.columns = {
            {.heading = "", .width = 12, .picture = "@s1", .icon = true, .colours = true, .sortable = false},
            {.heading = "ID", .width = 28, .picture = "@n_6", .align = Align::Right, .colours = true},
            {.heading = "External ID", .width = 60, .picture = "@s20", .colours = true},
            {.heading = "Name", .width = 140, .picture = "@s50", .colours = true},
            {.heading = "Pay Type", .width = 40, .picture = "@s10", .colours = true},
            {.heading = "Classification", .width = 60, .picture = "@s15", .colours = true}};
        list.properties["IconList"] = Value("~checkoff.ico|~checkon.ico");
        list.alerted_keys.push_back(key::Space);
        list_ = std::make_unique<EmployeeRows>(*this, rows_, tag_str_);
        list_->add_sort_order(framework::SortOrder::by_key(Access_PREmp().KeyName(PRE_KEYEMPLOYEEID)),
                              Locator::Step);
        list_->add_fields({{"TagStr"},
                           {"PRE:EmployeeID"},
                           {"PRE:ExternalID"},
                           {"PRE:FullName"},
                           {"PRE:PayType"},
                           {"PRE:Classification"},
                           {"PRE:Status", false}});
        (void)list_->set_filter(kFilter);
        list_->add_reset_field("ShowInactive");
        list_->add_reset_field("ShowSalary");
        list_->set_green_bar(GLO.LISTBOXGREENBAR);
        sort_ = std::make_unique<NameSort>(*list_);

        add_lookup({.entry = "?MOD:HOLIDAYACCOUNT",
                    .find = [](const Value& v) { return account_exists(v.as_text()); },
                    .picker = "BROWSEGLMASTER",
                    .picked = [] { return Value(GLM.Account.str()); },
                    .button = "?CALLLOOKUP:GLACCOUNT",
                    .position = [](const Value& v) { GLM.Account = v.as_text(); },
                    .after = [this] { show_account_name(); }});
        add_lookup({.entry = "?MOD:HOLIDAYDATE",
                    .find = [](const Value&) { return true; },
                    .button = "?CALENDAR",
                    .choose = []() -> std::optional<Value> {
                        const auto d = calendar("Select a Date", Holiday.date);
                        if (!d) return std::nullopt;
                        return Value(static_cast<long long>(*d));
                    }});
        set_cancel("?CANCEL");
    }

    int init() override {
        take_request();
        TAGQUE2.free();
        const std::uint8_t done = Holiday.done;
        Holiday = HolidayChoice{};
        Holiday.done = done;
        Holiday.hours = Decimal::from_text("8.00");
        Holiday.date = today();
        Access_Systems().Set();
        if (Access_Systems().Next() == data::Level::Benign) Holiday.account = SYS.VacationPay.str();
        show_account_name();
        count_tags();
        return WindowManager::init();
    }

    int take_event() override {
        const auto& e = current();
        const int list = window_.number("?LIST");
        if (e.event == event::AlertKey && e.field == list && e.keycode == key::Space) {
            toggle_highlighted();
            return Notify;
        }
        if (e.event == event::NewSelection && e.field == list && e.keycode == key::MouseLeft &&
            control("?LIST").mouse_down_column == 1)
            toggle_highlighted();
        return WindowManager::take_event();
    }

    int take_accepted() override {
        const std::string name = window_.control(field()).name();
        if (name == "?DASTAG") {
            toggle_highlighted();
            return Benign;
        }
        if (name == "?DASTAGALL") {
            TAGQUE2.free();
            list_->load_all();
            for (const auto& row : list_->rows()) {
                TAGQUE2.buffer().RecordID = static_cast<std::uint32_t>(row.values[1].as_int());
                TAGQUE2.add(asc(&TagQueueRow::RecordID));
            }
            refresh_tags();
            return Benign;
        }
        if (name == "?DASUNTAGALL") {
            TAGQUE2.free();
            refresh_tags();
            return Benign;
        }
        if (name == "?SHOWINACTIVE" || name == "?SHOWSALARY") {
            const int rc = WindowManager::take_accepted();
            list_->reload();
            return rc;
        }
        if (name == "?PROCEED") {
            window_.update();
            proceed();
            return Benign;
        }
        return WindowManager::take_accepted();
    }

  private:
    void show_account_name() {
        const std::string account = Holiday.account.clip();
        account_name_ =
            !account.empty() && account_exists(account) ? clip(GLM.Description.str().substr(0, 50)) : "";
        window_.display();
    }

    void count_tags() { tag_count_ = std::to_string(TAGQUE2.records()) + " Tagged"; }

    void refresh_tags() {
        list_->reset_queue();
        count_tags();
        window_.display();
    }

    void toggle_highlighted() {
        const auto* row = list_->current_row();
        if (!row) return;
        toggle(static_cast<std::uint32_t>(row->values[1].as_int()));
        refresh_tags();
    }

    void proceed() {
        const auto refuse = [](const char* text, const char* caption) {
            message(text, caption, Icon::Exclamation);
        };
        if (Holiday.date == 0) return refuse("Please provide a holiday date.", "No Date Specified");
        if (Holiday.hours.is_zero()) return refuse("Please provide a number of hours.", "No Hours Entered");
        if (reads_as_zero(Holiday.account.str()))
            return refuse("Please provide a GL Account.", "No Account Specified");
        if (TAGQUE2.records() == 0) return refuse("Please tag at least one employee.", "No Employees Tagged");
        Holiday.done = 1;
        close(RequestCompleted);
    }

    ViewSource rows_{Access_PREmp()};
    std::unique_ptr<EmployeeRows> list_;
    std::unique_ptr<NameSort> sort_;
    std::string tag_str_, account_name_, tag_count_;
    std::uint8_t show_inactive_ = 0, show_salary_ = 0;
};

QALPR_WINDOW(HolidayPay, Window);

}  // namespace qal::timesheets
