#pragma once
// What the quarter-end wage files share: the file is written whole or not at all (a private file
// beside the target, renamed over it once all of it is on disk), readable by its owner only, and
// its folder is shown with the file selected through the launch layer. Every failure is told; the
// "Export File Created" message follows a written file only.
#include <string>
#include <string_view>

namespace qal::reports::quarterly {

enum class WageFileWrite { Written, InUse, Failed };

// Writes bytes to folder/name. An existing file this user may not replace is "in use": it is
// kept and InUse answered without a message (the caller words it). Failed has told the user.
WageFileWrite write_wage_file(const std::string& folder, const std::string& name, std::string_view bytes,
                              std::string_view caption);

// Shows the folder with the file selected and then "The program has created a file called " +
// name + "|located in the " + folder + " folder." (caption "Export File Created"). A folder that
// cannot be shown is said in the same message.
void tell_wage_file_created(const std::string& folder, const std::string& name);

// The company data folder the wage files go to (DATAPATH clipped, else the current folder).
std::string wage_file_folder();

}  // namespace qal::reports::quarterly
