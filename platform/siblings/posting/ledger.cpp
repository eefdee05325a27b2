#include "platform/siblings/posting/ledger.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "platform/data/records/GLBal.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/GLTrans.h"
#include "platform/data/records/PRGLDist.h"
#include "platform/data/records/Systems.h"

namespace qal::posting {

using data::Level;

namespace {

constexpr std::size_t kRowsCompared = 32;

bool same_place(const LedgerRow& a, const LedgerRow& b) {
    return a.trans_id == b.trans_id && a.period == b.period && a.account == b.account && a.job == b.job &&
           a.cost_code == b.cost_code && a.description == b.description;
}

std::string place_key(const LedgerRow& row) {
    return row.account + '\x1f' + row.job + '\x1f' + row.cost_code + '\x1f' + std::to_string(row.period) +
           '\x1f' + std::to_string(row.trans_id) + '\x1f' + row.description;
}

}  // namespace

LedgerRow* Ledger::merging_row(const LedgerRow& row) {
    if (merging_.size() <= kRowsCompared) {
        for (const std::size_t i : merging_)
            if (same_place(rows_[i], row)) return &rows_[i];
        return nullptr;
    }
    if (index_.empty())
        for (const std::size_t i : merging_) index_.emplace(place_key(rows_[i]), i);
    const auto it = index_.find(place_key(row));
    return it == index_.end() ? nullptr : &rows_[it->second];
}

void Ledger::add(LedgerRow row, bool merge) {
    if (row.amount.is_zero() && merge) return;
    if (!merge) {
        rows_.push_back(std::move(row));
        return;
    }
    if (LedgerRow* same = merging_row(row)) {
        same->amount += row.amount;
        return;
    }
    if (!index_.empty()) index_.emplace(place_key(row), rows_.size());
    merging_.push_back(rows_.size());
    rows_.push_back(std::move(row));
}

Decimal Ledger::total() const {
    Decimal sum;
    for (const auto& r : rows_) sum += r.amount;
    return sum;
}

bool posting_side(const LedgerRow& row) {
    return row.trans_id != 0 && row.employee == 0 && row.description != kDepositDescription;
}

std::vector<LedgerRow> PostingSummary::add(std::vector<LedgerRow>& rows) {
    std::vector<LedgerRow> shares;
    for (LedgerRow& r : rows) {
        if (!posting_side(r)) {
            kept_.push_back(std::move(r));
            continue;
        }
        if (r.amount.is_zero()) continue;
        shares.push_back(r);
        r.trans_id = 0;
        summed_.add(std::move(r));
    }
    rows.clear();
    return shares;
}

std::vector<LedgerRow> PostingSummary::take() {
    std::vector<LedgerRow> rows = summed_.take();
    std::erase_if(rows, [](const LedgerRow& r) { return r.amount.is_zero(); });  // no empty row
    rows.insert(rows.end(), std::make_move_iterator(kept_.begin()), std::make_move_iterator(kept_.end()));
    kept_.clear();
    return rows;
}

std::vector<LedgerRow> summarise_posting(std::vector<LedgerRow>& rows) {
    PostingSummary summary;
    std::vector<LedgerRow> shares = summary.add(rows);
    rows = summary.take();
    return shares;
}

bool write_distribution(const std::vector<LedgerRow>& shares) {
    auto& dist = Access_PRGLDist();
    for (const LedgerRow& r : shares) {
        if (dist.PrimeRecord() != Level::Benign) return false;
        PRGLD.TransID = r.trans_id;
        PRGLD.Account = r.account;
        PRGLD.JobID = r.job;
        PRGLD.CostCode = r.cost_code;
        PRGLD.FiscalPeriod = r.period;
        PRGLD.Description = r.description;
        PRGLD.Amount = r.amount;
        if (dist.Insert() != Level::Benign) return false;
    }
    return true;
}

std::vector<LedgerRow> read_distribution(std::uint32_t trans_id, Day date) {
    std::vector<LedgerRow> out;
    auto& dist = Access_PRGLDist();
    dist.Clear();
    PRGLD.TransID = trans_id;
    dist.Set(PRGLD_KEYTRANSID, PRGLD_KEYTRANSID);
    while (dist.Next() == Level::Benign && PRGLD.TransID == trans_id) {
        LedgerRow r;
        r.account = PRGLD.Account.clip();
        r.amount = PRGLD.Amount;
        r.description = PRGLD.Description.clip();
        r.trans_id = trans_id;
        r.job = PRGLD.JobID.clip();
        r.cost_code = PRGLD.CostCode.clip();
        r.date = date;
        r.period = PRGLD.FiscalPeriod;
        out.push_back(std::move(r));
    }
    return out;
}

std::set<std::string> chart_of_accounts() {
    std::set<std::string> out;
    auto& file = Access_GLMaster();
    file.Set(GLM_KEYACCOUNT);
    while (file.Next() == Level::Benign) out.insert(GLM.Account.clip());
    return out;
}

std::uint32_t next_journal_number() {
    std::uint32_t last = 0;
    auto& sys = Access_Systems();
    sys.Set();
    if (sys.Next() == Level::Benign) last = SYS.LastPostingJournalNo;
    auto& gl = Access_GLTrans();
    gl.Set(GLT_KEYJOURNALNO);
    if (gl.Previous() == Level::Benign) {
        const auto highest = static_cast<std::uint32_t>(GLT.JournalNo.to_int64());
        if (highest > last) last = highest;
    }
    return last + 1;
}

bool write_journal(const std::vector<LedgerRow>& rows, std::uint32_t journal) {
    JournalWriter writer(journal);
    return writer.add(rows) && writer.finish();
}

JournalWriter::JournalWriter(std::uint32_t journal) : journal_(journal) {}

bool JournalWriter::add(const std::vector<LedgerRow>& rows) {
    auto& gl = Access_GLTrans();
    // A journal runs to thousands of lines: they go to the database together.
    data::InsertBatch lines(gl);
    for (const LedgerRow& r : rows) {
        if (gl.PrimeRecord() != Level::Benign) return false;
        GLT.JournalNo = Decimal{static_cast<std::int64_t>(journal_)};
        GLT.FiscalPeriod = r.period;
        GLT.Date = r.date;
        GLT.Account = r.account;
        GLT.Amount = r.amount;
        GLT.Description = r.description;
        GLT.EmployeeID = r.employee;
        GLT.CheckNo = r.check_no;
        GLT.PRTransID = r.trans_id;
        GLT.JobID = r.job;
        GLT.CostCode = r.cost_code;
        GLT.SourceKind = r.source_kind;
        GLT.SourceInvoiceID = r.source_invoice;
        if (lines.Add() != Level::Benign) return false;
        balances_[{r.account, r.period}] += r.amount;
    }
    return lines.Flush() == Level::Benign;
}

bool JournalWriter::finish() {
    auto& bal = Access_GLBal();
    for (const auto& [key, amount] : balances_) {
        bal.Clear();
        GLB.Account = key.first;
        GLB.FiscalPeriod = key.second;
        if (bal.TryFetch(GLB_KEYACCOUNTPERIOD) == Level::Benign) {
            GLB.Balance += amount;
            if (bal.Update() != Level::Benign) return false;
        } else {
            bal.Clear();
            GLB.Account = key.first;
            GLB.FiscalPeriod = key.second;
            GLB.Balance = amount;
            if (bal.Insert() != Level::Benign) return false;
        }
    }
    balances_.clear();
    auto& sys = Access_Systems();
    sys.Set();
    if (sys.Next() != Level::Benign) {
        (void)sys.PrimeRecord();
        SYS.LastPostingJournalNo = journal_;
        return sys.Insert() == Level::Benign;
    }
    SYS.LastPostingJournalNo = journal_;
    return sys.Update() == Level::Benign;
}

bool raise_next_number(const std::string& account, const std::string& number, bool voucher) {
    std::string digits;
    for (char c : number)
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    if (digits.empty() || account.empty()) return true;
    const Decimal next = Decimal::from_text(digits) + Decimal{1};
    auto& file = Access_GLMaster();
    file.Clear();
    GLM.Account = account;
    if (file.TryFetch(GLM_KEYACCOUNT) != Level::Benign) return true;
    const auto advance = [&](auto& field) {
        if (next <= field) return true;
        return field.assign(next) && file.Update() == Level::Benign;  // a number past the field is refused
    };
    return voucher ? advance(GLM.NextVoucherNumber) : advance(GLM.NextCheckNumber);
}

void add_funds_transfer(std::vector<LedgerRow>& rows, const std::string& wages_payable,
                        const std::string& source, Day date, std::uint16_t period) {
    std::map<std::string, Decimal> drawn;
    for (const LedgerRow& r : rows)
        if (r.employee != 0 && r.account != wages_payable) drawn[r.account] -= r.amount;
    for (const auto& [account, amount] : drawn) {
        if (amount.is_zero()) continue;
        LedgerRow r;
        r.description = "Payroll Funds Transfer";
        r.date = date;
        r.period = period;
        r.account = account;
        r.amount = amount;
        rows.push_back(r);
        r.account = source;
        r.amount = -amount;
        rows.push_back(r);
    }
}

std::vector<std::string> send_to_missing_accounts(std::vector<LedgerRow>& rows, const std::string& missing) {
    std::vector<std::string> moved;
    const std::set<std::string> chart = chart_of_accounts();
    for (LedgerRow& r : rows) {
        if (!r.account.empty() && chart.count(r.account)) continue;
        std::string line = r.description + " " + r.amount.to_string(2);
        if (r.employee) line += " of (" + std::to_string(r.employee) + ") check " + r.check_no;
        moved.push_back(line + ": account \"" + r.account + "\"");
        r.account = missing;
    }
    return moved;
}

}  // namespace qal::posting
