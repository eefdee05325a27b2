// "Paycheck Printing": the window, its start and its close. Opening it announces to the other
// users of the company that paychecks are being printed; closing withdraws that and removes the
// user's temporary check and voucher PDFs.
#include "paychecks/run/PaycheckOptions.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "paychecks/run/CheckRunTransaction.h"
#include "paychecks/run/PRINTCHECKSERVER.h"
#include "platform/data/errors.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/JCLimits.h"
#include "platform/data/records/NetUser.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/binding.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/event.h"
#include "platform/framework/image_resource.h"
#include "platform/framework/keys.h"
#include "platform/runtime/files.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/field_editors.h"
#include "platform/siblings/posting/posting_control.h"

namespace qal::paychecks {

namespace {

using namespace framework;
using K = ControlKind;
using data::Level;

constexpr const char* kHelpTopic = "html/PR_Print_Paychecks.htm";
constexpr const char* kLimitsReport = "Print Paychecks";
constexpr const char* kAccrualsKey = "CheckStubIncludeAccrualsInGross";
constexpr const char* kActivity = "printing Paychecks";

constexpr ControlSpec kControls[] = {
    {K::Prompt, "?PROMPT6", "Post to the following date && fiscal period:", "", "",
     "?OFFSETDATE ?POSTINGFP ?POSTINGFPDESC"},
    {K::Entry, "?OFFSETDATE", "", "", "@d1b"},
    {K::String, "?POSTINGFPDESC", "", "", "@s30"},
    {K::Prompt, "?PAYPERIODEND:PROMPT", "Last Day of Pay Period"},
    {K::Entry, "?PAYPERIODEND", "", "", "@d1"},
    {K::Prompt, "?LOC:CHECKINGACCOUNT:PROMPT", "Checking Account"},
    {K::Entry, "?LOC:CHECKINGACCOUNT", "", "", "@s12"},
    {K::Button, "?CALLLOOKUP"},
    {K::Prompt, "?DDCASHACCOUNT:PROMPT", "Direct Deposit Cash"},
    {K::Entry, "?DDCASHACCOUNT", "", "", "@s12"},
    {K::Button, "?CALLLOOKUP:3"},
    {K::Prompt, "?CHECKDATE:PROMPT", "Check Date"},
    {K::Entry, "?CHECKDATE", "", "", "@d1"},
    {K::Prompt, "?FIRSTCHECK:PROMPT", "Number of First Check"},
    {K::Entry, "?FIRSTCHECK", "", "", "@N_15b"},
    {K::Prompt, "?PRINTHEIGHT:PROMPT", "Laser Print Height"},
    {K::DropList, "?PRINTHEIGHT"},
    {K::Group, "?BALANCEGROUP"},
    {K::String, "?ACCOUNTBALANCE", "", "?BALANCEGROUP", "@n-15.2"},
    {K::String, "?DDACCOUNTBALANCE", "", "?BALANCEGROUP", "@n-15.2"},
    {K::Prompt, "?VOUCHERNUMBER:PROMPT", "Number of First Voucher"},
    {K::Entry, "?VOUCHERNUMBER", "", "", "@N_15b"},
    {K::String, "?EXECPROMPT", "Executive Paychecks Have Been Omitted"},
    {K::Check, "?SELECTEMPLOYEES", "Print for Selected Employees"},
    {K::List, "?AVLIST"},
    {K::List, "?PAYLIST"},
    {K::Button, "?ADD"},
    {K::Button, "?DELETE"},
    {K::Button, "?ADDALL"},
    {K::Button, "?DELETEALL"},
    {K::Prompt, "?TOTALCHECKS:PROMPT", "Number of Checks to be Printed:", "", "",
     "?TOTALCHECKS ?INCLUDEVOUCHERSINCOUNT ?VOUCHERSPROMPT"},  // "Include DD Vouchers" in the count
    {K::String, "?TOTALCHECKS", "", "", "@n13"},
    {K::Prompt, "?HIGHESTNUMBER:PROMPT", "Highest Check Number Needed:"},
    {K::String, "?HIGHESTNUMBER", "", "", "@n_13"},
    {K::Prompt, "?USERMESSAGE:PROMPT", "Message for All Checks"},
    {K::Entry, "?USERMESSAGE", "", "", "@s255"},
    {K::Button, "?PREVIEW", "Preview"},
    {K::Button, "?PRINT", "&Print Checks"},
    {K::Button, "?CANCELBUTTON", "&Cancel"},
    {K::Button, "?HELP", "&Help"},
    {K::Button, "?ALIGNMENT", "Print &Alignment Check"},
    {K::Prompt, "?AVMESSAGE:PROMPT", "Message for Highlighted Employee"},
    {K::Entry, "?AVMESSAGE", "", "", "@s50"},
    {K::Prompt, "?TAGGEDPAYCHECKMESSAGE:PROMPT", "Message for Tagged Checks"},
    {K::Entry, "?TAGGEDPAYCHECKMESSAGE", "", "", "@s100"},
    {K::Button, "?TAG", "Tag"},
    {K::Button, "?TAGALL", "Tag All"},
    {K::Button, "?UNTAGALL", "Untag All"},
    {K::Button, "?POPCALENDAR"},
    {K::Button, "?POPCALENDAR:2"},
    {K::Button, "?POPCALENDAR:3"},
    {K::Button, "?TRAINING"},
    {K::Check, "?INCLUDEVOUCHERSINCOUNT", "Include DD"},
    {K::String, "?VOUCHERSPROMPT", "Vouchers"},
    {K::Check, "?FORCEPAYCHECKS", "Force Printed Checks (Ignore Direct Deposit)"},
    {K::Check, "?MOD:INCLUDEACCRUALSINGROSS", "Include Employer Accruals in Wages on Check Stub"},
    {K::Spin, "?POSTINGFP", "", "", "@n_5"},
    {K::Button, "?CALLLOOKUP:2"},
    {K::Check, "?MOD:SEPARATECHECKS", "Separate Checks for Separate Timesheet Postings"},
    {K::Button, "?EXPORTSETUP", "Export"},
};

struct ButtonLook {
    const char* control;
    const char* icon;
    const char* tip;
};
constexpr ButtonLook kButtonLooks[] = {
    {"?CALLLOOKUP", "Lookup.ico", ""},
    {"?CALLLOOKUP:2", "lookup.ico", ""},
    {"?CALLLOOKUP:3", "Lookup.ico", ""},
    {"?ADD", "rarrow.ico", "Add Highligted Employee to Pay List"},
    {"?DELETE", "larrow.ico", "Remove Highligted Employee from Pay List"},
    {"?ADDALL", "rdarrow.ico", "Add All Unpaid Employees to Pay List"},
    {"?DELETEALL", "ldarrow.ico", "Remove All Employees from Pay List"},
    {"?POPCALENDAR", "calendar.ico", ""},
    {"?POPCALENDAR:2", "calendar.ico", ""},
    {"?POPCALENDAR:3", "calendar.ico", ""},
    {"?TRAINING", "training.ico", "Play training video"},
};

// The date entries and the calendar button each one's F2 presses.
struct DateEntry {
    const char* entry;
    const char* calendar;
    bool edit_keys;
};
constexpr DateEntry kDateEntries[] = {
    {"?PAYPERIODEND", "?POPCALENDAR", false},
    {"?CHECKDATE", "?POPCALENDAR:2", true},
    {"?OFFSETDATE", "?POPCALENDAR:3", true},
};

bool fetch_own_net_user() {
    NET = NetUserRecord{};
    NET.USERID = UserID.clip();
    NET.COMPANYID = COMPANYID.clip();
    return Access_NetUser().TryFetch(NET_KEYUSERCOMPANY) == Level::Benign;
}

}  // namespace

PaycheckOptions::PaycheckOptions() : WindowManager("PaycheckOptions", "P1$WINDOW") {
    auto& m = PaycheckModule();
    window_.title = "Paycheck Printing";
    window_.add_controls(kControls);
    for (const auto& b : kButtonLooks) {
        control(b.control).icon = b.icon;
        control(b.control).tip = b.tip;
    }
    control("?OFFSETDATE").bind(bind(OFFSETDATE));
    control("?POSTINGFPDESC").bind(bind(period_description_));
    control("?PAYPERIODEND").bind(bind(m.PAYPERIODEND));
    control("?LOC:CHECKINGACCOUNT").bind(bind(checking_));
    control("?DDCASHACCOUNT").bind(bind(DDCASHACCOUNT));
    control("?CHECKDATE").bind(bind(m.CHECKDATE));
    control("?FIRSTCHECK").bind(bind(m.FIRSTCHECK, 15, 0));
    auto& height = control("?PRINTHEIGHT");
    for (const char* h : {"Normal", "Higher", "Lower", "Lowest"}) height.items.push_back({h, Value(h)});
    height.bind(bind(m.PRINTHEIGHT));
    control("?ACCOUNTBALANCE").bind(bind(account_balance_));
    control("?DDACCOUNTBALANCE").bind(bind(dd_balance_));
    control("?VOUCHERNUMBER").bind(bind(m.VOUCHERNUMBER, 9, 0));
    control("?SELECTEMPLOYEES").bind(bind(m.SELECTEMPLOYEES));
    control("?TOTALCHECKS").bind(bind(total_checks_));
    control("?HIGHESTNUMBER").bind(bind(highest_number_));
    control("?USERMESSAGE").bind(bind(m.USERMESSAGE));
    control("?AVMESSAGE").bind(bind(entry_message_));
    control("?TAGGEDPAYCHECKMESSAGE").bind(bind(m.TAGGEDPAYCHECKMESSAGE));
    control("?INCLUDEVOUCHERSINCOUNT").bind(bind(include_vouchers_));
    control("?FORCEPAYCHECKS").bind(bind(FORCEPAYCHECKS));
    control("?MOD:INCLUDEACCRUALSINGROSS").bind(bind(m.INCLUDEACCRUALSINGROSS));
    control("?POSTINGFP").bind(bind(m.POSTINGFP));
    control("?MOD:SEPARATECHECKS").bind(bind(m.SEPARATECHECKS));
    for (const char* c :
         {"?BALANCEGROUP", "?EXECPROMPT", "?PAYLIST", "?ADD", "?DELETE", "?ADDALL", "?DELETEALL"})
        control(c).hidden = true;

    auto& unpaid = control("?AVLIST");
    unpaid.text = "Unpaid Employees";
    unpaid.columns = {
        {.width = 12, .icon = true, .colours = true},
        {.heading = "Employee", .width = 30, .picture = "@n_6", .align = Align::Right, .colours = true},
        {.heading = "Name", .width = 120, .picture = "@s40", .colours = true, .resizable = true},
        {.heading = "Net Amount", .width = 55, .picture = "@n-21.2", .align = Align::Right, .colours = true},
        {.heading = "Check No.", .width = 45, .picture = "@s15", .colours = true}};
    unpaid.drag_ids = {"FromAVList"};
    unpaid.drop_ids = {"FromPayList"};
    unpaid.alerted_keys.push_back(key::Space);
    set_list_icons(unpaid, {"~Checkoff.ico", "~Checkon.ico"});
    auto& pay = control("?PAYLIST");
    pay.text = "Paychecks to Print";
    pay.columns = {
        {.width = 12, .icon = true, .colours = true},
        {.heading = "Employee", .width = 30, .picture = "@n_6", .align = Align::Right, .colours = true},
        {.heading = "Name", .width = 120, .picture = "@s40", .colours = true}};
    pay.drag_ids = {"FromPayList"};
    pay.drop_ids = {"FromAVList"};
    set_list_icons(pay, {"~Checkoff.ico", "~Checkon.ico"});
    unpaid_ = std::make_unique<QueueList>(*this, "?AVLIST");
    pay_ = std::make_unique<QueueList>(*this, "?PAYLIST");

    for (const auto& d : kDateEntries) {
        auto& entry = control(d.entry);
        control(d.calendar).properties["Beside"] = Value(d.entry);  // drawn next to its date
        entry.alerted_keys.push_back(key::F2);
        if (d.edit_keys)
            for (int k : siblings::kDateKeys) entry.alerted_keys.push_back(k);
    }
    control("?CALLLOOKUP:2").properties["Beside"] = Value(std::string("?POSTINGFP"));  // the period's look-up
    set_update(1, "BROWSEGLMASTER");
    set_update(2, "BROWSEGLMASTER");
    add_lookup({.entry = "?LOC:CHECKINGACCOUNT",
                .find = [](const Value& v) { return account_exists(v.as_text()); },
                .picked = [] { return Value(GLM.Account.str()); },
                .number = 1,
                .button = "?CALLLOOKUP",
                .position = [](const Value& v) { GLM.Account = v.as_text(); },
                .after = [this] { checking_accepted(); }});
    add_lookup({.entry = "?DDCASHACCOUNT",
                .find = [](const Value& v) { return account_exists(v.as_text()); },
                .picked = [] { return Value(GLM.Account.str()); },
                .number = 2,
                .button = "?CALLLOOKUP:3",
                .position = [](const Value& v) { GLM.Account = v.as_text(); },
                .after = [this] { dd_cash_accepted(); }});
    control("?POSTINGFP").alerted_keys.push_back(key::F2);
    set_help("?HELP", kHelpTopic);
    set_cancel("?CANCELBUTTON");
}

PaycheckOptions::~PaycheckOptions() = default;

int PaycheckOptions::init() {
    take_request();
    auto& m = PaycheckModule();
    keeps_place = true;
    auto& sys = Access_Systems();
    SYS = SystemsRecord{};
    sys.Set();
    if (sys.Next() != Level::Benign) SYS = SystemsRecord{};
    const SystemsRecord company = SYS;
    FORCEPAYCHECKS = 0;
    m.POSTINGFP = static_cast<std::uint16_t>(CURRENTFISCALPERIOD);
    posting_month_ = fiscal_month(m.POSTINGFP);
    // The period end of the last unpaid paycheck in file order.
    m.PAYPERIODEND = 0;
    {
        auto& tr = Access_PRTrans();
        tr.Set();
        while (tr.Next() == Level::Benign)
            if (PRTR.Paid == 0) m.PAYPERIODEND = PRTR.PeriodEndDate;
    }
    load_messages();
    if (!m.PAYPERIODEND) m.PAYPERIODEND = today();
    checking_ = company.PRChecking.str();
    LoadCheckFormat();
    m.CompanyLineStyle = company.PRCHECKCOMPANYNAMEONSTUB;
    m.CheckFormatOption = company.PRCheckFormatOption;
    DDCASHACCOUNT = company.PRDDCash.clip();
    // No right to see bank balances is kept for a user: the balances stay hidden.
    balances_right_ = false;
    m.CHECKDATE = today();
    OFFSETDATE = today();
    m.FIRSTCHECK = seen_next_check_ = account_exists(checking()) ? Decimal(GLM.NextCheckNumber) : Decimal();
    m.VOUCHERNUMBER = seen_next_voucher_ =
        account_exists(clip(DDCASHACCOUNT)) ? Decimal(GLM.NextVoucherNumber) : Decimal();
    m.INCLUDEACCRUALSINGROSS = get_ini(kSetupSection, kAccrualsKey, "0", CheckSetupIni()) == "1" ? 1 : 0;
    {
        auto& periods = Access_GLFISCAL();
        periods.Set(GLF_KEYFISCALPERIODUP);
        if (periods.Next() == Level::Benign)
            control("?POSTINGFP").low = Value(static_cast<long long>(GLF.FiscalPeriod));
        control("?POSTINGFP").high = Value(static_cast<long long>(last_fiscal_period()));
    }
    const int rc = WindowManager::init();
    if (rc != Benign) return rc;
    ApplyPostingPeriod();
    FillPaycheckLists();
    announce();
    if (!is_open() && response != NoResponse) return Benign;
    navigation_.ExcludeControl(window_.number("?PRINT"));
    navigation_.Init(false);
    window_.display();
    return rc;
}

int PaycheckOptions::kill() {
    PaycheckModule().SELECTEMPLOYEES = 0;
    return WindowManager::kill();
}

int PaycheckOptions::take_event() {
    if (navigation_.TakeEvent()) return Notify;
    return WindowManager::take_event();
}

int PaycheckOptions::take_close_event() {
    // A run never outlives its window: whatever it left held is undone.
    if (CheckRunTransactionOpen()) (void)RollBackCheckRun();
    if (event() == event::CloseWindow) {
        window_.update();
        save_print_height();
        save_messages();
        (void)put_ini(kSetupSection, kAccrualsKey, PaycheckModule().INCLUDEACCRUALSINGROSS ? "1" : "0",
                      CheckSetupIni());
        if (messages_changed_) save_employee_messages();
    }
    const int rc = WindowManager::take_close_event();
    withdraw();
    remove_check_files();
    PaycheckModule().SELECTEMPLOYEES = 0;
    return rc;
}

int PaycheckOptions::take_accepted() {
    const int f = field();
    auto& m = PaycheckModule();
    const auto is = [&](const char* name) { return f == window_.number(name); };
    if (is("?PRINT")) {
        print_run();
    } else if (is("?PREVIEW")) {
        preview_run();
    } else if (is("?ALIGNMENT")) {
        alignment_run();
    } else if (is("?ADD")) {
        add_entry(unpaid_->selected());
    } else if (is("?DELETE")) {
        remove_entry(pay_->selected());
    } else if (is("?ADDALL")) {
        add_all();
    } else if (is("?DELETEALL")) {
        remove_all();
    } else if (is("?TAG")) {
        toggle_tag(unpaid_->selected());
    } else if (is("?TAGALL") || is("?UNTAGALL")) {
        tag_all(is("?TAGALL"));
    } else if (is("?SELECTEMPLOYEES")) {
        set_selection_mode();
    } else if (is("?MOD:SEPARATECHECKS")) {
        if (m.SELECTEMPLOYEES) {
            m.SELECTEMPLOYEES = 0;
            set_selection_mode();
        }
        FillPaycheckLists();
    } else if (is("?FORCEPAYCHECKS")) {
        FillPaycheckLists();
    } else if (is("?INCLUDEVOUCHERSINCOUNT")) {
        CountChecks();
    } else if (is("?FIRSTCHECK")) {
        (void)first_check_accepted();
    } else if (is("?AVMESSAGE")) {
        store_entry_message();
    } else if (is("?POPCALENDAR") || is("?POPCALENDAR:2") || is("?POPCALENDAR:3")) {
        window_.update();
        Day& date = is("?POPCALENDAR") ? m.PAYPERIODEND : is("?POPCALENDAR:2") ? m.CHECKDATE : OFFSETDATE;
        if (const auto d = calendar("Select a Date", date ? date : today())) date = *d;
        window_.display();
    } else if (is("?CALLLOOKUP:2")) {
        window_.update();
        GLF = GLFISCALRecord{};
        GLF.FiscalPeriod = m.POSTINGFP;
        global_request() = SelectRecord;
        (void)ProcedureTable::instance().call("BROWSEGLFISCAL");
        if (global_response() == RequestCompleted) {
            m.POSTINGFP = GLF.FiscalPeriod;
            ApplyPostingPeriod();
        }
        window_.display();
    } else if (is("?TRAINING")) {
        (void)ProcedureTable::instance().call("PLAYTRAINING", std::vector<Value>{Value("PRCheck")});
    } else if (is("?EXPORTSETUP")) {
        if (core::RefusePayrollReadOnly()) return Notify;
        auto& limits = Access_JCLimits();
        JCL = JCLimitsRecord{};
        JCL.Report = "PRCkExport";
        JCL.ReportTitle = "";
        if (limits.TryFetch(JCL_KEYREPORT) != Level::Benign) {
            (void)limits.PrimeRecord();
            JCL.Report = "PRCkExport";
            JCL.ReportTitle = "";
            JCL.USERID = UserID.clip();
            (void)limits.TryInsert();
        }
        global_request() = ChangeRecord;
        (void)ProcedureTable::instance().call("CreateExportFileSetup");
    } else if (is("?CANCELBUTTON")) {
        close(RequestCancelled);
    } else {
        return WindowManager::take_accepted();
    }
    return Notify;
}

int PaycheckOptions::take_new_selection() {
    const int f = field();
    if (f == window_.number("?POSTINGFP")) {
        window_.update();
        ApplyPostingPeriod();
    } else if (f == window_.number("?FIRSTCHECK")) {
        window_.update();
        CountChecks();
    } else if (f == window_.number("?AVLIST")) {
        show_entry_message();
    }
    return WindowManager::take_new_selection();
}

int PaycheckOptions::take_field_event() {
    const int f = field();
    const auto is = [&](const char* name) { return f == window_.number(name); };
    if (event() == event::AlertKey) {
        for (const auto& d : kDateEntries) {
            if (!is(d.entry)) continue;
            if (keycode() == key::F2) {
                (void)press(d.calendar);
            } else if (d.edit_keys && ProcedureTable::instance().find("EDITDATE")) {
                window_.update();
                auto& m = PaycheckModule();
                Day& date = is("?CHECKDATE") ? m.CHECKDATE : OFFSETDATE;
                const std::vector<Value> args{Value(static_cast<long long>(date)),
                                              Value(std::to_string(keycode()))};
                const auto r = ProcedureTable::instance().call("EDITDATE", args);
                if (std::holds_alternative<Value>(r)) date = static_cast<Day>(std::get<Value>(r).as_int());
                window_.display();
            }
            return Notify;
        }
        if (is("?POSTINGFP") && keycode() == key::F2) {
            (void)press("?CALLLOOKUP:2");
            return Notify;
        }
        if (is("?AVLIST") && keycode() == key::Space) {
            const int row = unpaid_->selected();
            toggle_tag(row);
            if (row && row < unpaid_->size()) unpaid_->select(row + 1);
            show_entry_message();
            return Notify;
        }
    }
    const bool unpaid = is("?AVLIST"), pay = is("?PAYLIST");
    if ((unpaid || pay) && event() == event::NewSelection && keycode() == key::MouseLeft2 &&
        PaycheckModule().SELECTEMPLOYEES) {
        if (unpaid)
            add_entry(unpaid_->selected());
        else
            remove_entry(pay_->selected());
        return Notify;
    }
    if (event() == event::Drop && PaycheckModule().SELECTEMPLOYEES) {
        if (pay && drop_id() == "FromAVList") add_entry(unpaid_->selected());
        if (unpaid && drop_id() == "FromPayList") remove_entry(pay_->selected());
        return Notify;
    }
    return WindowManager::take_field_event();
}

// ----- start and close -----

void PaycheckOptions::load_messages() {
    auto& m = PaycheckModule();
    auto& f = Access_PRLimits();
    // Only the first saved row of the window counts; any other is removed.
    std::vector<std::uint32_t> extra;
    limits_id_ = 0;
    PRLIM = PRLimitsRecord{};
    PRLIM.Report = kLimitsReport;
    f.Set(PRLIM_KEYREPORT, PRLIM_KEYREPORT);
    while (f.Next() == Level::Benign && upper(PRLIM.Report.clip()) == upper(kLimitsReport)) {
        if (upper(PRLIM.ReportTitle.clip()) != upper(kLimitsReport)) continue;
        if (!limits_id_)
            limits_id_ = PRLIM.LimitID;
        else
            extra.push_back(PRLIM.LimitID);
    }
    for (auto id : extra) {
        PRLIM = PRLimitsRecord{};
        PRLIM.LimitID = id;
        if (f.TryFetch(PRLIM_KEYLIMITID) == Level::Benign) (void)f.TryDelete();
    }
    PRLIM = PRLimitsRecord{};
    if (limits_id_) {
        PRLIM.LimitID = limits_id_;
        if (f.TryFetch(PRLIM_KEYLIMITID) != Level::Benign) limits_id_ = 0;
    }
    if (!limits_id_) {
        (void)f.PrimeRecord();
        PRLIM.Report = kLimitsReport;
        PRLIM.ReportTitle = kLimitsReport;
        PRLIM.USERID = UserID.clip();
        if (f.TryInsert() == Level::Benign) limits_id_ = PRLIM.LimitID;
    }
    m.USERMESSAGE = PRLIM.FieldList.str() + PRLIM.Filename.str() + PRLIM.NameFrom.str() + PRLIM.NameTo.clip();
    m.TAGGEDPAYCHECKMESSAGE = PRLIM.W2Filename.clip();
}

void PaycheckOptions::save_messages() {
    if (!limits_id_) return;
    auto& m = PaycheckModule();
    auto& f = Access_PRLimits();
    PRLIM = PRLimitsRecord{};
    PRLIM.LimitID = limits_id_;
    if (f.TryFetch(PRLIM_KEYLIMITID) != Level::Benign) return;
    const std::string all = m.USERMESSAGE.str();
    PRLIM.FieldList = sub(all, 1, 100);
    PRLIM.Filename = sub(all, 101, 100);
    PRLIM.NameFrom = sub(all, 201, 50);
    PRLIM.NameTo = sub(all, 251, 50);
    PRLIM.W2Filename = m.TAGGEDPAYCHECKMESSAGE.clip();
    (void)f.TryUpdate();
}

// The print position lives with the window only: the company record keeps none.
void PaycheckOptions::save_print_height() {
    saved_print_height_ = PaycheckModule().PRINTHEIGHT.clip();
}

void PaycheckOptions::save_employee_messages() {
    auto& m = PaycheckModule();
    std::string list;
    std::vector<std::pair<std::uint32_t, std::string>> changed;
    const auto collect = [&](const Queue<PayListEntry>& q) {
        for (const auto& e : q) {
            PRE = PREmpRecord{};
            PRE.EmployeeID = e.EmployeeID;
            if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) continue;
            if (PRE.PaycheckMessage.clip() == e.AVMessage.clip()) continue;
            changed.emplace_back(e.EmployeeID, e.AVMessage.clip());
            list += e.ShortName.clip() + ": " +
                    (e.AVMessage.empty() ? std::string("Existing Message Removed") : e.AVMessage.clip()) +
                    "|";
        }
    };
    collect(m.PayListQueue);
    collect(m.AVListQueue);
    if (list.size() > 1000) list.resize(1000);
    if (list.empty()) return;
    if (message(
            "The following employee specific check stub messages have been changed|during this session:||" +
                list + "|Do you wish to save these changes to the Employee Record file?",
            "Save Changed Messages?", Icon::Question, "&Yes|&No") != 1)
        return;
    for (const auto& [id, text] : changed) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = id;
        if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) continue;
        PRE.PaycheckMessage = text;
        if (Access_PREmp().TryUpdate() != Level::Benign)
            message(data::warning_error_text() + " Saving PREmp", "Error", Icon::Exclamation);
    }
}

void PaycheckOptions::announce() {
    const std::string notify = join_path(clip(CONTROLPATH), "NetNotify.ini");
    if (ADVISEPOSTING != 0) (void)put_ini(COMPANYID.clip(), "Posting Alert", "1", notify);
    if (ADVISEPOSTING == 2) {
        bool others = false;
        auto& f = Access_NetUser();
        f.Set();
        while (f.Next() == Level::Benign)
            if (NET.COMPANYID.clip() == COMPANYID.clip() && NET.USERID.clip() != UserID.clip()) others = true;
        if (others) {
            PERMISSIONGRANTED = 0;
            (void)ProcedureTable::instance().call("GETPOSTINGCLEARANCE");
            if (PERMISSIONGRANTED == 0) {
                close(RequestCancelled);
                return;
            }
        }
    }
    if (fetch_own_net_user()) {
        NET.ACTIVITY = kActivity;
        if (Access_NetUser().TryUpdate() != Level::Benign)
            message(data::warning_error_text() + " Saving NetUser", "Error", Icon::Exclamation);
    }
}

void PaycheckOptions::withdraw() {
    if (ADVISEPOSTING != 0)
        (void)put_ini(COMPANYID.clip(), "Posting Alert", "0", join_path(clip(CONTROLPATH), "NetNotify.ini"));
    if (fetch_own_net_user() && !NET.ACTIVITY.empty()) {
        NET.ACTIVITY = "";
        if (Access_NetUser().TryUpdate() != Level::Benign)
            message(data::warning_error_text() + " Saving NetUser", "Error", Icon::Exclamation);
    }
}

// The run's PDFs and the single-check files hold pay figures: none stays after the window, even
// when a pass's whole PDF is already gone.
void PaycheckOptions::remove_check_files() {
    const std::string folder = CheckFileFolder();
    std::error_code ec;
    if (!std::filesystem::is_directory(native_path(folder), ec)) return;
    std::vector<std::string> doomed;
    for (const auto& entry : std::filesystem::directory_iterator(native_path(folder), ec)) {
        const std::string name = entry.path().filename().string();
        const bool ours = name.rfind("Voucher", 0) == 0 || name.rfind("Paycheck", 0) == 0;
        if (ours && name.size() >= 4 && name.substr(name.size() - 4) == ".pdf")
            doomed.push_back(entry.path().string());
    }
    for (const auto& d : doomed) (void)remove_file(d);
}

QALPR_WINDOW(PaycheckOptions, Window);

}  // namespace qal::paychecks
