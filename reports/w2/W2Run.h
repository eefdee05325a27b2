#pragma once
// The steps of a W-2 run the server procedure takes in turn.
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/data/records/PRLimits.h"
#include "platform/runtime/decimal.h"

namespace qal::reports::w2 {

// The whole run of the definition whose id stands in ReportFilter; answers the response.
int RunW2Definition();
// The filing copies, the W-3, the employee copies, the e-mail and the export file, as the
// definition asks.
void PrintRunOutputs(const PRLimitsRecord& definition);
// What the run takes of each employee's row ("PREmp") and of the prior record ("PRPrior") when it
// reads part of them; empty for another file.
std::span<const std::string_view> W2RunFieldsRead(std::string_view file);
// Splits the employee copies' PDF into each employee's own W-2 PDF in the user's folder,
// protected by the employee's voucher password, mails them through EmailVouchers ("W2s") and
// deletes them and the temporary PDF after.
void EmailEmployeeW2s();

}  // namespace qal::reports::w2
