#pragma once
// What a definition form of an employee report does with its employee selection: All, Range or
// List; the range by ids or by names as the print order asks (the picker told which through
// EMPPICKERNOTOP); F2 on an entry presses its look-up; an empty "To" takes the "From" as the
// person reaches it; a name picked sets its id too. A form adds the controls and calls these.
#include <span>
#include <string_view>

#include "platform/framework/update_form.h"
#include "platform/framework/window.h"

namespace qal::reports::listings {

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

}  // namespace qal::reports::listings
