#pragma once
// The demo company's direct-deposit vouchers e-mailed through the e-mail window: the payroll the
// paychecks step paid, its vouchers mailed to the employees (an address made up for each demo
// employee without one) through a loopback SMTP server the step starts, every message then read
// back from the server's folder. When no server can start, the messages go through the external
// client's hand-off file and are written as .eml files into the user's check folder.
#include <string>

namespace qal::paychecks {

// Appends a line per step done to report; false on failure, with a line that says what refused.
bool DemoEmailVouchers(std::string& report);

}  // namespace qal::paychecks
