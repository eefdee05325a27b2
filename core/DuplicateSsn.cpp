#include "core/DuplicateSsn.h"

#include "core/SsnText.h"
#include "platform/data/globals.h"
#include "platform/data/records/Systems.h"

namespace qal::core {

bool WarnsDuplicateSsn() {
    auto& systems = Access_Systems();
    systems.Set();
    return systems.Next() == data::Level::Benign && SYS.WARNDUPLICATESSN != 0;
}

std::string DuplicateSsnText(std::int32_t ssn, std::uint32_t other_id, std::string_view other_name,
                             bool other_executive, std::string_view line_break) {
    std::string text = "Social Security Number " + SsnFormatted(ssn, NoSsn::Zeros) +
                       " has already been entered for" + std::string(line_break);
    if (other_executive && EXECPR == 0) return text + "another employee.";
    text += "employee number " + std::to_string(other_id);
    if (!other_name.empty()) text += ", " + std::string(other_name);
    return text + ".";
}

}  // namespace qal::core
