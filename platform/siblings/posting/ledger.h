#pragma once
// The stand-in general ledger the posting writes: GLTrans rows of one journal, GLBal running
// balances, next check and voucher numbers. Rows are collected in memory and written at once.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"

namespace qal::posting {

struct LedgerRow {
    std::string account;
    Decimal amount;  // debit +
    std::string description;
    std::uint32_t employee = 0;
    std::string check_no;
    std::uint32_t trans_id = 0;
    std::string job, cost_code;
    Day date = 0;
    std::uint16_t period = 0;
    std::uint8_t source_kind = 0;  // 1: a posted receivables invoice, whose id follows
    std::uint32_t source_invoice = 0;
};

// Description of the ledger rows of the deposits of direct-deposit deductions (made with the payment).
inline constexpr const char* kDepositDescription = "Payroll Direct Deposit";

class Ledger {
  public:
    // Adds amount to the row of the same account, job, cost code, period, paycheck and
    // description (one row per paycheck and account); payment rows are never merged. Rows
    // without a paycheck merge over all paychecks (see summarise_posting).
    void add(LedgerRow row, bool merge = true);
    const std::vector<LedgerRow>& rows() const { return rows_; }
    // Hands the rows over, leaving the ledger empty.
    std::vector<LedgerRow> take() {
        index_.clear();
        merging_.clear();
        return std::move(rows_);
    }
    // Sum of every row: 0 when the entries balance.
    Decimal total() const;

  private:
    // The row a merged one adds to, or none. A paycheck's few rows are compared one by one; past
    // a few dozen (a posting's sums) they are found by an index.
    LedgerRow* merging_row(const LedgerRow& row);
    std::vector<LedgerRow> rows_;
    std::vector<std::size_t> merging_;          // the rows merged ones add to
    std::map<std::string, std::size_t> index_;  // of merging_, once it has many
};

// A paycheck's row that is neither its payment nor a deposit made with it: summed over the posting
// under the ledger detail "one per posting and account".
bool posting_side(const LedgerRow& row);

// Ledger detail 1: the posting-side rows of the paychecks (reversals included) summed over the
// posting per account, job, cost code, period and description, with no paycheck; payments and
// deposits stay one per paycheck. Answers the rows taken out, each paycheck's own share, which
// its void reverses (write_distribution).
std::vector<LedgerRow> summarise_posting(std::vector<LedgerRow>& rows);

// The same summing over a posting that hands its rows over in parts: each part answers its
// shares; take() the summed rows once every part is in, as summarise_posting leaves them.
class PostingSummary {
  public:
    std::vector<LedgerRow> add(std::vector<LedgerRow>& rows);
    std::vector<LedgerRow> take();

  private:
    Ledger summed_;
    std::vector<LedgerRow> kept_;
};

// Keeps paychecks' shares of a summed journal (PRGLDist), in the journal's unit of work.
bool write_distribution(const std::vector<LedgerRow>& shares);

// A paycheck's share kept by write_distribution, dated date; empty when it has none.
std::vector<LedgerRow> read_distribution(std::uint32_t trans_id, Day date);

// Every account of the chart (GLMaster), clipped.
std::set<std::string> chart_of_accounts();

// The next journal number: one above both the last one stored in Systems and the highest in
// GLTrans. Call inside the posting's transaction.
std::uint32_t next_journal_number();

// Writes the rows as one journal, adds them to GLBal, stores the journal in Systems.
// False when a write failed.
bool write_journal(const std::vector<LedgerRow>& rows, std::uint32_t journal);

// One journal written in parts, as write_journal writes it whole: each part's rows go to the
// ledger at once, the balances and the journal number once the last part is in.
class JournalWriter {
  public:
    explicit JournalWriter(std::uint32_t journal);
    JournalWriter(const JournalWriter&) = delete;
    JournalWriter& operator=(const JournalWriter&) = delete;
    bool add(const std::vector<LedgerRow>& rows);
    bool finish();

  private:
    std::uint32_t journal_;
    std::map<std::pair<std::string, std::uint16_t>, Decimal> balances_;
};

// Raises the next check (or voucher) number of an account to one above number, never lowers it.
bool raise_next_number(const std::string& account, const std::string& number, bool voucher);

// The funds transfer of a check run: each cash account the payments drew on (rows with an
// employee, off wages payable) is refilled from the fund source, one pair of rows per account.
void add_funds_transfer(std::vector<LedgerRow>& rows, const std::string& wages_payable,
                        const std::string& source, Day date, std::uint16_t period);

// Rows on a blank account or one the chart lacks go to the missing-accounts account; answers a
// line for each row moved.
std::vector<std::string> send_to_missing_accounts(std::vector<LedgerRow>& rows, const std::string& missing);

}  // namespace qal::posting
