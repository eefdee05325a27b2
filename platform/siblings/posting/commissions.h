#pragma once
// Commissions paid through timesheet lines: an ARInvC row marked for a line (ARIC:TIMHDID,
// ARIC:TimDetID, ARIC:AMOUNTTOPAY) is paid when the line posts, and a void takes it back.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/data/records/PRTimDet.h"
#include "platform/runtime/decimal.h"

namespace qal::posting {

struct CommissionMark {
    std::size_t line = 0;       // index of the timesheet line
    std::int64_t position = 0;  // the ARInvC row
    Decimal amount;
};

// The marks of a timesheet's commission lines, in line order.
std::vector<CommissionMark> commission_marks(std::uint32_t timesheet,
                                             const std::vector<PRTimDetRecord>& lines);
Decimal commission_total(const std::vector<CommissionMark>& marks);

// Pays the marks of a posted paycheck (detail_ids: the new PRDET:DETAILID of each line): one
// ARINVCP row each, the reconciled amount raised, ARIC:Paid once nothing is left to pay, the
// mark released. Throws WriteFailed.
void pay_commissions(const std::vector<CommissionMark>& marks, std::uint32_t trans_id,
                     const std::vector<std::uint32_t>& detail_ids);

// A commission taken back by a void: ARIC:CommissionID and the amount paid.
using PaidCommission = std::pair<std::uint32_t, Decimal>;

// Deletes the ARINVCP rows of a posted line, lowers the reconciled amounts and leaves the
// commissions unpaid again.
std::vector<PaidCommission> take_back_commissions(std::uint32_t detail_id);

// Moves the ARINVCP rows of a posted line to another paycheck's line.
void repoint_commissions(std::uint32_t from_detail, std::uint32_t trans_id, std::uint32_t to_detail);

// Marks a commission again for a timesheet line, unless another line holds its mark already.
void mark_commission(const PaidCommission& commission, std::uint32_t timesheet, std::uint32_t detail);

}  // namespace qal::posting
