// The 401k information window: the rows of both layouts, built once when it opens, and Export,
// which writes the layout of the tab shown.
#include "reports/earnings/View401kExportFile.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <system_error>
#include <tuple>
#include <unordered_map>

#include "core/AccessRights.h"
#include "core/Box12Codes.h"
#include "core/EmployeeWalk.h"
#include "core/ProcedureRegistration.h"
#include "core/SsnText.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/read_snapshot.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PREmpTrm.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/keys.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/csv_field.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "platform/runtime/utf8.h"
#include "platform/runtime/whole_file.h"

namespace qal::reports::earnings {

namespace {

using data::Level;
constexpr const char* k401kTitle = "401k Information";

std::string digits_of(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c >= '0' && c <= '9') out += c;
    return out;
}

// The last day a year or quarter selection covers; a date range ends at its To date.
Day pay_date_of(const PRLimitsRecord& def) {
    if (def.QUARTER == 0) return make_date(12, 31, def.W2YEAR);
    if (def.QUARTER <= 4) {
        const int month = def.QUARTER * 3;
        return make_date(month + 1 > 12 ? 1 : month + 1, 1, month + 1 > 12 ? def.W2YEAR + 1 : def.W2YEAR) - 1;
    }
    return def.DATETO;
}

// What the rows take of the paychecks (the period end only where the selection goes by it) and
// their deductions.
const std::initializer_list<std::string_view> k401kPaycheckFields = {
    "EmployeeID", "TransID", "CheckDate", "GrossPay", "RegHours", "OvtHours", "PremiumHours"};
const std::initializer_list<std::string_view> k401kPaycheckFieldsByPeriodEnd = {
    "EmployeeID", "TransID",  "CheckDate", "PeriodEndDate",
    "GrossPay",   "RegHours", "OvtHours",  "PremiumHours"};
const std::initializer_list<std::string_view>& paycheck_fields_401k(const PRLimitsRecord& def) {
    return def.QUARTER == 5 ? k401kPaycheckFieldsByPeriodEnd : k401kPaycheckFields;
}
const std::initializer_list<std::string_view> k401kDeductionFields = {"TRANSID", "DEDNUMBER", "AMOUNT",
                                                                      "EMPLOYERAMOUNT"};

class Window401k;

// What the rows take of a paycheck: its gross and hours (regular, overtime and premium), whether
// it is of the definition's year and of its period, and, when the year is held, where its
// deductions in the period lie among those held.
struct Paycheck401k {
    std::int32_t trans = 0;
    Day check_date = 0, period_end = 0;
    std::uint32_t deductions_from = 0, deductions_count = 0;
    Decimal gross, hours;
    bool of_year = false, of_period = false;
    static Paycheck401k of_buffer(const Window401k& window);
};

// What the rows take of a paycheck's deduction.
struct Deduction401k {
    std::uint16_t number = 0;
    Decimal amount, employer;
    static Deduction401k of_buffer() { return {PRTRD.DEDNUMBER, PRTRD.AMOUNT, PRTRD.EMPLOYERAMOUNT}; }
};

// The paychecks a definition takes: those of its year, by check date (by period end for a range of
// period ends), and of those the ones of its period. The days of the year and of a quarter are
// worked out once, so that a paycheck is placed by its dates alone.
class Window401k {
  public:
    explicit Window401k(const PRLimitsRecord& def)
        : def_(def), year_(def.QUARTER == 5 || def.QUARTER == 6 ? year_of(def.DATETO) : def.W2YEAR, 1, 12) {
        if (def.QUARTER >= 1 && def.QUARTER <= 4)
            quarter_ = {def.W2YEAR, def.QUARTER * 3 - 2, def.QUARTER * 3};
    }
    bool in_year(const Paycheck401k& p) const {
        return year_.holds(def_.QUARTER == 5 ? p.period_end : p.check_date);
    }
    bool in_period(const Paycheck401k& p) const {
        if (def_.QUARTER == 0) return true;
        if (def_.QUARTER <= 4) return quarter_.holds(p.check_date);
        const Day d = def_.QUARTER == 5 ? p.period_end : p.check_date;
        return d >= def_.DATEFROM && d <= def_.DATETO;
    }

  private:
    // The months first to last of a year: the days between, or for a year the calendar does not
    // hold whole, the year and month of each date compared.
    struct Months {
        int year = 0, first = 1, last = 12;
        Day from = 0, to = 0;
        Months() = default;
        Months(int y, int f, int l)
            : year(y), first(f), last(l), from(make_date(f, 1, y)), to(last_day_of_month(l, y)) {}
        bool holds(Day d) const {
            if (from != 0 && to != 0) return d >= from && d <= to;
            return year_of(d) == year && month_of(d) >= first && month_of(d) <= last;
        }
    };
    const PRLimitsRecord& def_;
    Months year_, quarter_;
};

Paycheck401k Paycheck401k::of_buffer(const Window401k& window) {
    const PRTransRecord& check = PRTR;
    Paycheck401k p;
    p.trans = check.TransID;
    p.check_date = check.CheckDate;
    p.period_end = check.PeriodEndDate;
    p.gross = check.GrossPay;
    p.hours = check.RegHours.value() + check.OvtHours.value() + check.PremiumHours.value();
    p.of_year = window.in_year(p);
    p.of_period = p.of_year && window.in_period(p);
    return p;
}

// What the rows look up for every employee, read once per file: the deductions' plans (by their
// W-2 codes) and whether each is a percent of gross, and each employee's latest hire date among
// the employment periods.
struct Lookups401k {
    struct Deduction {
        core::Plan401k plan = core::Plan401k::No;
        bool percent_of_gross = false;
    };
    std::map<std::uint16_t, Deduction> deductions;
    std::unordered_map<std::uint32_t, Day> hires;
    // For many employees the year's paychecks and the period's deductions are read in one pass
    // each, rather than a read per employee and per paycheck.
    // An employee's paychecks: positions [from, from + count) of `grouped`.
    struct Group {
        std::uint32_t from = 0, count = 0;
    };
    bool whole_file = false;
    // Held flat, in the order read, and found through the employee's group: no list per
    // employee or paycheck to allocate and scatter over the heap.
    std::vector<Paycheck401k> paychecks;
    std::vector<std::uint32_t> grouped;  // positions in `paychecks`, each employee's together
    std::unordered_map<std::uint32_t, Group> groups;
    std::vector<Deduction401k> deductions_held;  // each paycheck's together, in the order read
    std::map<std::pair<std::uint32_t, std::uint16_t>, double> rates;  // the employees' deduction rates

    void read() {
        const data::FieldsRead deduction_fields(Access_PRDed(), {"DEDNUMBER", "BOX12CODE", "TYPE"});
        const data::FieldsRead period_fields(Access_PREmpTrm(), {"EMPLOYEEID", "HireDate"});
        for (Access_PRDed().Set(PRD_KEYDEDNUMBER); Access_PRDed().Next() == Level::Benign;) {
            const core::Box12Code* code = core::FindBox12Code(upper(trim(PRD.BOX12CODE.view())));
            deductions[PRD.DEDNUMBER] = {code ? code->plan_401k : core::Plan401k::No,
                                         trim(PRD.TYPE.view()) == "Percent of Gross"};
        }
        for (Access_PREmpTrm().Set(PRET_KEYEMPLOYEEID); Access_PREmpTrm().Next() == Level::Benign;) {
            Day& hire = hires[PRET.EMPLOYEEID];
            hire = std::max(hire, PRET.HireDate);
        }
    }
    void read_paychecks(const PRLimitsRecord& def, const Window401k& window) {
        whole_file = true;
        const data::FieldsRead rate_fields(Access_PREmpD(), {"EmployeeID", "DedNumber", "RATE"});
        const data::FieldsRead paycheck_fields(Access_PRTrans(), paycheck_fields_401k(def));
        const data::FieldsRead deduction_fields(Access_PRTDed(), k401kDeductionFields);
        for (Access_PREmpD().Set(PRED_KEYEMPLOYEEDED); Access_PREmpD().Next() == Level::Benign;)
            rates.emplace(std::pair{PRED.EmployeeID, PRED.DedNumber}, PRED.RATE);  // the first, as a fetch
        // One forward walk of each file in its stored order: an employee's paychecks, and a
        // paycheck's deductions, keep the order their keys give them (ties go by that order).
        // The period's paychecks by id, for their deductions.
        std::vector<Group*> group_of;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> in_the_period;
        const PRTransRecord& check = PRTR;
        // An employee's paychecks mostly follow one another.
        Group* last = nullptr;
        std::uint32_t last_employee = 0;
        for (Access_PRTrans().Set(); Access_PRTrans().Next() == Level::Benign;) {
            const Paycheck401k p = Paycheck401k::of_buffer(window);
            if (!p.of_year) continue;
            if (!last || check.EmployeeID != last_employee) {
                last = &groups[check.EmployeeID];
                last_employee = check.EmployeeID;
            }
            Group& g = *last;
            ++g.count;
            group_of.push_back(&g);
            if (p.of_period)
                in_the_period.emplace_back(static_cast<std::uint32_t>(p.trans),
                                           static_cast<std::uint32_t>(paychecks.size()));
            paychecks.push_back(p);
        }
        std::uint32_t next = 0;
        for (auto& [employee, g] : groups) {
            g.from = next;
            next += g.count;
            g.count = 0;
        }
        grouped.resize(paychecks.size());
        for (std::uint32_t p = 0; p < paychecks.size(); ++p) {
            Group& g = *group_of[p];
            grouped[g.from + g.count++] = p;
        }
        // In stored order the period's paychecks mostly come by id already.
        if (!std::is_sorted(in_the_period.begin(), in_the_period.end()))
            std::sort(in_the_period.begin(), in_the_period.end());
        std::vector<Deduction401k> taken;
        std::vector<std::uint32_t> taken_by;
        const auto take = [&] {
            const auto at = std::lower_bound(in_the_period.begin(), in_the_period.end(),
                                             std::pair{PRTRD.TRANSID, std::uint32_t{0}});
            if (at == in_the_period.end() || at->first != PRTRD.TRANSID) return;
            taken.push_back(Deduction401k::of_buffer());
            taken_by.push_back(at->second);
            ++paychecks[at->second].deductions_count;
        };
        if (in_the_period.size() * 2 > paychecks.size()) {
            for (Access_PRTDed().Set(); Access_PRTDed().Next() == Level::Benign;) take();
        } else {
            // A period inside the year (a pay date, a quarter): only its paychecks' deductions,
            // read by paycheck in runs of near ids. The key keeps a paycheck's deductions in
            // stored order.
            auto& deds = Access_PRTDed();
            for (std::size_t from = 0; from < in_the_period.size();) {
                std::size_t to = from;
                while (to + 1 < in_the_period.size() &&
                       in_the_period[to + 1].first - in_the_period[to].first <= k401kRunGap)
                    ++to;
                deds.Clear();
                PRTRD.TRANSID = in_the_period[from].first;
                deds.Set(PRTRD_KEYTRANSID, PRTRD_KEYTRANSID, {0, in_the_period[to].first});
                while (deds.Next() == Level::Benign && PRTRD.TRANSID <= in_the_period[to].first) take();
                from = to + 1;
            }
        }
        next = 0;
        for (Paycheck401k& p : paychecks) {
            p.deductions_from = next;
            next += p.deductions_count;
            p.deductions_count = 0;
        }
        deductions_held.resize(taken.size());
        for (std::size_t d = 0; d < taken.size(); ++d) {
            Paycheck401k& p = paychecks[taken_by[d]];
            deductions_held[p.deductions_from + p.deductions_count++] = taken[d];
        }
    }
    std::span<const Deduction401k> deductions_of(const Paycheck401k& p) const {
        return {deductions_held.data() + p.deductions_from, p.deductions_count};
    }
    // Paychecks whose ids lie this close are read in one run of the deductions' key.
    static constexpr std::uint32_t k401kRunGap = 64;
    // Latest hire date among the employee's employment periods (0 when none).
    Day latest_hire(std::uint32_t employee) const {
        const auto at = hires.find(employee);
        return at == hires.end() ? 0 : at->second;
    }
};

// What an employee's paychecks and deductions come to, for both layouts: the first layout's rates
// (the marker 99.99 for a deduction of another kind) and the second's.
// The sums start at cents, the places of all they add, so that no add has places to line up.
struct Figures401k {
    static inline const Decimal kNone = Decimal::from_scaled(0, 2);
    Decimal ytd_gross = kNone, ytd_hours = kNone, period_gross = kNone, period_hours = kNone, pretax = kNone,
            roth = kNone, match = kNone, loans = kNone;
    Decimal pretax_rate1, roth_rate1, pretax_rate2, roth_rate2;
};

// The rate of the employee's percent deduction, or the marker 99.99 for any other kind.
void take_rate(const Lookups401k& lookups, Decimal& style1_rate, Decimal& style2_rate, std::uint32_t employee,
               std::uint16_t ded, bool percent_of_gross) {
    if (style1_rate != Decimal(0)) return;
    if (!percent_of_gross) {
        style1_rate = Decimal::from_text("99.99");
        style2_rate = Decimal(0);
        return;
    }
    if (lookups.whole_file) {
        if (const auto at = lookups.rates.find({employee, ded}); at != lookups.rates.end())
            style1_rate = style2_rate = Decimal::from_double(at->second, 2);
        return;
    }
    Access_PREmpD().Clear();
    PRED.EmployeeID = employee;
    PRED.DedNumber = ded;
    if (Access_PREmpD().TryFetch(PRED_KEYEMPLOYEEDED) != Level::Benign) return;
    style1_rate = style2_rate = Decimal::from_double(PRED.RATE, 2);
}

// The employee's paycheck into its figures; its deductions are read unless the caller holds them.
void add_paycheck(const PRLimitsRecord& def, const Lookups401k& lookups, std::uint32_t employee,
                  const Paycheck401k& p, Figures401k& f,
                  std::optional<std::span<const Deduction401k>> deductions = std::nullopt) {
    f.ytd_hours = f.ytd_hours + p.hours;
    f.ytd_gross = f.ytd_gross + p.gross;
    if (!p.of_period) return;
    f.period_gross = f.period_gross + p.gross;
    f.period_hours = f.period_hours + p.hours;
    const Decimal fringe_table = def.REFFROM;
    if (fringe_table != Decimal(0)) {
        auto& lines = Access_PRDetail();
        const data::FieldsRead line_fields(lines, {"TransID", "FRTable", "FRTotal"});
        lines.Clear();
        PRDET.TransID = p.trans;
        lines.Set(PRDET_KEYTRANSID, PRDET_KEYTRANSID, {1});
        while (lines.Next() == Level::Benign && PRDET.TransID == p.trans)
            if (Decimal(static_cast<std::int64_t>(PRDET.FRTable)) == fringe_table &&
                PRDET.FRTotal != Decimal(0))
                f.match = f.match + PRDET.FRTotal;
    }
    const auto add_deduction = [&](const Deduction401k& d) {
        const auto ded = lookups.deductions.find(d.number);
        if (ded == lookups.deductions.end()) return;
        const core::Plan401k plan = ded->second.plan;
        if (plan != core::Plan401k::No) {
            const bool pretax = plan == core::Plan401k::Pretax;
            Decimal& amount = pretax ? f.pretax : f.roth;
            amount = amount + d.amount;
            take_rate(lookups, pretax ? f.pretax_rate1 : f.roth_rate1, pretax ? f.pretax_rate2 : f.roth_rate2,
                      employee, d.number, ded->second.percent_of_gross);
            f.match = f.match + d.employer;
        } else if (Decimal(static_cast<std::int64_t>(d.number)) == def.REFTO.value()) {
            f.loans = f.loans + d.amount;
        }
    };
    if (deductions) {
        for (const Deduction401k& d : *deductions) add_deduction(d);
        return;
    }
    auto& deds = Access_PRTDed();
    const data::FieldsRead deduction_fields(deds, k401kDeductionFields);
    deds.Clear();
    PRTRD.TRANSID = static_cast<std::uint32_t>(p.trans);
    deds.Set(PRTRD_KEYTRANSID, PRTRD_KEYTRANSID, {1});
    while (deds.Next() == Level::Benign && PRTRD.TRANSID == static_cast<std::uint32_t>(p.trans))
        add_deduction(Deduction401k::of_buffer());
}

std::string_view without_trailing_blanks(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// An employee as the walk met it: what the layouts take of its row (its texts, without trailing
// blanks, in the run's one buffer of texts) and its figures. Each row is built from it once, in
// its place in the sorted order, so no row is moved.
struct Staged401k {
    enum Text : std::uint8_t {
        kLast,
        kFirst,
        kMiddle,
        kFullName,
        kGender,
        kAddress1,
        kAddress2,
        kCity,
        kState,
        kZip,
        kPhone,
        kEmail,
        kTexts
    };
    std::uint32_t employee_id = 0;
    std::int32_t ssn = 0;
    Day birth = 0, hire = 0, termination = 0, rehire = 0;
    bool married = false;
    std::uint32_t texts_at = 0;
    std::array<std::uint16_t, kTexts> ends{};  // where each text ends, from texts_at
    Decimal salary;
    Figures401k figures;

    std::string_view text(const std::string& texts, Text which) const {
        const std::size_t from = which == 0 ? 0 : ends[static_cast<std::size_t>(which - 1)];
        return std::string_view(texts).substr(texts_at + from, ends[which] - from);
    }
    // Withheld deferrals must reach the plan: a salaried deferrer without hours stays in.
    bool in_first_layout() const {
        return !(figures.ytd_hours.is_zero() && figures.pretax.is_zero() && figures.roth.is_zero() &&
                 figures.match.is_zero());
    }
};

// The employee in the PRE buffer, its figures from its paychecks.
void stage_employee(const PRLimitsRecord& def, const Window401k& window, const Lookups401k& lookups,
                    std::vector<Staged401k>& staged, std::string& texts) {
    const PREmpRecord& e = PRE;
    Staged401k& s = staged.emplace_back();
    s.employee_id = e.EmployeeID;
    s.ssn = e.SSN;
    s.birth = e.BirthDate;
    s.hire = lookups.latest_hire(e.EmployeeID);
    s.termination = s.hire != 0 ? e.TerminationDate : 0;
    s.rehire = e.ReHireDate;
    s.married = e.MaritalStatus != 0;
    s.texts_at = static_cast<std::uint32_t>(texts.size());
    const auto put = [&](Staged401k::Text which, std::string_view text) {
        texts.append(text);
        s.ends[which] = static_cast<std::uint16_t>(texts.size() - s.texts_at);
    };
    put(Staged401k::kLast, without_trailing_blanks(e.LastName.view()));
    put(Staged401k::kFirst, without_trailing_blanks(e.FirstName.view()));
    put(Staged401k::kMiddle, without_trailing_blanks(utf8_prefix(e.Middle.view(), 10)));
    put(Staged401k::kFullName, without_trailing_blanks(e.FullName.view()));
    const std::string_view sex = e.Sex.view();
    const std::size_t first = sex.find_first_not_of(' ');
    put(Staged401k::kGender, first == std::string_view::npos ? std::string_view() : sex.substr(first, 1));
    put(Staged401k::kAddress1, without_trailing_blanks(e.Address1.view()));
    put(Staged401k::kAddress2, without_trailing_blanks(e.Address2.view()));
    put(Staged401k::kCity, without_trailing_blanks(e.City.view()));
    put(Staged401k::kState, without_trailing_blanks(e.State.view()));
    put(Staged401k::kZip, without_trailing_blanks(e.Zip.view()));
    put(Staged401k::kPhone, digits_of(e.Phone2.view()));
    put(Staged401k::kEmail, without_trailing_blanks(e.Email.view()));
    const std::string pay_type = trim(e.PayType.view());
    if (text_equal(pay_type, "Salary"))
        s.salary = e.YearlySalary;
    else if (text_equal(pay_type, "Hourly"))
        s.salary = Decimal::from_double(e.RegularRate, 4) * Decimal(2080);
    s.salary = s.salary.rounded(2);

    if (lookups.whole_file) {
        if (const auto at = lookups.groups.find(s.employee_id); at != lookups.groups.end())
            for (std::uint32_t k = 0; k < at->second.count; ++k) {
                const Paycheck401k& p = lookups.paychecks[lookups.grouped[at->second.from + k]];
                add_paycheck(def, lookups, s.employee_id, p, s.figures, lookups.deductions_of(p));
            }
    } else {
        auto& checks = Access_PRTrans();
        const data::FieldsRead paycheck_fields(checks, paycheck_fields_401k(def));
        checks.Clear();
        PRTR.EmployeeID = s.employee_id;
        checks.Set(PRTR_KEYEMPLOYEEID, PRTR_KEYEMPLOYEEID, {1});
        while (checks.Next() == Level::Benign && PRTR.EmployeeID == s.employee_id) {
            const Paycheck401k p = Paycheck401k::of_buffer(window);
            if (p.of_year) add_paycheck(def, lookups, s.employee_id, p, s.figures);
        }
    }
}

// What every row of the file shares, worked out once.
struct Shared401k {
    std::string plan, company_phone;
    Day pay_date = 0;
    bool show_ssn = false;
};

void build_style1(const Staged401k& s, const std::string& texts, const Shared401k& shared, Style1Row& a) {
    using T = Staged401k;
    const auto text = [&](T::Text which) { return s.text(texts, which); };
    const auto cut_text = [&](T::Text which, std::size_t width) {
        return without_trailing_blanks(utf8_prefix(s.text(texts, which), width));
    };
    const Figures401k& f = s.figures;
    a.employee_id = s.employee_id;
    a.plan = shared.plan;
    // Empty when there is none or the user may not see it.
    a.ssn = shared.show_ssn ? core::SsnDigits(s.ssn) : "";
    a.pay_date = shared.pay_date;
    a.last = text(T::kLast);
    a.first = text(T::kFirst);
    a.full_name = text(T::kFullName);
    a.gender = text(T::kGender);
    a.birth = s.birth;
    a.hire = s.hire;
    a.termination = s.termination;
    a.rehire = s.rehire;
    a.address1 = cut_text(T::kAddress1, 40);
    a.address2 = cut_text(T::kAddress2, 40);
    a.city = cut_text(T::kCity, 28);
    a.state = text(T::kState);
    a.zip = text(T::kZip);
    a.marital = s.married ? "M" : "S";
    a.phone = text(T::kPhone);
    a.work_phone = shared.company_phone;
    a.email = text(T::kEmail);
    a.period_gross = f.period_gross;
    a.period_hours = f.period_hours;
    a.ytd_gross = f.ytd_gross;
    a.ytd_hours = f.ytd_hours;
    a.pretax_rate = f.pretax_rate1;
    a.pretax = f.pretax;
    a.roth_rate = f.roth_rate1;
    a.roth = f.roth;
    a.match = f.match;
    a.loans = f.loans;
}

void build_style2(const Staged401k& s, const std::string& texts, const Shared401k& shared, Style2Row& b) {
    using T = Staged401k;
    const auto text = [&](T::Text which) { return s.text(texts, which); };
    const Figures401k& f = s.figures;
    b.employee_id = s.employee_id;
    b.ssn = shared.show_ssn ? core::SsnFormatted(s.ssn) : "";
    b.full_name = text(T::kFullName);
    b.birth = s.birth;
    b.hire = s.hire;
    b.salary = s.salary;
    b.hours = f.period_hours;
    b.gross = f.period_gross;
    b.pretax = f.pretax;
    b.roth = f.roth;
    b.match = f.match;
    b.pretax_rate = f.pretax_rate2;
    b.roth_rate = f.roth_rate2;
    b.address1 = text(T::kAddress1);
    b.address2 = text(T::kAddress2);
    b.city = text(T::kCity);
    b.state = text(T::kState);
    b.zip = text(T::kZip);
    b.last = text(T::kLast);
    b.first = text(T::kFirst);
    b.middle = text(T::kMiddle);
}

// The first 16 bytes of a text as two numbers that order as the bytes do, a shorter text padded
// with zeros: two texts whose keys differ order as their keys, so the sort compares the rows only
// where the keys tie, and its compares stay within one small list.
struct NameKey401k {
    std::uint64_t high = 0, low = 0;
    explicit NameKey401k(std::string_view text) {
        for (std::size_t i = 0; i < 16; ++i) {
            const std::uint64_t byte = i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
            (i < 8 ? high : low) |= byte << (8 * (7 - i % 8));
        }
    }
    auto operator<=>(const NameKey401k&) const = default;
};

// The staged employees' positions in a stable order by last name first (its key in last_names),
// then as `less` orders.
template <typename Less>
std::vector<std::uint32_t> sorted_401k(const std::vector<Staged401k>& staged,
                                       const std::vector<NameKey401k>& last_names, Less less) {
    struct Keyed {
        NameKey401k key;
        std::uint32_t at;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(staged.size());
    for (std::size_t i = 0; i < staged.size(); ++i)
        keyed.push_back({last_names[i], static_cast<std::uint32_t>(i)});
    std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
        if (a.key != b.key) return a.key < b.key;
        return less(staged[a.at], staged[b.at]);
    });
    std::vector<std::uint32_t> order(staged.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = keyed[i].at;
    return order;
}

}  // namespace

bool Build401kRows(Export401kRows& rows, std::int64_t one_pass_from) {
    rows = {};
    // The rows are only read: one snapshot serves every statement.
    const data::ReadSnapshot snapshot;
    Access_PRLimits().UseFile();
    Access_PRLimits().Clear();
    PRLIM.LimitID = static_cast<std::uint32_t>(std::strtoul(trim(ReportFilter.view()).c_str(), nullptr, 10));
    if (Access_PRLimits().TryFetch(PRLIM_KEYLIMITID) != Level::Benign) {
        message("The report definition " + trim(ReportFilter.view()) + " no longer exists.", k401kTitle,
                Icon::Exclamation);
        return false;
    }
    const PRLimitsRecord def = PRLIM;
    Shared401k shared;
    shared.show_ssn = core::UserHasRight(&UserFileRecord::ViewConfidential);
    shared.company_phone = digits_of(SYS.PHONE.view());
    shared.plan = clip(def.JobFrom.view());
    shared.pay_date = pay_date_of(def);
    for (auto* f : {&Access_PREmp(), &Access_PREmpTrm(), &Access_PRTrans(), &Access_PRDetail(),
                    &Access_PRTDed(), &Access_PRDed(), &Access_PREmpD()})
        f->UseFile();

    core::EmployeeSelection s;
    s.mode = static_cast<core::EmployeeSelection::Mode>(std::min<int>(def.SELECTEDEMPLOYEES, 2));
    s.by_id = trim(def.PRINTORDER.view()) == "N";
    s.from_id = def.EMPLOYEEFROM;
    s.to_id = def.EMPLOYEETO;
    s.stored_name_from = clip(def.NameFrom.view());
    s.stored_name_to = clip(def.NameTo.view());
    s.limit_id = def.LimitID;
    s.include_inactive = def.PRINTINACTIVE == 1;
    s.fields = {"SSN",          "FullName",      "Sex",      "BirthDate", "TerminationDate",
                "ReHireDate",   "Address1",      "Address2", "City",      "State",
                "Zip",          "MaritalStatus", "Phone2",   "Email",     "PayType",
                "YearlySalary", "RegularRate"};
    Lookups401k lookups;
    lookups.read();
    using Mode = core::EmployeeSelection::Mode;
    const std::int64_t employees = s.mode == Mode::Range && s.by_id ? Access_PREmp().Records() : 0;
    core::EmployeeWalk walk(s);
    if (!walk.start()) return false;
    const Window401k window(def);
    if (walk.expected() >= one_pass_from) lookups.read_paychecks(def, window);
    std::vector<Staged401k> staged;
    std::string texts;
    if (walk.expected() > 0) staged.reserve(static_cast<std::size_t>(walk.expected()));
    // By id over most of the file: the employees in stored order, without the key's look-ups. The
    // rows are sorted by name below, ties by id as the key gives them (and then in stored order).
    const bool stored_order = s.by_id && (s.mode != Mode::Range || walk.expected() * 2 >= employees);
    if (stored_order) Access_PREmp().Set();
    const auto next_employee = [&] {
        if (!stored_order) return walk.next();
        while (Access_PREmp().Next() == Level::Benign)
            if ((s.mode != Mode::Range || (PRE.EmployeeID >= s.from_id && PRE.EmployeeID <= s.to_id)) &&
                walk.takes())
                return true;
        return false;
    };
    while (next_employee()) {
        // Executives come only when the definition asks for them, and only to a user who may see them.
        if (PRE.Executive == 1 && def.OTHERINCOME != 1) continue;
        stage_employee(def, window, lookups, staged, texts);
    }
    const bool by_id = s.by_id;
    const auto name_of = [&texts](const Staged401k& e, Staged401k::Text which) {
        return e.text(texts, which);
    };
    // Both layouts go by last name first.
    std::vector<NameKey401k> last_names;
    last_names.reserve(staged.size());
    for (const Staged401k& e : staged) last_names.emplace_back(name_of(e, Staged401k::kLast));
    const std::vector<std::uint32_t> order1 =
        sorted_401k(staged, last_names, [&](const Staged401k& x, const Staged401k& y) {
            if (const int c = name_of(x, Staged401k::kLast).compare(name_of(y, Staged401k::kLast)))
                return c < 0;
            if (const int c = name_of(x, Staged401k::kFirst).compare(name_of(y, Staged401k::kFirst)))
                return c < 0;
            return by_id && x.employee_id < y.employee_id;
        });
    std::size_t in_first = 0;
    for (const Staged401k& e : staged) in_first += e.in_first_layout() ? 1 : 0;
    rows.style1.reserve(in_first);
    for (const std::uint32_t i : order1)
        if (staged[i].in_first_layout()) build_style1(staged[i], texts, shared, rows.style1.emplace_back());
    const std::vector<std::uint32_t> order2 =
        sorted_401k(staged, last_names, [&](const Staged401k& x, const Staged401k& y) {
            if (const int c = name_of(x, Staged401k::kLast).compare(name_of(y, Staged401k::kLast)))
                return c < 0;
            if (const int c = name_of(x, Staged401k::kFirst).compare(name_of(y, Staged401k::kFirst)))
                return c < 0;
            if (const int c = name_of(x, Staged401k::kMiddle).compare(name_of(y, Staged401k::kMiddle)))
                return c < 0;
            return by_id && x.employee_id < y.employee_id;
        });
    rows.style2.reserve(staged.size());
    for (const std::uint32_t i : order2) build_style2(staged[i], texts, shared, rows.style2.emplace_back());
    return true;
}

// ----- the columns of the file and of the window's lists, one table per layout -----

namespace {

// Every field quoted; the file is opened in a spreadsheet, so a formula is guarded.
std::string csv_field_401k(std::string_view text) {
    return csv_field(text, CsvQuote::Always, CsvReader::Spreadsheet);
}

std::string date_field(Day d) {
    return trim(format_date(d, "@d02b"));
}
std::string amount_field(const Decimal& v) {
    return trim(format(v, "@n-18.2"));
}
std::string rate_field(const Decimal& v) {
    return trim(format(v, "@n-18.2b"));
}

std::string list_rate(const Decimal& v) {
    return v == Decimal(0) ? std::string() : trim(format(v, "@n7.2")) + "%";
}

// One column of a layout: the file's field under its header, and the window's list column
// (an empty heading keeps it at zero width).
template <typename Row>
struct Column {
    const char* header;
    const char* heading;
    const char* picture;
    int width;
    std::string (*text)(const Row&);
    Value (*value)(const Row&);
};

using C1 = Column<Style1Row>;
constexpr C1 kStyle1Columns[] = {
    {"Plan Number", "Plan Number", "@s20", 50, [](const Style1Row& r) { return r.plan; },
     [](const Style1Row& r) { return Value(r.plan); }},
    {"Social Security Number", "SSN", "@s12", 45, [](const Style1Row& r) { return r.ssn; },
     [](const Style1Row& r) { return Value(r.ssn); }},
    {"Pay Date", "Pay Date", "@d02", 45, [](const Style1Row& r) { return date_field(r.pay_date); },
     [](const Style1Row& r) { return Value(static_cast<long long>(r.pay_date)); }},
    {"Employee Last Name", "Last Name", "@s20", 60, [](const Style1Row& r) { return r.last; },
     [](const Style1Row& r) { return Value(r.last); }},
    {"Employee First Name", "First Name", "@s20", 60, [](const Style1Row& r) { return r.first; },
     [](const Style1Row& r) { return Value(r.first); }},
    {"Gender", "Gender", "@s1", 25, [](const Style1Row& r) { return r.gender; },
     [](const Style1Row& r) { return Value(r.gender); }},
    {"Birth Date", "Birth Date", "@d02b", 45, [](const Style1Row& r) { return date_field(r.birth); },
     [](const Style1Row& r) { return Value(static_cast<long long>(r.birth)); }},
    {"Original Hire Date", "Hire Date", "@d02b", 45, [](const Style1Row& r) { return date_field(r.hire); },
     [](const Style1Row& r) { return Value(static_cast<long long>(r.hire)); }},
    {"Termination Date", "Termination Date", "@d02b", 45,
     [](const Style1Row& r) { return date_field(r.termination); },
     [](const Style1Row& r) { return Value(static_cast<long long>(r.termination)); }},
    {"Rehire Date", "Rehire Date", "@d02b", 45, [](const Style1Row& r) { return date_field(r.rehire); },
     [](const Style1Row& r) { return Value(static_cast<long long>(r.rehire)); }},
    {"Address Line 1", "Address 1", "@s40", 80, [](const Style1Row& r) { return r.address1; },
     [](const Style1Row& r) { return Value(r.address1); }},
    {"Address Line 2", "Address 2", "@s40", 80, [](const Style1Row& r) { return r.address2; },
     [](const Style1Row& r) { return Value(r.address2); }},
    {"City", "City", "@s28", 60, [](const Style1Row& r) { return r.city; },
     [](const Style1Row& r) { return Value(r.city); }},
    {"State Code", "State", "@s2", 25, [](const Style1Row& r) { return r.state; },
     [](const Style1Row& r) { return Value(r.state); }},
    {"Zip Code", "Zip", "@s10", 40, [](const Style1Row& r) { return r.zip; },
     [](const Style1Row& r) { return Value(r.zip); }},
    {"Marital Status", "Marital Status", "@s1", 25, [](const Style1Row& r) { return r.marital; },
     [](const Style1Row& r) { return Value(r.marital); }},
    {"Division", "", "@s4", 0, [](const Style1Row&) { return std::string("0001"); },
     [](const Style1Row&) { return Value(std::string("0001")); }},
    {"Statement Language Indicator", "", "@s10", 0, [](const Style1Row&) { return std::string(); },
     [](const Style1Row&) { return Value(std::string()); }},
    {"Excluded Class", "", "@s10", 0, [](const Style1Row&) { return std::string(); },
     [](const Style1Row&) { return Value(std::string()); }},
    {"Excluded Class Effective Date", "", "@d02b", 0, [](const Style1Row&) { return std::string(); },
     [](const Style1Row&) { return Value(0LL); }},
    {"Union Member", "", "@s10", 0, [](const Style1Row&) { return std::string(); },
     [](const Style1Row&) { return Value(std::string()); }},
    {"Union Member Effective Date", "", "@d02b", 0, [](const Style1Row&) { return std::string(); },
     [](const Style1Row&) { return Value(0LL); }},
    {"Home/Cellular Telephone Number", "Phone", "@s20", 50, [](const Style1Row& r) { return r.phone; },
     [](const Style1Row& r) { return Value(r.phone); }},
    {"Work Telephone Number", "", "@s20", 0, [](const Style1Row& r) { return r.work_phone; },
     [](const Style1Row& r) { return Value(r.work_phone); }},
    {"Email Address", "Email", "@s100", 80, [](const Style1Row& r) { return r.email; },
     [](const Style1Row& r) { return Value(r.email); }},
    {"Worksite Web Access Indicator", "", "@s10", 0, [](const Style1Row&) { return std::string("Y"); },
     [](const Style1Row&) { return Value(std::string("Y")); }},
    {"Period Plan Compensation", "Period Plan Comp", "@n-11.2", 50,
     [](const Style1Row& r) { return amount_field(r.period_gross); },
     [](const Style1Row& r) { return Value(r.period_gross); }},
    {"Period Gross Compensation", "Period Gross", "@n-11.2", 50,
     [](const Style1Row& r) { return amount_field(r.period_gross); },
     [](const Style1Row& r) { return Value(r.period_gross); }},
    {"Period Taxable Compensation", "", "@n-11.2", 0,
     [](const Style1Row&) { return amount_field(Decimal(0)); },
     [](const Style1Row&) { return Value(Decimal(0)); }},
    {"Period Plan Hours", "Period Hours", "@n-11.2", 50,
     [](const Style1Row& r) { return amount_field(r.period_hours); },
     [](const Style1Row& r) { return Value(r.period_hours); }},
    {"YTD Plan Compensation", "YTD Plan Comp", "@n-11.2", 50,
     [](const Style1Row& r) { return amount_field(r.ytd_gross); },
     [](const Style1Row& r) { return Value(r.ytd_gross); }},
    {"YTD Gross Compensation", "YTD Gross", "@n-11.2", 50,
     [](const Style1Row& r) { return amount_field(r.ytd_gross); },
     [](const Style1Row& r) { return Value(r.ytd_gross); }},
    {"YTD Taxable Compensation", "", "@s20", 0, [](const Style1Row&) { return amount_field(Decimal(0)); },
     [](const Style1Row&) { return Value(std::string()); }},
    {"YTD Plan Hours", "YTD Hours", "@n-11.2", 50,
     [](const Style1Row& r) { return amount_field(r.ytd_hours); },
     [](const Style1Row& r) { return Value(r.ytd_hours); }},
    {"EE Pre-tax Deferral Rate", "401k Rate", "@s8", 35,
     [](const Style1Row& r) { return rate_field(r.pretax_rate); },
     [](const Style1Row& r) { return Value(list_rate(r.pretax_rate)); }},
    {"EE Pre-tax Deferral Amount", "401k Amount", "@n-11.2", 50,
     [](const Style1Row& r) { return amount_field(r.pretax); },
     [](const Style1Row& r) { return Value(r.pretax); }},
    {"EE Roth(k) After-tax Deferral Rate", "Roth 401k Rate", "@s8", 35,
     [](const Style1Row& r) { return rate_field(r.roth_rate); },
     [](const Style1Row& r) { return Value(list_rate(r.roth_rate)); }},
    {"EE Roth(k) After-tax Deferral Amount", "Roth 401k Amount", "@n-11.2", 50,
     [](const Style1Row& r) { return amount_field(r.roth); },
     [](const Style1Row& r) { return Value(r.roth); }},
    {"ER Safe Harbor Match", "Employer Match", "@n-11.2", 50,
     [](const Style1Row& r) { return amount_field(r.match); },
     [](const Style1Row& r) { return Value(r.match); }},
    {"ER Profit Sharing Amount", "Profit Sharing", "@n-11.2", 50,
     [](const Style1Row&) { return amount_field(Decimal(0)); },
     [](const Style1Row&) { return Value(Decimal(0)); }},
    {"Loan Number", "", "@n_5", 0, [](const Style1Row&) { return std::string(); },
     [](const Style1Row&) { return Value(0LL); }},
    {"Loan Repayments", "Loan Repayments", "@n-11.2", 50,
     [](const Style1Row& r) { return amount_field(r.loans); },
     [](const Style1Row& r) { return Value(r.loans); }},
};

using C2 = Column<Style2Row>;
constexpr C2 kStyle2Columns[] = {
    {"SSN", "SSN", "@s11", 45, [](const Style2Row& r) { return r.ssn; },
     [](const Style2Row& r) { return Value(r.ssn); }},
    {"Employee Name", "Full Name", "@s60", 80, [](const Style2Row& r) { return r.full_name; },
     [](const Style2Row& r) { return Value(r.full_name); }},
    {"Birth Date", "Birth Date", "@d01b", 45, [](const Style2Row& r) { return date_field(r.birth); },
     [](const Style2Row& r) { return Value(static_cast<long long>(r.birth)); }},
    {"Hire Date", "Hire Date", "@d01b", 45, [](const Style2Row& r) { return date_field(r.hire); },
     [](const Style2Row& r) { return Value(static_cast<long long>(r.hire)); }},
    {"Annual Salary", "Annual Salary", "@n-21.2b", 55,
     [](const Style2Row& r) { return amount_field(r.salary); },
     [](const Style2Row& r) { return Value(r.salary); }},
    {"Hours", "Hours", "@n-21.2b", 50, [](const Style2Row& r) { return amount_field(r.hours); },
     [](const Style2Row& r) { return Value(r.hours); }},
    {"Total Comp", "Total Comp", "@n-21.2b", 55, [](const Style2Row& r) { return amount_field(r.gross); },
     [](const Style2Row& r) { return Value(r.gross); }},
    {"Eligible Comp", "Eligible Comp", "@n-21.2b", 55,
     [](const Style2Row& r) { return amount_field(r.gross); },
     [](const Style2Row& r) { return Value(r.gross); }},
    {"PreTax Contribution", "Pre Tax Contribution", "@n-21.2b", 55,
     [](const Style2Row& r) { return amount_field(r.pretax); },
     [](const Style2Row& r) { return Value(r.pretax); }},
    {"Roth Contribution", "Roth Contribution", "@n-21.2b", 55,
     [](const Style2Row& r) { return amount_field(r.roth); },
     [](const Style2Row& r) { return Value(r.roth); }},
    {"Employer Match", "Employer Match", "@n-21.2b", 55,
     [](const Style2Row& r) { return amount_field(r.match); },
     [](const Style2Row& r) { return Value(r.match); }},
    {"Prevailing Wage Contribution", "Prevailing Wage Contribution", "@n-21.2b", 55,
     [](const Style2Row&) { return amount_field(Decimal(0)); },
     [](const Style2Row&) { return Value(Decimal(0)); }},
    {"PreTax Contribution Rate", "Contribution Rate Pre Tax", "@n-21.2b", 55,
     [](const Style2Row& r) { return amount_field(r.pretax_rate); },
     [](const Style2Row& r) { return Value(r.pretax_rate); }},
    {"Roth Contribution Rate", "Contribution Rate Roth", "@n-21.2b", 55,
     [](const Style2Row& r) { return amount_field(r.roth_rate); },
     [](const Style2Row& r) { return Value(r.roth_rate); }},
    {"Address 1", "Address 1", "@s50", 80, [](const Style2Row& r) { return r.address1; },
     [](const Style2Row& r) { return Value(r.address1); }},
    {"Address 2", "Address 2", "@s50", 80, [](const Style2Row& r) { return r.address2; },
     [](const Style2Row& r) { return Value(r.address2); }},
    {"City", "City", "@s50", 60, [](const Style2Row& r) { return r.city; },
     [](const Style2Row& r) { return Value(r.city); }},
    {"State", "State", "@s2", 25, [](const Style2Row& r) { return r.state; },
     [](const Style2Row& r) { return Value(r.state); }},
    {"Zip", "Zip", "@s10", 40, [](const Style2Row& r) { return r.zip; },
     [](const Style2Row& r) { return Value(r.zip); }},
};

template <typename Row, std::size_t N>
std::vector<std::string> file_lines(const Column<Row> (&fields)[N], const std::vector<Row>& rows,
                                    bool header) {
    std::vector<std::string> lines;
    auto join = [&](auto&& cell) {
        std::string line;
        for (std::size_t i = 0; i < N; ++i)
            line += std::string(i ? "," : "") + csv_field_401k(trim(cell(fields[i])));
        lines.push_back(std::move(line));
    };
    if (header) join([](const Column<Row>& f) { return std::string(f.header); });
    for (const Row& r : rows) join([&r](const Column<Row>& f) { return f.text(r); });
    return lines;
}

}  // namespace

std::vector<std::string> Style1Lines(const std::vector<Style1Row>& rows, bool header) {
    return file_lines(kStyle1Columns, rows, header);
}
std::vector<std::string> Style2Lines(const std::vector<Style2Row>& rows, bool header) {
    return file_lines(kStyle2Columns, rows, header);
}

// ----- the window -----

namespace {

template <typename Row, std::size_t N>
std::vector<Value> list_values(const Column<Row> (&columns)[N], const Row& r) {
    std::vector<Value> out;
    out.reserve(N);
    for (const Column<Row>& c : columns) out.push_back(c.value(r));
    return out;
}

template <typename Row, std::size_t N>
void add_list_columns(framework::Control& list, const Column<Row> (&columns)[N]) {
    for (const Column<Row>& c : columns)
        list.columns.push_back({.heading = c.heading, .width = c.width, .picture = c.picture});
}

std::string local_path(std::string_view name) {
    std::string p = clip(name);
    std::replace(p.begin(), p.end(), '\\', '/');
    return p;
}

// Writes the lines beside the target and puts the whole file in its place, readable by its owner
// only (it holds Social Security numbers). False after telling the person why nothing was written.
bool write_export_file(const std::string& path, const std::vector<std::string>& lines) {
    if (!may_replace(path, "the 401k file", k401kTitle)) return false;
    std::string bytes;
    for (const auto& l : lines) bytes += l + "\r\n";
    if (const FileResult r = write_whole_file(path, bytes); !r.ok()) {
        message(r.message + " Creating File", k401kTitle, Icon::Exclamation);
        return false;
    }
    return true;
}

}  // namespace

class View401kExportFile final : public framework::WindowManager {
  public:
    View401kExportFile() : WindowManager("View401kExportFile", "P68$WINDOW") {
        using framework::ControlKind;
        window_.title = k401kTitle;
        const int sheet = window_.add(ControlKind::Sheet, "?SHEET1").number();
        const int tab1 = window_.add(ControlKind::Tab, "?TAB1", "Style 1", sheet).number();
        window_.add(ControlKind::List, "?LIST1", "", tab1);
        const int tab2 = window_.add(ControlKind::Tab, "?TAB2", "Style 2", sheet).number();
        window_.add(ControlKind::List, "?LIST2", "", tab2);
        window_.add(ControlKind::Check, "?EXPORTHEADER", "Export a Header Record");
        window_.add(ControlKind::Button, "?EXPORT", "&Export");
        window_.add(ControlKind::Button, "?CLOSE", "&Close");
        add_list_columns(control("?LIST1"), kStyle1Columns);
        add_list_columns(control("?LIST2"), kStyle2Columns);
        control("?EXPORTHEADER").bind(framework::bind(header_));
        set_close_control("?CLOSE");
        press_on_key(framework::key::F10, "?CLOSE");
    }

    int init() override {
        const int rc = WindowManager::init();
        list1_ = std::make_unique<framework::QueueList>(*this, "?LIST1");
        list2_ = std::make_unique<framework::QueueList>(*this, "?LIST2");
        if (Build401kRows(rows_)) {
            export_name_ = local_path(PRLIM.W2Filename.view());
            for (const auto& r : rows_.style1) list1_->add({list_values(kStyle1Columns, r), {}});
            for (const auto& r : rows_.style2) list2_->add({list_values(kStyle2Columns, r), {}});
            if (list1_->size() > 0) list1_->select(1);
        }
        return rc;
    }

    int take_accepted() override {
        if (window_.control(field()).name() == "?EXPORT") export_file();
        return WindowManager::take_accepted();
    }

  private:
    void export_file() {
        window_.update();
        if (export_name_.empty()) {
            message("The definition names no file for the 401k information.", k401kTitle, Icon::Exclamation);
            return;
        }
        const bool style2 = control("?SHEET1").choice == 2;
        const auto lines =
            style2 ? Style2Lines(rows_.style2, header_ != 0) : Style1Lines(rows_.style1, header_ != 0);
        if (!write_export_file(export_name_, lines)) return;
        // the file is written whatever the viewer does: say so, not only why it did not show
        if (!open_document(export_name_).ok())
            message("The file " + export_name_ + " was written; no program to show it was found.", k401kTitle,
                    Icon::Information);
    }

    Export401kRows rows_;
    std::unique_ptr<framework::QueueList> list1_, list2_;
    std::string export_name_;
    std::uint8_t header_ = 1;
};

QALPR_WINDOW(View401kExportFile, Window);

}  // namespace qal::reports::earnings
