#pragma once
// The run every report of an employee listing definition shares: the definition found by its id,
// the employees it selects (core's employee walk, with the family's own tests: mailing list,
// executives asked for, expired documents, wages in a year), the limit lines of the listings and
// the end of every run (preview, print, PDF, e-mail, export). A report derives from it, names its
// variation in the table of kinds and prints one employee at a time.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/EmployeeWalk.h"
#include "core/ReportRun.h"

namespace qal::reports::listings {

// What one report of the family does differently from the others.
struct EmployeeReportKind {
    std::string_view procedure;
    // The listings: limit lines, export rows; false for labels and cards.
    bool listing = true;
    // Limit lines of the full listing (its order, the quarter line) rather than the short lists'.
    bool full_listing_lines = false;
    // The fourth heading row of the export (after company, title and an empty row); none when
    // has_heading_row is false.
    bool has_heading_row = true;
    std::string_view heading_row = {};
    // "Show only Employees with earnings" applies (every report but the ID cards).
    bool wages_test = true;
    // The page follows the definition's orientation (the listings); a stock keeps its sheet.
    bool follows_orientation = true;
};

// The name an employee prints under: with "Use Legal Name" the first name, the middle initial
// and a period, and the last name (with ", " + suffix when with_suffix), else the full name; cut
// to width.
std::string listed_name(bool legal, bool with_suffix, std::size_t width);
// The five address lines of the employee in the PRE buffer, blank lines closed up: address 1 and
// 2, "City, ST Zip", province, country.
std::vector<std::string> address_lines(std::string_view address1, std::string_view address2,
                                       std::string_view city, std::string_view state, std::string_view zip,
                                       std::string_view province, std::string_view country);

class EmployeeListRun : public core::ReportRun {
  public:
    explicit EmployeeListRun(const EmployeeReportKind& kind);

  protected:
    const EmployeeReportKind& kind() const { return kind_; }

    // ----- what a report supplies -----
    // Prints (or collects) the employee in the PRE buffer.
    virtual void take_employee() = 0;
    // Before the first and after the last employee of the definition.
    virtual void before_employees() {}
    virtual void after_employees() {}
    // The full listing in name order collects its employees and prints them sorted.
    virtual bool collects_in_name_order() const { return false; }

    // ----- the template's hooks -----
    std::string report_title() override { return "Employee List"; }
    std::vector<std::string> export_headings() override;
    bool export_heading_rows() const override { return kind_.listing; }
    void add_limits() override;
    void scan() override;
    std::int64_t primary_records() override;
    bool definition_landscape() const override;
    bool completes_after_output() const override { return true; }

    // The selection of the definition in the PRLIM buffer.
    core::EmployeeSelection selection() const;
    bool by_id() const;
    // The employees taken so far in this run.
    int employees_taken() const { return taken_; }
    // Whether the signed-in user may see confidential figures (pay, SSNs, bank accounts).
    bool confidential() const { return confidential_; }

  private:
    bool passes_family_tests() const;
    void limit_lines_of_listing();
    void limit_lines_of_short_list();
    std::vector<std::string> range_and_list_lines(bool sort_line) const;

    const EmployeeReportKind& kind_;
    int taken_ = 0;
    bool confidential_ = false;
};

// The employees of a list definition, with the names of each, for the limit line.
std::string employee_list_line(std::uint32_t limit_id);

}  // namespace qal::reports::listings
