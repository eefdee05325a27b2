// The W-2 run of one definition: the W-2 records of the year from the employees' prior figures,
// then the filing copies, the W-3 and the employee copies, the employees' W-2 PDFs by e-mail and
// the export file, as the definition asks.
#include <algorithm>
#include <optional>
#include <type_traits>
#include <utility>

#include "core/AccessRights.h"
#include "core/ComputeW2Preview.h"
#include "core/EmployeeWalk.h"
#include "core/ProcedureRegistration.h"
#include "core/RecomputeQualifiedOvertime2025.h"
#include "core/ReportServer.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/read_snapshot.h"
#include "platform/data/records/POLIMITS.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PREmpL.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRLocal.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorD.h"
#include "platform/data/records/PRPriorL.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/globals.h"
#include "platform/framework/process_window.h"
#include "platform/runtime/message.h"
#include "platform/runtime/packed_rows.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/spill_records.h"
#include "platform/runtime/text.h"
#include "platform/runtime/utf8_upper.h"
#include "platform/siblings/posting/social_security_wage_base.h"
#include "reports/w2/W2Definition.h"
#include "reports/w2/W2Records.h"
#include "reports/w2/W2Run.h"

namespace qal::reports::w2 {
namespace {

using data::Level;

// A state or locality row of an employee, before it becomes a state row of a W-2.
struct StateLocalityRow {
    std::uint32_t employee = 0;
    std::uint32_t sort_id = 0;  // 0 on a locality-only row
    std::string sort_name;      // blank on a locality-only row
    W2StateRow row;
    bool has_locality = false;
    bool named = false;  // a state row, whose sort name is the employee's (made when sorted)
};

// The name the rows are ordered by.
std::string sort_name_of_employee() {
    const std::string preferred = PRE.PreferredName.str();
    if (!clip(preferred).empty()) return PRE.LastName.str() + preferred;
    return PRE.LastName.str() + PRE.FirstName.str() + PRE.Middle.str() + PRE.Suffix.str();
}

W2BoxOptions options_for_employee(const core::W2EmployeeRows& rows) {
    W2BoxOptions o;
    o.print_local_tax_info = PRLIM.LOCALTAX;
    o.print_deductions_in_box12 = PRLIM.NONTAXDEDUCTIONS;
    o.include_nontax_in_box1 = PRLIM.OTHERINCOME;
    o.deduct_non_ss = PRLIM.INCLUDEADDRESS;
    o.deduct_non_mc = PRLIM.INCLUDEPERSONALDATA;
    o.include_125 = PRLIM.INCLUDEUNIONFRINGES;
    if (rows.settings && rows.settings->OverrideDefault == 1) {
        const POLIMITSRecord& s = *rows.settings;
        o.print_local_tax_info = s.PrintLocalTaxInfo;
        o.print_deductions_in_box12 = s.PrintDeductionsInBox12;
        o.include_nontax_in_box1 = s.IncludeNonTaxInBox1;
        o.deduct_non_ss = s.DeductNonSS;
        o.deduct_non_mc = s.DeductNonMC;
        o.include_125 = s.Include125;
    }
    return o;
}

// State wages by the alternate method: the state's gross less the deductions exempt from state
// tax, plus the accruals the state taxes.
Decimal alternate_state_wages(core::W2YearRows& year_rows, const core::W2EmployeeRows& rows,
                              const core::W2StateFigures& figures) {
    Decimal wages = figures.gross;
    for (const auto n : rows.standard_deductions) {
        const PRDedRecord* ded = year_rows.deduction(n);
        if (!ded) continue;
        const core::W2DeductionFigures* year = rows.deduction_figures_of(n);
        if (!year) continue;
        if (ded->ACCRUAL == 0 && ded->EXEMPTSTATETAX == 1) wages -= year->year;
        if (ded->ACCRUAL == 1 && ded->EXEMPTSTATETAX == 0) wages += year->year;
    }
    return wages;
}

// What the run, the boxes, the box-14 entries and the electronic file take of the prior record,
// and what tells whether the overtime recompute is due.
// clang-format off
#define QALPR_W2_RUN_PRIOR_FIELDS(X)                                                               \
    X(EmployeeID) X(EarningsYear) X(W28) X(W210) X(W211) X(YTDEICUser) X(YTDFedGrossUser)          \
    X(YTDFedTaxUser) X(YTDMCWAGEUser) X(YTDMedicareUser) X(YTDNonMCUser) X(YTDNonSSUser)           \
    X(YTDOVERTIMEAMOUNTUser) X(YTDOtherPayUser) X(YTDSSTipsUser) X(YTDSSWAGEUser)                  \
    X(YTDSocialSecurityUser) X(YTDTier2EmpleUser) X(W212aCode) X(W212aAmount) X(W212bCode)         \
    X(W212bAmount) X(W212cCode) X(W212cAmount) X(W212dCode) X(W212dAmount) X(W214Desc)             \
    X(W214Amount) X(W214Desc2) X(W214Amount2) X(W214Desc3) X(W214Amount3) X(W214Desc4)            \
    X(W214Amount4) X(YTDOvertimeHours) X(YTDPremiumHours)
// clang-format on
#define QALPR_W2_RUN_PRIOR_NAME(f) #f,
constexpr std::string_view kPriorFields[] = {QALPR_W2_RUN_PRIOR_FIELDS(QALPR_W2_RUN_PRIOR_NAME)};
#undef QALPR_W2_RUN_PRIOR_NAME

// Those fields of every employee's prior record of the year from one walk of the file, each row
// packed small (a year's run holds thousands) and found by its employee: a mask of the fields that
// differ from a zero row's, then those alone (most of a prior record's amounts are zero).
class PriorsOfYear {
  public:
    explicit PriorsOfYear(std::uint16_t year);
    // The employee's fields into PRP, every other field blank (a row to read, not to write);
    // others_blank: they are already. False when the employee has no prior record of the year.
    bool to_buffer(std::uint32_t employee, bool others_blank) const;

  private:
    // A blank record with each amount of the list a zero at its field's places, as a row read
    // holds it: the value a field left out of a row's mask holds.
    static const PRPriorRecord& reference() {
        static const PRPriorRecord made = [] {
            PRPriorRecord r;
#define QALPR_W2_RUN_PRIOR_ZERO(f) as_read_zero(r.f);
            QALPR_W2_RUN_PRIOR_FIELDS(QALPR_W2_RUN_PRIOR_ZERO)
#undef QALPR_W2_RUN_PRIOR_ZERO
            return r;
        }();
        return made;
    }
    template <int P, int S>
    static void as_read_zero(DecimalField<P, S>& v) {
        v = Decimal();
    }
    template <class T>
    static void as_read_zero(T&) {}
    // Whether the field holds what the reference holds, to the byte (so leaving it out and
    // putting the reference's back gives the same field).
    template <std::size_t N>
    static bool as_reference(const FixedString<N>& v, const FixedString<N>& b) {
        return v.view() == b.view();
    }
    template <int P, int S>
    static bool as_reference(const DecimalField<P, S>& v, const DecimalField<P, S>& b) {
        return v.mantissa() == b.mantissa() && v.scale() == b.scale();
    }
    template <class T>
    requires std::is_integral_v<T>
    static bool as_reference(T v, T b) {
        return v == b;
    }

    template <std::size_t N>
    static void put(SpillWriter& out, const FixedString<N>& v) {
        out.text(v.view());
    }
    template <int P, int S>
    static void put(SpillWriter& out, const DecimalField<P, S>& v) {
        out.decimal(v);
    }
    template <class T>
    requires std::is_integral_v<T>
    static void put(SpillWriter& out, T v) {
        out.unsigned_number(v);
    }
    template <std::size_t N>
    static void get(SpillReader& in, FixedString<N>& v) {
        v = in.text();
    }
    // As stored: the field held it already.
    template <int P, int S>
    static void get(SpillReader& in, DecimalField<P, S>& v) {
        static_cast<Decimal&>(v) = in.decimal();
    }

    template <class T>
    requires std::is_integral_v<T>
    static void get(SpillReader& in, T& v) {
        v = static_cast<T>(in.unsigned_number());
    }

    PackedRows rows_;
};

#define QALPR_W2_RUN_PRIOR_COUNT(f) +1
static_assert(0 QALPR_W2_RUN_PRIOR_FIELDS(QALPR_W2_RUN_PRIOR_COUNT) <= 64, "the mask holds 64 fields");
#undef QALPR_W2_RUN_PRIOR_COUNT

// What the run and its file take of each employee.
constexpr std::string_view kEmployeeFields[] = {
    "PreferredName", "LastName", "FirstName",   "Middle",
    "Suffix",        "SSN",      "Address1",    "Address2",
    "City",          "State",    "Zip",         "W213a",
    "W213b",         "W213c",    "StateExempt", "QualifiedOvertimeDate"};

// The first row of an employee and year, as a fetch finds it, since the walk goes in record order.
PriorsOfYear::PriorsOfYear(std::uint16_t year) {
    const PRPriorRecord& b = reference();
    const auto take = [&](const void* row, std::int64_t) {
        const auto& p = *static_cast<const PRPriorRecord*>(row);
        std::uint64_t mask = 0;
        int at = 0;
#define QALPR_W2_RUN_PRIOR_MASK(f) mask |= std::uint64_t{!as_reference(p.f, b.f)} << at++;
        QALPR_W2_RUN_PRIOR_FIELDS(QALPR_W2_RUN_PRIOR_MASK)
#undef QALPR_W2_RUN_PRIOR_MASK
        SpillWriter out = rows_.add(p.EmployeeID);
        out.unsigned_number(mask);
        at = 0;
#define QALPR_W2_RUN_PRIOR_PUT(f) \
    if (mask >> at++ & 1) put(out, p.f);
        QALPR_W2_RUN_PRIOR_FIELDS(QALPR_W2_RUN_PRIOR_PUT)
#undef QALPR_W2_RUN_PRIOR_PUT
    };
    core::each_row_of_year(Access_PRPrior(), "EarningsYear", year, kPriorFields, take);
    rows_.seal();
}

bool PriorsOfYear::to_buffer(std::uint32_t employee, bool others_blank) const {
    const auto [from, to] = rows_.rows_of(employee);
    if (from == to) return false;
    static const PRPriorRecord kBlank;
    const PRPriorRecord& b = reference();
    PRPriorRecord& p = PRP;
    if (!others_blank) p = kBlank;
    SpillReader in = rows_.row(from);
    const std::uint64_t mask = in.unsigned_number();
    int at = 0;
#define QALPR_W2_RUN_PRIOR_GET(f) \
    if (mask >> at++ & 1)         \
        get(in, p.f);             \
    else                          \
        p.f = b.f;
    QALPR_W2_RUN_PRIOR_FIELDS(QALPR_W2_RUN_PRIOR_GET)
#undef QALPR_W2_RUN_PRIOR_GET
    return true;
}

class W2RunWork {
  public:
    // user_tests: the walk runs the definition's user-defined tests between employees.
    W2RunWork(bool may_see_ssn, bool writes, bool railroad, bool user_tests)
        : may_see_ssn_(may_see_ssn), writes_(writes), railroad_(railroad), user_tests_(user_tests) {}

    // A run over most employees takes their prior records from one walk.
    void read_priors_of_year(std::uint16_t year) { priors_.emplace(year); }

    // The employee in the PRE buffer.
    void assemble() {
        core::W2YearRows& year_rows = *W2Run().year_rows;
        const core::W2EmployeeRows& own = year_rows.of(PRE.EmployeeID);
        W2Assembly a;
        a.options = options_for_employee(own);
        a.railroad = railroad_;
        a.may_see_ssn = may_see_ssn_;
        a.year_rows = &year_rows;
        const std::uint16_t year = PRLIM.W2YEAR;

        auto& prior = Access_PRPrior();
        const auto fetch_prior = [&] {
            prior.Clear();
            PRP.EmployeeID = PRE.EmployeeID;
            PRP.EarningsYear = year;
            return prior.TryFetch(PRP_KEYEMPLOYEEYEAR) == Level::Benign;
        };
        bool found = false;
        if (priors_) {
            found = priors_->to_buffer(PRE.EmployeeID, prior_others_blank_);
        } else {
            const data::FieldsRead narrow(prior, kPriorFields, data::FieldsRead::AndFetches);
            found = fetch_prior();
        }
        // PRP holds the run's fields of a prior record alone (or a blank one) for the next
        // employee, unless the row is read whole below or the user-defined tests may read it.
        prior_others_blank_ = priors_ && !user_tests_;
        if (found) {
            // The recompute writes (the row read whole for it); a read-only user's run prints the
            // stored figures.
            if (writes_ && core::QualifiedOvertimeRecomputeDue()) {
                prior_others_blank_ = false;
                if (fetch_prior()) core::RecomputeQualifiedOvertime2025();
            }
            if (!Decimal(PRP.YTDOVERTIMEAMOUNTUser).is_zero() && !core::QualifiedOvertimeInBox12(year))
                add_item(a, "Overtime", PRP.YTDOVERTIMEAMOUNTUser);
        } else {
            PRP = PRPriorRecord{};
            PRP.EmployeeID = PRE.EmployeeID;
            PRP.EarningsYear = year;
        }

        // Kept from employee to employee: most have one row, and a new list each takes a buffer.
        std::vector<StateLocalityRow>& rows = rows_;
        rows.clear();
        bool state_made = false;
        for (const core::W2EmployeeState& s : own.states) {
            const std::string& state = s.state;
            if (state.empty()) continue;
            if (!PRLIM.StateID.empty() && PRLIM.StateID.clip() != state) continue;
            const core::W2StateFigures* figures = own.state_figures_of(state);
            if (!figures) continue;
            if (PRLIM.SKIPNOEARNINGS == 1 && figures->tax.is_zero()) continue;
            const std::string tax_id = tax_id_of(year_rows, state);
            StateLocalityRow r;
            r.employee = PRE.EmployeeID;
            r.sort_id = s.sort;
            r.named = true;
            r.row.state = state;
            r.row.id = tax_id;
            const bool first_of_state = std::none_of(
                rows.begin(), rows.end(),
                [&](const StateLocalityRow& x) { return x.row.state == state && x.sort_id != 0; });
            if (first_of_state) {
                r.row.wages = PRLIM.SELECTEDACCOUNTS == 1 ? alternate_state_wages(year_rows, own, *figures)
                                                          : figures->box16_wages();
                r.row.tax = figures->tax;
                if (!figures->disability.is_zero()) add_item(a, state + " SDI", figures->disability);
            }
            rows.push_back(std::move(r));
            state_made = true;
            if (a.options.print_local_tax_info == 1) add_localities(a, year_rows, own, rows, state, tax_id);
        }
        // Most employees have one row, and a sort of one still takes a buffer. The rows are
        // named only when they are sorted: the left-over rows go to further_ from here alone.
        if (rows.size() > 1) {
            const std::string name = sort_name_of_employee();
            for (StateLocalityRow& r : rows)
                if (r.named) r.sort_name = name;
            std::stable_sort(
                rows.begin(), rows.end(), [](const StateLocalityRow& x, const StateLocalityRow& y) {
                    return x.sort_name != y.sort_name ? x.sort_name < y.sort_name : x.sort_id < y.sort_id;
                });
        }

        std::array<W2StateRow, 2> states;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (i < 2)
                states[i] = std::move(rows[i].row);
            else
                further_.push_back(std::move(rows[i]));
        }
        // The electronic file takes an employee with a prior record of the year.
        if ((PRLIM.StateID.empty() || state_made) && AddEmployeeW2(std::move(states), a) && found &&
            W2Run().efile)
            W2Run().efile->stored(a.boxes);
    }

    // The left-over state rows, in the order of their names, each as a W-2 of its own.
    void add_further_states() {
        std::stable_sort(
            further_.begin(), further_.end(), [](const StateLocalityRow& x, const StateLocalityRow& y) {
                return x.sort_name != y.sort_name ? x.sort_name < y.sort_name : x.sort_id < y.sort_id;
            });
        for (const StateLocalityRow& f : further_) {
            auto& emp = Access_PREmp();
            emp.Clear();
            PRE.EmployeeID = f.employee;
            if (emp.TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) continue;
            W2StateRow row = f.row;
            if (!f.has_locality) {
                row.locality = "";
                row.local_wages = row.local_tax = Decimal{};
            }
            AddFurtherStateW2(row, may_see_ssn_);
        }
    }
    bool has_further_states() const { return !further_.empty(); }

  private:
    // The employer's id for the state, as its set-up row gives it (the first 15 characters): the
    // set-up is read once for the run, and most employees ask for the same state as the last.
    const std::string& tax_id_of(core::W2YearRows& year_rows, const std::string& state) {
        if (!tax_state_ || *tax_state_ != state) {
            const PRStateRecord* set_up = year_rows.state(state);
            tax_id_ = set_up ? set_up->TaxID.str().substr(0, 15) : std::string();
            tax_state_ = state;
        }
        return tax_id_;
    }

    static void add_item(W2Assembly& a, const std::string& description, const Decimal& amount) {
        a.box14.push_back({description, amount, static_cast<int>(a.box14.size()) + 1});
    }

    void add_localities(W2Assembly& a, core::W2YearRows& year_rows, const core::W2EmployeeRows& own,
                        std::vector<StateLocalityRow>& rows, const std::string& state,
                        const std::string& tax_id) {
        for (const std::string& locality : own.localities) {
            const core::W2LocalityFigures* figures = own.locality_figures_of(locality);
            if (!figures) continue;
            if (figures->tax.is_zero() && figures->gross.is_zero()) continue;
            const PRLocalRecord* set_up = year_rows.locality(locality);
            if (!set_up || set_up->StateID.clip() != state) continue;
            if (set_up->W2BOX14 != 0) {
                add_item(a, set_up->LocalName.clip(), figures->tax);
                continue;
            }
            const Decimal wages = figures->gross - figures->nontaxable_ded;
            bool placed = false;
            for (StateLocalityRow& r : rows) {
                if (r.row.state != state || r.has_locality) continue;
                r.row.locality = utf8_upper(set_up->LocalName.clip());
                r.row.local_wages = wages;
                r.row.local_tax = figures->tax;
                r.has_locality = true;
                placed = true;
            }
            if (!placed) {
                StateLocalityRow r;
                r.employee = PRE.EmployeeID;
                r.row.state = state;
                r.row.id = tax_id;
                r.row.locality = utf8_upper(set_up->LocalName.clip());
                r.row.local_wages = wages;
                r.row.local_tax = figures->tax;
                r.has_locality = true;
                rows.push_back(r);
            }
        }
    }

    bool may_see_ssn_, writes_, railroad_, user_tests_;
    bool prior_others_blank_ = false;
    std::optional<PriorsOfYear> priors_;
    std::vector<StateLocalityRow> further_;
    std::vector<StateLocalityRow> rows_;  // the employee's rows being made
    std::optional<std::string> tax_state_;
    std::string tax_id_;  // of tax_state_
};

}  // namespace

namespace {

struct FormChoice {
    const char* letter;
    const char* procedure;
    int preformatted;  // -1: the form has no such mode
    const char* paper;
};
constexpr FormChoice kFilingCopies[] = {
    {"A", "PrintW2", 1, "Please load the printer with blank paper."},
    {"B", "PrintW2", 0, "Please load the printer with Single Wide W-2 Forms."},
    {"C", "PrintW2DoubleWide", -1, "Please load the printer with Double Wide W-2 Forms."},
    {"D", "PrintW2SelfMailer", -1, "Please load the printer with Double Wide Self-Mailer W-2 Forms."},
};
constexpr FormChoice kEmployeeCopies[] = {
    {"A", "PrintW24Up", -1, "Please load the printer with blank paper."},
    {"B", "PrintW24Up", -1, "Please load the printer with blank paper."},
    {"C", "PrintW2", 0, "Please load the printer with Single Wide W-2 Forms."},
    {"D", "PrintW2DoubleWide", -1, "Please load the printer with Double Wide W-2 Forms."},
    {"E", "PrintW2SelfMailer", -1, "Please load the printer with Double Wide Self-Mailer W-2 Forms."},
};

const FormChoice* choice_of(std::span<const FormChoice> table, std::string_view letter) {
    for (const FormChoice& c : table)
        if (letter == c.letter) return &c;
    return nullptr;
}

// The definition as stored, read again by its id before each output: the output before may
// have moved the buffer. Read only after something ran that could have (a form, a message, the
// e-mail): until then the buffer still holds the row last read.
class StoredDefinition {
  public:
    explicit StoredDefinition(const PRLimitsRecord& definition) : definition_(definition) {}
    void reread() {
        if (moved_ && !ReadW2Definition(definition_.LimitID)) PRLIM = definition_;
        moved_ = false;
        ReportFilter = std::to_string(definition_.LimitID);
    }
    void call(const char* procedure) {
        moved_ = true;
        (void)ProcedureTable::instance().call(procedure);
    }
    void message(const std::string& text, const std::string& title, Icon icon) {
        moved_ = true;
        qal::message(text, title, icon);
    }
    void email() {
        moved_ = true;
        EmailEmployeeW2s();
    }

  private:
    const PRLimitsRecord& definition_;
    bool moved_ = true;
};

}  // namespace

void PrintRunOutputs(const PRLimitsRecord& definition) {
    W2RunData& run = W2Run();
    StoredDefinition stored(definition);
    PDFFILENAME = core::report_pdf_file("W2 Report.pdf");
    EmailMe = 0;
    stored.reread();
    const std::string selected = PRLIM.SELECTEDEMPLOYEES != 0 ? " selected" : "";
    if (const FormChoice* c = choice_of(kFilingCopies, PRLIM.REPORTTYPE.clip())) {
        run.COPYSET = "Fed";
        if (c->preformatted >= 0) run.PREFORMATTED = static_cast<std::uint8_t>(c->preformatted);
        stored.message("W-2 forms for distribution to the IRS will now|be printed for all " + selected +
                           " employees.|" + c->paper,
                       "W-2 Printing for IRS", Icon::Information);
        stored.call(c->procedure);
    }

    PDFFILENAME = core::report_pdf_file("W3 Report.pdf");
    EmailMe = 0;
    stored.reread();
    if (PRLIM.REPORTBASEDON == "A" || PRLIM.REPORTBASEDON == "B") {
        run.COPYSET = "Fed";
        run.PREFORMATTED = PRLIM.REPORTBASEDON == "A" ? 1 : 0;
        stored.call("PrintW3");
    }

    stored.reread();
    run.COPYSET = "Emp";
    const std::string employee_copies = PRLIM.STATEFEDERAL.clip();
    if (const FormChoice* c = choice_of(kEmployeeCopies, employee_copies)) {
        if (c->preformatted >= 0) run.PREFORMATTED = static_cast<std::uint8_t>(c->preformatted);
        const bool spaced = employee_copies == "D";
        stored.message(std::string("W-2 forms for distribution to employees will now") +
                           (spaced ? " |" : "|") + "be printed for all " + selected + " employees." +
                           (spaced ? " |" : "|") + c->paper,
                       "W-2 Printing for IRS", Icon::Information);
        stored.call(c->procedure);
    }
    stored.reread();
    if (PRLIM.UNPAIDEARNINGS == 1 && (employee_copies == "A" || employee_copies == "B")) stored.email();

    stored.reread();
    if (PRLIM.INCLUDEGL > 0) stored.call("PrintW2Mag");
}

int RunW2Definition() {
    W2RunGuard guard;
    if (!guard.held()) {
        message("Another W-2 run is in progress in this program.|Wait for it to finish, then run this one.",
                "W-2 Form Printing", Icon::Exclamation);
        return framework::RequestCancelled;
    }
    const std::uint32_t id = HandedId();
    if (!ReadW2Definition(id)) {
        message("The W-2 report definition " + std::to_string(id) + " no longer exists.", "W-2 Form Printing",
                Icon::Exclamation);
        return framework::RequestCancelled;
    }
    const bool writes = PRREADONLY == 0;
    const bool may_see_ssn = core::UserHasRight(&UserFileRecord::ViewConfidential);

    bool corrected = false;
    if (const std::uint16_t year = FourDigitYear(PRLIM.W2YEAR); year != PRLIM.W2YEAR) {
        PRLIM.W2YEAR = year;
        corrected = true;
    }
    W2RunData& run = W2Run();
    run.reset();
    run.TAXYEAR = std::to_string(PRLIM.W2YEAR);
    run.SSLIMIT = posting::social_security_wage_base(PRLIM.W2YEAR);

    static constexpr std::string_view kPayers = "RMAFXHQ";
    if (PRLIM.ORIENTATION.empty() || kPayers.find(PRLIM.ORIENTATION.clip()) == std::string_view::npos ||
        PRLIM.ORIENTATION.clip().size() != 1) {
        PRLIM.ORIENTATION = "R";
        corrected = true;
    }
    if (PRLIM.PRINTORDER.empty()) {
        PRLIM.PRINTORDER = "N";
        corrected = true;
    }
    if (corrected && writes) (void)Access_PRLimits().TryUpdate();
    const PRLimitsRecord definition = PRLIM;
    // The run reads the year's rows of every employee: one snapshot for all of its reads (a
    // write of the run, the overtime recompute, still goes to the latest rows).
    const data::ReadSnapshot snapshot;

    auto& systems = Access_Systems();
    systems.Set();
    const bool railroad = systems.Next() == Level::Benign && SYS.PAYROLLTYPE == 1;

    core::EmployeeSelection sel;
    sel.mode =
        static_cast<core::EmployeeSelection::Mode>(std::min<std::uint8_t>(definition.SELECTEDEMPLOYEES, 2));
    sel.from_id = definition.EMPLOYEEFROM;
    sel.to_id = definition.EMPLOYEETO;
    sel.limit_id = definition.LimitID;
    // What the run and its file take of each employee (the walk reads the whole row when the
    // definition has user-defined tests).
    const auto employee_fields = W2RunFieldsRead("PREmp");
    sel.fields.assign(employee_fields.begin(), employee_fields.end());
    core::EmployeeWalk walk(sel);
    if (!walk.start()) return framework::RequestCancelled;

    // A run over most of the employees reads their other rows of the year file by file at once.
    struct RowsOfRun {
        ~RowsOfRun() {
            W2Run().year_rows.reset();
            W2Run().efile.reset();
            W2Run().mail_folder.reset();  // the employee copies made to be mailed
        }
    } rows_of_run;
    const std::int64_t employees = Access_PREmp().Records();
    const bool over_most = walk.expected() * 4 >= employees;
    run.year_rows.emplace(definition.W2YEAR, over_most);
    // The electronic file, which only a user who may see social security numbers writes.
    if (definition.INCLUDEGL == 1 && may_see_ssn) run.efile = StartElectronicFile(definition);
    W2RunWork work(may_see_ssn, writes, railroad, walk.has_user_defined_tests());
    if (over_most) work.read_priors_of_year(definition.W2YEAR);
    framework::ProcessWindow window("PrintW2Server", "Creating W-2 Records...");
    long done = 0;
    const long total = static_cast<long>(std::max<std::int64_t>(walk.expected(), 1));
    // A few employees a tick, as the report runs take their rows: the window's own work between
    // ticks is not done again for each of them.
    constexpr int kEmployeesPerTick = 25;
    window.work = [&](framework::ProcessWindow& w) {
        for (int i = 0; i < kEmployeesPerTick; ++i) {
            // The definition in PRLIM again after anything between ticks, and after each
            // employee's user-defined tests.
            if (i == 0 || walk.has_user_defined_tests()) PRLIM = definition;
            if (!walk.next()) {
                if (i > 0) w.set_progress(std::min(done, total), total);
                return false;
            }
            work.assemble();
            ++done;
        }
        w.set_progress(std::min(done, total), total);
        return true;
    };
    // The run cannot be cancelled once started: its records must be whole for the forms.
    window.set_cancel_question({}, {});
    window.run_process();
    PRLIM = definition;

    if (run.W2CREATED) {
        W2Record summary = SummaryW2();
        if (definition.PRINTINACTIVE != 1) {
            run.W2Queue.push_back(summary);
            for (const W2Record& further : FurtherSummaryW2s()) run.W2Queue.push_back(further);
        }
        if (definition.REPORTBASEDON == "A" || definition.REPORTBASEDON == "B") FormW3Figures();
        run.total = {};
    }
    if (work.has_further_states() &&
        message("Do you want to create additional W-2s for employees|that had withholding for more than two "
                "states or|localities during the year?",
                "W-2 Form Printing", Icon::Question, BUTTON_YES | BUTTON_NO, BUTTON_YES) == BUTTON_YES)
        work.add_further_states();

    PrintRunOutputs(definition);
    return framework::RequestCompleted;
}

std::span<const std::string_view> W2RunFieldsRead(std::string_view file) {
    if (file == "PREmp") return kEmployeeFields;
    if (file == "PRPrior") return kPriorFields;
    return {};
}

namespace {
Value PrintW2ServerEntry(std::span<const Value>) {
    framework::global_response() = RunW2Definition();
    return Value(framework::global_response());
}
}  // namespace

QALPR_PROCEDURE(PrintW2Server, Server, "", &PrintW2ServerEntry);

}  // namespace qal::reports::w2
