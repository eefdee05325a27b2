#pragma once
// Replacement check PDFs: the payments of a ledger row or a journal that have no PDF kept with
// them are printed again, to PDF only, through the check run's dispatch, and the files attached.
#include <cstdint>

namespace qal::paychecks {

// The selection of the replacement under way, for the attach step: a ledger record id, or a
// journal number when the id is 0. Both are 0 outside a replacement. One per thread.
struct ReplacementSelection {
    std::int32_t RecordID = 0;
    std::int32_t JournalNo = 0;
};
ReplacementSelection& Replacement();

// Exactly one argument is not 0; when both are, the record id decides. A call with both 0 changes
// nothing.
void CREATEREPLACEMENTCHECKPDF(std::int32_t record_id, std::int32_t journal_no);

}  // namespace qal::paychecks
