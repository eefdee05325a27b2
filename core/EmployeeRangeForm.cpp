#include "core/EmployeeRangeForm.h"

#include <string>

#include "platform/data/errors.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/framework/event.h"
#include "platform/framework/globals.h"
#include "platform/framework/keys.h"
#include "platform/framework/lookup.h"
#include "platform/runtime/procedures.h"

namespace qal::core {

namespace {

using framework::ControlKind;

constexpr framework::ControlSpec kRangeControls[] = {
    {ControlKind::Option, "?PRLIM:SELECTEDEMPLOYEES", "Employees", "?DISABLEGROUP"},
    {ControlKind::Radio, "?PRLIM:SELECTEDEMPLOYEES:RADIO1", "All", "?PRLIM:SELECTEDEMPLOYEES"},
    {ControlKind::Radio, "?PRLIM:SELECTEDEMPLOYEES:RADIO2", "Range", "?PRLIM:SELECTEDEMPLOYEES"},
    {ControlKind::Radio, "?PRLIM:SELECTEDEMPLOYEES:RADIO3", "List", "?PRLIM:SELECTEDEMPLOYEES"},
    {ControlKind::Group, "?IDGROUP", "Employees", "?DISABLEGROUP"},
    {ControlKind::Prompt, "?PRLIM:EMPLOYEEFROM:PROMPT", "From", "?IDGROUP"},
    {ControlKind::Entry, "?PRLIM:EMPLOYEEFROM", "", "?IDGROUP", "@n_5b"},
    {ControlKind::Button, "?CALLLOOKUP:EMPLOYEEFROM", "", "?IDGROUP"},
    {ControlKind::Prompt, "?PRLIM:EMPLOYEETO:PROMPT", "To", "?IDGROUP"},
    {ControlKind::Entry, "?PRLIM:EMPLOYEETO", "", "?IDGROUP", "@n_5b"},
    {ControlKind::Button, "?CALLLOOKUP:EMPLOYEETO", "", "?IDGROUP"},
    {ControlKind::Group, "?NAMEGROUP", "Employee Names", "?DISABLEGROUP"},
    {ControlKind::Prompt, "?PRLIM:NAMEFROM:PROMPT", "From", "?NAMEGROUP"},
    {ControlKind::Entry, "?PRLIM:NAMEFROM", "", "?NAMEGROUP", "@s50"},
    {ControlKind::Button, "?CALLLOOKUP:NAMEFROM", "", "?NAMEGROUP"},
    {ControlKind::Prompt, "?PRLIM:NAMETO:PROMPT", "To", "?NAMEGROUP"},
    {ControlKind::Entry, "?PRLIM:NAMETO", "", "?NAMEGROUP", "@s50"},
    {ControlKind::Button, "?CALLLOOKUP:NAMETO", "", "?NAMEGROUP"},
    {ControlKind::Button, "?EDITLIST", "Edit Employee List", "?DISABLEGROUP"},
    {ControlKind::Button, "?USERDEFINED", "User Defined", "?DISABLEGROUP"},
    {ControlKind::Option, "?PRLIM:PRINTORDER", "Print Order", "?DISABLEGROUP"},
    {ControlKind::Radio, "?PRLIM:PRINTORDER:RADIO1", "By Employee Name", "?PRLIM:PRINTORDER"},
    {ControlKind::Radio, "?PRLIM:PRINTORDER:RADIO2", "By Employee ID", "?PRLIM:PRINTORDER"},
};

constexpr framework::FormField kRangeFields[] = {
    {"?PRLIM:SELECTEDEMPLOYEES", "PRLIM:SELECTEDEMPLOYEES"},
    {"?PRLIM:EMPLOYEEFROM", "PRLIM:EMPLOYEEFROM"},
    {"?PRLIM:EMPLOYEETO", "PRLIM:EMPLOYEETO"},
    {"?PRLIM:NAMEFROM", "PRLIM:NameFrom"},
    {"?PRLIM:NAMETO", "PRLIM:NameTo"},
    {"?PRLIM:PRINTORDER", "PRLIM:PRINTORDER"},
};

std::uint32_t id_of(const Value& v) {
    return static_cast<std::uint32_t>(v.as_decimal().to_int64());
}

bool range_employee_found(const Value& v) {
    Access_PREmp().Clear();
    PRE.EmployeeID = id_of(v);
    return Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == data::Level::Benign;
}

void pick_range_name(framework::UpdateForm& form, bool from, bool any_answer) {
    form.window().update();
    std::uint32_t& id = from ? PRLIM.EMPLOYEEFROM : PRLIM.EMPLOYEETO;
    Access_PREmp().Clear();
    PRE.EmployeeID = id;
    (void)Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID);
    framework::global_request() = framework::SelectRecord;
    (void)ProcedureTable::instance().call("BrowsePREmp");
    if (any_answer || framework::global_response() == framework::RequestCompleted) {
        (from ? PRLIM.NameFrom : PRLIM.NameTo) =
            PRE.LastName.clip() + ", " + PRE.FirstName.clip() + " " + PRE.Middle.clip();
        id = PRE.EmployeeID;
    }
    form.window().display();
}

}  // namespace

std::span<const framework::ControlSpec> employee_range_controls() {
    return kRangeControls;
}

std::span<const framework::FormField> employee_range_fields() {
    return kRangeFields;
}

void set_up_employee_range(framework::UpdateForm& form) {
    for (int i = 0; i < 3; ++i)
        form.control("?PRLIM:SELECTEDEMPLOYEES:RADIO" + std::to_string(i + 1)).radio_value = Value(i);
    form.control("?PRLIM:PRINTORDER:RADIO1").radio_value = Value("A");
    form.control("?PRLIM:PRINTORDER:RADIO2").radio_value = Value("N");
    for (const char* b :
         {"?CALLLOOKUP:EMPLOYEEFROM", "?CALLLOOKUP:EMPLOYEETO", "?CALLLOOKUP:NAMEFROM", "?CALLLOOKUP:NAMETO"})
        form.control(b).icon = "Lookup.ico";
    for (const char* e : {"?PRLIM:EMPLOYEEFROM", "?PRLIM:EMPLOYEETO", "?PRLIM:NAMEFROM", "?PRLIM:NAMETO"})
        form.control(e).alerted_keys.push_back(framework::key::F2);
    add_employee_range_lookups(form);
}

void apply_employee_range_rules(framework::UpdateForm& form) {
    const int mode = PRLIM.SELECTEDEMPLOYEES;
    const bool by_id = PRLIM.PRINTORDER == "N";
    EMPPICKERNOTOP = by_id ? 1 : 0;
    form.control("?IDGROUP").hidden = mode != 1 || !by_id;
    form.control("?NAMEGROUP").hidden = mode != 1 || by_id;
    form.control("?EDITLIST").hidden = mode != 2;
}

bool take_employee_range_accepted(framework::UpdateForm& form, std::string_view control,
                                  bool names_on_any_answer) {
    if (control != "?CALLLOOKUP:NAMEFROM" && control != "?CALLLOOKUP:NAMETO") return false;
    pick_range_name(form, control == "?CALLLOOKUP:NAMEFROM", names_on_any_answer);
    return true;
}

void take_employee_range_selected(framework::UpdateForm& form, std::string_view control) {
    form.window().update();
    if (employee_to_takes_from(control, {.names = true})) form.window().display();
}

bool take_employee_range_key(framework::UpdateForm& form, std::string_view control, int keycode) {
    if (keycode != framework::key::F2) return false;
    for (const char* side : {"EMPLOYEEFROM", "EMPLOYEETO", "NAMEFROM", "NAMETO"})
        if (control == std::string("?PRLIM:") + side) {
            form.post(framework::event::Accepted, std::string("?CALLLOOKUP:") + side);
            return true;
        }
    return false;
}

void add_employee_range_lookups(framework::UpdateForm& form, const EmployeeRangeEntries& entries,
                                bool zero_is_open, std::function<void()> after) {
    for (const auto& [entry, button] :
         {std::pair{entries.from, entries.from_button}, std::pair{entries.to, entries.to_button}})
        form.add_lookup({.entry = entry,
                         .find =
                             [zero_is_open](const Value& v) {
                                 return (zero_is_open && v.as_decimal().is_zero()) || range_employee_found(v);
                             },
                         .picker = "BrowsePREmp",
                         .picked = [] { return Value(PRE.EmployeeID); },
                         .button = button,
                         .position = [](const Value& v) { PRE.EmployeeID = id_of(v); },
                         .after = after});
}

bool employee_to_takes_from(std::string_view control, const EmployeeToReach& reach) {
    const auto reaches = [&](std::string_view entry, std::string_view button) {
        return control == entry || (reach.by_button && control == button);
    };
    const bool by_id = reaches(reach.entries.to, reach.entries.to_button) && PRLIM.EMPLOYEETO == 0;
    const bool by_name =
        reach.names && reaches("?PRLIM:NAMETO", "?CALLLOOKUP:NAMETO") && PRLIM.NameTo.empty();
    if (!by_id && !by_name) return false;
    take_employee_from(reach.names);
    return true;
}

bool fill_empty_employee_to() {
    if (PRLIM.EMPLOYEETO != 0) return false;
    take_employee_from(false);
    return true;
}

void take_employee_from(bool names) {
    PRLIM.EMPLOYEETO = PRLIM.EMPLOYEEFROM;
    if (names) PRLIM.NameTo = PRLIM.NameFrom.clip();
}

bool employee_to_open(std::uint32_t stored_to) {
    return stored_to == 0 || stored_to == kOpenEmployeeTo || stored_to == 0xFFFFFFFFu;
}

std::uint32_t employee_range_to(std::uint32_t stored_to) {
    return employee_to_open(stored_to) ? kOpenEmployeeTo : stored_to;
}

void set_up_selections(framework::UpdateForm& form, std::span<const DefinitionSelection> selections) {
    for (const DefinitionSelection& s : selections)
        for (int n = 0; n < 3; ++n)
            form.control(std::string(s.option) + ":RADIO" + std::to_string(n + 1)).radio_value = Value(n);
}

void show_selections(framework::UpdateForm& form, std::span<const DefinitionSelection> selections) {
    for (const DefinitionSelection& s : selections) {
        const std::uint8_t mode = PRLIM.*s.mode;
        for (const char* c : s.range) form.control(c).hidden = mode != 1;
        form.control(s.list_button).hidden = mode != 2;
    }
}

const DefinitionSelection* selection_of_list_button(std::span<const DefinitionSelection> selections,
                                                    std::string_view control) {
    for (const DefinitionSelection& s : selections)
        if (control == s.list_button) return &s;
    return nullptr;
}

}  // namespace qal::core
