#include "reports/listings/EmployeeRangeForm.h"

#include <string>

#include "employees/BrowsePREmp.h"
#include "platform/data/errors.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/framework/event.h"
#include "platform/framework/globals.h"
#include "platform/framework/keys.h"
#include "platform/framework/lookup.h"
#include "platform/runtime/procedures.h"

namespace qal::reports::listings {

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

bool range_employee_found(const Value& v) {
    Access_PREmp().Clear();
    PRE.EmployeeID = static_cast<std::uint32_t>(v.as_decimal().to_int64());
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
    for (const char* side : {"EMPLOYEEFROM", "EMPLOYEETO"})
        form.add_lookup(
            {.entry = std::string("?PRLIM:") + side,
             .find = [](const Value& v) { return v.as_decimal().is_zero() || range_employee_found(v); },
             .picker = "BrowsePREmp",
             .picked = [] { return Value(PRE.EmployeeID); },
             .button = std::string("?CALLLOOKUP:") + side,
             .position =
                 [](const Value& v) {
                     PRE.EmployeeID = static_cast<std::uint32_t>(v.as_decimal().to_int64());
                 }});
}

void apply_employee_range_rules(framework::UpdateForm& form) {
    const int mode = PRLIM.SELECTEDEMPLOYEES;
    const bool by_id = PRLIM.PRINTORDER == "N";
    employees::EMPPICKERNOTOP = by_id ? 1 : 0;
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
    if ((control == "?PRLIM:EMPLOYEETO" || control == "?CALLLOOKUP:EMPLOYEETO") && PRLIM.EMPLOYEETO == 0) {
        PRLIM.EMPLOYEETO = PRLIM.EMPLOYEEFROM;
        PRLIM.NameTo = PRLIM.NameFrom.clip();
        form.window().display();
    } else if ((control == "?PRLIM:NAMETO" || control == "?CALLLOOKUP:NAMETO") && PRLIM.NameTo.empty()) {
        PRLIM.NameTo = PRLIM.NameFrom.clip();
        PRLIM.EMPLOYEETO = PRLIM.EMPLOYEEFROM;
        form.window().display();
    }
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

}  // namespace qal::reports::listings
