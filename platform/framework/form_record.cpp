#include "platform/framework/form_record.h"

#include "platform/framework/sort_order.h"

namespace qal::framework {

FormRecord::Image FormRecord::snapshot() const {
    Image image;
    for (const auto& f : field_names()) image.push_back(get(f).value_or(Value()));
    return image;
}

void FormRecord::restore(const Image& image) {
    const auto names = field_names();
    for (std::size_t i = 0; i < names.size() && i < image.size(); ++i) set(names[i], image[i]);
}

bool FormRecord::same_as(const Image& image) const {
    const auto now = snapshot();
    if (now.size() != image.size()) return false;
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (now[i].is_text() != image[i].is_text() || compare_values(now[i], image[i]) != 0) return false;
    }
    return true;
}

}  // namespace qal::framework
