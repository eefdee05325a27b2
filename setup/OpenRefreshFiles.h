#pragma once
// The data files of the federal tax refresh, opened first and closed last by each run.

namespace qal::setup {

// Opens PRTaxItm with its related files, PRTAXYR, Systems, USERLOG and PRTaxTbl, and marks the
// refresh's files open on this thread. Always answers false ("go on").
bool OpenRefreshFiles();
// Closes what OpenRefreshFiles opened, once; nothing when the mark is not set.
bool CloseRefreshFiles();
bool RefreshFilesOpen();

}  // namespace qal::setup
