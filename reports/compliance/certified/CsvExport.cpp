#include "reports/compliance/certified/CsvExport.h"

#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"

namespace qal::reports::certified {

std::string_view csv_header() {
    return "FirstName,Middle,LastName,SSN,CraftCode,CraftDescription,Day1RegHours,Day1OvtHours,Day1PremHours,"
           "Day2RegHours,Day2OvtHours,Day2PremHours,Day3RegHours,Day3OvtHours,Day3PremHours,Day4RegHours,"
           "Day4OvtHours,Day4PremHours,Day5RegHours,Day5OvtHours,Day5PremHours,Day6RegHours,Day6OvtHours,"
           "Day6PremHours,Day7RegHours,Day7OvtHours,Day7PremHours,RegRate,OvtRate,PremRate,CraftHours,"
           "RegFringeRate,OvtFringeRate,PremFringeRate,FederalWith,SocSecWith,MedicareWith,StateWith,"
           "Deductions,"
           "GrossPay,NetPay";
}

std::string csv_quoted(std::string_view value) {
    std::string out = "\"";
    for (char c : value) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

std::string csv_row(const CsvWorker& w, const CraftBlock& b, const PaycheckFigures& f,
                    const Decimal& social_security, const Decimal& medicare) {
    // Only the last four digits of the nine-digit number, leading zeros kept.
    std::string ssn = "000-00-";
    if (w.may_see_ssn) ssn += format_integer(w.ssn, "@n09").substr(5, 4);
    std::string row;
    for (const std::string& text : {w.first, w.middle, w.last, ssn, w.craft, w.craft_text})
        row += (row.empty() ? "" : ",") + csv_quoted(clip(text));
    const auto number = [&row](const Decimal& d) { row += "," + d.to_string(); };
    for (std::size_t k = 0; k < 7; ++k) {
        number(b.reg[k]);
        number(b.ovt[k]);
        number(b.prem[k]);
    }
    for (const Decimal* d : {&b.rate_reg, &b.rate_ovt, &b.rate_prem, &b.hours, &b.fringe_rate_reg,
                             &b.fringe_rate_ovt, &b.fringe_rate_prem, &f.federal, &social_security, &medicare,
                             &f.state, &f.deductions, &f.gross, &f.net})
        number(*d);
    return row;
}

}  // namespace qal::reports::certified
