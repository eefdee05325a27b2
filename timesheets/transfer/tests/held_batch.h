#pragma once
// The batch the payroll processing window holds open for the signed-in user, as its Import
// buttons leave it: the batch marked in use by the user and named held.
#include <gtest/gtest.h>

#include "platform/data/globals.h"
#include "platform/data/records/PRBatch.h"
#include "timesheets/TimesheetGlobals.h"

namespace qal::transfer {

inline void HoldImportBatch(std::uint16_t batch) {
    PRB = PRBatchRecord{};
    PRB.BatchID = batch;
    const bool found = Access_PRBatch().TryFetch(PRB_KEYBATCHID) == data::Level::Benign;
    if (!found) {
        PRB = PRBatchRecord{};
        PRB.BatchID = batch;
        PRB.SortID = batch;
        PRB.Description = "Batch " + std::to_string(batch);
    }
    PRB.INUSE = UserID.clip();
    EXPECT_EQ(found ? Access_PRBatch().TryUpdate() : Access_PRBatch().TryInsert(), data::Level::Benign);
    timesheets::HeldBatchID = batch;
}

}  // namespace qal::transfer
