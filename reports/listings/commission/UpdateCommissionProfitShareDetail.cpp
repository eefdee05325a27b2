// One employee of a profit-sharing definition with the nine profit-share percentages that apply
// to that employee, by job type and gross-profit tier: a JCLimits row tied to the definition in
// the PRLimits buffer.
#include <array>
#include <string>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/JCLimits.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/framework/binding.h"
#include "platform/framework/globals.h"
#include "platform/framework/keys.h"
#include "platform/framework/lookup.h"
#include "platform/framework/update_form.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "reports/listings/commission/ProfitShareDefinition.h"

namespace qal::reports::listings::commission {

namespace {

using framework::ControlKind;

constexpr framework::ControlSpec kControls[] = {
    {ControlKind::Prompt, "?JCL:MANAGERID:PROMPT", "Employee"},
    {ControlKind::Entry, "?JCL:MANAGERID", "", "", "@n_6b"},
    {ControlKind::Button, "?CALLLOOKUP"},
    {ControlKind::String, "?JCL:MANAGER", "", "", "@s30"},
    {ControlKind::Prompt, "?JOBTYPE:PROMPT", "Job Type"},
    {ControlKind::Prompt, "?GROSSPROFIT:PROMPT", "% Gross Profit"},
    {ControlKind::Prompt, "?PROFITSHARE:PROMPT", "% Profit Share"},
    {ControlKind::Line, "?HEADINGLINE"},
    {ControlKind::Prompt, "?ES:PROMPT", "Emergency Services / Contents"},
    {ControlKind::Prompt, "?ES1:PROMPT", "35%"},
    {ControlKind::Entry, "?ES1", "", "", "@n5.2~%~b"},
    {ControlKind::Prompt, "?ES2:PROMPT", "36%-39%"},
    {ControlKind::Entry, "?ES2", "", "", "@n5.2~%~b"},
    {ControlKind::Prompt, "?ES3:PROMPT", "40%-100%"},
    {ControlKind::Entry, "?ES3", "", "", "@n5.2~%~b"},
    {ControlKind::Prompt, "?R:PROMPT", "Repairs"},
    {ControlKind::Prompt, "?R1:PROMPT", "33%"},
    {ControlKind::Entry, "?R1", "", "", "@n5.2~%~b"},
    {ControlKind::Prompt, "?R2:PROMPT", "34%-35%"},
    {ControlKind::Entry, "?R2", "", "", "@n5.2~%~b"},
    {ControlKind::Prompt, "?R3:PROMPT", "36%-100%"},
    {ControlKind::Entry, "?R3", "", "", "@n5.2~%~b"},
    {ControlKind::Prompt, "?C:PROMPT", "Consult"},
    {ControlKind::Prompt, "?C1:PROMPT", "33%"},
    {ControlKind::Entry, "?C1", "", "", "@n5.2~%~b"},
    {ControlKind::Prompt, "?C2:PROMPT", "34%-35%"},
    {ControlKind::Entry, "?C2", "", "", "@n5.2~%~b"},
    {ControlKind::Prompt, "?C3:PROMPT", "36%-100%"},
    {ControlKind::Entry, "?C3", "", "", "@n5.2~%~b"},
    {ControlKind::Button, "?OK", "&OK"},
    {ControlKind::Button, "?CANCEL", "&Cancel"},
};

// The nine entries in the order JCL:PercentList keeps them.
constexpr std::array<const char*, 9> kPercentEntries{"?ES1", "?ES2", "?ES3", "?R1", "?R2",
                                                     "?R3",  "?C1",  "?C2",  "?C3"};

constexpr framework::FormField kFields[] = {
    {"?JCL:MANAGERID", "JCL:MANAGERID"},
    {"?JCL:MANAGER", "JCL:MANAGER"},
};

bool employee_loaded(const Value& v) {
    Access_PREmp().Clear();
    PRE.EmployeeID = static_cast<std::uint32_t>(v.as_decimal().to_int64());
    return Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == data::Level::Benign;
}

}  // namespace

class UpdateCommissionProfitShareDetail final : public framework::UpdateForm {
  public:
    UpdateCommissionProfitShareDetail()
        : UpdateForm(std::string(kProfitShareDetailForm), Access_JCLimits(), "P113$QUICKWINDOW") {
        window_.add_controls(kControls);
        window_.title = "Form JCLimits";
        control("?CALLLOOKUP").icon = "Lookup.ico";
        control("?OK").tip = "Accept data and close the window";
        control("?CANCEL").tip = "Cancel operation";
        for (std::size_t i = 0; i < kPercentEntries.size(); ++i)
            control(kPercentEntries[i]).bind(framework::bind(percents_[i], 5, 2));
        bind_fields(kFields);
        add_lookup({.entry = "?JCL:MANAGERID",
                    .find = [](const Value& v) { return v.as_decimal().is_zero() || employee_loaded(v); },
                    .picker = "BrowsePREmp",
                    .picked = [] { return Value(PRE.EmployeeID); },
                    .button = "?CALLLOOKUP",
                    .position =
                        [](const Value& v) {
                            PRE.EmployeeID = static_cast<std::uint32_t>(v.as_decimal().to_int64());
                        },
                    .after = [this] { take_employee_name(); }});
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_help_topic(std::string(kProfitShareDetailForm));
    }

    int init() override {
        const int rc = UpdateForm::init();
        if (request == framework::ChangeRecord) percents_ = unpack_percents(JCL.PercentList.view());
        if (request == framework::ViewRecord) {
            // What is stored, read only.
            percents_ = unpack_percents(JCL.PercentList.view());
            control("?JCL:MANAGERID").read_only = true;
            for (const char* e : kPercentEntries) control(e).read_only = true;
            control("?CALLLOOKUP").disabled = true;
        }
        switch (request) {
            case framework::InsertRecord:
                window_.title = "Adding an Employee";
                break;
            case framework::ChangeRecord:
                window_.title = "Changing an Employee";
                break;
            case framework::ViewRecord:
                window_.title = "View Record";
                break;
            default:
                window_.title.clear();
                break;
        }
        window_.display();
        return rc;
    }

    int take_completed() override {
        if (request == framework::ViewRecord) {
            close(framework::RequestCancelled);
            return framework::Benign;
        }
        window_.update();
        // Four characters keep 0.00 to 9.99: a larger percentage would be stored cut.
        for (std::size_t i = 0; i < kPercentEntries.size(); ++i)
            if (!percent_kept(percents_[i])) {
                message("A profit share percentage must be between 0.00% and 9.99%.|" +
                            trim(format(percents_[i], "@n6.2")) + "% cannot be kept.",
                        "Invalid Percentage", Icon::Exclamation, "&OK", 1);
                select(kPercentEntries[i]);
                return framework::Notify;
            }
        JCL.PercentList = pack_percents(percents_);
        return UpdateForm::take_completed();
    }

  protected:
    void prime_fields() override {
        JCL.Report = kProfitShareDetail;
        JCL.BillingType = static_cast<std::int32_t>(PRLIM.LimitID);
    }

  private:
    void take_employee_name() {
        window_.update();
        JCL.MANAGER = JCL.MANAGERID == 0 ? std::string() : cut(PRE.FullName.clip(), 30);
        window_.display();
    }

    SharePercents percents_{};
};

QALPR_WINDOW(UpdateCommissionProfitShareDetail, Form);

}  // namespace qal::reports::listings::commission
