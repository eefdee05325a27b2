// The handcheck's distribution line (UpdateHCheckDist): one line of pay of a handcheck, charged
// to an account, a job or equipment, with its hours, rates and earnings, whether it is taxable,
// the unemployment, workers-compensation and liability amounts withheld as typed from the check,
// and a commission line paid from the receivables commissions marked for it.
#include <string>

#include "core/AccessRights.h"
#include "core/CommissionMarks.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/errors.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/ARInvC.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/UserFile.h"
#include "platform/data/transaction.h"
#include "platform/framework/keys.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "timesheets/LineDistribution.h"
#include "timesheets/UpdatePRTempQ.h"
#include "timesheets/UpdatePRTimDetLine.h"

namespace qal::timesheets {
namespace {

using namespace framework;
using K = ControlKind;
using data::Level;

constexpr ControlSpec kControls[] = {
    {K::Prompt, "?PRTD:DESCRIPTION:PROMPT", "Description"},
    {K::Entry, "?PRTD:DESCRIPTION", "", "", "@s30"},
    {K::Prompt, "?PRTD:DATE:PROMPT", "Date"},
    {K::Entry, "?PRTD:DATE", "", "", "@d1"},
    {K::Group, "?HOURSGROUP", "Hours"},
    {K::Prompt, "?REGULARHEADING", "Regular", "?HOURSGROUP"},
    {K::Prompt, "?OVERTIMEHEADING", "Overtime", "?HOURSGROUP"},
    {K::Prompt, "?PREMIUMHEADING", "Premium", "?HOURSGROUP"},
    {K::Prompt, "?HOURS:PROMPT", "Hours", "?HOURSGROUP", "",
     "?PRTD:REGHOURS ?PRTD:OVTHOURS ?PRTD:PREMIUMHOURS"},
    {K::Entry, "?PRTD:REGHOURS", "", "?HOURSGROUP", "@n-7.2"},
    {K::Entry, "?PRTD:OVTHOURS", "", "?HOURSGROUP", "@n-7.2"},
    {K::Entry, "?PRTD:PREMIUMHOURS", "", "?HOURSGROUP", "@n-7.2"},
    {K::Prompt, "?RATE:PROMPT", "Rate", "?HOURSGROUP", "", "?PRTD:REGRATE ?PRTD:OVTRATE ?PRTD:PREMIUMRATE"},
    {K::Entry, "?PRTD:REGRATE", "", "?HOURSGROUP", "@n10.4b"},
    {K::Entry, "?PRTD:OVTRATE", "", "?HOURSGROUP", "@n10.4b"},
    {K::Entry, "?PRTD:PREMIUMRATE", "", "?HOURSGROUP", "@n10.4b"},
    {K::Prompt, "?EARNINGS:PROMPT", "Earnings", "?HOURSGROUP", "",
     "?PRTD:REGEARNINGS ?PRTD:OVTEARNINGS ?PRTD:PREMIUMEARNINGS"},
    {K::Entry, "?PRTD:REGEARNINGS", "", "?HOURSGROUP", "@n-15.2"},
    {K::Entry, "?PRTD:OVTEARNINGS", "", "?HOURSGROUP", "@n-15.2"},
    {K::Entry, "?PRTD:PREMIUMEARNINGS", "", "?HOURSGROUP", "@n-15.2"},
    {K::Prompt, "?PRTD:AMOUNT:PROMPT", "Amount"},
    {K::Entry, "?PRTD:AMOUNT", "", "", "@n-15.2"},
    {K::Check, "?PRTD:NONTAXABLE", "Non-Taxable"},
    {K::Check, "?PRTD:COMMISSION", "Commission"},
    {K::Button, "?RETRIEVECOMMISSION", "Retrieve Amounts"},
    {K::Group, "?WITHHELDGROUP", "Withheld"},
    {K::Prompt, "?PRTD:SUTAWITHHELD:PROMPT", "Unemployment", "?WITHHELDGROUP"},
    {K::Entry, "?PRTD:SUTAWITHHELD", "", "?WITHHELDGROUP", "@n-15.2"},
    {K::Prompt, "?PRTD:WCWITHHELD:PROMPT", "Workers Comp", "?WITHHELDGROUP"},
    {K::Entry, "?PRTD:WCWITHHELD", "", "?WITHHELDGROUP", "@n-15.2"},
    {K::Prompt, "?PRTD:LBWITHHELD:PROMPT", "Liability", "?WITHHELDGROUP"},
    {K::Entry, "?PRTD:LBWITHHELD", "", "?WITHHELDGROUP", "@n-15.2"},
    {K::Button, "?CHANGETAXBUTTON", "Ch&ange"},
    {K::Button, "?OK", "&OK"},
    {K::Button, "?CANCEL", "Cancel"},
    {K::Button, "?HELP", "Help"},
};

constexpr FormField kFields[] = {
    {"?PRTD:DESCRIPTION", "PRTD:Description"},
    {"?PRTD:DATE", "PRTD:Date"},
    {"?PRTD:REGHOURS", "PRTD:REGHOURS"},
    {"?PRTD:OVTHOURS", "PRTD:OVTHOURS"},
    {"?PRTD:PREMIUMHOURS", "PRTD:PREMIUMHOURS"},
    {"?PRTD:REGRATE", "PRTD:REGRATE"},
    {"?PRTD:OVTRATE", "PRTD:OVTRATE"},
    {"?PRTD:PREMIUMRATE", "PRTD:PREMIUMRATE"},
    {"?PRTD:REGEARNINGS", "PRTD:REGEARNINGS"},
    {"?PRTD:OVTEARNINGS", "PRTD:OVTEARNINGS"},
    {"?PRTD:PREMIUMEARNINGS", "PRTD:PREMIUMEARNINGS"},
    {"?PRTD:AMOUNT", "PRTD:AMOUNT"},
    {"?PRTD:NONTAXABLE", "PRTD:NONTAXABLE"},
    {"?PRTD:COMMISSION", "PRTD:COMMISSION"},
    {"?PRTD:SUTAWITHHELD", "PRTD:SUTAWITHHELD"},
    {"?PRTD:WCWITHHELD", "PRTD:WCWITHHELD"},
    {"?PRTD:LBWITHHELD", "PRTD:LBWITHHELD"},
};

// What a commission line takes from the commissions marked for it, not from the person.
constexpr const char* kTypedPay[] = {
    "?PRTD:REGHOURS",    "?PRTD:OVTHOURS",    "?PRTD:PREMIUMHOURS", "?PRTD:REGRATE",         "?PRTD:OVTRATE",
    "?PRTD:PREMIUMRATE", "?PRTD:REGEARNINGS", "?PRTD:OVTEARNINGS",  "?PRTD:PREMIUMEARNINGS", "?PRTD:AMOUNT"};
constexpr const char* kRates[] = {"?RATE:PROMPT", "?PRTD:REGRATE", "?PRTD:OVTRATE", "?PRTD:PREMIUMRATE"};

class UpdateHCheckDist final : public DetailLineForm {
  public:
    UpdateHCheckDist() : DetailLineForm("UpdateHCheckDist", "", 2) {
        window_.add_controls(kControls);
        bind_fields(kFields);
        add_distribution();
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_help("?HELP", "html/PR_Timesheets_By_Employees.htm");
        press_on_key(key::Esc, "?CANCEL");
    }

    // A line left without completing takes back the commission marks made for it meanwhile.
    int kill() override {
        marks_.Closed(response == RequestCompleted);
        return DetailLineForm::kill();
    }

  protected:
    // A new line starts from the employee: codes, states, rates and the employee's own account.
    void prime_line() override {
        PRTD.DETAILTYPE = PRB.DEFAULTDETAILTYPE;
        LoadEmployeeDefaults(ctx_);
        PRTD.PREMIUMRATE = PRE.PremiumRate;
        if (!PRE.DefaultAccount.empty()) {
            PRTD.DETAILTYPE = "G/L Account";
            PRTD.GLAccount = PRE.DefaultAccount;
        }
    }

    void opened_line() override {
        marks_.Opened(PRTH.TimesheetID, PRTD.DetailID, request == InsertRecord);
        const bool rates = core::UserHasRight(&UserFileRecord::ViewWageRatesRight);
        for (const char* c : kRates) control(c).hidden = !rates;
        show_commission();
    }

    int field_accepted(const std::string& name) override {
        if (name == "?PRTD:COSTCODE" && !PRTD.CostCode.empty()) {
            ApplyJobCostCodeDefaults(ctx_);
        } else if (name == "?PRTD:REGHOURS" || name == "?PRTD:REGRATE") {
            PRTD.REGEARNINGS = LineEarnings(PRTD.REGHOURS.value(), PRTD.REGRATE);
            total_earnings();
        } else if (name == "?PRTD:OVTHOURS" || name == "?PRTD:OVTRATE") {
            PRTD.OVTEARNINGS = LineEarnings(PRTD.OVTHOURS.value(), PRTD.OVTRATE);
            total_earnings();
        } else if (name == "?PRTD:PREMIUMHOURS" || name == "?PRTD:PREMIUMRATE") {
            PRTD.PREMIUMEARNINGS = LineEarnings(PRTD.PREMIUMHOURS.value(), PRTD.PREMIUMRATE);
            total_earnings();
        } else if (name == "?PRTD:REGEARNINGS" || name == "?PRTD:OVTEARNINGS" ||
                   name == "?PRTD:PREMIUMEARNINGS") {
            total_earnings();
        } else if (name == "?PRTD:COMMISSION") {
            PRTD.AMOUNT = 0;
            show_commission();
            if (PRTD.COMMISSION != 1) marks_.FreeNow();
            window_.display();
        } else if (name == "?RETRIEVECOMMISSION") {
            retrieve_amounts();
        } else if (name == "?CHANGETAXBUTTON") {
            (void)ProcedureTable::instance().call("UpdatePRTimDetDaily2");
            window_.display();
        }
        return Benign;
    }

    bool line_checks() override {
        if (!is_valid_date(PRTD.Date)) PRTD.Date = PRTH.CHECKDATE ? PRTH.CHECKDATE : PRTH.ENDDATE;
        if (!distribution_ok()) return false;  // a line with no distribution posts to no account
        // The posting pays a handcheck line its earnings: a commission's amount is its regular
        // earnings, and any other line's amount is the sum of its earnings.
        if (PRTD.COMMISSION == 1) {
            PRTD.REGEARNINGS = PRTD.AMOUNT.value();
            PRTD.OVTEARNINGS = PRTD.PREMIUMEARNINGS = 0;
        } else {
            total_earnings();
        }
        if (PRTD.AMOUNT.is_zero()) {
            message("Please enter the hours and rates or the earnings of the line.", "Amount Required",
                    Icon::Information);
            select(PRTD.COMMISSION == 1 ? "?RETRIEVECOMMISSION" : "?PRTD:REGHOURS");
            return false;
        }
        for (const Decimal& withheld :
             {PRTD.SUTAWITHHELD.value(), PRTD.WCWITHHELD.value(), PRTD.LBWITHHELD.value()})
            if (withheld < Decimal(0)) {
                message("Amounts withheld cannot be negative.", "Invalid Amount", Icon::Information);
                select("?PRTD:SUTAWITHHELD");
                return false;
            }
        if (PRTD.WCID.empty() || PRTD.WCState.empty()) PRTD.WCEMPLRRATE = PRTD.WCEMPLERATE = 0;
        if (PRTD.LiabID.empty() || PRTD.LBState.empty()) PRTD.LBEMPLRRATE = PRTD.LBEMPLERATE = 0;
        if (PRTD.UnempState.empty()) PRTD.UNEMPEMPLRRATE = PRTD.UNEMPEMPLERATE = 0;
        return true;
    }

    // A deleted commission line gives its commissions back, in the line's own transaction.
    bool write_with_line(bool deleting) override {
        return !deleting || PRTD.COMMISSION != 1 ||
               core::FreeCommissionMarks(PRTD.TIMESHEETID, PRTD.DetailID);
    }

  private:
    void total_earnings() {
        if (PRTD.COMMISSION == 1) return;
        PRTD.AMOUNT = PRTD.REGEARNINGS.value() + PRTD.OVTEARNINGS.value() + PRTD.PREMIUMEARNINGS.value();
        window_.display();
    }

    void show_commission() {
        const bool commission = PRTD.COMMISSION == 1;
        control("?RETRIEVECOMMISSION").hidden = !commission;
        for (const char* c : kTypedPay) control(c).disabled = commission;
    }

    // The commission window marks receivables commissions for this line; the line then pays
    // what is marked for it, with the description it has.
    void retrieve_amounts() {
        if (core::RefusePayrollReadOnly()) return;
        (void)ProcedureTable::instance().call("RetrieveCommission");
        marks_.Touched();
        PRTD.AMOUNT = 0;
        if (PRTD.COMMISSION == 1) PRTD.AMOUNT = core::MarkedAmount(PRTH.TimesheetID, PRTD.DetailID);
        window_.display();
    }

    core::OpenLineMarks marks_;
};

}  // namespace

QALPR_WINDOW(UpdateHCheckDist, Form);

}  // namespace qal::timesheets
