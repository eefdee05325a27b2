#include "core/FilePathClass.h"

#include <cctype>
#include <cstddef>

#include "platform/runtime/text.h"

namespace qal::core {

namespace {

constexpr std::size_t kPartMax = 255;
constexpr std::size_t kPathMax = 260;
constexpr std::size_t kMergedMax = 259;

bool is_separator(char c) {
    return c == '\\' || c == '/';
}

}  // namespace

void FilePathClass::Clear() {
    flags_ = 0;
    drive_.clear();
    folder_.clear();
    name_.clear();
    extension_.clear();
}

std::uint16_t FilePathClass::SetFlagBit(std::uint16_t word, std::uint16_t bit, bool on) {
    return on ? static_cast<std::uint16_t>(word | bit) : static_cast<std::uint16_t>(word & ~bit);
}

std::uint16_t FilePathClass::Split(std::string_view path, bool as_folder) {
    Clear();
    std::string p = cut(trim(path), kPathMax);
    if (as_folder && !p.empty() && !is_separator(p.back())) p += '\\';

    std::string_view rest = p;
    if (rest.size() >= 2 && std::isalpha(static_cast<unsigned char>(rest[0])) && rest[1] == ':') {
        drive_ = std::string(rest.substr(0, 2));
        rest.remove_prefix(2);
    }
    std::size_t slash = rest.find_last_of("\\/");
    if (slash != std::string_view::npos) {
        folder_ = std::string(rest.substr(0, slash + 1));
        rest.remove_prefix(slash + 1);
    }
    std::size_t dot = rest.find_last_of('.');
    if (dot != std::string_view::npos) {
        extension_ = std::string(rest.substr(dot));
        rest = rest.substr(0, dot);
    }
    name_ = std::string(rest);
    for (std::string* part : {&folder_, &name_, &extension_})
        if (part->size() > kPartMax) part->resize(kPartMax);
    if (!folder_.empty() && !is_separator(folder_.back())) folder_ += '\\';

    if (p.find_first_of("*?") != std::string::npos) flags_ |= Wildcards;
    flags_ = SetFlagBit(flags_, Extension, !extension_.empty());
    flags_ = SetFlagBit(flags_, Name, !name_.empty());
    flags_ = SetFlagBit(flags_, Directory, !folder_.empty());
    flags_ = SetFlagBit(flags_, Drive, !drive_.empty());
    return flags_;
}

std::string FilePathClass::Merge() const {
    std::string out = drive_ + folder_ + name_ + extension_;
    if (out.size() > kMergedMax) out.resize(kMergedMax);
    return out;
}

bool FilePathClass::SetDrive(std::string_view text) {
    std::string t = cut(trim(text), 2);
    if (!t.empty() && !(t.size() == 2 && std::isalpha(static_cast<unsigned char>(t[0])) && t[1] == ':'))
        return true;
    drive_ = t;
    flags_ = SetFlagBit(flags_, Drive, !t.empty());
    return false;
}

bool FilePathClass::SetDirectory(std::string_view text) {
    std::string t = cut(trim(text), kPartMax);
    if (!t.empty() && (!(t.front() == '.' || is_separator(t.front())) || !is_separator(t.back())))
        return true;
    folder_ = t;
    flags_ = SetFlagBit(flags_, Directory, !t.empty());
    return false;
}

void FilePathClass::SetName(std::string_view text) {
    name_ = cut(trim(text), kPartMax);
    flags_ = SetFlagBit(flags_, Name, !name_.empty());
}

bool FilePathClass::SetExtension(std::string_view text) {
    std::string t = cut(trim(text), kPartMax);
    if (!t.empty() && t.front() != '.') return true;
    extension_ = t;
    flags_ = SetFlagBit(flags_, Extension, !t.empty());
    return false;
}

}  // namespace qal::core
