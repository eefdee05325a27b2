#include "paychecks/summary/PayrollSummaryTables.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <span>
#include <unordered_map>

#include "platform/data/errors.h"
#include "platform/data/read_snapshot.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PRLiab.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/PRWC.h"
#include "platform/runtime/text.h"

namespace qal::paychecks::summary {

namespace {

constexpr std::string_view kNotFound = "Not Found";

bool between(Day from, Day value, Day to) {
    return from <= value && value <= to;
}

// Rows of a table grouped by journal, in table order.
template <class Row>
std::map<std::int32_t, std::vector<std::size_t>> by_journal(const std::vector<Row>& rows) {
    std::map<std::int32_t, std::vector<std::size_t>> out;
    for (std::size_t i = 0; i < rows.size(); ++i) out[rows[i].journal].push_back(i);
    return out;
}

// Finds or adds the grid row of its own journal and dates (and state).
Grid::Row& grid_row(Grid& g, std::map<std::tuple<std::int32_t, Day, Day, std::string>, std::size_t>& index,
                    const RowDates& d, const std::string& state) {
    const auto key = std::make_tuple(d.journal, d.period_end, d.paid, state);
    if (const auto it = index.find(key); it != index.end()) return g.rows[it->second];
    Grid::Row row;
    static_cast<RowDates&>(row) = d;
    row.state = state;
    row.amounts.assign(static_cast<std::size_t>(g.columns()), Decimal{});
    index.emplace(key, g.rows.size());
    g.rows.push_back(std::move(row));
    return g.rows.back();
}

}  // namespace

Decimal withholding_cents(double amount) {
    return Decimal::from_double(amount).rounded(2);
}

std::string number_text(std::uint32_t n) {
    return std::to_string(n);
}

SummaryChoices SummaryChoices::from_definition() {
    SummaryChoices c;
    c.dates = PRLIM.SELECTEDDATES == 1;
    c.check_dates = PRLIM.SELECTEDCHECKDATES == 1;
    c.posted = PRLIM.SELECTEDFP == 1;
    c.paid_periods = PRLIM.SELECTEDREF == 1;
    c.date_from = PRLIM.DATEFROM;
    c.date_to = PRLIM.DATETO;
    c.check_from = PRLIM.CHECKDATEFROM;
    c.check_to = PRLIM.CHECKDATETO;
    c.fp_from = PRLIM.FPFROM;
    c.fp_to = PRLIM.FPTO;
    c.ref_from = PRLIM.REFFROM;
    c.ref_to = PRLIM.REFTO;
    c.include_voids = PRLIM.INCLUDEOTHER != 0;
    c.states = PRLIM.INCLUDESTATESSUMMARY != 0;
    c.localities = PRLIM.INCLUDELOCALITYSUMMARY != 0;
    c.deductions = PRLIM.INCLUDEDEDUCTIONSUMMARY != 0;
    c.accruals = PRLIM.DEFERREDCOMPENSATION != 0;
    c.workers_comp = PRLIM.SELECTEDWCID != 0;
    c.liability = PRLIM.SELECTEDCERTID != 0;
    c.summary_format = PRLIM.GENERAL == 1;
    return c;
}

bool PayrollSummary::selects() const {
    const SummaryChoices& c = choices_;
    if (c.dates && !between(c.date_from, PRTR.PeriodEndDate, c.date_to)) return false;
    if (c.check_dates && !between(c.check_from, PRTR.CheckDate, c.check_to)) return false;
    if (c.posted && (PRTR.FPPosted < c.fp_from || PRTR.FPPosted > c.fp_to)) return false;
    if (c.paid_periods) {
        const Decimal paid(static_cast<std::int64_t>(PRTR.FPPaid));
        if (paid < c.ref_from || paid > c.ref_to) return false;
    }
    return c.include_voids || PRTR.Voided == 0;
}

void PayrollSummary::gather() {
    // The report only reads: its many reads share one snapshot of the database.
    const data::ReadSnapshot snapshot;
    // Each selected paycheck as the tables take it.
    struct Paycheck {
        std::int32_t trans = 0, journal = 0;
        Day period_end = 0, check_date = 0;
        FederalFigures figures{};
    };
    std::vector<Paycheck> checks;
    std::unordered_map<std::int32_t, std::size_t> at;
    auto& trans = Access_PRTrans();
    // What the selection and the tables take of each paycheck.
    std::vector<std::string_view> read = {"TransID",  "PeriodEndDate", "CheckDate",
                                          "FPPosted", "FPPaid",        "Voided"};
    for (const FederalColumn& c : kFederalColumns) read.push_back(c.field);
    read.push_back("PostedJournalNo");
    const data::FieldsRead paycheck_fields(trans, read);
    trans.Set();
    while (trans.Next() == data::Level::Benign)
        if (selects()) {
            at.emplace(PRTR.TransID, checks.size());
            Paycheck& c = checks.emplace_back();
            c.trans = PRTR.TransID;
            c.journal = PRTR.PostedJournalNo;
            c.period_end = PRTR.PeriodEndDate;
            c.check_date = PRTR.CheckDate;
            for (std::size_t i = 0; i < kFederalAmounts; ++i) c.figures[i] = PRTR.*kFederalColumns[i].amount;
        }
    selected_ = static_cast<std::int64_t>(checks.size());
    std::vector<std::vector<DeductionRow>> deductions(checks.size());
    const bool deducting = choices_.deductions || choices_.accruals;
    // Paychecks go into the tables in their file order, each with its deductions and then its lines.
    std::size_t opened = 0;
    const auto open_through = [&](std::size_t last) {
        for (; opened <= last && opened < checks.size(); ++opened) {
            const Paycheck& c = checks[opened];
            const RowDates d{c.journal, c.period_end, c.check_date};
            add_paycheck(d, c.figures);
            if (deducting) add_deductions(d, deductions[opened]);
        }
    };
    // A few paychecks are read by their ids; many, in one pass over each file in the same key
    // order, which costs one read instead of one per paycheck. Paychecks whose file order is that
    // of their ids (as posting numbers them) meet their lines in that pass in their own order, so
    // each line goes into the tables as it is read; otherwise the lines are kept and brought
    // together first.
    auto& det = Access_PRDetail();
    const bool one_pass =
        checks.size() * 20 >= static_cast<std::size_t>(std::max<std::int64_t>(det.Records(), 1));
    const bool as_read = one_pass && std::adjacent_find(checks.begin(), checks.end(),
                                                        [](const Paycheck& a, const Paycheck& b) {
                                                            return a.trans >= b.trans;
                                                        }) == checks.end();
    std::vector<DistributionRow> lines;
    std::vector<std::size_t> line_owner;
    const auto take_deduction = [&] {
        const auto it = at.find(static_cast<std::int32_t>(PRTRD.TRANSID));
        if (it != at.end())
            deductions[it->second].push_back({PRTRD.DEDNUMBER, PRTRD.AMOUNT, PRTRD.EMPLOYERAMOUNT});
    };
    const auto line_of = [] {
        const PRDetailRecord& d = PRDET;
        return DistributionRow{d.State.clip(),
                               d.UnempState.clip(),
                               d.Locality.clip(),
                               d.Locality2.clip(),
                               d.WCState.clip(),
                               d.WCID.clip(),
                               d.LBState.clip(),
                               d.LiabID.clip(),
                               d.StateWith,
                               d.LocWith,
                               d.Loc2With,
                               d.SDIWithheld,
                               d.StateUnempAccr,
                               d.StateUnempWith,
                               d.WCEmplr,
                               d.WCEmple,
                               d.LBEmplr,
                               d.LBEmple,
                               Decimal(d.RegHours) + Decimal(d.OvtHours) + Decimal(d.PremiumHours)};
    };
    const auto take_line = [&] {
        const auto it = at.find(PRDET.TransID);
        if (it == at.end()) return;
        if (as_read) {
            open_through(it->second);
            const Paycheck& c = checks[it->second];
            const DistributionRow line = line_of();
            add_distribution({c.journal, c.period_end, c.check_date},
                             std::span<const DistributionRow>(&line, 1));
            return;
        }
        line_owner.push_back(it->second);
        lines.push_back(line_of());
    };
    auto& ded = Access_PRTDed();
    // Of the many lines only what the tables take is read.
    const data::FieldsRead deduction_fields(ded, {"TRANSID", "DEDNUMBER", "AMOUNT", "EMPLOYERAMOUNT"});
    const data::FieldsRead line_fields(
        det, {"TransID",     "State",          "UnempState",     "Locality",    "Locality2", "WCState",
              "WCID",        "LBState",        "LiabID",         "StateWith",   "LocWith",   "Loc2With",
              "SDIWithheld", "StateUnempAccr", "StateUnempWith", "WCEmplr",     "WCEmple",   "LBEmplr",
              "LBEmple",     "RegHours",       "OvtHours",       "PremiumHours"});
    if (!one_pass) {
        for (const Paycheck& c : checks) {
            const auto id = static_cast<std::uint32_t>(c.trans);
            if (deducting) {
                ded.Clear();
                PRTRD.TRANSID = id;
                ded.Set(PRTRD_KEYTRANSID, PRTRD_KEYTRANSID);
                while (ded.Next() == data::Level::Benign && PRTRD.TRANSID == id) take_deduction();
            }
            det.Clear();
            PRDET.TransID = c.trans;
            det.Set(PRDET_KEYTRANSID, PRDET_KEYTRANSID);
            while (det.Next() == data::Level::Benign && PRDET.TransID == c.trans) take_line();
        }
    } else if (!checks.empty()) {
        if (deducting) {
            ded.Set(PRTRD_KEYTRANSID);
            while (ded.Next() == data::Level::Benign) take_deduction();
        }
        det.Set(PRDET_KEYTRANSID);
        while (det.Next() == data::Level::Benign) take_line();
    }
    if (as_read) {
        open_through(checks.size());
        return;
    }
    if (!std::is_sorted(line_owner.begin(), line_owner.end())) {
        // Paychecks whose ids are out of their file order: their lines brought together.
        std::vector<std::size_t> order(lines.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return line_owner[a] < line_owner[b]; });
        std::vector<DistributionRow> sorted;
        sorted.reserve(lines.size());
        for (std::size_t k : order) sorted.push_back(std::move(lines[k]));
        lines = std::move(sorted);
        std::sort(line_owner.begin(), line_owner.end());
    }
    std::size_t next_line = 0;
    for (std::size_t i = 0; i < checks.size(); ++i) {
        open_through(i);
        const Paycheck& c = checks[i];
        const std::size_t first = next_line;
        while (next_line < line_owner.size() && line_owner[next_line] == i) ++next_line;
        add_distribution({c.journal, c.period_end, c.check_date},
                         std::span<const DistributionRow>(lines).subspan(first, next_line - first));
    }
}

void PayrollSummary::add_paycheck(const RowDates& d, const FederalFigures& figures) {
    auto [it, added] = journal_index_.try_emplace(d.journal, journals_.size());
    if (added) {
        JournalLine line;
        static_cast<RowDates&>(line) = d;
        journals_.push_back(line);
    }
    FederalFigures& amounts = journals_[it->second].amounts;
    for (std::size_t i = 0; i < kFederalAmounts; ++i) {
        amounts[i] += figures[i];
        totals_[i] += figures[i];
    }
}

void PayrollSummary::add_deductions(const RowDates& d, const std::vector<DeductionRow>& rows) {
    for (const DeductionRow& r : rows) {
        auto [it, added] = deduction_index_.try_emplace({d.journal, r.number}, deductions_.size());
        if (added) {
            DeductionLine line;
            static_cast<RowDates&>(line) = d;
            line.number = r.number;
            Access_PRDed().Clear();
            PRD.DEDNUMBER = r.number;
            if (Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) == data::Level::Benign) {
                line.accrual_flag = PRD.ACCRUAL == 1;
                line.abbreviation = cut(PRD.Abbreviation.clip(), 10);
                line.description = cut(PRD.Description.clip(), 30);
            } else {
                // A deduction that has since been removed still counts, under a plain label.
                line.abbreviation = kNotFound;
                line.description = kNotFound;
            }
            deductions_.push_back(std::move(line));
        }
        DeductionLine& line = deductions_[it->second];
        if (!line.accrual_flag && choices_.deductions) {
            line.amount += r.amount;
            line.match += r.employer;
        } else if (line.accrual_flag && choices_.accruals) {
            line.accrual += r.employer;
        }
    }
}

StateLine& PayrollSummary::state_row(const RowDates& d, const std::string& state) {
    auto [it, added] = state_index_.try_emplace({d.journal, state}, states_.size());
    if (added) {
        StateLine line;
        static_cast<RowDates&>(line) = d;
        line.state = state;
        states_.push_back(std::move(line));
    }
    return states_[it->second];
}

void PayrollSummary::add_local(const RowDates& d, const std::string& locality, double amount) {
    auto [it, added] = local_index_.try_emplace({d.journal, locality}, locals_.size());
    if (added) {
        LocalLine line;
        static_cast<RowDates&>(line) = d;
        line.locality = locality;
        locals_.push_back(std::move(line));
    }
    locals_[it->second].tax += withholding_cents(amount);
}

void PayrollSummary::add_class_code(bool liability, const RowDates& d, const std::string& state,
                                    const std::string& code, const Decimal& employer, const Decimal& employee,
                                    const Decimal& hours) {
    auto& rows = liability ? liability_ : workers_comp_;
    auto& index = liability ? lb_index_ : wc_index_;
    auto [it, added] = index.try_emplace({d.journal, d.period_end, d.paid, state, code}, rows.size());
    if (added) {
        ClassCodeLine line;
        static_cast<RowDates&>(line) = d;
        line.state = state;
        line.code = cut(code, 10);
        std::string description;
        if (liability) {
            Access_PRLiab().Clear();
            PRL.LBID = code;
            if (Access_PRLiab().TryFetch(PRL_KEYLBID) == data::Level::Benign)
                description = PRL.Description.clip();
            else
                description = kNotFound;
        } else {
            Access_PRWC().Clear();
            PRWC.WCID = code;
            if (Access_PRWC().TryFetch(PRWC_KEYWCID) == data::Level::Benign)
                description = PRWC.DESCRIPTION.clip();
            else
                description = kNotFound;
        }
        line.description = cut(description, 30);
        rows.push_back(std::move(line));
    }
    ClassCodeLine& line = rows[it->second];
    line.employer += employer;
    line.employee += employee;
    line.hours += hours;
}

void PayrollSummary::add_distribution(const RowDates& d, std::span<const DistributionRow> rows) {
    for (const DistributionRow& r : rows) {
        const bool wc = !r.wc_employee.is_zero() || !r.wc_employer.is_zero();
        const bool lb = !r.lb_employee.is_zero() || !r.lb_employer.is_zero();
        if (choices_.states) {
            StateLine& s = state_row(d, r.state);
            if (r.state_with != 0) s.tax += withholding_cents(r.state_with);
            s.sdi += r.sdi;
            if (wc) (void)state_row(d, r.wc_state);
            if (lb) (void)state_row(d, r.lb_state);
            if (!r.unemp_accrued.is_zero() || !r.unemp_withheld.is_zero()) {
                StateLine& u = state_row(d, r.unemp_state);
                u.suta_employer += r.unemp_accrued;
                u.suta_employee += r.unemp_withheld;
            }
        }
        if (choices_.localities) {
            if (r.loc_with != 0) add_local(d, r.locality, r.loc_with);
            if (r.loc2_with != 0) add_local(d, r.locality2, r.loc2_with);
        }
        if (choices_.workers_comp && wc)
            add_class_code(false, d, r.wc_state, r.wc_id, r.wc_employer, r.wc_employee, r.hours);
        if (choices_.liability && lb)
            add_class_code(true, d, r.lb_state, r.liab_id, r.lb_employer, r.lb_employee, r.hours);
    }
}

void PayrollSummary::add_summary(const std::string& category, const std::string& description,
                                 const Decimal& amount) {
    // The description whole: its parts are cut already, and a cut at 40 lost a class's words.
    const std::string c = cut(category, 30), t = description;
    auto [it, added] = summary_index_.try_emplace({c, t}, summary_.size());
    if (added) summary_.push_back({c, t, Decimal{}});
    summary_[it->second].amount += amount;
}

void PayrollSummary::make_federal_summary() {
    constexpr std::size_t kFedTax = federal_column("FEDTAX"), kSSDeducted = federal_column("SSDEDUCTED"),
                          kSSAccrued = federal_column("SSACCRUED"),
                          kMCDeducted = federal_column("MCDEDUCTED"),
                          kMCAccrued = federal_column("MCACCRUED"), kFedUnemp = federal_column("FEDUNEMP");
    for (const JournalLine& j : journals_) {
        const FederalFigures& a = j.amounts;
        if (!a[kFedTax].is_zero()) add_summary("Federal", "Federal Income Tax", a[kFedTax]);
        if (!a[kSSDeducted].is_zero() || !a[kSSAccrued].is_zero())
            add_summary("Federal", "Social Security", a[kSSDeducted] + a[kSSAccrued]);
        if (!a[kMCDeducted].is_zero() || !a[kMCAccrued].is_zero())
            add_summary("Federal", "Medicare", a[kMCDeducted] + a[kMCAccrued]);
        if (!a[kFedUnemp].is_zero()) add_summary("Federal", "Unemployment", a[kFedUnemp]);
    }
}

void PayrollSummary::make_states() {
    for (const StateLine& s : states_) {
        if (!s.nonzero()) continue;
        if (std::find(state_list_.begin(), state_list_.end(), s.state) == state_list_.end())
            state_list_.push_back(s.state);
        StateTotal& t = state_totals_[s.state];
        t.tax += s.tax;
        t.suta_employer += s.suta_employer;
        t.suta_employee += s.suta_employee;
        t.sdi += s.sdi;
        const std::string category = s.state + " State";
        if (!s.tax.is_zero()) add_summary(category, category + " Income Tax", s.tax);
        if (!s.suta_employer.is_zero() || !s.suta_employee.is_zero())
            add_summary(category, category + " Unemployment", s.suta_employer + s.suta_employee);
        if (!s.sdi.is_zero()) add_summary(category, category + " Disability Insurance (SDI)", s.sdi);
    }
}

std::vector<const StateLine*> PayrollSummary::state_lines(const std::string& state) const {
    std::vector<const StateLine*> out;
    for (const StateLine& s : states_)
        if (s.state == state) out.push_back(&s);
    return out;
}

const StateTotal& PayrollSummary::state_total(const std::string& state) const {
    static const StateTotal kNone;
    const auto it = state_totals_.find(state);
    return it == state_totals_.end() ? kNone : it->second;
}

void PayrollSummary::make_localities() {
    for (const LocalLine& l : locals_) {
        if (l.tax.is_zero()) continue;
        if (std::find(locality_list_.begin(), locality_list_.end(), l.locality) == locality_list_.end())
            locality_list_.push_back(l.locality);
        local_totals_[l.locality] += l.tax;
        const std::string category = clip(l.locality) + " Local";
        add_summary(category, category + "  Income Tax", l.tax);
    }
}

std::vector<const LocalLine*> PayrollSummary::local_lines(const std::string& locality) const {
    std::vector<const LocalLine*> out;
    for (const LocalLine& l : locals_)
        if (l.locality == locality) out.push_back(&l);
    return out;
}

Decimal PayrollSummary::local_total(const std::string& locality) const {
    const auto it = local_totals_.find(locality);
    return it == local_totals_.end() ? Decimal{} : it->second;
}

namespace {

// Columns keyed by (number or code, match), numbered in key order.
template <class Key>
struct Columns {
    std::map<Key, std::string> headings;
    std::map<Key, int> numbers;
    void add(const Key& k, const std::string& heading) { headings.try_emplace(k, cut(heading, 12)); }
    void number(Grid& g) {
        int n = 0;
        for (const auto& [k, h] : headings) {
            numbers[k] = n++;
            g.headings.push_back(h);
        }
        g.totals.assign(g.headings.size(), Decimal{});
    }
};

}  // namespace

Grid PayrollSummary::make_deduction_grid() {
    Grid g;
    g.title = "Std Deduction Info";
    Columns<std::pair<std::uint32_t, int>> columns;
    for (const DeductionLine& d : deductions_) {
        if (d.accrual_flag) continue;
        const std::string n = number_text(d.number);
        // A removed deduction's column says which it was.
        const std::string label = d.abbreviation == kNotFound ? n + " " + d.abbreviation : d.abbreviation;
        if (!d.amount.is_zero()) {
            columns.add({d.number, 0}, label);
            add_summary("Standard Deduction", "Deduction (" + n + ") " + d.description, d.amount);
        }
        if (!d.match.is_zero()) {
            columns.add({d.number, 1}, clip(label) + " Match");
            add_summary("Deduction Match", "Deduction Match (" + n + ") " + d.description, d.match);
        }
    }
    columns.number(g);
    std::map<std::tuple<std::int32_t, Day, Day, std::string>, std::size_t> index;
    const auto grouped = by_journal(deductions_);
    for (const JournalLine& j : journals_) {
        const auto it = grouped.find(j.journal);
        if (it == grouped.end()) continue;
        for (std::size_t i : it->second) {
            const DeductionLine& d = deductions_[i];
            if (d.accrual_flag || (d.amount.is_zero() && d.match.is_zero())) continue;
            Grid::Row& row = grid_row(g, index, d, {});
            for (const auto& [match, amount] : {std::pair{0, d.amount}, std::pair{1, d.match}}) {
                if (amount.is_zero()) continue;
                const int c = columns.numbers.at({d.number, match});
                row.amounts[static_cast<std::size_t>(c)] += amount;
                g.totals[static_cast<std::size_t>(c)] += amount;
            }
        }
    }
    return g;
}

Grid PayrollSummary::make_accrual_grid() {
    Grid g;
    g.title = "Std Accrual Info";
    Columns<std::uint32_t> columns;
    for (const DeductionLine& d : deductions_) {
        if (!d.accrual_flag || d.accrual.is_zero()) continue;
        columns.add(d.number, d.abbreviation);
        add_summary("Employer Accrual", "Accrual (" + number_text(d.number) + ") " + d.description,
                    d.accrual);
    }
    columns.number(g);
    std::map<std::tuple<std::int32_t, Day, Day, std::string>, std::size_t> index;
    const auto grouped = by_journal(deductions_);
    for (const JournalLine& j : journals_) {
        const auto it = grouped.find(j.journal);
        if (it == grouped.end()) continue;
        for (std::size_t i : it->second) {
            const DeductionLine& d = deductions_[i];
            if (!d.accrual_flag || d.accrual.is_zero()) continue;
            const int c = columns.numbers.at(d.number);
            grid_row(g, index, d, {}).amounts[static_cast<std::size_t>(c)] += d.accrual;
            g.totals[static_cast<std::size_t>(c)] += d.accrual;
        }
    }
    return g;
}

Grid PayrollSummary::make_class_code_grid(bool liability) {
    std::vector<ClassCodeLine>& rows = liability ? liability_ : workers_comp_;
    std::stable_sort(rows.begin(), rows.end(), [](const ClassCodeLine& a, const ClassCodeLine& b) {
        return std::tie(a.state, a.code) < std::tie(b.state, b.code);
    });
    Grid g;
    g.by_state = true;
    const std::string kind = liability ? " Gen Liab" : " Work Comp";
    Columns<std::string> columns;
    for (const ClassCodeLine& r : rows) columns.add(r.code, r.code);
    columns.number(g);
    std::map<std::tuple<std::int32_t, Day, Day, std::string>, std::size_t> index;
    const auto grouped = by_journal(rows);
    for (const JournalLine& j : journals_) {
        const auto it = grouped.find(j.journal);
        if (it == grouped.end()) continue;
        for (std::size_t i : it->second) {
            const ClassCodeLine& r = rows[i];
            const Decimal amount = r.employer + r.employee;
            const int c = columns.numbers.at(r.code);
            grid_row(g, index, r, r.state).amounts[static_cast<std::size_t>(c)] += amount;
            g.totals[static_cast<std::size_t>(c)] += amount;
            add_summary(r.state + kind, r.state + kind + " (" + clip(r.code) + ") " + r.description, amount);
        }
    }
    return g;
}

}  // namespace qal::paychecks::summary
