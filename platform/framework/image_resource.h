#pragma once
// Images windows and lists name: "~BrowsePlus.ico" is an image linked into the program (the
// framework's images folder), any other name a file. Names are found whatever their case, and an
// image is read far enough to know it is one (ICO, PNG, BMP or GIF) and its size.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/control.h"

namespace qal::framework {

struct ImageResource {
    std::string name;  // as the window gave it
    std::string path;
    int width = 0, height = 0;
};

// Nullopt when there is no such file or it is not an image.
std::optional<ImageResource> find_image(std::string_view name);
// Where the linked-in images are.
std::string image_folder();

// A list's icons, numbered from 1, as its "IconList" property holds them ("~Checkoff.ico|~Checkon.ico").
std::vector<std::string> list_icons(const Control& list);
void set_list_icons(Control& list, const std::vector<std::string>& names);
// The image of a cell's icon, nullopt when the cell has none or its image is missing.
std::optional<ImageResource> cell_icon(const Control& list, int row, int column);

}  // namespace qal::framework
