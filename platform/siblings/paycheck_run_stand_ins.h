#pragma once
// Stand-ins of the sibling procedures the paycheck run calls by name: the data-integrity check
// before a run, the account-reconciliation file name test, the other users' posting clearance
// and the fiscal-period picker of the ledger.
#include <string>
#include <string_view>

namespace qal::siblings {

// TESTACCOUNTRECONCILIATIONSETUP's answer for a file name: "Invalid", "NoFilename",
// "BadFolder", "AddExtension" or "OK".
std::string TestAccountReconciliationSetup(std::string_view file_name);

void register_data_integrity_progress();      // DATAINTEGRITYPROGRESS
void register_test_account_reconciliation();  // TESTACCOUNTRECONCILIATIONSETUP
void register_get_posting_clearance();        // GETPOSTINGCLEARANCE
void register_browse_gl_fiscal();             // BROWSEGLFISCAL

// All four; a second call changes nothing.
void register_paycheck_run_stand_ins();

}  // namespace qal::siblings
