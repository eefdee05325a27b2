// The employee profitability report: for each employee a commission definition selects, the
// commissionable amount of the employee's commission lines and the ledger's billings under the
// employee (but those of the lines' own invoices) against the gross pay and the employer's burden of the
// employee's paychecks.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/ExportNumber.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportServer.h"
#include "platform/data/globals.h"
#include "platform/data/records/ARINV.h"
#include "platform/data/records/ARINVB.h"
#include "platform/data/records/GLTrans.h"
#include "platform/data/records/PREmp.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "reports/listings/commission/CommissionDefinition.h"
#include "reports/listings/commission/CommissionRun.h"

namespace qal::reports::listings::commission {

namespace {

using data::Level;
using report::Align;
using report::Mils;

// Built in two steps: take_employee() fills the names, the pay, the burden and the list of
// billings, and scan() adds the commissionable amount and derives billed, total cost and profit
// once all employees are gathered.
struct ProfitRow {
    std::string first, last, middle, suffix, full_name;
    std::uint32_t id = 0;
    // commissionable, billed, gross, burden, total cost, profit
    Decimal amounts[6];
    // The billings by their invoice's number ("" without one), summed into billed once the
    // commission lines are known.
    std::vector<std::pair<std::string, Decimal>> billings;
};

// The order is that of ProfitRow::amounts and totals_, since headings, fields and export cells are
// all matched by index.
constexpr const char* kProfitHeadings[] = {"Commissionable", "Billed",     "Gross Pay",
                                           "Burden",         "Total Cost", "Profit"};
// Six columns of 800 starting at 2700 end at 7500, the end of the heading rule. Each field is 20
// narrower than its column, which keeps neighbouring amounts apart.
constexpr Mils kFirstAmountX = 2700, kAmountWidth = 800;

// A ledger row's source invoice: its date (the row's own when it is not found) and number.
struct BilledInvoice {
    Day date = 0;
    std::string number;
};
// Works on the ledger row currently in GLT, so the caller must load it first, and overwrites ARI
// or ARIB on the way. Source kind 1 is looked up in ARINV and kind 2 in ARINVB; other kinds, and
// invoices that are not found, end at the last return with an empty number.
BilledInvoice billed_invoice() {
    if (GLT.SourceKind == 1) {
        ARI = ARINVRecord{};
        ARI.INVOICEID = GLT.SourceInvoiceID;
        if (Access_ARINV().TryFetch(ARI_KEYINVOICEID) == Level::Benign)
            return {ARI.InvoiceDate, ARI.InvoiceNumber.clip()};
    } else if (GLT.SourceKind == 2) {
        ARIB = ARINVBRecord{};
        ARIB.INVOICEID = GLT.SourceInvoiceID;
        if (Access_ARINVB().TryFetch(ARIB_KEYINVOICEID) == Level::Benign)
            return {ARIB.InvoiceDate, ARIB.InvoiceNumber.clip()};
    }
    return {GLT.Date, {}};
}

}  // namespace

class PrintEmployeeProfitReport final : public CommissionRun {
  public:
    PrintEmployeeProfitReport() : CommissionRun(std::string(kPrintEmployeeProfitReport), false) {}

  protected:
    report::ReportLayout layout() override;
    std::string report_title() override { return "Employee Profitability Report"; }
    std::vector<std::string> export_headings() override {
        return {"Employee\t\tCommissionable\tBilled\tGross Pay\tBurden\tTotal Cost\tProfit"};
    }
    void add_limits() override {
        run_values().pdf_file = core::report_pdf_file("Employee Profitability Report.pdf");
        run_values().email = 0;
        CommissionRun::add_limits();
    }
    void scan() override;

  private:
    void take_employee(CommissionGathering& gathering);

    std::vector<ProfitRow> rows_;
    // Maps an employee id to its position in rows_. The positions hold only until scan() sorts
    // rows_.
    std::map<std::uint32_t, std::size_t> index_;
    // Set only after rows_ has been sorted, because sorting moves the rows under the pointer.
    const ProfitRow* row_ = nullptr;
    Decimal totals_[6];
};

report::ReportLayout PrintEmployeeProfitReport::layout() {
    report::ReportLayout l;
    l.font = {"Arial Narrow", 8, report::kBlack, 0};
    add_standard_bands(l);
    const report::Font bold{"Arial Narrow", 8, report::kBlack, report::FONT_BOLD};
    report::Band& head = *l.band("?HEADER");
    head.string("?HEAD:EMPLOYEE", {0, 780, 1500, 130}, "Employee").with_font(bold);
    for (int i = 0; i < 6; ++i)
        head.string("?HEAD:AMOUNT" + std::to_string(i + 1),
                    {kFirstAmountX + i * kAmountWidth, 780, kAmountWidth - 20, 130}, kProfitHeadings[i])
            .aligned(Align::Right)
            .with_font(bold);
    head.line("?HEAD:RULE", {0, 930, 7500, 0});
    const char* names[] = {"?NQ:COMMISSIONABLE", "?NQ:BILLED",    "?NQ:GROSS",
                           "?NQ:BURDEN",         "?NQ:TOTALCOST", "?NQ:PROFIT"};
    report::Band& d = l.detail("?DETAIL", 150);
    d.field("?NQ:EMPLOYEEID", {0, 0, 350, 140}, "@n_6", [this] {
         return Value(row_->id);
     }).aligned(Align::Right);
    d.field("?NQ:FULLNAME", {420, 0, 2250, 140}, "@s60", [this] { return Value(row_->full_name); });
    // The index is captured by value, so each field keeps its own column after the loop has ended.
    for (std::size_t i = 0; i < 6; ++i)
        d.field(names[i], {kFirstAmountX + static_cast<Mils>(i) * kAmountWidth, 0, kAmountWidth - 20, 140},
                "@n-15.2", [this, i] { return Value(row_->amounts[i]); })
            .aligned(Align::Right);
    report::Band& t = l.detail("?TOTALS", 260);
    t.line("?TOTALRULE", {kFirstAmountX, 20, 6 * kAmountWidth, 0});
    t.string("?TOTALSPROMPT", {420, 60, 1000, 140}, "Totals:").with_font(bold);
    for (std::size_t i = 0; i < 6; ++i)
        t.field("?TOTAL" + std::to_string(i + 1),
                {kFirstAmountX + static_cast<Mils>(i) * kAmountWidth, 60, kAmountWidth - 20, 140}, "@n-15.2",
                [this, i] { return Value(totals_[i]); })
            .aligned(Align::Right)
            .with_font(bold);
    return l;
}

// Expects the employee to be current in PRE and copies what it needs from there before any other
// reading is done.
void PrintEmployeeProfitReport::take_employee(CommissionGathering& gathering) {
    ProfitRow row;
    row.first = PRE.FirstName.clip();
    row.last = PRE.LastName.clip();
    row.middle = PRE.Middle.clip();
    row.suffix = PRE.Suffix.clip();
    row.full_name = PRE.FullName.clip();
    row.id = PRE.EmployeeID;
    // Pay and burden of every paycheck in the range, whatever it paid.
    gathering.gather_employee([&row](const PRTransRecord& pc) {
        row.amounts[2] += pc.GrossPay.value();
        row.amounts[3] += pc.SSAccrued.value() + pc.MCAccrued.value() + pc.FedUnemp.value() +
                          pc.WCAccrued.value() + pc.LiabAccrued.value() + pc.StateUnempAccr.value() +
                          pc.T2ACCRUED.value();
    });
    // Billed: the employee's ledger rows with a source, by their invoice's date.
    auto& gl = Access_GLTrans();
    gl.Clear();
    // The employee id has to be in the record before Set, which positions the key on it. The loop
    // then ends at the first row of another employee or when Next finds no more.
    GLT.EmployeeID = row.id;
    // The rows are copied first and their invoices looked up afterwards, so that no lookup takes
    // place in the middle of the keyed read.
    std::vector<GLTransRecord> billings;
    for (gl.Set(GLT_KEYEMPLOYEEID, GLT_KEYEMPLOYEEID);
         gl.Next() == Level::Benign && GLT.EmployeeID == row.id;)
        if (GLT.SourceKind != 0) billings.push_back(GLT);
    for (const GLTransRecord& b : billings) {
        // billed_invoice() reads GLT, not a parameter, so the copied row is put back there.
        GLT = b;
        const BilledInvoice invoice = billed_invoice();
        // The range is tested only when one is set and only for kinds 1 and 2. Rows of other
        // non-zero kinds are kept whatever their date.
        if (limits().invoice_range && (b.SourceKind == 1 || b.SourceKind == 2) &&
            !limits().in_invoice_range(invoice.date))
            continue;
        row.billings.emplace_back(invoice.number, b.Amount.value());
    }
    // Must come before the push_back: the current size is the position the new row is about to
    // get.
    index_[row.id] = rows_.size();
    rows_.push_back(std::move(row));
}

void PrintEmployeeProfitReport::scan() {
    rows_.clear();
    index_.clear();
    CommissionGathering gathering(limits());
    walk_employees([&] { take_employee(gathering); });
    // Comes after all employees have been gathered and before the rows are read, so that both the
    // commissionable amounts and the set of counted invoices follow the switches.
    gathering.apply_include_switches();
    // An invoice the commission lines count is not counted again as billed: the same work
    // would make the profit twice.
    std::map<std::uint32_t, std::set<std::string>> commissioned;
    for (const CommissionRow& c : gathering.rows())
        if (auto it = index_.find(c.employee_id); it != index_.end()) {
            rows_[it->second].amounts[0] += c.commissionable;
            // Numbers are trimmed and put in upper case here and in the comparison below, so
            // "inv-10 " and "INV-10" count as the same invoice. Blank numbers are left out, as
            // they identify no invoice.
            if (!trim(c.invoice_no).empty()) commissioned[c.employee_id].insert(upper(trim(c.invoice_no)));
        }
    // Example: a commission line has 1000 on invoice 100, and the ledger bills 1000 on invoice 100
    // and 500 on invoice 200. Billed is then 500, and with a gross pay of 600 and a burden of 100
    // the total cost is 700 and the profit 1000 + 500 - 700 = 800.
    for (ProfitRow& r : rows_) {
        const std::set<std::string>& counted = commissioned[r.id];
        for (const auto& [number, amount] : r.billings)
            if (number.empty() || !counted.contains(upper(trim(number)))) r.amounts[1] += amount;
        r.amounts[4] = r.amounts[2] + r.amounts[3];
        r.amounts[5] = r.amounts[0] + r.amounts[1] - r.amounts[4];
    }
    // By last, first and middle name whatever the print order (which decided the scan).
    std::stable_sort(rows_.begin(), rows_.end(), [](const ProfitRow& a, const ProfitRow& b) {
        return std::make_tuple(upper(a.last), upper(a.first), upper(a.middle)) <
               std::make_tuple(upper(b.last), upper(b.first), upper(b.middle));
    });
    for (Decimal& t : totals_) t = Decimal{};
    bool printed = false;
    for (const ProfitRow& r : rows_) {
        // An employee with neither commissionable nor billed amounts is left out of the totals as
        // well, even when there was pay, so the totals line is the sum of the printed rows.
        if (r.amounts[0].is_zero() && r.amounts[1].is_zero()) continue;
        row_ = &r;
        print_bar("?DETAIL");
        std::string line = std::to_string(r.id) + "\t" + r.full_name;
        for (const Decimal& a : r.amounts) line += "\t" + core::export_number(a, kAmountExport);
        export_row(line);
        for (std::size_t i = 0; i < 6; ++i) totals_[i] += r.amounts[i];
        printed = true;
    }
    // Without a printed row there is no totals line either.
    if (!printed) return;
    print_bar("?TOTALS");
    // The leading tab skips the id cell, so the caption stands under the names.
    std::string line = "\tTotals:";
    for (const Decimal& t : totals_) line += "\t" + core::export_number(t, kAmountExport);
    export_row(line);
}

namespace {
Value RunPrintEmployeeProfitReport(std::span<const Value>) {
    PrintEmployeeProfitReport run;
    return Value(run.run());
}
}  // namespace

QALPR_PROCEDURE(PrintEmployeeProfitReport, Report, "", &RunPrintEmployeeProfitReport);

}  // namespace qal::reports::listings::commission
