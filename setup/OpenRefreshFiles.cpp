#include "setup/OpenRefreshFiles.h"

#include "platform/data/records/PRTAXYR.h"
#include "platform/data/records/PRTaxItm.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/USERLOG.h"

namespace qal::setup {
namespace {

// Data files are per thread, so is the mark of what the refresh opened.
thread_local bool files_open = false;

}  // namespace

bool OpenRefreshFiles() {
    (void)Relate_PRTaxItm().Open();
    (void)Relate_PRTAXYR().Open();
    (void)Relate_Systems().Open();
    (void)Relate_USERLOG().Open();
    (void)Access_PRTaxTbl().Open();
    files_open = true;
    return false;
}

bool CloseRefreshFiles() {
    if (!files_open) return false;
    (void)Relate_PRTaxItm().Close();
    (void)Relate_PRTAXYR().Close();
    (void)Relate_Systems().Close();
    (void)Relate_USERLOG().Close();
    (void)Access_PRTaxTbl().Close();
    files_open = false;
    return false;
}

bool RefreshFilesOpen() {
    return files_open;
}

}  // namespace qal::setup
