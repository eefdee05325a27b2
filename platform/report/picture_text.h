#pragma once
// A value shown through a display picture, as report strings show their variables.
#include <string>

#include "platform/runtime/value.h"

namespace qal::report {

std::string picture_text(const Value& v, const std::string& picture);

}  // namespace qal::report
