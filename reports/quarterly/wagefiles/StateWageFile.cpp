/*
 * Gathers the figures a state's quarterly wage file needs, lays them out as fixed-width records
 * from field tables, and writes the records to a file that commit() puts in place. A state's
 * writer reads the employer, the employees with their quarter figures and, if needed, paychecks
 * and fiscal periods, then passes each record to WageFileWork and ends with FinishWageFile. The
 * readers work through the program's shared record buffers (SYS, PRS, PRES, PRPS, PRE, PRTR, GLF),
 * so a call overwrites what a caller had loaded in them. Several readers choose between one pass
 * over a whole table and keyed reads by comparing row counts. A value that cannot be filed becomes
 * a refusal, which ends up on the error list or in a message depending on whether the writer
 * validates.
 */
#include "reports/quarterly/wagefiles/StateWageFile.h"
#include "platform/data/error_manager.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "core/ShowExportErrors.h"
#include "core/W2ErrorQ.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/runtime/files.h"
#include "platform/runtime/fixed_width.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "platform/runtime/whole_file.h"

namespace qal::reports::quarterly::wagefiles {
namespace {

using data::Level;

// Stands in for the description in add_error() when the caller gives none, as add_blank() does.
constexpr const char* kWageMandatory =
    "Must NOT be blank.  This is a mandatory field and must contain valid data.";

// The state record holds its rates as percentages in floating point; they become Decimal here so
// that later products with wages are decimal arithmetic.
Decimal rate_of(double percent) {
    return Decimal::from_double(percent, 5);
}

}  // namespace

// Gives the number of the quarter's last month as two digits: quarter 3 takes index 2, "09". A
// quarter outside 1 to 4 gives "00" instead of reading past the table.
std::string QuarterMonth(std::uint8_t quarter) {
    static constexpr const char* kMonths[] = {"03", "06", "09", "12"};
    return quarter >= 1 && quarter <= 4 ? kMonths[quarter - 1] : "00";
}

// Keeps the ASCII digits in their order, so "12-3456789" becomes "123456789"; text without digits
// gives an empty string.
std::string DigitsOnly(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c >= '0' && c <= '9') out += c;
    return out;
}

// Later periods stay: "1.2.3" becomes "12.3", and text without a period comes back unchanged.
std::string WithoutFirstPeriod(const std::string& s) {
    std::string out = s;
    if (const auto p = out.find('.'); p != std::string::npos) out.erase(p, 1);
    return out;
}

// Takes the first Systems record for the identity and address, and the state's PRState record for
// the tax id and rates. If the state has no record, the fields taken from PRState keep the values
// a new WageEmployer has. SYS and PRS stay loaded with what was read here.
WageEmployer ReadWageEmployer(const std::string& state) {
    WageEmployer e;
    auto& sys = Access_Systems();
    sys.Clear();
    SYS = SystemsRecord{};
    sys.Set();
    // Without a row the buffer is blanked again, so the employer's fields are built from an empty
    // record and not from leftovers of the read.
    if (sys.Next() != Level::Benign) SYS = SystemsRecord{};
    e.id = upper(clip(DigitsOnly(SYS.FedTaxID.clip())));
    e.name = upper(clip(COMPANYNAME));
    // Both address lines share 22 positions: a first line of 20 characters leaves room for the
    // joining space and one character of the second.
    e.street = cut(upper(SYS.ADDRESS1.clip()) + " " + upper(SYS.ADDRESS2.clip()), 22);
    e.street = cut(clip(e.street), 22);
    e.city = cut(upper(SYS.CITY.clip()), 22);
    e.state = cut(upper(SYS.STATE.clip()), 2);
    e.zip = SYS.ZIP.clip();
    PRS = PRStateRecord{};
    PRS.StateID = state;
    if (Access_PRState().TryFetch(PRS_KEYSTATEID) == Level::Benign) {
        e.state_tax_id = PRS.TaxID.clip();
        // The account is the first eight digits of the tax id, while state_tax_id keeps its full
        // text with any punctuation.
        e.state_account = cut(DigitsOnly(e.state_tax_id), 8);
        e.employer_rate = rate_of(PRS.UnempEmployerRate);
        e.employee_rate = rate_of(PRS.UnempEmployeeRate);
    }
    return e;
}

namespace {

// The quarter's two figures of a prior-figures row.
WageEmployee quarter_figures(const PRPriorSRecord& p, std::uint32_t id, std::uint8_t quarter) {
    // A quarter outside 1 to 4 leaves both amounts as a new WageEmployee has them; the id is set
    // in every case.
    WageEmployee w;
    w.id = id;
    switch (quarter) {
        case 1:
            w.gross = p.Q1StateGrossUser, w.unemployment = p.Q1UnemploymentWagesUser;
            break;
        case 2:
            w.gross = p.Q2StateGrossUser, w.unemployment = p.Q2UnemploymentWagesUser;
            break;
        case 3:
            w.gross = p.Q3StateGrossUser, w.unemployment = p.Q3UnemploymentWagesUser;
            break;
        case 4:
            w.gross = p.Q4StateGrossUser, w.unemployment = p.Q4UnemploymentWagesUser;
            break;
        default:
            break;
    }
    return w;
}

// A fetch of an employee's prior figures by key costs about as much as passing three and a half
// rows of the file in one pass, read only in the fields the file takes (17.8 K instructions
// against 5.0 K a row).
constexpr std::int64_t kPassRowsAFetchTimesTwo = 7;

// The quarter's figures of the state's rows of the year, by employee, from one pass of the prior
// figures (whose keys have no state and year), when the file's employees are many enough against
// its rows that the pass reads less than a fetch for each; nullopt otherwise. Of an employee's
// rows the first in record order is kept: the row the fetch by employee, state and year finds.
std::optional<std::vector<WageEmployee>> prior_figures_in_one_pass(const std::string& state,
                                                                   std::uint16_t year, std::uint8_t quarter,
                                                                   std::size_t employees) {
    auto& priors = Access_PRPriorS();
    // Both sides are doubled to keep the ratio of 3.5 in whole numbers. For 100 employees the left
    // side is 700, so a table of 350 rows (700) is read in one pass and one of 351 rows (702) is
    // left to keyed fetches.
    if (static_cast<std::int64_t>(employees) * kPassRowsAFetchTimesTwo < priors.Records() * 2)
        return std::nullopt;
    static constexpr std::string_view kQuarterFields[4][2] = {
        {"Q1StateGrossUser", "Q1UnemploymentWagesUser"},
        {"Q2StateGrossUser", "Q2UnemploymentWagesUser"},
        {"Q3StateGrossUser", "Q3UnemploymentWagesUser"},
        {"Q4StateGrossUser", "Q4UnemploymentWagesUser"}};
    std::vector<std::string_view> fields = {"EmployeeID", "StateID", "EarningsYear"};
    // The range is checked before quarter - 1 is used as an index. With another quarter only the
    // three key fields are read, which matches quarter_figures() taking no amounts.
    if (quarter >= 1 && quarter <= 4)
        fields.insert(fields.end(), std::begin(kQuarterFields[quarter - 1]),
                      std::end(kQuarterFields[quarter - 1]));
    // The state as the fetch's key holds it, compared as the database compares it: as stored.
    PRPriorSRecord key;
    key.StateID = state;
    std::vector<WageEmployee> found;
    found.reserve(employees);
    const Level read = priors.ReadEach(fields, [&](const void* row, std::int64_t) {
        const auto& p = *static_cast<const PRPriorSRecord*>(row);
        if (p.EarningsYear == year && p.StateID.view() == key.StateID.view())
            found.push_back(quarter_figures(p, p.EmployeeID, quarter));
        return true;
    });
    // A pass that failed may have collected part of the rows; they are dropped, and the caller
    // falls back to a fetch for each employee.
    if (read != Level::Benign) return std::nullopt;
    // In employee order, each employee's first row first, the later ones dropped.
    std::stable_sort(found.begin(), found.end(),
                     [](const WageEmployee& a, const WageEmployee& b) { return a.id < b.id; });
    // unique() keeps the first of each run of equal ids, which is the first in record order only
    // because the sort before it is stable. The ascending ids are also what the caller's binary
    // search relies on.
    found.erase(std::unique(found.begin(), found.end(),
                            [](const WageEmployee& a, const WageEmployee& b) { return a.id == b.id; }),
                found.end());
    return found;
}

}  // namespace

// Collects the ids of the state's employees first, then pairs each with its figures from one pass
// or from keyed fetches. Both ways return the employees in the order of the state walk and leave
// out those with no figures row for the state and year. Employees whose row holds zero amounts are
// still returned, so a writer that does not want them must skip them itself.
std::vector<WageEmployee> StateWageEmployees(const std::string& state, std::uint16_t year,
                                             std::uint8_t quarter) {
    std::vector<std::uint32_t> ids;
    auto& es = Access_PREmpS();
    // The employees' ids and their quarter figures alone: a file of thousands reads no more.
    const data::FieldsRead state_rows(es, {"EmployeeID", "StateID"});
    es.Clear();
    PRES = PREmpSRecord{};
    PRES.StateID = state;
    // The walk starts at the state's first row in key order and ends at the first row of another
    // state.
    es.Set(PRES_KEYSTATEID, PRES_KEYSTATEID);
    while (es.Next() == Level::Benign && PRES.StateID.clip() == state) ids.push_back(PRES.EmployeeID);
    std::vector<WageEmployee> out;
    if (const auto figures = prior_figures_in_one_pass(state, year, quarter, ids.size())) {
        for (const auto id : ids) {
            // Binary search works here because the pass returned its rows sorted by id with no
            // duplicates.
            const auto f = std::lower_bound(figures->begin(), figures->end(), id,
                                            [](const WageEmployee& w, std::uint32_t v) { return w.id < v; });
            if (f != figures->end() && f->id == id) out.push_back(*f);
        }
        return out;
    }
    // All four quarters are named because quarter_figures() picks its pair at run time; the key
    // fields are read along with them.
    const data::FieldsRead figures(
        Access_PRPriorS(),
        {"EmployeeID", "StateID", "EarningsYear", "Q1StateGrossUser", "Q2StateGrossUser", "Q3StateGrossUser",
         "Q4StateGrossUser", "Q1UnemploymentWagesUser", "Q2UnemploymentWagesUser", "Q3UnemploymentWagesUser",
         "Q4UnemploymentWagesUser"},
        data::FieldsRead::AndFetches);
    for (const auto id : ids) {
        // The buffer is blanked before each key is filled in, so nothing of the previous
        // employee's row carries over.
        PRPS = PRPriorSRecord{};
        PRPS.EmployeeID = id;
        PRPS.StateID = state;
        PRPS.EarningsYear = year;
        if (Access_PRPriorS().TryFetch(PRPS_KEYEMPLOYEESTATEYEAR) != Level::Benign) continue;
        out.push_back(quarter_figures(PRPS, id, quarter));
    }
    return out;
}

namespace {

// What the writers take of an employee's row, in the order packed.
// clang-format off
#define QALPR_WAGE_EMPLOYEE_FIELDS(X)                                                                 \
    X(EmployeeID) X(SSN) X(FirstName) X(Middle) X(LastName) X(Suffix) X(PayPeriods) X(HireDate)       \
    X(TerminationDate) X(Executive) X(Status)
// clang-format on
#define QALPR_WAGE_EMPLOYEE_NAME(f) #f,
// The one field list gives the names to read, the packing, the unpacking and the direct copy. A
// field added to it must exist under the same name in both PREmpRecord and WageEmployeeRow.
constexpr std::string_view kWageEmployeeFields[] = {QALPR_WAGE_EMPLOYEE_FIELDS(QALPR_WAGE_EMPLOYEE_NAME)};
#undef QALPR_WAGE_EMPLOYEE_NAME

// The put() and get() overloads come in matching pairs chosen by the field's type. The packed row
// is read back purely by position, so a change to how one side handles a type needs the same
// change on the other.
template <std::size_t N>
void put(SpillWriter& out, const FixedString<N>& v) {
    out.text(v.view());
}
template <int P, int S>
void put(SpillWriter& out, const DecimalField<P, S>& v) {
    out.decimal(v);
}
// Takes the field types the two overloads above do not match; they must convert to a 64-bit
// integer, which holds a 32-bit unsigned id without loss.
template <class T>
void put(SpillWriter& out, T v) {
    out.signed_number(static_cast<std::int64_t>(v));
}
template <std::size_t N>
void get(SpillReader& in, FixedString<N>& v) {
    v = in.text();
}
template <int P, int S>
void get(SpillReader& in, DecimalField<P, S>& v) {
    static_cast<Decimal&>(v) = in.decimal();
}
// Narrows the 64-bit number back to the field's own type, undoing the widening in put().
template <class T>
void get(SpillReader& in, T& v) {
    v = static_cast<T>(in.signed_number());
}

}  // namespace

// Decides once how fetch() will work: rows_ filled means the rows were packed in one pass, rows_
// empty means each fetch reads the table by key.
WageEmployeeRows::WageEmployeeRows(const std::vector<WageEmployee>& employees) {
    std::vector<std::uint32_t> ids;
    ids.reserve(employees.size());
    for (const WageEmployee& w : employees) ids.push_back(w.id);
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    // The pass is taken when the wanted employees are at least half of the table: of 100 records,
    // 50 ids (100) take it and 49 (98) do not. An empty list leaves rows_ unset as well.
    if (ids.empty() || static_cast<std::int64_t>(ids.size()) * 2 < Access_PREmp().Records()) return;
    rows_.emplace();
    (void)Access_PREmp().ReadEach(kWageEmployeeFields, [&](const void* row, std::int64_t) {
        const auto& e = *static_cast<const PREmpRecord*>(row);
        // Needs the ids sorted, as done above. Returning true here goes on to the next row without
        // packing this one.
        if (!std::binary_search(ids.begin(), ids.end(), e.EmployeeID)) return true;
        SpillWriter out = rows_->add(e.EmployeeID);
#define QALPR_WAGE_EMPLOYEE_PUT(f) put(out, e.f);
        QALPR_WAGE_EMPLOYEE_FIELDS(QALPR_WAGE_EMPLOYEE_PUT)
#undef QALPR_WAGE_EMPLOYEE_PUT
        return true;
    });
    // Follows the last add(); lookups by rows_of() start after the constructor has finished.
    rows_->seal();
}

// Clears the caller's row before filling it, so a row reused across employees keeps nothing of the
// last one; on false it holds just the id and default values. Callers should read the row and not
// PRE, since PRE is loaded only when there are no packed rows.
bool WageEmployeeRows::fetch(std::uint32_t id, WageEmployeeRow& row) const {
    row = WageEmployeeRow{};
    row.EmployeeID = id;
    if (!rows_) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = id;
        if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) return false;
#define QALPR_WAGE_EMPLOYEE_TAKE(f) row.f = PRE.f;
        QALPR_WAGE_EMPLOYEE_FIELDS(QALPR_WAGE_EMPLOYEE_TAKE)
#undef QALPR_WAGE_EMPLOYEE_TAKE
        return true;
    }
    // The row a fetch by the unique id finds: the only one.
    const auto [from, to] = rows_->rows_of(id);
    // An empty range means the pass met no employee with this id, the same answer as a failed
    // fetch by key.
    if (from == to) return false;
    SpillReader in = rows_->row(from);
#define QALPR_WAGE_EMPLOYEE_GET(f) get(in, row.f);
    QALPR_WAGE_EMPLOYEE_FIELDS(QALPR_WAGE_EMPLOYEE_GET)
#undef QALPR_WAGE_EMPLOYEE_GET
    return true;
}

// Runs the callback once for each paycheck of the given employees, with the paycheck in PRTR. The
// order depends on the way chosen: the pass follows the table, the walks go employee by employee
// in ascending id. A callback must therefore not expect an employee's checks to come together, and
// should use no fields beyond those it named.
void EachPaycheckOf(std::vector<std::uint32_t> employees, std::span<const std::string_view> fields,
                    const std::function<void()>& each) {
    // Sorting serves the binary search in the pass, and dropping duplicates keeps the walks from
    // handing over an employee's checks twice.
    std::sort(employees.begin(), employees.end());
    employees.erase(std::unique(employees.begin(), employees.end()), employees.end());
    if (employees.empty()) return;
    auto& t = Access_PRTrans();
    const data::FieldsRead only(t, fields);
    // With 60 employees on record, a list of 30 (30 * 2 = 60) already takes the single pass; 29
    // are walked one by one.
    const bool one_walk = static_cast<std::int64_t>(employees.size()) * 2 >= Access_PREmp().Records();
    if (one_walk) {
        // A pass reads a row for less than a walk does; the buffer takes the named fields alone.
        std::vector<std::string_view> named(fields.begin(), fields.end());
        // The pass filters on EmployeeID, so it has to be read even when the caller did not name
        // it.
        named.push_back("EmployeeID");
        std::vector<std::uint16_t> indexes;
        // Turns the names into positions in the table's field list once, before the pass, instead
        // of looking them up for every row.
        for (std::uint16_t i = 0; i < t.file().fields.size(); ++i)
            if (std::find(named.begin(), named.end(), std::string_view(t.file().fields[i].name)) !=
                named.end())
                indexes.push_back(i);
        (void)t.ReadEach(named, [&](const void* row, std::int64_t) {
            const auto& r = *static_cast<const PRTransRecord*>(row);
            if (std::binary_search(employees.begin(), employees.end(), r.EmployeeID)) {
                // The callback takes no argument and reads PRTR, so the fields must be copied
                // there before it is called.
                t.TakeFields(row, indexes);
                each();
            }
            return true;
        });
        return;
    }
    // Each turn starts at the employee's first paycheck by key and stops at the first row of
    // another employee.
    for (const std::uint32_t id : employees) {
        t.Clear();
        PRTR = PRTransRecord{};
        PRTR.EmployeeID = id;
        t.Set(PRTR_KEYEMPLOYEEID, PRTR_KEYEMPLOYEEID, {1});
        while (t.Next() == Level::Benign && PRTR.EmployeeID == id) each();
    }
}

// Lists the periods that span more than one date, whatever their quarter or year, so callers
// filter by quarter and stop when they have enough. Downward starts at the current fiscal period
// and goes back, which brings the most recent months first; otherwise the list starts at the
// lowest period.
std::vector<WagePeriod> MonthPeriods(bool downward) {
    std::vector<WagePeriod> out;
    auto& f = Access_GLFISCAL();
    f.Clear();
    GLF = GLFISCALRecord{};
    if (downward) {
        GLF.FiscalPeriod = static_cast<std::uint16_t>(CURRENTFISCALPERIOD);
        f.Set(GLF_KEYFISCALPERIODDOWN, GLF_KEYFISCALPERIODDOWN);
    } else {
        f.Set(GLF_KEYFISCALPERIODUP);
    }
    while (f.Next() == Level::Benign) {
        if (GLF.StartDate == GLF.EndDate) continue;  // a closing or adjusting period, no month
        out.push_back({GLF.FiscalPeriod, GLF.StartDate, GLF.EndDate, GLF.Quarter});
    }
    return out;
}

// Binds and lays out in one step, for a record written once. For many records of one layout, a
// BoundWageRecord kept by the caller saves looking up the names each time.
WageRecordText LayOutWageRecord(const WageRecordLayout& layout, const WageValues& values) {
    return BoundWageRecord(layout, values).lay_out();
}

// Looks up each field's source once and keeps pointers to the values found. The caller may then
// change those values in place between records, but the WageValues must outlive this object and
// its entries must not be removed or replaced.
BoundWageRecord::BoundWageRecord(const WageRecordLayout& layout, const WageValues& values)
    : layout_(layout), values_(values) {
    sources_.reserve(layout.fields.size());
    for (const WageField& f : layout.fields) {
        const std::string_view name = f.source;
        Source s;
        // The kinds are tried in order: literal, amount, text. "=UTAX" files the letters UTAX, and
        // a name present in both maps is taken as an amount.
        if (name.starts_with("=")) {
            s.kind = Source::Literal;
            s.literal = name.substr(1);
        } else if (const auto a = values.amount.find(name); a != values.amount.end()) {
            s.kind = Source::Amount;
            s.amount = &a->second;
        } else if (const auto t = values.text.find(name); t != values.text.end()) {
            s.kind = Source::Text;
            s.text = &t->second;
        }
        // Pushed even when no value was found, because lay_out() pairs sources_ with the layout's
        // fields by index.
        sources_.push_back(s);
    }
}

// Fills the record field by field and stops at the first one that cannot be filed, so a result
// carries either a finished line or one refusal.
WageRecordText BoundWageRecord::lay_out() const {
    const WageRecordLayout& layout = layout_;
    FixedRecord record(static_cast<std::size_t>(layout.length));
    WageRecordText out;
    auto refuse = [&out](const WageField& f, WageRefused kind, std::string value, std::string why,
                         const Decimal& amount = {}) {
        // The refusal keeps the field's address, so the layout's field table must still exist when
        // the refusal is read.
        out.refused = WageRefusal{&f, kind, std::move(value), amount, std::move(why)};
        return out;
    };
    for (std::size_t i = 0; i < layout.fields.size(); ++i) {
        const WageField& f = layout.fields[i];
        const Source& source = sources_[i];
        // The writer itself can mark a value as refused, with the reason. That is tested before
        // the value is used, and its text, if there is one, goes along for the message.
        if (!values_.refused.empty()) {
            if (const auto r = values_.refused.find(std::string_view(f.source)); r != values_.refused.end()) {
                const auto t = values_.text.find(std::string_view(f.source));
                return refuse(f, WageRefused::Given, t == values_.text.end() ? std::string() : t->second,
                              r->second);
            }
        }
        std::string_view v;
        switch (source.kind) {
            case Source::Literal:
                v = source.literal;
                break;
            case Source::Amount:
                // Amounts ignore the field's fill and skip the text handling below. The refusal
                // carries the amount both as text to show and as a Decimal whose sign write()
                // examines.
                if (!record.cents(f.from, f.width, *source.amount))
                    return refuse(f, WageRefused::Amount, source.amount->to_string(2), {}, *source.amount);
                continue;
            case Source::Text:
                v = *source.text;
                break;
            case Source::Missing:
                // A misspelt name would otherwise file blanks or zeros where a figure belongs.
                return refuse(f, WageRefused::Given, {},
                              std::string("The ") + layout.kind + " record names the value \"" +
                                  std::string(f.source) + "\", which its writer does not give.");
        }
        if (f.fill == WageFill::Zeros) {
            // Must come before the padding below: the width minus a longer size would wrap around
            // to a huge unsigned count.
            if (v.size() > static_cast<std::size_t>(f.width))
                return refuse(f, WageRefused::TooWide, std::string(v), {});
            // An empty value passes this test too and is put as a number. Anything else with a
            // non-digit is padded on the left as text: "-12" in a width of 7 becomes "0000-12".
            if (std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                (void)record.put(f.from, f.width, FieldKind::Number, v);
            } else {
                // A value with a sign (a negative rate) has always gone in as it is, zero-filled.
                (void)record.text(
                    f.from, f.width,
                    std::string(static_cast<std::size_t>(f.width) - v.size(), '0') + std::string(v));
            }
            continue;
        }
        FieldKind kind = FieldKind::Text;
        if (f.fill == WageFill::Upper) kind = FieldKind::Upper;
        // A value the layout gives in capitals has its folded letters in capitals too.
        if (f.fill == WageFill::Text &&
            std::none_of(v.begin(), v.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
            kind = FieldKind::Upper;
        if (!record.put(f.from, f.width, kind, v))
            return refuse(f, WageRefused::Character, std::string(v), record.refusals().back().why);
    }
    out.line = record.line();
    return out;
}

// Opens the file at once but keeps the result in opened_, to be reported by commit(); the records
// can still be laid out and checked meanwhile.
WageFileWork::WageFileWork(bool validates, const WageFileInput& input)
    : validates_(validates),
      file_(clip(input.file_name), FileAccess::OwnerOnly, FileSync::ToDisk, WorkFile::Unnamed) {
    opened_ = file_.open();
}

bool WageFileWork::write(const WageRecordLayout& layout, const WageValues& values, const std::string& id,
                         const std::string& who) {
    return write(BoundWageRecord(layout, values), id, who);
}

// Returns true when the record could be laid out; trouble with the file itself does not show here.
// On false, a validating writer has an entry on the error list and is blocked, and one that does
// not validate finds the message in refused().
bool WageFileWork::write(const BoundWageRecord& record, const std::string& id, const std::string& who) {
    const WageRecordLayout& layout = record.layout();
    WageRecordText laid = record.lay_out();
    if (!laid.refused) {
        ++records_;
        // A file that could not be made still has its records laid out for the error list; its
        // failure is told where the file would have been put in place.
        if (opened_.ok() && file_.append(laid.line).ok()) (void)file_.append("\r\n");
        return true;
    }
    const WageRefusal& r = *laid.refused;
    const WageField& f = *r.field;
    const std::string source = f.source;
    // Both ends are inclusive, hence the minus one: a field from 64 with width 14 reads "64
    // through 77".
    const std::string positions = std::to_string(f.from) + " through " + std::to_string(f.from + f.width - 1);
    switch (r.why_kind) {
        case WageRefused::Amount:
            if (validates_) {
                add_error(id, source + " [Position " + positions + "]", "[" + r.value + "]", layout.kind,
                          "Must NOT be negative or wider than the field.  The amount cannot be reported.");
                blocked_ = true;
            } else {
                const bool unreportable = r.amount.sign() < 0 || r.amount.overflowed();
                refused_ = "The amount " + r.value + " of " + who + " (positions " + positions +
                           ") cannot be written in the file: it is " +
                           (unreportable ? "negative." : "wider than its field.") + "|No file was written.";
            }
            break;
        case WageRefused::TooWide:
            // The message is set in both modes here; the list entry and the block are added when
            // the writer validates.
            refused_ =
                "The value " + r.value + " of " + who + " is wider than its field.|No file was written.";
            if (validates_) {
                add_error(id, source, "[" + r.value + "]", layout.kind, "Must NOT be wider than the field.");
                blocked_ = true;
            }
            break;
        case WageRefused::Character:
        case WageRefused::Given:
            if (validates_) {
                add_error(id, source, "[" + r.value + "]", layout.kind, r.why);
                blocked_ = true;
            } else {
                refused_ = r.why + "|" + who + "|No file was written.";
            }
            break;
    }
    return false;
}

// Adds one row to the error list shared by the whole export, without blocking it; the callers set
// blocked_ where needed. The record number is the count of records laid out so far, so a refusal
// after four good records is entered with 4.
void WageFileWork::add_error(const std::string& id, const std::string& reference, const std::string& entry,
                             const std::string& kind, const std::string& description) {
    core::W2ErrorQRow r;
    r.ERRORSSN = id;
    r.REFERENCE = reference;
    r.USERENTRY = entry;
    r.ERRORDESCRIPTION = description.empty() ? kWageMandatory : description;
    r.ERRRECORDNUMBER = static_cast<std::uint32_t>(records_);
    r.RECORDINDICATORCODE = kind;
    core::W2ErrorQ::Add(std::move(r));
}

// Reports a mandatory value as blank, using the first field of the layout with that source for the
// positions. With no entry given it shows the field's width in spaces between brackets, five
// spaces for a width of 5. A source the layout does not have adds nothing, and the export is not
// blocked.
void WageFileWork::add_blank(const std::string& id, const WageRecordLayout& layout, const char* source,
                             const std::string& name, const std::string& entry) {
    for (const WageField& f : layout.fields) {
        if (std::string_view(f.source) != source) continue;
        add_error(id,
                  name + " [Position " + std::to_string(f.from) + " through " +
                      std::to_string(f.from + f.width - 1) + "]",
                  entry.empty() ? "[" + std::string(static_cast<std::size_t>(f.width), ' ') + "]" : entry,
                  layout.kind);
        return;
    }
}

// A file that could not be opened is reported here, with the result kept since the constructor.
FileResult WageFileWork::commit() {
    if (!opened_.ok()) return opened_;
    return file_.commit();
}

// The last step of a writer, called after all its records are written. A validating writer with
// errors listed shows them first and may stop there; otherwise the file is committed, completion
// is announced and its folder is opened.
WageFileEnd FinishWageFile(WageFileWork& work, const WageFileInput& input) {
    if (work.validates() && core::W2ErrorQ::Records() > 0) {
        // The count and the source are set before the list is shown, so that they are in place
        // when it appears.
        core::W2ErrorQ::SetRecordsTested(static_cast<std::uint32_t>(work.records()));
        core::W2ErrorQ::SetSource({clip(input.file_name), PRLIM.ReportTitle.clip()});
        core::ShowExportErrors();
        // A blocked file is halted without asking, since the question is put only when blocked()
        // is false. Otherwise the user decides, with No as the default button.
        const bool go_on =
            !work.blocked() && message("Do you wish to continue File Export at this time?", "Question",
                                       Icon::Question, BUTTON_YES | BUTTON_NO, BUTTON_NO) == BUTTON_YES;
        if (!go_on) {
            work.discard();
            core::SayExportHalted();
            return WageFileEnd::Halted;
        }
    }
    // On failure the function returns before the completion message, so success is announced only
    // for a file that was put in place.
    if (const FileResult r = work.commit(); !r.ok()) {
        data::ShowFailure(r.message + " Copying File");
        return WageFileEnd::Refused;
    }
    message("File Export is now complete.", "File Export Complete", Icon::Information);
    // A file name without a folder refers to the current folder, so that one is opened. The result
    // of opening is ignored because the file is already written.
    const auto parts = split_path(clip(input.file_name));
    (void)open_document(parts.folder.empty() ? current_folder() : parts.folder);
    return WageFileEnd::Written;
}

}  // namespace qal::reports::quarterly::wagefiles
