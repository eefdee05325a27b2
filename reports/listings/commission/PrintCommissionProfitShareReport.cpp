// The profit-sharing report: for each employee of a profit-sharing definition, the jobs the
// employee manages, with the job's contract, costs, gross profit and percentage of profit, its
// final bill dates, approval and payment, the employee's profit share by the tier the job reaches
// and the 1% sales commission when the employee sold the job; a totals line per employee. On the
// way the final bill dates of fully billed jobs are worked out and kept in the job's fields.
#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/ExportNumber.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportRun.h"
#include "core/ReportServer.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/ARINV.h"
#include "platform/data/records/ARINVREC.h"
#include "platform/data/records/ARRCPT.h"
#include "platform/data/records/JCCOST.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/JCLimits.h"
#include "platform/data/records/JCMANAGER.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/UserDef.h"
#include "platform/data/transaction.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "reports/listings/commission/ProfitShareDefinition.h"

namespace qal::reports::listings::commission {

namespace {

using report::Align;
using report::ControlKind;
using report::ControlRow;
using report::Mils;

constexpr std::string_view kPrintedTitle = "Commission & Profit Sharing Report";
constexpr std::string_view kExportTitle = "Profit Sharing Report";
// Seventeen tab-separated headings. The cells built in print_lines and print_totals follow this
// order by position alone, so a column added, moved or dropped here has to change in both of them
// too.
constexpr std::string_view kHeadings =
    "Job ID\tJob Name\tClassification\tContract Amount\tJob Costs\tGross Profit\t% Profit\tFinal Bill "
    "Date\tFinal Bill Rec Date\tApproval\tApproval Date\t% Profit Share\tProfit Share Amount\t1% Sales "
    "Commission\tProfit Share & Commission\tDate Paid\tCheck #";

// The job's fifteen user-defined fields by number.
FixedString<40>& job_user_field(JCHeaderRecord& job, int number) {
    // The number must lie between 1 and 15, as it indexes the table directly: 1 gives UD1 and 15
    // gives UD15. The result refers into the record passed in, so assigning to it changes that
    // record's field, which write_final_bill_dates relies on.
    FixedString<40>* fields[] = {&job.UD1,  &job.UD2,  &job.UD3,  &job.UD4,  &job.UD5,
                                 &job.UD6,  &job.UD7,  &job.UD8,  &job.UD9,  &job.UD10,
                                 &job.UD11, &job.UD12, &job.UD13, &job.UD14, &job.UD15};
    return *fields[number - 1];
}

// An employee of the definition.
struct ShareEmployee {
    // This id is matched against the managers of each job, through employee_index_. The name
    // serves the limit lines and the printed line, and also decides the sales commission by
    // comparison with the job's salesperson.
    std::uint32_t id = 0;
    std::string full;
    SharePercents percents{};
};

// One line of the report: a job under one of its managers.
struct JobLine {
    // The job's part is filled once in scan and copied for each manager; the employee, the share
    // and the commission are added to the copy. A day of 0 means no date, and share amounts that
    // do not apply stay at zero.
    std::uint32_t employee = 0;
    std::string employee_name;
    std::string job, job_name, classification;
    Decimal contract, costs, gross;
    std::int64_t percent_profit = 0;
    Day final_bill = 0, final_bill_received = 0, approval_date = 0, date_paid = 0;
    std::string approval, check_no;
    Decimal share_percent, share_amount, sales_commission, share_and_commission;
};

// The seven texts the definition takes from a job's user-defined fields.
struct JobTexts {
    // These are raw texts, cut to a fixed width but not yet checked as numbers or dates. An empty
    // text means that the definition names no field for it or that the job's field is blank, and
    // scan treats both alike.
    std::string costs, final_bill, final_bill_received, approval, approval_date, date_paid, check_no;
};

// A final bill date worked out for a job, to be kept in its fields.
struct DateWrite {
    // The row and job together find the record again after the scan. The old texts are what the
    // run read and the new ones are what it worked out, so the save can tell whether someone else
    // has changed a field in between. A field number is absent when the definition assigns no
    // field, and then nothing is stored for that date.
    std::int64_t row = 0;
    std::string job;
    std::optional<int> bill_field, received_field;
    std::string old_bill, old_received, bill, received;
};

// Sums for one employee at a time; print_lines empties them at each change of employee, so there
// is no grand total.
struct Totals {
    Decimal contract, costs, gross, share, sales, share_and_commission;
};

// Column places (the layout is turned to landscape, which widens them by a third).
struct Column {
    // The name is joined to a prefix to make the control names, such as ?LJQ:JOBNAME, which
    // size_row looks up as literal text. Renaming a column here therefore needs the same change
    // there.
    const char* name;
    Mils x, w;
};
constexpr Column kJobId{"JOBID", 0, 350};
constexpr Column kJobName{"JOBNAME", 360, 800};
constexpr Column kClass{"CLASSIFICATION", 1170, 620};
constexpr Column kContract{"CONTRACTAMOUNT", 1800, 390};
// The contract's heading is wider than its figures and reaches over the classification's room.
constexpr Column kContractHeading{"CONTRACTAMOUNT", 1700, 490};
// Places are measured before the page is turned. Each column starts a little after the one before
// ends (contract ends at 2190, costs start at 2200), and the last ends at 6900 + 600 = 7500, the
// width of the rules.
constexpr Column kCosts{"JOBCOSTS", 2200, 480};
constexpr Column kGross{"GROSSPROFIT", 2690, 480};
constexpr Column kPercent{"PERCENTPROFIT", 3180, 190};
constexpr Column kBill{"FINALBILLDATE", 3430, 360};
constexpr Column kReceived{"FINALBILLRECDATE", 3800, 370};
constexpr Column kApproval{"APPROVAL", 4190, 330};
constexpr Column kApprovalDate{"APPROVALDATE", 4530, 380};
constexpr Column kSharePercent{"PROFITSHAREPERCENT", 4920, 260};
constexpr Column kShareAmount{"PROFITSHAREAMOUNT", 5190, 430};
constexpr Column kSales{"SALESCOMMISSION", 5630, 430};
constexpr Column kShareComm{"PROFITSHARECOMMISSION", 6070, 390};
constexpr Column kPaid{"DATEPAID", 6530, 360};
constexpr Column kCheck{"CHECKNO", 6900, 600};

constexpr Mils kLine = 150;
// A row whose job name or classification takes a second line.
constexpr Mils kTwoLines = 280;

// A heading has up to two rows; an empty top text leaves only the bottom one, next to the figures.
struct Heading {
    Column column;
    const char* top;
    const char* bottom;
    Align align;
};
constexpr Heading kHeadingRows[] = {
    {kJobId, "", "Job ID", Align::Left},
    {kJobName, "", "Job Name", Align::Left},
    {kClass, "", "Classification", Align::Left},
    {kContractHeading, "", "Contract Amount", Align::Right},
    {kCosts, "", "Job Costs", Align::Right},
    {kGross, "", "Gross Profit", Align::Right},
    {kPercent, "", "Profit", Align::Right},
    {kBill, "Final Bill", "Date", Align::Left},
    {kReceived, "Final Bill", "Rec Date", Align::Left},
    {kApproval, "", "Approval", Align::Left},
    {kApprovalDate, "Approval", "Date", Align::Left},
    {kSharePercent, "% Profit", "Share", Align::Right},
    {kShareAmount, "Profit Share", "Amount", Align::Right},
    {kSales, "1% Sales", "Commission", Align::Right},
    {kShareComm, "Profit Share &", "Commission", Align::Right},
    {kPaid, "", "Date Paid", Align::Left},
    {kCheck, "", "Check #", Align::Left},
};

}  // namespace

// A run goes in two steps. add_limits copies the definition and reads its employees, and scan then
// collects the job lines and pending dates, saves the dates and prints the lines. scan uses what
// add_limits left in definition_ and employee_index_, so it cannot work without it.
class PrintCommissionProfitShareReport final : public core::ReportRun {
  public:
    PrintCommissionProfitShareReport() : ReportRun(std::string(kPrintProfitShareReport)) {}

  protected:
    report::ReportLayout layout() override;
    std::span<data::RelationManager* const> own_files() const override { return files_; }
    std::string report_title() override { return std::string(kPrintedTitle); }
    std::string export_title() override { return std::string(kExportTitle); }
    // The empty first entry puts a blank row above the headings in the export.
    std::vector<std::string> export_headings() override { return {"", std::string(kHeadings)}; }
    bool definition_landscape() const override { return false; }
    bool completes_after_output() const override { return true; }
    void add_limits() override;
    void scan() override;
    std::int64_t primary_records() override { return Access_PREmp().Records(); }

  private:
    void read_employees();
    JobTexts read_job_user_fields(JCHeaderRecord& job) const;
    void update_final_bill_dates(std::int64_t row, JCHeaderRecord& job, JobTexts& texts);
    void add_profit_share_line(const JCHeaderRecord& job, const JobLine& base, const ShareEmployee& e);
    void write_final_bill_dates();
    void print_lines();
    void size_row();
    void print_totals();

    std::array<data::RelationManager*, 9> files_{&Relate_ARINV(),     &Relate_ARINVREC(), &Relate_ARRCPT(),
                                                 &Relate_JCCOST(),    &Relate_JCHeader(), &Relate_JCLimits(),
                                                 &Relate_JCMANAGER(), &Relate_PREmp(),    &Relate_UserDef()};
    // The definition's fields are used for other things than their names say. LABOR, MATERIAL,
    // SUBCONTRACT, EQUIPMENT, GENERAL, BURDEN and QUARTER choose the job's user-defined fields,
    // while INCLUDEFRINGES and INCLUDEOTHER admit unpaid and paid jobs.
    PRLimitsRecord definition_{};
    std::vector<ShareEmployee> employees_;
    // From employee id to the place in employees_. Places are kept rather than pointers because
    // the vector still grows while the map is filled.
    std::map<std::uint32_t, std::size_t> employee_index_;
    std::vector<JobLine> lines_;
    // Dates to save, gathered during the job loop and written only after it. Saving goes through
    // the same JCHeader access and buffer that the loop reads with, so writing inside the loop
    // would disturb the reading.
    std::vector<DateWrite> writes_;
    // What the bands show as they print.
    const JobLine* line_ = nullptr;
    Totals totals_;
    std::string total_text_;
};

// The fields hold functions, not values: they read line_, totals_ and total_text_ when a band
// prints. Those members must therefore be set before each print_bar call, and line_ must not be
// null by then.
report::ReportLayout PrintCommissionProfitShareReport::layout() {
    report::ReportLayout l;
    l.font = {"Arial Narrow", 7, report::kBlack, 0};
    add_standard_bands(l);
    report::Band& header = *l.band("?HEADER");
    for (const Heading& h : kHeadingRows) {
        // The upper row gets the suffix :1 so that the two texts of one heading have different
        // control names.
        const std::string name = std::string("?HEADING:") + h.column.name;
        // Both rows below the title's shading, whose edge would cross the first row's capitals.
        if (*h.top) header.string(name + ":1", {h.column.x, 660, h.column.w, kLine}, h.top).aligned(h.align);
        header.string(name, {h.column.x, 795, h.column.w, kLine}, h.bottom).aligned(h.align);
    }
    header.line("?HEADING:RULE", {0, 940, 7500, 0});

    l.detail("?EMPLOYEEHEADER", 200)
        .field("?LJQ:EMPLOYEENAME", {0, 30, 3000, kLine}, "@s30",
               [this] { return Value(line_->employee_name); })
        .with_font({"Arial Narrow", 8, report::kBlack, report::FONT_BOLD});

    report::Band& d = l.detail("?DETAIL", kLine + 10);
    // Makes one field of the detail row, named after its column and placed by it, so that figures
    // and headings share the same positions.
    const auto text = [&d](const Column& c, const char* picture, std::function<Value()> v,
                           Align a = Align::Left) {
        d.field(std::string("?LJQ:") + c.name, {c.x, 0, c.w, kLine}, picture, std::move(v)).aligned(a);
    };
    text(kJobId, "@s10", [this] { return Value(line_->job); });
    text(kJobName, "@s60", [this] { return Value(line_->job_name); });
    text(kClass, "@s60", [this] { return Value(line_->classification); });
    text(
        kContract, "@n-15.2", [this] { return Value(line_->contract); }, Align::Right);
    text(
        kCosts, "@n-15.2", [this] { return Value(line_->costs); }, Align::Right);
    text(
        kGross, "@n-15.2", [this] { return Value(line_->gross); }, Align::Right);
    text(
        kPercent, "@n-6~%~", [this] { return Value(static_cast<long long>(line_->percent_profit)); },
        Align::Right);
    text(kBill, "@d01b", [this] { return Value(line_->final_bill); });
    text(kReceived, "@d01b", [this] { return Value(line_->final_bill_received); });
    text(kApproval, "@s10", [this] { return Value(line_->approval); });
    text(kApprovalDate, "@d01b", [this] { return Value(line_->approval_date); });
    text(
        kSharePercent, "@n5.2~%~", [this] { return Value(line_->share_percent); }, Align::Right);
    text(
        kShareAmount, "@n-15.2", [this] { return Value(line_->share_amount); }, Align::Right);
    text(
        kSales, "@n-15.2", [this] { return Value(line_->sales_commission); }, Align::Right);
    text(
        kShareComm, "@n-15.2", [this] { return Value(line_->share_and_commission); }, Align::Right);
    text(kPaid, "@d01b", [this] { return Value(line_->date_paid); });
    text(kCheck, "@s15", [this] { return Value(line_->check_no); });

    // The rule and the sums start at the contract column; the text before them takes the room of
    // the job id, name and classification. Percentages have no sum, as adding them would mean
    // nothing.
    report::Band& t = l.detail("?EMPLOYEETOTAL", 260);
    t.line("?TOTALRULE", {kContract.x, 20, 7500 - kContract.x, 0});
    t.field("?LOC:TOTALSTRING", {0, 60, kContract.x - 20, kLine}, "@s50",
            [this] { return Value(total_text_); });
    const auto total = [&t](const Column& c, std::function<Value()> v) {
        t.field(std::string("?LOC:TOTAL") + c.name, {c.x, 60, c.w, kLine}, "@n-15.2", std::move(v))
            .aligned(Align::Right);
    };
    total(kContract, [this] { return Value(totals_.contract); });
    total(kCosts, [this] { return Value(totals_.costs); });
    total(kGross, [this] { return Value(totals_.gross); });
    total(kShareAmount, [this] { return Value(totals_.share); });
    total(kSales, [this] { return Value(totals_.sales); });
    total(kShareComm, [this] { return Value(totals_.share_and_commission); });

    l.detail("?BLANKLINE", kLine).string("?BLANKTEXT", {0, 0, 100, kLine}, "");
    // Seventeen columns: the page is always wide.
    turn_to_landscape(l, 133);
    return l;
}

void PrintCommissionProfitShareReport::add_limits() {
    // Taken from the global PRLIM buffer, which must already hold the chosen definition when the
    // run starts. The copy keeps the run's settings steady whatever is read into that buffer
    // later.
    definition_ = PRLIM;
    run_values().pdf_file = core::report_pdf_file("Profit Sharing Report.pdf");
    run_values().clear_choices();
    read_employees();

    add_limit_line("Payroll > Reports > Commission Report");
    add_limit_line("Report Title: " + definition_.ReportTitle.clip());
    if (definition_.INCLUDEFRINGES == 1) add_limit_line("Includes Unpaid Commissions");
    if (definition_.INCLUDEOTHER == 1) add_limit_line("Includes Paid Commissions");
    if (!employees_.empty()) {
        std::string text = employees_.size() == 1 ? "Employee:" : "Employees:";
        for (const ShareEmployee& e : employees_) {
            // Names are gathered until the line reaches 60 characters and then start a new one, so
            // a line can exceed 60 by the name added last. Every name brings a comma, and the last
            // character is cut off when a line is closed: "Employees: Ann Lee, Bob Ray," becomes
            // "Employees: Ann Lee, Bob Ray".
            if (trim(text).size() >= 60) {
                const std::string closed = trim(text);
                add_limit_line(closed.substr(0, closed.size() - 1));
                text.clear();
            }
            text += " " + trim(e.full) + ",";
        }
        const std::string closed = trim(text);
        add_limit_line(closed.substr(0, closed.size() - 1));
    }
    if (!EXECPR) add_limit_line("Executive Payroll Records Excluded");
}

void PrintCommissionProfitShareReport::read_employees() {
    employees_.clear();
    employee_index_.clear();
    auto& jcl = Access_JCLimits();
    jcl.Clear();
    JCL.Report = kProfitShareDetail;
    // The key is on the report name alone, so the loop passes through the rows of every
    // profit-sharing definition and ends at the first row of another report. BillingType carries
    // the id of the definition a row belongs to, and MANAGERID the employee.
    for (jcl.Set(JCL_KEYREPORT, JCL_KEYREPORT);
         jcl.Next() == data::Level::Benign && text_equal(JCL.Report.view(), kProfitShareDetail);) {
        if (JCL.BillingType != static_cast<std::int32_t>(definition_.LimitID)) continue;
        Access_PREmp().Clear();
        PRE.EmployeeID = JCL.MANAGERID;
        // An employee no longer on file is kept under the bare id with a blank name, so that jobs
        // under that id still print with their share.
        if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != data::Level::Benign) {
            Access_PREmp().Clear();
            PRE.EmployeeID = JCL.MANAGERID;
        }
        // Executives print only for users with the right to see them.
        if (PRE.Executive == 1 && !EXECPR) continue;
        ShareEmployee e;
        e.id = PRE.EmployeeID;
        e.full = PRE.FullName.clip();
        e.percents = unpack_percents(JCL.PercentList.view());
        // The first row of an employee gives the percentages.
        if (!employee_index_.contains(e.id)) employee_index_[e.id] = employees_.size();
        employees_.push_back(std::move(e));
    }
}

// The record is taken by non-const reference only because job_user_field hands out writable
// fields; nothing is changed here. Costs may be typed as money: "$12,345.60" is reduced to
// "12345.60" so that it can be parsed as a number.
JobTexts PrintCommissionProfitShareReport::read_job_user_fields(JCHeaderRecord& job) const {
    JobTexts t;
    const auto read = [&job](std::uint8_t stored, std::size_t width) {
        const auto n = user_field_number(stored);
        // No valid field number gives an empty text, the same as a blank field.
        return n ? cut(job_user_field(job, *n).clip(), width) : std::string();
    };
    std::string costs;
    for (char c : read(definition_.LABOR, 40))
        if (c != '$' && c != ',' && c != ' ') costs += c;
    t.costs = cut(costs, 30);
    t.final_bill = read(definition_.MATERIAL, 20);
    t.final_bill_received = read(definition_.SUBCONTRACT, 20);
    t.approval = read(definition_.EQUIPMENT, 20);
    t.approval_date = read(definition_.GENERAL, 20);
    t.date_paid = read(definition_.BURDEN, 20);
    t.check_no = read(definition_.QUARTER, 20);
    return t;
}

// Works out both dates from the receivables, puts them into texts for this run's page and queues a
// write if a stored field would change. A job without a dated invoice is left as it was. It runs
// when either date is blank, so a final bill date already typed is replaced too when only the
// received date was missing.
void PrintCommissionProfitShareReport::update_final_bill_dates(std::int64_t row, JCHeaderRecord& job,
                                                               JobTexts& texts) {
    // The final bill: the job's invoice of the latest date (the first of equal dates).
    auto& inv = Access_ARINV();
    inv.Clear();
    ARI.JOBID = job.JOBID.view();
    std::uint32_t bill = 0;
    Day bill_date = 0;
    for (inv.Set(ARI_KEYJOBID, ARI_KEYJOBID); inv.Next() == data::Level::Benign && ARI.JOBID == job.JOBID;)
        if (ARI.InvoiceDate != 0 && ARI.InvoiceDate > bill_date) {
            bill = ARI.INVOICEID;
            bill_date = ARI.InvoiceDate;
        }
    if (bill == 0) return;
    DateWrite w;
    w.row = row;
    w.job = job.JOBID.clip();
    w.bill_field = user_field_number(definition_.MATERIAL);
    w.received_field = user_field_number(definition_.SUBCONTRACT);
    // The old texts must be taken before texts is overwritten below; write_final_bill_dates
    // compares them with the record.
    w.old_bill = texts.final_bill;
    w.old_received = texts.final_bill_received;
    texts.final_bill = job_date_text(bill_date);
    // The latest date of the receipts applied to it.
    Day received = 0;
    auto& applied = Access_ARINVREC();
    applied.Clear();
    ARIR.INVOICEID = bill;
    for (applied.Set(ARIR_KEYINVOICEID, ARIR_KEYINVOICEID);
         applied.Next() == data::Level::Benign && ARIR.INVOICEID == bill;) {
        Access_ARRCPT().Clear();
        ARR.ReceiptNumber = ARIR.ReceiptNumber;
        // An application whose receipt cannot be read is passed over. With receipts of March 10
        // and April 2 applied, the received date becomes April 2.
        if (Access_ARRCPT().TryFetch(ARR_KEYRECEIPTNUMBER) != data::Level::Benign) continue;
        received = std::max(received, static_cast<Day>(ARR.ReceiptDate));
    }
    // With no dated receipt the text already there stays, so an unpaid final bill does not wipe
    // out a typed date.
    if (received != 0) texts.final_bill_received = job_date_text(received);
    w.bill = texts.final_bill;
    w.received = texts.final_bill_received;
    // A date without a field of its own is printed but not queued, and a text equal to the stored
    // one causes no write.
    const bool bill_changes = w.bill_field && w.bill != w.old_bill;
    const bool received_changes = w.received_field && w.received != w.old_received;
    if (bill_changes || received_changes) writes_.push_back(std::move(w));
}

// Completes a copy of the job's line for one manager. The share is worked out on the whole gross
// profit for each manager and is not divided among them, so a job with two listed managers counts
// in full in both employees' totals.
void PrintCommissionProfitShareReport::add_profit_share_line(const JCHeaderRecord& job, const JobLine& base,
                                                             const ShareEmployee& e) {
    JobLine line = base;
    line.employee = e.id;
    line.employee_name = cut(e.full, 30);
    const JobKind kind = job_kind(job.Classification.view());
    // The percentage depends on the kind of job, the percentage of profit reached and this
    // employee's own tiers. With a gross profit of 12,500.00 and a result of 5, the share is
    // 12,500.00 * 5 / 100 = 625.00; a result of zero leaves percentage and amount at zero.
    const Decimal p = share_percent(kind, line.percent_profit, e.percents);
    if (!p.is_zero()) {
        line.share_percent = p;
        line.share_amount = (line.gross * p / Decimal(100)).rounded(2);
    }
    // The full name is compared, not the one cut to 30 characters for printing. The test for an
    // empty name keeps an employee without a name from matching a job without a salesperson. On a
    // gross profit of 12,500.00 the commission is 125.00, which with a share of 625.00 makes
    // 750.00. A salesperson gets it only on jobs where they are also a manager, since other jobs
    // give them no line.
    if (text_equal(trim(e.full), job.Salesperson.clip()) && !trim(e.full).empty())
        line.sales_commission = (line.gross * Decimal::from_text("0.01")).rounded(2);
    line.share_and_commission = line.share_amount + line.sales_commission;
    lines_.push_back(std::move(line));
}

void PrintCommissionProfitShareReport::scan() {
    lines_.clear();
    writes_.clear();
    // The project managers of every job in one pass (in job order, as the key keeps them).
    std::map<std::string, std::vector<std::uint32_t>> managers_of;
    auto& jcm = Access_JCMANAGER();
    for (jcm.Set(JCM_KEYJOBID); jcm.Next() == data::Level::Benign;)
        managers_of[JCM.JOBID.clip()].push_back(JCM.EmployeeID);
    auto& jobs = Access_JCHeader();
    for (jobs.Set(); jobs.Next() == data::Level::Benign;) {
        // The position is kept so that the record can be fetched again when the dates are saved.
        const std::int64_t row = jobs.Position();
        JCHeaderRecord job = JCH;
        const auto found_managers = managers_of.find(job.JOBID.clip());
        // A job without managers can give no line, and its final bill dates are not worked out
        // either.
        if (found_managers == managers_of.end()) continue;
        const std::vector<std::uint32_t>& managers = found_managers->second;
        // Each job's own texts: nothing of the job before carries over.
        JobTexts texts = read_job_user_fields(job);
        // Only a job billed up to its contract has a final bill. This stands before the filters
        // below, so dates are also worked out and saved for jobs that this report then leaves out,
        // whether by payment, by kind or because no manager belongs to the definition.
        if (job.BilledToDate.value() >= job.ContractAmount.value() &&
            (texts.final_bill.empty() || texts.final_bill_received.empty()))
            update_final_bill_dates(row, job, texts);
        // Any text in the date paid field marks the job as paid, even one that is not a date. With
        // unpaid jobs switched off, a job with a blank field is dropped here; the next line drops
        // paid jobs in the same way. With both switched off nothing prints.
        if (definition_.INCLUDEFRINGES == 0 && texts.date_paid.empty()) continue;
        if (definition_.INCLUDEOTHER == 0 && !texts.date_paid.empty()) continue;
        if (job_kind(job.Classification.view()) == JobKind::Other) continue;

        JobLine base;
        base.job = job.JOBID.clip();
        base.job_name = job.JOBNAME.clip();
        base.classification = job.Classification.clip();
        base.contract = job.ContractAmount.value();
        // The comparison is on the text, so a blank or a plain "0" means that no costs were typed.
        const std::optional<Decimal> typed =
            texts.costs.empty() || texts.costs == "0" ? std::nullopt : Decimal::parse(texts.costs);
        if (typed) {
            base.costs = typed->rounded(2);
        } else {
            // No costs typed (or no number): the job's cost codes.
            auto& cost = Access_JCCOST();
            cost.Clear();
            JCC.JobID = job.JOBID.view();
            for (cost.Set(JCC_KEYJOBID, JCC_KEYJOBID);
                 cost.Next() == data::Level::Benign && JCC.JobID == job.JOBID;)
                base.costs += JCC.CostToDate.value();
        }
        // Gross profit follows from the costs just chosen, so typed costs change the percentage,
        // the tier and the commission as well. A contract of 50,000.00 with costs of 37,500.00
        // leaves 12,500.00.
        base.gross = base.contract - base.costs;
        base.percent_profit = percent_of_profit(base.gross, base.contract);
        if (!texts.final_bill.empty()) base.final_bill = parse_job_date(texts.final_bill);
        if (!texts.final_bill_received.empty())
            base.final_bill_received = parse_job_date(texts.final_bill_received);
        if (!texts.approval_date.empty()) base.approval_date = parse_job_date(texts.approval_date);
        if (!texts.date_paid.empty()) base.date_paid = parse_job_date(texts.date_paid);
        base.approval = texts.approval;
        base.check_no = texts.check_no;
        for (std::uint32_t m : managers) {
            const auto found = employee_index_.find(m);
            // Managers outside the definition are passed over, as are executives the user may not
            // see, because read_employees left them out of the index.
            if (found != employee_index_.end()) add_profit_share_line(job, base, employees_[found->second]);
        }
    }
    // Saving comes before printing but does not decide it: the lines already hold the new dates,
    // so the report prints them even when the save is refused.
    write_final_bill_dates();
    print_lines();
}

// Saves all queued dates in one unit of work. Jobs changed in the meantime are skipped and named
// at the end, while the others are still saved; a failed update or commit ends the save with a
// message.
void PrintCommissionProfitShareReport::write_final_bill_dates() {
    // Read-only users see the dates on the page; nothing is written for them.
    if (writes_.empty() || PRREADONLY) return;
    auto& jobs = Access_JCHeader();
    data::UnitOfWork work({&jobs});
    if (!work) return;
    std::vector<std::string> changed_elsewhere;
    for (const DateWrite& w : writes_) {
        // The job id is checked as well as the position, so that the dates cannot land on a
        // different job found at that row.
        if (jobs.Reget(w.row) != data::Level::Benign || JCH.JOBID.clip() != w.job) {
            changed_elsewhere.push_back(w.job);
            continue;
        }
        // The fields must still hold what the run read: another station's entry stands.
        const auto holds = [](const std::optional<int>& n, const std::string& old) {
            // The cut to 20 characters matches the width used by read_job_user_fields. With
            // different widths a longer text would never equal the old one, and its job would be
            // reported as changed elsewhere.
            return !n || cut(job_user_field(JCH, *n).clip(), 20) == old;
        };
        // Both fields are tested before either is set, so a job gets both of its dates or neither.
        if (!holds(w.bill_field, w.old_bill) || !holds(w.received_field, w.old_received)) {
            changed_elsewhere.push_back(w.job);
            continue;
        }
        if (w.bill_field) job_user_field(JCH, *w.bill_field) = w.bill;
        if (w.received_field) job_user_field(JCH, *w.received_field) = w.received;
        if (work.Update(jobs) != data::Level::Benign) {
            message(data::error() + " Saving JCHeader|The final bill dates were not saved.",
                    "Final Bill Dates", Icon::Exclamation, "&OK", 1);
            return;
        }
    }
    if (work.Commit() != data::Level::Benign) {
        message(data::error() + " Saving JCHeader|The final bill dates were not saved.", "Final Bill Dates",
                Icon::Exclamation, "&OK", 1);
        return;
    }
    if (!changed_elsewhere.empty()) {
        std::string jobs_text;
        for (const std::string& j : changed_elsewhere) jobs_text += (jobs_text.empty() ? "" : ", ") + j;
        message(
            "These jobs were changed at another station while the report ran, so their final bill "
            "dates were not saved: " +
                jobs_text,
            "Final Bill Dates", Icon::Exclamation, "&OK", 1);
    }
}

// Prints and exports the lines in groups, with a header and totals for each employee. The grouping
// depends on the sort: employees come in order of id, not name, and their jobs in order of job id.
// line_ points into lines_, which must not grow or be reordered while the bands print.
void PrintCommissionProfitShareReport::print_lines() {
    std::stable_sort(lines_.begin(), lines_.end(), [](const JobLine& a, const JobLine& b) {
        if (a.employee != b.employee) return a.employee < b.employee;
        return text_compare(a.job, b.job) < 0;
    });
    totals_ = {};
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        line_ = &lines_[i];
        if (i == 0 || lines_[i - 1].employee != line_->employee) {
            if (i != 0) {
                // The new employee's line has already been reached, but the totals belong to the
                // one before. line_ steps back so that print_totals takes the right name, and
                // moves forward again once the sums are cleared.
                line_ = &lines_[i - 1];
                print_totals();
                print("?BLANKLINE");
                export_row("");
                totals_ = {};
                line_ = &lines_[i];
            }
            print_bar("?EMPLOYEEHEADER");
            export_row(trim(line_->employee_name));
        }
        // The height must be settled before the band prints, because the row before may have left
        // it at two lines.
        size_row();
        print_bar("?DETAIL");
        const JobLine& l = *line_;
        const std::string cells[] = {
            l.job,
            l.job_name,
            l.classification,
            core::export_number(l.contract, kAmountExport),
            core::export_number(l.costs, kAmountExport),
            core::export_number(l.gross, kAmountExport),
            core::export_number(static_cast<long long>(l.percent_profit), "@n-6~%~"),
            trim(format_date(l.final_bill, "@d01b")),
            trim(format_date(l.final_bill_received, "@d01b")),
            trim(l.approval),
            trim(format_date(l.approval_date, "@d01b")),
            core::export_number(l.share_percent, "@n5.2~%~"),
            core::export_number(l.share_amount, kAmountExport),
            core::export_number(l.sales_commission, kAmountExport),
            core::export_number(l.share_and_commission, kAmountExport),
            trim(format_date(l.date_paid, "@d1b")),
            trim(l.check_no),
        };
        export_cells(cells);
        totals_.contract += l.contract;
        totals_.costs += l.costs;
        totals_.gross += l.gross;
        totals_.share += l.share_amount;
        totals_.sales += l.sales_commission;
        totals_.share_and_commission += l.share_and_commission;
    }
    // The loop prints totals only when the next employee begins, so the last employee's are
    // printed here. With no lines at all, neither header nor totals appear.
    if (!lines_.empty()) {
        line_ = &lines_.back();
        print_totals();
    }
}

// A job name or classification too long for one line of its column takes a second, and the
// row grows to hold it.
void PrintCommissionProfitShareReport::size_row() {
    report::Report& r = report();
    constexpr const char* kTexts[] = {"?LJQ:JOBNAME", "?LJQ:CLASSIFICATION"};
    bool two = false;
    for (const char* name : kTexts)
        if (report::Control* c = r.control(name)) {
            // Both texts are put back to one line before measuring, as the controls keep the
            // height of the previous row.
            c->at.h = kLine;
            two = two || !r.holds_on_one_line(*c);
        }
    // Both controls get the same height even if only one text is long. The band is 10 higher than
    // its texts: 160 for one line and 290 for two.
    for (const char* name : kTexts)
        if (report::Control* c = r.control(name)) c->at.h = two ? kTwoLines : kLine;
    if (report::Band* b = r.band("?DETAIL")) b->at.h = (two ? kTwoLines : kLine) + 10;
}

// Uses line_ for the name and totals_ for the sums, so the caller must point line_ at a line of
// the employee being closed and clear totals_ only afterwards.
void PrintCommissionProfitShareReport::print_totals() {
    total_text_ = "Totals for " + trim(line_->employee_name);
    print_bar("?EMPLOYEETOTAL");
    // The blanks keep each sum under its heading in the export: six of them stand for the columns
    // from % Profit to % Profit Share. The row ends at the fifteenth column, since date paid and
    // check number have no total.
    const std::string cells[] = {"",
                                 total_text_,
                                 "",
                                 core::export_number(totals_.contract, kAmountExport),
                                 core::export_number(totals_.costs, kAmountExport),
                                 core::export_number(totals_.gross, kAmountExport),
                                 "",
                                 "",
                                 "",
                                 "",
                                 "",
                                 "",
                                 core::export_number(totals_.share, kAmountExport),
                                 core::export_number(totals_.sales, kAmountExport),
                                 core::export_number(totals_.share_and_commission, kAmountExport)};
    export_cells(cells);
}

namespace {
Value PrintCommissionProfitShareReportEntry(std::span<const Value>) {
    // A new object for each call, so no lines, pending dates or totals carry over from an earlier
    // run. The arguments are not used.
    PrintCommissionProfitShareReport run;
    return Value(run.run());
}
}  // namespace

QALPR_PROCEDURE(PrintCommissionProfitShareReport, Report, "", &PrintCommissionProfitShareReportEntry);

}  // namespace qal::reports::listings::commission
