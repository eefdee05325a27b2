// The form of one shift differential: the type shows the amounts or the percent it uses.
#include <array>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/records/PRShift.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/runtime/text.h"
#include "setup/CodeDictionaryForm.h"

namespace qal::setup {
namespace {

using namespace framework;
using K = ControlKind;

constexpr std::array<ControlSpec, 18> controls{{
    {K::Prompt, "?PRSH:SHIFTID:PROMPT", "Shift ID"},
    {K::Entry, "?PRSH:SHIFTID", "", "", "@s5"},
    {K::Prompt, "?PRSH:DESCRIPTION:PROMPT", "Description"},
    {K::Entry, "?PRSH:DESCRIPTION", "", "", "@s50"},
    {K::Option, "?PRSH:TYPE", "Wage Adjustment Type"},
    {K::Radio, "?PRSH:TYPE:RADIO1", "Additional Amount per Hour", "?PRSH:TYPE"},
    {K::Radio, "?PRSH:TYPE:RADIO2", "Additional Percent", "?PRSH:TYPE"},
    {K::Radio, "?PRSH:TYPE:RADIO3", "Flat Hourly Rate", "?PRSH:TYPE"},
    {K::Prompt, "?PRSH:REGULARAMOUNT:PROMPT", "Amount to Add to Regular Rate"},
    {K::Entry, "?PRSH:REGULARAMOUNT", "", "", "@n-10.2b"},
    {K::Prompt, "?PRSH:OVERTIMEAMOUNT:PROMPT", "Amount to Add to Overtime Rate"},
    {K::Entry, "?PRSH:OVERTIMEAMOUNT", "", "", "@n-10.2b"},
    {K::Prompt, "?PRSH:PREMIUMAMOUNT:PROMPT", "Amount to Add to Premium Rate"},
    {K::Entry, "?PRSH:PREMIUMAMOUNT", "", "", "@n-10.2b"},
    {K::Prompt, "?PRSH:PERCENT:PROMPT", "Percent"},
    {K::Entry, "?PRSH:PERCENT", "", "", "@n10.4~%~b"},
    {K::Button, "?OK", "&OK"},
    {K::Button, "?CANCEL", "&Cancel"},
}};

constexpr std::array<FormField, 7> fields{{
    {"?PRSH:SHIFTID", "PRSH:ShiftID"},
    {"?PRSH:DESCRIPTION", "PRSH:Description"},
    {"?PRSH:TYPE", "PRSH:TYPE"},
    {"?PRSH:REGULARAMOUNT", "PRSH:REGULARAMOUNT"},
    {"?PRSH:OVERTIMEAMOUNT", "PRSH:OVERTIMEAMOUNT"},
    {"?PRSH:PREMIUMAMOUNT", "PRSH:PREMIUMAMOUNT"},
    {"?PRSH:PERCENT", "PRSH:PERCENT"},
}};

constexpr const char* amount_prompts[3][2] = {
    {"Amount to Add to Regular Rate", "Regular Rate"},
    {"Amount to Add to Overtime Rate", "Overtime Rate"},
    {"Amount to Add to Premium Rate", "Premium Rate"},
};
constexpr const char* amounts[3] = {"?PRSH:REGULARAMOUNT", "?PRSH:OVERTIMEAMOUNT", "?PRSH:PREMIUMAMOUNT"};

}  // namespace

class UpdatePRShift final : public CodeDictionaryForm {
  public:
    UpdatePRShift()
        : CodeDictionaryForm("UpdatePRShift", Access_PRShift(), PRSH_KEYSHIFTID, "P545$QUICKWINDOW",
                             "Setup Payroll Postings & Paychecks") {
        window_.title = "Form PRShift";
        window_.add_controls(controls);
        control("?PRSH:TYPE:RADIO1").radio_value = Value(0);
        control("?PRSH:TYPE:RADIO2").radio_value = Value(1);
        control("?PRSH:TYPE:RADIO3").radio_value = Value(2);
        control("?OK").tip = "Accept data and close the window";
        control("?CANCEL").tip = "Cancel operation";
        bind_fields(fields);
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_recall_key(key::CtrlH);
        set_help_topic("UpdatePRShift");
    }

    int init() override {
        const int rc = CodeDictionaryForm::init();
        show_type();
        return rc;
    }

    int take_accepted() override {
        if (field() == window_.number("?PRSH:TYPE") && !accept_all()) show_type();
        return CodeDictionaryForm::take_accepted();
    }

  private:
    std::string title_for(int r) const override {
        switch (r) {
            case InsertRecord:
                return "Adding a Shift Differential";
            case ChangeRecord:
                return "Changing a Shift Differential";
            case ViewRecord:
                return "View Record";
            default:
                return "Form PRShift";
        }
    }

    void show_type() {
        const int type = PRSH.TYPE;
        const bool percent = type == 1;
        control("?PRSH:PERCENT:PROMPT").hidden = !percent;
        control("?PRSH:PERCENT").hidden = !percent;
        for (int i = 0; i < 3; ++i) {
            auto& prompt = control(std::string(amounts[i]) + ":PROMPT");
            prompt.hidden = percent;
            control(amounts[i]).hidden = percent;
            prompt.text = amount_prompts[i][type == 2 ? 1 : 0];
        }
    }

    bool ok_checks() override {
        if (core::RefuseSetupReadOnly()) return false;
        if (PRSH.ShiftID.clip().empty()) {
            select("?PRSH:SHIFTID");
            return false;
        }
        if (PRSH.Description.clip().empty()) {
            select("?PRSH:DESCRIPTION");
            return false;
        }
        return true;
    }

    void log_save() override {
        const std::string what = "(" + PRSH.ShiftID.clip() + ") " + PRSH.Description.clip();
        if (request == InsertRecord) log().Add("Added Shift " + what);
        if (request == ChangeRecord && changed()) log().Add("Changed Shift " + what);
    }
};

QALPR_WINDOW(UpdatePRShift, Form);

}  // namespace qal::setup
