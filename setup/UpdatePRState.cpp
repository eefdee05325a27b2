// The payroll set-up of one US state: withholding rules and tax tables, unemployment and
// disability insurance, workers-comp and liability rates, localities and the payables rows.
#include <array>

#include "core/ProcedureRegistration.h"
#include "core/ShowLaunchError.h"
#include "core/UserActivityLog.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRLocal.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/framework/globals.h"
#include "platform/framework/keys.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "setup/StateFormBase.h"

namespace qal::setup {
namespace {

using namespace qal::framework;
using K = ControlKind;

// The maker's page of state tax rates, opened by "Lookup tax rates online".
constexpr const char* kTaxRatesPage = "https://www.dornvale.com/state-tax-rates";

constexpr std::array<CodeName, 53> kStates{{
    {"AL", "Alabama"},        {"AK", "Alaska"},        {"AZ", "Arizona"},
    {"AR", "Arkansas"},       {"CA", "California"},    {"CO", "Colorado"},
    {"CT", "Connecticut"},    {"DE", "Delaware"},      {"DC", "District of Columbia"},
    {"FL", "Florida"},        {"GA", "Georgia"},       {"HI", "Hawaii"},
    {"ID", "Idaho"},          {"IL", "Illinois"},      {"IN", "Indiana"},
    {"IA", "Iowa"},           {"KS", "Kansas"},        {"KY", "Kentucky"},
    {"LA", "Louisiana"},      {"ME", "Maine"},         {"MD", "Maryland"},
    {"MA", "Massachusetts"},  {"MI", "Michigan"},      {"MN", "Minnesota"},
    {"MS", "Mississippi"},    {"MO", "Missouri"},      {"MT", "Montana"},
    {"NE", "Nebraska"},       {"NV", "Nevada"},        {"NH", "New Hampshire"},
    {"NJ", "New Jersey"},     {"NM", "New Mexico"},    {"NY", "New York"},
    {"NC", "North Carolina"}, {"ND", "North Dakota"},  {"OH", "Ohio"},
    {"OK", "Oklahoma"},       {"OR", "Oregon"},        {"PA", "Pennsylvania"},
    {"PR", "Puerto Rico"},    {"RI", "Rhode Island"},  {"SC", "South Carolina"},
    {"SD", "South Dakota"},   {"TN", "Tennessee"},     {"TX", "Texas"},
    {"UT", "Utah"},           {"VT", "Vermont"},       {"VA", "Virginia"},
    {"WA", "Washington"},     {"WV", "West Virginia"}, {"WI", "Wisconsin"},
    {"WY", "Wyoming"},        {"OS", "Overseas"},
}};

constexpr StateFormLayout kLayout{.noun = "State",
                                  .codes = kStates,
                                  .account_number = 1,
                                  .vendor_number = 9,
                                  .batch_number = 10,
                                  .batch_picker = "SelectAPBatchPR",
                                  .wc_number = 21,
                                  .lb_number = 22,
                                  .wc_tab = "?TAB3",
                                  .lb_tab = "?TAB4",
                                  .payments_tab = "?TAB6",
                                  .wage_limit = "Annual Wage Limit",
                                  .period_limit = "Pay Period Wage Limit",
                                  .wc_wage_picture = "@N9b",
                                  .count_controls = true,
                                  .tax_caption = "State Tax Withheld",
                                  .payment_rows = 5,
                                  .vendor_picture = "@n_6b",
                                  .batch_picture = "@n_4b"};

constexpr ControlSpec kControls[] = {
    {K::Sheet, "?CURRENTTAB"},
    {K::Tab, "?TAB1", "Tax Tables", "?CURRENTTAB"},
    {K::Prompt, "?PRS:STATEID:PROMPT", "State ID", "?TAB1"},
    {K::DropList, "?PRS:STATEID", "", "?TAB1"},
    {K::Prompt, "?PRS:STATENAME:PROMPT", "Name", "?TAB1"},
    {K::Entry, "?PRS:STATENAME", "", "?TAB1", "@s20"},
    {K::Prompt, "?PRS:TAXID:PROMPT", "Tax Identification Number", "?TAB1"},
    {K::Entry, "?PRS:TAXID", "", "?TAB1", "@s20"},
    {K::Check, "?PRS:TAX", "Calculate Withholding Tax", "?TAB1"},
    {K::Group, "?GROUP2", "Tax Calculation Defaults", "?TAB1"},
    {K::Prompt, "?PRS:WITHHOLDINGACCOUNT:PROMPT", "Withholding Account", "?GROUP2"},
    {K::Entry, "?PRS:WITHHOLDINGACCOUNT", "", "?GROUP2", "@s12"},
    {K::Button, "?CALLLOOKUP", "", "?GROUP2"},
    {K::Option, "?PRS:TAXBASE", "Tax Base", "?GROUP2"},
    {K::Radio, "?PRS:TAXBASE:RADIO1", "Gross Wage", "?PRS:TAXBASE"},
    {K::Radio, "?PRS:TAXBASE:RADIO2", "Federal Tax", "?PRS:TAXBASE"},
    {K::Option, "?PRS:STANDARDDED", "Standard Deductions", "?GROUP2"},
    {K::Radio, "?PRS:STANDARDDED:RADIO1", "Flat Dollar Amount", "?PRS:STANDARDDED"},
    {K::Radio, "?PRS:STANDARDDED:RADIO2", "Percent of Gross", "?PRS:STANDARDDED"},
    {K::Option, "?PRS:EXEMPTIONS", "Subtract Exemptions From", "?GROUP2"},
    {K::Radio, "?OPTION5:RADIO1", "Gross Amount", "?PRS:EXEMPTIONS"},
    {K::Radio, "?OPTION5:RADIO2", "Tax Amount", "?PRS:EXEMPTIONS"},
    {K::Check, "?PRS:DEDUCTFEDERAL", "Deduct Federal before computing tax", "?GROUP2"},
    {K::Prompt, "?PRS:ANNUALFEDLIMIT:PROMPT", "Annual Limit", "?GROUP2"},
    {K::Entry, "?PRS:ANNUALFEDLIMIT", "", "?GROUP2", "@n6b"},
    {K::Check, "?PRS:DEDUCTFICA", "Deduct FICA before computing tax", "?GROUP2"},
    {K::Prompt, "?PRS:FICADEDUCTLIMIT:PROMPT", "Annual Limit", "?GROUP2"},
    {K::Entry, "?PRS:FICADEDUCTLIMIT", "", "?GROUP2", "@n6b"},
    {K::Check, "?PRS:CUMULATIVE", "Tax Tables are Cumulative", "?GROUP2"},
    {K::Check, "?PRS:ROUNDING", "Round withholding amounts to nearest dollar", "?GROUP2"},
    {K::Prompt, "?PROMPT3", "Lookup tax rates online", "?TAB1"},
    {K::Region, "?LOOKUPTAXRATESREGION", "", "?TAB1"},
    {K::Group, "?GROUP1", "Tax Calculation Tables", "?TAB1"},
    {K::List, "?LIST", "", "?GROUP1"},
    {K::Button, "?SENDTO:4", "", "?GROUP1"},
    {K::Button, "?INSERTTAXTABLE", "&Add", "?GROUP1"},
    {K::Button, "?CHANGETAXTABLE", "&Change", "?GROUP1"},
    {K::Button, "?DELETETAXTABLE", "&Delete", "?GROUP1"},

    {K::Tab, "?TAB2", "Unemployment && Disability", "?CURRENTTAB"},
    {K::Group, "?GROUP3", "Unemployment Insurance", "?TAB2"},
    {K::Prompt, "?PRS:FUTACREDIT:PROMPT", "Federal Unemployment Credit", "?GROUP3"},
    {K::Entry, "?PRS:FUTACREDIT", "", "?GROUP3", "@N8.1~%~b"},
    {K::Prompt, "?PRS:UNEMPEMPLOYERACCT:PROMPT", "Employer Account", "?GROUP3"},
    {K::Entry, "?PRS:UNEMPEMPLOYERACCT", "", "?GROUP3", "@s12"},
    {K::Button, "?CALLLOOKUP:2", "", "?GROUP3"},
    {K::Prompt, "?PRS:UNEMEMPLOYEEACCT:PROMPT", "Employee Account", "?GROUP3"},
    {K::Entry, "?PRS:UNEMEMPLOYEEACCT", "", "?GROUP3", "@s12"},
    {K::Button, "?CALLLOOKUP:3", "", "?GROUP3"},
    {K::Prompt, "?PRS:UNEMPEMPLOYERRATE:PROMPT", "Employer Rate", "?GROUP3"},
    {K::Entry, "?PRS:UNEMPEMPLOYERRATE", "", "?GROUP3", "@N10.5~%~b"},
    {K::Prompt, "?PRS:UNEMPEMPLOYEERATE:PROMPT", "Employee Rate", "?GROUP3"},
    {K::Entry, "?PRS:UNEMPEMPLOYEERATE", "", "?GROUP3", "@N10.5~%~b"},
    {K::Prompt, "?PRS:UNEMPWAGELIMIT:PROMPT", "Employer Wage Limit ", "?GROUP3"},
    {K::Entry, "?PRS:UNEMPWAGELIMIT", "", "?GROUP3", "@N7b"},
    {K::Prompt, "?PRS:UNEMPWAGELIMITE:PROMPT", "Employee Wage Limit ", "?GROUP3"},
    {K::Entry, "?PRS:UNEMPWAGELIMITE", "", "?GROUP3", "@N7b"},
    {K::Group, "?GROUP7", "Disability Insurance", "?TAB2"},
    {K::Prompt, "?PRS:SDIACCOUNT:PROMPT", "GL Account", "?GROUP7"},
    {K::Entry, "?PRS:SDIACCOUNT", "", "?GROUP7", "@s12"},
    {K::Button, "?CALLLOOKUP:4", "", "?GROUP7"},
    {K::Prompt, "?PRS:SDIWAGELIMIT:PROMPT", "Wage Limit", "?GROUP7"},
    {K::Entry, "?PRS:SDIWAGELIMIT", "", "?GROUP7", "@N9b"},
    {K::Option, "?PRS:SDITYPE", "Calculation Type", "?GROUP7"},
    {K::Radio, "?PRS:SDITYPE:RADIO1", "Percent of Gross", "?PRS:SDITYPE"},
    {K::Radio, "?PRS:SDITYPE:RADIO2", "Amount", "?PRS:SDITYPE"},
    {K::Prompt, "?PRS:SDIRATE:PROMPT", "Employee Rate", "?GROUP7"},
    {K::Entry, "?PRS:SDIRATE", "", "?GROUP7", "@N9.4~%~b"},
    {K::Prompt, "?PRS:SDIEMPLRRATE:PROMPT", "Employer Rate", "?GROUP7"},
    {K::Entry, "?PRS:SDIEMPLRRATE", "", "?GROUP7", "@N9.4~%~b"},
};

// Between the liability and the payments tabs.
constexpr ControlSpec kLocalTab[] = {
    {K::Tab, "?TAB5", "Local Taxes", "?CURRENTTAB"},
    {K::String, "?LOC:RECORDCOUNTDISPLAYLOCAL", "", "?TAB5"},
    {K::List, "?LIST:2", "", "?TAB5"},
    {K::Button, "?SENDTO:3", "", "?TAB5"},
    {K::Button, "?INSERTLOCAL", "&Add", "?TAB5"},
    {K::Button, "?CHANGELOCAL", "&Change", "?TAB5"},
    {K::Button, "?DELETELOCAL", "&Delete", "?TAB5"},
};

// Every ?PRS: entry, check, option and drop list edits the field of its name.
constexpr FormField kFields[] = {
    {"?PRS:STATEID", "PRS:StateID"},
    {"?PRS:STATENAME", "PRS:StateName"},
    {"?PRS:TAXID", "PRS:TaxID"},
    {"?PRS:TAX", "PRS:Tax"},
    {"?PRS:WITHHOLDINGACCOUNT", "PRS:WithholdingAccount"},
    {"?PRS:TAXBASE", "PRS:TaxBase"},
    {"?PRS:STANDARDDED", "PRS:StandardDed"},
    {"?PRS:EXEMPTIONS", "PRS:Exemptions"},
    {"?PRS:DEDUCTFEDERAL", "PRS:DeductFederal"},
    {"?PRS:ANNUALFEDLIMIT", "PRS:AnnualFedLimit"},
    {"?PRS:DEDUCTFICA", "PRS:DeductFICA"},
    {"?PRS:FICADEDUCTLIMIT", "PRS:FICADEDUCTLIMIT"},
    {"?PRS:CUMULATIVE", "PRS:Cumulative"},
    {"?PRS:ROUNDING", "PRS:Rounding"},
    {"?PRS:FUTACREDIT", "PRS:FUTACREDIT"},
    {"?PRS:UNEMPEMPLOYERACCT", "PRS:UnempEmployerAcct"},
    {"?PRS:UNEMEMPLOYEEACCT", "PRS:UnemEmployeeAcct"},
    {"?PRS:UNEMPEMPLOYERRATE", "PRS:UnempEmployerRate"},
    {"?PRS:UNEMPEMPLOYEERATE", "PRS:UnempEmployeeRate"},
    {"?PRS:UNEMPWAGELIMIT", "PRS:UnempWageLimit"},
    {"?PRS:UNEMPWAGELIMITE", "PRS:UNEMPWAGELIMITE"},
    {"?PRS:SDIACCOUNT", "PRS:SDIAccount"},
    {"?PRS:SDIWAGELIMIT", "PRS:SDIWageLimit"},
    {"?PRS:SDITYPE", "PRS:SDITYPE"},
    {"?PRS:SDIRATE", "PRS:SDIRate"},
    {"?PRS:SDIEMPLRRATE", "PRS:SDIEMPLRRATE"},
};

constexpr StateLookup kLookups[] = {
    {"?PRS:WITHHOLDINGACCOUNT", "?CALLLOOKUP", LookupKind::Account},
    {"?PRS:UNEMPEMPLOYERACCT", "?CALLLOOKUP:2", LookupKind::Account},
    {"?PRS:UNEMEMPLOYEEACCT", "?CALLLOOKUP:3", LookupKind::Account},
    {"?PRS:SDIACCOUNT", "?CALLLOOKUP:4", LookupKind::Account, true},
};

// Off while the state calculates no withholding.
constexpr const char* kWithholdingControls[] = {
    "?GROUP2",
    "?PRS:WITHHOLDINGACCOUNT:PROMPT",
    "?PRS:WITHHOLDINGACCOUNT",
    "?CALLLOOKUP",
    "?PRS:TAXBASE",
    "?PRS:STANDARDDED",
    "?PRS:EXEMPTIONS",
    "?PRS:DEDUCTFEDERAL",
    "?PRS:DEDUCTFICA",
    "?PRS:CUMULATIVE",
    "?GROUP1",
    "?LIST",
    "?INSERTTAXTABLE",
    "?CHANGETAXTABLE",
    "?DELETETAXTABLE",
};

constexpr const char* kTopic = "html/SU_PR_Tax_Tables.htm#su_tax_table_tab";

}  // namespace

namespace {
constexpr PageMove kPageMoves[] = {
    {"?DELETETAXTABLE", framework::key::Tab, 2, "?PRS:FUTACREDIT"},
    {"?PRS:SDIEMPLRRATE", framework::key::Tab, 3, "?PRS:WCEMPLOYERACCT"},
    {"?DELETEWC", framework::key::Tab, 4, "?PRS:LBEMPLOYERACCT"},
    {"?PRS:FUTACREDIT", framework::key::ShiftTab, 1, "?DELETETAXTABLE"},
    {"?PRS:WCEMPLOYERACCT", framework::key::ShiftTab, 2, "?PRS:SDIEMPLRRATE"},
    {"?PRS:LBEMPLOYERACCT", framework::key::ShiftTab, 3, "?DELETEWC"},
};

// Tips of the state's own entries.
constexpr std::pair<const char*, const char*> kStateTips[] = {
    {"?PRS:STATENAME", "State Name"},
    {"?PRS:WITHHOLDINGACCOUNT", "G/L Account for State Withholding"},
    {"?PRS:TAXBASE", "Indicate whether the tax is based on Gross Pay or Federal Tax"},
    {"?PRS:STANDARDDED",
     "Indicate whether Standard Deductions are calculated as a Flat Amount or a Percentage of Gross Pay"},
    {"?PRS:EXEMPTIONS", "Indicate whether Exemptions are subtracted from the Gross or the calculated Tax"},
    {"?PRS:DEDUCTFEDERAL", "Indicate whether Federal Tax is deducted before calculating tax"},
    {"?PRS:DEDUCTFICA", "Indicate whether FICA is deducted before computing tax"},
    {"?PRS:CUMULATIVE", "Indicate whether tax tables for this state are Cumulative"},
    {"?PRS:UNEMPEMPLOYERACCT", "Enter the GL Account for employer paid Unemployment"},
    {"?PRS:UNEMEMPLOYEEACCT", "Enter the GL Account for employee paid Unemployment"},
    {"?PRS:UNEMPEMPLOYERRATE", "Enter the Employer paid Unemployment Rate"},
    {"?PRS:UNEMPEMPLOYEERATE", "Enter the Employee paid Unemployment Rate"},
    {"?PRS:UNEMPWAGELIMIT", "Indicate the wage limit at which unemployment accrual stops"},
    {"?PRS:UNEMPWAGELIMITE", "Indicate the wage limit at which unemployment deduction stops"},
    {"?PRS:SDIACCOUNT", "Indicate which GL Account will be used for the SDI will amount will accrual"},
    {"?PRS:SDIWAGELIMIT", "Indicate the wage limit for SDI Deductions"},
    {"?PRS:SDIRATE", "Enter the percentage rate for SDI deductions"},
    {"?SENDTO:3", "Send List Contents To..."},
    {"?SENDTO:4", "Send List Contents To..."},
};
}  // namespace

class UpdatePRState final : public StateFormBase {
  public:
    UpdatePRState() : StateFormBase("UpdatePRState", "P23$QUICKWINDOW", kLayout) {
        add_tabs(kControls, kFields, kLookups, kLocalTab);
        for (const auto& [c, tip] : kStateTips) control(c).tip = tip;
        set_page_moves(kPageMoves);
        control("?PRS:TAX").true_value = Value(1);
        SetRadioValues(window_, "?PRS:TAXBASE", {Value("G"), Value("T")});
        SetRadioValues(window_, "?PRS:STANDARDDED", {Value("A"), Value("P")});
        SetRadioValues(window_, "?PRS:EXEMPTIONS", {Value("G"), Value("T")});
        SetRadioValues(window_, "?PRS:SDITYPE", {Value(0), Value(1)});
        set_help_topic(kTopic);
        add_on_insert({"?INSERTTAXTABLE", "?INSERTWC", "?INSERTLB", "?INSERTLOCAL"});
        set_tab_help({kTopic, "html/SU_PR_Tax_Tables.htm#su_unemployment_and_disability_tab",
                      "html/SU_PR_Tax_Tables.htm#su_workers_comp_and_liability_tabs",
                      "html/SU_PR_Tax_Tables.htm#su_workers_comp_and_liability_tabs",
                      "html/SU_PR_Tax_Tables.htm#su_local_taxes_tab_screen",
                      "html/SU_PR_Tax_Tables.htm#PaymentsTab"});

        const bool counts = GLO.RECORDCOUNTS != 0;
        set_rate_lists(counts);
        tables_ = make_child_list("?LIST", Access_PRTaxTbl(), PRTT_KEYSTATEID, "PRTT:StateID");
        tables_->add_fields({{"PRTT:TableName"}, {"PRTT:TABLEID", false}, {"PRTT:StateID", false}});
        tables_->set_update_controls("?INSERTTAXTABLE", "?CHANGETAXTABLE", "?DELETETAXTABLE");
        tables_->set_update_number(19);
        tables_->set_send_to("?SENDTO:4", "", "State Tax Tables");
        tables_->set_send_to_title([] { return "Tax Tables for " + clip(PRS.StateName.str()); });
        control("?LIST").columns = {{.width = 120, .picture = "@s30"}};
        set_update(19, "UpdatePRTaxTbl");

        locals_ = make_child_list("?LIST:2", Access_PRLocal(), PRLO_KEYSTATEID, "PRLO:StateID");
        locals_->add_fields({{"PRLO:LocalID"}, {"PRLO:LocalName"}, {"PRLO:StateID", false}});
        locals_->set_update_controls("?INSERTLOCAL", "?CHANGELOCAL", "?DELETELOCAL");
        locals_->set_update_number(20);
        locals_->set_send_to("?SENDTO:3", "", "Localities");
        locals_->set_send_to_title([] { return "Local Tax Tables for " + clip(PRS.StateName.str()); });
        control("?LIST:2").columns = {{.heading = "Local ID", .width = 33, .picture = "@s5"},
                                      {.heading = "Locality Name", .width = 80, .picture = "@s20"}};
        set_update(20, "UpdatePRLocal");
        if (counts) locals_->set_record_count_display("?LOC:RECORDCOUNTDISPLAYLOCAL");
        for (const char* c :
             {"?LOC:RECORDCOUNTDISPLAYWC", "?LOC:RECORDCOUNTDISPLAYLB", "?LOC:RECORDCOUNTDISPLAYLOCAL"})
            control(c).hidden = !counts;

        // a locality's delete asks here and is logged once it is done
        auto guard = locals_->guard;
        locals_->guard = [this, guard](int r) {
            if (!guard(r)) return false;
            if (r != DeleteRecord) return true;
            if (!locals_->update_view_record()) return false;
            deleting_ = "(" + clip(PRLO.LocalID.str()) + ") " + clip(PRLO.LocalName.str());
            return message("Are you sure you want to delete the highlighted record?", "Confirm Delete",
                           Icon::Question, "&Yes|&No") == 1;
        };
        auto after = locals_->after;
        locals_->after = [this, after](int r) {
            after(r);
            if (r == DeleteRecord && global_response() == RequestCompleted)
                core::WriteUserLog(kStateLogArea, "Deleted Locality " + deleting_ + " from state of " +
                                                      clip(PRS.StateName.str()));
        };
    }

    int take_accepted() override {
        if (field()) {
            const auto& name = window_.control(field()).name();
            if (name == "?PRS:TAX") {
                withholding_controls();
            } else if (name == "?PRS:DEDUCTFEDERAL" || name == "?PRS:DEDUCTFICA") {
                limit_controls();
            } else if (name == "?LOOKUPTAXRATESREGION") {
                (void)core::OpenWebPage(kTaxRatesPage, "the program");
            }
        }
        return StateFormBase::take_accepted();
    }

    void reset(bool force) override {
        StateFormBase::reset(force);
        for (const auto& [send, list] :
             {std::pair{"?SENDTO:4", "?LIST"}, std::pair{"?SENDTO", "?LIST:3"},
              std::pair{"?SENDTO:2", "?LIST:4"}, std::pair{"?SENDTO:3", "?LIST:2"}})
            control(send).disabled = control(list).feed == nullptr || control(list).feed->row_count() == 0;
    }

  protected:
    void after_open() override {
        withholding_controls();
        limit_controls();
    }

  private:
    void withholding_controls() {
        for (const char* c : kWithholdingControls) control(c).disabled = PRS.Tax == 0;
    }
    // An annual limit shows only while its deduction is on, and is 0 while it is off.
    void limit_controls() {
        const bool federal = PRS.DeductFederal != 0, fica = PRS.DeductFICA != 0;
        control("?PRS:ANNUALFEDLIMIT").hidden = control("?PRS:ANNUALFEDLIMIT:PROMPT").hidden = !federal;
        control("?PRS:FICADEDUCTLIMIT").hidden = control("?PRS:FICADEDUCTLIMIT:PROMPT").hidden = !fica;
        if (!federal) PRS.AnnualFedLimit = 0;
        if (!fica) PRS.FICADEDUCTLIMIT = Decimal(0);
        window_.display();
    }

    std::unique_ptr<GuardedList> tables_, locals_;
    std::string deleting_;
};

QALPR_WINDOW(UpdatePRState, Form);

}  // namespace qal::setup
