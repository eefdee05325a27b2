#pragma once
// The run every utilization report derives from: the definition's lines selected by the rule table
// of its report, the race headings, the dispatcher's limit lines in the footer and the export, and
// the count of distribution lines when nothing printed. A report adds its layout, what it gathers
// and what it prints.
#include <string>
#include <vector>

#include "core/ExportNumber.h"
#include "core/ReportRun.h"
#include "platform/report/report_layout.h"
#include "reports/compliance/eeo/UtilizationLines.h"

namespace qal::reports::compliance::eeo {

class UtilizationRun : public core::ReportRun {
  public:
    explicit UtilizationRun(std::string procedure);

  protected:
    const UtilizationRules& rules() const { return rules_; }
    std::int64_t primary_records() override;
    void add_limits() override;
    // The layouts are drawn portrait and turned (the employee detail only when its definition asks).
    bool definition_landscape() const override { return true; }
    std::int32_t definition_bar_colour() const override { return 0; }
    // The parameters exported: every line the dispatcher built.
    int exported_limit_lines() const override { return 14; }
    // Sets the race headings, then selects the lines.
    void select(const std::function<void(const SelectedLine&)>& take);
    // The heading text of group n (0 Caucasian .. 4 Native American).
    static std::string heading(int n);
    // Header band of a columnar report: the standard header grown to hold column headings.
    static report::Band& tall_header(report::ReportLayout& l, report::Mils height);
    // "There is no detail within the specified limits." and its longer form; the run then ends
    // without another note.
    void tell_no_detail(bool longer, bool exclamation);
    bool told_why_nothing() const override { return no_detail_; }
    // EEOEXCEPTIONTEXT from EEOEXCEPTIONQ: " (id) name" joined by ";", cut at 1,000 characters.
    void build_exception_text();
    EmployeeClasses employees_;

  private:
    const UtilizationRules& rules_;
    bool no_detail_ = false;
};

// Steps through the company record instead of the definitions: the report is made once, for the
// definition whose id was handed over (read by key).
class CompanyStepped {
  public:
    static data::FileManager& definitions();
    static std::int64_t definition_id();
};

}  // namespace qal::reports::compliance::eeo
