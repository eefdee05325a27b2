// The earnings detail reports' set-up, limit lines, employee walk, paychecks and totals.
#include "reports/earnings/EarningsDetailReport.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/AccessRights.h"
#include "core/EmployeeWalk.h"
#include "core/ExportNumber.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportLimitLines.h"
#include "core/ReportRun.h"
#include "core/ReportServer.h"
#include "core/SsnText.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRFringe.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PROther.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/PRUnTran.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserDef.h"
#include "platform/data/records/UserFile.h"
#include "platform/report/text_ink.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "reports/earnings/EarningsDefinition.h"
#include "reports/earnings/EarningsModule.h"
#include "reports/earnings/EarningsRun.h"

namespace qal::reports::earnings {

// The list is a function-local static, so its backing array lives as long as the program and the
// returned copy, which only points at that array, stays valid in the caller.
std::initializer_list<data::RelationManager*> EarningsDetailReport::files() {
    static const std::initializer_list<data::RelationManager*> all = {
        &Relate_GLFISCAL(), &Relate_PRDetail(), &Relate_PRState(), &Relate_UserDef(),
        &Relate_PREmp(),    &Relate_PRTrans(),  &Relate_PRDed(),   &Relate_PRTDed(),
        &Relate_PRUnTran(), &Relate_PRFringe(), &Relate_PROther(), &Relate_GLMaster()};
    return all;
}

// With newer_ set, every format except 'S' and 'T' becomes 'D': a definition asking for 'W' yields
// 'D' there and 'W' otherwise. The 'W' branches in this class therefore run only when newer_ is
// off.
char EarningsDetailReport::definition_format() const {
    const char f = earnings_format();
    if (newer_ && f != 'S' && f != 'T') return 'D';
    return f;
}

// The dash count depends on an exact match with one title, so rewording that title at a caller
// silently changes its rule from 36 to 41 dashes, or from 3 to 8 with newer_.
std::string EarningsDetailReport::section_heading(std::string_view title) const {
    if (!newer_) return dashed(title == "Taxable Employer Accruals" ? 36 : 41, title);
    return dashed(title == "Taxable Employer Accruals" ? 3 : 8, title);
}

// Tabs separate the cells, and the column order has to match the rows exported later:
// print_w2_paycheck opens its rows with the first four 'W' columns, and export_detail fills the 13
// columns of the other layout. The format is worked out afresh here, so the result does not depend
// on add_limits having set format_.
std::vector<std::string> EarningsDetailReport::export_headings() {
    if (definition_format() == 'W')
        return {
            "Emp ID\tEmployee Name\tCheck #\tPeriod End\tReg Hrs\tOvtHrs\tGross "
            "Pay\tFederal\tState\tLocal\tSoc "
            "Sec\tMedicare\tNet Pay"};
    return {"\t\t\tEarnings",
            "Check Info\tPeriod End\tHours\tHourly\tOther\tNon Tax\tGross Pay\tTaxable "
            "Gross\t\t\tWithholdings\t\tNet Pay"};
}

// ----- set-up and limit lines -----

void EarningsDetailReport::print_fitted(const char* band) {
    // The amounts laid out in one face share the face the widest of them needs, so a line reads
    // in one size.
    if (report::Band* b = report().band(band)) {
        // Keyed by the laid-out face, so controls that start out alike share one entry and end up
        // alike.
        std::map<std::string, std::pair<report::Font, report::Font>> faces;  // laid out, fitted
        // Only right-aligned numeric controls with a value function take part. The test of c.use
        // also guards the call to c.use() in the first pass.
        const auto figure = [](const report::Control& c) {
            return c.use && c.picture.starts_with("@n") && c.align == report::Align::Right;
        };
        const auto key = [](const report::Font& f) {
            return f.name + "/" + std::to_string(f.size) + "/" + std::to_string(f.style);
        };
        // The first pass only collects the shared faces. No font can be assigned yet, because a
        // later control may need a smaller size than the ones before it.
        for (report::Control& c : b->controls) {
            if (!figure(c)) continue;
            // try_emplace keeps the font seen the first time a control comes by. The second pass
            // overwrites c.font, so fitting from the current font instead would let sizes shrink
            // from row to row and never grow back.
            const report::Font laid_out = laid_out_fonts_.try_emplace(c.name, c.font).first->second;
            const report::Font fit = report::fitting_font(laid_out, format(c.use(), c.picture), c.at.w, 5);
            // The first control of a face enters its own fit; later ones can only lower the size.
            // If three amounts laid out at size 8 fit at 8, 7 and 6, the entry goes 8, 7, 6 and
            // all three print at 6.
            auto [at, added] = faces.try_emplace(key(laid_out), laid_out, fit);
            report::Font& shared = at->second.second;
            // The name is replaced only when the fit chose a different typeface, so a control that
            // keeps its laid-out name cannot undo a change another control needed.
            if (fit.name != laid_out.name) shared.name = fit.name;
            shared.size = std::min(shared.size, fit.size);
        }
        // Both at() lookups find their entry, since the first pass put one in for each control
        // that passes the same test.
        for (report::Control& c : b->controls)
            if (figure(c)) c.font = faces.at(key(laid_out_fonts_.at(c.name))).second;
    }
    // Printing is asked for even when the band was not found; only the fitting is skipped.
    print(band);
}

// Adjusts the controls of the loaded layout in place, so it has to run before the first band is
// printed. It also sets railroad_ and show_ssn_, which the paycheck, total and export methods read
// later.
void EarningsDetailReport::set_labels() {
    railroad_ = SYS.PAYROLLTYPE == 1;
    report::Report& r = report();
    // A control the layout lacks is passed over, which lets one set of names serve layouts that
    // differ.
    const auto relabel = [&r](const char* name, const char* text) {
        if (report::Control* c = r.control(name)) c->text = text;
    };
    if (railroad_) {
        relabel("?SOCSECPROMPT", "Tier I Tax:");
    } else if (report::Control* c = r.control("?T2PROMPT")) {
        c->hide = true;
    }
    // The two heading sets swap: the paycheck headings are hidden and the 'W' ones revealed, in
    // step with the columns print_w2_paycheck fills.
    if (definition_format() == 'W') {
        for (const char* h :
             {"?HEAD:CHECK", "?HEAD:PERIOD", "?HEAD:HOURS", "?HEAD:HOURLY", "?HEAD:OTHER", "?HEAD:NONTAX",
              "?HEAD:GROSS", "?HEAD:TAXABLE", "?HEAD:WITHHOLDINGS", "?HEAD:NET"})
            if (report::Control* c = r.control(h)) c->hide = true;
        for (const char* h :
             {"?W2HEAD:EMPLOYEE", "?W2HEAD:CHECK", "?W2HEAD:PERIOD", "?W2HEAD:1", "?W2HEAD:2", "?W2HEAD:3",
              "?W2HEAD:4", "?W2HEAD:5", "?W2HEAD:6", "?W2HEAD:7", "?W2HEAD:8", "?W2HEAD:9"})
            if (report::Control* c = r.control(h)) c->hide = false;
    }
    // These prompts are visible only for railroad payrolls, matching the Tier II row that
    // export_totals adds under the same flag.
    for (const char* prompt : {"?PRTR:EMPLOYEEID:FTR:PROMPT7", "?GRANDTOTAL:PROMPT7"})
        if (report::Control* c = r.control(prompt)) c->hide = !railroad_;
    if (railroad_)
        for (const char* prompt : {"?PRTR:EMPLOYEEID:FTR:PROMPT2", "?GRANDTOTAL:PROMPT2"})
            relabel(prompt, "Tier I Tax:");
    // Both the definition's option and the user's right are needed. The result is kept because
    // export_employee_header must follow the same rule as the printed control.
    show_ssn_ = def_.OTHERINCOME == 1 && core::UserHasRight(&UserFileRecord::ViewConfidential);
    if (report::Control* c = r.control("?PRE:SSN")) c->hide = !show_ssn_;
}

// Takes the run's own copy of the definition first, since the format, the labels and each limit
// line below are derived from it. scan and the print methods then work from def_ and format_ as
// set here.
void EarningsDetailReport::add_limits() {
    def_ = PRLIM;
    format_ = definition_format();
    // Every run names its own PDF and starts from no output choices.
    run_values().pdf_file = core::report_pdf_file(kEarningsPdfName);
    run_values().clear_choices();
    set_labels();

    // The fiscal-period line is passed as a callback, so it is built only if earnings_range_lines
    // asks for it.
    std::vector<std::string> lines = earnings_range_lines(def_, [this] {
        return core::fiscal_period_line("Paid ", static_cast<std::uint16_t>(def_.REFFROM.value().to_int64()),
                                        static_cast<std::uint16_t>(def_.REFTO.value().to_int64()));
    });
    // A state line needs both its switch and a non-blank value; a switch turned on with no state
    // adds nothing.
    if (def_.SELECTEDSTATE == 1 && !def_.StateID.clip().empty())
        lines.push_back(core::state_line("State of Residence: ", def_.StateID.view()));
    // AccountFrom, AccountTo and Groups carry a state code in their first two characters here.
    // line_in_states filters on the same three fields, so these lines tell the reader which detail
    // lines were kept.
    if (def_.INCLUDEUNIONFRINGES == 1 && !def_.AccountFrom.clip().empty())
        lines.push_back(core::state_line("Detail for Tax State: ", sub(def_.AccountFrom.view(), 1, 2)));
    if (def_.INCLUDETAXDEFERRED == 1 && !def_.AccountTo.clip().empty())
        lines.push_back(
            core::state_line("Detail for Unemployment State: ", sub(def_.AccountTo.view(), 1, 2)));
    if (def_.INCLUDELOCALITYSUMMARY == 1 && !def_.Groups.clip().empty())
        lines.push_back(core::state_line("Detail for Workers Comp State: ", sub(def_.Groups.view(), 1, 2)));
    // The same field decides whether non-taxable pay is added to gross in print_paycheck,
    // print_w2_paycheck and rebuild_for_states.
    lines.push_back(def_.PRIORYEAR != 0 ? "Non-Taxable Pay Included in Gross"
                                        : "Non-Taxable Pay Excluded from Gross");
    if (def_.QUARTER != 0) lines.push_back("Includes Summry by Pay Type");
    // Left out with newer_, because paycheck_selected then keeps voided paychecks and the line
    // would be untrue.
    if (def_.INCLUDEGL == 1 && !newer_) lines.push_back("Voided Timesheets are excluded");
    const core::EmployeeSelection selection = earnings_employee_selection();
    for (auto& line : core::employee_selection_lines(selection)) lines.push_back(std::move(line));
    for (auto& line : core::user_defined_lines(selection)) lines.push_back(std::move(line));
    if (!EXECPR) lines.push_back("Executive Payroll Records Excluded");
    queue_limit_lines(lines, [this](std::string_view line) { add_limit_line(line); });
}

// ----- the walk -----

bool EarningsDetailReport::paycheck_selected() const {
    // Voided paychecks stay out when the definition excludes voids; the newer report keeps them.
    return earnings_paycheck_in_ranges(def_) && !(!newer_ && def_.INCLUDEGL == 1 && PRTR.Voided != 0);
}

// Runs the whole report: clears what an earlier run gathered, prints employee by employee, then
// closes with the report totals. It needs def_ and format_, so add_limits has to come first.
void EarningsDetailReport::scan() {
    widen_open_ranges(def_);
    // Rows are appended only in view mode, so the shared list is emptied only then; other runs
    // leave a displayed list alone.
    if (view_mode_) EarningsModule().EarningsListQueue.clear();
    // Resets the row numbering, so the first list row of each run gets record_id 1.
    list_rows_ = 0;
    // Keeps print_employee_header from breaking the page before the first employee of this run.
    header_printed_ = false;
    grand_totals_ = {};
    grand_deductions_.clear();
    grand_fringes_.clear();
    grand_distribution_.clear();
    pay_types_.clear();
    grand_accruals_ = {};
    grand_time_off_ = {};

    w2_grand_ = {};
    period_hours_.clear();
    period_counts_.clear();
    core::EmployeeWalk walk(earnings_employee_selection());
    // If the walk cannot start, the run stops here with no totals. A walk that starts but meets no
    // employee still reaches end_report and prints zero totals.
    if (!walk.start()) return;
    while (walk.next()) print_employee();
    end_report();
}

// Works in two steps: the employee's paychecks are first chosen and their ids collected, then each
// one is read again by id and printed in the requested order. PRE must hold the current employee
// throughout.
void EarningsDetailReport::print_employee() {
    address_.clear();
    if (format_ != 'W' && def_.INCLUDEADDRESSINFO == 1)
        address_ = PRE.Address1.clip() + " " + PRE.Address2.clip() + ", " + PRE.City.clip() + ", " +
                   PRE.State.clip() + "  " + PRE.Zip.clip();
    employee_totals_ = {};
    // Makes print_paycheck treat the next paycheck as a new employee's first and print the header.
    have_last_employee_ = false;
    // Hours are counted while paychecks are being chosen, from the figures as stored.
    // rebuild_for_states changes PRTR only later, so a state filter does not reduce the hours
    // behind the full-time and part-time counts.
    std::vector<std::int32_t> paychecks = employee_paychecks([this] {
        if (!paycheck_selected()) return false;
        count_hours();
        return true;
    });
    auto& tr = Access_PRTrans();
    // Order is by transaction id, not by date. Ids 12, 7 and 30 print as 7, 12, 30 when W2YEAR is
    // 1, and as 30, 12, 7 otherwise.
    std::sort(paychecks.begin(), paychecks.end());
    if (def_.W2YEAR != 1) std::reverse(paychecks.begin(), paychecks.end());
    for (std::int32_t id : paychecks) {
        tr.Clear();
        PRTR.TransID = id;
        // An id that can no longer be read is skipped, and the remaining paychecks still print.
        if (tr.TryFetch(PRTR_KEYTRANSID) != Level::Benign) continue;
        if (format_ == 'W')
            print_w2_paycheck();
        else
            print_paycheck();
    }
    // Runs even when no paycheck was printed, because it also clears the employee's sums before
    // the next employee starts.
    end_employee();
    fold_period_hours();
}

// Adds the paycheck's hours to the employee's sum for the same period end. Two paychecks of 18 and
// 14 hours in one period become a single entry of 32, so the employee is counted once, by the
// total.
void EarningsDetailReport::count_hours() {
    const Decimal hours = PRTR.RegHours.value() + PRTR.OvtHours.value() + PRTR.PremiumHours.value();
    // A paycheck without hours makes no entry, so it alone does not count the employee as
    // part-time.
    if (hours == Decimal(0)) return;
    const Day period_end = PRTR.PeriodEndDate;
    const std::uint32_t employee = PRTR.EmployeeID;
    for (PeriodHours& p : period_hours_)
        if (p.period_end == period_end && p.employee == employee) {
            p.hours += hours;
            return;
        }
    period_hours_.push_back({period_end, employee, hours});
}

// The walk meets each employee once, so the employee's hours of a period are whole here.
void EarningsDetailReport::fold_period_hours() {
    for (const PeriodHours& p : period_hours_) {
        // Hours with no period end date belong to no row of the count table and are dropped.
        if (p.period_end == 0) continue;
        // The first employee seen in a period creates its row with both counts at zero; later ones
        // add to that row. Exactly kFullTimeHours counts as full-time.
        PeriodCount& c =
            period_counts_.try_emplace(p.period_end, PeriodCount{p.period_end, 0, 0}).first->second;
        (p.hours < Decimal(kFullTimeHours) ? c.part_time : c.full_time) += 1;
    }
    // Without this, the employee's periods would be counted again when the next employee is
    // folded.
    period_hours_.clear();
}

// Prints and exports one 'W' row, then adds it to the employee and report sums. The paycheck count
// is raised here directly, since this path bypasses print_paycheck and end_employee prints nothing
// when the count is zero.
void EarningsDetailReport::print_w2_paycheck() {
    ++employee_totals_.paychecks;
    w2_check_ = W2Figures::of_paycheck();
    // The bands' value functions take no argument, so this pointer has to name the figures before
    // the band prints. end_employee and end_report point it at their own sums in the same way.
    w2_shown_ = &w2_check_;
    // A name too long for one line of its column takes a second, and the row grows to hold it.
    if (report::Control* name = report().control("?W2:NAME")) {
        // The height goes back to one line before measuring, because the previous row may have
        // left it at two. The band is then sized from the name's height, so it shrinks again after
        // a long name.
        name->at.h = kLine;
        const bool two = !report().holds_on_one_line(*name);
        name->at.h = two ? 2 * kLine : kLine;
        if (report::Band* b = report().band("?W2SUMMARYDETAIL")) b->at.h = name->at.h + 20;
    }
    print_fitted("?W2SUMMARYDETAIL");
    std::vector<std::string> cells = {core::export_number(PRTR.EmployeeID, "@n_7"), PRE.FullName.clip(),
                                      PRTR.CheckNo.clip(), date_cell(PRTR.PeriodEndDate)};
    for (const Decimal& v : w2_check_.values()) cells.push_back(core::export_number(v, kDetailAmountExport));
    export_cells(cells);
    // add_list_row takes its gross from check_, which print_paycheck normally fills, so this path
    // has to set it first.
    if (view_mode_) {
        check_.new_gross = PRTR.GrossPay.value() + (def_.PRIORYEAR ? PRTR.NonTaxPay.value() : Decimal(0));
        check_.taxable_gross = PRTR.FedWages;
        add_list_row();
    }
    w2_employee_.add(w2_check_);
    w2_grand_.add(w2_check_);
}

// Called for the first paycheck of an employee in format 'D' and from end_employee in format 'S'.
// The page break needs a header already printed in this run, which spares the report a blank first
// page.
void EarningsDetailReport::print_employee_header() {
    if (def_.LOCALTAX == 1 && header_printed_) print("?PAGEBREAK");
    print("?PRTR:EMPLOYEEID:HDR");
    export_employee_header();
    header_printed_ = true;
    if (def_.INCLUDEADDRESSINFO == 1) {
        print("?ADDRESS");
        export_row("Phone: " + PRE.Phone.clip() + "   " + address_);
    }
}

// Writes three rows whose amounts fall in the same columns as the three rows of export_detail, so
// totals line up under the paychecks; the empty cells hold those columns open. A railroad payroll
// gets a fourth row for Tier II, and a blank row closes the block. The second argument of text
// starts the second row.
void EarningsDetailReport::export_totals(const char* label, const EarningsTotals& t,
                                         const std::string& second) {
    export_cells(std::vector<std::string>{label, "", core::export_number(t.reg_hours, kDetailAmountExport),
                                          core::export_number(t.reg_earn, kDetailAmountExport),
                                          core::export_number(t.other_earnings, kDetailAmountExport),
                                          core::export_number(t.nontax, kDetailAmountExport),
                                          core::export_number(t.gross, kDetailAmountExport),
                                          core::export_number(t.taxable_gross, kDetailAmountExport),
                                          "Federal:", core::export_number(t.fed, kDetailAmountExport),
                                          "Social Sec:", core::export_number(t.ss, kDetailAmountExport),
                                          core::export_number(t.net, kDetailAmountExport)});
    export_cells(std::vector<std::string>{second, "", core::export_number(t.ovt_hours, kDetailAmountExport),
                                          core::export_number(t.ovt_earn, kDetailAmountExport), "", "", "",
                                          "", "State:", core::export_number(t.state, kDetailAmountExport),
                                          "Medicare:", core::export_number(t.mc, kDetailAmountExport)});
    export_cells(std::vector<std::string>{"", "", core::export_number(t.prem_hours, kDetailAmountExport),
                                          core::export_number(t.prem_earn, kDetailAmountExport), "", "", "",
                                          "", "Local:", core::export_number(t.local, kDetailAmountExport),
                                          "SDI:", core::export_number(t.sdi, kDetailAmountExport)});
    if (railroad_)
        export_cells(std::vector<std::string>{"", "", "", "", "", "", "", "", "Tier II Tax:",
                                              core::export_number(t.tier2, kDetailAmountExport)});
    export_row("");
}

// Prints the employee's totals if any paycheck was counted, then clears the sums in every case.
// Format 'T' prints nothing here, and its paychecks reach the reader through the report totals.
void EarningsDetailReport::end_employee() {
    const bool simplified = def_.NONTAXDEDUCTIONS == 1;
    if (employee_totals_.paychecks > 0) {
        if (format_ == 'W') {
            w2_shown_ = &w2_employee_;
            print_fitted("?W2SUMMARYTOTAL");
            std::vector<std::string> cells = {"", "", "Employee Total", ""};
            for (const Decimal& v : w2_employee_.values())
                cells.push_back(core::export_number(v, kDetailAmountExport));
            export_cells(cells);
        } else if (format_ == 'D' || format_ == 'S') {
            // In format 'S' no paycheck prints a header, so the employee's header appears here,
            // directly above the totals.
            if (format_ == 'S') print_employee_header();
            // Chooses the sums the total bands show; end_report points it at the report's sums
            // instead.
            totals_ = &employee_totals_;
            if (simplified) {
                print("?BAREEMPTOTALS");
                if (!newer_) {  // the newer report's simplified layout is not exported
                    export_row(std::string(93, '-'));
                    export_cells(std::vector<std::string>{
                        "Totals for " + PRE.FullName.clip(), "", "",
                        "Gross:", core::export_number(employee_totals_.gross, kDetailAmountExport),
                        "Net:", core::export_number(employee_totals_.net, kDetailAmountExport)});
                }
            } else {
                print_fitted("?PRTR:EMPLOYEEID:FTR");
                export_row("");
                export_row(std::string(256, '-'));
                // With newer_ the label stands alone; otherwise the label and the employee's name
                // share the first column over two rows.
                if (newer_)
                    export_totals("Employee Totals:", employee_totals_, "");
                else
                    export_totals("Totals for", employee_totals_, PRE.FullName.clip());
            }
            end_employee_sections();
        }
    }
    // This clearing stands outside the test above on purpose: an employee without printed totals
    // must not pass anything on to the next. The grand sums are left untouched.
    employee_totals_ = {};
    w2_employee_ = {};
    employee_fringes_.clear();
    check_deductions_.clear();
    employee_distribution_.clear();
    employee_deductions_.clear();
    employee_accruals_ = {};
    employee_time_off_ = {};
    forget_pay_types();
}

// Prints the optional sections below an employee's totals. The simplified layout leaves out the
// distribution, the deduction table, the fringes and the closing line, but keeps accruals, time
// off and pay types where they apply.
void EarningsDetailReport::end_employee_sections() {
    const bool regular = def_.NONTAXDEDUCTIONS != 1;
    if (regular) print_distribution(employee_distribution_, "?EMPPRDETAILTOTALS", false);
    // The simplified layout prints no deduction table, yet the list is still put in id order,
    // because print_employer_accruals below is given that same list.
    if (def_.INCLUDEDEDUCTIONSUMMARY == 1) {
        if (regular)
            print_deduction_totals(employee_deductions_, "?EMPTOTDEDUCTIONSHEAD", "?EMPTOTDEDUCTIONS", true);
        else
            sort_by_id(employee_deductions_);
    }
    if (def_.INCLUDEOTHER == 1) {
        print_accruals("?EMPLOYEEACCRUALS", employee_accruals_);
        // The pointer is dropped once its band is done, so nothing printed later can show this
        // employee's accruals.
        accruals_shown_ = nullptr;
        print_employer_accruals(employee_deductions_, "?EMPTOTDEDUCTIONS");
    }
    if (regular) print_fringe_totals(employee_fringes_, "?EMPTOTFRINGESHEAD", "?EMPTOTFRINGES", true, false);
    if (employee_time_off_.any()) print_time_off("?EMPTOTVSPUSED", employee_time_off_, 100);
    time_off_shown_ = nullptr;
    if (def_.QUARTER != 0) print_pay_types();
    if (regular) {
        print("?THICKLINE");
        export_row(std::string(140, '='));
    }
}

void EarningsDetailReport::end_report_sections() {
    const bool regular = def_.NONTAXDEDUCTIONS != 1;
    // The newer report's simplified layout ends without the distribution totals.
    if (regular || !newer_) print_distribution(grand_distribution_, "?GRANDPRDETAILTOTALS", !regular);
    // Unlike the employee sections, the simplified layout neither prints nor sorts the deductions
    // here.
    if (def_.INCLUDEDEDUCTIONSUMMARY == 1 && regular)
        print_deduction_totals(grand_deductions_, "?GRANDDEDUCTHEAD", "?GRANDDEDUCT", newer_);
    if (def_.INCLUDEOTHER == 1) {
        print_accruals("?GRANDACCRUALS", grand_accruals_);
        accruals_shown_ = nullptr;
        print_employer_accruals(grand_deductions_, "?GRANDDEDUCT");
    }
    // The report's fringe rows are exported in both layouts.
    print_fringe_totals(grand_fringes_, "?GRANDFRINGEHEAD", "?GRANDFRINGE", regular, newer_);
    // At report level time off is limited to the regular layout, while the employee section prints
    // it in both.
    if (regular && grand_time_off_.any()) print_time_off("?GRANDVSPUSED", grand_time_off_, 30);
    time_off_shown_ = nullptr;
}

// Closes the report with its grand totals, the optional sections and the employee counts. Format
// 'W' returns after its single total row, so it shows none of the sections or counts.
void EarningsDetailReport::end_report() {
    if (format_ == 'W') {
        w2_shown_ = &w2_grand_;
        print_fitted("?W2SUMMARYGRANDTOTAL");
        std::vector<std::string> cells = {"", "", "Report Total", ""};
        for (const Decimal& v : w2_grand_.values())
            cells.push_back(core::export_number(v, kDetailAmountExport));
        export_cells(cells);
        return;
    }
    // Set before the branches because both total bands below read the report's sums through it.
    totals_ = &grand_totals_;
    if (def_.NONTAXDEDUCTIONS == 1 && newer_) {
        // The newer report's simplified layout ends without its grand total.
    } else if (def_.NONTAXDEDUCTIONS == 1) {
        print("?BAREGRANDTOTAL");
        export_row(std::string(93, '-'));
        export_cells(std::vector<std::string>{
            "Grand Totals", "", "", "Gross:", core::export_number(grand_totals_.gross, kDetailAmountExport),
            "Net:", core::export_number(grand_totals_.net, kDetailAmountExport)});
    } else {
        if (def_.LOCALTAX == 1) print("?PAGEBREAK");
        print_fitted("?GRANDTOTAL");
        export_totals("Grand Totals", grand_totals_, "");
    }
    // Runs for the simplified newer layout too, which skips only the grand total itself.
    end_report_sections();
    if (def_.SELECTEDWCID == 1) print_employee_counts();
}

void EarningsDetailReport::print_employee_counts() {
    print("?SPACE");
    export_row("");
    print("?EMPLOYEECOUNTHEADER");
    export_row("---------------------------------- Employee Count ----------------------------------");
    // The newer report's rows start without the empty cell.
    const auto cells = [this](std::vector<std::string> c) {
        // The lambda takes its row by value, so erasing touches a private copy. Every row passed
        // in must therefore start with an empty cell: the six cells of "Pay Period" become five
        // with newer_, and a row starting with data would lose it.
        if (newer_) c.erase(c.begin());
        export_cells(c);
    };
    cells({"", "Pay Period", "", "Full-Time Employees", "", "Part-Time Employees"});
    cells({"", "End Date", "", "(30 or More Hours)", "", "(Fewer than 30 Hours)"});
    for (const auto& [d, c] : period_counts_) {
        // The detail band reads the current row through this pointer, which is valid only while
        // the loop is on that entry, hence the reset after each row.
        count_ = &c;
        print("?EMPLOYEECOUNTDETAIL");
        cells({"", trim(format_date(d, "@d02b")), "", core::export_number(c.full_time, "@n6"), "",
               core::export_number(c.part_time, "@n6")});
        count_ = nullptr;
    }
}

// A detail line is kept only if all three filters accept it: its tax state, its unemployment state
// and its workers comp state. A filter that is off or blank accepts every line, so with only a tax
// state of CA set, a line for NV drops out whatever its other states are.
bool EarningsDetailReport::line_in_states() const {
    // Each filter compares its own state of the line.
    const auto outside = [](std::uint8_t on, std::string_view state, std::string_view line_state) {
        const std::string wanted = trim(sub(state, 1, 2));
        return on == 1 && !wanted.empty() && !text_equal(line_state, wanted);
    };
    return !outside(def_.INCLUDEUNIONFRINGES, def_.AccountFrom.view(), PRDET.State.view()) &&
           !outside(def_.INCLUDETAXDEFERRED, def_.AccountTo.view(), PRDET.UnempState.view()) &&
           !outside(def_.INCLUDELOCALITYSUMMARY, def_.Groups.view(), PRDET.WCState.view());
}

// Replaces the paycheck's stored figures with sums over the detail lines that pass line_in_states,
// so everything printed or totalled afterwards covers just the chosen states. It overwrites check_
// as well, so print_paycheck must call it after filling check_ and before using it.
void EarningsDetailReport::rebuild_for_states() {
    // Asks the same question as line_in_states, a switch that is on with a non-blank state.
    // Without an active filter the stored figures stay as they are.
    const bool filtered =
        (def_.INCLUDEUNIONFRINGES == 1 && !trim(sub(def_.AccountFrom.view(), 1, 2)).empty()) ||
        (def_.INCLUDETAXDEFERRED == 1 && !trim(sub(def_.AccountTo.view(), 1, 2)).empty()) ||
        (def_.INCLUDELOCALITYSUMMARY == 1 && !trim(sub(def_.Groups.view(), 1, 2)).empty());
    if (!filtered) return;
    // Figures rebuilt from the kept lines only, in the buffer: PRTrans is never written.
    for (auto* f : {&PRTR.RegHours, &PRTR.OvtHours, &PRTR.PremiumHours}) *f = Decimal(0);
    for (auto* f : {&PRTR.RegEarnings, &PRTR.OvtEarnings, &PRTR.PremiumEarnings, &PRTR.NonTaxPay,
                    &PRTR.GrossPay, &PRTR.FedWages, &PRTR.Federal, &PRTR.State, &PRTR.SSWithheld,
                    &PRTR.MCWithheld, &PRTR.T2WITHHELD, &PRTR.Local, &PRTR.SDIWithheld, &PRTR.NetPay})
        *f = Decimal(0);
    // Cleared along with the PRTR sums, since print_paycheck has just derived it from the whole
    // paycheck.
    check_.other_earnings = Decimal(0);
    auto& lines = Access_PRDetail();
    lines.Clear();
    // The key is set after Clear and before Set, which positions the read at this paycheck's
    // lines. The loop ends at the first line of another transaction.
    PRDET.TransID = PRTR.TransID;
    lines.Set(PRDET_KEYTRANSID, PRDET_KEYTRANSID);
    while (lines.Next() == Level::Benign && PRDET.TransID == PRTR.TransID) {
        if (!line_in_states()) continue;
        PRTR.RegHours += PRDET.RegHours;
        PRTR.OvtHours += PRDET.OvtHours;
        PRTR.PremiumHours += PRDET.PremiumHours;
        PRTR.RegEarnings += PRDET.RegEarnings;
        PRTR.OvtEarnings += PRDET.OvtEarnings;
        PRTR.PremiumEarnings += PRDET.PremiumEarnings;
        PRTR.Federal += PRDET.FedWith;
        // Each line's amount goes through cents before it is added, so the total is a sum of
        // converted lines rather than one conversion of the sum.
        PRTR.State += cents(PRDET.StateWith);
        PRTR.SSWithheld += cents(PRDET.SSAccrual);
        PRTR.MCWithheld += cents(PRDET.MCAccrual);
        // For other payrolls the Tier II amount stays at the zero set above and so takes nothing
        // off net pay.
        if (railroad_) PRTR.T2WITHHELD += PRDET.T2With;
        PRTR.Local += cents(PRDET.LocWith) + cents(PRDET.Loc2With);
        PRTR.SDIWithheld += PRDET.SDIWithheld;
        PRTR.FedWages += PRDET.FedWages;
        // Type 4 amounts are non-taxable pay and reach gross only when PRIORYEAR is set. With a
        // type 4 line of 50 beside other lines of 1000, gross becomes 1050 or 1000. Type 3 amounts
        // count both in gross and as other earnings.
        if (PRDET.RecordType == 4) {
            PRTR.NonTaxPay += PRDET.Amount;
            if (def_.PRIORYEAR) PRTR.GrossPay += PRDET.Amount;
        } else {
            PRTR.GrossPay += PRDET.Amount;
            if (PRDET.RecordType == 3) check_.other_earnings += PRDET.Amount;
        }
    }
    // Non-taxable pay is already inside GrossPay here if it belongs there, so adding it as
    // print_paycheck does would count it twice.
    check_.new_gross = PRTR.GrossPay;
    check_.taxable_gross = PRTR.FedWages;
    // Net is worked out again from the rebuilt figures. Gross 1000 less federal 100, state 40,
    // social security 62, Medicare 14.50, local 10 and SDI 9 leaves 764.50.
    PRTR.NetPay = PRTR.GrossPay.value() - PRTR.Federal.value() - PRTR.State.value() -
                  PRTR.SSWithheld.value() - PRTR.MCWithheld.value() - PRTR.T2WITHHELD.value() -
                  PRTR.Local.value() - PRTR.SDIWithheld.value();
}

// Prepares one paycheck's figures, prints them in format 'D', and adds them to the employee and
// report totals in each format that comes here. The changes to PRTR are made in the record buffer,
// so the paycheck must be read again to get its stored values back.
void EarningsDetailReport::print_paycheck() {
    deductions_head_ = false;
    // Employee header, once per employee, a new page before it when asked (never before the first).
    if (format_ == 'D' && (!have_last_employee_ || last_employee_ != PRTR.EmployeeID))
        print_employee_header();
    have_last_employee_ = true;
    last_employee_ = PRTR.EmployeeID;

    check_.new_gross = PRTR.GrossPay.value() + (def_.PRIORYEAR ? PRTR.NonTaxPay.value() : Decimal(0));
    check_.taxable_gross = PRTR.FedWages;
    check_.paid_unpaid = PRTR.Paid != 0 ? "PAID CK# " + PRTR.CheckNo.clip() : "UNPAID";
    // Clears leftover Tier II amounts before anything prints or adds them up, so a payroll without
    // the tax shows none.
    if (!railroad_) {
        PRTR.T2WITHHELD = Decimal(0);
        PRTR.T2ACCRUED = Decimal(0);
    }
    // Whatever gross holds beyond regular, overtime and premium pay: 1000 less 800, 120 and 30
    // leaves 50. It starts from the stored gross, so non-taxable pay added to new_gross does not
    // show up as other earnings.
    check_.other_earnings = PRTR.GrossPay.value() - PRTR.RegEarnings.value() - PRTR.OvtEarnings.value() -
                            PRTR.PremiumEarnings.value();
    rebuild_for_states();

    if (format_ == 'D') {
        if (def_.NONTAXDEDUCTIONS == 1) {
            print("?BAREEMPHEADER");
            if (!newer_) export_bare();
        } else {
            print_fitted("?DETAILBAND");
            export_detail();
            // The section appears if any of the nine values differs from zero, so hours taken
            // without an accrual, or a negative correction, are enough to print it.
            const Decimal time_off[] = {PRTR.VacationAccrued, PRTR.SickAccrued, PRTR.PensionAccrued,
                                        PRTR.VacationHours,   PRTR.SickHours,   PRTR.PensionHours,
                                        PRTR.VacationPay,     PRTR.SickPay,     PRTR.PensionPay};
            if (def_.BURDEN == 1 && std::any_of(std::begin(time_off), std::end(time_off),
                                                [](const Decimal& v) { return v != Decimal(0); })) {
                print("?TIMEOFF");
                export_time_off();
            }
        }
    }
    // Comes after rebuild_for_states, so the list row and both sums below carry the filtered
    // figures when a state filter is active.
    if (view_mode_) add_list_row();
    employee_totals_.add(check_);
    grand_totals_.add(check_);
    read_check_lines();
    print_transaction_detail();
    print_sections();
}

// Copies the current employee and paycheck into the on-screen list. It relies on PRE and PRTR
// being loaded and on the caller having set check_.new_gross.
void EarningsDetailReport::add_list_row() {
    EarningsListRow row;
    row.employee_id = PRE.EmployeeID;
    row.employee_name = PRE.FullName.clip();
    row.sort_last = PRE.LastName.clip();
    row.sort_first = PRE.FirstName.clip();
    row.sort_middle = PRE.Middle.clip();
    // Goes by the check number being blank, whereas the text built in print_paycheck goes by the
    // Paid flag.
    row.check_no = PRTR.CheckNo.clip().empty() ? "Unpaid" : PRTR.CheckNo.clip();
    row.period_end = PRTR.PeriodEndDate;
    row.hours = PRTR.RegHours;
    // Overtime and premium hours share one list column: 4 and 2 show as 6.
    row.ovt_hours = PRTR.OvtHours.value() + PRTR.PremiumHours.value();
    row.gross = check_.new_gross;
    row.federal = PRTR.Federal;
    row.state = PRTR.State;
    row.local = PRTR.Local;
    row.ss = PRTR.SSWithheld;
    row.mc = PRTR.MCWithheld;
    row.net_pay = PRTR.NetPay;
    row.record_id = ++list_rows_;
    row.trans_id = static_cast<std::uint32_t>(PRTR.TransID);
    EarningsModule().EarningsListQueue.push_back(std::move(row));
}

// ----- export rows -----

void EarningsDetailReport::export_employee_header() {
    if (!newer_) export_row("");
    std::string cell = "(" + std::to_string(PRE.EmployeeID) + ") " + PRE.FullName.clip();
    // The number is exported only when set_labels allowed it and the stored value passes IsSsn, so
    // an empty or malformed one adds nothing to the cell.
    if (show_ssn_ && core::IsSsn(PRE.SSN)) cell += "  " + core::SsnFormatted(PRE.SSN);
    export_row(cell);
}

// Spreads one paycheck over three rows under the headings of export_headings. Regular, overtime
// and premium pay stack in the hours and pay columns, withholdings sit as label and amount pairs
// to the right, and net pay ends the first row only.
void EarningsDetailReport::export_detail() {
    export_row(std::string(256, '-'));
    const std::vector<std::string> first = {check_.paid_unpaid,
                                            date_cell(PRTR.PeriodEndDate),
                                            core::export_number(PRTR.RegHours, kDetailAmountExport),
                                            core::export_number(PRTR.RegEarnings, kDetailAmountExport),
                                            core::export_number(check_.other_earnings, kDetailAmountExport),
                                            core::export_number(PRTR.NonTaxPay, kDetailAmountExport),
                                            core::export_number(check_.new_gross, kDetailAmountExport),
                                            core::export_number(check_.taxable_gross, kDetailAmountExport),
                                            "Federal:",
                                            core::export_number(PRTR.Federal, kDetailAmountExport),
                                            "Social Sec:",
                                            core::export_number(PRTR.SSWithheld, kDetailAmountExport),
                                            core::export_number(PRTR.NetPay, kDetailAmountExport)};
    export_cells(first);
    const std::vector<std::string> second = {"",
                                             "",
                                             core::export_number(PRTR.OvtHours, kDetailAmountExport),
                                             core::export_number(PRTR.OvtEarnings, kDetailAmountExport),
                                             "",
                                             "",
                                             "",
                                             "",
                                             "State:",
                                             core::export_number(PRTR.State, kDetailAmountExport),
                                             "Medicare:",
                                             core::export_number(PRTR.MCWithheld, kDetailAmountExport)};
    export_cells(second);
    const std::vector<std::string> third = {date_cell(PRTR.CheckDate),
                                            "",
                                            core::export_number(PRTR.PremiumHours, kDetailAmountExport),
                                            core::export_number(PRTR.PremiumEarnings, kDetailAmountExport),
                                            "",
                                            "",
                                            "",
                                            "",
                                            "Local:",
                                            core::export_number(PRTR.Local, kDetailAmountExport),
                                            "SDI:",
                                            core::export_number(PRTR.SDIWithheld, kDetailAmountExport)};
    export_cells(third);
    export_row("");
}

// The one-row form for the simplified layout, with gross and net only. Its rule of 93 dashes
// matches the one end_employee and end_report draw above their simplified totals.
void EarningsDetailReport::export_bare() {
    export_row("");
    const std::vector<std::string> cells = {check_.paid_unpaid,
                                            date_cell(PRTR.PeriodEndDate),
                                            date_cell(PRTR.CheckDate),
                                            "Gross:",
                                            core::export_number(check_.new_gross, kDetailAmountExport),
                                            "Net:",
                                            core::export_number(PRTR.NetPay, kDetailAmountExport)};
    export_cells(cells);
    export_row(std::string(93, '-'));
}

void EarningsDetailReport::export_time_off() {
    // Both branches export the same nine values. With newer_ the labels sit in the first cell;
    // otherwise an empty cell comes first and everything moves one column to the right, so a
    // change to one branch usually needs its twin in the other.
    if (newer_) {
        export_row(section_heading("Time Off Accrued / Used"));
        export_cells(std::vector<std::string>{"", SYS.VacationTitle.clip(), SYS.SickTitle.clip(),
                                              SYS.PensionTitle.clip()});
        export_cells(std::vector<std::string>{
            "Hours Accrued:", core::export_number(PRTR.VacationAccrued, kDetailAmountExport),
            core::export_number(PRTR.SickAccrued, kDetailAmountExport),
            core::export_number(PRTR.PensionAccrued, kDetailAmountExport)});
        export_cells(std::vector<std::string>{
            "Hours Taken:", core::export_number(PRTR.VacationHours, kDetailAmountExport),
            core::export_number(PRTR.SickHours, kDetailAmountExport),
            core::export_number(PRTR.PensionHours, kDetailAmountExport)});
        export_cells(std::vector<std::string>{
            "Amount Paid:", core::export_number(PRTR.VacationPay, kDetailAmountExport),
            core::export_number(PRTR.SickPay, kDetailAmountExport),
            core::export_number(PRTR.PensionPay, kDetailAmountExport)});
        return;
    }
    export_row(std::string(41, '-') + " Time Off Accrued / Used " + std::string(41, '-'));
    export_cells(std::vector<std::string>{"", "", SYS.VacationTitle.clip(), SYS.SickTitle.clip(),
                                          SYS.PensionTitle.clip()});
    export_cells(std::vector<std::string>{
        "", "Hours Accrued:", core::export_number(PRTR.VacationAccrued, kDetailAmountExport),
        core::export_number(PRTR.SickAccrued, kDetailAmountExport),
        core::export_number(PRTR.PensionAccrued, kDetailAmountExport)});
    export_cells(std::vector<std::string>{
        "", "Hours Taken:", core::export_number(PRTR.VacationHours, kDetailAmountExport),
        core::export_number(PRTR.SickHours, kDetailAmountExport),
        core::export_number(PRTR.PensionHours, kDetailAmountExport)});
    export_cells(std::vector<std::string>{
        "", "Amount Paid:", core::export_number(PRTR.VacationPay, kDetailAmountExport),
        core::export_number(PRTR.SickPay, kDetailAmountExport),
        core::export_number(PRTR.PensionPay, kDetailAmountExport)});
}

}  // namespace qal::reports::earnings
