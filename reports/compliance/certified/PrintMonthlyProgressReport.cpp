// The monthly progress report of certified jobs: a page per job with posted time in the
// definition's period ends, each worker's name and address, identification, sex and race marks,
// craft, hire date, hours and regular rate, then the job's hours; the grand total after the last.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/AccessRights.h"
#include "core/EmployeeWalk.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportRun.h"
#include "core/SsnText.h"
#include "platform/data/globals.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PRCert.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/UserFile.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "reports/compliance/certified/CertifiedDefinition.h"
#include "reports/compliance/certified/CertifiedSelection.h"

namespace qal::reports::compliance::certified {

namespace {

using report::Align;
using report::Mils;

struct ProgressJob {  // JQ
    std::string id;
    std::string project;
};

struct ProgressRow {  // EQ
    std::string job;
    std::uint32_t employee = 0;
    std::string name;
    std::string lines[3];
    std::string ssn_display;
    std::string m, f, b, s, a, i, w;
    std::string craft;
    std::string craft_text;
    Day hired = 0;
    Decimal hours;
    double rate = 0;
    int count = 0;
};

constexpr const char* kRaceCodes[][2] = {{"African American", "B"},
                                         {"Hispanic", "S"},
                                         {"Asian", "A"},
                                         {"American Indian", "I"},
                                         {"Caucasian", "W"}};

// The address lines of the employee in the PRE buffer: the addresses given, then the city line.
void fill_address(ProgressRow& r) {
    std::string city = PRE.City.clip().empty() ? PRE.State.clip() : PRE.City.clip() + ", " + PRE.State.clip();
    city += "  " + PRE.Zip.clip();
    std::vector<std::string> lines;
    if (!PRE.Address1.clip().empty()) lines.push_back(PRE.Address1.clip());
    if (!PRE.Address2.clip().empty()) lines.push_back(PRE.Address2.clip());
    lines.push_back(city);
    for (std::size_t n = 0; n < 3; ++n) r.lines[n] = n < lines.size() ? lines[n] : "";
}

class PrintMonthlyProgressReport final : public core::ReportRun {
  public:
    PrintMonthlyProgressReport() : ReportRun("PrintMonthlyProgressReport") {}

  protected:
    report::ReportLayout layout() override {
        report::ReportLayout l;
        l.title = "Monthly Progress Report";
        l.body = {500, 1850, 7500, 8150};
        add_standard_bands(l);
        report::Band& h = *l.band("?HEADER");
        h.at.h = 1550;
        h.field("?DATERANGESTR", {1500, 700, 4500, 170}, "", [this] {
             return Value(date_range_);
         }).aligned(Align::Center);
        h.field("?JQ:PROJECTSTR", {0, 900, 7500, 180}, "", [this] { return Value(project_); });
        struct Heading {
            const char* name;
            Mils x, w;
            const char* text;
        };
        const Heading headings[] = {
            {"?HEADNAME", 0, 2300, "Employee Name and Address"},
            {"?HEADSSN", 2350, 850, "S.S. Number"},
            {"?HEADSEX", 3250, 400, "Sex"},
            {"?HEADRACE", 3700, 1000, "Race"},
            {"?HEADCRAFT", 4750, 1100, "Job Category"},
            {"?HEADHIRE", 5900, 550, "Date Of"},
            {"?HEADHOURS", 6500, 450, "Total"},
            {"?HEADRATE", 7000, 500, "Hourly"},
        };
        for (const Heading& x : headings) h.string(x.name, {x.x, 1120, x.w, 170}, x.text);
        h.string("?HEADHIRE2", {5900, 1290, 550, 170}, "Employ");
        h.string("?HEADHOURS2", {6500, 1290, 450, 170}, "Hours");
        h.string("?HEADRATE2", {7000, 1290, 500, 170}, "Rate");
        for (int n = 0; n < 7; ++n)
            h.string(std::string("?HDR") + kMarks[n], {mark_x(n), 1290, 180, 170},
                     std::string(1, kMarks[n][0]));
        h.line("?HEADLINE", {0, 1500, 7500, 0});

        auto address = [this] { return Value(address_); };
        auto& d = l.detail("?DETAILBAND", 190);
        d.field("?LOC:ADDRESSLINE", {0, 0, 2300, 170}, "@s50", address);
        d.field("?EQ:SSNDISPLAY", {2350, 0, 850, 170}, "", [this] { return Value(row_->ssn_display); });
        for (int n = 0; n < 7; ++n)
            d.field(std::string("?EQ:") + kMarks[n], {mark_x(n), 0, 180, 170}, "",
                    [this, n] { return Value(mark(*row_, n)); });
        add_craft_columns(d);
        d.field("?EQ:HIREDATE", {5900, 0, 550, 170}, "@d01", [this] { return Value(row_->hired); });
        auto& only = l.detail("?DATAONLY", 190);
        only.field("?LOC:ADDRESSLINE", {0, 0, 2300, 170}, "@s50", address);
        add_craft_columns(only);
        l.detail("?ADDRESSONLY", 190).field("?LOC:ADDRESSLINE", {0, 0, 2300, 170}, "@s50", address);
        auto& job = l.detail("?JOBTOTALS", 300);
        job.line("?JOBLINE", {6500, 20, 450, 0});
        job.field("?JOBTOTALSTR", {4000, 60, 2400, 170}, "@s30", [this] { return Value(job_total_text_); })
            .aligned(Align::Right);
        job.field("?JOBTHOURS", {6300, 60, 650, 170}, "@n-11.2", [this] { return Value(job_hours_); })
            .aligned(Align::Right);
        auto& grand = l.detail("?GRANDTOTALS", 300);
        grand.string("?GRANDTOTALSTR", {4000, 60, 2400, 170}, "Grand Total").aligned(Align::Right);
        grand.field("?GRANDTHOURS", {6300, 60, 650, 170}, "@n-11.2", [this] { return Value(grand_hours_); })
            .aligned(Align::Right);
        l.page_break("?PAGEBREAK");
        return l;
    }

    std::string report_title() override { return "Monthly Progress Report"; }
    std::int32_t definition_bar_colour() const override { return 0; }
    bool definition_landscape() const override { return false; }
    std::int64_t primary_records() override { return Access_JCHeader().Records(); }

    void scan() override {
        date_range_ = format_date(PRLIM.DATEFROM, "@d01") + " - " + format_date(PRLIM.DATETO, "@d01");
        addresses_ = PRLIM.INCLUDEADDRESSINFO == 0;
        show_ids_ = PRLIM.PRIORYEAR == 1;
        auto& r = report();
        if (!addresses_) r.control("?HEADNAME")->text = "Employee Name";
        if (show_ids_) r.control("?HEADSSN")->text = "Employee ID";
        if (PRLIM.INCLUDEPERSONALDATA == 0)
            for (const char* c : {"?HEADSEX", "?HDRM", "?HDRF", "?EQ:M", "?EQ:F"}) r.control(c)->hide = true;
        if (PRLIM.INCLUDEEARNINGSSUMMARY == 0)
            for (const char* c : {"?HEADRACE", "?HDRB", "?HDRS", "?HDRA", "?HDRI", "?HDRW", "?EQ:B", "?EQ:S",
                                  "?EQ:A", "?EQ:I", "?EQ:W"})
                r.control(c)->hide = true;
        gather();
        print_pages();
    }

  private:
    static constexpr const char* kMarks[7] = {"M", "F", "B", "S", "A", "I", "W"};
    static Mils mark_x(int n) { return n < 2 ? 3250 + n * 200 : 3700 + (n - 2) * 200; }
    static std::string mark(const ProgressRow& r, int n) {
        const std::string* marks[7] = {&r.m, &r.f, &r.b, &r.s, &r.a, &r.i, &r.w};
        return *marks[n];
    }

    void add_craft_columns(report::Band& b) {
        b.field("?EQ:CERTCODE", {4750, 0, 1100, 170}, "@s30", [this] { return Value(row_->craft_text); });
        b.field("?EQ:THOURS", {6300, 0, 650, 170}, "@n-11.2", [this] {
             return Value(row_->hours);
         }).aligned(Align::Right);
        b.field("?EQ:HRATE", {7000, 0, 500, 170}, "@n10.2", [this] {
             return Value(row_->rate);
         }).aligned(Align::Right);
    }

    void gather() {
        const LineSelection lines = LineSelection::of_definition();
        const bool may_see_ssn = core::UserHasRight(&UserFileRecord::ViewConfidential);
        std::map<std::string, bool> certified;  // job id: its flag, read once
        std::map<std::tuple<std::string, std::uint32_t, std::string>, std::size_t> at;
        auto& details = Access_PRDetail();
        details.Clear();
        PRDET.PeriodEndDate = PRLIM.DATEFROM;
        details.Set(PRDET_KEYPERIODENDDATEJOB, PRDET_KEYPERIODENDDATEJOB);
        while (details.Next() == data::Level::Benign && PRDET.PeriodEndDate <= PRLIM.DATETO) {
            if (PRDET.PeriodEndDate < PRLIM.DATEFROM) continue;
            const PRDetailRecord line = PRDET;
            const std::string job = line.JobID.clip();
            auto known = certified.find(job);
            if (known == certified.end()) {
                Access_JCHeader().Clear();
                JCH.JOBID = line.JobID;
                const bool found = Access_JCHeader().TryFetch(JCH_KEYJOBID) == data::Level::Benign;
                if (!found) Access_JCHeader().Clear();
                known = certified
                            .emplace(job, found && lines.job_status_passes() && lines.job_passes(job) &&
                                              JCH.Certified != 0)
                            .first;
                if (known->second)
                    jobs_.push_back({job, "Project Name:  (" + job + ")  " + JCH.JOBNAME.clip()});
            }
            if (!known->second) continue;
            if (!lines.craft_passes(line.CertID.clip()) || !lines.cost_code_passes(line.CostCode.clip()) ||
                !lines.employee_passes(line.EmployeeID))
                continue;
            const Decimal hours = line.RegHours.value() + line.OvtHours.value();
            const auto key = std::tuple{job, line.EmployeeID, line.CertID.clip()};
            if (const auto it = at.find(key); it != at.end()) {
                rows_[it->second].hours += hours;
                continue;
            }
            Access_PREmp().Clear();
            PRE.EmployeeID = line.EmployeeID;
            if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != data::Level::Benign) Access_PREmp().Clear();
            ProgressRow row;
            row.job = job;
            row.employee = line.EmployeeID;
            row.craft = line.CertID.clip();
            Access_PRCert().Clear();
            PRC.CertifiedID = line.CertID;
            row.craft_text = Access_PRCert().TryFetch(PRC_KEYCERTIFIEDID) == data::Level::Benign
                                 ? PRC.Description.clip()
                                 : "Not Found";
            row.name = show_ids_ ? PRE.FullName.clip()
                                 : PRE.FullName.clip() + "  (" + std::to_string(PRE.EmployeeID) + ")";
            fill_address(row);
            if (show_ids_) {
                row.ssn_display = std::to_string(PRE.EmployeeID);
            } else if (PRE.SSN != 0) {
                row.ssn_display =
                    core::SsnText(may_see_ssn ? PRE.SSN : 0,
                                  PRLIM.PRIORYEAR == 2 ? core::SsnShown::LastFour : core::SsnShown::Full,
                                  core::NoSsn::Zeros, "###-##-");
            }
            row.hired = PRE.HireDate;
            row.rate = PRE.RegularRate;
            const std::string sex = PRE.Sex.clip();
            row.m = sex == "Male" ? "M" : sex == "Female" ? "" : "?";
            row.f = sex == "Female" ? "F" : sex == "Male" ? "" : "?";
            const std::string race = PRE.EthnicCode.clip();
            std::string* marks[5] = {&row.b, &row.s, &row.a, &row.i, &row.w};
            bool matched = false;
            for (int n = 0; n < 5; ++n)
                if (race == kRaceCodes[n][0]) {
                    *marks[n] = kRaceCodes[n][1];
                    matched = true;
                }
            if (!matched)
                for (std::string* m : marks) *m = "?";
            row.hours = hours;
            at.emplace(key, rows_.size());
            rows_.push_back(std::move(row));
        }
        std::sort(jobs_.begin(), jobs_.end(),
                  [](const ProgressJob& a, const ProgressJob& b) { return a.id < b.id; });
        std::stable_sort(rows_.begin(), rows_.end(), [](const ProgressRow& a, const ProgressRow& b) {
            return a.job != b.job ? a.job < b.job : a.name < b.name;
        });
        for (std::size_t n = 0; n < rows_.size(); ++n)
            rows_[n].count = n == 0 || rows_[n].job != rows_[n - 1].job || rows_[n].name != rows_[n - 1].name
                                 ? 1
                                 : rows_[n - 1].count + 1;
    }

    // The address lines an employee's rows left unprinted, then a blank line.
    void finish_employee(const ProgressRow& last) {
        if (!addresses_ || last.count >= 4) return;
        for (int n = last.count - 1; n < 3; ++n) {
            address_ = last.lines[n];
            print("?ADDRESSONLY");
        }
        address_.clear();
        print("?ADDRESSONLY");
    }

    void print_pages() {
        for (const ProgressJob& job : jobs_) {
            project_ = job.project;
            job_hours_ = Decimal();
            const ProgressRow* previous = nullptr;
            for (const ProgressRow& r : rows_) {
                if (r.job != job.id) continue;
                if (previous && previous->employee != r.employee) finish_employee(*previous);
                row_ = &r;
                if (r.count == 1) {
                    address_ = cut(r.name, 50);
                    print("?DETAILBAND");
                } else {
                    // A fifth craft and later rows print their figures beside a blank address.
                    address_ = addresses_ && r.count <= 4 ? r.lines[r.count - 2] : "";
                    print("?DATAONLY");
                }
                job_hours_ += r.hours;
                grand_hours_ += r.hours;
                previous = &r;
            }
            if (previous) finish_employee(*previous);
            job_total_text_ = "Job (" + job.id + ") Totals:";
            print("?JOBTOTALS");
            if (&job == &jobs_.back()) print("?GRANDTOTALS");
            print("?PAGEBREAK");
        }
    }

    std::vector<ProgressJob> jobs_;
    std::vector<ProgressRow> rows_;
    const ProgressRow* row_ = nullptr;
    std::string date_range_, project_, address_, job_total_text_;
    Decimal job_hours_, grand_hours_;
    bool addresses_ = true;
    bool show_ids_ = false;
};

Value PrintMonthlyProgressReportEntry(std::span<const Value>) {
    // Both period ends are needed; without them the report ends before any page.
    PRLIM.LimitID = static_cast<std::uint32_t>(core::handed_over_definition(core::IdHandover::ReportFilter));
    if (Access_PRLimits().TryFetch(PRLIM_KEYLIMITID) == data::Level::Benign &&
        (PRLIM.DATEFROM == 0 || PRLIM.DATETO == 0)) {
        message(
            "To run the Monthly Progress Report, you must insert a date in the both the Pay Period beginning "
            "field and Pay Period end field",
            "Monthly Progress Report", Icon::None);
        framework::global_response() = framework::RequestCancelled;
        return Value(framework::RequestCancelled);
    }
    PrintMonthlyProgressReport report;
    return Value(report.run());
}

}  // namespace

QALPR_PROCEDURE(PrintMonthlyProgressReport, Report, "", &PrintMonthlyProgressReportEntry);

}  // namespace qal::reports::compliance::certified
