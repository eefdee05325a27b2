#pragma once
// Loads the pixels of an image control's file (PNG).
#include <optional>
#include <string>

#include "platform/report/wmf_writer.h"

namespace qal::report {

std::optional<ImagePixels> load_image(const std::string& path);

}  // namespace qal::report
