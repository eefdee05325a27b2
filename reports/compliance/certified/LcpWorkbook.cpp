#include "reports/compliance/certified/LcpWorkbook.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <variant>

#include "core/SsnText.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDetail.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "reports/compliance/certified/PaycheckFigures.h"

namespace qal::reports::compliance::certified {

namespace {

using LcpCell = std::optional<std::variant<std::string, Decimal>>;  // nullopt: left empty

LcpCell lcp_text(const std::string& s) {
    return s.empty() ? LcpCell{} : LcpCell{s};
}
LcpCell lcp_amount(const Decimal& d) {
    return d.rounded(2).is_zero() ? LcpCell{} : LcpCell{d.rounded(2)};
}
LcpCell lcp_date(Day d) {
    return d == 0 ? LcpCell{} : LcpCell{trim(format_date(d, "@d02"))};
}
Decimal lcp_deduction_sum(const LcpPaycheck& p) {
    Decimal sum;
    for (const auto& [text, amount] : p.deductions) sum += amount;
    return sum;
}

struct LcpColumn {
    std::uint16_t column;  // 0-based, as the upload reads it
    std::string heading;
    std::function<LcpCell(const LcpPaycheck&)> value;
};

// The upload's columns; the rest of a row stays empty.
const std::vector<LcpColumn>& lcp_columns() {
    static const std::vector<LcpColumn> columns = [] {
        std::vector<LcpColumn> c = {
            {1, "Project Number", [](const LcpPaycheck& p) { return lcp_text(p.project_number); }},
            {2, "Contract ID", [](const LcpPaycheck& p) { return lcp_text(p.contract_id); }},
            {4, "Week Ending", [](const LcpPaycheck& p) { return lcp_date(p.week_end); }},
            {5, "Check Number", [](const LcpPaycheck& p) { return lcp_text(p.check_number); }},
            {6, "SSN",
             [](const LcpPaycheck& p) -> LcpCell {
                 if (!core::IsSsn(p.ssn)) return {};
                 return core::SsnText(p.ssn, p.may_see_ssn ? core::SsnShown::Full : core::SsnShown::LastFour,
                                      core::NoSsn::Blank, "***-**-");
             }},
            {7, "Employee ID", [](const LcpPaycheck& p) { return LcpCell{std::to_string(p.employee)}; }},
            {8, "Craft ID", [](const LcpPaycheck& p) { return lcp_text(p.craft); }},
            {9, "Craft Gross", [](const LcpPaycheck& p) { return lcp_amount(p.craft_gross); }},
            {10, "Total Gross", [](const LcpPaycheck& p) { return lcp_amount(p.paycheck_gross); }},
            {12, "Net Pay", [](const LcpPaycheck& p) { return lcp_amount(p.net); }},
        };
        static const char* const kKinds[] = {"Reg", "OT", "Prem"};
        for (std::uint16_t kind = 0; kind < 3; ++kind)
            for (std::uint16_t day = 0; day < 7; ++day) {
                c.push_back({static_cast<std::uint16_t>(13 + kind * 7 + day),
                             std::string(kKinds[kind]) + " Hours Day " + std::to_string(day + 1),
                             [kind, day](const LcpPaycheck& p) {
                                 const auto& hours = kind == 0 ? p.reg : kind == 1 ? p.ovt : p.prem;
                                 return lcp_amount(hours[day]);
                             }});
            }
        const std::vector<LcpColumn> rest = {
            {34, "Total Hours", [](const LcpPaycheck& p) { return LcpCell{p.hours.rounded(2)}; }},
            {42, "Federal Tax", [](const LcpPaycheck& p) { return lcp_amount(p.federal); }},
            {43, "Social Security", [](const LcpPaycheck& p) { return lcp_amount(p.social_security); }},
            {44, "Medicare", [](const LcpPaycheck& p) { return lcp_amount(p.medicare); }},
            {45, "State Tax", [](const LcpPaycheck& p) { return lcp_amount(p.state); }},
            {46, "SDI", [](const LcpPaycheck& p) { return lcp_amount(p.sdi); }},
            {49, "Other Deductions",
             [](const LcpPaycheck& p) {
                 return p.deductions.empty() ? LcpCell{} : LcpCell{lcp_deduction_sum(p).rounded(2)};
             }},
            {50, "Total Deductions",
             [](const LcpPaycheck& p) {
                 if (!p.paycheck) return LcpCell{};
                 return LcpCell{
                     (p.federal + p.social_security + p.medicare + p.state + p.sdi + lcp_deduction_sum(p))
                         .rounded(2)};
             }},
            {52, "Regular Rate", [](const LcpPaycheck& p) { return lcp_amount(p.rate_reg); }},
            {53, "Overtime Rate", [](const LcpPaycheck& p) { return lcp_amount(p.rate_ovt); }},
            {54, "Premium Rate", [](const LcpPaycheck& p) { return lcp_amount(p.rate_prem); }},
            {56, "Check Date", [](const LcpPaycheck& p) { return lcp_date(p.check_date); }},
            {57, "First Name", [](const LcpPaycheck& p) { return LcpCell{p.first_name}; }},
            {58, "Last Name", [](const LcpPaycheck& p) { return LcpCell{p.last_name}; }},
            {59, "Address 1", [](const LcpPaycheck& p) { return LcpCell{p.address1}; }},
            {60, "Address 2", [](const LcpPaycheck& p) { return LcpCell{p.address2}; }},
            {61, "City", [](const LcpPaycheck& p) { return LcpCell{p.city}; }},
            {62, "State", [](const LcpPaycheck& p) { return LcpCell{p.state_code}; }},
            {63, "Zip", [](const LcpPaycheck& p) { return LcpCell{p.zip}; }},
            {64, "Phone", [](const LcpPaycheck& p) { return LcpCell{p.phone}; }},
            {65, "Gender", [](const LcpPaycheck& p) { return LcpCell{p.sex.substr(0, 1)}; }},
            {66, "Ethnicity", [](const LcpPaycheck& p) { return LcpCell{p.ethnicity}; }},
            {85, "Deduction Detail",
             [](const LcpPaycheck& p) -> LcpCell {
                 if (p.deductions.empty()) return {};
                 std::string text;
                 for (const auto& [description, amount] : p.deductions)
                     text += (text.empty() ? "" : "\n") + clip(description) + ": " +
                             trim(format(amount, "@n-21.2"));
                 return text;
             }},
            {100, "Reserved", [](const LcpPaycheck&) { return LcpCell{Decimal()}; }},
        };
        c.insert(c.end(), rest.begin(), rest.end());
        return c;
    }();
    return columns;
}

}  // namespace

LcpTrackerWorkbook::LcpTrackerWorkbook() {
    for (const LcpColumn& c : lcp_columns()) book_.write_text(0, c.column, c.heading);
}

void LcpTrackerWorkbook::add(const LcpPaycheck& p) {
    ++rows_;
    for (const LcpColumn& c : lcp_columns()) {
        const LcpCell cell = c.value(p);
        if (!cell) continue;
        if (const auto* text = std::get_if<std::string>(&*cell))
            book_.write_text(rows_, c.column, *text);
        else
            book_.write_number(rows_, c.column, std::get<Decimal>(*cell).to_double());
    }
}

std::string LcpTrackerWorkbook::file_name(const std::string& folder, Day day, Time time) {
    char stamp[48];
    std::snprintf(stamp, sizeof stamp, "LCPUpload %04d-%02d-%02d %02d-%02d-%02d", year_of(day), month_of(day),
                  day_of(day), hours_of(time), minutes_of(time), seconds_of(time));
    const std::filesystem::path dir(folder);
    std::filesystem::path file = dir / (std::string(stamp) + ".xlsx");
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(file, ec); ++n)
        file = dir / (std::string(stamp) + " (" + std::to_string(n) + ").xlsx");
    return file.string();
}

std::vector<std::pair<std::string, Decimal>> paycheck_deduction_list(const PaycheckFigures& figures,
                                                                     std::uint32_t trans) {
    std::vector<std::pair<std::string, Decimal>> list;
    const auto add = [&list](const std::string& text, const Decimal& amount) {
        auto at = std::find_if(list.begin(), list.end(), [&text](const auto& e) { return e.first == text; });
        if (at == list.end())
            list.emplace_back(text, amount);
        else
            at->second += amount;
    };
    if (!figures.local.is_zero()) add("Local Withholding Tax", figures.local);
    for (const PaycheckDeduction& d : figures.deduction_lines)
        if (d.withheld()) add(d.name, d.amount);
    Access_PRDetail().Clear();
    PRDET.TransID = static_cast<std::int32_t>(trans);
    Access_PRDetail().Set(PRDET_KEYTRANSID, PRDET_KEYTRANSID);
    while (Access_PRDetail().Next() == data::Level::Benign &&
           PRDET.TransID == static_cast<std::int32_t>(trans)) {
        if (!PRDET.StateUnempWith.value().is_zero())
            add(PRDET.UnempState.clip() + " State Unemployment", PRDET.StateUnempWith.value());
        const Decimal comp = PRDET.AddWCEmple.value() + PRDET.WCEmple.value();
        if (!comp.is_zero()) add("Workers Comp", comp);
        if (!PRDET.LBEmple.value().is_zero()) add("Liability Ins", PRDET.LBEmple.value());
    }
    return list;
}

}  // namespace qal::reports::compliance::certified
