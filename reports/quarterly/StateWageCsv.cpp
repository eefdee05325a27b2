#include "reports/quarterly/StateWageCsv.h"

#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "reports/quarterly/WageFileOutput.h"

namespace qal::reports::quarterly {

namespace {

std::string csv_field(std::string_view text) {
    const std::string clipped = clip(text);
    if (clipped.find_first_of(",\"\r\n") == std::string::npos) return clipped;
    std::string quoted = "\"";
    for (char c : clipped) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// Digits, a point and two decimals, no separators; a negative amount keeps its minus.
std::string csv_amount(const Decimal& v) {
    return v.rounded(2).to_string(2);
}

}  // namespace

std::string state_wage_csv_line(const StateWageRow& row) {
    const std::string ssn = std::to_string(row.ssn < 0 ? 0 : row.ssn);
    return ssn + "," + csv_field(row.first) + "," + csv_field(row.middle_initial) + "," +
           csv_field(row.last) + "," + csv_amount(row.gross) + "," + csv_amount(row.gross) + "," +
           csv_amount(row.withholding) + ",S";
}

std::string state_wage_csv_name(int quarter, int year) {
    return "State_Wages_Q" + std::to_string(quarter) + "_" + std::to_string(year) + ".csv";
}

void add_state_wage_csv_line(std::string& text, const StateWageRow& row) {
    text += state_wage_csv_line(row);
    text += "\r\n";
}

bool write_state_wage_csv(const std::vector<StateWageRow>& rows, int quarter, int year) {
    std::string text;
    for (const StateWageRow& r : rows) add_state_wage_csv_line(text, r);
    return write_state_wage_csv_text(text, quarter, year);
}

bool write_state_wage_csv_text(const std::string& text, int quarter, int year) {
    const std::string folder = wage_file_folder();
    const std::string name = state_wage_csv_name(quarter, year);
    switch (write_wage_file(folder, name, text, "Export File Not Created")) {
        case WageFileWrite::InUse:
            message("The existing file: " + folder + "/" + name + "|" +
                        "is currently in use and a new file cannot be created at this time.",
                    "File In Use", Icon::Exclamation);
            return false;
        case WageFileWrite::Failed:
            return false;
        case WageFileWrite::Written:
            break;
    }
    tell_wage_file_created(folder, name);
    return true;
}

}  // namespace qal::reports::quarterly
