#include "timesheets/DemoTimesheets.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/ReportServer.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLTrans.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRShift.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTrans.h"
#include "platform/framework/globals.h"
#include "platform/framework/scripted_session.h"
#include "platform/framework/window_driver.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/siblings/posting/posting_control.h"
#include "timesheets/DemoTimesheetsLines.h"
#include "timesheets/PrintTimeProof.h"
#include "timesheets/TimesheetGlobals.h"
#include "timesheets/UpdatePRTempQ.h"

namespace qal::timesheets {

namespace {

using data::Level;
using framework::ScriptedSession;
using framework::WindowDriver;

constexpr const char* kBatchName = "Demo Payroll 12/19";
constexpr const char* kPeriodEnd = "12/19/2026";  // a Saturday: the weekly grid ends on it
constexpr const char* kWagesAccount = "6000";
constexpr const char* kShift = "NIGHT";
constexpr const char* kProofTitle = "Demo Payroll Proof";
constexpr std::uint32_t kFirst = 201, kLast = 213;

enum class Grid { Weekly, BiWeekly };

// What each of the demo staff worked in the period: regular hours on each weekday, overtime on
// the last Friday, the night shift for some; salaried staff have their salary spread over the
// hours entered.
struct Work {
    std::uint32_t id;
    Grid grid;
    const char* daily;     // regular hours, Monday to Friday
    const char* overtime;  // on the last Friday; "" for none
    bool night;            // worked the night shift
    bool salary;           // salaried: the form's Distribute Salary sets the pay
};
constexpr Work kWork[] = {
    {201, Grid::Weekly, "8", "4", false, false},    {202, Grid::BiWeekly, "8", "2.5", false, false},
    {203, Grid::BiWeekly, "8", "", false, true},    {204, Grid::Weekly, "8", "3", true, false},
    {205, Grid::BiWeekly, "8", "", false, true},    {206, Grid::Weekly, "10", "", true, false},
    {207, Grid::BiWeekly, "7.5", "", false, false}, {208, Grid::BiWeekly, "8", "", false, true},
    {209, Grid::BiWeekly, "8", "", false, true},    {210, Grid::Weekly, "8", "1.5", false, false},
    {211, Grid::Weekly, "6", "", false, false},     {212, Grid::BiWeekly, "8", "", false, true},
    {213, Grid::BiWeekly, "8", "", false, false},  // the Florida employee
};

struct GridWindow {
    const LineLayout& line;
    const char* tab;
    const char* add;
    const char* distribute;
    int last_friday;  // the grid's column of the period's last Friday
};
const GridWindow& grid_of(Grid g) {
    static const GridWindow weekly{kWeeklyLine, "?TAB:2", "?INSERTWEEKLY", "?DISTRIBUTESALARYWEEKLY", 6};
    static const GridWindow biweekly{kBiweeklyLine, "?TAB:3", "?INSERTBIWEEKLY", "?DISTRIBUTESALARYBIWEEKLY",
                                     13};
    return g == Grid::Weekly ? weekly : biweekly;
}

std::string money(const Decimal& d) {
    std::string s = d.to_string(2);
    while (s.size() < 10) s = " " + s;
    return s;
}

bool employee(std::uint32_t id) {
    Access_PREmp().Clear();
    PRE.EmployeeID = id;
    return Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == Level::Benign;
}

std::optional<std::uint16_t> demo_batch() {
    auto& f = Access_PRBatch();
    f.Set();
    while (f.Next() == Level::Benign)
        if (PRB.Description.clip() == kBatchName) return PRB.BatchID;
    return std::nullopt;
}

bool posted_for_staff() {
    auto& f = Access_PRTrans();
    f.Set();
    while (f.Next() == Level::Benign)
        if (PRTR.EmployeeID >= kFirst && PRTR.EmployeeID <= kLast) return true;
    return false;
}

// The proof listing's saved definition: every kind of line, by employee.
bool add_proof_definition(std::string& report) {
    auto& f = Access_PRLimits();
    f.Set();
    while (f.Next() == Level::Benign)
        if (PRLIM.Report.clip() == "Timesheet Proof" && PRLIM.ReportTitle.clip() == kProofTitle) return true;
    f.Clear();
    if (f.TryPrimeAutoInc() != Level::Benign) {
        report += "Timesheets: the proof listing's definition could not be written: " + data::error() + "\n";
        return false;
    }
    PRLIM.Report = "Timesheet Proof";
    PRLIM.ReportTitle = kProofTitle;
    PRLIM.USERID = UserID.view();
    PRLIM.MODIFYDATE = today();
    PRLIM.INCLUDEGL = PRLIM.INCLUDEJOBS = PRLIM.INCLUDEEQUIPMENT = 1;
    PRLIM.PAIDEARNINGS = 1;
    PRLIM.PRINTORDER = "E";
    PRLIM.ORIENTATION = "P";
    if (f.TryInsert() != Level::Benign) {
        report += "Timesheets: the proof listing's definition could not be written: " + data::error() + "\n";
        return false;
    }
    return true;
}

// One line of a week or fortnight: the wages account, the weekday hours, the overtime on the last
// Friday and the shift.
void type_line(WindowDriver& l, const Work& p, const GridWindow& g, bool night_shift) {
    l.choose("?QDETAILTYPE", "G/L Account").type("?QGLACCOUNT", kWagesAccount);
    if (p.night && night_shift) l.type("?QSHIFT", kShift);
    for (int day = 1; day <= g.line.days; ++day) {
        const int weekday = (day - 1) % 7;  // day 1 is a Sunday
        if (weekday >= 1 && weekday <= 5) l.type("?QREGHOURS" + std::to_string(day), p.daily);
    }
    if (*p.overtime) l.type("?QOVTHOURS" + std::to_string(g.last_friday), p.overtime);
}

class Script {
  public:
    Script(bool night_shift, bool executives) : night_shift_(night_shift), executives_(executives) {}

    // Each step adds its windows' handlers; a window a handler leaves open, or a refusal,
    // becomes the step's failure.
    void fail(const std::string& why) {
        if (failure_.empty()) failure_ = why;
    }
    const std::string& failure() const { return failure_; }

    void add_batch(ScriptedSession& s) {
        s.next_window("UpdatePRBatch", [this](WindowDriver& b) {
            b.type("?PRB:DESCRIPTION", kBatchName)
                .choose("?PRB:DEFAULTDETAILTYPE", "G/L Account")
                .check("?PRB:REINSERT", false)
                .check("?PRB:ALLOWOVERTIME", true)
                .press("?PRB:DEFAULTTIMESHEETTYPE:RADIO2");  // weekly
            b.press("?OK");
            if (b.is_open()) {
                fail("the batch form refused the new batch");
                b.press("?CANCEL");
            }
        });
    }

    // The timesheet form for one of the staff: the employee, the week's or fortnight's line, and
    // for salaried staff the salary spread over those hours.
    void add_timesheet(ScriptedSession& s, const Work& p) {
        const GridWindow& g = grid_of(p.grid);
        s.next_window("UpdatePRTimHd", [this, &s, &p, &g](WindowDriver& f) {
            if (!failure_.empty()) {
                f.press("?CANCEL");
                return;
            }
            f.type("?ENTEREDEMPLOYEE", std::to_string(p.id));
            if (!f.enabled("?OK")) {
                fail("the timesheet form did not take employee " + std::to_string(p.id));
                f.press("?CANCEL");
                return;
            }
            f.choose("?SHEET1", g.tab);
            if (*p.overtime) f.press("?ALLOWOVERTIME:RADIO2");  // the line's overtime row
            s.next_window(g.line.procedure, [this, &p, &g](WindowDriver& l) {
                type_line(l, p, g, night_shift_);
                l.press(g.line.ok);
                if (l.is_open()) {
                    fail("the line window refused employee " + std::to_string(p.id) + "'s hours");
                    l.press("?CANCEL");
                }
            });
            f.press(g.add);
            if (!failure_.empty()) {
                f.press("?CANCEL");
                return;
            }
            if (p.salary) {
                s.next_window("DistributeSalary", [](WindowDriver& d) { d.press("?DISTRIBUTE"); });
                f.press(g.distribute);
            }
            demo::TypeOtherLines(s, f, p.id, [this](const std::string& why) { fail(why); });
            if (!failure_.empty()) {
                f.press("?CANCEL");
                return;
            }
            f.press("?OK");
            if (f.is_open()) {
                fail("the timesheet form refused employee " + std::to_string(p.id) + "'s timesheet");
                f.press("?CANCEL");
            }
        });
    }

    bool enters(const Work& p) const {
        if (!employee(p.id)) return false;
        return PRE.Executive == 0 || executives_;
    }

  private:
    bool night_shift_;
    bool executives_;
    std::string failure_;
};

bool night_shift_on_file() {
    Access_PRShift().Clear();
    PRSH.ShiftID = kShift;
    return Access_PRShift().TryFetch(PRSH_KEYSHIFTID) == Level::Benign;
}

// What the batch holds, read back from the files the windows wrote.
bool report_batch(const std::vector<const Work*>& entered, bool night, std::string& report) {
    const auto batch = demo_batch();
    if (!batch) {
        report += "Timesheets: the batch is not on file after the windows\n";
        return false;
    }
    int sheets = 0, lines = 0;
    Decimal regular, overtime, gross;
    auto& heads = Access_PRTimHd();
    for (heads.Set(); heads.Next() == Level::Benign;) {
        if (BatchNumber(PRTH.BatchID.str()) != *batch) continue;
        ++sheets;
        const std::uint32_t sheet = PRTH.TimesheetID;
        auto& det = Access_PRTimDet();
        for (det.Set(); det.Next() == Level::Benign;) {
            if (PRTD.TIMESHEETID != sheet) continue;
            ++lines;
            regular += PRTD.REGHOURS;
            overtime += PRTD.OVTHOURS;
            if (PRTD.RecordType == 5) continue;  // a deduction is taken from the pay, not added to it
            gross += PRTD.REGEARNINGS.value() + PRTD.OVTEARNINGS.value() + PRTD.AMOUNT.value();
        }
    }
    report += "Timesheets: batch " + std::to_string(*batch) + " \"" + kBatchName +
              "\" for the period ending " + kPeriodEnd + ": " + std::to_string(sheets) + " timesheets, " +
              std::to_string(lines) + " lines, " + regular.to_string(2) + " regular and " +
              overtime.to_string(2) + " overtime hours, " + gross.to_string(2) + " entered" +
              (night ? ", night shift for some" : "") + "\n";
    long executives = 0;  // on file and not entered
    for (const Work& p : kWork)
        if (employee(p.id) && std::find(entered.begin(), entered.end(), &p) == entered.end()) ++executives;
    if (executives > 0)
        report += "Timesheets: " + std::to_string(executives) +
                  " executives left out: this user does not enter executive payroll\n";
    if (!demo::ReportLines(*batch, report)) {
        report += "Timesheets: the batch lacks its job time, commission, deduction or equipment use\n";
        return false;
    }
    return sheets == static_cast<int>(entered.size());
}

bool report_proof(const std::string& pdf, int pages, std::string& report) {
    if (!file_exists(pdf)) {
        report += "Timesheets: the proof listing was not printed to " + pdf + "\n";
        return false;
    }
    report += "Timesheets: proof listing, " + std::to_string(pages) + (pages == 1 ? " page" : " pages") +
              ", written to " + pdf + "\n";
    return true;
}

// The posting's paychecks and the ledger they wrote.
bool report_posting(std::string& report) {
    if (!posted_for_staff()) {
        report += "Timesheets: the batch was not posted\n";
        return false;
    }
    report += "Paycheck            Gross  Federal   Soc.Sec  Medicare     State     Local       Net\n";
    auto& tr = Access_PRTrans();
    for (tr.Set(PRTR_KEYTRANSID); tr.Next() == Level::Benign;) {
        if (PRTR.EmployeeID < kFirst || PRTR.EmployeeID > kLast) continue;
        const PRTransRecord t = PRTR;
        std::string name = employee(t.EmployeeID) ? PRE.FullName.clip() : "";
        name.resize(16, ' ');
        report += name + money(t.GrossPay) + money(t.Federal) + money(t.SSWithheld) + money(t.MCWithheld) +
                  money(t.State) + money(t.Local) + money(t.NetPay) + "\n";
    }
    Decimal total, debits;
    auto& gl = Access_GLTrans();
    for (gl.Set(); gl.Next() == Level::Benign;) {
        total += GLT.Amount;
        if (GLT.Amount > Decimal{}) debits += GLT.Amount;
    }
    report += "Ledger balance: " + total.to_string(2) + " (debits " + debits.to_string(2) + ")\n";
    if (!total.is_zero()) report += "Timesheets: the ledger does not balance after the posting\n";
    return total.is_zero();
}

}  // namespace

bool DemoTimesheets(std::string& report) {
    if (posted_for_staff()) {
        report += "Timesheets: the demo staff's payroll is posted already\n";
        return true;
    }
    if (demo_batch()) {
        report += "Timesheets: batch \"" + std::string(kBatchName) + "\" is on file already, not posted\n";
        return true;
    }
    if (!add_proof_definition(report) || !demo::AddJobCostRows(report)) return false;
    const std::string folder = core::report_pdf_folder();
    if (folder.empty()) {
        report += "Timesheets: no folder for the proof listing's PDF\n";
        return false;
    }
    const std::string pdf = join_path(folder, std::string(kTimeProofPdf));
    (void)remove_file(pdf);
    posting::register_posting_control();

    const bool night = night_shift_on_file();
    Script script(night, EXECPR != 0);
    std::vector<const Work*> entered;
    for (const Work& p : kWork)
        if (script.enters(p)) entered.push_back(&p);

    if (entered.empty()) {
        report += "Timesheets: none of the demo staff (employees 201-213) is on file\n";
        return false;
    }

    ScriptedSession session;
    int pages = 0;
    std::string batch_lines;
    session.on_window("SetPayPeriod", [](WindowDriver& d) {
        d.type("?PERIODENDDATE", kPeriodEnd).press("?OK");
        if (d.is_open()) d.close();
    });
    session.on_window("BrowseTimeProofLimits", [](WindowDriver& d) {
        d.select_row("?BROWSE:1", std::max(1, d.find_row("?BROWSE:1", 1, kProofTitle)));
        d.press("?PRINT");
        d.close();
    });
    session.on_window("PrintTimeProof", [](WindowDriver& d) {
        while (d.is_open()) d.tick();
    });
    session.on_preview("", [&pages](const report::PreviewRequest& r) {
        pages = r.pages ? static_cast<int>(r.pages->size()) : 0;
        return report::PreviewAnswer{.make_pdf = true};
    });
    session.on_file_dialog("PDF File Name and Location", pdf);
    session.always_message("View PDF?", "No");
    session.always_message("Year-End Tax Calculation", "&December");  // paid before the year ends
    session.next_window("BrowsePRBatch", [&](WindowDriver& w) {
        script.add_batch(session);
        w.press("?ADD:BATCH");
        const auto batch = demo_batch();
        if (!batch) {
            script.fail("the batch was not added");
            w.close();
            return;
        }
        // Clicked on its number: the first column's click tags the batch.
        w.select_row("?BROWSE:1", std::max(1, w.find_row("?BROWSE:1", 4, kBatchName)), 2);
        if (w.selected_row("?BROWSE:1") != w.find_row("?BROWSE:1", 4, kBatchName)) {
            script.fail("the new batch could not be highlighted");
            w.close();
            return;
        }
        // Saving a new timesheet opens the next one; the last is cancelled.
        for (const Work* p : entered) script.add_timesheet(session, *p);
        session.next_window("UpdatePRTimHd", [](WindowDriver& f) { f.press("?CANCEL"); });
        w.press("?ADD:TIMEBYEMPLOYEE");
        // The job's day, filed under the timesheets of the staff who worked it.
        if (script.failure().empty())
            demo::TypeJobTimesheet(session, w, [&script](const std::string& why) { script.fail(why); });
        // What the batch holds before the posting takes it.
        if (script.failure().empty() && !report_batch(entered, night, batch_lines))
            script.fail("the batch does not hold a timesheet for each of the staff entered");
        if (script.failure().empty()) w.press("?PROOFLIST");
        if (script.failure().empty()) w.press("?POST");
        w.close();
    });
    SessionScope scope(session);
    const std::uint8_t preview = GLO.PRINTPREVIEW;
    GLO.PRINTPREVIEW = 1;
    std::string thrown;
    try {
        const auto called = ProcedureTable::instance().call("BrowsePRBatch");
        if (std::holds_alternative<CallError>(called))
            script.fail("the payroll processing window did not open");
    } catch (const std::exception& e) {
        thrown = e.what();
    }
    GLO.PRINTPREVIEW = preview;
    if (!thrown.empty()) script.fail(thrown);
    for (const auto& problem : session.problems()) script.fail(problem);
    report += batch_lines;
    if (!script.failure().empty()) {
        report += "Timesheets: stopped: " + script.failure() + "\n";
        return false;
    }
    return report_proof(pdf, pages, report) && report_posting(report);
}

}  // namespace qal::timesheets
