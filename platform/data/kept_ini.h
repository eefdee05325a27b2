#pragma once
// An INI file of the company's that every station must read alike (the saved figures of the
// federal forms, "forms.ini"), read and changed as IniFile reads and changes a file (ini_file.h).
// A company in a folder keeps it as the file in the folder. A server company keeps its text on the
// server (file_bodies.h, under the file's name), where each station's folder of its own would
// otherwise hold a different one: it is read through a working copy in this user's private folder,
// and changed under the company's lock (waiting as every write waits, inside the caller's
// transaction when one is open), so two stations' changes never undo each other. A station's own
// file found while the server keeps none is taken over once, as the company's.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/files.h"

namespace qal::data {

class KeptIni {
  public:
    // file: the file as a company in a folder keeps it (DATAPATH + "/forms.ini"); its name is the
    // name the server keeps it under.
    explicit KeptIni(std::string file);
    const std::string& file() const { return file_; }

    std::optional<std::string> find(std::string_view section, std::string_view key) const;
    std::string read(std::string_view section, std::string_view key,
                     std::string_view default_value = {}) const;
    std::vector<std::pair<std::string, std::string>> values(std::string_view section) const;
    FileResult write(std::string_view section, std::string_view key, std::string_view value) const;
    FileResult write_all(std::string_view section,
                         std::span<const std::pair<std::string, std::string>> values) const;

  private:
    std::string file_;
};

}  // namespace qal::data
