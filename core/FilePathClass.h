#pragma once
// One file path split into drive, folder, name and extension, with a flag word saying which parts
// are present. Paths use the module's "\" separator.
#include <cstdint>
#include <string>
#include <string_view>

namespace qal::core {

class FilePathClass final {
  public:
    enum Flag : std::uint16_t { Wildcards = 1, Extension = 2, Name = 4, Directory = 8, Drive = 16 };

    void Clear();
    // asFolder: the whole path is a folder. Answers the flag word.
    std::uint16_t Split(std::string_view path, bool as_folder = false);
    std::string Merge() const;

    // The Set operations answer true when they refuse the text (nothing changes then).
    bool SetDrive(std::string_view text);
    bool SetDirectory(std::string_view text);
    void SetName(std::string_view text);
    bool SetExtension(std::string_view text);

    const std::string& GetDrive() const { return drive_; }
    const std::string& GetDirectory() const { return folder_; }
    const std::string& GetName() const { return name_; }
    const std::string& GetExtension() const { return extension_; }
    bool HasDrive() const { return !drive_.empty(); }
    bool HasDirectory() const { return !folder_.empty(); }
    bool HasExtension() const { return !extension_.empty(); }
    std::uint16_t Flags() const { return flags_; }

    static std::uint16_t SetFlagBit(std::uint16_t word, std::uint16_t bit, bool on);

  private:
    std::uint16_t flags_ = 0;
    std::string drive_;
    std::string folder_;
    std::string name_;
    std::string extension_;
};

}  // namespace qal::core
