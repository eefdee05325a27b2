// One year's totals of an employee's fringe benefit: the four quarters in force can be changed and
// the year follows as their sum. No calculated figure is shown, and years are neither added nor
// deleted here.
#include <array>

#include "core/KeyNavigationClass.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/error_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRFringe.h"
#include "platform/data/records/PRPriorF.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/update_form.h"

namespace qal::employees {
namespace {

using namespace framework;
using K = ControlKind;

constexpr std::array<ControlSpec, 18> kControls{{
    {K::Prompt, "?PROMPT1", "Employee:"},
    {K::String, "?PRE:FULLNAME", "", "", "@s50"},
    {K::Prompt, "?PROMPT2", "Fringe Benefit:"},
    {K::String, "?PRF:DESCRIPTION", "", "", "@s20"},
    {K::Prompt, "?PROMPT3", "Year:"},
    {K::String, "?PRPF:EARNINGSYEAR", "", "", "@n_4"},
    {K::Prompt, "?PRPF:QUARTER1USER:PROMPT", "Quarter 1"},
    {K::Entry, "?PRPF:QUARTER1USER", "", "", "@n-21.2b"},
    {K::Prompt, "?PRPF:QUARTER2USER:PROMPT", "Quarter 2"},
    {K::Entry, "?PRPF:QUARTER2USER", "", "", "@n-21.2b"},
    {K::Prompt, "?PRPF:QUARTER3USER:PROMPT", "Quarter 3"},
    {K::Entry, "?PRPF:QUARTER3USER", "", "", "@n-21.2b"},
    {K::Prompt, "?PRPF:QUARTER4USER:PROMPT", "Quarter 4"},
    {K::Entry, "?PRPF:QUARTER4USER", "", "", "@n-21.2b"},
    {K::Prompt, "?PRPF:YEARUSER:PROMPT", "Year to Date"},
    {K::String, "?PRPF:YEARUSER", "", "", "@n-21.2"},
    {K::Button, "?OK", "&OK"},
    {K::Button, "?CANCEL", "&Cancel"},
}};

constexpr std::array<FormField, 6> kFields{{
    {"?PRPF:EARNINGSYEAR", "PRPF:EARNINGSYEAR"},
    {"?PRPF:QUARTER1USER", "PRPF:QUARTER1USER"},
    {"?PRPF:QUARTER2USER", "PRPF:QUARTER2USER"},
    {"?PRPF:QUARTER3USER", "PRPF:QUARTER3USER"},
    {"?PRPF:QUARTER4USER", "PRPF:QUARTER4USER"},
    {"?PRPF:YEARUSER", "PRPF:YEARUSER"},
}};

constexpr std::array<const char*, 4> kQuarters{"?PRPF:QUARTER1USER", "?PRPF:QUARTER2USER",
                                               "?PRPF:QUARTER3USER", "?PRPF:QUARTER4USER"};

}  // namespace

class UpdatePRPriorF final : public UpdateForm {
  public:
    UpdatePRPriorF() : UpdateForm("UpdatePRPriorF", Access_PRPriorF(), "P822$QUICKWINDOW") {
        window_.title = "Form PRPriorF";
        window_.add_controls(kControls);
        bind_fields(kFields);
        set_recall_key(key::CtrlH);
        control("?PRE:FULLNAME").bind(bind(employee_name_));
        control("?PRF:DESCRIPTION").bind(bind(fringe_name_));
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_help_topic("UpdatePRPriorF");
    }

    int init() override {
        if (global_request() == InsertRecord || global_request() == DeleteRecord) {
            take_request();
            data::error_manager().Warn(request == InsertRecord ? 25 : 14);
            response = RequestCancelled;
            return Notify;
        }
        const int rc = UpdateForm::init();
        if (rc != Benign) return rc;
        window_.title = request == ViewRecord ? "View Record" : "Changing Fringe Totals";
        if (request == ViewRecord)
            for (const char* q : kQuarters) control(q).read_only = true;
        // Names are read into buffers of their own: the caller's employee may hold unsaved changes.
        PRE1 = PREmpRecord{};
        PRE1.EmployeeID = PRPF.EMPLOYEEID;
        if (Access_PREMPALIAS().TryFetch(PRE1_KEYEMPLOYEEID) == data::Level::Benign)
            employee_name_ = PRE1.FullName.clip();
        const PRFringeRecord callers = PRF;
        PRF = PRFringeRecord{};
        PRF.FRINGEID = PRPF.FringeID;
        fringe_name_ = Access_PRFringe().TryFetch(PRF_KEYFRINGEID) == data::Level::Benign
                           ? PRF.Description.clip()
                           : "Unidentified Fringe";
        PRF = callers;
        window_.display();
        navigation_.ExcludeControl(window_.number("?OK"));
        navigation_.Init(false);
        return rc;
    }

    int take_event() override {
        if (navigation_.TakeEvent()) return Notify;
        return UpdateForm::take_event();
    }

    int take_accepted() override {
        const int rc = UpdateForm::take_accepted();
        // OK accepts every entry again: a year to date nobody re-totalled stays as stored.
        if (accept_all()) return rc;
        for (const char* q : kQuarters)
            if (field() == window_.number(q)) RecomputeFringeYear();
        return rc;
    }

    void RecomputeFringeYear() {
        PRPF.YEARUSER =
            Decimal(PRPF.QUARTER1USER) + PRPF.QUARTER2USER + PRPF.QUARTER3USER + PRPF.QUARTER4USER;
        window_.display(window_.number("?PRPF:YEARUSER"));
    }

  private:
    std::string employee_name_, fringe_name_;
    core::KeyNavigationClass navigation_{*this};
};

QALPR_WINDOW(UpdatePRPriorF, Form);

}  // namespace qal::employees
