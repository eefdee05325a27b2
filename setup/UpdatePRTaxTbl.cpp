// One withholding table of a state: its name and formula parameters, with its bracket lines and,
// by state, the Connecticut, Utah, Oregon and Oklahoma parts.
#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTaxItm.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/framework/edit_in_place.h"
#include "platform/framework/event.h"
#include "platform/framework/field_text.h"
#include "platform/framework/globals.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "setup/SetupForm.h"

namespace qal::setup {
namespace {

using namespace qal::framework;
using K = ControlKind;

constexpr ControlSpec kControls[] = {
    {K::Sheet, "?SHEET1"},
    {K::Tab, "?TAB1", "General Information", "?SHEET1"},
    {K::Prompt, "?PRTT:TABLENAME:PROMPT", "Table Name", "?TAB1"},
    {K::Entry, "?PRTT:TABLENAME", "", "?TAB1", "@s30"},
    {K::Option, "?PRTT:CTFILINGSTATUS", "Filing Status", "?TAB1"},
    {K::Radio, "?PRTT:CTFILINGSTATUS:RADIO1", "A", "?PRTT:CTFILINGSTATUS"},
    {K::Radio, "?PRTT:CTFILINGSTATUS:RADIO2", "B", "?PRTT:CTFILINGSTATUS"},
    {K::Radio, "?PRTT:CTFILINGSTATUS:RADIO3", "D", "?PRTT:CTFILINGSTATUS"},
    {K::Radio, "?PRTT:CTFILINGSTATUS:RADIO4", "C", "?PRTT:CTFILINGSTATUS"},
    {K::Radio, "?PRTT:CTFILINGSTATUS:RADIO5", "F", "?PRTT:CTFILINGSTATUS"},
    {K::Button, "?OKLAHOMA", "Additional Oklahoma Calculations", "?TAB1"},
    {K::Group, "?GROUP2", "Standard Deduction", "?TAB1"},
    {K::Prompt, "?PRTT:ADDITIVEAMOUNT:PROMPT", "Additive Amount", "?GROUP2"},
    {K::Entry, "?PRTT:ADDITIVEAMOUNT", "", "?GROUP2", "@n10.2b"},
    {K::Prompt, "?PRTT:STDEDRATE:PROMPT", "Rate", "?GROUP2"},
    {K::Entry, "?PRTT:STDEDRATE", "", "?GROUP2", "@n6.2b"},
    {K::Prompt, "?PRTT:STDEDMIN:PROMPT", "Minimum", "?GROUP2"},
    {K::Entry, "?PRTT:STDEDMIN", "", "?GROUP2", "@n10.2b"},
    {K::Prompt, "?PRTT:STDEDMAX:PROMPT", "Maximum", "?GROUP2"},
    {K::Entry, "?PRTT:STDEDMAX", "", "?GROUP2", "@n10.2b"},
    {K::Prompt, "?PRTT:STDTAXCREDIT:2:PROMPT", "Standard Tax Credit", "?GROUP2"},
    {K::Entry, "?PRTT:STDTAXCREDIT:2", "", "?GROUP2", "@n10.2b"},
    {K::Group, "?GROUP5", "Standard Deduction", "?TAB1"},
    {K::Prompt, "?PRTT:STDEDAMT:PROMPT", "Annual Amount", "?GROUP5"},
    {K::Entry, "?PRTT:STDEDAMT", "", "?GROUP5", "@n10.2b"},
    {K::Prompt, "?PRTT:STDTAXCREDIT:PROMPT", "Standard Tax Credit", "?GROUP5"},
    {K::Entry, "?PRTT:STDTAXCREDIT", "", "?GROUP5", "@n10.2b"},
    {K::Group, "?GROUP1", "Personal Exemption Amounts", "?TAB1"},
    {K::Prompt, "?PRTT:EXEMPTION1:PROMPT", "First Exemption", "?GROUP1"},
    {K::Entry, "?PRTT:EXEMPTION1", "", "?GROUP1", "@n10.2b"},
    {K::Prompt, "?PRTT:EXEMPTION2:PROMPT", "Second Exemption", "?GROUP1"},
    {K::Entry, "?PRTT:EXEMPTION2", "", "?GROUP1", "@n10.2b"},
    {K::Prompt, "?PRTT:EXEMPTION3:PROMPT", "Each Dependent", "?GROUP1"},
    {K::Entry, "?PRTT:EXEMPTION3", "", "?GROUP1", "@n10.2b"},
    {K::Tab, "?TAB2", "Tax Calculation Table", "?SHEET1"},
    {K::List, "?BROWSE:2", "", "?TAB2"},
    {K::Button, "?INSERT", "&Add", "?TAB2"},
    {K::Button, "?CHANGE", "&Change", "?TAB2"},
    {K::Button, "?DELETE", "&Delete", "?TAB2"},
    {K::List, "?LIST:FEDLIMIT", "", "?TAB2"},
    {K::Button, "?INSERT:FEDLIMIT", "&Add", "?TAB2"},
    {K::Button, "?CHANGE:FEDLIMIT", "&Change", "?TAB2"},
    {K::Button, "?DELETE:FEDLIMIT", "&Delete", "?TAB2"},
    {K::Button, "?CTEXEMPTIONS", "Edit Exemptions", "?TAB2"},
    {K::Button, "?CTTAXCREDITS", "Edit Personal Tax Credits", "?TAB2"},
    {K::Tab, "?TAB3", "Adjustment Tables", "?SHEET1"},
    {K::Group, "?GROUP3", "Taxable Gross Adjustment", "?TAB3"},
    {K::Prompt, "?PRTT:GAMINIMUM:PROMPT", "Minimum of Range", "?GROUP3"},
    {K::Prompt, "?PRTT:GAPERCENT:PROMPT", "Percent Adjustment", "?GROUP3"},
    {K::Prompt, "?PRTT:GAADD:PROMPT", "Additive Adjustment", "?GROUP3"},
    {K::Entry, "?PRTT:GAMINIMUM1", "", "?TAB3", "@n10b"},
    {K::Entry, "?PRTT:GAPERCENT1", "", "?TAB3", "@N7.2~%~b"},
    {K::Entry, "?PRTT:GAADD1", "", "?TAB3", "@n8.4"},
    {K::Entry, "?PRTT:GAMINIMUM2", "", "?TAB3", "@n10b"},
    {K::Entry, "?PRTT:GAPERCENT2", "", "?TAB3", "@N7.2~%~b"},
    {K::Entry, "?PRTT:GAADD2", "", "?TAB3", "@n8.4"},
    {K::Entry, "?PRTT:GAMINIMUM3", "", "?TAB3", "@n10b"},
    {K::Entry, "?PRTT:GAPERCENT3", "", "?TAB3", "@N7.2~%~b"},
    {K::Entry, "?PRTT:GAADD3", "", "?TAB3", "@n8.4"},
    {K::Group, "?GROUP4", "Tax Surcharge", "?TAB3"},
    {K::Prompt, "?PRTT:TSMINIMUM:PROMPT", "Gross Wage Min. of Range", "?GROUP4"},
    {K::Prompt, "?PRTT:TSSURCHARGE:PROMPT", "Surcharge Rate", "?GROUP4"},
    {K::Entry, "?PRTT:TSMINIMUM1", "", "?TAB3", "@n10b"},
    {K::Entry, "?PRTT:TSSURCHARGE1", "", "?TAB3", "@n6.2~%~b"},
    {K::Entry, "?PRTT:TSMINIMUM2", "", "?TAB3", "@n10b"},
    {K::Entry, "?PRTT:TSSURCHARGE2", "", "?TAB3", "@n6.2~%~b"},
    {K::Entry, "?PRTT:TSMINIMUM3", "", "?TAB3", "@n10b"},
    {K::Entry, "?PRTT:TSSURCHARGE3", "", "?TAB3", "@n6.2~%~b"},
    {K::Tab, "?UTAHTAB", "Tax Formula", "?SHEET1"},
    {K::Prompt, "?UTAHLINE1", "1. Utah taxable wages", "?UTAHTAB"},
    {K::Prompt, "?PRTT:GAPERCENT1:2:PROMPT", "2. Multiply line 1 by", "?UTAHTAB"},
    {K::Entry, "?PRTT:GAPERCENT1:2", "", "?UTAHTAB", "@n-7.2~%~"},
    {K::Prompt, "?UTAHNOTE", "Enter figures found on table for Annual payroll period", "?UTAHTAB"},
    {K::Prompt, "?PRTT:EXEMPTION2:2:PROMPT", "3. Base allowance", "?UTAHTAB"},
    {K::Entry, "?PRTT:EXEMPTION2:2", "", "?UTAHTAB", "@n10.2"},
    {K::Prompt, "?PRTT:STDTAXCREDIT:3:PROMPT", "4. Line 1 minus", "?UTAHTAB"},
    {K::Entry, "?PRTT:STDTAXCREDIT:3", "", "?UTAHTAB", "@n10.2"},
    {K::Prompt, "?UTAHLINE4", "(not less than 0)", "?UTAHTAB"},
    {K::Prompt, "?PRTT:GAPERCENT2:2:PROMPT", "5. Multiply line 4 by", "?UTAHTAB"},
    {K::Entry, "?PRTT:GAPERCENT2:2", "", "?UTAHTAB", "@n-7.2~%~"},
    {K::Prompt, "?UTAHLINE6", "6. Line 3 minus line 5 (not less than 0)", "?UTAHTAB"},
    {K::Prompt, "?UTAHLINE7", "7. Withholding tax", "?UTAHTAB"},
    {K::Prompt, "?UTAHLINE7:2", "line 2 minus line 6 (not less than 0)", "?UTAHTAB"},
    {K::Button, "?OK", "OK"},
    {K::Button, "?CANCEL", "Cancel"},
    {K::Button, "?HELP", "Help"},
};

// The Utah entries and the second standard-tax-credit entry edit the same fields as their twins.
constexpr FormField kFields[] = {
    {"?PRTT:TABLENAME", "PRTT:TableName"},
    {"?PRTT:CTFILINGSTATUS", "PRTT:CTFILINGSTATUS"},
    {"?PRTT:ADDITIVEAMOUNT", "PRTT:ADDITIVEAMOUNT"},
    {"?PRTT:STDEDRATE", "PRTT:STDEDRATE"},
    {"?PRTT:STDEDMIN", "PRTT:STDEDMIN"},
    {"?PRTT:STDEDMAX", "PRTT:STDEDMAX"},
    {"?PRTT:STDTAXCREDIT:2", "PRTT:STDTAXCREDIT"},
    {"?PRTT:STDEDAMT", "PRTT:STDEDAMT"},
    {"?PRTT:STDTAXCREDIT", "PRTT:STDTAXCREDIT"},
    {"?PRTT:EXEMPTION1", "PRTT:EXEMPTION1"},
    {"?PRTT:EXEMPTION2", "PRTT:EXEMPTION2"},
    {"?PRTT:EXEMPTION3", "PRTT:EXEMPTION3"},
    {"?PRTT:GAMINIMUM1", "PRTT:GAMINIMUM1"},
    {"?PRTT:GAPERCENT1", "PRTT:GAPERCENT1"},
    {"?PRTT:GAADD1", "PRTT:GAADD1"},
    {"?PRTT:GAMINIMUM2", "PRTT:GAMINIMUM2"},
    {"?PRTT:GAPERCENT2", "PRTT:GAPERCENT2"},
    {"?PRTT:GAADD2", "PRTT:GAADD2"},
    {"?PRTT:GAMINIMUM3", "PRTT:GAMINIMUM3"},
    {"?PRTT:GAPERCENT3", "PRTT:GAPERCENT3"},
    {"?PRTT:GAADD3", "PRTT:GAADD3"},
    {"?PRTT:TSMINIMUM1", "PRTT:TSMINIMUM1"},
    {"?PRTT:TSSURCHARGE1", "PRTT:TSSURCHARGE1"},
    {"?PRTT:TSMINIMUM2", "PRTT:TSMINIMUM2"},
    {"?PRTT:TSSURCHARGE2", "PRTT:TSSURCHARGE2"},
    {"?PRTT:TSMINIMUM3", "PRTT:TSMINIMUM3"},
    {"?PRTT:TSSURCHARGE3", "PRTT:TSSURCHARGE3"},
    {"?PRTT:GAPERCENT1:2", "PRTT:GAPERCENT1"},
    {"?PRTT:EXEMPTION2:2", "PRTT:EXEMPTION2"},
    {"?PRTT:STDTAXCREDIT:3", "PRTT:STDTAXCREDIT"},
    {"?PRTT:GAPERCENT2:2", "PRTT:GAPERCENT2"},
};

constexpr std::pair<const char*, const char*> kTips[] = {
    {"?PRTT:TABLENAME", "Name for this tax table"},
    {"?PRTT:ADDITIVEAMOUNT", "Gross Wage Additive Amount"},
    {"?PRTT:STDEDRATE", "Standard Deduction Rate"},
    {"?PRTT:STDEDMIN", "Minimum Standard Deduction Amount"},
    {"?PRTT:STDEDMAX", "Maximum Standard Deduction Amount"},
    {"?PRTT:STDTAXCREDIT:2", "Standard Tax Credit"},
    {"?PRTT:STDEDAMT", "Annual deduction amount"},
    {"?PRTT:STDTAXCREDIT", "Standard Tax Credit"},
    {"?PRTT:EXEMPTION1", "Value of first personal exemption"},
    {"?PRTT:EXEMPTION2", "Value of second personal exemption"},
    {"?PRTT:EXEMPTION3", "Value of additional personal exemptions"},
    {"?PRTT:GAMINIMUM1", "Minimum Range for Gross Adjustment Table"},
    {"?PRTT:GAMINIMUM2", "Minimum Range for Gross Adjustment Table"},
    {"?PRTT:GAMINIMUM3", "Minimum Range for Gross Adjustment Table"},
    {"?PRTT:GAPERCENT1", "Percent Adjustment for Gross Adjustment Table"},
    {"?PRTT:GAPERCENT2", "Percent Adjustment for Gross Adjustment Table"},
    {"?PRTT:GAPERCENT3", "Percent Adjustment for Gross Adjustment Table"},
    {"?PRTT:GAADD1", "Additive Adjustment for Gross Adjustment Table"},
    {"?PRTT:GAADD2", "Additive Adjustment for Gross Adjustment Table"},
    {"?PRTT:GAADD3", "Additive Adjustment for Gross Adjustment Table"},
    {"?PRTT:TSMINIMUM1", "Minimum of Range for Tax Surcharge"},
    {"?PRTT:TSMINIMUM2", "Minimum of Range for Tax Surcharge"},
    {"?PRTT:TSMINIMUM3", "Minimum of Range for Tax Surcharge"},
    {"?PRTT:TSSURCHARGE1", "Surcharge Rate for Tax Surcharge Table"},
    {"?PRTT:TSSURCHARGE2", "Surcharge Rate for Tax Surcharge Table"},
    {"?PRTT:TSSURCHARGE3", "Surcharge Rate for Tax Surcharge Table"},
};

constexpr const char* kPage = "html/SU_PR_Tax_Tables.htm";

// "All", "None" or the limit in whole dollars, from a line's federal-tax deduction limit.
std::string FedLimitString(const Decimal& amount) {
    if (amount == Decimal::from_text("10000")) return "All";
    if (amount.is_zero()) return "None";
    return clip(left_justify(display_text(Value(amount), "@n10")));
}

}  // namespace

class UpdatePRTaxTbl final : public SetupForm {
  public:
    UpdatePRTaxTbl()
        : SetupForm("UpdatePRTaxTbl", "P59$QUICKWINDOW", Access_PRTaxTbl()), lines_(Access_PRTaxItm()) {
        window_.title = "Update the PRStTax File";
        use_window_options();
        window_.add_controls(kControls);
        add_on_insert({"?INSERT:FEDLIMIT", "?INSERT"});
        bind_fields(kFields);
        for (const auto& [c, tip] : kTips) control(c).tip = tip;
        SetRadioValues(window_, "?PRTT:CTFILINGSTATUS",
                       {Value("A"), Value("B"), Value("D"), Value("C"), Value("F")});
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_help_topic(std::string(kPage) + "#su_inserting_or_changing_a_state_tax_table_screen");

        bind_name("LOC:TableID", [] { return Value(static_cast<long long>(PRTT.TABLEID)); });
        bind_name("FedLimitString", [] { return Value(FedLimitString(PRTI.AMOUNT)); });
        const auto brackets_only = [] { return PRTI.Type == 0; };
        control("?BROWSE:2").columns = {{.heading = "Minimum",
                                         .width = 40,
                                         .picture = "@n-10.0",
                                         .align = Align::Right,
                                         .resizable = true},
                                        {.heading = "Rate",
                                         .width = 36,
                                         .picture = "@n9.4~%~",
                                         .align = Align::Right,
                                         .resizable = true}};
        brackets_ = std::make_unique<GuardedList>(*this, "?BROWSE:2", Access_PRTaxItm(), PRTI_KEYTABLEID);
        brackets_->add_fields({{"PRTI:Minimum"},
                               {"PRTI:RATE"},
                               {"PRTI:Type", false},
                               {"PRTI:RECORDID", false},
                               {"PRTI:TableID", false}});
        brackets_->add_range(1, "PRTI:TableID", "LOC:TableID");
        brackets_->keep_row = brackets_only;
        brackets_->set_update_controls("?INSERT", "?CHANGE", "?DELETE");
        brackets_->set_green_bar(GLO.LISTBOXGREENBAR);
        brackets_->guard = [](int r) {
            if (core::RefuseSetupReadOnly()) return false;
            if (r == InsertRecord) DECIMALVARIABLE = Decimal(0);  // the item type of the new line
            return true;
        };
        eip_ = std::make_unique<EditInPlace>(
            *brackets_, lines_,
            std::vector<EipColumn>{{"PRTI:Minimum", "@n-10.0b"}, {"PRTI:RATE", "@n9.4~%~"}});
        eip_->prime = [](FormRecord&) { PRTI.TableID = PRTT.TABLEID; };

        control("?LIST:FEDLIMIT").columns = {
            {.heading = "Minimum", .width = 42, .picture = "@n-11.0", .resizable = true},
            {.heading = "Rate", .width = 45, .picture = "@n9.4~%~", .resizable = true},
            {.heading = "Deduct Fed Tax", .width = 40, .picture = "@s10", .resizable = true}};
        limits_ = std::make_unique<GuardedList>(*this, "?LIST:FEDLIMIT", Access_PRTaxItm(), PRTI_KEYTABLEID);
        limits_->add_fields({{"PRTI:Minimum"},
                             {"PRTI:RATE"},
                             {"FedLimitString"},
                             {"PRTI:Type", false},
                             {"PRTI:AMOUNT", false},
                             {"PRTI:RECORDID", false},
                             {"PRTI:TableID", false}});
        limits_->add_range(1, "PRTI:TableID", "LOC:TableID");
        limits_->keep_row = brackets_only;
        limits_->set_update_controls("?INSERT:FEDLIMIT", "?CHANGE:FEDLIMIT", "?DELETE:FEDLIMIT");
        limits_->set_update_number(1);
        limits_->set_green_bar(GLO.LISTBOXGREENBAR);
        limits_->guard = [](int r) { return r == ChangeRecord || !core::RefuseSetupReadOnly(); };
        set_update(1, "UpdatePRTaxItm");
    }

    void prime_fields() override { PRTT.StateID = PRS.StateID.str(); }

    int init() override {
        const int rc = SetupForm::init();
        if (request == DeleteRecord) return rc;
        window_.title = request == InsertRecord ? "Adding a State Tax Table  (New)"
                        : request == ChangeRecord
                            ? "Changing a State Tax Table  (" + PRTT.TableName.clip() + ")"
                            : "View Record";
        state_sections();
        return rc;
    }

    int take_accepted() override {
        const int f = field();
        const std::string name = f ? window_.control(f).name() : "";
        if (name == "?OK" && core::RefuseSetupReadOnly()) return Notify;
        if (name == "?CTEXEMPTIONS" || name == "?CTTAXCREDITS" || name == "?OKLAHOMA") {
            window_.update();
            (void)ProcedureTable::instance().call(name == "?CTEXEMPTIONS"   ? "UpdateCTExemptions"
                                                  : name == "?CTTAXCREDITS" ? "UpdateCTCredits"
                                                                            : "UpdateOKSpecial");
            window_.display();
            return Benign;
        }
        if (name == "?HELP") {
            static const char* anchors[] = {"#su_inserting_or_changing_a_state_tax_table_screen",
                                            "#su_stt_tax_calculation_table_tab",
                                            "#su_stt_adjustment_tables_tab"};
            if (tab() <= 3) set_help_topic(std::string(kPage) + anchors[tab() - 1]);
            show_help();
            return Benign;
        }
        return SetupForm::take_accepted();
    }

    int take_close_event() override {
        const int rc = SetupForm::take_close_event();
        // lines typed into a new table that was then not saved would belong to no table
        if (rc == Benign && response == RequestCancelled && request == InsertRecord)
            RemoveOrphanLinesOfTable(PRTT.TABLEID);
        return rc;
    }

  private:
    int tab() const {
        const auto& sheet = window_.control(window_.number("?SHEET1"));
        int seen = 0;
        for (int n = 1; n <= window_.size(); ++n) {
            const auto& c = window_.control(n);
            if (c.kind() == K::Tab && c.parent == sheet.number() && ++seen == std::max(sheet.choice, 1)) {
                if (c.name() == "?TAB1") return 1;
                if (c.name() == "?TAB2") return 2;
                if (c.name() == "?TAB3") return 3;
                return 4;
            }
        }
        return 1;
    }

    void state_sections() {
        for (const char* c : {"?PRTT:CTFILINGSTATUS", "?CTEXEMPTIONS", "?CTTAXCREDITS", "?OKLAHOMA",
                              "?UTAHTAB", "?TAB2", "?TAB3", "?GROUP1", "?GROUP2", "?GROUP5", "?LIST:FEDLIMIT",
                              "?INSERT:FEDLIMIT", "?CHANGE:FEDLIMIT", "?DELETE:FEDLIMIT"})
            control(c).hidden = true;
        const std::string state = PRS.StateID.clip();
        if (state == "CT")
            for (const char* c : {"?PRTT:CTFILINGSTATUS", "?CTEXEMPTIONS", "?CTTAXCREDITS"})
                control(c).hidden = false;
        if (state == "OK") control("?OKLAHOMA").hidden = false;
        if (state == "UT") {
            control("?UTAHTAB").hidden = false;
            return;
        }
        for (const char* c : {"?TAB2", "?TAB3", "?GROUP1"}) control(c).hidden = false;
        control(PRS.StandardDed == "P" ? "?GROUP2" : "?GROUP5").hidden = false;
        if (state == "OR") {
            for (const char* c : {"?BROWSE:2", "?INSERT", "?CHANGE", "?DELETE"}) control(c).hidden = true;
            for (const char* c :
                 {"?LIST:FEDLIMIT", "?INSERT:FEDLIMIT", "?CHANGE:FEDLIMIT", "?DELETE:FEDLIMIT"})
                control(c).hidden = false;
        }
    }

    RelatedRecord lines_;
    std::unique_ptr<GuardedList> brackets_, limits_;
    std::unique_ptr<EditInPlace> eip_;
};

QALPR_WINDOW(UpdatePRTaxTbl, Form);

}  // namespace qal::setup
