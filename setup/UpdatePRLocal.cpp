// One locality of a state: its local income tax, its bracket table and the payables row of the
// withheld tax.
#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "core/UserActivityLog.h"
#include "platform/data/globals.h"
#include "platform/data/records/APBATCH.h"
#include "platform/data/records/APVENDOR.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/PRLocal.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTaxItm.h"
#include "platform/framework/edit_in_place.h"
#include "platform/framework/event.h"
#include "platform/framework/globals.h"
#include "platform/framework/keys.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "setup/SetupForm.h"

namespace qal::setup {
namespace {

using namespace qal::framework;
using K = ControlKind;

constexpr ControlSpec kControls[] = {
    {K::Group, "?GROUP1", "Locality Information"},
    {K::Prompt, "?PRLO:LOCALID:PROMPT", "Locality ID", "?GROUP1"},
    {K::Entry, "?PRLO:LOCALID", "", "?GROUP1", "@s5"},
    {K::Prompt, "?PRLO:LOCALNAME:PROMPT", "Locality Name", "?GROUP1"},
    {K::Entry, "?PRLO:LOCALNAME", "", "?GROUP1", "@s20"},
    {K::Prompt, "?PRLO:TAXID:PROMPT", "Identification Number", "?GROUP1"},
    {K::Entry, "?PRLO:TAXID", "", "?GROUP1", "@s15"},
    {K::Prompt, "?PRLO:WITHHOLDINGACCOUNT:PROMPT", "Withholding Account", "?GROUP1"},
    {K::Entry, "?PRLO:WITHHOLDINGACCOUNT", "", "?GROUP1", "@s12"},
    {K::Button, "?CALLLOOKUP", "", "?GROUP1"},
    {K::Check, "?PRLO:CUMULATIVE", "Tax Table is Cumulative", "?GROUP1"},
    {K::Option, "?PRLO:TAXBASE", "Tax Base", "?GROUP1"},
    {K::Radio, "?PRLO:TAXBASE:RADIO1", "Gross Pay", "?PRLO:TAXBASE"},
    {K::Radio, "?PRLO:TAXBASE:RADIO2", "Federal Tax", "?PRLO:TAXBASE"},
    {K::Radio, "?PRLO:TAXBASE:RADIO3", "State Tax", "?PRLO:TAXBASE"},
    {K::Check, "?PRLO:NOSTATETAX", "Do Not Withhold State Taxes", "?GROUP1"},
    {K::Option, "?PRLO:TAXTYPE", "Type of Tax", "?GROUP1"},
    {K::Radio, "?PRLO:TAXTYPE:RADIO1", "City Income Tax", "?PRLO:TAXTYPE"},
    {K::Radio, "?PRLO:TAXTYPE:RADIO2", "County Income Tax", "?PRLO:TAXTYPE"},
    {K::Radio, "?PRLO:TAXTYPE:RADIO3", "School District Income Tax", "?PRLO:TAXTYPE"},
    {K::Radio, "?PRLO:TAXTYPE:RADIO4", "Other", "?PRLO:TAXTYPE"},
    {K::Check, "?PRLO:W2BOX14", "On Form W-2, report this tax in Box 14", "?GROUP1"},
    {K::Group, "?GROUP2", "Tax Withholding Table"},
    {K::List, "?LIST", "", "?GROUP2"},
    {K::Button, "?INSERT", "&Add", "?GROUP2"},
    {K::Button, "?CHANGE", "&Change", "?GROUP2"},
    {K::Button, "?DELETE", "&Delete", "?GROUP2"},
    {K::Group, "?GROUP3", "Payment of Tax Withholdings"},
    {K::Prompt, "?PRLO:TAXVENDORID:PROMPT", "Vendor ID", "?GROUP3"},
    {K::Entry, "?PRLO:TAXVENDORID", "", "?GROUP3", "@n_6b"},
    {K::Button, "?CALLLOOKUP:2", "", "?GROUP3"},
    {K::Prompt, "?PRLO:TAXBATCH:PROMPT", "Batch ID", "?GROUP3"},
    {K::Entry, "?PRLO:TAXBATCH", "", "?GROUP3", "@n_3b"},
    {K::Button, "?CALLLOOKUP:3", "", "?GROUP3"},
    {K::Prompt, "?PRLO:TAXCREATENEW:PROMPT", "If invoice already exists in batch:", "?GROUP3"},
    {K::Option, "?PRLO:TAXCREATENEW", "", "?GROUP3"},
    {K::Radio, "?PRLO:TAXCREATENEW:RADIO1", "Add a Line Item", "?PRLO:TAXCREATENEW"},
    {K::Radio, "?PRLO:TAXCREATENEW:RADIO2", "Create a New Invoice", "?PRLO:TAXCREATENEW"},
    {K::Button, "?OK", "OK"},
    {K::Button, "?CANCEL", "Cancel"},
    {K::Button, "?HELP", "Help"},
};

constexpr FormField kFields[] = {
    {"?PRLO:LOCALID", "PRLO:LocalID"},       {"?PRLO:LOCALNAME", "PRLO:LocalName"},
    {"?PRLO:TAXID", "PRLO:TaxID"},           {"?PRLO:WITHHOLDINGACCOUNT", "PRLO:WithholdingAccount"},
    {"?PRLO:CUMULATIVE", "PRLO:Cumulative"}, {"?PRLO:TAXBASE", "PRLO:TaxBase"},
    {"?PRLO:NOSTATETAX", "PRLO:NoStateTax"}, {"?PRLO:TAXTYPE", "PRLO:TAXTYPE"},
    {"?PRLO:W2BOX14", "PRLO:W2BOX14"},       {"?PRLO:TAXVENDORID", "PRLO:TAXVENDORID"},
    {"?PRLO:TAXBATCH", "PRLO:TAXBATCH"},     {"?PRLO:TAXCREATENEW", "PRLO:TAXCREATENEW"},
};

}  // namespace

namespace {
constexpr std::pair<const char*, const char*> kTips[] = {
    {"?PRLO:LOCALID", "Locality"},
    {"?PRLO:TAXID", "Local Tax Identification Number"},
    {"?PRLO:CUMULATIVE", "Indicate whether tax tables for this state are Cumulative"},
    {"?PRLO:TAXBASE", "Indicate whether the tax is based on Gross Pay, Federal Tax, or State Tax"},
    {"?LIST", "Minimum of Range"},
};
}  // namespace

class UpdatePRLocal final : public SetupForm {
  public:
    UpdatePRLocal()
        : SetupForm("UpdatePRLocal", "P254$QUICKWINDOW", Access_PRLocal()), brackets_(Access_PRTaxItm()) {
        window_.title = "Update the PRLocal File";
        use_window_options();
        window_.add_controls(kControls);
        add_on_insert({"?INSERT"});
        bind_fields(kFields);
        for (const auto& [c, tip] : kTips) control(c).tip = tip;
        own_rows("?PRLO:LOCALID", "PRLO:LocalID", PRLO_KEYLOCALID, "Locality ID");
        SetRadioValues(window_, "?PRLO:TAXBASE", {Value("G"), Value("F"), Value("S")});
        SetRadioValues(window_, "?PRLO:TAXTYPE", {Value(1), Value(2), Value(3), Value(0)});
        SetRadioValues(window_, "?PRLO:TAXCREATENEW", {Value(0), Value(1)});
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_help("?HELP", "html/SU_PR_Tax_Tables.htm#su_insert_or_change_a_locality_screen");
        set_update(1, "BROWSEGLMASTER");
        set_update(2, "BROWSEAPVENDOR");
        set_update(3, "SelectAPBatchPR");
        add_lookup({.entry = "?PRLO:WITHHOLDINGACCOUNT",
                    .find = [](const Value& v) { return find_account(v); },
                    .picked = [] { return Value(GLM.Account.str()); },
                    .number = 1,
                    .button = "?CALLLOOKUP",
                    .position = [](const Value& v) { GLM.Account = v.as_text(); }});
        add_lookup(
            {.entry = "?PRLO:TAXVENDORID",
             .find = [](const Value& v) { return find_vendor(v); },
             .picked = [] { return Value(static_cast<long long>(APV.VendorID)); },
             .number = 2,
             .button = "?CALLLOOKUP:2",
             .position = [](const Value& v) { APV.VendorID = static_cast<std::uint32_t>(v.as_int()); }});
        add_lookup(
            {.entry = "?PRLO:TAXBATCH",
             .find = [](const Value& v) { return find_batch(v); },
             .picked = [] { return Value(static_cast<long long>(APB.BATCHID)); },
             .number = 3,
             .button = "?CALLLOOKUP:3",
             .position = [](const Value& v) { APB.BATCHID = static_cast<std::uint16_t>(v.as_int()); }});

        // the brackets are the lines of this locality that belong to no table
        bind_name("LOC:LocalID", [this] { return Value(rows_settled() ? PRLO.LocalID.str() : ""); });
        control("?LIST").columns = {
            {.heading = "Minimum",
             .width = 59,
             .picture = "@n-11.0",
             .align = Align::Right,
             .resizable = true},
            {.heading = "Rate", .width = 10, .picture = "@n-10.4~%~b", .align = Align::Right}};
        list_ = std::make_unique<GuardedList>(*this, "?LIST", Access_PRTaxItm(), PRTI_KEYLOCALID);
        list_->add_fields({{"PRTI:Minimum"},
                           {"PRTI:RATE"},
                           {"PRTI:TableID", false},
                           {"PRTI:RECORDID", false},
                           {"PRTI:LOCALID", false}});
        list_->add_range(1, "PRTI:LOCALID", "LOC:LocalID");
        list_->add_reset_field("LOC:LocalID");
        list_->keep_row = [] { return PRTI.TableID < 1; };
        list_->set_update_controls("?INSERT", "?CHANGE", "?DELETE");
        list_->set_green_bar(GLO.LISTBOXGREENBAR);
        list_->guard = [this](int r) {
            if (core::RefuseSetupReadOnly()) return false;
            // a bracket needs a stored locality to belong to
            return r != InsertRecord || reserve();
        };
        eip_ = std::make_unique<EditInPlace>(
            *list_, brackets_,
            std::vector<EipColumn>{{"PRTI:Minimum", "@n-10.0b"}, {"PRTI:RATE", "@n-10.4~%~"}});
        eip_->prime = [](FormRecord&) {
            PRTI.LOCALID = PRLO.LocalID.str();
            PRTI.TableID = 0;
            PRTI.Type = 0;
        };
    }

    void prime_fields() override {
        PRLO.StateID = PRS.StateID.str();
        PRLO.TaxBase = "G";
        PRLO.Cumulative = 1;
    }

    int init() override {
        if (global_request() == DeleteRecord) return remove_without_window();  // the state form has asked
        const int rc = SetupForm::init();
        window_.title = request == InsertRecord   ? "Adding a Locality"
                        : request == ChangeRecord ? "Changing a Locality"
                                                  : "View Record";
        if (PRLO.StateID == "OR") control("?PRLO:W2BOX14").text = "Transit Tax, report in Box 14 on Form W-2";
        return rc;
    }

    int take_accepted() override {
        if (field() && field() == window_.number("?OK") && core::RefuseSetupReadOnly()) return Notify;
        return SetupForm::take_accepted();
    }

    int take_close_event() override {
        const int rc = SetupForm::take_close_event();
        // brackets typed under an id that was then not saved would belong to nothing
        if (rc == Benign && response == RequestCancelled) RemoveOrphanLinesOfLocality(PRLO.LocalID.str());
        return rc;
    }

    bool save() override {
        if (PRLO.TAXVENDORID != 0 && PRLO.TAXBATCH == 0) {
            message("Please supply a batch number.", "Missing Batch Number", Icon::Information);
            select("?PRLO:TAXBATCH");
            return false;
        }
        if (!SetupForm::save()) return false;
        const std::string action = "Locality (" + PRLO.LocalID.clip() + ") " + PRLO.LocalName.clip() +
                                   " from state of " + PRS.StateName.clip();
        if (request == InsertRecord)
            core::WriteUserLog(kStateLogArea, cut("Added " + action, 80));
        else if (changed())
            core::WriteUserLog(kStateLogArea, cut("Changed " + action, 80));
        return true;
    }

  private:
    static bool find_account(const Value& v) {
        GLM.Account = v.as_text();
        return Access_GLMaster().TryFetch(GLM_KEYACCOUNT) == data::Level::Benign;
    }
    static bool find_vendor(const Value& v) {
        APV.VendorID = static_cast<std::uint32_t>(v.as_int());
        return Access_APVENDOR().TryFetch(APV_KEYVENDORID) == data::Level::Benign;
    }
    static bool find_batch(const Value& v) {
        APB.BATCHID = static_cast<std::uint16_t>(v.as_int());
        return Access_APBATCH().TryFetch(APB_KEYBATCHID) == data::Level::Benign;
    }

    RelatedRecord brackets_;
    std::unique_ptr<GuardedList> list_;
    std::unique_ptr<EditInPlace> eip_;
};

QALPR_WINDOW(UpdatePRLocal, Form);

}  // namespace qal::setup
