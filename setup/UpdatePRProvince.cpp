// The payroll set-up of one Canadian province: its withholding table of brackets, workers-comp
// and liability accounts and rates, and the payables rows.
#include <array>

#include "core/ProcedureRegistration.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTaxItm.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/framework/edit_in_place.h"
#include "platform/framework/globals.h"
#include "platform/framework/keys.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "setup/StateFormBase.h"

namespace qal::setup {
namespace {

using namespace qal::framework;
using K = ControlKind;

// Sets up one province on top of the shared state form, which gets its wording, numbers and picker
// names from kLayout. What is added here is the tax table page, with a bracket list edited in
// place. The list shows the rows whose table number equals table_id_, so make_sure_of_table must
// find or create the province's header row before brackets can be shown or added. It runs on
// opening for an existing record and after each choice of a code.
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

constexpr StateFormLayout kLayout{.noun = "Province",
                                  .codes = kProvinces,
                                  .account_number = 1,
                                  .vendor_number = 6,
                                  .batch_number = 7,
                                  .batch_picker = "BROWSEAPBATCH",
                                  .wc_number = 12,
                                  .lb_number = 13,
                                  .wc_tab = "?TAB4",
                                  .lb_tab = "?TAB5",
                                  .payments_tab = "?TAB7",
                                  .wage_limit = "Wage Limit",
                                  .period_limit = "Limit per Pay Period",
                                  .wc_wage_picture = "@n9b",
                                  .count_controls = false,
                                  .tax_caption = "Provincial Tax Withheld",
                                  .payment_rows = 3,
                                  .vendor_picture = "@n_8b",
                                  .batch_picture = "@n_6b"};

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
};

constexpr FormField kFields[] = {
    {"?PRS:STATEID", "PRS:StateID"},
    {"?PRS:STATENAME", "PRS:StateName"},
    {"?PRS:TAXID", "PRS:TaxID"},
    {"?PRS:WITHHOLDINGACCOUNT", "PRS:WithholdingAccount"},
};

constexpr StateLookup kLookups[] = {
    {"?PRS:WITHHOLDINGACCOUNT", "?CALLLOOKUP:19", LookupKind::Account},
};

constexpr const char* kPage = "html/SU_PR_Tax_Tables.htm";

}  // namespace

namespace {
// Tab leaves a page's last control for the next page; Shift+Tab a page's first for the previous.
constexpr PageMove kPageMoves[] = {
    {"?DELETETAXTABLE", framework::key::Tab, 2, "?PRS:WCEMPLOYERACCT"},
    {"?DELETEWC", framework::key::Tab, 3, "?PRS:LBEMPLOYERACCT"},
    {"?DELETELB", framework::key::Tab, 4, "?PRS:TAXVENDORID"},
    {"?PRS:WCEMPLOYERACCT", framework::key::ShiftTab, 1, "?DELETETAXTABLE"},
    {"?PRS:LBEMPLOYERACCT", framework::key::ShiftTab, 2, "?DELETEWC"},
};
}  // namespace

class UpdatePRProvince final : public StateFormBase {
  public:
    UpdatePRProvince()
        : StateFormBase("UpdatePRProvince", "P638$QUICKWINDOW", kLayout), brackets_(Access_PRTaxItm()) {
        add_tabs(kControls, kFields, kLookups);
        set_help_topic(std::string(kPage) + "#su_tax_table_tab");
        add_on_insert({"?INSERTTAXTABLE", "?INSERTWC", "?INSERTLB"});
        // One topic for each page in page order; workers comp and liability share theirs, hence
        // the repeated line.
        set_tab_help({std::string(kPage) + "#su_tax_table_tab",
                      std::string(kPage) + "#su_workers_comp_and_liability_tabs",
                      std::string(kPage) + "#su_workers_comp_and_liability_tabs",
                      std::string(kPage) + "#PaymentsTab"});
        set_rate_lists(false);
        set_page_moves(kPageMoves);

        // Bound as a function, so the list's limit on PRTI:TableID is taken from the current
        // table_id_ and can follow a change of province.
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
        // The edit columns follow the order of the list columns. The edit picture for the minimum
        // differs from the list's: it takes a sign and shows zero as blank.
        eip_ = std::make_unique<EditInPlace>(
            *list_, brackets_,
            std::vector<EipColumn>{{"PRTI:Minimum", "@n-10.0b"}, {"PRTI:RATE", "@n8.2~%~"}});
        // A bracket added in the list gets the current table number, without which it would belong
        // to another table or none and not show here. The lambda may hold this because eip_ is a
        // member and ends with the form.
        eip_->prime = [this](FormRecord&) {
            PRTI.TableID = table_id_;
            PRTI.Type = 0;
        };
    }

  protected:
    // A new record waits for state_chosen, since its table cannot be found or made before a code
    // is chosen.
    void after_open() override {
        if (request == ChangeRecord || request == ViewRecord) make_sure_of_table();
    }

    // When a new form goes from AB to ON, the first choice removes nothing and sees to a table for
    // AB; the second clears the orphans of AB and sees to one for ON. Choosing the same code again
    // removes nothing.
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
        // Zero stands for no table, so an empty code or a failed insert does not leave the list on
        // the table of the province before.
        table_id_ = 0;
        if (code.empty()) return;
        auto& tables = Access_PRTaxTbl();
        PRTT = PRTaxTblRecord{};
        PRTT.StateID = code;
        tables.Set(PRTT_KEYSTATEID, PRTT_KEYSTATEID);
        // The read gives the next row in key order, which may belong to a later province when this
        // one has no table: with none for AB it could be BC's. Hence the second test on the code.
        if (tables.Next() == data::Level::Benign && PRTT.StateID == code) {
            table_id_ = PRTT.TABLEID;
            return;
        }
        // Viewing must not write, so a missing table leaves table_id_ at 0.
        if (request == ViewRecord) return;
        if (tables.PrimeRecord() != data::Level::Benign)
            data::ShowFailure(clip(data::error()) + " Autoincrementing PRTaxTbl");
        // Filled in after PrimeRecord, which prepares the buffer for a new row and could drop
        // anything set earlier.
        PRTT.StateID = code;
        PRTT.TableName = PRS.StateName.str();
        if (tables.TryInsert() != data::Level::Benign) {
            data::ShowFailure(clip(data::error()) + " Inserting PRTaxTbl");
            return;
        }
        // Taken only after the insert has succeeded, so the list is not tied to a number that was
        // never stored.
        table_id_ = PRTT.TABLEID;
    }

    // Members are destroyed in reverse order, so the editor goes before the list and the record it
    // was built on. Keep this order.
    RelatedRecord brackets_;
    std::unique_ptr<GuardedList> list_;
    std::unique_ptr<EditInPlace> eip_;
    std::uint16_t table_id_ = 0;
    // The code chosen last on this form. It is empty until the first choice, since opening a
    // stored record does not set it.
    std::string previous_;
};

QALPR_WINDOW(UpdatePRProvince, Form);

}  // namespace qal::setup
