// The plain CSV file of a W-2 run: a heading line and one line per W-2 record, in the records'
// order, values quoted and escaped where they need it.
#include <array>
#include <string>
#include <vector>

#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/Systems.h"
#include "platform/runtime/csv_field.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "platform/runtime/whole_file.h"
#include "reports/w2/Efw2File.h"
#include "reports/w2/W2Definition.h"
#include "reports/w2/W2FormReport.h"
#include "reports/w2/W2Mag.h"
#include "reports/w2/W2Records.h"

namespace qal::reports::w2 {
namespace {

constexpr const char* kHeadings[] = {"Kind Of Payer",
                                     "Kind Of Employer",
                                     "Employer Identification Number",
                                     "Employer Name Line 1",
                                     "Employer Name Line 2 (Optional)",
                                     "Employer Disregarded Entity",
                                     "Employer Address (Line 1)",
                                     "Employer Address Line 2 (Optional)",
                                     "Employer City",
                                     "Employer State",
                                     "Employer Zip Code",
                                     "Employer Country",
                                     "Employer Email(Optional)",
                                     "Employer Phone Number",
                                     "Business Was Terminated During This Tax Year (Optional)",
                                     "W2 Control Number (Optional)",
                                     "Employee Social Security Number",
                                     "Employee First Name",
                                     "Employee Middle Name (Optional)",
                                     "Employee Last Name",
                                     "Employee Suffix (Optional)",
                                     "Employee Address Line 1",
                                     "Employee Address Line 2 (Optional)",
                                     "Employee City",
                                     "Employee State",
                                     "Employee Zip Code",
                                     "Employee Country",
                                     "Employee Email Address (Optional)",
                                     "Employee Phone Number (Optional)",
                                     "Wages Tips & Other Compensation (Box 1)",
                                     "Federal Income Tax Withheld (Box 2)",
                                     "Social Security Wages (Box 3)",
                                     "Social Security Tax Withheld (Box 4)",
                                     "Medicare Wages And Tips (Box 5)",
                                     "Medicare Tax Withheld (Box 6)",
                                     "Social Security Tips (Box 7)",
                                     "Allocated Tips (Box 8)",
                                     "Dependent Care Benefits (Box 10)",
                                     "Nonqualified Plans (Box 11)",
                                     "Box 12A Code (Box 12a)",
                                     "Box 12A Amount (Box 12a)",
                                     "Box 12B Code (Box 12b)",
                                     "Box 12B Amount (Box 12b)",
                                     "Box 12C Code (Box 12c)",
                                     "Box 12C Amount (Box 12c)",
                                     "Box 12D Code (Box 12d)",
                                     "Box 12D Amount (Box 12d)",
                                     "Statutory Employee (Box 13)",
                                     "Retirement Plan (Box 13)",
                                     "Third-Party Sick Pay (Box 13)",
                                     "Other Line 1 (Box 14)",
                                     "Other Line 2 (Box 14)",
                                     "Other Line 3 (Box 14)",
                                     "Other Line 4 (Box 14)",
                                     "Other Line 5 (Box 14)",
                                     "Other Line 6 (Box 14)",
                                     "Other Line 7 (Box 14)",
                                     "Other Line 8 (Box 14)",
                                     "State Name 1 (Box 15)",
                                     "State Name 2 (Box 15)",
                                     "State Name 3 (Box 15)",
                                     "State Name 4 (Box 15)",
                                     "State ID 1 (Box 15)",
                                     "State ID 2 (Box 15)",
                                     "State ID 3 (Box 15)",
                                     "State ID 4 (Box 15)",
                                     "State Wages Tips Etc 1 (Box 16)",
                                     "State Wages Tips Etc 2 (Box 16)",
                                     "State Wages Tips Etc 3 (Box 16)",
                                     "State Wages Tips Etc 4 (Box 16)",
                                     "State Income Tax 1 (Box 17)",
                                     "State Income Tax 2 (Box 17)",
                                     "State Income Tax 3 (Box 17)",
                                     "State Income Tax 4 (Box 17)",
                                     "Local Wages Tips Etc 1 (Box 18)",
                                     "Local Wages Tips Etc 2 (Box 18)",
                                     "Local Wages Tips Etc 3 (Box 18)",
                                     "Local Wages Tips Etc 4 (Box 18)",
                                     "Local Income Tax 1 (Box 19)",
                                     "Local Income Tax 2 (Box 19)",
                                     "Local Income Tax 3 (Box 19)",
                                     "Local Income Tax 4 (Box 19)",
                                     "Local Name 1 (Box 20)",
                                     "Local Name 2 (Box 20)",
                                     "Local Name 3 (Box 20)",
                                     "Local Name 4 (Box 20)",
                                     "Client ID",
                                     "Group ID",
                                     "Letter Id",
                                     "Hawaii Recent Paid Amount"};
static_assert(std::size(kHeadings) == 90);

// RFC 4180: a field holding a comma, a quote or a line break is quoted with its quotes doubled;
// `always` quotes it anyway.
// The file is opened in a spreadsheet: a text that would run as a formula is guarded.
std::string cell(std::string_view value, bool always = false) {
    return csv_field(clip(std::string(value)), always ? CsvQuote::Always : CsvQuote::WhenNeeded,
                     CsvReader::Spreadsheet);
}

std::string amount(const Decimal& d) {
    return d.is_zero() ? std::string() : d.to_string(2);
}

std::string payer_text(std::string_view letter) {
    static constexpr std::pair<const char*, const char*> k[] = {
        {"R", "941"},  {"M", "Military"},  {"A", "943"},     {"F", "944"},
        {"X", "CT-1"}, {"H", "Household"}, {"Q", "Medicare"}};
    for (const auto& [l, t] : k)
        if (letter == l) return t;
    return {};
}

std::string employer_text(std::string_view letter) {
    static constexpr std::pair<const char*, const char*> k[] = {{"N", "None Apply"},
                                                                {"T", "501c non-government"},
                                                                {"S", "State/local non-501c"},
                                                                {"Y", "State/Local 501c"},
                                                                {"F", "Federal government"}};
    for (const auto& [l, t] : k)
        if (letter == l) return t;
    return {};
}

std::string line_of(const W2Record& r, const std::vector<std::string>& employer) {
    std::vector<std::string> c = employer;
    c.push_back("");  // control number
    c.push_back(cell(r.W2SSNMASKED.str()));
    PRE = PREmpRecord{};
    PRE.EmployeeID = r.W2EMPLOYEEID;
    const bool found =
        r.W2EMPLOYEEID != 0 && Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == data::Level::Benign;
    if (!found) PRE = PREmpRecord{};
    for (const auto* f : {&PRE.FirstName.str(), &PRE.Middle.str(), &PRE.LastName.str()})
        c.push_back(cell(*f, true));
    c.push_back(cell(PRE.Suffix.str(), true));
    c.push_back(cell(PRE.Address1.str(), true));
    c.push_back(cell(PRE.Address2.str(), true));
    c.push_back(cell(PRE.City.str(), true));
    c.push_back(cell(PRE.State.str()));
    c.push_back(cell(PRE.Zip.str()));
    c.push_back(cell(PRE.Country.str(), true));
    c.push_back(cell(PRE.Email.str()));
    c.push_back(cell(PRE.Phone.str(), true));
    for (const int b : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11})
        c.push_back(amount(r.box[static_cast<std::size_t>(b)]));
    for (std::size_t i = 0; i < 4; ++i) {
        c.push_back(cell(r.box12_code[i].str()));
        c.push_back(amount(r.box12_amount[i]));
    }
    c.push_back(cell(r.W2BOX13A.str()));
    c.push_back(cell(r.W2BOX13B.str()));
    c.push_back(cell(r.W2BOX13C.str()));
    for (std::size_t i = 0; i < 4; ++i)
        c.push_back(r.box14_amount[i].is_zero()
                        ? std::string()
                        : cell(r.box14_desc[i].clip() + ": " + r.box14_amount[i].to_string(2)));
    for (int i = 0; i < 4; ++i) c.push_back("");
    const auto pair = [&](auto get) {
        c.push_back(get(r.states[0]));
        c.push_back(get(r.states[1]));
        c.push_back("");
        c.push_back("");
    };
    pair([](const W2StateRow& s) { return cell(s.state.str()); });
    pair([](const W2StateRow& s) { return cell(s.id.str()); });
    pair([](const W2StateRow& s) { return amount(s.wages); });
    pair([](const W2StateRow& s) { return amount(s.tax); });
    pair([](const W2StateRow& s) { return amount(s.local_wages); });
    pair([](const W2StateRow& s) { return amount(s.local_tax); });
    pair([](const W2StateRow& s) { return cell(s.locality.str()); });
    for (int i = 0; i < 4; ++i) c.push_back("");
    std::string line;
    for (std::size_t i = 0; i < c.size(); ++i) line += (i ? "," : "") + c[i];
    return line;
}

}  // namespace

void WriteW2Csv(const PRLimitsRecord& definition) {
    const W2RunData& run = W2Run();
    if (run.W2Queue.empty()) {
        message(
            "No employee records were found matching the limits you have set.|No text file was generated.",
            "Text File Export Unsuccessful", Icon::Exclamation);
        return;
    }
    auto& systems = Access_Systems();
    systems.Set();
    if (systems.Next() != data::Level::Benign) SYS = SystemsRecord{};
    const std::vector<std::string> employer = {payer_text(definition.ORIENTATION.clip()),
                                               employer_text(definition.PRINTORDER.clip()),
                                               cell(SYS.FedTaxID.str()),
                                               cell(std::string(COMPANYNAME), true),
                                               "",
                                               "",
                                               cell(SYS.ADDRESS1.str(), true),
                                               cell(SYS.ADDRESS2.str(), true),
                                               cell(SYS.CITY.str(), true),
                                               cell(SYS.STATE.str()),
                                               cell(SYS.ZIP.str()),
                                               cell(SYS.Country.str(), true),
                                               "",
                                               cell(SYS.PHONE.str(), true),
                                               ""};
    std::string text;
    for (std::size_t i = 0; i < std::size(kHeadings); ++i) text += (i ? "," : "") + std::string(kHeadings[i]);
    text += "\r\n";
    for (const W2Record& r : run.W2Queue) text += line_of(r, employer) + "\r\n";

    const ExportPath path = SplitExportPath(definition.W2Filename.str());
    const std::string target = join_path(native_path(clip(path.folder)), clip(path.file));
    if (!folder_exists(native_path(clip(path.folder)))) {
        message("When attempting to save the CSV text file the system cannot find the specified path:|" +
                    path.whole() + ".",
                "Path Not Found", Icon::Exclamation);
        message("The CSV text file was NOT successfully created.", "Text File Export Unsuccessful",
                Icon::Exclamation);
        return;
    }
    // Written whole and owner-only; a file another program holds open is reported once and tried
    // again only when the person asks.
    for (;;) {
        const FileResult r = write_whole_file(target, text);
        if (r.ok()) break;
        if (message("The text file cannot be saved at " + path.whole() + "|" + r.message + "|" +
                        "Please close the file and the system will try to save it again.",
                    "Access Denied", Icon::Exclamation, "&Try Again|&Cancel", 1) != 1) {
            message("The CSV text file was NOT successfully created.", "Text File Export Unsuccessful",
                    Icon::Exclamation);
            return;
        }
    }
    message("CSV text file was saved as: " + path.whole() + ".|" +
                "Windows File Explorer will now open to that location.",
            "Text File Export Successful", Icon::Information);
    (void)open_document(native_path(clip(path.folder)));
}

}  // namespace qal::reports::w2
