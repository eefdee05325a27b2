#pragma once
// The employee file some time systems deliver beside the time file (its name with "PXE" for the
// time file's "PXP"): fixed-position lines that add the employees not on file and bring the
// others up to date, each change of an employee noted in one automatic history entry. All of
// it in one unit of work: a failure leaves the employees as they were.
#include <string>
#include <string_view>

#include "platform/data/records/PRLimits.h"

namespace qal::transfer {

// The companion file of a time file; empty when the name holds no "PXP".
std::string CompanionEmployeeFile(std::string_view time_file);
// Runs the import for the definition's time file; never stops the preview.
void ImportEmployeeInfo(const PRLimitsRecord& definition);

}  // namespace qal::transfer
