#pragma once
// Voids of posted paychecks. The paycheck stays; a reversing paycheck negates every amount, hour
// and base with negated copies of its rows and ledger entries, and the two point at each other
// through PRTR:Voided.
//   "V" (void type "B" or any but "C"): a paid check, undone; its timesheet given back.
//   "V" with void type "C": the check alone; a new unpaid copy is listed for the next run.
//   "S": an unpaid paycheck (PRTH:VOIDTRANSID), undone and closed; its timesheet given back.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/siblings/posting/commissions.h"
#include "platform/siblings/posting/ledger.h"
#include "platform/siblings/posting/paycheck_source.h"

namespace qal::posting {

// Row positions of the paychecks a void header reverses; a problem line when there are none or
// one is voided already.
std::vector<std::int64_t> void_targets(const PRTimHdRecord& header, std::string& problem);

// A timesheet a void gives back to its batch (PRTH:VOIDBATCH), rebuilt from the posted lines.
struct RecreatedTimesheet {
    std::uint16_t batch = 0;
    std::uint32_t employee = 0;
    Day period_end = 0;
    std::vector<PRDetailRecord> lines;
    std::vector<std::vector<PaidCommission>> commissions;  // per line: taken back, to be marked again
};

// Writes the reversal of each target (and, for a check-only void, a new unpaid copy), adds the
// negated ledger rows to rows and the timesheets to give back to recreate.
void post_void(const PRTimHdRecord& header, const std::vector<std::int64_t>& targets,
               const PostingContext& ctx, SetupReader& setup, std::vector<LedgerRow>& rows,
               std::vector<RecreatedTimesheet>& recreate);

// Writes the given-back timesheets: after the batches are emptied, so a void naming its own
// batch keeps its timesheet.
void recreate_timesheets(const std::vector<RecreatedTimesheet>& timesheets);

}  // namespace qal::posting
