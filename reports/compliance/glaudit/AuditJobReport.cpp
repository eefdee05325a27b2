// The audit by job: the selected posted lines by job, class code and state within the job, and
// cost code (or ledger account) within the class, with hours, earnings, the amount paid and the
// straight-time pay, and totals per class, per job and for the report.
#include <array>
#include <map>
#include <tuple>

#include "core/ExportNumber.h"
#include "platform/data/globals.h"
#include "platform/data/records/JCCOST.h"
#include "platform/data/records/JCHeader.h"
#include "platform/runtime/picture.h"
#include "reports/compliance/glaudit/AuditRun.h"

namespace qal::reports::compliance::glaudit {

namespace {

using report::Align;
using report::Mils;

bool job_zero(const JobFigures& f) {
    for (const Decimal& d : f)
        if (!d.is_zero()) return false;
    return true;
}

// Hours times the regular rate, brought to the cent.
Decimal straight_time(const AuditLine& l) {
    return Decimal::from_double(l.hours().to_double() * l.reg_rate, 6).rounded(2);
}

}  // namespace

void add_job_figures(JobFigures& f, const AuditLine& l, EarningsRule rule) {
    f[kJbRegH] += l.reg_hours;
    f[kJbOvtH] += l.ovt_hours;
    f[kJbPremH] += l.prem_hours;
    f[kJbPaid] += l.amount;
    const bool pay_line = rule == EarningsRule::Overtime
                              ? l.record_type != 3 && !(l.reg_earnings.is_zero() &&
                                                        l.ovt_earnings.is_zero() && l.prem_earnings.is_zero())
                              : (rule == EarningsRule::ByPay || l.record_type != 3) &&
                                    !(l.reg_earnings.is_zero() && l.ovt_earnings.is_zero());
    if (!pay_line) {
        f[kJbRegE] += l.amount;
        f[kJbStraight] += l.amount;
        return;
    }
    f[kJbRegE] += l.reg_earnings;
    f[kJbOvtE] += rule == EarningsRule::Overtime ? l.ovt_earnings + l.prem_earnings : l.ovt_earnings;
    f[kJbStraight] += straight_time(l);
}

std::string line_code(const AuditLine& l) {
    if (l.job_line()) return cost_code_key(l.cost_code);
    if (l.detail_type == "G/L Account") return cut(l.gl_account, 10);
    return cut(!l.equipment.empty() ? l.equipment : l.gl_account, 10);
}

std::optional<std::string> job_cost_description(std::string_view job, std::string_view code) {
    auto& jc = Access_JCCOST();
    const JCCOSTRecord saved = JCC;
    jc.Clear();
    JCC.JobID = clip(job);
    JCC.COSTCODE = clip(code);
    jc.Set(JCC_KEYJOBCODETYPE, JCC_KEYJOBCODETYPE);
    std::optional<std::string> d;
    if (jc.Next() == data::Level::Benign && text_equal(JCC.JobID.view(), clip(job)) &&
        text_equal(cost_code_key(JCC.COSTCODE.view()), clip(code)))
        d = clip(JCC.DESCRIPTION.clip().substr(0, 30));
    JCC = saved;
    return d;
}

namespace {

class AuditJobReport final : public AuditRun {
  public:
    using AuditRun::AuditRun;

  protected:
    report::ReportLayout layout() override;
    std::string report_title() override { return audit_title("Job"); }
    std::vector<std::string> export_headings() override {
        return {std::string(family_.code_heading) +
                "\t\tCost Categories\tHours\tHours\tHours\tRegular\tOvertime\tTotal\tStraight"};
    }
    void scan() override;

  private:
    void totals_row(const char* label, const JobFigures& f);

    const JobFigures* shown_ = nullptr;
    std::string job_id_, job_name_, class_code_, class_text_, code_, code_text_, total_label_;
};

report::ReportLayout AuditJobReport::layout() {
    report::ReportLayout l;
    l.font.name = "Arial Narrow";
    l.font.size = 8;
    add_standard_bands(l);
    constexpr Mils kLine = 160;
    report::Band& head = *l.band("?HEADER");
    struct Head {
        const char* name;
        Mils x, y, w;
        const char* text;
    };
    const Head heads[] = {
        {"?H:REG", 2906, 760, 650, "Regular"},          {"?H:OVT", 3625, 760, 650, "Overtime"},
        {"?H:PREM", 4344, 760, 650, "Premium"},         {"?H:GROSS", 5063, 760, 2000, "Gross Earnings"},
        {"?H:CODE", 0, 920, 1400, "Workers Comp Code"}, {"?H:COST", 1458, 920, 1400, "Cost Categories"},
        {"?H:HOURS1", 2906, 920, 650, "Hours"},         {"?H:HOURS2", 3625, 920, 650, "Hours"},
        {"?H:HOURS3", 4344, 920, 650, "Hours"},         {"?H:REGE", 5063, 920, 650, "Regular"},
        {"?H:OVTE", 5781, 920, 650, "Overtime"},        {"?H:TOT", 6500, 920, 650, "Total"},
        {"?H:STR", 7208, 920, 650, "Straight"},
    };
    for (const Head& h : heads) head.string(h.name, {h.x, h.y, h.w, kLine}, h.text);
    head.control("?H:CODE")->text = std::string(family_.code_heading);
    head.line("?H:RULE", {0, 1090, 8000, 0});
    static constexpr Mils kX[kJobFigures] = {2906, 3625, 4344, 5063, 5781, 6500, 7208};
    const auto figures = [this](report::Band& b, const std::string& suffix, Mils y, const char* picture) {
        for (std::size_t i = 0; i < kJobFigures; ++i)
            b.field("?JF" + std::to_string(i) + suffix, {kX[i], y, 700, kLine}, picture, [this, i] {
                 return Value(shown_ ? (*shown_)[i] : Decimal(0));
             }).aligned(Align::Right);
    };
    report::Band& jh = l.detail("?JOBHEADER", kLine + 40);
    jh.field("?JCH:JOBID", {0, 20, 620, kLine}, "@s10", [this] {
          return Value(job_id_);
      }).with_font({"Arial Narrow", 8, report::kBlack, report::FONT_BOLD});
    jh.field("?JOBNAME", {625, 20, 3000, kLine}, "@s30", [this] {
          return Value(job_name_);
      }).with_font({"Arial Narrow", 8, report::kBlack, report::FONT_BOLD});
    report::Band& ch = l.detail("?CLASSHEADER", kLine);
    ch.field("?WCQ:WCID", {0, 0, 460, kLine}, "@s8", [this] { return Value(class_code_); });
    ch.field("?CLASSDESCRIPTION", {469, 0, 5000, kLine}, "@s60", [this] { return Value(class_text_); });
    report::Band& cc = l.detail("?COSTCODE", kLine);
    cc.field("?CCQ:COSTCODE", {938, 0, 500, kLine}, "@s10", [this] { return Value(code_); });
    cc.field("?COSTCODEDESCRIPTION", {1458, 0, 1440, kLine}, "@s30", [this] { return Value(code_text_); });
    figures(cc, ":1", 0, "@n-15.2B");
    for (const char* band : {"?CLASSFOOTER", "?JOBFOOTER", "?GRANDTOTAL"}) {
        report::Band& b = l.detail(band, kLine + 40);
        b.line(std::string(band) + ":RULE", {3000, 10, 5000, 0});
        b.field(std::string(band) + ":LABEL", {1458, 30, 1440, kLine}, "@s30",
                [this] { return Value(total_label_); });
        figures(b, std::string(":") + band, 30, "@n-15.2");
    }
    below_headings(l, 1090);
    return l;
}

void AuditJobReport::totals_row(const char* label, const JobFigures& f) {
    std::string row = std::string("\t\t") + label + "\t";
    for (std::size_t i = 0; i < kJobFigures; ++i)
        row += (i ? "\t" : "") + core::export_number(f[i], kFigureExport);
    export_row(row);
}

namespace {
const std::string kAllStates;  // a class headed once for all of its states
}  // namespace

void AuditJobReport::scan() {
    const AuditSelection sel(family_, rules_, hand_over_.user_tests);
    // job, state, class, code
    std::map<std::tuple<std::string, std::string, std::string, std::string>, JobFigures> codes;
    sel.read([&](const AuditLine& l) {
        const std::string& state = rules_.job_classes_by_state ? l.class_state : kAllStates;
        add_job_figures(codes[{l.job, state, l.class_key, line_code(l)}], l, rules_.earnings);
        return true;
    });
    JobFigures grand{}, job{}, cls{};
    std::string at_job = "\x01", at_class = "\x01", at_state = "\x01";
    bool job_open = false, class_open = false;
    const auto close_class = [&] {
        if (!class_open) return;
        shown_ = &cls;
        total_label_ = "Craft Total:";
        print_bar("?CLASSFOOTER");
        totals_row("Craft Total:", cls);
        class_open = false;
    };
    const auto close_job = [&] {
        close_class();
        if (!job_open) return;
        shown_ = &job;
        total_label_ = "Job Total:";
        print_bar("?JOBFOOTER");
        totals_row("Job Total:", job);
        job_open = false;
    };
    // Jobs in id order (the lines without a job first), then class code and state.
    std::map<std::tuple<std::string, std::string, std::string, std::string>, const JobFigures*> ordered;
    for (const auto& [k, f] : codes)
        ordered[{std::get<0>(k), std::get<2>(k), std::get<1>(k), std::get<3>(k)}] = &f;
    for (const auto& [k, f] : ordered) {
        const auto& [job_id, class_key, state, code] = k;
        if (job_zero(*f)) continue;
        if (job_id != at_job) {
            close_job();
            at_job = job_id;
            at_class = at_state = "\x01";
            job = {};
            job_id_ = job_id;
            if (job_id.empty()) {
                job_name_ = "Non-Job Timesheets";
            } else {
                Access_JCHeader().Clear();
                JCH.JOBID = job_id;
                job_name_ = Access_JCHeader().TryFetch(JCH_KEYJOBID) == data::Level::Benign
                                ? clip(JCH.JOBNAME.clip().substr(0, 30))
                                : std::string();
                if (job_name_.empty()) job_name_ = "Untitled";
            }
            print_bar("?JOBHEADER");
            export_row(job_id_ + " - " + job_name_);
            job_open = true;
        }
        if (class_key != at_class || state != at_state) {
            close_class();
            at_class = class_key;
            at_state = state;
            cls = {};
            class_code_ = class_key;
            std::string text = class_description(class_key, rules_.unnamed_job_class);
            const StateClassRate rate = family_.state_rate(state, class_key);
            if (rules_.state_code_shown && rate.found && !clip(rate.state_code).empty())
                text = clip(text) + "   (State Code: " + clip(rate.state_code) + ")";
            class_text_ = cut(text, 60);
            print_bar("?CLASSHEADER");
            export_row(class_key + " - " + clip(class_text_));
            class_open = true;
        }
        if (job_name_ == "Non-Job Timesheets" && !rules_.ledger_codes_shown) {
            code_.clear();
            code_text_.clear();
        } else if (code.empty()) {
            code_ = std::string(COSTCODELEN ? COSTCODELEN : 10, '0');
            code_text_ = "No Cost Code";
        } else {
            code_ = code;
            const auto d = job_id.empty() ? std::nullopt : job_cost_description(job_id, code);
            code_text_ = d && !d->empty() ? *d : job_id.empty() ? "G/L Account" : "Untitled";
        }
        shown_ = f;
        print_bar("?COSTCODE");
        std::string row = "\t" + code_ + "\t" + code_text_;
        for (std::size_t i = 0; i < kJobFigures; ++i)
            row += "\t" + core::export_number((*f)[i], kFigureExport);
        export_row(row);
        for (std::size_t i = 0; i < kJobFigures; ++i) {
            cls[i] += (*f)[i];
            job[i] += (*f)[i];
            grand[i] += (*f)[i];
        }
    }
    close_job();
    shown_ = &grand;
    total_label_ = "Grand Totals:";
    print_bar("?GRANDTOTAL");
    totals_row("Grand Totals:", grand);
}

}  // namespace

int run_job_audit(const AuditFamily& f, const AuditRules& r) {
    AuditJobReport report(std::string(r.procedure), f, r);
    return report.run();
}

}  // namespace qal::reports::compliance::glaudit
