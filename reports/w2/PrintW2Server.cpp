// The W-2 run of one definition: the W-2 records of the year from the employees' prior figures,
// then the filing copies, the W-3 and the employee copies, the employees' W-2 PDFs by e-mail and
// the export file, as the definition asks.
#include <algorithm>

#include "core/AccessRights.h"
#include "core/EmployeeWalk.h"
#include "core/ProcedureRegistration.h"
#include "core/RecomputeQualifiedOvertime2025.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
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
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "reports/w2/W2Definition.h"
#include "reports/w2/W2Records.h"
#include "reports/w2/W2Run.h"

namespace qal::w2 {
namespace {

using data::Level;

// A state or locality row of an employee, before it becomes a state row of a W-2.
struct StateLocalityRow {
    std::uint32_t employee = 0;
    std::uint32_t sort_id = 0;  // 0 on a locality-only row
    std::string sort_name;      // blank on a locality-only row
    W2StateRow row;
    bool has_locality = false;
};

// The name the rows are ordered by.
std::string sort_name_of_employee() {
    const std::string preferred = PRE.PreferredName.str();
    if (!clip(preferred).empty()) return PRE.LastName.str() + preferred;
    return PRE.LastName.str() + PRE.FirstName.str() + PRE.Middle.str() + PRE.Suffix.str();
}

W2BoxOptions options_for_employee() {
    W2BoxOptions o;
    o.print_local_tax_info = PRLIM.LOCALTAX;
    o.print_deductions_in_box12 = PRLIM.NONTAXDEDUCTIONS;
    o.include_nontax_in_box1 = PRLIM.OTHERINCOME;
    o.deduct_non_ss = PRLIM.INCLUDEADDRESS;
    o.deduct_non_mc = PRLIM.INCLUDEPERSONALDATA;
    o.include_125 = PRLIM.INCLUDEUNIONFRINGES;
    auto& pol = Access_POLIMITS();
    pol.Clear();
    POL.Report = "Employee W2 Settings";
    POL.ReportTitle = std::to_string(PRE.EmployeeID);
    if (pol.TryFetch(POL_KEYREPORT) == Level::Benign && POL.OverrideDefault == 1) {
        o.print_local_tax_info = POL.PrintLocalTaxInfo;
        o.print_deductions_in_box12 = POL.PrintDeductionsInBox12;
        o.include_nontax_in_box1 = POL.IncludeNonTaxInBox1;
        o.deduct_non_ss = POL.DeductNonSS;
        o.deduct_non_mc = POL.DeductNonMC;
        o.include_125 = POL.Include125;
    }
    return o;
}

// State wages by the alternate method: the state's gross less the deductions exempt from state
// tax, plus the accruals the state taxes.
Decimal alternate_state_wages() {
    Decimal wages = PRPS.YTDStateGrossUser;
    std::vector<std::uint16_t> numbers;
    auto& ed = Access_PREmpD();
    ed.Clear();
    PRED.EmployeeID = PRE.EmployeeID;
    ed.Set(PRED_KEYEMPLOYEEID, PRED_KEYEMPLOYEEID);
    while (ed.Next() == Level::Benign && PRED.EmployeeID == PRE.EmployeeID) numbers.push_back(PRED.DedNumber);
    for (const auto n : numbers) {
        auto& d = Access_PRDed();
        d.Clear();
        PRD.DEDNUMBER = n;
        if (d.TryFetch(PRD_KEYDEDNUMBER) != Level::Benign) continue;
        auto& pd = Access_PRPriorD();
        pd.Clear();
        PRPD.EmployeeID = PRE.EmployeeID;
        PRPD.DedNumber = Decimal(n);
        PRPD.EARNINGSYEAR = PRP.EarningsYear;
        if (pd.TryFetch(PRPD_KEYEMPLOYEEDEDYEAR) != Level::Benign) continue;
        if (PRD.ACCRUAL == 0 && PRD.EXEMPTSTATETAX == 1) wages -= PRPD.YEARUSER;
        if (PRD.ACCRUAL == 1 && PRD.EXEMPTSTATETAX == 0) wages += PRPD.YEARUSER;
    }
    return wages;
}

class W2RunWork {
  public:
    W2RunWork(bool may_see_ssn, bool writes, bool railroad)
        : may_see_ssn_(may_see_ssn), writes_(writes), railroad_(railroad) {}

    // The employee in the PRE buffer.
    void assemble() {
        const W2Record empty;
        W2Assembly a;
        a.options = options_for_employee();
        a.railroad = railroad_;
        a.may_see_ssn = may_see_ssn_;
        const std::uint16_t year = PRLIM.W2YEAR;

        auto& prior = Access_PRPrior();
        prior.Clear();
        PRP.EmployeeID = PRE.EmployeeID;
        PRP.EarningsYear = year;
        if (prior.TryFetch(PRP_KEYEMPLOYEEYEAR) == Level::Benign) {
            // The recompute writes; a read-only user's run prints the stored figures.
            if (writes_) core::RecomputeQualifiedOvertime2025();
            if (!Decimal(PRP.YTDOVERTIMEAMOUNTUser).is_zero())
                add_item(a, "Overtime", PRP.YTDOVERTIMEAMOUNTUser);
        } else {
            PRP = PRPriorRecord{};
            PRP.EmployeeID = PRE.EmployeeID;
            PRP.EarningsYear = year;
        }
        const PRPriorRecord prior_row = PRP;

        std::vector<StateLocalityRow> rows;
        bool state_made = false;
        std::vector<PREmpSRecord> states;
        {
            auto& es = Access_PREmpS();
            const data::FieldsRead state_fields(es, {"StateID", "SortID"});
            es.Clear();
            PRES.EmployeeID = PRE.EmployeeID;
            es.Set(PRES_KEYEMPSORTID, PRES_KEYEMPSORTID);
            while (es.Next() == Level::Benign && PRES.EmployeeID == PRE.EmployeeID) states.push_back(PRES);
        }
        for (const PREmpSRecord& s : states) {
            const std::string state = clip(s.StateID.str());
            if (state.empty()) continue;
            if (!PRLIM.StateID.empty() && PRLIM.StateID.clip() != state) continue;
            auto& ps = Access_PRPriorS();
            ps.Clear();
            PRPS.EmployeeID = PRE.EmployeeID;
            PRPS.StateID = state;
            PRPS.EarningsYear = year;
            if (ps.TryFetch(PRPS_KEYEMPLOYEESTATEYEAR) != Level::Benign) continue;
            if (PRLIM.SKIPNOEARNINGS == 1 && Decimal(PRPS.YTDStateTaxUser).is_zero()) continue;
            auto& st = Access_PRState();
            st.Clear();
            PRS.StateID = state;
            const std::string tax_id =
                st.TryFetch(PRS_KEYSTATEID) == Level::Benign ? PRS.TaxID.str().substr(0, 15) : std::string();
            StateLocalityRow r;
            r.employee = PRE.EmployeeID;
            r.sort_id = s.SortID;
            r.sort_name = sort_name_of_employee();
            r.row.state = state;
            r.row.id = tax_id;
            const bool first_of_state = std::none_of(
                rows.begin(), rows.end(),
                [&](const StateLocalityRow& x) { return x.row.state == state && x.sort_id != 0; });
            if (first_of_state) {
                r.row.wages = PRLIM.SELECTEDACCOUNTS == 1
                                  ? alternate_state_wages()
                                  : Decimal(PRPS.YTDStateGrossUser) - PRPS.YTDStateNonTaxableDedUser +
                                        PRPS.YTDTaxableAccrualUser;
                r.row.tax = PRPS.YTDStateTaxUser;
                if (!Decimal(PRPS.YTDDisabilityUser).is_zero())
                    add_item(a, state + " SDI", PRPS.YTDDisabilityUser);
            }
            rows.push_back(r);
            state_made = true;
            if (a.options.print_local_tax_info == 1) add_localities(a, rows, state, tax_id, year);
        }
        std::stable_sort(rows.begin(), rows.end(), [](const StateLocalityRow& x, const StateLocalityRow& y) {
            return x.sort_name != y.sort_name ? x.sort_name < y.sort_name : x.sort_id < y.sort_id;
        });

        W2Record r = empty;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (i < 2)
                r.states[i] = rows[i].row;
            else
                further_.push_back(rows[i]);
        }
        PRP = prior_row;
        if (PRLIM.StateID.empty() || state_made) AddEmployeeW2(r, a);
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
    static void add_item(W2Assembly& a, const std::string& description, const Decimal& amount) {
        a.box14.push_back({description, amount, static_cast<int>(a.box14.size()) + 1});
    }

    void add_localities(W2Assembly& a, std::vector<StateLocalityRow>& rows, const std::string& state,
                        const std::string& tax_id, std::uint16_t year) {
        std::vector<std::string> localities;
        auto& el = Access_PREmpL();
        el.Clear();
        PREL.EmployeeID = PRE.EmployeeID;
        el.Set(PREL_KEYEMPLOYEEID, PREL_KEYEMPLOYEEID);
        while (el.Next() == Level::Benign && PREL.EmployeeID == PRE.EmployeeID)
            localities.push_back(PREL.LocalityID.clip());
        for (const std::string& locality : localities) {
            auto& pl = Access_PRPriorL();
            pl.Clear();
            PRPL.EmployeeID = PRE.EmployeeID;
            PRPL.LocalityID = locality;
            PRPL.EarningsYear = year;
            if (pl.TryFetch(PRPL_KEYEMPLOYEELOCALITYYEAR) != Level::Benign) continue;
            if (Decimal(PRPL.YTDLocalTaxUser).is_zero() && Decimal(PRPL.YTDLocalGrossUser).is_zero())
                continue;
            auto& lo = Access_PRLocal();
            lo.Clear();
            PRLO.LocalID = locality;
            if (lo.TryFetch(PRLO_KEYLOCALID) != Level::Benign || PRLO.StateID.clip() != state) continue;
            if (PRLO.W2BOX14 != 0) {
                add_item(a, PRLO.LocalName.clip(), PRPL.YTDLocalTaxUser);
                continue;
            }
            const Decimal wages = Decimal(PRPL.YTDLocalGrossUser) - PRPL.YTDLocalNonTaxableDedUser;
            bool placed = false;
            for (StateLocalityRow& r : rows) {
                if (r.row.state != state || r.has_locality) continue;
                r.row.locality = upper(PRLO.LocalName.clip());
                r.row.local_wages = wages;
                r.row.local_tax = PRPL.YTDLocalTaxUser;
                r.has_locality = true;
                placed = true;
            }
            if (!placed) {
                StateLocalityRow r;
                r.employee = PRE.EmployeeID;
                r.row.state = state;
                r.row.id = tax_id;
                r.row.locality = upper(PRLO.LocalName.clip());
                r.row.local_wages = wages;
                r.row.local_tax = PRPL.YTDLocalTaxUser;
                r.has_locality = true;
                rows.push_back(r);
            }
        }
    }

    bool may_see_ssn_, writes_, railroad_;
    std::vector<StateLocalityRow> further_;
};

}  // namespace

Decimal SocialSecurityWageBase(std::uint16_t year) {
    const Value args[] = {Value(static_cast<long long>(year))};
    const auto answer = ProcedureTable::instance().call("GETSSLIMIT", args);
    if (const Value* v = std::get_if<Value>(&answer)) return v->as_decimal();
    return Decimal{};
}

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

// The definition again by its id: the forms moved the buffer.
void reread(const PRLimitsRecord& definition) {
    if (!ReadW2Definition(definition.LimitID)) PRLIM = definition;
    ReportFilter = std::to_string(definition.LimitID);
}

void call(const char* procedure) {
    (void)ProcedureTable::instance().call(procedure);
}

}  // namespace

void PrintRunOutputs(const PRLimitsRecord& definition) {
    W2RunData& run = W2Run();
    const std::string pdf_path = clip(PDFPATH);

    PDFFILENAME = pdf_path + "\\W2 Report.pdf";
    EmailMe = 0;
    reread(definition);
    const std::string selected = PRLIM.SELECTEDEMPLOYEES != 0 ? " selected" : "";
    if (const FormChoice* c = choice_of(kFilingCopies, PRLIM.REPORTTYPE.clip())) {
        run.COPYSET = "Fed";
        if (c->preformatted >= 0) run.PREFORMATTED = static_cast<std::uint8_t>(c->preformatted);
        message("W-2 forms for distribution to the IRS will now|be printed for all " + selected +
                    " employees.|" + c->paper,
                "W-2 Printing for IRS", Icon::Information);
        call(c->procedure);
    }

    PDFFILENAME = pdf_path + "\\W3 Report.pdf";
    EmailMe = 0;
    reread(definition);
    if (PRLIM.REPORTBASEDON == "A" || PRLIM.REPORTBASEDON == "B") {
        run.COPYSET = "Fed";
        run.PREFORMATTED = PRLIM.REPORTBASEDON == "A" ? 1 : 0;
        call("PrintW3");
    }

    reread(definition);
    run.COPYSET = "Emp";
    const std::string employee_copies = PRLIM.STATEFEDERAL.clip();
    if (const FormChoice* c = choice_of(kEmployeeCopies, employee_copies)) {
        if (c->preformatted >= 0) run.PREFORMATTED = static_cast<std::uint8_t>(c->preformatted);
        const bool spaced = employee_copies == "D";
        message(std::string("W-2 forms for distribution to employees will now") + (spaced ? " |" : "|") +
                    "be printed for all " + selected + " employees." + (spaced ? " |" : "|") + c->paper,
                "W-2 Printing for IRS", Icon::Information);
        call(c->procedure);
    }
    reread(definition);
    if (PRLIM.UNPAIDEARNINGS == 1 && (employee_copies == "A" || employee_copies == "B")) EmailEmployeeW2s();

    reread(definition);
    if (PRLIM.INCLUDEGL > 0) call("PrintW2Mag");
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

    W2RunData& run = W2Run();
    run.reset();
    run.TAXYEAR = std::to_string(PRLIM.W2YEAR);
    run.SSLIMIT = SocialSecurityWageBase(PRLIM.W2YEAR);

    static constexpr std::string_view kPayers = "RMAFXHQ";
    bool corrected = false;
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

    auto& systems = Access_Systems();
    systems.Set();
    const bool railroad = systems.Next() == Level::Benign && SYS.PAYROLLTYPE == 1;

    core::EmployeeSelection sel;
    sel.mode =
        static_cast<core::EmployeeSelection::Mode>(std::min<std::uint8_t>(definition.SELECTEDEMPLOYEES, 2));
    sel.from_id = definition.EMPLOYEEFROM;
    sel.to_id = definition.EMPLOYEETO;
    sel.limit_id = definition.LimitID;
    core::EmployeeWalk walk(sel);
    if (!walk.start()) return framework::RequestCancelled;

    W2RunWork work(may_see_ssn, writes, railroad);
    framework::ProcessWindow window("PrintW2Server", "Creating W-2 Records...");
    long done = 0;
    const long total = static_cast<long>(std::max<std::int64_t>(walk.expected(), 1));
    window.work = [&](framework::ProcessWindow& w) {
        PRLIM = definition;
        if (!walk.next()) return false;
        work.assemble();
        w.set_progress(std::min(++done, total), total);
        return true;
    };
    // The run cannot be cancelled once started: its records must be whole for the forms.
    window.set_cancel_question({}, {});
    window.run_process();
    PRLIM = definition;

    if (run.W2CREATED) {
        W2Record summary = SummaryW2();
        if (definition.PRINTINACTIVE != 1) run.W2Queue.push_back(summary);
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

namespace {
Value PrintW2ServerEntry(std::span<const Value>) {
    framework::global_response() = RunW2Definition();
    return Value(framework::global_response());
}
}  // namespace

QALPR_PROCEDURE(PrintW2Server, Server, "", &PrintW2ServerEntry);

}  // namespace qal::w2
