#pragma once
// Between a value and the text a control shows, through the control's picture ("@n-10.2", "@d1",
// "@s30"). A control without a picture shows the value's plain text.
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/value.h"

namespace qal::framework {

std::string display_text(const Value& v, std::string_view picture);
// The value typed text stands for, or nullopt when the picture refuses it.
std::optional<Value> typed_value(std::string_view text, std::string_view picture);
bool numeric_picture(std::string_view picture);

}  // namespace qal::framework
