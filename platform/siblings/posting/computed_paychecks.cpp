#include "platform/siblings/posting/computed_paychecks.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/siblings/posting/record_cells.h"

namespace qal::posting {
namespace {

// The figures of each record, in the order they are written: a field added to a record is
// added here once, and both directions follow.
constexpr Decimal Paycheck::*kPaycheckFigures[] = {
    &Paycheck::reg_hours,
    &Paycheck::ovt_hours,
    &Paycheck::prem_hours,
    &Paycheck::reg_earnings,
    &Paycheck::ovt_earnings,
    &Paycheck::prem_earnings,
    &Paycheck::gross,
    &Paycheck::non_tax_pay,
    &Paycheck::tips,
    &Paycheck::taxable_fringes,
    &Paycheck::employer_fringes,
    &Paycheck::employee_fringes,
    &Paycheck::cash_fringes,
    &Paycheck::fed_wages,
    &Paycheck::ss_wages,
    &Paycheck::mc_wages,
    &Paycheck::futa_wages,
    &Paycheck::state_wages,
    &Paycheck::loc_wages,
    &Paycheck::loc2_wages,
    &Paycheck::suta_wages,
    &Paycheck::sdi_wages,
    &Paycheck::wc_wages,
    &Paycheck::lb_wages,
    &Paycheck::federal,
    &Paycheck::ss_withheld,
    &Paycheck::mc_withheld,
    &Paycheck::add_mc_withheld,
    &Paycheck::t2_withheld,
    &Paycheck::t2_accrued,
    &Paycheck::state,
    &Paycheck::local,
    &Paycheck::sdi_withheld,
    &Paycheck::suta_withheld,
    &Paycheck::wc_withheld,
    &Paycheck::lb_withheld,
    &Paycheck::ss_accrued,
    &Paycheck::mc_accrued,
    &Paycheck::futa,
    &Paycheck::suta_accrued,
    &Paycheck::sdi_employer,
    &Paycheck::wc_accrued,
    &Paycheck::lb_accrued,
    &Paycheck::add_wc_withheld,
    &Paycheck::add_wc_accrued,
    &Paycheck::deductions_total,
    &Paycheck::net,
};
constexpr Decimal LineResult::*kLineFigures[] = {
    &LineResult::amount,
    &LineResult::reg_earnings,
    &LineResult::ovt_earnings,
    &LineResult::prem_earnings,
    &LineResult::fed_wages,
    &LineResult::ss_wages,
    &LineResult::mc_wages,
    &LineResult::futa_wages,
    &LineResult::state_wages,
    &LineResult::loc_wages,
    &LineResult::loc2_wages,
    &LineResult::suta_wages,
    &LineResult::sdi_gross,
    &LineResult::wc_gross,
    &LineResult::lb_gross,
    &LineResult::fed_with,
    &LineResult::ss_accrual,
    &LineResult::mc_accrual,
    &LineResult::t2_with,
    &LineResult::t2_accrual,
    &LineResult::state_with,
    &LineResult::loc_with,
    &LineResult::loc2_with,
    &LineResult::sdi_withheld,
    &LineResult::sdi_employer,
    &LineResult::suta_with,
    &LineResult::suta_accr,
    &LineResult::futa_accr,
    &LineResult::match,
    &LineResult::wc_employer,
    &LineResult::wc_employee,
    &LineResult::add_wc_employer,
    &LineResult::add_wc_employee,
    &LineResult::lb_employer,
    &LineResult::lb_employee,
    &LineResult::fringe_total,
    &LineResult::taxable_fringe_total,
};
constexpr Decimal FringeResult::*kFringeFigures[] = {
    &FringeResult::amount,   &FringeResult::reg_hours, &FringeResult::ovt_hours, &FringeResult::prem_hours,
    &FringeResult::reg_rate, &FringeResult::ovt_rate,  &FringeResult::prem_rate,
};
constexpr Decimal TimeOffResult::*kTimeOffFigures[] = {&TimeOffResult::hours, &TimeOffResult::pay,
                                                       &TimeOffResult::accrued};
constexpr TimeOffResult Paycheck::*kTimeOff[] = {&Paycheck::vacation, &Paycheck::sick, &Paycheck::pension};

// Every figure of a paycheck comes before its lists: one left out of the table would be lost.
// (The paycheck has no virtual member or base, so the offset is its plain layout's.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(Paycheck, lines) == std::size(kPaycheckFigures) * sizeof(Decimal),
              "a paycheck figure is not kept");
#pragma GCC diagnostic pop
static_assert(sizeof(LineResult) == std::size(kLineFigures) * sizeof(Decimal), "a line figure is not kept");
static_assert(sizeof(TimeOffResult) == std::size(kTimeOffFigures) * sizeof(Decimal),
              "a time-off figure is not kept");

// The same figure as written (1.50 is not 1.5).
bool identical(const Decimal& a, const Decimal& b) {
    return a.mantissa() == b.mantissa() && a.scale() == b.scale();
}
// A run of figures as those that differ from the same fields of before (the line before, or
// none): most of a line's wage bases are its pay, most of its taxes those of the line before.
template <class T, std::size_t N>
void put_figures(const T& v, const T& before, Decimal T::*const (&figures)[N], SpillWriter& out) {
    static_assert(N <= 64);
    std::uint64_t differ = 0;
    for (std::size_t i = 0; i < N; ++i)
        if (!identical(v.*figures[i], before.*figures[i])) differ |= std::uint64_t{1} << i;
    out.mask(differ, N);
    for (std::size_t i = 0; i < N; ++i)
        if (differ >> i & 1) out.figure(v.*figures[i]);
}
template <class T, std::size_t N>
void get_figures(T& v, const T& before, Decimal T::*const (&figures)[N], SpillReader& in) {
    const std::uint64_t differ = in.mask(N);
    for (std::size_t i = 0; i < N; ++i) v.*figures[i] = differ >> i & 1 ? in.figure() : before.*figures[i];
}

// The none of a run that has no run before it.
template <class T>
const T& blank() {
    static const T none{};
    return none;
}

template <class T, class Put>
void put_list(const std::vector<T>& list, SpillWriter& out, Put put) {
    out.unsigned_number(list.size());
    for (const T& v : list) put(v);
}
template <class T, class Get>
void get_list(std::vector<T>& list, SpillReader& in, Get get) {
    list.resize(in.unsigned_number());
    for (T& v : list) get(v);
}

template <class Key>
void put_map(const std::map<Key, Decimal>& m, SpillWriter& out) {
    out.unsigned_number(m.size());
    for (const auto& [k, v] : m) {
        if constexpr (std::is_same_v<Key, std::string>)
            out.word(k);
        else
            out.unsigned_number(k);
        out.figure(v);
    }
}
template <class Key>
void get_map(std::map<Key, Decimal>& m, SpillReader& in) {
    for (std::uint64_t n = in.unsigned_number(); n > 0; --n) {
        Key k;
        if constexpr (std::is_same_v<Key, std::string>)
            k = std::string(in.word());
        else
            k = static_cast<Key>(in.unsigned_number());
        m.emplace(std::move(k), in.figure());
    }
}

bool same_stamp(const data::ReadStamp& a, const data::ReadStamp& b) {
    return a.transaction == b.transaction && a.writes == b.writes && a.rollbacks == b.rollbacks;
}
void put_stamp(const data::ReadStamp& s, SpillWriter& out) {
    out.unsigned_number(s.transaction);
    out.unsigned_number(s.writes);
    out.unsigned_number(s.rollbacks);
}
data::ReadStamp get_stamp(SpillReader& in) {
    data::ReadStamp s;
    s.transaction = in.unsigned_number();
    s.writes = in.unsigned_number();
    s.rollbacks = in.unsigned_number();
    return s;
}

// The exemptions of a deduction, a bit each.
constexpr bool Exempt::*kExemptions[] = {&Exempt::fed,   &Exempt::ss,   &Exempt::mc,  &Exempt::futa,
                                         &Exempt::state, &Exempt::suta, &Exempt::sdi, &Exempt::wc,
                                         &Exempt::lb,    &Exempt::local};
static_assert(sizeof(Exempt) == std::size(kExemptions) * sizeof(bool), "an exemption is not kept");
// A kept deduction's flags, after its exemptions; of its type, only the one its row's flags name.
constexpr const char* kPercentOfNet = "Percent of Net";
constexpr std::size_t kIgnoreExempt = std::size(kExemptions), kAccrual = kIgnoreExempt + 1,
                      kOfNet = kAccrual + 1, kDeductionBits = kOfNet + 1;

// What the writing of a paycheck takes of its inputs (the rest is for computing it).
void put_source(const PaycheckData& p, const PRTimDetRecord& first_line, SpillWriter& out) {
    out.unsigned_number(p.employee.id);
    out.signed_number(p.period_end);
    out.unsigned_number(p.timesheet_id);
    out.text(p.batch);
    out.text(p.pay_month);
    out.signed_number(p.tax_year);
    out.unsigned_number(p.handcheck);
    out.text(p.check_no);
    out.signed_number(p.check_date);
    out.decimal(p.entered_net);
    out.unsigned_number(p.lines.size());
    for (std::size_t i = 0; i < p.lines.size(); ++i) {
        put_record(PRTimDet_file, &p.lines[i], i ? &p.lines[i - 1] : &first_line, out);
        // Lines are read together: their rows follow each other, their reads and accounts are
        // alike. A byte says which of them are as the line before's.
        const bool next_row = i && p.line_positions.at(i) != std::numeric_limits<std::int64_t>::min() &&
                              p.line_positions[i] - 1 == p.line_positions[i - 1];
        const bool same_read = i && same_stamp(p.line_reads.at(i), p.line_reads[i - 1]);
        const bool same_account = i && p.pay_accounts.at(i) == p.pay_accounts[i - 1];
        out.unsigned_number(unsigned{next_row} | unsigned{same_read} << 1 | unsigned{same_account} << 2);
        if (!next_row) out.signed_number(p.line_positions.at(i));
        if (!same_read) put_stamp(p.line_reads.at(i), out);
        if (!same_account) out.word(p.pay_accounts.at(i));
    }
    put_list(p.commissions, out, [&](const CommissionMark& m) {
        out.unsigned_number(m.line);
        out.signed_number(m.position);
        out.decimal(m.amount);
    });
    // The deductions as far as a paycheck's deduction rows flag them: of the type, only whether
    // it is a percent of net.
    put_list(p.input.deductions, out, [&](const Deduction& d) {
        out.unsigned_number(d.number);
        std::uint64_t bits = 0;
        for (std::size_t i = 0; i < std::size(kExemptions); ++i)
            if (d.exempt.*kExemptions[i]) bits |= std::uint64_t{1} << i;
        if (d.ignore_exempt) bits |= std::uint64_t{1} << kIgnoreExempt;
        if (d.accrual) bits |= std::uint64_t{1} << kAccrual;
        if (d.type == kPercentOfNet) bits |= std::uint64_t{1} << kOfNet;
        out.mask(bits, kDeductionBits);
    });
    put_list(p.input.accruals, out, [&](const AccrualPlan& a) {
        out.unsigned_number(static_cast<std::uint8_t>(a.kind));
        out.unsigned_number(a.category);
        out.word(a.interval);
        out.decimal(a.rate);
        out.decimal(a.frequency);
        out.unsigned_number(a.on_time_off);
        out.unsigned_number(a.due);
    });
}

void get_source(PaycheckData& p, const PRTimDetRecord& first_line, SpillReader& in) {
    p.ok = true;
    p.employee.id = static_cast<std::uint32_t>(in.unsigned_number());
    p.input.employee.id = p.employee.id;
    p.period_end = static_cast<Day>(in.signed_number());
    p.timesheet_id = static_cast<std::uint32_t>(in.unsigned_number());
    p.batch = std::string(in.text());
    p.pay_month = std::string(in.text());
    p.tax_year = static_cast<int>(in.signed_number());
    p.handcheck = in.unsigned_number() != 0;
    p.check_no = std::string(in.text());
    p.check_date = static_cast<Day>(in.signed_number());
    p.entered_net = in.decimal();
    const std::size_t lines = in.unsigned_number();
    p.lines.resize(lines);
    p.line_positions.resize(lines);
    p.line_reads.resize(lines);
    p.pay_accounts.resize(lines);
    p.input.lines.resize(lines);
    for (std::size_t i = 0; i < lines; ++i) {
        get_record(PRTimDet_file, &p.lines[i], i ? &p.lines[i - 1] : &first_line, in);
        const std::uint64_t as_before = in.unsigned_number();
        if (i == 0 && as_before != 0)
            throw std::runtime_error("a spilled paycheck's first line has no line before");
        p.line_positions[i] = as_before & 1 ? p.line_positions[i - 1] + 1 : in.signed_number();
        p.line_reads[i] = as_before & 2 ? p.line_reads[i - 1] : get_stamp(in);
        p.pay_accounts[i] = as_before & 4 ? p.pay_accounts[i - 1] : std::string(in.word());
        line_areas(p.lines[i], p.input.lines[i]);
    }
    get_list(p.commissions, in, [&](CommissionMark& m) {
        m.line = static_cast<std::size_t>(in.unsigned_number());
        m.position = in.signed_number();
        m.amount = in.decimal();
    });
    get_list(p.input.deductions, in, [&](Deduction& d) {
        d.number = static_cast<std::uint16_t>(in.unsigned_number());
        const std::uint64_t bits = in.mask(kDeductionBits);
        for (std::size_t i = 0; i < std::size(kExemptions); ++i) d.exempt.*kExemptions[i] = bits >> i & 1;
        d.ignore_exempt = bits >> kIgnoreExempt & 1;
        d.accrual = bits >> kAccrual & 1;
        if (bits >> kOfNet & 1) d.type = kPercentOfNet;
    });
    get_list(p.input.accruals, in, [&](AccrualPlan& a) {
        a.kind = static_cast<TimeOffKind>(in.unsigned_number());
        a.category = static_cast<std::uint32_t>(in.unsigned_number());
        a.interval = std::string(in.word());
        a.rate = in.decimal();
        a.frequency = in.decimal();
        a.on_time_off = in.unsigned_number() != 0;
        a.due = in.unsigned_number() != 0;
    });
}

}  // namespace

void ComputedPaychecks::keep(std::size_t at, const Paycheck& pay, std::vector<std::string> missing,
                             const PaycheckData* source) {
    slot_.at(at) = static_cast<std::uint32_t>(file_.size());
    file_.push_back({pay, std::move(missing), {}});
    if (!source) return;
    // A posting's lines are alike: each paycheck's first is kept as it differs from the first kept.
    if (!first_line_ && !source->lines.empty()) first_line_ = source->lines.front();
    scratch_.clear();
    SpillWriter out(scratch_);
    put_source(*source, first_line_ ? *first_line_ : blank<PRTimDetRecord>(), out);
    source_slot_.resize(slot_.size(), kNone);
    source_slot_[at] = static_cast<std::uint32_t>(sources_.size());
    sources_.push_back(scratch_);
}

ComputedPaycheck ComputedPaychecks::of(std::size_t at) const {
    ComputedPaycheck c = file_[slot_.at(at)];
    if (at < source_slot_.size() && source_slot_[at] != kNone) {
        SpillReader in(sources_.at(source_slot_[at]));
        get_source(c.source, first_line_ ? *first_line_ : blank<PRTimDetRecord>(), in);
    }
    return c;
}

}  // namespace qal::posting

namespace qal {

using posting::ComputedPaycheck;

void SpillCodec<ComputedPaycheck>::encode(const ComputedPaycheck& c, SpillWriter& out) {
    using namespace posting;
    const Paycheck& p = c.pay;
    put_figures(p, blank<Paycheck>(), kPaycheckFigures, out);
    const LineResult* line_before = &blank<LineResult>();
    put_list(p.lines, out, [&](const LineResult& l) {
        put_figures(l, *line_before, kLineFigures, out);
        line_before = &l;
    });
    put_list(p.deductions, out, [&](const DeductionResult& d) {
        out.unsigned_number(d.number);
        out.figure(d.employee);
        out.figure(d.employer);
        out.unsigned_number(d.direct_deposit);
    });
    const FringeResult* fringe_before = &blank<FringeResult>();
    put_list(p.fringes, out, [&](const FringeResult& f) {
        out.unsigned_number(f.table);
        out.unsigned_number(f.fringe);
        put_figures(f, *fringe_before, kFringeFigures, out);
        fringe_before = &f;
        out.word(f.craft);
        out.word(f.paid_by);
        out.unsigned_number(f.taxable);
        out.unsigned_number(f.cash);
    });
    put_map(p.state_tax, out);
    put_map(p.local_tax, out);
    for (const auto t : kTimeOff) put_figures(p.*t, blank<TimeOffResult>(), kTimeOffFigures, out);
    out.unsigned_number(p.plans.size());
    for (const auto& [category, t] : p.plans) {
        out.unsigned_number(category);
        put_figures(t, blank<TimeOffResult>(), kTimeOffFigures, out);
    }
    out.text(p.problem);
    put_list(c.missing, out, [&](const std::string& line) { out.text(line); });
}

ComputedPaycheck SpillCodec<ComputedPaycheck>::decode(SpillReader& in) {
    using namespace posting;
    ComputedPaycheck c;
    Paycheck& p = c.pay;
    get_figures(p, blank<Paycheck>(), kPaycheckFigures, in);
    p.lines.resize(in.unsigned_number());
    for (std::size_t i = 0; i < p.lines.size(); ++i)
        get_figures(p.lines[i], i ? p.lines[i - 1] : blank<LineResult>(), kLineFigures, in);
    get_list(p.deductions, in, [&](DeductionResult& d) {
        d.number = static_cast<std::uint16_t>(in.unsigned_number());
        d.employee = in.figure();
        d.employer = in.figure();
        d.direct_deposit = in.unsigned_number() != 0;
    });
    p.fringes.resize(in.unsigned_number());
    for (std::size_t i = 0; i < p.fringes.size(); ++i) {
        FringeResult& f = p.fringes[i];
        f.table = static_cast<std::uint16_t>(in.unsigned_number());
        f.fringe = static_cast<std::uint16_t>(in.unsigned_number());
        get_figures(f, i ? p.fringes[i - 1] : blank<FringeResult>(), kFringeFigures, in);
        f.craft = std::string(in.word());
        f.paid_by = std::string(in.word());
        f.taxable = in.unsigned_number() != 0;
        f.cash = in.unsigned_number() != 0;
    }
    get_map(p.state_tax, in);
    get_map(p.local_tax, in);
    for (const auto t : kTimeOff) get_figures(p.*t, blank<TimeOffResult>(), kTimeOffFigures, in);
    for (std::uint64_t n = in.unsigned_number(); n > 0; --n) {
        const auto category = static_cast<std::uint32_t>(in.unsigned_number());
        get_figures(p.plans[category], blank<TimeOffResult>(), kTimeOffFigures, in);
    }
    p.problem = std::string(in.text());
    get_list(c.missing, in, [&](std::string& line) { line = std::string(in.text()); });
    return c;
}

}  // namespace qal
