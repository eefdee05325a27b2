#pragma once
// The commission report definitions: two kinds of PRLimits rows share one list. "Commission
// Report" rows run the commission report (report type 'C') or the employee profitability report
// ('P'); "Commission Profit Share Report" rows run the profit-sharing report and keep their
// employees' percentages as JCLimits rows of report "Commission Profit Share Detail".
#include <cstdint>
#include <string_view>

#include "core/ReportLimitsList.h"

namespace qal::data {
class UnitOfWork;
}
namespace qal::framework {
class FormRecord;
struct SaveOutcome;
}  // namespace qal::framework

namespace qal::reports::listings::commission {

inline constexpr std::string_view kCommissionReport = "Commission Report";
inline constexpr std::string_view kProfitShareReport = "Commission Profit Share Report";
inline constexpr std::string_view kProfitShareDetail = "Commission Profit Share Detail";

inline constexpr std::string_view kPrintCommissionReport = "PrintCommissionReport";
inline constexpr std::string_view kPrintEmployeeProfitReport = "PrintEmployeeProfitReport";
inline constexpr std::string_view kPrintProfitShareReport = "PrintCommissionProfitShareReport";

// Both kinds are favourites of one name and print with the procedure their row asks for.
inline constexpr core::ReportFamily kCommissionFamily{
    .report = kCommissionReport,
    .favourite_name = "P/R Commission Report",
    .list_caption = "Commission Report",
    .help = "html/pr_commissions_report.htm",
    .form = "UpdateCommissionReportLimits",
    .print = kPrintCommissionReport,
    .handover = core::IdHandover::ReportFilter,
    .refuses_read_only = true,
};
inline constexpr core::ReportFamily kProfitShareFamily{
    .report = kProfitShareReport,
    .favourite_name = "P/R Commission Report",
    .list_caption = "Commission Report",
    .help = "html/pr_commissions_report.htm",
    .form = "UpdateCommissionProfitShareReport",
    .print = kPrintProfitShareReport,
    .handover = core::IdHandover::ReportFilter,
    .refuses_read_only = true,
};

// The definition in the PRLIM buffer:
bool is_profit_share_definition();
const core::ReportFamily& family_of_definition();
// The report it runs: profit sharing for its kind, else by report type.
std::string_view report_of_definition();

// Deletes the profit-share rows of the definition inside the caller's unit of work (which must
// cover JCLimits); false (after telling the user) when a delete failed.
bool delete_profit_share_details(std::uint32_t limit_id, data::UnitOfWork& work);
// A form's delete of the definition in its record: the definition (with its lists, as the
// relation has them) and its profit-share rows together, or nothing.
framework::SaveOutcome remove_with_profit_share_details(framework::FormRecord& definition);

}  // namespace qal::reports::listings::commission
