// The statements of compliance on their own: one page for every job and week the last certified
// run on this thread left, in DD Form 879, the traditional statement, or (by the definition's
// statement form) the legacy WH-347 or the Florida page. They read no payroll rows; the numbers
// follow the job's numbering, counted per job when the definition covers several weeks.
#include <algorithm>
#include <map>

#include "core/ProcedureRegistration.h"
#include "core/ReportRun.h"
#include "core/ReportServer.h"
#include "platform/data/globals.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/Systems.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "reports/compliance/certified/CertifiedModule.h"
#include "reports/compliance/certified/PayrollNumbers.h"
#include "reports/compliance/certified/Statements.h"

namespace qal::reports::compliance::certified {

namespace {

constexpr report::Rect kPortraitStatement{500, 500, 7500, 9600};
constexpr report::Rect kLandscapeStatement{250, 500, 10500, 7750};

class PrintComplianceStatements final : public core::ReportRun {
  public:
    PrintComplianceStatements(const char* procedure, const StatementPage* page, bool landscape,
                              bool page_header, bool user_font)
        : ReportRun(procedure),
          landscape_(landscape),
          page_header_(page_header),
          user_font_(user_font),
          sheet_(page, landscape ? kLandscapeStatement : kPortraitStatement, true) {}

  protected:
    report::ReportLayout layout() override {
        report::ReportLayout l;
        l.title = "Statement of Compliance";
        l.orientation = landscape_ ? report::Orientation::Landscape : report::Orientation::Portrait;
        l.body = sheet_.area();
        if (page_header_)
            l.header({sheet_.area().x, 200, sheet_.area().w, 250})
                .string("?PAGEHEADERTITLE", {0, 0, sheet_.area().w, 250}, "Statement of Compliance")
                .aligned(report::Align::Center);
        sheet_.add_band(l.detail(sheet_.page()->band, sheet_.area().h, sheet_.area().w));
        // The traditional and WH-347 pages carry the footer message in a page footer (DD Form 879
        // at the foot of its form).
        if (sheet_.page()->layout != StatementLayout::Dd879) {
            const report::Rect area = sheet_.area();
            l.footer({area.x, area.y + area.h + 50, area.w, 200})
                .field("?REPORTFOOTERMESSAGE", {0, 0, area.w, 190}, "@s100")
                .aligned(report::Align::Center);
        }
        l.page_break("?PAGE");
        return l;
    }
    std::string report_title() override { return "Statement of Compliance"; }
    bool definition_landscape() const override { return false; }  // the layout sets its paper
    bool writes_export() const override { return false; }
    bool takes_user_font() const override { return user_font_; }
    std::int64_t primary_records() override { return Access_JCHeader().Records(); }

    void scan() override {
        auto& mod = CertifiedModule();
        std::stable_sort(mod.SCQ.begin(), mod.SCQ.end(),
                         [](const StatementEntry& a, const StatementEntry& b) { return a.job < b.job; });
        const SystemsRecord company = first_company();
        const bool several_weeks = PRLIM.DATETO != 0 && PRLIM.DATEFROM != PRLIM.DATETO;
        const std::uint16_t starting = PRLIM.W2YEAR;
        std::map<std::string, std::uint32_t> weeks_of_job;
        std::vector<std::string> early;  // jobs with a week before their first period end
        for (const StatementEntry& entry : mod.SCQ) {
            Access_JCHeader().Clear();
            JCH.JOBID = entry.job;
            if (Access_JCHeader().TryFetch(JCH_KEYJOBID) != data::Level::Benign) continue;
            const std::optional<std::uint32_t> number =
                week_payroll_number(entry.last_day, several_weeks, starting, weeks_of_job[entry.job]++);
            if (!number && JCH.ManualPayrollNumber != 1 &&
                std::find(early.begin(), early.end(), entry.job) == early.end())
                early.push_back(entry.job);
            // A row numbered over several weeks is dated by its week; every other row by the run.
            const Day date = JCH.ManualPayrollNumber == 1 && several_weeks ? entry.last_day : run_date();
            const std::string name =
                JCH.CertifiedJobName.clip().empty() ? JCH.JOBNAME.clip() : JCH.CertifiedJobName.clip();
            sheet_.compose(entry, company, name, JCH.CONTRACTNO.clip(), number, date);
            sheet_.apply_page(report());
            print(sheet_.page()->band);
            print("?PAGE");
        }
        if (!early.empty()) {
            std::string text =
                "The pay period of these jobs ends before the job's first period end date,|"
                "so their statements show no payroll number:||";
            for (const std::string& job : early) text += job + "|";
            message(text, "Payroll Number", Icon::Exclamation);
        }
    }

  private:
    static SystemsRecord first_company() {
        auto& sys = Access_Systems();
        sys.Clear();
        SYS = SystemsRecord{};
        sys.Set();
        if (sys.Next() != data::Level::Benign) SYS = SystemsRecord{};
        return SYS;
    }

    bool landscape_, page_header_, user_font_;
    StatementSheet sheet_;
};

// The three procedures and the form each prints (the WH-347 one by the definition's form).
struct ComplianceProcedure {
    const char* name;
    std::uint8_t form;
    std::uint8_t form_if_wh347;  // the form when the definition's statement form is the legacy WH-347
    bool landscape, page_header;
    bool user_font;  // the user's report font on the page; DD Form 879 keeps the form's
};
constexpr std::uint8_t kFormLegacy = 0, kForm879 = 1, kFormWh347Legacy = 2, kFormFlorida = 3;
constexpr ComplianceProcedure kComplianceProcedures[] = {
    {"PrintCompliance879", kForm879, kForm879, false, false, false},
    {"PrintComplianceLegacy", kFormLegacy, kFormLegacy, false, true, true},
    {"PrintCompliance347", kFormFlorida, kFormWh347Legacy, true, false, true},
};

Value print_compliance(const ComplianceProcedure& p) {
    PRLIM.LimitID = static_cast<std::uint32_t>(core::handed_over_definition(core::IdHandover::ReportFilter));
    const bool found = Access_PRLimits().TryFetch(PRLIM_KEYLIMITID) == data::Level::Benign;
    const std::uint8_t form = found && PRLIM.GENERAL == kFormWh347Legacy ? p.form_if_wh347 : p.form;
    const Day from = PRLIM.DATEFROM, to = PRLIM.DATETO;
    PDFFILENAME = core::report_pdf_file("Statement of Compliance.pdf");
    PrintComplianceStatements run(p.name, statement_page_of(form), p.landscape, p.page_header, p.user_font);
    const Value result(run.run());
    if (found && (to == 0 || to == from) && CertifiedModule().PayrollNumberPending != 0)
        (void)ProcedureTable::instance().call("UpdatePayrollNumber");
    return result;
}

Value PrintCompliance879Entry(std::span<const Value>) {
    return print_compliance(kComplianceProcedures[0]);
}
Value PrintComplianceLegacyEntry(std::span<const Value>) {
    return print_compliance(kComplianceProcedures[1]);
}
Value PrintCompliance347Entry(std::span<const Value>) {
    return print_compliance(kComplianceProcedures[2]);
}

}  // namespace

QALPR_PROCEDURE(PrintCompliance879, Report, "", &PrintCompliance879Entry);
QALPR_PROCEDURE(PrintComplianceLegacy, Report, "", &PrintComplianceLegacyEntry);
QALPR_PROCEDURE(PrintCompliance347, Report, "", &PrintCompliance347Entry);

}  // namespace qal::reports::compliance::certified
