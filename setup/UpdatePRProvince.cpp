// The payroll set-up of one Canadian province: its withholding table of brackets, workers-comp
// and liability accounts and rates, and the payables rows.
#include <array>

#include "core/ProcedureRegistration.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTaxItm.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/framework/edit_in_place.h"
#include "platform/framework/globals.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "setup/StateFormBase.h"

namespace qal::setup {
namespace {

using namespace qal::framework;
using K = ControlKind;

constexpr std::array<CodeName, 13> kProvinces{{
    {"AB", "Alberta"},
    {"BC", "British Columbia"},
    {"MB", "Manitoba"},
    {"NB", "New Brunswick"},
    {"NL", "Newfoundland"},
    {"NT", "Northwest Terr."},
    {"NS", "Nova Scotia"},
    {"NU", "Nunavut"},
    {"ON", "Ontario"},
    {"PE", "Prince Edward Island"},
    {"QC", "Quebec"},
    {"SK", "Saskatchewan"},
    {"YT", "Yukon"},
}};

constexpr StateFormLayout kLayout{"Province", kProvinces, 1, 6, 7, "BROWSEAPBATCH", 12, 13};

constexpr ControlSpec kControls[] = {
    {K::Sheet, "?CURRENTTAB"},
    {K::Tab, "?TAB2", "Tax Table", "?CURRENTTAB"},
    {K::Group, "?GENERALGROUP", "General", "?TAB2"},
    {K::Prompt, "?PRS:STATEID:PROMPT", "Province ID", "?GENERALGROUP"},
    {K::DropList, "?PRS:STATEID", "", "?GENERALGROUP"},
    {K::String, "?PRS:STATENAME", "", "?GENERALGROUP", "@s20"},
    {K::Prompt, "?PRS:TAXID:PROMPT", "Tax Identification Number", "?GENERALGROUP"},
    {K::Entry, "?PRS:TAXID", "", "?GENERALGROUP", "@s15"},
    {K::Prompt, "?PRS:WITHHOLDINGACCOUNT:PROMPT", "Withholding Account", "?GENERALGROUP"},
    {K::Entry, "?PRS:WITHHOLDINGACCOUNT", "", "?GENERALGROUP", "@s12"},
    {K::Button, "?CALLLOOKUP:19", "", "?GENERALGROUP"},
    {K::Group, "?PROVINCETAXTABLEGROUP", "Tax Calculation Table", "?TAB2"},
    {K::List, "?LIST:5", "", "?PROVINCETAXTABLEGROUP"},
    {K::Button, "?DELETETAXTABLE", "&Delete", "?PROVINCETAXTABLEGROUP"},
    {K::Button, "?CHANGETAXTABLE", "&Change", "?PROVINCETAXTABLEGROUP"},
    {K::Button, "?INSERTTAXTABLE", "&Add", "?PROVINCETAXTABLEGROUP"},

    {K::Tab, "?TAB4", "Workers Compensation", "?CURRENTTAB"},
    {K::Group, "?GROUP4", "Accounts", "?TAB4"},
    {K::Prompt, "?PRS:WCEMPLOYERACCT:PROMPT", "Employer Account", "?GROUP4"},
    {K::Entry, "?PRS:WCEMPLOYERACCT", "", "?GROUP4", "@s12"},
    {K::Button, "?CALLLOOKUP:5", "", "?GROUP4"},
    {K::Prompt, "?PRS:WCEMPLOYEEACCT:PROMPT", "Employee Account", "?GROUP4"},
    {K::Entry, "?PRS:WCEMPLOYEEACCT", "", "?GROUP4", "@s12"},
    {K::Button, "?CALLLOOKUP:6", "", "?GROUP4"},
    {K::Prompt, "?PRS:WCWAGELIMIT:PROMPT", "Wage Limit", "?GROUP4"},
    {K::Entry, "?PRS:WCWAGELIMIT", "", "?GROUP4", "@n9b"},
    {K::Prompt, "?PRS:WCPAYPERIODLIMIT:PROMPT", "Limit per Pay Period", "?GROUP4"},
    {K::Entry, "?PRS:WCPAYPERIODLIMIT", "", "?GROUP4", "@n-10.2b"},
    {K::Option, "?PRS:WCBASE", "Calculation Method", "?GROUP4"},
    {K::Radio, "?PRS:WCBASE:RADIO1", "Apply Rate to Total Gross Wage", "?PRS:WCBASE"},
    {K::Radio, "?PRS:WCBASE:RADIO2", "Apply Rate to Total Hours X Regular Rate", "?PRS:WCBASE"},
    {K::Radio, "?PRS:WCBASE:RADIO3", "Apply Rate to Regular Hours X Regular Rate", "?PRS:WCBASE"},
    {K::Radio, "?PRS:WCBASE:RADIO4", "Base Workers Comp on an Amount per Hour", "?PRS:WCBASE"},
    {K::Button, "?BUTTON26", "Update Additional Hourly Workers Comp", "?GROUP4"},
    {K::Group, "?GROUP6", "Rates", "?TAB4"},
    {K::Button, "?INCREASEWC", "Increase/Decrease All Rates", "?GROUP6"},
    {K::List, "?LIST:3", "", "?GROUP6"},
    {K::Button, "?SENDTO", "", "?GROUP6"},
    {K::Button, "?INSERTWC", "&Add", "?GROUP6"},
    {K::Button, "?CHANGEWC", "&Change", "?GROUP6"},
    {K::Button, "?DELETEWC", "&Delete", "?GROUP6"},

    {K::Tab, "?TAB5", "General Liability", "?CURRENTTAB"},
    {K::Group, "?GROUP8", "Accounts", "?TAB5"},
    {K::Prompt, "?PRS:LBEMPLOYERACCT:PROMPT", "Employer Account", "?GROUP8"},
    {K::Entry, "?PRS:LBEMPLOYERACCT", "", "?GROUP8", "@s12"},
    {K::Button, "?CALLLOOKUP:7", "", "?GROUP8"},
    {K::Prompt, "?PRS:LBEMPLOYEEACCT:PROMPT", "Employee Account", "?GROUP8"},
    {K::Entry, "?PRS:LBEMPLOYEEACCT", "", "?GROUP8", "@s12"},
    {K::Button, "?CALLLOOKUP:8", "", "?GROUP8"},
    {K::Prompt, "?PRS:LBWAGELIMIT:PROMPT", "Wage Limit", "?GROUP8"},
    {K::Entry, "?PRS:LBWAGELIMIT", "", "?GROUP8", "@n9b"},
    {K::Prompt, "?PRS:LBPAYPERIODLIMIT:PROMPT", "Limit per Pay Period", "?GROUP8"},
    {K::Entry, "?PRS:LBPAYPERIODLIMIT", "", "?GROUP8", "@n-10.2b"},
    {K::Option, "?PRS:LBBASE", "Calculation Method", "?GROUP8"},
    {K::Radio, "?PRS:LBBASE:RADIO1", "Apply Rate to Total Gross Wage", "?PRS:LBBASE"},
    {K::Radio, "?PRS:LBBASE:RADIO2", "Apply Rate to Total Hours X Regular Rate", "?PRS:LBBASE"},
    {K::Radio, "?PRS:LBBASE:RADIO3", "Base Liability on an Amount per Hour", "?PRS:LBBASE"},
    {K::Radio, "?PRS:LBBASE:RADIO4", "Apply Rate to Regular Hours X Regular Rate", "?PRS:LBBASE"},
    {K::Group, "?GROUP9", "Rates", "?TAB5"},
    {K::Button, "?INCREASELB", "Increase/Decrease All Rates", "?GROUP9"},
    {K::List, "?LIST:4", "", "?GROUP9"},
    {K::Button, "?SENDTO:2", "", "?GROUP9"},
    {K::Button, "?INSERTLB", "&Add", "?GROUP9"},
    {K::Button, "?CHANGELB", "&Change", "?GROUP9"},
    {K::Button, "?DELETELB", "&Delete", "?GROUP9"},

    {K::Tab, "?TAB7", "Payments", "?CURRENTTAB"},
    {K::Group, "?GROUP10", "Vendors to be Paid", "?TAB7"},
    {K::Prompt, "?PROMPT:VENDORID", "Vendor ID", "?GROUP10"},
    {K::Prompt, "?PROMPT:BATCHID", "Batch ID", "?GROUP10"},
    {K::Prompt, "?PROMPT:TAX", "Provincial Tax Withheld", "?GROUP10"},
    {K::Entry, "?PRS:TAXVENDORID", "", "?GROUP10", "@n_8b"},
    {K::Button, "?CALLLOOKUP:9", "", "?GROUP10"},
    {K::Entry, "?PRS:TAXBATCH", "", "?GROUP10", "@n_6b"},
    {K::Button, "?CALLLOOKUP:14", "", "?GROUP10"},
    {K::Prompt, "?PROMPT:WC", "Workers Comp Withheld/Accrued", "?GROUP10"},
    {K::Entry, "?PRS:WCVENDORID", "", "?GROUP10", "@n_8b"},
    {K::Button, "?CALLLOOKUP:10", "", "?GROUP10"},
    {K::Entry, "?PRS:WCBATCH", "", "?GROUP10", "@n_6b"},
    {K::Button, "?CALLLOOKUP:15", "", "?GROUP10"},
    {K::Prompt, "?PROMPT:LB", "General Liability Withheld/Accrued", "?GROUP10"},
    {K::Entry, "?PRS:LBVENDORID", "", "?GROUP10", "@n_8b"},
    {K::Button, "?CALLLOOKUP:11", "", "?GROUP10"},
    {K::Entry, "?PRS:LBBATCH", "", "?GROUP10", "@n_6b"},
    {K::Button, "?CALLLOOKUP:16", "", "?GROUP10"},
    {K::Text, "?EXPLANATION",
     "Indicate the appropriate Vendor and AP Invoice Batch for each listed withholding or accrual. During "
     "each "
     "timesheet posting, if an invoice from the specified vendor does not exist in the specified batch, a "
     "new "
     "invoice will be created.",
     "?GROUP10"},
    {K::Prompt, "?PROMPT:CREATENEW", "If invoice already exists in batch:", "?GROUP10"},
    {K::Option, "?PRS:TAXCREATENEW", "", "?GROUP10"},
    {K::Radio, "?PRS:TAXCREATENEW:RADIO1", "Add a Line Item", "?PRS:TAXCREATENEW"},
    {K::Radio, "?PRS:TAXCREATENEW:RADIO2", "Create a New Invoice", "?PRS:TAXCREATENEW"},
    {K::Option, "?PRS:WCCREATENEW", "", "?GROUP10"},
    {K::Radio, "?PRS:WCCREATENEW:RADIO1", "Add a Line Item", "?PRS:WCCREATENEW"},
    {K::Radio, "?PRS:WCCREATENEW:RADIO2", "Create a New Invoice", "?PRS:WCCREATENEW"},
    {K::Option, "?PRS:LBCREATENEW", "", "?GROUP10"},
    {K::Radio, "?PRS:LBCREATENEW:RADIO1", "Add a Line Item", "?PRS:LBCREATENEW"},
    {K::Radio, "?PRS:LBCREATENEW:RADIO2", "Create a New Invoice", "?PRS:LBCREATENEW"},

    {K::Button, "?OK", "OK"},
    {K::Button, "?CANCEL", "Cancel"},
    {K::Button, "?HELP", "Help"},
};

constexpr FormField kFields[] = {
    {"?PRS:STATEID", "PRS:StateID"},
    {"?PRS:STATENAME", "PRS:StateName"},
    {"?PRS:TAXID", "PRS:TaxID"},
    {"?PRS:WITHHOLDINGACCOUNT", "PRS:WithholdingAccount"},
    {"?PRS:WCEMPLOYERACCT", "PRS:WCEmployerAcct"},
    {"?PRS:WCEMPLOYEEACCT", "PRS:WCEmployeeAcct"},
    {"?PRS:WCWAGELIMIT", "PRS:WCWageLimit"},
    {"?PRS:WCPAYPERIODLIMIT", "PRS:WCPayPeriodLimit"},
    {"?PRS:WCBASE", "PRS:WCBase"},
    {"?PRS:LBEMPLOYERACCT", "PRS:LBEmployerAcct"},
    {"?PRS:LBEMPLOYEEACCT", "PRS:LBEmployeeAcct"},
    {"?PRS:LBWAGELIMIT", "PRS:LBWageLimit"},
    {"?PRS:LBPAYPERIODLIMIT", "PRS:LBPayPeriodLimit"},
    {"?PRS:LBBASE", "PRS:LBBase"},
    {"?PRS:TAXVENDORID", "PRS:TAXVENDORID"},
    {"?PRS:TAXBATCH", "PRS:TAXBATCH"},
    {"?PRS:WCVENDORID", "PRS:WCVENDORID"},
    {"?PRS:WCBATCH", "PRS:WCBATCH"},
    {"?PRS:LBVENDORID", "PRS:LBVENDORID"},
    {"?PRS:LBBATCH", "PRS:LBBATCH"},
    {"?PRS:TAXCREATENEW", "PRS:TAXCREATENEW"},
    {"?PRS:WCCREATENEW", "PRS:WCCREATENEW"},
    {"?PRS:LBCREATENEW", "PRS:LBCREATENEW"},
};

constexpr StateLookup kLookups[] = {
    {"?PRS:WITHHOLDINGACCOUNT", "?CALLLOOKUP:19", LookupKind::Account},
    {"?PRS:WCEMPLOYERACCT", "?CALLLOOKUP:5", LookupKind::Account},
    {"?PRS:WCEMPLOYEEACCT", "?CALLLOOKUP:6", LookupKind::Account},
    {"?PRS:LBEMPLOYERACCT", "?CALLLOOKUP:7", LookupKind::Account},
    {"?PRS:LBEMPLOYEEACCT", "?CALLLOOKUP:8", LookupKind::Account},
    {"?PRS:TAXVENDORID", "?CALLLOOKUP:9", LookupKind::Vendor},
    {"?PRS:WCVENDORID", "?CALLLOOKUP:10", LookupKind::Vendor},
    {"?PRS:LBVENDORID", "?CALLLOOKUP:11", LookupKind::Vendor},
    {"?PRS:TAXBATCH", "?CALLLOOKUP:14", LookupKind::Batch},
    {"?PRS:WCBATCH", "?CALLLOOKUP:15", LookupKind::Batch},
    {"?PRS:LBBATCH", "?CALLLOOKUP:16", LookupKind::Batch},
};

constexpr PaymentRow kPayments[] = {
    {"PRS:TAXVENDORID", "PRS:TAXBATCH", "?PRS:TAXBATCH"},
    {"PRS:WCVENDORID", "PRS:WCBATCH", "?PRS:WCBATCH"},
    {"PRS:LBVENDORID", "PRS:LBBATCH", "?PRS:LBBATCH"},
};

constexpr const char* kPage = "html/SU_PR_Tax_Tables.htm";

}  // namespace

class UpdatePRProvince final : public StateFormBase {
  public:
    UpdatePRProvince()
        : StateFormBase("UpdatePRProvince", "P638$QUICKWINDOW", kLayout), brackets_(Access_PRTaxItm()) {
        window_.title = "Update the PRState File";
        window_.add_controls(kControls);
        bind_fields(kFields);
        SetRadioValues(window_, "?PRS:WCBASE", {Value(0), Value(1), Value(2), Value(3)});
        SetRadioValues(window_, "?PRS:LBBASE", {Value(0), Value(1), Value(3), Value(2)});
        for (const char* o : {"?PRS:TAXCREATENEW", "?PRS:WCCREATENEW", "?PRS:LBCREATENEW"})
            SetRadioValues(window_, o, {Value(0), Value(1)});
        set_lookups(kLookups);
        set_payments(kPayments);
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_help_topic(std::string(kPage) + "#su_tax_table_tab");
        set_tab_inserts({"?INSERTTAXTABLE", "?INSERTWC", "?INSERTLB", ""});
        set_tab_help({std::string(kPage) + "#su_tax_table_tab",
                      std::string(kPage) + "#su_workers_comp_and_liability_tabs",
                      std::string(kPage) + "#su_workers_comp_and_liability_tabs",
                      std::string(kPage) + "#PaymentsTab"});
        set_rate_lists(false);

        bind_name("LOC:TableID", [this] { return Value(static_cast<long long>(table_id_)); });
        list_ = make_child_list("?LIST:5", Access_PRTaxItm(), PRTI_KEYTABLEID, "PRTI:TableID", true,
                                "LOC:TableID");
        list_->add_fields(
            {{"PRTI:Minimum"}, {"PRTI:RATE"}, {"PRTI:RECORDID", false}, {"PRTI:TableID", false}});
        list_->set_update_controls("?INSERTTAXTABLE", "?CHANGETAXTABLE", "?DELETETAXTABLE");
        control("?LIST:5").columns = {
            {.heading = "Minimum", .width = 48, .picture = "@n10", .align = Align::Right, .resizable = true},
            {.heading = "Rate",
             .width = 32,
             .picture = "@n8.2~%~",
             .align = Align::Right,
             .resizable = true}};
        eip_ = std::make_unique<EditInPlace>(
            *list_, brackets_,
            std::vector<EipColumn>{{"PRTI:Minimum", "@n-10.0b"}, {"PRTI:RATE", "@n8.2~%~"}});
        eip_->prime = [this](FormRecord&) {
            PRTI.TableID = table_id_;
            PRTI.Type = 0;
        };
    }

  protected:
    void after_open() override {
        if (request == ChangeRecord || request == ViewRecord) make_sure_of_table();
    }

    void state_chosen() override {
        // a header made for a code chosen before belongs to nothing now
        if (!previous_.empty() && previous_ != PRS.StateID.clip()) RemoveOrphansOfState(previous_);
        previous_ = PRS.StateID.clip();
        make_sure_of_table();
    }

  private:
    // The province's one withholding table, made when it is missing.
    void make_sure_of_table() {
        const std::string code = PRS.StateID.clip();
        table_id_ = 0;
        if (code.empty()) return;
        auto& tables = Access_PRTaxTbl();
        PRTT = PRTaxTblRecord{};
        PRTT.StateID = code;
        tables.Set(PRTT_KEYSTATEID, PRTT_KEYSTATEID);
        if (tables.Next() == data::Level::Benign && PRTT.StateID == code) {
            table_id_ = PRTT.TABLEID;
            return;
        }
        if (request == ViewRecord) return;
        if (tables.PrimeRecord() != data::Level::Benign)
            message(clip(data::error()) + " Autoincrementing PRTaxTbl");
        PRTT.StateID = code;
        PRTT.TableName = PRS.StateName.str();
        if (tables.TryInsert() != data::Level::Benign) {
            message(clip(data::error()) + " Inserting PRTaxTbl");
            return;
        }
        table_id_ = PRTT.TABLEID;
    }

    RelatedRecord brackets_;
    std::unique_ptr<GuardedList> list_;
    std::unique_ptr<EditInPlace> eip_;
    std::uint16_t table_id_ = 0;
    std::string previous_;
};

QALPR_WINDOW(UpdatePRProvince, Form);

}  // namespace qal::setup
