#include "platform/components/xlsx_workbook.h"

#include <xlsxwriter.h>

#include <filesystem>
#include <system_error>

namespace qal::components {

void XlsxWorkbook::write_text(std::uint32_t row, std::uint16_t column, std::string_view text) {
    cells_[{row, column}] = std::string(text);
}

void XlsxWorkbook::write_number(std::uint32_t row, std::uint16_t column, double number) {
    cells_[{row, column}] = number;
}

std::string XlsxWorkbook::save(const std::string& path) const {
    // The library decides the format by the file's extension, so the temporary name keeps it.
    const std::filesystem::path target(path);
    const std::filesystem::path temp =
        target.parent_path() / ("~" + target.stem().string() + ".part" + target.extension().string());
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    lxw_workbook* book = workbook_new(temp.string().c_str());
    if (!book) return "The workbook could not be created.";
    lxw_worksheet* sheet = workbook_add_worksheet(book, sheet_.c_str());
    std::string why;
    for (const auto& [at, value] : cells_) {
        if (!sheet) break;
        const lxw_error e =
            std::holds_alternative<std::string>(value)
                ? worksheet_write_string(sheet, at.first, at.second, std::get<std::string>(value).c_str(),
                                         nullptr)
                : worksheet_write_number(sheet, at.first, at.second, std::get<double>(value), nullptr);
        if (e != LXW_NO_ERROR && why.empty()) why = lxw_strerror(e);
    }
    if (!sheet && why.empty()) why = "The worksheet could not be added.";
    const lxw_error closed = workbook_close(book);  // writes the file and frees the workbook
    if (closed != LXW_NO_ERROR && why.empty()) why = lxw_strerror(closed);
    if (why.empty()) {
        std::filesystem::rename(temp, target, ec);  // an earlier file of the name is replaced whole
        if (!ec) return {};
        why = ec.message();
    }
    std::filesystem::remove(temp, ec);
    return why;
}

}  // namespace qal::components
