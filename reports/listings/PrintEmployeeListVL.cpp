// The employee list a user designs in the report writer: a row of the designed-layout frame over
// the employee master alone, with its dictionary of employee fields and the company name. Pay,
// numbers and bank fields stay blank for users without the confidential right, the password
// always, and executives stay out for users without the executive right.
#include "core/EarningsLayoutReport.h"
#include "core/EmployeeLayoutFields.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/records/PREmp.h"

namespace qal::reports::listings {

namespace {

// The employee master with the user-defined fields 11 to 15, and its extra names.
constexpr std::string_view kUserFields11To15 = "     UD11 UD12 UD13 UD14 UD15\n";
constexpr std::string_view kEmployeeListFields =
    core::JoinedText<core::kEmployeeLayoutFieldsHead, kUserFields11To15,
                     core::kEmployeeLayoutFieldsTail>::text;

const core::EarningsLayoutRow kEmployeeListLayout{
    .report_type = "PrintEmployeeListVL",
    .pdf_title = "Employee List",
    .pdf_name = "Employee List.pdf",
    .counted = 0,
    .files = {{&Access_PREmp, "'PREmp'", 2, 1, {}, kEmployeeListFields, true}},
    .confidential = {"PRE:RegularRate", "PRE:OvertimeRate", "PRE:PremiumRate", "PRE:YearlySalary",
                     "PRE:PieceworkRate", "PRE:CommissionRate", "PRE:DirectDepAccountNumber",
                     "PRE:DirectDepABARouting"},
    .blank = {"PRE:Password"},
};

Value PrintEmployeeListVLEntry(std::span<const Value>) {
    core::RunEarningsLayout(kEmployeeListLayout);
    return Value();
}

}  // namespace

QALPR_PROCEDURE(PrintEmployeeListVL, Report, "", &PrintEmployeeListVLEntry);

}  // namespace qal::reports::listings
