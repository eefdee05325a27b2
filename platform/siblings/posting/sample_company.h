#pragma once
// A payroll company written row by row, enough to post: chart of accounts, payroll accounts,
// an open fiscal period, the 2024 federal figures and tables as published, two states and a
// locality, deductions, employees and a batch of timesheets. Tests, the benchmark and the demo
// post from it until the entry windows write such rows themselves.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"

namespace qal::posting::sample {

inline constexpr std::uint16_t kPeriod = 12;
inline constexpr const char* kChecking = "1000";
inline constexpr const char* kWagesExpense = "6000";
inline constexpr const char* kMissing = "9999";

// Set-up of a fresh company (the open database of the thread): accounts, Systems, period,
// federal 2024, states "CA" (taxed, 1% and 2% brackets) and "TX" (untaxed), locality "LA",
// deductions 1 (401(k), 5% of gross, exempt from federal) and 2 (union dues, 25.00 flat).
// False when a row could not be written.
bool write_setup();

// A company of its own in folder, signed in as the benchmarks' user "ADM" (company "BNCH"), with
// write_setup()'s rows and the user's right to see Social Security numbers. False when refused.
bool sign_in_bench_company(const std::string& folder, const std::string& company_name = {});

struct SampleEmployee {
    std::uint32_t id = 0;
    std::string name;
    std::string marital = "Single";
    int pay_periods = 26;
    int w4_year = 2020;
    bool step2 = false;
    int allowances = 0;
    bool k401 = false;        // deduction 1
    bool union_dues = false;  // deduction 2
};
bool write_employee(const SampleEmployee& e);

struct SampleLine {
    std::uint8_t type = 6;  // record type: 1 hours, 3 other pay, 4 non-taxable, 5 deduction, 6 salary
    Decimal hours, rate, amount;
    std::string state = "TX", locality, account = kWagesExpense, job;
    std::uint16_t deduction = 0;
    Decimal suta_rate;               // the employer's unemployment rate the line carries
    std::uint32_t other_pay = 0;     // its other-pay type (PROther id)
    std::string craft, cost_code;    // its certified craft (PRCert id) and cost code
    std::uint16_t fringe_table = 0;  // its union wage table (PRUnTabl id), whose fringes it carries
};
// A "T" timesheet of the batch (created when missing); answers the timesheet id, 0 on failure.
std::uint32_t write_timesheet(std::uint16_t batch, std::uint32_t employee, Day period_end,
                              const std::vector<SampleLine>& lines, const std::string& type = "T");

// Union fringes on wage tables 1 and 2, paid by the employer to account 2150: fringe 1 by the
// hour worked ("W", 5.75 and 5.25 by table), 2 by the hours ("H", 3.60, 3.10), 3 by the pay
// ("P", 2.5 %, 2 %). False when a row could not be written.
bool write_union_fringes();

// Tags the batches for posting and sets the globals of a kind-1 call.
void tag_batches(const std::vector<std::uint16_t>& batches);

}  // namespace qal::posting::sample
