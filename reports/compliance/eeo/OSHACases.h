#pragma once
// The injury and illness cases of an OSHA definition, one scan for the three forms: history entries
// with a case number, of the employees the definition selects (all, a range, a list and its
// user-defined tests), for the log and its summary those completed in the reporting year, for the
// incident report those completed in its dates or the one entry handed over; and the log's counts.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/records/PREmpHst.h"
#include "platform/data/records/PRLimits.h"
#include "reports/compliance/eeo/EEODefinition.h"

namespace qal::reports::compliance::eeo {

struct OSHACase {
    PREmpHstRecord entry;
    std::string employee_name;  // PRE:FullName
};

enum class CaseScan { Log, Incidents };

// The cases of the definition in the PRLIM buffer. For incidents, record (the history entry's id,
// 0 for the definition's selection) names the one entry. The log's cases are sorted by date.
std::vector<OSHACase> scan_cases(CaseScan scan, std::uint32_t record = 0);
// The counts of the log's columns G to L and (1) to (6).
OSHACounters count_cases(const std::vector<OSHACase>& cases);
// Refuses a user without the confidential right, with the message, for the forms with names.
bool refuse_confidential_form(const char* form);

}  // namespace qal::reports::compliance::eeo

namespace qal::reports::compliance::eeo {
// The definition handed over, read without moving the PRLIM buffer (a layout's paper follows it);
// an empty record when there is none.
PRLimitsRecord handed_over_definition_row();
}  // namespace qal::reports::compliance::eeo
