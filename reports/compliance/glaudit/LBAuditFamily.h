#pragma once
// The general-liability audit family: "LB Audit" definitions, their list, form and dispatch, and
// the reports, on the audit engine the workers-compensation audits share.
#include "reports/compliance/glaudit/AuditDefinition.h"

namespace qal::reports::compliance::glaudit {

inline constexpr core::ReportFamily kLBAuditDefinitions{
    "LB Audit",
    "P/R Gen Liability Audit Report",
    "General Liability Audit",
    "html/PR_General_Liability_Audit.htm",
    "UpdateLBAuditLimits",
    "PRINTLBSERVER",
    core::IdHandover::ReportFilter,
    // Read-only users print; the list's and the form's writes are refused.
    true,
};

// The family as the audit engine takes it.
const AuditFamily& lb_audit_family();

}  // namespace qal::reports::compliance::glaudit
