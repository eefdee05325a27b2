#include "core/W2YearRows.h"

#include <algorithm>
#include <utility>

#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PREmpL.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRPriorD.h"
#include "platform/data/records/PRPriorL.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/runtime/spill_records.h"
#include "platform/runtime/text.h"

namespace qal::core {
namespace {

using data::Level;

constexpr const char* kW2Settings = "Employee W2 Settings";

template <class Row, class Test>
const Row* first_row(const std::vector<Row>& rows, Test test) {
    for (const Row& r : rows)
        if (test(r)) return &r;
    return nullptr;
}

// What each walk reads of a row, besides the key it walks by.
constexpr std::string_view kStateFields[] = {"EmployeeID", "StateID", "SortID", "RECORDID"};
constexpr std::string_view kStandardDeductionFields[] = {"EmployeeID", "DedNumber"};
constexpr std::string_view kLocalityFields[] = {"EmployeeID", "LocalityID"};
constexpr std::string_view kStateFigureFields[] = {"EmployeeID",
                                                   "EarningsYear",
                                                   "StateID",
                                                   "YTDStateGrossUser",
                                                   "YTDStateNonTaxableDedUser",
                                                   "YTDStateTaxUser",
                                                   "YTDDisabilityUser",
                                                   "Q4StateGrossUser",
                                                   "Q4UnemploymentWagesUser"};
constexpr std::string_view kDeductionFigureFields[] = {"EmployeeID", "EARNINGSYEAR", "DedNumber", "YEARUSER",
                                                       "MATCHYEARUSER"};
constexpr std::string_view kLocalityFigureFields[] = {
    "EmployeeID",     "EarningsYear", "LocalityID", "YTDLocalGrossUser", "YTDLocalNonTaxableDedUser",
    "YTDLocalTaxUser"};

W2EmployeeState state_row(const PREmpSRecord& row, std::int64_t position) {
    return {clip(row.StateID.str()), row.SortID, row.RECORDID, position};
}
W2StateFigures state_figures_row(const PRPriorSRecord& row) {
    W2StateFigures s;
    s.state = clip(row.StateID.str());
    s.gross = row.YTDStateGrossUser;
    s.nontaxable_ded = row.YTDStateNonTaxableDedUser;
    s.tax = row.YTDStateTaxUser;
    s.disability = row.YTDDisabilityUser;
    s.last_quarter_gross = row.Q4StateGrossUser;
    s.last_quarter_unemployment = row.Q4UnemploymentWagesUser;
    return s;
}
W2DeductionFigures deduction_figures_row(const PRPriorDRecord& row) {
    return {static_cast<std::uint16_t>(Decimal(row.DedNumber).to_int64()), row.YEARUSER, row.MATCHYEARUSER};
}
W2LocalityFigures locality_figures_row(const PRPriorLRecord& row) {
    return {clip(row.LocalityID.str()), row.YTDLocalGrossUser, row.YTDLocalNonTaxableDedUser,
            row.YTDLocalTaxUser};
}

// Walks the file by the key from the start values in the buffer while `within` holds, or every
// row in record order when whole (the quickest; an employee's rows come in the order of their
// position, as within a key they do).
template <class Within, class Take>
void walk_rows(data::FileManager& f, data::Key key, std::span<const std::string_view> fields, bool whole,
               Within within, Take take) {
    const data::FieldsRead narrow(f, fields);
    if (whole)
        f.Set();
    else
        f.Set(key, key);
    while (f.Next() == Level::Benign && (whole || within())) take();
}

// Every row of the file in record order (an employee's rows in the order of their position, as
// within a key), those fields alone, each decoded straight into the row take is given.
template <class Record, class Take>
void each_row(data::FileManager& f, std::span<const std::string_view> fields, Take take) {
    (void)f.ReadEach(fields, [&](const void* row, std::int64_t position) {
        take(*static_cast<const Record*>(row), position);
        return true;
    });
}

}  // namespace

void each_row_of_year(data::FileManager& file, std::string_view year_field, std::uint16_t year,
                      std::span<const std::string_view> fields,
                      const std::function<void(const void* record, std::int64_t position)>& take) {
    (void)file.ReadEach(
        fields,
        [&](const void* row, std::int64_t position) {
            take(row, position);
            return true;
        },
        data::FileManager::Holding{year_field, year});
}

namespace {

// Each kind of row packed and read back.
void put(SpillWriter& out, const W2EmployeeState& r) {
    out.text(r.state);
    out.unsigned_number(r.sort);
    out.unsigned_number(r.record);
    out.signed_number(r.row);
}
void get(SpillReader& in, W2EmployeeState& r) {
    r.state = in.text();
    r.sort = static_cast<std::uint32_t>(in.unsigned_number());
    r.record = static_cast<std::uint32_t>(in.unsigned_number());
    r.row = in.signed_number();
}
void put(SpillWriter& out, std::uint16_t number) {
    out.unsigned_number(number);
}
void get(SpillReader& in, std::uint16_t& number) {
    number = static_cast<std::uint16_t>(in.unsigned_number());
}
void put(SpillWriter& out, const std::string& id) {
    out.text(id);
}
void get(SpillReader& in, std::string& id) {
    id = in.text();
}
void put(SpillWriter& out, const W2StateFigures& r) {
    out.text(r.state);
    for (const Decimal* d : {&r.gross, &r.nontaxable_ded, &r.tax, &r.disability, &r.last_quarter_gross,
                             &r.last_quarter_unemployment})
        out.decimal(*d);
}
void get(SpillReader& in, W2StateFigures& r) {
    r.state = in.text();
    for (Decimal* d : {&r.gross, &r.nontaxable_ded, &r.tax, &r.disability, &r.last_quarter_gross,
                       &r.last_quarter_unemployment})
        *d = in.decimal();
}
void put(SpillWriter& out, const W2DeductionFigures& r) {
    out.unsigned_number(r.number);
    out.decimal(r.year);
    out.decimal(r.match);
}
void get(SpillReader& in, W2DeductionFigures& r) {
    r.number = static_cast<std::uint16_t>(in.unsigned_number());
    r.year = in.decimal();
    r.match = in.decimal();
}
void put(SpillWriter& out, const W2LocalityFigures& r) {
    out.text(r.locality);
    out.decimal(r.gross);
    out.decimal(r.nontaxable_ded);
    out.decimal(r.tax);
}
void get(SpillReader& in, W2LocalityFigures& r) {
    r.locality = in.text();
    r.gross = in.decimal();
    r.nontaxable_ded = in.decimal();
    r.tax = in.decimal();
}

// The employee's rows of one file, in the order walked.
template <class Row>
void rows_of(const PackedRows& packed, std::uint32_t employee, std::vector<Row>& out) {
    const auto [from, to] = packed.rows_of(employee);
    out.resize(to - from);
    for (std::size_t i = from; i < to; ++i) {
        SpillReader in = packed.row(i);
        get(in, out[i - from]);
    }
}

}  // namespace

const W2EmployeeState* W2EmployeeRows::state(std::string_view id) const {
    const W2EmployeeState* first = nullptr;
    for (const W2EmployeeState& s : states)
        if (text_equal(s.state, id) && (!first || s.row < first->row)) first = &s;
    return first;
}
const W2StateFigures* W2EmployeeRows::state_figures_of(std::string_view id) const {
    return first_row(state_figures, [&](const W2StateFigures& s) { return text_equal(s.state, id); });
}
const W2DeductionFigures* W2EmployeeRows::deduction_figures_of(std::uint16_t number) const {
    return first_row(deduction_figures, [&](const W2DeductionFigures& d) { return d.number == number; });
}
const W2LocalityFigures* W2EmployeeRows::locality_figures_of(std::string_view id) const {
    return first_row(locality_figures,
                     [&](const W2LocalityFigures& l) { return text_equal(l.locality, id); });
}

W2YearRows::W2YearRows(std::uint16_t year, bool whole_files) : year_(year), whole_files_(whole_files) {}

std::span<const std::string_view> W2YearRows::fields_read(std::string_view file) {
    static const std::pair<std::string_view, std::span<const std::string_view>> kFiles[] = {
        {"PREmpS", kStateFields},
        {"PREmpD", kStandardDeductionFields},
        {"PREmpL", kLocalityFields},
        {"PRPriorS", kStateFigureFields},
        {"PRPriorD", kDeductionFigureFields},
        {"PRPriorL", kLocalityFigureFields}};
    for (const auto& [name, fields] : kFiles)
        if (name == file) return fields;
    return {};
}

const W2EmployeeRows& W2YearRows::of(std::uint32_t employee) {
    if (whole_files_) {
        if (!whole_read_) read_whole_files();
        if (asked_id_ != employee) {
            asked_id_ = employee;
            W2EmployeeRows& r = asked_;
            rows_of(packed_[kStates], employee, r.states);
            // A sort of one row still takes a buffer: most employees have one state.
            if (r.states.size() > 1)
                std::stable_sort(
                    r.states.begin(), r.states.end(),
                    [](const W2EmployeeState& a, const W2EmployeeState& b) { return a.sort < b.sort; });
            rows_of(packed_[kStandardDeductions], employee, r.standard_deductions);
            rows_of(packed_[kLocalities], employee, r.localities);
            rows_of(packed_[kStateFigures], employee, r.state_figures);
            rows_of(packed_[kDeductionFigures], employee, r.deduction_figures);
            rows_of(packed_[kLocalityFigures], employee, r.locality_figures);
            const auto settings = settings_.find(employee);
            if (settings != settings_.end())
                r.settings = settings->second;
            else
                r.settings.reset();
        }
        return asked_;
    }
    auto [at, added] = employees_.try_emplace(employee);
    if (added) read_employee(employee, at->second);
    return at->second;
}

void W2YearRows::read_employee(std::uint32_t employee, W2EmployeeRows& rows) {
    auto& es = Access_PREmpS();
    es.Clear();
    PRES.EmployeeID = employee;
    walk_rows(
        es, PRES_KEYEMPSORTID, kStateFields, false, [&] { return PRES.EmployeeID == employee; },
        [&] { rows.states.push_back(state_row(PRES, es.Position())); });
    auto& ed = Access_PREmpD();
    ed.Clear();
    PRED.EmployeeID = employee;
    walk_rows(
        ed, PRED_KEYEMPLOYEEID, kStandardDeductionFields, false, [&] { return PRED.EmployeeID == employee; },
        [&] { rows.standard_deductions.push_back(PRED.DedNumber); });
    auto& el = Access_PREmpL();
    el.Clear();
    PREL.EmployeeID = employee;
    walk_rows(
        el, PREL_KEYEMPLOYEEID, kLocalityFields, false, [&] { return PREL.EmployeeID == employee; },
        [&] { rows.localities.push_back(clip(PREL.LocalityID.str())); });
    auto& ps = Access_PRPriorS();
    ps.Clear();
    PRPS.EmployeeID = employee;
    PRPS.EarningsYear = year_;
    walk_rows(
        ps, PRPS_KEYEMPLOYEEYEAR, kStateFigureFields, false,
        [&] { return PRPS.EmployeeID == employee && PRPS.EarningsYear == year_; },
        [&] { rows.state_figures.push_back(state_figures_row(PRPS)); });
    auto& pd = Access_PRPriorD();
    pd.Clear();
    PRPD.EmployeeID = employee;
    PRPD.EARNINGSYEAR = year_;
    walk_rows(
        pd, PRPD_KEYEMPLOYEEYEAR, kDeductionFigureFields, false,
        [&] { return PRPD.EmployeeID == employee && PRPD.EARNINGSYEAR == year_; },
        [&] { rows.deduction_figures.push_back(deduction_figures_row(PRPD)); });
    auto& pl = Access_PRPriorL();
    pl.Clear();
    PRPL.EmployeeID = employee;
    PRPL.EarningsYear = year_;
    walk_rows(
        pl, PRPL_KEYEMPLOYEEYEAR, kLocalityFigureFields, false,
        [&] { return PRPL.EmployeeID == employee && PRPL.EarningsYear == year_; },
        [&] { rows.locality_figures.push_back(locality_figures_row(PRPL)); });
    auto& pol = Access_POLIMITS();
    pol.Clear();
    POL.Report = kW2Settings;
    POL.ReportTitle = std::to_string(employee);
    if (pol.TryFetch(POL_KEYREPORT) == Level::Benign) rows.settings = POL;
}

void W2YearRows::read_whole_files() {
    whole_read_ = true;
    // A row of the employee into its file's pack.
    const auto pack = [&](PackedFile file, std::uint32_t employee, const auto& row) {
        SpillWriter out = packed_[file].add(employee);
        put(out, row);
    };
    each_row<PREmpSRecord>(Access_PREmpS(), kStateFields, [&](const PREmpSRecord& r, std::int64_t at) {
        pack(kStates, r.EmployeeID, state_row(r, at));
    });
    each_row<PREmpDRecord>(
        Access_PREmpD(), kStandardDeductionFields,
        [&](const PREmpDRecord& r, std::int64_t) { pack(kStandardDeductions, r.EmployeeID, r.DedNumber); });
    each_row<PREmpLRecord>(Access_PREmpL(), kLocalityFields, [&](const PREmpLRecord& r, std::int64_t) {
        pack(kLocalities, r.EmployeeID, clip(r.LocalityID.str()));
    });
    each_row_of_year(Access_PRPriorS(), "EarningsYear", year_, kStateFigureFields,
                     [&](const void* row, std::int64_t) {
                         const auto& r = *static_cast<const PRPriorSRecord*>(row);
                         pack(kStateFigures, r.EmployeeID, state_figures_row(r));
                     });
    each_row_of_year(Access_PRPriorD(), "EARNINGSYEAR", year_, kDeductionFigureFields,
                     [&](const void* row, std::int64_t) {
                         const auto& r = *static_cast<const PRPriorDRecord*>(row);
                         pack(kDeductionFigures, r.EmployeeID, deduction_figures_row(r));
                     });
    each_row_of_year(Access_PRPriorL(), "EarningsYear", year_, kLocalityFigureFields,
                     [&](const void* row, std::int64_t) {
                         const auto& r = *static_cast<const PRPriorLRecord*>(row);
                         pack(kLocalityFigures, r.EmployeeID, locality_figures_row(r));
                     });
    for (PackedRows& p : packed_) p.seal();
    // The settings rows are found by their title, the employee's id written out.
    auto& pol = Access_POLIMITS();
    pol.Clear();
    POL.Report = kW2Settings;
    pol.Set(POL_KEYREPORT, POL_KEYREPORT);
    while (pol.Next() == Level::Benign && upper(clip(POL.Report.str())) == upper(kW2Settings)) {
        const std::string title = clip(POL.ReportTitle.str());
        if (title.empty() || title.size() > 10 || title.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const unsigned long long id = std::stoull(title);
        if (id > UINT32_MAX || std::to_string(id) != title) continue;
        settings_.try_emplace(static_cast<std::uint32_t>(id), POL);
    }
}

void W2YearRows::read_set_up() {
    if (deductions_) return;
    deductions_.emplace();
    auto& d = Access_PRDed();
    d.Clear();
    d.Set(PRD_KEYDEDNUMBER);
    while (d.Next() == Level::Benign) deductions_->try_emplace(PRD.DEDNUMBER, PRD);
    states_.emplace();
    auto& st = Access_PRState();
    st.Clear();
    st.Set();
    while (st.Next() == Level::Benign) states_->push_back(PRS);
    localities_.emplace();
    auto& lo = Access_PRLocal();
    lo.Clear();
    lo.Set();
    while (lo.Next() == Level::Benign) localities_->push_back(PRLO);
}

const PRDedRecord* W2YearRows::deduction(std::uint16_t number) {
    read_set_up();
    const auto at = deductions_->find(number);
    return at != deductions_->end() ? &at->second : nullptr;
}

const PRStateRecord* W2YearRows::state(std::string_view id) {
    read_set_up();
    // Asked of each employee's state, mostly the same one: the last answer is kept (by its place,
    // which holds when the rows are copied).
    if (last_state_ && text_equal(last_state_id_, id))
        return *last_state_ < states_->size() ? &(*states_)[*last_state_] : nullptr;
    const PRStateRecord* found =
        first_row(*states_, [&](const PRStateRecord& s) { return text_equal(s.StateID.str(), id); });
    last_state_id_.assign(id);
    last_state_ = found ? static_cast<std::size_t>(found - states_->data()) : states_->size();
    return found;
}

const PRLocalRecord* W2YearRows::locality(std::string_view id) {
    read_set_up();
    return first_row(*localities_, [&](const PRLocalRecord& l) { return text_equal(l.LocalID.str(), id); });
}

std::vector<const PRLocalRecord*> W2YearRows::localities_of_state(std::string_view state) {
    read_set_up();
    std::vector<const PRLocalRecord*> out;
    for (const PRLocalRecord& l : *localities_)
        if (clip(l.StateID.str()) == state) out.push_back(&l);
    return out;
}

}  // namespace qal::core
