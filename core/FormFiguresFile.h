#pragma once
// "forms.ini" in the company data folder: the figures of the last federal forms, one section per
// form ("941", "944", "940"), and the health-coverage ZIP codes per employee ("1094C_ZipCodes").
// A server company keeps it on its server, for every station alike (data/kept_ini.h).
// Texts are written as they stand, counts and years as whole numbers, amounts as plain decimals,
// dates as day numbers (0 when empty); a missing file or key reads blank or zero. Account numbers
// and PINs are sealed under the company's key (CompanyKey.h), which every station of a server
// company holds; a clear value found is read as it is and sealed at the next save. A sealed value
// this station cannot open reads blank, with a message, and a blank saved over it keeps it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/files.h"

namespace qal::core {

// The company's file: DATAPATH + "/forms.ini".
std::string FormsIniFile();

// The values of one section, gathered in order and written in one change of the file.
class FormFiguresWriter {
  public:
    explicit FormFiguresWriter(std::string section) : section_(std::move(section)) {}
    void text(std::string_view key, std::string_view value);
    void count(std::string_view key, std::int64_t value);
    void amount(std::string_view key, const Decimal& value);
    void date(std::string_view key, Day value);
    // Sealed; a blank value is written blank. False (and nothing kept for the key) when the key
    // cannot be used.
    bool secret(std::string_view key, std::string_view value);
    // Every key in one write: all or nothing.
    FileResult save() const;
    const std::vector<std::pair<std::string, std::string>>& values() const { return values_; }

  private:
    std::string section_;
    std::vector<std::pair<std::string, std::string>> values_;
};

// One section read once; every reader answers blank or zero for a missing key.
class FormFiguresReader {
  public:
    explicit FormFiguresReader(std::string_view section);
    bool has(std::string_view key) const;
    std::optional<std::string> find(std::string_view key) const;
    std::string text(std::string_view key) const;
    std::int64_t count(std::string_view key) const;
    Decimal amount(std::string_view key) const;
    Day date(std::string_view key) const;
    // The clear value of a sealed key (a clear value as it stands); blank when it cannot be opened.
    std::string secret(std::string_view key) const;

  private:
    std::string section_;
    std::vector<std::pair<std::string, std::string>> values_;
};

// The health-coverage ZIP codes of an employee: January to December, then all twelve months.
using CoverageZipCodes = std::array<std::string, 13>;
CoverageZipCodes ReadCoverageZipCodes(std::uint32_t employee);
FileResult WriteCoverageZipCodes(std::uint32_t employee, const CoverageZipCodes& zips);

}  // namespace qal::core
