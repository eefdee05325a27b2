#pragma once
// The account-reconciliation file of a check run, written after the run is committed: one line
// per payment from the checking account, for the bank's reconciliation. Its settings are the
// JCLimits row of report and title "AP Check Export" enabled for the account.
#include <string>
#include <vector>

#include "platform/siblings/posting/ledger.h"

namespace qal::posting {

// Writes the file when an enabled definition names the checking account; the reason it could not
// be written, or empty. The file is complete or absent.
std::string export_reconciliation(const std::vector<LedgerRow>& rows, const std::string& checking);

}  // namespace qal::posting
