// The form of one fringe line of a union wage table.
#include <array>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/records/APBATCH.h"
#include "platform/data/records/APVENDOR.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRFringe.h"
#include "platform/data/records/PRUnDet.h"
#include "platform/data/records/PRUnTabl.h"
#include "platform/runtime/message.h"
#include "setup/CodeDictionaryForm.h"
#include "setup/SetupChangeLog.h"
#include "setup/UnionTables.h"

namespace qal::setup {
namespace {

using namespace framework;
using K = ControlKind;

constexpr std::array<ControlSpec, 44> controls{{
    {K::Prompt, "?PRUD:FRINGEID:PROMPT", "Fringe ID"},
    {K::Entry, "?PRUD:FRINGEID", "", "", "@n3b"},
    {K::Button, "?CALLLOOKUP:FRINGEID"},
    {K::String, "?PRF:DESCRIPTION", "", "", "@s20"},
    {K::Option, "?PRUD:TYPE", "Type"},
    {K::Radio, "?PRUD:TYPE:RADIO1", "Hours Worked", "?PRUD:TYPE"},
    {K::Radio, "?PRUD:TYPE:RADIO2", "Hours Paid", "?PRUD:TYPE"},
    {K::Radio, "?PRUD:TYPE:RADIO3", "Flat Amount", "?PRUD:TYPE"},
    {K::Radio, "?PRUD:TYPE:RADIO4", "Percent of Gross", "?PRUD:TYPE"},
    {K::Radio, "?PRUD:TYPE:RADIO5", "All Hours Times Percent of Regular Rate", "?PRUD:TYPE"},
    {K::Option, "?PRUD:PAIDBY", "Paid By"},
    {K::Radio, "?PRUD:PAIDBY:RADIO1", "Paid by Employer", "?PRUD:PAIDBY"},
    {K::Radio, "?PRUD:PAIDBY:RADIO2", "Paid by Employee", "?PRUD:PAIDBY"},
    {K::Prompt, "?PRUD:DEDNUMBER:PROMPT", "Deduction #"},
    {K::Entry, "?PRUD:DEDNUMBER", "", "", "@n3b"},
    {K::Button, "?CALLLOOKUP:DEDNUMBER"},
    {K::Group, "?RATES", "Rates"},
    {K::Prompt, "?PRUD:RATE:PROMPT", "", "?RATES"},
    {K::Entry, "?PRUD:RATE", "", "?RATES"},
    {K::Prompt, "?PRUD:OVERTIMERATE:PROMPT", "", "?RATES"},
    {K::Entry, "?PRUD:OVERTIMERATE", "", "?RATES"},
    {K::Prompt, "?PRUD:PREMIUMRATE:PROMPT", "", "?RATES"},
    {K::Entry, "?PRUD:PREMIUMRATE", "", "?RATES"},
    {K::Group, "?MISCELLANEOUS", "Miscellaneous"},
    {K::Check, "?PRUD:PAIDTOEMPLOYEE", "Paid To Employee in Cash", "?MISCELLANEOUS"},
    {K::Check, "?PRUD:TAXABLE", "Taxable", "?MISCELLANEOUS"},
    {K::Check, "?PRUD:WORKERSCOMP", "Subject to Workers Comp", "?MISCELLANEOUS"},
    {K::Group, "?PAYMENT", "Payment of Accrued Liability"},
    {K::Prompt, "?PRUD:VENDORID:PROMPT", "Vendor to be Paid", "?PAYMENT"},
    {K::Entry, "?PRUD:VENDORID", "", "?PAYMENT", "@n_7b"},
    {K::Button, "?CALLLOOKUP:VENDORID", "", "?PAYMENT"},
    {K::Prompt, "?PRUD:APBATCHID:PROMPT", "Batch ID", "?PAYMENT"},
    {K::Entry, "?PRUD:APBATCHID", "", "?PAYMENT", "@n_6b"},
    {K::Button, "?CALLLOOKUP:APBATCHID", "", "?PAYMENT"},
    {K::Group, "?LIMITS", "Weekly Limits"},
    {K::Prompt, "?PRUD:WEEKLYHOURLIMIT:PROMPT", "Hours", "?LIMITS"},
    {K::Entry, "?PRUD:WEEKLYHOURLIMIT", "", "?LIMITS", "@n-7.2b"},
    {K::Prompt, "?PRUD:WEEKLYDOLLARLIMIT:PROMPT", "Dollars", "?LIMITS"},
    {K::Entry, "?PRUD:WEEKLYDOLLARLIMIT", "", "?LIMITS", "@n-10.2b"},
    {K::Group, "?CERTGROUP", "Certification Report Category"},
    {K::DropList, "?CERTLIST", "", "?CERTGROUP"},
    {K::Button, "?OK", "OK"},
    {K::Button, "?CANCEL", "Cancel"},
    {K::Button, "?HELP", "Help"},
}};

constexpr std::array<FormField, 13> fields{{
    {"?PRUD:FRINGEID", "PRUD:FRINGEID"},
    {"?PRUD:TYPE", "PRUD:TYPE"},
    {"?PRUD:PAIDBY", "PRUD:PAIDBY"},
    {"?PRUD:DEDNUMBER", "PRUD:DEDNUMBER"},
    {"?PRUD:RATE", "PRUD:RATE"},
    {"?PRUD:OVERTIMERATE", "PRUD:OVERTIMERATE"},
    {"?PRUD:PREMIUMRATE", "PRUD:PREMIUMRATE"},
    {"?PRUD:PAIDTOEMPLOYEE", "PRUD:PAIDTOEMPLOYEE"},
    {"?PRUD:TAXABLE", "PRUD:TAXABLE"},
    {"?PRUD:WORKERSCOMP", "PRUD:WORKERSCOMP"},
    {"?PRUD:VENDORID", "PRUD:VENDORID"},
    {"?PRUD:APBATCHID", "PRUD:APBATCHID"},
    {"?PRUD:WEEKLYHOURLIMIT", "PRUD:WEEKLYHOURLIMIT"},
}};

// Rate prompts and whether the overtime and premium rates exist, per type.
struct TypeRates {
    const char* type;
    const char* prompts[3];
    bool three;
};
constexpr TypeRates type_rates[] = {
    {"W", {"Rate per Regular Hour", "Rate per Overtime Hour", "Rate per Premium Hour"}, true},
    {"H", {"Rate per Hour", "", ""}, false},
    {"F", {"Amount per Pay Period", "", ""}, false},
    {"P", {"% of Gross for Reg Hours", "% of Gross for Ovt Hours", "% of Gross for Prem Hours"}, true},
    {"R", {"Percentage of Regular Rate", "", ""}, false},
};
constexpr const char* rate_controls[3] = {"?PRUD:RATE", "?PRUD:OVERTIMERATE", "?PRUD:PREMIUMRATE"};

enum Lookup { FringeLookup = 1, DeductionLookup = 2, VendorLookup = 3, BatchLookup = 4 };

bool fringe_found() {
    PRF = PRFringeRecord{};
    PRF.FRINGEID = PRUD.FRINGEID;
    return Access_PRFringe().TryFetch(PRF_KEYFRINGEID) == data::Level::Benign;
}
bool deduction_found() {
    PRD = PRDedRecord{};
    PRD.DEDNUMBER = PRUD.DEDNUMBER;
    return Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) == data::Level::Benign;
}
bool vendor_found() {
    APV = APVENDORRecord{};
    APV.VendorID = static_cast<std::uint32_t>(PRUD.VENDORID);
    return Access_APVENDOR().TryFetch(APV_KEYVENDORID) == data::Level::Benign;
}
bool batch_found() {
    APB = APBATCHRecord{};
    APB.BATCHID = static_cast<std::uint16_t>(PRUD.APBATCHID);
    return Access_APBATCH().TryFetch(APB_KEYBATCHID) == data::Level::Benign;
}

}  // namespace

class UpdatePRUnDet final : public CodeDictionaryForm {
  public:
    UpdatePRUnDet()
        : CodeDictionaryForm("UpdatePRUnDet", Access_PRUnDet(), PRUD_KEYRECORDID, "", kUnionArea) {
        window_.add_controls(controls);
        const char* types[] = {"W", "H", "F", "P", "R"};
        for (int i = 0; i < 5; ++i)
            control("?PRUD:TYPE:RADIO" + std::to_string(i + 1)).radio_value = Value(types[i]);
        control("?PRUD:PAIDBY:RADIO1").radio_value = Value("Employer");
        control("?PRUD:PAIDBY:RADIO2").radio_value = Value("Employee");
        for (int c = 0; c < 8; ++c) control("?CERTLIST").items.push_back({CertCategoryQ[c], Value(c)});
        control("?PRUD:FRINGEID").tip = "Fringe Benefit ID";
        control("?PRUD:TYPE").tip = "Fringe Benefit Type";
        control("?PRUD:PAIDBY").tip = "Fringe benefit is paid by whom";
        for (const char* r : rate_controls) control(r).tip = "Fringe Calculation Rate";
        control("?PRUD:PAIDTOEMPLOYEE").tip = "Fringe is paid directly to employee in cash";
        control("?PRUD:TAXABLE").tip = "Apply taxes to fringe amounts";
        control("?PRUD:WORKERSCOMP").tip = "Apply Workers Comp to Fringe Amounts";
        control("?LIMITS").hidden = true;  // kept in the line and primed from the fringe, not edited here
        bind_fields(fields);
        control("?PRUD:WEEKLYDOLLARLIMIT")
            .bind(bind([] { return Value(PRUD.WEEKLYDOLLARLIMIT); },
                       [](const Value& v) { PRUD.WEEKLYDOLLARLIMIT = v.as_decimal(); }));
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_help("?HELP", "html/SU_Unions.htm#inserting_or_adding_a_fringe_benefit_screen");
        set_update(FringeLookup, "BrowsePRFringe");
        set_update(DeductionLookup, "BrowsePRDed");
        set_update(VendorLookup, "BROWSEAPVENDOR");
        set_update(BatchLookup, "BROWSEAPBATCH");
        // A new line takes the fringe's defaults when its id is typed or chosen, not when the
        // picker replaces a typed id that names no fringe.
        add_lookup({.entry = "?PRUD:FRINGEID",
                    .find = [](const Value&) { return fringe_found(); },
                    .picked = [] { return Value(static_cast<std::int64_t>(PRF.FRINGEID)); },
                    .number = FringeLookup,
                    .button = "?CALLLOOKUP:FRINGEID",
                    .position = [](const Value&) { (void)fringe_found(); },
                    .settled =
                        [this](LookupWay way) {
                            if (way == LookupWay::Refused) return;
                            if (way != LookupWay::Replaced && request == InsertRecord) prime_from_fringe();
                            show_fringe_name(fringe_found());
                            window_.display();
                        }});
        add_lookup({.entry = "?PRUD:DEDNUMBER",
                    .find = [](const Value&) { return deduction_found(); },
                    .picked = [] { return Value(static_cast<int>(PRD.DEDNUMBER)); },
                    .number = DeductionLookup,
                    .button = "?CALLLOOKUP:DEDNUMBER",
                    .position = [](const Value&) { (void)deduction_found(); },
                    .f2 = false});
        add_lookup({.entry = "?PRUD:VENDORID",
                    .find = [](const Value&) { return vendor_found(); },
                    .picked = [] { return Value(static_cast<std::int64_t>(APV.VendorID)); },
                    .number = VendorLookup,
                    .button = "?CALLLOOKUP:VENDORID",
                    .position = [](const Value&) { (void)vendor_found(); }});
        add_lookup({.entry = "?PRUD:APBATCHID",
                    .find = [](const Value&) { return batch_found(); },
                    .picked = [] { return Value(static_cast<int>(APB.BATCHID)); },
                    .number = BatchLookup,
                    .button = "?CALLLOOKUP:APBATCHID",
                    .position = [](const Value&) { (void)batch_found(); }});
    }

    void prime_fields() override {
        PRUD.TYPE = "H";
        PRUD.TABLEID = PRUT.TABLEID;
    }

    int init() override {
        const int rc = CodeDictionaryForm::init();
        if (request == DeleteRecord) return rc;
        show_fringe_name(request != InsertRecord && fringe_found());
        auto& list = control("?CERTLIST");
        list.choice = PRUD.CERTCATEGORY < 8 ? PRUD.CERTCATEGORY + 1 : 1;
        list.text = list.items[static_cast<std::size_t>(list.choice - 1)].text;
        show_rates(false);
        return rc;
    }

    int take_accepted() override {
        if (field() == window_.number("?PRUD:TYPE") && !accept_all()) show_rates(true);
        return CodeDictionaryForm::take_accepted();
    }

  private:
    std::string title_for(int r) const override {
        if (r == InsertRecord) return "Adding a Fringe Benefit";
        if (r == ChangeRecord) return "Changing a Fringe Benefit";
        return "View Record";
    }

    void show_fringe_name(bool found) {
        control("?PRF:DESCRIPTION").text = found ? PRF.Description.clip() : std::string();
    }

    // Prompts, pictures and which rates exist for the line's type; a change to a type with one
    // rate clears the other two.
    void show_rates(bool changed_type) {
        const std::string type = PRUD.TYPE.clip();
        const TypeRates* t = nullptr;
        for (const auto& r : type_rates)
            if (type == r.type) t = &r;
        const char* picture = "@N$-10.4b";
        if (type == "F") picture = "@N$-10.2b";
        if (type == "P" || type == "R") picture = changed_type ? "@N-10.3~%~b" : "@N10.3~%~b";
        for (int i = 0; i < 3; ++i) {
            const bool shown = i == 0 || (t && t->three);
            control(std::string(rate_controls[i]) + ":PROMPT").text = t ? t->prompts[i] : "";
            control(std::string(rate_controls[i]) + ":PROMPT").hidden = !shown;
            control(rate_controls[i]).hidden = !shown;
            control(rate_controls[i]).picture = picture;
        }
        if (changed_type && t && !t->three) {
            PRUD.OVERTIMERATE = 0;
            PRUD.PREMIUMRATE = 0;
        }
        window_.display();
    }

    // A new line takes the fringe's defaults; type and rates are never primed.
    void prime_from_fringe() {
        if (!fringe_found()) return;
        PRUD.PAIDBY = PRF.PAIDBY.str();
        if (PRF.PAIDBY == "Employee") PRUD.DEDNUMBER = PRF.DEDNUMBER;
        PRUD.PAIDTOEMPLOYEE = PRF.PAIDTOEMPLOYEE;
        PRUD.TAXABLE = PRF.TAXABLE;
        PRUD.WORKERSCOMP = PRF.WORKERSCOMP;
        PRUD.WEEKLYHOURLIMIT = PRF.WEEKLYHOURLIMIT;
        PRUD.WEEKLYDOLLARLIMIT = PRF.WEEKLYDOLLARLIMIT;
        if (PRF.CERTCATEGORY != PRUD.CERTCATEGORY && PRF.CERTCATEGORY < 8) {
            PRUD.CERTCATEGORY = PRF.CERTCATEGORY;
            auto& list = control("?CERTLIST");
            list.choice = PRUD.CERTCATEGORY + 1;
            list.text = list.items[PRUD.CERTCATEGORY].text;
        }
        window_.display();
    }

    bool ok_checks() override {
        if (core::RefuseSetupReadOnly()) return false;
        window_.update();
        if (PRUD.PAIDBY == "Employee" && PRUD.DEDNUMBER == 0) {
            message("Please supply the deduction number to be used for this employee-paid fringe benefit.",
                    "Missing Deduction Number", Icon::Exclamation);
            select("?PRUD:DEDNUMBER");
            return false;
        }
        if (PRUD.PAIDBY == "Employer" && PRUD.TAXABLE && !PRUD.PAIDTOEMPLOYEE && PRUD.DEDNUMBER == 0) {
            message("Please supply the deduction number to be used for this taxable fringe benefit.",
                    "Missing Deduction Number", Icon::Exclamation);
            select("?PRUD:DEDNUMBER");
            return false;
        }
        if (UsedFringeQ().count(PRUD.FRINGEID)) {
            message("Fringe number " + std::to_string(PRUD.FRINGEID) +
                        " already exists in this table.  Please choose another fringe number.",
                    "Duplicate Fringe", Icon::Exclamation);
            PRUD.FRINGEID = 0;
            show_fringe_name(false);
            window_.display();
            select("?PRUD:FRINGEID");
            return false;
        }
        if (PRUD.VENDORID != 0 && PRUD.APBATCHID == 0) {
            message("Please supply a batch number.", "Missing Batch Number", Icon::Information);
            select("?PRUD:APBATCHID");
            return false;
        }
        const int choice = control("?CERTLIST").choice;
        PRUD.CERTCATEGORY = static_cast<std::uint8_t>(choice >= 1 && choice <= 8 ? choice - 1 : 0);
        return true;
    }
};

QALPR_WINDOW(UpdatePRUnDet, Form);

}  // namespace qal::setup
