// An employee's assignment to a locality that withholds a local tax, with an additional local
// withholding and the local figures of the month and of each earnings year.
#include "core/ProcedureRegistration.h"
#include "employees/EmployeeFormValues.h"
#include "employees/EmployeeSubForm.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpL.h"
#include "platform/data/records/PRLocal.h"
#include "platform/data/records/PRPriorL.h"
#include "platform/framework/binding.h"
#include "platform/runtime/text.h"

namespace qal::employees {
namespace {

using namespace qal::framework;
using K = ControlKind;

constexpr ControlSpec kControls[] = {
    {K::Group, "?GENERALGROUP", "General Information"},
    {K::Prompt, "?PRE:FULLNAME:PROMPT", "Employee:", "?GENERALGROUP"},
    {K::Text, "?PRE:FULLNAME", "", "?GENERALGROUP", "@s30"},
    {K::Prompt, "?PREL:LOCALITYID:PROMPT", "Locality ID", "?GENERALGROUP"},
    {K::Entry, "?PREL:LOCALITYID", "", "?GENERALGROUP", "@s5"},
    {K::Button, "?CALLLOOKUP", "", "?GENERALGROUP"},
    {K::Text, "?LOCALITYNAME", "", "?GENERALGROUP", "@s30"},
    {K::Group, "?ADDLLOCALGROUP", "Additional Local Tax"},
    {K::Option, "?PREL:ADDITIONALLOCALTYPE", "", "?ADDLLOCALGROUP"},
    {K::Radio, "?PREL:ADDITIONALLOCALTYPE:RADIO1", "Amount", "?PREL:ADDITIONALLOCALTYPE"},
    {K::Radio, "?PREL:ADDITIONALLOCALTYPE:RADIO2", "Percent of Gross", "?PREL:ADDITIONALLOCALTYPE"},
    {K::Entry, "?PREL:ADDITIONALLOCAL", "", "?ADDLLOCALGROUP", "@n-11.2b"},
    {K::Group, "?TOTALSGROUP", "Period Totals"},
    {K::Prompt, "?LIST:PROMPT", "Earnings Year", "?TOTALSGROUP"},
    {K::List, "?LIST", "", "?TOTALSGROUP"},
    {K::Button, "?INSERT", "&Add New Year", "?TOTALSGROUP"},
    {K::Button, "?CHANGE", "&Edit Values", "?TOTALSGROUP"},
    {K::Group, "?MONTHGROUP", "Month to Date", "?TOTALSGROUP"},
    {K::Button, "?OK", "OK"},
    {K::Button, "?CANCEL", "Cancel"},
    {K::Button, "?HELP", "Help"},
};

constexpr FormField kFields[] = {
    {"?PREL:LOCALITYID", "PREL:LocalityID"},
    {"?PREL:ADDITIONALLOCALTYPE", "PREL:AdditionalLocalType"},
    {"?PREL:ADDITIONALLOCAL", "PREL:AdditionalLocal"},
};

constexpr FigureRow kFigures[] = {
    {"Gross Pay", "MTDLocalGross", "LocalGross"},
    {"Local Tax", "MTDLocalTax", "LocalTax"},
    {"Other Pay", "MTDLocalOtherPay", "LocalOtherPay"},
    {"Non-Tax Deds", "MTDLocalNonTaxableDed", "LocalNonTaxableDed"},
};

constexpr const char* kRecallable[] = {
    "PREL:LocalityID",  "PREL:AdditionalLocalType", "PREL:AdditionalLocal",       "PREL:MTDLocalGross",
    "PREL:MTDLocalTax", "PREL:MTDLocalOtherPay",    "PREL:MTDLocalNonTaxableDed",
};

bool find_locality(const std::string& id) {
    PRLO = PRLocalRecord{};
    PRLO.LocalID = id;
    return Access_PRLocal().TryFetch(PRLO_KEYLOCALID) == data::Level::Benign;
}

}  // namespace

class UpdatePREmployeeLocalTax final : public EmployeeSubForm {
  public:
    UpdatePREmployeeLocalTax()
        : EmployeeSubForm("UpdatePREmployeeLocalTax", "P83$QUICKWINDOW", Access_PREmpL(), "PREL:EmployeeID") {
        window_.add_controls(kControls);
        bind_fields(kFields);
        for (const char* f : kRecallable) add_recallable(f);
        control("?PREL:ADDITIONALLOCALTYPE:RADIO1").radio_value = Value(0);
        control("?PREL:ADDITIONALLOCALTYPE:RADIO2").radio_value = Value(1);
        control("?PRE:FULLNAME").bind(bind(PRE.FullName));
        control("?LOCALITYNAME").bind(bind(locality_name_));
        add_prior_years(
            {.list = "?LIST",
             .file = Access_PRPriorL(),
             .key = PRPL_KEYEMPLOYEELOCALITYYEAR,
             .ranges = {{"PRPL:EmployeeID", "PREL:EmployeeID"}, {"PRPL:LocalityID", "PREL:LocalityID"}},
             .year_field = "PRPL:EarningsYear",
             .insert = "?INSERT",
             .change = "?CHANGE",
             .procedure = "UpdatePRPriorL",
             .number = 2,
             .month_group = "?MONTHGROUP"});
        control("?LIST").columns = {{.heading = "Earnings Year", .width = 40, .picture = "@n_4"}};
        add_figure_grid(kFigures, "?TOTALSGROUP", Access_PREmpL(), Access_PRPriorL());
        set_update(1, "BrowsePRLocal");
        add_lookup({.entry = "?PREL:LOCALITYID",
                    .find = [](const Value& v) { return find_locality(v.as_text()); },
                    .picked = [] { return Value(PRLO.LocalID.str()); },
                    .number = 1,
                    .button = "?CALLLOOKUP",
                    .position = [](const Value& v) { PRLO.LocalID = v.as_text(); },
                    .after = [this] { show_locality(); }});
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_help("?HELP", "html/PR_Employees.htm#pr_insert_or_change_an_employee_local_tax_record");
        use_window_options();
    }

    int init() override {
        // the localities a picker may offer: those of the employee's states, as values
        ReportFilter = "";
        CollectLocalityStates(PRE.EmployeeID != 0 ? PRE.EmployeeID : PREL.EmployeeID);
        (void)Relate_PREmp().Open();
        (void)Relate_PRLocal().Open();
        const int rc = EmployeeSubForm::init();
        if (request == DeleteRecord) return rc;
        if (request == ChangeRecord) {
            control("?PREL:LOCALITYID").disabled = true;
            control("?CALLLOOKUP").disabled = true;
        }
        show_locality();
        return rc;
    }

    int kill() override {
        const int rc = EmployeeSubForm::kill();
        (void)Relate_PRLocal().Close();
        (void)Relate_PREmp().Close();
        return rc;
    }

  private:
    std::string title_for(int r) const override {
        return r == InsertRecord   ? "Adding an Employee Local Tax Record"
               : r == ChangeRecord ? "Changing an Employee Local Tax Record"
                                   : "View Record";
    }

    // The name of the code the field holds (blank when it names no locality).
    void show_locality() {
        locality_name_ = find_locality(PREL.LocalityID.str()) ? PRLO.LocalName.clip() : std::string();
        window_.display();
    }

    std::string locality_name_;
};

QALPR_WINDOW(UpdatePREmployeeLocalTax, Form);

}  // namespace qal::employees
