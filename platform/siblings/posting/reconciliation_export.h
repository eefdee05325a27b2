#pragma once
// The account-reconciliation file of a check run, written after the run is committed: one line
// per payment from the checking account, for the bank's reconciliation. Its settings are the
// JCLimits row of report and title "AP Check Export" enabled for the account.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/siblings/posting/ledger.h"

namespace qal::posting {

// Writes the file when an enabled definition names the checking account; the reason it could not
// be written, or empty. The file is complete or absent.
std::string export_reconciliation(const std::vector<LedgerRow>& rows, const std::string& checking);

// The file the account's enabled definition names; empty when none is written for it.
std::string reconciliation_file(const std::string& checking);

// The file written again, whole, from the ledger rows of the check run of journal as they stand
// now (a reprint gave some of its checks new numbers); the reason, or empty.
std::string export_reconciliation_of_journal(std::uint32_t journal, const std::string& checking);

// After a run of the account was undone: the file says what the data says again, that of the
// latest check run of the account still standing, or is gone when there is none or when the file
// was not there before the undone run. The reason it could not be written, or empty.
std::string export_reconciliation_after_undo(const std::string& checking, bool existed_before);

}  // namespace qal::posting
