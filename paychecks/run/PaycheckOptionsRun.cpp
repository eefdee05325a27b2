// "Paycheck Printing": the print run, the preview run and the alignment check. A print run is
// checked and its check stock and voucher paper asked before anything is held, then framed in one
// transaction to the posting controller, which commits it; a cancel on the way rolls it back and
// the window stays. The prompts after the printing are asked with the company free: a reprint is
// a run of its own, and an undo puts back what the run wrote.
#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <string_view>

#include "core/AccessRights.h"
#include "paychecks/run/CheckReprintWindow.h"
#include "paychecks/run/CheckRunTransaction.h"
#include "paychecks/run/PRINTCHECKSERVER.h"
#include "paychecks/run/PayListRows.h"
#include "paychecks/run/PaycheckOptions.h"
#include "platform/data/errors.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/lock_holder.h"
#include "platform/data/records/CheckLog.h"
#include "platform/data/records/GLBank.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/GLTrans.h"
#include "platform/data/records/JCLimits.h"
#include "platform/data/records/NetUser.h"
#include "platform/data/records/PRDDep.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/PostLog.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/data/transaction.h"
#include "platform/report/printer.h"
#include "platform/runtime/files.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "platform/siblings/posting/ledger.h"
#include "platform/siblings/posting/posting_control.h"

namespace qal::paychecks {

namespace {

using data::Level;

constexpr const char* kActivity = "printing Paychecks";
constexpr const char* kExportReport = "AP Check Export";

bool call(const char* procedure) {
    return std::holds_alternative<Value>(ProcedureTable::instance().call(procedure));
}

void warn_audibly() {
    if (GLO.AUDIBLEBEEPS) beep();
}

const Queue<PayListEntry>& printing_entries() {
    auto& m = PaycheckModule();
    return m.SELECTEMPLOYEES ? m.PayListQueue : m.AVListQueue;
}

SystemsRecord company() {
    SYS = SystemsRecord{};
    Access_Systems().Set();
    if (Access_Systems().Next() != Level::Benign) SYS = SystemsRecord{};
    return SYS;
}

bool bank_routing_ok(const std::string& account) {
    GLBK = GLBankRecord{};
    GLBK.Account = account;
    return !account.empty() && Access_GLBank().TryFetch(GLBK_KEYACCOUNT) == Level::Benign &&
           !GLBK.RoutingNumber.empty();
}

void set_activity(const char* activity) {
    NET = NetUserRecord{};
    NET.USERID = UserID.clip();
    NET.COMPANYID = COMPANYID.clip();
    if (Access_NetUser().TryFetch(NET_KEYUSERCOMPANY) != Level::Benign) return;
    NET.ACTIVITY = activity;
    if (Access_NetUser().TryUpdate() != Level::Benign)
        message(data::warning_error_text() + " Saving NetUser", "Error", Icon::Exclamation);
}

bool cancel_confirmed() {
    return message("Are you sure you want to cancel this|check run?", "Confirm Cancel", Icon::Question,
                   "&Yes|&No") == 1;
}

// A spoiled form in the posting log, so its number is never taken for a good one.
bool log_spoiled(const std::string& description, const Decimal& net) {
    auto& log = Access_PostLog();
    if (log.PrimeRecord() != Level::Benign) return false;
    PLOG.UserID = UserID.clip();
    PLOG.Date = today();
    PLOG.Time = clock_now();
    PLOG.Type = "S";
    PLOG.Description = description;
    PLOG.Count = 1;
    PLOG.Amount = net;
    return log.TryInsert() == Level::Benign;
}

}  // namespace

// ----- checks before a run -----

bool PaycheckOptions::export_setup_ok() {
    auto& f = Access_JCLimits();
    JCL = JCLimitsRecord{};
    JCL.Report = kExportReport;
    JCL.ReportTitle = kExportReport;
    f.Set(JCL_KEYREPORT, JCL_KEYREPORT);
    bool found = false;
    while (f.Next() == Level::Benign && upper(JCL.Report.clip()) == upper(kExportReport) &&
           upper(JCL.ReportTitle.clip()) == upper(kExportReport)) {
        if (JCL.Account.clip() == checking() && JCL.Enabled == 1) {
            found = true;
            break;
        }
    }
    if (!found) return true;
    const std::string account = checking();
    const std::string start = "Account " + account + " has been set up to export an|" +
                              "Account Reconciliation text file. However, the|";
    const std::string closing =
        "This can be corrected by going to Setup > Accounting|Options > Payroll and clicking the \"Set Up "
        "Account|Reconciliation File Export\" button on the \"Postings|& Paychecks\" tab.||Do you wish to "
        "continue "
        "with this check run even|though the Account Reconciliation text file will|not be generated?";
    std::string text, caption = "Invalid Filename, Proceed with Check Run?";
    if (JCL.ExportFile.empty()) {
        text = start + "Export Filename for account " + account + " has not been set.||";
        caption = "Missing Filename, Proceed with Check Run?";
    } else {
        const auto r = ProcedureTable::instance().call("TESTACCOUNTRECONCILIATIONSETUP",
                                                       std::vector<Value>{Value(JCL.ExportFile.clip())});
        const std::string answer =
            std::holds_alternative<Value>(r) ? std::get<Value>(r).as_text() : std::string();
        if (answer == "Invalid") {
            text = start + "Export Filename for account " + account + " is invalid.||";
        } else if (answer == "NoFilename") {
            text = start + "Export Filename for account " + account +
                   " has a valid|folder name but no filename.||";
        } else if (answer == "BadFolder") {
            text = start + "folder referenced in the Export Filename for |account " + account +
                   " does not exist.||";
        } else if (answer == "AddExtension") {
            const std::string format = JCL.ExportFormat.clip();
            const char* ext = format == "F" ? ".txt" : format == "C" ? ".csv" : format == "S" ? ".xls" : "";
            JCL.ExportFile = JCL.ExportFile.clip() + ext;
            (void)f.TryUpdate();
            return true;
        } else {
            return true;
        }
    }
    return message(text + closing, caption, Icon::Question, "&Yes|&No") == 1;
}

bool PaycheckOptions::year_end_ok() {
    auto& m = PaycheckModule();
    if (m.SELECTEMPLOYEES) return true;
    std::size_t restricted = 0;
    std::string month;
    for (const auto& e : m.AVListQueue)
        if (Restricted(e, posting_month_)) {
            ++restricted;
            month = RestrictedMonth(e);
        }
    if (!restricted) return true;
    const std::string tail =
        ". The checks CANNOT |be posted to the selected fiscal period. Please either change the|"
        "fiscal period to " +
        month +
        " or void the timesheets and re-post them|with the proper "
        "tax setting.";
    if (restricted == m.AVListQueue.records()) {
        message(
            "Taxes for all employees were calculated based on YOUR INDICATION|that the checks were to be "
            "posted "
            "to " +
                month + tail,
            "Checks Must Be Posted to " + month, Icon::Exclamation);
        return false;
    }
    return message(
               "Checks will not be printed for the employees showing in Gray in the |list box. ||Taxes for "
               "these employees were calculated based on YOUR INDICATION|that the checks were to be posted "
               "to " +
                   month +
                   ". These checks CANNOT |be posted to the selected fiscal period. Please either "
                   "change the|fiscal period to " +
                   month +
                   " or void the timesheets and re-post them|with the proper tax setting.||Do you want to "
                   "proceed and print the authorized checks at this time?",
               "Proceed with Printing Authorized Checks?", Icon::Question, "&Proceed|&Cancel") == 1;
}

namespace {

// The unpaid paychecks an entry of the run stands for.
std::vector<PRTransRecord> run_entry_paychecks(const PayListEntry& e) {
    std::vector<PRTransRecord> out;
    auto& tr = Access_PRTrans();
    if (PaycheckModule().SEPARATECHECKS) {
        PRTR = PRTransRecord{};
        PRTR.TransID = e.TransID;
        if (tr.TryFetch(PRTR_KEYTRANSID) == Level::Benign && PRTR.Paid == 0) out.push_back(PRTR);
        return out;
    }
    tr.Clear();
    PRTR.EmployeeID = e.EmployeeID;
    tr.Set(PRTR_KEYEMPLOYEEID, PRTR_KEYEMPLOYEEID);
    while (tr.Next() == Level::Benign && PRTR.EmployeeID == e.EmployeeID)
        if (PRTR.Paid == 0 && PRTR.Voided == 0) out.push_back(PRTR);
    return out;
}

int posted_year(const PRTransRecord& t) {
    return posting::PaycheckTaxYear(t.PeriodEndDate, t.PayMonth.clip());
}

std::string run_employee_name(std::uint32_t id) {
    PRE = PREmpRecord{};
    PRE.EmployeeID = id;
    if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) return {};
    return trim(PRE.FirstName.clip() + " " + PRE.LastName.clip());
}

}  // namespace

// Wages are taxed in the year they are paid: a paycheck posted for another year than the check
// date's is not paid by this run (the row builder leaves it out) and is named here.
bool PaycheckOptions::tax_year_ok() {
    auto& m = PaycheckModule();
    const int year = year_of(m.CHECKDATE);
    std::map<int, std::vector<PRTransRecord>> others;
    bool payable = false;
    for (const auto& e : printing_entries())
        for (const PRTransRecord& t : run_entry_paychecks(e)) {
            if (posted_year(t) == year)
                payable = true;
            else
                others[posted_year(t)].push_back(t);
        }
    if (others.empty()) return true;
    std::string text;
    for (const auto& [posted, list] : others) {
        if (!text.empty()) text += "||";
        const std::size_t n = list.size();
        text += std::to_string(n) + (n == 1 ? " paycheck was" : " paychecks were") + " posted for " +
                std::to_string(posted) + " and cannot be paid with a check dated " +
                clip(format_date(m.CHECKDATE, "@d02")) + "; change the check date or post " +
                (n == 1 ? "it" : "them") + " again.|";
        for (const PRTransRecord& t : list)
            text += "|(" + std::to_string(t.EmployeeID) + ") " + run_employee_name(t.EmployeeID) +
                    ", period end " + clip(format_date(t.PeriodEndDate, "@d02"));
    }
    message(text, "Paychecks of Another Year", Icon::Exclamation);
    return payable;
}

// An entry whose paychecks are all of another year gets no check.
void PaycheckOptions::drop_unpayable_entries() {
    auto& q = PaycheckModule().PayListQueue;
    const int year = year_of(PaycheckModule().CHECKDATE);
    for (std::size_t i = q.records(); i >= 1; --i) {
        (void)q.get(i);
        const auto list = run_entry_paychecks(q.buffer());
        if (std::none_of(list.begin(), list.end(),
                         [&](const PRTransRecord& t) { return posted_year(t) == year; }))
            (void)q.remove();
    }
}

// A check dated before the period it pays is asked about; No prints nothing.
bool PaycheckOptions::check_date_ok() {
    auto& m = PaycheckModule();
    const int year = year_of(m.CHECKDATE);
    std::size_t early = 0;
    Day latest = 0;
    for (const auto& e : printing_entries())
        for (const PRTransRecord& t : run_entry_paychecks(e))
            if (posted_year(t) == year && t.PeriodEndDate > m.CHECKDATE) {
                ++early;
                latest = std::max(latest, t.PeriodEndDate);
            }
    if (!early) return true;
    return message("The check date " + clip(format_date(m.CHECKDATE, "@d01")) +
                       " comes before the period end " + clip(format_date(latest, "@d01")) + " of " +
                       std::to_string(early) + " paycheck" + (early == 1 ? "" : "s") + ". Print them anyway?",
                   "Check Date", Icon::Question, BUTTON_YES | BUTTON_NO, BUTTON_NO) == BUTTON_YES;
}

bool PaycheckOptions::routing_ok(bool preview) {
    bool paper = false, deposit = false;
    for (const auto& e : printing_entries()) (e.DirectDeposit ? deposit : paper) = true;
    const auto missing_routing = [](const std::string& what, const std::string& account) {
        message("The system has detected that the selected " + what +
                    " does not contain a valid ABA Routing number. "
                    "|Please correct this situation by selecting Accounts |from the General Ledger menu and "
                    "providing a "
                    "routing |number for Account " +
                    account + ".",
                "Missing Routing Number", Icon::Exclamation);
    };
    if (paper && PaycheckModule().CheckFormat.clip() == "Magnetic") {
        if (!preview && checking().empty()) {
            message("Please specify a checking account.", "Missing Checking Account", Icon::Exclamation);
            select("?LOC:CHECKINGACCOUNT");
            return false;
        }
        if (!bank_routing_ok(checking())) {
            missing_routing("check printing |account", checking());
            return false;
        }
    }
    if (deposit) {
        const std::string dd = clip(DDCASHACCOUNT);
        if (!preview && dd.empty()) {
            message("Please specify a Direct Deposit Cash account.", "Missing Account", Icon::Exclamation);
            select("?DDCASHACCOUNT");
            return false;
        }
        if (!bank_routing_ok(dd)) {
            missing_routing("Direct Deposit |Cash account", dd);
            return false;
        }
    }
    return true;
}

bool PaycheckOptions::posting_period_ok() {
    auto& m = PaycheckModule();
    GLF = GLFISCALRecord{};
    GLF.FiscalPeriod = m.POSTINGFP;
    if (Access_GLFISCAL().TryFetch(GLF_KEYFISCALPERIODUP) != Level::Benign) {
        warn_audibly();
        message("The selected Fiscal Period is invalid.  |Please select a valid period.",
                "Invalid Fiscal Period", Icon::Exclamation);
        return false;
    }
    const GLFISCALRecord period = GLF;
    if (period.Status.clip() != "O") {
        warn_audibly();
        message(
            "The Selected Fiscal Period is closed to |new transactions.  Please enter a new |fiscal period.",
            "Closed Fiscal Period", Icon::Exclamation);
        return false;
    }
    if (m.POSTINGFP > CURRENTFISCALPERIOD) {
        warn_audibly();
        // The label of a period is its description here: the ledger keeps no other.
        const std::string label = period.Description.clip();
        if (message("  A future Fiscal Period (" + std::to_string(m.POSTINGFP) + " - " + label +
                        ")|was selected.||" +
                        "Would you like to set the Current Fiscal Period |to this new Fiscal Period?",
                    "Future Fiscal Period", Icon::Question, BUTTON_YES | BUTTON_NO,
                    BUTTON_YES) == BUTTON_YES) {
            CURRENTFISCALPERIOD = m.POSTINGFP;
            CURRENTFPLABEL = label;
        }
    }
    if (m.CHECKDATE < period.StartDate || m.CHECKDATE > period.EndDate) {
        if (message("The selected check date does not fall |within the selected fiscal period.  |Are you "
                    "sure you "
                    "wish to proceed?",
                    "Date - Fiscal Period Mismatch", Icon::Question, BUTTON_YES | BUTTON_NO,
                    BUTTON_NO) != BUTTON_YES)
            return false;
    }
    m.CheckRunYear = static_cast<std::uint16_t>(year_of(period.StartDate));
    return true;
}

bool PaycheckOptions::missing_accounts_ok(bool preview) {
    if (account_exists(company().MissingAccounts.clip())) return true;
    message(
        preview
            ? "The ''Missing Accounts'' account specified in your |accounting setup screen is not a valid "
              "General |Ledger account.  This check run cannot proceed |until the situation is remedied."
            : "The ''Missing Accounts'' account specified |in your accounting setup screen is not a valid "
              "General Ledger account.  This check |run cannot proceed until the situation is |remedied.",
        "Missing Accounts", Icon::Exclamation);
    return false;
}

bool PaycheckOptions::direct_deposit_setup_ok() {
    for (const auto& e : printing_entries()) {
        if (e.Name.clip().find("(Direct)") == std::string::npos) continue;
        PRE = PREmpRecord{};
        PRE.EmployeeID = e.EmployeeID;
        if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign || PRE.DirectDepositFullAmt != 1)
            continue;
        bool ok = !PRE.DirectDepAccountNumber.empty();
        if (ok) {
            PRDD = PRDDepRecord{};
            PRDD.RECORDID =
                static_cast<std::uint32_t>(Decimal::from_text(PRE.DirectDepAccountNumber.clip()).to_int64());
            ok = Access_PRDDep().TryFetch(PRDD_KEYRECORDID) == Level::Benign &&
                 PRDD.EMPLOYEEID == e.EmployeeID;
        }
        if (ok) continue;
        const std::string who =
            ("(" + std::to_string(e.EmployeeID) + ") " + PRE.FullName.clip()).substr(0, 32);
        message(
            "Direct Deposit Setup has not been completed properly|for Employee " + who + ".|" +
                "Select Employees from the Payroll menu, select this|employee, and click Change. On the "
                "Rates "
                "tab, click|the Direct Deposit Information button. Specify which|employee bank account will "
                "receive the direct deposit|funds.",
            "Incomplete Setup Detected", Icon::Exclamation);
        return false;
    }
    return true;
}

bool PaycheckOptions::other_user_busy() {
    auto& net = Access_NetUser();
    net.Set();
    while (net.Next() == Level::Benign) {
        if (NET.USERID.clip() == UserID.clip() || NET.COMPANYID.clip() != COMPANYID.clip()) continue;
        if (NET.ACTIVITY.empty()) continue;
        const std::string activity = NET.ACTIVITY.clip();
        USR = UserFileRecord{};
        USR.USERID = NET.USERID.clip();
        (void)Access_UserFile().TryFetch(USR_KEYUSERID);
        const std::string last = USR.LastName.clip();
        message("Right now " + USR.FirstName.clip() + " " +
                    (last.empty() ? std::string() : last.substr(0, 1)) + ". is " + activity +
                    ".|You may print checks when they are finished.",
                "Please Wait ...", Icon::Information);
        return true;
    }
    return false;
}

// Announces the run and checks the data; false when it cannot run.
bool PaycheckOptions::open_run() {
    save_print_height();
    if (other_user_busy()) return false;
    (void)put_ini(COMPANYID.clip(), "Posting Alert", "0", join_path(clip(CONTROLPATH), "NetNotify.ini"));
    set_activity(kActivity);
    CLOSEALL = 0;
    (void)call("DATAINTEGRITYPROGRESS");
    if (CLOSEALL == 9) {
        CLOSEALL = 0;
        return false;
    }
    if (const std::string failed = PrepareCheckRunFiles(); !failed.empty()) {
        message("ACCESS:" + failed + ".UseFile() failed", "Error", Icon::Exclamation);
        return false;
    }
    return true;
}

// The run's one transaction, begun once the check stock and voucher paper are loaded: while the
// clerk loads paper the other stations keep saving.
bool PaycheckOptions::begin_run() {
    // The other stations are told who holds the company while the run's transaction is open.
    const data::LockHolderText holder(data::signed_in_user() +
                                      " is printing checks; try again when the run has finished");
    if (BeginCheckRunTransaction()) return true;
    message("The system could not process your check |printing request, please call support.",
            "File Logout Failed", Icon::Exclamation);
    return false;
}

// A run cancelled on the way: its open transaction rolled back, or what it committed undone.
// False when the undo was refused (told): the run stands.
bool PaycheckOptions::end_cancelled_run(const std::vector<PrintedCheck>& spoiled) {
    ForgetVoucherPaper();
    if (CheckRunTransactionOpen()) {
        if (!RollBackCheckRun())
            message(
                "The system was unable to properly Undo |the check posting, please call for |technical "
                "support",
                "ROLLBACK failed, P/R Check Posting", Icon::Exclamation);
    } else if (const std::string why = UndoCheckRun(); !why.empty()) {
        message(why, "Check Run Not Undone", Icon::Exclamation);
        return false;
    }
    keep_spoiled_numbers(spoiled);
    FillPaycheckLists();
    return true;
}

// The checks this run printed on forms: its paychecks marked in print, by check number (vouchers,
// numbered apart, are not checks).
std::vector<PaycheckOptions::PrintedCheck> PaycheckOptions::printed_checks() const {
    std::vector<PrintedCheck> out;
    std::vector<std::uint32_t> seen;
    auto& tr = Access_PRTrans();
    for (const PayListEntry& e : PaycheckModule().PayListQueue) {
        if (std::find(seen.begin(), seen.end(), e.EmployeeID) != seen.end()) continue;
        seen.push_back(e.EmployeeID);
        tr.Clear();
        PRTR.EmployeeID = e.EmployeeID;
        PRTR.FPPaid = 0;
        tr.Set(PRTR_KEYEMPLOYEEFPPAID, PRTR_KEYEMPLOYEEFPPAID);
        while (tr.Next() == Level::Benign && PRTR.EmployeeID == e.EmployeeID && PRTR.FPPaid == 0) {
            const std::string number = PRTR.CheckNo.clip();
            const bool digits =
                !number.empty() && number.size() <= 15 &&
                std::all_of(number.begin(), number.end(), [](unsigned char c) { return std::isdigit(c); });
            if (PRTR.Paid != 2 || !digits || (PRTR.DirectDeposit != 0 && !FORCEPAYCHECKS)) continue;
            auto same = std::find_if(out.begin(), out.end(),
                                     [&](const PrintedCheck& c) { return c.number == number; });
            if (same == out.end())
                out.push_back({number, Decimal(PRTR.NetPay)});
            else
                same->net += Decimal(PRTR.NetPay);
        }
    }
    return out;
}

// Forms printed before a cancel are spent: the account's next number goes past them, so they are
// not offered again, and each is logged as spoiled.
void PaycheckOptions::keep_spoiled_numbers(const std::vector<PrintedCheck>& spoiled) {
    if (spoiled.empty()) return;
    std::int64_t highest = 0;
    for (const PrintedCheck& c : spoiled) highest = std::max<std::int64_t>(highest, std::stoll(c.number));
    data::UnitOfWork work({&Access_GLMaster(), &Access_PostLog()});
    if (!work) return;
    bool ok = true;
    GLM = GLMasterRecord{};
    GLM.Account = checking();
    if (Access_GLMaster().TryFetch(GLM_KEYACCOUNT) == Level::Benign &&
        Decimal(GLM.NextCheckNumber) <= Decimal(highest)) {
        GLM.NextCheckNumber = Decimal(highest + 1);
        ok = Access_GLMaster().TryUpdate() == Level::Benign;
    }
    for (const PrintedCheck& c : spoiled) {
        if (!ok) break;
        ok = log_spoiled("Check " + c.number + " spoiled: the check run was cancelled after printing", c.net);
    }
    if (ok && work.Commit() == Level::Benign) return;
    message(data::error() + "|The checks printed before the cancel (" + spoiled.front().number + " to " +
                spoiled.back().number + ") could not be recorded: do not use their numbers again.",
            "Paycheck Printing", Icon::Exclamation);
}

// The paper prompt of the kind asked, again while it comes back cancelled and the user does not
// confirm the cancel; false when the run was cancelled (and rolled back or undone). At the
// plain-paper prompt the checks are printed and the run written; a refused undo leaves it
// standing.
bool PaycheckOptions::check_stock_loaded(const char* kind) {
    auto& m = PaycheckModule();
    m.PaperKind = kind;
    for (;;) {
        m.CheckRunCancelled = 1;
        (void)call("SwapPaperWindow");
        if (m.CheckRunCancelled != 1) return true;
        if (cancel_confirmed()) {
            // at the plain paper the run is written: every form it printed is spent
            return !end_cancelled_run(std::string_view(kind) == "P" ? spent_ : std::vector<PrintedCheck>{});
        }
    }
}

// The voucher paper, asked before the run takes the lock, with the check stock's cancel
// confirmation; false when the run was cancelled.
bool PaycheckOptions::voucher_paper_loaded() {
    for (;;) {
        if (!AskVoucherPaperAhead().cancelled) return true;
        if (cancel_confirmed()) {
            end_cancelled_run();
            return false;
        }
    }
}

// The window's numbers are a proposal, taken under the run's lock: numbers another station's run
// used since the window read its account's next number are passed over, and the clerk told. A
// number typed below what the window read is the clerk's choice and kept.
void PaycheckOptions::take_run_numbers() {
    const auto take = [](const std::string& account, bool voucher, const Decimal& seen, Decimal& number) {
        GLM = GLMasterRecord{};
        GLM.Account = account;
        if (account.empty() || Access_GLMaster().TryFetch(GLM_KEYACCOUNT) != Level::Benign) return;
        const Decimal next = voucher ? Decimal(GLM.NextVoucherNumber) : Decimal(GLM.NextCheckNumber);
        if (number < seen || number >= next) return;
        message(std::string(voucher ? "Voucher " : "Check ") + number.to_string() +
                    " was used by another station; this run's " + (voucher ? "vouchers" : "checks") +
                    " are numbered from " + next.to_string() + ".",
                "Paycheck Printing", Icon::Information);
        number = next;
    };
    auto& m = PaycheckModule();
    Decimal check = m.FIRSTCHECK;
    take(checking(), false, seen_next_check_, check);
    m.FIRSTCHECK = check;
    if (VoucherPaper* vouchers = VoucherPaperAhead(); vouchers && vouchers->blank) {
        take(clip(DDCASHACCOUNT), true, seen_next_voucher_, vouchers->first);
        m.VOUCHERNUMBER = vouchers->first;
    }
}

void PaycheckOptions::move_to_pay_list(bool restricted_too) {
    auto& m = PaycheckModule();
    if (m.SELECTEMPLOYEES) return;
    auto& q = m.AVListQueue;
    for (std::size_t i = 1; i <= q.records();) {
        if (!restricted_too && Restricted(q.at(i), posting_month_)) {
            ++i;
            continue;
        }
        (void)MoveEntry(q, i, m.PayListQueue);
    }
    SortByName(m.PayListQueue);
}

// The run's log row goes with the run: written inside its transaction, so a run rolled back
// leaves none.
void PaycheckOptions::log_run() {
    auto& log = Access_CheckLog();
    if (log.PrimeRecord() != Level::Benign) {
        message(data::warning_error_text() + " Autoincrementing CheckLog", "Error", Icon::Exclamation);
        return;
    }
    CKL.Module = "PR";
    CKL.LogDate = today();
    CKL.UserID = UserID.clip();
    CKL.Flag = 1;
    CKL.Number1 = 0;
    CKL.Number2 = 0;
    if (log.TryInsert() != Level::Benign)
        message(data::warning_error_text() + " Inserting CheckLog", "Error", Icon::Exclamation);
}

// The posting controller ends the run's transaction. The account keeps its full width.
void PaycheckOptions::hand_off(int preview) {
    auto& m = PaycheckModule();
    POSTTYPE = 7;
    GLOBALDATE = m.CHECKDATE;
    ACCOUNTFIELD = checking();
    SELECTEDFISCALPERIOD = m.POSTINGFP;
    DECIMALVARIABLE = Decimal(preview);
    (void)call("POSTINGCONTROL");
    // A controller that left the run open has recorded nothing: nothing of the run may stay.
    if (CheckRunTransactionOpen()) (void)RollBackCheckRun();
    CheckRunTransactionEnded(POSTTYPE == 99 && !preview);
}

void PaycheckOptions::after_posting() {
    if (POSTTYPE != 99) return;
    (void)call("AttachPaycheckPDFs");
    // The run's vouchers are mailed when the user's set-up asks for it; a designed layout makes
    // no voucher files to send.
    auto& m = PaycheckModule();
    if (m.VoucherEmailQueue.records() == 0 || text_equal(m.CheckFormat.view(), "Vellumark")) return;
    USR = UserFileRecord{};
    USR.USERID = UserID.clip();
    if (Access_UserFile().TryFetch(USR_KEYUSERID) != Level::Benign || USR.EmailVouchersAfterRun != 1) return;
    DECIMALVARIABLE = Decimal(0);
    ReportFilter = "Paychecks";
    (void)call("EmailVouchers");
}

// ----- the runs -----

void PaycheckOptions::print_run() {
    window_.update();
    auto& m = PaycheckModule();
    if (core::RefusePayrollReadOnly()) return;
    if (!export_setup_ok()) return;
    if (!m.SELECTEMPLOYEES && m.AVListQueue.records() == 0) {
        message("No timesheets have been posted for paycheck printing.", "Cannot Print Checks",
                Icon::Exclamation);
        return;
    }
    if (printing_entries().records() == 0) {
        message("No employees have been selected |for paycheck printing.", "No Employees Selected",
                Icon::Exclamation);
        return;
    }
    if (!year_end_ok() || !tax_year_ok() || !check_date_ok() || !routing_ok(false) || !posting_period_ok() ||
        !missing_accounts_ok(false) || !direct_deposit_setup_ok())
        return;
    if (!open_run()) return;
    move_to_pay_list(false);
    drop_unpayable_entries();
    SELECTEDFISCALPERIOD = m.POSTINGFP;
    m.AlignmentRun = 0;
    ACCOUNTFIELD = checking();
    if (!check_stock_loaded("C") || !voucher_paper_loaded()) return;
    // The checks print straight to the printer: one that is not there is told before anything is
    // held or numbered (the paper prompts' Print Setup may have chosen it).
    if (PREVIEWCHECKS != 1 && !report::printer_ready("Paycheck Printing")) {
        end_cancelled_run();
        return;
    }
    StartCheckRun();
    if (!begin_run()) {
        ForgetVoucherPaper();
        return;
    }
    take_run_numbers();
    log_run();
    m.RunUndone = 0;
    const int copies = company().PRCheckCopies % 10;
    if (!print_checks()) return;
    spent_ = printed_checks();
    NoteRunExport(checking());
    hand_off(0);
    if (POSTTYPE != 99) {
        close(framework::RequestCompleted);
        return;
    }
    // The run is written and the company free again: the clerk looks over the forms.
    run_journal_ = company().LastPostingJournalNo;
    if (copies < 2) confirm_printing();
    if (m.RunUndone) {
        EndCheckRun();
        close(framework::RequestCompleted);
        return;
    }
    const bool stands = check_stock_loaded("P");
    EndCheckRun();
    if (!stands) return;  // undone at the plain paper: the window stays
    after_posting();
    close(framework::RequestCompleted);
}

// The printing of the run's transaction; false when it was cancelled (and rolled back).
bool PaycheckOptions::print_checks() {
    auto& m = PaycheckModule();
    for (;;) {
        DECIMALVARIABLE = Decimal(0);
        m.CheckRunCancelled = 0;
        PrintCheckServer();
        if (!m.CheckRunCancelled) return true;
        // at the voucher paper: the checks are printed already
        if (cancel_confirmed()) {
            end_cancelled_run(printed_checks());
            return false;
        }
    }
}

// "Did all checks print properly?", asked once the run is written: No opens the reprint window,
// whose reprint is a run of its own, and asks again after it.
void PaycheckOptions::confirm_printing() {
    auto& m = PaycheckModule();
    for (;;) {
        if (message("Did all checks print properly?", "Paycheck Printing", Icon::Question, "&Yes|&No") == 1)
            return;
        m.ReprintFinished = 0;
        (void)CheckReprintWindow();
        if (m.RunUndone || m.ReprintFinished) return;
        reprint_checks();
    }
}

namespace {

// A paycheck of the run printed again: its paycheck and the number its spoiled form carried.
struct Reprinted {
    std::int32_t trans_id = 0;
    std::uint32_t employee = 0;
    std::string spoiled, number;
    bool voucher = false;
};

// The run's paychecks of the checks chosen to print again, as the run wrote them.
std::vector<Reprinted> reprinted_paychecks(std::uint32_t journal) {
    std::vector<Reprinted> out;
    auto& tr = Access_PRTrans();
    const bool separate = PaycheckModule().SEPARATECHECKS != 0;
    for (const PayListEntry& e : PaycheckModule().PayListQueue) {
        tr.Clear();
        PRTR.EmployeeID = e.EmployeeID;
        tr.Set(PRTR_KEYEMPLOYEEID, PRTR_KEYEMPLOYEEID);
        while (tr.Next() == Level::Benign && PRTR.EmployeeID == e.EmployeeID) {
            if (PRTR.Paid != 1 || PRTR.PaidJournalNo != static_cast<std::int32_t>(journal)) continue;
            if (separate && PRTR.TransID != e.TransID) continue;
            out.push_back({PRTR.TransID,
                           PRTR.EmployeeID,
                           PRTR.CheckNo.clip(),
                           {},
                           PRTR.DirectDeposit != 0 && !FORCEPAYCHECKS});
        }
    }
    return out;
}

// A paid mark no reader counts: a paycheck the reprint must not take up.
constexpr std::uint8_t kKeptOutOfReprint = 3;

// The unpaid paychecks of the employees whose checks print again (the row builder would take
// them up with the reprinted ones).
std::vector<std::int32_t> unpaid_paychecks_of_reprint() {
    std::vector<std::int32_t> out;
    if (PaycheckModule().SEPARATECHECKS) return out;
    auto& tr = Access_PRTrans();
    for (const PayListEntry& e : PaycheckModule().PayListQueue) {
        tr.Clear();
        PRTR.EmployeeID = e.EmployeeID;
        tr.Set(PRTR_KEYEMPLOYEEID, PRTR_KEYEMPLOYEEID);
        while (tr.Next() == Level::Benign && PRTR.EmployeeID == e.EmployeeID)
            if (PRTR.Paid == 0 && std::find(out.begin(), out.end(), PRTR.TransID) == out.end())
                out.push_back(PRTR.TransID);
    }
    return out;
}

bool fetch_paycheck(std::int32_t id) {
    PRTR = PRTransRecord{};
    PRTR.TransID = id;
    return Access_PRTrans().TryFetch(PRTR_KEYTRANSID) == Level::Benign;
}

// The payment's ledger rows of the run carry the number of the form that pays it.
bool renumber_ledger(std::uint32_t journal, const Reprinted& r) {
    auto& gl = Access_GLTrans();
    gl.Clear();
    GLT.JournalNo = Decimal(static_cast<std::int64_t>(journal));
    gl.Set(GLT_KEYJOURNALNO, GLT_KEYJOURNALNO);
    std::vector<std::int64_t> rows;
    while (gl.Next() == Level::Benign && GLT.JournalNo.value() == Decimal(static_cast<std::int64_t>(journal)))
        if (GLT.EmployeeID == r.employee && GLT.CheckNo.clip() == r.spoiled &&
            GLT.PRTransID == static_cast<std::uint32_t>(r.trans_id))
            rows.push_back(gl.Position());
    for (const std::int64_t row : rows) {
        if (gl.Reget(row) != Level::Benign) return false;
        GLT.CheckNo = r.number;
        if (gl.TryUpdate() != Level::Benign) return false;
    }
    return true;
}

}  // namespace

// A reprint is a run of its own, holding the company only while it writes: the chosen paychecks
// print on the next blank forms and take their numbers (on the paycheck, its ledger rows and the
// account's next number), and the spoiled forms' numbers are logged.
void PaycheckOptions::reprint_checks() {
    auto& m = PaycheckModule();
    for (;;) {
        if (!AskVoucherPaperAhead().cancelled) break;
        if (cancel_confirmed()) {
            ForgetVoucherPaper();
            return;
        }
    }
    if (!begin_run()) {
        ForgetVoucherPaper();
        return;
    }
    std::vector<Reprinted> chosen = reprinted_paychecks(run_journal_);
    // The row builder prints the paychecks marked in print, and an employee's unpaid ones with
    // them: one posted since the run is kept out of the reprint, marked apart until it ends.
    const std::vector<std::int32_t> unpaid = unpaid_paychecks_of_reprint();
    const auto mark = [](std::int32_t id, std::uint8_t paid) {
        if (!fetch_paycheck(id)) return false;
        PRTR.Paid = paid;
        return Access_PRTrans().TryUpdate() == Level::Benign;
    };
    bool ok = !chosen.empty();
    for (const std::int32_t id : unpaid) ok = ok && mark(id, kKeptOutOfReprint);
    for (const Reprinted& r : chosen) ok = ok && mark(r.trans_id, 2);
    if (ok) {
        DECIMALVARIABLE = Decimal(0);
        m.CheckRunCancelled = 0;
        PrintCheckServer();
        ok = !m.CheckRunCancelled;
    }
    for (Reprinted& r : chosen) {
        if (!ok || !fetch_paycheck(r.trans_id)) {
            ok = false;
            break;
        }
        r.number = PRTR.CheckNo.clip();
        PRTR.Paid = 1;
        ok = Access_PRTrans().TryUpdate() == Level::Benign && renumber_ledger(run_journal_, r) &&
             posting::raise_next_number(r.voucher ? clip(DDCASHACCOUNT) : checking(), r.number, r.voucher);
    }
    for (const std::int32_t id : unpaid) ok = ok && mark(id, 0);
    for (const Reprinted& r : chosen) {
        if (!ok) break;
        fetch_paycheck(r.trans_id);
        ok = log_spoiled(std::string(r.voucher ? "Voucher " : "Check ") + r.spoiled +
                             " spoiled: printed again as " + r.number,
                         Decimal(PRTR.NetPay));
    }
    ForgetVoucherPaper();
    if (!ok) {
        const std::string why = data::error();
        (void)RollBackCheckRun();
        if (!m.CheckRunCancelled)
            message(why + "|The checks could not be printed again: nothing of the reprint was recorded.",
                    "Paycheck Printing", Icon::Exclamation);
        return;
    }
    if (!CommitCheckRun()) {
        message(data::error() + "|The reprint could not be recorded: its forms are spoiled too.",
                "Paycheck Printing", Icon::Exclamation);
        return;
    }
    RewriteRunExport(run_journal_);
    const std::string folder = CheckFileFolder();
    for (const Reprinted& r : chosen) {
        if (r.spoiled == r.number) continue;
        (void)remove_file(folder + (r.voucher ? "Voucher #" : "Paycheck #") + r.spoiled + ".pdf");
        if (r.voucher) continue;
        const auto spent = std::find_if(spent_.begin(), spent_.end(),
                                        [&](const PrintedCheck& c) { return c.number == r.number; });
        if (spent == spent_.end()) {
            fetch_paycheck(r.trans_id);
            spent_.push_back({r.number, Decimal(PRTR.NetPay)});
        }
    }
}

void PaycheckOptions::preview_run() {
    window_.update();
    auto& m = PaycheckModule();
    if (!routing_ok(true)) return;
    if (printing_entries().records() == 0) {
        warn_audibly();
        message("No employees have been selected for paycheck printing.", "No Employees Selected",
                Icon::Exclamation);
        return;
    }
    if (!missing_accounts_ok(true) || !tax_year_ok() || !check_date_ok()) return;
    if (!open_run()) return;
    move_to_pay_list(true);
    drop_unpayable_entries();
    GLF = GLFISCALRecord{};
    GLF.FiscalPeriod = m.POSTINGFP;
    if (Access_GLFISCAL().TryFetch(GLF_KEYFISCALPERIODUP) == Level::Benign)
        m.CheckRunYear = static_cast<std::uint16_t>(year_of(GLF.StartDate));
    SELECTEDFISCALPERIOD = m.POSTINGFP;
    m.AlignmentRun = 0;
    m.PaperKind = "C";
    (void)call("SwapPaperWindow");
    (void)AskVoucherPaperAhead();
    if (!begin_run()) {
        ForgetVoucherPaper();
        return;
    }
    m.RunUndone = 0;
    DECIMALVARIABLE = Decimal(0);
    ACCOUNTFIELD = checking();
    const std::uint8_t previewing = PREVIEWCHECKS;
    const Decimal first = m.FIRSTCHECK;
    PREVIEWCHECKS = 1;
    PrintCheckServer();
    ForgetVoucherPaper();
    m.FIRSTCHECK = first;
    PREVIEWCHECKS = previewing;
    hand_off(1);
    // The preview's writing is rolled back: the plain paper is asked with the company free.
    m.PaperKind = "P";
    (void)call("SwapPaperWindow");
    FillPaycheckLists();
    set_activity("");
    window_.display();
}

void PaycheckOptions::alignment_run() {
    window_.update();
    // A sample check numbers check-print rows like a real one: read-only users print none.
    if (core::RefusePayrollReadOnly()) return;
    auto& m = PaycheckModule();
    save_print_height();
    DECIMALVARIABLE = Decimal(1);
    m.AlignmentRun = 1;
    m.PaperKind = "C";
    (void)call("SwapPaperWindow");
    PrintCheckServer();
    m.PaperKind = "P";
    (void)call("SwapPaperWindow");
    m.AlignmentRun = 0;
    if (message("Do you wish to increase the Next |Available Check Number by 1?", "Increase Check Number?",
                Icon::Question, "&Yes|&No") == 1)
        m.FIRSTCHECK = Decimal(m.FIRSTCHECK) + Decimal(1);
    CountChecks();
}

}  // namespace qal::paychecks
