// The general-liability rate of one class code in one state.
#include "core/ProcedureRegistration.h"
#include "platform/data/records/PRLiab.h"
#include "platform/data/records/PRStLiab.h"
#include "platform/data/records/PRState.h"
#include "setup/StateRateForm.h"

namespace qal::setup {
namespace {

using namespace qal::framework;
using K = ControlKind;

constexpr ControlSpec kControls[] = {
    {K::Prompt, "?PRSL:LBID:PROMPT", "Liability Code"},
    {K::Entry, "?PRSL:LBID", "", "", "@s8"},
    {K::Button, "?CALLLOOKUP"},
    {K::Prompt, "?PROMPT4", "Code Description:", "", "", "?PRL:DESCRIPTION"},
    {K::String, "?PRL:DESCRIPTION", "", "", "@s30"},
    {K::Entry, "?PRSL:STATELBCODE", "", "", "@s20"},
    {K::String, "?STATECODEPROMPT", "", "", "@s30", "?PRSL:STATELBCODE"},
    {K::Prompt, "?PRSL:EMPLOYERRATE:PROMPT", "Employer Rate"},
    {K::Entry, "?PRSL:EMPLOYERRATE", "", "", "@n10.5~%~b"},
    {K::Prompt, "?PRSL:EMPLOYEERATE:PROMPT", "Employee Rate"},
    {K::Entry, "?PRSL:EMPLOYEERATE", "", "", "@n10.5~%~b"},
    {K::Button, "?OK", "OK"},
    {K::Button, "?CANCEL", "Cancel"},
    {K::Button, "?HELP", "Help"},
};

constexpr FormField kFields[] = {
    {"?PRSL:LBID", "PRSL:LBID"},
    {"?PRSL:STATELBCODE", "PRSL:StateLBCode"},
    {"?PRSL:EMPLOYERRATE", "PRSL:EMPLOYERRATE"},
    {"?PRSL:EMPLOYEERATE", "PRSL:EMPLOYEERATE"},
};

constexpr RateFormLayout kLayout{"UpdatePRStLiab",          "P312$QUICKWINDOW",   "Insert a Liability Rate",
                                 "Change a Liability Rate", "?PRSL:LBID",         "PRSL:LBID",
                                 "?PRSL:EMPLOYERRATE",      "?PRSL:EMPLOYEERATE", "BrowsePRLiab"};

}  // namespace

class UpdatePRStLiab final : public StateRateForm {
  public:
    UpdatePRStLiab() : StateRateForm(kLayout, Access_PRStLiab()) {
        window_.title = "Update the PRStWC File";
        window_.add_controls(kControls);
        bind_fields(kFields);
        control("?PRL:DESCRIPTION").bind(bind(description_));
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_help("?HELP", "");
        set_update(1, "BrowsePRLiab");
    }

    void prime_fields() override { PRSL.STATEID = PRS.StateID.str(); }

  protected:
    bool find_class(const std::string& code) override {
        PRL = PRLiabRecord{};
        PRL.LBID = code;
        return Access_PRLiab().TryFetch(PRL_KEYLBID) == data::Level::Benign;
    }
    std::string class_description() const override { return PRL.Description.clip(); }
    std::string picked_class() const override { return PRL.LBID.str(); }
    void set_picker_class(const std::string& code) override { PRL.LBID = code; }
    bool no_employee_account() const override { return PRS.LBEmployeeAcct.clip().empty(); }
    bool per_hour() const override { return PRS.LBBase == 3; }
};

QALPR_WINDOW(UpdatePRStLiab, Form);

}  // namespace qal::setup
