#pragma once
// The employee selection of a saved definition's form: All, Range or List. The whole part for a
// form that takes it as it is (its controls, the range by ids or by names as the print order asks,
// the picker told which through EMPPICKERNOTOP, F2 on an entry pressing its look-up, a name picked
// setting its id too), and the rules every form with an employee range keeps, whatever its
// controls: the id look-ups, an empty "To" taking the "From" as the person reaches it, and the open
// upper end a run reads.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "core/EmployeePicker.h"
#include "platform/data/records/PRLimits.h"
#include "platform/framework/update_form.h"
#include "platform/framework/window.h"

namespace qal::core {

// The selection's controls, children of ?DISABLEGROUP.
std::span<const framework::ControlSpec> employee_range_controls();
std::span<const framework::FormField> employee_range_fields();

// Radio values, icons, F2 keys and the id look-ups; from the form's constructor.
void set_up_employee_range(framework::UpdateForm& form);
// Shows the range that matches the print order (when the selection is Range) and the list
// button (when it is List); sets the picker's order.
void apply_employee_range_rules(framework::UpdateForm& form);
// Accepted: the name look-ups. True when the event was the range's own. A family whose name
// look-up names the employee in the buffer whatever the picker answers says so.
bool take_employee_range_accepted(framework::UpdateForm& form, std::string_view control,
                                  bool names_on_any_answer = false);
// Selected: an empty "To" takes the "From".
void take_employee_range_selected(framework::UpdateForm& form, std::string_view control);
// F2 in a range entry; true when it pressed a look-up.
bool take_employee_range_key(framework::UpdateForm& form, std::string_view control, int keycode);

// The id entries of a range and their look-up buttons, as a form names them.
struct EmployeeRangeEntries {
    const char* from = "?PRLIM:EMPLOYEEFROM";
    const char* from_button = "?CALLLOOKUP:EMPLOYEEFROM";
    const char* to = "?PRLIM:EMPLOYEETO";
    const char* to_button = "?CALLLOOKUP:EMPLOYEETO";
};

// The From and To look-ups: a typed id must be an employee's, else BrowsePREmp opens on it. An id
// of 0 is an open end unless the form says otherwise. after runs once a look-up settled.
void add_employee_range_lookups(framework::UpdateForm& form, const EmployeeRangeEntries& entries = {},
                                bool zero_is_open = true, std::function<void()> after = {});

// Which moves reach the range's "To": its entry, and its look-up button when by_button; a form
// that keeps the ends' names (PRLIM:NameFrom, PRLIM:NameTo) also reaches it by the name entry (and
// its button), and copies the name with the id.
struct EmployeeToReach {
    bool by_button = true;
    bool names = false;
    EmployeeRangeEntries entries = {};
};
// Reaching an empty "To" takes the "From" (in the PRLIM buffer); true when it did.
bool employee_to_takes_from(std::string_view control, const EmployeeToReach& reach = {});
// The same for a form whose own move (a From settled) fills an empty "To" with the From's id.
bool fill_empty_employee_to();
// The "To" takes the "From": the id, and the name too when names.
void take_employee_from(bool names);

// The open upper end of an employee id range: what a run gives a range whose "To" is 0. Stored
// definitions hold it as 99999999 or as 0xFFFFFFFF; both read as open.
inline constexpr std::uint32_t kOpenEmployeeTo = 99999999;
bool employee_to_open(std::uint32_t stored_to);
// The "To" a run walks to: the stored one, or kOpenEmployeeTo for an open end.
std::uint32_t employee_range_to(std::uint32_t stored_to);

// One All/Range/List selection of a definition (employees, jobs, codes ...): its option, the
// PRLimits field it sets (0 all, 1 range, 2 list), its range controls, its list button and the
// LimList list the button edits.
struct DefinitionSelection {
    const char* option;
    std::uint8_t PRLimitsRecord::*mode;
    std::array<const char*, 6> range;
    const char* list_button;
    const char* list_name;
};
// The option radios' values, 0, 1 and 2 in the order of the radios.
void set_up_selections(framework::UpdateForm& form, std::span<const DefinitionSelection> selections);
// Each selection's range shown for Range, its list button for List.
void show_selections(framework::UpdateForm& form, std::span<const DefinitionSelection> selections);
// The selection whose list button control is, or null.
const DefinitionSelection* selection_of_list_button(std::span<const DefinitionSelection> selections,
                                                    std::string_view control);

}  // namespace qal::core
