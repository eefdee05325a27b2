#pragma once
// The demo's time transfer: a time clock's file written and imported into a new batch through a
// definition of its own, that batch exported for ADP, Paychex and as the timesheet CSV in the
// output folder, the CSV imported into a second batch through the built-in definition, a
// handcheck file into a third (the batches left unposted) and a time-off file's remaining hours
// through the employees' time-off list.
#include <string>

namespace qal::transfer {

// Appends a line per step done to report; false on failure, with a line that says what refused.
bool DemoTransfer(std::string& report);

}  // namespace qal::transfer
