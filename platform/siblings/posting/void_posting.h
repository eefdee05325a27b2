#pragma once
// Voids of posted paychecks ("V" timesheet headers): the paycheck stays, a reversing paycheck
// negates every amount, hour and base with negated copies of its rows and ledger entries, and the
// two point at each other through PRTR:Voided.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/records/PRTimHd.h"
#include "platform/siblings/posting/ledger.h"
#include "platform/siblings/posting/paycheck_source.h"

namespace qal::posting {

// Row positions of the paid paychecks a "V" header voids; a problem line when there are none or
// one is voided already.
std::vector<std::int64_t> void_targets(const PRTimHdRecord& header, std::string& problem);

// Writes the reversal of each target (and, for a check-only void "C", a new unpaid copy) and
// adds the negated ledger rows to rows.
void post_void(const PRTimHdRecord& header, const std::vector<std::int64_t>& targets, const PostingContext& ctx,
               SetupReader& setup, std::vector<LedgerRow>& rows);

}  // namespace qal::posting
