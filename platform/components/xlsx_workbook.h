#pragma once
// A small spreadsheet workbook for the upload files the reports write: one sheet of text and
// number cells, kept in memory until it is saved as a whole .xlsx file by the one whole-file writer,
// so a workbook on disk is complete or absent, and its owner's alone.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace qal::components {

class XlsxWorkbook {
  public:
    explicit XlsxWorkbook(std::string sheet_name = "Sheet1") : sheet_(std::move(sheet_name)) {}

    // Cells by 0-based row and column; a later write to a cell replaces it.
    void write_text(std::uint32_t row, std::uint16_t column, std::string_view text);
    void write_number(std::uint32_t row, std::uint16_t column, double number);
    bool empty() const { return cells_.empty(); }

    // Writes the workbook to path, replacing a file of that name whole; the library's or the
    // operating system's text on failure, empty when written.
    std::string save(const std::string& path) const;

  private:
    std::string sheet_;
    std::map<std::pair<std::uint32_t, std::uint16_t>, std::variant<std::string, double>> cells_;
};

}  // namespace qal::components
