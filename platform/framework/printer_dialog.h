#pragma once
// Choosing a printer and setting it up: the printers are those CUPS knows (lpstat, lpoptions,
// run with argument vectors, never through a shell); the thread's session answers the dialog.
// The choice is the process's printer target until changed.
#include <string>
#include <vector>

#include "platform/framework/ui_session.h"

namespace qal::framework {

// Every destination CUPS has, in its order, the default marked; empty when there is none or CUPS
// is missing (why_not then says which).
std::vector<PrinterInfo> cups_printers(std::string& why_not);
// The paper sizes a printer takes and the one it is set to.
std::vector<std::string> cups_paper_sizes(const std::string& printer, std::string& current);

PrinterChoice printer_target();
void set_printer_target(PrinterChoice choice);

// The printer dialog (setup: with copies, orientation and paper). With no printer the person is
// told so and nothing is asked. True when a printer was chosen; it becomes the target.
bool printer_dialog(const std::string& title, bool setup = false);

}  // namespace qal::framework
