// What the payroll processing window prepares each time it opens: the two built-in other pay
// types, the active employees for the timesheet form, the certified-craft option, commission
// lines whose paying line or invoice is gone, and fresh backup copies of the timesheet files.
#include <string>

#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/ARINV.h"
#include "platform/data/records/ARINVB.h"
#include "platform/data/records/ARInvC.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRHCkDet.h"
#include "platform/data/records/PROther.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/Systems.h"
#include "platform/data/transaction.h"
#include "platform/data/view_manager.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "timesheets/BrowsePRBatch.h"
#include "timesheets/TimesheetGlobals.h"

namespace qal::timesheets {

namespace {

constexpr const char* kTaxable = "Taxable Other Pay";
constexpr const char* kNonTaxable = "Non-Taxable Other Pay";

void report(const std::string& action) {
    data::ShowFailure(clip(data::error()) + action);
}

void add_other_pay(const char* description, std::uint8_t type, std::uint8_t exempt) {
    auto& f = Access_PROther();
    f.Clear();
    PRO = PROtherRecord{};
    if (f.TryPrimeAutoInc() != data::Level::Benign) report(" AutoIncrementing PROther");
    PRO.Description = description;
    PRO.TIMESHEETTYPE = type;
    for (std::uint8_t* flag : {&PRO.EXEMPTFEDTAX, &PRO.EXEMPTSTATETAX, &PRO.EXEMPTLOCALTAX, &PRO.EXEMPTSDI,
                               &PRO.EXEMPTFUTA, &PRO.EXEMPTSUTA, &PRO.EXEMPTWCOMP, &PRO.EXEMPTLIABILITY,
                               &PRO.EXEMPTSOCIALSECURITY, &PRO.EXEMPTMEDICARE})
        *flag = exempt;
    if (f.TryInsert() != data::Level::Benign) report(" Inserting PROther");
}

}  // namespace

void BrowsePRBatch::EnsureOtherPayTypes() {
    bool taxable = false, non_taxable = false;
    auto& f = Access_PROther();
    f.Set();
    while (f.Next() == data::Level::Benign) {
        // the whole field compares, trailing blanks aside, in its own letter case
        const std::string d = PRO.Description.clip();
        taxable = taxable || d == kTaxable;
        non_taxable = non_taxable || d == kNonTaxable;
    }
    if (!taxable) add_other_pay(kTaxable, 3, 0);
    if (!non_taxable) add_other_pay(kNonTaxable, 4, 1);
}

void BrowsePRBatch::BuildEmployeeNameList() {
    EmployeeNameList.free();
    // The names of the active employees alone, in one read where a company has some hundreds:
    // an employee row is wide, and the list takes five of its fields.
    data::View people(Access_PREmp());
    (void)people.Fields(
        {"PRE:Status", "PRE:FullName", "PRE:EmployeeID", "PRE:FirstName", "PRE:Middle", "PRE:LastName"});
    (void)people.Filter("PRE:Status = 1");
    people.FirstBatch(1024);
    (void)people.Open();
    while (people.Next() == data::Level::Benign) {
        if (PRE.Status != 1) continue;
        auto& row = EmployeeNameList.buffer();
        row.FullName = PRE.FullName.str();
        row.EmployeeID = PRE.EmployeeID;
        row.FirstName = PRE.FirstName.str();
        row.Middle = PRE.Middle.str();
        row.LastName = PRE.LastName.str();
        EmployeeNameList.add();
    }
    EmployeeNameList.buffer() = EmployeeNameRow{};
    EmployeeNameList.add();
    EmployeeNameList.sort(
        {asc(&EmployeeNameRow::LastName), asc(&EmployeeNameRow::FirstName), asc(&EmployeeNameRow::Middle)});
}

void BrowsePRBatch::CopyCompanyOption() {
    auto& f = Access_Systems();
    f.Set();
    ForceCertifiedDefaults = f.Next() == data::Level::Benign ? SYS.PRFORCECERTIFIEDDEFAULTS : 0;
}

// A commission line loses the timesheet links of a paying line that is gone; a line of an
// invoice that is gone goes itself.
void BrowsePRBatch::CleanUpCommissionLines() {
    auto& c = Access_ARInvC();
    if (c.Records() == 0) return;  // no commission lines: no unit of work to open
    data::UnitOfWork work(data::UnitOfWork::Quiet{}, {&c});
    if (!work) return;  // housekeeping: nothing written, it waits for the next opening
    c.Set();
    while (!work.failed() && c.Next() == data::Level::Benign) {
        PRTD.DetailID = ARIC.TimDetID;
        const bool paid_by_line =
            ARIC.TimDetID != 0 && Access_PRTimDet().TryFetch(PRTD_KEYDETAILID) == data::Level::Benign;
        if (!paid_by_line && (ARIC.TIMHDID != 0 || ARIC.TimDetID != 0)) {
            ARIC.TIMHDID = 0;
            ARIC.TimDetID = 0;
            if (work.Update(c) != data::Level::Benign) {
                report(" Saving ARInvC");
                break;
            }
        }
        data::Level read;
        if (ARIC.INVOICEPOSTED != 0) {
            ARI.INVOICEID = ARIC.INVOICEID;
            read = Access_ARINV().TryFetch(ARI_KEYINVOICEID);
        } else {
            ARIB.INVOICEID = ARIC.INVOICEID;
            read = Access_ARINVB().TryFetch(ARIB_KEYINVOICEID);
        }
        // an invoice that could not be read is not gone: its commission stays
        const bool gone = read != data::Level::Benign && data::errorcode() == data::kRecordNotFound;
        if (gone && work.Delete(c) != data::Level::Benign) report(" Deleting ARInvC");
    }
    if (!work.failed() && work.Commit() != data::Level::Benign) report(" Saving ARInvC");
}

// The copies are complete or absent: a failed copy leaves none behind.
void BrowsePRBatch::RefreshTimesheetBackups() {
    const data::FileManager::TableCopy copies[] = {{&Access_PRTimHd(), "PRTimHdBak"},
                                                   {&Access_PRTimDet(), "PRTimDetBak"},
                                                   {&Access_PRHCkDet(), "PRHcDetBak"}};
    (void)data::FileManager::CopyEach(copies);
}

}  // namespace qal::timesheets
