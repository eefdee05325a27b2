#include "paychecks/run/CheckRunTransaction.h"

#include <initializer_list>

#include "platform/data/backend.h"
#include "platform/data/database.h"
#include "platform/data/file_manager.h"
#include "platform/data/records/GLBal.h"
#include "platform/data/records/GLBank.h"
#include "platform/data/records/GLTrans.h"
#include "platform/data/records/PRCHist.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PREmpL.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorD.h"
#include "platform/data/records/PRPriorL.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/PostLog.h"
#include "platform/data/records/Systems.h"

namespace qal::paychecks {

namespace {
constexpr int kWaitMilliseconds = 5000;
}  // namespace

std::string PrepareCheckRunFiles() {
    const std::initializer_list<data::FileManager*> files = {
        &Access_PREmp(),    &Access_PRTrans(), &Access_PRTRANSALIAS(), &Access_PRTDed(),   &Access_PREmpD(),
        &Access_PREmpS(),   &Access_PREmpL(),  &Access_GLTrans(),      &Access_GLBal(),    &Access_GLBank(),
        &Access_Systems(),  &Access_PostLog(), &Access_PRPrior(),      &Access_PRPriorL(), &Access_PRPriorS(),
        &Access_PRPriorD(), &Access_PRCHist()};
    for (data::FileManager* f : files)
        if (f->UseFile() != data::Level::Benign) return f->name();
    return {};
}

bool BeginCheckRunTransaction() {
    data::Backend* b = data::thread_backend();
    if (!b || b->in_transaction()) return false;
    return b->begin(kWaitMilliseconds).ok();
}

bool CheckRunTransactionOpen() {
    data::Backend* b = data::thread_backend();
    return b && b->in_transaction();
}

bool RollBackCheckRun() {
    data::Backend* b = data::thread_backend();
    if (!b || !b->in_transaction()) return false;
    const bool ok = b->rollback().ok();
    data::note_rollback();
    return ok;
}

}  // namespace qal::paychecks
