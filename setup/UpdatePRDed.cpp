// The form of one standard deduction or employer accrual: an option chooses the page of its
// kind; a changed description is carried into the saved "Earnings Detail" definitions.
#include <array>
#include <string>
#include <vector>

#include "core/AccessRights.h"
#include "core/Box12Codes.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/APBATCH.h"
#include "platform/data/records/APVENDOR.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/binding.h"
#include "platform/framework/event.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "setup/CodeDictionaryForm.h"
#include "setup/RenameDeductionInReports.h"

namespace qal::setup {
namespace {

using namespace framework;
using K = ControlKind;

constexpr const char* box14 = "Box 14 - Description:";

// The W-2 list of both drops: "None", the box 12 codes, and Box 14.
const std::vector<std::string>& w2_codes() {
    static const std::vector<std::string> list = [] {
        std::vector<std::string> out{"None"};
        for (std::size_t i = 0; i < core::kBox12CodeCount; ++i) out.emplace_back(core::Box12ListEntry(i));
        out.emplace_back(box14);
        return out;
    }();
    return list;
}

constexpr std::array<const char*, 5> types{"Flat Amount", "Percent of Gross", "Percent of Main Gross",
                                           "Percent of Net", "Amount per Hour"};

// The ten exemptions in record order: field, caption.
constexpr std::array<std::pair<const char*, const char*>, 10> exemptions{{
    {"EXEMPTFEDTAX", "Federal Tax"},
    {"EXEMPTSS", "Social Security"},
    {"EXEMPTMC", "Medicare"},
    {"EXEMPTFEDUNEMP", "Federal Unemployment"},
    {"EXEMPTSTATETAX", "State Tax"},
    {"EXEMPTSTATEUNEMP", "State Unemployment"},
    {"EXEMPTWORKCOMP", "Workers Comp"},
    {"EXEMPTLIABILITY", "General Liability"},
    {"EXEMPTLOCALTAX", "Local Tax"},
    {"EXEMPTDISABILITY", "Disability Insurance"},
}};

// Fields shown on both pages (the accrual page's controls carry ":2").
constexpr std::array<FormField, 34> fields{{
    {"?PRD:ACCRUAL", "PRD:ACCRUAL"},
    {"?PRD:DEDNUMBER", "PRD:DEDNUMBER"},
    {"?PRD:DESCRIPTION", "PRD:Description"},
    {"?PRD:ABBREVIATION", "PRD:Abbreviation"},
    {"?PRD:GLACCOUNT", "PRD:GLAccount"},
    {"?PRD:TYPE", "PRD:TYPE"},
    {"?PRD:LIMITBASE", "PRD:LIMITBASE"},
    {"?PRD:LIMIT", "PRD:LIMIT"},
    {"?PRD:REDUCELIMIT", "PRD:REDUCELIMIT"},
    {"?PRD:CERTPRASSESSMENT", "PRD:CERTPRASSESSMENT"},
    {"?PRD:DIRECTDEPOSIT", "PRD:DIRECTDEPOSIT"},
    {"?PRD:SECTION125", "PRD:SECTION125"},
    {"?PRD:BOX14DESCRIPTION", "PRD:Box14Description"},
    {"?PRD:VENDORID", "PRD:VENDORID"},
    {"?PRD:APBATCHID", "PRD:APBATCHID"},
    {"?PRD:APCREATENEW", "PRD:APCREATENEW"},
    {"?PRD:MATCHPERCENT", "PRD:MATCHPERCENT"},
    {"?PRD:MATCHLIMIT", "PRD:MATCHLIMIT"},
    {"?PRD:MATCHGLACCOUNT", "PRD:MatchGLAccount"},
    {"?PRD:BOX14EMPLOYERDESCRIPTION", "PRD:Box14EmployerDescription"},
    {"?PRD:EMPLOYERMATCH", "PRD:EMPLOYERMATCH"},
    {"?PRD:MATCHVENDORID", "PRD:MATCHVENDORID"},
    {"?PRD:MATCHAPBATCHID", "PRD:MATCHAPBATCHID"},
    {"?PRD:MATCHAPCREATENEW", "PRD:MATCHAPCREATENEW"},
    {"?PRD:DEDNUMBER:2", "PRD:DEDNUMBER"},
    {"?PRD:DESCRIPTION:2", "PRD:Description"},
    {"?PRD:ABBREVIATION:2", "PRD:Abbreviation"},
    {"?PRD:MATCHGLACCOUNT:2", "PRD:MatchGLAccount"},
    {"?PRD:TYPE:2", "PRD:TYPE"},
    {"?PRD:BOX14EMPLOYERDESCRIPTION:2", "PRD:Box14EmployerDescription"},
    {"?PRD:SECTION125:2", "PRD:SECTION125"},
    {"?PRD:MATCHVENDORID:2", "PRD:MATCHVENDORID"},
    {"?PRD:MATCHAPBATCHID:2", "PRD:MATCHAPBATCHID"},
    {"?PRD:MATCHAPCREATENEW:2", "PRD:MATCHAPCREATENEW"},
}};

// Lookup buttons: button, entry, dispatch number.
struct Lookup {
    const char* button;
    const char* entry;
    int number;
};
constexpr std::array<Lookup, 10> lookups{{
    {"?LOOKUPGLACCOUNT", "?PRD:GLACCOUNT", 1},
    {"?LOOKUPMATCHGLACCOUNT", "?PRD:MATCHGLACCOUNT", 1},
    {"?LOOKUPMATCHGLACCOUNT:2", "?PRD:MATCHGLACCOUNT:2", 1},
    {"?LOOKUPVENDORID", "?PRD:VENDORID", 2},
    {"?LOOKUPMATCHVENDORID", "?PRD:MATCHVENDORID", 2},
    {"?LOOKUPMATCHVENDORID:2", "?PRD:MATCHVENDORID:2", 2},
    {"?LOOKUPAPBATCHID", "?PRD:APBATCHID", 3},
    {"?LOOKUPMATCHAPBATCHID", "?PRD:MATCHAPBATCHID", 3},
    {"?LOOKUPMATCHAPBATCHID:2", "?PRD:MATCHAPBATCHID:2", 9},
    {nullptr, nullptr, 0},
}};

std::string w2_encode(const std::string& text) {
    if (text == "None") return {};
    for (const core::Box12Code& c : core::kBox12Codes)
        if (c.code.size() == 2 && text.starts_with(c.code)) return std::string(c.code);
    if (text.rfind("Box 14", 0) == 0) return "14";
    return text.substr(0, 1);
}

std::string w2_decode(const std::string& code) {
    if (code.empty()) return "None";
    for (const std::string& entry : w2_codes())
        if (w2_encode(entry) == code) return entry;
    return code;
}

}  // namespace

class UpdatePRDed final : public CodeDictionaryForm {
  public:
    UpdatePRDed()
        : CodeDictionaryForm("UpdatePRDed", Access_PRDed(), PRD_KEYDEDNUMBER, "P842$QUICKWINDOW",
                             "Setup Payroll Standard Deductions") {
        window_.title = "Standard Deductions";
        build();
        bind_fields(fields);
        for (const auto& [f, caption] : exemptions) {
            const std::string field = std::string("PRD:") + f;
            bind_one("?PRD:" + std::string(f), field);
            bind_one("?PRD:" + std::string(f) + ":2", field);
        }
        control("?BOX12DESCRIPTION").bind(bind(box12_));
        control("?BOX12EMPLOYERDESCRIPTION").bind(bind(box12_employer_));
        control("?BOX12EMPLOYERDESCRIPTION:2").bind(bind(box12_employer_));
        control("?LOC:MATCHLIMITBASE").bind(bind(match_base_));
        control("?LOC:BASEDONYTD").bind(bind(based_on_ytd_));
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_help("?HELP", "html/SU_PR_Standard_Deductions.htm#su_insert_or_change_a_standard_deduction");
        set_update(1, "BROWSEGLMASTER");
        set_update(2, "BROWSEAPVENDOR");
        set_update(3, "SelectAPBatchPR");
        set_update(9, "SELECTAPBATCH");
        for (const auto& l : lookups) {
            if (!l.button) break;
            const std::string entry = l.entry;
            const int n = l.number;
            add_lookup({.entry = entry,
                        .find = [n](const Value& v) { return found(n, v); },
                        .picked = [n] { return picked(n); },
                        .number = n,
                        .button = l.button,
                        .position = [n](const Value& v) { (void)found(n, v); }});
        }
    }

    int init() override {
        const int rc = CodeDictionaryForm::init();
        if (rc != Benign) return rc;
        ReadFirstSystemsRow();
        if (PRD.LIMITBASE.clip() == "Gross") PRD.LIMITBASE = "Gross Wage";
        show_direct_deposit();
        show_match();
        box12_ = w2_decode(PRD.BOX12CODE.clip());
        box12_employer_ = w2_decode(PRD.BOX12EMPLOYERCODE.clip());
        if (SYS.PAYROLLTYPE == 1) control("?PRD:EXEMPTSS").text = "Tiers I && II";
        show_limit_base();
        if (COUNTRY == "Canada") {
            control("?PRD:EXEMPTSS").text = "Canada Pension Plan";
            control("?PRD:EXEMPTMC").text = "Employment Insurance";
            control("?PRD:EXEMPTSTATETAX").text = "Provincial Tax";
            for (const char* c : {"?PRD:EXEMPTFEDUNEMP", "?PRD:EXEMPTSTATEUNEMP", "?PRD:EXEMPTLOCALTAX",
                                  "?PRD:EXEMPTDISABILITY"})
                control(c).hidden = true;
        }
        show_box14();
        loaded_description_ = PRD.Description.clip();
        match_base_ = PRD.MATCHLIMITCODE == 1 || PRD.MATCHLIMITCODE == 3 ? 1 : 0;
        based_on_ytd_ = PRD.MATCHLIMITCODE >= 2 ? 1 : 0;
        show_match_base();
        show_page();
        window_.display();
        return rc;
    }

    int take_accepted() override {
        const int f = field();
        if (f && !accept_all()) {
            const auto is = [&](const char* name) { return f == window_.number(name); };
            if (is("?PRD:ACCRUAL")) show_page();
            if (is("?PRD:LIMITBASE")) show_limit_base();
            if (is("?PRD:DIRECTDEPOSIT")) show_direct_deposit();
            if (is("?PRD:EMPLOYERMATCH")) {
                if (PRD.EMPLOYERMATCH && PRD.TYPE.clip() == "Percent of Net") PRD.TYPE = "Percent of Gross";
                show_match();
            }
            if (is("?LOC:MATCHLIMITBASE")) show_match_base();
            if (is("?BOX12DESCRIPTION") || is("?BOX12EMPLOYERDESCRIPTION") ||
                is("?BOX12EMPLOYERDESCRIPTION:2"))
                show_box14();
            window_.display();
        }
        return CodeDictionaryForm::take_accepted();
    }

    int take_selected() override {
        if (field() == window_.number("?PRD:MATCHGLACCOUNT") && PRD.MatchGLAccount.clip().empty()) {
            PRD.MatchGLAccount = PRD.GLAccount;
            window_.display(field());
        }
        return CodeDictionaryForm::take_selected();
    }

  private:
    void add(K kind, const std::string& name, const std::string& text = {}, const std::string& parent = {},
             const std::string& picture = {}) {
        auto& c = window_.add(kind, name, text, parent.empty() ? 0 : window_.number(parent));
        c.picture = picture;
    }
    void add_radios(const std::string& option, std::initializer_list<std::pair<const char*, int>> radios) {
        int i = 0;
        for (const auto& [text, value] : radios) {
            add(K::Radio, option + ":RADIO" + std::to_string(++i), text, option);
            control(option + ":RADIO" + std::to_string(i)).radio_value = Value(value);
        }
    }
    void add_entry(const std::string& name, const char* prompt, const std::string& parent,
                   const char* picture) {
        add(K::Prompt, name + ":PROMPT", prompt, parent);
        add(K::Entry, name, {}, parent, picture);
    }
    void add_w2_drop(const std::string& name, const std::string& parent) {
        add(K::Prompt, name + ":PROMPT", "W2 Box 12/14 Type", parent);
        add(K::DropList, name, {}, parent);
        for (const std::string& entry : w2_codes()) control(name).items.push_back({entry, Value(entry)});
    }
    void add_exemptions(const std::string& suffix, const std::string& parent) {
        add(K::Group, "?EXEMPTGROUP" + suffix,
            suffix.empty() ? "Exempt From The Following:" : "Exempt From The Following", parent);
        for (const auto& [f, caption] : exemptions)
            add(K::Check, "?PRD:" + std::string(f) + suffix, caption, "?EXEMPTGROUP" + suffix);
    }
    void add_payment(const std::string& prefix, const std::string& suffix, const std::string& parent) {
        add_entry("?PRD:" + prefix + "VENDORID" + suffix, "Vendor ID", parent, "@n_6b");
        add(K::Button, "?LOOKUP" + prefix + "VENDORID" + suffix, "...", parent);
        add_entry("?PRD:" + prefix + "APBATCHID" + suffix, "Batch ID", parent, "@n_4b");
        add(K::Button, "?LOOKUP" + prefix + "APBATCHID" + suffix, "...", parent);
        const std::string option = "?PRD:" + prefix + "APCREATENEW" + suffix;
        add(K::Option, option, "If invoice already exists in batch:", parent);
        add_radios(option, {{"Add a Line Item", 0}, {"Create a New Invoice", 1}});
    }

    void build() {
        add(K::Option, "?PRD:ACCRUAL");
        add_radios("?PRD:ACCRUAL", {{"Standard Deduction", 0}, {"Employer Accrual", 1}});
        add(K::Sheet, "?SHEET1");
        add(K::Tab, "?TAB1", "Standard Deduction", "?SHEET1");
        add(K::Tab, "?TAB2", "Employer Accrual", "?SHEET1");
        // page 1
        const std::string g1 = "?GENERALGROUP";
        add(K::Group, g1, "General Deduction Information", "?TAB1");
        add_entry("?PRD:DEDNUMBER", "Deduction Number", g1, "@n3b");
        add_entry("?PRD:DESCRIPTION", "Description", g1, "@s25");
        add_entry("?PRD:ABBREVIATION", "Abbreviation", g1, "@s6");
        add_entry("?PRD:GLACCOUNT", "GL Account", g1, "@s12");
        add(K::Button, "?LOOKUPGLACCOUNT", "...", g1);
        add(K::Prompt, "?PRD:TYPE:PROMPT", "Type", g1);
        add(K::DropList, "?PRD:TYPE", {}, g1);
        add(K::Prompt, "?PRD:LIMITBASE:PROMPT", "Limit Based On", g1);
        add(K::DropList, "?PRD:LIMITBASE", {}, g1);
        control("?PRD:LIMITBASE").items = {{"Gross Wage", Value(std::string("Gross Wage"))},
                                           {"Deduction", Value(std::string("Deduction"))}};
        control("?PRD:LIMITBASE").tip =
            "Gross: Deduction will stop when Year to Date Gross Pay reaches limit.\n"
            "Deduction:  Deduction will stop when amount deducted reaches deduction limit.";
        add_entry("?PRD:LIMIT", "Default Limit", g1, "@n19.2b");
        add(K::Check, "?PRD:REDUCELIMIT", "Treat deduction limit as a remaining balance", g1);
        control("?PRD:REDUCELIMIT").tip =
            "Deduction limit will be reduced by the amount of the deduction each pay period.";
        add(K::Check, "?PRD:CERTPRASSESSMENT", "Certified Payroll Assessment", g1);
        add(K::Check, "?PRD:DIRECTDEPOSIT", "Direct Deposit Deduction", g1);
        add(K::Check, "?PRD:SECTION125", "Section 125 Deduction", g1);
        add_w2_drop("?BOX12DESCRIPTION", g1);
        add(K::Entry, "?PRD:BOX14DESCRIPTION", {}, g1, "@s20");
        add(K::Group, "?PAYMENTGROUP", "Payment of Deducted Amounts", "?TAB1");
        add_payment("", "", "?PAYMENTGROUP");
        add_exemptions("", "?TAB1");
        add(K::Group, "?MATCHGROUP", {}, "?TAB1");
        add_entry("?PRD:MATCHPERCENT", "Match Amount =", "?MATCHGROUP", "@n-7.1~%~");
        add_entry("?PRD:MATCHLIMIT", "Match Limit", "?MATCHGROUP", "@n$13.2");
        add(K::Option, "?LOC:MATCHLIMITBASE", "Match Limit Base", "?MATCHGROUP");
        add_radios("?LOC:MATCHLIMITBASE", {{"Percent of Gross", 0}, {"Dollar Amount", 1}});
        add(K::Check, "?LOC:BASEDONYTD", "Base Limit on YTD Deducted Amount", "?MATCHGROUP");
        add_entry("?PRD:MATCHGLACCOUNT", "GL Account", "?MATCHGROUP", "@s12");
        add(K::Button, "?LOOKUPMATCHGLACCOUNT", "...", "?MATCHGROUP");
        add_w2_drop("?BOX12EMPLOYERDESCRIPTION", "?MATCHGROUP");
        add(K::Entry, "?PRD:BOX14EMPLOYERDESCRIPTION", {}, "?MATCHGROUP", "@s20");
        add(K::Check, "?PRD:EMPLOYERMATCH", "Employer Match", "?TAB1");
        add(K::Group, "?MATCHGROUP2", "Payment of Matched Amounts", "?TAB1");
        add_payment("MATCH", "", "?MATCHGROUP2");
        // page 2
        const std::string g2 = "?ACCRUALGROUP";
        add(K::Group, g2, "General Accrual Information", "?TAB2");
        add_entry("?PRD:DEDNUMBER:2", "Accrual Number", g2, "@n3b");
        add_entry("?PRD:DESCRIPTION:2", "Description", g2, "@s25");
        add_entry("?PRD:ABBREVIATION:2", "Abbreviation", g2, "@s6");
        add_entry("?PRD:MATCHGLACCOUNT:2", "GL Account", g2, "@s12");
        add(K::Button, "?LOOKUPMATCHGLACCOUNT:2", "...", g2);
        add(K::Prompt, "?PRD:TYPE:2:PROMPT", "Type", g2);
        add(K::DropList, "?PRD:TYPE:2", {}, g2);
        for (const char* t : {"Flat Amount", "Percent of Gross", "Percent of Net", "Amount per Hour"})
            control("?PRD:TYPE:2").items.push_back({t, Value(std::string(t))});
        control("?PRD:TYPE:2:PROMPT").hidden = control("?PRD:TYPE:2").hidden = true;
        add_w2_drop("?BOX12EMPLOYERDESCRIPTION:2", g2);
        add(K::Entry, "?PRD:BOX14EMPLOYERDESCRIPTION:2", {}, g2, "@s20");
        add(K::Check, "?PRD:SECTION125:2", "Display Accrued Amount on Check Stub", g2);
        control("?PRD:SECTION125:2").hidden = true;
        add(K::Group, "?ACCRUALPAYMENTGROUP", "Payment of Accrued Amounts", "?TAB2");
        add_payment("MATCH", ":2", "?ACCRUALPAYMENTGROUP");
        add_exemptions(":2", "?TAB2");
        add(K::Button, "?OK", "OK");
        add(K::Button, "?CANCEL", "Cancel");
        add(K::Button, "?HELP", "Help");
    }

    void bind_one(const std::string& control_name, const std::string& field) {
        const FormField f[1] = {{control_name.c_str(), field.c_str()}};
        bind_fields(f);
    }

    // Positions the picker on the entry's code.
    // Loads the row the value names into the picker's buffer; false when there is none.
    static bool found(int number, const Value& v) {
        switch (number) {
            case 1:
                GLM.Account = v.as_text();
                return Access_GLMaster().TryFetch(GLM_KEYACCOUNT) == data::Level::Benign;
            case 2:
                APV.VendorID = static_cast<std::uint32_t>(v.as_int());
                return Access_APVENDOR().TryFetch(APV_KEYVENDORID) == data::Level::Benign;
            default:
                APB.BATCHID = static_cast<std::uint16_t>(v.as_int());
                return Access_APBATCH().TryFetch(APB_KEYBATCHID) == data::Level::Benign;
        }
    }
    static Value picked(int number) {
        switch (number) {
            case 1:
                return Value(GLM.Account.str());
            case 2:
                return Value(static_cast<long long>(APV.VendorID));
            default:
                return Value(static_cast<long long>(APB.BATCHID));
        }
    }

    void show_page() {
        const bool accrual = PRD.ACCRUAL == 1;
        control("?SHEET1").choice = accrual ? 2 : 1;
        control("?TAB1").hidden = accrual;
        control("?TAB2").hidden = !accrual;
    }
    void show_limit_base() { control("?PRD:REDUCELIMIT").disabled = PRD.LIMITBASE.clip() != "Deduction"; }
    void show_direct_deposit() {
        const bool dd = PRD.DIRECTDEPOSIT != 0;
        if (dd) PRD.GLAccount = SYS.WAGESPAYABLE;
        for (const char* c : {"?PRD:GLACCOUNT:PROMPT", "?PRD:GLACCOUNT", "?LOOKUPGLACCOUNT"})
            control(c).disabled = dd;
    }
    void show_match() {
        const bool match = PRD.EMPLOYERMATCH != 0;
        auto& type = control("?PRD:TYPE");
        type.items.clear();
        for (const char* t : types)
            if (!match || std::string(t) != "Percent of Net")
                type.items.push_back({t, Value(std::string(t))});
        control("?MATCHGROUP").disabled = !match;
        control("?MATCHGROUP2").disabled = !match;
        for (int n = 1; n <= window_.size(); ++n) {
            const int parent = window_.control(n).parent;
            if (parent == window_.number("?MATCHGROUP") || parent == window_.number("?MATCHGROUP2"))
                window_.control(n).disabled = !match;
        }
    }
    void show_match_base() {
        const bool dollars = match_base_ == 1;
        control("?PRD:MATCHLIMIT").picture = dollars ? "@n$13.2" : "@n6.1~%~";
        control("?LOC:BASEDONYTD").text =
            dollars ? "Base Limit on YTD Deducted Amount" : "Base Limit on YTD Gross";
    }
    void show_box14() {
        control("?PRD:BOX14DESCRIPTION").hidden = box12_ != box14;
        control("?PRD:BOX14EMPLOYERDESCRIPTION").hidden = box12_employer_ != box14;
        control("?PRD:BOX14EMPLOYERDESCRIPTION:2").hidden = box12_employer_ != box14;
    }

    std::string title_for(int r) const override {
        switch (r) {
            case InsertRecord:
                return "Adding a Standard Deduction  (New)";
            case ChangeRecord:
                return "Changing a Standard Deduction  (" + PRD.Description.clip() + ")";
            case ViewRecord:
                return "View Record";
            default:
                return "Standard Deductions  (" + PRD.Description.clip() + ")";
        }
    }

    void prime_fields() override {
        PRD.MATCHLIMITCODE = 1;
        PRD.TYPE = "Flat Amount";
        PRD.LIMITBASE = "Deduction";
        PRD.ACCRUAL = 0;
    }

    bool ok_checks() override {
        if (core::RefuseSetupReadOnly()) return false;
        if (PRD.DEDNUMBER == 0) return false;
        if (PRD.VENDORID && !PRD.APBATCHID) {
            message("Please supply a batch number.", "Missing Batch Number", Icon::Information);
            select("?PRD:APBATCHID");
            return false;
        }
        if (PRD.VENDORID && PRD.APBATCHID && PRD.EMPLOYERMATCH && !PRD.MATCHVENDORID && !PRD.MATCHAPBATCHID &&
            message("Are you sure you want to create an AP Invoice Batch for the |Employee portion and NOT "
                    "for the "
                    "Employer Match portion?",
                    "Confirm No Batching of Employer Portion", Icon::Question, "&Continue|&Fix") != 1)
            return false;
        const char* missing = nullptr;
        if (PRD.ACCRUAL == 1) {
            if (PRD.MatchGLAccount.clip().empty()) missing = "?PRD:MATCHGLACCOUNT:2";
        } else if (PRD.GLAccount.clip().empty()) {
            missing = "?PRD:GLACCOUNT";
        } else if (PRD.EMPLOYERMATCH && PRD.MatchGLAccount.clip().empty()) {
            missing = "?PRD:MATCHGLACCOUNT";
        }
        if (missing) {
            message("Please provide a valid GL Account Number.", "Missing GL Account", Icon::Information);
            select(missing);
            return false;
        }
        return true;
    }

    bool save() override {
        PRD.MATCHLIMITCODE = static_cast<std::uint8_t>(match_base_ + 2 * based_on_ytd_);
        PRD.BOX12CODE = w2_encode(box12_);
        PRD.BOX12EMPLOYERCODE = w2_encode(box12_employer_);
        if (PRD.LIMITBASE.clip() == "Gross Wage") PRD.LIMITBASE = "Gross";
        const std::string renamed = PRD.Description.clip();
        if (!CodeDictionaryForm::save()) {
            if (PRD.LIMITBASE.clip() == "Gross") PRD.LIMITBASE = "Gross Wage";
            return false;
        }
        // renamed only once the deduction is saved, so the definitions never name a deduction
        // that does not exist
        if (request == ChangeRecord && renamed != loaded_description_)
            RenameDeductionInReports(loaded_description_, renamed);
        return true;
    }

    void log_save() override {
        const std::string what = "(" + std::to_string(PRD.DEDNUMBER) + ") " + PRD.Description.clip();
        if (request == InsertRecord) log().Add("Added Deduction " + what);
        if (request == ChangeRecord && changed()) log().Add("Changed Deduction " + what);
    }

    std::string box12_, box12_employer_;
    int match_base_ = 1, based_on_ytd_ = 0;
    std::string loaded_description_;
};

QALPR_WINDOW(UpdatePRDed, Form);

}  // namespace qal::setup
