// Raises or lowers by one percentage the pay rates of tagged employees whose default wage table is
// the highlighted union table, with a history entry per changed employee.
#include <array>
#include <set>
#include <vector>

#include "core/ProcedureRegistration.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpHst.h"
#include "platform/data/records/PRUnHd.h"
#include "platform/data/records/PRUnTabl.h"
#include "platform/data/transaction.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "setup/CloseKeyWindow.h"
#include "setup/TextRows.h"

namespace qal::setup {
namespace {

using namespace framework;
using K = ControlKind;

constexpr std::array<ControlSpec, 13> controls{{
    {K::String, "?PROMPT2", "Select the desired Union and Fringe Benefit Table:"},
    {K::List, "?UNIONLIST"},
    {K::List, "?TABLELIST"},
    {K::Prompt, "?PERCENTINCREASE:PROMPT", "Percent Increase"},
    {K::Entry, "?PERCENTINCREASE", "", "", "@n-10.2~%~"},
    {K::String, "?EMPLOYEELIST:PROMPT"},
    {K::List, "?EMPLOYEELIST"},
    {K::Button, "?TAG", "Tag / Untag"},
    {K::Button, "?TAGALL", "Tag All"},
    {K::Button, "?UNTAGALL", "Untag All"},
    {K::Button, "?APPLY", "Apply Pay Increase to Tagged Employees"},
    {K::Button, "?CLOSE", "&Close"},
    {K::Button, "?HELP", "&Help"},
}};

constexpr const char* open_prompt =
    "Employees whose default Fringe Benefit Table matches the highlighted table:";
constexpr const char* done_prompt =
    "Pay Increases have already been applied to employees whose Fringe Benefit Table matches the highlighted "
    "table:";
constexpr const char* rate_names[3] = {"Regular Rate", "Overtime Rate", "Premium Rate"};
constexpr const char* processed_controls[] = {
    "?EMPLOYEELIST", "?PERCENTINCREASE:PROMPT", "?PERCENTINCREASE", "?APPLY", "?TAG", "?TAGALL", "?UNTAGALL"};

struct EmployeeRow {
    bool tagged = true;
    std::uint32_t id = 0;
    std::string name;
    std::array<Decimal, 3> current;
    std::array<Decimal, 3> proposed;
};

std::array<double, 3> stored_rates() {
    return {PRE.RegularRate, PRE.OvertimeRate, PRE.PremiumRate};
}

// A history note keeps the sign of a rate.
std::string two_places(const Decimal& v) {
    return clip(left_justify(format(v, "@n-8.2")));
}

Decimal proposed_rate(const Decimal& current, const Decimal& percent) {
    return (current * percent / Decimal(100) + current).rounded(2);
}

}  // namespace

class GlobalPayIncrease final : public CloseKeyWindow {
  public:
    GlobalPayIncrease() : CloseKeyWindow("GlobalPayIncrease") {
        window_.title = "Global Pay Increase by Union Table";
        window_.add_controls(controls);
        control("?UNIONLIST").tip = "Browsing the PRUnHd file";
        control("?UNIONLIST").columns = {
            {.heading = "", .width = 27, .picture = "@n3", .align = Align::Right, .group = "Union"},
            {.heading = "", .width = 80, .picture = "@s30", .group = "Union"}};
        control("?TABLELIST").tip = "Union Table Identification Number";
        control("?TABLELIST").columns = {
            {.heading = "",
             .width = 24,
             .picture = "@n_6",
             .align = Align::Right,
             .group = "Fringe Benefit Table"},
            {.heading = "", .width = 120, .picture = "@s30", .group = "Fringe Benefit Table"}};
        auto& employees = control("?EMPLOYEELIST");
        employees.columns = {
            {.width = 12, .icon = true},
            {.heading = "ID",
             .width = 25,
             .picture = "@n_6",
             .align = Align::Right,
             .colours = true,
             .group = "Employee"},
            {.heading = "Name", .width = 200, .picture = "@s50", .colours = true, .group = "Employee"}};
        for (const char* group : {"Current Pay Rates", "Proposed New Rates"})
            for (const char* h : {"Regular", "Overtime", "Premium"})
                employees.columns.push_back({.heading = h,
                                             .width = 44,
                                             .picture = "@n-10.2",
                                             .align = Align::Right,
                                             .colours = true,
                                             .group = group});
        employees.properties["IconList"] = Value("~Checkoff.ico|~Checkon.ico");
        employees.alerted_keys.push_back(key::Space);
        control("?CLOSE").tip = "Close Window";
        control("?HELP").tip = "See Help Window";
        control("?EMPLOYEELIST:PROMPT").text = open_prompt;
        control("?PERCENTINCREASE")
            .bind(bind([this] { return Value(percent_); },
                       [this](const Value& v) { percent_ = v.as_decimal(); }));
        control("?UNIONLIST").feed = &union_rows_;
        control("?TABLELIST").feed = &table_rows_;
        employees.feed = &employee_rows_;
        set_close_control("?CLOSE");
        set_help("?HELP", "html/SU_Unions.htm#GlobalPayIncrease");
    }

    int init() override {
        take_request();
        auto& unions = Access_PRUnHd();
        unions.Set(PRUH_KEYUNIONID);
        while (unions.Next() == data::Level::Benign) {
            union_ids_.push_back(PRUH.UNIONID);
            union_rows_.rows.push_back({std::to_string(PRUH.UNIONID), PRUH.Description.clip()});
        }
        control("?UNIONLIST").choice = union_ids_.empty() ? 0 : 1;
        fill_tables();
        return CloseKeyWindow::init();
    }

    int take_event() override {
        const auto& e = current();
        if (e.event == event::NewSelection) {
            if (e.field == window_.number("?UNIONLIST")) fill_tables();
            if (e.field == window_.number("?TABLELIST")) build_employees();
            if (e.field == window_.number("?EMPLOYEELIST") && e.keycode == key::MouseLeft &&
                control("?EMPLOYEELIST").mouse_down_column == 1)
                flip(control("?EMPLOYEELIST").choice);
        }
        if (e.event == event::AlertKey && e.field == window_.number("?EMPLOYEELIST") &&
            e.keycode == key::Space) {
            auto& list = control("?EMPLOYEELIST");
            flip(list.choice);
            if (list.choice < static_cast<int>(rows_.size())) ++list.choice;
            return Notify;
        }
        if (e.event == event::Accepted) {
            if (e.field == window_.number("?PERCENTINCREASE")) propose();
            if (e.field == window_.number("?TAG")) flip(control("?EMPLOYEELIST").choice);
            if (e.field == window_.number("?TAGALL") || e.field == window_.number("?UNTAGALL")) {
                for (auto& r : rows_) r.tagged = e.field == window_.number("?TAGALL");
                show_employees();
            }
            if (e.field == window_.number("?APPLY")) apply();
        }
        return WindowManager::take_event();
    }

  private:
    void fill_tables() {
        table_ids_.clear();
        table_rows_.rows.clear();
        const int u = control("?UNIONLIST").choice;
        if (u >= 1 && u <= static_cast<int>(union_ids_.size())) {
            auto& tables = Access_PRUnTabl();
            const std::string union_id = std::to_string(union_ids_[static_cast<std::size_t>(u - 1)]);
            PRUT = PRUnTablRecord{};
            PRUT.UNIONID = union_id;
            tables.Set(PRUT_KEYUNIONID, PRUT_KEYUNIONID);
            while (tables.Next() == data::Level::Benign && PRUT.UNIONID == union_id) {
                table_ids_.push_back(PRUT.TABLEID);
                table_rows_.rows.push_back({std::to_string(PRUT.TABLEID), PRUT.Description.clip()});
            }
        }
        control("?TABLELIST").choice = table_ids_.empty() ? 0 : 1;
        build_employees();
    }

    // The highlighted table's id; 0 when none is highlighted.
    std::uint16_t table() const {
        const int t = window_.control(window_.number("?TABLELIST")).choice;
        return t >= 1 && t <= static_cast<int>(table_ids_.size())
                   ? table_ids_[static_cast<std::size_t>(t - 1)]
                   : 0;
    }

    void build_employees() {
        rows_.clear();
        const std::uint16_t id = table();
        const bool processed = processed_.count(id) > 0;
        if (id) {
            PRUT = PRUnTablRecord{};
            PRUT.TABLEID = id;
            (void)Access_PRUnTabl().TryFetch(PRUT_KEYTABLEID);
            auto& employees = Access_PREmp();
            employees.Set(PRE_KEYEMPLOYEENAME);
            while (employees.Next() == data::Level::Benign) {
                if (PRE.DefaultUnion != id) continue;
                if (PRE.Executive && !EXECPR) continue;  // executives only for users who may see them
                EmployeeRow row;
                row.id = PRE.EmployeeID;
                row.name = PRE.FullName.clip();
                const auto stored = stored_rates();
                for (int k = 0; k < 3; ++k) {
                    row.current[k] = Decimal::from_double(stored[k]).rounded(2);
                    row.proposed[k] = processed ? Decimal(0) : proposed_rate(row.current[k], percent_);
                }
                rows_.push_back(std::move(row));
            }
        }
        control("?EMPLOYEELIST:PROMPT").text = processed ? done_prompt : open_prompt;
        for (const char* c : processed_controls) control(c).disabled = processed;
        control("?EMPLOYEELIST").choice = rows_.empty() ? 0 : 1;
        show_employees();
    }

    void propose() {
        for (auto& r : rows_)
            for (int k = 0; k < 3; ++k) r.proposed[k] = proposed_rate(r.current[k], percent_);
        show_employees();
    }

    void flip(int row) {
        if (row < 1 || row > static_cast<int>(rows_.size())) return;
        auto& r = rows_[static_cast<std::size_t>(row - 1)];
        r.tagged = !r.tagged;
        show_employees();
    }

    void show_employees() {
        employee_rows_.rows.clear();
        employee_rows_.marks.clear();
        for (const auto& r : rows_) {
            std::vector<std::string> cells{r.tagged ? "2" : "1", format(r.id, "@n_6"), r.name};
            for (const auto& v : r.current) cells.push_back(format(v, "@n-10.2"));
            for (const auto& v : r.proposed) cells.push_back(format(v, "@n-10.2"));
            employee_rows_.rows.push_back(std::move(cells));
            employee_rows_.marks.push_back(r.tagged);
        }
    }

    void apply() {
        if (rows_.empty()) {
            message(
                "There are no employees in the employee list. Please|select an appropriate Wage Rate Table.",
                "No Records", Icon::None, BUTTON_OK);
            return;
        }
        if (std::none_of(rows_.begin(), rows_.end(), [](const EmployeeRow& r) { return r.tagged; })) {
            message(
                "There are no tagged employees in the employee list. Please|tag one or more employees and "
                "retry.",
                "No Employees Tagged", Icon::None, BUTTON_OK);
            return;
        }
        for (const auto& r : rows_)
            for (int k = 0; k < 3; ++k)
                if (r.tagged && r.proposed[k].sign() < 0 && r.current[k].sign() >= 0) {
                    message(
                        "A decrease of more than 100 percent would make pay rates negative.|Please enter "
                        "a smaller decrease.",
                        "Negative Pay Rates", Icon::Exclamation, BUTTON_OK);
                    return;
                }
        data::UnitOfWork t({&Access_PREmp(), &Access_PREmpHst()});
        if (!t) return;  // the user was told; no rate changed
        processed_.insert(table());
        int counter = 0;
        for (const auto& r : rows_) {
            if (!r.tagged) continue;
            ++counter;
            PRE = PREmpRecord{};
            PRE.EmployeeID = r.id;
            if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != data::Level::Benign)
                continue;  // gone meanwhile
            const auto stored = stored_rates();
            bool differs = false;
            for (int k = 0; k < 3; ++k) differs = differs || stored[k] != r.proposed[k].to_double();
            if (!differs) continue;
            PRE.RegularRate = r.proposed[0].to_double();
            PRE.OvertimeRate = r.proposed[1].to_double();
            PRE.PremiumRate = r.proposed[2].to_double();
            if (Access_PREmp().TryUpdate() != data::Level::Benign)
                message(data::warning_error_text() + " Saving PREmp", "Error", Icon::Exclamation);
            add_history(r);
        }
        if (t.Commit() != data::Level::Benign) return;
        message(counter == 1
                    ? std::string("The system changed the pay rates of 1 employee.")
                    : "The system changed the pay rates of " + std::to_string(counter) + " employees.",
                "Process Complete", Icon::None, BUTTON_OK);
        build_employees();
    }

    // The history entry of one employee whose rates were replaced by the row's proposed rates.
    void add_history(const EmployeeRow& r) {
        auto& history = Access_PREmpHst();
        history.Clear();
        PREH = PREmpHstRecord{};
        std::string memo = "List of Changes:";
        for (int k = 0; k < 3; ++k)
            if (r.proposed[k] != r.current[k])
                memo += "\r\n" + std::string(rate_names[k]) + " changed from " + two_places(r.current[k]) +
                        " to " + two_places(r.proposed[k]) + ".";
        PREH.EMPLOYEEID = r.id;
        PREH.Date = today();
        PREH.Type = "Auto";
        PREH.NEWWAGE = r.proposed[0] != r.current[0] ? r.proposed[0] : Decimal(0);
        PREH.Description =
            "Changes to Employee Pay Rates through Union Setup (by " + clip(UserID.str()) + ")";
        PREH.MEMO = memo;
        PREH.USERID = UserID.str();
        if (history.TryInsert() != data::Level::Benign)
            message(data::warning_error_text() + " Inserting PREmpHst", "Error", Icon::Exclamation);
    }

    Decimal percent_;
    std::vector<std::uint16_t> union_ids_;
    std::vector<std::uint16_t> table_ids_;
    std::vector<EmployeeRow> rows_;
    std::set<std::uint16_t> processed_;
    TextRows union_rows_, table_rows_, employee_rows_;
};

QALPR_WINDOW(GlobalPayIncrease, Window);

}  // namespace qal::setup
