// The payroll processing window's other commands: imports and exports handed to the transfer
// procedures, holiday pay, voids, date changes, the proof listing, copy, move and paste of
// entries, sending a list, the training video. Each either stops the event or lets the
// window's standard handling follow.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/AccessRights.h"
#include "core/FailureMessage.h"
#include "platform/data/errors.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRStLiab.h"
#include "platform/data/records/PRStWC.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTimHdJ.h"
#include "platform/data/transaction.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "timesheets/BrowsePRBatchLists.h"
#include "timesheets/HolidayPay.h"
#include "timesheets/TimesheetGlobals.h"

namespace qal::timesheets {

using namespace framework;

namespace {

constexpr const char* kInUseImport =
    "This timesheet batch is flagged as being in use |by another user.  If you are certain there are no "
    "|other "
    "users entering or posting in this batch, you |may select Proceed.";
constexpr const char* kInUseImportChecks =
    "This batch is flagged as being in use by|another user.  If you are certain there |are no other users "
    "entering or posting in |this batch, you may select Proceed.";
constexpr const char* kInUseVoid =
    "This batch is flagged as being in use by |another user.  If you are certain there |are no other users "
    "entering or posting in |this batch, you may select Proceed.";

void refusal_beep() {
    if (GLO.AUDIBLEBEEPS) beep();
}

void cannot_proceed(const char* text) {
    refusal_beep();
    message(text, "Cannot Proceed", Icon::Exclamation);
}

void call(const char* procedure) {
    (void)ProcedureTable::instance().call(procedure);
}

}  // namespace

std::vector<std::uint32_t> BatchEmployees(std::uint32_t batch) {
    std::vector<std::uint32_t> out;
    for (const auto& t : TimesheetsOfBatch(batch)) out.push_back(t.header.EmployeeID);
    std::vector<std::uint32_t> headers;
    PRTHJ = PRTimHdJRecord{};
    PRTHJ.BATCHID = BatchText(batch);
    Access_PRTimHdJ().Set(PRTHJ_KEYBATCHID, PRTHJ_KEYBATCHID);
    while (Access_PRTimHdJ().Next() == data::Level::Benign && BatchNumber(PRTHJ.BATCHID.str()) == batch)
        headers.push_back(PRTHJ.JOBTIMESHEETID);
    for (const auto h : headers) {
        PRTD = PRTimDetRecord{};
        PRTD.JOBTIMESHEETID = h;
        Access_PRTimDet().Set(PRTD_KEYJOBTIMESHEETID, PRTD_KEYJOBTIMESHEETID);
        while (Access_PRTimDet().Next() == data::Level::Benign && PRTD.JOBTIMESHEETID == h)
            out.push_back(PRTD.EmployeeID);
    }
    return out;
}

namespace {

Decimal rate(double r) {
    return Decimal::from_double(r, 4);
}

// The holiday line of the employee in the PRE buffer for the timesheet in the PRTH buffer.
void fill_holiday_line() {
    PRTD.TIMESHEETID = PRTH.TimesheetID;
    PRTD.EmployeeID = PRTH.EmployeeID;
    PRTD.BATCHID = static_cast<std::uint16_t>(BatchNumber(PRTH.BatchID.str()));
    PRTD.RecordType = Holiday.record_type;
    PRTD.WITHHOLDADDFED = 1;  // extra withholding counts the line, as the other-pay window primes it
    PRTD.DETAILTYPE = "G/L Account";
    PRTD.GLAccount = Holiday.account.str();
    PRTD.Date = Holiday.date;
    PRTD.WCID = PRE.WComp.str();
    PRTD.WCState = PRE.WCompState.str();
    if (!PRE.WComp.clip().empty() && !PRE.WCompState.clip().empty()) {
        PRSW = PRStWCRecord{};
        PRSW.STATEID = PRE.WCompState.str();
        PRSW.WCID = PRE.WComp.str();
        if (Access_PRStWC().TryFetch(PRSW_KEYSTATEWCID) == data::Level::Benign) {
            PRTD.WCEMPLRRATE = PRSW.EMPLOYERRATE;
            PRTD.WCEMPLERATE = PRSW.EMPLOYEERATE;
        }
    }
    PRTD.LiabID = PRE.Liability.str();
    PRTD.LBState = PRE.LBState.str();
    if (!PRE.Liability.clip().empty() && !PRE.LBState.clip().empty()) {
        PRSL = PRStLiabRecord{};
        PRSL.STATEID = PRE.LBState.str();
        PRSL.LBID = PRE.Liability.str();
        if (Access_PRStLiab().TryFetch(PRSL_KEYSTATELBID) == data::Level::Benign) {
            PRTD.LBEMPLRRATE = PRSL.EMPLOYERRATE;
            PRTD.LBEMPLERATE = PRSL.EMPLOYEERATE;
        }
    }
    PRTD.UnempState = PRE.UnempState.str();
    if (!PRE.UnempState.clip().empty()) {
        PRS = PRStateRecord{};
        PRS.StateID = PRE.UnempState.str();
        if (Access_PRState().TryFetch(PRS_KEYSTATEID) == data::Level::Benign) {
            PRTD.UNEMPEMPLRRATE = PRS.UnempEmployerRate;
            PRTD.UNEMPEMPLERATE = PRS.UnempEmployeeRate;
        }
    }
    PRTD.State = PRE.TaxState.str();
    PRTD.Locality = PRE.DefaultLocality1.str();
    PRTD.Locality2 = PRE.DefaultLocality2.str();
    PRTD.FRTable = static_cast<std::uint16_t>(PRE.DefaultUnion);
    const Decimal hours = Holiday.hours;
    switch (Holiday.record_type) {
        case 6:
            PRTD.Description = "Salary";
            PRTD.AMOUNT = (Decimal(PRE.YearlySalary) / Decimal(2080) * hours).rounded(2);
            PRTD.BillingCraftCode = PRE.BillingCraftCode.str();
            break;
        case 3:
            PRTD.Description = "Holiday Pay";
            PRTD.REGHOURS = hours;
            PRTD.REGRATE = PRE.RegularRate;
            PRTD.OVTRATE = PRE.OvertimeRate;
            PRTD.PREMIUMRATE = PRE.PremiumRate;
            PRTD.REGEARNINGS = (hours * rate(PRE.RegularRate)).rounded(2);
            PRTD.AMOUNT = Decimal(PRTD.REGEARNINGS);
            break;
        default:
            PRTD.REGHOURS = hours;
            PRTD.REGRATE = PRE.RegularRate;
            PRTD.OVTRATE = PRE.OvertimeRate;
            PRTD.PREMIUMRATE = PRE.PremiumRate;
            PRTD.REGEARNINGS = (hours * rate(PRE.RegularRate)).rounded(2);
            PRTD.PREMPREGRATE = rate(PRE.RegularRate);
            PRTD.PREMPOVTRATE = PRE.OvertimeRate;
            PRTD.BillingCraftCode = PRE.BillingCraftCode.str();
            break;
    }
}

}  // namespace

// ---- voids -------------------------------------------------------------------------------------

bool BrowsePRBatch::AddVoid() {
    if (core::RefusePayrollReadOnly()) return false;
    if (!ReadHighlightedBatch() || !BatchFree(kInUseVoid)) return false;
    MarkInUse();
    VoidKind = "";
    call("SelectVoidType");
    const std::string kind = VoidKind.clip();
    if (kind.empty()) return false;
    const bool repeating = PRB.REPEATING == 1;
    if ((kind == "V" || kind == "R") && repeating) {
        message("Voided Payroll Checks cannot be entered into a repeating batch.", "Unable to Insert",
                Icon::Information);
        return false;
    }
    if (kind == "R") {
        call("SelectCheckRunForVoiding");
        void_list_->reload();
        return false;
    }
    if (kind == "S") {
        if (repeating) {
            message("Voided Timesheets cannot be entered into a repeating batch.", "Unable to Insert",
                    Icon::Information);
            return false;
        }
        KeepTagsAround("SelectTimesheetToVoid");
        reset(true);
        return false;
    }
    return true;
}

// ---- holiday pay -------------------------------------------------------------------------------

void BrowsePRBatch::AddHolidayPay() {
    if (core::RefusePayrollReadOnly()) return;
    if (!ReadHighlightedBatch()) return;
    const std::uint32_t batch = PRB.BatchID;
    Holiday.done = 0;
    call("HolidayPay");
    if (Holiday.done != 1) return;
    std::vector<std::uint32_t> employees;
    for (const auto& r : TAGQUE2) employees.push_back(r.RecordID);
    bool created = false;
    {
        data::UnitOfWork work({&Access_PRTimHd(), &Access_PRTimDet()});
        for (const std::uint32_t employee : employees) {
            if (!work) break;  // told already; nothing is written
            PRE = PREmpRecord{};
            PRE.EmployeeID = employee;
            if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != data::Level::Benign) continue;
            PRTH = PRTimHdRecord{};
            PRTH.BatchID = BatchText(batch);
            PRTH.EmployeeID = employee;
            if (Access_PRTimHd().TryFetch(PRTH_KEYBATCHEMPLOYEE) != data::Level::Benign) {
                PRTH = PRTimHdRecord{};
                if (Access_PRTimHd().PrimeRecord() != data::Level::Benign) continue;
                PRTH.BatchID = BatchText(batch);
                PRTH.EmployeeID = employee;
                PRTH.ENDDATE = PayPeriodEndDate != 0 ? PayPeriodEndDate : Holiday.date;
                PRTH.TYPE = "T";
                if (work.Insert(Access_PRTimHd()) != data::Level::Benign) break;
            }
            PRTD = PRTimDetRecord{};
            if (work.Track(Access_PRTimDet().PrimeRecord()) != data::Level::Benign) break;
            fill_holiday_line();
            if (work.Insert(Access_PRTimDet()) != data::Level::Benign) break;
        }
        created = work && work.Commit() == data::Level::Benign;
        if (!created && work.failed())
            core::ShowFailure(
                clip(data::error()) +
                    " Inserting the Holiday Pay timesheets|No Holiday Pay timesheet was created.",
                procedure());
    }
    TAGQUE2.free();
    RefreshLists();
    if (created) message("Holiday Pay timesheets have been created.", "Process Complete", Icon::None);
}

// ---- tags, executive entries -------------------------------------------------------------------

// With nothing tagged the highlighted batch is tagged, unless another owner protects it.
// Any entry of a tagged batch, by timesheet or by job, for an executive employee refuses a user
// without the executive right, whichever tab is showing.
bool BrowsePRBatch::refuse_executive_entries(const char* text, const EmployeesRead* employees) {
    if (EXECPR != 0) return false;
    std::optional<EmployeesRead> read;
    if (!employees) {
        std::vector<std::uint32_t> ids;
        for (const auto& r : TAGQUE)
            for (const std::uint32_t id : BatchEmployees(r.RecordID)) ids.push_back(id);
        read = ReadEmployees(std::move(ids), {"Executive"});
        if (!read) {
            core::ShowFailure(clip(data::error()) + " Reading PREmp");
            return true;  // whether one is an executive's is not known
        }
        employees = &*read;
    }
    for (const auto& [id, emp] : *employees) {
        if (emp.Executive == 0) continue;
        refusal_beep();
        message("User " + UserID.clip() + text, "Access Denied", Icon::Exclamation);
        return true;
    }
    return false;
}

// ---- dispatch ----------------------------------------------------------------------------------

bool BrowsePRBatch::OtherCommand(const std::string& name, bool& stop) {
    stop = true;
    if (name == "?IMPORT" || name == "?IMPORTHANDCHECKS") {
        const bool checks = name == "?IMPORTHANDCHECKS";
        if (core::RefusePayrollReadOnly() || !ReadHighlightedBatch()) return true;
        if (PRB.REPEATING == 1) {
            cannot_proceed(checks ? "Handchecks cannot be imported into a Repeating Batch."
                                  : "Electronic timesheets cannot be imported into |a Repeating Batch.");
            return true;
        }
        if (!(checks ? handcheck_list_ : employee_list_)->rows().empty()) {
            cannot_proceed(checks ? "Handchecks must be imported into an Empty Batch."
                                  : "Electronic timesheets must be imported into |an Empty Batch.");
            return true;
        }
        if (!BatchFree(checks ? kInUseImportChecks : kInUseImport)) return true;
        MarkInUse();
        call(checks ? "ImportCheckBrowse" : "ImportTimeBrowse");
        reset(true);
        stop = false;
        return true;
    }
    if (name == "?EXPORT") {
        const unsigned choice =
            message("Indicate which type of export file you would like to export.", "Select Export Type",
                    Icon::Information, "&Standard|&Paychex|&ADP|&Cancel");
        if (choice == 1) {
            (void)ReadHighlightedBatch();
            call("ExportTimesheets");
        } else if (choice == 2 || choice == 3) {
            if (TAGQUE.records() == 0)
                message("Please tag at least one timesheet batch|for export", "No Batches Tagged",
                        Icon::Information);
            else
                call(choice == 2 ? "ExportPaychex" : "ExportADP");
        }
        stop = false;
        return true;
    }
    if (name == "?HOLIDAYPAY") {
        AddHolidayPay();
        stop = false;
        return true;
    }
    if (name == "?CHANGEDATES") {
        if (core::RefusePayrollReadOnly() || !TagHighlightedWhenNoneTagged()) return true;
        call("DateChangeLimits");
        RefreshLists();
        stop = false;
        return true;
    }
    if (name == "?PROOFLIST") {
        if (!TagHighlightedWhenNoneTagged()) return true;
        if (refuse_executive_entries(" is not authorized to print proof listings for executive timesheets."))
            return true;
        KeepTagsAround("BrowseTimeProofLimits");
        stop = false;
        return true;
    }
    if (name == "?RESTORECUSTOMSORT") {
        batch_header_->restore();
        stop = false;
        return true;
    }
    if (name == "?COPYSELECTED" || name == "?MOVESELECTED") {
        if (core::RefusePayrollReadOnly()) return true;
        OperationWord = name == "?COPYSELECTED" ? "Copy" : "Move";
        CollectTimesheetsToMove();
        SourceBatch = static_cast<std::uint16_t>(highlighted_batch_);
        stop = false;
        return true;
    }
    if (name == "?PASTEITEMS") {
        if (OperationWord.empty()) return true;  // nothing was copied or cut
        MoveCopyTimesheets();
        stop = false;
        return true;
    }
    if (name == "?TRAINING") {
        const Value topic("PRTimEnt");
        (void)ProcedureTable::instance().call("PLAYTRAINING", std::span<const Value>(&topic, 1));
        post(event::AlertKey, field(), key::Tab);
        stop = false;
        return true;
    }
    return false;
}

}  // namespace qal::timesheets
