// The form of one weekly union report definition: the period end date of the week, the unions
// (their names shown beside the range), the employees with their user-defined tests, and how the
// social security number prints.
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRUnHd.h"
#include "platform/runtime/procedures.h"
#include "reports/compliance/union/UnionLimitsForm.h"

namespace qal::reports::compliance::unions {

namespace {

using framework::ControlKind;

constexpr framework::ControlSpec kWeeklyControls[] = {
    {ControlKind::String, "?FPFROMNAME", "", "?UNIONGROUP", "@s30"},
    {ControlKind::String, "?FPTONAME", "", "?UNIONGROUP", "@s30"},
    {ControlKind::Button, "?USERDEFINED", "User Defined", "?EMPLOYEEGROUP"},
    {ControlKind::Prompt, "?PRLIM:DATEFROM:PROMPT", "Period End Date", "?DISABLEGROUP"},
    {ControlKind::Entry, "?PRLIM:DATEFROM", "", "?DISABLEGROUP", "@d1b"},
    {ControlKind::Button, "?CALENDAR", "", "?DISABLEGROUP"},
    {ControlKind::Option, "?PRLIM:INCLUDEOTHER", "Social Security Number Format", "?DISABLEGROUP"},
    {ControlKind::Radio, "?PRLIM:INCLUDEOTHER:RADIO1", "Full Number", "?PRLIM:INCLUDEOTHER"},
    {ControlKind::Radio, "?PRLIM:INCLUDEOTHER:RADIO2", "Last Four Digits", "?PRLIM:INCLUDEOTHER"},
    {ControlKind::Radio, "?PRLIM:INCLUDEOTHER:RADIO3", "None", "?PRLIM:INCLUDEOTHER"},
};

constexpr framework::FormField kWeeklyFields[] = {
    {"?PRLIM:DATEFROM", "PRLIM:DATEFROM"},
    {"?PRLIM:INCLUDEOTHER", "PRLIM:INCLUDEOTHER"},
};

std::string union_name(std::uint16_t id) {
    if (id == 0) return {};
    const PRUnHdRecord saved = PRUH;
    Access_PRUnHd().Clear();
    PRUH.UNIONID = id;
    std::string name;
    if (Access_PRUnHd().TryFetch(PRUH_KEYUNIONID) == data::Level::Benign) name = PRUH.Description.clip();
    PRUH = saved;
    return name;
}

}  // namespace

class UpdatePRWeeklyUnionReportLimits final : public UnionLimitsForm {
  public:
    UpdatePRWeeklyUnionReportLimits() : UnionLimitsForm(union_family(UnionFamilyId::WeeklyUnionReport)) {
        window_.add_controls(kWeeklyControls);
        bind_fields(kWeeklyFields);
        for (int i = 1; i <= 3; ++i)
            control("?PRLIM:INCLUDEOTHER:RADIO" + std::to_string(i)).radio_value = Value(i - 1);
        keep_type_ahead({"?PRLIM:REPORTTITLE"});
        add_date_entry("?PRLIM:DATEFROM", "?CALENDAR", "PRLIM:DATEFROM");
        set_from_sets_to(true);
        set_hides_employee_range(true);
    }

    int take_accepted() override {
        const std::string name = window_.control(field()).name();
        if (name == "?USERDEFINED") {
            window_.update();
            if (may_edit_lists()) {
                JOBFIELD = "PRLimits";
                DECIMALVARIABLE = Decimal(static_cast<std::int64_t>(PRLIM.LimitID));
                ReportFilter = "PREmpUD";
                (void)ProcedureTable::instance().call("BROWSELIMLISTUD");
            }
            return framework::Benign;
        }
        return UnionLimitsForm::take_accepted();
    }

  protected:
    void prime_fields() override {
        UnionLimitsForm::prime_fields();
        PRLIM.PRINTORDER = "E";
    }
    void load_defaults() override {
        UnionLimitsForm::load_defaults();
        PRLIM.PRINTORDER = "E";
    }
    // The names follow the entries once the person changes a union, not when the form opens.
    void unions_changed() override {
        control("?FPFROMNAME").text = union_name(PRLIM.FPFROM);
        control("?FPTONAME").text = union_name(PRLIM.FPTO);
        window_.display();
    }
};

QALPR_WINDOW(UpdatePRWeeklyUnionReportLimits, Form);

}  // namespace qal::reports::compliance::unions
