#pragma once
// Font names used by report layouts, mapped to installed faces with the same metrics, so that
// text takes the room the layout gave it.
#include <string>
#include <string_view>

namespace qal::report {

// The installed family for a layout's font name; names without a mapping pass through to
// fontconfig unchanged.
std::string installed_family(std::string_view layout_font);

}  // namespace qal::report
