// OK and Cancel of the weekly and bi-weekly line windows: the checks that keep a line out of the
// timesheet until it is complete and agreed, the earnings and texts worked out, and the store.
#include <string>

#include "core/AccessRights.h"
#include "core/DistributionText.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/framework/globals.h"
#include "platform/runtime/message.h"
#include "timesheets/LineChargeCheck.h"
#include "timesheets/MakePRTmpDet.h"
#include "timesheets/TimeOffCharges.h"
#include "timesheets/TimesheetModule.h"
#include "timesheets/UpdatePRTempQ.h"
#include "timesheets/UpdatePRTempQLookups.h"

namespace qal::timesheets {

using namespace framework;
using data::Level;

namespace {

bool yes(const std::string& text, const std::string& caption) {
    return message(text, caption, Icon::Question, BUTTON_YES | BUTTON_NO, BUTTON_YES) == BUTTON_YES;
}

}  // namespace

Decimal LineEarnings(const Decimal& hours, double rate) {
    return (hours * Decimal::from_double(rate, 10)).rounded(2);
}

bool TimeOffHoursAgreed(LineEditor editor, const Decimal& total) {
    const LineFields line = FieldsOf(editor);
    const ChargedLine charged{line.DETAILTYPE.clip(), line.GLAccount.clip(), line.CostCode.clip(), total,
                              PRTH.ENDDATE};
    return AccruedHoursOk(charged) && AnnualLimitOk(charged);
}

DistributionField CheckDistribution(LineEditor editor) {
    const LineFields line = FieldsOf(editor);
    const std::string kind = line.DETAILTYPE.clip();
    if (kind == "G/L Account") {
        line.JobID = line.CostCode = line.ChangeOrder = "";
        line.EquipmentID = line.CostCategory = "";
    } else if (kind == "Job") {
        line.GLAccount = line.EquipmentID = line.CostCategory = "";
    } else if (kind == "Equipment") {
        line.GLAccount = line.JobID = line.CostCode = line.ChangeOrder = "";
    }
    const ChargeProblem p =
        CheckLineCharge({kind, line.GLAccount.clip(), line.JobID.clip(), line.CostCode.clip(),
                         line.EquipmentID.clip(), line.CostCategory.clip()});
    if (!p) return DistributionField::None;
    if (p.fault != ChargeFault::Kind) TellChargeProblem(p, line.JobID.clip(), line.CostCode.clip());
    switch (p.fault) {
        case ChargeFault::Kind:
            return DistributionField::Kind;
        case ChargeFault::Account:
            return DistributionField::Account;
        case ChargeFault::Job:
            return p.blank ? DistributionField::Job : DistributionField::CostCode;
        case ChargeFault::CostCode:
            return DistributionField::CostCode;
        case ChargeFault::Equipment:
            return DistributionField::Equipment;
        case ChargeFault::Category:
            return DistributionField::Category;
        case ChargeFault::None:
            break;
    }
    return DistributionField::None;
}

void TellChargeProblem(const ChargeProblem& p, const std::string& job, const std::string& cost_code) {
    if (p.blank || p.fault == ChargeFault::Kind) return;
    if (p.fault == ChargeFault::Account)
        message("Please enter a valid GL Account Number.", "Invalid GL Account Entered", Icon::Information);
    else if (p.fault == ChargeFault::Job || p.fault == ChargeFault::CostCode)
        message("Cost Code " + cost_code + " is not budgeted on |Job " + job + ".", "Invalid Cost Code",
                Icon::Information);
    else
        message(p.text + (p.text.back() == '.' ? "" : "."), "Invalid Equipment", Icon::Information);
}

bool SameDistribution(const PRTmpQRecord& a, const PRTmpQRecord& b) {
    const auto same = [](const auto& x, const auto& y) { return x.clip() == y.clip(); };
    return same(a.QDETAILTYPE, b.QDETAILTYPE) && same(a.QGLACCOUNT, b.QGLACCOUNT) &&
           same(a.QJOBID, b.QJOBID) && same(a.QCOSTCODE, b.QCOSTCODE) && a.QCODID == b.QCODID &&
           same(a.QCHANGEORDER, b.QCHANGEORDER) &&
           same(a.QCHANGEORDERDESCRIPTION, b.QCHANGEORDERDESCRIPTION) &&
           same(a.QEQUIPMENTID, b.QEQUIPMENTID) && same(a.QCOSTCATEGORY, b.QCOSTCATEGORY) &&
           same(a.QEQUIPMENTUSED, b.QEQUIPMENTUSED) && a.QEQUIPMENTRATE == b.QEQUIPMENTRATE &&
           same(a.QCERTID, b.QCERTID) && same(a.QWCID, b.QWCID) && same(a.QWCSTATE, b.QWCSTATE) &&
           same(a.QLIABID, b.QLIABID) && same(a.QLIABST, b.QLIABST) && same(a.QUNEMPSTATE, b.QUNEMPSTATE) &&
           same(a.QLOCALITY, b.QLOCALITY) && same(a.QLOCALITY2, b.QLOCALITY2) && a.QFRTABLE == b.QFRTABLE &&
           a.QEMPLOYEEID == b.QEMPLOYEEID && a.QBATCHID == b.QBATCHID && a.QREGRATE == b.QREGRATE &&
           a.QOVTRATE == b.QOVTRATE && a.QPREMIUMRATE == b.QPREMIUMRATE && same(a.QSHIFT, b.QSHIFT) &&
           a.QBILLTOCUST == b.QBILLTOCUST && same(a.QBILLINGCRAFT, b.QBILLINGCRAFT) &&
           a.QORPHANOVERTIME == b.QORPHANOVERTIME;
}

void BuildLineTexts(PRTmpQRecord& line) {
    const std::string kind = line.QDETAILTYPE.clip();
    std::string text;
    if (kind == "G/L Account") {
        text = core::DistributionText("GL Account", line.QGLACCOUNT.view(),
                                      line_lookups::AccountDescription(line.QGLACCOUNT.str()));
    } else if (kind == "Job") {
        text = JobDistributionText(
            line.QJOBID.view(), line_lookups::JobName(line.QJOBID.str()), line.QCOSTCODE.view(),
            line_lookups::CostCodeDescription(line.QJOBID.clip(), line.QCOSTCODE.str()),
            line.QCHANGEORDER.view());
    } else if (kind == "Equipment") {
        text = EquipmentDistributionText(
            line.QEQUIPMENTID.view(), line_lookups::EquipmentDescription(line.QEQUIPMENTID.clip()),
            line.QCOSTCATEGORY.view(), line_lookups::CategoryDescription(line.QCOSTCATEGORY.clip()));
    }
    line.QDISTRIBUTION = text;
    std::string codes;
    if (!line.QWCID.empty()) codes = "WComp: " + line.QWCID.clip();
    if (!line.QLIABID.empty()) codes = clip(codes) + "  Liab: " + line.QLIABID.clip();
    if (!line.QCERTID.empty()) codes = clip(codes) + "  Cert: " + line.QCERTID.clip();
    if (line.QFRTABLE) codes = clip(codes) + "  Frng: " + std::to_string(line.QFRTABLE);
    line.QDISTRIBUTION2 = clip(codes).empty() ? std::string() : "    " + codes;
    line.QDISTRIBUTION3 =
        line.QEQUIPMENTUSED.empty() ? std::string() : "    Equipment Used: " + line.QEQUIPMENTUSED.str();
}

Decimal LineItemWindow::line_hours() const {
    Decimal s;
    for (int n = 0; n < layout_.days; ++n) {
        const auto i = static_cast<std::size_t>(n);
        s += (TMPQ.*kRegHours[i]).value() + (TMPQ.*kOvtHours[i]).value() + (TMPQ.*kPremHours[i]).value();
    }
    return s;
}

bool LineItemWindow::ok_checks() {
    if (core::RefusePayrollReadOnly()) return false;
    const std::string kind = TMPQ.QDETAILTYPE.clip();
    if (kind != "Job") TMPQ.QCODID = 0;
    constexpr const char* kFocus[] = {"",           "?QDETAILTYPE",  "?QGLACCOUNT",   "?QJOBID",
                                      "?QCOSTCODE", "?QEQUIPMENTID", "?QCOSTCATEGORY"};
    if (const auto refused = CheckDistribution(editor()); refused != DistributionField::None) {
        window_.display();
        select(kFocus[static_cast<int>(refused)]);
        return false;
    }
    const Decimal total = line_hours();
    if (!TimeOffHoursAgreed(editor(), total)) return false;
    Decimal reg, ovt, prem;
    for (int n = 0; n < layout_.days; ++n) {
        const auto i = static_cast<std::size_t>(n);
        reg += (TMPQ.*kRegHours[i]).value();
        ovt += (TMPQ.*kOvtHours[i]).value();
        prem += (TMPQ.*kPremHours[i]).value();
    }
    TMPQ.QREGEARNINGS = LineEarnings(reg, TMPQ.QREGRATE);
    TMPQ.QOVTEARNINGS = LineEarnings(ovt, TMPQ.QOVTRATE);
    TMPQ.QPREMIUMEARNINGS = LineEarnings(prem, TMPQ.QPREMIUMRATE);
    if (duplicate_found()) {
        if (GLO.AUDIBLEBEEPS) beep();
        message(
            "The distribution of this timesheet matches another timesheet already entered for this employee. "
            " "
            "You must either change the distribution of this timesheet or edit the existing timesheet.",
            "Duplicate Timesheet Found", Icon::Exclamation);
        return false;
    }
    if (TMPQ.QWCID.empty() || TMPQ.QWCSTATE.empty()) TMPQ.QWCEMPLRRATE = TMPQ.QWCEMPLERATE = 0;
    if (TMPQ.QLIABID.empty() || TMPQ.QLIABST.empty()) TMPQ.QLBEMPLRRATE = TMPQ.QLBEMPLERATE = 0;
    if (TMPQ.QUNEMPSTATE.empty()) TMPQ.QUNEMPEMPLRRATE = TMPQ.QUNEMPEMPLERATE = 0;
    if (TMPQ.QEQUIPMENTUSED.empty()) {
        TMPQ.QEQUIPMENTUNITS = 0;
        TMPQ.QEQUIPMENTRATE = 0;
        TMPQ.QEQUIPMENTCHARGE = 0;
        TMPQ.QEQUIPMENTDETAILTYPE = TMPQ.QEQUIPMENTACCOUNT = TMPQ.QEQUIPMENTJOB = "";
        TMPQ.QEQUIPMENTCOSTCODE = TMPQ.QEQUIPMENTLOCATION = "";
        for (int n = 0; n < layout_.days; ++n) TMPQ.*kLogHours[static_cast<std::size_t>(n)] = 0;
    } else if (TimesheetModule().TRACKDAYS == 0) {
        for (int n = 0; n < layout_.days; ++n) {
            const auto i = static_cast<std::size_t>(n);
            TMPQ.*kLogHours[i] =
                (TMPQ.*kRegHours[i]).value() + (TMPQ.*kOvtHours[i]).value() + (TMPQ.*kPremHours[i]).value();
        }
    }
    if (TMPQ.QORPHANOVERTIME == 0) {
        bool orphan = false;
        for (std::size_t i = 0; i < 14; ++i)
            if ((TMPQ.*kRegHours[i]).is_zero() && !(TMPQ.*kOvtHours[i]).is_zero()) orphan = true;
        if (orphan) {
            TMPQ.QORPHANOVERTIME = 2;
            if (PRB.CONFIRMORPHANOVERTIME)
                TMPQ.QORPHANOVERTIME =
                    yes(std::string(
                            "You have entered some overtime hours on days|where no regular hours were "
                            "entered. Would you|like to put these hours on a separate line when|returning "
                            "to entering timesheets on the ") +
                            layout_.tab + "|tab in the future?",
                        "Confirm Orphan Overtime Preference")
                        ? 1
                        : 2;
        }
    }
    BuildLineTexts(TMPQ);
    const bool rates = core::UserHasRight(&UserFileRecord::ViewWageRatesRight);
    TMPQ.QREGRATED = rates ? TMPQ.QREGRATE : 0;
    TMPQ.QOVTRATED = rates ? TMPQ.QOVTRATE : 0;
    TMPQ.QPREMIUMRATED = rates ? TMPQ.QPREMIUMRATE : 0;
    window_.display();
    return true;
}

bool LineItemWindow::duplicate_found() {
    auto& list = PRTempQ();
    const PRTmpQRecord line = TMPQ;
    const std::size_t self = TimesheetModule().LineAction == 'C' ? list.Pointer() : 0;
    bool found = false;
    const std::size_t n = list.Records();
    for (std::size_t row = 1; row <= n && !found; ++row)
        if (row != self && list.Get(row)) found = SameDistribution(line, TMPQ);
    if (self) list.Get(self);
    TMPQ = line;
    return found;
}

void LineItemWindow::store_line() {
    auto& module = TimesheetModule();
    if (module.LineAction == 'C') {
        PRTempQ().Put();
    } else {
        module.AddAnotherLine = PRB.REINSERT ? 1 : 0;
        PRTempQ().Add();
    }
}

int LineItemWindow::take_completed() {
    if (!checked_) return Benign;
    checked_ = false;
    store_line();
    return WindowManager::take_completed();
}

}  // namespace qal::timesheets
