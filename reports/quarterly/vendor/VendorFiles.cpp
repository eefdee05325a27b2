#include "reports/quarterly/vendor/VendorFiles.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "core/SsnText.h"
#include "platform/runtime/files.h"
#include "platform/runtime/text.h"

namespace qal::reports::quarterly::vendor {

std::string VendorText(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    return clip(out);
}

std::string VendorAmount(const Decimal& amount) {
    if (amount.is_zero()) return {};
    return amount.to_string(2);
}

std::string VendorDate(Day day) {
    if (day == 0) return {};
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", month_of(day), day_of(day), year_of(day));
    return text;
}

VendorRecord::VendorRecord(std::string_view kind, int fields) : fields_(static_cast<std::size_t>(fields)) {
    fields_[0] = std::string(kind);
}

VendorRecord& VendorRecord::set(int field, std::string value) {
    fields_.at(static_cast<std::size_t>(field - 1)) = std::move(value);
    return *this;
}

std::string VendorRecord::line() const {
    std::string out;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (i) out += '\t';
        out += fields_[i];
    }
    return out;
}

namespace {

constexpr std::array<ItemKindRule, kItemKinds> kKindRules = {{
    {ItemKind::StateWithholding, " State Withholding Emp", false},
    {ItemKind::UnempEmployer, " State Unemployment Co", false},
    {ItemKind::UnempEmployee, " State Unemployment Emp", false},
    {ItemKind::DisabilityEmployer, " State Disability Ins Co", false},
    {ItemKind::DisabilityEmployee, " State Disability Ins Emp", false},
    {ItemKind::CompEmployer, " State Workers Comp Co", true},
    {ItemKind::CompEmployee, " State Workers Comp Emp", true},
}};

struct StateItemRow {
    const char* state;
    std::array<std::uint16_t, kItemKinds> codes;
};
// The vendor's codes; NY's unemployment and disability of the employee share 1102 (theirs).
constexpr StateItemRow kStateItems[] = {
    {"AK", {9001, 1043, 1099, 9401, 9301, 9501, 9601}}, {"AL", {1001, 1044, 1100, 9402, 9302, 9502, 9602}},
    {"AR", {1002, 1045, 9203, 9403, 9303, 9503, 9603}}, {"AZ", {1003, 1046, 9204, 9404, 9304, 9504, 9604}},
    {"CA", {1004, 1047, 9205, 9405, 1095, 9505, 9605}}, {"CO", {1005, 1048, 9206, 9406, 9306, 9506, 9606}},
    {"CT", {1006, 1049, 9207, 9407, 9307, 9507, 9607}}, {"DC", {1007, 1050, 9208, 9408, 9308, 9508, 9608}},
    {"DE", {1008, 1051, 9209, 9409, 9309, 9509, 9609}}, {"FL", {9010, 1052, 9210, 9410, 9310, 9510, 9610}},
    {"GA", {1009, 1053, 9211, 9411, 9311, 9511, 9611}}, {"HI", {1010, 1054, 9212, 9412, 9312, 9512, 9612}},
    {"IA", {1011, 1055, 9213, 9413, 9313, 9513, 9613}}, {"ID", {1012, 1056, 9214, 9414, 9314, 9514, 9614}},
    {"IL", {1013, 1057, 9215, 9415, 9315, 9515, 9615}}, {"IN", {1014, 1058, 9216, 9416, 9316, 9516, 9616}},
    {"KS", {1015, 1059, 9217, 9417, 9317, 9517, 9617}}, {"KY", {1016, 1060, 9218, 9418, 9318, 9518, 9618}},
    {"LA", {1017, 1061, 9219, 9419, 9319, 9519, 9619}}, {"MA", {1018, 1062, 9220, 9420, 9320, 9520, 9620}},
    {"MD", {1019, 1063, 9221, 9421, 9321, 9521, 9621}}, {"ME", {1020, 1064, 9222, 9422, 9322, 9522, 9622}},
    {"MI", {1021, 1065, 9223, 9423, 9323, 9523, 9623}}, {"MN", {1022, 1066, 9224, 9424, 9324, 9524, 9624}},
    {"MO", {1023, 1067, 9225, 9425, 9325, 9525, 9625}}, {"MS", {1024, 1068, 9226, 9426, 9326, 9526, 9626}},
    {"MT", {1025, 1069, 9227, 9427, 9327, 9527, 9627}}, {"NC", {1026, 1070, 9228, 9428, 9328, 9528, 9628}},
    {"ND", {1027, 1071, 9229, 9429, 9329, 9529, 9629}}, {"NE", {1028, 1072, 9230, 9430, 9330, 9530, 9630}},
    {"NH", {9031, 1073, 9231, 9431, 9331, 9531, 9631}}, {"NJ", {1029, 1074, 1094, 1096, 1097, 9532, 9632}},
    {"NM", {1030, 1075, 9233, 9433, 9333, 9533, 9633}}, {"NV", {9034, 1076, 9234, 9434, 9334, 9534, 9634}},
    {"NY", {1031, 1077, 1102, 1103, 1102, 9535, 9635}}, {"OH", {1032, 1078, 9236, 9436, 9336, 9536, 9636}},
    {"OK", {1033, 1079, 9237, 9437, 9337, 9537, 9637}}, {"OR", {1034, 1080, 9238, 9438, 9338, 9538, 9638}},
    {"PA", {1035, 1081, 1101, 9439, 9339, 9539, 9639}}, {"RI", {1036, 1082, 9240, 9440, 1098, 9540, 9640}},
    {"SC", {1037, 1083, 9241, 9441, 9341, 9541, 9641}}, {"SD", {9042, 1084, 9242, 9442, 9342, 9542, 9642}},
    {"TN", {9043, 1085, 9243, 9443, 9343, 9543, 9643}}, {"TX", {9044, 1086, 9244, 9444, 9344, 9544, 9644}},
    {"UT", {1038, 1087, 9245, 9445, 9345, 9545, 9645}}, {"VA", {1039, 1088, 9246, 9446, 9346, 9546, 9646}},
    {"VT", {1040, 1089, 9247, 9447, 9347, 9547, 9647}}, {"WA", {9048, 1090, 9248, 9448, 9348, 9548, 9648}},
    {"WI", {1041, 1091, 9249, 9449, 9349, 9549, 9649}}, {"WV", {1042, 1092, 9250, 9450, 9350, 9550, 9650}},
    {"WY", {9051, 1093, 9251, 9451, 9351, 2043, 9651}},
};
constexpr std::array<std::uint16_t, kItemKinds> kOtherStateItems = {9099, 9199, 9299, 9499, 9399, 9599, 9699};

std::string Whole(long long v) {
    return std::to_string(v);
}
std::string Mark(bool on) {
    return on ? "X" : "";
}

}  // namespace

const ItemKindRule& ItemKindOf(ItemKind kind) {
    return kKindRules[static_cast<std::size_t>(kind)];
}

std::uint16_t StateItemCode(std::string_view state, ItemKind kind) {
    for (const auto& row : kStateItems)
        if (state == row.state) return row.codes[static_cast<std::size_t>(kind)];
    return kOtherStateItems[static_cast<std::size_t>(kind)];
}

CatalogueEntry ParseCatalogueLine(std::string_view line) {
    std::vector<std::string> f;
    std::size_t start = 0;
    while (f.size() < 8) {
        const auto tab = line.find('\t', start);
        if (tab == std::string_view::npos) break;
        f.emplace_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    f.emplace_back(line.substr(std::min(start, line.size())));  // the description runs to the end
    f.resize(9);
    CatalogueEntry e;
    e.code = clip(f[0].substr(0, 32));
    e.name = clip(f[1].substr(0, 32));
    e.jurisdiction = clip(f[2].substr(0, 2));
    e.period_rule = std::atoi(f[6].c_str());
    e.description = clip(f[8].substr(0, 254));
    return e;
}

std::vector<CatalogueEntry> ReadCatalogue(const std::string& data_folder) {
    std::vector<CatalogueEntry> entries;
    const TextLines text = read_lines(join_path(data_folder, kFormsCatalogue));
    if (!text.result.ok()) return entries;
    for (const auto& line : text.lines)
        if (!clip(line).empty()) entries.push_back(ParseCatalogueLine(line));
    return entries;
}

std::vector<std::string> ConfigLines(std::string_view report_type, std::string_view form_code,
                                     const std::string& data_folder, std::string_view fed_tax_id) {
    const std::string folder = clip(data_folder);
    std::vector<std::string> lines;
    if (report_type == "H") {
        lines.push_back("MODE\tHistory");
    } else if (report_type == "P") {
        lines.push_back("MODE\tDraft");
    } else {
        lines.push_back("MODE\tNormal");
        lines.push_back("FORM\t" + VendorText(form_code));
        // The file this run writes, so the program finds what it was handed.
        lines.push_back("DATA\t" + join_path(folder, kDataFile));
    }
    const std::string ein = VendorText(fed_tax_id);
    lines.push_back("COMPANY\t" + ein);
    lines.push_back("COMPANYDIR\t" + join_path(join_path(folder, "Companies"), ein));
    lines.push_back(std::string("VENDOR\t") + kVendorId);
    return lines;
}

// Version of the company files as the VER record names it.
constexpr const char* kCompanyFilesVersion = "1.0";

std::string VerRecord(const SystemsRecord& sys) {
    return VendorRecord("VER", 4)
        .set(2, "1.8")
        .set(3, VendorText(sys.COMPANYNAME.clip()))
        .set(4, std::string("Dornvale, rev. ") + kCompanyFilesVersion)
        .line();
}

std::string DatRecord(const PeriodOfRun& period) {
    return VendorRecord("DAT", 6)
        .set(2, period.end ? Whole(year_of(period.end)) : "")
        .set(3, period.quarter)
        .set(4, period.month)
        .set(5, VendorDate(period.start))
        .set(6, VendorDate(period.end))
        .line();
}

std::string PimRecord(const ItemOfLine& item, std::string_view description) {
    return VendorRecord("PIM", 8)
        .set(2, VendorText(item.state + ItemKindOf(item.kind).name_suffix))
        .set(3, Whole(item.code))
        .set(4, VendorText(description.substr(0, 30)))
        .set(5, item.code < 9000 ? Whole(item.code) : "")
        .set(6, VendorText(item.state))
        .set(7, "F")
        .set(8, VendorText(item.account))
        .line();
}

namespace {

// Record layouts: field number and its source.
struct SysField {
    int number;
    std::string (*value)(const SystemsRecord&);
};
constexpr SysField kCmpFields[] = {
    {2, [](const SystemsRecord& s) { return VendorText(s.COMPANYNAME.clip()); }},
    {4, [](const SystemsRecord& s) { return VendorText(s.ADDRESS1.clip()); }},
    {5, [](const SystemsRecord& s) { return VendorText(s.ADDRESS2.clip()); }},
    {6, [](const SystemsRecord& s) { return VendorText(s.CITY.clip()); }},
    {7, [](const SystemsRecord& s) { return VendorText(s.STATE.clip()); }},
    {10, [](const SystemsRecord& s) { return VendorText(s.ZIP.clip()); }},
    {17, [](const SystemsRecord& s) { return VendorText(s.PHONE.clip()); }},
    {19, [](const SystemsRecord& s) { return VendorText(s.FAX.clip()); }},
    {21, [](const SystemsRecord& s) { return VendorText(s.FedTaxID.clip()); }},
};

struct EmpSource {
    const PREmpRecord& e;
    const PRPriorRecord* prior;
};
std::string PayRate(const PREmpRecord& e) {
    const std::string type = e.PayType.clip();
    if (type == "Hourly") return VendorAmount(Decimal::from_double(e.RegularRate, 2));
    if (type == "Salary") return VendorAmount(e.YearlySalary);
    return {};
}
struct EmpField {
    int number;
    std::string (*value)(const EmpSource&);
};
constexpr EmpField kEmpFields[] = {
    {2, [](const EmpSource& s) { return VendorText(s.e.FirstName.clip()); }},
    {3, [](const EmpSource& s) { return VendorText(s.e.Middle.clip()); }},
    {4, [](const EmpSource& s) { return VendorText(s.e.LastName.clip()); }},
    {6, [](const EmpSource& s) { return core::SsnDigits(s.e.SSN, core::NoSsn::Zeros); }},
    {7, [](const EmpSource& s) { return VendorText(s.e.Address1.clip()); }},
    {8, [](const EmpSource& s) { return VendorText(s.e.City.clip()); }},
    {11, [](const EmpSource& s) { return VendorText(s.e.State.clip()); }},
    {12, [](const EmpSource& s) { return VendorText(s.e.Zip.clip()); }},
    {23, [](const EmpSource& s) { return Mark(s.e.Sex.clip() == "Female"); }},
    {25, [](const EmpSource& s) { return VendorDate(s.e.HireDate); }},
    {26, [](const EmpSource& s) { return VendorDate(s.e.TerminationDate); }},
    {28, [](const EmpSource& s) { return VendorDate(s.e.BirthDate); }},
    {29, [](const EmpSource& s) { return PayRate(s.e); }},
    {30, [](const EmpSource& s) { return Whole(s.e.FedExempt.value().to_int64()); }},
    {31,
     [](const EmpSource& s) -> std::string {
         const std::string type = s.e.PayType.clip();
         return type == "Hourly" ? "H" : type == "Salary" ? "S" : "";
     }},
    {34, [](const EmpSource& s) { return VendorText(s.e.UnempState.clip()); }},
    {38, [](const EmpSource& s) { return VendorText(s.e.Phone.clip()); }},
    {40, [](const EmpSource& s) { return VendorText(s.e.WComp.clip()); }},
    {42, [](const EmpSource& s) { return VendorText(s.e.UnempState.clip()); }},
    {43, [](const EmpSource& s) { return std::string(s.e.MaritalStatus == 2 ? "Married" : "Single"); }},
    {44, [](const EmpSource& s) { return Whole(s.e.EmployeeID); }},
    {45, [](const EmpSource& s) { return Mark(s.prior && s.prior->W213a); }},
    {46, [](const EmpSource& s) { return Mark(s.prior && s.prior->W213b); }},
    {47, [](const EmpSource& s) { return Mark(s.prior && s.prior->W213c); }},
    {48, [](const EmpSource& s) { return Mark(s.e.DirectDeposit != 0); }},
    {49, [](const EmpSource& s) { return VendorText(s.e.Address2.clip()); }},
};
// What kEmpFields reads (change the two together).
constexpr std::string_view kEmpReadFields[] = {
    "EmployeeID",      "FirstName", "Middle",  "LastName",      "SSN",           "Address1",
    "Address2",        "City",      "State",   "Zip",           "Sex",           "HireDate",
    "TerminationDate", "BirthDate", "PayType", "RegularRate",   "YearlySalary",  "FedExempt",
    "UnempState",      "Phone",     "WComp",   "MaritalStatus", "DirectDeposit",
};

struct GenField {
    int number;
    std::string (*value)(const PRTransRecord&);
};
constexpr GenField kGenFields[] = {
    {2, [](const PRTransRecord& t) { return VendorDate(t.CheckDate); }},
    {3, [](const PRTransRecord& t) { return VendorAmount(t.GrossPay); }},
    {5, [](const PRTransRecord& t) { return VendorAmount(t.NetPay); }},
    {6, [](const PRTransRecord& t) { return VendorAmount(t.SSWages); }},
    {7, [](const PRTransRecord& t) { return VendorAmount(t.SSWithheld); }},
    {8, [](const PRTransRecord& t) { return VendorAmount(t.MCWages); }},
    {9, [](const PRTransRecord& t) { return VendorAmount(t.MCWithheld); }},
    {10, [](const PRTransRecord& t) { return VendorAmount(t.FedWages); }},
    {11, [](const PRTransRecord& t) { return VendorAmount(t.Federal); }},
    {12, [](const PRTransRecord& t) { return VendorAmount(t.FUTAWages); }},
    {17, [](const PRTransRecord& t) { return VendorAmount(t.REPORTEDTIPS); }},
    {18, [](const PRTransRecord& t) { return VendorAmount(t.FedUnemp); }},
    {19, [](const PRTransRecord& t) { return VendorAmount(t.FUTAWages); }},
    {21, [](const PRTransRecord& t) { return VendorDate(t.PeriodEndDate); }},
};
// What kGenFields reads, and the run's choice of paychecks (whose, paid, which).
constexpr std::string_view kPaycheckReadFields[] = {
    "TransID", "EmployeeID", "Paid",       "CheckDate",    "PeriodEndDate", "GrossPay",
    "NetPay",  "SSWages",    "SSWithheld", "MCWages",      "MCWithheld",    "FedWages",
    "Federal", "FUTAWages",  "FedUnemp",   "REPORTEDTIPS",
};

template <class Table, class Source>
std::string Fill(std::string_view kind, int fields, const Table& table, const Source& source) {
    VendorRecord r(kind, fields);
    for (const auto& f : table) r.set(f.number, f.value(source));
    return r.line();
}

}  // namespace

std::string CmpRecord(const SystemsRecord& sys) {
    return Fill("CMP", 35, kCmpFields, sys);
}

std::string EmpRecord(const PREmpRecord& emp, const PRPriorRecord* prior) {
    return Fill("EMP", 50, kEmpFields, EmpSource{emp, prior});
}

std::string GenRecord(const PRTransRecord& check) {
    return Fill("GEN", 21, kGenFields, check);
}

std::string ItemRecord(const ItemOfLine& item, Day check_date, Day period_end, const PRDetailRecord& line) {
    const bool comp = ItemKindOf(item.kind).comp;
    VendorRecord r(comp ? "ELI" : "ESI", 13);
    r.set(2, VendorText(item.state)).set(3, VendorDate(check_date)).set(4, Whole(item.code));
    if (!comp) r.set(5, VendorAmount(line.Amount));
    r.set(6, VendorAmount(line.Amount)).set(8, VendorAmount(item.amount)).set(13, VendorDate(period_end));
    return r.line();
}

namespace {
// What ItemsOfLine and ItemRecord read of a line, its paycheck and its description (PIM).
constexpr std::string_view kLineReadFields[] = {
    "TransID",        "Description",    "Amount",   "State",       "UnempState", "WCState", "StateWith",
    "StateUnempAccr", "StateUnempWith", "SDIEmplr", "SDIWithheld", "WCEmplr",    "WCEmple",
};
}  // namespace

std::span<const std::string_view> EmpRecordFields() {
    return kEmpReadFields;
}
std::span<const std::string_view> PaycheckRecordFields() {
    return kPaycheckReadFields;
}
std::span<const std::string_view> LineRecordFields() {
    return kLineReadFields;
}

std::vector<ItemOfLine> ItemsOfLine(const PRDetailRecord& line) {
    const std::string state = line.State.clip(), unemp = line.UnempState.clip(), comp = line.WCState.clip();
    const struct {
        ItemKind kind;
        const std::string& state;
        Decimal amount;
    } kinds[kItemKinds] = {
        {ItemKind::StateWithholding, state, Decimal::from_double(line.StateWith, 2)},
        {ItemKind::UnempEmployer, unemp, line.StateUnempAccr},
        {ItemKind::UnempEmployee, unemp, line.StateUnempWith},
        {ItemKind::DisabilityEmployer, state, line.SDIEmplr},
        {ItemKind::DisabilityEmployee, state, line.SDIWithheld},
        {ItemKind::CompEmployer, comp, line.WCEmplr},
        {ItemKind::CompEmployee, comp, line.WCEmple},
    };
    std::vector<ItemOfLine> items;
    for (const auto& k : kinds)
        if (!k.amount.is_zero())
            items.push_back({k.kind, k.state, StateItemCode(k.state, k.kind), {}, k.amount});
    return items;
}

}  // namespace qal::reports::quarterly::vendor
