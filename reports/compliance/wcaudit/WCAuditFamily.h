#pragma once
// The workers-compensation audit family: "WC Audit" definitions, their list, form and dispatch,
// and the five reports, on the audit engine the liability audits share.
#include "reports/compliance/glaudit/AuditDefinition.h"

namespace qal::reports::compliance::wcaudit {

inline constexpr core::ReportFamily kWCAuditDefinitions{
    "WC Audit",
    "P/R Workers Comp Audit Report",
    "Workers Compensation Audit",
    "html/PR_Workers_Compensation_Audit.htm",
    "UpdateWCAuditLimits",
    "PRINTWCSERVER",
    core::IdHandover::ReportFilter,
    // Read-only users print; the list's and the form's writes are refused.
    true,
};

// The family as the audit engine takes it.
const glaudit::AuditFamily& wc_audit_family();

}  // namespace qal::reports::compliance::wcaudit
