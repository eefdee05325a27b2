#include "timesheets/transfer/import/ImportLayout.h"

#include <algorithm>
#include <array>

#include "core/ExportFileName.h"
#include "platform/runtime/text.h"

namespace qal::transfer {
namespace {

using V = ValueKind;
constexpr FieldCode kTimeCodes[] = {
    {'E', "Employee ID", "Employee ID", V::Whole},
    {'X', "External Emp ID", "External Employee ID", V::Text},
    {'^', "Employee Name", "Not Used", V::Text},
    {'<', "Employee First Name", "Employee First Name", V::Text},
    {'>', "Employee Last Name", "Employee Last Name", V::Text},
    {'D', "Date", "Date", V::Date},
    {'v', "Hours", "Hours", V::Hours},
    {'R', "Regular Hours", "Regular Hours", V::Hours},
    {'O', "Overtime Hours", "Overtime Hours", V::Hours},
    {'P', "Premium Hours", "Premium Hours", V::Hours},
    {'r', "Regular Earnings", "Regular Earnings", V::Shifted},
    {'o', "Overtime Earnings", "Overtime Earnings", V::Shifted},
    {'p', "Premium Earnings", "Premium Earnings", V::Shifted},
    {'b', "Regular Rate", "Regular Rate", V::Shifted},
    {'c', "Overtime Rate", "Overtime Rate", V::Shifted},
    {'d', "Premium Rate", "Premium Rate", V::Shifted},
    {'y', "Rate Type", "Rate Type", V::Text},
    {'a', "Salary Amount", "Salary Amount", V::Shifted},
    {'A', "Other Pay Amount", "Other Pay Amount", V::Shifted},
    {'t', "Reported Tips", "Reported Tips", V::Shifted},
    {'h', "Retained Tips", "Retained Tips", V::Shifted},
    {'W', "Piecework Units", "Regular Hours", V::Hours},
    {'S', "Start Time", "Start Time", V::Time},
    {'F', "Finish Time", "Finish Time", V::Time},
    {'s', "Start Time 2", "Start Time 2", V::Time},
    {'f', "Finish Time 2", "Finish Time 2", V::Time},
    {'C', "Cost Distribution", "Import Code", V::ImportCode},
    {'G', "GL Account", "GL Account", V::Text},
    {'1', "Job ID", "Job ID", V::Text},
    {'2', "Cost Code", "Cost Code", V::CostCode},
    {'3', "Equipment ID", "Equipment ID", V::Text},
    {'4', "Cost Category", "Cost Category", V::Text},
    {'5', "Description", "Description", V::Text},
    {'6', "Timesheet Type", "Timesheet Type", V::Text},
    {'7', "Deduction Number", "Deduction", V::Whole},
    {'8', "Certified Craft", "Certified Craft", V::Text},
    {'9', "Workers Comp Craft", "Work Comp Craft", V::Text},
    {'w', "Workers Comp State", "Work Comp State", V::Text},
    {'L', "Gen Liability Craft", "Liability Craft", V::Text},
    {'l', "Gen Liability State", "Liability State", V::Text},
    {'T', "State", "State", V::Text},
    {'Y', "Unemployment State", "Unemp State", V::Text},
    {'%', "Locality 1", "Locality 1", V::Text},
    {'&', "Locality 2", "Locality 2", V::Text},
    {'#', "Fringe Table", "Fringe Table", V::Whole},
    {']', "Fed Withholding Amount", "Fed Tax", V::Shifted},
    {'}', "State Withholding Amount", "State Tax", V::Shifted},
    {'H', "Other Pay ID", "Other Pay", V::Number},
    {'e', "Equipment Used", "Equipment Used", V::Text},
    {'U', "Unused", "Not Used", V::Skip},
};

constexpr const char* kDateFormats[] = {"MM/DD/YY",   "MM-DD-YY", "MMDDYY",     "MM/DD/YYYY", "MM-DD-YYYY",
                                        "MMDDYYYY",   "DD/MM/YY", "DD-MM-YY",   "DDMMYY",     "DD/MM/YYYY",
                                        "DD-MM-YYYY", "DDMMYYYY", "YYYY-MM-DD", "YYYYMMDD"};

constexpr PreviewColumn kPreviewColumns[] = {
    {"Employee Name", 80, false, 2, "Employee Name", "s50"},
    {"Employee ID", 30, true, 1, "Emp ID", "n_5"},
    {"External Employee ID", 40, false, 2, "Ext Emp ID", "s20"},
    {"Employee First Name", 40, false, 2, "First Name", "s20"},
    {"Employee Last Name", 40, false, 2, "Last Name", "s20"},
    {"Import Code", 50, false, 2, "Import Code", "s60"},
    {"Date", 37, true, 1, "Date", "d01b"},
    {"Hours", 40, true, 1, "Hours", "n-10.2"},
    {"Regular Hours", 40, true, 1, "Reg Hrs", "n-10.2"},
    {"Overtime Hours", 40, true, 1, "Ovt Hrs", "n-10.2"},
    {"Premium Hours", 40, true, 1, "Prem Hrs", "n-10.2"},
    {"Rate Type", 40, false, 1, "Rate Type", "s2"},
    {"Start Time", 40, true, 1, "Start", "t3"},
    {"Finish Time", 40, true, 1, "Finish", "t3"},
    {"Start Time 2", 40, true, 1, "Start 2", "t3"},
    {"Finish Time 2", 40, true, 1, "Finish 2", "t3"},
    {"GL Account", 40, false, 2, "Account", "s10"},
    {"Job ID", 40, false, 2, "Job ID", "s10"},
    {"Cost Code", 56, false, 2, "Cost Code", "s14"},
    {"Equipment ID", 40, false, 2, "Equip ID", "s10"},
    {"Cost Category", 56, false, 2, "Category", "s14"},
    {"Description", 100, false, 2, "Description", "s50"},
    {"Timesheet Type", 25, true, 2, "Type", "n1b"},
    {"Deduction", 20, true, 1, "Ded", "n3b"},
    {"Certified Craft", 40, false, 2, "Cert", "s10"},
    {"Work Comp Craft", 40, false, 2, "WC Craft", "s10"},
    {"Work Comp State", 40, false, 2, "WC State", "s2"},
    {"Liability Craft", 40, false, 2, "LB Craft", "s10"},
    {"Liability State", 40, false, 2, "LB State", "s2"},
    {"State", 40, false, 2, "State", "s2"},
    {"Unemp State", 50, false, 2, "Unemp State", "s2"},
    {"Locality 1", 40, false, 2, "Local 1", "s5"},
    {"Locality 2", 40, false, 2, "Local 2", "s5"},
    {"Fringe Table", 25, true, 1, "Fringe", "n3b"},
    {"Fed Tax", 40, true, 1, "Fed Tax", "n14.2"},
    {"State Tax", 40, true, 1, "State Tax", "n14.2"},
    {"Other Pay", 40, true, 1, "Other Pay", "n3b"},
    {"Regular Earnings", 50, true, 1, "Reg Earnings", "n-14.2"},
    {"Overtime Earnings", 50, true, 1, "Ovt Earnings", "n-14.2"},
    {"Premium Earnings", 50, true, 1, "Prem Earnings", "n-14.2"},
    {"Regular Rate", 50, true, 1, "Reg Rate", "n14.2"},
    {"Overtime Rate", 50, true, 1, "Ovt Rate", "n14.2"},
    {"Premium Rate", 50, true, 1, "Prem Rate", "n14.2"},
    {"Salary Amount", 50, true, 1, "Salary Amount", "n-14.2"},
    {"Other Pay Amount", 50, true, 1, "Other Pay Amount", "n-14.2"},
    {"Reported Tips", 40, true, 1, "Rep Tips", "n-10.2"},
    {"Retained Tips", 40, true, 1, "Ret Tips", "n-10.2"},
    {"Equipment Used", 40, false, 2, "Equip Used", "s10"},
};

// A fixed field as the runtime joins it: blank-padded to its width.
template <std::size_t N>
std::string padded(const FixedString<N>& f) {
    std::string s = f.str();
    s.resize(N, ' ');
    return s;
}

}  // namespace

std::span<const FieldCode> TimeFieldCodes() {
    return kTimeCodes;
}

const FieldCode* FindTimeCode(char code) {
    for (const auto& c : kTimeCodes)
        if (c.code == code) return &c;
    return nullptr;
}

char TimeCodeOfName(std::string_view name) {
    for (const auto& c : kTimeCodes)
        if (text_equal(c.name, name)) return c.code;
    return 'U';
}

std::string TimeNameOfCode(char code) {
    const FieldCode* c = FindTimeCode(code);
    return c ? c->name : "Unused";
}

std::vector<LayoutEntry> DecodeLayout(std::string_view layout, bool stop_at_hashes) {
    const std::string s = clip(layout);
    std::vector<LayoutEntry> out;
    for (std::size_t i = 0; i + 3 <= s.size(); i += 3) {
        if (stop_at_hashes && s.compare(i, 3, "###") == 0) break;
        LayoutEntry e;
        e.code = s[i];
        const char a = s[i + 1], b = s[i + 2];
        e.length = (a >= '0' && a <= '9' ? a - '0' : 0) * 10 + (b >= '0' && b <= '9' ? b - '0' : 0);
        out.push_back(e);
    }
    return out;
}

std::string EncodeLayout(std::span<const LayoutEntry> entries) {
    std::string s;
    for (const auto& e : entries) {
        const int n = std::clamp(e.length, 0, 99);
        s += e.code;
        s += static_cast<char>('0' + n / 10);
        s += static_cast<char>('0' + n % 10);
    }
    if (s.size() > kLayoutWidth) s.resize(kLayoutWidth);
    return s;
}

std::string StoredLayout(const PRLimitsRecord& d) {
    return clip(padded(d.NameFrom) + padded(d.NameTo) + padded(d.Groups));
}

void StoreLayout(PRLimitsRecord& d, std::string_view layout) {
    const std::string s = clip(layout.substr(0, std::min(layout.size(), kLayoutWidth)));
    d.NameFrom = sub(s, 1, 50);
    d.NameTo = s.size() > 50 ? sub(s, 51, 50) : std::string();
    d.Groups = s.size() > 100 ? sub(s, 101, 30) : std::string();
}

std::string DefinitionFile(const PRLimitsRecord& d) {
    return clip(padded(d.W2Filename) + d.Filename.str());
}

bool StoreDefinitionFile(PRLimitsRecord& d, std::string_view name) {
    const std::string s = clip(name);
    if (!core::PathFitsField(s, kFileNameWidth)) return false;
    d.W2Filename = sub(s, 1, 60);
    d.Filename = s.size() > 60 ? sub(s, 61, 100) : std::string();
    return true;
}

std::span<const char* const> ImportDateFormats() {
    return kDateFormats;
}

const PreviewColumn* FindPreviewColumn(std::string_view list_name) {
    for (const auto& c : kPreviewColumns)
        if (text_equal(c.list_name, list_name)) return &c;
    return nullptr;
}

}  // namespace qal::transfer
