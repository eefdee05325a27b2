#include "platform/siblings/posting/paycheck_source.h"

#include <limits>

#include <algorithm>
#include <iterator>

#include "platform/data/database.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PREmpL.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRFringe.h"
#include "platform/data/records/PRHCkDet.h"
#include "platform/data/records/PRLocal.h"
#include "platform/data/records/PROther.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorD.h"
#include "platform/data/records/PRPriorL.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRStWC.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTAXYR.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTaxItm.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/data/records/PRUnDet.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/posting/accumulators.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/prior_figures.h"
#include "platform/siblings/posting/record_cells.h"
#include "platform/siblings/posting/social_security_wage_base.h"
#include "platform/siblings/posting/time_off.h"

namespace qal::posting {

using data::Level;

namespace {

constexpr const char* kFederalState = "US";

Decimal dec(double v) {
    return Decimal::from_double(v, 6);
}

Decimal value_of(const data::FileManager& f, const std::string& field) {
    const auto v = f.Get(field);
    return v ? v->as_decimal() : Decimal{};
}

int tax_year_of(Day period_end, const std::string& mark) {
    return PaycheckTaxYear(period_end, mark);
}

Exempt deduction_exempt() {
    Exempt x;
    x.fed = PRD.EXEMPTFEDTAX;
    x.ss = PRD.EXEMPTSS;
    x.mc = PRD.EXEMPTMC;
    x.futa = PRD.EXEMPTFEDUNEMP;
    x.state = PRD.EXEMPTSTATETAX;
    x.suta = PRD.EXEMPTSTATEUNEMP;
    x.sdi = PRD.EXEMPTDISABILITY;
    x.wc = PRD.EXEMPTWORKCOMP;
    x.lb = PRD.EXEMPTLIABILITY;
    x.local = PRD.EXEMPTLOCALTAX;
    return x;
}

// One read per key and posting: the row, or that there is none, is kept.
template <class Cache, class Key, class Record>
const std::optional<Record>& cached_row(Cache& cache, const Key& key, data::FileManager& file,
                                        const data::Key& by, Record& buffer, auto set_key) {
    auto it = cache.find(key);
    if (it == cache.end()) {
        file.Clear();
        set_key();
        std::optional<Record> row;
        if (file.TryFetch(by) == Level::Benign) row = buffer;
        it = cache.emplace(key, std::move(row)).first;
    }
    return it->second;
}

}  // namespace

[[noreturn]] void throw_overflow(const data::FileManager& file, const std::string& field,
                                 const Decimal& value) {
    FigureOverflow f;
    f.employee = static_cast<std::uint32_t>(value_of(file, "EmployeeID").to_int64());
    f.figure = file.prefix() + ":" + field;
    f.value = value;
    throw f;
}

void move_figure(data::FileManager& file, const std::string& figure, int quarter, const Decimal& d) {
    if (d.is_zero()) return;
    for (const std::string& slot : {"Q" + std::to_string(quarter), std::string("YTD")}) {
        const std::string calc = slot + figure;
        const std::string user = calc + "User";
        const Decimal old_calc = value_of(file, calc);
        const Decimal old_user = value_of(file, user);
        // An override that matched the calculated figure follows it; a user adjustment stays.
        const Decimal new_user = old_user == old_calc ? old_calc + d : old_user + d;
        if (!file.Put(calc, Value{old_calc + d})) throw_overflow(file, calc, old_calc + d);
        if (!file.Put(user, Value{new_user})) throw_overflow(file, user, new_user);
    }
}

SetupReader::SetupReader() {
    auto& s = Access_Systems();
    s.Set();
    if (s.Next() == Level::Benign) sys_ = SYS;
    chart_ = chart_of_accounts();
    const auto spread = [&](const auto& office, const auto& field, const auto& equipment) {
        LedgerAccounts::Spread to{{office.clip(), field.clip(), equipment.clip()}, {}};
        for (std::size_t k = 0; k < 3; ++k) to.in_chart[k] = chart_.count(to.account[k]) != 0;
        return to;
    };
    LedgerAccounts& a = ledger_accounts_;
    a.fica = spread(sys_.OfficeAccrualsFICA, sys_.FieldAccrualsFICA, sys_.EquipmentAccrualsFICA);
    a.unemployment = spread(sys_.OfficeAccrualsUnemployement, sys_.FieldAccrualsUnemployment,
                            sys_.EquipmentAccrualsUnemployment);
    a.work_comp =
        spread(sys_.OfficeAccrualsWorkComp, sys_.FieldAccrualsWorkComp, sys_.EquipmentAccrualsWorkComp);
    a.liability =
        spread(sys_.OfficeAccrualsLiability, sys_.FieldAccrualsLiability, sys_.EquipmentAccrualsLiability);
    a.match = spread(sys_.OfficeAccrualsMatch, sys_.FieldAccrualsMatch, sys_.EquipmentAccrualsMatch);
    a.fringes = spread(sys_.UnionAccrualsNonJob, sys_.UnionAccruals, sys_.UnionAccrualsNonJob);
    a.missing = sys_.MissingAccounts.clip();
    a.premium = sys_.PremiumEarnings.clip();
    a.premium_in_chart = chart_.count(a.premium) != 0;
}

void SetupReader::read_lines(const std::vector<PRTimHdRecord>& headers) {
    if (headers.empty()) return;
    std::set<std::uint32_t> wanted;
    for (const auto& h : headers) wanted.insert(h.TimesheetID);
    auto& det = Access_PRTimDet();
    det.Clear();
    PRTD.TIMESHEETID = *wanted.begin();
    det.Set(PRTD_KEYTIMESHEETID, PRTD_KEYTIMESHEETID);
    // One pass over the key from the first timesheet to the last; each timesheet's room is
    // taken at the size of the one before, as timesheets of a batch tend to be alike.
    std::size_t expected = 0;
    ReadLines* last = nullptr;
    while (det.Next() == Level::Benign && PRTD.TIMESHEETID <= *wanted.rbegin())
        if (wanted.count(PRTD.TIMESHEETID)) {
            ReadLines& l = lines_[PRTD.TIMESHEETID];
            if (&l != last) {
                if (last) expected = last->rows.size();
                l.rows.reserve(expected);
                l.positions.reserve(expected);
                l.reads.reserve(expected);
                last = &l;
            }
            l.rows.push_back(PRTD);
            l.positions.push_back(det.Position());
            l.reads.push_back(det.Stamp());
        }
    lines_read_ = true;
}

namespace {

// The rows of the wanted employees, by a key that starts with the employee: one pass from the
// first to the last when they fill much of that range, else a look-up of each.
template <class Id, class Take>
void walk_employees(data::FileManager& f, data::Key key, Id& id, const std::set<std::uint32_t>& wanted,
                    bool dense, Take take) {
    const auto walk = [&](std::uint32_t first, std::uint32_t last) {
        f.Clear();
        id = static_cast<Id>(first);
        f.Set(key, key);
        while (f.Next() == Level::Benign && static_cast<std::uint32_t>(id) <= last)
            if (wanted.count(static_cast<std::uint32_t>(id))) take();
    };
    if (dense) {
        walk(*wanted.begin(), *wanted.rbegin());
        return;
    }
    for (const std::uint32_t e : wanted) walk(e, e);
}

// Worth one pass when the employees fill much of the range it reads.
bool dense(const std::set<std::uint32_t>& wanted) {
    return wanted.size() * 4 >= *wanted.rbegin() - *wanted.begin() + 1;
}

// What the paychecks take of an employee's state and locality rows.
constexpr const char* kStateRead[] = {"WCWAGELIMIT", "LBWAGELIMIT",         "AdditionalState",
                                      "EXEMPTIONS",  "AdditionalStateType", "TaxTable"};
constexpr const char* kLocalRead[] = {"AdditionalLocal", "AdditionalLocalType"};

}  // namespace

void SetupReader::load_employees(const std::set<std::uint32_t>& wanted, bool whole) {
    if (wanted.empty()) return;
    const bool one_pass = dense(wanted);
    walk_employees(Access_PREmpD(), PRED_KEYEMPLOYEEPRIORITY, PRED.EmployeeID, wanted, one_pass,
                   [&] { employee_deductions_.emplace(PRED.EmployeeID, PRED); });
    {
        // Read in part, the sums the writing takes come too: kept by the posting for its writes.
        std::optional<data::FieldsRead> part;
        if (!whole) part.emplace(Access_PREmpS(), week_sum_fields(WeekRow::State, kStateRead));
        walk_employees(Access_PREmpS(), PRES_KEYEMPLOYEESTATE, PRES.EmployeeID, wanted, one_pass, [&] {
            employee_states_.emplace(std::make_pair(PRES.EmployeeID, PRES.StateID.clip()),
                                     EmployeeState{PRES.WCWAGELIMIT, PRES.LBWAGELIMIT, PRES.AdditionalState,
                                                   PRES.EXEMPTIONS, PRES.AdditionalStateType, PRES.TaxTable});
        });
    }
    {
        std::optional<data::FieldsRead> part;
        if (!whole) part.emplace(Access_PREmpL(), week_sum_fields(WeekRow::Locality, kLocalRead));
        walk_employees(Access_PREmpL(), PREL_KEYEMPLOYEELOCALITY, PREL.EmployeeID, wanted, one_pass, [&] {
            employee_locals_.emplace(std::make_pair(PREL.EmployeeID, PREL.LocalityID.clip()),
                                     EmployeeLocal{PREL.AdditionalLocal, PREL.AdditionalLocalType});
        });
    }
    walk_employees(Access_PRPrior(), PRP_KEYEMPLOYEEID, PRP.EmployeeID, wanted, one_pass, [&] {
        YearToDate& y = prior_ytd_[{PRP.EmployeeID, static_cast<int>(PRP.EarningsYear)}];
        y.gross = PRP.YTDFedGrossUser;
        y.ss_wages = PRP.YTDSSWAGEUser;
        y.mc_wages = PRP.YTDMCWAGEUser;
        y.ss_withheld = PRP.YTDSocialSecurityUser;
        y.ss_accrued = PRP.YTDSocialSecurityEmplr;
    });
    loaded_.insert(wanted.begin(), wanted.end());
}

void SetupReader::load_employee(std::uint32_t employee) {
    if (!loaded_.count(employee)) load_employees({employee});
}

bool SetupReader::area_row_missing(Area area, std::uint32_t employee, const std::string& id) const {
    const std::pair<std::uint32_t, std::string> key{employee, clip(id)};
    const bool read = area == Area::State ? employee_states_.count(key) : employee_locals_.count(key);
    return loaded_.count(employee) && !read && !areas_added_.count({area, key.first, key.second});
}

void SetupReader::area_row_added(Area area, std::uint32_t employee, const std::string& id) {
    areas_added_.emplace(area, employee, clip(id));
}

void SetupReader::forget_employees() {
    loaded_.clear();
    rows_unread_.clear();
    employee_deductions_.clear();
    employee_states_.clear();
    employee_locals_.clear();
    areas_added_.clear();
    prior_ytd_.clear();
    year_rows_.clear();
    employee_paychecks_.clear();
    years_read_.clear();
}

namespace {

void add_prior_state(YearToDate& y) {
    const std::string st = PRPS.StateID.clip();
    y.suta_wages[st] += PRPS.YTDUnemploymentWagesUser;
    y.suta_employee_wages[st] += PRPS.YTDUnemploymentWagesUser;
    y.sdi_wages[st] += PRPS.YTDSDIWageUser;
}

void add_prior_deduction(YearToDate& y) {
    const auto number = static_cast<std::uint16_t>(PRPD.DedNumber.to_int64());
    y.deducted[number] += PRPD.YEARUSER;
    y.matched[number] += PRPD.MATCHYEARUSER;
    const Decimal months[] = {PRPD.JAN, PRPD.FEB, PRPD.MAR, PRPD.APR, PRPD.MAY, PRPD.JUN,
                              PRPD.JUL, PRPD.AUG, PRPD.SEP, PRPD.OCT, PRPD.NOV, PRPD.DEC};
    for (int m = 0; m < 12; ++m) y.deducted_in_month[{m + 1, number}] += months[m];
}

// The paycheck's own sums and marks go with the week's figures in one write of the employee:
// the fields they change, the week's sums first.
constexpr const char* kOwn[] = {"WTDFedGross",  "WTDFedTax",         "WTDSocialSecurity", "WTDMedicare",
                                "WTDRegHours",  "WTDOvertimeHours",  "WTDPremiumHours",   "WTDOtherPay",
                                "LastFPPosted", "PostingsThisMonth", "PendingPayFlag"};

}  // namespace

// The employees read again for parts written before: the posting keeps their rows no longer, so
// that those the parts still to be written were read with in the first pass stay kept.
void SetupReader::forget_written(const std::set<std::uint32_t>& wanted) {
    auto& emp = Access_PREmp();
    const std::uint32_t held = PRE.EmployeeID;
    for (auto it = rows_unread_.begin(); it != rows_unread_.end();) {
        if (wanted.count(*it)) {
            ++it;
            continue;
        }
        PRE.EmployeeID = *it;
        emp.ForgetKept();
        it = rows_unread_.erase(it);
    }
    PRE.EmployeeID = held;
}

void SetupReader::read_employees(const std::vector<PRTimHdRecord>& headers, bool with_years) {
    std::set<std::uint32_t> wanted;
    for (const auto& h : headers) wanted.insert(h.EmployeeID);
    const auto not_in = [&](const std::set<std::uint32_t>& held) {
        std::set<std::uint32_t> out;
        std::set_difference(wanted.begin(), wanted.end(), held.begin(), held.end(),
                            std::inserter(out, out.end()));
        return out;
    };
    if (!with_years) forget_written(wanted);
    // Those still held from the part before are not read again (a part read again to be written).
    std::set<std::uint32_t> fresh = not_in(loaded_);
    if (loaded_.size() + fresh.size() > employees_held_) {
        forget_employees();
        fresh = wanted;
    }
    // Read again to be written, past the employees held: their rows were read whole for the
    // paychecks, and a few sums of each (and of their states and localities) are all the writing
    // changes, read and written back alone.
    const bool in_part = !with_years && !fresh.empty();
    load_employees(fresh, !in_part);
    if (in_part) rows_unread_.insert(fresh.begin(), fresh.end());
    // The employees themselves, kept by the posting for its later look-ups: read again, only the
    // fields the writing takes, in one pass rather than a read each. Those the posting still keeps
    // whole from the first pass are not read again.
    auto& emp = Access_PREmp();
    std::set<std::uint32_t> unkept;
    if (in_part) {
        const std::uint32_t held = PRE.EmployeeID;
        for (const std::uint32_t e : fresh) {
            PRE.EmployeeID = e;
            if (!emp.KeptWhole()) unkept.insert(e);
        }
        PRE.EmployeeID = held;
    } else {
        unkept = fresh;
    }
    if (!unkept.empty() && dense(fresh)) {
        std::optional<data::FieldsRead> part;
        if (in_part) part.emplace(emp, week_sum_fields(WeekRow::Employee, kOwn));
        emp.Clear();
        PRE.EmployeeID = *unkept.begin();
        emp.Set(PRE_KEYEMPLOYEEID, PRE_KEYEMPLOYEEID);
        while (emp.Next() == Level::Benign && PRE.EmployeeID <= *unkept.rbegin()) {
        }
    }
    if (!with_years) return;
    wanted = not_in(years_read_);
    if (wanted.empty() || !dense(wanted)) return;
    years_read_.insert(wanted.begin(), wanted.end());
    const std::uint32_t first = *wanted.begin(), last = *wanted.rbegin();
    auto& ps = Access_PRPriorS();
    ps.Clear();
    PRPS.EmployeeID = first;
    ps.Set(PRPS_KEYEMPLOYEEYEAR, PRPS_KEYEMPLOYEEYEAR);
    while (ps.Next() == Level::Benign && PRPS.EmployeeID <= last)
        if (wanted.count(PRPS.EmployeeID)) add_prior_state(year_rows_[{PRPS.EmployeeID, PRPS.EarningsYear}]);
    auto& pd = Access_PRPriorD();
    pd.Clear();
    PRPD.EmployeeID = first;
    pd.Set(PRPD_KEYEMPLOYEEYEAR, PRPD_KEYEMPLOYEEYEAR);
    while (pd.Next() == Level::Benign && PRPD.EmployeeID <= last)
        if (wanted.count(PRPD.EmployeeID))
            add_prior_deduction(year_rows_[{PRPD.EmployeeID, PRPD.EARNINGSYEAR}]);
    auto& tr = Access_PRTrans();
    tr.Clear();
    PRTR.EmployeeID = first;
    tr.Set(PRTR_KEYEMPLOYEEID, PRTR_KEYEMPLOYEEID);
    while (tr.Next() == Level::Benign && PRTR.EmployeeID <= last)
        if (wanted.count(PRTR.EmployeeID)) employee_paychecks_[PRTR.EmployeeID].push_back(PRTR);
}

namespace {
void add_rows_to_year(YearToDate& y, std::int32_t trans_id, int month, const Decimal& sign, bool with_wc);
}  // namespace

YearToDate SetupReader::load_year(std::uint32_t employee, int year) {
    load_employee(employee);
    YearToDate y = prior_ytd_[{employee, year}];
    std::vector<PRTransRecord> read;
    const std::vector<PRTransRecord>* paychecks = &read;
    if (years_read_.count(employee)) {
        if (const auto it = year_rows_.find({employee, year}); it != year_rows_.end()) y += it->second;
        static const std::vector<PRTransRecord> none;
        const auto it = employee_paychecks_.find(employee);
        paychecks = it == employee_paychecks_.end() ? &none : &it->second;
    } else {
        auto& ps = Access_PRPriorS();
        ps.Clear();
        PRPS.EmployeeID = employee;
        PRPS.EarningsYear = static_cast<decltype(PRPS.EarningsYear)>(year);
        ps.Set(PRPS_KEYEMPLOYEEYEAR, PRPS_KEYEMPLOYEEYEAR);
        while (ps.Next() == Level::Benign && PRPS.EmployeeID == employee && PRPS.EarningsYear == year)
            add_prior_state(y);
        auto& pd = Access_PRPriorD();
        pd.Clear();
        PRPD.EmployeeID = employee;
        PRPD.EARNINGSYEAR = static_cast<decltype(PRPD.EARNINGSYEAR)>(year);
        pd.Set(PRPD_KEYEMPLOYEEYEAR, PRPD_KEYEMPLOYEEYEAR);
        while (pd.Next() == Level::Benign && PRPD.EmployeeID == employee && PRPD.EARNINGSYEAR == year)
            add_prior_deduction(y);
        auto& tr = Access_PRTrans();
        tr.Clear();
        PRTR.EmployeeID = employee;
        tr.Set(PRTR_KEYEMPLOYEEID, PRTR_KEYEMPLOYEEID);
        while (tr.Next() == Level::Benign && PRTR.EmployeeID == employee) read.push_back(PRTR);
    }
    // FUTA wages are those of the year's paid paychecks (a reversal pays its original back): the
    // prior gross counts pay of types exempt from FUTA. Unpaid, unvoided paychecks of the tax year
    // count whole.
    struct Unpaid {
        std::int32_t trans_id;
        int month;
    };
    std::vector<Unpaid> unpaid;
    for (const PRTransRecord& t : *paychecks) {
        if (t.Paid != 0) {
            if (year_of(t.CheckDate) == year) y.futa_wages += t.FUTAWages;
            continue;
        }
        if (t.Voided != 0 || tax_year_of(t.PeriodEndDate, t.PayMonth.clip()) != year) continue;
        y.gross += t.GrossPay + t.TXFringes;
        y.ss_wages += t.SSWages;
        y.mc_wages += t.MCWages;
        y.futa_wages += t.FUTAWages;
        y.ss_withheld += t.SSWithheld;
        y.ss_accrued += t.SSAccrued;
        unpaid.push_back({t.TransID, month_of(t.PeriodEndDate)});
    }
    for (const Unpaid& u : unpaid) add_rows_to_year(y, u.trans_id, u.month, Decimal{1}, false);
    return y;
}

namespace {

// The unemployment, disability and deduction figures of a paycheck's rows, times sign; the
// compensation and liability wages too when with_wc.
void add_rows_to_year(YearToDate& y, std::int32_t trans_id, int month, const Decimal& sign, bool with_wc) {
    auto& det = Access_PRDetail();
    det.Clear();
    PRDET.TransID = trans_id;
    det.Set(PRDET_KEYTRANSID, PRDET_KEYTRANSID);
    while (det.Next() == Level::Benign && PRDET.TransID == trans_id) {
        const std::string st = PRDET.UnempState.clip();
        y.suta_wages[st] += sign * R(PRDET.StateUnempWages);
        y.suta_employee_wages[st] += sign * R(PRDET.StateUnempWages);
        y.sdi_wages[st] += sign * R(PRDET.SDIGross);
        if (with_wc) {
            y.wc_wages[PRDET.WCState.clip()] += sign * R(PRDET.WCGross);
            y.lb_wages[PRDET.LBState.clip()] += sign * R(PRDET.LBGross);
        }
    }
    auto& ded = Access_PRTDed();
    ded.Clear();
    PRTRD.TRANSID = static_cast<std::uint32_t>(trans_id);
    ded.Set(PRTRD_KEYTRANSID, PRTRD_KEYTRANSID);
    while (ded.Next() == Level::Benign && PRTRD.TRANSID == static_cast<std::uint32_t>(trans_id)) {
        y.deducted[PRTRD.DEDNUMBER] += sign * PRTRD.AMOUNT;
        y.matched[PRTRD.DEDNUMBER] += sign * PRTRD.EMPLOYERAMOUNT;
        y.deducted_in_month[{month, PRTRD.DEDNUMBER}] += sign * PRTRD.AMOUNT;
    }
}

}  // namespace

const std::vector<PeriodPaycheck>& SetupReader::posted_period_paychecks(std::uint32_t employee) {
    const auto found = period_paychecks_.find(employee);
    if (found != period_paychecks_.end()) return found->second;
    std::vector<PRTransRecord> posted;
    auto& tr = Access_PRTrans();
    tr.Clear();
    PRTR.EmployeeID = employee;
    tr.Set(PRTR_KEYEMPLOYEEID, PRTR_KEYEMPLOYEEID);
    while (tr.Next() == Level::Benign && PRTR.EmployeeID == employee)
        if (PRTR.Voided == 0) posted.push_back(PRTR);
    std::vector<PeriodPaycheck> out;
    auto& det = Access_PRDetail();
    for (const PRTransRecord& t : posted) {
        bool regular = false, other = false;
        det.Clear();
        PRDET.TransID = t.TransID;
        det.Set(PRDET_KEYTRANSID, PRDET_KEYTRANSID);
        while (det.Next() == Level::Benign && PRDET.TransID == t.TransID) {
            const auto type = PRDET.RecordType;
            if (type == 1 || type == 2 || type == 6) regular = true;
            if (type == 3) other = true;
        }
        if (!regular && !other) continue;
        const int year = t.Paid != 0 ? year_of(t.CheckDate) : tax_year_of(t.PeriodEndDate, t.PayMonth.clip());
        out.push_back({t.PeriodEndDate, year, !regular, t.FedWages, t.GrossPay, t.Federal});
    }
    return period_paychecks_[employee] = std::move(out);
}

void SetupReader::aggregate_with_period(PaycheckData& p, const std::vector<PeriodPaycheck>& computed) {
    PaycheckInput& in = p.input;
    if (p.handcheck || !supplemental_only(in.lines)) return;
    // Never a paycheck of another calendar year (Treas. Reg. 31.3402(g)-1(a)(6)).
    std::vector<PeriodPaycheck> year;
    for (const auto* list : {&posted_period_paychecks(p.employee.id), &computed})
        for (const PeriodPaycheck& r : *list)
            if (r.year == p.tax_year) year.push_back(r);
    for (const PeriodPaycheck& r : year)
        if (r.supplemental) in.supplemental_ytd += r.fed_wages;
    // A pay period: the 365 / P whole days ending on its period end, as Form 941 line 1 counts it.
    const int length = 365 / std::max(1, p.employee.pay_periods);
    const auto holds = [&](Day end, Day d) { return end - length < d && d <= end; };
    // The regular pay of the supplemental paycheck's own period, else of the latest earlier period
    // of the year that has regular pay, however far back.
    std::vector<Day> ends;
    for (const PeriodPaycheck& r : year)
        if (!r.supplemental && holds(r.period_end, p.period_end)) ends.push_back(r.period_end);
    if (ends.empty()) {
        Day latest = 0;
        for (const PeriodPaycheck& r : year)
            if (!r.supplemental && r.period_end < p.period_end) latest = std::max(latest, r.period_end);
        if (latest == 0) return;  // figured alone
        ends.push_back(latest);
    }
    const Day from = *std::min_element(ends.begin(), ends.end()) - length;
    const Day to = std::max(p.period_end, *std::max_element(ends.begin(), ends.end()));
    Decimal wages, gross, withheld;
    for (const PeriodPaycheck& r : year) {
        // Supplemental pay from that period on was figured with the same regular pay.
        const bool counts = r.supplemental ? from < r.period_end && r.period_end <= to
                                           : std::find(ends.begin(), ends.end(), r.period_end) != ends.end();
        if (!counts) continue;
        wages += r.fed_wages;
        gross += r.gross;
        withheld += r.federal;
    }
    in.aggregate = true;
    in.aggregate_wages = wages;
    in.aggregate_gross = gross;
    in.aggregate_withheld = withheld;
}

void SetupReader::take_out_of_year(const PRTransRecord& t) {
    // A paid check counts in its check date's year and month, an unpaid paycheck in its tax year.
    const bool paid = t.Paid != 0;
    const int year = paid ? year_of(t.CheckDate) : tax_year_of(t.PeriodEndDate, t.PayMonth.clip());
    YearToDate& y = posted_ytd_[{t.EmployeeID, year}];
    y.gross -= t.GrossPay + t.TXFringes;
    y.ss_wages -= t.SSWages;
    y.mc_wages -= t.MCWages;
    y.futa_wages -= t.FUTAWages;
    y.ss_withheld -= t.SSWithheld;
    y.ss_accrued -= t.SSAccrued;
    add_rows_to_year(y, t.TransID, month_of(paid ? t.CheckDate : t.PeriodEndDate), Decimal{-1}, true);
}

const std::vector<PRUnDetRecord>& SetupReader::union_details(std::uint16_t table) {
    const auto known = union_details_.find(table);
    if (known != union_details_.end()) return known->second;
    auto& u = Access_PRUnDet();
    u.Clear();
    PRUD.TABLEID = table;
    u.Set(PRUD_KEYTABLEID, PRUD_KEYTABLEID);
    std::vector<PRUnDetRecord> rows;
    while (u.Next() == Level::Benign && PRUD.TABLEID == table) rows.push_back(PRUD);
    return union_details_.emplace(table, std::move(rows)).first->second;
}

bool SetupReader::deduction_row(std::uint16_t number) {
    const auto& row = cached_row(deductions_, number, Access_PRDed(), PRD_KEYDEDNUMBER, PRD,
                                 [&] { PRD.DEDNUMBER = number; });
    if (!row) return false;
    PRD = *row;
    return true;
}

const PRStateRecord* SetupReader::state_row(const std::string& id) {
    const auto& row =
        cached_row(states_, id, Access_PRState(), PRS_KEYSTATEID, PRS, [&] { PRS.StateID = id; });
    return row ? &*row : nullptr;
}

const PRLocalRecord* SetupReader::local_row(const std::string& id) {
    const bool first = !locals_.contains(id);
    const auto& row =
        cached_row(locals_, id, Access_PRLocal(), PRLO_KEYLOCALID, PRLO, [&] { PRLO.LocalID = id; });
    if (first) {
        std::vector<Bracket> brackets;
        auto& i = Access_PRTaxItm();
        i.Clear();
        PRTI.LOCALID = id;
        i.Set(PRTI_KEYLOCALID, PRTI_KEYLOCALID);
        while (i.Next() == Level::Benign && PRTI.LOCALID.clip() == id)
            brackets.push_back({PRTI.Minimum, dec(PRTI.RATE), {}});
        local_brackets_[id] = brackets;
    }
    return row ? &*row : nullptr;
}

void SetupReader::problem(const std::string& line) {
    if (std::find(problems.begin(), problems.end(), line) == problems.end()) problems.push_back(line);
}

bool SetupReader::repeating_batch(std::uint32_t batch) {
    auto& f = Access_PRBatch();
    f.Clear();
    PRB.BatchID = static_cast<std::uint16_t>(batch);
    if (f.TryFetch(PRB_KEYBATCHID) != Level::Benign) return false;
    return PRB.REPEATING == 1 && (PRB.FREQUENCYTYPE != 0 || PRB.FREQUENCY > Decimal{0});
}

void SetupReader::mark_batches_posted(const std::vector<std::uint32_t>& batches) {
    auto& f = Access_PRBatch();
    for (std::uint32_t b : batches) {
        f.Clear();
        PRB.BatchID = static_cast<std::uint16_t>(b);
        if (f.TryFetch(PRB_KEYBATCHID) != Level::Benign) continue;
        PRB.DATELASTPOSTING = today();
        if (f.Update() != Level::Benign) throw WriteFailed{};
    }
}

bool SetupReader::federal_year(int year, FederalYear& out) {
    const auto cached = years_.find(year);
    if (cached != years_.end()) {
        if (cached->second) out = *cached->second;
        return cached->second.has_value();
    }
    FederalYear y;
    auto& f = Access_PRTAXYR();
    f.Clear();
    PRTY.YEAR = year;
    if (f.TryFetch(PRTY_KEYYEAR) != Level::Benign) {
        years_[year] = std::nullopt;
        return false;
    }
    y.year = year;
    y.ss_rate_employee = PRTY.SSRATE2;
    y.ss_rate_employer = PRTY.SSRATE;
    y.ss_limit = social_security_wage_base(year);
    y.mc_rate = PRTY.MCRATE;
    y.mc_limit = PRTY.MCLIMIT;
    y.mc_additional_rate = PRTY.MCADDITIONALRATE;
    y.mc_additional_threshold = Decimal{PRTY.MCADDITIONALTHRESHOLD};
    y.futa_rate = PRTY.FEDUNEMPRATE;
    y.futa_limit = PRTY.FEDUNEMPLIMIT;
    y.exemption_amount = PRTY.EXEMPTIONAMOUNT;
    y.single_exemption = PRTY.SINGLEEXEMPTION;
    y.married_exemption = PRTY.MARRIEDEXEMPTION;
    y.nonresident_amount = PRTY.NONRESIDENTALIENAMOUNT;
    y.nonresident_amount_2020 = PRTY.NONRESIDENTALIENAMOUNT2020;
    y.t2_employee_rate = PRTY.T2EMPLERATE;
    y.t2_employee_limit = PRTY.T2EMPLELIMIT;
    y.t2_employer_rate = PRTY.T2EMPLRRATE;
    y.t2_employer_limit = PRTY.T2EMPLRLIMIT;
    y.single_std_deduction = PRTY.SINGLESTDDEDUCTION;
    y.married_std_deduction = PRTY.MARRIEDSTDDEDUCTION;
    years_[year] = y;
    out = y;
    return true;
}

std::vector<Bracket> SetupReader::federal_brackets(int year, const std::string& name, int schedule,
                                                   int pay_periods, bool& per_period) {
    const auto key = std::make_tuple(year, name, schedule, pay_periods);
    if (const auto it = federal_.find(key); it != federal_.end()) {
        per_period = it->second.second;
        return it->second.first;
    }
    auto& result = federal_[key];
    per_period = false;
    auto& t = Access_PRTaxTbl();
    t.Clear();
    PRTT.StateID = kFederalState;
    PRTT.Year = year;
    PRTT.TableName = name;
    if (t.TryFetch(PRTT_KEYSTATEYEARNAME) != Level::Benign) return {};
    const auto table = PRTT.TABLEID;
    // The run of the employee's period, taken only when the schedule has no annual line.
    const char* own = pay_periods == 52   ? "weekly"
                      : pay_periods == 26 ? "biweekly"
                      : pay_periods == 24 ? "semimonthly"
                      : pay_periods == 12 ? "monthly"
                                          : "";
    std::vector<Bracket> annual, periodic;
    auto& i = Access_PRTaxItm();
    i.Clear();
    PRTI.TableID = table;
    i.Set(PRTI_KEYTABLEID, PRTI_KEYTABLEID);
    while (i.Next() == Level::Benign && PRTI.TableID == table) {
        if (PRTI.SecondaryTable != schedule) continue;
        const std::string period = lower(PRTI.PayPeriod.clip());
        const Bracket b{PRTI.Minimum, dec(PRTI.RATE), {}, PRTI.TentativeAmount};
        if (period.empty() || period == "annual")
            annual.push_back(b);
        else if (period == own)
            periodic.push_back(b);
    }
    per_period = annual.empty();
    result = {per_period ? periodic : annual, per_period};
    return result.first;
}

bool SetupReader::state(const std::string& id, std::uint32_t employee, StateSetup& s) {
    const PRStateRecord* row = state_row(id);
    if (!row) return false;
    const PRStateRecord& st = *row;
    s.id = id;
    s.tax = st.Tax == 1;
    s.cumulative = st.Cumulative == 1;
    s.standard_ded = st.StandardDed.clip();
    s.exemptions_mode = st.Exemptions.clip();
    s.round_dollar = st.Rounding == 1;
    s.deduct_federal = st.DeductFederal == 1;
    s.annual_fed_limit = Decimal{static_cast<int>(st.AnnualFedLimit)};
    s.tax_base = st.TaxBase.clip();
    s.futa_credit = st.FUTACREDIT;
    s.suta_limit = st.UnempWageLimit;
    s.suta_employee_limit = st.UNEMPWAGELIMITE;
    s.sdi_type = st.SDITYPE;
    s.sdi_rate = st.SDIRate;
    s.sdi_employer_rate = st.SDIEMPLRRATE;
    s.sdi_limit = st.SDIWageLimit;
    s.wc_base = st.WCBase;
    s.lb_base = st.LBBase;
    s.deduct_fica = st.DeductFICA == 1;
    s.fica_limit = st.FICADEDUCTLIMIT;
    s.wc_period_limit = st.WCPayPeriodLimit;
    s.lb_period_limit = st.LBPayPeriodLimit;
    s.wc_year_limit = st.WCWageLimit;
    s.lb_year_limit = st.LBWageLimit;
    s.add_wc_employer_rate = dec(st.AddWCEmployerRate);
    s.add_wc_employee_rate = dec(st.AddWCEmployeeRate);
    if (!wc_class_limits_.count(id)) {
        auto& limits = wc_class_limits_[id];
        auto& c = Access_PRStWC();
        c.Clear();
        PRSW.STATEID = id;
        c.Set(PRSW_KEYSTATEID, PRSW_KEYSTATEID);
        while (c.Next() == Level::Benign && PRSW.STATEID.clip() == id)
            limits[PRSW.WCID.clip()] = PRSW.WAGELIMIT;
    }
    s.wc_class_limits = wc_class_limits_[id];
    if (!employee) return true;
    load_employee(employee);
    const auto es = employee_states_.find({employee, id});
    if (es != employee_states_.end()) {
        // The employee's own yearly limits stand before the state's.
        if (!es->second.wc_limit.is_zero()) s.wc_year_limit = es->second.wc_limit;
        if (!es->second.lb_limit.is_zero()) s.lb_year_limit = es->second.lb_limit;
        s.exemptions = es->second.exemptions;
        s.additional = es->second.additional;
        s.additional_percent = es->second.additional_type == 1;
    } else if (s.tax) {
        return false;
    }
    if (!s.tax) return true;
    const std::uint16_t table = es->second.table;
    if (table == 0) return false;
    auto it = tables_.find(table);
    if (it == tables_.end()) {
        std::optional<std::pair<PRTaxTblRecord, std::vector<std::pair<std::uint8_t, Bracket>>>> found;
        auto& t = Access_PRTaxTbl();
        t.Clear();
        PRTT.TABLEID = table;
        if (t.TryFetch(PRTT_KEYTABLEID) == Level::Benign) {
            found.emplace(PRTT, std::vector<std::pair<std::uint8_t, Bracket>>{});
            auto& i = Access_PRTaxItm();
            i.Clear();
            PRTI.TableID = table;
            i.Set(PRTI_KEYTABLEID, PRTI_KEYTABLEID);
            while (i.Next() == Level::Benign && PRTI.TableID == table)
                found->second.push_back({PRTI.Type, {PRTI.Minimum, dec(PRTI.RATE), PRTI.AMOUNT}});
        }
        it = tables_.emplace(table, found).first;
    }
    if (!it->second) return false;
    const PRTaxTblRecord& tt = it->second->first;
    s.std_amount = tt.STDEDAMT;
    s.std_rate = tt.STDEDRATE;
    s.std_min = tt.STDEDMIN;
    s.std_max = tt.STDEDMAX;
    s.additive = tt.ADDITIVEAMOUNT;
    s.exemption1 = tt.EXEMPTION1;
    s.exemption2 = tt.EXEMPTION2;
    s.exemption3 = tt.EXEMPTION3;
    s.std_tax_credit = tt.STDTAXCREDIT;
    const Decimal ga[3][3] = {{tt.GAMINIMUM1, tt.GAPERCENT1, tt.GAADD1},
                              {tt.GAMINIMUM2, tt.GAPERCENT2, tt.GAADD2},
                              {tt.GAMINIMUM3, tt.GAPERCENT3, tt.GAADD3}};
    const Decimal ts[3][2] = {
        {tt.TSMINIMUM1, tt.TSSURCHARGE1}, {tt.TSMINIMUM2, tt.TSSURCHARGE2}, {tt.TSMINIMUM3, tt.TSSURCHARGE3}};
    for (int k = 0; k < 3; ++k) {
        s.ga_min[k] = ga[k][0];
        s.ga_percent[k] = ga[k][1];
        s.ga_add[k] = ga[k][2];
        s.ts_min[k] = ts[k][0];
        s.ts_percent[k] = ts[k][1];
    }
    s.married = tt.FEDERALMARITALSTATUS.clip() == "M";
    s.add_table_maximum = tt.ADDTABLEMAXIMUM;
    s.add_percent_over = tt.ADDPERCENTOVERMAX;
    for (const auto& [type, b] : it->second->second)
        (type == 1 ? s.exemptions_by_income : type == 2 ? s.credits_by_income : s.brackets).push_back(b);
    return true;
}

bool SetupReader::local(const std::string& id, std::uint32_t employee, LocalSetup& l) {
    const PRLocalRecord* row = local_row(id);
    if (!row) return false;
    l.id = id;
    l.tax_base = row->TaxBase.clip().empty() ? "G" : row->TaxBase.clip();
    l.cumulative = row->Cumulative == 1;
    l.no_state_tax = row->NoStateTax == 1;
    l.brackets = local_brackets_[id];
    load_employee(employee);
    if (const auto el = employee_locals_.find({employee, id}); el != employee_locals_.end()) {
        l.additional = el->second.additional;
        l.additional_percent = el->second.additional_type == 1;
    }
    return true;
}

// A deduction typed on a timesheet line or a handcheck: taken this once, at the amount typed.
Deduction SetupReader::one_time_deduction(std::uint32_t employee, std::uint16_t number, const Decimal& amount,
                                          const std::string& who) {
    Deduction one;
    one.number = number;
    one.rate = amount;
    one.one_time = true;
    one.ignore_exempt = ignores_exempt_flags(employee, number);
    if (!deduction_row(number))
        problem("Deduction " + std::to_string(number) + " " + who + " is not in the deduction list.");
    else
        one.exempt = deduction_exempt();
    return one;
}

void line_areas(const PRTimDetRecord& d, PayLine& l) {
    l.type = static_cast<LineType>(d.RecordType);
    l.tips = d.TIPS;
    l.state = d.State.clip();
    l.unemp_state = d.UnempState.clip();
    l.locality = d.Locality.clip();
    l.locality2 = d.Locality2.clip();
    l.wc_state = d.WCState.clip();
    l.lb_state = d.LBState.clip();
}

PaycheckData SetupReader::paycheck(const PRTimHdRecord& h, const std::string& mark) {
    PaycheckData p;
    const std::string type = h.TYPE.clip();
    p.handcheck = type == "H";
    p.period_end = h.ENDDATE;
    p.timesheet_id = h.TimesheetID;
    p.batch = h.BatchID.clip();
    p.check_no = h.CheckNo.clip();
    p.check_date = h.CHECKDATE ? h.CHECKDATE : today();
    p.entered_net = h.NETPAY;
    if (!p.handcheck) p.pay_month = month_of(h.ENDDATE) == 12 || month_of(h.ENDDATE) == 1 ? mark : "";
    p.tax_year = p.handcheck ? year_of(p.check_date) : tax_year_of(h.ENDDATE, p.pay_month);
    const std::string who = "(" + std::to_string(h.EmployeeID) + ")";

    auto& emp = Access_PREmp();
    static const PREmpRecord blank_employee{};
    if (const auto kept = employees_as_read_.find(h.EmployeeID); kept != employees_as_read_.end()) {
        SpillReader in(kept->second);
        get_record(PREmp_file, &PRE, &blank_employee, in);
    } else {
        emp.Clear();
        PRE.EmployeeID = h.EmployeeID;
        if (emp.TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) {
            problem("Employee " + who + " of timesheet " + std::to_string(h.TimesheetID) +
                    " does not exist.");
            return p;
        }
        if (keep_as_read_.count(h.EmployeeID)) {
            std::string row;
            SpillWriter out(row);
            put_record(PREmp_file, &PRE, &blank_employee, out);
            employees_as_read_.emplace(h.EmployeeID, std::move(row));
        }
    }
    p.name = PRE.FullName.clip();
    Employee& e = p.employee;
    e.id = PRE.EmployeeID;
    e.pay_periods = static_cast<int>(PRE.PayPeriods.to_int64());
    e.marital = PRE.FedMaritalStatus.clip();
    const std::string w4 = PRE.W4FormYear.clip();
    e.w4_year = w4.empty() ? 2019 : static_cast<int>(Decimal::from_text(w4).to_int64());
    e.step2 = PRE.W4STEP2CHECKBOX == 1;
    e.allowances = static_cast<int>(PRE.FedExempt.to_int64());
    e.other_income = PRE.FEDOTHERINCOME;
    e.deductions_4b = PRE.FEDTOTALDEDUCTIONS;
    e.step3 = PRE.FEDEXEMPTAMOUNT;
    e.additional_federal = PRE.AdditionalFederal;
    e.additional_federal_percent = PRE.AdditionalFederalType == 1;
    e.nonresident = PRE.NONRESIDENTALIEN == 1;
    e.fica = PRE.FICA != 0;
    e.defer_ss = PRE.DEFERSOCIALSECURITYDEDUCTION == 1;
    e.deposit_whole_net = PRE.DirectDeposit == 1 && PRE.DirectDepositFullAmt == 1;
    e.full_amount_account = full_amount_account(PRE);
    const int P = e.pay_periods;
    if (P != 52 && P != 26 && P != 24 && P != 12 && P != 4 && P != 2 && P != 1) {
        problem("Employee " + who + " " + p.name + ": " + std::to_string(P) +
                " pay periods per year are not supported.");
        return p;
    }
    PaycheckInput& in = p.input;
    in.employee = e;
    in.round_federal = sys_.ROUNDFEDERALTAX == 1;
    in.adjust_ss = sys_.ADJUSTSS == 1;
    in.railroad = sys_.PAYROLLTYPE == 1;
    const std::string Y = std::to_string(p.tax_year);
    if (!federal_year(p.tax_year, in.year)) {
        problem("Federal tax figures of " + Y + " are missing.");
        return p;
    }
    const int schedule = e.w4_year < 2020 ? 2 : e.step2 ? 1 : 0;
    in.federal = federal_brackets(p.tax_year, e.marital, schedule, P, in.federal_per_period);
    if (!usable_schedule(in.federal)) {
        problem("Federal table \"" + e.marital + "\" of " + Y + " has no usable schedule brackets.");
        return p;
    }
    if (in.year.ss_limit.is_zero() && e.fica) {
        problem("Federal tax figures of " + Y + " are missing.");
        return p;
    }
    if (p.handcheck) {
        in.handcheck = true;
        in.hc_federal = h.FEDERAL;
        in.hc_ss = h.SOCSEC;
        in.hc_mc = h.MEDICARE;
        in.hc_add_mc = h.ADDITIONALMCWITH;
        in.hc_state = h.STATE;
        in.hc_local = h.LOCAL;
        in.hc_sdi = h.SDI;
        in.hc_t2 = h.TIER2;
    }

    // Lines.
    auto& det = Access_PRTimDet();
    det.Clear();
    PRTD.TIMESHEETID = h.TimesheetID;
    if (const auto it = lines_.find(h.TimesheetID); it != lines_.end()) {
        p.lines = std::move(it->second.rows);
        p.line_positions = std::move(it->second.positions);
        p.line_reads = std::move(it->second.reads);
        lines_.erase(it);
    } else if (!lines_read_) {
        det.Set(PRTD_KEYTIMESHEETID, PRTD_KEYTIMESHEETID);
        while (det.Next() == Level::Benign && PRTD.TIMESHEETID == h.TimesheetID) {
            p.lines.push_back(PRTD);
            p.line_positions.push_back(det.Position());
            p.line_reads.push_back(det.Stamp());
        }
    }
    std::vector<Deduction> one_time;
    std::set<std::uint16_t> tables;
    in.lines.reserve(p.lines.size());
    p.pay_accounts.reserve(p.lines.size());
    for (const PRTimDetRecord& d : p.lines) {
        PayLine l;
        line_areas(d, l);
        l.reg_hours = d.REGHOURS;
        l.ovt_hours = d.OVTHOURS;
        l.prem_hours = d.PREMIUMHOURS;
        l.reg_rate = dec(d.REGRATE);
        l.ovt_rate = dec(d.OVTRATE);
        l.prem_rate = dec(d.PREMIUMRATE);
        l.reg_earnings = d.REGEARNINGS;
        l.ovt_earnings = d.OVTEARNINGS;
        l.prem_earnings = d.PREMIUMEARNINGS;
        l.amount = d.AMOUNT;
        l.non_taxable = d.NONTAXABLE == 1;
        l.no_fringes = d.NOFRINGES == 1;
        l.wc_class = d.WCID.clip();
        l.lb_class = d.LiabID.clip();
        l.suta_employer_rate = dec(d.UNEMPEMPLRRATE);
        l.suta_employee_rate = dec(d.UNEMPEMPLERATE);
        l.wc_employer_rate = dec(d.WCEMPLRRATE);
        l.wc_employee_rate = dec(d.WCEMPLERATE);
        l.lb_employer_rate = dec(d.LBEMPLRRATE);
        l.lb_employee_rate = dec(d.LBEMPLERATE);
        l.fringe_table = d.FRTable;
        l.craft = d.CertID.clip();
        l.target_net = d.TARGETNET == 1;
        const std::string mode = d.SPECIALTYPE.clip();
        l.special = mode.empty() ? 'N' : mode[0];
        l.projected_annual = d.PROJECTEDANNUAL;
        l.special_federal = d.FEDWITHHOLDINGAMOUNT;
        l.special_state = d.STATEWITHHOLDINGAMOUNT;
        l.add_federal = d.WITHHOLDADDFED == 1;
        l.add_state = d.WITHHOLDADDSTATE == 1;
        if (p.handcheck) {
            l.entered_suta = d.SUTAWITHHELD;
            l.entered_wc = d.WCWITHHELD;
            l.entered_lb = d.LBWITHHELD;
        }
        std::string pay_account = d.GLAccount.clip();
        if (d.OTHERPAYID) {
            auto& o = Access_PROther();
            o.Clear();
            PRO.RECORDID = d.OTHERPAYID;
            if (o.TryFetch(PRO_KEYRECORDID) == Level::Benign) {
                l.exempt = {PRO.EXEMPTFEDTAX == 1,  PRO.EXEMPTSOCIALSECURITY == 1, PRO.EXEMPTMEDICARE == 1,
                            PRO.EXEMPTFUTA == 1,    PRO.EXEMPTSTATETAX == 1,       PRO.EXEMPTSUTA == 1,
                            PRO.EXEMPTSDI == 1,     PRO.EXEMPTWCOMP == 1,          PRO.EXEMPTLIABILITY == 1,
                            PRO.EXEMPTLOCALTAX == 1};
                l.no_deductions = PRO.NODEDUCTIONS == 1;
                l.no_fringes = l.no_fringes || PRO.NOFRINGES == 1;
                if (pay_account.empty()) pay_account = PRO.GLAccount.clip();
            }
        }
        l.no_deductions = l.no_deductions || d.NOSTANDARDDEDUCTIONS == 1;
        if (d.NOSTANDARDDEDUCTIONS == 2) {
            // Only the deductions the line names ("1,4"), whatever its pay type allows.
            l.selected_only = true;
            const std::string names = d.SELECTEDDEDUCTIONS.clip();
            for (std::size_t at = 0; at <= names.size();) {
                const std::size_t comma = std::min(names.find(',', at), names.size());
                std::string piece = names.substr(at, comma - at);
                piece.erase(0, piece.find_first_not_of(' '));
                if (const auto number = Decimal::parse(clip(piece)); number && !piece.empty())
                    l.selected.push_back(static_cast<std::uint16_t>(number->to_int64()));
                at = comma + 1;
            }
        }
        if (!d.JobID.clip().empty() || !d.EquipmentID.clip().empty())
            pay_account = sys_.JobCostAccount.clip();
        p.pay_accounts.push_back(pay_account);
        if (l.type == LineType::Deduction) {
            l.deduction = static_cast<std::uint16_t>(d.DEDNUMBER);
            one_time.push_back(one_time_deduction(e.id, l.deduction, d.AMOUNT, who));
        }
        // Taxable pay needs the states that tax it: without them it would escape state tax and
        // unemployment and pay FUTA without its credit.
        const bool taxable = l.type == LineType::Hours || l.type == LineType::TaxableOther ||
                             l.type == LineType::Salary || (l.type == LineType::Handcheck && !l.non_taxable);
        if (taxable && ((l.state.empty() && !l.exempt.state) || (l.unemp_state.empty() && !l.exempt.suta)))
            problem("Timesheet " + std::to_string(h.TimesheetID) + " of " + who + " " + p.name + ": line " +
                    std::to_string(in.lines.size() + 1) + " has no state.");
        for (const std::string& st : {l.state, l.unemp_state})
            if (!st.empty() && in.states.count(st) == 0) {
                StateSetup s;
                if (!state(st, e.id, s)) {
                    if (!state_row(st))
                        problem("State " + st + " is not set up.");
                    else
                        problem("Employee " + who + " " + p.name + " has no tax table for " + st + ".");
                } else {
                    in.states[st] = s;
                }
            }
        for (const std::string& loc : {l.locality, l.locality2})
            if (!loc.empty() && in.locals.count(loc) == 0) {
                LocalSetup lo;
                if (!local(loc, e.id, lo))
                    problem("Locality " + loc + " is not set up.");
                else
                    in.locals[loc] = lo;
            }
        if (l.fringe_table && !l.no_fringes) tables.insert(l.fringe_table);
        in.lines.push_back(std::move(l));
    }
    // Union fringes of the lines' wage tables.
    for (std::uint16_t table : tables) {
        for (const auto& r : union_details(table)) {
            FringeRule f;
            f.table = table;
            f.fringe = r.FRINGEID;
            f.type = r.TYPE.clip().empty() ? 'W' : r.TYPE.clip()[0];
            f.rate = dec(r.RATE);
            f.overtime_rate = dec(r.OVERTIMERATE);
            f.premium_rate = dec(r.PREMIUMRATE);
            f.weekly_hour_limit = r.WEEKLYHOURLIMIT;
            f.weekly_dollar_limit = r.WEEKLYDOLLARLIMIT;
            f.paid_by = r.PAIDBY.clip();
            f.paid_to_employee = r.PAIDTOEMPLOYEE == 1;
            f.taxable = r.TAXABLE == 1;
            f.workers_comp = r.WORKERSCOMP == 1;
            f.deduction = r.DEDNUMBER;
            if (f.paid_by == "Employee" && !deduction_row(f.deduction))
                problem("Deduction " + std::to_string(f.deduction) + " " + who +
                        " is not in the deduction list.");
            in.fringes.push_back(f);
        }
    }
    // Standard deductions in priority order, then the one-time ones.
    if (!p.handcheck) {
        load_employee(e.id);
        const auto [first, last] = employee_deductions_.equal_range(e.id);
        for (auto it = first; it != last; ++it) {
            const PREmpDRecord& r = it->second;
            if (!deduction_row(r.DedNumber)) {
                problem("Deduction " + std::to_string(r.DedNumber) + " " + who +
                        " is not in the deduction list.");
                continue;
            }
            Deduction d;
            d.number = r.DedNumber;
            d.type = PRD.TYPE.clip();
            d.rate = dec(r.RATE);
            d.not_to_exceed = r.NOTTOEXCEED;
            d.limit = r.LIMIT;
            d.net_limit = r.NETLIMIT;
            d.monthly_limit = r.MONTHLYLIMIT;
            d.limit_base = PRD.LIMITBASE.clip();
            d.reduce_limit = PRD.REDUCELIMIT == 1;
            d.percent_of_current_net = r.PERCENTOFCURRENTNET == 1;
            d.ignore_exempt = r.IGNOREEXEMPTFLAGS == 1;
            d.accrual = PRD.ACCRUAL == 1;
            d.direct_deposit = PRD.DIRECTDEPOSIT == 1;
            d.deposit_account = r.DDAccountID;
            d.employer_match = PRD.EMPLOYERMATCH == 1;
            d.match_percent = PRD.MATCHPERCENT;
            d.match_limit = dec(PRD.MATCHLIMIT);
            d.match_limit_code = PRD.MATCHLIMITCODE;
            d.exempt = deduction_exempt();
            in.deductions.push_back(d);
        }
    } else {
        auto& hc = Access_PRHCkDet();
        hc.Clear();
        PRHCD.TIMESHEETID = h.TimesheetID;
        hc.Set(PRHCD_KEYTIMESHEETID, PRHCD_KEYTIMESHEETID);
        std::vector<PRHCkDetRecord> rows;
        while (hc.Next() == Level::Benign && static_cast<std::uint32_t>(PRHCD.TIMESHEETID) == h.TimesheetID)
            rows.push_back(PRHCD);
        for (const auto& r : rows)
            one_time.push_back(
                one_time_deduction(e.id, static_cast<std::uint16_t>(r.DEDNUMBER), r.AMOUNT, who));
    }
    for (auto& d : one_time) in.deductions.push_back(d);

    // Year to date of the tax year: figures in force, unpaid paychecks, earlier ones of this posting.
    const auto key = std::make_pair(e.id, p.tax_year);
    if (!base_ytd_.count(key)) {
        YearToDate y = load_year(e.id, p.tax_year);
        for (const auto& [id, st] : in.states)
            if (!st.wc_year_limit.is_zero() || !st.lb_year_limit.is_zero()) {
                add_wc_year(e.id, p.tax_year, y);
                break;
            }
        base_ytd_[key] = y;
    }
    use_year_to_date(p);
    time_off_inputs(sys_, p.lines, p.handcheck ? p.check_date : p.period_end, in);
    p.ok = true;
    return p;
}

YearToDate SetupReader::year_to_date(const PaycheckData& p) {
    const auto key = std::make_pair(p.employee.id, p.tax_year);
    YearToDate y = base_ytd_[key];
    y += posted_ytd_[key];
    return y;
}

void SetupReader::use_year_to_date(PaycheckData& p) {
    PaycheckInput& in = p.input;
    in.ytd = year_to_date(p);
    const int month = month_of(p.period_end);
    const auto of = [](const auto& m, const auto& k) {
        const auto it = m.find(k);
        return it == m.end() ? Decimal{} : it->second;
    };
    for (Deduction& d : in.deductions) {
        if (d.one_time) continue;
        d.ytd_deducted = of(in.ytd.deducted, d.number);
        d.ytd_match = of(in.ytd.matched, d.number);
        d.month_deducted = of(in.ytd.deducted_in_month, std::make_pair(month, d.number));
    }
}

void SetupReader::add_wc_year(std::uint32_t employee, int year, YearToDate& y) {
    auto& det = Access_PRDetail();
    det.Clear();
    PRDET.EmployeeID = employee;
    det.Set(PRDET_KEYEMPLOYEEID, PRDET_KEYEMPLOYEEID);
    while (det.Next() == Level::Benign && PRDET.EmployeeID == employee) {
        if (year_of(PRDET.PeriodEndDate) != year) continue;
        y.wc_wages[PRDET.WCState.clip()] += R(PRDET.WCGross);
        y.lb_wages[PRDET.LBState.clip()] += R(PRDET.LBGross);
    }
}

void SetupReader::forget_years(std::uint32_t employee) {
    for (auto* years : {&base_ytd_, &posted_ytd_})
        years->erase(years->lower_bound({employee, std::numeric_limits<int>::min()}),
                     years->lower_bound({employee + 1, std::numeric_limits<int>::min()}));
}

void SetupReader::add_to_year(const PaycheckData& p, const Paycheck& c) {
    YearToDate& y = posted_ytd_[{p.employee.id, p.tax_year}];
    y.gross += c.gross + c.taxable_fringes;
    y.ss_wages += c.ss_wages;
    y.mc_wages += c.mc_wages;
    y.futa_wages += c.futa_wages;
    y.ss_withheld += c.ss_withheld;
    y.ss_accrued += c.ss_accrued;
    for (const DeductionResult& d : c.deductions) {
        y.deducted[d.number] += d.employee;
        y.matched[d.number] += d.employer;
        y.deducted_in_month[{month_of(p.period_end), d.number}] += d.employee;
    }
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
        y.suta_employee_wages[p.input.lines[i].unemp_state] += c.lines[i].suta_wages;
        y.suta_wages[p.input.lines[i].unemp_state] += c.lines[i].suta_wages;
        y.sdi_wages[p.input.lines[i].unemp_state] += c.lines[i].sdi_gross;
        y.wc_wages[p.input.lines[i].wc_state] += c.lines[i].wc_gross;
        y.lb_wages[p.input.lines[i].lb_state] += c.lines[i].lb_gross;
    }
}

bool SetupReader::already_posted(const PaycheckData& p) {
    auto& tr = Access_PRTrans();
    tr.Clear();
    PRTR.TimesheetID = p.timesheet_id;
    PRTR.PeriodEndDate = p.period_end;
    PRTR.EmployeeID = p.employee.id;
    tr.Set(PRTR_KEYTIMESHEET, PRTR_KEYTIMESHEET);
    while (tr.Next() == Level::Benign && PRTR.TimesheetID == p.timesheet_id &&
           PRTR.PeriodEndDate == p.period_end && PRTR.EmployeeID == p.employee.id)
        if (PRTR.Voided == 0) return true;
    return false;
}

void SetupReader::use_account(const std::string& account, const std::string& role) {
    used_[{account, role}] = true;
}

std::vector<std::string> SetupReader::take_missing_lines(std::size_t first) {
    first = std::min(first, missing_.size());
    std::vector<std::string> out(
        std::make_move_iterator(missing_.begin() + static_cast<std::ptrdiff_t>(first)),
        std::make_move_iterator(missing_.end()));
    missing_.resize(first);
    return out;
}

void SetupReader::check_accounts() {
    for (const auto& [key, _] : used_)
        if (key.first.empty() || !chart_.count(key.first))
            problem("Account " + key.first + " (" + key.second + ") is not in the chart of accounts.");
}

void SetupReader::ledger_entries(const PaycheckData& p, const Paycheck& c, const PostingContext& ctx,
                                 Ledger& ledger, std::uint32_t trans_id) {
    const std::string pe = " PE " + [&] {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02d/%02d/%02d", month_of(p.period_end), day_of(p.period_end),
                      year_of(p.period_end) % 100);
        return std::string(buf);
    }();
    const bool validating = trans_id == 0;
    // The accounts are recorded for the check while validating; writing the same paycheck after
    // uses the same ones, so its roles are not spelled out again.
    const auto used = [&](std::string account, const auto& role) {
        if (validating) use_account(account, role());
        return account;
    };
    // SYS:PRPostInSummary 2: a row per line and component, not one per paycheck and account (1
    // sums the paycheck's rows over the posting when it is written).
    bool line_rows = false;
    const auto row = [&](const std::string& account, const Decimal& amount, const std::string& component,
                         const std::string& job = {}, const std::string& cost = {}) {
        // The ledger keeps no empty row; while validating only the accounts are checked.
        if (amount.is_zero() || validating) return;
        LedgerRow r;
        r.account = account;
        r.amount = amount;
        r.description = "Payroll " + component + pe;
        r.trans_id = trans_id;
        r.job = job;
        r.cost_code = cost;
        r.date = p.period_end;
        r.period = ctx.period;
        ledger.add(std::move(r), !line_rows);
    };
    const auto state_account = [&](const std::string& st, FixedString<12> PRStateRecord::*field,
                                   const char* role) {
        const PRStateRecord* row = state_row(st);
        return used(row ? (row->*field).clip() : std::string{}, [&] { return std::string(role) + " " + st; });
    };
    const LedgerAccounts& accounts = ledger_accounts_;
    const std::string& missing = accounts.missing;
    line_rows = sys_.PRPostInSummary == 2;
    for (std::size_t i = 0; i < p.lines.size(); ++i) {
        const PRTimDetRecord& d = p.lines[i];
        const LineResult& r = c.lines[i];
        const PayLine& l = p.input.lines[i];
        if (l.type == LineType::Deduction) continue;
        std::string pay = p.pay_accounts[i];
        const bool job_line = !d.JobID.clip().empty() || !d.EquipmentID.clip().empty();
        if (job_line) {
            if (validating) use_account(pay, "job cost");
        } else if (pay.empty() || !chart_.count(pay)) {
            if (validating)
                missing_.push_back("(" + std::to_string(p.employee.id) + ") " + p.name + ": " +
                                   r.amount.to_string(2) + " of account \"" + pay + "\"");
            pay = used(missing, [] { return std::string("Missing Accounts"); });
        }
        const std::string job = d.JobID.clip(), cost = d.CostCode.clip();
        Decimal pay_amount = r.amount - (l.type == LineType::TaxableOther ? l.tips : Decimal{});
        if (!r.prem_earnings.is_zero() && accounts.premium_in_chart) {
            row(accounts.premium, r.prem_earnings, "Premium", job, cost);
            pay_amount -= r.prem_earnings;
        }
        row(pay, pay_amount, "Pay", job, cost);
        // Employer costs, by the distribution of their row and the line's kind of time.
        const std::size_t kind = !d.EquipmentID.clip().empty() && d.JobID.clip().empty() ? 2
                                 : job_line                                              ? 1
                                                                                         : 0;
        const auto distributed = [&](const LedgerAccounts::Spread& to) -> const std::string& {
            return to.in_chart[kind] ? to.account[kind] : pay;
        };
        row(distributed(accounts.fica), r.ss_accrual + r.mc_accrual + r.t2_accrual, "FICA", job, cost);
        row(distributed(accounts.unemployment), r.futa_accr + r.suta_accr + r.sdi_employer, "Unemployment",
            job, cost);
        row(distributed(accounts.work_comp), r.wc_employer + r.add_wc_employer, "Workers Comp", job, cost);
        row(distributed(accounts.liability), r.lb_employer, "Liability", job, cost);
        row(distributed(accounts.match), r.match, "Match", job, cost);
        row(distributed(accounts.fringes), r.fringe_total, "Fringes", job, cost);
        // Per-line credits of state and local amounts.
        const auto credit = [&](const std::string& st, FixedString<12> PRStateRecord::*field,
                                const Decimal& amount, const char* role, const char* component) {
            if (!amount.is_zero()) row(state_account(st, field, role), -amount, component);
        };
        credit(l.state, &PRStateRecord::WithholdingAccount, r.state_with, "state withholding", "State Tax");
        credit(l.unemp_state, &PRStateRecord::SDIAccount, r.sdi_withheld + r.sdi_employer, "disability",
               "SDI");
        credit(l.unemp_state, &PRStateRecord::UnemEmployeeAcct, r.suta_with, "employee unemployment", "SUTA");
        credit(l.unemp_state, &PRStateRecord::UnempEmployerAcct, r.suta_accr, "employer unemployment",
               "SUTA");
        credit(l.wc_state, &PRStateRecord::WCEmployeeAcct, r.wc_employee, "employee workers comp",
               "Workers Comp");
        credit(l.wc_state, &PRStateRecord::WCEmployerAcct, r.wc_employer, "employer workers comp",
               "Workers Comp");
        credit(l.wc_state, &PRStateRecord::AddWCEmployeeAcct, r.add_wc_employee,
               "employee additional workers comp", "Workers Comp");
        credit(l.wc_state, &PRStateRecord::AddWCEmployerAcct, r.add_wc_employer,
               "employer additional workers comp", "Workers Comp");
        credit(l.lb_state, &PRStateRecord::LBEmployeeAcct, r.lb_employee, "employee liability", "Liability");
        credit(l.lb_state, &PRStateRecord::LBEmployerAcct, r.lb_employer, "employer liability", "Liability");
        for (const auto& [loc, with] :
             {std::pair{l.locality, r.loc_with}, std::pair{l.locality2, r.loc2_with}}) {
            if (with.is_zero()) continue;
            const PRLocalRecord* lr = local_row(loc);
            row(used(lr ? lr->WithholdingAccount.clip() : std::string{},
                     [&] { return "local withholding " + loc; }),
                -with, "Local Tax");
        }
    }
    line_rows = false;
    const auto sys_credit = [&](const FixedString<12>& account, const Decimal& amount, const char* role,
                                const char* component) {
        if (!amount.is_zero())
            row(used(account.clip(), [&] { return std::string(role); }), -amount, component);
    };
    sys_credit(sys_.FederalTax, c.federal, "federal withholding", "Federal Tax");
    sys_credit(sys_.SSDeduct, c.ss_withheld, "Social Security withheld", "Social Security");
    sys_credit(sys_.MCDeduct, c.mc_withheld, "Medicare withheld", "Medicare");
    sys_credit(sys_.SSAccrual, c.ss_accrued, "Social Security accrual", "Social Security");
    sys_credit(sys_.MCAccrual, c.mc_accrued, "Medicare accrual", "Medicare");
    sys_credit(sys_.FedUnempAcct, c.futa, "federal unemployment", "FUTA");
    sys_credit(sys_.T2Deduct, c.t2_withheld, "Tier II withheld", "Tier II");
    sys_credit(sys_.T2Accrual, c.t2_accrued, "Tier II accrual", "Tier II");
    // Deductions, matches, accruals.
    for (const DeductionResult& d : c.deductions) {
        if (!deduction_row(d.number)) continue;
        const std::string own = d.direct_deposit ? sys_.WAGESPAYABLE.clip() : PRD.GLAccount.clip();
        if (!d.employee.is_zero())
            row(used(own, [&] { return "deduction " + std::to_string(d.number); }), -d.employee, "Deduction");
        if (!d.employer.is_zero())
            row(used(PRD.MatchGLAccount.clip(),
                     [&] { return "match of deduction " + std::to_string(d.number); }),
                -d.employer, "Match");
    }
    // Employer fringes not paid in cash are owed to the funds.
    for (const FringeResult& f : c.fringes) {
        if (f.paid_by == "Employee") continue;
        if (f.cash) {
            continue;  // paid in the net
        }
        if (!fringe_accounts_.count(f.fringe)) {
            auto& fr = Access_PRFringe();
            fr.Clear();
            PRF.FRINGEID = f.fringe;
            fringe_accounts_[f.fringe] =
                fr.TryFetch(PRF_KEYFRINGEID) == Level::Benign ? PRF.Account.clip() : "";
        }
        row(used(fringe_accounts_[f.fringe], [&] { return "fringe " + std::to_string(f.fringe); }), -f.amount,
            "Fringes");
    }
    sys_credit(sys_.WAGESPAYABLE, c.net, "wages payable", "Net Pay");
    if (p.handcheck) {
        use_account(sys_.PRChecking.clip(), "payroll checking");
        if (validating) return;
        LedgerRow pay;
        pay.account = sys_.WAGESPAYABLE.clip();
        pay.amount = c.net;
        pay.description = "Handcheck";
        pay.employee = p.employee.id;
        pay.check_no = p.check_no;
        pay.trans_id = trans_id;
        pay.date = p.check_date;
        pay.period = ctx.period;
        ledger.add(pay, false);
        pay.account = sys_.PRChecking.clip();
        pay.amount = -c.net;
        ledger.add(pay, false);
    }
}

void SetupReader::apply_accumulators(const PaycheckData& p, const Paycheck& c, const PostingContext& ctx,
                                     PaycheckRows& written) {
    const PRTransRecord posted = PRTR;
    post_time_off(posted, p.input, c, written.time_off);
    const auto own_sums = [&] {
        auto& emp = Access_PREmp();
        const Decimal wtd[] = {c.gross + c.taxable_fringes,
                               c.federal,
                               c.ss_withheld,
                               c.mc_withheld,
                               c.reg_hours,
                               c.ovt_hours,
                               c.prem_hours,
                               c.non_tax_pay};
        if (!p.handcheck)
            for (std::size_t i = 0; i < std::size(wtd); ++i)
                emp.Put(kOwn[i], Value{value_of(emp, kOwn[i]) + wtd[i]});
        if (PRE.LastFPPosted != ctx.period) {
            PRE.LastFPPosted = ctx.period;
            PRE.PostingsThisMonth = 1;
        } else {
            ++PRE.PostingsThisMonth;
        }
        if (!p.handcheck) PRE.PendingPayFlag = 1;
    };
    if (!p.handcheck) {
        add_week_to_date(posted, figures_of(posted, written), 1, week_sums_, own_sums, this, kOwn);
    } else {
        auto& emp = Access_PREmp();
        emp.Clear();
        PRE.EmployeeID = p.employee.id;
        if (emp.TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) throw WriteFailed{};
        own_sums();
        if (emp.Update() != Level::Benign) throw WriteFailed{};
    }
    // Goals: the balance governs the next posting.
    for (const DeductionResult& d : c.deductions) {
        if (d.employee.is_zero() || !deduction_row(d.number)) continue;
        if (PRD.REDUCELIMIT != 1 || PRD.LIMITBASE.clip() != "Deduction") continue;
        auto& ed = Access_PREmpD();
        ed.Clear();
        PRED.EmployeeID = p.employee.id;
        PRED.DedNumber = d.number;
        if (ed.TryFetch(PRED_KEYEMPLOYEEDED) != Level::Benign) continue;
        PRED.LIMIT -= d.employee;
        if (ed.Update() != Level::Benign) throw WriteFailed{};
    }
    if (p.handcheck) apply_payment(posted, &written);
}

PaidFigures SetupReader::figures_of(const PRTransRecord& t, const PaycheckRows& rows) {
    return paid_figures(
        t, rows,
        [this](std::uint32_t employee, std::uint16_t number, PRDedRecord& rules, bool& ignore_exempt) {
            if (!deduction_row(number)) return false;
            rules = PRD;
            ignore_exempt = ignores_exempt_flags(employee, number);
            return true;
        });
}

bool SetupReader::ignores_exempt_flags(std::uint32_t employee, std::uint16_t number) {
    load_employee(employee);
    const auto [first, last] = employee_deductions_.equal_range(employee);
    return std::any_of(first, last, [number](const auto& row) {
        return row.second.DedNumber == number && row.second.IGNOREEXEMPTFLAGS == 1;
    });
}

std::string SetupReader::resolve_checking(const std::string& given) {
    const std::string cut = given.substr(0, 10);
    const std::string checking = sys_.PRChecking.clip();
    if (checking.substr(0, 10) == cut) return checking;
    std::string only;
    int count = 0;
    for (const auto& a : chart_)
        if (a.rfind(cut, 0) == 0) {
            only = a;
            ++count;
        }
    return count == 1 ? only : given;
}

std::vector<RunPaycheck> SetupReader::run_paychecks() {
    std::vector<RunPaycheck> out;
    auto& tr = Access_PRTrans();
    tr.Clear();
    PRTR.Paid = 2;
    tr.Set(PRTR_KEYPAID, PRTR_KEYPAID);
    while (tr.Next() == Level::Benign && PRTR.Paid == 2) out.push_back({tr.Position()});
    return out;
}

void SetupReader::set_detail_paid(std::uint32_t trans_id) {
    auto& det = Access_PRDetail();
    det.Clear();
    PRDET.TransID = static_cast<std::int32_t>(trans_id);
    det.Set(PRDET_KEYTRANSID, PRDET_KEYTRANSID);
    std::vector<std::int64_t> rows;
    while (det.Next() == Level::Benign && PRDET.TransID == static_cast<std::int32_t>(trans_id))
        rows.push_back(det.Position());
    for (auto row : rows) {
        if (det.Reget(row) != Level::Benign) throw WriteFailed{};
        PRDET.Paid = 1;
        if (det.Update() != Level::Benign) throw WriteFailed{};
    }
}

void SetupReader::apply_payment(const PRTransRecord& t, const PaycheckRows* written) {
    const PaidFigures paid = written ? figures_of(t, *written) : read_paid_figures(t);
    const PaidYear paid_in = paid_year(t);
    const int year = year_of(t.CheckDate);
    const int q = (month_of(t.CheckDate) + 2) / 3;
    auto& pr = Access_PRPrior();
    pr.Clear();
    PRP.EmployeeID = t.EmployeeID;
    PRP.EarningsYear = static_cast<decltype(PRP.EarningsYear)>(year);
    const bool exists = pr.TryFetch(PRP_KEYEMPLOYEEYEAR) == Level::Benign;
    if (!exists) {
        (void)pr.PrimeRecord();
        PRP.EmployeeID = t.EmployeeID;
        PRP.EarningsYear = static_cast<decltype(PRP.EarningsYear)>(year);
    }
    const struct {
        const char* figure;
        Decimal value;
    } figures[] = {
        {"FedGross", t.GrossPay + t.TXFringes},
        {"OtherPay", t.NonTaxPay + paid.cash_nontax_fringes},
        {"FedTax", t.Federal},
        {"SocialSecurity", t.SSWithheld},
        {"Medicare", t.MCWithheld},
        {"ADDMEDICARE", t.AddMCWithheld},
        {"SSWAGE", t.SSWages},
        {"MCWAGE", t.MCWages},
        {"RegHours", t.RegHours},
        {"OvertimeHours", t.OvtHours},
        {"PremiumHours", t.PremiumHours},
        {"Tips", t.REPORTEDTIPS},
        {"SSTips", t.SSTIPS},
        {"Tier2Emple", t.T2WITHHELD},
        {"Tier2Emplr", t.T2ACCRUED},
        {"OVERTIMEAMOUNT", year >= 2025 ? paid.overtime_premium : Decimal{}},
    };
    for (const auto& f : figures) move_figure(pr, f.figure, q, f.value);
    const struct {
        const char* figure;
        Decimal value;
    } year_figures[] = {
        {"NonFUTA", paid.non_futa},    {"NonSS", paid.non_ss},        {"NonMC", paid.non_mc},
        {"VacHours", t.VacationHours}, {"VacDollars", t.VacationPay}, {"SickHours", t.SickHours},
        {"SickDollars", t.SickPay},    {"PenHours", t.PensionHours},  {"PenDollars", t.PensionPay},
    };
    for (const auto& f : year_figures) move_year_figure(pr, f.figure, f.value);
    pr.Put("YTDSocialSecurityEmplr", Value{value_of(pr, "YTDSocialSecurityEmplr") + t.SSAccrued});
    pr.Put("YTDFUTA", Value{value_of(pr, "YTDFUTA") + t.FedUnemp});
    if ((exists ? pr.Update() : pr.Insert()) != Level::Benign) throw WriteFailed{};

    // Deductions of the paycheck.
    auto& ded = Access_PRTDed();
    ded.Clear();
    PRTRD.TRANSID = static_cast<std::uint32_t>(t.TransID);
    ded.Set(PRTRD_KEYTRANSID, PRTRD_KEYTRANSID);
    std::vector<PRTDedRecord> rows;
    while (ded.Next() == Level::Benign && PRTRD.TRANSID == static_cast<std::uint32_t>(t.TransID))
        rows.push_back(PRTRD);
    static const char* const kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                          "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    auto& pd = Access_PRPriorD();
    for (const auto& r : rows) {
        pd.Clear();
        PRPD.EmployeeID = t.EmployeeID;
        PRPD.DedNumber = static_cast<decltype(PRPD.DedNumber)>(r.DEDNUMBER);
        PRPD.EARNINGSYEAR = static_cast<decltype(PRPD.EARNINGSYEAR)>(year);
        const bool have = pd.TryFetch(PRPD_KEYEMPLOYEEDEDYEAR) == Level::Benign;
        if (!have) {
            (void)pd.PrimeRecord();
            PRPD.EmployeeID = t.EmployeeID;
            PRPD.DedNumber = static_cast<decltype(PRPD.DedNumber)>(r.DEDNUMBER);
            PRPD.EARNINGSYEAR = static_cast<decltype(PRPD.EARNINGSYEAR)>(year);
        }
        const auto bump = [&](const std::string& calc, const Decimal& d) {
            const Decimal old_calc = value_of(pd, calc), old_user = value_of(pd, calc + "USER");
            pd.Put(calc, Value{old_calc + d});
            pd.Put(calc + "USER", Value{old_user == old_calc ? old_calc + d : old_user + d});
        };
        bump("QUARTER" + std::to_string(q), r.AMOUNT);
        bump("YEAR", r.AMOUNT);
        bump("MATCHQUARTER" + std::to_string(q), r.EMPLOYERAMOUNT);
        bump("MATCHYEAR", r.EMPLOYERAMOUNT);
        const std::string month = kMonths[month_of(t.CheckDate) - 1];
        pd.Put(month, Value{value_of(pd, month) + r.AMOUNT});
        if ((have ? pd.Update() : pd.Insert()) != Level::Benign) throw WriteFailed{};
    }

    move_prior_area_figures(t, paid);
    const bool handcheck_now = t.PaidJournalNo == t.PostedJournalNo;
    add_paid_to_date(t, paid, paid_in);
    if (!handcheck_now) add_week_to_date(t, paid, -1, week_sums_);
    pay_time_off(t, paid, !handcheck_now);

    // Employee accumulators: unpaid sums go down, paid ones up.
    auto& emp = Access_PREmp();
    emp.Clear();
    PRE.EmployeeID = t.EmployeeID;
    if (emp.TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) throw WriteFailed{};
    const struct {
        const char* suffix;
        Decimal value;
    } sums[] = {
        {"FedGross", t.GrossPay + t.TXFringes},
        {"FedTax", t.Federal},
        {"SocialSecurity", t.SSWithheld},
        {"Medicare", t.MCWithheld},
        {"RegHours", t.RegHours},
        {"OvertimeHours", t.OvtHours},
        {"PremiumHours", t.PremiumHours},
        {"OtherPay", t.NonTaxPay},
    };
    if (PRE.FPLastPaycheckPosted != t.FPPaid) {
        for (const auto& s : sums) emp.Put(std::string("MTD") + s.suffix, Value{Decimal{}});
        PRE.FPLastPaycheckPosted = t.FPPaid;
    }
    for (const auto& s : sums) {
        const std::string mtd = std::string("MTD") + s.suffix;
        emp.Put(mtd, Value{value_of(emp, mtd) + s.value});
        if (!handcheck_now) {
            const std::string wtd = std::string("WTD") + s.suffix;
            emp.Put(wtd, Value{value_of(emp, wtd) - s.value});
        }
    }
    if (emp.Update() != Level::Benign) throw WriteFailed{};
}

void SetupReader::add_unpaid(const PRTransRecord& t) {
    const PaidFigures figures = read_paid_figures(t);
    add_week_to_date(t, figures, 1, week_sums_, [&] {
        auto& emp = Access_PREmp();
        const struct {
            const char* field;
            Decimal value;
        } wtd[] = {
            {"WTDFedGross", t.GrossPay + t.TXFringes},
            {"WTDFedTax", t.Federal},
            {"WTDSocialSecurity", t.SSWithheld},
            {"WTDMedicare", t.MCWithheld},
            {"WTDRegHours", t.RegHours},
            {"WTDOvertimeHours", t.OvtHours},
            {"WTDPremiumHours", t.PremiumHours},
            {"WTDOtherPay", t.NonTaxPay},
        };
        for (const auto& w : wtd) emp.Put(w.field, Value{value_of(emp, w.field) + w.value});
        // A closed reversal gives back the week without leaving anything to pay.
        if (t.Paid == 0) PRE.PendingPayFlag = 1;
    });
    add_plan_week(t, figures);
}

void SetupReader::clear_pending_pay(const std::set<std::uint32_t>& employees) {
    if (employees.empty()) return;
    std::set<std::uint32_t> unpaid;
    auto& tr = Access_PRTrans();
    tr.Clear();
    PRTR.Paid = 0;
    tr.Set(PRTR_KEYPAID, PRTR_KEYPAID);
    while (tr.Next() == Level::Benign && PRTR.Paid == 0)
        if (PRTR.Voided == 0) unpaid.insert(PRTR.EmployeeID);
    auto& emp = Access_PREmp();
    for (std::uint32_t id : employees) {
        if (unpaid.count(id)) continue;
        emp.Clear();
        PRE.EmployeeID = id;
        if (emp.TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign || PRE.PendingPayFlag == 0) continue;
        PRE.PendingPayFlag = 0;
        if (emp.Update() != Level::Benign) throw WriteFailed{};
    }
}

void SetupReader::payment_rows(const PRTransRecord& paid, const std::string& cash,
                               const std::string& description, Day date, const PostingContext& ctx,
                               std::vector<LedgerRow>& rows) {
    LedgerRow r;
    r.account = sys_.WAGESPAYABLE.clip();
    r.amount = paid.NetPay;
    r.description = description;
    r.employee = paid.EmployeeID;
    r.check_no = paid.CheckNo.clip();
    r.trans_id = static_cast<std::uint32_t>(paid.TransID);
    r.date = date;
    r.period = ctx.period;
    rows.push_back(r);
    r.account = cash;
    r.amount = -paid.NetPay;
    rows.push_back(r);
}

int PaycheckTaxYear(Day period_end, const std::string& mark) {
    int y = year_of(period_end);
    if (mark == "J" && month_of(period_end) == 12) ++y;
    if (mark == "D" && month_of(period_end) == 1) --y;
    return y;
}

}  // namespace qal::posting
