// "Paycheck Printing": the unpaid list and the pay list, their numbers and counts, the posting
// period's year-end restriction, the accounts and the check stock.
#include <string>

#include "paychecks/run/PayListRows.h"
#include "paychecks/run/PaycheckOptions.h"
#include "platform/data/errors.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLBal.h"
#include "platform/data/records/GLBank.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/GLTrans.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/runtime/message.h"

namespace qal::paychecks {

namespace {

using data::Level;

constexpr PayColumn kUnpaidColumns[] = {PayColumn::TagIcon, PayColumn::Employee, PayColumn::Name,
                                        PayColumn::NetAmount, PayColumn::CheckNumber};
constexpr PayColumn kPayColumns[] = {PayColumn::TagIcon, PayColumn::Employee, PayColumn::Name};

// Stocks whose laser print position can be set.
constexpr const char* kLaserStocks[] = {"6139", "6185", "6199", "6290", "Magn", "6130"};

// The name sorted on: last, first and middle names without blanks, a "JR." or "SR." typed into
// them moved to the end.
std::string sort_name() {
    std::string s;
    for (char c : PRE.LastName.clip() + PRE.FirstName.clip() + PRE.Middle.clip())
        if (c != ' ') s += c;
    for (const char* suffix : {"JR.", "SR."}) {
        const auto at = upper(s).find(suffix);
        if (at == std::string::npos) continue;
        const std::string found = s.substr(at, 3);
        s.erase(at, 3);
        s += found;
        break;
    }
    return s;
}

// First name, middle initial and last name; a blank part leaves no blank behind.
std::string display_name() {
    std::string name = PRE.FirstName.clip();
    const auto add = [&name](const std::string& part) {
        if (part.empty()) return;
        if (!name.empty()) name += " ";
        name += part;
    };
    if (!PRE.Middle.empty()) add(PRE.Middle.clip().substr(0, 1) + ".");
    add(PRE.LastName.clip());
    return name;
}

}  // namespace

void PaycheckOptions::FillPaycheckLists() {
    auto& m = PaycheckModule();
    bool deposits = false;
    if (!FORCEPAYCHECKS) {
        auto& emp = Access_PREmp();
        emp.Set();
        while (emp.Next() == Level::Benign && !deposits)
            deposits = PRE.DirectDeposit == 1 && PRE.DirectDepositFullAmt == 1;
    }
    m.AVListQueue.free();
    m.PayListQueue.free();
    bool executives_left_out = false;
    std::vector<PRTransRecord> unpaid;
    {
        auto& tr = Access_PRTrans();
        PRTR = PRTransRecord{};
        PRTR.Paid = 0;
        tr.Set(PRTR_KEYPAID, PRTR_KEYPAID);
        while (tr.Next() == Level::Benign && PRTR.Paid == 0) unpaid.push_back(PRTR);
    }
    for (const PRTransRecord& check : unpaid) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = check.EmployeeID;
        if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) continue;
        if (PRE.PendingPayFlag == 0) {
            PRE.PendingPayFlag = 1;
            (void)Access_PREmp().TryUpdate();
        }
        if (PRE.Executive == 1 && !EXECPR) {
            executives_left_out = true;
            continue;
        }
        auto& q = m.AVListQueue;
        bool merged = false;
        for (std::size_t i = 1; i <= q.records() && !merged; ++i) {
            (void)q.get(i);
            const bool same = m.SEPARATECHECKS ? q.buffer().TransID == check.TransID
                                               : q.buffer().EmployeeID == check.EmployeeID;
            if (!same) continue;
            q.buffer().NetAmount = Decimal(q.buffer().NetAmount) + Decimal(check.NetPay);
            (void)q.put();
            merged = true;
        }
        if (merged) continue;
        PayListEntry e;
        e.TransID = check.TransID;
        e.EmployeeID = check.EmployeeID;
        std::string name = display_name();
        e.ShortName = name;
        if (!PRE.Suffix.empty()) name += ", " + PRE.Suffix.clip();
        if (deposits) {
            e.DirectDeposit = PRE.DirectDeposit == 1 && PRE.DirectDepositFullAmt == 1 ? 1 : 0;
            name += e.DirectDeposit ? "  (Direct)" : "  (Check)";
        }
        e.Name = name;
        e.SortName = sort_name();
        e.Email = PRE.Email.clip();
        e.AVMessage = PRE.PaycheckMessage.clip();
        e.YearEnd = check.PayMonth.clip();
        e.NetAmount = check.NetPay;
        q.add(e);
    }
    control("?EXECPROMPT").hidden = !executives_left_out;
    SortByDepositAndName(m.AVListQueue);
    NumberUnpaidChecks();
    show_lists();
    CountChecks();
    if (unpaid_->size()) unpaid_->select(1);
    show_entry_message();
}

void PaycheckOptions::NumberUnpaidChecks() {
    auto& m = PaycheckModule();
    Decimal check = m.FIRSTCHECK, voucher = m.VOUCHERNUMBER;
    auto& q = m.AVListQueue;
    for (std::size_t i = 1; i <= q.records(); ++i) {
        (void)q.get(i);
        auto& e = q.buffer();
        if (e.Name.clip().find("(Direct)") != std::string::npos) {
            e.CheckNumber = "DD" + voucher.to_string();
            voucher += Decimal(1);
        } else {
            e.CheckNumber = check.to_string();
            check += Decimal(1);
        }
        (void)q.put();
    }
}

void PaycheckOptions::CountChecks() {
    auto& m = PaycheckModule();
    const auto& q = m.SELECTEMPLOYEES ? m.PayListQueue : m.AVListQueue;
    long count = 0;
    for (const auto& e : q)
        if (!e.DirectDeposit || include_vouchers_) ++count;
    total_checks_ = std::to_string(count);
    const Decimal first = m.FIRSTCHECK;
    highest_number_ =
        count ? (first + Decimal(static_cast<std::int64_t>(count - 1))).to_string() : first.to_string();
    window_.display();
}

void PaycheckOptions::show_lists() {
    auto& m = PaycheckModule();
    ShowPayList(*unpaid_, m.AVListQueue, kUnpaidColumns, posting_month_);
    ShowPayList(*pay_, m.PayListQueue, kPayColumns);
    window_.display();
}

int PaycheckOptions::fiscal_month(std::uint16_t period) {
    GLF = GLFISCALRecord{};
    GLF.FiscalPeriod = period;
    if (Access_GLFISCAL().TryFetch(GLF_KEYFISCALPERIODUP) != Level::Benign) return 0;
    return month_of(GLF.EndDate);
}

std::uint16_t PaycheckOptions::last_fiscal_period() {
    auto& f = Access_GLFISCAL();
    f.Set(GLF_KEYFISCALPERIODDOWN);
    return f.Next() == Level::Benign ? GLF.FiscalPeriod : 0;
}

void PaycheckOptions::ApplyPostingPeriod() {
    auto& m = PaycheckModule();
    GLF = GLFISCALRecord{};
    GLF.FiscalPeriod = m.POSTINGFP;
    if (Access_GLFISCAL().TryFetch(GLF_KEYFISCALPERIODUP) != Level::Benign) {
        period_description_ = "";
        posting_month_ = 0;
    } else {
        period_description_ = GLF.Description.str();
        posting_month_ = month_of(GLF.EndDate);
    }
    if (posting_month_ == 1 || posting_month_ == 12) {
        auto& pay = m.PayListQueue;
        for (std::size_t i = pay.records(); i >= 1; --i)
            if (Restricted(pay.at(i), posting_month_)) (void)MoveEntry(pay, i, m.AVListQueue);
    }
    SortByDepositAndName(m.AVListQueue);
    show_lists();
    CountChecks();
}

void PaycheckOptions::LoadCheckFormat() {
    auto& m = PaycheckModule();
    m.CheckFormat = SYS.PRCheckFormat.str();
    m.CheckLayoutFile = SYS.PRCheckFilename.str();
    auto& bank = Access_GLBank();
    GLBK = GLBankRecord{};
    GLBK.Account = checking();
    if (!checking().empty() && bank.TryFetch(GLBK_KEYACCOUNT) == Level::Benign) {
        if (GLBK.CheckFormat.empty()) {
            GLBK.CheckFormat = "Default";
            if (bank.TryUpdate() != Level::Benign)
                message(data::warning_error_text() + " Saving GLBank", "Error", Icon::Exclamation);
        }
        if (GLBK.CheckFormat.clip() != "Default") {
            m.CheckFormat = GLBK.CheckFormat.str();
            m.CheckLayoutFile = GLBK.LayoutFile.str();
        }
    }
    const std::string stock = m.CheckFormat.clip().substr(0, 4);
    bool laser = false;
    for (const char* s : kLaserStocks) laser = laser || stock == s;
    control("?PRINTHEIGHT").hidden = !laser;
    control("?PRINTHEIGHT:PROMPT").hidden = !laser;
    if (laser && m.PRINTHEIGHT.empty()) m.PRINTHEIGHT = "Normal";
}

Decimal PaycheckOptions::balance(const std::string& account) {
    const std::uint16_t period = last_fiscal_period();
    GLB = GLBalRecord{};
    GLB.Account = account;
    GLB.FiscalPeriod = period;
    return Access_GLBal().TryFetch(GLB_KEYACCOUNTPERIOD) == Level::Benign ? Decimal(GLB.Balance) : Decimal();
}

bool PaycheckOptions::account_exists(const std::string& account) {
    GLM = GLMasterRecord{};
    GLM.Account = account;
    return !clip(account).empty() && Access_GLMaster().TryFetch(GLM_KEYACCOUNT) == Level::Benign;
}

void PaycheckOptions::checking_accepted() {
    window_.update();
    auto& m = PaycheckModule();
    if (balances_right_) account_balance_ = balance(checking());
    if (account_exists(checking())) m.FIRSTCHECK = seen_next_check_ = Decimal(GLM.NextCheckNumber);
    SYS = SystemsRecord{};
    Access_Systems().Set();
    if (Access_Systems().Next() != Level::Benign) SYS = SystemsRecord{};
    LoadCheckFormat();
    CountChecks();
}

void PaycheckOptions::dd_cash_accepted() {
    window_.update();
    auto& m = PaycheckModule();
    if (balances_right_) dd_balance_ = balance(clip(DDCASHACCOUNT));
    if (account_exists(clip(DDCASHACCOUNT)))
        m.VOUCHERNUMBER = seen_next_voucher_ = Decimal(GLM.NextVoucherNumber);
    window_.display();
}

// A first check number already posted to the checking account is only warned about.
bool PaycheckOptions::first_check_accepted() {
    window_.update();
    auto& m = PaycheckModule();
    const std::string number = Decimal(m.FIRSTCHECK).to_string();
    auto& gl = Access_GLTrans();
    GLT = GLTransRecord{};
    GLT.CheckNo = number;
    gl.Set(GLT_KEYCHECKNO, GLT_KEYCHECKNO);
    bool posted = false;
    while (!posted && gl.Next() == Level::Benign && GLT.CheckNo.clip() == number)
        posted = GLT.Account.clip() == checking();
    if (posted && message("Check Number " + number + " for account " + checking() +
                              "|has already been posted.  Are you sure you want|to use this check number?",
                          "Duplicate Check Number Warning", Icon::Exclamation, "&Yes|&No", 2) != 1) {
        m.FIRSTCHECK = Decimal();
        window_.display();
        select("?FIRSTCHECK");
        return false;
    }
    CountChecks();
    return true;
}

// ----- moving and tagging -----

void PaycheckOptions::add_entry(int row) {
    auto& m = PaycheckModule();
    if (!m.SELECTEMPLOYEES || row < 1 || static_cast<std::size_t>(row) > m.AVListQueue.records()) return;
    const PayListEntry e = m.AVListQueue.at(static_cast<std::size_t>(row));
    if (Restricted(e, posting_month_)) {
        const std::string month = RestrictedMonth(e);
        message(
            "Taxes for this employee were calculated based on YOUR INDICATION|that the check was to be "
            "posted to " +
                month +
                ". The check CANNOT |be posted to the selected fiscal period. Please either change the|" +
                "fiscal period to " + month +
                " or void the timesheet and re-post it|with the proper tax setting.",
            "Check Must Be Posted to " + month, Icon::Information);
        return;
    }
    (void)MoveEntry(m.AVListQueue, static_cast<std::size_t>(row), m.PayListQueue);
    SortByDepositAndName(m.PayListQueue);
    show_lists();
    CountChecks();
    if (const auto at = FindEmployee(m.PayListQueue, e.EmployeeID)) pay_->select(static_cast<int>(at));
}

void PaycheckOptions::remove_entry(int row) {
    auto& m = PaycheckModule();
    if (row < 1 || static_cast<std::size_t>(row) > m.PayListQueue.records()) return;
    const std::uint32_t employee = m.PayListQueue.at(static_cast<std::size_t>(row)).EmployeeID;
    (void)MoveEntry(m.PayListQueue, static_cast<std::size_t>(row), m.AVListQueue);
    SortByDepositAndName(m.AVListQueue);
    show_lists();
    CountChecks();
    if (const auto at = FindEmployee(m.AVListQueue, employee)) unpaid_->select(static_cast<int>(at));
}

void PaycheckOptions::add_all() {
    auto& m = PaycheckModule();
    auto& q = m.AVListQueue;
    long held = 0, moved = 0;
    std::string month;
    for (std::size_t i = q.records(); i >= 1; --i) {
        if (Restricted(q.at(i), posting_month_)) {
            ++held;
            month = RestrictedMonth(q.at(i));  // the held entry nearest the top, in the end
            continue;
        }
        moved += MoveEntry(q, i, m.PayListQueue) ? 1 : 0;
    }
    SortByDepositAndName(m.PayListQueue);
    CountChecks();
    show_lists();
    if (pay_->size()) pay_->select(1);
    if (!held) return;
    const bool all = moved == 0;
    const std::string text =
        (all ? "Taxes for all employees were calculated based on YOUR INDICATION|that the checks were to be "
               "posted to " +
                   month + ". The checks CANNOT |"
             : "Taxes for some employees were calculated based on YOUR INDICATION|that the checks were to be "
               "posted "
               "to " +
                   month + ". These checks CANNOT|") +
        "be posted to the selected fiscal period. Please either change the|fiscal period to " + month +
        " or void the timesheets and re-post them|with the proper tax setting.";
    message(text, (all ? "Checks Must Be Posted to " : "Some Checks Must Be Posted to ") + month,
            Icon::Exclamation);
}

void PaycheckOptions::remove_all() {
    auto& m = PaycheckModule();
    while (m.PayListQueue.records()) (void)MoveEntry(m.PayListQueue, 1, m.AVListQueue);
    SortByDepositAndName(m.AVListQueue);
    NumberUnpaidChecks();
    show_lists();
    CountChecks();
    if (unpaid_->size()) unpaid_->select(1);
}

void PaycheckOptions::toggle_tag(int row) {
    auto& q = PaycheckModule().AVListQueue;
    if (row < 1 || !q.get(static_cast<std::size_t>(row))) return;
    window_.update();
    auto& e = q.buffer();
    e.Tag = e.Tag ? 0 : 1;
    e.TagIcon = e.Tag ? 2 : 1;
    (void)q.put();
    show_lists();
    unpaid_->select(row);
}

void PaycheckOptions::tag_all(bool on) {
    window_.update();
    auto& m = PaycheckModule();
    for (auto* q : {&m.AVListQueue, &m.PayListQueue})
        for (std::size_t i = 1; i <= q->records(); ++i) {
            (void)q->get(i);
            q->buffer().Tag = on ? 1 : 0;
            q->buffer().TagIcon = on ? 2 : 1;
            (void)q->put();
        }
    show_lists();
}

void PaycheckOptions::set_selection_mode() {
    window_.update();
    const bool on = PaycheckModule().SELECTEMPLOYEES != 0;
    for (const char* c : {"?PAYLIST", "?ADD", "?DELETE", "?ADDALL", "?DELETEALL"}) control(c).hidden = !on;
    control("?AVLIST").at.w = on ? 148 : 325;
    if (!on) remove_all();
    CountChecks();
}

void PaycheckOptions::show_entry_message() {
    auto& q = PaycheckModule().AVListQueue;
    const int row = unpaid_->selected();
    if (row < 1 || static_cast<std::size_t>(row) > q.records()) {
        entry_message_ = "";
        control("?AVMESSAGE:PROMPT").text = "Message for Highlighted Employee";
    } else {
        const auto& e = q.at(static_cast<std::size_t>(row));
        entry_message_ = e.AVMessage.str();
        control("?AVMESSAGE:PROMPT").text = "Message for " + e.ShortName.clip();
    }
    window_.display();
}

void PaycheckOptions::store_entry_message() {
    window_.update();
    auto& q = PaycheckModule().AVListQueue;
    const int row = unpaid_->selected();
    if (row < 1 || !q.get(static_cast<std::size_t>(row))) return;
    q.buffer().AVMessage = entry_message_.str();
    (void)q.put();
    PRE = PREmpRecord{};
    PRE.EmployeeID = q.buffer().EmployeeID;
    if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == Level::Benign &&
        PRE.PaycheckMessage.clip() != entry_message_.clip())
        messages_changed_ = true;
}

}  // namespace qal::paychecks
