// The single-day hours line (UpdatePRTimDetDaily): one day's regular, overtime and premium hours
// of one distribution, with its pay rates and the equipment the employee ran; OK works out the
// earnings to the cent.
#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/keys.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "timesheets/EnteredHours.h"
#include "timesheets/LineDistribution.h"
#include "timesheets/TimesheetGlobals.h"
#include "timesheets/TimesheetModule.h"
#include "timesheets/UpdatePRTempQLookups.h"
#include "timesheets/UpdatePRTimDetLine.h"

namespace qal::timesheets {
namespace {

using namespace framework;
using K = ControlKind;

constexpr ControlSpec kControls[] = {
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
    {K::Button, "?CHANGETAXBUTTON", "Ch&ange"},
    {K::Button, "?EQUIPMENT", "Enter &Equipment Usage"},
    {K::List, "?DUPELIST"},
    {K::Prompt, "?TOTALDUPEHOURS:PROMPT", "Total Hours"},
    {K::String, "?TOTALDUPEHOURS", "", "", "@n-10.2"},
    {K::Button, "?OK", "&OK"},
    {K::Button, "?CANCEL", "Cancel"},
    {K::Button, "?HELP", "Help"},
};

constexpr FormField kFields[] = {
    {"?PRTD:DATE", "PRTD:Date"},
    {"?PRTD:REGHOURS", "PRTD:REGHOURS"},
    {"?PRTD:OVTHOURS", "PRTD:OVTHOURS"},
    {"?PRTD:PREMIUMHOURS", "PRTD:PREMIUMHOURS"},
    {"?PRTD:REGRATE", "PRTD:REGRATE"},
    {"?PRTD:OVTRATE", "PRTD:OVTRATE"},
    {"?PRTD:PREMIUMRATE", "PRTD:PREMIUMRATE"},
};

class UpdatePRTimDetDaily final : public DetailLineForm {
  public:
    UpdatePRTimDetDaily() : DetailLineForm("UpdatePRTimDetDaily", "", 1) {
        window_.add_controls(kControls);
        bind_fields(kFields);
        add_distribution();
        auto& hours = control("?DUPELIST");
        hours.feed = &dupe_rows_;
        hours.columns.assign(2, ListColumn{});
        hours.columns[0].heading = "Description";
        hours.columns[1].heading = "Hours";
        control("?TOTALDUPEHOURS").bind(framework::bind(TOTALDUPEHOURS()));
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_help("?HELP", "html/PR_Timesheets_By_Employees.htm");
        press_on_key(key::Esc, "?CANCEL");
    }

  protected:
    // A new line starts from the employee: codes, states and rates, the shift on top, and the
    // employee's own account or job.
    void prime_line() override {
        PRTD.DETAILTYPE = PRB.DEFAULTDETAILTYPE;
        LoadEmployeeDefaults(ctx_);
        PRTD.PREMIUMRATE = PRE.PremiumRate;
        PRTD.PREMPREGRATE = Decimal::from_double(PRE.RegularRate, 4);
        PRTD.PREMPOVTRATE = PRE.OvertimeRate;
        PRTD.PREMPPREMRATE = PRE.PremiumRate;
        if (!PRE.Shift.empty()) {
            PRTD.Shift = PRE.Shift;
            LineEditorContext shifted(LineEditor::JobTime);  // the shift routine over this buffer
            ApplyShiftDifferential(shifted);
        }
        if (!PRE.DefaultAccount.empty()) {
            PRTD.DETAILTYPE = "G/L Account";
            PRTD.GLAccount = PRE.DefaultAccount;
        } else if (!PRE.DefaultJob.empty() &&
                   line_lookups::CostCodeExists(PRE.DefaultJob.clip(), PRE.DefaultCostCode.str())) {
            PRTD.DETAILTYPE = "Job";
            PRTD.JobID = PRE.DefaultJob;
            PRTD.CostCode = PRE.DefaultCostCode;
        }
    }

    // Overtime is entered when the batch allows it, premium time when it allows premium time
    // and the company tracks it; rates only for those who may see them.
    void opened_line() override {
        const bool overtime = TimesheetModule().ALLOWOVERTIME >= 1;
        const bool premium_shown = TRACKPREMIUM == 1;
        const bool premium = premium_shown && TimesheetModule().ALLOWOVERTIME == 2;
        const bool rates = core::UserHasRight(&UserFileRecord::ViewWageRatesRight);
        for (const char* c : {"?OVERTIMEHEADING", "?PRTD:OVTHOURS", "?PRTD:OVTRATE"})
            control(c).disabled = !overtime;
        for (const char* c : {"?PREMIUMHEADING", "?PRTD:PREMIUMHOURS", "?PRTD:PREMIUMRATE"}) {
            control(c).hidden = !premium_shown;
            control(c).disabled = !premium;
        }
        for (const char* c : {"?RATE:PROMPT", "?PRTD:REGRATE", "?PRTD:OVTRATE", "?PRTD:PREMIUMRATE"})
            if (!rates) control(c).hidden = true;
        if (request == ChangeRecord) select("?PRTD:REGHOURS");
        BuildEnteredHours(ctx_);
    }

    int field_accepted(const std::string& name) override {
        if (name == "?PRTD:COSTCODE" &&
            line_lookups::CostCodeExists(PRTD.JobID.clip(), PRTD.CostCode.str())) {
            ApplyJobCostCodeDefaults(ctx_);
        } else if (name == "?PRTD:DATE") {
            BuildEnteredHours(ctx_);
            window_.display();
        } else if (name == "?PRTD:REGHOURS" || name == "?PRTD:OVTHOURS" || name == "?PRTD:PREMIUMHOURS") {
            RefreshCurrentHours(ctx_);
            window_.display();
        } else if (name == "?CHANGETAXBUTTON") {
            (void)ProcedureTable::instance().call("UpdatePRTimDetDaily2");
            window_.display();
        } else if (name == "?EQUIPMENT") {
            // the equipment window edits this line's buffer; the line is written on OK
            if (core::RefusePayrollReadOnly()) return Notify;
            window_.update();
            (void)ProcedureTable::instance().call("LogEquipmentTime");
            window_.display();
        }
        return Benign;
    }

    bool line_checks() override {
        if (!is_valid_date(PRTD.Date)) {
            message("Please enter the date the hours were worked.", "Date Required", Icon::Information);
            select("?PRTD:DATE");
            return false;
        }
        if (!distribution_ok()) return false;
        const bool overtime = TimesheetModule().ALLOWOVERTIME >= 1;
        const bool premium = TRACKPREMIUM == 1 && TimesheetModule().ALLOWOVERTIME == 2;
        // hours the batch does not take are not paid behind the person's back
        if ((!overtime && !PRTD.OVTHOURS.is_zero()) || (!premium && !PRTD.PREMIUMHOURS.is_zero())) {
            message("This batch does not allow overtime or premium hours.", "Hours Not Allowed",
                    Icon::Information);
            select("?PRTD:REGHOURS");
            return false;
        }
        const Decimal total = PRTD.REGHOURS.value() + PRTD.OVTHOURS.value() + PRTD.PREMIUMHOURS.value();
        if (!TimeOffHoursAgreed(ctx_.editor, total)) return false;
        PRTD.REGEARNINGS = LineEarnings(PRTD.REGHOURS.value(), PRTD.REGRATE);
        PRTD.OVTEARNINGS = LineEarnings(PRTD.OVTHOURS.value(), PRTD.OVTRATE);
        PRTD.PREMIUMEARNINGS = LineEarnings(PRTD.PREMIUMHOURS.value(), PRTD.PREMIUMRATE);
        if (PRTD.WCID.empty() || PRTD.WCState.empty()) PRTD.WCEMPLRRATE = PRTD.WCEMPLERATE = 0;
        if (PRTD.LiabID.empty() || PRTD.LBState.empty()) PRTD.LBEMPLRRATE = PRTD.LBEMPLERATE = 0;
        if (PRTD.UnempState.empty()) PRTD.UNEMPEMPLRRATE = PRTD.UNEMPEMPLERATE = 0;
        return true;
    }

  private:
    DupeRows dupe_rows_{1};  // the hours the employee already has on the line's date
};

}  // namespace

QALPR_WINDOW(UpdatePRTimDetDaily, Form);

}  // namespace qal::timesheets
