#pragma once
// Start-up and shut-down entries of the suite's sibling modules (QALDATA:INIT, QALDATA:KILL,
// QALMISC:INIT ...), registered by name. They do nothing but note that they were called, so the
// order the module calls them in can be checked.
#include <string>
#include <vector>

namespace qal::siblings {

struct SiblingEntryCall {
    std::string entry;     // "QALDATA:INIT"
    long long errors = 0;  // the two arguments of an INIT entry, as passed (0 = null)
    long long ini = 0;
};

// Adds the sixteen entries to the procedure table; a second call changes nothing.
void register_sibling_entries();

std::vector<SiblingEntryCall> sibling_entry_calls();
void clear_sibling_entry_calls();

}  // namespace qal::siblings
