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
                                                   "YTDTaxableAccrualUser",
                                                   "YTDStateTaxUser",
                                                   "YTDDisabilityUser",
                                                   "Q1StateGrossUser",
                                                   "Q2StateGrossUser",
                                                   "Q3StateGrossUser",
                                                   "Q4StateGrossUser",
                                                   "Q1UnemploymentWagesUser",
                                                   "Q2UnemploymentWagesUser",
                                                   "Q3UnemploymentWagesUser",
                                                   "Q4UnemploymentWagesUser"};
constexpr std::string_view kDeductionFigureFields[] = {"EmployeeID", "EARNINGSYEAR", "DedNumber", "YEARUSER",
                                                       "MATCHYEARUSER"};
constexpr std::string_view kLocalityFigureFields[] = {
    "EmployeeID",     "EarningsYear", "LocalityID", "YTDLocalGrossUser", "YTDLocalNonTaxableDedUser",
    "YTDLocalTaxUser"};

W2EmployeeState state_row(const data::FileManager& f) {
    return {clip(PRES.StateID.str()), PRES.SortID, PRES.RECORDID, f.Position()};
}
W2StateFigures state_figures_row() {
    W2StateFigures s;
    s.state = clip(PRPS.StateID.str());
    s.gross = PRPS.YTDStateGrossUser;
    s.nontaxable_ded = PRPS.YTDStateNonTaxableDedUser;
    s.taxable_accrual = PRPS.YTDTaxableAccrualUser;
    s.tax = PRPS.YTDStateTaxUser;
    s.disability = PRPS.YTDDisabilityUser;
    const Decimal gross[] = {PRPS.Q1StateGrossUser, PRPS.Q2StateGrossUser, PRPS.Q3StateGrossUser,
                             PRPS.Q4StateGrossUser};
    const Decimal unemployment[] = {PRPS.Q1UnemploymentWagesUser, PRPS.Q2UnemploymentWagesUser,
                                    PRPS.Q3UnemploymentWagesUser, PRPS.Q4UnemploymentWagesUser};
    for (int q = 0; q < 4; ++q) {
        s.quarter_gross[q] = gross[q];
        s.quarter_unemployment[q] = unemployment[q];
    }
    return s;
}
W2DeductionFigures deduction_figures_row() {
    return {static_cast<std::uint16_t>(Decimal(PRPD.DedNumber).to_int64()), PRPD.YEARUSER,
            PRPD.MATCHYEARUSER};
}
W2LocalityFigures locality_figures_row() {
    return {clip(PRPL.LocalityID.str()), PRPL.YTDLocalGrossUser, PRPL.YTDLocalNonTaxableDedUser,
            PRPL.YTDLocalTaxUser};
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
        static const W2EmployeeRows kNone;
        const auto at = employees_.find(employee);
        return at != employees_.end() ? at->second : kNone;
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
        [&] { rows.states.push_back(state_row(es)); });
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
        [&] { rows.state_figures.push_back(state_figures_row()); });
    auto& pd = Access_PRPriorD();
    pd.Clear();
    PRPD.EmployeeID = employee;
    PRPD.EARNINGSYEAR = year_;
    walk_rows(
        pd, PRPD_KEYEMPLOYEEYEAR, kDeductionFigureFields, false,
        [&] { return PRPD.EmployeeID == employee && PRPD.EARNINGSYEAR == year_; },
        [&] { rows.deduction_figures.push_back(deduction_figures_row()); });
    auto& pl = Access_PRPriorL();
    pl.Clear();
    PRPL.EmployeeID = employee;
    PRPL.EarningsYear = year_;
    walk_rows(
        pl, PRPL_KEYEMPLOYEEYEAR, kLocalityFigureFields, false,
        [&] { return PRPL.EmployeeID == employee && PRPL.EarningsYear == year_; },
        [&] { rows.locality_figures.push_back(locality_figures_row()); });
    auto& pol = Access_POLIMITS();
    pol.Clear();
    POL.Report = kW2Settings;
    POL.ReportTitle = std::to_string(employee);
    if (pol.TryFetch(POL_KEYREPORT) == Level::Benign) rows.settings = POL;
}

void W2YearRows::read_whole_files() {
    whole_read_ = true;
    const auto none = [] { return true; };
    auto& es = Access_PREmpS();
    es.Clear();
    walk_rows(es, PRES_KEYEMPSORTID, kStateFields, true, none,
              [&] { employees_[PRES.EmployeeID].states.push_back(state_row(es)); });
    for (auto& [id, rows] : employees_)
        std::stable_sort(rows.states.begin(), rows.states.end(),
                         [](const W2EmployeeState& a, const W2EmployeeState& b) { return a.sort < b.sort; });
    auto& ed = Access_PREmpD();
    ed.Clear();
    walk_rows(ed, PRED_KEYEMPLOYEEID, kStandardDeductionFields, true, none,
              [&] { employees_[PRED.EmployeeID].standard_deductions.push_back(PRED.DedNumber); });
    auto& el = Access_PREmpL();
    el.Clear();
    walk_rows(el, PREL_KEYEMPLOYEEID, kLocalityFields, true, none,
              [&] { employees_[PREL.EmployeeID].localities.push_back(clip(PREL.LocalityID.str())); });
    auto& ps = Access_PRPriorS();
    ps.Clear();
    walk_rows(ps, PRPS_KEYEMPLOYEEYEAR, kStateFigureFields, true, none, [&] {
        if (PRPS.EarningsYear == year_)
            employees_[PRPS.EmployeeID].state_figures.push_back(state_figures_row());
    });
    auto& pd = Access_PRPriorD();
    pd.Clear();
    walk_rows(pd, PRPD_KEYEMPLOYEEYEAR, kDeductionFigureFields, true, none, [&] {
        if (PRPD.EARNINGSYEAR == year_)
            employees_[PRPD.EmployeeID].deduction_figures.push_back(deduction_figures_row());
    });
    auto& pl = Access_PRPriorL();
    pl.Clear();
    walk_rows(pl, PRPL_KEYEMPLOYEEYEAR, kLocalityFigureFields, true, none, [&] {
        if (PRPL.EarningsYear == year_)
            employees_[PRPL.EmployeeID].locality_figures.push_back(locality_figures_row());
    });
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
        auto& rows = employees_[static_cast<std::uint32_t>(id)];
        if (!rows.settings) rows.settings = POL;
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
    return first_row(*states_, [&](const PRStateRecord& s) { return text_equal(s.StateID.str(), id); });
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
