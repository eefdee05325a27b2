#include "platform/components/xlsx_workbook.h"

#include <xlsxwriter.h>

#include <filesystem>

#include "platform/runtime/files.h"
#include "platform/runtime/whole_file.h"

namespace qal::components {

void XlsxWorkbook::write_text(std::uint32_t row, std::uint16_t column, std::string_view text) {
    cells_[{row, column}] = std::string(text);
}

void XlsxWorkbook::write_number(std::uint32_t row, std::uint16_t column, double number) {
    cells_[{row, column}] = number;
}

std::string XlsxWorkbook::save(const std::string& path) const {
    // The library writes by name and decides the format by the extension: it writes into this
    // run's own private folder, and the one writer puts the bytes in place, whole and owner-only.
    const RunFolder run("workbook");
    if (!run.ok()) return "No private folder can be made for the workbook.";
    const std::string temp = run.file("book" + std::filesystem::path(path).extension().string());
    lxw_workbook* book = workbook_new(temp.c_str());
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
    if (!why.empty()) return why;
    const BinaryContents made = read_binary(temp);
    const FileResult placed = made.result.ok() ? write_whole_file(path, made.bytes) : made.result;
    if (placed.ok()) return {};  // an earlier file of the name is replaced whole
    return placed.message.empty() ? "The workbook could not be written." : placed.message;
}

}  // namespace qal::components
