// The form of one other pay type. A non-taxable type is exempt from everything; the built-in
// types keep their names and most of their settings.
#include <array>
#include <string>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/PRCert.h"
#include "platform/data/records/PRLiab.h"
#include "platform/data/records/PRLocal.h"
#include "platform/data/records/PROther.h"
#include "platform/data/records/PRUnTabl.h"
#include "platform/data/records/PRWC.h"
#include "platform/data/records/Systems.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "setup/CodeDictionaryForm.h"

namespace qal::setup {
namespace {

using namespace framework;
using K = ControlKind;

// Builds the entry window control by control and ties it to the PRO record buffer, which the
// form's own code also reads and writes directly. build runs first in the constructor, because the
// settings and look-ups after it refer to controls by name. A code is checked by found, which
// loads the matching row into a shared record buffer, and picked reads the code back from that
// same buffer. A change of pay type in take_accepted rewrites the exemptions and greys or frees
// the settings; ok_checks blanks unset states and refuses incomplete or reserved records before a
// save.
constexpr const char* states =
    "None|AB|AL|AK|AZ|AR|BC|CA|CO|CT|DE|DC|FL|GA|HI|ID|IL|IN|IA|KS|KY|LA|MB|ME|MD|MA|MI|MN|MS|MO|MT|NB|NE|NL|"
    "NS|NT|"
    "NU|NV|NH|NJ|NM|NY|NC|ND|OH|OK|ON|OR|PA|PE|PR|QC|RI|SC|SD|SK|TN|TX|UT|VT|VA|WA|WV|WI|WY|YT|OS";

// The exemption checks in tab order: field, caption.
constexpr std::array<std::pair<const char*, const char*>, 10> exemptions{{
    {"EXEMPTFEDTAX", "Federal Tax"},
    {"EXEMPTSTATETAX", "State Tax"},
    {"EXEMPTLOCALTAX", "Local Tax"},
    {"EXEMPTSOCIALSECURITY", "Social Security"},
    {"EXEMPTMEDICARE", "Medicare"},
    {"EXEMPTFUTA", "Federal Unemployment"},
    {"EXEMPTSUTA", "State Unemployment"},
    {"EXEMPTSDI", "State Disability"},
    {"EXEMPTWCOMP", "Workers Comp"},
    {"EXEMPTLIABILITY", "General Liability"},
}};

// Coded entries with a picker: entry, dispatch number, picker, label.
struct CodeEntry {
    const char* field;
    const char* prompt;
    const char* picture;
    // Entries can share a number: both localities use 2, since they search the same table and open
    // the same picker. 3 is not used, and found and picked treat a number without a case of its
    // own as the fringe table.
    int number;
    const char* picker;
};
// build takes these entries by position, from 0 for the account to 6 for the fringe table, so
// inserting or moving a row would put codes in the wrong place on the form.
constexpr std::array<CodeEntry, 7> code_entries{{
    {"GLAccount", "G/L Account", "@s12", 1, "BROWSEGLMASTER"},
    {"Locality1", "Locality 1", "@s5", 2, "BrowsePRLocal"},
    {"Locality2", "Locality 2", "@s5", 2, "BrowsePRLocal"},
    {"WCompCode", "Workers Comp Code", "@s8", 4, "BrowsePRWC"},
    {"LiabCode", "General Liability Code", "@s8", 5, "BrowsePRLiab"},
    {"CertID", "Certified Code", "@s8", 6, "BrowsePRCert"},
    {"FRINGETABLE", "Fringe Benefit Table", "@n6b", 7, "BrowsePRUnTabl"},
}};

// The fields filled from the states list, where the choice None is held as No until ok_checks
// blanks it.
constexpr std::array<const char*, 4> state_fields{"TAXSTATE", "UNEMPSTATE", "WCSTATE", "LBSTATE"};

bool reserved(const std::string& description) {
    return description == "Taxable Other Pay" || description == "Non-Taxable Other Pay";
}

std::string name(const char* field) {
    return "?PRO:" + upper(field);
}

// Writes the code into the key field of the shared record and fetches by that key. On success the
// whole row stays in the buffer, which is what picked relies on; on a miss the answer is false.
bool found(int number, const Value& v) {
    const std::string code = v.as_text();
    switch (number) {
        case 1:
            GLM.Account = code;
            return Access_GLMaster().TryFetch(GLM_KEYACCOUNT) == data::Level::Benign;
        case 2:
            PRLO.LocalID = code;
            return Access_PRLocal().TryFetch(PRLO_KEYLOCALID) == data::Level::Benign;
        case 4:
            PRWC.WCID = code;
            return Access_PRWC().TryFetch(PRWC_KEYWCID) == data::Level::Benign;
        case 5:
            PRL.LBID = code;
            return Access_PRLiab().TryFetch(PRL_KEYLBID) == data::Level::Benign;
        case 6:
            PRC.CertifiedID = code;
            return Access_PRCert().TryFetch(PRC_KEYCERTIFIEDID) == data::Level::Benign;
        default:
            // The fringe table has a numeric key, so the value is taken as a number here and not
            // as the text used for the other codes.
            PRUT.TABLEID = static_cast<decltype(PRUT.TABLEID)>(v.as_int());
            return Access_PRUnTabl().TryFetch(PRUT_KEYTABLEID) == data::Level::Benign;
    }
}

// Takes no code as input: the answer is whatever row the shared buffer holds now, so it means
// something only after a successful found or a pick in the browse.
Value picked(int number) {
    switch (number) {
        case 1:
            return Value(GLM.Account.str());
        case 2:
            return Value(PRLO.LocalID.str());
        case 4:
            return Value(PRWC.WCID.str());
        case 5:
            return Value(PRL.LBID.str());
        case 6:
            return Value(PRC.CertifiedID.str());
        default:
            return Value(static_cast<long long>(PRUT.TABLEID));
    }
}

}  // namespace

class UpdatePROther final : public CodeDictionaryForm {
  public:
    UpdatePROther()
        : CodeDictionaryForm("UpdatePROther", Access_PROther(), PRO_KEYRECORDID, "P411$QUICKWINDOW",
                             "Setup Payroll Other Pay Types") {
        build();
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_help("?HELP", "html/SU_PR_Other_Pay_Types.htm#su_spopt_inserting_or_adding_an_other_pay_type");
        for (const auto& e : code_entries) {
            set_update(e.number, e.picker);
            const std::string entry = name(e.field);
            // Copied to a local so that the lambdas hold the number by value after the loop has
            // moved on.
            const int n = e.number;
            // This look-up carries a find, so it can test a typed code. The one below serves the
            // button and uses found just to position the buffer, dropping its answer.
            add_lookup(
                {entry, [n](const Value& v) { return found(n, v); }, e.picker, [n] { return picked(n); }});
            add_lookup({.entry = entry,
                        .find = {},  // the button only: what is typed stands
                        .picked = [n] { return picked(n); },
                        .number = n,
                        .button = "?LOOKUP" + upper(e.field),
                        .position = [n](const Value& v) { (void)found(n, v); }});
        }
    }

    int init() override {
        const int rc = CodeDictionaryForm::init();
        // The steps below need the opened window and the loaded record, so any result but Benign
        // ends here.
        if (rc != Benign) return rc;
        ReadFirstSystemsRow();
        // A title of PTO gives DO NOT Accrue PTO; a blank one falls back to the fixed wording.
        const auto caption = [](const FixedString<20>& title, const char* otherwise) {
            return title.clip().empty() ? std::string(otherwise) : "DO NOT Accrue " + title.clip();
        };
        control("?PRO:NOVACATION").text = caption(SYS.VacationTitle, "DO NOT Accrue Vacation");
        control("?PRO:NOSICKPAY").text = caption(SYS.SickTitle, "DO NOT Accrue Sick Pay");
        control("?PRO:NOPENSION").text = caption(SYS.PensionTitle, "DO NOT Accrue Pension Pay");
        if (SYS.PAYROLLTYPE == 1) control("?PRO:EXEMPTSOCIALSECURITY").text = "Tiers I && II";
        if (request == ChangeRecord) {
            const std::string description = PRO.Description.clip();
            const bool builtin = reserved(description) || PRO.TIPTYPE == 1;
            // Three cases close the settings: the non-taxable type 4, a built-in type, and the
            // adjustment type. The last two also lose the description and the type choice, while a
            // plain non-taxable record can still be switched back to taxable.
            if (PRO.TIMESHEETTYPE == 4 || builtin || description == "Social Security Withholding Adjustment")
                enable_defaults(false);
            if (builtin || description == "Social Security Withholding Adjustment")
                for (const char* c : {"?PRO:DESCRIPTION:PROMPT", "?PRO:DESCRIPTION", "?PRO:TIMESHEETTYPE"})
                    control(c).disabled = true;
            if (!builtin && description == "Social Security Withholding Adjustment")
                for (const char* c : {"?PRO:GLACCOUNT:PROMPT", "?PRO:GLACCOUNT"}) control(c).disabled = true;
        }
        return rc;
    }

    int take_accepted() override {
        // Acts only when the user changes the type directly. Running this again in the pass over
        // all fields at OK would reset the exemptions and so wipe checks ticked by hand on a
        // taxable type.
        if (!accept_all() && field() == window_.number("?PRO:TIMESHEETTYPE")) {
            const bool nontaxable = PRO.TIMESHEETTYPE == 4;
            // Choosing type 4 sets all ten exemptions to 1 and choosing type 3 sets them to 0, so
            // earlier ticks are lost on each switch.
            for (const auto& [f, caption] : exemptions)
                primary().set(std::string("PRO:") + f, Value(nontaxable ? 1 : 0));
            PRO.NOFRINGES = PRO.NODEDUCTIONS = nontaxable ? 1 : 0;
            enable_defaults(!nontaxable);
            window_.display();
        }
        return CodeDictionaryForm::take_accepted();
    }

  private:
    // The parent's number is looked up at once, so a group or option has to be added before its
    // children; without a parent the number is 0.
    void add(K kind, const std::string& n, const std::string& text = {}, const std::string& parent = {},
             const std::string& picture = {}) {
        auto& c = window_.add(kind, n, text, parent.empty() ? 0 : window_.number(parent));
        c.picture = picture;
        // Binding follows from the name: it must start with ?PRO:, belong to no prompt and have no
        // further colon. So ?PRO:COSTCODE is bound to PRO:COSTCODE, while ?PRO:SPECIALTYPE:RADIO1
        // is left out, as the option above it is the bound control.
        if (n.rfind("?PRO:", 0) == 0 && kind != K::Prompt && n.find(':', 5) == std::string::npos) {
            const std::string field = "PRO:" + n.substr(5);
            const FormField f[1] = {{c.name().c_str(), field.c_str()}};
            bind_fields(f);
        }
    }
    void add_code(const CodeEntry& e, const std::string& parent) {
        add(K::Prompt, name(e.field) + ":PROMPT", e.prompt, parent);
        add(K::Entry, name(e.field), {}, parent, e.picture);
        add(K::Button, "?LOOKUP" + upper(e.field), "...", parent);
    }
    void add_state(const char* field, const char* prompt, const std::string& parent) {
        add(K::Prompt, name(field) + ":PROMPT", prompt, parent);
        add(K::DropList, name(field), {}, parent);
        auto& drop = control(name(field));
        // The stored value is the first two letters of the item: AB stays AB, and None becomes No,
        // which ok_checks turns into a blank.
        for (const auto& s : split(states, '|')) drop.items.push_back({s, Value(s.substr(0, 2))});
    }
    static std::vector<std::string> split(const std::string& text, char by) {
        // Starts with one empty piece, so an empty text gives a list of one empty string and a
        // separator at the end gives an empty last piece.
        std::vector<std::string> out(1);
        for (char c : text) {
            if (c == by) {
                out.emplace_back();
            } else {
                out.back() += c;
            }
        }
        return out;
    }

    void build() {
        add(K::Prompt, "?PRO:DESCRIPTION:PROMPT", "Description");
        add(K::Entry, "?PRO:DESCRIPTION", {}, {}, "@s40");
        add_code(code_entries[0], {});
        add(K::Prompt, "?PRO:COSTCODE:PROMPT", "Cost Code");
        add(K::Entry, "?PRO:COSTCODE", {}, {}, "@s14");
        add(K::Option, "?PRO:TIMESHEETTYPE", "Other Pay Type");
        add(K::Radio, "?PRO:TIMESHEETTYPE:RADIO1", "Taxable Other Pay", "?PRO:TIMESHEETTYPE");
        add(K::Radio, "?PRO:TIMESHEETTYPE:RADIO2", "Non-Taxable Other Pay", "?PRO:TIMESHEETTYPE");
        // 3 and 4 are the values TIMESHEETTYPE takes in the record; prime_fields starts a new one
        // at 3, and init and take_accepted test for 4.
        control("?PRO:TIMESHEETTYPE:RADIO1").radio_value = Value(3);
        control("?PRO:TIMESHEETTYPE:RADIO2").radio_value = Value(4);
        const std::string defaults = "?DEFAULTSGROUP";
        add(K::Group, defaults, "Timesheet Entry Defaults");
        add_state("TAXSTATE", "Tax State", defaults);
        add_state("UNEMPSTATE", "Unemployment State", defaults);
        add_code(code_entries[1], defaults);
        add_code(code_entries[2], defaults);
        add_code(code_entries[3], defaults);
        add_state("WCSTATE", "Workers Comp State", defaults);
        add_code(code_entries[4], defaults);
        add_state("LBSTATE", "General Liability State", defaults);
        add_code(code_entries[5], defaults);
        add_code(code_entries[6], defaults);
        add(K::Group, "?EXEMPTGROUP", "DO NOT Withhold or Accrue the following:");
        for (const auto& [f, caption] : exemptions) add(K::Check, name(f), caption, "?EXEMPTGROUP");
        add(K::Button, "?OK", "OK");
        add(K::Button, "?CANCEL", "Cancel");
        add(K::Button, "?HELP", "Help");
        add(K::Option, "?PRO:SPECIALTYPE", "Special Pay Considerations");
        const std::pair<const char*, const char*> special[3] = {
            {"No Special Withholding Considerations", "N"},
            {"Calculate Withholding based on Projected Wages", "C"},
            {"Specify Withholding Amount", "S"}};
        for (int i = 0; i < 3; ++i) {
            const std::string radio = "?PRO:SPECIALTYPE:RADIO" + std::to_string(i + 1);
            add(K::Radio, radio, special[i].first, "?PRO:SPECIALTYPE");
            control(radio).radio_value = Value(std::string(special[i].second));
        }
        add(K::Check, "?PRO:NOFRINGES", "DO NOT Calculate Union Fringe Benefits");
        add(K::Check, "?PRO:NODEDUCTIONS", "DO NOT Calculate Standard Deductions");
        add(K::Check, "?PRO:NOVACATION", "DO NOT Accrue Vacation");
        add(K::Check, "?PRO:NOSICKPAY", "DO NOT Accrue Sick Pay");
        add(K::Check, "?PRO:NOPENSION", "DO NOT Accrue Pension Pay");
    }

    // The two groups, the special type and the five "DO NOT ..." checks.
    void enable_defaults(bool on) {
        std::vector<int> parents{window_.number("?DEFAULTSGROUP"), window_.number("?EXEMPTGROUP")};
        for (const char* c : {"?DEFAULTSGROUP", "?EXEMPTGROUP", "?PRO:SPECIALTYPE", "?PRO:NOFRINGES",
                              "?PRO:NODEDUCTIONS", "?PRO:NOVACATION", "?PRO:NOSICKPAY", "?PRO:NOPENSION"})
            control(c).disabled = !on;
        // Control numbers run from 1 up to and including size. The children of both groups and the
        // radios of the special type are found by their parent number, so only direct children are
        // reached.
        for (int n = 1; n <= window_.size(); ++n) {
            auto& c = window_.control(n);
            if (std::find(parents.begin(), parents.end(), c.parent) != parents.end() ||
                c.parent == window_.number("?PRO:SPECIALTYPE"))
                c.disabled = !on;
        }
    }

    std::string title_for(int r) const override {
        if (r == InsertRecord) return "Adding an Other Pay Type";
        if (r == ChangeRecord) return "Changing an Other Pay Type";
        return "View Record";
    }

    void prime_fields() override { PRO.TIMESHEETTYPE = 3; }

    bool ok_checks() override {
        if (core::RefuseSetupReadOnly()) return false;
        // Done before the checks and redrawn straight away, so the states show blank even if a
        // later check refuses the save.
        for (const char* f : state_fields)
            if (primary().get(std::string("PRO:") + f)->as_text() == "No")
                primary().set(std::string("PRO:") + f, Value(""));
        window_.display();
        const std::string description = PRO.Description.clip();
        if (description.empty()) {
            if (GLO.AUDIBLEBEEPS) beep();
            select("?PRO:DESCRIPTION");
            return false;
        }
        if (PRO.GLAccount.clip().empty() && PRO.CostCode.clip().empty()) {
            message("Please enter either a default G/L Account|or a default Cost Code.", "Required Field",
                    Icon::Information);
            select("?PRO:GLACCOUNT");
            return false;
        }
        // Applies to new and existing records alike: a reserved name cannot be typed for a new
        // type, and pressing OK on a record that already has one ends here too.
        if (reserved(description)) {
            if (GLO.AUDIBLEBEEPS) beep();
            message("This Other Pay type cannot be saved.", "Cannot Save", Icon::Exclamation);
            select("?PRO:DESCRIPTION");
            return false;
        }
        return true;
    }

    void log_save() override {
        if (request == InsertRecord) log().Add("Added Other Pay Type: " + PRO.Description.clip());
        // An edit that altered nothing leaves no entry, while an insert is logged every time.
        if (request == ChangeRecord && changed())
            log().Add("Changed Other Pay Type: " + PRO.Description.clip());
    }
};

QALPR_WINDOW(UpdatePROther, Form);

}  // namespace qal::setup
