// The form of one fringe benefit. Adding works in batch: after each save a fresh fringe is
// ready for the next.
#include <array>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRFringe.h"
#include "platform/framework/event.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "setup/CodeDictionaryForm.h"

namespace qal::setup {
namespace {

using namespace framework;
using K = ControlKind;

constexpr std::array<const char*, 8> categories{
    "None", "Vacation/Holiday", "Health/Welfare", "Pension", "Training", "Fund Admin", "Dues", "Travel/Subs"};

constexpr std::array<ControlSpec, 21> controls{{
    {K::Prompt, "?PRF:FRINGEID:PROMPT", "Fringe ID"},
    {K::Entry, "?PRF:FRINGEID", "", "", "@n3b"},
    {K::Prompt, "?PRF:DESCRIPTION:PROMPT", "Description"},
    {K::Entry, "?PRF:DESCRIPTION", "", "", "@s20"},
    {K::Prompt, "?PRF:ACCOUNT:PROMPT", "Account"},
    {K::Entry, "?PRF:ACCOUNT", "", "", "@s12"},
    {K::Button, "?LOOKUPACCOUNT", "..."},
    {K::Option, "?PRF:PAIDBY"},
    {K::Radio, "?PRF:PAIDBY:RADIO1", "Paid by Employer", "?PRF:PAIDBY"},
    {K::Radio, "?PRF:PAIDBY:RADIO2", "Paid by Employee", "?PRF:PAIDBY"},
    {K::Check, "?PRF:PAIDTOEMPLOYEE", "Paid To Employee"},
    {K::Check, "?PRF:TAXABLE", "Taxable"},
    {K::Check, "?PRF:WORKERSCOMP", "Subject to Workers Comp"},
    {K::Prompt, "?PRF:DEDNUMBER:PROMPT", "Deduction Number"},
    {K::Entry, "?PRF:DEDNUMBER", "", "", "@n3b"},
    {K::Button, "?LOOKUPDEDNUMBER", "..."},
    {K::Check, "?PRF:CHECKSTUB", "Print Fringe Accrual on Check Stub"},
    {K::Prompt, "?PRF:ABBREVIATION:PROMPT", "Check Stub Abbreviation"},
    {K::Entry, "?PRF:ABBREVIATION", "", "", "@s6"},
    {K::Prompt, "?CERTLIST:PROMPT", "Certification Report Category"},
    {K::List, "?CERTLIST"},
}};

constexpr std::array<FormField, 10> fields{{
    {"?PRF:FRINGEID", "PRF:FRINGEID"},
    {"?PRF:DESCRIPTION", "PRF:Description"},
    {"?PRF:ACCOUNT", "PRF:Account"},
    {"?PRF:PAIDBY", "PRF:PAIDBY"},
    {"?PRF:PAIDTOEMPLOYEE", "PRF:PAIDTOEMPLOYEE"},
    {"?PRF:TAXABLE", "PRF:TAXABLE"},
    {"?PRF:WORKERSCOMP", "PRF:WORKERSCOMP"},
    {"?PRF:DEDNUMBER", "PRF:DEDNUMBER"},
    {"?PRF:CHECKSTUB", "PRF:CHECKSTUB"},
    {"?PRF:ABBREVIATION", "PRF:Abbreviation"},
}};

class CategoryFeed final : public ListFeed {
  public:
    int row_count() const override { return static_cast<int>(categories.size()); }
    std::string cell(int row, int) const override { return categories.at(static_cast<std::size_t>(row - 1)); }
    bool marked(int) const override { return false; }
};

bool account_found(const Value& v) {
    GLM.Account = v.as_text();
    return Access_GLMaster().TryFetch(GLM_KEYACCOUNT) == data::Level::Benign;
}
bool deduction_found(const Value& v) {
    PRD.DEDNUMBER = static_cast<std::uint16_t>(v.as_int());
    return Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) == data::Level::Benign;
}

}  // namespace

class UpdatePRFringe final : public CodeDictionaryForm {
  public:
    UpdatePRFringe()
        : CodeDictionaryForm("UpdatePRFringe", Access_PRFringe(), PRF_KEYFRINGEID, "P82$QUICKWINDOW",
                             "Setup Payroll Fringe Benefits") {
        window_.add_controls(controls);
        window_.add(K::Button, "?OK", "OK");
        window_.add(K::Button, "?CANCEL", "Cancel");
        window_.add(K::Button, "?HELP", "Help");
        control("?PRF:PAIDBY:RADIO1").radio_value = Value(std::string("Employer"));
        control("?PRF:PAIDBY:RADIO2").radio_value = Value(std::string("Employee"));
        auto& list = control("?CERTLIST");
        list.columns = {{.width = 120, .picture = "@s30"}};
        list.feed = &categories_;
        bind_fields(fields);
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_help("?HELP", "html/SU_PR_Fringe_Benefit_Dictionary.htm#su_inserting_or_adding_a_fringe_benefit");
        set_update(1, "BROWSEGLMASTER");
        set_update(2, "BrowsePRDed");
        add_lookup(
            {"?PRF:ACCOUNT", account_found, "BROWSEGLMASTER", [] { return Value(GLM.Account.str()); }});
        add_lookup({"?PRF:DEDNUMBER", deduction_found, "BrowsePRDed",
                    [] { return Value(static_cast<long long>(PRD.DEDNUMBER)); }});
        add_lookup({.entry = "?PRF:ACCOUNT",
                    .find = {},  // the button only: what is typed stands
                    .picked = [] { return Value(GLM.Account.str()); },
                    .number = 1,
                    .button = "?LOOKUPACCOUNT",
                    .position = [](const Value&) { (void)account_found(Value(PRF.Account.str())); }});
        add_lookup(
            {.entry = "?PRF:DEDNUMBER",
             .find = {},  // the button only: what is typed stands
             .picked = [] { return Value(static_cast<long long>(PRD.DEDNUMBER)); },
             .number = 2,
             .button = "?LOOKUPDEDNUMBER",
             .position =
                 [](const Value&) { (void)deduction_found(Value(static_cast<long long>(PRF.DEDNUMBER))); }});
    }

    int init() override {
        const int rc = CodeDictionaryForm::init();
        if (rc != Benign) return rc;
        show_category();
        window_.set_focus(window_.number("?PRF:FRINGEID"));
        return rc;
    }

    int take_accepted() override {
        if (field() == window_.number("?PRF:ACCOUNT")) {
            // the suite's account editor gives the account its form
            const auto r = ProcedureTable::instance().call("EDITACCOUNTNUM",
                                                           std::vector<Value>{Value(PRF.Account.str())});
            if (const auto* v = std::get_if<Value>(&r); v && v->is_text()) PRF.Account = v->as_text();
            window_.display(field());
        }
        return CodeDictionaryForm::take_accepted();
    }

    int take_completed() override {
        if (request != InsertRecord) return CodeDictionaryForm::take_completed();
        if (!save()) return Notify;
        // the next fringe
        primary().prime();
        prime_fields();
        show_category();
        window_.display();
        window_.set_focus(window_.number("?PRF:FRINGEID"));
        saved_ = true;
        return Benign;
    }

    int kill() override {
        // a batch of fringes saved before Cancel is a completed request
        if (saved_) response = RequestCompleted;
        return CodeDictionaryForm::kill();
    }

  private:
    void show_category() { control("?CERTLIST").choice = PRF.CERTCATEGORY + 1; }

    std::string title_for(int r) const override {
        if (r == InsertRecord) return "Adding a Fringe Benefit";
        if (r == ChangeRecord) return "Changing a Fringe Benefit";
        return "View Record";
    }

    void prime_fields() override { PRF.PAIDBY = "Employer"; }

    bool ok_checks() override {
        if (core::RefuseSetupReadOnly()) return false;
        const bool employee = PRF.PAIDBY.clip() == "Employee";
        if (employee && PRF.CHECKSTUB == 1) {
            message(
                "This fringe benefit has been marked 'Paid by Employee.'  This means the fringe benefit will "
                "be "
                "deducted from the employee gross through a standard deduction.  It is not necessary to "
                "check "
                "the 'Print Fringe Accrual on Check Stub' box for an employee-paid fringe benefit.  Please "
                "either select 'Paid by Employer' or uncheck the 'Print Fringe Accrual on Check Stub' box.",
                "Conflict Detected", Icon::Information);
            return false;
        }
        const char* missing = nullptr;
        if (employee && PRF.DEDNUMBER == 0)
            missing = "Please supply the deduction number to be used for this employee-paid fringe benefit.";
        if (!employee && PRF.PAIDBY.clip() == "Employer" && PRF.TAXABLE == 1 && PRF.PAIDTOEMPLOYEE == 0 &&
            PRF.DEDNUMBER == 0)
            missing = "Please supply the deduction number to be used for this taxable fringe benefit.";
        if (missing) {
            message(missing, "Missing Deduction Number", Icon::Exclamation);
            select("?PRF:DEDNUMBER");
            return false;
        }
        const int chosen = control("?CERTLIST").choice;
        PRF.CERTCATEGORY = static_cast<std::uint8_t>(chosen > 0 ? chosen - 1 : 0);
        return true;
    }

    void log_save() override {
        const std::string what = "(" + std::to_string(PRF.FRINGEID) + ") " + PRF.Description.clip();
        if (request == InsertRecord) log().Add("Added Fringe Benefit " + what);
        if (request == ChangeRecord && changed()) log().Add("Changed Fringe Benefit " + what);
    }

    CategoryFeed categories_;
    bool saved_ = false;
};

QALPR_WINDOW(UpdatePRFringe, Form);

}  // namespace qal::setup
