#pragma once
// A posted union payroll for the union reports and the union transaction windows: two unions,
// three wage tables (one for a job), the five fringe kinds paid by employer and by employee, and
// two weeks of timesheets posted by the posting controller. What the product writes (paychecks,
// distribution lines, union transactions) comes from the posting; the rest is set-up.
//
//   Union 101 "Carpenters Local 101": table 1 "Carpenters Journeyman" (fringes 1 W, 2 H, 3 F),
//                                     table 3 "Bridge Carpenters" for job J100 (fringes 7 R, 5 P).
//   Union 205 "Laborers Local 205":   table 2 "Laborers" (fringes 3 F, 1 W, 7 R, 5 P, 2 H, in that
//                                     order on file).
//   Fringes 3 and 5 are paid by the employee (deductions 3 and 4), the others by the employer.
//
//   Employees (SSNs keep their leading zeros):
//     1 Ann Able       012-34-5678  401(k)  week 1 and week 2 on table 1 (three fringes of one table)
//     2 Bob Baker      001-23-4567          week 2 on table 1 at 42.50 and table 2 at 30.00
//     3 Cy Cole        123-45-6789  executive, week 2 on table 2 with premium hours
//     4 Dee Smith Jr.  000-12-3456  401(k)  week 2 on table 3 (job J100) with overtime and
//                                           premium, and on table 1 at another rate
//     5 Eve Evans      987-65-4321          week 2, salary without a wage table
//     6 Sam Smith      045-67-8901          week 2 on table 2
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/data/globals.h"
#include "platform/report/wmf_reader.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/siblings/stand_ins.h"
#include "testing/module/fresh_company.h"

namespace qal::reports::compliance::unions::testing {

inline constexpr std::uint16_t kUnionCarpenters = 101;
inline constexpr std::uint16_t kUnionLaborers = 205;
inline constexpr std::uint16_t kTableJourneyman = 1;
inline constexpr std::uint16_t kTableLaborers = 2;
inline constexpr std::uint16_t kTableBridge = 3;  // job-specific (J100)

// One timesheet line of the fixture, as typed before posting.
struct UnionLine {
    std::uint32_t employee;
    int week;  // 0: week ending 2024-06-07, 1: 2024-06-14
    std::uint16_t table;
    const char* craft;
    double reg_hours, reg_rate, ovt_hours, ovt_rate, prem_hours, prem_rate;
    double salary;  // a salary line (type 6) when not 0
    const char* job;
};

class UnionTest : public qal::testing::ModuleTest {
  protected:
    UnionTest();
    ~UnionTest() override;

    // The fixture's lines and week ends.
    static const std::vector<UnionLine>& lines();
    static Day week_end(int week);
    // "Track Premium Hours" of the Systems row (on in the fixture).
    static void track_premium(bool on);
    // The paycheck of an employee's week (PRTR:TransID), 0 when none.
    static std::uint32_t paycheck(std::uint32_t employee, int week);
    // Sums over the posted union transactions, for footing the reports against.
    static Decimal union_amount(std::uint16_t table, std::uint16_t fringe);
    static int union_rows();

    // A definition of a union family written as its form writes one, changed by the caller.
    static std::uint32_t write_definition(const char* family, const std::function<void()>& change = {});
    // Runs a report procedure on the definition as a list does (its id in ReportFilter); answers
    // the texts of the pages previewed, and the page texts with their places in `placed`.
    std::vector<std::string> run_report(const char* procedure, std::uint32_t id);
    static std::vector<std::string> exported();
    static std::vector<std::string> cells(const std::string& row);
    std::vector<report::PageText> placed;

  private:
    static void dictionaries();
    static void employees();
    static void post();
};

}  // namespace qal::reports::compliance::unions::testing
