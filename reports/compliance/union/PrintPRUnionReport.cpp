// The union detail report: for each union and wage table a line per employee, fringe, craft and
// set of pay rates with the hours and earnings behind the fringe and its posted contribution,
// grouped by employee or by fringe, with fringe, employee, table, union and grand totals. Every
// figure of hours and earnings comes from the paychecks' distribution lines under the table, a
// paycheck counted once per table in the totals; the contributions are the union transactions.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "core/ExportNumber.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRFringe.h"
#include "platform/data/records/PRLimits.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "reports/compliance/union/UnionMonthEnd.h"

namespace qal::reports::compliance::unions {

namespace {

using report::Align;

constexpr std::string_view kExportNumber = "@n-19.2", kExportRate = "@n6.2";

// The rates are part of the identity of a line: one employee with the same fringe and craft at
// 25.00 and at 27.50 gets two lines, while paychecks with equal rates are added into one.
struct FringeLineKey {
    std::uint32_t union_key;
    std::uint16_t table;
    std::uint32_t employee;
    std::uint16_t fringe;
    std::string craft;
    double reg_rate, ovt_rate, prem_rate;
    // The comparison covers each field of the key. A field added to the struct has to be added
    // here too, or lines that differ only in it would be merged.
    auto tie() const {
        return std::tie(union_key, table, employee, fringe, craft, reg_rate, ovt_rate, prem_rate);
    }
    bool operator<(const FringeLineKey& o) const { return tie() < o.tie(); }
};

// The key and the texts are set once, when the line is first met; figures and amount grow with
// each further transaction that has the same key.
struct FringeLine {
    FringeLineKey key;
    std::string sort_name, id_name, ssn, fringe_text;
    PayFigures figures;
    Decimal amount;
};

// Sums of one group of lines: hours, earnings and contributions.
struct Totals {
    std::string label;
    Decimal reg_hours, ovt_hours, prem_hours, earnings, contribution;
    // Adds pay only. Contributions come from the transactions and are added separately in
    // print_lines().
    void add_pay(const PayFigures& f) {
        reg_hours += f.reg_hours;
        ovt_hours += f.ovt_hours;
        prem_hours += f.prem_hours;
        earnings += f.earnings();
    }
    // Passes a lower level's hours and earnings up to a higher one. The contribution is left out
    // on purpose, because print_lines() has already added it to each level and it would count
    // twice.
    void add_hours_of(const Totals& o) {
        reg_hours += o.reg_hours;
        ovt_hours += o.ovt_hours;
        prem_hours += o.prem_hours;
        earnings += o.earnings;
    }
};

// Gives the average rate without its sign, as a double so that it can be part of the line key.
// Zero hours give 0, which rates() reads as having no rate.
double rate_of(const Decimal& earnings, const Decimal& hours) {
    if (hours.is_zero()) return 0;
    return std::fabs((earnings / hours).to_double());
}

// The first `width` characters of a text, clipped, with its id in brackets.
std::string text_with_id(const std::string& text, std::size_t width, const std::string& id) {
    // The width covers the name and the id but not the space and brackets, so the result can be
    // three characters longer than the width. With 27 and id "12" the name keeps 25 characters and
    // the whole text has at most 30. An id as long as the width leaves no name.
    const std::size_t keep = width > id.size() ? width - id.size() : 0;
    return clip(text.substr(0, std::min(keep, text.size()))) + " (" + id + ")";
}

}  // namespace

// scan() runs in two stages. collect() turns the kept transactions into lines and remembers the
// pay of each paycheck per table and employee; print_lines() then walks the sorted lines and
// closes a level of totals whenever its key changes. The bands read line_ and the Totals members
// at the moment they are printed, so these must be filled before a print and cleared only after
// it.
class PrintPRUnionReport final : public MonthEndUnionRun {
  public:
    PrintPRUnionReport() : MonthEndUnionRun("PrintPRUnionReport", "Union Detail Report") {}

  protected:
    report::ReportLayout layout() override {
        premium_layout_ = company_tracks_premium();  // the company's option, read before any definition
        report::ReportLayout l;
        l.title = "Union Detail Report";
        l.font = {"Arial Narrow", 7};
        report::Band& h = union_header(l, 1250);
        const int kinds = premium_layout_ ? 3 : 2;
        // The 4000 units to the right of the texts are shared equally by rate, hours and earnings
        // of each kind plus two closing columns: 4000 / 8 = 500 without premium, 4000 / 11 = 363
        // with it. Number column n starts at first + n * width, a rule the details and totals
        // below also use.
        const int first = 3500, width = (7500 - first) / (kinds * 3 + 2);
        // The text columns in the order of the grouping; the rates, hours and earnings after them.
        // Both orders are laid out, the header showing the one of the definition's grouping.
        const auto text_columns = [&](report::Band& b, bool headings, bool by_fringe) {
            struct Text {
                const char* name;
                const char* heading;
                int x, w;
                std::function<Value()> value;
            };
            const std::vector<Text> texts = {
                {"FRQ:IDNAME", "Employee Name", by_fringe ? 1450 : 0, 1350,
                 [this] { return Value(line_->id_name); }},
                {"FRQ:SSN", "", by_fringe ? 2800 : 1350, 700, [this] { return Value(line_->ssn); }},
                {"FRQ:FRIDDESC", "Fringe Name", by_fringe ? 0 : 2050, 1000,
                 [this] { return Value(line_->fringe_text); }},
                {"FRQ:CERTIFIEDID", "Craft", by_fringe ? 1000 : 3050, 450,
                 [this] { return Value(line_->key.craft); }},
            };
            // The prefix marks which grouping a heading belongs to; scan() uses it to hide the
            // other set, which lies in the same place on the page.
            const std::string group = by_fringe ? "?FRINGEGROUP:" : "?EMPLOYEEGROUP:";
            for (const Text& t : texts) {
                if (!headings)
                    b.field(std::string("?") + t.name, {t.x, 10, t.w, 150}, "@s30", t.value);
                else if (std::string(t.name) == "FRQ:SSN")
                    b.field(group + "SSNPROMPT", {t.x, 1060, t.w, 150}, "@s20",
                            [this] { return Value(ssn_heading()); });
                else
                    b.string(group + t.name, {t.x, 1060, t.w, 150}, t.heading);
            }
        };
        const char* kind_names[3] = {"Regular", "Overtime", "Premium"};
        text_columns(h, true, false);
        text_columns(h, true, true);
        for (int k = 0; k < kinds; ++k) {
            const int x = first + k * 3 * width;
            h.string("?HEADKIND" + std::to_string(k + 1), {x, 900, 3 * width, 150}, kind_names[k])
                .aligned(Align::Center);
            const char* heads[3] = {"Rate", "Hours", "Earnings"};
            for (int c = 0; c < 3; ++c)
                h.string("?HEADCOLUMN" + std::to_string(k * 3 + c + 1), {x + c * width, 1060, width, 150},
                         heads[c])
                    .aligned(Align::Right);
        }
        const int total_x = first + kinds * 3 * width;
        h.string("?HEADTOTAL", {total_x, 900, width, 150}, "Total").aligned(Align::Right);
        h.string("?HEADTOTALEARNINGS", {total_x, 1060, width, 150}, "Earnings").aligned(Align::Right);
        h.string("?HEADUNION", {total_x + width, 900, width, 150}, "Union").aligned(Align::Right);
        h.string("?HEADCONTRIBUTIONS", {total_x + width, 1060, width, 150},
                 premium_layout_ ? "Contrib." : "Contributions")
            .aligned(Align::Right);

        report::Band& by_employee = l.detail("?DETAIL", 170);
        report::Band& by_fringe = l.detail("?DETAILBYFRINGE", 170);
        text_columns(by_employee, false, false);
        text_columns(by_fringe, false, true);
        const auto column = [&](report::Band& b, const std::string& name, int n, std::string_view picture,
                                std::function<Value()> value) {
            b.field(name, {first + n * width, 10, width, 150}, picture, std::move(value))
                .aligned(Align::Right);
        };
        // Reads the figures through line_ each time it is called, so one layout serves all lines.
        // The callbacks below hold their own copy of this small function, since the local one is
        // gone when printing starts.
        const auto figures = [this] { return line_->figures; };
        const struct {
            const char* name;
            std::function<Value()> value;
        } cells[9] = {
            {"?FRQ:REGULARRATE", [this] { return Value(line_->key.reg_rate); }},
            {"?FRQ:REGULARHOURS", [figures] { return Value(figures().reg_hours); }},
            {"?FRQ:REGEARNINGS", [figures] { return Value(figures().reg_earnings); }},
            {"?FRQ:OVERTIMERATE", [this] { return Value(line_->key.ovt_rate); }},
            {"?FRQ:OVERTIMEHOURS", [figures] { return Value(figures().ovt_hours); }},
            {"?FRQ:OVTEARNINGS", [figures] { return Value(figures().ovt_earnings); }},
            {"?FRQ:PREMIUMRATE", [this] { return Value(line_->key.prem_rate); }},
            {"?FRQ:PREMIUMHOURS", [figures] { return Value(figures().prem_hours); }},
            {"?FRQ:PREMEARNINGS", [figures] { return Value(figures().prem_earnings); }},
        };
        // Every third column starting at 0 is a rate and takes the rate picture. Without premium
        // only the first six cells are used, and the two closing columns move left to follow them.
        for (report::Band* d : {&by_employee, &by_fringe}) {
            for (int n = 0; n < kinds * 3; ++n)
                column(*d, cells[n].name, n, n % 3 == 0 ? "@n6.2B" : "@n-13.2B", cells[n].value);
            column(*d, "?TOTALEARNINGS", kinds * 3, "@n-13.2B",
                   [figures] { return Value(figures().earnings()); });
            column(*d, "?FRQ:AMOUNT", kinds * 3 + 1, "@n-13.2B", [this] { return Value(line_->amount); });
        }

        // The four levels of totals and the grand totals: a label and the sums under their columns.
        const auto total_band = [&](const char* name, const char* prefix, const Totals* t) {
            report::Band& b = l.detail(name, 220);
            b.line(std::string("?") + prefix + "RULE", {first, 10, 7500 - first, 0});
            b.field(std::string("?") + prefix + "TOTALSTRING", {0, 40, 3400, 150}, "@s50",
                    [t] { return Value(t->label); });
            const auto put = [&](int n, const char* what, std::function<Decimal()> v) {
                b.field(std::string("?") + prefix + what, {first + n * width, 40, width, 150}, "@n-13.2",
                        [v] { return Value(v()); })
                    .aligned(Align::Right);
            };
            // Hours are the middle column of each kind, so they stand at 1, 4 and 7. Rates have no
            // total, and earnings are totalled only over all kinds, in the first closing column.
            put(1, "REGHOURS", [t] { return t->reg_hours; });
            put(4, "OVTHOURS", [t] { return t->ovt_hours; });
            if (premium_layout_) put(7, "PREMHOURS", [t] { return t->prem_hours; });
            put(kinds * 3, "EARNINGS", [t] { return t->earnings; });
            put(kinds * 3 + 1, "CONTRIBUTION", [t] { return t->contribution; });
        };
        total_band("?FRINGETOTAL", "FRINGE", &fringe_);
        total_band("?EMPLOYEETOTAL", "EMPLOYEE", &employee_);
        total_band("?TABLETOTAL", "TABLE", &table_);
        total_band("?UNIONTOTAL", "UNION", &union_);
        total_band("?GRANDTOTALS", "GRAND", &grand_);
        report::Band& th = l.detail("?TABLEHEADER", 200);
        th.field("?TABLENAME:2", {0, 20, 7500, 160}, "@s200", [this] { return Value(table_name_); });
        l.detail("?SPACE", 150);
        l.page_break("?PAGEBREAK");
        return l;
    }

    // The text headings follow the print order, where "E" means employee first and any other value
    // means fringe first, the same test as in scan(). The columns have to match the cells that
    // export_line() writes.
    std::vector<std::string> export_headings() override {
        const bool premium = company_tracks_premium();
        const std::string groups = premium ? "\t\t\t\tRegular\t\t\tOvertime\t\t\tPremium\t\t\tTotal\tUnion"
                                           : "\t\t\t\tRegular\t\t\tOvertime\t\t\tTotal\tUnion";
        const std::string texts = PRLIM.PRINTORDER == "E"
                                      ? "Employee Name\t" + ssn_heading() + "\tFringe Name\tCraft"
                                      : "Fringe Name\tCraft\tEmployee Name\t" + ssn_heading();
        std::string columns = texts;
        for (int k = 0; k < (premium ? 3 : 2); ++k) columns += "\tRate\tHours\tEarnings";
        return {groups, columns + "\tEarnings\tContributions"};
    }

    // The grouping and the sort are taken from the definition here, before anything is collected
    // or printed, because the sort, the breaks and the export all depend on them.
    void scan() override {
        by_fringe_ = PRLIM.PRINTORDER != "E";
        by_name_ = PRLIM.REPORTBASEDON == "A";
        for (report::Control& c : report().layout().band("?HEADER")->controls) {
            // Both sets of headings are in the layout, and exactly one of them stays visible. The
            // flags are set both ways, so the result does not depend on what was hidden before.
            if (c.name.rfind("?FRINGEGROUP:", 0) == 0) c.hide = !by_fringe_;
            if (c.name.rfind("?EMPLOYEEGROUP:", 0) == 0) c.hide = by_fringe_;
        }
        collect();
        print_lines();
    }

  private:
    // Emptied first so that nothing from an earlier scan is added in. gather() calls the function
    // below once for each transaction it keeps, and each call touches one line and at most one
    // entry of pay_.
    void collect() {
        lines_.clear();
        pay_.clear();
        fringe_names_.clear();
        gather([this](const KeptTransaction& k) {
            const Paycheck& p = k.paycheck;
            FringeLineKey key{k.table.union_key,
                              k.tx.UnionID,
                              k.employee.id,
                              k.tx.FringeID,
                              k.tx.CertifiedCraft.clip(),
                              0,
                              0,
                              0};
            // The rates must be known before the line is looked up, because they are part of its
            // key.
            rates(p, key);
            // Premium is folded into overtime unless tracked, so its rate splits lines only then.
            if (!track_premium()) key.prem_rate = 0;
            const PayFigures f = figures_of(p, k.tx.UnionID, true);
            // Finds the line with this key or makes a new one; only a new line needs its texts
            // built, and the figures are added in both cases.
            auto [it, added] = lines_.try_emplace(key);
            FringeLine& line = it->second;
            if (added) {
                line.key = key;
                line.sort_name = k.employee.sort_name;
                const std::string id = std::to_string(k.employee.id);
                // The names are cut shorter when premium is tracked: with id "12" the employee
                // name keeps 20 characters instead of 25.
                line.id_name = text_with_id(k.employee.full_name, (track_premium() ? 22 : 27), id);
                line.fringe_text = text_with_id(fringe_name(k.tx.FringeID), (track_premium() ? 12 : 17),
                                                std::to_string(k.tx.FringeID));
                line.ssn = ssn_column(k.employee, "###-##-");
            }
            line.figures += f;
            // A paycheck with three fringes on one table reaches this point three times and feeds
            // three lines, but emplace() keeps only the first entry under its id. That is what
            // lets the employee and table totals count its hours once.
            line.amount += k.tx.AMOUNT;
            // The totals count each paycheck once per table, from the same lines.
            pay_[{k.tx.UnionID, k.employee.id}].emplace(p.id, f);
        });
    }

    // Fills the three rates of the key, which collect() has set to 0. Under a job limit they come
    // from the paycheck's lines, otherwise they are averages over the whole paycheck.
    void rates(const Paycheck& p, FringeLineKey& key) const {
        if (job_limit()) {
            // The first line with the wanted job decides and the rest are ignored. If no line
            // matches, the rates stay 0 and the fallback below applies.
            for (const PaycheckLine& l : p.lines)
                if (text_equal(l.job, job_id())) {
                    key.reg_rate = l.reg_rate;
                    key.ovt_rate = l.ovt_rate;
                    key.prem_rate = l.prem_rate;
                    break;
                }
        } else {
            key.reg_rate = rate_of(p.reg_earnings, p.reg_hours);
            key.ovt_rate = rate_of(p.ovt_earnings, p.ovt_hours);
            key.prem_rate = rate_of(p.prem_earnings, p.prem_hours);
        }
        // With no rate of any kind, the gross over the regular hours stands in: 800.00 over 40
        // hours gives 20.00. Zero hours still give 0.
        if (key.reg_rate == 0 && key.ovt_rate == 0 && key.prem_rate == 0)
            key.reg_rate = rate_of(p.gross, p.reg_hours);
    }

    // Remembers for each fringe whether it was found as well as its name, so a missing fringe is
    // read only once and close_fringe() can tell it from one with a blank description.
    const std::string& fringe_name(std::uint16_t fringe) {
        auto it = fringe_names_.find(fringe);
        if (it != fringe_names_.end()) return it->second.second;
        Access_PRFringe().Clear();
        PRF.FRINGEID = fringe;
        const bool found = Access_PRFringe().TryFetch(PRF_KEYFRINGEID) == data::Level::Benign;
        return fringe_names_
            .emplace(fringe, std::make_pair(found, found ? PRF.Description.clip() : std::string()))
            .first->second.second;
    }

    // The order of print: union, table, then employee and fringe in the grouping's order.
    std::vector<FringeLine*> ordered() {
        std::vector<FringeLine*> v;
        v.reserve(lines_.size());
        for (auto& [k, l] : lines_) v.push_back(&l);
        // Without sorting by name the text is blank for everyone, so the employee number alone
        // decides. With it, the number still separates two people of the same name, which keeps
        // the lines of each together; the breaks in print_lines() need that.
        const auto person = [this](const FringeLine* l) {
            return std::make_pair(by_name_ ? l->sort_name : std::string(), l->key.employee);
        };
        std::stable_sort(v.begin(), v.end(), [&](const FringeLine* a, const FringeLine* b) {
            // Rates are compared last in both orders, so lines that differ only in their rates
            // follow each other and the repeated texts can be left blank.
            const auto rates_a = std::tie(a->key.reg_rate, a->key.ovt_rate, a->key.prem_rate);
            const auto rates_b = std::tie(b->key.reg_rate, b->key.ovt_rate, b->key.prem_rate);
            if (by_fringe_)
                return std::make_tuple(a->key.union_key, a->key.table, a->key.fringe, a->key.craft, person(a),
                                       rates_a) < std::make_tuple(b->key.union_key, b->key.table,
                                                                  b->key.fringe, b->key.craft, person(b),
                                                                  rates_b);
            return std::make_tuple(a->key.union_key, a->key.table, person(a), a->key.fringe, a->key.craft,
                                   rates_a) < std::make_tuple(b->key.union_key, b->key.table, person(b),
                                                              b->key.fringe, b->key.craft, rates_b);
        });
        return v;
    }

    // Compares each line with the one before it and closes the levels that have changed, from the
    // inside out. The totals of a group are thus printed just before the first line of the next
    // group.
    void print_lines() {
        grand_ = {};
        const std::vector<FringeLine*> lines = ordered();
        const FringeLine* prev = nullptr;
        for (FringeLine* l : lines) {
            // The line is printed from a copy, so that repeated texts can be blanked there while
            // the stored line keeps its full key for the next comparison.
            printed_ = *l;
            line_ = &printed_;
            bool space = false;
            if (!prev) {
                start_union(l->key.union_key);
                print_table_heading(l->key.table);
            } else if (l->key.union_key != prev->key.union_key) {
                // The order matters: close_employee() passes its hours up to the table and union,
                // so it must run before those two print and clear their sums. In fringe order
                // there is no employee total and close_table() gathers the hours itself.
                close_fringe(*prev);
                if (!by_fringe_) close_employee(*prev);
                // No next line is given, because after a change of union the heading of the new
                // table must come after the page break, and close_union() prints it.
                close_table(*prev, nullptr);
                close_union(*prev, l);
            } else if (l->key.table != prev->key.table) {
                close_fringe(*prev);
                if (!by_fringe_) close_employee(*prev);
                close_table(*prev, l);
            } else if (!by_fringe_) {
                if (l->key.employee != prev->key.employee) {
                    close_fringe(*prev);
                    close_employee(*prev);
                    space = true;
                } else {
                    // A further line of the same employee leaves the name and number blank. The
                    // fringe text is blanked too if the fringe repeats, and the craft only if both
                    // repeat, so a new fringe always shows its craft.
                    printed_.id_name.clear();
                    printed_.ssn.clear();
                    if (l->key.fringe != prev->key.fringe) {
                        close_fringe(*prev);
                    } else {
                        printed_.fringe_text.clear();
                        if (l->key.craft == prev->key.craft) printed_.key.craft.clear();
                    }
                }
            } else if (l->key.fringe != prev->key.fringe) {
                close_fringe(*prev);
            } else {
                printed_.fringe_text.clear();
                if (l->key.craft == prev->key.craft) printed_.key.craft.clear();
                // In fringe order a change of employee within the fringe prints no total, only a
                // space; for the same employee the name is left blank.
                if (l->key.employee != prev->key.employee) {
                    space = true;
                } else {
                    printed_.id_name.clear();
                    printed_.ssn.clear();
                }
            }
            if (space) {
                print_bar("?SPACE");
                export_row("");
            }
            print_bar(by_fringe_ ? "?DETAILBYFRINGE" : "?DETAIL");
            export_line(printed_);
            // Only the fringe total takes its hours from the printed lines. A 40 hour paycheck
            // with two fringes shows 40 hours under each fringe, and adding those lines up for the
            // employee would give 80, so the higher levels take their hours from pay_ when they
            // are closed.
            fringe_.add_pay(l->figures);
            // Contributions belong to single transactions and do not repeat, so each line can be
            // added to all levels at once.
            for (Totals* t : {&fringe_, &employee_, &table_, &union_, &grand_}) t->contribution += l->amount;
            prev = l;
        }
        // With no lines nothing has been opened, and the report ends without any totals.
        if (!prev) return;
        // The last group has no following line to close it, so its levels are closed here in the
        // same order as at a change of union.
        close_fringe(*prev);
        if (!by_fringe_) close_employee(*prev);
        close_table(*prev, nullptr);
        close_union(*prev, nullptr);
        grand_.label = "Grand Totals";
        print("?GRANDTOTALS");
        export_totals("Grand Totals:", grand_);
    }

    // Under a job limit union_name is left as it stands; otherwise it is set to the heading of
    // this union. This serves only the first union, as close_union() sets the heading for the
    // later ones.
    void start_union(std::uint32_t union_key) {
        if (!job_limit()) union_name = union_heading_text(union_key, true);
        export_row(union_name);
    }

    void print_table_heading(std::uint16_t table) {
        table_name_ = table_heading_text(table, wage_table(table));
        print_bar("?TABLEHEADER");
        export_row(table_name_);
    }

    // The band reads the totals while it prints, so they are cleared last. Clearing also empties
    // the label, which is why each close method sets it before calling this.
    void print_total(const char* band, Totals& t) {
        print_bar(band);
        export_totals(t.label, t);
        print_bar("?SPACE");
        export_row("");
        t = {};
    }

    void close_fringe(const FringeLine& prev) {
        // The entry is already there, because collect() looked up the name of each line's fringe
        // when it made the line.
        const auto& f = fringe_names_[prev.key.fringe];
        fringe_.label = f.first ? f.second + " Totals:" : "Fringe Totals:";
        print_total("?FRINGETOTAL", fringe_);
    }

    // Each paycheck once: its hours and earnings under the table.
    static void add_paychecks(Totals& t, const std::map<std::uint32_t, PayFigures>& paychecks,
                              std::set<std::uint32_t>& seen) {
        // insert() reports whether the id is new to the set, so a paycheck that was already
        // counted is passed over. The caller owns the set and thereby decides how far the counting
        // reaches.
        for (const auto& [paycheck, f] : paychecks)
            if (seen.insert(paycheck).second) t.add_pay(f);
    }

    // Takes the employee's pay under this table from pay_ and not from the printed lines, so
    // several fringes of one paycheck count once.
    void close_employee(const FringeLine& prev) {
        std::set<std::uint32_t> seen;
        add_paychecks(employee_, pay_[{prev.key.table, prev.key.employee}], seen);
        // The sums go up before print_total() clears them. The table and the levels above it get
        // their hours in employee order only through this step.
        for (Totals* t : {&table_, &union_, &grand_}) t->add_hours_of(employee_);
        employee_.label = "Employee (" + std::to_string(prev.key.employee) + ") Totals:";
        print_total("?EMPLOYEETOTAL", employee_);
    }

    // Closes a table and, if a next line is given, opens the table of that line. In fringe order
    // the hours have not been passed up yet, so they are gathered here for the table, the union
    // and the grand total.
    void close_table(const FringeLine& prev, const FringeLine* next) {
        if (by_fringe_) {
            Totals sums;
            std::set<std::uint32_t> seen;
            // The map is sorted by table and then employee, so the walk starts at the table's
            // first employee and stops at the first entry of another table. One set of seen
            // paychecks serves the whole table.
            for (auto it = pay_.lower_bound({prev.key.table, 0});
                 it != pay_.end() && it->first.first == prev.key.table; ++it)
                add_paychecks(sums, it->second, seen);
            table_.add_hours_of(sums);
            union_.add_hours_of(sums);
            grand_.add_hours_of(sums);
        }
        table_.label = "Table " + std::to_string(prev.key.table) + " Totals:";
        print_total("?TABLETOTAL", table_);
        table_name_.clear();
        if (next) {
            print_bar("?SPACE");
            export_row("");
            print_table_heading(next->key.table);
        }
    }

    // Prints the union total and starts a new page. The heading changes to the next union only
    // after that, so union_name still holds the old union while its total is printed.
    void close_union(const FringeLine& prev, const FringeLine* next) {
        // Keys from kUnknownUnion upwards stand for tables without a known union, so no number is
        // shown for them.
        union_.label = prev.key.union_key >= kUnknownUnion
                           ? std::string("Union Not Found Totals:")
                           : "Union " + std::to_string(prev.key.union_key) + " Totals:";
        print_total("?UNIONTOTAL", union_);
        print("?PAGEBREAK");
        restart_bars();
        export_row("");
        export_row("");
        // After the last union the name is cleared, and the grand totals that follow carry no
        // union heading.
        if (!next) {
            union_name.clear();
            return;
        }
        if (!job_limit()) union_name = union_heading_text(next->key.union_key, true);
        export_row("");
        export_row("");
        export_row(union_name);
        print_table_heading(next->key.table);
    }

    // Receives the copy with the blanked texts, so the export leaves out the same repeated names
    // as the printed page.
    void export_line(const FringeLine& l) {
        std::vector<std::string> cells;
        if (by_fringe_)
            cells = {l.fringe_text, l.key.craft, l.id_name, l.ssn};
        else
            cells = {l.id_name, l.ssn, l.fringe_text, l.key.craft};
        const auto rate = [](double r) { return core::export_number(r, kExportRate); };
        cells.push_back(rate(l.key.reg_rate));
        cells.push_back(core::export_number(l.figures.reg_hours, kExportNumber));
        cells.push_back(core::export_number(l.figures.reg_earnings, kExportNumber));
        cells.push_back(rate(l.key.ovt_rate));
        cells.push_back(core::export_number(l.figures.ovt_hours, kExportNumber));
        cells.push_back(core::export_number(l.figures.ovt_earnings, kExportNumber));
        if (premium_layout_) {
            cells.push_back(rate(l.key.prem_rate));
            cells.push_back(core::export_number(l.figures.prem_hours, kExportNumber));
            cells.push_back(core::export_number(l.figures.prem_earnings, kExportNumber));
        }
        cells.push_back(core::export_number(l.figures.earnings(), kExportNumber));
        cells.push_back(core::export_number(l.amount, kExportNumber));
        export_cells(cells);
    }

    void export_totals(const std::string& label, const Totals& t) {
        // The label goes into the third of the four text columns. The blanks after it skip the
        // craft and the rate, then the earnings and the next rate, so that each sum of hours falls
        // under its own heading. The row has 12 cells without premium and 15 with it, the same as
        // a detail line.
        std::vector<std::string> cells = {"", "", label,
                                          "", "", core::export_number(t.reg_hours, kExportNumber),
                                          "", "", core::export_number(t.ovt_hours, kExportNumber)};
        if (premium_layout_) {
            cells.insert(cells.end(), {"", ""});
            cells.push_back(core::export_number(t.prem_hours, kExportNumber));
        }
        cells.push_back("");
        cells.push_back(core::export_number(t.earnings, kExportNumber));
        cells.push_back(core::export_number(t.contribution, kExportNumber));
        export_cells(cells);
    }

    bool premium_layout_ = false;
    bool by_fringe_ = false, by_name_ = false;
    // Holds the merged lines in key order; ordered() sorts pointers to them for printing.
    std::map<FringeLineKey, FringeLine> lines_;
    // Per table and employee: each paycheck's hours and earnings under the table.
    std::map<std::pair<std::uint16_t, std::uint32_t>, std::map<std::uint32_t, PayFigures>> pay_;
    // For each fringe, whether it was found and its description.
    std::map<std::uint16_t, std::pair<bool, std::string>> fringe_names_;
    FringeLine printed_;
    // Points at the member above from the start, so the callbacks have a line to read even before
    // the first one is printed. It refers to this very object, and a copied report would still
    // point into the one it was copied from.
    const FringeLine* line_ = &printed_;
    std::string table_name_;
    // One running sum per level. The first four are cleared as they are printed, while the grand
    // total is cleared at the start of print_lines().
    Totals fringe_, employee_, table_, union_, grand_;
};

// A new report object for each call keeps the lines and totals of one run out of the next.
Value PrintPRUnionReportEntry(std::span<const Value>) {
    PrintPRUnionReport report;
    return Value(report.run());
}

QALPR_PROCEDURE(PrintPRUnionReport, Report, "", &PrintPRUnionReportEntry);

}  // namespace qal::reports::compliance::unions
