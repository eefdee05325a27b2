#pragma once
// The run of an audit report: a report run over the definition the family's dispatch handed over,
// with the limit lines and the user-defined-tests switch the dispatch built for this run, the
// family's landscape factor and the posted lines the definition selects.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/ExportNumber.h"
#include "core/ReportRun.h"
#include "platform/data/records/PRDetail.h"
#include "reports/compliance/glaudit/AuditDefinition.h"

namespace qal::reports::compliance::glaudit {

class AuditRun : public core::ReportRun {
  public:
    AuditRun(std::string procedure, const AuditFamily& family, const AuditRules& rules)
        : ReportRun(std::move(procedure)),
          family_(family),
          rules_(rules),
          hand_over_(take_audit_hand_over()) {}

  protected:
    std::int64_t primary_records() override { return Access_PRDetail().Records(); }
    void add_limits() override {
        for (const std::string& l : hand_over_.limit_lines) add_limit_line(l);
    }
    bool definition_landscape() const override {
        return rules_.landscape_percent != 0 && ReportRun::definition_landscape();
    }
    int landscape_percent() const override { return rules_.landscape_percent; }
    // "Workers Compensation Audit by State".
    std::string audit_title(std::string_view by) const {
        return std::string(family_.title_word) + " Audit by " + std::string(by);
    }
    // The class code's description as the reports show it (missing: the text given).
    std::string class_description(std::string_view key, std::string_view missing) const {
        if (key == kBlankClassKey) return std::string(family_.no_class);
        const auto d = family_.class_description(key);
        return d ? *d : std::string(missing);
    }
    // The body starts below the rule under the page header's column headings.
    static void below_headings(report::ReportLayout& l, report::Mils rule_y) {
        report::Band* head = l.band("?HEADER");
        if (!head) return;
        const report::Mils bottom = head->at.y + rule_y + 30;
        if (head->at.h < rule_y + 30) head->at.h = rule_y + 30;
        if (l.body.y >= bottom) return;
        l.body.h -= bottom - l.body.y;
        l.body.y = bottom;
    }
    const AuditFamily& family_;
    const AuditRules& rules_;
    AuditHandOver hand_over_;
};

// The reports, each for a family's rules; they answer the run's response.
int run_state_audit(const AuditFamily& f, const AuditRules& r);
int run_employee_audit(const AuditFamily& f, const AuditRules& r);
int run_job_audit(const AuditFamily& f, const AuditRules& r);
int run_overtime_audit(const AuditFamily& f, const AuditRules& r);

// The seven figures of the job and overtime audits: regular, overtime and premium hours, regular
// and overtime earnings, the amount paid and the straight-time pay.
inline constexpr std::size_t kJobFigures = 7;
using JobFigures = std::array<Decimal, kJobFigures>;
enum : std::size_t { kJbRegH, kJbOvtH, kJbPremH, kJbRegE, kJbOvtE, kJbPaid, kJbStraight };
// Adds a line's seven figures by the report's earnings rule.
void add_job_figures(JobFigures& f, const AuditLine& l, EarningsRule rule);
// The code a line's figures go under: the cost code of a job line, the ledger account of a
// ledger line, its own equipment for an equipment line.
std::string line_code(const AuditLine& l);
// A cost code's description from the job's own cost code of exactly that code; none: nullopt.
std::optional<std::string> job_cost_description(std::string_view job, std::string_view code);

// The figures' picture of the exports.
constexpr std::string_view kFigureExport = "@n-19.2";

}  // namespace qal::reports::compliance::glaudit
