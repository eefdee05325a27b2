#include "platform/report/font_map.h"

#include <strings.h>

namespace qal::report {

namespace {

struct FontAlias {
    std::string_view layout;
    std::string_view installed;
};

constexpr FontAlias kFontAliases[] = {
    {"Arial", "Liberation Sans"},
    {"Arial Narrow", "Liberation Sans Narrow"},
    {"Helvetica", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Microsoft Sans Serif", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
    {"Times New Roman", "Liberation Serif"},
    {"Times", "Liberation Serif"},
    {"Segoe UI", "DejaVu Sans"},
    {"Tahoma", "DejaVu Sans"},
    {"Verdana", "DejaVu Sans"},
};

}  // namespace

std::string installed_family(std::string_view name) {
    for (const FontAlias& a : kFontAliases)
        if (a.layout.size() == name.size() && strncasecmp(a.layout.data(), name.data(), name.size()) == 0)
            return std::string(a.installed);
    return std::string(name);
}

}  // namespace qal::report
