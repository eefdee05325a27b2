#include "reports/listings/commission/CommissionRun.h"

#include "core/ReportLimitLines.h"
#include "platform/data/globals.h"
#include "platform/data/records/ARCUST.h"
#include "platform/data/records/ARINV.h"
#include "platform/data/records/ARINVB.h"
#include "platform/data/records/ARINVCP.h"
#include "platform/data/records/ARInvC.h"
#include "platform/data/records/GLTrans.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/UserDef.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "reports/listings/EmployeeListRun.h"

namespace qal::reports::listings::commission {

namespace {

std::vector<data::RelationManager*> commission_files() {
    return {&Relate_PREmp(),  &Relate_PRTimHd(), &Relate_PRTrans(), &Relate_PRDetail(),
            &Relate_ARInvC(), &Relate_ARINVCP(), &Relate_ARINV(),   &Relate_ARINVB(),
            &Relate_ARCUST(), &Relate_UserDef(), &Relate_GLTrans()};
}

std::string date_text(Day d) {
    return trim(format_date(d, "@d1"));
}

}  // namespace

CommissionRun::CommissionRun(std::string procedure, bool with_user_defined_tests)
    : ReportRun(std::move(procedure)), with_user_defined_tests_(with_user_defined_tests) {}

void CommissionRun::open_files() {
    for (auto* f : commission_files()) f->Open();
}

void CommissionRun::close_files() {
    for (auto* f : commission_files()) f->Close();
}

std::int64_t CommissionRun::primary_records() {
    return Access_PREmp().Records();
}

core::EmployeeSelection CommissionRun::selection() const {
    core::EmployeeSelection s;
    s.mode = static_cast<core::EmployeeSelection::Mode>(PRLIM.SELECTEDEMPLOYEES <= 2 ? PRLIM.SELECTEDEMPLOYEES
                                                                                     : 0);
    s.by_id = by_id();
    s.from_id = PRLIM.EMPLOYEEFROM;
    s.to_id = PRLIM.EMPLOYEETO;
    s.stored_name_from = PRLIM.NameFrom.clip();
    s.stored_name_to = PRLIM.NameTo.clip();
    s.limit_id = PRLIM.LimitID;
    s.include_inactive = PRLIM.PRINTINACTIVE == 1;
    // In name order a range whose end employee is gone ends at the name the definition stored
    // for it ("Last, First Middle"), as the form wrote it.
    if (s.mode == core::EmployeeSelection::Mode::Range && !s.by_id &&
        (core::employee_full_name(s.from_id).empty() || core::employee_full_name(s.to_id).empty()))
        s.range_by_stored_names = true;
    // The profitability report has no user-defined tests: no list name matches.
    if (!with_user_defined_tests_) s.user_defined_list = "";
    return s;
}

void CommissionRun::add_limits() {
    limits_ = CommissionLimits::of_definition();
    // The run's PDF and output choices are the family's own.
    add_limit_line("Payroll > Reports > Commission Report");
    add_limit_line("Report Title: " + PRLIM.ReportTitle.clip());
    if (PRLIM.PRINTINACTIVE == 1) add_limit_line("Print Inactive Employees");
    add_limit_line(PRLIM.PRINTORDER == "A" ? "Sort by Employee Name" : "Sort by Employee ID");
    if (PRLIM.SELECTEDEMPLOYEES == 1)
        add_limit_line(by_id() ? "Employees: " + std::to_string(PRLIM.EMPLOYEEFROM) + " TO " +
                                     std::to_string(PRLIM.EMPLOYEETO)
                               : "Employees: " + PRLIM.NameFrom.clip() + " TO " + PRLIM.NameTo.clip());
    if (!EXECPR || PRLIM.OTHERINCOME == 0) add_limit_line("Executive Payroll Records Excluded");
    if (PRLIM.SELECTEDEMPLOYEES == 2) add_limit_line(employee_list_line(PRLIM.LimitID));
    if (with_user_defined_tests_)
        for (const std::string& line : core::user_defined_lines(selection())) add_limit_line(line);
    if (PRLIM.SELECTEDCHECKDATES == 1)
        add_limit_line("Pay Period Ending Dates: " + date_text(PRLIM.CHECKDATEFROM) + " TO " +
                       date_text(PRLIM.CHECKDATETO));
    if (PRLIM.SELECTEDDATES == 1)
        add_limit_line("Invoice Dates: " + date_text(PRLIM.DATEFROM) + " TO " + date_text(PRLIM.DATETO));
    if (PRLIM.INCLUDEOTHER == 1) add_limit_line("Includes Open (Unpaid) Commissions");
    if (PRLIM.INCLUDETAXDEFERRED == 1)
        add_limit_line("Includes Pending Commissions (selected for payment on unposted timesheets)");
    if (PRLIM.INCLUDEUNIONFRINGES == 1) add_limit_line("Includes Paid Commissions");
}

void CommissionRun::walk_employees(const std::function<void()>& take) {
    core::EmployeeWalk walk(selection());
    if (!walk.start()) return;
    while (walk.next()) {
        if (PRLIM.LOCALTAX == 1 && PRE.MAILINGLABEL == 0) continue;
        // Executives only when the definition asks for them (the walk keeps them from users
        // without the executive right).
        if (PRE.Executive == 1 && PRLIM.OTHERINCOME != 1) continue;
        take();
    }
}

}  // namespace qal::reports::listings::commission
