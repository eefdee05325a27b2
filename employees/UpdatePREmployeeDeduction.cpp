// One standard deduction or employer accrual of an employee: the dictionary deduction it applies,
// the employee's own rate and limits, where the deducted and the matched or accrued amounts are
// paid, the direct-deposit account it pays into, and its figures of each earnings year.
#include <algorithm>
#include <array>
#include <memory>

#include "core/ProcedureRegistration.h"
#include "employees/DeductionNoteHook.h"
#include "employees/EmployeeFormValues.h"
#include "employees/EmployeeRows.h"
#include "employees/EmployeeSubForm.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/APBATCH.h"
#include "platform/data/records/APVENDOR.h"
#include "platform/data/records/PRDDep.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PREmpHst.h"
#include "platform/data/records/PRPriorD.h"
#include "platform/data/records/Systems.h"
#include "platform/data/transaction.h"
#include "platform/data/view_manager.h"
#include "platform/framework/binding.h"
#include "platform/framework/event.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace qal::employees {
namespace {

using namespace qal::framework;
using K = ControlKind;

constexpr ControlSpec kControls[] = {
    {K::Sheet, "?SHEET"},
    {K::Tab, "?TAB1", "Tab1", "?SHEET"},
    {K::Group, "?GENERALGROUP", "General Deduction Information", "?TAB1"},
    {K::Prompt, "?PRED:DEDNUMBER:PROMPT", "Deduction / Accrual ID", "?GENERALGROUP"},
    {K::Entry, "?PRED:DEDNUMBER", "", "?GENERALGROUP", "@n3b"},
    {K::Button, "?CALLLOOKUP", "", "?GENERALGROUP"},
    {K::Text, "?PRED:DEDDESCRIPTION", "", "?GENERALGROUP", "@s20"},
    {K::Prompt, "?PRED:RATE:PROMPT", "Rate per Pay Period", "?GENERALGROUP"},
    {K::Entry, "?PRED:RATE", "", "?GENERALGROUP", "@n-19.5b"},
    {K::Prompt, "?PRED:NOTTOEXCEED:PROMPT", "Limit Per Pay Period", "?GENERALGROUP"},
    {K::Entry, "?PRED:NOTTOEXCEED", "", "?GENERALGROUP", "@n-19.2b"},
    {K::Prompt, "?PRED:PERCENTOFCURRENTNET:PROMPT", "Percent Of Current Net:", "?GENERALGROUP"},
    {K::Option, "?PRED:PERCENTOFCURRENTNET", "", "?GENERALGROUP"},
    {K::Radio, "?PRED:PERCENTOFCURRENTNET:RADIO1", "Percentage of Net After Taxes",
     "?PRED:PERCENTOFCURRENTNET"},
    {K::Radio, "?PRED:PERCENTOFCURRENTNET:RADIO2", "Percentage of Net Check Amount",
     "?PRED:PERCENTOFCURRENTNET"},
    {K::Prompt, "?PRED:NETLIMIT:PROMPT", "Minimum Net Pay", "?GENERALGROUP"},
    {K::Entry, "?PRED:NETLIMIT", "", "?GENERALGROUP", "@n-21.2b"},
    {K::Prompt, "?PRED:WEEKLYLIMIT:PROMPT", "Weekly Deduction Limit", "?GENERALGROUP"},
    {K::Entry, "?PRED:WEEKLYLIMIT", "", "?GENERALGROUP", "@n-10.2b"},
    {K::Prompt, "?PRED:MONTHLYLIMIT:PROMPT", "Monthly Deduction Limit", "?GENERALGROUP"},
    {K::Entry, "?PRED:MONTHLYLIMIT", "", "?GENERALGROUP", "@n-19.2b"},
    {K::Prompt, "?PRED:LIMIT:PROMPT", "Annual Gross Limit", "?GENERALGROUP"},
    {K::Entry, "?PRED:LIMIT", "", "?GENERALGROUP", "@n-19.2b"},
    {K::Check, "?PRED:IGNOREEXEMPTFLAGS", "Ignore Tax Exempt Flags", "?GENERALGROUP"},
    {K::Group, "?PAYGROUP", "Payment of Deducted Amounts", "?TAB1"},
    {K::Prompt, "?PRED:VENDORID:PROMPT", "Vendor ID", "?PAYGROUP"},
    {K::Entry, "?PRED:VENDORID", "", "?PAYGROUP", "@n_6b"},
    {K::Button, "?CALLLOOKUP:2", "", "?PAYGROUP"},
    {K::Prompt, "?PRED:APBATCHID:PROMPT", "Batch ID", "?PAYGROUP"},
    {K::Entry, "?PRED:APBATCHID", "", "?PAYGROUP", "@n_6b"},
    {K::Button, "?CALLLOOKUP:3", "", "?PAYGROUP"},
    {K::Prompt, "?PRED:APCREATENEW:PROMPT", "If invoice already exists in batch:", "?PAYGROUP"},
    {K::Option, "?PRED:APCREATENEW", "", "?PAYGROUP"},
    {K::Radio, "?PRED:APCREATENEW:RADIO1", "Add a Line Item", "?PRED:APCREATENEW"},
    {K::Radio, "?PRED:APCREATENEW:RADIO2", "Create a New Invoice", "?PRED:APCREATENEW"},
    {K::Group, "?MATCHGROUP", "Payment of Employer Match Amounts", "?TAB1"},
    {K::Prompt, "?PRED:MATCHVENDORID:PROMPT", "Vendor ID", "?MATCHGROUP"},
    {K::Entry, "?PRED:MATCHVENDORID", "", "?MATCHGROUP", "@n_6b"},
    {K::Button, "?CALLLOOKUP:4", "", "?MATCHGROUP"},
    {K::Prompt, "?PRED:MATCHAPBATCHID:PROMPT", "Batch ID", "?MATCHGROUP"},
    {K::Entry, "?PRED:MATCHAPBATCHID", "", "?MATCHGROUP", "@n_6b"},
    {K::Button, "?CALLLOOKUP:5", "", "?MATCHGROUP"},
    {K::Prompt, "?PRED:MATCHAPCREATENEW:PROMPT", "If invoice already exists in batch:", "?MATCHGROUP"},
    {K::Option, "?PRED:MATCHAPCREATENEW", "", "?MATCHGROUP"},
    {K::Radio, "?PRED:MATCHAPCREATENEW:RADIO1", "Add a Line Item", "?PRED:MATCHAPCREATENEW"},
    {K::Radio, "?PRED:MATCHAPCREATENEW:RADIO2", "Create a New Invoice", "?PRED:MATCHAPCREATENEW"},
    {K::Group, "?DDGROUP", "Direct Deposit Account", "?TAB1"},
    {K::Prompt, "?PRDD:BANKNAME:PROMPT", "Select Account", "?DDGROUP"},
    {K::DropList, "?PRDD:BANKNAME", "", "?DDGROUP"},
    {K::Group, "?MISCGROUP", "Miscellaneous", "?TAB1"},
    {K::Prompt, "?PRED:CASENO:PROMPT", "Case Number", "?MISCGROUP"},
    {K::Entry, "?PRED:CASENO", "", "?MISCGROUP", "@s20"},
    {K::Prompt, "?EMPLOYEECOLUMN", "Employee", "?TAB1"},
    {K::Text, "?PRPD:QUARTER1USER", "", "?TAB1", "@n-19.2b"},
    {K::Text, "?PRPD:QUARTER2USER", "", "?TAB1", "@n-19.2b"},
    {K::Text, "?PRPD:QUARTER3USER", "", "?TAB1", "@n-19.2b"},
    {K::Text, "?PRPD:QUARTER4USER", "", "?TAB1", "@n-19.2b"},
    {K::Text, "?PRPD:YEARUSER", "", "?TAB1", "@n-19.2b"},
    {K::Group, "?MONTHGROUP", "", "?TAB1"},
    {K::Prompt, "?LOC:MONTHTODATE:PROMPT", "Month to Date", "?MONTHGROUP"},
    {K::Text, "?LOC:MONTHTODATE", "", "?MONTHGROUP", "@n-19.2b"},
    {K::Tab, "?TAB2", "Tab2", "?SHEET"},
    {K::Group, "?ACCRUALGROUP", "General Accrual Information", "?TAB2"},
    {K::Prompt, "?PRED:RATE:2:PROMPT", "Amount per Pay Period", "?ACCRUALGROUP"},
    {K::Entry, "?PRED:RATE:2", "", "?ACCRUALGROUP", "@n-19.3b"},
    {K::Prompt, "?PRED:MONTHLYLIMIT:2:PROMPT", "Monthly Accrual Limit", "?ACCRUALGROUP"},
    {K::Entry, "?PRED:MONTHLYLIMIT:2", "", "?ACCRUALGROUP", "@n-21.2b"},
    {K::Group, "?ACCRUEDGROUP", "Payment of Accrued Amounts", "?TAB2"},
    {K::Prompt, "?PRED:MATCHVENDORID:2:PROMPT", "Vendor ID", "?ACCRUEDGROUP"},
    {K::Entry, "?PRED:MATCHVENDORID:2", "", "?ACCRUEDGROUP", "@n_6b"},
    {K::Button, "?CALLLOOKUP:6", "", "?ACCRUEDGROUP"},
    {K::Prompt, "?PRED:MATCHAPBATCHID:2:PROMPT", "Batch ID", "?ACCRUEDGROUP"},
    {K::Entry, "?PRED:MATCHAPBATCHID:2", "", "?ACCRUEDGROUP", "@n_6b"},
    {K::Button, "?CALLLOOKUP:7", "", "?ACCRUEDGROUP"},
    {K::Prompt, "?PRED:MATCHAPCREATENEW:2:PROMPT", "If invoice already exists in batch:", "?ACCRUEDGROUP"},
    {K::Option, "?PRED:MATCHAPCREATENEW:2", "", "?ACCRUEDGROUP"},
    {K::Radio, "?PRED:MATCHAPCREATENEW:2:RADIO1", "Add a Line Item", "?PRED:MATCHAPCREATENEW:2"},
    {K::Radio, "?PRED:MATCHAPCREATENEW:2:RADIO2", "Create a New Invoice", "?PRED:MATCHAPCREATENEW:2"},
    {K::Group, "?YTDGROUP", "Year to Date"},
    {K::Prompt, "?LIST:PROMPT", "Earnings Year", "?YTDGROUP"},
    {K::List, "?LIST", "", "?YTDGROUP"},
    {K::Button, "?INSERT", "&Add New Year", "?YTDGROUP"},
    {K::Button, "?CHANGE", "&Edit Values", "?YTDGROUP"},
    {K::Prompt, "?QUARTER1:PROMPT", "Quarter 1", "?YTDGROUP"},
    {K::Prompt, "?QUARTER2:PROMPT", "Quarter 2 ", "?YTDGROUP"},
    {K::Prompt, "?QUARTER3:PROMPT", "Quarter 3", "?YTDGROUP"},
    {K::Prompt, "?QUARTER4:PROMPT", "Quarter 4", "?YTDGROUP"},
    {K::Prompt, "?YEAR:PROMPT", "Year to Date", "?YTDGROUP"},
    {K::Prompt, "?PROMPT19", "Employer Match", "?YTDGROUP", "", "?PRPD:MATCHQUARTER1USER"},
    {K::Text, "?PRPD:MATCHQUARTER1USER", "", "?YTDGROUP", "@n-19.2b"},
    {K::Text, "?PRPD:MATCHQUARTER2USER", "", "?YTDGROUP", "@n-19.2b"},
    {K::Text, "?PRPD:MATCHQUARTER3USER", "", "?YTDGROUP", "@n-19.2b"},
    {K::Text, "?PRPD:MATCHQUARTER4USER", "", "?YTDGROUP", "@n-19.2b"},
    {K::Text, "?PRPD:MATCHYEARUSER", "", "?YTDGROUP", "@n-19.2b"},
    {K::Button, "?OK", "OK"},
    {K::Button, "?CANCEL", "Cancel"},
    {K::Button, "?HELP", "Help"},
};

constexpr FormField kFields[] = {
    {"?PRED:DEDNUMBER", "PRED:DedNumber"},
    {"?PRED:DEDDESCRIPTION", "PRED:DEDDESCRIPTION"},
    {"?PRED:RATE", "PRED:RATE"},
    {"?PRED:NOTTOEXCEED", "PRED:NOTTOEXCEED"},
    {"?PRED:PERCENTOFCURRENTNET", "PRED:PERCENTOFCURRENTNET"},
    {"?PRED:NETLIMIT", "PRED:NETLIMIT"},
    {"?PRED:WEEKLYLIMIT", "PRED:WEEKLYLIMIT"},
    {"?PRED:MONTHLYLIMIT", "PRED:MONTHLYLIMIT"},
    {"?PRED:LIMIT", "PRED:LIMIT"},
    {"?PRED:IGNOREEXEMPTFLAGS", "PRED:IGNOREEXEMPTFLAGS"},
    {"?PRED:VENDORID", "PRED:VENDORID"},
    {"?PRED:APBATCHID", "PRED:APBATCHID"},
    {"?PRED:APCREATENEW", "PRED:APCREATENEW"},
    {"?PRED:MATCHVENDORID", "PRED:MATCHVENDORID"},
    {"?PRED:MATCHAPBATCHID", "PRED:MATCHAPBATCHID"},
    {"?PRED:MATCHAPCREATENEW", "PRED:MATCHAPCREATENEW"},
    {"?PRDD:BANKNAME", "PRED:DDAccountID"},
    {"?PRED:CASENO", "PRED:CaseNo"},
    {"?PRED:RATE:2", "PRED:RATE"},
    {"?PRED:MONTHLYLIMIT:2", "PRED:MONTHLYLIMIT"},
    {"?PRED:MATCHVENDORID:2", "PRED:MATCHVENDORID"},
    {"?PRED:MATCHAPBATCHID:2", "PRED:MATCHAPBATCHID"},
    {"?PRED:MATCHAPCREATENEW:2", "PRED:MATCHAPCREATENEW"},
};

constexpr const char* kPriorFigures[] = {
    "QUARTER1USER",      "QUARTER2USER",      "QUARTER3USER",      "QUARTER4USER",      "YEARUSER",
    "MATCHQUARTER1USER", "MATCHQUARTER2USER", "MATCHQUARTER3USER", "MATCHQUARTER4USER", "MATCHYEARUSER"};

constexpr const char* kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                   "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// Entry, its look-up button, the picker's number and what a pick puts in the entry.
enum class Payee { Vendor, Batch };
struct PayeeLookup {
    const char* entry;
    const char* button;
    int number;
    Payee payee;
};
constexpr PayeeLookup kPayees[] = {
    {"?PRED:VENDORID", "?CALLLOOKUP:2", 2, Payee::Vendor},
    {"?PRED:APBATCHID", "?CALLLOOKUP:3", 3, Payee::Batch},
    {"?PRED:MATCHVENDORID", "?CALLLOOKUP:4", 2, Payee::Vendor},
    {"?PRED:MATCHAPBATCHID", "?CALLLOOKUP:5", 3, Payee::Batch},
    {"?PRED:MATCHVENDORID:2", "?CALLLOOKUP:6", 2, Payee::Vendor},
    {"?PRED:MATCHAPBATCHID:2", "?CALLLOOKUP:7", 7, Payee::Batch},
};

bool find_deduction(std::uint16_t number) {
    PRD = PRDedRecord{};
    PRD.DEDNUMBER = number;
    return Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) == data::Level::Benign;
}

bool is_percentage(const std::string& type) {
    return type.substr(0, 7) == "Percent";
}

void read_first_systems_row() {
    auto& sys = Access_Systems();
    sys.Set();
    if (sys.Next() != data::Level::Benign) SYS = SystemsRecord{};
}

}  // namespace

class UpdatePREmployeeDeduction final : public EmployeeSubForm {
  public:
    UpdatePREmployeeDeduction()
        : EmployeeSubForm("UpdatePREmployeeDeduction", "P42$QUICKWINDOW", Access_PREmpD(),
                          "PRED:EmployeeID") {
        window_.add_controls(kControls);
        bind_fields(kFields);
        for (const auto& f : kFields) add_recallable(f.field);
        for (const char* f : {"?PRED:PERCENTOFCURRENTNET", "?PRED:APCREATENEW", "?PRED:MATCHAPCREATENEW"}) {
            control(std::string(f) + ":RADIO1").radio_value = Value(0);
            control(std::string(f) + ":RADIO2").radio_value = Value(1);
        }
        // the accrual page's buttons store their position
        control("?PRED:MATCHAPCREATENEW:2:RADIO1").radio_value = Value(1);
        control("?PRED:MATCHAPCREATENEW:2:RADIO2").radio_value = Value(2);
        control("?PRED:NETLIMIT").tip =
            "Enter the least amount of Net Pay|the employee is allowed per pay|period. The deducted amount "
            "will|"
            "never cause the net pay to dip|below this threshold.";
        control("?LOC:MONTHTODATE").bind(bind(month_to_date_, 15, 2));
        add_prior_years(
            {.list = "?LIST",
             .file = Access_PRPriorD(),
             .key = PRPD_KEYEMPLOYEEDEDYEAR,
             .ranges = {{"PRPD:EmployeeID", "PRED:EmployeeID"}, {"PRPD:DedNumber", "PRED:DedNumber"}},
             .year_field = "PRPD:EARNINGSYEAR",
             .insert = "?INSERT",
             .change = "?CHANGE",
             .procedure = "UpdatePRPriorD",
             .number = 8,
             .month_group = "?MONTHGROUP"});
        control("?LIST").columns = {{.heading = "Earnings Year", .width = 40, .picture = "@n_4"}};
        for (const char* f : kPriorFigures)
            show_field((std::string("?PRPD:") + f).c_str(), Access_PRPriorD(), f);

        set_update(1, "BrowsePRDed");
        set_update(2, "BROWSEAPVENDOR");
        set_update(3, "SelectAPBatchPR");
        set_update(7, "SELECTAPBATCH");
        add_lookup(
            {.entry = "?PRED:DEDNUMBER",
             .find = [](const Value& v) { return find_deduction(static_cast<std::uint16_t>(v.as_int())); },
             .picked = [] { return Value(static_cast<int>(PRD.DEDNUMBER)); },
             .number = 1,
             .button = "?CALLLOOKUP",
             .position = [](const Value& v) { PRD.DEDNUMBER = static_cast<std::uint16_t>(v.as_int()); },
             .after = [this] { apply_deduction(); }});
        for (const auto& p : kPayees) {
            if (p.payee == Payee::Vendor) {
                add_lookup(
                    {.entry = p.entry,
                     .find =
                         [](const Value& v) {
                             APV.VendorID = static_cast<std::uint32_t>(v.as_int());
                             return Access_APVENDOR().TryFetch(APV_KEYVENDORID) == data::Level::Benign;
                         },
                     .picked = [] { return Value(static_cast<long long>(APV.VendorID)); },
                     .number = p.number,
                     .button = p.button,
                     .position =
                         [](const Value& v) { APV.VendorID = static_cast<std::uint32_t>(v.as_int()); }});
            } else {
                add_lookup(
                    {.entry = p.entry,
                     .find =
                         [](const Value& v) {
                             APB.BATCHID = static_cast<std::uint16_t>(v.as_int());
                             return Access_APBATCH().TryFetch(APB_KEYBATCHID) == data::Level::Benign;
                         },
                     .picked = [] { return Value(static_cast<int>(APB.BATCHID)); },
                     .number = p.number,
                     .button = p.button,
                     .position =
                         [](const Value& v) { APB.BATCHID = static_cast<std::uint16_t>(v.as_int()); }});
            }
        }
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_help("?HELP", "html/PR_Employees.htm#pr_inserting_or_changing_an_employee_deduction_screen");
        use_window_options();
    }

    int init() override {
        const int rc = EmployeeSubForm::init();
        if (request == DeleteRecord) return rc;
        // as the layout leaves them until a deduction is applied
        for (const char* c : {"?PRED:NOTTOEXCEED", "?PRED:NETLIMIT", "?PRED:WEEKLYLIMIT"})
            hide_entry(c, true);
        control("?PRED:PERCENTOFCURRENTNET").hidden = true;
        control("?PRED:PERCENTOFCURRENTNET:PROMPT").hidden = true;
        control("?MONTHGROUP").hidden = true;
        control("?MATCHGROUP").disabled = true;
        control("?DDGROUP").disabled = true;
        control("?SHEET").choice = 1;
        opened_number_ = request == ChangeRecord ? PRED.DedNumber : 0;
        // the employee's own numbers, also when a timesheet opens the form
        CollectDeductionNumbers(PRED.EmployeeID != 0 ? PRED.EmployeeID : PRE.EmployeeID);
        load_accounts();
        if (request == ChangeRecord && find_deduction(PRED.DedNumber)) prepare(false);
        read_first_systems_row();
        if (const auto maker = GetDeductionNoteMaker()) note_ = maker(request);
        window_.display();
        return rc;
    }

    int take_accepted() override {
        const int f = field();
        if ((f == window_.number("?PRED:RATE") || f == window_.number("?PRED:RATE:2")) && !accept_all())
            show_net_limit();
        return EmployeeSubForm::take_accepted();
    }

  private:
    std::string title_for(int r) const override {
        if (r == InsertRecord) return "Adding an Employee Deduction  (New)";
        if (r == ChangeRecord) return "Changing an Employee Deduction  (" + PRE.FullName.clip() + ")";
        return "View Record";
    }

    void prime_row() override { PRED.DDTypeCode = ""; }

    void hide_entry(const std::string& entry, bool hidden) {
        control(entry).hidden = hidden;
        control(entry + ":PROMPT").hidden = hidden;
    }
    void disable_entry(const std::string& entry, bool disabled) {
        control(entry).disabled = disabled;
        control(entry + ":PROMPT").disabled = disabled;
    }

    std::string type() const { return clip(PRD.TYPE.str()); }

    // The window for the dictionary row in PRD: on opening (applied false) or when a number has
    // been applied.
    void prepare(bool applied) {
        const std::string t = type();
        const bool percent = is_percentage(t);
        const bool net = t == "Percent of Net";
        if (applied) {
            for (const char* r : {"?PRED:RATE", "?PRED:RATE:2"})
                control(r).picture = percent ? "@n-21.5~%~b" : "@n$-21.3b";
        }
        const char* rate_prompt = t == "Amount per Hour"    ? "Rate per Hour"
                                  : t == "Percent of Gross" ? "Percent of Gross Pay"
                                  : net                     ? "Percent of Net Pay"
                                  : applied                 ? "Rate per Pay Period"
                                                            : nullptr;
        if (PRD.ACCRUAL != 0) {
            control("?SHEET").choice = 2;
            if (!applied && percent) control("?PRED:RATE:2").picture = "@n-21.5~%~b";
            if (applied && rate_prompt) set_rate_prompts(rate_prompt);
            control("?PROMPT19").text = "Accrued Amount";
        } else {
            control("?SHEET").choice = 1;
            if (!applied && percent) control("?PRED:RATE").picture = "@n-21.5~%~b";
            hide_entry("?PRED:NOTTOEXCEED", !percent);
            control("?PRED:PERCENTOFCURRENTNET").hidden = !net;
            control("?PRED:PERCENTOFCURRENTNET:PROMPT").hidden = !net;
            hide_entry("?PRED:NETLIMIT", !net);
            control("?MATCHGROUP").disabled = PRD.EMPLOYERMATCH == 0;
            control("?DDGROUP").disabled = PRD.DIRECTDEPOSIT != 1;
            if (rate_prompt) set_rate_prompts(rate_prompt);
            control("?PRED:LIMIT:PROMPT").text = clip(PRD.LIMITBASE.str()) != "Deduction"
                                                     ? "Annual Gross Limit"
                                                 : PRD.REDUCELIMIT != 0 ? "Remaining Balance"
                                                                        : "Deduction Limit";
            control("?PROMPT19").text = "Employer Match";
            if (applied) {
                if (PRED.VENDORID.is_zero()) PRED.VENDORID = Decimal(static_cast<std::int64_t>(PRD.VENDORID));
                if (PRED.APBATCHID.is_zero())
                    PRED.APBATCHID = Decimal(static_cast<std::int64_t>(PRD.APBATCHID));
            }
        }
        show_net_limit();
    }

    void set_rate_prompts(const char* text) {
        control("?PRED:RATE:PROMPT").text = text;
        control("?PRED:RATE:2:PROMPT").text = text;
    }

    // A number accepted or picked: the dictionary's description, pictures, prompts and defaults.
    void apply_deduction() {
        if (accept_all() || PRED.DedNumber == 0) return;
        if (!find_deduction(PRED.DedNumber)) return;
        PRED.DEDDESCRIPTION = cut(PRD.Description.str(), 20);
        if (request == InsertRecord) PRED.LIMIT = PRD.LIMIT.value();
        prepare(true);
        show_year();  // the years of this deduction
        window_.display();
    }

    // All of a net pay may go: then no minimum is left to keep.
    void show_net_limit() {
        const bool all_of_net = type() == "Percent of Net" && PRED.RATE == 100.0;
        if (all_of_net) PRED.NETLIMIT = Decimal(0);
        disable_entry("?PRED:NETLIMIT", all_of_net);
        window_.display(window_.number("?PRED:NETLIMIT"));
    }

    void year_shown(bool current) override {
        if (!current) return;
        const int m = CurrentFiscalMonth;
        if (m >= 1 && m <= 12)
            month_to_date_ = Access_PRPriorD().Get(kMonths[m - 1]).value_or(Value()).as_decimal();
    }

    // The employee's accounts the deduction may pay into.
    void load_accounts() {
        auto& drop = control("?PRDD:BANKNAME");
        drop.items.clear();
        auto& file = Access_PRDDep();
        KeptRecord keep(file);
        data::View rows(file);
        rows.Order(PRDD_KEYEMPLOYEEID);
        rows.Range({Value(static_cast<long long>(PRED.EmployeeID))});
        if (rows.Open() != data::Level::Benign) return;
        while (rows.Next() == data::Level::Benign)
            drop.items.push_back({PRDD.BankName.clip() + "  " + PRDD.Account.clip() + "  " + PRDD.TYPE.clip(),
                                  Value(static_cast<long long>(PRDD.RECORDID))});
        rows.Close();
    }

    bool ok_checks() override {
        if (PRED.DedNumber == 0) {
            select("?PRED:DEDNUMBER");
            return false;
        }
        const auto& numbers = DeductionNumberList;
        if (PRED.DedNumber != opened_number_ &&
            std::find(numbers.begin(), numbers.end(), PRED.DedNumber) != numbers.end()) {
            if (GLO.AUDIBLEBEEPS != 0) beep();
            message(
                "This deduction number has already been set up for this employee, please select a different "
                "deduction number",
                "Duplicate Deduction", Icon::Information);
            return false;
        }
        if (!PRED.VENDORID.is_zero() && PRED.APBATCHID.is_zero()) {
            message("Please supply a batch number.", "Missing Batch Number", Icon::Information);
            select("?PRED:APBATCHID");
            return false;
        }
        if (find_deduction(PRED.DedNumber) && PRD.DIRECTDEPOSIT == 1 && PRED.DDTypeCode.clip().empty())
            PRED.DDTypeCode = "C";
        if (control("?PRED:NOTTOEXCEED").hidden) PRED.NOTTOEXCEED = Decimal(0);
        DeductionsChanged = true;
        write_note_ = note_ && note_->wanted();
        return true;
    }

    // The note and the row are written together or not at all.
    bool save() override {
        data::UnitOfWork work({&Access_PREmpD(), &Access_PREmpHst()});
        if (!work) return false;
        if (write_note_ && !note_->write()) return false;
        if (!EmployeeSubForm::save()) return false;
        if (work.Commit() == data::Level::Benign) return true;
        data::ShowFailure(clip(data::error()) + " Saving PREmpD");
        return false;
    }

    std::uint16_t opened_number_ = 0;
    Decimal month_to_date_;
    std::unique_ptr<DeductionNote> note_;
    bool write_note_ = false;
};

QALPR_WINDOW(UpdatePREmployeeDeduction, Form);

}  // namespace qal::employees
