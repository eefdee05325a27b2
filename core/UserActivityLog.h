#pragma once
// Lines of the user-activity log (USERLOG), written only when the suite asks for activity
// logging (GLO:LOGUSERACTIVITY = 2). A failed insert is not reported: the line is lost and the
// work goes on.
#include <string>
#include <vector>

namespace qal::core {

// Writes one line now, with the user, today and the time.
void WriteUserLog(const std::string& area, const std::string& action);

// Lines that describe a change still to be saved: they are written only once the save has
// succeeded, so a refused or failed save leaves no line for a change that did not happen.
class PendingUserLog {
  public:
    explicit PendingUserLog(std::string area) : area_(std::move(area)) {}
    void Add(const std::string& action) { actions_.push_back(action); }
    const std::vector<std::string>& Actions() const { return actions_; }
    // Writes the lines (all with one date and time) and forgets them.
    void Flush();
    void Discard() { actions_.clear(); }

  private:
    std::string area_;
    std::vector<std::string> actions_;
};

bool UserLoggingOn();

}  // namespace qal::core
