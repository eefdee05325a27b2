#pragma once
// INI files as the runtime's GETINI/PUTINI see them: sections and keys match without regard to
// case, values are trimmed (and lose one pair of enclosing quotes), lines starting with ";" are
// comments. A change rewrites only the line it concerns: comments, order, other sections, blank
// lines and each line's ending stay as they were. A change is written to a temporary file that
// then replaces the original, so the file is written completely or not at all. Writers in other
// processes wait for each other on a lock file beside it (the INI file's name + ".lock").
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/files.h"

namespace qal {

class IniFile {
  public:
    explicit IniFile(std::string_view path);
    const std::string& path() const { return path_; }

    // The value, or nullopt when the file, section or key is missing.
    std::optional<std::string> find(std::string_view section, std::string_view key) const;
    std::string read(std::string_view section, std::string_view key,
                     std::string_view default_value = {}) const;
    // Replaces the key's value, or adds the key at the end of its section, or adds the section at
    // the end of the file, or makes the file. Line breaks in value become blanks. A section or key
    // name that would not read back as itself (empty, holding a line break, "=" or "]", or
    // starting with ";" or "[") is refused, and nothing is written.
    FileResult write(std::string_view section, std::string_view key, std::string_view value) const;
    // Writes every key of the list into one section as write() would, in one change of the file:
    // all of them or, when the file cannot be written, none.
    FileResult write_all(std::string_view section,
                         std::span<const std::pair<std::string, std::string>> values) const;
    // Nothing to remove is not a failure.
    FileResult remove(std::string_view section, std::string_view key) const;
    FileResult remove_section(std::string_view section) const;

    std::vector<std::string> sections() const;
    std::vector<std::string> keys(std::string_view section) const;
    // The section's keys with their values, as find() reads them, in file order.
    std::vector<std::pair<std::string, std::string>> values(std::string_view section) const;

  private:
    std::string path_;
};

// GETINI(section, key, default, file) and PUTINI(section, key, value, file).
inline std::string get_ini(std::string_view section, std::string_view key, std::string_view default_value,
                           std::string_view path) {
    return IniFile(path).read(section, key, default_value);
}
inline FileResult put_ini(std::string_view section, std::string_view key, std::string_view value,
                          std::string_view path) {
    return IniFile(path).write(section, key, value);
}

}  // namespace qal
