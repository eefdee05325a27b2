// "Timesheet Date Change": moves the dates of the timesheets in the tagged batches, by a number
// of days, to one date, or to a new pay period end (with the line dates shifted alike or not),
// optionally only for a range of employees and, for the lines, a range of dates. Lines without
// a date keep none when dates are shifted, and a change to a date needs that date.
#include <string>
#include <vector>

#include "core/ProcedureRegistration.h"
#include "platform/data/error_manager.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/transaction.h"
#include "platform/framework/binding.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "timesheets/TimesheetGlobals.h"

namespace qal::timesheets {

using namespace framework;
using K = ControlKind;

namespace {

// The window's settings: one set per process, shown again at the next opening.
struct DateChangeSettings {
    std::uint8_t select_employees = 0;
    FixedString<10> FirstEmployee, LastEmployee;
    std::uint8_t select_dates = 0;
    Day first_date = 0, last_date = 0;
    FixedString<1> change_type = "A";
    std::int16_t add_days = 7;
    Day new_date = 0;
    std::uint8_t change_dates = 0;
};
DateChangeSettings settings;

constexpr ControlSpec kControls[] = {
    {K::Check, "?SELEMP", "Select Employees"},
    {K::Group, "?EMPLOYEEGROUP", "Employee ID"},
    {K::Prompt, "?FIRSTEMPLOYEE:PROMPT", "from", "?EMPLOYEEGROUP"},
    {K::Entry, "?FIRSTEMPLOYEE", "", "?EMPLOYEEGROUP", "@s10"},
    {K::Button, "?LOOKUPFIRSTEMPLOYEE", "", "?EMPLOYEEGROUP"},
    {K::Prompt, "?LASTEMPLOYEE:PROMPT", "to", "?EMPLOYEEGROUP"},
    {K::Entry, "?LASTEMPLOYEE", "", "?EMPLOYEEGROUP", "@s10"},
    {K::Button, "?LOOKUPLASTEMPLOYEE", "", "?EMPLOYEEGROUP"},
    {K::Check, "?SELDATE", "Select Dates"},
    {K::Group, "?DATEGROUP", "Timesheet Date"},
    {K::Prompt, "?FIRSTDATE:PROMPT", "from", "?DATEGROUP"},
    {K::Entry, "?FIRSTDATE", "", "?DATEGROUP", "@d1b"},
    {K::Button, "?CALENDARFIRST", "", "?DATEGROUP"},
    {K::Prompt, "?LASTDATE:PROMPT", "to", "?DATEGROUP"},
    {K::Entry, "?LASTDATE", "", "?DATEGROUP", "@d1b"},
    {K::Button, "?CALENDARLAST", "", "?DATEGROUP"},
    {K::Group, "?CHANGEAREA"},
    {K::Option, "?CHANGETYPE", "Type of Date Change", "?CHANGEAREA"},
    {K::Radio, "?CHANGETYPE:RADIO1", "Add a number of days to each timesheet date", "?CHANGETYPE"},
    {K::Radio, "?CHANGETYPE:RADIO2", "Change to a specific date", "?CHANGETYPE"},
    {K::Radio, "?CHANGETYPE:RADIO3", "Change to a specific Pay Period End date", "?CHANGETYPE"},
    {K::Prompt, "?CHANGEPROMPT", "Number of Days to Add", "?CHANGEAREA", "", "?ADDDAYS"},
    {K::Entry, "?ADDDAYS", "", "?CHANGEAREA", "@n-6b"},
    {K::Entry, "?NEWDATE", "", "?CHANGEAREA", "@d1b"},
    {K::Button, "?CALENDARNEW", "", "?CHANGEAREA"},
    {K::Check, "?MOD:CHANGEDATES", "Change Timesheet Dates Accordingly", "?CHANGEAREA"},
    {K::Group, "?PROGRESSAREA"},
    {K::String, "?PROGRESS:PCTTEXT", "", "?PROGRESSAREA", "@n4~%~"},
    {K::Progress, "?PROGRESS:THERMOMETER", "", "?PROGRESSAREA"},
    {K::Button, "?OK", "OK"},
    {K::Button, "?CANCEL", "Cancel"},
};

// An employee id typed as text; a blank or anything else reads as 0.
std::uint32_t employee_number(const FixedString<10>& text) {
    const std::string t = clip(text.str());
    const auto first = t.find_first_not_of(' ');
    if (first == std::string::npos) return 0;
    return BatchNumber(t.substr(first));
}

bool employee_exists(const std::string& id) {
    const std::uint32_t n = BatchNumber(clip(id));
    if (n == 0) return false;
    PRE.EmployeeID = n;
    return Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == data::Level::Benign;
}

void report(const char* action) {
    data::ShowFailure(clip(data::error()) + action);
}

}  // namespace

class DateChangeLimits final : public WindowManager {
  public:
    DateChangeLimits() : WindowManager("DateChangeLimits", "P501$WINDOW") {
        window_.title = "Timesheet Date Change";
        window_.add_controls(kControls);
        const int option = window_.number("?CHANGETYPE");
        const char* kinds[] = {"A", "C", "P"};
        int next = 0;
        for (int n = 1; n <= window_.size() && next < 3; ++n)
            if (window_.control(n).kind() == K::Radio && window_.control(n).parent == option)
                window_.control(n).radio_value = Value(kinds[next++]);
        control("?SELEMP").bind(bind(settings.select_employees));
        control("?FIRSTEMPLOYEE").bind(bind(settings.FirstEmployee));
        control("?LASTEMPLOYEE").bind(bind(settings.LastEmployee));
        control("?SELDATE").bind(bind(settings.select_dates));
        control("?FIRSTDATE").bind(bind(settings.first_date));
        control("?LASTDATE").bind(bind(settings.last_date));
        control("?CHANGETYPE").bind(bind(settings.change_type));
        control("?ADDDAYS").bind(bind(settings.add_days));
        control("?NEWDATE").bind(bind(settings.new_date));
        control("?MOD:CHANGEDATES").bind(bind(settings.change_dates));
        control("?PROGRESS:PCTTEXT").bind(bind(progress_));
        control("?PROGRESSAREA").hidden = true;
        for (const auto& [entry, button] : {std::pair{"?FIRSTEMPLOYEE", "?LOOKUPFIRSTEMPLOYEE"},
                                            std::pair{"?LASTEMPLOYEE", "?LOOKUPLASTEMPLOYEE"}})
            add_lookup({.entry = entry,
                        .find = [](const Value& v) { return employee_exists(v.as_text()); },
                        .picker = "BrowsePREmp",
                        .picked = [] { return Value(std::to_string(PRE.EmployeeID)); },
                        .button = button,
                        .position = [](const Value& v) { PRE.EmployeeID = BatchNumber(clip(v.as_text())); }});
        for (const auto& [entry, button] :
             {std::pair{"?FIRSTDATE", "?CALENDARFIRST"}, std::pair{"?LASTDATE", "?CALENDARLAST"},
              std::pair{"?NEWDATE", "?CALENDARNEW"}}) {
            Day* date = std::string(entry) == "?FIRSTDATE"  ? &settings.first_date
                        : std::string(entry) == "?LASTDATE" ? &settings.last_date
                                                            : &settings.new_date;
            add_lookup({.entry = entry,
                        .find = [](const Value&) { return true; },
                        .button = button,
                        .choose = [date]() -> std::optional<Value> {
                            const auto d = calendar("Select a Date", *date);
                            if (!d) return std::nullopt;
                            return Value(static_cast<long long>(*d));
                        }});
        }
        set_cancel("?CANCEL");
    }

    int init() override {
        take_request();
        const int rc = WindowManager::init();
        show_choices();
        return rc;
    }

    int take_selected() override {
        const std::string name = window_.control(field()).name();
        if (name == "?LASTEMPLOYEE") settings.LastEmployee = settings.FirstEmployee;
        if (name == "?FIRSTDATE" && settings.first_date == 0) settings.first_date = today();
        if (name == "?LASTDATE" && settings.last_date == 0) settings.last_date = settings.first_date;
        if (name == "?NEWDATE" && settings.new_date == 0) settings.new_date = today();
        window_.display();
        return WindowManager::take_selected();
    }

    int take_accepted() override {
        const std::string name = window_.control(field()).name();
        if (name == "?OK") {
            window_.update();
            if (!process()) return Benign;
            close(RequestCompleted);
            return Benign;
        }
        const int rc = WindowManager::take_accepted();
        if (name == "?SELEMP" || name == "?SELDATE" || name == "?CHANGETYPE") show_choices();
        return rc;
    }

  private:
    void show_choices() {
        control("?EMPLOYEEGROUP").disabled = settings.select_employees == 0;
        control("?DATEGROUP").disabled = settings.select_dates == 0;
        const std::string type = settings.change_type.clip();
        control("?ADDDAYS").hidden = type != "A";
        control("?NEWDATE").hidden = type == "A";
        control("?CALENDARNEW").hidden = type == "A";
        control("?MOD:CHANGEDATES").hidden = type != "P";
        control("?CHANGEPROMPT").text = type == "A"   ? "Number of Days to Add"
                                        : type == "C" ? "Change All Timesheet Dates to"
                                                      : "Change All Pay Period End Dates to";
        window_.display();
    }

    bool process() {
        const std::string type = settings.change_type.clip();
        if (type != "A" && settings.new_date == 0) {
            message("Please provide the new date.", "No Date Specified", Icon::Exclamation);
            select("?NEWDATE");
            return false;
        }
        std::vector<std::uint32_t> batches;
        for (const auto& r : TAGQUE) batches.push_back(r.RecordID & 0xFFFFu);
        data::UnitOfWork work(data::UnitOfWork::Quiet{}, {&Access_PRTimDet(), &Access_PRTimHd()});
        std::vector<std::vector<std::int64_t>> headers;
        std::size_t count = 0;
        for (auto b = batches.rbegin(); b != batches.rend(); ++b) {
            headers.push_back(timesheets_of(*b));
            count += headers.back().size();
        }
        const double step = count ? 100.0 / static_cast<double>(count) : 0.0;
        control("?CHANGEAREA").hidden = true;
        control("?PROGRESSAREA").hidden = false;
        const bool by_employee = settings.select_employees != 0;
        const std::uint32_t from = employee_number(settings.FirstEmployee);
        const std::uint32_t to = employee_number(settings.LastEmployee);
        auto& hd = Access_PRTimHd();
        for (const auto& batch : headers)
            for (const auto row : batch) {
                progress_ += step;
                control("?PROGRESS:THERMOMETER").choice = static_cast<int>(progress_);
                window_.display();
                if (hd.Reget(row) != data::Level::Benign) continue;
                if (by_employee && (PRTH.EmployeeID < from || PRTH.EmployeeID > to)) continue;
                change_lines(PRTH.TimesheetID, PRTH.ENDDATE);
                if (hd.Reget(row) != data::Level::Benign) continue;
                if (type == "A") {
                    if (PRTH.ENDDATE != 0) PRTH.ENDDATE += settings.add_days;
                } else {
                    PRTH.ENDDATE = settings.new_date;
                }
                if (hd.TryUpdate() != data::Level::Benign) report(" Saving PRTimHd");
            }
        if (work) (void)work.Commit();
        message("The timesheet dates in the tagged batches have been modified.", "Process Complete",
                Icon::None);
        return true;
    }

    static std::vector<std::int64_t> timesheets_of(std::uint32_t batch) {
        std::vector<std::int64_t> rows;
        for (const auto& t : TimesheetsOfBatch(batch)) rows.push_back(t.row);
        return rows;
    }

    static void change_lines(std::uint32_t timesheet, Day old_end) {
        const std::string type = settings.change_type.clip();
        auto& det = Access_PRTimDet();
        std::vector<std::int64_t> lines;
        PRTD = PRTimDetRecord{};
        PRTD.TIMESHEETID = timesheet;
        det.Set(PRTD_KEYTIMESHEETID, PRTD_KEYTIMESHEETID);
        while (det.Next() == data::Level::Benign && PRTD.TIMESHEETID == timesheet) {
            if (settings.select_dates && (PRTD.Date < settings.first_date || PRTD.Date > settings.last_date))
                continue;
            lines.push_back(det.Position());
        }
        for (const auto line : lines) {
            if (det.Reget(line) != data::Level::Benign) continue;
            const Day before = PRTD.Date;
            if (type == "A") {
                if (before != 0) PRTD.Date = before + settings.add_days;
            } else if (type == "C") {
                PRTD.Date = settings.new_date;
            } else if (settings.change_dates && before != 0 && old_end != 0) {
                PRTD.Date = before + (settings.new_date - old_end);
            }
            if (PRTD.Date == before) continue;
            if (det.TryUpdate() != data::Level::Benign) report(" Saving PRTimDet");
        }
    }

    double progress_ = 0;
};

QALPR_WINDOW(DateChangeLimits, Window);

}  // namespace qal::timesheets
