#include "platform/report/picture_text.h"

#include "platform/runtime/picture.h"

namespace qal::report {

std::string picture_text(const Value& v, const std::string& picture) {
    if (picture.empty()) return v.as_text();
    return qal::format(v, picture);
}

}  // namespace qal::report
