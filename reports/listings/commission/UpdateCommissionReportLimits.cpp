// The form of one commission definition: which employees, the pay-period and invoice ranges, the
// commission lines to include, and whether it runs the commission or the profitability report.
#include <string>
#include <vector>

#include "core/EmployeeRangeForm.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportLimitsForm.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "platform/framework/event.h"
#include "platform/framework/globals.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "reports/listings/commission/CommissionDefinition.h"

namespace qal::reports::listings::commission {

namespace {

using framework::ControlKind;

constexpr framework::ControlSpec kCommissionControls[] = {
    {ControlKind::Check, "?PRLIM:PRINTINACTIVE", "Print Inactive Employees", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:OTHERINCOME", "Print Executive Employees", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:LOCALTAX", "Only \"Mailing List\" Employees", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:SELECTEDCHECKDATES", "Selected Pay Period End Dates", "?DISABLEGROUP"},
    {ControlKind::Prompt, "?PRLIM:CHECKDATEFROM:PROMPT", "From", "?DISABLEGROUP"},
    {ControlKind::Entry, "?PRLIM:CHECKDATEFROM", "", "?DISABLEGROUP", "@d1b"},
    {ControlKind::Button, "?CALENDAR:CHECKDATEFROM", "", "?DISABLEGROUP"},
    {ControlKind::Prompt, "?PRLIM:CHECKDATETO:PROMPT", "To", "?DISABLEGROUP"},
    {ControlKind::Entry, "?PRLIM:CHECKDATETO", "", "?DISABLEGROUP", "@d1b"},
    {ControlKind::Button, "?CALENDAR:CHECKDATETO", "", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:SELECTEDDATES", "Selected Invoice Dates", "?DISABLEGROUP"},
    {ControlKind::Prompt, "?PRLIM:DATEFROM:PROMPT", "From", "?DISABLEGROUP"},
    {ControlKind::Entry, "?PRLIM:DATEFROM", "", "?DISABLEGROUP", "@d1b"},
    {ControlKind::Button, "?CALENDAR:DATEFROM", "", "?DISABLEGROUP"},
    {ControlKind::Prompt, "?PRLIM:DATETO:PROMPT", "To", "?DISABLEGROUP"},
    {ControlKind::Entry, "?PRLIM:DATETO", "", "?DISABLEGROUP", "@d1b"},
    {ControlKind::Button, "?CALENDAR:DATETO", "", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEOTHER", "Include Unpaid", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDETAXDEFERRED", "Include Pending", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEUNIONFRINGES", "Include Paid", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEFRINGES", "Print Payment Detail", "?DISABLEGROUP"},
    {ControlKind::Option, "?PRLIM:REPORTTYPE", "Report Type", "?DISABLEGROUP"},
    {ControlKind::Radio, "?PRLIM:REPORTTYPE:RADIO1", "Commission Report", "?PRLIM:REPORTTYPE"},
    {ControlKind::Radio, "?PRLIM:REPORTTYPE:RADIO2", "Profitability Report", "?PRLIM:REPORTTYPE"},
};

constexpr framework::FormField kCommissionFields[] = {
    {"?PRLIM:PRINTINACTIVE", "PRLIM:PRINTINACTIVE"},
    {"?PRLIM:OTHERINCOME", "PRLIM:OTHERINCOME"},
    {"?PRLIM:LOCALTAX", "PRLIM:LOCALTAX"},
    {"?PRLIM:SELECTEDCHECKDATES", "PRLIM:SELECTEDCHECKDATES"},
    {"?PRLIM:CHECKDATEFROM", "PRLIM:CHECKDATEFROM"},
    {"?PRLIM:CHECKDATETO", "PRLIM:CHECKDATETO"},
    {"?PRLIM:SELECTEDDATES", "PRLIM:SELECTEDDATES"},
    {"?PRLIM:DATEFROM", "PRLIM:DATEFROM"},
    {"?PRLIM:DATETO", "PRLIM:DATETO"},
    {"?PRLIM:INCLUDEOTHER", "PRLIM:INCLUDEOTHER"},
    {"?PRLIM:INCLUDETAXDEFERRED", "PRLIM:INCLUDETAXDEFERRED"},
    {"?PRLIM:INCLUDEUNIONFRINGES", "PRLIM:INCLUDEUNIONFRINGES"},
    {"?PRLIM:INCLUDEFRINGES", "PRLIM:INCLUDEFRINGES"},
    {"?PRLIM:REPORTTYPE", "PRLIM:REPORTTYPE"},
};

// The date entries, each with its calendar button, enabled by its range's box.
struct RangeDates {
    const char* box;
    const char* from;
    const char* to;
};
constexpr RangeDates kRangeDates[] = {{"?PRLIM:SELECTEDCHECKDATES", "CHECKDATEFROM", "CHECKDATETO"},
                                      {"?PRLIM:SELECTEDDATES", "DATEFROM", "DATETO"}};

void prime_commission_defaults() {
    PRLIM.Report = kCommissionReport;
    PRLIM.OTHERINCOME = 1;
    PRLIM.PRINTINACTIVE = 1;
    PRLIM.PRINTORDER = "A";
    PRLIM.REPORTTYPE = "C";
}

}  // namespace

class UpdateCommissionReportLimits final : public core::ReportLimitsForm {
  public:
    UpdateCommissionReportLimits()
        : ReportLimitsForm("UpdateCommissionReportLimits", kCommissionFamily, "Commission Report") {
        window_.add_controls(core::employee_range_controls());
        window_.add_controls(kCommissionControls);
        window_.title = "Commission Report";
        control("?PRLIM:REPORTTYPE:RADIO1").radio_value = Value("C");
        control("?PRLIM:REPORTTYPE:RADIO2").radio_value = Value("P");
        bind_fields(core::employee_range_fields());
        bind_fields(kCommissionFields);
        core::set_up_employee_range(*this);
        for (const RangeDates& r : kRangeDates)
            for (const char* side : {r.from, r.to})
                add_date_entry(std::string("?PRLIM:") + side, std::string("?CALENDAR:") + side,
                               std::string("PRLIM:") + side);
        keep_type_ahead({"?PRLIM:REPORTTITLE", "?PRLIM:NAMEFROM", "?PRLIM:NAMETO"});
        add_case_memory("?PRLIM:REPORTTITLE", "ReportTitle", CaseMenuClick::CtrlLeft);
    }

    int init() override {
        const int rc = ReportLimitsForm::init();
        set_help("?HELP", "html/pr_commissions_report.htm#pr_cmr_addchange");
        if (request == framework::DeleteRecord) return rc;
        if (request == framework::InsertRecord) window_.title = "Adding a Commission Report  (New)";
        if (PRLIM.INCLUDEOTHER == 0 && PRLIM.INCLUDETAXDEFERRED == 0 && PRLIM.INCLUDEUNIONFRINGES == 0)
            PRLIM.INCLUDEOTHER = PRLIM.INCLUDETAXDEFERRED = PRLIM.INCLUDEUNIONFRINGES = 1;
        if (PRLIM.REPORTTYPE.empty()) PRLIM.REPORTTYPE = "C";
        apply_rules();
        note_shown();
        return rc;
    }

    int kill() override {
        core::EMPPICKERNOTOP = 0;
        return ReportLimitsForm::kill();
    }

    int take_accepted() override {
        const std::string& name = window_.control(field()).name();
        if (name == "?USERDEFINED") {
            window_.update();
            if (core::refuse_read_only_write(kCommissionFamily)) return framework::Notify;
            JOBFIELD = "PRLimits";
            DECIMALVARIABLE = Decimal(static_cast<std::int64_t>(PRLIM.LimitID));
            ReportFilter = "PREmpUD";
            (void)ProcedureTable::instance().call("BROWSELIMLISTUD");
            return framework::Notify;
        }
        if (core::take_employee_range_accepted(*this, name)) return framework::Notify;
        const int rc = ReportLimitsForm::take_accepted();
        window_.update();
        apply_rules();
        return rc;
    }

    int take_selected() override {
        const std::string& name = window_.control(field()).name();
        core::take_employee_range_selected(*this, name);
        // An empty "To" date takes the "From" date as the person reaches it.
        for (const RangeDates& r : kRangeDates)
            if (name == std::string("?PRLIM:") + r.to) {
                Day& to = std::string_view(r.to) == "CHECKDATETO" ? PRLIM.CHECKDATETO : PRLIM.DATETO;
                const Day from =
                    std::string_view(r.from) == "CHECKDATEFROM" ? PRLIM.CHECKDATEFROM : PRLIM.DATEFROM;
                if (to == 0 && from != 0) {
                    to = from;
                    window_.display();
                }
            }
        return ReportLimitsForm::take_selected();
    }

    int take_field_event() override {
        if (event() == framework::event::AlertKey &&
            core::take_employee_range_key(*this, window_.control(field()).name(), keycode()))
            return framework::Benign;
        return ReportLimitsForm::take_field_event();
    }

  protected:
    void prime_fields() override {
        ReportLimitsForm::prime_fields();
        prime_commission_defaults();
        PRLIM.INCLUDEOTHER = PRLIM.INCLUDETAXDEFERRED = PRLIM.INCLUDEUNIONFRINGES = 1;
    }
    // The include switches, payment detail, bars, orientation and ranges stay cleared.
    void load_defaults() override {
        prime_commission_defaults();
        PRLIM.BarColor = kDefaultBarColour;
    }
    std::string print_procedure() const override { return std::string(report_of_definition()); }

  private:
    void apply_rules() {
        core::apply_employee_range_rules(*this);
        for (const RangeDates& r : kRangeDates) {
            const bool on =
                (std::string_view(r.box) == "?PRLIM:SELECTEDCHECKDATES" ? PRLIM.SELECTEDCHECKDATES
                                                                        : PRLIM.SELECTEDDATES) == 1;
            for (const char* side : {r.from, r.to})
                for (const std::string& c :
                     {std::string("?PRLIM:") + side, std::string("?PRLIM:") + side + ":PROMPT",
                      std::string("?CALENDAR:") + side})
                    control(c).disabled = !on;
        }
        window_.display();
    }
};

QALPR_WINDOW(UpdateCommissionReportLimits, Form);

}  // namespace qal::reports::listings::commission
