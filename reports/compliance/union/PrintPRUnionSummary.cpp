// The union labor summary: for each union and wage table the employees' hours and earnings under
// the table with the table's totals and its fringe liability summary (hourly rate or percent of
// gross, employer and employee shares), then grand totals and the liability summary of every
// fringe over all tables. Hours and earnings come from the paychecks' lines under the table, once
// per paycheck and table; the fringe amounts are the union transactions as posted.
#include <map>
#include <set>
#include <tuple>

#include "core/ExportNumber.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRFringe.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRUnDet.h"
#include "platform/runtime/text.h"
#include "reports/compliance/union/UnionMonthEnd.h"

namespace qal::reports::compliance::unions {

namespace {

using report::Align;

constexpr std::string_view kHours = "@n-15.2", kEarnings = "@n-15.2";
// The trailing "b" is the only difference between the two. Employer and employee cells use the "b"
// picture and the amount cell uses the plain one, so the column holding the fringe's full amount
// is not formatted like the two split columns.
constexpr std::string_view kExportNumber = "@n-19.2", kExportBlankZero = "@n-19.2b";
constexpr std::string_view kRatePicture = "@n-7.2b", kPercentPicture = "@n-8.2~%~b";

// A fringe's line in a wage table, or what stands for it.
struct FringeTerms {
    std::string description;
    std::string paid_by;  // "Employer" or "Employee"
    // 'P' makes a fringe a percentage of earnings, 'W' and 'H' give it an hourly rate column, and
    // other types print neither. 'W' also covers a fringe with no line in the table.
    char type = 'W';
    // Read only for type 'P', as a whole percentage: 5 means 5% of earnings. The hourly rate shown
    // for 'W' and 'H' is worked out from the amounts, not taken from here.
    double rate = 0;
};

// One fringe under one wage table. amount and hours add up every kept transaction, and hours is
// the divisor when a job limit prorates the amount.
struct Liability {
    FringeTerms terms;
    Decimal amount, job_amount, hours;
};
// One fringe over all tables. There is no total member, because print_grand_totals() adds the two
// shares.
struct FringeTotal {
    std::string description;
    Decimal employer, employee;
};

// One set of figures for an employee, a table or the whole report. The totals include premium even
// when the layout has no premium columns: 40 regular, 5 overtime and 2 premium hours give a total
// of 47 in either layout.
struct Line {
    Decimal reg_hours, reg_earnings, ovt_hours, ovt_earnings, prem_hours, prem_earnings;
    Decimal hours() const { return reg_hours + ovt_hours + prem_hours; }
    Decimal earnings() const { return reg_earnings + ovt_earnings + prem_earnings; }
    void add(const Line& o) {
        reg_hours += o.reg_hours;
        reg_earnings += o.reg_earnings;
        ovt_hours += o.ovt_hours;
        ovt_earnings += o.ovt_earnings;
        prem_hours += o.prem_hours;
        prem_earnings += o.prem_earnings;
    }
};

// The initializer is positional and all six members share one type, so reordering the members of
// Line would swap figures without a compile error.
Line line_of(const PayFigures& f) {
    return {f.reg_hours, f.reg_earnings, f.ovt_hours, f.ovt_earnings, f.prem_hours, f.prem_earnings};
}

// Whatever does not compare equal to "Employer" is put in the employee column by
// print_liabilities().
bool is_employer(const std::string& paid_by) {
    return text_equal(clip(paid_by), "Employer");
}

}  // namespace

// collect() reduces the kept transactions to maps keyed by table, employee and fringe. The print
// methods then walk those maps, copy each row into the "current row" members that the bands read,
// and print the band along with its matching export row.
class PrintPRUnionSummary final : public MonthEndUnionRun {
  public:
    PrintPRUnionSummary() : MonthEndUnionRun("PrintPRUnionSummary", "Union Labor Summary") {}

  protected:
    bool reads_pay_rates() const override { return false; }

    // The field callbacks hold this or the address of a member, and read the value when called.
    // The object must therefore outlive the layout, and each member must be filled before its band
    // is printed.
    report::ReportLayout layout() override {
        // add_figures() tests this flag too, so layout() has to run before scan(). Otherwise the
        // export rows could have fewer cells than the headings.
        premium_layout_ = company_tracks_premium();  // the company's option, read before any definition
        report::ReportLayout l;
        l.title = "Union Labor Summary";
        l.font = {"Arial", 8};
        report::Band& h = union_header(l, 1250);
        // Employee id, name and SSN, then hours and earnings of each kind and the total.
        const int kinds = premium_layout_ ? 4 : 3;
        // Each kind takes an hours and an earnings column in the 4400 units right of the names:
        // 4400 / 8 = 550 with premium, 4400 / 6 = 733 without. The integer division leaves the
        // last column ending at 7498 instead of 7500.
        const int first = 3100, width = (7500 - first) / (kinds * 2);
        // With three kinds, index 2 must read "Total", and the fourth entry is not reached.
        const char* kind_names[4] = {"Regular", "Overtime", premium_layout_ ? "Premium" : "Total", "Total"};
        h.string("?HEADEMPLOYEE", {0, 900, 1000, 150}, "Employee");
        h.string("?HEADID", {0, 1060, 450, 150}, "ID");
        h.string("?HEADNAME", {450, 1060, 1850, 150}, "Name");
        h.field("?SSNPROMPT", {2300, 1060, 800, 150}, "@s20", [this] { return Value(ssn_heading()); });
        for (int k = 0; k < kinds; ++k) {
            const int x = first + k * 2 * width;
            h.string("?HEADKIND" + std::to_string(k + 1), {x, 900, 2 * width, 150}, kind_names[k])
                .aligned(Align::Center);
            h.string("?HEADHOURS" + std::to_string(k + 1), {x, 1060, width, 150}, "Hours")
                .aligned(Align::Right);
            h.string("?HEADEARNINGS" + std::to_string(k + 1), {x + width, 1060, width, 150}, "Earnings")
                .aligned(Align::Right);
        }
        // Adds the hours and earnings columns for one Line. The pointer is kept by the callbacks,
        // so it has to point at a member whose contents are replaced for each row, not at a
        // temporary.
        const auto figure_columns = [&](report::Band& b, const std::string& prefix, const Line* line) {
            // The inner callbacks capture hours and earnings by value because they outlive this
            // call, while b and prefix are needed only during it.
            const auto put = [&](int k, std::function<Decimal()> hours, std::function<Decimal()> earnings) {
                const int x = first + k * 2 * width;
                b.field(prefix + "HOURS" + std::to_string(k + 1), {x, 10, width, 150}, kHours, [hours] {
                     return Value(hours());
                 }).aligned(Align::Right);
                b.field(prefix + "EARNINGS" + std::to_string(k + 1), {x + width, 10, width, 150}, kEarnings,
                        [earnings] { return Value(earnings()); })
                    .aligned(Align::Right);
            };
            put(
                0, [line] { return line->reg_hours; }, [line] { return line->reg_earnings; });
            put(
                1, [line] { return line->ovt_hours; }, [line] { return line->ovt_earnings; });
            if (premium_layout_)
                put(
                    2, [line] { return line->prem_hours; }, [line] { return line->prem_earnings; });
            // The total goes in the last slot: index 3 with premium columns, index 2 without,
            // directly under its heading.
            put(
                kinds - 1, [line] { return line->hours(); }, [line] { return line->earnings(); });
        };
        report::Band& d = l.detail("?TABLEDETAIL", 170);
        d.field("?LOCALEMPLOYEEID", {0, 10, 450, 150}, "@s6", [this] { return Value(employee_id_); });
        d.field("?PRE:FULLNAME", {450, 10, 1850, 150}, "@s30", [this] { return Value(employee_name_); });
        d.field("?LOC:SSN", {2300, 10, 800, 150}, "@s12", [this] { return Value(ssn_); });
        figure_columns(d, "?EMPLOYEE", &employee_line_);
        // Bands are printed by name from print_table(), so the order of declaration here is not
        // the order on the page.
        report::Band& th = l.detail("?TABLEHEADER", 200);
        th.field("?TABLENAME", {0, 20, 7500, 160}, "@s200", [this] { return Value(table_name_); });
        report::Band& tt = l.detail("?TABLETOTAL", 220);
        tt.line("?TABLERULE", {first, 10, 7500 - first, 0});
        tt.field("?TABLETOTALSTRING", {450, 40, 2600, 150}, "@s50",
                 [this] { return Value(table_total_text_); });
        figure_columns(tt, "?UNION", &table_line_);
        // figure_columns() places its fields at y 10, where this band has its rule. The prefix
        // test moves just those fields down to the level of the caption.
        for (report::Control& c : tt.controls)
            if (c.name.rfind("?UNIONHOURS", 0) == 0 || c.name.rfind("?UNIONEARNINGS", 0) == 0) c.at.y = 40;
        l.detail("?SPACE", 150);
        report::Band& lh = l.detail("?LIABSUMHDR", 520);
        lh.string("?LIABTITLE", {450, 10, 3000, 160}, "Fringe Liability Summary");
        liability_headings(lh, true, 200);
        report::Band& ld = l.detail("?LIABSUMDET", 170);
        ld.field("?PRF:DESCRIPTION", {450, 10, 1800, 150}, "@s20", [this] { return Value(fringe_name_); });
        ld.field("?LOC:FRINGERATE", {2300, 10, 700, 150}, kRatePicture, [this] {
              return Value(fringe_.rate);
          }).aligned(Align::Right);
        ld.field("?LOC:FRINGEPERCENT", {3050, 10, 800, 150}, kPercentPicture, [this] {
              return Value(fringe_.percent);
          }).aligned(Align::Right);
        // Bound to fringe_, which the grand total rows use as well. Each user must fill it
        // completely before printing its band.
        amount_columns(ld, "?LOC:PRINTFRINGE", &fringe_);
        report::Band& lf = l.detail("?LIABSUMFTR", 220);
        lf.line("?LIABRULE", {2300, 10, 5200, 0});
        lf.string("?LIABTOTALTEXT", {450, 40, 1800, 150}, "Total:");
        lf.field("?LOC:TOTALFRINGERATE", {2300, 40, 700, 150}, kRatePicture, [this] {
              return Value(fringe_totals_.rate);
          }).aligned(Align::Right);
        lf.field("?LOC:TOTALFRINGEPERCENT", {3050, 40, 800, 150}, kPercentPicture, [this] {
              return Value(fringe_totals_.percent);
          }).aligned(Align::Right);
        amount_columns(lf, "?LOC:TOTAL", &fringe_totals_);
        // The rate and percent totals share this prefix but already sit at 40, so the loop changes
        // only the three amount fields.
        for (report::Control& c : lf.controls)
            if (c.name.rfind("?LOC:TOTAL", 0) == 0) c.at.y = 40;
        // Printed after each table's liability footer, so the grand totals come after a page break
        // too.
        l.page_break("?PAGEBREAK");
        report::Band& g = l.detail("?GRANDTOTALS", 900);
        g.line("?GRANDRULE", {first, 10, 7500 - first, 0});
        g.string("?GRANDTEXT", {450, 40, 1800, 150}, "Grand Totals");
        figure_columns(g, "?GRAND", &grand_line_);
        for (report::Control& c : g.controls)
            if (c.name.rfind("?GRANDHOURS", 0) == 0 || c.name.rfind("?GRANDEARNINGS", 0) == 0) c.at.y = 40;
        g.string("?GRANDLIABTITLE", {450, 400, 3000, 160}, "Fringe Liability Summary");
        liability_headings(g, false, 580);
        report::Band& gd = l.detail("?LIABTOTDET", 170);
        gd.field("?GLQ:DESCRIPTION", {450, 10, 1800, 150}, "@s20", [this] { return Value(fringe_name_); });
        amount_columns(gd, "?GLQ:", &fringe_);
        report::Band& gf = l.detail("?LIABTOTFTR", 220);
        gf.line("?GRANDLIABRULE", {3900, 10, 3600, 0});
        gf.string("?GRANDLIABTOTALTEXT", {450, 40, 1800, 150}, "Total:");
        amount_columns(gf, "?GRAND", &grand_fringe_);
        // The rule's name also begins with "?GRAND". The test on the kind leaves it at y 10, above
        // the totals.
        for (report::Control& c : gf.controls)
            if (c.name.rfind("?GRAND", 0) == 0 && c.kind == report::ControlKind::String) c.at.y = 40;
        return l;
    }

    // Asks the company option directly instead of reading premium_layout_, so it does not depend
    // on layout() having run. The columns must stay in the order add_figures() writes them: three
    // for the employee, then an hours and earnings pair per kind. The tabs in the first row put
    // each kind's name over its hours column.
    std::vector<std::string> export_headings() override {
        const std::string ssn = ssn_heading();
        if (company_tracks_premium())
            return {
                "Employee Information\t\t\tRegular\t\tOvertime\t\tPremium\t\tTotal",
                "ID\tName\t" + ssn + "\tHours\tEarnings\tHours\tEarnings\tHours\tEarnings\tHours\tEarnings"};
        return {"Employee Information\t\t\tRegular\t\tOvertime\t\tTotal",
                "ID\tName\t" + ssn + "\tHours\tEarnings\tHours\tEarnings\tHours\tEarnings"};
    }

    // The order matters: print_table() reads what collect() built, and print_grand_totals() reads
    // the sums that print_table() leaves behind. Unions come out in key order and tables in
    // ascending number. With no transactions kept, the grand totals are still printed.
    void scan() override {
        collect();
        for (const auto& [union_key, tables] : unions_) {
            // Under a job limit union_name keeps the value it already had.
            if (!job_limit()) union_name = union_heading_text(union_key, false);
            export_row(union_name);
            for (std::uint16_t table : tables) print_table(table);
        }
        print_grand_totals();
    }

  private:
    // One row of liability figures. In a fringe's row within a table, one of employer and employee
    // equals amount and the other is zero. Assigning {} resets the row.
    struct Amounts {
        Decimal rate, percent, employer, employee, amount;
    };

    // Two heading rows from `top`: "Fringe Name", [rate and percent,] the three amounts.
    static void liability_headings(report::Band& b, bool with_rates, int top) {
        // Both heading sets are built in one layout, so the second gets its own tag to keep
        // control names distinct.
        const std::string tag = with_rates ? "?HEAD" : "?HEADG";
        b.string(tag + "FRINGE", {450, top + 150, 1800, 150}, "Fringe Name");
        if (with_rates) {
            b.string("?HEADRATE", {2300, top, 700, 150}, "Hourly").aligned(Align::Right);
            b.string("?HEADRATE2", {2300, top + 150, 700, 150}, "Rate").aligned(Align::Right);
            b.string("?HEADPERCENT", {3050, top, 800, 150}, "Percent").aligned(Align::Right);
            b.string("?HEADPERCENT2", {3050, top + 150, 800, 150}, "of Gross").aligned(Align::Right);
        }
        const char* heads[3][2] = {{"Employer", "Paid"}, {"Employee", "Paid"}, {"Total", "Amount"}};
        for (int n = 0; n < 3; ++n) {
            // Gives 3900, 5100 and 6300, the same positions that amount_columns() uses. Change
            // them together.
            const int x = 3900 + n * 1200;
            b.string(tag + "AMOUNT" + std::to_string(n + 1), {x, top, 1200, 150}, heads[n][0])
                .aligned(Align::Right);
            b.string(tag + "AMOUNTB" + std::to_string(n + 1), {x, top + 150, 1200, 150}, heads[n][1])
                .aligned(Align::Right);
        }
    }

    static void amount_columns(report::Band& b, const std::string& prefix, const Amounts* a) {
        b.field(prefix + "ACCRUED", {3900, 10, 1200, 150}, "@n-15.2b", [a] {
             return Value(a->employer);
         }).aligned(Align::Right);
        b.field(prefix + "DEDUCTED", {5100, 10, 1200, 150}, "@n-15.2b", [a] {
             return Value(a->employee);
         }).aligned(Align::Right);
        b.field(prefix + "AMOUNT", {6300, 10, 1200, 150}, "@n-15.2", [a] {
             return Value(a->amount);
         }).aligned(Align::Right);
    }

    // Finds the description, payer, type and rate of a fringe under a table, reading the files
    // once per pair and keeping the result in terms_. References into a std::map survive later
    // insertions. A lookup overwrites the shared PRF and PRUD record buffers and moves the
    // position in PRUnDet.
    const FringeTerms& terms_of(std::uint16_t table, std::uint16_t fringe) {
        const auto key = std::make_pair(table, fringe);
        auto it = terms_.find(key);
        if (it != terms_.end()) return it->second;
        FringeTerms t;
        Access_PRFringe().Clear();
        PRF.FRINGEID = fringe;
        // A fringe that cannot be fetched keeps an empty description and payer, and the steps
        // below still give it a payer.
        if (Access_PRFringe().TryFetch(PRF_KEYFRINGEID) == data::Level::Benign) {
            t.description = PRF.Description.clip();
            t.paid_by = PRF.PAIDBY.clip();
        }
        // The table's own line for the fringe decides; without one the fringe's own payer does.
        auto& d = Access_PRUnDet();
        d.Clear();
        PRUD.TABLEID = table;
        // Positions the key at the table's first line. The loop then has to compare TABLEID
        // itself, since Next() would run on into the following table.
        d.Set(PRUD_KEYTABLEID, PRUD_KEYTABLEID);
        while (d.Next() == data::Level::Benign && PRUD.TABLEID == table)
            if (PRUD.FRINGEID == fringe) {
                // Replaces the fringe's own payer even when the table's line has a blank one, in
                // which case the default below applies.
                t.paid_by = PRUD.PAIDBY.clip();
                // The empty test must come before taking the first character. A blank type counts
                // as 'W'.
                t.type = PRUD.TYPE.clip().empty() ? 'W' : PRUD.TYPE.clip()[0];
                t.rate = PRUD.RATE;
                break;
            }
        // Guarantees a non-empty payer, which collect() relies on to tell whether a Liability
        // already has its terms.
        if (t.paid_by.empty()) t.paid_by = "Employer";
        return terms_.emplace(key, std::move(t)).first->second;
    }

    // Fills the maps in one pass over the kept transactions. Amounts add up per transaction, but
    // hours and earnings per paycheck: with three fringes under one table, a paycheck adds three
    // amounts and its hours once.
    void collect() {
        unions_.clear();
        employees_.clear();
        lines_.clear();
        liabilities_.clear();
        counted_.clear();
        job_hours_.clear();
        fringe_totals_by_id_.clear();
        sort_names_.clear();
        gather([this](const KeptTransaction& k) {
            const std::uint16_t table = k.tx.UnionID;
            unions_[k.table.union_key].insert(table);
            employees_[table].insert(k.employee.id);
            if (!sort_names_.count(k.employee.id)) sort_names_[k.employee.id] = k.employee.sort_name;
            // Creates an empty entry the first time a table and fringe meet. The blank payer then
            // marks it as still needing its terms.
            Liability& l = liabilities_[{table, k.tx.FringeID}];
            if (l.terms.paid_by.empty()) l.terms = terms_of(table, k.tx.FringeID);
            l.amount += k.tx.AMOUNT;
            l.hours += k.tx.REGULARHOURS.value() + k.tx.OVERTIMEHOURS.value() + k.tx.PREMIUMHOURS.value();
            // A paycheck counts once per wage table, however many fringes it carries.
            if (!counted_.insert({k.tx.TRANSID, table}).second) return;
            lines_[{table, k.employee.id}].add(line_of(figures_of(k.paycheck, table, false)));
            if (job_limit())
                for (const PaycheckLine& pl : k.paycheck.lines) {
                    // Matches on the line's first table only. A line that also names a second
                    // table is therefore not added again when the paycheck is handled for that
                    // second table.
                    if (pl.table != table || !text_equal(pl.job, job_id())) continue;
                    const Decimal hours = pl.reg_hours + pl.ovt_hours + pl.prem_hours;
                    job_hours_[pl.table] += hours;
                    // The second table is credited here, with the same hours as the first.
                    if (pl.table2 != 0) job_hours_[pl.table2] += hours;
                }
        });
    }

    // Returns the table's employees in printing order. The table must be in employees_, as the
    // iterator is not checked. That holds for tables taken from unions_, because collect() fills
    // both maps from the same transaction.
    std::vector<std::uint32_t> ordered_employees(std::uint16_t table) const {
        const auto it = employees_.find(table);
        std::vector<std::uint32_t> ids(it->second.begin(), it->second.end());
        // The set is already in ascending id order, which stands unless the option is "A". Then
        // ids 12 "SMITH" and 30 "ADAMS" print as 30, 12. The id breaks ties between equal names.
        if (PRLIM.REPORTBASEDON == "A")
            std::stable_sort(ids.begin(), ids.end(), [this](std::uint32_t a, std::uint32_t b) {
                return std::tie(sort_names_.at(a), a) < std::tie(sort_names_.at(b), b);
            });
        return ids;
    }

    // Prints one table: heading, employees, totals, then the fringe liabilities. The employee loop
    // must finish first, because print_liabilities() divides by the hours and applies percentages
    // to the earnings gathered in table_line_.
    void print_table(std::uint16_t table) {
        table_name_ = table_heading_text(table, wage_table(table));
        print_bar("?TABLEHEADER");
        export_row(table_name_);
        table_line_ = {};
        for (std::uint32_t id : ordered_employees(table)) {
            const UnionEmployee& e = employee(id);
            employee_id_ = std::to_string(id);
            employee_name_ = e.full_name;
            ssn_ = ssn_column(e, "***-**-");
            employee_line_ = lines_[{table, id}];
            table_line_.add(employee_line_);
            print_bar("?TABLEDETAIL");
            std::vector<std::string> cells = {employee_id_, employee_name_, ssn_};
            add_figures(cells, employee_line_);
            export_cells(cells);
        }
        table_total_text_ = "Table " + std::to_string(table) + " Totals:";
        print_bar("?TABLETOTAL");
        std::vector<std::string> totals = {"", table_total_text_, ""};
        add_figures(totals, table_line_);
        export_cells(totals);
        print_bar("?SPACE");
        export_row("");
        print("?LIABSUMHDR");
        export_row("\tFringe Liability Summary");
        export_row("\tFringe Name\tHourly Rate\tPercent of Gross\tEmployer Paid\tEmployee Paid\tAmount Due");
        restart_bars();
        // Also computes fringe_totals_, which the footer and its export row read next.
        print_liabilities(table);
        print("?LIABSUMFTR");
        export_cells(
            std::vector<std::string>{"", "Total:", core::export_number(fringe_totals_.rate, kRatePicture),
                                     core::export_number(fringe_totals_.percent, kPercentPicture),
                                     core::export_number(fringe_totals_.employer, kExportBlankZero),
                                     core::export_number(fringe_totals_.employee, kExportBlankZero),
                                     core::export_number(fringe_totals_.amount, kExportNumber)});
        export_row("");
        export_row("");
        print("?PAGEBREAK");
        restart_bars();
        // Adds table totals, so a paycheck with transactions under two tables brings in its
        // figures for each of them.
        grand_line_.add(table_line_);
    }

    // Prints the table's fringes by description, then id, and leaves their sums in fringe_totals_
    // and fringe_totals_by_id_. The sorted pointers stay valid because nothing is erased from
    // liabilities_ meanwhile.
    void print_liabilities(std::uint16_t table) {
        fringe_totals_ = {};
        std::vector<std::pair<std::uint16_t, Liability*>> fringes;
        for (auto& [key, l] : liabilities_)
            if (key.first == table) fringes.emplace_back(key.second, &l);
        std::stable_sort(fringes.begin(), fringes.end(), [](const auto& a, const auto& b) {
            return std::tie(a.second->terms.description, a.first) <
                   std::tie(b.second->terms.description, b.first);
        });
        const Decimal table_hours = table_line_.hours();
        const Decimal table_earnings = table_line_.earnings();
        for (auto& [fringe, l] : fringes) {
            Decimal amount = l->amount;
            // Posted amounts cover the whole paycheck rather than one job, so under a job limit
            // the job's part is worked out again here.
            if (job_limit()) {
                if (l->terms.type == 'P') {
                    // A percentage fringe is recomputed from the table's earnings and ignores the
                    // posted amount: 2,400.00 at 5 gives 120.00.
                    amount = (table_earnings * Decimal::from_double(l->terms.rate) / Decimal(100)).rounded(2);
                } else {
                    const Decimal job = job_hours_[table];
                    // Other fringes are shared out by hours: 300.00 posted over 120 hours, 40 of
                    // them on the job, gives 300 * 40 / 120 = 100.00. Multiplying first delays the
                    // rounding to the end. Zero posted hours give zero instead of a division by
                    // zero.
                    amount = l->hours.is_zero() ? Decimal() : (l->amount * job / l->hours).rounded(2);
                }
                l->job_amount += amount;
            }
            fringe_ = {};
            // The conditional yields the member itself, so the whole amount lands in exactly one
            // of the two shares.
            fringe_.amount = amount;
            (is_employer(l->terms.paid_by) ? fringe_.employer : fringe_.employee) = amount;
            if (l->terms.type == 'P')
                fringe_.percent = Decimal::from_double(l->terms.rate).rounded(2);
            else if (l->terms.type == 'W' || l->terms.type == 'H')
                fringe_.rate = table_hours.is_zero() ? Decimal() : (amount / table_hours).rounded(2);
            fringe_totals_.rate += fringe_.rate;
            fringe_totals_.percent += fringe_.percent;
            fringe_totals_.employer += fringe_.employer;
            fringe_totals_.employee += fringe_.employee;
            fringe_totals_.amount += fringe_.amount;
            // The overall summary adds up the tables' own splits.
            FringeTotal& g = fringe_totals_by_id_[fringe];
            g.description = l->terms.description;
            g.employer += fringe_.employer;
            g.employee += fringe_.employee;
            fringe_name_ = l->terms.description;
            print_bar("?LIABSUMDET");
            export_cells(std::vector<std::string>{"", fringe_name_,
                                                  core::export_number(fringe_.rate, kRatePicture),
                                                  core::export_number(fringe_.percent, kPercentPicture),
                                                  core::export_number(fringe_.employer, kExportBlankZero),
                                                  core::export_number(fringe_.employee, kExportBlankZero),
                                                  core::export_number(fringe_.amount, kExportNumber)});
        }
    }

    // Prints the closing page from grand_line_ and fringe_totals_by_id_, so it has to follow the
    // last print_table().
    void print_grand_totals() {
        // The closing totals span all unions, so the last union's name must not carry over to
        // them.
        union_name.clear();
        print("?GRANDTOTALS");
        std::vector<std::string> cells = {"", "Grand Totals", ""};
        add_figures(cells, grand_line_);
        export_cells(cells);
        export_row("");
        export_row("\tFringe Liability Summary");
        export_row("\tFringe Name\tEmployer Paid\tEmployee Paid\tAmount Due");
        restart_bars();
        std::vector<std::pair<std::uint16_t, const FringeTotal*>> fringes;
        for (const auto& [id, g] : fringe_totals_by_id_) fringes.emplace_back(id, &g);
        std::stable_sort(fringes.begin(), fringes.end(), [](const auto& a, const auto& b) {
            return std::tie(a.second->description, a.first) < std::tie(b.second->description, b.first);
        });
        grand_fringe_ = {};
        for (const auto& [id, g] : fringes) {
            // Reuses the row that the table sections printed from. Rate and percent stay zero, as
            // this band has no columns for them.
            fringe_ = {};
            fringe_.employer = g->employer;
            fringe_.employee = g->employee;
            fringe_.amount = g->employer + g->employee;
            grand_fringe_.employer += fringe_.employer;
            grand_fringe_.employee += fringe_.employee;
            grand_fringe_.amount += fringe_.amount;
            fringe_name_ = g->description;
            print_bar("?LIABTOTDET");
            export_cells(std::vector<std::string>{"", fringe_name_,
                                                  core::export_number(fringe_.employer, kExportBlankZero),
                                                  core::export_number(fringe_.employee, kExportBlankZero),
                                                  core::export_number(fringe_.amount, kExportNumber)});
        }
        print("?LIABTOTFTR");
        export_cells(std::vector<std::string>{
            "", "Total:", core::export_number(grand_fringe_.employer, kExportBlankZero),
            core::export_number(grand_fringe_.employee, kExportBlankZero),
            core::export_number(grand_fringe_.amount, kExportNumber)});
        export_row("");
        export_row("");
    }

    // Appends the figures in the order of the export headings. The employee, table total and grand
    // total rows each put three cells in front, so the figures line up in all of them.
    void add_figures(std::vector<std::string>& cells, const Line& l) const {
        cells.push_back(core::export_number(l.reg_hours, kExportNumber));
        cells.push_back(core::export_number(l.reg_earnings, kExportNumber));
        cells.push_back(core::export_number(l.ovt_hours, kExportNumber));
        cells.push_back(core::export_number(l.ovt_earnings, kExportNumber));
        if (premium_layout_) {
            cells.push_back(core::export_number(l.prem_hours, kExportNumber));
            cells.push_back(core::export_number(l.prem_earnings, kExportNumber));
        }
        cells.push_back(core::export_number(l.hours(), kExportNumber));
        cells.push_back(core::export_number(l.earnings(), kExportNumber));
    }

    bool premium_layout_ = false;
    // Union key to its wage tables. The ordered containers decide the printing order.
    std::map<std::uint32_t, std::set<std::uint16_t>> unions_;
    std::map<std::uint16_t, std::set<std::uint32_t>> employees_;
    std::map<std::uint32_t, std::string> sort_names_;
    std::map<std::pair<std::uint16_t, std::uint32_t>, Line> lines_;
    // Paycheck and table pairs whose hours and earnings are already in lines_.
    std::set<std::pair<std::uint32_t, std::uint16_t>> counted_;
    std::map<std::pair<std::uint16_t, std::uint16_t>, Liability> liabilities_;
    // A cache of file lookups. Unlike the maps of sums, collect() does not clear it.
    std::map<std::pair<std::uint16_t, std::uint16_t>, FringeTerms> terms_;
    std::map<std::uint16_t, FringeTotal> fringe_totals_by_id_;
    // Hours on the selected job by wage table, filled only under a job limit. A table without an
    // entry reads as zero, which makes its prorated amounts zero.
    std::map<std::uint16_t, Decimal> job_hours_;
    std::string table_name_, table_total_text_, employee_id_, employee_name_, ssn_, fringe_name_;
    // layout() hands out the addresses of these and of the Amounts below, so they are reset by
    // assignment and must remain direct members.
    Line employee_line_, table_line_, grand_line_;
    Amounts fringe_, fringe_totals_, grand_fringe_;
};

// Builds a new report for each call, so grand_line_ and terms_, which collect() leaves alone,
// start out empty. The arguments are ignored.
Value PrintPRUnionSummaryEntry(std::span<const Value>) {
    PrintPRUnionSummary report;
    return Value(report.run());
}

QALPR_PROCEDURE(PrintPRUnionSummary, Report, "", &PrintPRUnionSummaryEntry);

}  // namespace qal::reports::compliance::unions
