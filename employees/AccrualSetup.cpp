#include "employees/AccrualSetup.h"

#include <string>
#include <variant>
#include <vector>

#include "platform/framework/dialogs.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/window.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "platform/runtime/value.h"
#include "platform/siblings/field_editors.h"

namespace qal::employees {

using framework::ControlKind;
namespace key = framework::key;

namespace {

std::string prompt(const char* control) {
    return std::string(control) + ":PROMPT";
}

void entry(framework::Window& w, const char* name, const char* label, const char* picture, int parent) {
    w.add(ControlKind::Prompt, prompt(name), label, parent);
    w.add(ControlKind::Entry, name, {}, parent).picture = picture;
}

constexpr const char* kTakenColumns[3] = {"Week to Date", "Month to Date", "Year to Date"};

}  // namespace

void AddAccrualControls(framework::Window& w, const AccrualControls& c) {
    const int group = w.number("?ACCRUAL") ? w.number("?ACCRUAL")
                                           : w.add(ControlKind::Group, "?ACCRUAL", "Accrual").number();
    auto& basis = w.add(ControlKind::Option, c.basis, "Track this accrual based on", group);
    w.add(ControlKind::Radio, std::string(c.basis) + ":RADIO1", "Hours", basis.number()).radio_value =
        Value(c.basis_hours);
    w.add(ControlKind::Radio, std::string(c.basis) + ":RADIO2", "Dollars", basis.number()).radio_value =
        Value(c.basis_dollars);
    entry(w, c.rate, "Accrue", "@n19.5b", group);
    w.add(ControlKind::String, "?TYPEPROMPT", "hours", group);
    entry(w, c.frequency, "every", "@n6b", group);
    w.control(prompt(c.frequency)).properties["PromptFor"] =  // "every 2 Weeks"
        Value(std::string(c.frequency) + " " + c.interval);
    auto& interval = w.add(ControlKind::DropList, c.interval, {}, group);
    interval.picture = "@s10";
    for (const char* i : kAccrualIntervals) interval.items.push_back({i, Value(i)});
    entry(w, c.date, "Next Accrual Date", "@d1b", group);
    w.add(ControlKind::Button, "?CALENDAR", "...", group).tip = "Select a Date";
    entry(w, c.earned, c.earned_label, "@n-19.2b", group);
    entry(w, c.annual_max, "Maximum employee can use per year", "@n-21.2b", group);
    entry(w, c.limit, "Maximum employee can accrue", "@n-19.2b", group);
    w.add(ControlKind::Check, c.limit_type, "Annual Limit", group);
    entry(w, c.hours_accrued, "Accrued Year to Date", "@n-21.2b", group);
    w.add(ControlKind::Check, c.reset,
          "Reset 'Remaining to be used' total to zero each time new units are accrued", group);
    entry(w, c.carry_over, "Carried over from Prior Year", "@n-21.2b", group);
    entry(w, c.max_carry_over, "Maximum Carry-over Allowed", "@n-21.2b", group);
    w.add(ControlKind::Prompt, "?PRE:HIREDATE:PROMPT", "Hire Date:", group);
    w.add(ControlKind::String, "?PRE:HIREDATE", {}, group).picture = "@d01b";
    w.add(ControlKind::Check, c.calc_on_calc, "Accrue Vacation when taking Paid Time Off", group);

    const int taken = w.add(ControlKind::Group, "?TAKEN", "Taken").number();
    w.add(ControlKind::Prompt, prompt(c.year), "Year", taken);
    w.add(ControlKind::DropList, c.year, {}, taken).picture = "@s4";
    w.add(ControlKind::Prompt, "?TAKEN:HOURS", "Hours", taken);
    w.add(ControlKind::Prompt, "?TAKEN:DOLLARS", "Dollars", taken);
    for (int i = 0; i < 6; ++i)
        entry(w, c.taken[static_cast<std::size_t>(i)], kTakenColumns[i % 3], "@n-19.2b", taken);
}

std::string AccrualMethodText(double rate, bool hours, const Decimal& frequency, std::string_view interval) {
    if (rate == 0) return "No Accrual Defined";
    std::string text = Decimal::from_double(rate).to_string() + " " + (hours ? "Hour" : "Dollar");
    if (rate > 1) text += "s";
    const std::string period = clip(interval);
    if (frequency <= Decimal(1)) return text + " per " + period;
    return text + " every " + frequency.to_string() + " " + period + "s";
}

bool HourInterval(std::string_view interval) {
    const std::string i = clip(interval);
    return i == "Hour" || i == "Reg. Hour";
}

void ApplyAccrualRules(framework::Window& w, const AccrualControls& c, std::string_view interval,
                       std::uint8_t& limit_type, bool reset) {
    const std::string i = clip(interval);
    const bool by_calendar = i == "Month" || i == "Year";
    if (by_calendar) limit_type = 0;
    const bool annual = limit_type != 0;
    const bool dated = by_calendar || annual;
    const bool accrued_shown = by_calendar || annual;
    const bool carry_shown = !by_calendar && annual && !reset;
    auto show = [&](const char* name, bool on) {
        w.control(name).hidden = !on;
        if (auto* p = w.find(prompt(name))) p->hidden = !on;
    };
    auto enable = [&](const char* name, bool on) {
        w.control(name).disabled = !on;
        if (auto* p = w.find(prompt(name))) p->disabled = !on;
    };
    w.control(c.limit_type).hidden = by_calendar;
    enable(c.frequency, by_calendar);
    enable(c.date, dated);
    w.control("?CALENDAR").disabled = !dated;
    show(c.hours_accrued, accrued_shown);
    show(c.reset, accrued_shown);
    show(c.carry_over, carry_shown);
    show(c.max_carry_over, carry_shown);
    show(c.calc_on_calc, i.find("Hour") != std::string::npos);
    w.control(prompt(c.date)).text = annual ? "Limit Reset Date" : "Next Accrual Date";
    w.control(c.reset).text =
        annual ? "Reset 'Remaining to be used' to zero on 'Limit Reset Date'"
               : "Reset 'Remaining to be used' total to zero each time new units are accrued";
    w.display(w.number(c.limit_type));
}

void AlertDateKeys(framework::WindowManager& w, const char* entry) {
    auto& keys = w.control(entry).alerted_keys;
    keys.push_back(key::F2);
    for (int k : siblings::kDateKeys) keys.push_back(k);
}

bool TakeDateKey(framework::WindowManager& w, const char* entry, Day& date) {
    if (w.event() != framework::event::AlertKey || w.field() != w.window().number(entry)) return false;
    const int k = w.keycode();
    if (k == key::F2) {
        w.post(framework::event::Accepted, "?CALENDAR");
        return true;
    }
    bool date_key = false;
    for (int d : siblings::kDateKeys) date_key = date_key || d == k;
    if (!date_key) return false;
    w.window().update(w.window().number(entry));
    const std::vector<Value> args{Value(static_cast<long long>(date)), Value(std::to_string(k))};
    const auto answer = ProcedureTable::instance().call("EDITDATE", args);
    if (const auto* v = std::get_if<Value>(&answer)) date = static_cast<Day>(v->as_int());
    w.window().display(w.window().number(entry));
    return true;
}

bool PickDate(Day& date) {
    const auto picked = framework::calendar("Select a Date", date);
    if (!picked) return false;
    date = *picked;
    return true;
}

std::array<int, 10> TakenYears(Day day) {
    std::array<int, 10> years{};
    for (int i = 0; i < 10; ++i) years[static_cast<std::size_t>(i)] = year_of(day) - i;
    return years;
}

}  // namespace qal::employees
