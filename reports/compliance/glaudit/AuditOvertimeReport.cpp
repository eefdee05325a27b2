// The overtime audits: by employee (job by job, employee by employee within the job, one line per
// cost code or account) or by job (one line per job), with regular, overtime and premium hours,
// regular and overtime earnings, the total with fringes and the straight-time value.
#include <map>
#include <tuple>

#include "core/ExportNumber.h"
#include "platform/data/globals.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PREmp.h"
#include "platform/runtime/picture.h"
#include "reports/compliance/glaudit/AuditRun.h"

namespace qal::reports::compliance::glaudit {

namespace {

using report::Align;
using report::Mils;

bool figures_zero(const JobFigures& f) {
    for (const Decimal& d : f)
        if (!d.is_zero()) return false;
    return true;
}

std::string joined_figures(const JobFigures& f) {
    std::string s;
    for (std::size_t i = 0; i < kJobFigures; ++i)
        s += (i ? "\t" : "") + core::export_number(f[i], kFigureExport);
    return s;
}

class AuditOvertimeReport final : public AuditRun {
  public:
    using AuditRun::AuditRun;

  protected:
    report::ReportLayout layout() override;
    std::string report_title() override {
        return by_employee() ? "Overtime Report by Employee" : "Overtime Report by Job";
    }
    std::vector<std::string> export_headings() override {
        if (by_employee())
            return {"Employee\t\tCost Category\t\tHours\t\t\tGross Earnings",
                    "ID\tName\tCode\tDescription\tRegular\tOvertime\tPremium\tRegular\tOvertime\tTotal+"
                    "Fringes\tStraight"};
        return {"Job\t\tHours\t\t\tGross Earnings",
                "Description\tJob "
                "Number\tRegular\tOvertime\tPremium\tRegular\tOvertime\tTotal+Fringes\tStraight"};
    }
    void scan() override;

  private:
    bool by_employee() const { return rules_.type == kOvertimeByEmployee; }
    void scan_by_employee(const AuditSelection& sel);
    void scan_by_job(const AuditSelection& sel);

    const JobFigures* shown_ = nullptr;
    std::string id_name_, employee_id_, employee_name_, code_, code_text_, job_number_, label_;
};

report::ReportLayout AuditOvertimeReport::layout() {
    report::ReportLayout l;
    l.font.name = "Arial Narrow";
    l.font.size = 8;
    add_standard_bands(l);
    constexpr Mils kLine = 160;
    static constexpr Mils kX[kJobFigures] = {2900, 3550, 4200, 4850, 5500, 6150, 6800};
    report::Band& head = *l.band("?HEADER");
    const char* heads[] = {"Regular",  "Overtime",      "Premium", "Regular",
                           "Overtime", "Total+Fringes", "Straight"};
    for (std::size_t i = 0; i < kJobFigures; ++i)
        head.string("?H:F" + std::to_string(i), {kX[i], 920, 640, kLine}, heads[i]).aligned(Align::Right);
    head.string("?H:HOURS", {2900, 760, 1900, kLine}, "Hours");
    head.string("?H:GROSS", {4850, 760, 2500, kLine}, "Gross Earnings");
    head.string("?H:LEFT1", {0, 760, 1600, kLine}, "");
    head.string("?H:LEFT2", {0, 920, 2800, kLine}, "");
    head.line("?H:RULE", {0, 1090, 7500, 0});
    const auto figures = [this](report::Band& b, const std::string& suffix, Mils y, const char* hours,
                                const char* amounts) {
        for (std::size_t i = 0; i < kJobFigures; ++i)
            b.field("?OF" + std::to_string(i) + suffix, {kX[i], y, 640, kLine}, i < 3 ? hours : amounts,
                    [this, i] { return Value(shown_ ? (*shown_)[i] : Decimal(0)); })
                .aligned(Align::Right);
    };
    l.detail("?JOBTITLE", kLine + 40)
        .field("?IDNAME", {0, 20, 4000, kLine}, "@s61", [this] { return Value(id_name_); })
        .with_font({"Arial Narrow", 8, report::kBlack, report::FONT_BOLD | report::FONT_UNDERLINE});
    report::Band& cc = l.detail("?CCDETAIL", kLine);
    // The employee's id and name stand beside the first code of the employee only.
    cc.field("?EMPLID", {0, 0, 500, kLine}, "@s10", [this] { return Value(employee_id_); });
    cc.field("?PRE:FULLNAME", {520, 0, 1130, kLine}, "@s25", [this] { return Value(employee_name_); });
    cc.field("?CCQ:COSTCODE", {1656, 0, 500, kLine}, "@s10", [this] { return Value(code_); });
    cc.field("?COSTCODEDESCRIPTION", {2170, 0, 720, kLine}, "@s30", [this] { return Value(code_text_); });
    figures(cc, ":1", 0, "@n-10.2B", "@n-13.2B");
    report::Band& d = l.detail("?DETAILBAND", kLine);
    d.field("?JBQ:JOBNAME", {0, 0, 1700, kLine}, "@s50", [this] { return Value(id_name_); });
    d.field("?JOBNUMBER:2", {1720, 0, 1150, kLine}, "@s25", [this] { return Value(job_number_); });
    figures(d, ":2", 0, "@n-10.2B", "@n-13.2B");
    for (const char* band : {"?SUBTOTAL", "?JOBTOTAL", "?GRANDTOTAL", "?TOTAL"}) {
        report::Band& b = l.detail(band, kLine + 40);
        b.line(std::string(band) + ":RULE", {2900, 10, 4600, 0});
        b.field(std::string(band) + ":LABEL", {1200, 30, 1680, kLine}, "@s25",
                [this] { return Value(label_); });
        // Totals as wide as the figures they add.
        figures(b, std::string(":") + band, 30, "@n-15.2", "@n-15.2");
    }
    below_headings(l, 1090);
    return l;
}

void AuditOvertimeReport::scan() {
    const AuditSelection sel(family_, rules_, hand_over_.user_tests);
    if (report::Control* c = report().control("?H:LEFT1"))
        c->text = by_employee() ? "Employee          Cost Category" : "Job";
    if (report::Control* c = report().control("?H:LEFT2"))
        c->text = by_employee() ? "ID      Name                Code    Description"
                                : "Description                     Job Number";
    if (by_employee())
        scan_by_employee(sel);
    else
        scan_by_job(sel);
}

void AuditOvertimeReport::scan_by_employee(const AuditSelection& sel) {
    std::map<std::tuple<std::string, std::uint32_t, std::string>, JobFigures> codes;
    sel.read([&](const AuditLine& l) {
        add_job_figures(codes[{l.job, l.employee, line_code(l)}], l, rules_.earnings);
        return true;
    });
    JobFigures sub{}, job{}, grand{};
    std::string at_job = "\x01";
    std::uint32_t at_employee = 0;
    bool employee_open = false, job_open = false;
    const auto close_employee = [&] {
        if (employee_open && !at_job.empty()) {
            shown_ = &sub;
            label_ = "Subtotals:";
            print_bar("?SUBTOTAL");
            export_row("\t\t\tSubtotals:\t" + joined_figures(sub));
            export_row("");
        }
        employee_open = false;
    };
    const auto close_job = [&] {
        close_employee();
        if (!job_open) return;
        job_number_ = at_job.empty() ? "Non-Job Total:" : "Job (" + at_job + ") Total:";
        shown_ = &job;
        label_ = job_number_;
        print_bar("?JOBTOTAL");
        export_row("\t\t\t" + job_number_ + "\t" + joined_figures(job));
        export_row("");
        job_open = false;
    };
    for (const auto& [k, f] : codes) {
        const auto& [job_id, employee, code] = k;
        if (job_id != at_job) {
            close_job();
            at_job = job_id;
            at_employee = 0;
            job = {};
            std::string name;
            if (!job_id.empty()) {
                Access_JCHeader().Clear();
                JCH.JOBID = job_id;
                if (Access_JCHeader().TryFetch(JCH_KEYJOBID) == data::Level::Benign)
                    name = JCH.JOBNAME.clip();
            }
            id_name_ = clip(job_id + " " + name);
            if (trim(id_name_).empty()) id_name_ = "Non-Job Timesheets";
            print_bar("?JOBTITLE");
            export_row(clip(id_name_));
            job_open = true;
        }
        bool first_of_employee = false;
        if (employee != at_employee || !employee_open) {
            close_employee();
            at_employee = employee;
            sub = {};
            employee_open = true;
            first_of_employee = true;
        }
        const PREmpRecord* person = sel.person(employee);
        const std::string full = person ? person->FullName.clip() : std::string();
        code_ = code;
        if (job_id.empty()) {
            code_text_ = "G/L Account";
        } else if (code.empty()) {
            code_ = std::string(COSTCODELEN ? COSTCODELEN : 10, '0');
            code_text_ = "No Cost Code";
        } else {
            const auto d = job_cost_description(job_id, code);
            code_text_ = d && !d->empty() ? *d : "No Description";
        }
        // Ids print whole.
        employee_id_ = first_of_employee ? std::to_string(employee) : std::string();
        employee_name_ = first_of_employee ? cut(full, 25) : std::string();
        shown_ = &f;
        print_bar("?CCDETAIL");
        const std::string lead =
            first_of_employee ? std::to_string(employee) + "\t" + full : std::string("\t");
        export_row(lead + "\t" + code_ + "\t" + code_text_ + "\t" + joined_figures(f));
        for (std::size_t i = 0; i < kJobFigures; ++i) {
            sub[i] += f[i];
            job[i] += f[i];
            grand[i] += f[i];
        }
    }
    close_job();
    shown_ = &grand;
    label_ = "Grand Totals:";
    employee_id_.clear();
    print_bar("?GRANDTOTAL");
    export_row("\t\t\tGrand Totals:\t" + joined_figures(grand));
}

void AuditOvertimeReport::scan_by_job(const AuditSelection& sel) {
    std::map<std::string, std::pair<std::string, JobFigures>> jobs;
    sel.read([&](const AuditLine& l) {
        auto it = jobs.find(l.job);
        if (it == jobs.end()) {
            std::string name;
            if (!l.job.empty()) {
                Access_JCHeader().Clear();
                JCH.JOBID = l.job;
                if (Access_JCHeader().TryFetch(JCH_KEYJOBID) == data::Level::Benign)
                    name = JCH.JOBNAME.clip();
            }
            it = jobs.emplace(l.job, std::pair{name, JobFigures{}}).first;
        }
        add_job_figures(it->second.second, l, rules_.earnings);
        return true;
    });
    JobFigures grand{};
    for (const auto& [job, entry] : jobs) {
        if (figures_zero(entry.second)) continue;
        id_name_ = entry.first;
        job_number_ = job.empty() ? "Non-Job Timesheet Totals:" : "Job (" + job + ") Totals:";
        shown_ = &entry.second;
        print_bar("?DETAILBAND");
        export_row(clip(id_name_) + "\t" + job_number_ + "\t" + joined_figures(entry.second));
        for (std::size_t i = 0; i < kJobFigures; ++i) grand[i] += entry.second[i];
    }
    shown_ = &grand;
    label_ = "Grand Totals:";
    print_bar("?TOTAL");
    export_row("\tGrand Totals:\t" + joined_figures(grand));
}

}  // namespace

int run_overtime_audit(const AuditFamily& f, const AuditRules& r) {
    AuditOvertimeReport report(std::string(r.procedure), f, r);
    return report.run();
}

}  // namespace qal::reports::compliance::glaudit
