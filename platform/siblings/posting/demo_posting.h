#pragma once
// The demo company's first payroll: the ledger accounts and periods the posting needs, three
// employees and a batch of their timesheets written directly, posted through POSTINGCONTROL.
#include <string>

namespace qal::posting {

// Appends each paycheck's gross, taxes and net and the ledger's balance to report; false when the
// posting did not complete (its message is in the report).
bool DemoPosting(std::string& report);

}  // namespace qal::posting
