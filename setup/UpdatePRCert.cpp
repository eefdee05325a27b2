// The form of one certified class: overtime and premium default from the regular rate, and a
// small value typed as a factor becomes that multiple of it.
#include <array>
#include <cmath>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRCert.h"
#include "platform/data/records/Systems.h"
#include "platform/runtime/text.h"
#include "setup/CodeDictionaryForm.h"

namespace qal::setup {
namespace {

using namespace framework;
using K = ControlKind;

constexpr std::array<ControlSpec, 14> controls{{
    {K::Prompt, "?PRC:CERTIFIEDID:PROMPT", "Certified Code"},
    {K::Entry, "?PRC:CERTIFIEDID", "", "", "@s8"},
    {K::Prompt, "?PRC:DESCRIPTION:PROMPT", "Description"},
    {K::Entry, "?PRC:DESCRIPTION", "", "", "@s30"},
    {K::Group, "?RATEGROUP", "Default Rates for Timesheet Entry"},
    {K::Prompt, "?PRC:REGULARRATE:PROMPT", "Regular Rate", "?RATEGROUP"},
    {K::Entry, "?PRC:REGULARRATE", "", "?RATEGROUP", "@n7.3b"},
    {K::Prompt, "?PRC:OVERTIMERATE:PROMPT", "Overtime Rate", "?RATEGROUP"},
    {K::Entry, "?PRC:OVERTIMERATE", "", "?RATEGROUP", "@n7.3b"},
    {K::Prompt, "?PRC:PREMIUMRATE:PROMPT", "Premium Rate", "?RATEGROUP"},
    {K::Entry, "?PRC:PREMIUMRATE", "", "?RATEGROUP", "@n7.3b"},
    {K::Button, "?OK", "OK"},
    {K::Button, "?CANCEL", "Cancel"},
    {K::Button, "?HELP", "Help"},
}};

constexpr std::array<FormField, 5> fields{{
    {"?PRC:CERTIFIEDID", "PRC:CertifiedID"},
    {"?PRC:DESCRIPTION", "PRC:Description"},
    {"?PRC:REGULARRATE", "PRC:REGULARRATE"},
    {"?PRC:OVERTIMERATE", "PRC:OVERTIMERATE"},
    {"?PRC:PREMIUMRATE", "PRC:PREMIUMRATE"},
}};

// Rates carry three decimals, as the form shows them.
double rate(double v) {
    return std::round(v * 1000.0) / 1000.0;
}

}  // namespace

class UpdatePRCert final : public CodeDictionaryForm {
  public:
    UpdatePRCert()
        : CodeDictionaryForm("UpdatePRCert", Access_PRCert(), PRC_KEYCERTIFIEDID, "P896$QUICKWINDOW",
                             "PR Certified Codes") {
        window_.title = "Update the PRCert File";
        window_.add_controls(controls);
        bind_fields(fields);
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_help("?HELP", "html/PR_Certified_Payroll_Codes.htm#pr_insert_or_change_a_certified_payroll_code");
        confirm_cancel = GLO.CONFIRMCANCEL != 0;
    }

    int init() override {
        const int rc = CodeDictionaryForm::init();
        if (rc != Benign) return rc;
        ReadFirstSystemsRow();
        if (SYS.PAYRATEDEFAULT == 0)
            control("?RATEGROUP").text = "Default Rates for Job Wage Rate Table Creation";
        const bool premium = SYS.TRACKPREMIUM == 1;
        control("?PRC:PREMIUMRATE:PROMPT").disabled = !premium;
        control("?PRC:PREMIUMRATE").disabled = !premium;
        return rc;
    }

    int take_accepted() override {
        const int f = field();
        if (f && !accept_all()) {
            if (f == window_.number("?PRC:REGULARRATE")) {
                if (PRC.OVERTIMERATE == 0) PRC.OVERTIMERATE = rate(PRC.REGULARRATE * 1.5);
                if (PRC.PREMIUMRATE == 0) PRC.PREMIUMRATE = rate(PRC.REGULARRATE * 2);
                window_.display();
            }
            for (double PRCertRecord::*r : {&PRCertRecord::OVERTIMERATE, &PRCertRecord::PREMIUMRATE}) {
                const char* name =
                    r == &PRCertRecord::OVERTIMERATE ? "?PRC:OVERTIMERATE" : "?PRC:PREMIUMRATE";
                if (f == window_.number(name) && PRC.*r > 0.01 && PRC.*r < 1.00) {
                    PRC.*r = rate(PRC.REGULARRATE * (PRC.*r) * 10);
                    window_.display();
                }
            }
        }
        return CodeDictionaryForm::take_accepted();
    }

  private:
    std::string title_for(int r) const override {
        if (r == InsertRecord) return "Adding a Certified Code  (New)";
        if (r == ChangeRecord) return "Changing a Certified Code  (" + PRC.Description.clip() + ")";
        return "View Record";
    }

    bool ok_checks() override { return !core::RefusePayrollReadOnly(); }

    void log_save() override {
        const std::string what = "(" + PRC.CertifiedID.clip() + ") " + PRC.Description.clip();
        if (request == InsertRecord) log().Add("Added Certified Code " + what);
        if (request == ChangeRecord && changed()) log().Add("Changed Certified Code " + what);
    }
};

QALPR_WINDOW(UpdatePRCert, Form);

}  // namespace qal::setup
