#include "core/DuplicateSsn.h"

#include "platform/data/globals.h"
#include "platform/data/records/Systems.h"

namespace qal::core {

std::string SsnText(std::int32_t ssn) {
    std::string digits = std::to_string(ssn < 0 ? -static_cast<long long>(ssn) : ssn);
    if (digits.size() < 9) digits.insert(0, 9 - digits.size(), '0');
    return digits.substr(0, digits.size() - 6) + "-" + digits.substr(digits.size() - 6, 2) + "-" +
           digits.substr(digits.size() - 4);
}

bool WarnsDuplicateSsn() {
    auto& systems = Access_Systems();
    systems.Set();
    return systems.Next() == data::Level::Benign && SYS.WARNDUPLICATESSN != 0;
}

std::string DuplicateSsnText(std::int32_t ssn, std::uint32_t other_id, std::string_view other_name,
                             bool other_executive, std::string_view line_break) {
    std::string text = "Social Security Number " + SsnText(ssn) + " has already been entered for" +
                       std::string(line_break);
    if (other_executive && EXECPR == 0) return text + "another employee.";
    text += "employee number " + std::to_string(other_id);
    if (!other_name.empty()) text += ", " + std::string(other_name);
    return text + ".";
}

}  // namespace qal::core
