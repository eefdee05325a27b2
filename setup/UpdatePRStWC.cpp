// The workers-comp rate of one class code in one state.
#include "core/ProcedureRegistration.h"
#include "platform/data/records/PRStWC.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRWC.h"
#include "setup/StateRateForm.h"

namespace qal::setup {
namespace {

using namespace qal::framework;
using K = ControlKind;

constexpr ControlSpec kControls[] = {
    {K::Prompt, "?PRSW:WCID:PROMPT", "Workers Comp Code"},
    {K::Entry, "?PRSW:WCID", "", "", "@s8"},
    {K::Button, "?CALLLOOKUP"},
    {K::Prompt, "?PROMPT4", "Code Description:", "", "", "?PRWC:DESCRIPTION"},
    {K::String, "?PRWC:DESCRIPTION", "", "", "@s30"},
    {K::String, "?STATECODEPROMPT", "", "", "@s30", "?PRSW:STATEWCCODE"},
    {K::Entry, "?PRSW:STATEWCCODE", "", "", "@s20"},
    {K::Prompt, "?PRSW:EMPLOYERRATE:PROMPT", "Employer Rate"},
    {K::Entry, "?PRSW:EMPLOYERRATE", "", "", "@n10.5~%~b"},
    {K::Prompt, "?PRSW:EMPLOYEERATE:PROMPT", "Employee Rate"},
    {K::Entry, "?PRSW:EMPLOYEERATE", "", "", "@n10.5~%~b"},
    {K::Prompt, "?PRSW:WAGELIMIT:PROMPT", "Pay Period Wage Limit"},
    {K::Entry, "?PRSW:WAGELIMIT", "", "", "@n-18.2b"},
    {K::Button, "?OK", "OK"},
    {K::Button, "?CANCEL", "Cancel"},
    {K::Button, "?HELP", "Help"},
};

constexpr FormField kFields[] = {
    {"?PRSW:WCID", "PRSW:WCID"},
    {"?PRSW:STATEWCCODE", "PRSW:StateWCCode"},
    {"?PRSW:EMPLOYERRATE", "PRSW:EMPLOYERRATE"},
    {"?PRSW:EMPLOYEERATE", "PRSW:EMPLOYEERATE"},
    {"?PRSW:WAGELIMIT", "PRSW:WAGELIMIT"},
};

constexpr RateFormLayout kLayout{
    "UpdatePRStWC", "P295$QUICKWINDOW", "Insert a Work Comp Rate", "Change a Work Comp Rate",
    "?PRSW:WCID",   "PRSW:WCID",        "?PRSW:EMPLOYERRATE",      "?PRSW:EMPLOYEERATE",
    "BrowsePRWC"};

}  // namespace

class UpdatePRStWC final : public StateRateForm {
  public:
    UpdatePRStWC() : StateRateForm(kLayout, Access_PRStWC()) {
        window_.title = "Update the PRStWC File";
        window_.add_controls(kControls);
        bind_fields(kFields);
        control("?PRWC:DESCRIPTION").bind(bind(description_));
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_help("?HELP", "");
        set_update(1, "BrowsePRWC");
    }

    // the list is limited to the state's rows: a new row is the state's
    void prime_fields() override { PRSW.STATEID = PRS.StateID.str(); }

  protected:
    bool find_class(const std::string& code) override {
        PRWC = PRWCRecord{};
        PRWC.WCID = code;
        return Access_PRWC().TryFetch(PRWC_KEYWCID) == data::Level::Benign;
    }
    std::string class_description() const override { return PRWC.DESCRIPTION.clip(); }
    std::string picked_class() const override { return PRWC.WCID.str(); }
    void set_picker_class(const std::string& code) override { PRWC.WCID = code; }
    bool no_employee_account() const override { return PRS.WCEmployeeAcct.clip().empty(); }
    bool per_hour() const override { return PRS.WCBase == 3; }
};

QALPR_WINDOW(UpdatePRStWC, Form);

}  // namespace qal::setup
