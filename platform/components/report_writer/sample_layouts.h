#pragma once
// The writer's sample layouts (samples/ of this component) and how a host's menu names a layout
// before it calls a designed-layout report: the writer's settings point at the layout in the
// company's folder, where a company that has none of that name yet is given the sample.
#include <string>
#include <string_view>

namespace qal::rw {

// The sample layout of that file name, or "" when the writer has none.
std::string sample_layout(std::string_view file);

// Sets REPORTSEARCHPATH to folder, REPORTFILENAME to file and REPORTEDITACTION to 0 (run), once
// the folder holds the layout (the sample copied in when it held none). False, with why, when the
// file name is not a plain name, the folder's name is longer than the settings hold or the sample
// cannot be copied; the settings are then left as they were.
bool name_layout(std::string_view folder, std::string_view file, std::string& why);

}  // namespace qal::rw
