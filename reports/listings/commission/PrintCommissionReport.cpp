// The commission report: employee by employee, the invoices on which the employee earns
// commission, with what is available, paid on posted paychecks, pending on unposted timesheets and
// remaining; on request each line's payments; a totals line per employee.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "core/CommissionMarks.h"
#include "core/ExportNumber.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportServer.h"
#include "platform/data/globals.h"
#include "platform/data/records/ARInvC.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTrans.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "reports/listings/commission/CommissionDefinition.h"
#include "reports/listings/commission/CommissionRun.h"

namespace qal::reports::listings::commission {

namespace {

using report::Align;
using report::Mils;

// The amount columns, left to right, with the export's order.
struct AmountColumn {
    const char* heading;
    Mils x, w;
};
constexpr Mils kRowHeight = 150;
// The layout pairs these entries by position with the value and name arrays in layout(), so a
// column that is added or moved here must be added or moved there too. Indexes 3 (Paid) and 4
// (Pending) are also used directly to place the payment amounts.
constexpr AmountColumn kAmountColumns[] = {
    {"Commissionable", 3450, 750}, {"%", 4220, 450},       {"Available", 4690, 680},
    {"Paid", 5390, 680},           {"Pending", 6090, 680}, {"Remaining", 6790, 710},
};

}  // namespace

// The bands read their values from the members through lambdas, so scan() and its helpers must set
// row_, paycheck_, payment_ and the others before they call print_bar for the band that shows
// them.
class PrintCommissionReport final : public CommissionRun {
  public:
    PrintCommissionReport() : CommissionRun(std::string(kPrintCommissionReport), true) {}

  protected:
    report::ReportLayout layout() override;
    std::string report_title() override { return "Commission Report"; }
    // A customer takes two cells, id and name, hence the double tab after Customer. The seven tabs
    // of the upper line put its caption over the eighth cell, Available.
    std::vector<std::string> export_headings() override {
        return {"\t\t\t\t\t\t\t________Commission Amounts________",
                "Customer\t\tInvoice #\tDate\tJob\tCommissionable\t%\tAvailable\tPaid\tPending\tRemaining"};
    }
    void add_limits() override {
        run_values().pdf_file = core::report_pdf_file("Commission Report.pdf");
        run_values().email = 0;
        CommissionRun::add_limits();
    }
    void scan() override;

  private:
    void print_payment_detail(const CommissionGathering& gathering, const CommissionRow& row);
    void print_totals();

    // Points into the rows owned by the gathering that is local to scan(), so it holds only while
    // scan() runs and the rows are neither added to nor sorted again.
    const CommissionRow* row_ = nullptr;
    // A copy, so that the printed line does not depend on what the shared PRTR record holds. For a
    // paycheck the gathering has already seen, only the period end and the check number are
    // filled.
    PRTransRecord paycheck_;
    Decimal payment_;
    Day pending_end_ = 0;
    Decimal pending_amount_;
    std::string total_string_;
    Decimal totals_[5];  // commissionable, commission, paid, pending, remaining
    // Worked out in print_totals() from two of the totals, because the percentages of single rows
    // cannot be added up.
    Decimal total_percent_;
};

report::ReportLayout PrintCommissionReport::layout() {
    report::ReportLayout l;
    l.font = {"Arial Narrow", 8, report::kBlack, 0};
    add_standard_bands(l);
    const report::Font bold{"Arial Narrow", 8, report::kBlack, report::FONT_BOLD};
    // The header band is looked up here, not created, so add_standard_bands must have run first.
    report::Band& head = *l.band("?HEADER");
    // The caption spans Available to Remaining: 4690 + 2810 = 7500, which is also the right edge
    // of the last column, 6790 + 710.
    head.string("?HEAD:AMOUNTS", {4690, 660, 2810, 130}, "Commission Amounts")
        .aligned(Align::Center)
        .with_font(bold);
    head.line("?HEAD:RULE1", {4690, 790, 2810, 0});
    struct Heading {
        const char* name;
        const char* text;
        Mils x, w;
        Align a;
    };
    const Heading headings[] = {
        {"?HEAD:CUSTOMER", "Customer", 0, 1300, Align::Left},
        {"?HEAD:INVOICE", "Invoice #", 1650, 700, Align::Left},
        {"?HEAD:DATE", "Date", 2370, 500, Align::Left},
        {"?HEAD:JOB", "Job", 2890, 550, Align::Left},
    };
    for (const Heading& h : headings)
        head.string(h.name, {h.x, 800, h.w, 130}, h.text).aligned(h.a).with_font(bold);
    int n = 0;
    for (const AmountColumn& c : kAmountColumns)
        head.string("?HEAD:AMOUNT" + std::to_string(++n), {c.x, 800, c.w, 130}, c.heading)
            .aligned(Align::Right)
            .with_font(bold);
    head.line("?HEAD:RULE2", {0, 940, 7500, 0});

    report::Band& emp = l.detail("?EMPLOYEEHEADER", 190);
    emp.field("?CQEMPLOYEENAME", {0, 30, 3000, 150}, "@s30", [this] { return Value(row_->employee_name); })
        .with_font(bold);

    report::Band& d = l.detail("?DETAIL", kRowHeight);
    d.field("?CQCUSTID", {0, 0, 300, 140}, "@s5", [this] { return Value(row_->customer_id); });
    d.field("?CQCUSTNAME", {320, 0, 1300, 140}, "@s60", [this] { return Value(row_->customer_name); });
    d.field("?CQINVOICENO", {1650, 0, 700, 140}, "@s15", [this] { return Value(row_->invoice_no); });
    d.field("?CQINVOICEDATE", {2370, 0, 500, 140}, "@d1b", [this] { return Value(row_->invoice_date); });
    d.field("?CQJOBID", {2890, 0, 550, 140}, "@s10", [this] { return Value(row_->job_id); });
    // The order is that of kAmountColumns. Index 1 is the percentage, which is why the loop below
    // gives that one entry a percent picture and the others a money picture.
    const std::function<Value()> amounts[] = {
        [this] { return Value(row_->commissionable); }, [this] { return Value(row_->percent); },
        [this] { return Value(row_->amount); },         [this] { return Value(row_->paid); },
        [this] { return Value(row_->pending); },        [this] { return Value(row_->remaining); },
    };
    const char* amount_names[] = {"?CQCOMMISSIONABLE", "?CQPERCENT", "?CQAMOUNT",
                                  "?CQPAID",           "?CQPENDING", "?CQREMAINING"};
    for (std::size_t i = 0; i < 6; ++i)
        d.field(amount_names[i], {kAmountColumns[i].x, 0, kAmountColumns[i].w, 140},
                i == 1 ? "@n-9.4~%~" : "@n-15.2", amounts[i])
            .aligned(Align::Right);

    report::Band& posted = l.detail("?PRTRANSDETAIL", kRowHeight);
    posted.string("?POSTEDPROMPT", {1650, 0, 1800, 140}, "Posted Timesheet, Pay Period Ending:");
    posted.field("?PRTR:PERIODENDDATE", {3470, 0, 520, 140}, "@d1b",
                 [this] { return Value(paycheck_.PeriodEndDate); });
    posted.string("?CHECKPROMPT", {4020, 0, 400, 140}, "Check #:");
    posted.field("?PRTR:CHECKNO", {4450, 0, 700, 140}, "@s15",
                 [this] { return Value(paycheck_.CheckNo.clip()); });
    // Index 3 puts the payment under Paid, in line with the invoice row it belongs to.
    posted
        .field("?ARICP:AMOUNT", {kAmountColumns[3].x, 0, kAmountColumns[3].w, 140}, "@n-15.2",
               [this] { return Value(payment_); })
        .aligned(Align::Right);

    report::Band& pending = l.detail("?PRTIMHDDETAIL", kRowHeight);
    pending.string("?PENDINGPROMPT", {1650, 0, 1800, 140}, "Unposted Timesheet, Pay Period Ending:");
    pending.field("?PRTH:ENDDATE", {3470, 0, 520, 140}, "@d1b", [this] { return Value(pending_end_); });
    // Index 4 puts the unposted amount under Pending.
    pending
        .field("?ARIC:AMOUNTTOPAY", {kAmountColumns[4].x, 0, kAmountColumns[4].w, 140}, "@n-15.2",
               [this] { return Value(pending_amount_); })
        .aligned(Align::Right);

    report::Band& t = l.detail("?EMPLOYEETOTAL", 260);
    t.line("?TOTALRULE", {3450, 20, 4050, 0});
    t.field("?TOTALSTRING", {320, 60, 3000, 140}, "@s50", [this] {
         return Value(total_string_);
     }).with_font(bold);
    // totals_ has no slot for the percentage, so after it the column index runs one ahead: column
    // 2, Available, shows totals_[1] and column 5, Remaining, shows totals_[4].
    const std::function<Value()> totals[] = {
        [this] { return Value(totals_[0]); }, [this] { return Value(total_percent_); },
        [this] { return Value(totals_[1]); }, [this] { return Value(totals_[2]); },
        [this] { return Value(totals_[3]); }, [this] { return Value(totals_[4]); },
    };
    const char* total_names[] = {"?TOTALCOMMISSIONABLE",    "?TOTALPERCENT",
                                 "?TOTALCOMMISSION",        "?TOTALCOMMISSIONPAID",
                                 "?TOTALCOMMISSIONPENDING", "?TOTALCOMMISSIONREMAINING"};
    for (std::size_t i = 0; i < 6; ++i)
        t.field(total_names[i], {kAmountColumns[i].x, 60, kAmountColumns[i].w, 140},
                i == 1 ? "@n-9.4~%~" : "@n-15.2", totals[i])
            .aligned(Align::Right)
            .with_font(bold);
    return l;
}

void PrintCommissionReport::scan() {
    // Owns the rows as well as the paycheck and pending marks that print_payment_detail() looks
    // up, so it has to live until the last line is printed.
    CommissionGathering gathering(limits());
    walk_employees([&] { gathering.gather_employee(); });
    // Runs once, after the walk over the employees and before the sort, so that headers and totals
    // are built from the rows as the switches leave them.
    gathering.apply_include_switches();
    auto& rows = gathering.rows();
    // Both orders compare employee_id before the date, which keeps an employee's rows together,
    // and the print loop relies on that. Without it, two employees with the same sort name would
    // be mixed by date and get several headers and totals lines each. Rows with equal keys keep
    // the order in which they were gathered.
    if (by_id())
        std::stable_sort(rows.begin(), rows.end(), [](const CommissionRow& a, const CommissionRow& b) {
            return std::tie(a.employee_id, a.invoice_date) < std::tie(b.employee_id, b.invoice_date);
        });
    else
        std::stable_sort(rows.begin(), rows.end(), [](const CommissionRow& a, const CommissionRow& b) {
            return std::tie(a.sort_name, a.employee_id, a.invoice_date) <
                   std::tie(b.sort_name, b.employee_id, b.invoice_date);
        });
    const bool detail = PRLIM.INCLUDEFRINGES == 1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CommissionRow& row = rows[i];
        row_ = &row;
        // With employee ids 7, 7, 9 a header is printed before the first and the third row, and
        // the totals of 7 just before the header of 9. Those totals must go out before totals_ and
        // total_string_ are set up for the next employee.
        if (i == 0 || row.employee_id != rows[i - 1].employee_id) {
            if (i != 0) print_totals();
            for (Decimal& t : totals_) t = Decimal{};
            print_bar("?EMPLOYEEHEADER");
            export_row(row.employee_name);
            total_string_ = "Totals for " + row.employee_name + ":";
        }
        print_bar("?DETAIL");
        // Eleven cells, in the order of export_headings(); a change to one needs the same change
        // to the other.
        export_row(row.customer_id + "\t" + row.customer_name + "\t" + row.invoice_no + "\t" +
                   trim(format_date(row.invoice_date, "@d1b")) + "\t" + row.job_id + "\t" +
                   core::export_number(row.commissionable, kAmountExport) + "\t" +
                   core::export_number(row.percent, "@n-8.2~%~") + "\t" +
                   core::export_number(row.amount, kAmountExport) + "\t" +
                   core::export_number(row.paid, kAmountExport) + "\t" +
                   core::export_number(row.pending, kAmountExport) + "\t" +
                   core::export_number(row.remaining, kAmountExport));
        // The payment lines follow their invoice line and add nothing to the totals, which come
        // from the row's own amounts.
        if (detail) print_payment_detail(gathering, row);
        totals_[0] += row.commissionable;
        totals_[1] += row.amount;
        totals_[2] += row.paid;
        totals_[3] += row.pending;
        totals_[4] += row.remaining;
    }
    // The loop prints totals only when the employee changes, so the last employee's are printed
    // here. With no rows there is no employee to total.
    if (!rows.empty()) print_totals();
}

void PrintCommissionReport::print_payment_detail(const CommissionGathering& gathering,
                                                 const CommissionRow& row) {
    // The payments of every line merged into the row, then what each line has pending.
    for (std::uint32_t line : row.lines)
        for (const CommissionPayment& p : payments_of(line)) {
            // The period end and check number are taken from the gathering when it has met this
            // paycheck; only otherwise is the table read.
            if (const CommissionGathering::PaycheckSeen* seen = gathering.paycheck_seen(p.trans_id)) {
                paycheck_ = PRTransRecord{};
                paycheck_.PeriodEndDate = seen->period_end;
                paycheck_.CheckNo = seen->check_no;
            } else {
                // The key is set in a cleared record, and a failed fetch clears the record again.
                // The payment line then still prints its amount, but without a period end or check
                // number left over from another paycheck.
                Access_PRTrans().Clear();
                PRTR.TransID = p.trans_id;
                if (Access_PRTrans().TryFetch(PRTR_KEYTRANSID) != data::Level::Benign)
                    Access_PRTrans().Clear();
                paycheck_ = PRTR;
            }
            payment_ = p.amount;
            print_bar("?PRTRANSDETAIL");
            export_row("\t\t\t\tPosted Timesheet, Pay Period Ending " +
                       trim(format_date(paycheck_.PeriodEndDate, "@d1b")) + "\t\t\t\tCheck #: " +
                       paycheck_.CheckNo.clip() + "\t\t" + core::export_number(payment_, kAmountExport));
        }
    // A second pass over the same lines, so that all payments of the row come before its pending
    // amounts. A line without a mark, or with a mark of zero, prints nothing.
    for (std::uint32_t line : row.lines) {
        const CommissionGathering::PendingMark* mark = gathering.pending_mark(line);
        if (!mark || mark->amount.is_zero()) continue;
        pending_amount_ = mark->amount;
        Access_PRTimHd().Clear();
        PRTH.TimesheetID = mark->timesheet;
        // When the timesheet is not found, the cleared record keeps an earlier timesheet's end
        // date from being shown with this amount.
        if (Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID) != data::Level::Benign) Access_PRTimHd().Clear();
        pending_end_ = PRTH.ENDDATE;
        print_bar("?PRTIMHDDETAIL");
        export_row("\t\t\t\tUnposted Timesheet, Pay Period Ending " +
                   trim(format_date(pending_end_, "@d1b")) + "\t\t\t\t\t\t" +
                   core::export_number(pending_amount_, kAmountExport));
    }
}

// The percentage is weighted by the commissionable amounts. With 1000 at 10 % and 3000 at 2 %, the
// commission is 100 + 60 = 160 on 4000, so the totals line shows 4.00 and not the average of 6.
void PrintCommissionReport::print_totals() {
    total_percent_ = (totals_[1] / totals_[0] * Decimal(100)).rounded(2);
    print_bar("?EMPLOYEETOTAL");
    // Two tabs put the caption in the invoice cell, and three more reach the sixth cell,
    // Commissionable.
    export_row("\t\t" + total_string_ + "\t\t\t" + core::export_number(totals_[0], kAmountExport) + "\t" +
               core::export_number(total_percent_, "@n-8.2~%~") + "\t" +
               core::export_number(totals_[1], kAmountExport) + "\t" +
               core::export_number(totals_[2], kAmountExport) + "\t" +
               core::export_number(totals_[3], kAmountExport) + "\t" +
               core::export_number(totals_[4], kAmountExport));
}

namespace {
Value RunPrintCommissionReport(std::span<const Value>) {
    // A new object for each call, so no totals or row pointer carry over from one print to the
    // next.
    PrintCommissionReport run;
    return Value(run.run());
}
}  // namespace

QALPR_PROCEDURE(PrintCommissionReport, Report, "", &RunPrintCommissionReport);

}  // namespace qal::reports::listings::commission
