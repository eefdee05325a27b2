#pragma once
// A company with commissions, posted as the payroll does: the sample set-up, three employees,
// receivables invoices posted (501, 502) and in a batch (601), and commission lines marked on
// timesheet lines through the commission routines and paid by the posting controller.
//   Ann (1): line 11 on 501, 200.00, paid in two parts (120.00 week ending 6/14, 80.00 week ending
//            6/28); line 12 on batch invoice 601, 50.00, pending on an unposted timesheet (7/12);
//            line 13 on 502, 45.00, open.
//   Bob (2): line 14 on 501, 100.00, paid on his 6/14 paycheck, which is then voided: the void
//            takes the payment back and leaves the line open.
//   Cy (3):  no commission; pay only.
// Ledger billings (GLTrans with an employee and a source invoice) for Ann and Bob, and two jobs
// (1001, 1002) with contract amounts and project managers for the profit-sharing report.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/framework/window_driver.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "testing/module/fresh_company.h"

namespace qal::reports::listings::commission::testing {

inline Decimal D(const char* s) {
    return Decimal::from_text(s);
}

inline constexpr std::uint16_t kYear = 2024;

struct Printed {
    std::string procedure;
    std::size_t pages = 0;
    std::vector<std::string> texts;  // every text drawn, trimmed
    bool shows(const std::string& text) const;
};

// A receivables invoice, posted (ARINV) or in a batch (ARINVB).
void write_invoice(std::uint32_t id, bool posted, const char* customer, const char* number, Day date,
                   const char* job, const char* amount);
// A ledger billing under an employee: kind 1 a posted invoice, 2 a batch invoice, 0 no source.
void write_billing(std::uint32_t employee, std::uint8_t kind, std::uint32_t invoice, const char* amount,
                   Day date);

class CommissionFixture : public qal::testing::ModuleTest {
  protected:
    CommissionFixture();
    ~CommissionFixture() override;

    // A commission line (ARInvC) of an invoice, as the receivables module writes it.
    static void write_commission(std::uint32_t id, std::uint32_t employee, std::uint32_t invoice, bool posted,
                                 const char* commissionable, const char* percent, const char* amount,
                                 const char* job);
    // A timesheet of the batch with a salary line and, when marks are given, an other-pay
    // commission line paying them (commission id, amount) through the commission routines.
    static std::uint32_t commission_timesheet(
        std::uint16_t batch, std::uint32_t employee, Day period_end, const char* salary,
        const std::vector<std::pair<std::uint32_t, const char*>>& marks);
    static void post_batch(std::uint16_t batch);

    // A "Commission Report" definition written directly (the form has its own tests).
    static std::uint32_t add_commission_definition(const std::function<void()>& change = {});
    // Runs a report procedure on the definition as the list does; the texts of its pages.
    Printed print(const std::string& procedure, std::uint32_t id, bool export_rows = false);
    // The export rows of the last run, and the exported file read back by Python's csv module.
    static std::vector<std::string> export_rows();
    std::vector<std::vector<std::string>> exported_file() const;

    // A sum of money the database itself works out ("%.2f"): SUM(expr) over a column (or
    // columns) of 15.2 decimals, from_where the rest of the statement.
    std::string sql_money(const std::string& expr, const std::string& from_where) const;
    std::string sql(const std::string& q) const;

  private:
    Printed printed_;
    bool export_ = false;
    bool handlers_ = false;
};

}  // namespace qal::reports::listings::commission::testing
