/*
 * Moves a paycheck's amounts into the running sums kept on other rows. Tables of figures name each
 * amount's field stem and the periods it feeds, and one routine turns them into additions on the
 * employee, state and locality rows. The work goes through the shared record buffers (PRE, PRES,
 * PREL and so on), so each row is fetched, changed and saved before the next one is loaded. For a
 * payment, paid_year has to run before the prior figures move and add_paid_to_date after, since it
 * sums the moved state rows. Set-up sums and job charges are gathered in memory and reach their
 * rows only when write is called. Most failed saves surface as WriteFailed.
 */
#include "platform/siblings/posting/accumulators.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "platform/data/records/JCCOST.h"
#include "platform/data/records/PRDDep.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PREmpL.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRLocal.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTDed.h"
#include "platform/siblings/posting/paycheck_source.h"

namespace qal::posting {

using data::Level;

namespace {

// Which running sums a figure feeds.
enum Slot : unsigned { W = 1, M = 2, Q = 4, Y = 8 };

// Adds d to a field when the file has it.
void add(data::FileManager& f, const std::string& field, const Decimal& d) {
    if (d.is_zero()) return;
    if (const auto v = f.Get(field)) f.Put(field, Value{v->as_decimal() + d});
}

// Leaves a file without the field alone, so callers can run through whole lists of stems without
// checking which combinations exist.
void zero(data::FileManager& f, const std::string& field) {
    if (f.Get(field)) f.Put(field, Value{Decimal{}});
}

// One amount and where it goes: the stem is the field name without its period prefix, the slots
// say which prefixes apply. The stem must be a string literal, because sum_field remembers fields
// by the stem's address.
struct Figure {
    const char* stem;
    unsigned slots;
    Decimal value;
};

// The field of a running sum (lead + stem) in the file, null when it has none: looked up once,
// as every paycheck adds to the same few. Leads and stems are the literals below.
const data::FieldDef* sum_field(const data::FileDef& file, const char* lead, const char* stem) {
    using Name = std::tuple<const data::FileDef*, const char*, const char*>;
    // The key compares the addresses of lead and stem, not their text. A name built in a temporary
    // string could reuse an old address and get another field's entry, so such names go through
    // add() instead. Each thread has its own map, so no lock is needed.
    thread_local std::map<Name, const data::FieldDef*> found;
    // A field the file lacks is remembered too, as null, so the search by name is not repeated for
    // it.
    const auto [it, fresh] = found.try_emplace(Name{&file, lead, stem}, nullptr);
    if (fresh)
        if (const int i = data::find_field(file, std::string(lead) + stem); i >= 0)
            it->second = &file.fields[static_cast<std::size_t>(i)];
    return it->second;
}

// Adds d to the field, as add() does by name.
void add_to(data::FileManager& f, const data::FieldDef* field, const Decimal& d) {
    // The field must come from the definition of f's own file, because it is used to find the
    // place in f's buffer. Only the buffer changes here; the caller still has to save the row.
    if (!field || d.is_zero()) return;
    void* at = field->element(f.buffer());
    (void)field->codec->set(at, *field, Value{field->codec->get(at, *field).as_decimal() + d});
}

// Adds each figure to its slots' fields ("WTD" + stem, "MTD" + stem, "Q<q>" + stem, "YTD" + stem).
void apply(data::FileManager& f, const std::vector<Figure>& figures, unsigned slots, int quarter, int sign) {
    // Kept as literals so that sum_field can remember them. A quarter outside 1 to 4 has no
    // literal, which is why that branch builds the name and adds by name.
    static constexpr const char* kQuarters[] = {"Q1", "Q2", "Q3", "Q4"};
    const Decimal s{sign};
    const data::FileDef& file = f.file();
    for (const Figure& x : figures) {
        const Decimal d = x.value * s;
        // A sum moves only when both the caller and the figure ask for it. With slots M | Q | Y
        // (14) and a figure marked W | Y (9), 14 & 9 leaves 8, so only the YTD field changes.
        if (slots & x.slots & W) add_to(f, sum_field(file, "WTD", x.stem), d);
        if (slots & x.slots & M) add_to(f, sum_field(file, "MTD", x.stem), d);
        if (slots & x.slots & Q) {
            if (quarter >= 1 && quarter <= 4)
                add_to(f, sum_field(file, kQuarters[quarter - 1], x.stem), d);
            else
                add(f, "Q" + std::to_string(quarter) + x.stem, d);
        }
        if (slots & x.slots & Y) add_to(f, sum_field(file, "YTD", x.stem), d);
    }
}

// The fields the week's figures add to and the named others (field names as literals), in field
// order: all a week's posting changes of an employee's row.
std::vector<std::uint16_t> week_fields(const data::FileDef& file, const std::vector<Figure>& figures,
                                       std::span<const char* const> others) {
    std::vector<std::uint16_t> out;
    const auto take = [&](const data::FieldDef* field) {
        // The distance from the start of the field table is the field's index, the form in which
        // partial fetches and saves take their fields.
        if (field) out.push_back(static_cast<std::uint16_t>(field - file.fields.data()));
    };
    for (const Figure& x : figures)
        if (x.slots & W) take(sum_field(file, "WTD", x.stem));
    // These are full field names, so the lead is empty.
    for (const char* name : others) take(sum_field(file, "", name));
    // Sorting gives field order and puts equal indexes side by side, so a field that is both a
    // weekly sum and one of the others is listed once.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// The employee's own figures not kept by the posting's week and month sums of the paycheck.
std::vector<Figure> employee_figures(const PRTransRecord& t, const PaidFigures& f) {
    // Some amounts go by one stem for the week and another for the year, so they appear twice:
    // non_mc feeds WTDNonMCDed through the first entry and YTDNonMC through the second. Merging
    // such a pair would lose one of the sums, because a missing field is skipped silently.
    return {
        // Kept by the paycheck's own week and month sums; the year here.
        {"FedGross", Y, t.GrossPay + t.TXFringes},
        {"FedTax", Y, t.Federal},
        {"SocialSecurity", Y, t.SSWithheld},
        {"Medicare", Y, t.MCWithheld},
        {"RegHours", Y, t.RegHours},
        {"OvertimeHours", Y, t.OvtHours},
        {"PremiumHours", Y, t.PremiumHours},
        {"FedNonTaxableDed", W | Y, f.non_fed},
        {"StNonTaxableDed", W | Y, f.non_state},
        {"LocNonTaxableDed", W | Y, f.non_local},
        {"LocalTaxes", W, t.Local},
        {"NonFUTA", W | Y, f.non_futa},
        {"NonLiab", W | Y, f.non_lb},
        {"NonMCDed", W, f.non_mc},
        {"NonMC", Y, f.non_mc},
        {"NonSSDed", W, f.non_ss},
        {"NonSS", Y, f.non_ss},
        {"NonSDI", W | Y, f.non_sdi},
        {"NonSUTA", W | Y, f.non_suta},
        {"NonWC", W | Y, f.non_wc},
        {"VacHours", W | M | Y, t.VacationHours},
        {"VacDollars", W | M | Y, t.VacationPay},
        {"SickHours", W | M | Y, t.SickHours},
        {"SickDollars", W | M | Y, t.SickPay},
        {"PenHours", W | M | Y, t.PensionHours},
        {"PenDollars", W | M | Y, t.PensionPay},
        {"FUTA", Y, t.FUTAWages},
        {"WC", Y, t.WCWages},
        {"Liab", Y, t.LBWages},
    };
}

// The employer's shares feed the week alone, while unemployment wages feed the month, quarter and
// year but not the week. The SDI wages use two stems, SDIGross for the week and SDIWage for the
// year.
std::vector<Figure> state_figures(const AreaFigures& a) {
    return {
        {"StateGross", W | M | Q | Y, a.wages},
        {"StateNonTaxableDed", W | M | Q | Y, a.exempt_ded},
        {"StateOtherPay", W | M | Q | Y, a.other_pay},
        {"StateTax", W | M | Q | Y, a.tax},
        {"UnempEmployee", W | M | Q | Y, a.suta_employee},
        {"UnempEmployer", W, a.suta_employer},
        {"UnemploymentWages", M | Q | Y, a.suta_wages},
        {"Disability", W | M | Q | Y, a.sdi_employee},
        {"SDIGross", W, a.sdi_wages},
        {"SDIWage", Y, a.sdi_wages},
        {"WCEmployee", W | M | Q | Y, a.wc_employee},
        {"WCEmployer", W, a.wc_employer},
        {"AddWCEmployee", W | M | Q | Y, a.add_wc_employee},
        {"AddWCEmployer", W, a.add_wc_employer},
        {"LiabEmployee", W | M | Q | Y, a.lb_employee},
        {"LiabEmployer", W, a.lb_employer},
        {"NonSUTA", W | Y, a.non_suta},
        {"NonSDI", W, a.non_sdi},
        {"NonWC", W | Y, a.non_wc},
        {"NonLB", W | Y, a.non_lb},
    };
}

std::vector<Figure> local_figures(const AreaFigures& a) {
    return {
        {"LocalGross", W | M | Q | Y, a.wages},
        {"LocalNonTaxableDed", W | M | Q | Y, a.exempt_ded},
        {"LocalOtherPay", W | M | Q | Y, a.other_pay},
        {"LocalTax", W | M | Q | Y, a.tax},
    };
}

// Stems whose year-to-date value moves to a PY field when a new year starts. Each needs a YTD
// field in its file, because roll uses the result of Get without testing it.
constexpr const char* kStatePrevious[] = {"StateGross", "StateNonTaxableDed", "StateOtherPay", "StateTax",
                                          "Disability"};
constexpr const char* kLocalPrevious[] = {"LocalGross", "LocalNonTaxableDed", "LocalOtherPay", "LocalTax"};

// Fetches the employee's row of a state or locality, primed when missing. A row known to be
// missing (read) is primed at once: the posting adds an employee's first row of a state or
// locality without a read of its own, and the new rows go to the database together.
bool known_missing(SetupReader* read, SetupReader::Area area, std::uint32_t employee, const std::string& id) {
    // Without a reader nothing is known, so the answer is false and the caller asks the database.
    if (!read || !read->area_row_missing(area, employee, id)) return false;
    read->area_row_added(area, employee, id);
    return true;
}

// Fetched whole, or only the fields named (in_part).
Level fetch(data::FileManager& f, data::Key key, const std::vector<std::uint16_t>& in_part) {
    return in_part.empty() ? f.TryFetch(key) : f.TryFetchFields(key, in_part);
}

// Leaves the row in the PRES buffer and tells whether it was already stored. The caller must pass
// that answer to save, which chooses between insert and update by it.
bool employee_state(std::uint32_t employee, const std::string& state, SetupReader* read = nullptr,
                    const std::vector<std::uint16_t>& in_part = {}) {
    auto& f = Access_PREmpS();
    f.Clear();
    PRES.EmployeeID = employee;
    PRES.StateID = state;
    if (!known_missing(read, SetupReader::Area::State, employee, state) &&
        fetch(f, PRES_KEYEMPLOYEESTATE, in_part) == Level::Benign)
        return true;
    (void)f.PrimeRecord();
    // The keys are assigned again after PrimeRecord, so that the new row carries them whatever
    // priming does to the buffer.
    PRES.EmployeeID = employee;
    PRES.StateID = state;
    return false;
}

bool employee_local(std::uint32_t employee, const std::string& locality, SetupReader* read = nullptr,
                    const std::vector<std::uint16_t>& in_part = {}) {
    auto& f = Access_PREmpL();
    f.Clear();
    PREL.EmployeeID = employee;
    PREL.LocalityID = locality;
    if (!known_missing(read, SetupReader::Area::Locality, employee, locality) &&
        fetch(f, PREL_KEYEMPLOYEELOCALITY, in_part) == Level::Benign)
        return true;
    (void)f.PrimeRecord();
    PREL.EmployeeID = employee;
    PREL.LocalityID = locality;
    return false;
}

// A row fetched in part (in_part) has those fields alone written back.
void save(data::FileManager& f, bool existed, const std::vector<std::uint16_t>& in_part = {}) {
    // A new row is always inserted whole. For an existing one in_part must be the same list it was
    // fetched with; a whole update after a partial fetch would write fields that were never read.
    const Level l = !existed ? f.Insert() : in_part.empty() ? f.Update() : f.SaveFields(in_part);
    if (l != Level::Benign) throw WriteFailed{};
}

// Lets callers avoid adding a state or locality row that would hold nothing but zeros.
bool any(const std::vector<Figure>& figures) {
    for (const Figure& x : figures)
        if (!x.value.is_zero()) return true;
    return false;
}

// The year-to-date slots a payment of that year feeds (none for an earlier year's void).
unsigned paid_slots(PaidYear year) {
    // The month moves even for an earlier year: Older gives 2 (M), the other two give 14 (M, Q and
    // Y).
    return year == PaidYear::Older ? M : M | Q | Y;
}

}  // namespace

std::vector<std::string_view> week_sum_fields(WeekRow row, std::span<const char* const> others) {
    const data::FileManager& f = row == WeekRow::Employee ? Access_PREmp()
                                 : row == WeekRow::State  ? Access_PREmpS()
                                                          : Access_PREmpL();
    // The figures are built from empty records because only their stems and slots matter here.
    // Using the same tables as the posting keeps this list in step with what add_week_to_date
    // writes.
    const std::vector<Figure> figures = row == WeekRow::Employee
                                            ? employee_figures(PRTransRecord{}, PaidFigures{})
                                        : row == WeekRow::State ? state_figures(AreaFigures{})
                                                                : local_figures(AreaFigures{});
    std::vector<std::string_view> names;
    for (const std::uint16_t i : week_fields(f.file(), figures, others))
        names.push_back(f.file().fields[i].name);
    return names;
}

PaidYear paid_year(const PRTransRecord& t) {
    const int year = year_of(t.CheckDate);
    int latest = 0;
    bool this_year = false;
    auto& pr = Access_PRPrior();
    pr.Clear();
    PRP.EmployeeID = t.EmployeeID;
    pr.Set(PRP_KEYEMPLOYEEYEAR, PRP_KEYEMPLOYEEYEAR);
    // Rows come in key order, so the first row of another employee ends the walk.
    while (pr.Next() == Level::Benign && PRP.EmployeeID == t.EmployeeID) {
        const bool figures =
            !PRP.YTDFedGross.is_zero() || !PRP.YTDOtherPay.is_zero() || !PRP.YTDRegHours.is_zero();
        // A year whose gross, other pay and regular hours are all zero does not count as a year
        // with figures.
        if (!figures) continue;
        latest = std::max(latest, static_cast<int>(PRP.EarningsYear));
        if (PRP.EarningsYear == year) this_year = true;
    }
    // With figures in 2023 and 2024, a check dated 2023 is Older although its own year has
    // figures, one dated 2024 is Current and one dated 2025 is New. An employee without any
    // figures has latest 0 and ends up Current.
    if (year < latest) return PaidYear::Older;
    // The first employee payment of all restarts nothing: figures typed in stay.
    if (!this_year && latest != 0) return PaidYear::New;
    return PaidYear::Current;
}

void add_week_to_date(const PRTransRecord& t, const PaidFigures& f, int sign, SetupWeekSums& sums,
                      const std::function<void()>& employee_too, SetupReader* read,
                      std::span<const char* const> too_fields) {
    auto& emp = Access_PREmp();
    emp.Clear();
    PRE.EmployeeID = t.EmployeeID;
    const std::vector<Figure> figures = employee_figures(t, f);
    const bool unread = read && read->row_unread(t.EmployeeID);
    std::vector<std::uint16_t> in_part;
    // The partial fetch is used only when every field to be changed is known. A callback that
    // comes without too_fields could change anything, so the whole row is then read and written
    // back.
    if (unread && (!employee_too || !too_fields.empty()))
        in_part = week_fields(emp.file(), figures, too_fields);
    if (fetch(emp, PRE_KEYEMPLOYEEID, in_part) != Level::Benign) throw WriteFailed{};
    // Quarter 0 is harmless here, because the week slot alone is asked for and the quarter is not
    // looked at.
    apply(emp, figures, W, 0, sign);
    if (employee_too) employee_too();
    save(emp, true, in_part);

    auto& es = Access_PREmpS();
    for (const auto& [state, a] : f.states) {
        const auto figures = state_figures(a);
        // Tested before the row is looked up, so an area without amounts costs no read and adds no
        // row.
        if (!any(figures)) continue;
        const auto fields = unread ? week_fields(es.file(), figures, {}) : std::vector<std::uint16_t>{};
        const bool existed = employee_state(t.EmployeeID, state, read, fields);
        apply(es, figures, W, 0, sign);
        save(es, existed, fields);
    }
    auto& el = Access_PREmpL();
    for (const auto& [locality, a] : f.locals) {
        const auto figures = local_figures(a);
        if (!any(figures)) continue;
        const auto fields = unread ? week_fields(el.file(), figures, {}) : std::vector<std::uint16_t>{};
        const bool existed = employee_local(t.EmployeeID, locality, read, fields);
        apply(el, figures, W, 0, sign);
        save(el, existed, fields);
    }
    // Reached only when every row above was saved, so a WriteFailed leaves the gathered sums as
    // they were.
    sums.add(f, sign);
}

void SetupWeekSums::add(const PaidFigures& f, int sign) {
    const Decimal s{sign};
    for (const auto& [state, a] : f.states) {
        auto& sum = states_[state];
        // The order must match kStateFields in write(), since the two lists are joined by position
        // alone: the first value goes to WTDTax, the fourth to WTDSDIAmount.
        const Decimal values[] = {a.tax,         a.suta_employee, a.suta_employer,   a.sdi_employee,
                                  a.wc_employee, a.wc_employer,   a.add_wc_employee, a.add_wc_employer,
                                  a.lb_employee, a.lb_employer};
        for (std::size_t i = 0; i < std::size(values); ++i) sum[i] += values[i] * s;
    }
    for (const auto& [locality, a] : f.locals) locals_[locality] += a.tax * s;
}

void SetupWeekSums::write() {
    static constexpr const char* kStateFields[] = {
        "WTDTax",     "WTDEmpleUnemp", "WTDEmplrUnemp", "WTDSDIAmount", "WTDEmpleWC",
        "WTDEmplrWC", "WTDAddWCDed",   "WTDAddWCAccr",  "WTDEmpleLiab", "WTDEmplrLiab"};
    // Checks the number of fields, not their order.
    static_assert(std::size(kStateFields) == kStateSums);
    auto& st = Access_PRState();
    for (const auto& [state, sum] : states_) {
        // Amounts that cancel out, such as a tax of 40 added with sign 1 and again with sign -1,
        // need no write.
        if (std::all_of(sum.begin(), sum.end(), [](const Decimal& d) { return d.is_zero(); })) continue;
        st.Clear();
        PRS.StateID = state;
        // A state without a set-up row is passed over; its sum is dropped with the others at the
        // end.
        if (st.TryFetch(PRS_KEYSTATEID) != Level::Benign) continue;
        // The qualified name is needed because the class's own add hides the function that works
        // on a field.
        for (std::size_t i = 0; i < kStateSums; ++i) qal::posting::add(st, kStateFields[i], sum[i]);
        if (st.Update() != Level::Benign) throw WriteFailed{};
    }
    auto& lo = Access_PRLocal();
    for (const auto& [locality, tax] : locals_) {
        if (tax.is_zero()) continue;
        lo.Clear();
        PRLO.LocalID = locality;
        if (lo.TryFetch(PRLO_KEYLOCALID) != Level::Benign) continue;
        qal::posting::add(lo, "WTDTax", tax);
        if (lo.Update() != Level::Benign) throw WriteFailed{};
    }
    // Emptied after writing, so a second call does not add the same sums again.
    states_.clear();
    locals_.clear();
}

void add_paid_to_date(const PRTransRecord& t, const PaidFigures& f, PaidYear year) {
    // Whole-number division gives the quarter: January (1 + 2) / 3 = 1, March 5 / 3 = 1, April 6 /
    // 3 = 2, December 14 / 3 = 4.
    const int q = (month_of(t.CheckDate) + 2) / 3;
    auto& emp = Access_PREmp();
    emp.Clear();
    PRE.EmployeeID = t.EmployeeID;
    if (emp.TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) throw WriteFailed{};
    // The paycheck's own sums reset the month when the period is a new one; these follow it.
    const bool new_month = PRE.FPLastPaycheckPosted != t.FPPaid;
    const auto figures = employee_figures(t, f);
    // The restarts come before apply, otherwise they would wipe out this payment's own amounts.
    if (year == PaidYear::New)
        for (const Figure& x : figures)
            if (x.slots & Y) zero(emp, std::string("YTD") + x.stem);
    if (new_month)
        for (const Figure& x : figures)
            if (x.slots & M) zero(emp, std::string("MTD") + x.stem);
    // The sign is always 1 here, so a payment being taken back has to arrive with negative
    // figures.
    apply(emp, figures, paid_slots(year), q, 1);
    if (year != PaidYear::Older) {
        // Unemployment wages of the year: the sum of the year's state figures in force, this
        // payment's already moved.
        Decimal suta;
        auto& ps = Access_PRPriorS();
        ps.Clear();
        PRPS.EmployeeID = t.EmployeeID;
        PRPS.EarningsYear = static_cast<std::uint16_t>(year_of(t.CheckDate));
        ps.Set(PRPS_KEYEMPLOYEEYEAR, PRPS_KEYEMPLOYEEYEAR);
        while (ps.Next() == Level::Benign && PRPS.EmployeeID == t.EmployeeID &&
               PRPS.EarningsYear == year_of(t.CheckDate))
            suta += PRPS.YTDUnemploymentWagesUser;
        // Replaced rather than added to, so it follows the state rows whatever the field held
        // before.
        PRE.YTDSUTA = suta;
    }
    if (emp.Update() != Level::Benign) throw WriteFailed{};

    // The order matters: the old year is copied, then quarters and year are cleared, then this
    // payment is added. With YTDStateTax at 900 and a tax of 40 in a new year, PYStateTax becomes
    // 900 and YTDStateTax 40.
    const auto roll = [&](data::FileManager& file, const std::vector<Figure>& figs, const auto& previous) {
        if (year == PaidYear::New) {
            for (const char* stem : previous)
                file.Put(std::string("PY") + stem, *file.Get(std::string("YTD") + stem));
            for (const Figure& x : figs) {
                for (int k = 1; k <= 4; ++k) zero(file, "Q" + std::to_string(k) + x.stem);
                zero(file, std::string("YTD") + x.stem);
            }
        }
        if (new_month)
            for (const Figure& x : figs) zero(file, std::string("MTD") + x.stem);
        apply(file, figs, paid_slots(year), q, 1);
    };
    auto& es = Access_PREmpS();
    for (const auto& [state, a] : f.states) {
        const auto figs = state_figures(a);
        const bool existed = employee_state(t.EmployeeID, state);
        // An existing row goes on even when the figures are all zero, since its month or year may
        // still have to restart.
        if (!existed && !any(figs)) continue;
        roll(es, figs, kStatePrevious);
        save(es, existed);
    }
    auto& el = Access_PREmpL();
    for (const auto& [locality, a] : f.locals) {
        const auto figs = local_figures(a);
        const bool existed = employee_local(t.EmployeeID, locality);
        if (!existed && !any(figs)) continue;
        roll(el, figs, kLocalPrevious);
        save(el, existed);
    }
}

std::map<std::uint32_t, Decimal> deposits_of(const PRTransRecord& t) {
    std::map<std::uint32_t, Decimal> deposits;
    std::vector<PRTDedRecord> rows;
    auto& ded = Access_PRTDed();
    ded.Clear();
    PRTRD.TRANSID = static_cast<std::uint32_t>(t.TransID);
    ded.Set(PRTRD_KEYTRANSID, PRTRD_KEYTRANSID);
    while (ded.Next() == Level::Benign && PRTRD.TRANSID == static_cast<std::uint32_t>(t.TransID))
        rows.push_back(PRTRD);
    auto& d = Access_PRDed();
    auto& ed = Access_PREmpD();
    for (const PRTDedRecord& r : rows) {
        if (r.AMOUNT.is_zero()) continue;
        d.Clear();
        PRD.DEDNUMBER = r.DEDNUMBER;
        if (d.TryFetch(PRD_KEYDEDNUMBER) != Level::Benign || PRD.DIRECTDEPOSIT != 1) continue;
        ed.Clear();
        PRED.EmployeeID = t.EmployeeID;
        PRED.DedNumber = r.DEDNUMBER;
        // A deduction the employee has no row for names no account, so its amount is left out.
        if (ed.TryFetch(PRED_KEYEMPLOYEEDED) != Level::Benign) continue;
        // Deductions that share an account are added together.
        deposits[PRED.DDAccountID] += r.AMOUNT;
    }
    if (t.DirectDeposit == 1) {
        auto& emp = Access_PREmp();
        emp.Clear();
        PRE.EmployeeID = t.EmployeeID;
        // The net goes to an account only when the voucher and the employee are both marked for
        // direct deposit and the employee takes the full amount. It adds to what deductions
        // already put there: 100 from a deduction and a net of 900 give 1,000.
        if (emp.TryFetch(PRE_KEYEMPLOYEEID) == Level::Benign && PRE.DirectDeposit == 1 &&
            PRE.DirectDepositFullAmt == 1)
            if (const auto account = full_amount_account(PRE)) deposits[account] += t.NetPay;
    }
    return deposits;
}

namespace {

// Runs act on each deposit account of the employee, saving it after.
template <class Act>
void each_account(std::uint32_t employee, Act act) {
    auto& dd = Access_PRDDep();
    // The positions are collected first, so the walk along the key is over before any row is
    // updated.
    std::vector<std::int64_t> rows;
    dd.Clear();
    PRDD.EMPLOYEEID = employee;
    dd.Set(PRDD_KEYEMPLOYEEID, PRDD_KEYEMPLOYEEID);
    while (dd.Next() == Level::Benign && PRDD.EMPLOYEEID == employee) rows.push_back(dd.Position());
    for (auto row : rows) {
        if (dd.Reget(row) != Level::Benign) throw WriteFailed{};
        act();
        if (dd.Update() != Level::Benign) throw WriteFailed{};
    }
}

}  // namespace

std::uint32_t full_amount_account(const PREmpRecord& e) {
    const std::string digits = e.DirectDepAccountNumber.clip();
    // Nine digits reach at most 999,999,999, which fits 32 bits; ten might not. Any character
    // other than a digit, as in "12-345", gives 0.
    if (digits.empty() || digits.size() > 9 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return static_cast<std::uint32_t>(std::stoul(digits));
}

void DepositRun::paid(const PRTransRecord& t, PaidYear year) {
    // The first paycheck of an employee in the run clears CURRENT on all of the employee's
    // accounts, even if it deposits nothing. Later ones only add, so deposits of 100 and 50 to one
    // account leave CURRENT at 150. This relies on one DepositRun object serving the whole run.
    if (seen_.insert(t.EmployeeID).second)
        each_account(t.EmployeeID, [&] {
            PRDD.CURRENT = Decimal{};
            if (year == PaidYear::New) PRDD.YTD = Decimal{};
        });
    const auto deposits = deposits_of(t);
    if (deposits.empty()) return;
    each_account(t.EmployeeID, [&] {
        const auto it = deposits.find(PRDD.RECORDID);
        if (it == deposits.end()) return;
        PRDD.CURRENT += it->second;
        PRDD.YTD += it->second;
    });
}

void take_back_deposits(const PRTransRecord& reversal, PaidYear year) {
    if (year != PaidYear::Current) return;
    const auto deposits = deposits_of(reversal);
    if (deposits.empty()) return;
    each_account(reversal.EmployeeID, [&] {
        const auto it = deposits.find(PRDD.RECORDID);
        // The reversal's amounts are negative, so adding lowers the figure: 1,000 and -200 leave
        // 800.
        if (it != deposits.end()) PRDD.YTD += it->second;
    });
}

void deposit_rows(const PRTransRecord& t, const std::string& wages_payable, const std::string& cash, Day date,
                  std::uint16_t period, std::vector<LedgerRow>& rows) {
    std::vector<PRTDedRecord> found;
    auto& ded = Access_PRTDed();
    ded.Clear();
    PRTRD.TRANSID = static_cast<std::uint32_t>(t.TransID);
    ded.Set(PRTRD_KEYTRANSID, PRTRD_KEYTRANSID);
    while (ded.Next() == Level::Benign && PRTRD.TRANSID == static_cast<std::uint32_t>(t.TransID))
        found.push_back(PRTRD);
    auto& d = Access_PRDed();
    for (const PRTDedRecord& r : found) {
        if (r.AMOUNT.is_zero()) continue;  // a pre-notification deposit the run folded back into the net
        d.Clear();
        PRD.DEDNUMBER = r.DEDNUMBER;
        if (d.TryFetch(PRD_KEYDEDNUMBER) != Level::Benign || PRD.DIRECTDEPOSIT != 1) continue;
        LedgerRow row;
        row.account = wages_payable;
        row.amount = r.AMOUNT;
        // Not a payment row: no employee or check number, so the register never takes it for one.
        row.description = kDepositDescription;
        row.trans_id = static_cast<std::uint32_t>(t.TransID);
        row.date = date;
        row.period = period;
        // The row is copied into the list and then reused for the other side, so both rows share
        // description, date and period and sum to zero: 250 on wages payable, -250 on cash.
        rows.push_back(row);
        row.account = cash;
        row.amount = -Decimal{r.AMOUNT};
        rows.push_back(row);
    }
}

void charge_job_costs(const std::vector<LedgerRow>& rows) {
    JobCharges charges;
    charges.add(rows);
    charges.write();
}

void JobCharges::add(const std::vector<LedgerRow>& rows) {
    // Rows with a job but no cost code are gathered too, under an empty code.
    for (const LedgerRow& r : rows)
        if (!r.job.empty() && !r.amount.is_zero()) charged_[{r.job, r.cost_code}] += r.amount;
}

void JobCharges::write() {
    auto& jc = Access_JCCOST();
    for (const auto& [key, amount] : charged_) {
        if (amount.is_zero()) continue;
        jc.Clear();
        JCC.JobID = key.first;
        JCC.COSTCODE = key.second;
        // The cost type is still blank from Clear, so reading starts at the lowest type of this
        // job and code. If the code has no row, Next may land on a different code or job, which is
        // why both are compared afterwards.
        jc.Set(JCC_KEYJOBCODETYPE, JCC_KEYJOBCODETYPE);
        // The cost code's first cost type takes the charge; a code the job lacks is added.
        const bool found =
            jc.Next() == Level::Benign && JCC.JobID.clip() == key.first && JCC.COSTCODE.clip() == key.second;
        if (!found) {
            (void)jc.PrimeRecord();
            JCC.JobID = key.first;
            JCC.COSTCODE = key.second;
        }
        JCC.CostToDate += amount;
        save(jc, found);
    }
    // Emptied so that the object can gather again without charging the same amounts twice.
    charged_.clear();
}

}  // namespace qal::posting
