#pragma once
// SENDTO_WINDOW of the data module: sends a list's rows to a tab-separated or CSV file the user
// picks (by the file's extension: ".csv" is comma-separated, anything else tab-separated), with
// the column headings first. The caller fills the thread's parameters (framework/send_to.h),
// then calls the procedure by name; it answers 1 when the file was written, 0 otherwise.
#include <string>
#include <vector>

#include "platform/framework/send_to.h"

namespace qal::siblings {

using framework::send_to_parameters;
using framework::SendToWindowParameters;

// The lines of a file in either format.
std::vector<std::string> send_to_lines(const SendToWindowParameters& p, bool csv);

}  // namespace qal::siblings
