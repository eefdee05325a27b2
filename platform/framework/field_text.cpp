#include "platform/framework/field_text.h"

#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"

namespace qal::framework {

bool numeric_picture(std::string_view picture) {
    return picture_kind(picture) == PictureKind::kNumber;
}

std::string display_text(const Value& v, std::string_view picture) {
    if (picture.empty() || picture_kind(picture) == PictureKind::kNone) return clip(v.as_text());
    // alignment within the picture's width is the renderer's business
    return clip(left_justify(format(v, picture)));
}

std::optional<Value> typed_value(std::string_view text, std::string_view picture) {
    if (picture.empty() || picture_kind(picture) == PictureKind::kNone) return Value(std::string(text));
    if (picture_kind(picture) == PictureKind::kText) return Value(std::string(text));
    auto v = deformat(clip(left_justify(text)), picture);
    // a picture without a sign takes no negative number
    if (v && picture_kind(picture) == PictureKind::kNumber && picture.find('-') == std::string_view::npos &&
        picture.find('(') == std::string_view::npos && v->as_decimal().sign() < 0)
        return std::nullopt;
    return v;
}

}  // namespace qal::framework
