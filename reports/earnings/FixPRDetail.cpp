#include "reports/earnings/FixPRDetail.h"

#include <vector>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "core/UserActivityLog.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/transaction.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "reports/earnings/EarningsModule.h"

namespace qal::reports::earnings {

namespace {

using data::Level;
constexpr const char* kRepairTitle = "Earnings Detail Repair Utility";
constexpr std::uint8_t kOtherPayLine = 3;

}  // namespace

// Shows the paycheck in the PRTrans buffer and edits the amount of the line in the PRDetail buffer.
class FixPRDetail final : public framework::WindowManager {
  public:
    FixPRDetail() : WindowManager("FixPRDetail") {
        using framework::ControlKind;
        static constexpr framework::ControlSpec kControls[] = {
            {ControlKind::Prompt, "?EMPLOYEE:PROMPT", "Employee:", "", "", "?PRTR:EMPLOYEEID ?EMPLOYEENAME"},
            {ControlKind::String, "?PRTR:EMPLOYEEID"},
            {ControlKind::String, "?EMPLOYEENAME"},
            {ControlKind::Prompt, "?PERIODEND:PROMPT", "Pay Period End Date:", "", "", "?PRTR:PERIODENDDATE"},
            {ControlKind::String, "?PRTR:PERIODENDDATE"},
            {ControlKind::Prompt, "?CHECKNO:PROMPT", "Check Number:", "", "", "?PRTR:CHECKNO"},
            {ControlKind::String, "?PRTR:CHECKNO"},
            {ControlKind::Prompt, "?AMOUNT:PROMPT", "New Amount:", "", "", "?PRDET:AMOUNT"},
            {ControlKind::Entry, "?PRDET:AMOUNT", "", "", "@n-13.2"},
            {ControlKind::Button, "?CANCEL", "Cancel"},
            {ControlKind::Button, "?NEXT", "Next"},
        };
        window_.add_controls(kControls);
        window_.title = kRepairTitle;
        control("?PRDET:AMOUNT").bind(framework::bind(amount_, 13, 2));
        set_close_control("?CANCEL");
    }

    int init() override {
        amount_ = PRDET.Amount;
        control("?PRTR:EMPLOYEEID").text = trim(format_integer(PRTR.EmployeeID, "@n_5"));
        control("?PRTR:PERIODENDDATE").text = format_date(PRTR.PeriodEndDate, "@d1");
        control("?PRTR:CHECKNO").text = PRTR.CheckNo.clip();
        const PREmpRecord saved = PRE;
        PRE.EmployeeID = PRTR.EmployeeID;
        control("?EMPLOYEENAME").text = Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == Level::Benign
                                            ? clip(cut(PRE.FullName.view(), 35))
                                            : std::string();
        PRE = saved;
        return WindowManager::init();
    }

    int take_accepted() override {
        if (window_.control(field()).name() == "?NEXT") {
            window_.update();
            PRDET.Amount = amount_;
            EarningsModule().FixPRDetailCancelled = 0;
            close(framework::RequestCompleted);
            return framework::Notify;
        }
        return WindowManager::take_accepted();
    }

  private:
    Decimal amount_;
};

QALPR_WINDOW(FixPRDetail, Window);

namespace {

std::string money_text(const Decimal& v) {
    return trim(format(v, "@n-15.2"));
}

// Adds the line's amount to its paycheck's gross pay and writes both, or neither.
bool write_repair(const Decimal& amount) {
    const Decimal old_gross = PRTR.GrossPay;
    data::UnitOfWork work({&Access_PRTrans(), &Access_PRDetail()});
    if (!work) return false;
    PRTR.GrossPay = PRTR.GrossPay.value() + amount;
    if (work.Update(Access_PRTrans()) != Level::Benign || work.Update(Access_PRDetail()) != Level::Benign ||
        work.Commit() != Level::Benign) {
        message(data::error() + " Saving the pay line of check " + PRTR.CheckNo.clip() + " (employee " +
                    std::to_string(PRTR.EmployeeID) + ")|The line and its paycheck are left as they were.",
                kRepairTitle, Icon::Exclamation);
        return false;
    }
    core::WriteUserLog("PR Earnings Detail", "Paycheck " + std::to_string(PRTR.TransID) + " line " +
                                                 std::to_string(PRDET.DETAILID) + " amount 0.00 to " +
                                                 money_text(amount) + ", gross " + money_text(old_gross) +
                                                 " to " + money_text(PRTR.GrossPay));
    return true;
}

bool executive_hidden(std::uint32_t employee) {
    if (EXECPR) return false;
    const PREmpRecord saved = PRE;
    PRE.EmployeeID = employee;
    const bool executive = Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == Level::Benign && PRE.Executive == 1;
    PRE = saved;
    return executive;
}

}  // namespace

int RepairZeroPayLines() {
    if (core::RefusePayrollReadOnly()) return 0;
    auto& lines = Access_PRDetail();
    auto& checks = Access_PRTrans();
    lines.UseFile();
    checks.UseFile();
    Access_PREmp().UseFile();
    std::vector<std::uint32_t> zero_lines;
    lines.Clear();
    lines.Set(PRDET_KEYDETAILID);
    while (lines.Next() == Level::Benign)
        if (PRDET.RecordType == kOtherPayLine && PRDET.Amount.value() == Decimal(0))
            zero_lines.push_back(PRDET.DETAILID);
    if (zero_lines.empty()) return 0;
    if (message("Each amount you give is added to its pay line and to the gross pay of the line's paycheck.|"
                "Taxes, net pay and the general ledger stay as they were posted.||Continue?",
                kRepairTitle, Icon::Question, "&Yes|&No", 2) != 1)
        return 0;
    int repaired = 0;
    for (std::uint32_t id : zero_lines) {
        lines.Clear();
        PRDET.DETAILID = id;
        // Read again: another station may have given it an amount or removed it meanwhile.
        if (lines.TryFetch(PRDET_KEYDETAILID) != Level::Benign || PRDET.RecordType != kOtherPayLine ||
            PRDET.Amount.value() != Decimal(0))
            continue;
        checks.Clear();
        PRTR.TransID = PRDET.TransID;
        // A line without its paycheck is left alone: nothing may reach another paycheck.
        if (checks.TryFetch(PRTR_KEYTRANSID) != Level::Benign) continue;
        if (executive_hidden(PRTR.EmployeeID)) continue;
        EarningsModule().FixPRDetailCancelled = 1;
        ProcedureTable::instance().call("FixPRDetail");
        if (EarningsModule().FixPRDetailCancelled == 1) break;
        const Decimal amount = PRDET.Amount;
        if (amount == Decimal(0)) continue;
        if (write_repair(amount)) ++repaired;
    }
    return repaired;
}

}  // namespace qal::reports::earnings
