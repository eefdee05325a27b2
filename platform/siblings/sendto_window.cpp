#include "platform/siblings/sendto_window.h"

#include "platform/framework/dialogs.h"
#include "platform/runtime/csv_field.h"
#include "platform/runtime/files.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "platform/runtime/whole_file.h"
#include "platform/siblings/stand_ins.h"

namespace qal::siblings {
namespace {

std::string csv_cell(const std::string& cell) {
    return csv_field(cell);
}

std::string tab_cell(std::string cell) {
    for (char& c : cell)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    return cell;
}

std::string line_of(const std::vector<std::string>& cells, bool csv) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i) line += csv ? "," : "\t";
        line += csv ? csv_cell(cells[i]) : tab_cell(cells[i]);
    }
    return line;
}

bool ends_with_csv(const std::string& file) {
    return file.size() >= 4 && upper(file.substr(file.size() - 4)) == ".CSV";
}

Value send_to(std::span<const Value>) {
    const auto& p = send_to_parameters();
    framework::FileDialogRequest ask;
    ask.kind = framework::FileDialogRequest::Kind::Save;
    ask.title = p.title.empty() ? "Send List Contents To" : p.title;
    ask.file = p.default_file + ".txt";
    ask.patterns = "Tab-Separated Text|*.txt|Comma-Separated Values|*.csv|All Files|*.*";
    const auto file = framework::file_dialog(ask);
    if (!file || file->empty()) return Value(0);
    if (file_exists(*file) && message(*file + " already exists.|Do you want to replace it?", ask.title,
                                      Icon::Question, BUTTON_YES | BUTTON_NO, BUTTON_NO) != BUTTON_YES)
        return Value(0);
    const auto folder = split_path(*file).folder;
    if (!folder.empty()) (void)make_folder(folder);
    // The list may hold pay figures: written whole and owner-only.
    std::string text;
    for (const std::string& line : send_to_lines(p, ends_with_csv(*file))) text += line + "\r\n";
    const FileResult result = write_whole_file(*file, text);
    if (!result.ok()) {
        message(result.message + " Writing " + *file, ask.title, Icon::Exclamation);
        return Value(0);
    }
    return Value(1);
}

}  // namespace

std::vector<std::string> send_to_lines(const SendToWindowParameters& p, bool csv) {
    std::vector<std::string> lines;
    lines.reserve(p.rows.size() + 1);
    lines.push_back(line_of(p.headings, csv));
    for (const auto& row : p.rows) lines.push_back(line_of(row, csv));
    return lines;
}

void register_sendto_window() {
    ProcedureTable::instance().add({"SENDTO_WINDOW", ProcedureKind::Window, "", &send_to});
}

}  // namespace qal::siblings
