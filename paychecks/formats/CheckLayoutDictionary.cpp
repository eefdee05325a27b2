// The designed check layout's names, in the order the designer lists them and the procedure binds
// them: the check-print row's and the run's as rows of their own (a row names one field or a
// numbered run of them, "#" standing for the number), the employee's as every designed layout over
// the master offers them.
#include "paychecks/formats/CheckLayoutDictionary.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "core/EarningsLayoutReport.h"
#include "core/EmployeeLayoutFields.h"
#include "core/LayoutDictionaryText.h"
#include "paychecks/PaycheckModule.h"
#include "paychecks/rows/CheckPrintRows.h"
#include "platform/data/records/PRCPrint.h"
#include "platform/data/records/PREmp.h"

namespace qal::paychecks {

namespace {

using T = LayoutFieldType;
using G = LayoutFieldGroup;

struct NameRow {
    const char* name;
    const char* caption;
    int first, last;  // 0, 0 for a single name
    T type;
    int places, bytes;
    const char* picture;
    G group;
};

constexpr const char* kMoney = "@n-21.2";

// clang-format off
// The check-print row, in stored order.
constexpr NameRow kCheckRows[] = {
    {"PRCP:UserID", "User ID", 0, 0, T::String, 0, 3, "@s3", G::CheckRow},
    {"PRCP:CheckNumber", "Check No", 0, 0, T::String, 0, 15, "@s15", G::CheckRow},
    {"PRCP:LongCheckNumber", "Long Check Number", 0, 0, T::String, 0, 15, "@s15", G::CheckRow},
    {"PRCP:CheckDate", "Paid Date", 0, 0, T::Date, 0, 4, "@d17", G::CheckRow},
    {"PRCP:BankLine#", "Bank Line #", 1, 4, T::String, 0, 50, "@s50", G::CheckRow},
    {"PRCP:ABARouting", "ABAR outing", 0, 0, T::String, 0, 20, "@s20", G::CheckRow},
    {"PRCP:BankAccount", "Bank Account", 0, 0, T::String, 0, 20, "@s20", G::CheckRow},
    {"PRCP:MICRLine", "MICRL ine", 0, 0, T::String, 0, 100, "@s100", G::CheckRow},
    {"PRCP:Type", "Type", 0, 0, T::String, 0, 1, "@s1", G::CheckRow},
    {"PRCP:PeriodEndDate", "Period End Date", 0, 0, T::Date, 0, 4, "@d17", G::CheckRow},
    {"PRCP:NetAmountInWords", "Net Amount In Words", 0, 0, T::String, 0, 200, "@s200", G::CheckRow},
    {"PRCP:EmployeeID", "Employee ID", 0, 0, T::ULong, 0, 4, "@n13", G::CheckRow},
    {"PRCP:RegularHoursWTD", "Regular Hours WTD", 0, 0, T::Decimal, 2, 8, kMoney, G::CheckRow},
    {"PRCP:RegularHoursYTD", "Regular Hours YTD", 0, 0, T::Decimal, 2, 8, kMoney, G::CheckRow},
    {"PRCP:OvertimeHoursWTD", "Overtime Hours WTD", 0, 0, T::Decimal, 2, 8, kMoney, G::CheckRow},
    {"PRCP:OvertimeHoursYTD", "Overtime Hours YTD", 0, 0, T::Decimal, 2, 8, kMoney, G::CheckRow},
    {"PRCP:PremiumHoursWTD", "Premium Hours WTD", 0, 0, T::Decimal, 2, 8, kMoney, G::CheckRow},
    {"PRCP:PremiumHoursYTD", "Premium Hours YTD", 0, 0, T::Decimal, 2, 8, kMoney, G::CheckRow},
    {"PRCP:TaxableWTD", "Taxable WTD", 0, 0, T::Decimal, 2, 8, kMoney, G::CheckRow},
    {"PRCP:TaxableYTD", "Taxable YTD", 0, 0, T::Decimal, 2, 8, kMoney, G::CheckRow},
    {"PRCP:NonTaxableWTD", "Non Taxable WTD", 0, 0, T::Decimal, 2, 8, kMoney, G::CheckRow},
    {"PRCP:NonTaxableYTD", "Non Taxable YTD", 0, 0, T::Decimal, 2, 8, kMoney, G::CheckRow},
    // The earned-income-credit payments have captions of their own.
    {"PRCP:EICWTD", "EIC Payment WTD", 0, 0, T::Decimal, 2, 8, kMoney, G::CheckRow},
    {"PRCP:EICYTD", "EIC Payment YTD", 0, 0, T::Decimal, 2, 8, kMoney, G::CheckRow},
    {"PRCP:TotalPayWTD", "Total Pay WTD", 0, 0, T::Decimal, 2, 8, kMoney, G::CheckRow},
    {"PRCP:TotalPayYTD", "Total Pay YTD", 0, 0, T::Decimal, 2, 8, kMoney, G::CheckRow},
    {"PRCP:TotalDeductionsWTD", "Total Deductions WTD", 0, 0, T::Decimal, 2, 8, kMoney, G::CheckRow},
    {"PRCP:TotalDeductionsYTD", "Total Deductions YTD", 0, 0, T::Decimal, 2, 8, kMoney, G::CheckRow},
    {"PRCP:NetPayWTD", "Net Pay WTD", 0, 0, T::Decimal, 2, 8, kMoney, G::CheckRow},
    {"PRCP:NetPayYTD", "Net Pay YTD", 0, 0, T::Decimal, 2, 8, kMoney, G::CheckRow},
    {"PRCP:FedTaxWTD", "Fed Tax WTD", 0, 0, T::Decimal, 2, 8, kMoney, G::CheckRow},
    {"PRCP:FedTaxYTD", "Fed Tax YTD", 0, 0, T::Decimal, 2, 8, kMoney, G::CheckRow},
    {"PRCP:FicaWTD", "Fica WTD", 0, 0, T::Decimal, 2, 8, kMoney, G::CheckRow},
    {"PRCP:FicaYTD", "Fica YTD", 0, 0, T::Decimal, 2, 8, kMoney, G::CheckRow},
    {"PRCP:StateTaxWTD", "State Tax WTD", 0, 0, T::Decimal, 2, 8, kMoney, G::CheckRow},
    {"PRCP:StateTaxYTD", "State Tax YTD", 0, 0, T::Decimal, 2, 8, kMoney, G::CheckRow},
    {"PRCP:LocalTaxWTD", "Local Tax WTD", 0, 0, T::Decimal, 2, 8, kMoney, G::CheckRow},
    {"PRCP:LocalTaxYTD", "Local Tax YTD", 0, 0, T::Decimal, 2, 8, kMoney, G::CheckRow},
    {"PRCP:Deduction#WTD", "Deduction # WTD", 1, 12, T::Decimal, 2, 8, kMoney, G::CheckRow},
    {"PRCP:Deduction#YTD", "Deduction # YTD", 1, 12, T::Decimal, 2, 8, kMoney, G::CheckRow},
    {"PRCP:OtherDeductionsWTD", "Other Deductions WTD", 0, 0, T::Decimal, 2, 8, kMoney, G::CheckRow},
    {"PRCP:OtherDeductionsYTD", "Other Deductions YTD", 0, 0, T::Decimal, 2, 8, kMoney, G::CheckRow},
    {"PRCP:DeductionName#", "Deduction Name #", 1, 12, T::String, 0, 6, "@s6", G::CheckRow},
    {"PRCP:DeductionNameOther", "Deduction Name Other", 0, 0, T::String, 0, 6, "@s6", G::CheckRow},
    {"PRCP:EmpNameNumberSSN", "Emp Name Number SSN", 0, 0, T::String, 0, 70, "@s70", G::CheckRow},
    {"PRCP:Hours#", "Hours #", 1, 12, T::Decimal, 2, 3, "@n-7.2", G::CheckRow},
    {"PRCP:RateType#", "Rate Type #", 1, 12, T::String, 0, 1, "@s1", G::CheckRow},
    {"PRCP:Rate#", "Rate #", 1, 12, T::Decimal, 3, 4, "@n-10.3", G::CheckRow},
    {"PRCP:Pay#", "Pay #", 1, 12, T::Decimal, 2, 8, kMoney, G::CheckRow},
    {"PRCP:RateDefinition#", "Rate Definition #", 1, 12, T::String, 0, 54, "@s54", G::CheckRow},
    {"PRCP:FullName", "Full Name", 0, 0, T::String, 0, 50, "@s50", G::CheckRow},
    {"PRCP:Address#", "Address #", 1, 4, T::String, 0, 50, "@s50", G::CheckRow},
    {"PRCP:NonNegotiable", "Non Negotiable", 0, 0, T::String, 0, 30, "@s30", G::CheckRow},
    {"PRCP:VacationWTD", "Vacation WTD", 0, 0, T::Decimal, 2, 8, kMoney, G::CheckRow},
    {"PRCP:VacationHrsWTD", "Vacation Hrs WTD", 0, 0, T::Decimal, 2, 3, "@n-7.2", G::CheckRow},
    {"PRCP:SickWTD", "Sick WTD", 0, 0, T::Decimal, 2, 8, kMoney, G::CheckRow},
    {"PRCP:SickHrsWTD", "Sick Hrs WTD", 0, 0, T::Decimal, 2, 3, "@n-7.2", G::CheckRow},
    {"PRCP:PensionWTD", "Pension WTD", 0, 0, T::Decimal, 2, 8, kMoney, G::CheckRow},
    {"PRCP:PensionHrsWTD", "Pension Hrs WTD", 0, 0, T::Decimal, 2, 3, "@n-7.2", G::CheckRow},
    {"PRCP:Fringe#Name", "Fringe # Name", 1, 12, T::String, 0, 20, "@s20", G::CheckRow},
    {"PRCP:Fringe#WTD", "Fringe # WTD", 1, 12, T::Decimal, 2, 8, kMoney, G::CheckRow},
    {"PRCP:Fringe#YTD", "Fringe # YTD", 1, 12, T::Decimal, 2, 8, kMoney, G::CheckRow},
    {"PRCP:FringeMessage", "Fringe Message", 0, 0, T::String, 0, 40, "@s40", G::CheckRow},
    {"PRCP:VacationSickMessage", "Vacation Sick Message", 0, 0, T::String, 0, 200, "@s200", G::CheckRow},
    {"PRCP:PaycheckMessage", "Paycheck Message", 0, 0, T::String, 0, 1000, "@s255", G::CheckRow},
};

// The run's own values.
constexpr NameRow kRunDataRows[] = {
    {"CompanyName", "Company Name", 0, 0, T::String, 0, 50, "@s50", G::RunData},
    {"CompanyAddress1", "Company Address 1", 0, 0, T::String, 0, 50, "@s50", G::RunData},
    {"CompanyAddress2", "Company Address 2", 0, 0, T::String, 0, 50, "@s50", G::RunData},
    {"CompanyCity", "Company City", 0, 0, T::String, 0, 40, "@s40", G::RunData},
    {"CompanyState", "Company State", 0, 0, T::String, 0, 2, "@s2", G::RunData},
    {"CompanyZip", "Company Zip", 0, 0, T::String, 0, 10, "@s10", G::RunData},
    {"CompanyPhone", "Company Phone", 0, 0, T::String, 0, 14, "@s14", G::RunData},
    {"PreviousRecord", "Previous Record", 0, 0, T::UShort, 0, 2, "@N3", G::RunData},
    {"UserMessage", "User-supplied Check Stub Message", 0, 0, T::String, 0, 500, "@s250", G::RunData},
};
// clang-format on

// The employee fields a check layout offers, in its order; caption and picture come from the
// designed layouts' table, storage from the record.
constexpr std::string_view kEmployeeNames = R"(
EmployeeID FirstName LastName Middle FullName Status SSN FedMaritalStatus FedExempt StateExempt Phone Phone2
Email DefaultUnion Address1 Address2 City State Zip DefaultLocality1 DefaultLocality2 FICA WComp Liability
Certified LBState WCompState UnempState DriverLicense BirthDate HireDate TerminationDate TerminationReason
ReHireDate Classification PayPeriods PayType Sex EthnicCode Executive UD1 UD2 UD3 UD4 UD5 UD6 UD7 UD8 UD9
UD10 VacEarned WTDVacHours WTDVacDollars YTDVacHours YTDVacDollars SickEarned WTDSickHours WTDSickDollars
YTDSickHours YTDSickDollars PenEarned WTDPenHours WTDPenDollars YTDPenHours YTDPenDollars
)";

std::string numbered(std::string_view pattern, int n) {
    std::string text(pattern);
    if (const auto at = text.find('#'); at != std::string::npos) text.replace(at, 1, std::to_string(n));
    return text;
}

void add_rows(std::vector<CheckLayoutName>& names, std::span<const NameRow> rows) {
    for (const NameRow& row : rows) {
        const int first = row.first ? row.first : 0;
        const int last = row.first ? row.last : 0;
        for (int n = first; n <= last; ++n)
            names.push_back({row.first ? numbered(row.name, n) : row.name,
                             row.first ? numbered(row.caption, n) : row.caption, row.type, row.places,
                             row.bytes, row.picture, row.group});
    }
}

struct Storage {
    T type;
    int places, bytes;
};

// How the report writer stores a field of a record: decimals packed two digits a byte beside
// the sign.
Storage stored_as(const data::FieldDef& f) {
    using data::FieldType;
    switch (f.type) {
        case FieldType::Text:
            return {T::String, 0, f.size};
        case FieldType::Byte:
            return {T::Byte, 0, 1};
        case FieldType::UShort:
            return {T::UShort, 0, 2};
        case FieldType::Long:
            return {T::Long, 0, 4};
        case FieldType::ULong:
            return {T::ULong, 0, 4};
        case FieldType::Real:
            return {T::Real, 0, 8};
        case FieldType::Date:
            return {T::Date, 0, 4};
        case FieldType::Decimal:
            return {T::Decimal, f.places, f.size / 2 + 1};
        default:
            throw std::logic_error("a check layout cannot bind " + std::string(f.name));
    }
}

void add_employee(std::vector<CheckLayoutName>& names) {
    core::EarningsLayoutRow master;
    master.files.push_back({&Access_PREmp, "'PREmp'", 3, 2, {}, core::kEmployeeLayoutFields, false});
    const std::vector<core::EarningsLayoutField> offered = core::EarningsLayoutFields(master);
    const std::span<const data::FieldDef> record = Access_PREmp().file().fields;
    const std::string_view list = kEmployeeNames;
    for (std::size_t at = list.find_first_not_of(" \n"); at != std::string_view::npos;
         at = list.find_first_not_of(" \n", at)) {
        const std::string_view field = list.substr(at, list.find_first_of(" \n", at) - at);
        at += field.size();
        const auto in_table =
            std::find_if(offered.begin(), offered.end(), [&](const auto& f) { return f.field() == field; });
        if (in_table == offered.end())
            throw std::logic_error("the designed layouts offer no PRE:" + std::string(field));
        // Every name of the table is a field of the record (EarningsLayoutFields sees to it).
        const auto def =
            std::find_if(record.begin(), record.end(), [&](const auto& f) { return f.name == field; });
        const Storage storage = stored_as(*def);
        names.push_back({in_table->name, in_table->caption, storage.type, storage.places, storage.bytes,
                         in_table->picture, G::Employee});
    }
}

std::vector<CheckLayoutName> expand() {
    std::vector<CheckLayoutName> names;
    names.reserve(kCheckLayoutNameCount);
    add_rows(names, kCheckRows);
    add_employee(names);
    add_rows(names, kRunDataRows);
    return names;
}

const std::vector<CheckLayoutName>& all_names() {
    static const std::vector<CheckLayoutName> names = expand();
    return names;
}

// Upper-case bound name to its place in the table.
const std::unordered_map<std::string, std::size_t>& name_index() {
    static const auto index = [] {
        std::unordered_map<std::string, std::size_t> map;
        const auto& names = all_names();
        for (std::size_t i = 0; i < names.size(); ++i) map.emplace(upper(names[i].name), i);
        return map;
    }();
    return index;
}

constexpr auto add_record = core::AddDictionaryEntry;

std::string build_dictionary() {
    std::string text;
    add_record(text, "@ProcessedFiles", "1", "0", kCheckLayoutReportType, "");
    const auto add_group = [&text](G group, std::string_view level) {
        for (const CheckLayoutName& n : all_names())
            if (n.group == group) add_record(text, n.caption, "5", level, n.name, n.picture);
    };
    add_record(text, "'PRCPrint'", "2", "-1", "PRCPrint", "");
    add_group(G::CheckRow, "2");
    add_record(text, "'PREmp'", "3", "-2", "PREmp", "");
    add_group(G::Employee, "3");
    add_record(text, "@Others", "1", "0", " ", "");
    add_record(text, "@Data", "2", "-1", " ", "");
    add_group(G::RunData, "2");
    return text;
}

}  // namespace

std::string_view CheckLayoutName::field() const {
    const auto colon = name.find(':');
    return colon == std::string::npos ? std::string_view(name) : std::string_view(name).substr(colon + 1);
}

std::span<const CheckLayoutName> CheckLayoutNames() {
    return all_names();
}

const std::string& CheckLayoutDictionaryText() {
    static const std::string text = build_dictionary();
    return text;
}

CheckLayoutRunData CurrentRunData(std::uint16_t previous_record) {
    const CheckRowsState& rows = CheckRowsModule();
    CheckLayoutRunData data;
    data.CompanyName = rows.CompanyName.str();
    data.CompanyAddress1 = rows.CompanyAddress1.str();
    data.CompanyAddress2 = rows.CompanyAddress2.str();
    data.CompanyCity = rows.CompanyCity.str();
    data.CompanyState = rows.CompanyState.str();
    data.CompanyZip = rows.CompanyZip.str();
    data.CompanyPhone = rows.CompanyPhone.str();
    data.PreviousRecord = previous_record;
    data.UserMessage = PaycheckModule().USERMESSAGE.str();
    return data;
}

void RestoreRunData(const CheckLayoutRunData& data, std::uint16_t& previous_record) {
    CheckRowsState& rows = CheckRowsModule();
    rows.CompanyName = data.CompanyName.str();
    rows.CompanyAddress1 = data.CompanyAddress1.str();
    rows.CompanyAddress2 = data.CompanyAddress2.str();
    rows.CompanyCity = data.CompanyCity.str();
    rows.CompanyState = data.CompanyState.str();
    rows.CompanyZip = data.CompanyZip.str();
    rows.CompanyPhone = data.CompanyPhone.str();
    previous_record = data.PreviousRecord;
    PaycheckModule().USERMESSAGE = data.UserMessage.str();
}

std::optional<Value> CheckLayoutBindings::lookup(std::string_view name) const {
    const auto& index = name_index();
    const auto found = index.find(upper(name));
    if (found == index.end()) return std::nullopt;
    const CheckLayoutName& n = all_names()[found->second];
    switch (n.group) {
        case G::CheckRow:
            return Access_PRCPrint().Get(n.field());
        case G::Employee:
            return Access_PREmp().Get(n.field());
        case G::RunData:
            break;
    }
    const CheckRowsState& rows = CheckRowsModule();
    const std::string_view field = n.field();
    if (field == "CompanyName") return Value(rows.CompanyName.clip());
    if (field == "CompanyAddress1") return Value(rows.CompanyAddress1.clip());
    if (field == "CompanyAddress2") return Value(rows.CompanyAddress2.clip());
    if (field == "CompanyCity") return Value(rows.CompanyCity.clip());
    if (field == "CompanyState") return Value(rows.CompanyState.clip());
    if (field == "CompanyZip") return Value(rows.CompanyZip.clip());
    if (field == "CompanyPhone") return Value(rows.CompanyPhone.clip());
    if (field == "PreviousRecord") return Value(static_cast<unsigned>(previous_record_));
    return Value(PaycheckModule().USERMESSAGE.clip());
}

}  // namespace qal::paychecks
