#pragma once
// Opens a data file with recovery: a locked file is retried, damaged keys are rebuilt when the
// user agrees, a missing file is created when the caller allows it; everything else is reported
// through the standard warnings and ends the application.
#include <cstdint>
#include <string>
#include <string_view>

namespace qal::data {
class FileManager;
}

namespace qal::core {

// Read and write, shared with every other user.
inline constexpr int kSharedOpenMode = 0x42;

// What OpenDataFile needs of a data file; each call leaves its outcome in the thread's error
// state (data/errors.h).
class DataFileAccess {
  public:
    virtual ~DataFileAccess() = default;
    virtual std::string Name() const = 0;
    virtual void Open(int mode) = 0;
    virtual void SendOption(std::string_view option) = 0;
    virtual void Create() = 0;
    virtual void RebuildKeys() = 0;
};

// On return the file is open, or the application has been halted.
void OpenDataFile(DataFileAccess& file, std::uint8_t create, bool must_exist, std::uint8_t access_mode,
                  bool shared);
void OpenDataFile(data::FileManager& file, std::uint8_t create, bool must_exist, std::uint8_t access_mode,
                  bool shared);
// Creates the missing file and opens it; false (after the halting message) when either fails.
bool CreateDataFile(DataFileAccess& file, int mode);

}  // namespace qal::core
