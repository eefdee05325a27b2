#include "reports/quarterly/StateQuarterEndRun.h"

#include <algorithm>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "core/ExportNumber.h"
#include "core/PaycheckSelection.h"
#include "core/SsnText.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/read_snapshot.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PREmpL.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRLocal.h"
#include "platform/data/records/PRPriorD.h"
#include "platform/data/records/PRPriorL.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTrans.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"

namespace qal::reports::quarterly {

namespace {

using data::Level;
using report::Align;
using report::Mils;
using PriorFigure = DecimalField<15, 2> PRPriorSRecord::*;

constexpr PriorFigure kStateGross[4] = {&PRPriorSRecord::Q1StateGrossUser, &PRPriorSRecord::Q2StateGrossUser,
                                        &PRPriorSRecord::Q3StateGrossUser, &PRPriorSRecord::Q4StateGrossUser};
constexpr PriorFigure kStateTax[4] = {&PRPriorSRecord::Q1StateTaxUser, &PRPriorSRecord::Q2StateTaxUser,
                                      &PRPriorSRecord::Q3StateTaxUser, &PRPriorSRecord::Q4StateTaxUser};
constexpr PriorFigure kNonTaxable[4] = {
    &PRPriorSRecord::Q1StateNonTaxableDedUser, &PRPriorSRecord::Q2StateNonTaxableDedUser,
    &PRPriorSRecord::Q3StateNonTaxableDedUser, &PRPriorSRecord::Q4StateNonTaxableDedUser};
constexpr PriorFigure kUnemployment[4] = {
    &PRPriorSRecord::Q1UnemploymentWagesUser, &PRPriorSRecord::Q2UnemploymentWagesUser,
    &PRPriorSRecord::Q3UnemploymentWagesUser, &PRPriorSRecord::Q4UnemploymentWagesUser};
constexpr PriorFigure kOtherPay[4] = {
    &PRPriorSRecord::Q1StateOtherPayUser, &PRPriorSRecord::Q2StateOtherPayUser,
    &PRPriorSRecord::Q3StateOtherPayUser, &PRPriorSRecord::Q4StateOtherPayUser};
constexpr PriorFigure kSdiWage[4] = {&PRPriorSRecord::Q1SDIWageUser, &PRPriorSRecord::Q2SDIWageUser,
                                     &PRPriorSRecord::Q3SDIWageUser, &PRPriorSRecord::Q4SDIWageUser};
constexpr PriorFigure kDisability[4] = {&PRPriorSRecord::Q1DisabilityUser, &PRPriorSRecord::Q2DisabilityUser,
                                        &PRPriorSRecord::Q3DisabilityUser, &PRPriorSRecord::Q4DisabilityUser};
using LocalFigure = DecimalField<15, 2> PRPriorLRecord::*;
constexpr LocalFigure kLocalTax[4] = {&PRPriorLRecord::Q1LocalTaxUser, &PRPriorLRecord::Q2LocalTaxUser,
                                      &PRPriorLRecord::Q3LocalTaxUser, &PRPriorLRecord::Q4LocalTaxUser};
using DeductionFigure = DecimalField<15, 2> PRPriorDRecord::*;
constexpr DeductionFigure kDeduction[4] = {&PRPriorDRecord::QUARTER1USER, &PRPriorDRecord::QUARTER2USER,
                                           &PRPriorDRecord::QUARTER3USER, &PRPriorDRecord::QUARTER4USER};
constexpr DeductionFigure kDeductionMonth[12] = {
    &PRPriorDRecord::JAN, &PRPriorDRecord::FEB, &PRPriorDRecord::MAR, &PRPriorDRecord::APR,
    &PRPriorDRecord::MAY, &PRPriorDRecord::JUN, &PRPriorDRecord::JUL, &PRPriorDRecord::AUG,
    &PRPriorDRecord::SEP, &PRPriorDRecord::OCT, &PRPriorDRecord::NOV, &PRPriorDRecord::DEC};

Decimal of_quarter(const PRPriorSRecord& p, const PriorFigure (&family)[4], int q) {
    return q >= 1 && q <= 4 ? Decimal(p.*family[q - 1]) : Decimal();
}
Decimal through_quarter(const PRPriorSRecord& p, const PriorFigure (&family)[4], int q) {
    Decimal sum;
    for (int i = 1; i <= std::min(q, 4); ++i) sum += p.*family[i - 1];
    return sum;
}

Decimal real_cents(double v) {
    return Decimal::from_double(v, 2);
}

bool read_prior(std::uint32_t employee, std::string_view state, std::uint16_t year) {
    Access_PRPriorS().Clear();
    PRPS.EmployeeID = employee;
    PRPS.StateID = state;
    PRPS.EarningsYear = year;
    return Access_PRPriorS().TryFetch(PRPS_KEYEMPLOYEESTATEYEAR) == Level::Benign;
}

bool read_employee_state(std::uint32_t employee, std::string_view state) {
    Access_PREmpS().Clear();
    PRES.EmployeeID = employee;
    PRES.StateID = state;
    return Access_PREmpS().TryFetch(PRES_KEYEMPLOYEESTATE) == Level::Benign;
}

// What the formats take of the prior figures (every quarter of each family they print, the year's
// gross and exempt deductions, the user's taxable accruals) and of the employee's state row.
constexpr std::string_view kPriorFields[] = {
    "EmployeeID",
    "StateID",
    "EarningsYear",
    "Q1StateGrossUser",
    "Q2StateGrossUser",
    "Q3StateGrossUser",
    "Q4StateGrossUser",
    "YTDStateGrossUser",
    "Q1StateTaxUser",
    "Q2StateTaxUser",
    "Q3StateTaxUser",
    "Q4StateTaxUser",
    "Q1StateNonTaxableDedUser",
    "Q2StateNonTaxableDedUser",
    "Q3StateNonTaxableDedUser",
    "Q4StateNonTaxableDedUser",
    "YTDStateNonTaxableDedUser",
    "Q1UnemploymentWagesUser",
    "Q2UnemploymentWagesUser",
    "Q3UnemploymentWagesUser",
    "Q4UnemploymentWagesUser",
    "Q1StateOtherPayUser",
    "Q2StateOtherPayUser",
    "Q3StateOtherPayUser",
    "Q4StateOtherPayUser",
    "Q1SDIWageUser",
    "Q2SDIWageUser",
    "Q3SDIWageUser",
    "Q4SDIWageUser",
    "Q1DisabilityUser",
    "Q2DisabilityUser",
    "Q3DisabilityUser",
    "Q4DisabilityUser",
    "Q1TaxableAccrualUser",
    "Q2TaxableAccrualUser",
    "Q3TaxableAccrualUser",
    "Q4TaxableAccrualUser",
    "YTDTaxableAccrualUser",
};
constexpr std::string_view kEmployeeStateFields[] = {
    "EmployeeID", "StateID", "MTDStateTax", "MTDStateGross", "MTDStateNonTaxableDed", "MTDDisability"};

struct DeductionRules {
    bool found = false, accrual = false, exempt_state = false, section125 = false;
};
DeductionRules deduction_rules(std::uint16_t number) {
    Access_PRDed().Clear();
    PRD.DEDNUMBER = number;
    if (Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) != Level::Benign) return {};
    return {true, PRD.ACCRUAL == 1, PRD.EXEMPTSTATETAX != 0, PRD.SECTION125 != 0};
}

// The paid checks of an employee, read into memory (the files' buffers are needed meanwhile).
std::vector<PRTransRecord> paid_checks(std::uint32_t employee) {
    std::vector<PRTransRecord> checks;
    auto& tr = Access_PRTrans();
    tr.Clear();
    PRTR.EmployeeID = employee;
    tr.Set(PRTR_KEYEMPLOYEEID, PRTR_KEYEMPLOYEEID);
    while (tr.Next() == Level::Benign && PRTR.EmployeeID == employee)
        if (PRTR.Paid != 0) checks.push_back(PRTR);
    return checks;
}

template <class Fn>
void for_each_line(std::int32_t trans, Fn fn) {
    auto& det = Access_PRDetail();
    det.Clear();
    PRDET.TransID = trans;
    det.Set(PRDET_KEYTRANSID, PRDET_KEYTRANSID);
    while (det.Next() == Level::Benign && PRDET.TransID == trans) fn();
}

template <class Fn>
void for_each_deduction(std::int32_t trans, Fn fn) {
    auto& d = Access_PRTDed();
    d.Clear();
    PRTRD.TRANSID = static_cast<std::uint32_t>(trans);
    d.Set(PRTRD_KEYTRANSID, PRTRD_KEYTRANSID);
    std::vector<PRTDedRecord> rows;
    while (d.Next() == Level::Benign && PRTRD.TRANSID == static_cast<std::uint32_t>(trans))
        rows.push_back(PRTRD);
    for (const PRTDedRecord& r : rows) fn(r);
}

// A check's state share of its deductions: the check's deductions have no state of their own,
// so a state takes the part its state wages are of the check's.
Decimal state_share(const PRTransRecord& c, const Decimal& state_wages, const Decimal& amount) {
    if (Decimal(c.StateWages).is_zero()) return state_wages.is_zero() ? Decimal() : amount;
    return (amount * state_wages / Decimal(c.StateWages)).rounded(2);
}

}  // namespace

namespace {
// Every figure of a line, in the order its bytes hold them.
constexpr LineFigure kLineFigures[] = {&StateLine::withholding,
                                       &StateLine::gross,
                                       &StateLine::ytd_gross,
                                       &StateLine::local,
                                       &StateLine::unemp,
                                       &StateLine::state_gross,
                                       &StateLine::taxable_gross,
                                       &StateLine::taxable_other,
                                       &StateLine::nontaxable_other,
                                       &StateLine::taxable_ded,
                                       &StateLine::nontaxable_ded,
                                       &StateLine::sdi_wage,
                                       &StateLine::hours,
                                       &StateLine::payments,
                                       &StateLine::sui_subject,
                                       &StateLine::below_limit,
                                       &StateLine::excess,
                                       &StateLine::prior_year_gross,
                                       &StateLine::prior_year_exempt,
                                       &StateLine::prior_quarters_gross};
using LineText = std::string StateLine::*;
constexpr LineText kLineTexts[] = {&StateLine::state,         &StateLine::name,   &StateLine::sort_name,
                                   &StateLine::first,         &StateLine::middle, &StateLine::last,
                                   &StateLine::gathered_state};
}  // namespace

void StateLineCodec::encode(const StateLine& e, SpillWriter& out) {
    for (LineText t : kLineTexts) out.text(e.*t);
    out.unsigned_number(e.employee);
    out.signed_number(e.ssn);
    out.unsigned_number(e.resident);
    out.unsigned_number(e.state_row ? 1 : 0);
    for (LineFigure f : kLineFigures) out.decimal(e.*f);
}

StateLine StateLineCodec::decode(SpillReader& in) {
    StateLine e;
    for (LineText t : kLineTexts) e.*t = in.text();
    e.employee = static_cast<std::uint32_t>(in.unsigned_number());
    e.ssn = static_cast<std::int32_t>(in.signed_number());
    e.resident = static_cast<std::uint8_t>(in.unsigned_number());
    e.state_row = in.unsigned_number() != 0;
    for (LineFigure f : kLineFigures) e.*f = in.decimal();
    return e;
}

void StateQuarterEndRun::PrintedLineCodec::encode(const PrintedLine& p, SpillWriter& out) {
    out.text(p.state);
    out.unsigned_number(p.employee);
    out.decimal(p.excess);
    out.decimal(p.gross);
    out.decimal(p.withholding);
    out.signed_number(p.ssn);
    out.text(p.first);
    out.text(p.middle);
    out.text(p.last);
}

StateQuarterEndRun::PrintedLine StateQuarterEndRun::PrintedLineCodec::decode(SpillReader& in) {
    PrintedLine p;
    p.state = in.text();
    p.employee = static_cast<std::uint32_t>(in.unsigned_number());
    p.excess = in.decimal();
    p.gross = in.decimal();
    p.withholding = in.decimal();
    p.ssn = static_cast<std::int32_t>(in.signed_number());
    p.first = in.text();
    p.middle = in.text();
    p.last = in.text();
    return p;
}

StateQuarterEndRun::StateQuarterEndRun(std::string procedure, std::string format)
    : QuarterEndRun(std::move(procedure), QuarterFamily::State), format_(std::move(format)) {}

std::string StateQuarterEndRun::cell(const Decimal& v, const char* picture) {
    return core::export_number(v, picture);
}

std::string StateQuarterEndRun::period_title() const {
    return period().title_with_year();
}

const StateEntry* StateQuarterEndRun::state_of(const std::string& id) const {
    for (const StateEntry& s : states_)
        if (s.id == id) return &s;
    return nullptr;
}

void StateQuarterEndRun::add_own_limit_lines(LimitSlot slot) {
    if (slot == all_states_slot() && PRLIM.INCLUDEGL == 1) add_limit_line(all_states_line());
}

// ----- layout -----

report::ReportLayout StateQuarterEndRun::state_layout(const char* title) {
    report::ReportLayout l;
    l.title = title;
    l.font = {"Arial Narrow", 8};
    add_standard_bands(l);
    report::Band& h = *l.band("?HEADER");
    h.at.h = 1180;
    l.body.y = 1450;
    l.body.h = 8570;
    h.field("?REPORTSTATETITLE", {0, 660, 7500, 140}, "@s100", [this] {
         return Value(QuarterEndDispatch().state_title);
     }).aligned(Align::Center);
    for (const StateHeading& t : headings())
        h.string(t.control, {t.x, t.y, t.w, 120}, t.text).aligned(t.right ? Align::Right : Align::Left);
    add_header_fields(h);
    h.line("?HEADRULE1", {0, 805, 7500, 0});
    h.line("?HEADRULE2", {0, 1170, 7500, 0});

    report::Band& d = l.detail("?DETAIL", 150);
    report::Band& t = l.detail("?TOTALS", 220);
    t.line("?TOTALRULE", {2600, 10, 4900, 0});
    for (const StateColumn& c : columns()) {
        const Mils x = c.x, w = c.w;
        switch (c.kind) {
            case StateColumn::Kind::Name:
                d.field(c.control, {x, 0, w, 150}, c.picture, [this] { return Value(shown_.name); });
                break;
            case StateColumn::Kind::Id:
                d.field(c.control, {x, 0, w, 150}, c.picture, [this] {
                     return Value(static_cast<long long>(shown_.employee));
                 }).aligned(Align::Right);
                break;
            case StateColumn::Kind::Ssn:
                d.field(c.control, {x, 0, w, 150}, c.picture,
                        [this] { return Value(static_cast<long long>(shown_.ssn)); });
                break;
            case StateColumn::Kind::Resident:
                d.field(c.control, {x, 0, w, 150}, c.picture,
                        [this] { return Value(std::string(shown_.resident ? "Yes" : "No")); });
                break;
            case StateColumn::Kind::Marker:
                d.field(c.control, {x, 0, w, 150}, c.picture, [this] { return Value(marker()); });
                break;
            case StateColumn::Kind::Amount: {
                const LineFigure f = c.figure;
                d.field(c.control, {x, 0, w, 150}, c.picture, [this, f] {
                     return Value(shown_.*f);
                 }).aligned(Align::Right);
                if (c.total) {
                    const std::size_t i = static_cast<std::size_t>(&c - columns().data());
                    t.field(c.total, {x, 50, w, 150}, c.total_picture, [this, i] {
                         return Value(i < totals_.size() ? totals_[i] : Decimal());
                     }).aligned(Align::Right);
                }
                break;
            }
        }
    }
    add_unemployment_band(l);
    add_count_band(l, {3700, 4500, 5300, 6200});
    l.page_break("?PAGEBREAK");
    return l;
}

void StateQuarterEndRun::add_unemployment_band(report::ReportLayout& l) {
    report::Band& u = l.detail("?UNEMPLOYMENT", 520);
    u.string("?RATEPROMPT", {3400, 20, 700, 140}, "Rate").aligned(Align::Right);
    u.string("?WAGESPROMPT", {4300, 20, 900, 140}, "Wages").aligned(Align::Right);
    u.string("?OWEDPROMPT", {5400, 20, 1000, 140}, "Amount Owed").aligned(Align::Right);
    u.string("?UNEMPPROMPT", {1000, 180, 1600, 140}, "State Unemployment:");
    u.field("?LEUNEMPEMPLRRATE", {3400, 180, 700, 140}, "@n-9.3~%~", [this] {
         return Value(shown_state_.rate);
     }).aligned(Align::Right);
    u.field("?TOTQTDSTATEUNEMP", {4300, 180, 900, 140}, "@n-14.2", [this] {
         return Value(unemp_total_);
     }).aligned(Align::Right);
    u.field("?AMTOWED", {5400, 180, 1000, 140}, "@n-14.2", [this] {
         return Value(owed_);
     }).aligned(Align::Right);
    u.field("?ERRMSG", {0, 340, 7000, 140}, "@s90", [this] { return Value(message_); });
}

// ----- the run -----

void StateQuarterEndRun::produce_report() {
    stopped_ = false;
    definition_ = PRLIM.LimitID;
    printed_.clear();
    for (const StateColumn& c : columns())
        for (const char* name : {c.control, c.total ? c.total : ""})
            if (report::Control* ctl = *name ? report().layout().control(name) : nullptr)
                ctl->hide = !column_shown(c);
    states_.clear();
    lines_.clear();
    keys_.clear();
    if (uses_taxable_accruals()) {
        accruals_ = TaxableAccruals::rebuild(PRREADONLY == 0);
        if (!accruals_.usable()) {
            stopped_ = true;
            return;
        }
    }
    // The quarter of the current fiscal period, for month-to-date runs.
    current_quarter_ = 0;
    if (read_fiscal_period(static_cast<std::uint16_t>(CURRENTFISCALPERIOD))) current_quarter_ = GLF.Quarter;
    if (PRLIM.OTHERINCOME == 1 || period().fiscal_run)
        // A month-to-date run belongs to no quarter's months: its counts stay empty.
        counts().find_fiscal_months(kind() == kMonthToDate ? 0 : period().quarter, PRLIM.W2YEAR);
    read_states();
    // From here on the run only reads (the rebuild is done): its reads share one snapshot, and
    // each fetch and walk of the prior figures and employee state rows takes only the figures the
    // formats print.
    const data::ReadSnapshot snapshot;
    const data::FieldsRead prior_fields(Access_PRPriorS(), std::span<const std::string_view>(kPriorFields),
                                        data::FieldsRead::AndFetches);
    const data::FieldsRead state_row_fields(Access_PREmpS(),
                                            std::span<const std::string_view>(kEmployeeStateFields),
                                            data::FieldsRead::AndFetches);
    gather();
    if (PRLIM.INCLUDEGL == 1) all_states_pass();
    for (const StateEntry& s : states_)
        if (!one_state_only() || s.id == PRLIM.StateID.clip()) print_state(s);
}

void StateQuarterEndRun::read_states() {
    auto& st = Access_PRState();
    st.Clear();
    const std::string wanted = one_state_only() ? std::string() : PRLIM.StateID.clip();
    PRS.StateID = wanted;
    st.Set(PRS_KEYSTATEID, PRS_KEYSTATEID);
    while (st.Next() == Level::Benign) {
        if (!wanted.empty() && PRS.StateID.clip() != wanted) break;
        StateEntry s;
        s.id = PRS.StateID.clip();
        s.name = PRS.StateName.clip();
        s.rate = Decimal::from_double(PRS.UnempEmployerRate, 3);
        s.limit = Decimal(PRS.UnempWageLimit).is_zero() ? Decimal::from_text("99999.99")
                                                        : Decimal(PRS.UnempWageLimit);
        if (!state_of(s.id)) states_.push_back(std::move(s));
    }
}

// What the gathering takes of each employee record: the selection's tests (range names, executive,
// status, residence), the line's name, SSN and residence, and the counts' pay periods and sex.
constexpr std::string_view kStateEmployeeFields[] = {"EmployeeID", "LastName",  "FirstName", "Middle",
                                                     "Suffix",     "Executive", "Status",    "TaxState",
                                                     "SSN",        "Sex",       "PayPeriods"};

void StateQuarterEndRun::gather() {
    const auto year = static_cast<std::uint16_t>(PRLIM.W2YEAR);
    // User-defined tests may look at any field: whole rows then.
    std::optional<data::FieldsRead> narrow;
    if (!employees().has_user_defined_tests())
        narrow.emplace(Access_PREmp(), std::span<const std::string_view>(kStateEmployeeFields),
                       data::FieldsRead::AndFetches);
    for (const StateEntry& s : states_) {
        // Each state's employees once, whatever their PREmpS rows repeat.
        std::unordered_set<std::uint32_t> known;
        // The state's employee rows as walked: the month-to-date figures their lines take.
        struct StateRow {
            std::uint32_t employee;
            Decimal tax, gross, exempt, disability;
        };
        std::vector<StateRow> employees;
        auto& es = Access_PREmpS();
        es.Clear();
        PRES.StateID = s.id;
        es.Set(PRES_KEYSTATEID, PRES_KEYSTATEID);
        while (es.Next() == Level::Benign && PRES.StateID.clip() == s.id)
            employees.push_back({PRES.EmployeeID, PRES.MTDStateTax, PRES.MTDStateGross,
                                 PRES.MTDStateNonTaxableDed, PRES.MTDDisability});
        keys_.reserve(keys_.size() + employees.size());
        for (const StateRow& state_row : employees) {
            const std::uint32_t id = state_row.employee;
            if (!read_prior(id, s.id, year)) continue;
            const PRPriorSRecord prior = PRPS;
            Access_PREmp().Clear();
            PRE.EmployeeID = id;
            if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) continue;
            if (!employee_taken()) continue;
            if (PRLIM.OTHERINCOME == 1) counts().count_state_checks(s.id, count_day());
            if (!known.insert(id).second) continue;
            StateLine e;
            e.state = s.id;
            e.employee = id;
            e.name = employee_name();
            e.sort_name = upper(e.name);
            e.ssn = shown_ssn();
            e.first = PRE.FirstName.clip();
            e.middle = PRE.Middle.clip().substr(0, std::min<std::size_t>(1, PRE.Middle.clip().size()));
            e.last = PRE.LastName.clip();
            e.resident = PRE.TaxState.clip() == PRLIM.StateID.clip() ? 1 : 0;
            e.gathered_state = s.id;
            es.Clear();
            PRES.EmployeeID = id;
            PRES.StateID = s.id;
            PRES.MTDStateTax = state_row.tax;
            PRES.MTDStateGross = state_row.gross;
            PRES.MTDStateNonTaxableDed = state_row.exempt;
            PRES.MTDDisability = state_row.disability;
            e.state_row = true;
            e.prior_year_gross = prior.YTDStateGrossUser;
            e.prior_year_exempt = prior.YTDStateNonTaxableDedUser;
            for (PriorFigure f : kStateGross) e.prior_quarters_gross += prior.*f;
            gather_entry(e, prior);
            keys_.push_back(StateLineKey::of(e));
            lines_.push_back(e);
        }
    }
}

Decimal StateQuarterEndRun::local_tax(const StateLine& e, int q) const {
    Decimal sum;
    std::vector<std::string> localities;
    auto& el = Access_PREmpL();
    el.Clear();
    PREL.EmployeeID = e.employee;
    el.Set(PREL_KEYEMPLOYEEID, PREL_KEYEMPLOYEEID);
    while (el.Next() == Level::Benign && PREL.EmployeeID == e.employee)
        localities.push_back(PREL.LocalityID.clip());
    for (const std::string& loc : localities) {
        Access_PRLocal().Clear();
        PRLO.LocalID = loc;
        if (Access_PRLocal().TryFetch(PRLO_KEYLOCALID) != Level::Benign) continue;
        Access_PRPriorL().Clear();
        PRPL.EmployeeID = e.employee;
        PRPL.LocalityID = loc;
        PRPL.EarningsYear = static_cast<std::uint16_t>(PRLIM.W2YEAR);
        if (Access_PRPriorL().TryFetch(PRPL_KEYEMPLOYEELOCALITYYEAR) != Level::Benign) continue;
        sum += q == 0 ? Decimal(PRPL.YTDLocalTaxUser) : Decimal(PRPL.*kLocalTax[q - 1]);
    }
    return sum;
}

// The Section 125 deductions of the employee: of quarter q, through quarter q, or (month) of the
// current fiscal period's month.
Decimal StateQuarterEndRun::section125(std::uint32_t employee, int q, bool through) const {
    Decimal sum;
    std::vector<std::uint16_t> numbers;
    auto& ed = Access_PREmpD();
    ed.Clear();
    PRED.EmployeeID = employee;
    ed.Set(PRED_KEYEMPLOYEEID, PRED_KEYEMPLOYEEID);
    while (ed.Next() == Level::Benign && PRED.EmployeeID == employee) numbers.push_back(PRED.DedNumber);
    for (std::uint16_t n : numbers) {
        const DeductionRules r = deduction_rules(n);
        if (!r.found || r.accrual || !r.section125) continue;
        Access_PRPriorD().Clear();
        PRPD.EmployeeID = employee;
        PRPD.DedNumber = n;
        PRPD.EARNINGSYEAR = static_cast<std::uint16_t>(PRLIM.W2YEAR);
        if (Access_PRPriorD().TryFetch(PRPD_KEYEMPLOYEEDEDYEAR) != Level::Benign) continue;
        if (q == 0) {
            // Month to date: the deduction's figure of the current fiscal period's month.
            const int m = read_fiscal_period(static_cast<std::uint16_t>(CURRENTFISCALPERIOD))
                              ? month_of(GLF.EndDate)
                              : 0;
            if (m >= 1 && m <= 12) sum += PRPD.*kDeductionMonth[m - 1];
        } else if (through) {
            for (int i = 1; i <= q; ++i) sum += PRPD.*kDeduction[i - 1];
        } else {
            sum += PRPD.*kDeduction[q - 1];
        }
    }
    return sum;
}

void StateQuarterEndRun::gather_entry(StateLine& e, const PRPriorSRecord& p) {
    const bool keep_deferred = PRLIM.INCLUDETAXDEFERRED == 1;
    const bool california = e.state == "CA";
    const int k = kind();
    const int q = k >= 1 && k <= 4 ? k : period().quarter;
    const auto reduce = [&](Decimal& figure, const Decimal& by) {
        if (!keep_deferred && !figure.is_zero()) figure -= by;
    };
    const bool accruals = uses_taxable_accruals();
    if (k == kMonthToDate) {
        const int c = current_quarter_;
        e.withholding = PRES.MTDStateTax;
        e.gross = PRES.MTDStateGross;
        e.state_gross = e.gross;
        e.ytd_gross = through_quarter(p, kStateGross, c);
        if (accruals) e.ytd_gross += accruals_.through_quarter(p, c);
        reduce(e.gross, PRES.MTDStateNonTaxableDed);
        reduce(e.ytd_gross, through_quarter(p, kNonTaxable, c));
        e.local = california ? Decimal(PRES.MTDDisability) : local_tax(e, 0);
        if (PRLIM.WCREPORTTYPE == 1) {
            const Decimal s125 = section125(e.employee, 0, false);
            e.gross -= s125;
            e.ytd_gross -= s125;
        }
    } else {
        e.withholding = of_quarter(p, kStateTax, q);
        e.state_gross = of_quarter(p, kStateGross, q);
        e.gross = e.state_gross;
        e.ytd_gross = through_quarter(p, kStateGross, q);
        if (accruals) {
            e.gross += accruals_.of_quarter(p, q);
            e.ytd_gross += accruals_.through_quarter(p, q);
        }
        reduce(e.gross, of_quarter(p, kNonTaxable, q));
        reduce(e.ytd_gross, through_quarter(p, kNonTaxable, q));
        e.unemp = of_quarter(p, kUnemployment, q);
        e.nontaxable_other = of_quarter(p, kOtherPay, q);
        e.nontaxable_ded = of_quarter(p, kNonTaxable, q);
        e.sdi_wage = of_quarter(p, kSdiWage, q);
        if (!period().fiscal_run) {
            e.local = california ? of_quarter(p, kDisability, q) : local_tax(e, q);
            if (PRLIM.WCREPORTTYPE == 1) {
                e.gross -= section125(e.employee, q, false);
                e.ytd_gross -= section125(e.employee, q, true);
            }
        } else {
            fiscal_range_figures(e);
        }
    }
    format_figures(e, p);
}

// A fiscal-period run: the period figures come from the employee's paid checks of the range's
// dates; checks paid after the range but within the quarter come off the year to date.
void StateQuarterEndRun::fiscal_range_figures(StateLine& e) {
    const bool keep_deferred = PRLIM.INCLUDETAXDEFERRED == 1;
    const std::uint16_t third = counts().fiscal_months()[2];
    const Day from = PRLIM.DATEFROM, to = PRLIM.DATETO;
    e.withholding = e.gross = e.local = e.unemp = e.sdi_wage = Decimal();
    if (fiscal_year_from_checks_only()) e.ytd_gross = Decimal();
    Decimal raw;
    for (const PRTransRecord& c : paid_checks(e.employee)) {
        if (c.CheckDate < from || c.CheckDate > to) continue;
        if (fiscal_skips_voided() && core::is_voided(c)) continue;
        const bool later = c.FPPaid > PRLIM.FPTO && third != 0 && c.FPPaid <= third;
        const bool within = c.FPPaid <= PRLIM.FPTO;
        Decimal state_wages;
        for_each_line(c.TransID, [&] {
            if (PRDET.State.clip() != e.state) return;
            state_wages += PRDET.StateWages;
            if (later) e.ytd_gross -= PRDET.StateWages;
            if (within) {
                e.withholding += real_cents(PRDET.StateWith);
                e.gross += PRDET.StateWages;
                raw += PRDET.StateWages;
                e.unemp += Decimal(PRDET.StateUnempWages).rounded(2);
                e.sdi_wage += Decimal(PRDET.SDIGross).rounded(2);
                e.local += e.state == "CA" ? Decimal(PRDET.SDIWithheld)
                                           : real_cents(PRDET.LocWith) + real_cents(PRDET.Loc2With);
            }
        });
        if (keep_deferred || state_wages.is_zero()) continue;
        for_each_deduction(c.TransID, [&](const PRTDedRecord& d) {
            const DeductionRules r = deduction_rules(d.DEDNUMBER);
            if (!r.found || !r.exempt_state) return;
            const Decimal share = state_share(c, state_wages, d.AMOUNT);
            if (later) e.ytd_gross += share;
            if (within) e.gross -= share;
        });
    }
    e.state_gross = raw;
}

void StateQuarterEndRun::all_states_pass() {
    const auto year = static_cast<std::uint16_t>(PRLIM.W2YEAR);
    const bool keep_deferred = PRLIM.INCLUDETAXDEFERRED == 1;
    const int k = kind();
    std::uint16_t first_period = 0;
    if (period().fiscal_run) {
        auto& fp = Access_GLFISCAL();
        fp.Clear();
        fp.Set(GLF_KEYFISCALPERIODUP);
        while (fp.Next() == Level::Benign)
            if (year_of(GLF.StartDate) == year && GLF.StartDate != GLF.EndDate) {
                first_period = GLF.FiscalPeriod;
                break;
            }
    }
    for (std::size_t place = 0; place < lines_.size(); ++place) {
        StateLine e = lines_[place];
        Decimal gross, ytd;
        if (period().fiscal_run) {
            for (const PRTransRecord& c : paid_checks(e.employee)) {
                if (c.FPPaid < first_period || c.FPPaid > PRLIM.FPTO) continue;
                const bool in_range = c.FPPaid >= PRLIM.FPFROM;
                for_each_line(c.TransID, [&] {
                    ytd += PRDET.StateWages;
                    if (in_range) gross += PRDET.StateWages;
                });
                if (keep_deferred) continue;
                for_each_deduction(c.TransID, [&](const PRTDedRecord& d) {
                    const DeductionRules r = deduction_rules(d.DEDNUMBER);
                    if (!r.found || !r.exempt_state) return;
                    ytd -= d.AMOUNT;
                    if (in_range) gross -= d.AMOUNT;
                });
            }
        } else if (k != kMonthToDate) {
            std::vector<std::string> states;
            auto& es = Access_PREmpS();
            es.Clear();
            PRES.EmployeeID = e.employee;
            es.Set(PRES_KEYEMPLOYEEID, PRES_KEYEMPLOYEEID);
            while (es.Next() == Level::Benign && PRES.EmployeeID == e.employee)
                states.push_back(PRES.StateID.clip());
            for (const std::string& s : states) {
                if (!read_prior(e.employee, s, year)) continue;
                gross += of_quarter(PRPS, kStateGross, k);
                ytd += through_quarter(PRPS, kStateGross, k);
                if (!keep_deferred && !gross.is_zero()) gross -= of_quarter(PRPS, kNonTaxable, k);
                if (!keep_deferred && !ytd.is_zero()) ytd -= through_quarter(PRPS, kNonTaxable, k);
            }
        }
        e.gross = gross;
        e.ytd_gross = ytd;
        lines_.set(place, e);
    }
}

std::vector<std::size_t> StateQuarterEndRun::state_lines(const StateEntry& s) {
    std::vector<std::size_t> rows;
    for (std::size_t place = 0; place < keys_.size(); ++place)
        if (keys_[place].state == s.id) rows.push_back(place);
    sort_lines(rows, keys_);
    return rows;
}

void StateQuarterEndRun::sort_lines(std::vector<std::size_t>& rows, const std::vector<StateLineKey>& keys) {
    const std::string order = PRLIM.PRINTORDER.clip();
    const auto by = [&](auto key) {
        std::stable_sort(rows.begin(), rows.end(),
                         [&](std::size_t a, std::size_t b) { return key(keys[a]) < key(keys[b]); });
    };
    if (order == "N") by([](const StateLineKey& l) -> const std::string& { return l.sort_name; });
    if (order == "I") by([](const StateLineKey& l) { return l.employee; });
    if (order == "S") by([](const StateLineKey& l) { return l.ssn; });
}

std::pair<Day, Day> StateQuarterEndRun::period_window() const {
    if (period().fiscal_run) return {PRLIM.DATEFROM, PRLIM.DATETO};
    if (kind() == kMonthToDate) {
        if (read_fiscal_period(static_cast<std::uint16_t>(CURRENTFISCALPERIOD)))
            return {GLF.StartDate, GLF.EndDate};
        const Day t = today();
        return {make_date(month_of(t), 1, year_of(t)), last_day_of_month(month_of(t), year_of(t))};
    }
    const int q = period().quarter;
    return {make_date(3 * q - 2, 1, PRLIM.W2YEAR), last_day_of_month(3 * q, PRLIM.W2YEAR)};
}

void StateQuarterEndRun::posted_taxable_other_and_deductions(StateLine& e) const {
    const auto [from, to] = period_window();
    e.taxable_other = e.taxable_ded = Decimal();
    for (const PRTransRecord& c : paid_checks(e.employee)) {
        if (core::is_voided(c) || c.CheckDate < from || c.CheckDate > to) continue;
        Decimal state_wages;
        for_each_line(c.TransID, [&] {
            if (PRDET.State.clip() != e.state) return;
            state_wages += PRDET.StateWages;
            if (PRDET.RecordType == 3) e.taxable_other += PRDET.Amount;
        });
        if (state_wages.is_zero()) continue;
        for_each_deduction(c.TransID, [&](const PRTDedRecord& d) {
            const DeductionRules r = deduction_rules(d.DEDNUMBER);
            if (!r.found || r.accrual || r.exempt_state) return;
            e.taxable_ded += state_share(c, state_wages, d.AMOUNT);
        });
    }
}

namespace {
bool has_figure(const StateLine& e) {
    return !e.withholding.is_zero() || !e.gross.is_zero() || !e.ytd_gross.is_zero() || !e.local.is_zero() ||
           !e.unemp.is_zero();
}
}  // namespace

void StateQuarterEndRun::print_state(const StateEntry& s) {
    const std::vector<std::size_t> rows = state_lines(s);
    if (std::none_of(rows.begin(), rows.end(),
                     [&](std::size_t place) { return has_figure(state_line(place)); }))
        return;
    shown_state_ = s;
    QuarterEndDispatch().state_title = state_title(s);
    // Printed in their boxes on the page, so in the boxes' pictures.
    QuarterEndDispatch().state_rate = trim(format(s.rate, "@n-9.3~%~"));
    QuarterEndDispatch().state_limit = "Limit: " + trim(format(s.limit, "@n9.2"));
    totals_.assign(columns().size(), Decimal());
    unemp_total_ = owed_ = Decimal();
    message_.clear();
    export_row(clip(COMPANYNAME));
    export_row(clip(QuarterEndDispatch().state_title));
    export_row("");
    for (const std::string& r : heading_rows(s)) export_row(r);
    int printed = 0;
    const auto year = static_cast<std::uint16_t>(PRLIM.W2YEAR);
    for (const std::size_t place : rows) {
        StateLine line = state_line(place);
        StateLine* const e = &line;
        if (!has_figure(*e)) continue;
        // A gathered line holds its figures; a row a format made for another state reads them.
        bool prior = e->gathered_state == e->state, state_row = e->state_row;
        Decimal year_gross = e->prior_year_gross, year_exempt = e->prior_year_exempt,
                quarters = e->prior_quarters_gross;
        if (!prior && read_prior(e->employee, e->state, year)) {
            prior = true;
            year_gross = PRPS.YTDStateGrossUser;
            year_exempt = PRPS.YTDStateNonTaxableDedUser;
            quarters = Decimal();
            for (PriorFigure f : kStateGross) quarters += PRPS.*f;
            state_row = line_needs_state_rows() && read_employee_state(e->employee, e->state);
        }
        if (line_needs_state_rows() && (!prior || !state_row)) continue;
        clear_marker();
        if (prior && year_gross != quarters) set_marker();
        if (prior && labor_sets_year() && PRLIM.LABOR == 1) {
            e->ytd_gross = year_gross;
            if (PRLIM.INCLUDETAXDEFERRED != 1) e->ytd_gross -= year_exempt;
        }
        print_line(*e);
        ++printed;
    }
    if (!marker_message().empty()) message_ = marker_message();
    marker_message().clear();
    if (printed == 0) return;
    owed_ = (shown_state_.rate * unemp_total_ / Decimal(100)).rounded(2);
    if (totals_with_bar())
        print_bar("?TOTALS");
    else
        print("?TOTALS");
    std::vector<std::string> cells;
    for (std::size_t i = 0; i < columns().size(); ++i) {
        const StateColumn& c = columns()[i];
        if (c.kind == StateColumn::Kind::Marker || !column_shown(c)) continue;
        // The name, id and number columns stand empty before the totals.
        cells.push_back(c.kind == StateColumn::Kind::Amount && c.total ? cell(totals_[i], c.export_picture)
                                                                       : "");
    }
    while (!cells.empty() && cells.back().empty()) cells.pop_back();
    export_cells(cells);
    export_row("");
    close_state(s);
    if (PRLIM.OTHERINCOME == 1) print_counts(s.id);
    print("?PAGEBREAK");
}

void StateQuarterEndRun::print_line(StateLine& e) {
    before_line(e);
    shown_ = e;
    print_bar("?DETAIL");
    std::vector<std::string> cells;
    for (std::size_t i = 0; i < columns().size(); ++i) {
        const StateColumn& c = columns()[i];
        if (!column_shown(c)) continue;
        switch (c.kind) {
            case StateColumn::Kind::Name:
                cells.push_back(e.name);
                break;
            case StateColumn::Kind::Id:
                cells.push_back(std::to_string(e.employee));
                break;
            case StateColumn::Kind::Ssn:
                cells.push_back(core::SsnFormatted(e.ssn, core::NoSsn::Zeros));
                break;
            case StateColumn::Kind::Resident:
                cells.push_back(e.resident ? "Yes" : "No");
                break;
            case StateColumn::Kind::Marker:
                break;
            case StateColumn::Kind::Amount:
                cells.push_back(cell(e.*c.figure, c.export_picture));
                if (c.total) totals_[i] += e.*c.figure;
                break;
        }
    }
    export_cells(cells);
    unemp_total_ += e.*unemployment_figure();
    printed_.push_back(
        PrintedLine{e.state, e.employee, e.excess, e.gross, e.withholding, e.ssn, e.first, e.middle, e.last});
}

void StateQuarterEndRun::close_state(const StateEntry&) {
    print("?UNEMPLOYMENT");
    export_row("\t\t\t\t\tRate\tWages\tAmount Owed");
    export_row("\tState Unemployment:\t\t\t\t" + cell(shown_state_.rate, "@n-8.2~%~") + "\t" +
               cell(unemp_total_) + "\t" + cell(owed_));
    export_row("");
    message_.clear();
}

Decimal StateQuarterEndRun::total_of(LineFigure f) const {
    for (std::size_t i = 0; i < columns().size(); ++i)
        if (columns()[i].figure == f && i < totals_.size()) return totals_[i];
    return Decimal();
}

bool StateQuarterEndRun::reread_definition() {
    Access_PRLimits().Clear();
    PRLIM.LimitID = definition_;
    return Access_PRLimits().TryFetch(PRLIM_KEYLIMITID) == Level::Benign;
}

void StateQuarterEndRun::after_output() {
    // A run that made no pages (nothing found, or its pages discarded) writes no file.
    if (stopped_ || !has_pages()) return;
    file_step();
}

}  // namespace qal::reports::quarterly
