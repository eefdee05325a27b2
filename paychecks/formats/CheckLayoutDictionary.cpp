// The designed check layout's names, in the order the designer lists them and the procedure binds
// them: the check-print row's, the employee's as every designed layout over the master offers
// them, and the run's own values. A field of a record is stored as the record declares it.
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

// A field of the check-print row, or a numbered run of them ("#" stands for the number).
struct RowName {
    const char* name;
    const char* caption;
    int first, last;  // 0, 0 for a single name
    const char* picture;
};

// A value of the run's own, which no record declares.
struct RunDataName {
    const char* name;
    const char* caption;
    T type;
    int places, bytes;
    const char* picture;
};

constexpr const char* kMoney = "@n-21.2";

// clang-format off
// The check-print row, in stored order.
constexpr RowName kCheckRows[] = {
    {"PRCP:UserID", "User ID", 0, 0, "@s3"},
    {"PRCP:CheckNumber", "Check No", 0, 0, "@s15"},
    {"PRCP:LongCheckNumber", "Long Check Number", 0, 0, "@s15"},
    {"PRCP:CheckDate", "Paid Date", 0, 0, "@d17"},
    {"PRCP:BankLine#", "Bank Line #", 1, 4, "@s50"},
    {"PRCP:ABARouting", "ABAR outing", 0, 0, "@s20"},
    {"PRCP:BankAccount", "Bank Account", 0, 0, "@s20"},
    {"PRCP:MICRLine", "MICRL ine", 0, 0, "@s100"},
    {"PRCP:Type", "Type", 0, 0, "@s1"},
    {"PRCP:PeriodEndDate", "Period End Date", 0, 0, "@d17"},
    {"PRCP:NetAmountInWords", "Net Amount In Words", 0, 0, "@s200"},
    {"PRCP:EmployeeID", "Employee ID", 0, 0, "@n13"},
    {"PRCP:RegularHoursWTD", "Regular Hours WTD", 0, 0, kMoney},
    {"PRCP:RegularHoursYTD", "Regular Hours YTD", 0, 0, kMoney},
    {"PRCP:OvertimeHoursWTD", "Overtime Hours WTD", 0, 0, kMoney},
    {"PRCP:OvertimeHoursYTD", "Overtime Hours YTD", 0, 0, kMoney},
    {"PRCP:PremiumHoursWTD", "Premium Hours WTD", 0, 0, kMoney},
    {"PRCP:PremiumHoursYTD", "Premium Hours YTD", 0, 0, kMoney},
    {"PRCP:TaxableWTD", "Taxable WTD", 0, 0, kMoney},
    {"PRCP:TaxableYTD", "Taxable YTD", 0, 0, kMoney},
    {"PRCP:NonTaxableWTD", "Non Taxable WTD", 0, 0, kMoney},
    {"PRCP:NonTaxableYTD", "Non Taxable YTD", 0, 0, kMoney},
    // The earned-income-credit payments have captions of their own.
    {"PRCP:EICWTD", "EIC Payment WTD", 0, 0, kMoney},
    {"PRCP:EICYTD", "EIC Payment YTD", 0, 0, kMoney},
    {"PRCP:TotalPayWTD", "Total Pay WTD", 0, 0, kMoney},
    {"PRCP:TotalPayYTD", "Total Pay YTD", 0, 0, kMoney},
    {"PRCP:TotalDeductionsWTD", "Total Deductions WTD", 0, 0, kMoney},
    {"PRCP:TotalDeductionsYTD", "Total Deductions YTD", 0, 0, kMoney},
    {"PRCP:NetPayWTD", "Net Pay WTD", 0, 0, kMoney},
    {"PRCP:NetPayYTD", "Net Pay YTD", 0, 0, kMoney},
    {"PRCP:FedTaxWTD", "Fed Tax WTD", 0, 0, kMoney},
    {"PRCP:FedTaxYTD", "Fed Tax YTD", 0, 0, kMoney},
    {"PRCP:FicaWTD", "Fica WTD", 0, 0, kMoney},
    {"PRCP:FicaYTD", "Fica YTD", 0, 0, kMoney},
    {"PRCP:StateTaxWTD", "State Tax WTD", 0, 0, kMoney},
    {"PRCP:StateTaxYTD", "State Tax YTD", 0, 0, kMoney},
    {"PRCP:LocalTaxWTD", "Local Tax WTD", 0, 0, kMoney},
    {"PRCP:LocalTaxYTD", "Local Tax YTD", 0, 0, kMoney},
    {"PRCP:Deduction#WTD", "Deduction # WTD", 1, 12, kMoney},
    {"PRCP:Deduction#YTD", "Deduction # YTD", 1, 12, kMoney},
    {"PRCP:OtherDeductionsWTD", "Other Deductions WTD", 0, 0, kMoney},
    {"PRCP:OtherDeductionsYTD", "Other Deductions YTD", 0, 0, kMoney},
    {"PRCP:DeductionName#", "Deduction Name #", 1, 12, "@s6"},
    {"PRCP:DeductionNameOther", "Deduction Name Other", 0, 0, "@s6"},
    {"PRCP:EmpNameNumberSSN", "Emp Name Number SSN", 0, 0, "@s70"},
    {"PRCP:Hours#", "Hours #", 1, 12, "@n-7.2"},
    {"PRCP:RateType#", "Rate Type #", 1, 12, "@s1"},
    {"PRCP:Rate#", "Rate #", 1, 12, "@n-10.3"},
    {"PRCP:Pay#", "Pay #", 1, 12, kMoney},
    {"PRCP:RateDefinition#", "Rate Definition #", 1, 12, "@s54"},
    {"PRCP:FullName", "Full Name", 0, 0, "@s50"},
    {"PRCP:Address#", "Address #", 1, 4, "@s50"},
    {"PRCP:NonNegotiable", "Non Negotiable", 0, 0, "@s30"},
    {"PRCP:VacationWTD", "Vacation WTD", 0, 0, kMoney},
    {"PRCP:VacationHrsWTD", "Vacation Hrs WTD", 0, 0, "@n-7.2"},
    {"PRCP:SickWTD", "Sick WTD", 0, 0, kMoney},
    {"PRCP:SickHrsWTD", "Sick Hrs WTD", 0, 0, "@n-7.2"},
    {"PRCP:PensionWTD", "Pension WTD", 0, 0, kMoney},
    {"PRCP:PensionHrsWTD", "Pension Hrs WTD", 0, 0, "@n-7.2"},
    {"PRCP:Fringe#Name", "Fringe # Name", 1, 12, "@s20"},
    {"PRCP:Fringe#WTD", "Fringe # WTD", 1, 12, kMoney},
    {"PRCP:Fringe#YTD", "Fringe # YTD", 1, 12, kMoney},
    {"PRCP:FringeMessage", "Fringe Message", 0, 0, "@s40"},
    {"PRCP:VacationSickMessage", "Vacation Sick Message", 0, 0, "@s200"},
    {"PRCP:PaycheckMessage", "Paycheck Message", 0, 0, "@s255"},
    // Each account the check deposits to: its caption and amount.
    {"PRCP:DepositName#", "Deposit Name #", 1, 4, "@s40"},
    {"PRCP:Deposit#", "Deposit #", 1, 4, kMoney},
};

// The run's own values.
constexpr RunDataName kRunData[] = {
    {"CompanyName", "Company Name", T::String, 0, 50, "@s50"},
    {"CompanyAddress1", "Company Address 1", T::String, 0, 50, "@s50"},
    {"CompanyAddress2", "Company Address 2", T::String, 0, 50, "@s50"},
    {"CompanyCity", "Company City", T::String, 0, 40, "@s40"},
    {"CompanyState", "Company State", T::String, 0, 2, "@s2"},
    {"CompanyZip", "Company Zip", T::String, 0, 10, "@s10"},
    {"CompanyPhone", "Company Phone", T::String, 0, 14, "@s14"},
    {"PreviousRecord", "Previous Record", T::UShort, 0, 2, "@N3"},
    {"UserMessage", "User-supplied Check Stub Message", T::String, 0, 500, "@s250"},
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

// A field of the record under its bound name, stored as the record declares it.
CheckLayoutName bound(const data::FileDef& record, std::string name, std::string caption, std::string picture,
                      G group) {
    const std::string_view field = std::string_view(name).substr(name.find(':') + 1);
    const auto def = std::find_if(record.fields.begin(), record.fields.end(),
                                  [&](const auto& f) { return f.name == field; });
    if (def == record.fields.end()) throw std::logic_error(std::string(record.name) + " holds no " + name);
    const auto [type, places, bytes] = stored_as(*def);
    return {std::move(name), std::move(caption), type, places, bytes, std::move(picture), group};
}

void add_check_rows(std::vector<CheckLayoutName>& names) {
    const data::FileDef& record = Access_PRCPrint().file();
    for (const RowName& row : kCheckRows) {
        if (!row.first) {
            names.push_back(bound(record, row.name, row.caption, row.picture, G::CheckRow));
            continue;
        }
        for (int n = row.first; n <= row.last; ++n)
            names.push_back(
                bound(record, numbered(row.name, n), numbered(row.caption, n), row.picture, G::CheckRow));
    }
}

void add_employee(std::vector<CheckLayoutName>& names) {
    core::EarningsLayoutRow master;
    master.files.push_back({&Access_PREmp, "'PREmp'", 3, 2, {}, core::kEmployeeLayoutFields, false});
    const std::vector<core::EarningsLayoutField> offered = core::EarningsLayoutFields(master);
    const data::FileDef& record = Access_PREmp().file();
    const std::string_view list = kEmployeeNames;
    for (std::size_t at = list.find_first_not_of(" \n"); at != std::string_view::npos;
         at = list.find_first_not_of(" \n", at)) {
        const std::string_view field = list.substr(at, list.find_first_of(" \n", at) - at);
        at += field.size();
        const auto in_table =
            std::find_if(offered.begin(), offered.end(), [&](const auto& f) { return f.field() == field; });
        if (in_table == offered.end())
            throw std::logic_error("the designed layouts offer no PRE:" + std::string(field));
        names.push_back(bound(record, in_table->name, in_table->caption, in_table->picture, G::Employee));
    }
}

std::vector<CheckLayoutName> expand() {
    std::vector<CheckLayoutName> names;
    names.reserve(kCheckLayoutNameCount);
    add_check_rows(names);
    add_employee(names);
    for (const RunDataName& n : kRunData)
        names.push_back({n.name, n.caption, n.type, n.places, n.bytes, n.picture, G::RunData});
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
