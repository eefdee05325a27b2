#include "platform/framework/image_resource.h"

#include <array>
#include <filesystem>
#include <fstream>

#include "platform/runtime/files.h"
#include "platform/runtime/text.h"

namespace qal::framework {

namespace {

namespace fs = std::filesystem;

unsigned le16(const unsigned char* p) {
    return p[0] | (p[1] << 8u);
}
unsigned le32(const unsigned char* p) {
    return le16(p) | (le16(p + 2) << 16u);
}
unsigned be32(const unsigned char* p) {
    return (unsigned(p[0]) << 24u) | (p[1] << 16u) | (p[2] << 8u) | p[3];
}

// Width and height from the file's header; false when it is none of the kinds known.
bool read_size(const fs::path& path, int& w, int& h) {
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 32> b{};
    in.read(reinterpret_cast<char*>(b.data()), b.size());
    const auto got = in.gcount();
    const unsigned char* p = b.data();
    if (got >= 22 && le16(p) == 0 && le16(p + 2) == 1 && le16(p + 4) >= 1) {  // ICO: first image
        w = p[6] ? p[6] : 256;
        h = p[7] ? p[7] : 256;
        return le32(p + 14) > 0;
    }
    if (got >= 24 && p[0] == 0x89 && p[1] == 'P' && p[2] == 'N' && p[3] == 'G') {
        w = static_cast<int>(be32(p + 16));
        h = static_cast<int>(be32(p + 20));
        return w > 0 && h > 0;
    }
    if (got >= 26 && p[0] == 'B' && p[1] == 'M') {
        w = static_cast<int>(le32(p + 18));
        h = static_cast<int>(le32(p + 22));
        if (h < 0) h = -h;
        return w > 0 && h != 0;
    }
    if (got >= 10 && p[0] == 'G' && p[1] == 'I' && p[2] == 'F' && p[3] == '8') {
        w = static_cast<int>(le16(p + 6));
        h = static_cast<int>(le16(p + 8));
        return w > 0 && h > 0;
    }
    return false;
}

// The file in folder whose name is name whatever its case.
std::optional<fs::path> any_case(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    if (fs::is_regular_file(folder / name, ec)) return folder / name;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (upper(e.path().filename().string()) == upper(name) && e.is_regular_file(ec)) return e.path();
    return std::nullopt;
}

}  // namespace

std::string image_folder() {
    return shipped_path("images");
}

std::optional<ImageResource> find_image(std::string_view name) {
    std::string n = clip(std::string(name));
    if (n.empty()) return std::nullopt;
    std::optional<fs::path> path;
    if (n[0] == '~') {
        const std::string file = n.substr(1);
        if (file.empty() || file.find('/') != std::string::npos || file.find("..") != std::string::npos)
            return std::nullopt;  // a linked-in image is a plain name, never a way out of the folder
        path = any_case(image_folder(), file);
    } else {
        const fs::path p(n);
        path = any_case(p.has_parent_path() ? p.parent_path() : fs::current_path(), p.filename().string());
    }
    if (!path) return std::nullopt;
    ImageResource r{std::string(name), path->string()};
    if (!read_size(*path, r.width, r.height)) return std::nullopt;
    return r;
}

std::vector<std::string> list_icons(const Control& list) {
    const auto it = list.properties.find("IconList");
    std::vector<std::string> out;
    if (it == list.properties.end()) return out;
    const std::string all = it->second.as_text();
    std::size_t from = 0;
    while (from <= all.size()) {
        const auto bar = all.find('|', from);
        out.push_back(all.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
        if (bar == std::string::npos) break;
        from = bar + 1;
    }
    return out;
}

void set_list_icons(Control& list, const std::vector<std::string>& names) {
    std::string all;
    for (const auto& n : names) all += (all.empty() ? "" : "|") + n;
    list.properties["IconList"] = Value(all);
}

std::optional<ImageResource> cell_icon(const Control& list, int row, int column) {
    if (!list.feed) return std::nullopt;
    const int icon = list.feed->look(row, column).icon;
    const auto icons = list_icons(list);
    if (icon < 1 || icon > static_cast<int>(icons.size())) return std::nullopt;
    return find_image(icons[static_cast<std::size_t>(icon - 1)]);
}

}  // namespace qal::framework
