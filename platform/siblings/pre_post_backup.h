#pragma once
// PREPOSTBACKUP of the shared module: a complete, consistent copy of the company database made
// before a posting, kept in the company's backup folder ("Backup" in the company data folder)
// under a name of the date and time ("PrePosting 20261217 223015.db").
#include <string>

namespace qal::siblings {

std::string BackupFolder();
// The copy's path, "" (after a message) when it could not be made.
std::string MakePrePostingBackup();

}  // namespace qal::siblings
