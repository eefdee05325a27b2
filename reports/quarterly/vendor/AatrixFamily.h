#pragma once
// The saved form definitions of the e-filing forms vendor: printing one runs the export.
#include "core/ReportLimitsList.h"

namespace qal::reports::quarterly::vendor {

inline constexpr core::ReportFamily kAatrixFamily{
    .report = "Aatrix",
    .favourite_name = "P/R Payroll Forms",
    .list_caption = "Payroll Forms",
    .help = "html/PR_Generate_Forms.htm",
    .form = "UpdateAatrix",
    .print = "",
    .refuses_read_only = true,
};

}  // namespace qal::reports::quarterly::vendor
