#pragma once
// The two export files of a W-2 run.
#include "platform/data/records/PRLimits.h"

namespace qal::reports::w2 {

// The electronic filing file of the definition, copied to its export path.
void WriteElectronicFile(const PRLimitsRecord& definition);
// The plain CSV file of the run's W-2 records at the definition's export path.
void WriteW2Csv(const PRLimitsRecord& definition);

}  // namespace qal::reports::w2
