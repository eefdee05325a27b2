#pragma once
// The user's diagnostic log, for support: every failure a user is shown (a message with the
// exclamation or stop icon, not a reminder) with when, in which program and procedure.
// $XDG_STATE_HOME/qalpr/qalpr.log
// (~/.local/state without it), readable by its owner only; past 1 MB it becomes qalpr.log.1 and
// the older ones move on to qalpr.log.4, so five files are kept at most.
#include <string>
#include <string_view>

namespace qal {

// The log's path; "" when neither XDG_STATE_HOME nor HOME is set.
std::string diagnostic_log_path();
// Appends one line: the procedure running (current_procedure(), when there is one), the caption
// and the text, with every social security number masked to its last
// four digits and every amount left out. A log that cannot be written is passed over (the user was
// told already).
void log_failure(std::string_view caption, std::string_view text);

}  // namespace qal
