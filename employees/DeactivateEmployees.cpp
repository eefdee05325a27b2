// "Deactivate Employees": active employees with no payroll activity since a date, tagged and
// marked inactive in one transaction, each with an automatic history note when the company
// keeps them.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "employees/EmployeeListCommon.h"
#include "platform/data/errors.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpHst.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/data/transaction.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/event.h"
#include "platform/framework/image_resource.h"
#include "platform/framework/keys.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "platform/siblings/field_editors.h"

namespace qal::employees {

using namespace framework;
using K = ControlKind;

namespace {

constexpr ControlSpec kControls[] = {
    {K::Prompt, "?PROMPT2", "Display employees with no activity since:", "", "", "?LOC:DATE"},
    {K::Entry, "?LOC:DATE", "", "", "@d01b"},
    {K::Button, "?CALENDAR"},
    {K::List, "?LIST1"},
    {K::Button, "?TAG", "Tag/Untag"},
    {K::Button, "?TAGALL", "Tag All"},
    {K::Button, "?UNTAGALL", "Untag All"},
    {K::Button, "?PROCEED", "Deactivate Tagged Employees"},
    {K::Button, "?CLOSE", "Close"},
};
constexpr int kShownColumns = 4;
struct IdleEmployee {
    bool tagged = false;
    std::uint32_t id = 0;
    std::string name;
    Day last_activity = 0;
    std::string sort_name;
};

// The latest period end or check date of the employee's posted paychecks and unposted timesheets.
Day last_activity(std::uint32_t employee) {
    Day last = 0;
    auto& checks = Access_PRTrans();
    PRTR.EmployeeID = employee;
    checks.Set(PRTR_KEYEMPLOYEEID, PRTR_KEYEMPLOYEEID);
    while (checks.Next() == data::Level::Benign && PRTR.EmployeeID == employee)
        last = std::max({last, PRTR.PeriodEndDate, PRTR.CheckDate});
    auto& timesheets = Access_PRTimHd();
    PRTH.EmployeeID = employee;
    timesheets.Set(PRTH_KEYEMPLOYEEID, PRTH_KEYEMPLOYEEID);
    while (timesheets.Next() == data::Level::Benign && PRTH.EmployeeID == employee)
        last = std::max(last, PRTH.ENDDATE);
    return last;
}

std::string deactivation_name() {
    std::string name = PRE.LastName.clip() + ", " + PRE.FirstName.clip();
    if (!PRE.Middle.empty()) name = clip(name) + " " + PRE.Middle.clip();
    if (!PRE.Suffix.empty()) name = clip(name) + " " + PRE.Suffix.clip();
    return name;
}

class DeactivateEmployees final : public WindowManager {
  public:
    DeactivateEmployees() : WindowManager("DeactivateEmployees", "P790$WINDOW") {
        window_.title = "Deactivate Employees";
        window_.add_controls(kControls);
        control("?CALENDAR").icon = "calendar.ico";
        control("?LOC:DATE").bind(framework::bind(cutoff_));
        for (int k : siblings::kDateKeys) control("?LOC:DATE").alerted_keys.push_back(k);
        control("?LOC:DATE").alerted_keys.push_back(key::F2);
        auto& list = control("?LIST1");
        list.columns = {
            {.width = 12, .icon = true, .colours = true},
            {.heading = "Employee ID",
             .width = 42,
             .picture = "@n_8",
             .align = Align::Right,
             .colours = true},
            {.heading = "Employee Name", .width = 151, .picture = "@s60", .colours = true, .resizable = true},
            {.heading = "Last Activity", .width = 50, .picture = "@s11", .colours = true, .resizable = true}};
        set_list_icons(list, {"~Checkoff.ico", "~Checkon.ico"});
        list.alerted_keys.push_back(key::Space);
        rows_ = std::make_unique<QueueList>(*this, "?LIST1");
        set_close_control("?CLOSE");
        press_on_key(key::F10, "?CLOSE");
    }

    int init() override {
        take_request();
        // The right is checked here too: the window is exported and may be opened from anywhere.
        if (core::RefusePayrollReadOnly()) {
            response = RequestCancelled;
            return Fatal;
        }
        keeps_place = true;
        cutoff_ = 0;
        build();
        return WindowManager::init();
    }

    int take_accepted() override {
        const int f = field();
        if (f == window_.number("?LOC:DATE")) {
            build();
        } else if (f == window_.number("?CALENDAR")) {
            window_.update();
            if (const auto d = calendar("Select a Date", today())) {
                cutoff_ = *d;
                build();
            }
        } else if (f == window_.number("?TAG")) {
            toggle(rows_->selected());
        } else if (f == window_.number("?TAGALL") || f == window_.number("?UNTAGALL")) {
            window_.update();
            const bool on = f == window_.number("?TAGALL");
            for (auto& e : employees_) e.tagged = on;
            show_tags();
        } else if (f == window_.number("?PROCEED")) {
            deactivate();
        } else {
            return WindowManager::take_accepted();
        }
        return Benign;
    }

    int take_field_event() override {
        const int f = field();
        if (event() == event::AlertKey && f == window_.number("?LOC:DATE")) {
            if (keycode() == key::F2) {
                (void)press("?CALENDAR");
            } else {
                edit_date(keycode());
            }
            return Benign;
        }
        if (f == window_.number("?LIST1")) {
            if (event() == event::AlertKey && keycode() == key::Space) {
                const int row = rows_->selected();
                toggle(row);
                if (row && row < rows_->size()) rows_->select(row + 1);
            } else if (event() == event::NewSelection && keycode() == key::MouseLeft &&
                       control("?LIST1").mouse_down_column == 1) {
                toggle(rows_->selected());
            }
        }
        return WindowManager::take_field_event();
    }

  private:
    void build() {
        employees_.clear();
        auto& file = Access_PREmp();
        file.Set();
        while (file.Next() == data::Level::Benign) {
            if (PRE.Status != 1 || ExecutiveHidden()) continue;
            const std::uint32_t id = PRE.EmployeeID;
            const Day last = last_activity(id);
            if (last != 0 && cutoff_ != 0 && last > cutoff_) continue;
            employees_.push_back(
                {false, id, deactivation_name(), last,
                 PRE.LastName.str() + PRE.FirstName.str() + PRE.Middle.str() + PRE.Suffix.str()});
        }
        std::stable_sort(employees_.begin(), employees_.end(),
                         [](const IdleEmployee& a, const IdleEmployee& b) {
                             return text_compare(a.sort_name, b.sort_name) < 0;
                         });
        rows_->clear();
        for (const auto& e : employees_) {
            const std::string shown =
                e.last_activity ? format_integer(e.last_activity, "@d01b") : "No Activity";
            rows_->add({{Value(0), Value(static_cast<long long>(e.id)), Value(e.name), Value(shown)}, {}});
        }
        show_tags();
        rows_->select(rows_->size() ? 1 : 0);
    }

    void show_tags() {
        StripeRows(*rows_, kShownColumns);
        for (int i = 1; i <= rows_->size(); ++i) {
            const bool tagged = employees_[static_cast<std::size_t>(i - 1)].tagged;
            rows_->at(i).values[0] = Value(tagged ? 1 : 0);
            rows_->at(i).looks[0].icon = tagged ? 2 : 1;
        }
    }

    void toggle(int row) {
        if (row < 1 || row > rows_->size()) return;
        window_.update();
        auto& e = employees_[static_cast<std::size_t>(row - 1)];
        e.tagged = !e.tagged;
        show_tags();
    }

    void edit_date(int keycode) {
        window_.update();
        if (!ProcedureTable::instance().find("EDITDATE")) return;
        const std::vector<Value> args{Value(static_cast<long long>(cutoff_)), Value(std::to_string(keycode))};
        const auto r = ProcedureTable::instance().call("EDITDATE", args);
        if (!std::holds_alternative<Value>(r)) return;
        cutoff_ = static_cast<Day>(std::get<Value>(r).as_int());
        window_.display();
        build();
    }

    // Whether notes go with the change: asked before the transaction, so no answer is awaited
    // while the files are held.
    bool notes_wanted(std::size_t tagged) {
        auto& systems = Access_Systems();
        systems.Set();
        if (systems.Next() != data::Level::Benign || SYS.LOGEMPLOYEECHANGES == 0) return false;
        if (SYS.LOGEMPLOYEECHANGES != 2) return true;
        const bool one = tagged == 1;
        return message(one ? "Add a note describing the change to this Employee?"
                           : "Add notes describing changes to these Employees?",
                       one ? "Add Note?" : "Add Notes?", Icon::Question, "&Yes|&No") == 1;
    }

    bool write_note(std::uint32_t employee) {
        auto& history = Access_PREmpHst();
        if (history.PrimeRecord() != data::Level::Benign) return false;
        PREH.EMPLOYEEID = employee;
        PREH.Date = today();
        PREH.USERID = UserID.str();
        PREH.Type = "Auto";
        PREH.Description = "Change to Employee (by " + UserID.clip() + ")";
        PREH.MEMO = "Employee Status changed from Active to Inactive";
        return history.TryInsert() == data::Level::Benign;
    }

    // Every tagged employee and note is written, or none: a failure undoes the whole run.
    bool write_all(const std::vector<std::uint32_t>& tagged, bool notes) {
        data::UnitOfWork work({&Access_PREmp(), &Access_PREmpHst()}, 5);
        if (!work) return false;
        for (const auto id : tagged) {
            PRE.EmployeeID = id;
            if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != data::Level::Benign)
                continue;  // gone meanwhile
            PRE.Status = 0;
            if (Access_PREmp().TryUpdate() != data::Level::Benign) return false;
        }
        if (notes)
            for (const auto id : tagged)
                if (!write_note(id)) return false;
        return work.Commit() == data::Level::Benign;
    }

    void deactivate() {
        if (core::RefusePayrollReadOnly()) return;
        std::vector<std::uint32_t> tagged;
        for (const auto& e : employees_)
            if (e.tagged) tagged.push_back(e.id);
        if (tagged.empty()) {
            message("No employees have been tagged.", "Nothing To Do", Icon::Information);
            return;
        }
        const bool notes = notes_wanted(tagged.size());
        if (!write_all(tagged, notes)) {
            const std::string why = data::errorcode() ? data::warning_error_text() + "||" : std::string();
            message(why + "No employee has been deactivated.", "Deactivation Failed", Icon::Exclamation);
            return;
        }
        message(tagged.size() == 1 ? "Employee has been deactivated." : "Employees have been deactivated.",
                "Process Complete", Icon::Information);
        close(RequestCompleted);
    }

    Day cutoff_ = 0;
    std::vector<IdleEmployee> employees_;  // the list's rows, in order
    std::unique_ptr<QueueList> rows_;
};

}  // namespace

QALPR_WINDOW(DeactivateEmployees, Window);

}  // namespace qal::employees
