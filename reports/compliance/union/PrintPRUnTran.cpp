// The union transaction listing ("Union File Transaction Edit Listing"): the union transactions a
// "Union Transaction List" definition selects, grouped by paycheck, each with its union, wage
// table, fringe, craft, hours, the paycheck's rates, the dues and the paycheck's gross.
#include <algorithm>
#include <map>
#include <set>

#include "core/ExportNumber.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportLimitLines.h"
#include "core/ReportRun.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRFringe.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/PRUnHd.h"
#include "platform/data/records/PRUnTabl.h"
#include "platform/data/records/PRUnTran.h"
#include "platform/data/records/Systems.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "reports/compliance/union/UnionFamilies.h"

namespace qal::reports::compliance::unions {

namespace {

using data::Level;
using report::Align;

constexpr const char* kListingTitle = "Union File Transaction Edit Listing";

// A name cut so that " (id)" after it still fits the column: the id stays readable.
std::string named_id(std::string_view name, const std::string& id, std::size_t width) {
    // The 3 is the space and the two brackets around the id. With a width of 25 and id "12" the
    // name gets 25 - 2 - 3 = 20 characters. The comparison comes first because the sizes are
    // unsigned and a long id would wrap the subtraction; such an id leaves no room for the name
    // and is still written whole.
    const std::size_t room = width > id.size() + 3 ? width - id.size() - 3 : 0;
    return clip(cut(name, room)) + " (" + id + ")";
}

// The rate is an average, earnings over hours, taken without its sign: 200.00 over 8 hours gives
// 25.00, and so does 200.00 over -8. Zero hours give a zero rate instead of a division by zero,
// and take() relies on that zero to see that a paycheck has no rate.
Decimal rate_of(const Decimal& earnings, const Decimal& hours) {
    return hours.is_zero() ? Decimal() : abs(earnings / hours);
}

// Reads the first Systems record and looks at its premium option. SYS is a shared global buffer,
// so its contents are put back afterwards. If no record can be read the answer is false, and the
// report runs without premium columns.
bool tracks_premium() {
    auto& sys = Access_Systems();
    const SystemsRecord saved = SYS;
    sys.Set();
    const bool on = sys.Next() == Level::Benign && SYS.TRACKPREMIUM == 1;
    SYS = saved;
    return on;
}

}  // namespace

// layout() settles the premium option and binds the printed fields to members of this object,
// report_title() reads the selection, and scan() collects the transactions and hands them one at a
// time to take(). take() filters a row, opens a new group when needed, fills the bound members and
// prints and exports the line. The members are therefore the only link between the data and the
// printed bands.
class PrintPRUnTran final : public core::ReportRun {
  public:
    PrintPRUnTran() : ReportRun("PrintPRUnTran") {}

  protected:
    report::ReportLayout layout() override {
        // export_headings() and take() use this same flag, so that the printed columns, the export
        // headings and the export cells agree. The layout has to be built before either of them
        // runs.
        premium_ = tracks_premium();  // one layout for the whole run
        union_width_ = premium_ ? 25 : 30;
        fringe_width_ = premium_ ? 20 : 27;
        report::ReportLayout l;
        l.title = kListingTitle;
        l.font = {"Arial Narrow", 8};
        add_standard_bands(l);
        // The header is made taller for two lines of column headings, so the body has to be moved
        // and resized after it: it starts 50 below the header and ends 50 above the footer.
        report::Band& h = *l.band("?HEADER");
        h.at.h = 1100;
        l.body.y = h.at.y + h.at.h + 50;
        l.body.h = l.band("?FOOTER")->at.y - l.body.y - 50;
        // One entry supplies both heading lines and the detail field of a column, so a change of
        // position or width moves all three together.
        struct Column {
            const char *name, *top, *bottom;
            int x, w;
            const char* picture;
            std::function<Value()> value;
            bool number;
        };
        // The three name columns and the craft take 3 * 1350 + 400 = 4450 without premium and 3 *
        // 1200 + 400 = 4000 with it. The narrower text and the smaller step make room for the two
        // extra premium columns.
        const int text_w = premium_ ? 1200 : 1350;
        const int x0 = 0, x1 = text_w, x2 = 2 * text_w, x3 = 3 * text_w;
        const int n = x3 + 400;
        const int step = premium_ ? 380 : 450;
        std::vector<Column> columns = {
            {"?UNIONTEXT", "Union Name", "", x0, text_w, premium_ ? "@s25" : "@s30",
             [this] { return Value(union_text_); }, false},
            {"?TABLETEXT", "Table Name", "", x1, text_w, "@s25", [this] { return Value(table_text_); },
             false},
            {"?FRINGETEXT", "Fringe Name", "", x2, text_w, premium_ ? "@s20" : "@s27",
             [this] { return Value(fringe_text_); }, false},
            {"?PRUNTR:CERTIFIEDCRAFT", "Craft", "", x3, 400, "@s8", [this] { return Value(craft_); }, false},
        };
        int x = n;
        // Adds a number column at x and moves x on by one step, so the order of the calls below is
        // the order of the columns on the page.
        const auto add = [&](const char* name, const char* top, const char* bottom, const char* picture,
                             std::function<Value()> value) {
            columns.push_back({name, top, bottom, x, step, picture, std::move(value), true});
            x += step;
        };
        add("?REGULARHOURS", "Regular", "Hours", "@n-7.2B", [this] { return Value(reg_hours_); });
        add("?REGULARRATE", "", "Rate", "@N6.2B", [this] { return Value(reg_rate_); });
        add("?OVERTIMEHOURS", "Overtime", "Hours", "@n-7.2B", [this] { return Value(ovt_hours_); });
        add("?OVERTIMERATE", "", "Rate", "@N6.2B", [this] { return Value(ovt_rate_); });
        if (premium_) {
            add("?PREMIUMHOURS", "Premium", "Hours", "@n-7.2B", [this] { return Value(prem_hours_); });
            add("?PREMIUMRATE", "", "Rate", "@N6.2B", [this] { return Value(prem_rate_); });
        }
        add("?TOTALHOURS", "Total", "Hours", "@n-10.2B", [this] { return Value(total_hours_); });
        add("?DUES", "Union", "Dues", "@n-10.2B", [this] { return Value(dues_); });
        add("?GROSS", "Gross", "", "@n-13.2B", [this] { return Value(gross_); });
        report::Band& d = l.detail("?DETAIL", 170);
        for (const Column& c : columns) {
            const Align a = c.number ? Align::Right : Align::Left;
            // Both heading lines are placed even when one text is blank; for instance the rate
            // columns have nothing in the upper line.
            h.string(std::string(c.name) + ":HEAD1", {c.x, 750, c.w, 140}, c.top).aligned(a);
            h.string(std::string(c.name) + ":HEAD2", {c.x, 900, c.w, 140}, c.bottom).aligned(a);
            d.field(c.name, {c.x, 10, c.w, 150}, c.picture, c.value).aligned(a);
        }
        report::Band& g = l.detail("?GROUPHEADER", 190);
        g.field("?HEADERTEXT", {0, 20, 7500, 160}, "@s200", [this] { return Value(group_text_); });
        l.detail("?SPACER", 150);
        return l;
    }

    // Besides giving the title this sets the run's output values and reads the selection, which
    // add_limits() and scan() use. It has to run before them.
    std::string report_title() override {
        run_values().pdf_file = core::report_pdf_file("Union Transaction Edit Listing.pdf");
        run_values().email = 0;
        run_values().make_pdf = 0;
        read_selection();
        return kListingTitle;
    }

    // The four leading tabs of the first row skip the union, table, fringe and craft columns, and
    // each pair of tabs after a kind of pay spans its hours and rate. The second row must keep the
    // order in which take() fills its cells.
    std::vector<std::string> export_headings() override {
        if (premium_)
            return {
                "\t\t\t\tRegular\t\tOvertime\t\tPremium",
                "Union Name\tTable Name\tFringe Name\tCraft\tHours\tRate\tHours\tRate\tHours\tRate\tTotal "
                "Hours\tUnion Dues\tGross"};
        return {"\t\t\t\tRegular\t\tOvertime",
                "Union Name\tTable Name\tFringe Name\tCraft\tHours\tRate\tHours\tRate\tTotal Hours\tUnion "
                "Dues\tGross"};
    }

    // Counts the whole transaction file, without regard to the selection.
    std::int64_t primary_records() override { return Access_PRUnTran().Records(); }

    // For a selection, how == 1 is a range from one id to another and how == 2 a list of single
    // ids. Ranges are written as two numbers, while lists are written out with names looked up for
    // each id.
    void add_limits() override {
        add_limit_line("Payroll > Unions > Edit / List Union Transactions");
        add_limit_line("Report Title: " + PRLIM.ReportTitle.clip());
        if (employees_.how == 1)
            add_limit_line("Employees: " + std::to_string(employees_.from) + " TO " +
                           std::to_string(employees_.to));
        if (tables_.how == 1)
            add_limit_line("Tables: " + std::to_string(tables_.from) + " TO " + std::to_string(tables_.to));
        if (unions_.how == 1)
            add_limit_line("Unions: " + std::to_string(unions_.from) + " TO " + std::to_string(unions_.to));
        if (dates_)
            add_limit_line("Period End Dates: " + format_date(date_from_, "@d01") + " TO " +
                           format_date(date_to_, "@d01"));
        if (employees_.how == 2) {
            std::string line = "Employees:";
            for (std::uint32_t id : employees_.listed) {
                // The lookup goes through the global PRE buffer, so its contents are saved and put
                // back for each id. The buffer is blanked before the fetch so that the name of
                // another employee is not carried into this line.
                const PREmpRecord saved = PRE;
                PRE = PREmpRecord{};
                PRE.EmployeeID = id;
                (void)Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID);
                line += " (" + std::to_string(id) + ") " + PRE.FirstName.clip() + " " + PRE.LastName.clip();
                PRE = saved;
            }
            add_limit_line(core::cut_limit_line(line));
        }
        if (unions_.how == 2) {
            std::string line = "Unions:";
            for (std::uint32_t id : unions_.listed) {
                bool found = false;
                line += " (" + std::to_string(id) + ") " + union_name(id, found);
            }
            add_limit_line(core::cut_limit_line(line));
        }
    }

    // Works in two passes: the rows are first copied to memory in the order of the chosen key,
    // then taken one by one. The lookups and printing in take() therefore work from copies and do
    // not depend on the position in the transaction file.
    void scan() override {
        restart_bars();
        printed_any_ = false;
        auto& un = Access_PRUnTran();
        un.Clear();
        // The paychecks of a period-end range are found by their own dates, whenever they were
        // posted; the posting-date order is kept for the print.
        if (dates_) {
            un.Set(PRUNTR_KEYDATE);
        } else if (employees_.how == 1) {
            // The key is primed with the first wanted employee, so reading starts there and not at
            // the beginning of the file.
            PRUNTR.EMPLOYEEID = employees_.from;
            un.Set(PRUNTR_KEYEMPLOYEEID, PRUNTR_KEYEMPLOYEEID);
        } else {
            un.Set(PRUNTR_KEYTRANSUNIONFRINGE);
        }
        std::vector<PRUnTranRecord> rows;
        while (un.Next() == Level::Benign) {
            // The early stop is valid only in employee order, where an id above the range means
            // that no wanted row can follow. With a range of 100 to 200, the first row of employee
            // 201 ends the read. In date order a higher id can be followed by a wanted one, so
            // there take() does the filtering.
            if (!dates_ && employees_.how == 1 && PRUNTR.EMPLOYEEID > employees_.to) break;
            rows.push_back(PRUNTR);
        }
        for (const PRUnTranRecord& tx : rows) take(tx);
    }

  private:
    void read_selection() {
        const UnionFieldMap& map = union_family(UnionFamilyId::TransactionList).fields;
        unions_ = union_selection(map);
        tables_ = table_selection(map);
        employees_ = employee_selection();
        dates_ = PRLIM.SELECTEDDATES == 1;
        date_from_ = PRLIM.DATEFROM;
        date_to_ = PRLIM.DATETO;
    }

    // A row a transaction names: whether it is on file, its text and (a wage table) its union.
    struct Named {
        bool found = false;
        std::string text;
        // Stays -1 when the wage table is missing or its union id does not parse as a number;
        // take() and union_of() treat a negative number as an unknown union.
        std::int64_t number = -1;
    };
    // The entry is added before the file is read, so a missing table is remembered as well and not
    // looked up again. The returned reference stays valid while other tables are added, because a
    // std::map does not move its elements.
    const Named& wage_table(std::uint16_t id) {
        auto [it, added] = tables_read_.try_emplace(id);
        if (added) {
            PRUT = PRUnTablRecord{};
            PRUT.TABLEID = id;
            it->second.found = Access_PRUnTabl().TryFetch(PRUT_KEYTABLEID) == Level::Benign;
            if (it->second.found) {
                it->second.text = PRUT.Description.clip();
                // The union id is held as text in the wage table and is trimmed on both sides
                // before parsing, so that " 12 " becomes union 12.
                if (const auto n = Decimal::parse(clip(left_justify(PRUT.UNIONID.str()))))
                    it->second.number = n->to_int64();
            }
        }
        return it->second;
    }
    // A negative number gets an entry that is not found and has no text, without any read of the
    // union file.
    const Named& union_of(std::int64_t number) {
        auto [it, added] = unions_read_.try_emplace(number);
        if (added && number >= 0)
            it->second.text = union_name(static_cast<std::uint32_t>(number), it->second.found);
        return it->second;
    }
    const Named& fringe_of(std::uint16_t id) {
        auto [it, added] = fringes_read_.try_emplace(id);
        if (added) {
            PRF = PRFringeRecord{};
            PRF.FRINGEID = id;
            it->second.found = Access_PRFringe().TryFetch(PRF_KEYFRINGEID) == Level::Benign;
            if (it->second.found) it->second.text = PRF.Description.clip();
        }
        return it->second;
    }
    const Named& employee(std::uint32_t id) {
        auto [it, added] = employees_read_.try_emplace(id);
        if (added) {
            PRE = PREmpRecord{};
            PRE.EmployeeID = id;
            it->second.found = Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == Level::Benign;
            if (it->second.found) it->second.text = PRE.FullName.clip();
        }
        return it->second;
    }

    static std::string union_name(std::uint32_t id, bool& found) {
        const PRUnHdRecord saved = PRUH;
        PRUH = PRUnHdRecord{};
        PRUH.UNIONID = static_cast<std::uint16_t>(id);
        // The key field has 16 bits, so a larger id would wrap in the cast above: 65537 would
        // become 1 and fetch the name of union 1. The range test comes before the fetch and makes
        // such an id not found.
        found = id <= 0xFFFF && Access_PRUnHd().TryFetch(PRUH_KEYUNIONID) == Level::Benign;
        const std::string name = found ? PRUH.Description.clip() : std::string();
        PRUH = saved;
        return name;
    }

    void take(const PRUnTranRecord& tx) {
        // The tests on the transaction's own fields come first, so a rejected row costs no lookup.
        // A selection whose how is neither 1 nor 2 lets each employee through.
        if (employees_.how == 2 && !employees_.takes(tx.EMPLOYEEID)) return;
        if (employees_.how == 1 && !employees_.takes(tx.EMPLOYEEID)) return;
        if (tables_.how == 1 && !tables_.takes(tx.UnionID)) return;
        // The paycheck, employee and wage table of the transaction, each read once a run; a missing
        // one leaves nothing of the previous transaction behind.
        if (!paycheck_read_ || paycheck_id_ != tx.TRANSID) {
            // Only the latest paycheck is kept, which serves the neighbouring rows of one
            // paycheck; a TRANSID that comes back after another one is read again. The separate
            // paycheck_read_ flag is needed because paycheck_id_ starts at 0 and could otherwise
            // match a first transaction with TRANSID 0.
            PRTR = PRTransRecord{};
            PRTR.TransID = static_cast<std::int32_t>(tx.TRANSID);
            paycheck_found_ = Access_PRTrans().TryFetch(PRTR_KEYTRANSID) == Level::Benign;
            if (!paycheck_found_) PRTR = PRTransRecord{};
            paycheck_ = PRTR;
            paycheck_id_ = tx.TRANSID;
            paycheck_read_ = true;
        }
        PRTR = paycheck_;
        // Both ends of the date range are included. A transaction without a paycheck has no period
        // end to compare, so it is dropped when dates are selected; without dates it is still
        // printed, with zero rates and gross.
        if (dates_ && (!paycheck_found_ || PRTR.PeriodEndDate < date_from_ || PRTR.PeriodEndDate > date_to_))
            return;
        const Named& table = wage_table(tx.UnionID);
        const Named& union_row = union_of(table.number);
        // A transaction whose union is unknown is in no selection of unions.
        if (unions_.how != 0 &&
            (table.number < 0 || !unions_.takes(static_cast<std::uint32_t>(table.number))))
            return;
        const Named& person = employee(tx.EMPLOYEEID);
        const std::string employee_name = person.found ? person.text : std::string("Not Found");
        const Named& fringe = fringe_of(tx.FringeID);

        // Groups are formed from neighbouring rows, and the last_ values are updated only for rows
        // that pass the tests above. A rejected row in the middle of a paycheck therefore does not
        // split its group. The first printed group gets no spacer before it.
        if (!printed_any_ || tx.TRANSID != last_paycheck_ || tx.EMPLOYEEID != last_employee_ ||
            PRTR.PeriodEndDate != last_period_end_) {
            if (printed_any_) {
                print_bar("?SPACER");
                export_row("");
            }
            group_text_ = "Reference: " + std::to_string(tx.TRANSID) + "      Employee: " + employee_name +
                          " (" + std::to_string(tx.EMPLOYEEID) +
                          ")      Period End: " + format_date(PRTR.PeriodEndDate, "@d01");
            print_bar("?GROUPHEADER");
            export_row(clip(group_text_));
        }
        printed_any_ = true;
        last_paycheck_ = tx.TRANSID;
        last_employee_ = tx.EMPLOYEEID;
        last_period_end_ = PRTR.PeriodEndDate;

        // An unknown union prints without a number, while a missing table or fringe below still
        // shows the id that the transaction carries.
        union_text_ = union_row.found ? named_id(union_row.text, std::to_string(table.number), union_width_)
                                      : std::string("Not Found");
        table_text_ =
            named_id(table.found ? table.text : std::string("Not Found"), std::to_string(tx.UnionID), 25);
        fringe_text_ = named_id(fringe.found ? fringe.text : std::string("Not Found"),
                                std::to_string(tx.FringeID), fringe_width_);
        craft_ = tx.CertifiedCraft.clip();
        reg_hours_ = tx.REGULARHOURS.value();
        ovt_hours_ = tx.OVERTIMEHOURS.value();
        prem_hours_ = tx.PREMIUMHOURS.value();
        // Without premium columns the premium hours move into overtime, so that 2 overtime and 3
        // premium hours print as 5 and the total stays the same. Clearing the premium hours keeps
        // them from being added twice in total_hours_.
        if (!premium_) {
            ovt_hours_ += prem_hours_;
            prem_hours_ = Decimal();
        }
        // The rates come from the totals of the paycheck, not from the transaction, so the lines
        // of one paycheck show the same rates.
        reg_rate_ = rate_of(PRTR.RegEarnings.value(), PRTR.RegHours.value());
        ovt_rate_ = rate_of(PRTR.OvtEarnings.value(), PRTR.OvtHours.value());
        prem_rate_ = rate_of(PRTR.PremiumEarnings.value(), PRTR.PremiumHours.value());
        // A paycheck with no rate of any kind falls back to its gross over its regular hours:
        // 1000.00 over 40 hours gives 25.00. The premium rate counts in this test even when its
        // column is not printed.
        if (reg_rate_.is_zero() && ovt_rate_.is_zero() && prem_rate_.is_zero())
            reg_rate_ = rate_of(PRTR.GrossPay.value(), PRTR.RegHours.value());
        total_hours_ = reg_hours_ + ovt_hours_ + prem_hours_;
        dues_ = tx.AMOUNT.value();
        gross_ = PRTR.GrossPay.value();
        // Non-taxable pay is added to the gross except for paychecks with this batch id. A gross
        // of 1000.00 with 50.00 non-taxable shows 1050.00, or 1000.00 under that batch id.
        if (PRTR.BatchID.clip() != "DO3 v12.3") gross_ += PRTR.NonTaxPay.value();
        print_bar("?DETAIL");

        // The cells follow the second heading row of export_headings(); the premium pair goes
        // between the overtime rate and the total hours.
        std::vector<std::string> cells{clip(union_text_),
                                       clip(table_text_),
                                       clip(fringe_text_),
                                       craft_,
                                       core::export_number(reg_hours_, "@n-10.2"),
                                       core::export_number(reg_rate_, "@n-10.2"),
                                       core::export_number(ovt_hours_, "@n-10.2"),
                                       core::export_number(ovt_rate_, "@n-10.2")};
        if (premium_) {
            cells.push_back(core::export_number(prem_hours_, "@n-10.2"));
            cells.push_back(core::export_number(prem_rate_, "@n-10.2"));
        }
        cells.push_back(core::export_number(total_hours_, "@n-19.2"));
        cells.push_back(core::export_number(dues_, "@n-19.2"));
        cells.push_back(core::export_number(gross_, "@n-19.2"));
        export_cells(cells);
    }

    std::map<std::uint16_t, Named> tables_read_, fringes_read_;
    std::map<std::int64_t, Named> unions_read_;
    std::map<std::uint32_t, Named> employees_read_;
    // The cached copy is put back into PRTR for each transaction, and the rates and gross are then
    // read from PRTR.
    PRTransRecord paycheck_;
    bool paycheck_read_ = false, paycheck_found_ = false;
    std::uint32_t paycheck_id_ = 0;
    bool premium_ = false;
    std::size_t union_width_ = 30, fringe_width_ = 27;
    IdSelection unions_, tables_, employees_;
    bool dates_ = false;
    Day date_from_ = 0, date_to_ = 0;
    bool printed_any_ = false;
    std::uint32_t last_paycheck_ = 0, last_employee_ = 0;
    Day last_period_end_ = 0;
    // These texts and the figures below are what the layout's callbacks return, so they must be
    // set before the band that shows them is printed.
    std::string group_text_, union_text_, table_text_, fringe_text_, craft_;
    Decimal reg_hours_, ovt_hours_, prem_hours_, reg_rate_, ovt_rate_, prem_rate_, total_hours_, dues_,
        gross_;
};

namespace {

// Each call builds a new report object, so the lookups, the selection and the group state of an
// earlier run are not reused.
Value PrintPRUnTranEntry(std::span<const Value>) {
    PrintPRUnTran report;
    return Value(report.run());
}

}  // namespace

QALPR_PROCEDURE(PrintPRUnTran, Report, "", &PrintPRUnTranEntry);

}  // namespace qal::reports::compliance::unions
