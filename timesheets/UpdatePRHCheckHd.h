#pragma once
// The handcheck form (UpdatePRHCheckHd): a check written by hand or printed at once, entered as a
// PRTimHd header of type "H" of the highlighted batch with its distribution lines (PRTimDet,
// record type 2, edited by UpdateHCheckDist) and its deduction lines (PRHCkDet). The taxes are
// what was withheld from the check, typed by the user; the posting takes them as they are and
// refuses a handcheck whose net pay does not balance.
//
// A new handcheck's header is written as soon as a line or the instant check needs its number;
// cancelled, it goes again with its lines. Opened for change on a timesheet ("T"), the form turns
// it into a handcheck for good before it shows (the batch window asked first).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/framework/control.h"
#include "platform/framework/update_form.h"
#include "platform/runtime/decimal.h"

namespace qal::timesheets {

// Rows of a list the window fills itself: the cells as shown and the record each row stands for.
class CheckEntryRows final : public framework::ListFeed {
  public:
    struct Row {
        std::vector<std::string> cells;
        std::uint32_t id = 0;
        bool marked = false;
    };
    std::vector<Row> rows;

    int row_count() const override { return static_cast<int>(rows.size()); }
    std::string cell(int row, int column) const override {
        if (row < 1 || row > row_count()) return {};
        const auto& r = rows[static_cast<std::size_t>(row - 1)];
        return column >= 1 && column <= static_cast<int>(r.cells.size())
                   ? r.cells[static_cast<std::size_t>(column - 1)]
                   : std::string();
    }
    bool marked(int row) const override {
        return row >= 1 && row <= row_count() && rows[static_cast<std::size_t>(row - 1)].marked;
    }
    // The id of a row (1-based); 0 when there is none.
    std::uint32_t id_of(int row) const {
        return row >= 1 && row <= row_count() ? rows[static_cast<std::size_t>(row - 1)].id : 0;
    }
};

// What the lines of a handcheck add up to.
struct HandcheckTotals {
    Decimal gross;        // taxable pay
    Decimal non_taxable;  // pay that is not taxed
    Decimal taxes;        // the header's taxes and the lines' amounts withheld
    Decimal deductions;   // deduction lines
    Decimal net() const { return gross + non_taxable - taxes - deductions; }
};
// The totals of the handcheck in the PRTimHd buffer, as the posting will work them out.
HandcheckTotals HandcheckTotalsOf(std::uint32_t timesheet);

class UpdatePRHCheckHd final : public framework::UpdateForm {
  public:
    UpdatePRHCheckHd();
    ~UpdatePRHCheckHd() override;

    int init() override;
    int kill() override;
    void prime_fields() override;
    int take_accepted() override;
    int take_completed() override;

    // UpdatePRHCheckHdLines.cpp
    void LoadLines();
    void ShowTotals();

  protected:
    bool save() override;

  private:
    void add_controls();
    bool employee_ok(bool quiet);
    bool refuse_executive();
    // Writes the header of a new handcheck (once) or the header as it is; false after a message.
    bool write_header();
    bool convert_timesheet();
    void remove_abandoned();
    bool checks_ok();
    void warn_social_security_maximum();
    void warn_deduction_limits();

    // UpdatePRHCheckHdLines.cpp
    void distribution_line(int request);
    void deduction_line(int request);
    // UpdatePRHCheckHdPrint.cpp
    void print_instant_check();

    std::string EmployeeName;
    HandcheckTotals totals_;
    Decimal TotalGross, TotalNonTaxable, TotalTaxes, TotalDeductions, ComputedNet;
    CheckEntryRows distribution_rows_, deduction_rows_;
    bool header_written_ = false;  // a new handcheck's header is on file
    bool printed_ = false;         // an instant check of it was printed: it stays, whatever follows
};

}  // namespace qal::timesheets
